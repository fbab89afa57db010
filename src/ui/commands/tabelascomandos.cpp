/*
 * Holds the menu commands and the device commands as two constant tables and answers questions
 * about them without any state that changes. One table describes menu actions, the other the
 * on/off orders for outputs, sensor inhibition and safe mode. Both are private to this unit, so
 * callers reach them by taking a whole table as rows or by asking for one device row by its slot
 * name. A device row carries its family, and the family converts to the rights bit that goes with
 * it. The tables are joined by slot name where a device command takes its menu entry from the
 * action table.
 */
#include "ui/commands/tabelascomandos.h"

#include <QtGlobal>
#include <cstring>
#include <iterator>

namespace {

using L = lugarMenu;
using A = regraAdministrador;
using V = varianteBloqueio;

// clang-format off
const acaoComando kAcoes[] = {
    // Block: the pair of code 1 follows the block type the caller passes.
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio"), "bloqueio_on.png", 1, "cmdBloqueioOn", L::atuacao, A::nenhuma, V::seco},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio"), "bloqueio_off.png", 1, "cmdBloqueioOff", L::atuacao, A::nenhuma, V::seco},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio progressivo"), "bloqueio_on.png", 1, "cmdBloqueioOn", L::atuacao, A::nenhuma, V::progressivo},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio progressivo"), "bloqueio_off.png", 1, "cmdBloqueioOff", L::atuacao, A::nenhuma, V::progressivo},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar Pânico"), "panico_off.png", 4, "cmdPanicoOff", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Pausar conexão GPRS"), "pausar_gprs.png", 3, "cmdPausarGprs", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre Teclado"), "texto_livre_teclado.png", 5, "cmdTextoLivreTeclado", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre TD50"), "texto_livre_teclado.png", 47, "cmdTextoLivreTD50", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre TAVMDT"), "texto_livre_teclado.png", 64, "cmdTextoLivreTD50", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições"), "tempo_envio_posicoes.png", 6, "cmdTempoEnvioPosicoes", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições ign desligada"), "tempo_envio_posicoes.png", 42, "cmdTempoEnvioPosicoesIgnDesligada", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições em pânico"), "tempo_envio_posicoes.png", 43, "cmdTempoEnvioPosicoesPanico", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de entradas"), nullptr, 7, "cmdMascaramentoEntradas", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de saídas"), nullptr, 8, "cmdMascaramentoSaidas", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver posição no mapa"), "mapa.png", 9, "cmdVerMapa", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Início de operação"), "operacao_on.png", 11, "cmdIniOperacao", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Fim de operação"), "operacao_off.png", 12, "cmdFimOperacao", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "últimas notas"), "relatorio_ultimas_notas.png", 14, "cmdGetNotas", L::relatorios},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual"), "relatorio_layout_atual.png", 15, "cmdGetLayoutAtual", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual TMS3"), "relatorio_layout_atual.png", 63, "cmdGetLayoutAtualTMS3", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout AVL atual"), "relatorio_layout_atual.png", 38, "cmdGetLayoutAtualAvl", L::topo},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar posição"), "requisitar_posicao.png", 17, "cmdLast", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo parado"), "tempo_parado.png", 18, "cmdTempoParado", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png", 19, "cmdVelMax", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png", 49, "cmdVelMaxAvd", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade máxima"), "tempo_envio_posicoes.png", 50, "cmdTempoVelMaxAvd", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade mínima"), "velocidade_maxima.png", 51, "cmdVelMinAvd", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade mínima"), "tempo_envio_posicoes.png", 52, "cmdTempoVelMinAvd", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar análise de referência"), "ativar_analise_referencia.png", 20, "cmdAtiAnaliseRef", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar análise de referência"), "desativar_analise_referencia.png", 21, "cmdDesAnaliseRef", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Disparo de áudio AVD"), "240.png", 53, "cmdDisparoAudioAvd", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De mensagens"), "relatorio_mensagens.png", 22, "cmdRelatorioMensagens", L::relatorios},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De operação"), "relatorio_operacao.png", 23, "cmdRelatorioOperacao", L::relatorios},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De imagens"), "relatorio_imagens.png", 46, "cmdRelatorioImagens", L::relatorios},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De ação embarcada AVD"), "relatorio_imagens.png", 55, "cmdRelatorioAcaoEmbarcadaAvd", L::relatorios, A::ocultar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Cancelar comando"), "cancelar_comando.png", 27, "cmdCancelarComando", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar Bloqueio Gradual"), "bloqueio_on.png", 44, "cmdBloqueioGradualOn", L::atuacao},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário"), "tempo_envio_posicoes.png", 45, "cmdAjusteFusoHorarioTD50", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Horímetro"), "horimetro.png", 48, "cmdAjusteHorimetro", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Odômetro"), "odometro.png", 54, "cmdAjusteHodometro", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário do TMS3"), "tempo_envio_posicoes.png", 62, "cmdAjusteFusoHorarioTMS3", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Setar Senha de Coação"), "senha_coacao.png", 56, "cmdSetarSenhaCoacao", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Limpando o Perfil de Segurança"), "reset_estado_alarme.png", 57, "cmdResetEstadoAlarme", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Mantendo Perfil de Segurança"), "undo_estado_alarme.png", 58, "cmdUndoEstadoAlarme", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir todos os sensores"), "inibir_todos_sensores.png", 28, "cmdInibirTodosSensores", L::inibicao},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir todos os sensores"), "desinibir_todos_sensores.png", 29, "cmdDesinibirTodosSensores", L::inibicao},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Intervalo de Posições Satelital"), "tempo_report_satelital.png", 31, "cmdTempoReportSatelital", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout TD50"), "relatorio_layout_atual.png", 39, "cmdGetLayoutAtualTd50", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar Imagem"), "requisitar_imagem.png", 40, "cmdRequisitarImagem", L::imagens, A::desabilitarImagens},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Gravar Imagem"), "requisitar_imagem.png", 40, "cmdGravarImagem", L::imagens, A::desabilitarImagens},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver última imagem"), "ultima_imagem.png", 41, "cmdGetUltimaImagem", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Criar ponto de referência"), "cadastro_ponto_referencia.png", 59, "cmdCriarPontoReferencia", L::topo, A::desabilitar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Trocar rota de veículo em operação"), "criar_rota_pontos_atuais.png", 60, "cmdTrocarRotaVeiculoOperacao", L::comandos},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 1"), "inserir_nota.png", 32, "cmdInserirNota1", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 2"), "inserir_nota.png", 33, "cmdInserirNota2", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 1"), "inserir_nota.png", 34, "cmdInserirDescr1", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 2"), "inserir_nota.png", 35, "cmdInserirDescr2", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir frota"), "inserir_nota.png", 36, "cmdInserirFrota", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir grupo"), "inserir_nota.png", 37, "cmdInserirGrupo", L::informacoes},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Chat-Online"), "chat_01.png", 61, "cmdChatOnline", L::topo, A::desabilitarEOcultar},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pausa automática"), "ativado.png", 0, "cmdPausaAutomaticaAtivar", L::pausa},
    {QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pausa automática"), "desativado.png", 0, "cmdPausaAutomaticaDesativar", L::pausa},
};

