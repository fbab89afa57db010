/*
 * Builds the main window in one pass of the constructor and ends that pass by starting the login.
 * The store comes first, then the grid, the services, the other windows, the docks, the actions
 * and the bars, because later steps connect to objects that earlier ones made. Whether an action
 * or shortcut can be used is not set directly: marks are kept on it as dynamic properties, and
 * acertar() weighs them together with the state of the main connection. Docks and tool bars are
 * tied to checkable actions in both directions, while the two filter actions meet in
 * processarFiltros(). Persisted settings go through one set of targets, filled in at the first
 * read and reused by later reads and by the write.
 */
#include "ui/main/frmmain.h"
#include "ui/main/limitesemjanela.h"

#include "core/limitadorquadro.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHostAddress>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/criadorindices.h"
#include "core/infosistema.h"
#include "base/textoxml.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/configuracoes.h"
#include "ui/admin/frmconfig.h"
#include "ui/admin/frmnotificacaotavrin.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/grid/filteredtablewidget.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/abridorvideo.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/common/repinturapoupada.h"
#include "ui/common/esperapedido.h"
#include "ui/common/focoinicial.h"
#include "ui/common/textosinteiros.h"
#include "ui/main/configuracoesprincipal.h"
#include "ui/main/iconesvideo.h"
#include "ui/main/frmlogin.h"
#include "ui/main/scheckcoluna.h"
#include "ui/main/sdockwidget.h"
#include "ui/main/stoolbar.h"
#include "ui/main/tamanhosdocas.h"
#include "ui/main/tabelaligacoes.h"
#include "ui/map/smapa.h"

namespace {
constexpr int kLogMs = 250;  // least time between two updates of the system-messages log

// Period in milliseconds of timerPopup, which the constructor starts once ligarObjetos() has run.
constexpr int kPopupMs = 1000;
constexpr int kMaxHtmlLog = 10000;

// Marks an action whose window or routine is not built yet: it stays disabled whatever the
// session says, until the window exists.
const char* const kPendente = "pendente";
// Holds what the session decided for an action, apart from QAction's own enabled flag. A lost
// connection can then grey the action without the decision being forgotten, and it comes back when
// the connection does.
const char* const kHabilitada = "habilitada";
// Marks an entry that asks the service for something: disabled while there is no connection
// to ask it on (logged out), whatever else it is.
const char* const kSessao = "sessao";

} // namespace

// ---- construction ----

