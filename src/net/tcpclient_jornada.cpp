// The driving-time rule requests that carry a whole rule.
#include <vector>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "core/sttempodirecaoregra.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
// The values after the name, in the order both requests share; the flag of the rule in force
// (widened to 32 bits) only where `comAtiva`.
std::vector<valorParametro> valoresRegra(int acao, const stTempoDirecaoRegra& r, bool comAtiva)
{
    // Values and format letters are paired by position, so this order is part of the request:
    // these twelve match "cUs" and the nine U that follow.
    std::vector<valorParametro> v{acao, r.id, r.nome, r.jornada, r.conducaoDiaria, r.conducaoContinua,
                                  r.descansoAnterior, r.paradas, r.jornadasSemana, r.descansoSemana,
                                  r.trocaJornada, r.almoco};
    // The flag sits between `almoco` and `hrsTrabSemana`. With it the list has 12 + 1 + 6 = 19
    // values, without it 18, and each caller's format must have that many letters.
    if (comAtiva)
        v.emplace_back(uint32_t(r.ativa));
    for (int32_t x : {r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.trocaTurno, r.hrExPermTbt, r.tempoEspera})
        v.emplace_back(x);
    return v;
}
}  // namespace

// Sends the whole rule including its flag; `acao` goes both as the first value and as the ticket's
// parameter.
void tcpClient::insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    // The rule is dereferenced below, so a null one is logged and nothing is sent.
    if (!regra) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "insereRegraTempoDirecao(): sem regra");
        return;
    }
    requisitar({"insereRegraTempoDirecao", 418, "cUsUUUUUUUUUUUUUUUU", 0, false, false}, solicitante, acao,
               valoresRegra(acao, *regra, true));
}

// Takes the same values as insereRegraTempoDirecao less the flag, hence one U fewer in the format.
// A field added to valoresRegra needs a letter in both formats.
void tcpClient::alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "alteraRegraTempoDirecao(): sem regra");
        return;
    }
    requisitar({"alteraRegraTempoDirecao", 436, "cUsUUUUUUUUUUUUUUU", 0, false, false}, solicitante, acao,
               valoresRegra(acao, *regra, false));
}

// Only the rule's id is read and sent, so its other fields have no effect here.
void tcpClient::alteraRegraTempoDirecaoAtiva(QObject* solicitante, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "alteraRegraTempoDirecaoAtiva(): sem regra");
        return;
    }
    requisitar({"alteraRegraTempoDirecaoAtiva", 465, "U", 0, false, false}, solicitante, QVariant(), {regra->id});
}

namespace {
// Days widen to whole days; a period of macros widens its minutes to whole minutes.
QString inicioDia(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }
// Together with inicioDia, the same day at both ends covers 00:00:00 to 23:59:59. The date must be
// valid: QDate formats an invalid one as an empty text, which would leave the time alone.
QString fimDia(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"); }
}  // namespace

// `tipo` goes last on the wire, behind the two dates, though it comes before them among the
// parameters.
void tcpClient::salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                            int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal)
{
    requisitar({"salvarEditarExcluirAusencia", 434, "UUUssU", 0, false, false}, solicitante, QVariant(),
               {idAusencia, idMotorista, justAusencia, inicioDia(dtInicial), fimDia(dtFinal), tipo});
}

// Both days are included whole: the 2nd to the 4th asks from the 2nd at 00:00:00 to the 4th at
// 23:59:59.
void tcpClient::getAusencias(QObject* solicitante, int32_t idmotorista, QDate inicio, QDate fim)
{
    requisitar({"getAusencias", 435, "Uss", 0, false, false}, solicitante, QVariant(),
               {idmotorista, inicioDia(inicio), fimDia(fim)});
}

// The seconds in the two patterns are fixed digits that replace the real ones: 08:15:42 to
// 09:30:10 asks for 08:15:00 to 09:30:59, so macros within the last minute are included.
void tcpClient::buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial,
                                             QDateTime final)
{
    requisitar({"buscaMacroAjusteTempoDirecao", 428, "Uss"}, solicitante, QVariant(),
               {motorista, inicial.toString(QStringLiteral("yyyy-MM-dd hh:mm:00")),
                final.toString(QStringLiteral("yyyy-MM-dd hh:mm:59"))});
}

// Unlike the search above, this keeps the macro's own seconds. insereMacroAjuste also sends
// through here, so a change to the values or their order affects both.
void tcpClient::atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                                    int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao,
                                    int32_t justificativa)
{
    requisitar({"atualizaMacroAjuste", 429, "UUsUUUU"}, solicitante, QVariant(),
               {origem, idMacro, data_macro.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), motorista, veiculo,
                tipo_tempo_direcao, justificativa});
}

