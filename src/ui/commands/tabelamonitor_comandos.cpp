// The grid's vehicle commands: the right click that opens a vehicle's function menu, and the
// command slots its entries run. Each slot is one line; what it does lives beside it in
// src/ui/commands.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMetaObject>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/tabelamonitor.h"

using comandosGrade::consultaVeiculo;
using comandosGrade::intervalo;

// A right click rebuilds the menu from the vehicle's record; a report entry chosen from it
// goes to the report builder with the vehicle of the click.
void tabelaMonitor::contextMenuEvent(QContextMenuEvent* e)
{
    // The id is taken once, before the menu opens, so a report goes to the vehicle that was
    // clicked even if the selection moves while the menu is up.
    const uint32_t veioid = getVeioidSelecionado();
    // With no vehicle selected or no conf there is nothing to build a menu from. The ignored event
    // goes on to the parent widget, as Qt does with events a widget does not take.
    if (veioid == 0 || !conf) {
        e->ignore();
        return;
    }
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    // The menu of the previous right click is dropped only now, not when its exec returned,
    // because the chosen action is still used after exec. On a null pointer the delete does
    // nothing.
    delete menuDeFuncoes;
    menuDeFuncoes = sMenuDeFuncoes::montar(this, conf, vei);
    // Blocks until the menu closes and gives null when it is dismissed. A command entry has
    // already run its slot through its own connection by then, so only report entries are left to
    // handle.
    QAction* escolhida = menuDeFuncoes->exec(e->globalPos());
    // Entries without data convert to 0 and are passed over. The call goes by name: without such a
    // slot it returns false and Qt logs a warning, where a direct call would not compile. The
    // argument types must be spelled as in the slot's signature for Qt to match them.
    if (escolhida && escolhida->data().toInt() > 0)
        QMetaObject::invokeMethod(this, "montarJanRelatorio", Q_ARG(QAction*, escolhida),
                                  Q_ARG(uint32_t, veioid));
    e->accept();
}

// The bool handed on is the whole difference from enviarModoSeguroSaida: true for an input, false
// for an output. Question, id and state pass through unchanged.
void tabelaMonitor::enviarModoSeguroEntrada(const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    comandosGrade::modoSeguro(*this, conf, true, pergunta, atgoid, estado);
}

// The output twin: the same atgoid and estado sent through the wrong one of the two slots would be
// treated as an input.
void tabelaMonitor::enviarModoSeguroSaida(const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    comandosGrade::modoSeguro(*this, conf, false, pergunta, atgoid, estado);
}