frmMain::frmMain(cliConf* conf, QApplication* app, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), conf(conf), app(app)
{
    SLOG(LOG_TESTE, " %s\n", "Criando objeto");
    // Joins the three numbers into "4.32.0", which goes into the window title and to the
    // configuration dialog.
    versao = QStringList{QString::number(4), QString::number(32), QString::number(0)}.join(QLatin1Char('.'));
    new ajustadorJanelas(this);
    new textosInteiros(this);
    new repinturaPoupada(this);
    new focoInicial(this);
    esperaPedido::instalar(conf, this);  // every request of a window is one wait of it
    // What no window waits on (the grid's commands, a dialog that closes as it sends) is
    // bounded in front of it: a command the service leaves unanswered is told, in the log too.
    auto* limitesEnvio = new limiteSemJanela(conf, this);
    // An unanswered command makes two log entries, its description and a bold heading. The heading
    // says "not confirmed" for a command that changes something and "no answer" for the others.
    connect(limitesEnvio, &limiteSemJanela::semResposta, this, [this](uint16_t codigo, bool alteracao) {
        mensagemNova(comandos::descricaoComando(codigo));
        mensagemNova(alteracao ? tr("Comando não confirmado pelo servidor:") : tr("Comando sem resposta do servidor:"),
                     true);
    });
    // Both signals carry just the ticket, so one handler serves them and the loop connects it to
    // each in turn.
    for (auto sinal : {&limiteSemJanela::esgotado, &limiteSemJanela::falhou})
        connect(limitesEnvio, sinal, this, [this](uint16_t ticket) {
            // The grid is made later, in criarCentro(), and stays null when the store cannot be
            // opened, while this connection already exists.
            if (monitor)
                monitor->pedidoSemResposta(ticket);
        });
    fraMonitor = new QFrame(this);
    fraMonitor->setObjectName(QStringLiteral("fraMonitor"));
    setCentralWidget(fraMonitor);
    setWindowTitle(tr("Nelvi") + QStringLiteral(" - ") + versao);
    // A reader follows a few log updates a second; a flood of occurrences rewrites the whole
    // visible log on each one.
    publicacaoLog = new limitadorQuadro(
        this, [this] { registroLog.publicarEm(txtMensagensSistema->document()); }, kLogMs);
    // The callback runs on demand, not here, so it may name the summary lists that
    // criarDockWindows() makes later.
    publicacaoResumos = new limitadorQuadro(this, [this] { reconstruirResumoOcorrencias(); });

    conf->setCompilacaoDefault(1);
    const QString erroBd = conf->iniciarBd();
    // A failed store ends the construction here, with the centre, the services, the docks and the
    // settings object still null. What can run after this point, such as setVisible(),
    // writeSettings() and the destructor, has to cope with that.
    if (!erroBd.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), erroBd);
        falhaInicio = true;
        // Queued because QCoreApplication::exit() does nothing before the event loop runs, and the
        // window may be built before exec(). The call waits in the queue and ends the run with
        // code 1 as soon as the loop starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                  Qt::QueuedConnection);
        return;
    }
    conf->setVersaoQt(QStringLiteral("5.15.2"));
    conf->setInfoSistema(infoSistemaJson());
    lerFeatureToggles();
    lerRegiaoIdioma();

    // The order from here on matters. criarServicos() connects to the grid made by criarCentro(),
    // criarJanelas() is handed the main connection, criarActions() ties its actions to existing
    // docks, and criarToolBars() places existing actions. Moving a step up would hand a null
    // pointer to the next one.
    criarCentro();
    janLogin = new frmLogin(this, conf);
    janConfig = new frmConfig(this, conf, app, this, versao);
    criarServicos();
    criarJanelas(this, conf, tcpClientPrincipal);

    criarDockWindows();
    criarActions();
    criarMenus();
    criarToolBars();
    criarStatusBar();
    if (!conf->fusoHorarioSistema.ativo)
        lblFusoHorario->hide();

    timerPopup = new QTimer(this);
    ligarObjetos();
    timerPopup->start(kPopupMs);
    // exigirSessao() dereferences what it is given, so each of these must be built by now,
    // actChatOnline included.
    for (QAction* a : {actJanelaMapa, actConfigurarIconeVeiculo, actGoogleEarth, actVinculoMotoristasGrupo, actLogins,
                       actAlterarSenha, actChatOnline})
        exigirSessao(a);
    connect(tcpClientPrincipal, &QAbstractSocket::stateChanged, this, &frmMain::acertarEntradasDaSessao);
    // stateChanged tells only of changes, so the state at start-up has to be applied once by hand.
    acertarEntradasDaSessao();

    // Asked before the settings are read: without a saved window state there is no dock layout to
    // restore, and repartirDocas() shares out the space instead.
    const bool primeiroInicio = !abrirConfiguracoes()->contains(QStringLiteral("janMain/state"));
    // The docks, bars, map and dialogs must all exist here, since the first read collects pointers
    // to them.
    readSettings(true);

    mapa->setEnabled(false);
    // These stay off even once the connection is made: exigirSessao() alone would let them follow
    // it, but the false stored here holds until a later habilitar(a, true).
    for (QAction* a : {actJanelaMapa, actGoogleEarth, actVinculoMotoristasGrupo, actLogins, actAlterarSenha})
        habilitar(a, false);
    // Maximised; restored, a window smaller than the screen, centred, until the operator
    // places it.
    ajustadorJanelas::mostrarMaximizada(this);
    // Left for a later turn of the event loop because the dock sizes are computed from height()
    // and width(), which maximising the window changes.
    if (primeiroInicio)
        QTimer::singleShot(0, this, &frmMain::repartirDocas);
    logar();
    // Read after logar() returns. Without a connection at that moment localAddress() is a null
    // address and the text is empty.
    enderecoLocal = tcpClientPrincipal->localAddress().toString();
    menuRelatoriosJornada = nullptr;
}

// Child windows are deleted by the QObject base destructor, when the hash of connections no longer
// exists. A destroyed signal still connected at that point would reach a window whose own part is
// already gone.
frmMain::~frmMain()
{
    // The windows still holding temporary connections go after this object's members do.
    for (QObject* solicitante : conexoesTemporarias.keys())
        disconnect(solicitante, &QObject::destroyed, this, nullptr);
}

// show() and showMaximized() both end in this virtual, so whoever shows the window after a failed
// start needs no check of its own.
void frmMain::setVisible(bool visivel)
{
    // A start whose store could not be created ends without showing the window.
    QMainWindow::setVisible(visivel && !falhaInicio);
}

