#pragma once
// The main window of a run: owns the connections, the dispatcher, the grid, the docks and
// every other window; runs the login and logoff sequence, the keep-alive, the disconnect log,
// the restart after a change of language or time zone, the exit, and the persisted settings.
#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "store/dadosmacrotd50.h"  // slots and signals take these by value
#include "store/dadosocorrencia.h"  // slots take its lists by value
#include "store/dadosveiculo.h"
#include "ui/main/acoesprincipal.h"
#include "ui/main/filapopup.h"
#include "ui/main/janelasprincipal.h"
#include "ui/main/registromensagens.h"

class QAction;
class QApplication;
class QAuthenticator;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPixmap;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QUrl;
class QVBoxLayout;
class FilteredTableWidget;
class abridorVideo;
class cliConf;
class comandos;
class criadorIndices;
class iconesVideo;
class configuracoesPrincipal;
class tamanhosDocas;
class tabelaLigacoes;
class frmConfig;
class frmLogin;
class limitadorQuadro;
class frmProgresso;
class miniServidor;
class sCheckColuna;
class sDockWidget;
class sMapa;
class sToolBar;
class tabelaMonitor;
class tcpClient;

class frmMain : public QMainWindow, private janelasPrincipal, private acoesPrincipal
{
    Q_OBJECT
public:
    frmMain(cliConf* conf, QApplication* app, QWidget* parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    // Persisted settings: the full read at start-up, the layout read at each login, the write.
    void readSettings(bool completa);
    void writeSettings();
    void lerRegiaoIdioma();
    void lerFeatureToggles();

    // A service gone closes every connection at once, but their closes reach the client one by
    // one: a temporary connection's is weighed once the main one has had this long to tell its
    // own (the service lost has one box, the loss's).
    static constexpr int kQuedaDoServicoMs = 1000;

    // 0 logged out, 1 logged in, 2 login under way.
    int32_t getEstadoLogin() const { return estadoLogin; }
    // Whether an action is on for the session, also when its window is not built yet and the
    // action therefore stays disabled.
    static bool acaoHabilitada(const QAction* acao);
    // Connections of the run that could not be made (empty when the wiring is whole).
    QStringList getFalhasLigacao() const { return falhasLigacao; }
    // What each action and shortcut opens: sender, window and slot, one row each (for tests
    // that walk every opening).
    static QList<QStringList> gatilhos();
    // The notifications action, whose text, icon and visibility follow the product look.
    QAction* getAcaoNotificacoes() const { return actNotificacoes; }

public slots:
    // The chat action shown and enabled, or hidden and disabled, whoever is logged in.
    void habilitarChat(bool on);
    // The service's chat authorisation: the same, except in configuration mode, which keeps
    // the action as it is.
    void habilitaChat(bool on);

    // Temporary connections, one per requester. A window that needs a map picture, an address
    // search or a report download emits report(this), connected to this slot; the main window
    // starts a connection for it and returns (nothing waits for it to be made), and once it is
    // made sends the "R" frame; with no session there is nothing to open. When the service
    // accepts it, the dispatcher's reportOk(ticket, connection) reaches every window connected
    // to it: the one that cliConf::getComando(ticket) names as requester sends its request on
    // that connection at once, inside the slot (the pointer is not kept). A later report of the
    // same window replaces only its own connection, so a burst of requests ends in one answer;
    // other windows' connections stay. A window's connection goes when the window is destroyed,
    // and all of them at logoff.
    void report(QObject* solicitante);
    // A new free-standing map window (Ctrl+N): the central's objects, no vehicles.
    void novaJanelaMapa();

    // Login and logoff.
    void logar();
    void iniciarLogin(int resultado);
    void loginProgresso(int bytesRead, int totalBytes, const QString& sLabel);
    void loginAceito(uint16_t pid, const QString& mensagem);
    void loginRecusado(const QString& mensagem);
    void loginInterrompido(const QString& etapa, const QString& motivo);
    void loginVeiculosOk(QObject* parent);
    void iniciarSegundaConexao();
    void loginFinalizado(bool error);
    void loginErro(QAbstractSocket::SocketError socketError);
    void loginErroRec(QAbstractSocket::SocketError socketError);
    void cancelarLogin(bool silencioso = false);
    void telaModoAdministrador(bool status);
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone);

    // Keep-alive, user configuration, restart and settings.
    void estouroKeep();
    void keepCLicked(bool ativo);
    void slotEnviarUserConfigs();
    void slotExibirEscolhaReiniciarNelviIdioma(char origem);
    void slotWriteSettings();

