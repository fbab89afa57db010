#pragma once
// An alert definition (condition and action strings of one terminal family): one row of
// table evento.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosEvento
{
public:
    dadosEvento() = default;
    dadosEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao,
                const QString& evelogin, uint8_t evetpequipamento, const QString& evetimezone)
        : eveoid(eveoid), eveevento(eveevento), eveacao(eveacao), evelogin(evelogin),
          evetpequipamento(evetpequipamento), evetimezone(evetimezone)
    {
    }

    DADOS_CAMPO(uint32_t, eveoid, getEveoid)
    DADOS_CAMPO(QString, eveevento, getEveevento)
    DADOS_CAMPO(QString, eveacao, getEveacao)
    DADOS_CAMPO(QString, evelogin, getEvelogin)
    DADOS_CAMPO(uint8_t, evetpequipamento, getEvetpequipamento)
    DADOS_CAMPO(QString, evetimezone, getEvetimezone)
};
