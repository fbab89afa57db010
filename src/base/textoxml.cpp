/*
 * Escapes or filters text for XML by deciding, one UTF-16 code unit at a time, what each becomes.
 * The two public conversions share one routine and differ only in whether markup characters are
 * replaced.
 */
#include "base/textoxml.h"

namespace {

bool controleProibido(ushort c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

// What a character becomes: itself (nullptr), a reference, or nothing ("").
const char* substituto(const QString& t, int i, bool marcacao)
{
    const ushort c = t.at(i).unicode();
    if (marcacao) {
        switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        default: break;
        }
    }
    // The empty string is a non-null pointer, so tratar counts a dropped character as a change.
    return textoXml::permitido(t, i) ? nullptr : "";
}

QString tratar(const QString& texto, bool marcacao)
{
    const int n = texto.size();
    int i = 0;
    while (i < n && !substituto(texto, i, marcacao))
        ++i;
    if (i == n)
        return texto;  // the usual case: shared, nothing copied
    QString r;
    r.reserve(n + 16);
    // For "a&b" the scan stops at i = 1: "a" is copied in one go and the loop resumes at "&".
    r.append(texto.constData(), i);
    for (; i < n; ++i) {
        if (const char* s = substituto(texto, i, marcacao))
            r.append(QLatin1String(s));
        else
            r.append(texto.at(i));
    }
    return r;
}

}  // namespace

bool textoXml::permitido(const QString& texto, int i)
{
    const QChar c = texto.at(i);
    const ushort u = c.unicode();
    if (u < 0x20)
        return !controleProibido(u);
    if (u == 0xFFFE || u == 0xFFFF)
        return false;
    // Each half checks its neighbour: in high, high, low only the first is dropped.
    if (c.isHighSurrogate())
        return i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i > 0 && texto.at(i - 1).isHighSurrogate();
    return true;
}

QString textoXml::escapar(const QString& texto)
{
    return tratar(texto, true);
}

QString textoXml::limpar(const QString& texto)
{
    return tratar(texto, false);
}
