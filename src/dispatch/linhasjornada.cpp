/*
 * Binds the values of the driving-time answers to the places that receive them. A constructor
 * calls numero() for a number and texto() for a text, and the order of the calls gives the tags:
 * the first takes tag 0, so moving or adding one shifts those after it. Numbers land straight in
 * the members, while texto() returns a handle that t() later turns into the text. registro()
 * therefore runs after a row has been read, and puts the texts and parsed dates into a copy of the
 * record.
 */
#include "dispatch/linhasjornada.h"

linhaRegraTempoDirecao::linhaRegraTempoDirecao(bool completa)
{
    numero(r.id);
    nome = texto(512);
    // The order inside the braces is the tag order: jornada takes tag 2 and almoco tag 10.
    for (int32_t* v : {&r.jornada, &r.conducaoDiaria, &r.conducaoContinua, &r.descansoAnterior, &r.paradas,
                       &r.jornadasSemana, &r.descansoSemana, &r.trocaJornada, &r.almoco})
        numero(*v);
    numero(r.ativa);
    numero(r.hrsTrabSemana);
    numero(r.hrsDirSemana);
    numero(r.limJornada);
    // Leaving these two out moves hrExPermTbt from tag 17 to tag 15, so `completa` must match the
    // answer being read.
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
    // r has no name of its own from the row; the text is added to a copy, which leaves the bound
    // record untouched.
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
    // Text in another format gives an invalid QDateTime, and the record is still returned.
    r.data_macro = QDateTime::fromString(t(data), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    r.placa = t(placa);
    return r;
}

namespace {
// Positions `de` to `ate` of a switch table, in tag order.
template <class L, size_t N>
void posicoes(L& linha, std::array<uint8_t, N>& tabela, int de, int ate)
{
    // Positions count from 1 and the table from 0: 14 to 26 fill indexes 13 to 25, thirteen tags.
    // `de` must be at least 1 and `ate` at most N.
    for (int p = de; p <= ate; ++p)
        linha(tabela[size_t(p - 1)]);
}
}  // namespace

linhaRotinaAgendada::linhaRotinaAgendada()
{
    auto n = [this](auto& v) { numero(v); };
    numero(r.id);                 // 0
    nome = texto(256);            // 1
    numero(r.idGrupoMotorista);   // 2
    numero(r.idGrupoFeriado);
    numero(r.diaProcessamento);
    numero(r.diaInicial);
    numero(r.diaFinal);           // 6
    for (uint8_t* f : {&r.anaCSV, &r.anaPDF, &r.conCSV, &r.conPDF})
        numero(*f);               // 7-10
    // Taken by reference, so that the table's own entry is bound and not a loop copy.
    for (int32_t& d : r.jornadaDiaria)
        numero(d);                // 11-17
    for (uint8_t* f : {&r.eventoCSV, &r.eventoPDF, &r.eventoPorMotorista, &r.detalhadoCSV, &r.detalhadoPDF,
                       &r.gerarAjustes, &r.pdfAna, &r.csvAna})
        numero(*f);               // 18-25
    numero(r.valorAna);           // 26
    // The tags do not follow the positions: 12 and 13 come only at tags 67 and 68. The calls must
    // stay in this order, though together they cover positions 1 to 45 without a gap.
    posicoes(n, r.colunasAna, 1, 11);    // 27-37
    posicoes(n, r.colunasAna, 14, 26);   // 38-50
    posicoes(n, r.colunasAna, 31, 38);   // 51-58
    posicoes(n, r.colunasAna, 41, 45);   // 59-63
    numero(r.pdfCons);            // 64
    numero(r.csvCons);
    numero(r.assinaturaObrigatoria);
    posicoes(n, r.colunasAna, 12, 13);   // 67-68
    posicoes(n, r.colunasAna, 39, 40);   // 69-70
    numero(r.idCliente);          // 71
    posicoes(n, r.colunasAna, 27, 30);   // 72-75
    posicoes(n, r.colunasCons, 1, 9);    // 76-84
    posicoes(n, r.colunasCons, 12, 20);  // 85-93
    posicoes(n, r.colunasCons, 23, 30);  // 94-101
    posicoes(n, r.colunasCons, 33, 37);  // 102-106
    posicoes(n, r.colunasCons, 10, 11);  // 107-108
    posicoes(n, r.colunasCons, 31, 32);  // 109-110
}

stRotinaAgendada linhaRotinaAgendada::registro() const
{
    stRotinaAgendada copia = r;
    copia.nome = t(nome);
    return copia;
}

linhaRelatorioGerado::linhaRelatorioGerado()
{
    numero(r.tdroid);
    nome = texto(256);
    numero(r.idGrupoMotorista);
    numero(status);
    inicio = texto(32);
    fim = texto(32);
    processamento = texto(32);
    url = texto(512);
    numero(r.idCliente);
}

stRelatoriosGerados linhaRelatorioGerado::registro() const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    stRelatoriosGerados copia = r;
    copia.nome = t(nome);
    copia.url = t(url);
    // The row reads the status as a number of one byte; the record holds it as a character.
    copia.status = char(status);
    copia.dtInicial = QDate::fromString(t(inicio), formato);
    copia.dtFinal = QDate::fromString(t(fim), formato);
    copia.dtProcessamento = QDate::fromString(t(processamento), formato);
    return copia;
}

linhaFeriado::linhaFeriado()
{
    numero(feroid);
    nome = texto(512);
    numero(fegoid);
    data = texto(32);
}

linhaGrupoFeriado::linhaGrupoFeriado()
{
    numero(fegoid);
    descricao = texto(512);
}