// clang-format off
void tabelaMonitor::cmdBloqueioOn() { comandosGrade::bloquear(*this, conf); }
// The menu finds these slots by the text of their names, so the compiler does not notice when a
// renamed slot and its row in tabelascomandos no longer agree; the entry just turns up disabled.
void tabelaMonitor::cmdBloqueioOff() { comandosGrade::desbloquear(*this, conf); }
void tabelaMonitor::cmdBloqueioGradualOn() { comandosGrade::bloquearGradual(*this, conf); }
void tabelaMonitor::cmdPanicoOff() {}
void tabelaMonitor::cmdPausarGprs() { comandosGrade::pausarGprs(*this, conf); }
// One routine serves both maskings: true for the inputs, false for the outputs.
void tabelaMonitor::cmdMascaramentoEntradas() { comandosGrade::mascaramento(*this, conf, true); }
void tabelaMonitor::cmdMascaramentoSaidas() { comandosGrade::mascaramento(*this, conf, false); }
// This slot and the next two differ only in the interval they set: ignition on, ignition off or
// panic. The satellite interval has a routine of its own.
void tabelaMonitor::cmdTempoEnvioPosicoes() { comandosGrade::tempoEnvioPosicoes(*this, conf, intervalo::ignicaoLigada); }
void tabelaMonitor::cmdTempoEnvioPosicoesIgnDesligada() { comandosGrade::tempoEnvioPosicoes(*this, conf, intervalo::ignicaoDesligada); }
void tabelaMonitor::cmdTempoEnvioPosicoesPanico() { comandosGrade::tempoEnvioPosicoes(*this, conf, intervalo::panico); }
void tabelaMonitor::cmdTempoReportSatelital() { comandosGrade::tempoReportSatelital(*this, conf); }
// The automatic pause is given the grid alone, without conf; true turns it on and false turns it
// off.
void tabelaMonitor::cmdPausaAutomaticaAtivar() { comandosGrade::pausaAutomatica(*this, true); }
void tabelaMonitor::cmdPausaAutomaticaDesativar() { comandosGrade::pausaAutomatica(*this, false); }
void tabelaMonitor::cmdVelMaxAvd() { comandosGrade::velocidadeMaximaAvd(*this, conf); }
void tabelaMonitor::cmdVelMinAvd() { comandosGrade::velocidadeMinimaAvd(*this, conf); }
// True picks the time for the maximum speed, false the one for the minimum. The speeds themselves
// are set by two separate routines above.
void tabelaMonitor::cmdTempoVelMaxAvd() { comandosGrade::tempoVelocidadeAvd(*this, conf, true); }
void tabelaMonitor::cmdTempoVelMinAvd() { comandosGrade::tempoVelocidadeAvd(*this, conf, false); }
// Like the automatic pause, this takes no conf: true activates, false deactivates.
void tabelaMonitor::cmdAtiAnaliseRef() { comandosGrade::analiseReferencia(*this, true); }
void tabelaMonitor::cmdDesAnaliseRef() { comandosGrade::analiseReferencia(*this, false); }
void tabelaMonitor::cmdTempoParado() { comandosGrade::tempoParado(*this, conf); }
void tabelaMonitor::cmdVelMax() { comandosGrade::velocidadeMaxima(*this, conf); }
void tabelaMonitor::cmdTextoLivreTeclado() { comandosGrade::textoLivreTeclado(*this, conf); }
void tabelaMonitor::cmdTextoLivreTD50() { comandosGrade::textoLivreTD50(*this, conf); }
// The bool picks the device: false for the TD50, true for the TMS3.
void tabelaMonitor::cmdAjusteFusoHorarioTD50() { comandosGrade::fusoHorario(*this, conf, false); }
void tabelaMonitor::cmdAjusteFusoHorarioTMS3() { comandosGrade::fusoHorario(*this, conf, true); }
void tabelaMonitor::cmdAjusteHorimetro() { comandosGrade::horimetro(*this, conf); }
void tabelaMonitor::cmdAjusteHodometro() { comandosGrade::hodometro(*this, conf); }
// Reset and undo share one routine, told apart by the bool: true resets, false undoes.
void tabelaMonitor::cmdResetEstadoAlarme() { comandosGrade::resetAlarme(*this, conf, true); }
void tabelaMonitor::cmdUndoEstadoAlarme() { comandosGrade::resetAlarme(*this, conf, false); }
// The six slots from here to cmdInserirGrupo exist because a menu entry's slot takes no arguments;
// each fixes the number of one field. The numbers run 0 and 1 for the notes, 2 and 3 for the
// descriptions, 4 for the fleet and 5 for the group, and must stay in step with what
// comandosGrade::inserirInformacao expects.
void tabelaMonitor::cmdInserirNota1() { cmdInserirInformacao(0); }
void tabelaMonitor::cmdInserirNota2() { cmdInserirInformacao(1); }
void tabelaMonitor::cmdInserirDescr1() { cmdInserirInformacao(2); }
void tabelaMonitor::cmdInserirDescr2() { cmdInserirInformacao(3); }
void tabelaMonitor::cmdInserirFrota() { cmdInserirInformacao(4); }
void tabelaMonitor::cmdInserirGrupo() { cmdInserirInformacao(5); }
// Takes an argument, so no menu entry can name it directly; it is the common end of the six slots
// above. cmdInserirFrota, for example, arrives here with 4.
void tabelaMonitor::cmdInserirInformacao(uint8_t tipo) { comandosGrade::inserirInformacao(*this, conf, tipo); }
void tabelaMonitor::cmdGetNotas() { comandosGrade::notas(*this, conf); }
void tabelaMonitor::cmdCancelarComando() { comandosGrade::cancelarComando(*this, conf); }
void tabelaMonitor::cmdRelatorioPosicoes() { comandosGrade::relatorioPosicoes(*this, conf); }
// Messages and operation share the report over a period: true for messages, false for operation.
// The positions report above has its own routine.
void tabelaMonitor::cmdRelatorioMensagens() { comandosGrade::relatorioPeriodo(*this, conf, true); }
void tabelaMonitor::cmdRelatorioOperacao() { comandosGrade::relatorioPeriodo(*this, conf, false); }
void tabelaMonitor::ultimasPosicoes() { comandosGrade::ultimasPosicoes(*this, conf); }
void tabelaMonitor::cmdVerMapa() { comandosGrade::verMapa(*this, conf); }
// Plain queries about the selected vehicle go through one routine, and the consultaVeiculo value
// says what is asked. A new query of this kind needs a value there and one more line like this.
void tabelaMonitor::cmdLast() { comandosGrade::consulta(*this, conf, consultaVeiculo::posicao); }
// The four layout slots ask for different layouts: keypad, TMS3, AVL and TD50. They are not
// interchangeable, though their names differ only in the ending.
void tabelaMonitor::cmdGetLayoutAtual() { comandosGrade::consulta(*this, conf, consultaVeiculo::layoutTeclado); }
void tabelaMonitor::cmdGetLayoutAtualTMS3() { comandosGrade::consulta(*this, conf, consultaVeiculo::layoutTMS3); }
void tabelaMonitor::cmdGetLayoutAtualAvl() { comandosGrade::consulta(*this, conf, consultaVeiculo::layoutAvl); }
void tabelaMonitor::cmdGetLayoutAtualTd50() { comandosGrade::consulta(*this, conf, consultaVeiculo::layoutTd50); }
void tabelaMonitor::cmdRelatorioAcaoEmbarcadaAvd() { comandosGrade::consulta(*this, conf, consultaVeiculo::acaoEmbarcadaAvd); }
void tabelaMonitor::cmdRelatorioImagens() { comandosGrade::consulta(*this, conf, consultaVeiculo::imagens); }
// False only requests the image, true records it.
void tabelaMonitor::cmdRequisitarImagem() { comandosGrade::imagem(*this, false); }
void tabelaMonitor::cmdGravarImagem() { comandosGrade::imagem(*this, true); }
void tabelaMonitor::cmdDisparoAudioAvd() { comandosGrade::disparoAudioAvd(*this, conf); }
void tabelaMonitor::cmdTrocarRotaVeiculoOperacao() { comandosGrade::trocarRota(*this, conf); }
void tabelaMonitor::cmdCriarPontoReferencia() { comandosGrade::criarPontoReferencia(*this, conf); }
void tabelaMonitor::cmdSetarSenhaCoacao() { comandosGrade::senhaCoacao(*this, conf); }
// The one command here that emits a signal instead of calling comandosGrade. It carries the plate,
// not the id, read from the record of the vehicle selected at the moment the slot runs.
void tabelaMonitor::cmdChatOnline() { emit mostraTelaChatLogin(conf->getVeiculo(getVeioidSelecionado()).getVeiplaca()); }
void tabelaMonitor::cmdGetUltimaImagem() { comandosGrade::ultimaImagem(*this, conf); }
void tabelaMonitor::cmdPanicoTeste() { comandosGrade::panicoTeste(*this, conf); }