void frmMain::criarCentro()
{
    // The grid and the filter widget below are given the address of the same member list, so both
    // work on one set of column filter fields, whichever of them is created first.
    monitor = new tabelaMonitor(fraMonitor, conf, &editsFiltroColunas);
    videoGrade = new abridorVideo(monitor, conf, QLatin1String(abridorVideo::kPerfilGrade));
    iconesGrade = new iconesVideo(this, conf, monitor);
    // The video column is the last stage of a login; its end leads to terminarLogin().
    connect(iconesGrade, &iconesVideo::concluido, this, &frmMain::terminarLogin);
    layoutMonitor = new QVBoxLayout(fraMonitor);
    layoutMonitor->setContentsMargins(0, 0, 0, 0);
    layoutMonitor->setSpacing(0);
    // Kept apart from the grid's container so that processarFiltros() can hide the filter fields
    // while the grid stays on screen.
    widgetFiltroColunas = new QWidget(this);
    filtroColunas = new FilteredTableWidget(this, monitor, widgetFiltroColunas, &editsFiltroColunas);
    layoutMonitor->addWidget(filtroColunas);
    estadoLogin = 0;
    conf->setOcorrenciasCarregadas(false);
    loginCancelado = false;
}

// Needs the grid from criarCentro(). The connections made here form the tail of a login: the grid
// reports its occurrences loaded, alertasDaCargaProntos() may let the indexes start, and their end
// calls concluirLogin(). The dispatcher is made before the two clients because both take it.
void frmMain::criarServicos()
{
    comandosServidor = new comandos(this, conf);
    timerKeepAlive = new QTimer(this);
    indices = new criadorIndices(this, conf);
    connect(indices, &criadorIndices::concluido, this, &frmMain::concluirLogin);
    connect(monitor, &tabelaMonitor::alertasCarregados, this, &frmMain::alertasDaCargaProntos);
    // The keep-alive timer goes to the main connection alone; the events connection gets none.
    tcpClientPrincipal = new tcpClient(this, conf, comandosServidor, tcpClient::principal, timerKeepAlive);
    tcpClientEventos = new tcpClient(this, conf, comandosServidor, tcpClient::eventos, nullptr);
}

QAction* frmMain::novaAcao(const QString& texto, const QString& icone, const QString& atalho,
                           const QString& dica)
{
    auto* a = icone.isEmpty() ? new QAction(texto, this)
                              : new QAction(QIcon(QStringLiteral(":/main/imagens/") + icone), texto, this);
    // Parsed as native text because the shortcut string passes through tr() and may name the keys
    // as the platform shows them.
    if (!atalho.isEmpty())
        a->setShortcut(QKeySequence(atalho, QKeySequence::NativeText));
    if (!dica.isEmpty())
        a->setStatusTip(dica);
    // Without this mark acertar() would read an unset property as false and disable the action the
    // first time it was called on it.
    a->setProperty(kHabilitada, true);
    return a;
}

// Records the session's decision and then applies it, which may still leave the action grey. For
// example, switching on a session action while logged out stores true, and the action lights up
// when the connection is made. A direct setEnabled() would be overwritten by the next acertar().
void frmMain::habilitar(QAction* acao, bool on)
{
    acao->setProperty(kHabilitada, on);
    acertar(acao);
}

// The mark outranks the others: a later habilitar(acao, true) or a new connection leaves the entry
// disabled.
void frmMain::marcarPendente(QObject* entrada)
{
    entrada->setProperty(kPendente, true);
    acertar(entrada);
}

// The mark also makes the entry findable by acertarEntradasDaSessao(), provided it is a descendant
// of this window.
void frmMain::exigirSessao(QObject* entrada)
{
    entrada->setProperty(kSessao, true);
    acertar(entrada);
}

// False before criarServicos() has made the client. Looking up the host, connecting and closing
// count as not connected.
bool frmMain::conectado() const
{
    return tcpClientPrincipal && tcpClientPrincipal->state() == QAbstractSocket::ConnectedState;
}

// An action keeps the state the session gave it (kHabilitada); a shortcut has none of its own.
void frmMain::acertar(QObject* entrada)
{
    const bool ligada = entrada->property(kHabilitada).value<bool>() || qobject_cast<QShortcut*>(entrada);
    // An unset property reads as false, so an unmarked entry is neither pending nor tied to the
    // session. An action with kHabilitada true and kSessao true gives false while logged out and
    // true once connected; adding kPendente makes it false in both cases.
    const bool pode = ligada && !entrada->property(kPendente).toBool()
                      && (!entrada->property(kSessao).toBool() || conectado());
    // Properties can be set on any QObject, but only actions and shortcuts are switched; any other
    // type passes through unchanged.
    if (auto* acao = qobject_cast<QAction*>(entrada))
        acao->setEnabled(pode);
    else if (auto* atalho = qobject_cast<QShortcut*>(entrada))
        atalho->setEnabled(pode);
}

