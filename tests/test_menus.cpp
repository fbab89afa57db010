// The main window's wiring, actions, menus and tool bars, the menus a login builds from the
// fleet and the report definitions, command outcomes, events and pop-ups, and the text reports.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTextBrowser>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QListWidget>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "ocioso.h"
#include "respostalogin.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadosocorrencia.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/admin/frmlog.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/macros/frmcadlayoutteclado.h"
#include "ui/main/ordenacaomenu.h"
#include "ui/main/relatoriotexto.h"
#include "ui/main/stoolbar.h"
#include "ui/reports/documentospagina.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/reports/visordocumento.h"

namespace {

// The soft hyphen, U+00AD, under a name because the character itself is invisible in most editors.
// ordenacao_data() splices it into its texts, while other expected texts write it as an escape.
const QString SH = QString(QChar(0x00AD));

// A menu's entries as their texts, "-" for a separator and "[...]" around a submenu's entries.
QStringList entradas(const QList<QAction*>& acoes)
{
    // Recursion on submenus puts structure and order into one flat list, so a single comparison
    // checks both: a submenu holding two entries reads "&Rotograma Falado[&Frases
    // Personalizadas|&Rotograma Falado]". Hidden and disabled actions are listed like the others,
    // so this tells what a menu holds, not what the operator sees of it.
    QStringList r;
    for (QAction* a : acoes) {
        if (a->isSeparator())
            r << QStringLiteral("-");
        else if (a->menu())
            r << a->text() + QStringLiteral("[") + entradas(a->menu()->actions()).join(QLatin1Char('|'))
                    + QStringLiteral("]");
        else
            r << a->text();
    }
    return r;
}

// The leaf texts of a menu, depth first. Submenu titles and separators are left out, so an empty
// submenu adds nothing and its title can't be found here. A contains() on the result matches whole
// texts: "&Alertas" is not found in a menu that holds just "&Alertas AVD".
QStringList todas(QMenu* m)
{
    QStringList r;
    for (QAction* a : m->actions()) {
        if (a->menu())
            r << todas(a->menu());
        else if (!a->isSeparator())
            r << a->text();
    }
    return r;
}

// The three vehicle columns by which the tests choose a family, such as {2, 103, 0}, which brings
// "&Alertas Motos" into the menu.
struct veiculoFamilia {
    int modelo, classe, serial0;
};

}  // namespace
// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace is closed before it and opened again after. Qt Test needs the type registered
// to carry a QList of it in a data column.
Q_DECLARE_METATYPE(veiculoFamilia)
namespace {

// Puts the fleet straight into the store, in place of the vehicles a service would send. The menus
// are built from these rows at the end of the login, so the call goes between janela() and
// concluirLogin(). Ids restart at 1 on each call and the plate follows the id: three vehicles give
// AAA1, AAA2 and AAA3.
void frota(const QList<veiculoFamilia>& vs)
{
    int id = 1;
    for (const veiculoFamilia& v : vs) {
        // ":memory:" is the name of an already registered connection here, not a file to open, so
        // the rows go where the other queries on that connection find them.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiplaca, veiEquipModelo, veiEquipClasse, "
                                 "veiserial0, veiserial1) values (?, ?, ?, ?, ?, 0)"));
        for (const QVariant& x : {QVariant(id), QVariant(QStringLiteral("AAA%1").arg(id)), QVariant(v.modelo),
                                  QVariant(v.classe), QVariant(v.serial0)})
            q.addBindValue(x);
        // A free function can't fail a test through its return value, and a vehicle silently left
        // out would let the checks for absent entries pass for the wrong reason, so the whole run
        // stops.
        if (!q.exec())
            qFatal("insert");
        ++id;
    }
}

// Adds one report definition, to be read when the login ends. The id and the menu value arrive as
// text and are bound as numbers. With the default menu value "0" a report is offered in the menus;
// menusDeRelatorio() gives one "1" and expects it left out.
void relatorio(const QString& id, const QString& nome, const QString& menu = QStringLiteral("0"))
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
    q.prepare(QStringLiteral("insert into relatorio (reloid, relnome, relparametros, relicone, reltipo, relmenu, "
                             "relcomando, reldispositivos) values (?, ?, '', 'r.png', 0, ?, 0, '')"));
    q.addBindValue(id.toInt());
    q.addBindValue(nome);
    q.addBindValue(menu.toInt());
    if (!q.exec())
        qFatal("insert");
}

}  // namespace

