/*
 * Carries one rectangular area from the code that builds it to the code that reads it: the
 * constructor copies eleven values into the fields and the getters hand them back, with no
 * checking on the way.
 */
#pragma once
// A rectangular (AVD) area: one row of table area_avd. Corner 1 is the north-west corner,
// corner 2 the south-east one. The constructor takes the table's column order.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosAreaAvd
{
public:
    dadosAreaAvd() = default;
    // The coordinates go latitude before longitude and corner 1 before corner 2, so a swapped pair
    // still compiles. The corners are not sorted here: a caller passes, say, (-23.5, -46.7) and
    // then (-23.6, -46.6).
    dadosAreaAvd(uint32_t areavdoid, const QString& areavdnome, const QString& areavddescricao,
                 double areavdlatitude1, double areavdlongitude1, double areavdlatitude2,
                 double areavdlongitude2, const QString& areavdlogin,
                 const QString& areavddt_alteracao, bool areavdregra, uint32_t areavdclasse)
        : areavdoid(areavdoid), areavdnome(areavdnome), areavddescricao(areavddescricao),
          areavdlogin(areavdlogin), areavddt_alteracao(areavddt_alteracao),
          areavdlatitude1(areavdlatitude1), areavdlongitude1(areavdlongitude1),
          areavdlatitude2(areavdlatitude2), areavdlongitude2(areavdlongitude2),
          areavdregra(areavdregra), areavdclasse(areavdclasse)
    {
    }

    // Login and change time are declared ahead of the coordinates, unlike in the parameters.
    // Members are initialised in this order, which the initialiser list follows.
    DADOS_CAMPO(uint32_t, areavdoid, getAreavdoid)
    DADOS_CAMPO(QString, areavdnome, getAreavdnome)
    DADOS_CAMPO(QString, areavddescricao, getAreavddescricao)
    DADOS_CAMPO(QString, areavdlogin, getAreavdlogin)
    DADOS_CAMPO(QString, areavddt_alteracao, getAreavddt_alteracao)
    DADOS_CAMPO(double, areavdlatitude1, getAreavdlatitude1)
    DADOS_CAMPO(double, areavdlongitude1, getAreavdlongitude1)
    DADOS_CAMPO(double, areavdlatitude2, getAreavdlatitude2)
    DADOS_CAMPO(double, areavdlongitude2, getAreavdlongitude2)
    DADOS_CAMPO(bool, areavdregra, getAreavdregra)
    DADOS_CAMPO(uint32_t, areavdclasse, getAreavdclasse)
};