    // Proxy.
    void slotProxyAlterado();
    void slotWebEngineProxyAuthenticationRequired(const QUrl& endereco, QAuthenticator* autenticador,
                                                  const QString& proxyHost);

    // Messages dock, filters and columns.
    void mensagemNova(const QString& texto, bool negrito = false);
    void publicarMensagens();  // the lines still waiting for the next display frame, now
    void processarFiltros();
    // A filter an action set: its text in the filter field, the field shown.
    void mostrarFiltro(const QString& texto);
    void colunaAlterado(sCheckColuna* item, int state);

    // Command outcomes, server events and pop-ups (frmmain_resultados.cpp).
    void comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro);
    void respostaIlegivel(uint16_t comando, uint16_t ticket, const QString& motivo, bool* dita);
    void comandoComErro(uint16_t comando, uint16_t ticket, const QString& erro);
    void comandoAceito(uint16_t comando, uint16_t ticket);
    // The grid's picture request has an answer of its own: its acceptance is logged as any other.
    void imagemRequisitada(uint16_t ticket, uint8_t resposta, uint32_t idImagem);
    void progresso(uint16_t comando, uint16_t ticket, const QString& texto);
    void novoEvento(uint16_t codigo, const QList<QVariant>& valores);
    void mostrarPopup();
    void atualizarOcorrencia(const dadosOcorrencia& ocorrencia);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia) { atualizarOcorrencia(static_cast<const dadosOcorrencia&>(ocorrencia)); }
    void atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void reconstruirResumoOcorrencias();
    void eventoSelecionado(QListWidgetItem* item);
    void atualizarNotificacoes(uint32_t cont);
    void mostrarVeiculo(uint32_t veioid = 0);
    void mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg);
    void mostrarVeiculoAlerta();
    void mostrarVeiculoTexto();
    void mostrarVeiculoMacro();
    void mostrarVeiculoImagem();
    // The grid's last camera picture: kept in the hub's cache, then the vehicle window opens on it.
    void getUltimaImagemOk(uint16_t ticket, const QString& data, const QPixmap& pixImg);

    // Text reports, report menus and the about boxes (frmmain_relatorios.cpp, frmmain_menuslogin.cpp).
    void getNotasOk(uint16_t ticket, const QStringList& lstnotas, const QStringList& lstdatas,
                    const QStringList& lstlogins);
    void relatorioMensagensOk(uint16_t ticket, const QStringList& lstdatasenvio, const QStringList& lstmensagens,
                              const QStringList& lstorigens);
    void relatorioOperacaoOk(uint16_t ticket, const QList<uint32_t>& lstveioid, const QStringList& lstloginini,
                             const QStringList& lstdataini, const QStringList& lstloginfim,
                             const QStringList& lstdatafim, const QList<uint32_t>& lstrotaoid,
                             const QStringList& lstrotanome);
    void relatorioLoginOnlineOk(uint16_t ticket, const QList<uint32_t>& lstlogoid, const QStringList& lstloglogin,
                                const QStringList& lstip_login, const QStringList& lstip_conexao,
                                const QStringList& lstdataconexao);
    void relatorioVeiculosPanicoTeste(uint16_t ticket, const QString& lstveioids);
    void verificarExibicaoRelatorios();
    void verificarExibicaoRelatorios_direcao();
    void checkIfRelatoriosGerados(QAction* acao);
    void getRelatorioImagens(uint32_t veioid);
    void sobre();
    void manual();
    void notificarLookAndFeel();

    // What the terminals carry on board (frmmain_embarcados.cpp): every TMS3 layout answer,
    // whoever asked, is mirrored into the store.
    // The AVD actions on board of the vehicle the grid asked about: the report window shows them.
    void getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t ticket, const QList<QStringList>& lstAcaoEmbarcada,
                                             char embarqueStatus, const QString& dtEmbStatus);
    void getLayoutTMS3Ok(uint16_t ticket, const QList<uint32_t>& acemoids, const QStringList& acemnomes,
                         const QStringList& acemlogins);
    void getDetalhesLayoutTMS3Ok(uint16_t ticket, const QStringList& ltmdltmsoid, const QStringList& lstTecla,
                                 const QStringList& lstMacro, const QStringList& lstTextoMacros);
    // The TMS3 layout a vehicle carries, in a viewer of its own, whoever asked.
    void getLayoutAtualTMS3Ok(uint32_t nrTicket, const QString& nomeLayout, const QList<uint32_t>& listaIdTecla,
                              const QList<uint32_t>& listaIdMacro, const QStringList& listaTextoMacro);

    // The TD50 layout on board of a grid vehicle: its keys, each opened as a fill-in form that
    // is sent, the layout window again until it is cancelled (frmmain_embarcados.cpp).
    void getLayoutAtualMacroTd50Ok(uint16_t ticketAtual, uint32_t layavloid, const QString& nome,
                                   const QList<QStringList>& lsttodas, char embStatus, const QString& embDtStatus);
    void getMacroTd50AtualOk(const dadosMacroTd50& mttd, uint16_t ticket);
    void abreLayoutEmbarcadoOk(const QList<QStringList>& lsttodas, const dadosVeiculo& vei);
    // The AVL layout on board of a grid vehicle: its lines, each sent by index (frmmain_layoutavl.cpp).
    void getLayoutAtualAvlOk(uint16_t ticketAtual, uint32_t oid, const QString& nome, const QStringList& lsttodas);
    // The TMCD layout on board of a grid vehicle: its macros listed, each filled in and sent
    // until the list is closed (frmmain_embarcados.cpp).
    void getLayoutTMCDAtualOk(uint16_t ticketAtual, uint32_t oid, const QString& nome, const QString& configuracao);

    // Globe-viewer link and the video column after a login (frmmain_kmlvideo.cpp).
    void chamarGoogleEarth();
    void carregarPontosReferencia();
    void aplicarIconesVideo();

