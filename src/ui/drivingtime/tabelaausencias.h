#pragma once
// What the absence list and the timekeeping window share: the absence table (type, first and
// last day; the row number under the first two cells, the absence id under the last), the
// editor opened on its selected row, and the check of a search period.
#include <QMap>
#include <QString>
#include <cstdint>

#include "core/stausencia.h"

class QDate;
class QTableWidget;
class QWidget;
class cliConf;

namespace tabelaAusencias {
// Columns "Ausência", "Data Inicial", "Data Final" with the black header.
void preparar(QTableWidget* tabela);
// Empties the table and fills it in list order; `linhas` gets each row's absence.
void preencher(QTableWidget* tabela, const QList<stAusencia>& ausencias, QMap<int32_t, stAusencia>* linhas);
// The header every timekeeping table wears.
QString estiloCabecalho();
// The editor in mode 2 or 3 on the absence of the table's first selected cell, run modally:
// its result, or -1 after the box that asks for a selection.
int editarSelecionada(QWidget* pai, cliConf* conf, QTableWidget* tabela, const QMap<int32_t, stAusencia>& linhas,
                      int16_t modo, int32_t idMotorista);
}  // namespace tabelaAusencias

namespace periodoBusca {
// The checks of a driver and period, in order, with their boxes; false after the first failure
// (the focus moved to `campoInicio`, or to `campoMotorista` for a missing driver).
bool valido(cliConf* conf, bool temMotorista, QWidget* campoMotorista, const QDate& inicio, const QDate& fim,
            bool inicioDepoisDoFim, QWidget* campoInicio);
}  // namespace periodoBusca
