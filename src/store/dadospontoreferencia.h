/*
 * Passes a named rectangle and its embarking state unchanged from constructor to getters. The
 * rectangle is given by two corners, each a latitude and a longitude.
 */
#pragma once
// A reference point, a named rectangle: one row of table ponto_referencia.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosPontoReferencia
{
public:
    dadosPontoReferencia() = default;
    // Two uint32_t ids lead the list, the row's own and then poreid_embarcado, and exchanging them
    // still compiles. The corners are stored as passed, so code that tests whether a point lies
    // inside cannot learn from this class which corner has the smaller values.
    dadosPontoReferencia(uint32_t poreoid, uint32_t poreid_embarcado, const QString& porenome,
                         const QString& poredescricao, double porelatitude1,
                         double porelongitude1, double porelatitude2, double porelongitude2,
                         const QString& poreacao, uint8_t poreembarcado, const QString& porelogin,
                         int32_t porejafoiembarcado)
        : poreoid(poreoid), poreid_embarcado(poreid_embarcado), porenome(porenome),
          poredescricao(poredescricao), porelatitude1(porelatitude1),
          porelongitude1(porelongitude1), porelatitude2(porelatitude2),
          porelongitude2(porelongitude2), poreacao(poreacao), poreembarcado(poreembarcado),
          porelogin(porelogin), porejafoiembarcado(porejafoiembarcado)
    {
    }

    // poreembarcado and porejafoiembarcado are stored separately, and neither is worked out from
    // the other. The second is signed and 32 bits wide, so -1 survives in it, while in the uint8_t
    // it would become 255.
    DADOS_CAMPO(uint32_t, poreoid, getPoreoid)
    DADOS_CAMPO(uint32_t, poreid_embarcado, getPoreid_embarcado)
    DADOS_CAMPO(QString, porenome, getPorenome)
    DADOS_CAMPO(QString, poredescricao, getPoredescricao)
    DADOS_CAMPO(double, porelatitude1, getPorelatitude1)
    DADOS_CAMPO(double, porelongitude1, getPorelongitude1)
    DADOS_CAMPO(double, porelatitude2, getPorelatitude2)
    DADOS_CAMPO(double, porelongitude2, getPorelongitude2)
    DADOS_CAMPO(QString, poreacao, getPoreacao)
    DADOS_CAMPO(uint8_t, poreembarcado, getPoreembarcado)  // 1: may be embarked
    DADOS_CAMPO(QString, porelogin, getPorelogin)
    DADOS_CAMPO(int32_t, porejafoiembarcado, getPorejafoiembarcado)
};
