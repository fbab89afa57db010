#pragma once
// The command filter of report 15: the commands the vehicle's terminal accepts, by its
// equipment model, class and satellite flag, with "Todos" for every command.
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// The entries (translated text, command code), sorted by text as the combo box lists them.
QList<QPair<QString, uint16_t>> comandosDoRelatorio(uint8_t modelo, uint8_t classe, uint8_t satelital);