private slots:
    void regrasTempoDirecao();
    // A window of its own for each use, wired, run and deleted.
    int abrirJanelaAssociarMotoristas();
    // Timekeeping and absence filters: a new one per use (frmmain_motoristas.cpp).
    void abrirManutecaoPonto();
    void abrirFiltroCadAusencia();

signals:
    void getMacroTd50Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid);
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind);
    void enviarFormularioMacroTd50(QObject* solicitante, uint32_t veioid, uint32_t mttdoid, uint32_t oidResposta,
                                   QString dados);
    void abreLayoutEmbarcado(QList<QStringList> lsttodas, dadosVeiculo vei);
    void enviarFormularioTMCD(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao);
    void closeLoadScreen();
    void acertarFiltroColunas();
    void registraLogout(QObject* solicitante);
    void clearNotificacoes();
    void signalExibirEscolhaReiniciarNelviIdioma(char origem);
    void sgnKeepAlive(QObject* solicitante);
    void logDesconexao(QObject* solicitante, const QString& logdusuario, const QString& logdlogin,
                       uint32_t logdcomando, uint32_t logdevento, const QString& logddt_desconexao,
                       uint8_t logdmotivo, const QString& logdiplocal);
    void signalEnviarUserConfigs();
    void signalWriteSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void setVisible(bool visivel) override;

