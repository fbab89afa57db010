#pragma once
// One driving-time rule (a "jornada"): a named set of journey limits the service applies to
// the drivers linked to it. Durations are whole minutes. Nothing of it is stored locally: it
// travels in request and reply signals only.
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct stTempoDirecaoRegra {
    int32_t id = 0;  // the service's id; -1 for a rule not yet on the service
    QString nome;
    int32_t jornada = 0;
    int32_t conducaoDiaria = 0;
    int32_t conducaoContinua = 0;
    int32_t descansoAnterior = 0;
    int32_t paradas = 0;
    int32_t jornadasSemana = 0;  // a count, not minutes
    int32_t descansoSemana = 0;
    int32_t trocaJornada = 0;
    int32_t almoco = 0;
    int32_t hrsTrabSemana = 0;
    int32_t hrsDirSemana = 0;
    int32_t limJornada = 0;   // 0: the meal stop is always required
    int32_t trocaTurno = 0;   // 0: no change of shift
    int32_t motoristasVinculados = 0;  // set by the service, never sent back
    int32_t hrExPermTbt = 0;  // tablet overtime, at most 720
    uint8_t ativa = 0;        // 1: the rule in force; changed only by its own request
    int32_t tempoEspera = 0;  // 1: waiting time counts in the journey

    // The record a new rule starts from.
    static stTempoDirecaoRegra nova()
    {
        stTempoDirecaoRegra r;
        r.id = -1;
        return r;
    }
    // Rules 0 and 1 belong to the service: they are only viewed.
    bool somenteLeitura() const { return id == 0 || id == 1; }
};
Q_DECLARE_METATYPE(stTempoDirecaoRegra)
