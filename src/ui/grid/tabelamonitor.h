#pragma once
// The monitoring grid: one row per vehicle of the session with its latest position, alerts,
// macro and video, always the same 46 columns. The rows live in modeloMonitor (an exact
// vehicle-id -> row index) and are sorted and filtered by filtroMonitor, so a position event
// touches only its own row, and the view hears of the changed rows once per display frame.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/fusohorario.h"
#include "core/rotograma.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/commands/inicioperacao.h"
#include "ui/grid/cargaalertas.h"
#include "ui/grid/colunasmonitor.h"
#include "ui/grid/largurapares.h"
#include "ui/reports/estadorelatorios.h"

class QContextMenuEvent;
class QShowEvent;
class QAction;
class QLineEdit;
class QTableWidgetItem;
class tcpClient;
class QTimeZone;
class cliConf;
class dadosVeiculo;
class filtroMonitor;
class modeloMonitor;
class sMenuDeFuncoes;
class leitorListaCentral;
class QLabel;
class QTimer;

class tabelaMonitor : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kColunas = colunaMonitor::Total;

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* editsFiltro);
    ~tabelaMonitor() override;

    // ---- columns and rows
    QStringList titulosColunas() const { return colunas; }
    int columnCount() const { return kColunas; }
    int rowCount() const;  // every row, shown or hidden by a filter
    int linhasVisiveis() const;
    // Changes reach the view once per display frame; this hands it those still waiting now.
    void publicar();
    int posicaoColuna(int logicalIndex) const;
    uint32_t getVeioidSelecionado() const;
    // Rows are numbered in arrival order, whatever the sort shows; the vehicle-id index is
    // exact, so the result is -1 only for a vehicle without a row (and for vehicle 0).
    int buscarLinhaVeiculo(uint32_t veioid) const;
    // Text, background and visibility of a cell, by row and column id (tests, other windows).
    QString texto(int row, int coluna) const;
    bool temItem(int row, int coluna) const;
    QVariant dado(int row, int coluna, int papel) const;
    bool linhaOculta(int row) const;
    modeloMonitor* modelo() const { return m_modelo; }
    // The columns are being fitted to their contents (measured a few per turn, set together).
    bool ajustandoColunas() const { return m_colunaMedida < kColunas; }
    // The rows are being fitted to their contents, likewise.
    bool ajustandoLinhas() const { return m_linhaMedida >= 0; }
    // Cells changed after the fit widen their columns (never narrow them), once per turn.
    bool alargandoColunas() const;
    // The widest a fit or a changed cell makes a column: a share of the view, or its header.
    int larguraMaximaColuna(int coluna) const;
    // The whole text of a cell of the view that its column or the view's edge shows cut; empty
    // when it shows whole.
    QString textoCortado(const QModelIndex& indice) const;

    // ---- rows from vehicles and positions
    void atualizarLinha(const dadosVeiculo_posicao& pos, int row);
    // The instant of a "yyyy-MM-dd HH:mm:ss" text of zone `fuso`, in ms since 1970 UTC.
    static qint64 converterDataPosicao(const QString& texto, const QTimeZone& fuso);
    // A reference point's name arrived: rewrites the cells of every row near that point.
    void pontoReferenciaRecebido(uint32_t poreoid);
    // The name of a reference point; a null text while it is not known yet. The first call of
    // a session reads the stored names in slices; the rows that asked meanwhile are written
    // when they are in, and the names the store lacks are then asked of the service.
    QString nomePontoReferencia(uint32_t codigo);
    bool lendoPontos() const;

    // ---- occurrences, colours and sounds
    void pintarLinha(int row, const QBrush& brush);
    // The "Vídeo" cell of a row: icon 0 none, 1 loading or unavailable, 2 available; the link
    // is what a double click opens (status 4 only).
    void escreverCelulaVideo(int row, int icone, const QString& dica, const QString& link,
                             int status);
    void tocarSomOcorrencia(uint32_t ocoeveoid);
    // The login's pending occurrences are summed a slice per turn; their counts, macros and
    // colours reach the rows in one step once every sum is ready.
    bool carregandoAlertas() const { return m_cargaAlertas != nullptr; }
    void setTurnoAlertasMs(int ms) { m_turnoAlertasMs = ms; }

    // ---- driver names
    QString getMotorista(long motooLoguin, uint32_t veioid);
    void rebuildCacheMotoristasLogin();

    // The filter state, as the filters left it.
    // The counter of the keypad free-text dialog built last.
    void setContadorTextoLivre(QLabel* rotulo);
    QString getFiltroTexto() const { return filtroTexto; }
    QList<uint32_t> getFiltroResumo() const { return filtroResumo; }

