/*
 * Holds a constant table of signal-to-slot rows and hands it out as a pointer and a count. A row
 * names the sending object, its signal, the receiving object and its slot, with the same argument
 * list on both sides and a `QObject*` first. SIGNAL and SLOT turn the signatures into plain
 * strings, so the compiler checks none of them: a misspelt name or a changed argument type still
 * builds, and Qt finds the mismatch only when the connection is tried at run time. Whoever changes
 * a signature in either class must therefore change its row here too.
 */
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
    {"tabelaMonitor", SIGNAL(textoLivreTeclado(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(textoLivreTeclado(QObject*, uint32_t, QString))},
    {"tabelaMonitor", SIGNAL(fusoHorarioTD50(QObject*, uint32_t, int32_t)), "tcpClientPrincipal", SLOT(fusoHorarioTD50(QObject*, uint32_t, int32_t))},
    {"tabelaMonitor", SIGNAL(fusoHorarioTMS3(QObject*, uint32_t, int32_t)), "tcpClientPrincipal", SLOT(fusoHorarioTMS3(QObject*, uint32_t, int32_t))},
    {"tabelaMonitor", SIGNAL(setHorimetro(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(setHorimetro(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(setHodometro(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(setHodometro(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(resetarEstadoAlarme(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(resetarEstadoAlarme(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(undoEstadoAlarme(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(undoEstadoAlarme(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(inserirInformacao(QObject*, uint32_t, uint8_t, QString)), "tcpClientPrincipal", SLOT(inserirInformacao(QObject*, uint32_t, uint8_t, QString))},
    {"tabelaMonitor", SIGNAL(getNotas(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getNotas(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(getComandosPendentes(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getComandosPendentes(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(relatorioPosicoes(QObject*, uint32_t, QString, QString, uint16_t)), "tcpClientPrincipal", SLOT(relatorioPosicoes(QObject*, uint32_t, QString, QString, uint16_t))},
    {"tabelaMonitor", SIGNAL(relatorioMensagens(QObject*, uint32_t, QString, QString, uint16_t)), "tcpClientPrincipal", SLOT(relatorioMensagens(QObject*, uint32_t, QString, QString, uint16_t))},
    {"tabelaMonitor", SIGNAL(relatorioOperacao(QObject*, uint32_t, QString, QString, uint16_t)), "tcpClientPrincipal", SLOT(relatorioOperacao(QObject*, uint32_t, QString, QString, uint16_t))},
    {"tabelaMonitor", SIGNAL(last(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(last(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutAtual(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAtual(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutTMCDAtual(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutTMCDAtual(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutAtualTMS3(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAtualTMS3(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutAtualAvl(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAtualAvl(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutAtualTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAtualTd50(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutAcaoEmbarcadaAtualMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAcaoEmbarcadaAtualMTC600(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(requisitarImagem(QObject*, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(requisitarImagem(QObject*, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t))},
    {"tabelaMonitor", SIGNAL(getMensagemAudioAvd(QObject*)), "tcpClientPrincipal", SLOT(getMensagemAudioAvd(QObject*))},
    {"tabelaMonitor", SIGNAL(disparoAudioAvd(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(disparoAudioAvd(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(trocarRotaVeiculoOperacao(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(trocarRotaVeiculoOperacao(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(getPontoReferencia(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontoReferencia(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(inserirPontoReferencia(QObject*, QString, QString, double, double, double, double, QString, uint8_t)), "tcpClientPrincipal", SLOT(inserirPontoReferencia(QObject*, QString, QString, double, double, double, double, QString, uint8_t))},
    {"tabelaMonitor", SIGNAL(getGrupo(QObject*)), "tcpClientPrincipal", SLOT(getGrupo(QObject*))},
    {"tabelaMonitor", SIGNAL(getRotas(QObject*)), "tcpClientPrincipal", SLOT(getRotas(QObject*))},
    {"tabelaMonitor", SIGNAL(getSequenciaMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getSequenciaMacroTd50(QObject*))},
    {"tabelaMonitor", SIGNAL(iniOperacao(QObject*, uint32_t, uint32_t, uint32_t, QString)), "tcpClientPrincipal", SLOT(iniOperacao(QObject*, uint32_t, uint32_t, uint32_t, QString))},
    {"tabelaMonitor", SIGNAL(iniOperacaoRvs(QObject*, uint32_t, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(iniOperacaoRvs(QObject*, uint32_t, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(iniOperacaoSequenciamentoMacroTd50(QObject*, uint32_t, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(iniOperacaoSequenciamentoMacroTd50(QObject*, uint32_t, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(fimOperacao(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(fimOperacao(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(setarSenhaCoacao(QObject*, uint32_t, uint16_t)), "tcpClientPrincipal", SLOT(setarSenhaCoacao(QObject*, uint32_t, uint16_t))},
    {"tabelaMonitor", SIGNAL(getUltimaImagem(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getUltimaImagem(QObject*, uint32_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(insPanicoTeste(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(insPanicoTeste(QObject*, uint32_t, QString))},
};
// clang-format on
}  // namespace

// Gives the address of the first row. The array has static storage, so the pointer stays valid for
// the whole run and the caller must not free it. No closing row marks the end of the table, so a
// loop has to take its bound from `quantidade()` and use indexes from 0 to `quantidade()` - 1. The
// header only declares `ligacao` without its fields, so code that steps through the rows also
// needs the header that defines it, as this one includes `tabelaligacoes.h`.
const ligacao* ligacoesComandos::linhas()
{
    return kLinhas;
}

// The count comes from the array's own type, so a row added to or taken from the table changes it
// with no number to update by hand. This works only here, where `kLinhas` is still seen as an
// array: the pointer that `linhas()` returns has lost its length, and `std::size` would not
// compile on it.
std::size_t ligacoesComandos::quantidade()
{
    return std::size(kLinhas);
}
