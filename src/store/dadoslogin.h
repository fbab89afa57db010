#pragma once
// A user login of the account with its three rights masks: one row of table login, where
// the masks are kept as their unsigned decimal digits.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosLogin
{
public:
    dadosLogin() = default;
    dadosLogin(uint32_t logoid, const QString& loglogin, const QString& lognome,
               const QString& logemail, const QString& logsenha,
               uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
               uint64_t logpermissao_especial)
        : logoid(logoid), loglogin(loglogin), lognome(lognome), logemail(logemail),
          logsenha(logsenha), logpermissao_visualizacao(logpermissao_visualizacao),
          logpermissao_comando(logpermissao_comando), logpermissao_especial(logpermissao_especial)
    {
    }

    DADOS_CAMPO(uint32_t, logoid, getLogoid)
    DADOS_CAMPO(QString, loglogin, getLoglogin)
    DADOS_CAMPO(QString, lognome, getLognome)
    DADOS_CAMPO(QString, logemail, getLogemail)
    DADOS_CAMPO(QString, logsenha, getLogsenha)
    DADOS_CAMPO(uint64_t, logpermissao_visualizacao, getPermVisualizacao)  // one bit per window
    DADOS_CAMPO(uint64_t, logpermissao_comando, getPermComando)  // one bit per command family
    DADOS_CAMPO(uint64_t, logpermissao_especial, getPermEspecial)
};
