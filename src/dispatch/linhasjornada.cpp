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

linhaJustificativa::linhaJustificativa()
{
    numero(id);
    nome = texto(512);
}

linhaAusencia::linhaAusencia()
{
    numero(id);
    tipo = texto(512);
    inicio = texto(512);
    fim = texto(512);
}

// A day that does not read stays null; the absence still counts.
stAusencia linhaAusencia::registro() const
{
    const QString formato = QStringLiteral("yyyy-MM-dd");
    return {id, t(tipo), QDate::fromString(t(inicio), formato), QDate::fromString(t(fim), formato)};
}

linhaMacroAjuste::linhaMacroAjuste()
{
    numero(m.origem);
    numero(m.idMacro);
    tipo = texto(512);
    numero(m.tipo_tempo_direcao);
    data = texto(512);
    numero(m.veiculo);
    numero(m.justificativa);
    placa = texto(512);
}

stMacroAjustes linhaMacroAjuste::registro() const
{
    stMacroAjustes r = m;
    r.tipo = t(tipo);
    r.data_macro = QDateTime::fromString(t(data), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    r.placa = t(placa);
    return r;
}