// The main connection made or lost: the entries that ask the service follow it.
void frmMain::acertarEntradasDaSessao()
{
    // The search is recursive, so it also reaches entries owned by child windows. It runs on each
    // change of socket state, including the steps between disconnected and connected.
    for (QObject* o : findChildren<QObject*>())
        if (o->property(kSessao).toBool())
            acertar(o);
}

// Gives the stored decision and not isEnabled(), so it can be true for an action that is grey. An
// action that never had the property set reads as false.
bool frmMain::acaoHabilitada(const QAction* acao)
{
    return acao->property(kHabilitada).toBool();
}

void frmMain::criarDockWindows()
{
    SLOG(LOG_TESTE, " %s\n", "criarDockWindows()");
    const auto doca = [this](const QString& titulo, const char* nome, QWidget* conteudo = nullptr) {
        auto* d = new sDockWidget(titulo, this);
        // The object name is the key under which QMainWindow saves and restores a dock, so it must
        // be unique and stay the same from one run to the next; renaming one loses its saved
        // place.
        d->setObjectName(QString::fromLatin1(nome));
        if (conteudo)
            d->setWidget(conteudo);
        return d;
    };
    // Made before the first message below, because the log's publishing callback writes into this
    // widget's document without checking it.
    txtMensagensSistema = new QTextBrowser(this);
    dockMensagensSistema = doca(tr("Mensagens do sistema"), "dockMensagensSistema", txtMensagensSistema);
    mensagemNova(tr("Entrada no sistema"), true);

    dockColunas = doca(tr("Exibir Colunas"), "dockColunas");
    auto* area = new QScrollArea(dockColunas);
    area->setWidgetResizable(true);
    auto* quadro = new QFrame(area);
    auto* grade = new QGridLayout(quadro);
    const QStringList titulos = monitor->titulosColunas();
    // The position in listaCheckColunas is the column's number in the grid, and colunaAlterado()
    // relies on it. Skipping or reordering a title here would make a box hide the wrong column.
    for (int i = 0; i < titulos.size(); ++i) {
        auto* check = new sCheckColuna(titulos.at(i), quadro);
        grade->addWidget(check, i + 1, 0);
        listaCheckColunas.append(check);
        connect(check, SIGNAL(statusAlterado(sCheckColuna*, int)), this, SLOT(colunaAlterado(sCheckColuna*, int)));
    }
    area->setWidget(quadro);
    dockColunas->setWidget(area);

    lstResumoAlertas = new QListWidget(this);
    dockAlertas = doca(tr("Resumo de Alertas"), "dockAlertas", lstResumoAlertas);
    lstResumoMensagens = new QListWidget(this);
    dockMensagens = doca(tr("Resumo de Mensagens"), "dockMensagens", lstResumoMensagens);
    lstResumoMacros = new QListWidget(this);
    dockMacros = doca(tr("Resumo de Macros"), "dockMacros", lstResumoMacros);
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        connect(lista, &QListWidget::itemClicked, this, &frmMain::eventoSelecionado);
    dockMapa = doca(tr("Mapa"), "dockMapa");
    mapa = new sMapa(dockMapa, conf);
    dockMapa->setWidget(mapa);

    // The docks first stand side by side in this order, and the two splits then move the last of
    // the summaries and the log.
    for (sDockWidget* d : {dockColunas, dockMapa, dockAlertas, dockMensagens, dockMacros, dockMensagensSistema})
        addDockWidget(Qt::BottomDockWidgetArea, d, Qt::Horizontal);
    // Leaves four columns: the chooser, the map, alerts above the system log, and messages above
    // macros. In the default heights each stacked pair adds up to its neighbours, 110 + 130 = 240.
    splitDockWidget(dockAlertas, dockMensagensSistema, Qt::Vertical);
    splitDockWidget(dockMensagens, dockMacros, Qt::Vertical);
    tamanhoDocas = new tamanhosDocas(this, {dockColunas, dockMapa, dockAlertas, dockMensagens, dockMacros,
                                            dockMensagensSistema});
    // Until a saved state says otherwise the grid gets most of the height: the bottom docks
    // start low, and the chooser and map narrow.
    resizeDocks({dockColunas, dockMapa, dockAlertas, dockMensagensSistema, dockMensagens, dockMacros},
                {240, 240, 110, 130, 110, 130}, Qt::Vertical);
    resizeDocks({dockColunas, dockMapa}, {180, 260}, Qt::Horizontal);
}

