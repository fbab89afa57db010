#pragma once
// The service's clock: every time an answer or event carries is São Paulo's wall clock
// (UTC-3 all year), whatever the zone of the machine the simulator runs on.
#include <QDateTime>
#include <QString>

namespace simRelogio {

constexpr int kFusoServico = -3 * 3600;

// Now, on the service's clock.
QDateTime agora();
// An instant written on the service's clock.
QString texto(const QDateTime& instante, const QString& formato);
// A time a request carries, read on the service's clock (never through the machine's zone,
// where an hour daylight saving skips would not read); invalid when it does not parse.
QDateTime lerPedido(const QString& texto, const QString& formato);

}  // namespace simRelogio