public slots:
    void criarColunas();
    void moverColuna(int logicalIndex, int visualIndex);
    void setLoginFinalizado(bool b);
    void ajustarTamColunas(bool ajustar) { ajusteColunas = ajustar; }
    void ajustarTamLinhas(bool ajustar) { ajusteLinhas = ajustar; }
    void on_tbMonitor_itemDoubleClicked(const QModelIndex& indice);

    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void removerVeiculo(uint32_t veioid);
    void limpar();

    void insOcorrencia(const dadosOcorrencia& oco);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void repintarTabela();
    void repintarTabelaModoAdministrador();
    void repintarLinha(int row);

    void filtrar(const QString& texto);
    void filtrarColunas();
    void filtroResumoEventos(QList<uint32_t> lstui);
    void removerFiltro();
    void ocultarColuna(int column, bool ocultar);

    void disableUpdateGrid();
    void enableUpdateGrid();
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    // A new driver list was stored: the names are looked up again for every row.
    void recarregarMotoristas();

    // The occurrence video is opened by its own window code; these only receive.
    void abrirVideoPorRef(const QString& referencia);
    void onVideoTokenAtualizado();

    // ---- reports (src/ui/reports/tabelamonitor_relatorios.cpp): a report chosen in a menu
    // starts its command or opens its parameter window; a confirmed window that passes the
    // report's limits becomes the pending request, sent once a temporary connection is ready.
    // An action's data is the report id; the grid is the requester of every request.
    void montarJanRelatorio(QAction* act, uint32_t veioid);
    void montarJanRelatorio(QAction* act);
    // `identidade`: what the operator asked, when not all the values (pedidoRelatorio).
    void reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                            uint8_t reltipo, const QVariant& identidade = QVariant());
    void reportOk(uint16_t nrTicket, tcpClient* tcpcTemp);
    void ultimosComandos();  // the last commands of the current vehicle (Ctrl+A)
    // The clock the last commands' period is read from (tests set their own).
    void setRelogio(std::function<QDateTime()> agora) { m_agora = std::move(agora); }
    // The window of class `classe` that the answer to a query fills (the positions report, the
    // pending commands...) shows at once, loading; false while it still waits (it is brought
    // forward, nothing is to be asked). True when there is no such window.
    bool abrirJanela(const char* classe);
    QString tituloConsulta(const QAction* act, uint32_t veioid) const;
    void motorista_textChanged(const QString& texto);
    void on_tbJornada_itemChanged(QTableWidgetItem* item);

    // ---- boarded drivers (src/ui/drivers/tabelamonitor_motoristas.cpp): the report of the
    // drivers boarded on a vehicle, asked for by the boarding window or a report entry (222) and
    // opened when the grid's own answer arrives; an operation start's answer goes on with it.
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   const QStringList& lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   const QStringList& lstMotoristasEmbarcadosCliente,
                                   const QStringList& lstMotoristasEmbarcadosGerenciadora, const char embStatus,
                                   const QString embDtStatus);

    // ---- vehicle commands (src/ui/commands): a right click opens the vehicle's function
    // menu, whose entries run these slots by name. Each tests its right, asks or takes its
    // values, and sends to the vehicle of the row it was chosen on, only while that row is
    // still in the grid. A menu entry whose slot is not declared here stands disabled.
    void cmdBloqueioOn();
    void cmdBloqueioOff();
    void cmdBloqueioGradualOn();
    void cmdPanicoOff();  // nothing to send
    void cmdPausarGprs();
    void cmdMascaramentoEntradas();
    void cmdMascaramentoSaidas();
    void cmdTempoEnvioPosicoes();
    void cmdTempoEnvioPosicoesIgnDesligada();
    void cmdTempoEnvioPosicoesPanico();
    void cmdTempoReportSatelital();
    void cmdPausaAutomaticaAtivar();
    void cmdPausaAutomaticaDesativar();
    void cmdVelMaxAvd();
    void cmdVelMinAvd();
    void cmdTempoVelMaxAvd();
    void cmdTempoVelMinAvd();
    void cmdAtiAnaliseRef();
    void cmdDesAnaliseRef();
    void cmdTempoParado();
    void cmdVelMax();
    // Free texts, counters, clock and alarm, notes, pending commands, queries, cameras, AVD
    // audio, routes and the operation (src/ui/commands).
    void cmdTextoLivreTeclado();
    void textoLivreAlterado(const QString& texto);  // the keypad dialog's counter
    void cmdTextoLivreTD50();
    void cmdAjusteFusoHorarioTD50();
    void cmdAjusteFusoHorarioTMS3();
    void cmdAjusteHorimetro();
    void cmdAjusteHodometro();
    void cmdResetEstadoAlarme();
    void cmdUndoEstadoAlarme();
    void cmdInserirNota1();
    void cmdInserirNota2();
    void cmdInserirDescr1();
    void cmdInserirDescr2();
    void cmdInserirFrota();
    void cmdInserirGrupo();
    void cmdInserirInformacao(uint8_t tipo);
    void cmdGetNotas();
    void cmdCancelarComando();
    void cmdRelatorioPosicoes();
    void cmdRelatorioMensagens();
    void cmdRelatorioOperacao();
    void ultimasPosicoes();  // Ctrl+D
    void cmdVerMapa();
    void cmdLast();
    void cmdGetLayoutAtual();
    void cmdGetLayoutAtualTMS3();
    void cmdGetLayoutAtualAvl();
    void cmdGetLayoutAtualTd50();
    void cmdRelatorioAcaoEmbarcadaAvd();
    void cmdRelatorioImagens();
    void cmdRequisitarImagem();
    void cmdGravarImagem();
    void cmdDisparoAudioAvd();
    void cmdTrocarRotaVeiculoOperacao();
    void cmdCriarPontoReferencia();
    void cmdIniOperacao();
    void cmdFimOperacao();
    // Answers the grid asked for: point groups, a reference point's name, the point-group
    // layout on board, the boarded drivers and the macro sequences that open the start dialog.
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getPontoReferenciaOk(uint16_t nrTicket, const QString& porenome);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     const QList<uint32_t>& lytGrpPontosAtuaisIds,
                                     const QStringList& lytGrpPontosAtuaisNomes,
                                     const QStringList& gprNomelayoutPontosAtuais);
    void getSequenciaMacroTd50Ok(uint16_t nrTicket);
    void getRotasOk(uint16_t nrTicket);
    // A refused request of an operation start ends that start; so does one left unanswered
    // past its bound (its late answer opens nothing).
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket);
    void pedidoSemResposta(uint16_t nrTicket);
    void cmdSetarSenhaCoacao();
    void cmdChatOnline();  // the support chat, whatever the vehicle
    // The route-guide report filter's layouts request, passed on unchanged.
    void cmdGetLayoutRotograma(QObject* obj, int32_t idGerenciadora, int32_t idCliente);
    void cmdGetUltimaImagem();
    void cmdPanicoTeste();
    // Outputs: rows of tabelascomandos.
    void cmdSireneOn(); void cmdSireneOff();
    void cmdBloqueioMasterOn(); void cmdBloqueioMasterOff();
    void cmdBloqueioFreioCarretaOn(); void cmdBloqueioFreioCarretaOff();
    void cmdTrava5RodaOn(); void cmdTrava5RodaOff();
    void cmdTravaBauOn(); void cmdTravaBauOff();
    void cmdTravaBauLateralOn(); void cmdTravaBauLateralOff();
    void cmdTravaBauTraseiroOn(); void cmdTravaBauTraseiroOff();
    void cmdBuzzerOn(); void cmdBuzzerOff();
    void cmdBuzzer2On(); void cmdBuzzer2Off();
    void cmdPiscaOn(); void cmdPiscaOff();
    // Sensor inhibition: rows of tabelascomandos.
    void cmdInibirTodosSensores(); void cmdDesinibirTodosSensores();
    void cmdSensorCapoInib(); void cmdSensorCapoDesinib();
    void cmdBracoArticuladoInib(); void cmdBracoArticuladoDesinib();
    void cmdViolacaoPainelInib(); void cmdViolacaoPainelDesinib();
    void cmdDesengateInib(); void cmdDesengateDesinib();
    void cmdDesengateBitremInib(); void cmdDesengateBitremDesinib();
    void cmdDesengateCarretaInib(); void cmdDesengateCarretaDesinib();
    void cmdSensorViolacaoInib(); void cmdSensorViolacaoDesinib();
    void cmdSensorPortasInib(); void cmdSensorPortasDesinib();
    void cmdSensorPortaMotoristaInib(); void cmdSensorPortaMotoristaDesinib();
    void cmdSensorPortaCaronaInib(); void cmdSensorPortaCaronaDesinib();
    void cmdSensorBauInib(); void cmdSensorBauDesinib();
    void cmdSensorBauLateralInib(); void cmdSensorBauLateralDesinib();
    void cmdSensorBauTraseiroInib(); void cmdSensorBauTraseiroDesinib();
    void cmdSensorJanelasInib(); void cmdSensorJanelasDesinib();
    void cmdSensorTampaCombustivelInib(); void cmdSensorTampaCombustivelDesinib();
    // Safe mode of outputs: rows of tabelascomandos.
    void cmdSireneModoSeguroOn(); void cmdSireneModoSeguroOff();
    void cmdBloqueioMasterModoSeguroOn(); void cmdBloqueioMasterModoSeguroOff();
    void cmdBloqueioFreioCarretaModoSeguroOn(); void cmdBloqueioFreioCarretaModoSeguroOff();
    void cmdTrava5RodaModoSeguroOn(); void cmdTrava5RodaModoSeguroOff();
    void cmdTravaBauModoSeguroOn(); void cmdTravaBauModoSeguroOff();
    void cmdTravaBauLateralModoSeguroOn(); void cmdTravaBauLateralModoSeguroOff();
    void cmdTravaBauTraseiroModoSeguroOn(); void cmdTravaBauTraseiroModoSeguroOff();
    void cmdBuzzerModoSeguroOn(); void cmdBuzzerModoSeguroOff();
    void cmdPiscaModoSeguroOn(); void cmdPiscaModoSeguroOff();
    void cmdTodasSaidasModoSeguroOn(); void cmdTodasSaidasModoSeguroOff();
    // Safe mode of inputs: rows of tabelascomandos.
    void cmdViolacaoPainelModoSeguroOn(); void cmdViolacaoPainelModoSeguroOff();
    void cmdSensorCapoModoSeguroOn(); void cmdSensorCapoModoSeguroOff();
    void cmdBracoArticuladoModoSeguroOn(); void cmdBracoArticuladoModoSeguroOff();
    void cmdDesengateModoSeguroOn(); void cmdDesengateModoSeguroOff();
    void cmdDesengateBitremModoSeguroOn(); void cmdDesengateBitremModoSeguroOff();
    void cmdDesengateCarretaModoSeguroOn(); void cmdDesengateCarretaModoSeguroOff();
    void cmdSensorViolacaoModoSeguroOn(); void cmdSensorViolacaoModoSeguroOff();
    void cmdSensorPortasModoSeguroOn(); void cmdSensorPortasModoSeguroOff();
    void cmdSensorPortaMotoristaModoSeguroOn(); void cmdSensorPortaMotoristaModoSeguroOff();
    void cmdSensorPortaCaronaModoSeguroOn(); void cmdSensorPortaCaronaModoSeguroOff();
    void cmdSensorBauModoSeguroOn(); void cmdSensorBauModoSeguroOff();
    void cmdSensorBauLateralModoSeguroOn(); void cmdSensorBauLateralModoSeguroOff();
    void cmdSensorBauTraseiroModoSeguroOn(); void cmdSensorBauTraseiroModoSeguroOff();
    void cmdSensorJanelasModoSeguroOn(); void cmdSensorJanelasModoSeguroOff();
    void cmdSensorTampaCombustivelModoSeguroOn(); void cmdSensorTampaCombustivelModoSeguroOff();
    void cmdTodasEntradasModoSeguroOn(); void cmdTodasEntradasModoSeguroOff();

