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
