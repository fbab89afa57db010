#pragma once
// One TD50 macro sequence: one row of table sequenciamento_macros.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosSequenciaMacroTd50
{
public:
    dadosSequenciaMacroTd50() = default;
    dadosSequenciaMacroTd50(uint32_t sqmoid, const QString& sqmnome) : sqmoid(sqmoid), sqmnome(sqmnome) {}

    DADOS_CAMPO(uint32_t, sqmoid, getSqmoid)
    DADOS_CAMPO(QString, sqmnome, getSqmnome)
};
