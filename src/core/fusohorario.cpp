#include "core/fusohorario.h"

#include <QDateTime>

QString converterFusoHorario(const QString& texto, const QString& formato, const QTimeZone& de,
                             const QTimeZone& para)
{
    const QDateTime lido = QDateTime::fromString(texto, formato);
    if (!lido.isValid())
        return QString();
    // The wall clock taken as UTC, moved back by the source zone's offset; a second look
    // corrects the result when that move crossed a daylight-saving change.
    QDateTime u(lido.date(), lido.time(), Qt::UTC);
    const int o1 = de.offsetFromUtc(u);
    u = u.addSecs(-o1);
    const int o2 = de.offsetFromUtc(u);
    if (o2 != o1)
        u = u.addSecs(o1 - o2);
    return u.addSecs(para.offsetFromUtc(u)).toString(formato);
}
