#pragma once
// What the grid's command slots do, family by family; each slot of tabelaMonitor is one line
// that calls here. Every command runs the frame of quadroComando and ends in one request
// signal of the grid, with the grid as requester.
#include <QString>
#include <cstdint>

class cliConf;
class tabelaMonitor;

namespace comandosGrade {

// Outputs, sensor inhibition and safe mode: the row of tabelascomandos that names the slot.
void dispositivo(tabelaMonitor& grade, cliConf* conf, const char* slot);
void modoSeguro(tabelaMonitor& grade, cliConf* conf, bool entrada, const QString& pergunta,
                uint8_t atgoid, uint8_t estado);

// Blocking (rights 0x1), judged from the last position; the gradual block asks only.
void bloquear(tabelaMonitor& grade, cliConf* conf);
void desbloquear(tabelaMonitor& grade, cliConf* conf);
void bloquearGradual(tabelaMonitor& grade, cliConf* conf);

// Position intervals, satellite interval, automatic pause, the GPRS link and masking.
enum class intervalo { ignicaoLigada, ignicaoDesligada, panico };
void tempoEnvioPosicoes(tabelaMonitor& grade, cliConf* conf, intervalo tipo);
void tempoReportSatelital(tabelaMonitor& grade, cliConf* conf);
void pausaAutomatica(tabelaMonitor& grade, bool ativar);
void pausarGprs(tabelaMonitor& grade, cliConf* conf);
void mascaramento(tabelaMonitor& grade, cliConf* conf, bool entradas);

// Speed and idle limits, and the reference analysis (whose right the server link tests).
void velocidadeMaximaAvd(tabelaMonitor& grade, cliConf* conf);
void velocidadeMinimaAvd(tabelaMonitor& grade, cliConf* conf);
void tempoVelocidadeAvd(tabelaMonitor& grade, cliConf* conf, bool maxima);
void analiseReferencia(tabelaMonitor& grade, bool ativar);
void tempoParado(tabelaMonitor& grade, cliConf* conf);
void velocidadeMaxima(tabelaMonitor& grade, cliConf* conf);

// Free texts to the keypad (a one-line dialog with its counter) and to a TD50 display.
void textoLivreTeclado(tabelaMonitor& grade, cliConf* conf);
void textoLivreTD50(tabelaMonitor& grade, cliConf* conf);

// Time zone (TD50 or TMS3), hour meter, odometer and the two alarm resets.
void fusoHorario(tabelaMonitor& grade, cliConf* conf, bool tms3);
void horimetro(tabelaMonitor& grade, cliConf* conf);
void hodometro(tabelaMonitor& grade, cliConf* conf);
// The odometer's typed text as a number: false when a bare field holds no whole number of at
// most 32 bits, or a masked field (`mascara` not empty) has a digit place unfilled.
bool lerOdometro(const QString& texto, const QString& mascara, uint32_t* valor);
void resetAlarme(tabelaMonitor& grade, cliConf* conf, bool limparPerfil);

// Register fields 0 to 5 (notes, descriptions, fleet, group), the latest notes, and the list
// of pending commands.
void inserirInformacao(tabelaMonitor& grade, cliConf* conf, uint8_t tipo);
void notas(tabelaMonitor& grade, cliConf* conf);
void cancelarComando(tabelaMonitor& grade, cliConf* conf);

// Reports and queries of the current vehicle.
void relatorioPosicoes(tabelaMonitor& grade, cliConf* conf);
void relatorioPeriodo(tabelaMonitor& grade, cliConf* conf, bool mensagens);
void ultimasPosicoes(tabelaMonitor& grade, cliConf* conf);
void verMapa(tabelaMonitor& grade, cliConf* conf);
enum class consultaVeiculo { posicao, layoutTeclado, layoutTMS3, layoutAvl, layoutTd50, acaoEmbarcadaAvd, imagens };
void consulta(tabelaMonitor& grade, cliConf* conf, consultaVeiculo tipo);
void imagem(tabelaMonitor& grade, bool gravar);
void disparoAudioAvd(tabelaMonitor& grade, cliConf* conf);
void trocarRota(tabelaMonitor& grade, cliConf* conf);
// A reference point centred on the selected vehicle's last position, named in the editor.
void criarPontoReferencia(tabelaMonitor& grade, cliConf* conf);
// The vehicle's duress password (rights 0x200000), 1 to 65535, asked in its own dialog.
void senhaCoacao(tabelaMonitor& grade, cliConf* conf);
// The vehicle's last camera picture (no question), and the panic test it is put under.
void ultimaImagem(tabelaMonitor& grade, cliConf* conf);
void panicoTeste(tabelaMonitor& grade, cliConf* conf);

}  // namespace comandosGrade