// Until a saved state says otherwise: the grid on top, and below it docks tall enough for the
// map to show the fleet's area.
void frmMain::repartirDocas()
{
    // With a height of 1003 the integer division gives alto = 401 and baixo = 200, and the lower
    // dock of each pair takes alto - baixo = 201. The pair therefore still fills exactly the
    // height of the map, whatever the rounding.
    const int alto = height() * 2 / 5, baixo = alto / 2;
    resizeDocks({dockColunas, dockMapa, dockAlertas, dockMensagensSistema, dockMensagens, dockMacros},
                {alto, alto, baixo, alto - baixo, baixo, alto - baixo}, Qt::Vertical);
    resizeDocks({dockColunas, dockMapa}, {180, width() * 2 / 5}, Qt::Horizontal);
}

void frmMain::criarActions()
{
    SLOG(LOG_TESTE, " %s\n", "criarActions ()");
    actLogin = novaAcao(tr("&Login"), QStringLiteral("password.png"), tr("Ctrl+L"), tr("Efetuar login no sistema"));
    connect(actLogin, SIGNAL(triggered()), this, SLOT(logar()));
    actSair = novaAcao(tr("&Sair"), QStringLiteral("sair.png"), tr("Ctrl+Q"), tr("Sair do sistema"));
    // Goes through close(), and so through closeEvent(), instead of ending the application
    // directly.
    connect(actSair, SIGNAL(triggered()), this, SLOT(close()));
    actJanelaMapa = novaAcao(tr("&Janela de mapa"), QStringLiteral("novo_mapa.png"), tr("Ctrl+N"), tr("&Janela do mapa"));
    connect(actJanelaMapa, SIGNAL(triggered()), this, SLOT(novaJanelaMapa()));
    actConfigurarSistema = novaAcao(tr("&Configurar sistema"), QStringLiteral("configurar.png"), tr("Ctrl+O"),
                                    tr("Configurações do sistema"));
    actConfigurarIconeVeiculo = novaAcao(tr("&Configurar ícone veículo"), QStringLiteral("veiculo_0.png"),
                                         QString(), tr("Configurações do ícone do veículo"));
    actGoogleEarth = novaAcao(tr("&Ver veículos no Google Earth"), QStringLiteral("earth.png"), tr("Ctrl+P"),
                              tr("Visualizar veículos no Google Earth"));
    actManual = novaAcao(tr("&Manual"), QStringLiteral("manual.png"), QString(), tr("Manual do usuário NELVI"));
    actSobre = novaAcao(tr("&Sobre"), QStringLiteral("sobre.png"), QString(), tr("Sobre o NELVI"));
    actSobreQt = novaAcao(tr("&Sobre Qt"), QStringLiteral("sobreqt.png"), QString(), tr("Sobre a biblioteca Qt"));
    connect(actSobreQt, SIGNAL(triggered()), app, SLOT(aboutQt()));

    // Takes the member pointer by reference because it creates the action. The starting check is
    // set before any connection exists, so it moves no dock or bar.
    const auto alternar = [this](QAction*& a, const QString& texto, const QString& icone, const QString& atalho,
                                 const QString& dica, bool marcada) {
        a = novaAcao(texto, icone, atalho, dica);
        a->setCheckable(true);
        a->setChecked(marcada);
    };
    alternar(actBarraArquivo, tr("&Arquivo"), QString(), QString(), tr("Barra de ferramentas Arquivo"), true);
    alternar(actBarraExibir, tr("&Exibir"), QString(), QString(), tr("Barra de ferramentas Exibir"), true);
    alternar(actBarraResumos, tr("&Resumos"), QString(), QString(), tr("Barra de ferramentas Resumos"), true);
    alternar(actBarraFerramentas, tr("&Ferramentas"), QString(), QString(), tr("Barra de ferramentas Ferramentas"), true);
    alternar(actBarraFiltro, tr("&Filtro"), QString(), QString(), tr("Barra de ferramentas Filtro"), true);
    alternar(actBarraFiltroColunas, tr("&Filtro de Colunas"), QString(), QString(),
             tr("Barra de ferramentas Filtro de Colunas"), false);
    alternar(actMensagens, tr("&Mensagens"), QStringLiteral("mensagens.png"), tr("Ctrl+S"), tr("Janela de mensagens"), true);
    alternar(actColunas, tr("&Colunas"), QStringLiteral("colunas.png"), tr("Ctrl+B"), tr("Janela de colunas"), true);
    alternar(actMapaMonitor, tr("&Mapa do monitor"), QStringLiteral("mapa.png"), tr("Ctrl+M"), tr("Janela do mapa do monitor"), true);
    alternar(actResumoAlertas, tr("&Resumo de Alertas"), QStringLiteral("resumo_eventos.png"), tr("Ctrl+E"),
             tr("Janela de resumo de alertas"), true);
    alternar(actResumoMensagens, tr("&Resumo de Mensagens"), QStringLiteral("resumo_texto_livre.png"), tr("Ctrl+R"),
             tr("Janela de resumo de mensagens"), true);
    alternar(actResumoMacros, tr("&Resumo de Macros"), QStringLiteral("resumo_macro_tmcd.png"), tr("Ctrl+T"),
             tr("Janela de resumo de macros"), true);
    // A tool button shows the icon text, which by default comes from the action's text; a blank
    // keeps the name off the button.
    for (QAction* a : {actMensagens, actColunas, actMapaMonitor})
        a->setIconText(QStringLiteral(" "));
    // The icon text serves as a counter beside the icon, starting at zero.
    for (QAction* a : {actResumoAlertas, actResumoMensagens, actResumoMacros})
        a->setIconText(QStringLiteral("0"));
    const QList<QPair<QAction*, sDockWidget*>> pares = {
        {actMensagens, dockMensagensSistema}, {actColunas, dockColunas}, {actResumoAlertas, dockAlertas},
        {actResumoMensagens, dockMensagens},  {actResumoMacros, dockMacros}, {actMapaMonitor, dockMapa}};
    for (const auto& p : pares) {
        // The pair does not loop: triggered fires on a user's action and not on setChecked().
        // Closing a dock by its own button therefore unchecks the action without sending
        // setVisible() back to the dock.
        connect(p.first, SIGNAL(triggered(bool)), p.second, SLOT(setVisible(bool)));
        connect(p.second, SIGNAL(visible(bool)), p.first, SLOT(setChecked(bool)));
    }
    // Both filter actions share one tool bar, so neither is tied to its visibility;
    // processarFiltros() reads the two checks together and decides.
    connect(actBarraFiltro, SIGNAL(triggered(bool)), this, SLOT(processarFiltros()));
    connect(actBarraFiltroColunas, SIGNAL(triggered(bool)), this, SLOT(processarFiltros()));

    actNotificacoes = novaAcao(tr("&Notificações Tavrin"), QStringLiteral("nelvi.png"), QString(), QString());
    actNotificacoes->setIconText(QStringLiteral("0"));
    actVinculoMotoristasGrupo = novaAcao(tr("&Vínculo Motoristas Grupo"), QStringLiteral("cadastro_motorista.png"),
                                         QString(), tr("Janela para associar motoristas a grupo de motoristas"));
    actLogins = novaAcao(tr("&Logins"), QStringLiteral("cadastro_login.png"), tr("Ctrl+-"),
                         tr("Janela para cadastro de logins"));
    actAlterarSenha = novaAcao(tr("&Alterar senha"), QStringLiteral("password.png"), tr("Ctrl+="),
                               tr("Janela para alterar a senha do usuário logado"));
    // Actions whose routine is not built yet stay disabled; those that open a window follow it.
    criarAcoesJanelas();
}