signals:
    // The login's occurrences are in the rows, or their load was dropped: carregandoAlertas()
    // is false from now on.
    void alertasCarregados();
    void setVeiculoHidden(uint32_t veioid, bool hide);
    // Shows a position on the docked map (the grid's show-on-map command).
    void verMapa(double latitude, double longitude, bool mostrarJanela);
    // A command filtered the grid by this text: the filter field shows it.
    void filtroDefinido(const QString& texto);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getMensagemAudioAvd(QObject* solicitante);
    void getEventosEntidadeMTC600(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getEventosEntidadeRvs(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getGrupoMotorista(QObject* solicitante);
    // Vehicle commands, each connected by name to the main connection's slot.
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void bloquear(QObject* solicitante, uint32_t veioid);
    void desbloquear(QObject* solicitante, uint32_t veioid);
    void bloquearGradual(QObject* solicitante, uint32_t veioid);
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void pausarGprs(QObject* solicitante, uint32_t veioid);
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void mascaramentoEntradas(QObject* solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject* solicitante, uint32_t veioid);
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoParadoDel(QObject* solicitante, uint32_t veioid);
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo);
    void velMaxDel(QObject* solicitante, uint32_t veioid);
    void setVelocidadeMaximaAvd(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMaximaAvd(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void setVelocidadeMinimaAvd(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMinimaAvd(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid);
    void desAnaliseRef(QObject* solicitante, uint32_t veioid);
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t ativar);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, const QString& text);
    void fusoHorarioTD50(QObject* solicitante, uint32_t veioid, int32_t fuso_horario);
    void fusoHorarioTMS3(QObject* solicitante, uint32_t veioid, int32_t fuso_horario);
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro);
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro);
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, const QString& text);
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant);
    void getComandosPendentes(QObject* solicitante, uint32_t veioid);
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void last(QObject* solicitante, uint32_t veioid);
    void getLayoutAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutTMCDAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualTMS3(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualTd50(QObject* solicitante, uint32_t veioid);
    void getLayoutAcaoEmbarcadaAtualMTC600(QObject* solicitante, uint32_t veioid);
    void getRelatorioImagens(uint32_t veioid);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void disparoAudioAvd(QObject* solicitante, uint32_t veioid, uint16_t mesgoid);
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid);
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);
    // The operation: its end, the lists its start offers, and the three start requests.
    void fimOperacao(QObject* solicitante, uint32_t veioid);
    void getGrupo(QObject* solicitante);
    void getRotas(QObject* solicitante);
    void getSequenciaMacroTd50(QObject* solicitante);
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao);
    void iniOperacaoRvs(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid);
    void iniOperacaoSequenciamentoMacroTd50(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid);
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao);
    void mostraTelaChatLogin(const QString& veiplaca);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa);
    // A double-click on an available video: the trimmed link text.
    void videoSolicitado(const QString& referencia);
    // Report requests: a temporary connection for the pending request, and the reports a
    // definition starts with a request of their own.
    void report(QObject* solicitante);
    void executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    // The route-guide report filter's layouts: the request, and every answer passed on.
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente);
    void getLayoutRotogramaOK(MapIntStr& layouts);
    void layoutsRotogramaRecebidos(uint16_t nrTicket);

