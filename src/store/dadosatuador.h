#pragma once
// One entry of the actuator and sensor catalogue: one row of table atuador.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosAtuador
{
public:
    dadosAtuador() = default;
    dadosAtuador(uint16_t atuoid, const QString& atudescricao, uint8_t atutipo,
                 uint8_t atutpequipamento)
        : atuoid(atuoid), atudescricao(atudescricao), atutipo(atutipo),
          atutpequipamento(atutpequipamento)
    {
    }

    DADOS_CAMPO(uint16_t, atuoid, getAtuoid)
    DADOS_CAMPO(QString, atudescricao, getAtudescricao)
    DADOS_CAMPO(uint8_t, atutipo, getAtutipo)                    // a character code: 'E', 'S', ...
    DADOS_CAMPO(uint8_t, atutpequipamento, getAtutpequipamento)  // bits: 1 classic, 2 AVD, 4 RVS
};
