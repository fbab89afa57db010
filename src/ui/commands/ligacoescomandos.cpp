#include "ui/commands/ligacoescomandos.h"

#include <QObject>
#include <iterator>

#include "ui/main/tabelaligacoes.h"

namespace {
// clang-format off
const ligacao kLinhas[] = {
    {"tabelaMonitor", SIGNAL(setAtuador(QObject*, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setAtuador(QObject*, uint32_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(bloquear(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(bloquear(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(desbloquear(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desbloquear(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(bloquearGradual(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(bloquearGradual(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(setSensorInibicao(QObject*, uint32_t, uint16_t, uint8_t)), "tcpClientPrincipal", SLOT(setSensorInibicao(QObject*, uint32_t, uint16_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(setModoSeguroEntrada(QObject*, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setModoSeguroEntrada(QObject*, uint32_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(setModoSeguroSaida(QObject*, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setModoSeguroSaida(QObject*, uint32_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(pausarGprs(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(pausarGprs(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(tempoEnvioPosicoes(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(tempoEnvioPosicoes(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(tempoEnvioPosicoesIgnDesligada(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(tempoEnvioPosicoesIgnDesligada(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(tempoEnvioPosicoesPanico(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(tempoEnvioPosicoesPanico(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(mascaramentoEntradas(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(mascaramentoEntradas(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(mascaramentoSaidas(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(mascaramentoSaidas(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(tempoParado(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(tempoParado(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(tempoParadoDel(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(tempoParadoDel(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(velMax(QObject*, uint32_t, uint8_t)), "tcpClientPrincipal", SLOT(velMax(QObject*, uint32_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(velMaxDel(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(velMaxDel(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(setVelocidadeMaximaAvd(QObject*, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setVelocidadeMaximaAvd(QObject*, uint32_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(setTempoVelocidadeMaximaAvd(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(setTempoVelocidadeMaximaAvd(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(setVelocidadeMinimaAvd(QObject*, uint32_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(setVelocidadeMinimaAvd(QObject*, uint32_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(setTempoVelocidadeMinimaAvd(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(setTempoVelocidadeMinimaAvd(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(atiAnaliseRef(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(atiAnaliseRef(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(desAnaliseRef(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desAnaliseRef(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(setTempoReportSatelital(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(setTempoReportSatelital(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(pausaAutomatica(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(pausaAutomatica(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(setarSenhaCoacao(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(setarSenhaCoacao(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(getUltimaImagem(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getUltimaImagem(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(insPanicoTeste(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(insPanicoTeste(QObject*, uint32_t, QString))},
};
// clang-format on
}  // namespace

const ligacao* ligacoesComandos::linhas()
{
    return kLinhas;
}

std::size_t ligacoesComandos::quantidade()
{
    return std::size(kLinhas);
}
