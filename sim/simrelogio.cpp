/*
 * Writes instants at the service's fixed UTC-3 offset and reads request times as already being on
 * it.
 */
#include "simrelogio.h"

namespace simRelogio {

QDateTime agora()
{
    return QDateTime::currentDateTimeUtc().toOffsetFromUtc(kFusoServico);
}

QString texto(const QDateTime& instante, const QString& formato)
{
    return instante.isValid() ? instante.toOffsetFromUtc(kFusoServico).toString(formato) : QString();
}

QDateTime lerPedido(const QString& t, const QString& formato)
{
    // UTC skips no hour, so each real time parses; 08:00 then becomes 08:00 at UTC-3, unshifted.
    QDateTime d = QDateTime::fromString(t + QStringLiteral(" UTC"), formato + QStringLiteral(" t"));
    if (!d.isValid())
        return QDateTime();
    return QDateTime(d.date(), d.time(), Qt::OffsetFromUTC, kFusoServico);
}

}  // namespace simRelogio