void frmMain::criarToolBars()
{
    SLOG(LOG_TESTE, " %s\n", "criarToolBars()");
    // The object name is what the saved window state recognises the bar by. The filter bar passes
    // no toggling action, because its visibility depends on two of them.
    const auto barra = [this](sToolBar*& b, const QString& titulo, const char* nome, QAction* alternador) {
        b = new sToolBar(titulo, this, false);
        b->setObjectName(QString::fromLatin1(nome));
        if (alternador) {
            connect(alternador, SIGNAL(triggered(bool)), b, SLOT(setVisible(bool)));
            connect(b, SIGNAL(visible(bool)), alternador, SLOT(setChecked(bool)));
        }
    };
    barra(toolBarArquivo, tr("Arquivo"), "toolBarArquivo", actBarraArquivo);
    toolBarArquivo->addAction(actLogin);
    addToolBar(Qt::TopToolBarArea, toolBarArquivo);
    barra(toolBarExibir, tr("Exibir"), "toolBarExibir", actBarraExibir);
    toolBarExibir->addActions({actMensagens, actColunas, actMapaMonitor});
    addToolBar(Qt::TopToolBarArea, toolBarExibir);
    barra(toolBarResumos, tr("Resumos"), "toolBarResumos", actBarraResumos);
    toolBarResumos->addActions({actResumoAlertas, actResumoMensagens, actResumoMacros, actNotificacoes});
    // Needed for the counters in the icon text of these actions to be seen; with icons alone they
    // would not show.
    toolBarResumos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBarResumos);
    barra(toolBarFerramentas, tr("Ferramentas"), "toolBarFerramentas", actBarraFerramentas);
    toolBarFerramentas->addActions({actJanelaMapa, actConfigurarSistema, actGoogleEarth});
    addToolBar(Qt::TopToolBarArea, toolBarFerramentas);

    barra(toolBarFiltro, tr("Filtro"), "toolBarFiltro", nullptr);
    pilhaFiltro = new QStackedWidget(toolBarFiltro);
    auto* fraFiltro = new QFrame(pilhaFiltro);
    fraFiltro->setObjectName(QStringLiteral("fraFiltro"));
    fraFiltro->setLineWidth(0);
    fraFiltro->setMidLineWidth(0);
    auto* layFiltro = new QHBoxLayout(fraFiltro);
    layFiltro->setContentsMargins(1, 1, 1, 1);
    edtFiltro = new QLineEdit(fraFiltro);
    // Wide, yet never wider than a laptop screen leaves beside the other tool bars.
    edtFiltro->setMinimumWidth(300);
    edtFiltro->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnFiltrar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/filtrar.png")), QString(), fraFiltro);
    btnFiltrar->setToolTip(tr("Filtrar"));
    btnMostrarTudo = new QPushButton(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")), QString(), fraFiltro);
    btnMostrarTudo->setToolTip(tr("Mostrar tudo"));
    layFiltro->addWidget(edtFiltro);
    layFiltro->addWidget(btnFiltrar);
    layFiltro->addWidget(btnMostrarTudo);
    auto* fraFiltroColunas = new QFrame(pilhaFiltro);
    fraFiltroColunas->setObjectName(QStringLiteral("fraFiltro"));
    fraFiltroColunas->setLineWidth(0);
    fraFiltroColunas->setMidLineWidth(0);
    auto* layFiltroColunas = new QHBoxLayout(fraFiltroColunas);
    layFiltroColunas->setContentsMargins(1, 1, 1, 1);
    // An empty expanding widget that takes the free width and pushes the button to the right edge.
    auto* empurra = new QWidget(fraFiltroColunas);
    empurra->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    btnMostrarTudoColunas = new QPushButton(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")), QString(),
                                            fraFiltroColunas);
    btnMostrarTudoColunas->setToolTip(tr("Mostrar tudo"));
    layFiltroColunas->addWidget(empurra);
    layFiltroColunas->addWidget(btnMostrarTudoColunas);
    // The order of insertion fixes the page numbers processarFiltros() uses: 0 is the free-text
    // field, 1 the page with only the clear button.
    pilhaFiltro->addWidget(fraFiltro);
    pilhaFiltro->addWidget(fraFiltroColunas);
    pilhaFiltro->setCurrentIndex(0);
    toolBarFiltro->addWidget(pilhaFiltro);
    addToolBar(Qt::TopToolBarArea, toolBarFiltro);

    // Enter in the field and the button share one path through click(), so a disabled button also
    // blocks Enter.
    connect(edtFiltro, SIGNAL(returnPressed()), btnFiltrar, SLOT(click()));
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { monitor->filtrar(edtFiltro->text()); });
    // The clear button of the column page presses the other one, so both run the same two steps:
    // the grid drops its filter, then the text field is emptied. Emptying the field does not
    // filter again by itself, as only Enter or the button does.
    connect(btnMostrarTudoColunas, SIGNAL(clicked()), btnMostrarTudo, SLOT(click()));
    connect(btnMostrarTudo, SIGNAL(clicked()), monitor, SLOT(removerFiltro()));
    connect(btnMostrarTudo, SIGNAL(clicked()), edtFiltro, SLOT(clear()));
}