// An insert has no code of its own: it goes out as atualizaMacroAjuste with `origem` and `idMacro`
// both 0.
void tcpClient::insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                                  int32_t tipo_tempo_direcao, int32_t justificativa)
{
    SLOG_EM(m_nomeLog.constData(), LOG_REDE, " %s", "> insereMacroAjuste()");
    atualizaMacroAjuste(solicitante, 0, 0, data_macro, motorista, veiculo, tipo_tempo_direcao, justificativa);
}

namespace {
// Every field but the consolidated switches and the record's own layout letter, in wire order;
// `idioma` and `letra` are the session's at sending time.
std::vector<valorParametro> valoresRotina(int acao, const stRotinaAgendada& r, uint16_t idioma, uint8_t letra)
{
    // The order follows the format in inserirAtualizaRotinaAgendada letter by letter; a value
    // added, dropped or moved here needs the same change there.
    std::vector<valorParametro> v{acao, r.id, r.nome, r.idGrupoMotorista, r.idGrupoFeriado, r.diaProcessamento,
                                  r.diaInicial, r.diaFinal, r.anaCSV, r.anaPDF, r.conCSV, r.conPDF};
    // One value goes out for each element, and the format reserves seven U at this place, so the
    // array must hold seven.
    for (int32_t segundos : r.jornadaDiaria)
        v.emplace_back(segundos);
    for (uint8_t f : {r.eventoCSV, r.eventoPDF, r.eventoPorMotorista, r.detalhadoCSV, r.detalhadoPDF})
        v.emplace_back(f);
    // The language is a 16-bit value among single-byte ones and takes the format's only H.
    v.emplace_back(idioma);
    for (uint8_t f : {r.gerarAjustes, r.csvAna, r.pdfAna})
        v.emplace_back(f);
    v.emplace_back(r.valorAna);
    // The columns do not go in one run: 1 to 26 here, 31 to 45 next, and 27 to 30 at the very end
    // behind the client id. That makes 26 + 15 + 4 = 45 columns, each sent once.
    for (int p = 1; p <= 26; ++p)
        v.emplace_back(r.coluna(p));
    for (int p = 31; p <= 45; ++p)
        v.emplace_back(r.coluna(p));
    for (uint8_t f : {r.pdfCons, r.csvCons, r.assinaturaObrigatoria})
        v.emplace_back(f);
    // The letter comes from the session, not from the record, and stands between the last switches
    // and the client id.
    v.emplace_back(letra);
    v.emplace_back(r.idCliente);
    // These four take the last four letters of the format.
    for (int p = 27; p <= 30; ++p)
        v.emplace_back(r.coluna(p));
    return v;
}
}  // namespace

void tcpClient::inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina)
{
    // valoresRotina takes a reference, so a null routine has to be stopped here; it is logged and
    // nothing is sent.
    if (!rotina) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "inserirAtualizaRotinaAgendada(): sem rotina");
        return;
    }
    const QByteArray flag = m_conf->flagRelatorio.toLatin1();
    // Only the first character of the report flag is used. An empty flag sends 0, and the test
    // also keeps at(0) from reading an empty array.
    const uint8_t letra = flag.isEmpty() ? 0 : uint8_t(flag.at(0));
    requisitar({"inserirAtualizaRotinaAgendada", 366,
                "cUsUUUUUccccUUUUUUUcccccHcccUcccccccccccccccccccccccccccccccccccccccccccccUcccc", 0, false, false},
               solicitante, acao,
               valoresRotina(acao, *rotina, configUsuario::instancia().getIdioma().getIdEfetivo(), letra));
}

// A delete carries no list: its array is empty.
void tcpClient::insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome,
                                           QList<stFeriado>* feriados)
{
    valorArray linhas;
    // A null list is accepted and gives the same array without rows as an empty one.
    if (feriados)
        for (const stFeriado& f : qAsConst(*feriados))
            linhas.adicionarLinha("Uss", {f.id, f.nome, f.data.toString(QStringLiteral("yyyy-MM-dd"))});
    // Stands outside the `if`, so the array is finished even when no row was added.
    linhas.finalizarArray();
    requisitar({"insereAtualizaGrupoFeriado", 349, "cUsx"}, solicitante, acao,
               {acao, id, nome, linhas.bytes()});
}
