/*
 * Holds a customer's id and three texts, which the constructor stores as given and the getters
 * return.
 */
#pragma once
// A customer of the logged account: one row of table cliente.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosCliente
{
public:
    dadosCliente() = default;
    // The three texts share one type, so a call that swaps name, telephone or address still
    // compiles.
    dadosCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                 const QString& cliendereco)
        : clioid(clioid), clinome(clinome), clitelefone(clitelefone), cliendereco(cliendereco)
    {
    }

    DADOS_CAMPO(uint32_t, clioid, getClioid)
    DADOS_CAMPO(QString, clinome, getClinome)
    DADOS_CAMPO(QString, clitelefone, getClitelefone)
    DADOS_CAMPO(QString, cliendereco, getCliendereco)
};