// Outputs, sensor inhibition and safe mode: the slot's row of tabelascomandos.
#define COMANDO_DA_TABELA(slot) \
    void tabelaMonitor::slot() { comandosGrade::dispositivo(*this, conf, #slot); }
// Each line defines one slot and passes the slot's own name as text, so cmdSireneOn runs
// dispositivo with "cmdSireneOn" and the table row of that name decides what is sent. The name
// must therefore match the row letter for letter. The slot also needs its written-out declaration
// in the class, since the macro supplies only the body and Qt's moc reads the declaration.
COMANDO_DA_TABELA(cmdSireneOn)
COMANDO_DA_TABELA(cmdSireneOff)
COMANDO_DA_TABELA(cmdBloqueioMasterOn)
COMANDO_DA_TABELA(cmdBloqueioMasterOff)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaOn)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaOff)
COMANDO_DA_TABELA(cmdTrava5RodaOn)
COMANDO_DA_TABELA(cmdTrava5RodaOff)
COMANDO_DA_TABELA(cmdTravaBauOn)
COMANDO_DA_TABELA(cmdTravaBauOff)
COMANDO_DA_TABELA(cmdTravaBauLateralOn)
COMANDO_DA_TABELA(cmdTravaBauLateralOff)
COMANDO_DA_TABELA(cmdTravaBauTraseiroOn)
COMANDO_DA_TABELA(cmdTravaBauTraseiroOff)
COMANDO_DA_TABELA(cmdBuzzerOn)
COMANDO_DA_TABELA(cmdBuzzerOff)
COMANDO_DA_TABELA(cmdBuzzer2On)
COMANDO_DA_TABELA(cmdBuzzer2Off)
COMANDO_DA_TABELA(cmdPiscaOn)
COMANDO_DA_TABELA(cmdPiscaOff)
COMANDO_DA_TABELA(cmdInibirTodosSensores)
COMANDO_DA_TABELA(cmdDesinibirTodosSensores)
COMANDO_DA_TABELA(cmdSensorCapoInib)
COMANDO_DA_TABELA(cmdSensorCapoDesinib)
COMANDO_DA_TABELA(cmdBracoArticuladoInib)
COMANDO_DA_TABELA(cmdBracoArticuladoDesinib)
COMANDO_DA_TABELA(cmdViolacaoPainelInib)
COMANDO_DA_TABELA(cmdViolacaoPainelDesinib)
COMANDO_DA_TABELA(cmdDesengateInib)
COMANDO_DA_TABELA(cmdDesengateDesinib)
COMANDO_DA_TABELA(cmdDesengateBitremInib)
COMANDO_DA_TABELA(cmdDesengateBitremDesinib)
COMANDO_DA_TABELA(cmdDesengateCarretaInib)
COMANDO_DA_TABELA(cmdDesengateCarretaDesinib)
COMANDO_DA_TABELA(cmdSensorViolacaoInib)
COMANDO_DA_TABELA(cmdSensorViolacaoDesinib)
COMANDO_DA_TABELA(cmdSensorPortasInib)
COMANDO_DA_TABELA(cmdSensorPortasDesinib)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaInib)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaDesinib)
COMANDO_DA_TABELA(cmdSensorPortaCaronaInib)
COMANDO_DA_TABELA(cmdSensorPortaCaronaDesinib)
COMANDO_DA_TABELA(cmdSensorBauInib)
COMANDO_DA_TABELA(cmdSensorBauDesinib)
COMANDO_DA_TABELA(cmdSensorBauLateralInib)
COMANDO_DA_TABELA(cmdSensorBauLateralDesinib)
COMANDO_DA_TABELA(cmdSensorBauTraseiroInib)
COMANDO_DA_TABELA(cmdSensorBauTraseiroDesinib)
COMANDO_DA_TABELA(cmdSensorJanelasInib)
COMANDO_DA_TABELA(cmdSensorJanelasDesinib)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelInib)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelDesinib)
COMANDO_DA_TABELA(cmdSireneModoSeguroOn)
COMANDO_DA_TABELA(cmdSireneModoSeguroOff)
COMANDO_DA_TABELA(cmdBloqueioMasterModoSeguroOn)
COMANDO_DA_TABELA(cmdBloqueioMasterModoSeguroOff)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaModoSeguroOn)
COMANDO_DA_TABELA(cmdBloqueioFreioCarretaModoSeguroOff)
COMANDO_DA_TABELA(cmdTrava5RodaModoSeguroOn)
COMANDO_DA_TABELA(cmdTrava5RodaModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauLateralModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauLateralModoSeguroOff)
COMANDO_DA_TABELA(cmdTravaBauTraseiroModoSeguroOn)
COMANDO_DA_TABELA(cmdTravaBauTraseiroModoSeguroOff)
COMANDO_DA_TABELA(cmdBuzzerModoSeguroOn)
COMANDO_DA_TABELA(cmdBuzzerModoSeguroOff)
COMANDO_DA_TABELA(cmdPiscaModoSeguroOn)
COMANDO_DA_TABELA(cmdPiscaModoSeguroOff)
COMANDO_DA_TABELA(cmdTodasSaidasModoSeguroOn)
COMANDO_DA_TABELA(cmdTodasSaidasModoSeguroOff)
COMANDO_DA_TABELA(cmdViolacaoPainelModoSeguroOn)
COMANDO_DA_TABELA(cmdViolacaoPainelModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorCapoModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorCapoModoSeguroOff)
COMANDO_DA_TABELA(cmdBracoArticuladoModoSeguroOn)
COMANDO_DA_TABELA(cmdBracoArticuladoModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateBitremModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateBitremModoSeguroOff)
COMANDO_DA_TABELA(cmdDesengateCarretaModoSeguroOn)
COMANDO_DA_TABELA(cmdDesengateCarretaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorViolacaoModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorViolacaoModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortasModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortasModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortaMotoristaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorPortaCaronaModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorPortaCaronaModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauLateralModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauLateralModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorBauTraseiroModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorBauTraseiroModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorJanelasModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorJanelasModoSeguroOff)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelModoSeguroOn)
COMANDO_DA_TABELA(cmdSensorTampaCombustivelModoSeguroOff)
COMANDO_DA_TABELA(cmdTodasEntradasModoSeguroOn)
COMANDO_DA_TABELA(cmdTodasEntradasModoSeguroOff)
#undef COMANDO_DA_TABELA
// clang-format on

void tabelaMonitor::textoLivreAlterado(const QString& texto)
{
    // Without a label there is nothing to update and the change is passed over. The count is
    // QString's size, in UTF-16 units: "abc" shows 3, while an emoji outside the basic plane
    // counts as 2.
    if (contadorTextoLivre)
        contadorTextoLivre->setText(tr("Caracteres: ") + QString::number(texto.size()));
}

// Chooses the label that textoLivreAlterado writes to. Passing nullptr stops the counting, and a
// new label replaces the former one. Nothing is written here, so the label keeps its own text
// until the next change.
void tabelaMonitor::setContadorTextoLivre(QLabel* rotulo)
{
    contadorTextoLivre = rotulo;
}
