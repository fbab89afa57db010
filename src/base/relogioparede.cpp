/*
 * Reads date-time texts into values tagged UTC. ler() tries the hand-written reader for the
 * store's layout and falls back on Qt's parser; lerIso() relies on Qt alone and passes a text with
 * its own zone through campos().
 */
#include "base/relogioparede.h"

bool relogioParede::layoutBanco(const QString& formato)
{
    // Without an AM/PM mark in the format Qt reads "hh" as 24 hours too, so both spellings mean
    // the same.
    return formato == QLatin1String("yyyy-MM-dd HH:mm:ss") || formato == QLatin1String("yyyy-MM-dd hh:mm:ss");
}

bool relogioParede::lerLayoutBanco(const QString& t, QDateTime* resultado)
{
    if (t.size() != 19 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-')
        || t.at(10) != QLatin1Char(' ') || t.at(13) != QLatin1Char(':') || t.at(16) != QLatin1Char(':'))
        return false;
    int campos[6];
    const int inicio[6] = {0, 5, 8, 11, 14, 17}, tamanho[6] = {4, 2, 2, 2, 2, 2};
    for (int c = 0; c < 6; ++c) {
        int v = 0;
        for (int i = inicio[c]; i < inicio[c] + tamanho[c]; ++i) {
            const ushort d = t.at(i).unicode();
            if (d < '0' || d > '9')
                return false;
            v = v * 10 + (d - '0');
        }
        campos[c] = v;
    }
    // Digits alone would let "2023-02-30 10:00:00" through; the validity checks refuse it, and
    // *resultado is left untouched.
    const QDate data(campos[0], campos[1], campos[2]);
    const QTime hora(campos[3], campos[4], campos[5]);
    if (!data.isValid() || !hora.isValid())
        return false;
    *resultado = QDateTime(data, hora, Qt::UTC);
    return true;
}

QDateTime relogioParede::ler(const QString& texto, const QString& formato)
{
    QDateTime r;
    if (layoutBanco(formato) && lerLayoutBanco(texto, &r))
        return r;
    // Checked first because the suffix added below would make the text non-empty.
    if (texto.isEmpty())
        return QDateTime();
    // A zone section the parser reads as UTC keeps the fields off the machine's zone.
    return QDateTime::fromString(texto + QStringLiteral(" UTC"), formato + QStringLiteral(" t"));
}

QDateTime relogioParede::lerIso(const QString& texto)
{
    const QString t = texto.trimmed();
    const QDateTime lido = QDateTime::fromString(t, Qt::ISODate);
    // "2020-01-01T10:00:00-03:00" becomes 10:00 tagged UTC, not 13:00.
    if (lido.isValid() && lido.timeSpec() != Qt::LocalTime)
        return campos(lido);
    // Without a zone of its own the text is a wall clock: read it as UTC.
    return QDateTime::fromString(t + QLatin1Char('Z'), Qt::ISODate);
}

QDateTime relogioParede::campos(const QDateTime& d)
{
    return d.isValid() ? QDateTime(d.date(), d.time(), Qt::UTC) : QDateTime();
}