public:
    // The two safe-mode senders: right, question, vehicle, signal.
    void enviarModoSeguroEntrada(const QString& pergunta, uint8_t atgoid, uint8_t estado);
    void enviarModoSeguroSaida(const QString& pergunta, uint8_t atgoid, uint8_t estado);
    // The last function menu, kept until the next right click.
    sMenuDeFuncoes* getMenuDeFuncoes() const { return menuDeFuncoes; }
    // The point groups of the last group list the grid asked for (the start dialog offers them).
    const QList<uint32_t>& getGrpooids() const { return grpooids; }
    const QStringList& getGrponomes() const { return grponomes; }
    const QList<uint8_t>& getGrpoalvos() const { return grpoalvos; }
    // The report windows' state (tests, the window builders).
    estadoRelatorios& getEstadoRelatorios() { return relatorios; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    // Only the changed rows in view are painted again.
    void dataChanged(const QModelIndex& de, const QModelIndex& ate,
                     const QVector<int>& papeis = QVector<int>()) override;

private:
    void abrirInicioOperacao(uint32_t veioid, const inicioOperacao::grupos& grupos);
    bool modoConfiguracao() const;
    QString nomeMotorista(uint32_t login, uint32_t veioid, uint32_t cliente);
    void escreverPosicao(int row, const dadosVeiculo_posicao& pos, bool escrita);
    void escreverVideo(int row, uint32_t veioid);
    void escreverPontoProximo(int row, const dadosVeiculo_posicao& pos, bool escrita);
    void escreverPontoProximo(int row, uint32_t codigo, bool escrita);
    void atualizarLinhaGuardada(int row);
    void nomesPontosLidos();
    void acertarAlertas(int row, int n);
    // `primeiro`: the load's first share, in the turn the load came in.
    void avancarCargaAlertas(quint64 geracao, bool primeiro = false);
    void aplicarCargaAlertas(quint64 geracao);  // the finished sums into the rows, in one step
    void aplicarSomaAlertas(int row, const cargaAlertas::somaVeiculo& s, const QBrush& alerta);
    void aplicarAlertasDe(uint32_t veioid);  // before a live change of that vehicle
    void avisarMapa(int row);  // after a row changed under a text or summary filter
    void aplicarFiltros();     // the filter state into the proxy: every row tested once
    QStringList textosFiltroColunas() const;
    void ajustarTamanhos(bool todasLinhas = true);
    void medirColunas();  // one turn's share of the fitting, then every width at once
    QVector<int> linhasDeAmostra() const;  // the rows a column's fit reads, as Qt picks them
    void medirLinhas();   // likewise for the rows' heights
    void anotarAlteradas();  // the cells the model is publishing, for medirAlteradas
    void medirAlteradas();   // one turn's share of the changed cells; widens their columns
    void limitarColunas();   // no fitted column past larguraMaximaColuna
    void cabecalhosInteiros();  // every header text whole, with or without rows
    int larguraCelula(int row, int coluna, const QStyleOptionViewItem& opcao) const;
    int alturaLinha(int linhaVista) const;  // as resizeRowsToContents() sizes it
    void ajustarLinha(int row);
    qint64 limiteSemSinal() const;
    const QBrush& corDaLinha(int row, qint64 limite, const QBrush& alerta, const QBrush& semSinal,
                             const QTimeZone& fuso) const;

    cliConf* conf;
    QList<QLineEdit*>* editsFiltro;
    modeloMonitor* m_modelo;
    filtroMonitor* m_filtro;
    QStringList colunas;
    sMenuDeFuncoes* menuDeFuncoes = nullptr;
    estadoRelatorios relatorios;
    std::function<QDateTime()> m_agora = agoraNoServico;  // Ctrl+A's period is the service's
    QPointer<QLabel> contadorTextoLivre;  // of the keypad dialog built last
    QList<uint32_t> grpooids;
    QStringList grponomes;
    QList<uint8_t> grpoalvos;
    // Operation starts under way: each is the requester of its own requests.
    QList<inicioOperacao*> iniciosOperacao;
    inicioOperacao* inicioDoTicket(uint16_t nrTicket) const;
    bool motoristasDoInicio(uint16_t nrTicket, const QList<uint32_t>& motoristas);
    void encerrarInicioOperacao(inicioOperacao* inicio);
    void listaDoInicio(inicioOperacao* inicio, int codigo);
    bool flagLoginFinalizado = false;
    bool ajusteColunas = false;
    bool colunasIniciais = false;  // the first load's columns were fitted
    bool ajusteLinhas = false;
    QTimer* m_ajusteColunas = nullptr;
    int m_colunaMedida = kColunas;  // the next column to measure; kColunas: none under way
    QVector<int> m_larguras;        // measured so far, -1 for a hidden column
    QVector<int> m_largurasIniciais;  // as the grid first showed, before any session's texts
    QVector<int> m_amostra;         // the rows the column under way reads
    int m_linhaAmostra = -1;        // the next of them; -1: the column has not begun
    int m_dicaColuna = 0;           // the widest cell of the column so far
    QTimer* m_ajusteLinhas = nullptr;
    QTimer* m_alargamento = nullptr;
    QHash<uint32_t, uint64_t> m_celulasAlteradas;  // by vehicle: the columns still to measure
    larguraPares m_larguraTextos;  // in the view's font: most changed cells are judged by it alone
    int m_margemTexto = -1;  // what the delegate adds to a plain text's width; -1: not read yet
    uint64_t m_colunasDoOperador = 0;  // widths the operator set since the last fit: kept
    int m_linhaMedida = -1;         // the next model row to measure; -1: none under way
    QHash<uint32_t, int> m_alturas; // by vehicle, so a re-sort or a new row meanwhile is harmless

    // Filters.
    QString filtroTexto;
    QList<uint32_t> filtroResumo;
    bool colunasEmVigor = false;  // the column filters hold until a text filter is dropped

    std::unique_ptr<cargaAlertas> m_cargaAlertas;
    quint64 m_geracaoAlertas = 0;  // a slice of a dropped load finds a newer number
    int m_turnoAlertasMs = 5;

    // Suspension during bulk loads.
    int suspensoes = 0;
    bool atualizacoesLigadas = true;
    bool repinturaPendente = false;
    bool ignorarColunaVideo = false;
    bool emCargaInicial = false;  // positions as the service sent them, not as stored
    bool loteAberto = false;  // the model holds back its signals until the suspension ends
    bool pontosLidos = false; // reference-point names read from the store this session
    leitorListaCentral* m_leitorPontos = nullptr;
    QList<uint32_t> m_pontosEsperando;  // asked for while the names were read, in that order

    // Timing of the initial position load for the login profile (only while it is detailed).
    enum fase { faseFind, faseItems, fasePref, faseDriver, faseRepaint, faseFilter, fases };
    enum contador { cRows, cMissingRows, cDriverReq, cMemoHit, cSpecificHit, cGenericHit,
                    cFallbackSql, cEmpty, contadores };
    class cronometroFase;
    bool perfilDetalhado = false;
    qint64 nsFase[fases] = {};
    quint32 contagem[contadores] = {};
    void contar(contador c) { if (perfilDetalhado) ++contagem[c]; }

    // Driver names: the memo and the two tables filled once from the store.
    QHash<uint64_t, QString> memoMotoristas;  // by login and client
    QHash<uint32_t, QString> motoristasGenericos;
    QHash<uint64_t, QString> motoristasEspecificos;
    bool cacheMotoristasPronto = false;
};