void frmMain::criarStatusBar()
{
    SLOG(LOG_TESTE, " %s\n", "criarStatusBar()");
    statusBar()->showMessage(tr("Pronto"));
    // The text is worked out once, from the zone the hub holds at this moment. The label is made
    // even when it will not be used, since the constructor hides it afterwards.
    lblFusoHorario = new QLabel(textoFusoHorario(), this);
    statusBar()->addPermanentWidget(lblFusoHorario, 0);
    lblLogin = new QLabel(tr("Login:"), this);
    statusBar()->addPermanentWidget(lblLogin, 0);
}

void frmMain::habilitarChat(bool on)
{
    // Tolerates a call made while the action does not exist.
    if (!actChatOnline)
        return;
    // Visibility follows the argument alone, but enabling still passes through acertar(), so
    // without a connection the action can be visible and grey.
    habilitar(actChatOnline, on);
    actChatOnline->setVisible(on);
}

void frmMain::habilitaChat(bool on)
{
    if (!conf->getLoginAdministrador())
        habilitarChat(on);
}

// ---- messages, filters and columns ----

void frmMain::processarFiltros()
{
    // With both checks on, the text page is shown and the column fields are visible above the
    // grid. With columns alone, page 1 offers the clear button. With neither, the bar is hidden
    // and its page stays as it was.
    const bool texto = actBarraFiltro->isChecked();
    const bool colunas = actBarraFiltroColunas->isChecked();
    toolBarFiltro->setVisible(texto || colunas);
    widgetFiltroColunas->setVisible(colunas);
    if (texto)
        pilhaFiltro->setCurrentIndex(0);
    else if (colunas)
        pilhaFiltro->setCurrentIndex(1);
    // Fields that are hidden must not go on filtering rows the operator can no longer account for,
    // so turning them off empties them.
    if (!colunas)
        filtroColunas->limparFiltros();
}

