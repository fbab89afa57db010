#pragma once
// The limits a report request must pass before it is sent: a period of at most 31 days, a
// start at most 6 months back, at most 15 vehicles and 15 layouts, a driver group chosen.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

enum class limiteRelatorio { nenhum, periodo, idade, veiculos, layouts, grupoMotoristas };

// The first limit the values fail; `agora` is the computer's local date-time.
limiteRelatorio verificarLimites(uint32_t reloid, const QStringList& valores, const QDateTime& agora);
// The message that explains it.
QString textoLimite(limiteRelatorio limite);