// init() gives each test, and each data row, a new simulator, settings object and box recorder,
// while the windows are locals of the tests and so go before cleanup() takes the simulator down. A
// login is driven in one of two ways: by hand, with janela(true), rows from frota() and then
// concluirLogin(), or by novoSimulador(), whose simulator answers the whole chain. The two don't
// mix, as init() silences the simulator that the first way relies on.
class TestMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<simServidor> m_sim;
    // The windows get this as a plain pointer, so it has to outlive them. It is replaced in
    // init(), when the previous test's windows are gone.
    std::unique_ptr<cliConf> m_conf;
    // Not owned: m_conf holds the recorder, and the pointer is good while that m_conf lives. Tests
    // read the boxes shown from `caixas` and queue the answers to come in `respostas` and
    // `marcas`.
    apresentadorGravador* m_caixas = nullptr;

    // The languages the program ships, a row each.
    static void idiomas()
    {
        // Shared by the data functions of the tests that run once per language, with the language
        // code as both the row's name and its value.
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"pt_BR", "en_GB", "es_AR"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }

    // A login in `idioma` with every right and a fleet of every family: every menu full.
    std::unique_ptr<frmMain> janelaNoIdioma(const QString& idioma)
    {
        // Texts are looked up while the window and its menus are being built, so the translator is
        // installed before janela() and stays until concluirLogin() has filled the menus. It is
        // taken out again before returning, so that the tests that follow see the source texts.
        QTranslator traducao;
        if (!traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")))
            return nullptr;
        QCoreApplication::installTranslator(&traducao);
        auto j = janela(true);
        // Sets all 64 permission bits. It has to come before concluirLogin(), which builds the
        // menus, or rights could keep entries out of them.
        m_conf->perm_visualizacao = ~uint64_t(0);
        // The vehicles of cadastroPorFamilia_data() together in one fleet. {3, 34, 0} counts for
        // two families at once, so no separate vehicle is needed for RVS.
        frota({{0, 0, 0}, {1, 0, 0}, {15, 0, 0}, {3, 34, 0}, {2, 103, 0}, {2, 107, 0}, {2, 117, 0}, {2, 0, 203}});
        concluirLogin(*j);
        QCoreApplication::removeTranslator(&traducao);
        return j;
    }

    // Builds the main window, logged out or with a login under way. With `logar` it returns once
    // the simulator has seen the login frame; the login is then still unfinished unless the
    // simulator answers the rest of the chain.
    std::unique_ptr<frmMain> janela(bool logar)
    {
        ::responderLogin(logar);
        // Nothing after this line asks for the login, so the answer to its dialog is arranged
        // beforehand. The leading :: on that call picks the free function, which the static member
        // of the same name would otherwise hide.
        auto j = std::make_unique<frmMain>(m_conf.get(), qApp);
        // A login that doesn't arrive is just a warning, because this helper has a window to
        // return; the test's own checks then fail with this line in the output to explain them.
        if (logar && !m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'L'; }))
            qWarning("no login reached the simulator");
        return j;
    }

    static QString log(frmMain& j)
    {
        // Messages wait in the window until they are published, so they are pushed into the text
        // widget before it is read. The result is plain text: a "<br>" in a message reads as a
        // line feed here.
        j.publicarMensagens();
        return j.txtMensagensSistema->toPlainText();
    }
    // The log's lines, newest first, without the time and the bold tags.
    static QStringList linhas(frmMain& j)
    {
        // Read from the log's own markup, so nothing has to be published first. A time such as
        // "10:00:00 " takes nine characters, which is what mid(9) cuts. An empty log gives an
        // empty list, so callers that index it check its size or know that a line is there. A
        // message with its own "<br>" counts as several lines.
        QStringList r;
        for (QString l : j.registroLog.html().split(QStringLiteral("<br>"), Qt::SkipEmptyParts))
            r << l.mid(9).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        return r;
    }

    // The lines the login's own requests put in the message log are all in (their answers are
    // read), and the events connection is there: a line an event brings is the newest.
    bool logDaSessaoCompleto(frmMain& j)
    {
        return QTest::qWaitFor([this] { return m_sim->conexaoEventos() >= 0; }, kEspera) && esperarOcioso(*m_sim, &j);
    }

    // Vehicles loaded and the login finished, as the login chain ends it; the end itself
    // follows the store's indexes, made over a few turns.
    static void concluirLogin(frmMain& j)
    {
        // Finishes by hand the chain that init() left silent. Rows from frota() and relatorio(),
        // rights and the managing-company flag have to be set before this call, since the menus
        // are made from them.
        j.loginVeiculosOk(nullptr);
        j.loginFinalizado(false);
        // The login state is 0 when logged out, 2 with a login under way and 1 when it has
        // finished. loginFinalizado() returns before the state changes, so the event loop has to
        // run until it does.
        if (!QTest::qWaitFor([&] { return j.getEstadoLogin() == 1; }, kEspera))
            qWarning("the login's end never came");
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Tests open and close windows over and over. With the default setting, closing the last
        // one would ask the application to quit and break the event loops of later tests.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Runs before each test function and each data row, so no test sees the boxes, settings or
    // script of another.
    void init()
    {
        m_sim = std::make_unique<simServidor>();
        // Port 0 lets the system pick a free one, so runs side by side don't collide. The number
        // is known only from here on, hence porta() in the settings below.
        QVERIFY(m_sim->escutar(0));
        m_sim->roteiroSilenciar(1);  // the login stays under way: the chain is driven by hand
        m_conf = std::make_unique<cliConf>();
        // The plain pointer is taken before the move, after which `caixas` is null and m_conf is
        // the owner.
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
        auto s = abrirConfiguracoes();
        // What an earlier test or run saved is dropped, so the window starts from its defaults and
        // the two values set here. sync() then writes them out, so that other settings objects
        // read them too.
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), m_sim->porta());
        s->sync();
    }

    void cleanup() { m_sim.reset(); }

    // A simulator of its own whose login chain runs to the end.
    void novoSimulador(const QStringList& familias)
    {
        // For the tests that need the real chain: unlike the simulator of init(), this one has no
        // silencing script. Qt Test runs only slots without parameters, so this function stays a
        // helper although it stands among the slots.
        simConfig cfg;
        cfg.familias = familias;
        cfg.teclados = false;
        cfg.veiculos = 20;
        m_sim = std::make_unique<simServidor>(cfg);
        QVERIFY(m_sim->escutar(0));
        // The new simulator listens on another port. The saved settings and the live m_conf both
        // get it, as familiasPeloSimulador() logs in again from a window that was built for the
        // earlier simulator.
        auto s = abrirConfiguracoes();
        s->setValue(QStringLiteral("janConfig/porta"), m_sim->porta());
        s->sync();
        m_conf->setPorta(m_sim->porta());
    }

    static void responderLogin(frmMain& j)
    {
        // Has to be called before logar(), which runs the login dialog and doesn't return until it
        // closes: the zero timer fires inside the dialog's own event loop, fills it in and presses
        // OK. The dialog is the timer's context, so the call is dropped if the dialog goes first.
        QTimer::singleShot(0, j.janLogin, [&j] {
            j.janLogin->ledtUsuario->setText(QStringLiteral("teste"));
            j.janLogin->ledtLogin->setText(QStringLiteral("teste"));
            j.janLogin->ledtSenha->setText(QStringLiteral("teste"));
            j.janLogin->btnOk->click();
        });
    }

    // Every entry the main window offers the operator: its menus and their submenus and its
    // tool bars where they can be reached, and its own shortcuts; each once.
    static QList<QObject*> entradasDaJanela(frmMain& j)
    {
        // A queue that walks the menus breadth first: the bar's visible entries and the tool bars'
        // actions go in, and submenus add theirs as they are met. Disabled leaves stay in the
        // result, and the caller decides whether to skip them.
        QList<QObject*> r;
        QList<QAction*> fila;
        for (QAction* a : j.menuBar()->actions())
            if (a->isVisible())
                fila << a;
        for (QToolBar* t : j.findChildren<QToolBar*>())
            if (t->isEnabled() && t->isVisible())
                fila << t->actions();
        while (!fila.isEmpty()) {
            QAction* a = fila.takeFirst();
            if (a->menu()) {
                // A disabled menu can't be opened, so what it holds is not on offer and is not
                // followed.
                if (a->isEnabled())
                    fila << a->menu()->actions();
            } else if (!a->isSeparator() && a->isVisible() && !r.contains(a)) {
                // An action often sits in a menu and in a tool bar: "&Login" is in "&Arquivo" and
                // in the bar of that name. The contains() test keeps it from being triggered
                // twice.
                r << a;
            }
        }
        // findChildren() also reaches the shortcuts of other windows that have this one as an
        // ancestor. Comparing the top window leaves those out, as they don't work from the main
        // window.
        for (QShortcut* s : j.findChildren<QShortcut*>())
            if (s->parentWidget() && s->parentWidget()->window() == &j)
                r << s;
        return r;
    }

    static QString nomeEntrada(const QObject* e)
    {
        // Falls back from the object name to the action's text, then to the key sequence, so that
        // a failure line names its entry. The cast at the end holds because entradasDaJanela()
        // returns just actions and shortcuts.
        if (!e->objectName().isEmpty())
            return e->objectName();
        if (auto* a = qobject_cast<const QAction*>(e))
            return a->text();
        return static_cast<const QShortcut*>(e)->key().toString();
    }

    // The window whose wait on the service is under way, if any.
    static QString esperaEmCurso(frmMain& j)
    {
        // Gives the class name of the first waiting window found, with waits on opening looked at
        // before waits on an answer. An empty text means that nothing waits.
        for (esperaAbertura* e : j.findChildren<esperaAbertura*>())
            if (e->aguardando())
                return QString::fromLatin1(e->parent()->metaObject()->className());
        for (esperaResposta* e : j.findChildren<esperaResposta*>())
            if (e->ativa())
                return QString::fromLatin1(e->parent()->metaObject()->className());
        return QString();
    }

    // Logged out (before the first login, and after a logoff), every entry the main window
    // offers either does what it does at once (a window, a box, a dock shown) or is disabled:
    // none asks the service, starts a wait on it or tries a connection that is not there.
    // "&Login" and "&Sair" are the login's and the program's own.
    void entradasSemSessao_data()
    {
        QTest::addColumn<bool>("logoff");
        QTest::newRow("antes do login") << false;
        QTest::newRow("depois do logoff") << true;
    }
    void entradasSemSessao()
    {
        // Triggers the enabled entries one by one and compares the window before and after: the
        // number of commands issued, boxes about a closed connection, waits in progress, and
        // whether the window promised by gatilhos() showed up. Failures are gathered and reported
        // together at the end, so one bad entry doesn't hide the next.
        QFETCH(bool, logoff);
        std::unique_ptr<frmMain> j;
        if (logoff) {
            novoSimulador({QStringLiteral("MTC"), QStringLiteral("MTC600"), QStringLiteral("LMU carga")});
            j = janela(true);
            // The login has to end with its menus filled and enabled before the logoff; otherwise
            // there would be nothing for the logoff to switch off and the row would prove no more
            // than the first one.
            QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
            QTRY_VERIFY(j->menuCadastro->menuAction()->isEnabled() && j->menuRelatorios->menuAction()->isEnabled());
            // logar() logs off when a login stands, after a question. The answer is queued first,
            // as the recorder returns it without waiting.
            m_caixas->respostas << QMessageBox::Yes;
            j->logar();
            QCOMPARE(j->getEstadoLogin(), 0);
        } else {
            j = janela(false);
        }
        // What an entry runs with exec() is seen and closed as it comes.
        QStringList modais;
        // trigger() doesn't return while a dialog it opened with exec() is up. This timer keeps
        // firing inside the dialog's event loop and closes it there; without it the test would
        // hang at the first modal window.
        QTimer fechar;
        connect(&fechar, &QTimer::timeout, this, [&modais] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // The name is noted before closing, since the window is gone by the time the loop
            // below looks for it.
            modais << QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        fechar.start(10);
        // Object name of an entry to class name of its window. value() gives an empty text for an
        // entry that isn't listed, and the check for a shown window is then skipped.
        QHash<QString, QString> abre;  // entry -> the window it opens
        for (const QStringList& g : frmMain::gatilhos())
            abre.insert(g.value(0), g.value(1));
        QStringList falhas;
        int acionadas = 0;
        const QList<QObject*> entradas = entradasDaJanela(*j);
        for (QObject* e : entradas) {
            if (e == j->actLogin || e == j->actSair)
                continue;
            // The number of commands made so far: if it differs after the trigger, the entry
            // issued a request, even one that was not answered.
            const int tickets = m_conf->quantidadeComandos();
            m_caixas->caixas.clear();
            modais.clear();
            if (auto* a = qobject_cast<QAction*>(e)) {
                if (!a->isEnabled())
                    continue;
                a->trigger();
                if (a->isCheckable())
                    a->trigger();  // back as it was
            } else {
                auto* atalho = static_cast<QShortcut*>(e);
                if (!atalho->isEnabled())
                    continue;
                // Emitting the signal runs the slot without needing the focus or an active window,
                // which a real key press would.
                emit atalho->activated();
            }
            ++acionadas;
            QCoreApplication::processEvents();  // what the entry posted for the next turn
            const QString n = nomeEntrada(e);
            if (m_conf->quantidadeComandos() != tickets)
                falhas << n + QStringLiteral(": asked the service");
            for (const caixaGravada& c : m_caixas->caixas)
                if (c.titulo == QStringLiteral("Sem conexão"))
                    falhas << n + QStringLiteral(": wrote to a closed connection");
            const QString espera = esperaEmCurso(*j);
            if (!espera.isEmpty())
                falhas << n + QStringLiteral(": ") + espera + QStringLiteral(" waits for the service");
            const QString janela = abre.value(e->objectName());
            // A recorded box counts as the entry's visible outcome, so the window is looked for
            // only when there was none. It may be a modal one already closed by the timer or one
            // still open. Entries listed with "frmMain" act on the main window itself and have
            // nothing new to show.
            if (!janela.isEmpty() && m_caixas->caixas.isEmpty()) {
                bool vista = modais.contains(janela);
                for (QWidget* w : j->findChildren<QWidget*>())
                    vista = vista || (w->isWindow() && w->isVisible() && janela == QLatin1String(w->metaObject()->className()));
                if (!vista && janela != QLatin1String("frmMain"))
                    falhas << n + QStringLiteral(": nothing shown");
            }
            // Whatever the entry left open is closed, or the next entry could be credited with a
            // window it didn't show.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != j.get())
                    w->close();
            for (QWidget* w : j->findChildren<QWidget*>())
                if (w->isWindow() && w->isVisible())
                    w->close();
        }
        // A menu of the bar with nothing to offer is off: opened, it would be an empty box that
        // holds every shortcut of the window until closed.
        for (QAction* m : j->menuBar()->actions()) {
            // Separators and hidden actions don't count: a menu holding nothing else opens as an
            // empty box too.
            bool alguma = false;
            for (const QAction* a : m->menu() ? m->menu()->actions() : QList<QAction*>())
                alguma = alguma || (!a->isSeparator() && a->isVisible());
            if (m->menu() && !alguma && m->isEnabled())
                falhas << m->text() + QStringLiteral(": an empty menu on");
        }
        QVERIFY(!j->menuCadastro->menuAction()->isEnabled());
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        // Lower bounds that keep the test from passing on an almost empty list, for instance if
        // the tool bars were not visible or most entries were disabled.
        QVERIFY2(entradas.size() >= 30 && acionadas >= 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(acionadas).arg(entradas.size())));
    }

    void ligacoesCompletas()
    {
        auto j = janela(false);
        QCOMPARE(j->getFalhasLigacao(), QStringList());
    }

    void menusDaJanela_data()
    {
        // An empty menu name stands for the bar itself; the other rows name a menu by its text,
        // "&" included.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("bar") << QString() << QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "&Cadastro",
                                                         "&Relatórios", "&Logs", "Chat-Online", "-", "A&juda"};
        QTest::newRow("file") << "&Arquivo" << QStringList{"&Login", "-", "&Sair"};
        // Two sections around the separator, each in order by itself: "&Colunas" follows
        // "&Resumos" because it begins the second one.
        QTest::newRow("view") << "&Exibir"
                              << QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "&Filtro", "&Filtro de Colunas",
                                             "&Resumos", "-", "&Colunas", "&Mapa do monitor", "&Mensagens",
                                             "&Notificações Tavrin", "&Resumo de Alertas", "&Resumo de Macros",
                                             "&Resumo de Mensagens"};
        QTest::newRow("tools") << "&Ferramentas"
                               << QStringList{"&Configurar ícone veículo", "&Configurar sistema",
                                              "&Janela de mapa", "&Ver veículos no Google Earth"};
        QTest::newRow("logs") << "&Logs"
                              << QStringList{"De associação de Grupos de veículos",
                                             "De associação de veículos",
                                             "De configuração de restrição de condição e ação de alerta e ação embarcada",
                                             "De erro ao embarcar ação embarcada AVD",
                                             "De tempo de expiração de comando GPRS e satelital"};
        QTest::newRow("help") << "A&juda" << QStringList{"&Manual", "&Sobre", "&Sobre Qt"};
        // Empty before a login, since its entries come from the fleet.
        QTest::newRow("registers") << "&Cadastro" << QStringList();
    }

    void menusDaJanela()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, esperado);
        auto j = janela(false);
        QList<QAction*> acoes = j->menuBar()->actions();
        if (menu.isEmpty()) {
            QStringList titulos;
            // Titles alone, because entradas() would add the contents of each menu in brackets.
            for (QAction* a : acoes)
                titulos << (a->isSeparator() ? QStringLiteral("-") : a->text());
            QCOMPARE(titulos, esperado);
            return;
        }
        {
            const auto it = std::find_if(acoes.begin(), acoes.end(), [&](QAction* a) { return a->text() == menu; });
            QVERIFY(it != acoes.end());
            acoes = (*it)->menu()->actions();
        }
        QCOMPARE(entradas(acoes), esperado);
    }

    void barrasDeFerramentas()
    {
        // Direct children only, so a tool bar inside a dock or a child window doesn't shift the
        // positions compared below.
        auto j = janela(false);
        QStringList barras;
        for (QToolBar* b : j->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            barras << b->windowTitle() + QStringLiteral(": ") + entradas(b->actions()).join(QLatin1Char('|'));
        QCOMPARE(barras.mid(0, 4),
                 (QStringList{"Arquivo: &Login", "Exibir: &Mensagens|&Colunas|&Mapa do monitor",
                              "Resumos: &Resumo de Alertas|&Resumo de Mensagens|&Resumo de Macros|&Notificações Tavrin",
                              "Ferramentas: &Janela de mapa|&Configurar sistema|&Ver veículos no Google Earth"}));
        // The filter bar is checked by its title and the separator after it, "Filtro: ", which is
        // eight characters; its entries are not compared.
        QCOMPARE(barras.at(4).left(8), QStringLiteral("Filtro: "));
        QCOMPARE(j->toolBarResumos->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // Texts, shortcuts and status tips as the tables give them, for a sample of each table.
    void propriedadesDasAcoes_data()
    {
        // The first column is the action's object name, by which the test finds it. An empty
        // shortcut or tip is a value to check as well: the action must have none.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("atalho");
        QTest::addColumn<QString>("dica");
        QTest::newRow("manual") << "actManual" << "&Manual" << "" << "Manual do usuário NELVI";
        QTest::newRow("sobre") << "actSobre" << "&Sobre" << "" << "Sobre o NELVI";
        QTest::newRow("alertas") << "actAlertas" << "&Alertas" << "Ctrl+1" << "Janela para cadastro de alertas";
        QTest::newRow("comandos") << "actGrupoComandos" << "&Grupo de comandos" << "Ctrl+0" << "";
        QTest::newRow("areas avd") << "actConfiguracaoGrupoAreasAvd" << "&Configuração de Grupo de áreas AVD"
                                   << "Ctrl+Alt+0" << "Janela para configuração de grupos de áreas AVD";
        QTest::newRow("sequencia") << "actSequenciaMacroTd50" << "&Sequência de macro TD50/TavMDT" << "Ctrl+Shift+8"
                                   << "Janela para upload de sequência de macro TD50";
        QTest::newRow("tms3") << "actLayoutMacroTms3" << "&Layout Macro TMS3" << ""
                              << "Janela para cadastro de Layout Teclado TM1";
        QTest::newRow("justificativas") << "actJustificativas" << "Justificativas" << "" << "";
        QTest::newRow("log") << "actLogExpiracaoComando" << "De tempo de expiração de comando GPRS e satelital" << ""
                             << "Janela para log de tempo de expiração de comando GPRS e satelital";
    }

    void propriedadesDasAcoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, atalho);
        QFETCH(QString, dica);
        auto j = janela(false);
        auto* a = j->findChild<QAction*>(nome);
        QVERIFY(a);
        QCOMPARE(a->text(), texto);
        // The portable form reads "Ctrl+1" on each platform and in each language, where the native
        // form would vary.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), atalho);
        QCOMPARE(a->statusTip(), dica);
        // An icon made from a missing file is not null as an icon; the lack shows when a picture
        // is asked of it, so the check is on the pixmap.
        QVERIFY(!a->icon().pixmap(16).isNull());
    }

    // Every picture an action or menu shows is compiled in, the driving-time menus' too.
    void imagensExistem()
    {
        auto j = janela(true);
        // A vehicle of this model brings the driving-time menus, whose pictures would otherwise go
        // unseen.
        frota({{1, 0, 0}});
        concluirLogin(*j);
        int vistas = 0;
        for (QAction* a : j->findChildren<QAction*>()) {
            if (a->icon().isNull())
                continue;
            ++vistas;
            QVERIFY2(!a->icon().pixmap(16).isNull(), qPrintable(a->text()));
        }
        // Guards against passing with few icons looked at, as actions without an icon are skipped
        // above.
        QVERIFY(vistas > 60);
        QVERIFY(!j->menuJornada->icon().pixmap(16).isNull());
        QVERIFY(!j->menuConfiguracoesJornada->icon().pixmap(16).isNull());  // settings.gif
    }

    void atalhosDaJanela()
    {
        auto j = janela(false);
        QCOMPARE(j->atalhoMostrarVeiculo->key().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+G"));
        QCOMPARE(j->atalhoTextoLivreTd50->key().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+Shift+T"));
        QCOMPARE(j->atalhoFiltro->context(), Qt::WindowShortcut);
        // The filter shortcut selects the text already in the box, so that typing replaces it. The
        // signal is emitted directly, which spares the test the focus a key press needs.
        j->edtFiltro->setText(QStringLiteral("abc"));
        emit j->atalhoFiltro->activated();
        QCOMPARE(j->edtFiltro->selectedText(), QStringLiteral("abc"));
        QCOMPARE(j->actLogAssociacaoGruposVeiculos->data(), QVariant(46));
        QVERIFY(j->actSobre->isEnabled());
        QVERIFY(j->actManual->isEnabled());
        // The log entries open one window through their menu; logged out, they and the
        // windows' entries wait for a connection.
        QCOMPARE(j->menuLogs->actions().size(), 5);
        QVERIFY(!j->actLayoutTecladoTd40->isEnabled());
        for (QAction* a : j->menuLogs->actions())
            QVERIFY(!a->isEnabled());
        // Connected, built windows and routines have their actions enabled.
        j.reset();
        // The first window is destroyed before this one is built; assigning alone would have both
        // alive on the same m_conf for a while. The login is not finished here, so the enabling
        // checked below comes with the connection and not with the end of the login.
        j = janela(true);
        QVERIFY(j->actLayoutTecladoTd40->isEnabled());
        QVERIFY(j->actFrasesPersonalizadas->isEnabled());
        for (QAction* a : j->menuLogs->actions())
            QVERIFY(a->isEnabled());
    }

    void ordenacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("chave");
        // Accented letters lose their accent and soft hyphens vanish, while "&" and the capital
        // stay: the key still tells which entries have a mnemonic.
        QTest::newRow("soft hyphens") << "&Configurar í" + SH + "cone veí" + SH + "culo" << "&Configurar icone veiculo";
        QTest::newRow("cedilla") << "Ação" << "Acao";
        QTest::newRow("capital") << "Área" << "Area";
        QTest::newRow("ordinal") << "1º" << "1o";
        // The three bytes are U+FB01, the single character for "fi". It comes apart into two
        // letters, as the ordinal sign above becomes "o".
        QTest::newRow("ligature") << QString::fromUtf8("\xEF\xAC\x81m") << "fim";
        // A character that doesn't decompose into plain letters is dropped rather than replaced:
        // the sharp s leaves "Strae", and the euro sign leaves the space that followed it.
        QTest::newRow("sharp s") << "Straße" << "Strae";
        QTest::newRow("euro") << "€ 5" << " 5";
        QTest::newRow("empty") << "" << "";
    }

    void ordenacao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, chave);
        QCOMPARE(textoOrdenacao(texto), chave);
    }

    void comparacao()
    {
        // Actions without text, and null pointers, come first, and a text that begins another
        // comes before it. The pair tried in both directions shows a strict order, which a sort
        // needs.
        QAction vazia{QString()}, filtro(QStringLiteral("&Filtro")), colunas(QStringLiteral("&Filtro de Colunas"));
        QAction macros(QStringLiteral("&Resumo de Macros")), mensagens(QStringLiteral("&resumo de Mensagens"));
        QVERIFY(compararAcoesMenu(nullptr, &filtro));
        QVERIFY(compararAcoesMenu(&vazia, &filtro));
        QVERIFY(compararAcoesMenu(&filtro, &colunas));
        QVERIFY(!compararAcoesMenu(&colunas, &filtro));
        QVERIFY(compararAcoesMenu(&macros, &mensagens));
    }

    // The documented entries follow the fleet's families.
    void cadastroPorFamilia_data()
    {
        QTest::addColumn<QList<veiculoFamilia>>("veiculos");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        // The thirteen entries that depend on a family. Each row names those it expects, and the
        // rest of this list becomes its absent ones.
        const QStringList familias = {"&Alertas", "&Alertas AVD", "&Alertas RVS/LMU-800", "&Alertas Motos",
                                      "&Alertas Rondavelia", "&Alertas Mirabeck Light",
                                      "&Alertas Tavrin Caminhoneiro", "&Layout Macro TMS3", "&Macros TD50",
                                      "&Motorista", "&Jornada", "&Grupo de pontos embarcados", "&Layout AVL"};
        // The complement of a row's expected entries. For "tms3" that is the other twelve, so a
        // vehicle that brings in too much fails as surely as one that brings too little.
        const auto sem = [&](const QStringList& com) {
            QStringList r;
            for (const QString& f : familias)
                if (!com.contains(f))
                    r << f;
            return r;
        };
        const auto caso = [&](const char* nome, QList<veiculoFamilia> v, QStringList com) {
            QTest::newRow(nome) << v << com << sem(com);
        };
        // No vehicles at all: the family entries are all absent, yet the general entries added in
        // the test still have to be there.
        caso("none", {}, {});
        caso("mtc", {{0, 0, 0}}, {"&Alertas", "&Grupo de pontos embarcados", "&Layout AVL"});
        caso("mtc600", {{1, 0, 0}}, {"&Alertas AVD", "&Macros TD50", "&Motorista", "&Jornada"});
        caso("lmu", {{15, 0, 0}}, {"&Alertas AVD", "&Motorista", "&Jornada"});
        caso("rvs", {{3, 41, 0}}, {"&Alertas RVS/LMU-800", "&Grupo de pontos embarcados"});
        // The class decides within one model: 34 brings the Rondavelia alerts on top of what 41
        // brings.
        caso("rvs and rondavelia", {{3, 34, 0}}, {"&Alertas RVS/LMU-800", "&Alertas Rondavelia", "&Grupo de pontos embarcados"});
        caso("motos", {{2, 103, 0}}, {"&Alertas Motos"});
        caso("mirabeck", {{2, 107, 0}}, {"&Alertas Mirabeck Light"});
        caso("tavrin", {{2, 117, 0}}, {"&Alertas Tavrin Caminhoneiro"});
        caso("tms3", {{2, 0, 203}}, {"&Layout Macro TMS3"});
    }

    void cadastroPorFamilia()
    {
        QFETCH(QList<veiculoFamilia>, veiculos);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        auto j = janela(true);
        frota(veiculos);
        concluirLogin(*j);
        QCOMPARE(j->getEstadoLogin(), 1);
        // Leaves and structured entries together, since an expected name may be a leaf or the
        // title of a submenu, such as "&Jornada", and todas() gives no titles. The six names added
        // below are due whatever the fleet.
        const QStringList menu = todas(j->menuCadastro) + entradas(j->menuCadastro->actions());
        for (const QString& p : presentes + QStringList{"&Logins", "&Grupos de Veículos", "&Alterar senha",
                                                         "&Rota Embarcável", "&Rotograma Falado", "&Frases Personalizadas"})
            QVERIFY2(menu.join(QLatin1Char('|')).contains(p), qPrintable(p));
        for (const QString& a : ausentes) {
            // Absence is tested in two ways: as an exact leaf, so that "&Alertas" isn't mistaken
            // for "&Alertas AVD", and as a submenu title, recognised by the "[" that entradas()
            // puts after it.
            QVERIFY2(!todas(j->menuCadastro).contains(a), qPrintable(a));
            QVERIFY2(!menu.join(QLatin1Char('|')).contains(a + QLatin1Char('[')), qPrintable(a));
        }
    }

    // The whole "&Cadastro" of a fleet of classic terminals, sorted.
    void cadastroOrdenado()
    {
        auto j = janela(true);
        frota({{0, 0, 0}});
        concluirLogin(*j);
        // The order shows the sort key at work: "&Ação" compares as "&Acao" and so precedes
        // "&Alertas", and "&Grupo de" precedes "&Grupos de" because a space sorts before a letter.
        QCOMPARE(entradas(j->menuCadastro->actions()),
                 (QStringList{"&Ação Embarcada", "&Alertas", "&Alterar senha", "&Grupo de comandos",
                              "&Grupo de pontos embarcados", "&Grupos de Veículos", "&Layout AVL",
                              "&Layout de Teclado TD40", "&Layout Macro TMCD", "&Logins", "&Rota Embarcável",
                              "&Rotograma Falado[&Frases Personalizadas|&Rotograma Falado]"}));
    }

    // Every sorted menu, every family's entries in it, keeps the order of its shown texts in
    // each language: the entries that carry a mnemonic first, wherever the translation put it.
    void ordemNosIdiomas_data() { idiomas(); }

    void ordemNosIdiomas()
    {
        // Compares neighbours within a section, by the text as shown and not by the program's own
        // comparison of actions, so the two can disagree and be caught.
        QFETCH(QString, idioma);
        auto j = janelaNoIdioma(idioma);
        QVERIFY(j);
        // The text as the operator reads it, in sortable form: "&Filtro de Colunas" gives "filtro
        // de colunas". A doubled "&&" shows as one ampersand, so it is set aside as \x01 before
        // the single ones are removed, which would otherwise take both.
        const auto mostrado = [](const QAction* a) {
            return textoOrdenacao(QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                                      .remove(QLatin1Char('&'))).toLower();
        };
        // The menus the program sorts, each section between separators on its own.
        std::function<void(QMenu*)> conferir = [&](QMenu* menu) {
            // The entries since the last separator. The check is held in a std::function because
            // it calls itself for submenus, which a lambda held in auto can't do by name.
            QList<QAction*> secao;
            // Checks the section gathered so far and empties it. The loop starts at the second
            // entry, so a section of none or one passes.
            const auto fechar = [&] {
                for (int i = 1; i < secao.size(); ++i) {
                    const QAction* a = secao.at(i - 1);
                    const QAction* b = secao.at(i);
                    // A mnemonic is an "&" followed by something other than another "&". On
                    // booleans, ma > mb is true just when the first has one and the second hasn't,
                    // which is the order wanted; when they agree the shown texts decide. The
                    // comparison is strict, so two entries with the same text in a section fail.
                    const bool ma = a->text().contains(QRegularExpression(QStringLiteral("&[^&]")));
                    const bool mb = b->text().contains(QRegularExpression(QStringLiteral("&[^&]")));
                    QVERIFY2(ma > mb || (ma == mb && mostrado(a) < mostrado(b)),
                             qPrintable(menu->title() + QStringLiteral(": ") + a->text() + QStringLiteral(" > ")
                                        + b->text()));
                }
                secao.clear();
            };
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    fechar();
                else
                    secao << a;
                if (a->menu())
                    conferir(a->menu());
            }
            // No separator follows the last section, so it is closed by hand; without this it
            // would go unchecked.
            fechar();
        };
        for (QMenu* m : {j->menuCadastro, j->menuExibir, j->menuFerramentas, j->menuLogs})
            conferir(m);
        QVERIFY(todas(j->menuCadastro).size() > 40);
        // The source texts are Portuguese, so in the other languages a changed title shows that
        // the translation was really in use.
        QVERIFY(idioma == QLatin1String("pt_BR") || j->menuCadastro->title() != QLatin1String("&Cadastro"));
    }

    // Alt and a letter opens one menu of the bar in each language, whatever the fleet brought
    // into the menus: no two entries of the bar share their mnemonic.
    void mnemonicosDaBarra_data() { idiomas(); }
    void mnemonicosDaBarra()
    {
        QFETCH(QString, idioma);
        auto j = janelaNoIdioma(idioma);
        QVERIFY(j);
        QMap<QString, QString> vistos;
        QStringList repetidos;
        int comMnemonico = 0;
        for (QAction* a : j->menuBar()->actions()) {
            // Gives "Alt+A" for "&Arquivo" and nothing for "Chat-Online", which has no mnemonic.
            // Hidden entries are passed over, as their letter opens nothing.
            const QString tecla = QKeySequence::mnemonic(a->text()).toString();
            if (a->isSeparator() || !a->isVisible() || tecla.isEmpty())
                continue;
            ++comMnemonico;
            if (vistos.contains(tecla))
                repetidos << tecla + QStringLiteral(": ") + vistos.value(tecla) + QStringLiteral(", ") + a->text();
            vistos.insert(tecla, a->text());
        }
        // In Portuguese the bar has seven titles with a mnemonic, from "&Arquivo" to "A&juda". A
        // translation that lost one would otherwise pass as free of repeats.
        QVERIFY2(comMnemonico >= 7, qPrintable(QString::number(comMnemonico)));
        QVERIFY2(repetidos.isEmpty(), qPrintable(repetidos.join('\n')));
    }

    // A logoff and a login with another fleet offer only the new fleet's windows.
    void outraFrotaDepoisDoLogoff()
    {
        auto j = janela(true);
        // One vehicle for the driving-time menus and one for the motorcycle alerts: both have to
        // be gone after the second login.
        frota({{1, 0, 0}, {2, 103, 0}});
        concluirLogin(*j);
        QVERIFY(todas(j->menuCadastro).contains(QStringLiteral("&Alertas Motos")));
        // The driving-time menus exist only for a fleet that needs them; for others the pointer is
        // null, so tests check the pointer before what it holds.
        QVERIFY(j->menuJornada);
        QCOMPARE(entradas(j->menuAdministracaoJornada->actions()),
                 (QStringList{"Justificativas", "Justificativas de Ausencia", "Manutenção de Ponto"}));
        for (QAction* a : j->menuAdministracaoJornada->actions())
            QVERIFY(a->isEnabled());
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();  // logoff
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(j->menuCadastro->actions().isEmpty());
        // The menu was destroyed and its pointer cleared, not just emptied.
        QVERIFY(!j->menuRelatoriosJornada);

        QTimer::singleShot(0, j->janLogin, [&] {
            j->janLogin->ledtUsuario->setText(QStringLiteral("teste"));
            j->janLogin->ledtLogin->setText(QStringLiteral("teste"));
            j->janLogin->ledtSenha->setText(QStringLiteral("teste"));
            j->janLogin->btnOk->click();
        });
        j->logar();
        // The simulator of init() stays silent on the second login as well, so it stops under way
        // and the chain is finished by hand once the new fleet is in.
        QTRY_COMPARE(j->getEstadoLogin(), 2);
        frota({{2, 106, 0}});
        concluirLogin(*j);
        const QStringList menu = todas(j->menuCadastro);
        QVERIFY(menu.contains(QStringLiteral("&Alertas Rondavelia")));
        QVERIFY(!menu.contains(QStringLiteral("&Alertas Motos")));
        QVERIFY(!menu.contains(QStringLiteral("&Alertas AVD")));
        QVERIFY(!j->menuJornada);
        // A menu filled again without being emptied would hold the general entries twice, which
        // contains() would not notice.
        QCOMPARE(menu.count(QStringLiteral("&Logins")), 1);
    }

    // The whole login chain at the simulator builds the menus from the fleet it sends; a logoff
    // and a login with another fleet leave none of the first fleet's entries.
    void familiasPeloSimulador()
    {
        novoSimulador({QStringLiteral("Motos"), QStringLiteral("MTC600")});
        auto j = janela(true);
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QStringList menu = todas(j->menuCadastro);
        QVERIFY(menu.contains(QStringLiteral("&Alertas Motos")));
        QVERIFY(menu.contains(QStringLiteral("&Alertas AVD")));
        QVERIFY(!menu.contains(QStringLiteral("&Alertas Rondavelia")));
        QVERIFY(!menu.contains(QStringLiteral("&Layout Macro TMS3")));
        QVERIFY(j->menuJornada);
        // The report definitions come from the simulator, not the fleet, so the count is the same
        // after the second login; a larger one there would mean that reports of the first were
        // left.
        QCOMPARE(entradas(j->menuRelatorios->actions()).size(), 12);

        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(j->menuRelatorios->actions().isEmpty());

        // Swapped while the window lives but is logged off. Its old connections belong to the
        // first session, and the next login goes to the port set here.
        novoSimulador({QStringLiteral("Rondavelia")});
        responderLogin(*j);
        j->logar();
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        menu = todas(j->menuCadastro);
        QVERIFY(menu.contains(QStringLiteral("&Alertas Rondavelia")));
        QVERIFY(!menu.contains(QStringLiteral("&Alertas Motos")));
        QVERIFY(!menu.contains(QStringLiteral("&Alertas AVD")));
        QVERIFY(!j->menuJornada);
        QCOMPARE(entradas(j->menuRelatorios->actions()).size(), 12);
    }

    // An occurrence of an expired command: its log lines, and its pop-up when the option is on.
    void comandoExpiradoPeloSimulador()
    {
        novoSimulador({QStringLiteral("MTC")});
        auto j = janela(true);
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QVERIFY(logDaSessaoCompleto(*j));
        m_conf->setGerarPopUp(true);
        m_caixas->caixas.clear();
        simOcorrencia o;
        o.id = 900001;
        // A vehicle the simulator has sent at the login, so that the log line can name its plate.
        o.veiculo = m_sim->frota().veiculos().first().id;
        o.evento = 4;
        o.combinado = o.condicao = o.acao = QStringLiteral("A1");
        o.data = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
        m_sim->enviarEvento(m_sim->conexaoEventos(), 6, 77, simFrota::eventoOcorrencia(o));
        // The size is tested first, as the log may still be short while this is retried. With the
        // newest line on top, an event's title is at 0 and its text at 1.
        QTRY_VERIFY(linhas(*j).size() > 1 && linhas(*j).at(0) == QStringLiteral("Novo Alerta:"));
        QVERIFY(linhas(*j).at(1).startsWith(QStringLiteral("Nova Ocorrência: ")
                                            + m_sim->frota().veiculos().first().placa));
        // (The answer to the expiry-time request of the login has no reader yet: its own pop-up.)
        const auto expirado = [&] {
            // Picked by title, since other pop-ups may come before it. The result is empty until
            // the box is recorded, which is what the wait below retries on.
            for (const caixaGravada& c : m_caixas->caixas)
                if (c.titulo == QStringLiteral("Comando expirado"))
                    return c.texto;
            return QString();
        };
        QTRY_VERIFY(!expirado().isEmpty());
        QCOMPARE(expirado(), QStringLiteral("<html><body><font size=\"4\">A1</font></body></html>"));
    }

    // Event 7 as the service sends it: the letter "V" (seen) is logged as seen, any other as
    // concluded (a concluded occurrence leaves the store first: no plate then).
    void atualizacaoDeOcorrenciaPeloSimulador()
    {
        novoSimulador({QStringLiteral("MTC")});
        auto j = janela(true);
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QVERIFY(logDaSessaoCompleto(*j));
        simOcorrencia o;
        o.id = 900002;
        o.veiculo = m_sim->frota().veiculos().first().id;
        o.evento = 5;
        o.combinado = o.condicao = o.acao = QStringLiteral("A1");
        o.data = QDateTime::currentDateTimeUtc();
        m_sim->enviarEvento(m_sim->conexaoEventos(), 6, 78, simFrota::eventoOcorrencia(o));
        // The occurrence has to be in the store before it is updated, because the log line takes
        // the plate from it. Sending the update at once could overtake the store.
        QTRY_VERIFY(m_conf->getOcorrencia(o.id).getOcooid() == o.id);
        const QString placa = m_sim->frota().veiculos().first().placa;
        // Builds the payload field by field in the order it is read, starting with the 64-bit id
        // and the letter as one byte. The same occurrence is updated twice, with another letter
        // and ticket each time.
        const auto atualizacao = [&](char letra, uint16_t ticket) {
            m_sim->enviarEvento(m_sim->conexaoEventos(), 7, ticket,
                                simcodec::construtor()
                                    .u64(o.id).u8(uint8_t(letra)).texto(o.combinado).texto(QStringLiteral("teste"))
                                    .texto(QStringLiteral("2024-01-15 10:00:00")).u32(o.evento).texto(QString()).u32(0)
                                    .bytes());
        };
        atualizacao('V', 79);
        QTRY_VERIFY(linhas(*j).size() > 1 && linhas(*j).at(1).startsWith(QStringLiteral("Atualização de Ocorrência")));
        QCOMPARE(linhas(*j).mid(0, 2), (QStringList{"Novo Alerta:", "Atualização de Ocorrência: " + placa + " Visualizado"}));
        atualizacao('C', 80);
        // The word is logged with a soft hyphen inside, so the expected text needs it too. Only
        // the end is compared, as the plate is gone from the line by then.
        QTRY_VERIFY(linhas(*j).at(1).endsWith(QStringLiteral("Concluí\u00ADdo")));
    }

    void jornadaDeGerenciadora()
    {
        auto j = janela(true);
        frota({{1, 0, 0}});
        // Set before the login ends, because the menus are built then and leave out the entries a
        // managing company can't use.
        m_conf->setGerenciadora(true);
        concluirLogin(*j);
        QVERIFY(j->menuJornada);
        QVERIFY(!j->menuAdministracaoJornada);
        const QStringList menu = todas(j->menuCadastro);
        QVERIFY(!menu.contains(QStringLiteral("&Vinculo de Regras a Grupos")));
        QVERIFY(!menu.contains(QStringLiteral("&Vínculo Motoristas Grupo")));
        QVERIFY(menu.contains(QStringLiteral("&Regras")));
        // Called directly: the entry is in the menu, and the refusal comes from the routine
        // itself, as a box.
        j->regrasTempoDirecao();
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Função indisponível para Gerenciadoras"));
    }

    void menusDeRelatorio()
    {
        auto j = janela(true);
        frota({{1, 0, 0}});
        // Inserted out of order, so the sorted menus below can't come from the order of the rows.
        // "Áreas" leads because it sorts as "Areas".
        relatorio(QStringLiteral("3"), QStringLiteral("Velocidade"));
        relatorio(QStringLiteral("1"), QStringLiteral("Áreas"));
        relatorio(QStringLiteral("2"), QStringLiteral("Eventos"));
        relatorio(QStringLiteral("9"), QStringLiteral("Fora do menu"), QStringLiteral("1"));
        relatorio(QStringLiteral("45"), QStringLiteral("Jornada diária"));
        relatorio(QStringLiteral("47"), QStringLiteral("Jornada mensal"));
        concluirLogin(*j);
        QCOMPARE(entradas(j->menuRelatorios->actions()), (QStringList{"Áreas", "Eventos", "Velocidade"}));
        // The end of the login sorts "&Cadastro" with its submenus.
        QCOMPARE(entradas(j->menuRelatoriosJornada->actions()),
                 (QStringList{"&Relatórios Gerados", "Jornada diária", "Jornada mensal"}));
        // The action carries the report's id as text, which tells the definition behind it; here
        // the first entry is "Áreas", inserted with id 1.
        QCOMPARE(j->menuRelatorios->actions().first()->data(), QVariant(QStringLiteral("1")));
        // A managing company does not see the driving-time reports 45, 47, 48 and 50.
        m_conf->setGerenciadora(true);
        // Changes the menus already built instead of rebuilding them: hidden actions stay in the
        // list, so the positions of the sorted order still hold below.
        j->verificarExibicaoRelatorios_direcao();
        QVERIFY(j->menuRelatoriosJornada->actions().at(0)->isVisible());
        QVERIFY(!j->menuRelatoriosJornada->actions().at(1)->isVisible());
        QVERIFY(!j->menuRelatoriosJornada->actions().at(2)->isVisible());
    }

    void relatoriosNoModoConfiguracao()
    {
        // Set before the window is built, so that construction and login both run in configuration
        // mode.
        m_conf->setLoginAdministrador(true);
        auto j = janela(true);
        frota({{1, 0, 0}});
        relatorio(QStringLiteral("2"), QStringLiteral("Eventos"));
        relatorio(QStringLiteral("3"), QStringLiteral("Velocidade"));
        relatorio(QStringLiteral("45"), QStringLiteral("Jornada diária"));
        relatorio(QStringLiteral("47"), QStringLiteral("Jornada mensal"));
        concluirLogin(*j);
        // Of the four definitions, 3 and 45 remain and 2 and 47 are left out. The driving-time
        // menu also lacks "&Relatórios Gerados", which the ordinary login puts in.
        QCOMPARE(entradas(j->menuRelatorios->actions()), QStringList{"Velocidade"});
        QCOMPARE(entradas(j->menuRelatoriosJornada->actions()), QStringList{"Jornada diária"});
        QVERIFY(!j->menuRelatoriosJornada->isEnabled());
        // Configuration mode offers the registrations, not the summaries or the globe viewer.
        for (QAction* a : {j->actLogRestricaoAlertaAcao, j->actLogErroEmbarqueAcaoAvd, j->actUploadPontosReferencia,
                           j->actEmbarqueMotoristas})
            QVERIFY(frmMain::acaoHabilitada(a));
        for (QAction* a : {j->actResumoAlertas, j->actGoogleEarth, j->actBarraResumos, j->actConfigurarIconeVeiculo})
            QVERIFY(!frmMain::acaoHabilitada(a));
        QVERIFY(!j->actChatOnline->isVisible());
    }

    // Accepted, refused and unreadable answers from the service, as the log and boxes show them.
    void resultadosDeComandos()
    {
        auto j = janela(true);
        // A command the dispatcher answers generically.
        const tcpClient::pedido bloquear{"bloquear", 9, "U"};
        // The description is asked of the same table the program uses, so the test holds whatever
        // the wording.
        const QString descricao = comandos::descricaoComando(9);
        j->tcpClientPrincipal->requisitar(bloquear, j.get(), QVariant(), {5u});
        QTRY_VERIFY(log(*j).contains(QStringLiteral("Comando aceito pelo servidor:")));
        // A message of several lines goes in as a block, with its title above its description even
        // though the log runs newest first.
        QCOMPARE(linhas(*j).mid(0, 2), (QStringList{"Comando aceito pelo servidor:", descricao}));

        m_sim->roteiroRecusar(9, QStringLiteral("Veículo sem permissão"));
        j->tcpClientPrincipal->requisitar(bloquear, j.get(), QVariant(), {5u});
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.at(0).icone, QMessageBox::Critical);
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Comando recusado"));
        QCOMPARE(m_caixas->caixas.at(0).texto, QStringLiteral("Veículo sem permissão"));
        // A refusal is reported twice, in a critical box and in the log, where the service's
        // reason is a third line under the description.
        QCOMPARE(linhas(*j).mid(0, 3),
                 (QStringList{"Comando recusado pelo servidor:", descricao, "Veículo sem permissão"}));
        // The service's text is markup: a line break shows as one.
        m_sim->roteiroRecusar(9, QStringLiteral("linha 1<br>linha 2"));
        j->tcpClientPrincipal->requisitar(bloquear, j.get(), QVariant(), {5u});
        QTRY_COMPARE(m_caixas->caixas.size(), 2);
        QVERIFY(log(*j).contains(QStringLiteral("linha 1\nlinha 2")));
        // Back to one box, so the wait for two further down is met by the pop-up alone.
        m_caixas->caixas.removeLast();

        // An answer no handler can read becomes a pop-up, shown by the pop-up timer.
        j->tcpClientPrincipal->aguardarResposta(690, 1);
        // An empty body for a command that the client was told to expect: there is a handler for
        // the answer, but nothing in it to read.
        m_sim->responder(m_sim->recebidos().last().conexao, 690, 1, QByteArray());
        QTRY_COMPARE(m_caixas->caixas.size(), 2);
        QCOMPARE(m_caixas->caixas.at(1).icone, QMessageBox::Information);
        QCOMPARE(m_caixas->caixas.at(1).titulo, QStringLiteral("Resposta inesperada do servidor"));
    }

    void aceitesComAcaoPropriaOuSilenciosos()
    {
        auto j = janela(false);
        // Taken after the window is built, since construction may have logged lines of its own.
        // Commands 26 and 85 must leave this count as it is.
        const int antes = linhas(*j).size();
        j->comandoAceito(26, 1);
        j->comandoAceito(85, 1);
        QCOMPARE(linhas(*j).size(), antes);
        // An ordinary acceptance adds two lines, a title and the command's description.
        j->comandoAceito(15, 1);
        QVERIFY(!j->janRelatorioPosicoes->isVisible());  // no report waited for it
        QCOMPARE(linhas(*j).size(), antes + 2);
        QSignalSpy fechar(m_conf.get(), SIGNAL(closeLoadScreen()));
        // This failure closes the loading screen and is logged, but raises no box.
        j->comandoComErro(82, 1, QStringLiteral("falhou"));
        QCOMPARE(fechar.count(), 1);
        QCOMPARE(linhas(*j).first(), QStringLiteral("Falha no comando:"));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void eventosDoServidor_data()
    {
        // An empty text means that the event has to pass without a line in the log.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QString>("texto");
        // The first value is left out of the line, and the others are joined with " - ".
        QTest::newRow("customer") << 1 << QVariantList{1, "Cliente A", "1234", "Rua B"}
                                  << "Alerta de atualização de cadastro de clientes: Cliente A - 1234 - Rua B";
        QTest::newRow("vehicle") << 2 << QVariantList{} << "";
        QTest::newRow("customer removed") << 3 << QVariantList{} << "Alerta de remoção de cadastro de clientes";
        QTest::newRow("vehicle removed") << 4 << QVariantList{}
                                         << "Alerta de remoção de cadastro de veí\u00adculos";
        QTest::newRow("position") << 5 << QVariantList{} << "";
        QTest::newRow("seen") << 7 << QVariantList{qulonglong(77), "V"} << "Atualização de Ocorrência: ABC1234 Visualizado";
        // The letter as the integer the event carries.
        QTest::newRow("seen, 86") << 7 << QVariantList{qulonglong(77), 86} << "Atualização de Ocorrência: ABC1234 Visualizado";
        QTest::newRow("seen, byte 86") << 7 << QVariantList{qulonglong(77), QVariant::fromValue(uchar(86))}
                                       << "Atualização de Ocorrência: ABC1234 Visualizado";
        QTest::newRow("concluded, 67") << 7 << QVariantList{qulonglong(77), int('C')}
                                       << "Atualização de Ocorrência: ABC1234 Concluí\u00addo";
        // Occurrence 78 is not in the store, so there is no plate and two spaces stand side by
        // side in the line.
        QTest::newRow("concluded, unknown") << 7 << QVariantList{qulonglong(78), "C"}
                                            << "Atualização de Ocorrência:  Concluí\u00addo";
        QTest::newRow("unknown code") << 9 << QVariantList{} << "Alerta desconhecido";
    }

    void eventosDoServidor()
    {
        QFETCH(int, codigo);
        QFETCH(QVariantList, valores);
        QFETCH(QString, texto);
        auto j = janela(false);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
        QVERIFY(q.exec(QStringLiteral("insert into veiculo (veioid, veiplaca) values (3, 'ABC1234')")));
        // The chain from an event to its plate: occurrence 77 points at vehicle 3, whose plate is
        // ABC1234.
        QVERIFY(q.exec(QStringLiteral("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf) values (77, 3, 'x')")));
        const int antes = linhas(*j).size();
        j->novoEvento(uint16_t(codigo), valores);
        if (texto.isEmpty()) {
            QCOMPARE(linhas(*j).size(), antes);
            return;
        }
        QCOMPARE(linhas(*j).mid(0, 2), (QStringList{"Novo Alerta:", texto}));
    }

    void popupsEmOrdem()
    {
        auto j = janela(false);
        // In a pop-up's text "^" stands for a space and "|" for a line break: "um^dois|três" is
        // shown as "um dois" over "três".
        j->novoEvento(8, {QStringLiteral("Pop-up"), QStringLiteral("um^dois|três")});
        j->novoEvento(8, {QStringLiteral("Comando expirado"), QStringLiteral("Bloqueio")});
        // Pop-ups are queued and shown later by a timer, so nothing may be up right after the
        // events. Waiting for both and then comparing positions shows that they come out in order
        // of arrival.
        QVERIFY(m_caixas->caixas.isEmpty());
        QTRY_COMPARE(m_caixas->caixas.size(), 2);
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Pop-up"));
        QCOMPARE(m_caixas->caixas.at(0).texto,
                 QStringLiteral("<html><body><font size=\"4\">um dois<br>três</font></body></html>"));
        QCOMPARE(m_caixas->caixas.at(1).titulo, QStringLiteral("Comando expirado"));
        QVERIFY(j->timerPopup->isActive());
    }

    void contadorDeNotificacoesEResumo()
    {
        auto j = janela(false);
        j->atualizarNotificacoes(3);
        QCOMPARE(j->actNotificacoes->iconText(), QStringLiteral("3"));
        // The argument is added to the counter, not set. As an unsigned 32-bit value, -1 is
        // 4294967295, and 3 plus that wraps round to 2, so the same call also counts down.
        j->atualizarNotificacoes(uint32_t(-1));
        QCOMPARE(j->actNotificacoes->iconText(), QStringLiteral("2"));
        dadosOcorrencia o;
        // Ten signals in one turn of the event loop. The rebuild is put off to the next turn and
        // done once for the lot, so a burst of occurrences doesn't rebuild the summaries ten
        // times.
        for (int i = 0; i < 10; ++i)
            emit m_conf->atualizarOcorrencia(o);
        QCoreApplication::processEvents();
        QCOMPARE(j->reconstrucoesResumo, 1);
    }

    // The three summaries count the store's occurrences by kind into their lists and action
    // texts; a line clicked narrows the grid to its vehicles.
    void resumosContamEFiltram()
    {
        auto j = janela(false);
        const QString dt = QStringLiteral("2024-01-15 12:00:00");
        QList<dadosOcorrencia> lista;
        // The number after the texts is the kind: the 6s and the 0 count as alerts, the 2 as a
        // message, and none of them is a macro. That gives 3, 1 and 0 on the actions.
        lista << dadosOcorrencia(1, 10, "Velocidade > 80", "", "", dt, "", "", 6, "", "", 0)
              << dadosOcorrencia(2, 11, "Velocidade > 80", "", "", dt, "", "", 6, "", "", 0)
              << dadosOcorrencia(3, 12, "Panico", "", "", dt, "", "", 0, "", "", 0)
              << dadosOcorrencia(4, 10, "Texto livre ola", "", "", dt, "", "", 2, "", "", 0);
        m_conf->insOcorrenciasCargaInicial(lista);
        QTRY_COMPARE(j->actResumoAlertas->iconText(), QStringLiteral("3"));
        QCOMPARE(j->actResumoMensagens->iconText(), QStringLiteral("1"));
        QCOMPARE(j->actResumoMacros->iconText(), QStringLiteral("0"));
        // Equal texts share a line, so three alerts make two lines, the first standing for two
        // occurrences.
        QCOMPARE(j->lstResumoAlertas->count(), 2);
        QCOMPARE(j->lstResumoMensagens->count(), 1);
        QListWidgetItem* primeira = j->lstResumoAlertas->item(0);  // largest count first
        QCOMPARE(primeira->data(Qt::UserRole).toString(), QStringLiteral("Velocidade > 80"));
        // A line is selected in another list first, to show that choosing an alert clears it: one
        // summary at a time narrows the grid.
        j->lstResumoMensagens->setCurrentRow(0);
        j->eventoSelecionado(primeira);
        QCOMPARE(j->monitor->getFiltroResumo(), (QList<uint32_t>{10, 11}));
        QVERIFY(j->lstResumoMensagens->selectedItems().isEmpty());
    }

    void sobreManualEAparencia()
    {
        auto j = janela(false);
        j->sobre();
        QVERIFY(m_caixas->caixas.last().sobre);
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Sobre o NELVI"));
        QVERIFY(m_caixas->caixas.last().texto.contains(QStringLiteral("4.32.0")));
        QVERIFY(m_caixas->caixas.last().texto.contains(QString::fromLatin1(qVersion())));
        // The brand is read when the box is made, so a change takes effect on the next call
        // without a new window. The manual's title below stays the same under it.
        m_conf->setLookAndFeel(3);
        j->sobre();
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Sobre o Orlandivex"));
        j->manual();
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Manual do usuário do NELVI"));
        QVERIFY(m_caixas->caixas.last().texto.contains(QStringLiteral("<a href=")));
        m_conf->setNotificaLf(true);
        // With no tick queued the recorder answers "not ticked", and the notice stays on. The
        // second call has the tick, which switches the notice off.
        j->notificarLookAndFeel();
        QVERIFY(m_conf->getNotificaLf());
        m_caixas->marcas << true;
        j->notificarLookAndFeel();
        QVERIFY(!m_conf->getNotificaLf());
        QVERIFY(m_caixas->caixas.last().texto.endsWith(QStringLiteral("Não exibir novamente")));

        // The login's message box carries the brand's picture; the parent brand's the standard icon.
        const struct {
            uint16_t aparencia;
            const char* figura;
        } marcas[] = {{0, ":/main/imagens/nelvi.png"}, {3, ":/main/imagens/logo_orlandivex.png"}, {2, nullptr}};
        for (const auto& m : marcas) {
            m_conf->setLookAndFeel(m.aparencia);
            // Cleared per brand, so value(0) is this round's box; had none been shown, it would be
            // an empty record and the title check would fail.
            m_caixas->caixas.clear();
            j->loginAceito(1, QStringLiteral("Bem-vindo"));
            const caixaGravada c = m_caixas->caixas.value(0);
            QCOMPARE(c.titulo, QStringLiteral("Aviso"));
            QCOMPARE(c.icone, m.figura ? QMessageBox::NoIcon : QMessageBox::Information);
            // Compared as images, because pixmaps have no comparison by content.
            QCOMPARE(c.figura, m.figura ? QPixmap(QString::fromLatin1(m.figura)).toImage() : QImage());
            // If the picture couldn't be loaded, both sides above would be null images and equal,
            // so its presence is checked separately.
            QVERIFY(m.figura == nullptr || !c.figura.isNull());
        }
        m_conf->setLookAndFeel(0);
    }

    void tabelasDosRelatorios()
    {
        // The lists run in parallel, one entry per row. They are passed as notes, dates and
        // logins, and shown as date, login and note.
        QCOMPARE(relatorioTexto::notas({"n1", "n2"}, {"d1", "d2"}, {"l1", "l2"}),
                 QStringLiteral("<html><table border='2'><tr><td>Data</td><td>Login</td><td>Nota</td></tr>"
                                "<tr><td>d1</td><td>l1</td><td>n1</td></tr><tr><td>d2</td><td>l2</td><td>n2</td></tr>"
                                "</table></html>"));
        // A shorter list leaves its cells empty instead of dropping the row: there is no origin
        // here. Markup in a message goes into the table as it is.
        QCOMPARE(relatorioTexto::mensagens({"d"}, {"<b>oi</b>"}, {}),
                 QStringLiteral("<html><table border='2'><tr><b><td>Data Envio</td><td>Mensagem</td><td>Origem</td>"
                                "</b></tr><tr><td>d</td><td><b>oi</b></td><td></td></tr></table></html>"));
        const QString panico = relatorioTexto::panicoTeste(
            {{"C", "AAA1", "t", "10", "Sim", "SP", "X", "R"}, {"C", "BBB2", "t", "0", "Não", "SP", "X", "R"}});
        QVERIFY(panico.contains(QStringLiteral("<tr class=\"fonte line2\"><td>C</td><td>AAA1</td><td>t</td>"
                                               "<td align=\"center\">10</td><td align=\"center\">Sim</td>"
                                               "<td align=\"center\">SP</td><td>X</td><td>R</td></tr>")));
        QVERIFY(panico.contains(QStringLiteral("<tr class=\"fonte line1\"><td>C</td><td>BBB2</td>")));
        // With no rows the report is a sentence saying so and not an empty table.
        QVERIFY(relatorioTexto::panicoTeste({}).contains(QStringLiteral("Não há nenhum veículo em teste de pânico.")));
        QVERIFY(panico.contains(QStringLiteral("<th>Município</th>")));
    }

    // A long report is read and laid out off the event loop, a timer ticking meanwhile, and
    // shows what the same text set on the spot shows; a window closed before its text is in
    // goes without it.
    void relatorioLongoForaDoLaco()
    {
        // 600 rows make the text longer than kCurta, above which it is laid out by a worker; the
        // check after it makes sure that this path is the one under test.
        QList<QStringList> linhas;
        for (int i = 0; i < 600; ++i)
            linhas << QStringList{"Cliente", QStringLiteral("ABC%1").arg(i), "t", "10", "Sim", "SP", "X", "R"};
        const QString html = relatorioTexto::panicoTeste(linhas);
        QVERIFY(html.size() > documentosPagina::kCurta);
        {
            // Destroyed at the end of this block while its layout is still being made, so the
            // worker's result arrives to find no window.
            frmRelatorioTexto fechada(nullptr, relatorioTexto::tituloPanicoTeste(), html);
            fechada.show();
            QCoreApplication::processEvents();  // its layout under way
        }
        frmRelatorioTexto janela(nullptr, relatorioTexto::tituloPanicoTeste(), html);
        janela.resize(700, 500);
        int voltas = 0;
        // A zero timer ticks on each turn of the event loop. More than one tick before the text is
        // in means that the loop kept running during the layout.
        QTimer tique;
        connect(&tique, &QTimer::timeout, [&] { ++voltas; });
        tique.start(0);
        janela.show();
        // Straight after show() no turn of the loop has passed, so the result can't have been
        // taken over yet and html() is still empty.
        QVERIFY(!janela.textoPronto());
        QVERIFY(janela.html().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(janela.textoPronto(), kEspera);
        QVERIFY(voltas > 1);
        // The reference: the same text set in a plain editor on the spot.
        QTextEdit plano;
        plano.setReadOnly(true);
        plano.setHtml(html);
        auto* texto = janela.findChild<visorDocumento*>();
        QCOMPARE(texto->toPlainText(), plano.toPlainText());
        QCOMPARE(janela.html(), plano.toHtml());
        QTRY_VERIFY(texto->verticalScrollBar()->isVisible());  // shown on the layout request that follows
        // The scroll bar takes width from the viewport, so the text has to be laid out for what is
        // left beside it.
        QTRY_COMPARE(texto->document()->textWidth(), qreal(texto->viewport()->width()));

        // A new width lays it out again on the worker.
        const QTextDocument* antes = texto->document();
        // The new layout arrives as a different document that takes the old one's place, so a
        // changed pointer tells when it is in.
        janela.resize(900, 500);
        QTRY_VERIFY_WITH_TIMEOUT(texto->document() != antes, kEspera);
        QCOMPARE(texto->document()->textWidth(), qreal(texto->viewport()->width()));
        QCOMPARE(texto->toPlainText(), plano.toPlainText());
    }

    // Short or long, the report looks, scrolls and copies as a read-only text edit shows it.
    void mesmoAspectoDoEditor_data()
    {
        // One short text and one of 600 rows whose last cell is a long run without spaces, which
        // puts the column widths to the test.
        QTest::addColumn<QString>("html");
        QTest::newRow("short notes") << relatorioTexto::notas({"nota um", "nota dois"}, {"d1", "d2"}, {"l1", "l2"});
        QList<QStringList> linhas;
        for (int i = 0; i < 600; ++i)
            linhas << QStringList{"Cliente", QStringLiteral("ABC%1").arg(i), "t", "10", "Sim", "SP", "X",
                                  QStringLiteral("Rua comprida_sem_espacos_%1_que_nao_cabe_na_coluna").arg(i)};
        QTest::newRow("long panic test") << relatorioTexto::panicoTeste(linhas);
    }
    void mesmoAspectoDoEditor()
    {
        QFETCH(QString, html);
        // The title plays no part in the comparison, so both rows use the same one.
        frmRelatorioTexto janela(nullptr, relatorioTexto::tituloPanicoTeste(), html);
        janela.resize(700, 500);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela, kEspera));
        QTRY_VERIFY_WITH_TIMEOUT(janela.textoPronto(), kEspera);
        auto* visor = janela.findChild<visorDocumento*>();
        // The scroll bar follows its range on the layout request after the text is in.
        QTRY_VERIFY(visor->verticalScrollBar()->isVisible() == (visor->verticalScrollBar()->maximum() > 0));

        // Laid out once at the width it is shown at, as the long text always was: a table's
        // columns depend on the widths it was laid out at before.
        QTextEdit editor;
        editor.setReadOnly(true);
        editor.resize(visor->size());
        // The bar is forced to the viewer's state before the text is set, so the first layout
        // already has the right viewport width. Left to decide for itself, the editor would lay
        // out once without the bar and again with it. The policy goes back to normal afterwards,
        // when the width no longer changes.
        editor.setVerticalScrollBarPolicy(visor->verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kEspera));
        editor.setHtml(html);
        editor.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Sizes and texts are compared before the pictures, so a difference is first reported in
        // terms that say where it lies.
        QCOMPARE(visor->viewport()->size(), editor.viewport()->size());
        QCOMPARE(visor->document()->size(), editor.document()->size());
        QCOMPARE(visor->toPlainText(), editor.toPlainText());
        QCOMPARE(janela.html(), editor.toHtml());
        // The editor updates its range when its layout is processed, hence the retry. Equal maxima
        // are also what makes the half-way positions below the same place in both; a short text
        // has a maximum of 0 and stays at the top.
        QTRY_COMPARE(editor.verticalScrollBar()->maximum(), visor->verticalScrollBar()->maximum());
        QCOMPARE(visor->viewport()->grab().toImage(), editor.viewport()->grab().toImage());
        visor->verticalScrollBar()->setValue(visor->verticalScrollBar()->maximum() / 2);
        editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
        QCOMPARE(visor->viewport()->grab().toImage(), editor.viewport()->grab().toImage());

        // Key presses are handled by the focused widget, and the two sequences then take the same
        // path as an operator's. The clipboard has to hold what the editor gives as plain text.
        visor->setFocus();
        QTest::keySequence(visor, QKeySequence::SelectAll);
        QTest::keySequence(visor, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), editor.toPlainText());
    }

    // Only the grid's answers open a window; the window shows the answer.
    void janelaDeRelatorio()
    {
        auto j = janela(false);
        QString visto;
        // Armed once for both calls below. The first opens nothing and runs no event loop, so the
        // timer is still pending and `visto` stays empty; it fires inside the modal loop of the
        // second, reads the report and closes it so that the call can return.
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<frmRelatorioTexto*>(QApplication::activeModalWidget())) {
                visto = w->html();
                w->close();
            }
        });
        // The ticket remembers who asked. The main window did here, so the answer opens nothing;
        // with the grid as the asker, the same call shows the report.
        j->getNotasOk(m_conf->novoComando(9, QVariant(), j.get()), {"outra"}, {"d"}, {"l"});
        QVERIFY(visto.isEmpty());
        j->getNotasOk(m_conf->novoComando(9, QVariant(), j->monitor), {"nota um"}, {"d"}, {"l"});
        QVERIFY(visto.contains(QStringLiteral("nota um")));
    }
};

// Makes the application object that the windows need and runs the test class. The moc output is
// included below it because a Q_OBJECT class defined in a source file has to be complete before
// that code is compiled.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