// Only displays the text: setText() does not run the filter. Since setChecked() does not emit
// triggered, processarFiltros() has to be called here for the bar to appear.
void frmMain::mostrarFiltro(const QString& texto)
{
    edtFiltro->setText(texto);
    if (!actBarraFiltro->isChecked()) {
        actBarraFiltro->setChecked(true);
        processarFiltros();
    }
}

void frmMain::colunaAlterado(sCheckColuna* item, int state)
{
    // A box outside the list gives -1 and is ignored. Any state but fully checked hides the
    // column, a partial check included.
    const int i = listaCheckColunas.indexOf(item);
    if (i >= 0)
        monitor->ocultarColuna(i, state != Qt::Checked);
}

QString frmMain::textoFusoHorario() const
{
    return conf->nomeFusoHorario(conf->getTimeZone()) + QStringLiteral(" (") + conf->textoFusoHorario()
        + QStringLiteral(")");
}

// ---- persisted settings ----

void frmMain::readSettings(bool completa)
{
    // Built at the first read because its targets must exist by then. Later reads keep the same
    // pointers, so replacing one of these objects during the run would leave the settings acting
    // on the old one.
    if (!configuracoes) {
        alvosConfiguracoes a;
        a.conf = conf;
        a.janela = this;
        a.janLogin = janLogin;
        a.janConfig = janConfig;
        a.monitor = monitor;
        a.checkColunas = &listaCheckColunas;
        a.actBarraFiltro = actBarraFiltro;
        a.actBarraFiltroColunas = actBarraFiltroColunas;
        a.filtroColunas = widgetFiltroColunas;
        a.processarFiltros = [this] { processarFiltros(); };
        a.mapa = mapa;
        a.docas = tamanhoDocas;
        // Escaped so that a "<" or "&" in the text reaches the log as a character and not as
        // markup.
        a.avisar = [this](const QString& texto) { mensagemNova(textoXml::escapar(texto)); };
        a.janelas = janelasLembradas();
        // The three map editors belong to the map and are added by hand to the windows
        // janelasLembradas() gives. The strings are the names they are looked up by, so changing
        // one separates a window from what was kept under it.
        a.janelas.insert(QStringLiteral("janCadRota"), mapa->cadRota);
        a.janelas.insert(QStringLiteral("janCadArea"), mapa->cadArea);
        a.janelas.insert(QStringLiteral("janCadPontoReferencia"), mapa->cadPontoReferencia);
        // A local copy lets the lambdas below capture the dispatcher itself, without going through
        // this window.
        comandos* c = comandosServidor;
        a.arquivosRelatorio = {
            {QStringLiteral("fileNamePdf"), [c] { return c->getFileNamePdf(); }, [c](const QString& s) { c->setFileNamePdf(s); }},
            {QStringLiteral("fileNameCsv"), [c] { return c->getFileNameCsv(); }, [c](const QString& s) { c->setFileNameCsv(s); }},
            {QStringLiteral("fileNameKml"), [c] { return c->getFileNameKml(); }, [c](const QString& s) { c->setFileNameKml(s); }}};
        configuracoes = std::make_unique<configuracoesPrincipal>(a);
    }
    configuracoes->ler(completa);
}

void frmMain::writeSettings()
{
    // Null when the start failed before the first read. Nothing is written then, so a run that
    // never restored the settings does not replace them.
    if (configuracoes)
        configuracoes->gravar();
}

void frmMain::lerRegiaoIdioma()
{
    // A static call that needs only the hub, so the constructor can make it before the settings
    // object exists; the same holds for the feature toggles.
    configuracoesPrincipal::lerRegiaoIdioma(*conf);
}

void frmMain::lerFeatureToggles()
{
    configuracoesPrincipal::lerFeatureToggles(*conf);
}
