// The session hub's services for the monitoring grid and its summaries: the alarm player and
// the store reads behind them.
#include "core/cliconf.h"
#include "platform/tocadorsom.h"
#include "store/dados.h"
#include "store/dadosatuador.h"
#include "store/dadospontoreferencia.h"

namespace {
const char* const ERRO = QT_TRANSLATE_NOOP("cliConf", "Erro");
}

tocadorSom& cliConf::getTocador()
{
    if (!m_tocador)
        m_tocador = std::make_unique<tocadorSomQt>();
    return *m_tocador;
}

void cliConf::setTocador(std::unique_ptr<tocadorSom> t)
{
    if (t)
        m_tocador = std::move(t);
}

// One store read shown under "Erro"; `semBd` when there is no store.
#define LER_BD(semBd, chamada)                                                              \
    if (!m_dados)                                                                          \
        return semBd;                                                                      \
    auto r = m_dados->chamada;                                                             \
    mostrarErroBd(ERRO);                                                                   \
    return r;

QList<dadosPontoReferencia> cliConf::getPontosReferencia(bool soEmbarcados, bool limitar)
{
    LER_BD({}, getPontosReferencia(soEmbarcados, limitar))
}

dadosPontoReferencia cliConf::getPontoReferencia(uint32_t poreoid)
{
    LER_BD(dadosPontoReferencia(), getPontoReferencia(poreoid))
}

bool cliConf::isOcorrenciaVisualizada(const QString& ocoeventoconf)
{
    LER_BD(true, isOcorrenciaVisualizada(ocoeventoconf))
}

dadosAtuador cliConf::getAtuador(uint16_t atuoid)
{
    LER_BD(dadosAtuador(), getAtuador(atuoid))
}

QStringList cliConf::getGrupoComando(uint32_t grcooid)
{
    LER_BD({}, getGrupoComando(grcooid))
}

QStringList cliConf::getAcaoEmbarcada(uint32_t acemoid)
{
    LER_BD({}, getAcaoEmbarcada(acemoid))
}

#undef LER_BD