private:
    static constexpr int kKeepAliveMs = 60000;

    // Construction.
    void criarCentro();
    void criarServicos();
    void criarDockWindows();
    void criarActions();
    void criarMenus();
    void criarToolBars();
    void criarStatusBar();
    void repartirDocas();
    QAction* novaAcao(const QString& texto, const QString& icone, const QString& atalho,
                      const QString& dica);
    void habilitar(QAction* acao, bool on);
    // An action or shortcut whose window is not built yet: stays disabled.
    void marcarPendente(QObject* entrada);
    // An action or shortcut that asks the service: disabled while logged out (no connection).
    void exigirSessao(QObject* entrada);
    bool conectado() const;
    void acertar(QObject* entrada);
    void acertarEntradasDaSessao();

    void abrirLayoutEmbarcado(const QList<QStringList>& lsttodas, const dadosVeiculo& vei);

    // Window actions, menus and the wiring table (frmmain_acoes.cpp, frmmain_ligacoes.cpp).
    void criarAcoesJanelas();
    void ligarGatilhos();
    void ligarObjetos();

    // Menus of a login (frmmain_menuslogin.cpp).
    void montarMenuCadastro();
    void montarMenuJornada();
    void limparMenuCadastro();
    void montarMenusRelatorio();
    void limparMenusRelatorio();
    void acoesModoConfiguracao();

    // Outcomes and reports.
    void pontoReferenciaAceito(uint16_t ticket);
    void areaAvdAceita(uint16_t ticket);
    QPixmap figuraMarca() const;
    QString placaDaOcorrencia(const QVariant& ocooid);
    QString textoCondicaoAcao(const QString& texto, bool acao);
    void agendarResumoOcorrencias();
    bool respostaDaGrade(uint16_t ticket, const char* slot);

    // A map window's connections; the docked one also gets the vehicles, the grid, the
    // settings and the positions report. Returns the rows that failed (frmmain_mapas.cpp).
    QStringList ligarMapa(sMapa* m, bool docado);
    // Temporary connections (frmmain_mapas.cpp).
    // The requester's new temporary connection (its earlier one closed), not yet connecting.
    tcpClient* novaConexaoTemporaria(QObject* solicitante);
    void fecharConexaoTemporaria(QObject* solicitante);
    // The requester's temporary connection was not opened: said, unless a session already over
    // set it off (`origem`, see tcpClient::trabalhoDaSessaoEncerrada) or ends meanwhile; while
    // the main connection stands, a moment later (`olhada`: that moment has passed).
    void temporariaNaoAbriu(const QPointer<QObject>& solicitante, const QPointer<tcpClient>& conexao, quint64 origem,
                            bool olhada = false);
    // The requester's temporary connection broke: a wait on what it asked there ends now, or,
    // while the main connection stands, a moment later (`olhada`: that moment has passed).
    void temporariaCaiu(const QPointer<QObject>& solicitante, const QPointer<tcpClient>& conexao, bool olhada = false);
    void fecharConexoesTemporarias();

    // Login helpers.
    // A yes/no question over the window, titled with its title.
    bool confirmar(const QString& pergunta);
    void abrirConexaoPrincipal();
    bool canceladoNaEspera() const;  // the operator ended the attempt while a connection was made
    void encerrarConexoes();
    void limparSessao();
    void criarServidorKml();
    void concluirLogin();  // the login's end, once the indexes are made
    void alertasDaCargaProntos();  // the grid has the login's occurrences: the indexes may start
    void terminarLogin();  // and its last step, once the video column is written
    bool gravarLinkKml(const QString& arquivo);  // false after the box
    void globoAberto(int abertura, const QString& arquivo);  // how the viewer's opening ended
    QString textoErroSocket(QAbstractSocket::SocketError erro, tcpClient* conexao, uint32_t pesoFechada,
                            uint32_t pesoNaoEncontrado, uint32_t pesoRecusada);
    // Either connection lost (or never made): the one box of a lost service and the session's end.
    void conexaoPerdida(bool principal, QAbstractSocket::SocketError erro);
    QString textoFusoHorario() const;

    // Keep-alive and disconnect log.
    void criarArquivoLogDesconexao();
    void enviarLogDesconexao();
    bool confirmarSaida();

    // Proxy.
    void aplicarConfiguracaoProxy();
    // The user's language and zone (frmmain_sessao.cpp): the question that follows the
    // service's configuration at login, the settings dialog's, and what a restart applies.
    void perguntarReinicioLogin();
    bool perguntarReinicio(char origem, bool idioma, bool fuso);
    void aplicarConfiguracaoUsuario();

    cliConf* conf;
    QApplication* app;
    bool falhaInicio = false;  // the store could not be created: the run ends with code 1
    bool abrindoGlobo = false;  // Ctrl+P's viewer is being opened: another press adds nothing

    // Session state.
    int32_t estadoLogin = 0;
    bool loginCancelado = false;
    QString versao;
    QString enderecoLocal;
    uint32_t errosConexao = 0;
    bool logDesconexaoPendente = false;
    int32_t errosLogin = 0;
    uint32_t conexoesPerdidas = 0;  // 1 main, 2 events: the connections whose loss is in the log
    // The user's configuration the service sent at this login, until it is set against this
    // client's own.
    struct configuracaoServico {
        uint16_t idioma = 1;
        QString fuso;
        bool recebida = false;
    } configServicoLogin;

    // Services.
    comandos* comandosServidor = nullptr;
    QTimer* timerKeepAlive = nullptr;
    criadorIndices* indices = nullptr;  // the store's indexes, made between turns at the login's end
    QElapsedTimer relogioVideo;
    iconesVideo* iconesGrade = nullptr;  // the grid's video column, written between turns at the login's end
    tcpClient* tcpClientPrincipal = nullptr;
    tcpClient* tcpClientEventos = nullptr;
    QHash<QObject*, QPointer<tcpClient>> conexoesTemporarias;  // requester -> its connection
    // The session's lists this login said were not loaded: one asked twice says it once.
    QSet<uint16_t> listasNaoCarregadas;
    QTimer* timerPopup = nullptr;
    filaPopup popups;
    registroMensagens registroLog;
    // The log and the summaries are redrawn at most once per display frame, however many
    // messages and occurrences arrive.
    limitadorQuadro* publicacaoLog = nullptr;
    limitadorQuadro* publicacaoResumos = nullptr;
    int reconstrucoesResumo = 0;
    // From a login's start until its indexes are made the summaries wait: before that they
    // would be a grouped scan of every occurrence in one turn.
    bool resumoAguardaIndices = false;
    bool indicesAposAlertas = false;  // the login's end waits for the grid's occurrence sums
    std::unique_ptr<tabelaLigacoes> ligacoes;
    QStringList falhasLigacao;
    miniServidor* servidorKml = nullptr;

    // Central area and dialogs.
    QFrame* fraMonitor = nullptr;
    QVBoxLayout* layoutMonitor = nullptr;
    tabelaMonitor* monitor = nullptr;
    abridorVideo* videoGrade = nullptr;  // the grid's occurrence videos
    QWidget* widgetFiltroColunas = nullptr;
    FilteredTableWidget* filtroColunas = nullptr;
    QList<QLineEdit*> editsFiltroColunas;
    frmLogin* janLogin = nullptr;
    frmConfig* janConfig = nullptr;
    frmProgresso* janProgresso = nullptr;
    QList<QMainWindow*> janelasMapa;
    QMenu* menuRelatoriosJornada = nullptr;
    QList<QAction*> acoesCadastro;
    QList<QAction*> acoesRelatorioCriadas;

    // Docks.
    sDockWidget* dockMensagensSistema = nullptr;
    QTextBrowser* txtMensagensSistema = nullptr;
    sDockWidget* dockColunas = nullptr;
    QList<sCheckColuna*> listaCheckColunas;
    sDockWidget* dockAlertas = nullptr;
    QListWidget* lstResumoAlertas = nullptr;
    sDockWidget* dockMensagens = nullptr;
    QListWidget* lstResumoMensagens = nullptr;
    sDockWidget* dockMacros = nullptr;
    QListWidget* lstResumoMacros = nullptr;
    sDockWidget* dockMapa = nullptr;
    sMapa* mapa = nullptr;
    tamanhosDocas* tamanhoDocas = nullptr;  // each dock back at its size when shown again

    // Tool bars and status bar.
    sToolBar* toolBarArquivo = nullptr;
    sToolBar* toolBarExibir = nullptr;
    sToolBar* toolBarResumos = nullptr;
    sToolBar* toolBarFerramentas = nullptr;
    sToolBar* toolBarFiltro = nullptr;
    QStackedWidget* pilhaFiltro = nullptr;
    QLineEdit* edtFiltro = nullptr;
    QPushButton* btnFiltrar = nullptr;
    QPushButton* btnMostrarTudo = nullptr;
    QPushButton* btnMostrarTudoColunas = nullptr;
    QLabel* lblFusoHorario = nullptr;
    QLabel* lblLogin = nullptr;

    // Actions and menus.
    QAction* actLogin = nullptr;
    QAction* actSair = nullptr;
    QAction* actJanelaMapa = nullptr;
    QAction* actConfigurarSistema = nullptr;
    QAction* actConfigurarIconeVeiculo = nullptr;
    QAction* actGoogleEarth = nullptr;
    QAction* actManual = nullptr;
    QAction* actSobre = nullptr;
    QAction* actSobreQt = nullptr;
    QAction* actBarraArquivo = nullptr;
    QAction* actBarraExibir = nullptr;
    QAction* actBarraResumos = nullptr;
    QAction* actBarraFerramentas = nullptr;
    QAction* actBarraFiltro = nullptr;
    QAction* actBarraFiltroColunas = nullptr;
    QAction* actMensagens = nullptr;
    QAction* actColunas = nullptr;
    QAction* actMapaMonitor = nullptr;
    QAction* actResumoAlertas = nullptr;
    QAction* actResumoMensagens = nullptr;
    QAction* actResumoMacros = nullptr;
    QAction* actNotificacoes = nullptr;
    QAction* actChatOnline = nullptr;
    QAction* actVinculoMotoristasGrupo = nullptr;
    QAction* actLogins = nullptr;
    QAction* actAlterarSenha = nullptr;
    QMenu* menuArquivo = nullptr;
    QMenu* menuExibir = nullptr;
    QMenu* menuFerramentas = nullptr;
    QMenu* menuCadastro = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuAjuda = nullptr;

    std::unique_ptr<configuracoesPrincipal> configuracoes;

    friend class TestMainWindow;
    friend class TestMapa;
    friend class TestAreas;
    friend class TestMenus;
    friend class TestSuporte;
    friend class TestJanelas;
    friend class TestMolduras;
};
