#pragma once
// Numbers with a fixed count of decimals, as QString::number(v, 'f', casas) writes them (a
// point whatever the locale, ties away from zero, "-" on any negative value but -0), without
// its general conversion: the grid writes thousands of them a second.
#include <QString>

QString textoDecimal(double valor, int casas);
// The same into `destino` (at least 32 chars); returns the count written.
int escreverDecimal(double valor, int casas, char* destino);
