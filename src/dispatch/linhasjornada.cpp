#include "dispatch/linhasjornada.h"

linhaRegraTempoDirecao::linhaRegraTempoDirecao(bool completa)
{
    numero(r.id);
    nome = texto(512);
    for (int32_t* v : {&r.jornada, &r.conducaoDiaria, &r.conducaoContinua, &r.descansoAnterior, &r.paradas,
                       &r.jornadasSemana, &r.descansoSemana, &r.trocaJornada, &r.almoco})
        numero(*v);
    numero(r.ativa);
    numero(r.hrsTrabSemana);
    numero(r.hrsDirSemana);
    numero(r.limJornada);
    if (completa) {
        numero(r.trocaTurno);
        numero(r.motoristasVinculados);
    }
    numero(r.hrExPermTbt);
    if (completa)
        numero(r.tempoEspera);
}

stTempoDirecaoRegra linhaRegraTempoDirecao::registro() const
{
    stTempoDirecaoRegra copia = r;
    copia.nome = t(nome);
    return copia;
}

linhaTipoTempoDirecao::linhaTipoTempoDirecao()
{
    id = texto(32);
    descricao = texto(512);
}

linhaSequenciaMacroTd50::linhaSequenciaMacroTd50()
{
    numero(sqmoid);
    nome = texto(512);
}
