// The session hub's services for the monitoring grid and its summaries: the alarm player and
// the store reads behind them.
#include "core/cliconf_leitura.h"
#include "platform/tocadorsom.h"
#include "store/dados.h"
#include "store/dadospontoreferencia.h"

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