// Each row holds the slot name, the family, the device number, the state (1 or 0), the menu text,
// the confirmation question and the menu place. Rows come in pairs, state 1 first and then 0, with
// the same family and number. The number alone is no key: 240 is the siren both as a plain output
// and in safe mode, and 1 stands for all outputs in one safe mode family and all inputs in the
// other. An order is identified by family, number and state together, or by its slot name, which
// must stay unique here because the lookup stops at the first match.
const comandoDispositivo kDispositivos[] = {
    // Outputs (rights 0x10): "Atuação", the trailer brake in "Comandos".
    {"cmdSireneOn", familiaDispositivo::atuador, 240, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene?"), lugarMenu::atuacao},
    {"cmdSireneOff", familiaDispositivo::atuador, 240, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene?"), lugarMenu::atuacao},
    {"cmdBloqueioMasterOn", familiaDispositivo::atuador, 197, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar o bloqueio master?"), lugarMenu::atuacao},
    {"cmdBloqueioMasterOff", familiaDispositivo::atuador, 197, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar o bloqueio master?"), lugarMenu::atuacao},
    {"cmdBloqueioFreioCarretaOn", familiaDispositivo::atuador, 228, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar bloqueio de freio da Carreta?"), lugarMenu::comandos},
    {"cmdBloqueioFreioCarretaOff", familiaDispositivo::atuador, 228, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar bloqueio de freio da Carreta?"), lugarMenu::comandos},
    {"cmdTrava5RodaOn", familiaDispositivo::atuador, 245, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Destravar quinta roda"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja destravar quinta roda?"), lugarMenu::atuacao},
    {"cmdTrava5RodaOff", familiaDispositivo::atuador, 245, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava de quinta roda"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava de quinta roda?"), lugarMenu::nenhum},
    {"cmdTravaBauOn", familiaDispositivo::atuador, 252, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú?"), lugarMenu::atuacao},
    {"cmdTravaBauOff", familiaDispositivo::atuador, 252, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú?"), lugarMenu::atuacao},
    {"cmdTravaBauLateralOn", familiaDispositivo::atuador, 253, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú lateral?"), lugarMenu::atuacao},
    {"cmdTravaBauLateralOff", familiaDispositivo::atuador, 253, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú lateral?"), lugarMenu::atuacao},
    {"cmdTravaBauTraseiroOn", familiaDispositivo::atuador, 254, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú traseiro?"), lugarMenu::atuacao},
    {"cmdTravaBauTraseiroOff", familiaDispositivo::atuador, 254, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú traseiro?"), lugarMenu::atuacao},
    {"cmdBuzzerOn", familiaDispositivo::atuador, 232, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer?"), lugarMenu::atuacao},
    {"cmdBuzzerOff", familiaDispositivo::atuador, 232, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer?"), lugarMenu::atuacao},
    {"cmdBuzzer2On", familiaDispositivo::atuador, 211, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer 2"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer 2?"), lugarMenu::atuacao},
    {"cmdBuzzer2Off", familiaDispositivo::atuador, 211, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer 2"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer 2?"), lugarMenu::atuacao},
    {"cmdPiscaOn", familiaDispositivo::atuador, 233, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar Pisca?"), lugarMenu::atuacao},
    {"cmdPiscaOff", familiaDispositivo::atuador, 233, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar Pisca?"), lugarMenu::atuacao},
    // Sensor inhibition (rights 0x800), in "Inibição"; the all-sensors pair has the actions of codes 28 and 29.
    {"cmdInibirTodosSensores", familiaDispositivo::inibicao, 0, 1, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir todos os sensores?"), lugarMenu::inibicao},
    {"cmdDesinibirTodosSensores", familiaDispositivo::inibicao, 0, 0, nullptr, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir todos os sensores?"), lugarMenu::inibicao},
    {"cmdSensorCapoInib", familiaDispositivo::inibicao, 243, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de capô"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor de capô?"), lugarMenu::inibicao},
    {"cmdSensorCapoDesinib", familiaDispositivo::inibicao, 243, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de capô"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor de capô?"), lugarMenu::inibicao},
    {"cmdBracoArticuladoInib", familiaDispositivo::inibicao, 242, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de braço articulado descarga"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor de braço articulado descarga?"), lugarMenu::inibicao},
    {"cmdBracoArticuladoDesinib", familiaDispositivo::inibicao, 242, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de braço articulado descarga"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor de braço articulado descarga?"), lugarMenu::inibicao},
    {"cmdViolacaoPainelInib", familiaDispositivo::inibicao, 231, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir violação de painel"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir violação de painel?"), lugarMenu::inibicao},
    {"cmdViolacaoPainelDesinib", familiaDispositivo::inibicao, 231, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir violação de painel"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir violação de painel?"), lugarMenu::inibicao},
    {"cmdDesengateInib", familiaDispositivo::inibicao, 241, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate?"), lugarMenu::inibicao},
    {"cmdDesengateDesinib", familiaDispositivo::inibicao, 241, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate?"), lugarMenu::inibicao},
    {"cmdDesengateBitremInib", familiaDispositivo::inibicao, 196, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate bitrem"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate bitrem?"), lugarMenu::inibicao},
    {"cmdDesengateBitremDesinib", familiaDispositivo::inibicao, 196, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate bitrem"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate bitrem?"), lugarMenu::inibicao},
    {"cmdDesengateCarretaInib", familiaDispositivo::inibicao, 227, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate de carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate de carreta?"), lugarMenu::inibicao},
    {"cmdDesengateCarretaDesinib", familiaDispositivo::inibicao, 227, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate de carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate de carreta?"), lugarMenu::inibicao},
    {"cmdSensorViolacaoInib", familiaDispositivo::inibicao, 229, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor violação"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor violação?"), lugarMenu::inibicao},
    {"cmdSensorViolacaoDesinib", familiaDispositivo::inibicao, 229, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor violação"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor violação?"), lugarMenu::inibicao},
    {"cmdSensorPortasInib", familiaDispositivo::inibicao, 246, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor portas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor portas?"), lugarMenu::inibicao},
    {"cmdSensorPortasDesinib", familiaDispositivo::inibicao, 246, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor portas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor portas?"), lugarMenu::inibicao},
    {"cmdSensorPortaMotoristaInib", familiaDispositivo::inibicao, 247, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta motorista"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta motorista?"), lugarMenu::inibicao},
    {"cmdSensorPortaMotoristaDesinib", familiaDispositivo::inibicao, 247, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta motorista"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor porta motorista?"), lugarMenu::inibicao},
    {"cmdSensorPortaCaronaInib", familiaDispositivo::inibicao, 248, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta carona"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta carona?"), lugarMenu::inibicao},
    {"cmdSensorPortaCaronaDesinib", familiaDispositivo::inibicao, 248, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta carona"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor porta carona?"), lugarMenu::inibicao},
    {"cmdSensorBauInib", familiaDispositivo::inibicao, 249, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú?"), lugarMenu::inibicao},
    {"cmdSensorBauDesinib", familiaDispositivo::inibicao, 249, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú?"), lugarMenu::inibicao},
    {"cmdSensorBauLateralInib", familiaDispositivo::inibicao, 250, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú lateral?"), lugarMenu::inibicao},
    {"cmdSensorBauLateralDesinib", familiaDispositivo::inibicao, 250, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú lateral?"), lugarMenu::inibicao},
    {"cmdSensorBauTraseiroInib", familiaDispositivo::inibicao, 251, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú traseiro"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor bau traseiro?"), lugarMenu::inibicao},
    {"cmdSensorBauTraseiroDesinib", familiaDispositivo::inibicao, 251, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú traseiro"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú traseiro?"), lugarMenu::inibicao},
    {"cmdSensorJanelasInib", familiaDispositivo::inibicao, 207, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor janelas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor janelas?"), lugarMenu::inibicao},
    {"cmdSensorJanelasDesinib", familiaDispositivo::inibicao, 207, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor janelas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor janelas?"), lugarMenu::inibicao},
    {"cmdSensorTampaCombustivelInib", familiaDispositivo::inibicao, 206, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor tampa combustível"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor tampa combustí\xC2\xAD" "vel?"), lugarMenu::inibicao},
    {"cmdSensorTampaCombustivelDesinib", familiaDispositivo::inibicao, 206, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor tampa combustível"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir tampa combustí\xC2\xAD" "vel?"), lugarMenu::inibicao},
    // Safe mode (rights 0x8000): outputs in "Modo Seguro Atuadores", inputs in "Modo Seguro Sensores".
    {"cmdSireneModoSeguroOn", familiaDispositivo::modoSeguroSaida, 240, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdSireneModoSeguroOff", familiaDispositivo::modoSeguroSaida, 240, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBloqueioMasterModoSeguroOn", familiaDispositivo::modoSeguroSaida, 197, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar o modo seguro do bloqueio master?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBloqueioMasterModoSeguroOff", familiaDispositivo::modoSeguroSaida, 197, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar o modo seguro do bloqueio master?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBloqueioFreioCarretaModoSeguroOn", familiaDispositivo::modoSeguroSaida, 228, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBloqueioFreioCarretaModoSeguroOff", familiaDispositivo::modoSeguroSaida, 228, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTrava5RodaModoSeguroOn", familiaDispositivo::modoSeguroSaida, 245, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava de quinta roda"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar quinta roda em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTrava5RodaModoSeguroOff", familiaDispositivo::modoSeguroSaida, 245, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava de quinta roda"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar quinta roda em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauModoSeguroOn", familiaDispositivo::modoSeguroSaida, 252, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauModoSeguroOff", familiaDispositivo::modoSeguroSaida, 252, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauLateralModoSeguroOn", familiaDispositivo::modoSeguroSaida, 253, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú lateral em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauLateralModoSeguroOff", familiaDispositivo::modoSeguroSaida, 253, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú lateral em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauTraseiroModoSeguroOn", familiaDispositivo::modoSeguroSaida, 254, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú traseiro em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTravaBauTraseiroModoSeguroOff", familiaDispositivo::modoSeguroSaida, 254, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú traseiro em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBuzzerModoSeguroOn", familiaDispositivo::modoSeguroSaida, 232, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdBuzzerModoSeguroOff", familiaDispositivo::modoSeguroSaida, 232, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdPiscaModoSeguroOn", familiaDispositivo::modoSeguroSaida, 233, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar pisca em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdPiscaModoSeguroOff", familiaDispositivo::modoSeguroSaida, 233, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar pisca em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTodasSaidasModoSeguroOn", familiaDispositivo::modoSeguroSaida, 1, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as saídas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar todas as saídas em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdTodasSaidasModoSeguroOff", familiaDispositivo::modoSeguroSaida, 1, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as saídas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar todas as saídas em modo seguro?"), lugarMenu::modoSeguroAtuadores},
    {"cmdViolacaoPainelModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 231, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar violação de painel"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar violação de painel em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdViolacaoPainelModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 231, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar violação de painel"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar violação de painel em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorCapoModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 243, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de capô"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor de capô em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorCapoModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 243, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de capô"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor de capô em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdBracoArticuladoModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 242, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de braço articulado"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdBracoArticuladoModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 242, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de braço articulado"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 241, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 241, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateBitremModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 196, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate bitrem"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate bitrem em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateBitremModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 196, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate bitrem"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate bitrem em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateCarretaModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 227, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate de carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate de carreta em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdDesengateCarretaModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 227, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate de carreta"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate de carreta em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorViolacaoModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 229, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor violação"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor violação em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorViolacaoModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 229, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor violação"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor violação em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortasModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 246, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor portas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor portas em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortasModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 246, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor portas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor portas em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortaMotoristaModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 247, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta motorista"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor porta motorista em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortaMotoristaModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 247, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta motorista"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor porta motorista em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortaCaronaModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 248, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta carona"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor porta carona em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorPortaCaronaModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 248, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta carona"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor porta carona em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 249, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 249, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauLateralModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 250, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú lateral em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauLateralModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 250, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú lateral"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú lateral em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauTraseiroModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 251, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú traseiro"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú traseiro em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorBauTraseiroModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 251, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú traseiro"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú traseiro em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorJanelasModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 207, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor janelas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor janelas em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorJanelasModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 207, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor janelas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor janelas em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorTampaCombustivelModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 206, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor tampa de combustível"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor tampa combustível em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdSensorTampaCombustivelModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 206, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor tampa de combustível"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor tampa combustível em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdTodasEntradasModoSeguroOn", familiaDispositivo::modoSeguroEntrada, 1, 1, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as entradas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar todas as entradas em modo seguro?"), lugarMenu::modoSeguroSensores},
    {"cmdTodasEntradasModoSeguroOff", familiaDispositivo::modoSeguroEntrada, 1, 0, QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as entradas"), QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar todas as entradas em modo seguro?"), lugarMenu::modoSeguroSensores},
};
// clang-format on

}  // namespace

// Hands out the action rows in table order. No single field works as a key for them. Code 1 has
// four rows, told apart by block variant and slot; code 40 has two rows with different slots; both
// automatic pause rows carry 0; and codes 47 and 64 share the slot cmdTextoLivreTD50. Labels
// repeat too, as codes 19 and 49 both read "Velocidade máxima". Code that picks an action must
// therefore compare enough fields to separate such rows, and taking the first row with a given
// code can give the wrong command.
linhasTabela<acaoComando> tabelasComandos::acoes()
{
    // The pointer and the count must describe the same array, and std::size takes the count from
    // the array type, so a row added or removed needs no change here. It also refuses to compile
    // on a plain pointer, where a sizeof division would quietly give a wrong count. The array has
    // static storage, so its address stays valid for as long as the program runs. Readers of the
    // rows must accept a null icon, which codes 7 and 8 have, and rows that end after the menu
    // place, whose remaining fields take the defaults of the type.
    return {kAcoes, std::size(kAcoes)};
}

// Hands out the device rows in table order, for callers that walk all of them; a caller that knows
// the slot name can use procurarDispositivo() instead. Two kinds of row need care in such a walk.
// The pair for all sensors has a null menu text, because its labels are in the action table under
// the same slot names, so the text must be tested before it is translated or shown. The row
// cmdTrava5RodaOff has a text but the place "nenhum", so having a label does not mean that a row
// belongs in a menu.
linhasTabela<comandoDispositivo> tabelasComandos::dispositivos()
{
    // The texts in these rows are still source texts: QT_TRANSLATE_NOOP only marks them for
    // extraction and leaves the literal as it is. Whoever shows one must translate it at run time
    // with the context used in the table, "sMenuDeFuncoes" for the menu text and "tabelaMonitor"
    // for the question; with the other context the lookup misses and the source text appears. The
    // exact source text is the lookup key, including the soft hyphen bytes in the two fuel cap
    // inhibition questions, so a changed spelling needs its translation entries updated too.
    return {kDispositivos, std::size(kDispositivos)};
}

// Finds a device row by comparing the slot name with each row from the top. The name must be a
// valid, terminated string, since strcmp reads it without a null test. The match is exact and
// case-sensitive and uses the bare method name: "cmdSireneOn" is found, while "cmdSireneOn()" or
// the text made by Qt's SLOT macro is not. The result points into the constant table, so it stays
// valid for the whole run and the caller must not free it. From the row the caller gets the
// family, which mascara() turns into a rights bit.
const comandoDispositivo* tabelasComandos::procurarDispositivo(const char* slot)
{
    // The loop variable has to be a reference, because its address is what the function returns;
    // with a copy the pointer would refer to a local that is gone after the return. The contents
    // are compared, not the pointers, as equal literals in different units may have different
    // addresses. For "cmdSireneOff" the first row, "cmdSireneOn", differs in the letter after the
    // capital O, and the second row matches, giving number 240 and state 0. The scan is linear,
    // which suits a lookup per command better than one per grid cell.
    for (const comandoDispositivo& c : kDispositivos)
        if (std::strcmp(c.slot, slot) == 0)
            return &c;
    // Reached when no device row has the name, which is a normal answer and not only a sign of a
    // misspelling: "cmdLast" and "cmdBloqueioOn", for example, exist only in the action table. The
    // caller must test for null before it reads the row. The names are plain strings that the
    // compiler cannot check, so renaming a slot in one place and not in the table also ends here,
    // without any error at build time.
    return nullptr;
}

// Gives the rights bit that goes with a family, so the bit is written once here and not in each
// row. The results for the table's families are single bits, which lets a caller test one with a
// bitwise AND or combine several: 0x10, 0x800 and 0x8000 together make 0x8810. The function only
// supplies the mask; it knows nothing of the user and checks no right itself. The state plays no
// part, so switching a device on and switching it off come under the same bit.
uint64_t tabelasComandos::mascara(familiaDispositivo f)
{
    // The switch has no default label on purpose of coverage: compilers that warn about unhandled
    // enumerators can then point here when a family is added. A default would hide that, and the
    // new family would silently get whatever the default returned. A new family needs its case
    // here as well as its rows in the table.
    switch (f) {
    // Direct orders to outputs, such as the siren or the box locks. The menu place does not follow
    // from this family: most of its rows sit in "atuacao", but the trailer brake pair is in
    // "comandos" and cmdTrava5RodaOff is in no menu. A rights test should therefore go by the
    // family and not by the menu in which the command appears.
    case familiaDispositivo::atuador:
        // This is bit 4, decimal 16. With rights of 0x810, for example, the AND with this mask
        // gives 0x10 and the output orders pass, and the AND with 0x800 passes too, while the AND
        // with 0x8000 gives 0, so safe mode does not.
        return 0x10;
    // Here the state reads the other way round from what a sensor's own on and off would suggest:
    // 1 inhibits the sensor and 0 lifts the inhibition. So cmdSensorCapoInib carries 243 with 1,
    // and cmdSensorCapoDesinib carries 243 with 0. Number 0 means all sensors in this family,
    // whereas the safe mode families use 1 for their "all" rows, so the two values cannot be
    // exchanged when a row is copied from one family to another.
    case familiaDispositivo::inibicao:
        // This is bit 11, decimal 2048. It also covers the pair for all sensors, since those rows
        // belong to this family; their labels coming from the action table does not change the
        // bit.
        return 0x800;
    // Both safe mode families lead to the same return, so a user who has the bit has it for
    // outputs and for inputs alike; granting only one of them would need separate bits and
    // separate returns here. The output numbers are those of the plain output family, apart from
    // 211, the second buzzer, which has no safe mode rows, and 1, which stands for all outputs.
    case familiaDispositivo::modoSeguroSaida:
    // Sharing the bit does not make this family interchangeable with the one above. The "all" rows
    // of both have number 1 and states 1 and 0, so only the family tells "all inputs" from "all
    // outputs", and code that sends or compares such an order must keep it. The sensor numbers
    // match those of the inhibition family, except that 0 for all sensors becomes 1 here.
    case familiaDispositivo::modoSeguroEntrada:
        // This is bit 15, decimal 32768. The literal is a positive int, so widening it to 64 bits
        // sets no higher bits, and the mask stays a single bit.
        return 0x8000;
    }
    // No row of the table leads here, as every family used in it has a case above. The line
    // answers for a value outside those cases, for example one cast from an integer, and keeps the
    // function from running off its end without a result, which would be undefined behaviour. The
    // meaning of 0 depends on the test: "(rights & mask) != 0" is then false for every user, but
    // "(rights & mask) == mask" is true for every user. A caller that may pass such a value should
    // use the first form.
    return 0;
}
