#pragma once
// An occurrence (alarm, panic, macro or free text) raised by a vehicle, as the store keeps it:
// one row of table ocorrencia. Times are the service's texts, "yyyy-MM-dd HH:mm:ss".
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosOcorrencia
{
public:
    dadosOcorrencia() = default;
    dadosOcorrencia(uint64_t ocooid, uint32_t ocoveioid, const QString& ocoeventoconf,
                    const QString& ocoevento, const QString& ocoacao,
                    const QString& ocodt_ocorrencia, const QString& ocologinvisualizador,
                    const QString& ocodt_visualizado, uint32_t ocoeveoid,
                    const QString& ocotextomacro, const QString& ocovideoid,
                    uint32_t ocovideostatus)
        : ocooid(ocooid), ocoveioid(ocoveioid), ocoeventoconf(ocoeventoconf),
          ocoevento(ocoevento), ocoacao(ocoacao), ocodt_ocorrencia(ocodt_ocorrencia),
          ocologinvisualizador(ocologinvisualizador), ocodt_visualizado(ocodt_visualizado),
          ocoeveoid(ocoeveoid), ocotextomacro(ocotextomacro), ocovideoid(ocovideoid),
          ocovideostatus(ocovideostatus)
    {
    }

    DADOS_CAMPO(uint64_t, ocooid, getOcooid)
    DADOS_CAMPO(uint32_t, ocoveioid, getOcoveioid)
    DADOS_CAMPO(QString, ocoeventoconf, getOcoeventoconf)
    DADOS_CAMPO(QString, ocoevento, getOcoevento)
    DADOS_CAMPO(QString, ocoacao, getOcoacao)
    DADOS_CAMPO(QString, ocodt_ocorrencia, getOcodt_ocorrencia)
    DADOS_CAMPO(QString, ocologinvisualizador, getOcologinvisualizador)
    DADOS_CAMPO(QString, ocodt_visualizado, getOcodt_visualizado)  // empty while unseen
    // 0 panic, 9 panic test, 1/3/5/8 macros, 2 free text, anything else an alert.
    DADOS_CAMPO(uint32_t, ocoeveoid, getOcoeveoid)
    DADOS_CAMPO(QString, ocotextomacro, getOcotextomacro)
    DADOS_CAMPO(QString, ocovideoid, getOcovideoid)  // empty or "0": no video
    DADOS_CAMPO(uint32_t, ocovideostatus, getOcovideostatus)
};
