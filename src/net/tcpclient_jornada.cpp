// The driving-time rule requests that carry a whole rule.
#include <vector>

#include "core/sdebug.h"
#include "core/sttempodirecaoregra.h"
#include "net/tcpclient.h"

namespace {
// The values after the name, in the order both requests share; the flag of the rule in force
// (widened to 32 bits) only where `comAtiva`.
std::vector<valorParametro> valoresRegra(int acao, const stTempoDirecaoRegra& r, bool comAtiva)
{
    std::vector<valorParametro> v{acao, r.id, r.nome, r.jornada, r.conducaoDiaria, r.conducaoContinua,
                                  r.descansoAnterior, r.paradas, r.jornadasSemana, r.descansoSemana,
                                  r.trocaJornada, r.almoco};
    if (comAtiva)
        v.emplace_back(uint32_t(r.ativa));
    for (int32_t x : {r.hrsTrabSemana, r.hrsDirSemana, r.limJornada, r.trocaTurno, r.hrExPermTbt, r.tempoEspera})
        v.emplace_back(x);
    return v;
}
}  // namespace

void tcpClient::insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "insereRegraTempoDirecao(): sem regra");
        return;
    }
    requisitar({"insereRegraTempoDirecao", 418, "cUsUUUUUUUUUUUUUUUU", 0, false, false}, solicitante, acao,
               valoresRegra(acao, *regra, true));
}

void tcpClient::alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s", "alteraRegraTempoDirecao(): sem regra");
        return;
    }
    requisitar({"alteraRegraTempoDirecao", 436, "cUsUUUUUUUUUUUUUUU", 0, false, false}, solicitante, acao,
               valoresRegra(acao, *regra, false));
}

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
QString fimDia(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"); }
}  // namespace

void tcpClient::salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                            int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal)
{
    requisitar({"salvarEditarExcluirAusencia", 434, "UUUssU", 0, false, false}, solicitante, QVariant(),
               {idAusencia, idMotorista, justAusencia, inicioDia(dtInicial), fimDia(dtFinal), tipo});
}

void tcpClient::getAusencias(QObject* solicitante, int32_t idmotorista, QDate inicio, QDate fim)
{
    requisitar({"getAusencias", 435, "Uss", 0, false, false}, solicitante, QVariant(),
               {idmotorista, inicioDia(inicio), fimDia(fim)});
}

void tcpClient::buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial,
                                             QDateTime final)
{
    requisitar({"buscaMacroAjusteTempoDirecao", 428, "Uss"}, solicitante, QVariant(),
               {motorista, inicial.toString(QStringLiteral("yyyy-MM-dd hh:mm:00")),
                final.toString(QStringLiteral("yyyy-MM-dd hh:mm:59"))});
}

void tcpClient::atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                                    int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao,
                                    int32_t justificativa)
{
    requisitar({"atualizaMacroAjuste", 429, "UUsUUUU"}, solicitante, QVariant(),
               {origem, idMacro, data_macro.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), motorista, veiculo,
                tipo_tempo_direcao, justificativa});
}

void tcpClient::insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                                  int32_t tipo_tempo_direcao, int32_t justificativa)
{
    SLOG_EM(m_nomeLog.constData(), LOG_REDE, " %s", "> insereMacroAjuste()");
    atualizaMacroAjuste(solicitante, 0, 0, data_macro, motorista, veiculo, tipo_tempo_direcao, justificativa);
}
