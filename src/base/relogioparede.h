#pragma once
// Date-time texts read as the wall clock they show, never through the machine's zone: there an
// hour skipped by daylight saving does not exist, and the general parser gives an invalid
// value for it. The result is tagged UTC only to keep its fields as they were written; the zone
// they belong to is the caller's to apply (the service's texts are São Paulo's wall clock).
#include <QDateTime>
#include <QString>

class relogioParede
{
public:
    // The fields of `texto` read with `formato`; invalid when it does not parse.
    static QDateTime ler(const QString& texto, const QString& formato);
    // The same with ISO 8601 ("yyyy-MM-ddTHH:mm:ss"); a zone written in the text is ignored.
    static QDateTime lerIso(const QString& texto);
    // "yyyy-MM-dd HH:mm:ss", the store's and the service's own layout, read by hand: the
    // general parser costs tens of microseconds a call. False when the text is not in it.
    static bool lerLayoutBanco(const QString& texto, QDateTime* resultado);
    static bool layoutBanco(const QString& formato);
    // The fields of a date-time whatever its zone tag, tagged UTC.
    static QDateTime campos(const QDateTime& d);
};
