/*
 * Escapes two texts read from QSysInfo and sets them into a fixed JSON object.
 */
#include "core/infosistema.h"

#include <QSysInfo>

QString textoJson(const QString& texto)
{
    QString s;
    s.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '"': s += QLatin1String("\\\""); break;
        case '\\': s += QLatin1String("\\\\"); break;
        case '\b': s += QLatin1String("\\b"); break;
        case '\f': s += QLatin1String("\\f"); break;
        case '\n': s += QLatin1String("\\n"); break;
        case '\r': s += QLatin1String("\\r"); break;
        case '\t': s += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    return s;
}

QString infoSistemaJson()
{
    // One arg() call fills both markers, so a "%2" inside the first text is not replaced.
    return QStringLiteral("{\"os_info\":\"%1\",\"os_arch\":\"%2\"}")
        .arg(textoJson(QSysInfo::prettyProductName()), textoJson(QSysInfo::currentCpuArchitecture()));
}
