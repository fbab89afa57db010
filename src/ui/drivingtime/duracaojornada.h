#pragma once
// Durations of the driving-time rules as the user reads and types them: whole minutes shown as
// "hh:mm" (at least two hour digits, so 6000 minutes read "100:00").
#include <QString>

namespace duracaoJornada {
QString texto(int minutos);
// The part before the first ":" as hours and the part after it (up to a further ":") as
// minutes; an empty or non-numeric part counts as 0, so a cleared field (":") reads 0.
int minutos(const QString& texto);
}  // namespace duracaoJornada
