// The live stream beside what the operator opens: a key or click that comes while a connection
// is being read opens its question, dialog or menu from the event loop, never inside the read,
// and the events go on being read and acknowledged while it is up. The input comes as the
// window system delivers it (queued, taken by whichever loop turns next), the boxes and dialogs
// are the real ones.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <utility>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <qpa/qwindowsysteminterface.h>

#include "ambienteteste.h"
#include "baseteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simgeografia.h"
#include "janelasim.h"
#include "sessaosim.h"
#include "simcodec.h"
#include "net/fontebytes.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/corrotina.h"
#include "ui/admin/frmconfig.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/frmprogresso.h"

namespace {

using entrega = QWindowSystemInterface::AsynchronousDelivery;

// A key as the window system hands it in: queued, for the next turn of any loop.
void teclaNaFila(QWindow* janela, int tecla, Qt::KeyboardModifiers mods)
{
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyPress, tecla, mods);
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyRelease, tecla, mods);
}

// A click of `botao` on `alvo` at `ponto` (its own coordinates), queued the same way.
void cliqueNaFila(QWidget* alvo, const QPoint& ponto, Qt::MouseButton botao)
{
    QWidget* topo = alvo->window();
    QWindow* janela = topo->windowHandle();
    const QPointF local = alvo->mapTo(topo, ponto);
    const QPointF global = alvo->mapToGlobal(ponto);
    QWindowSystemInterface::handleMouseEvent<entrega>(janela, local, global, botao, botao, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<entrega>(janela, local, global, Qt::NoButton, botao,
                                                      QEvent::MouseButtonRelease);
}

// The login's progress dialog, once it shows, as its own timer leaves it past its minimum
// duration (a login slower than four seconds); then, before each step of the login moves its
// bar from inside the step's read, a key is queued to it. Counts the keys taken inside a read
// and after one.
class teclasNoProgresso : public QObject
{
public:
    teclasNoProgresso() { qApp->installEventFilter(this); }
    ~teclasNoProgresso() override { qApp->removeEventFilter(this); }
    int naLeitura = 0, depois = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o->isWindowType()
            && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Shift)
            ++(apresentadorAdiado::lendo() ? naLeitura : depois);
        auto* p = qobject_cast<frmProgresso*>(o);
        if (e->type() != QEvent::Show || !p || std::exchange(armado, true))
            return false;
        QMetaObject::invokeMethod(p, "forceShow");  // what its own timer calls
        // Queued ahead of the main window's own slot: taken again in its place after this one.
        auto* principal = qobject_cast<frmMain*>(p->parentWidget());
        auto* c = principal ? principal->findChild<comandos*>() : nullptr;
        if (!c)
            return false;
        const char* sinal = SIGNAL(loginProgresso(int, int, const QString&));
        const char* slot = SLOT(loginProgresso(int, int, const QString&));
        disconnect(c, sinal, principal, slot);
        connect(c, &comandos::loginProgresso, p,
                [p] { teclaNaFila(p->windowHandle(), Qt::Key_Shift, Qt::NoModifier); });
        connect(c, sinal, principal, slot);
        return false;
    }

private:
    bool armado = false;
};

// The main window logged in, shown and active, its boxes the real ones, counting the events
// the events connection acknowledges.
struct sessaoViva {
    explicit sessaoViva(int veiculos) : j(config(veiculos)) {}
    bool preparar()
    {
        if (!j.entrar())
            return false;
        j.janela->show();
        j.janela->activateWindow();
        if (!QTest::qWaitForWindowActive(j.janela.get()))
            return false;
        reais = std::make_unique<apresentadorTrocado>(j, std::make_unique<apresentador>());
        QObject::connect(j.sim.get(), &simServidor::quadroRecebido, j.sim.get(), [this](const simQuadro& q) {
            if (q.tipo == 'A' && q.conexao == j.sim->conexaoEventos())
                ++confirmados;
        });
        return true;
    }
    static simConfig config(int veiculos)
    {
        simConfig cfg;
        cfg.veiculos = veiculos;
        cfg.gravarRecebidos = false;
        return cfg;
    }

    janelaSim j;
    std::unique_ptr<apresentadorTrocado> reais;  // gone before the window
    int confirmados = 0;
};

struct abertura {
    // Queues the operator's input.
    std::function<void()> disparar;
    // What it opened, once up; null before.
    std::function<QWidget*()> aberto;
    // Closes it as the operator's "no".
    std::function<void(QWidget*)> fechar;
};

// Calls `f` with each event `alvo` receives, for as long as it lives.
class filtroEventos : public QObject
{
public:
    filtroEventos(QObject* alvo, std::function<void(QEvent*)> f) : m_f(std::move(f)) { alvo->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        m_f(e);
        return false;
    }

private:
    std::function<void(QEvent*)> m_f;
};

// What the operator's input `o` opens in the logged-in window: the real quit question
// (Ctrl+Q), the grid's context menu (a right click) or a file dialog (the settings' sound).
// The caller checks QTest::currentTestFailed().
void preparar(const QString& o, sessaoViva& s, abertura& a)
{
    frmMain& principal = *s.j.janela;
    if (o == QLatin1String("pergunta")) {
        a.disparar = [p = &principal] { teclaNaFila(p->windowHandle(), Qt::Key_Q, Qt::ControlModifier); };
        a.aberto = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
        a.fechar = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    } else if (o == QLatin1String("menu")) {
        auto* grade = principal.findChild<tabelaMonitor*>();
        QVERIFY(grade);
        QTRY_VERIFY_WITH_TIMEOUT(grade->rowCount() > 0, kEspera);
        grade->selectRow(0);
        a.disparar = [grade] {
            const QRect celula = grade->visualRect(grade->model()->index(0, 1));
            cliqueNaFila(grade->viewport(), celula.center(), Qt::RightButton);
        };
        a.aberto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        a.fechar = [](QWidget* w) { w->close(); };
    } else {
        auto* config = principal.findChild<frmConfig*>();
        QVERIFY(config);
        config->exibir();
        auto* botao = config->findChild<QToolButton*>(QStringLiteral("tbtnAlertaSom"));
        auto* ligado = config->findChild<QCheckBox*>(QStringLiteral("chkAlertaSom"));
        QVERIFY(botao && ligado);
        QTRY_VERIFY_WITH_TIMEOUT(config->isVisible() && ligado->isEnabled(), kEspera);  // loaded
        ligado->setChecked(true);
        for (QWidget* w = botao; w && w != config; w = w->parentWidget())  // its tab in front
            if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
                pilha->setCurrentWidget(w);
        QVERIFY(botao->isVisible());
        QVERIFY(botao->isEnabled());
        a.disparar = [botao] { cliqueNaFila(botao, botao->rect().center(), Qt::LeftButton); };
        a.aberto = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
        a.fechar = [](QWidget* w) { static_cast<QDialog*>(w)->reject(); };
    }
}

// What a child process running `f` wrote on its standard output and error, and whether it
// ended by SIGABRT: for what stops the program at once.
struct fimDoFilho {
    bool abortou = false;
    QByteArray saida;
};
fimDoFilho emFilho(const std::function<void()>& f)
{
    int canos[2];
    if (pipe(canos) != 0)
        return {};
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(canos[1], 1);
        dup2(canos[1], 2);
        close(canos[0]);
        f();
        _exit(0);
    }
    close(canos[1]);
    fimDoFilho r;
    char parte[4096];
    ssize_t n;
    while ((n = read(canos[0], parte, sizeof parte)) > 0)
        r.saida.append(parte, int(n));
    close(canos[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    r.abortou = WIFSIGNALED(estado) && WTERMSIG(estado) == SIGABRT;
    return r;
}

}  // namespace

class TestLeitura : public QObject
{
    Q_OBJECT

    static constexpr int kConfirmacoesNaEspera = 400;

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Events flood the client. Inside the read of one of them the operator's input is queued;
    // what it opens comes up, and while it is up hundreds more events are acknowledged. Once
    // it is closed every event sent is acknowledged.
    void abertoDuranteALeitura_data()
    {
        QTest::addColumn<QString>("o");
        QTest::newRow("pergunta de saída (Ctrl+Q)") << QStringLiteral("pergunta");
        QTest::newRow("menu de funções da grade (clique direito)") << QStringLiteral("menu");
        QTest::newRow("escolha de arquivo (Configurar sistema, som)") << QStringLiteral("arquivo");
    }

    void abertoDuranteALeitura()
    {
        QFETCH(QString, o);
        sessaoViva s(200);
        QVERIFY(s.preparar());
        janelaSim& j = s.j;
        frmMain& principal = *j.janela;
        int& confirmados = s.confirmados;

        abertura a;
        preparar(o, s, a);
        if (QTest::currentTestFailed())
            return;

        // Armed once: the first position stored queues the input from inside its read.
        bool disparado = false, dentroDaLeitura = false;
        QMetaObject::Connection gatilho = connect(
            j.conf.get(), &cliConf::sigInsVeiculo_posicao, this, [&](const dadosVeiculo_posicao&) {
                if (disparado)
                    return;
                disparado = true;
                dentroDaLeitura = apresentadorAdiado::lendo();
                a.disparar();
            });

        // From inside whichever loop turns, the opened one's own included.
        int noInicio = -1, naEspera = 0;
        bool subiu = false, fechado = false;
        QElapsedTimer desde;
        QTimer vigia;
        vigia.setInterval(5);
        connect(&vigia, &QTimer::timeout, this, [&] {
            QWidget* w = a.aberto();
            if (!w || fechado)
                return;
            if (noInicio < 0) {
                noInicio = confirmados;
                desde.start();
            }
            naEspera = confirmados - noInicio;
            if (naEspera >= kConfirmacoesNaEspera || desde.elapsed() > kEspera) {
                subiu = naEspera >= kConfirmacoesNaEspera;
                fechado = true;
                a.fechar(w);
            }
        });
        vigia.start();
        j.sim->inundarEventos();
        QTRY_VERIFY_WITH_TIMEOUT(fechado, 2 * kEspera);
        vigia.stop();
        disconnect(gatilho);
        QVERIFY(disparado);
        QVERIFY(dentroDaLeitura);
        QVERIFY2(subiu, qPrintable(QStringLiteral("%1 events acknowledged while it was up").arg(naEspera)));

        j.sim->pararEventos();
        QTRY_COMPARE_WITH_TIMEOUT(confirmados, j.sim->eventosEnviados(), kEspera);
        QVERIFY(principal.isVisible());  // "Não" kept the program
        QCOMPARE(principal.getEstadoLogin(), 1);
    }

    // The login's steps move its progress bar from inside the read of each answer of the chain.
    // A modal progress dialog turns the event loop at each new value once it has shown, the
    // operator's input included: a key pressed in a slow login was taken inside the read. It
    // waits for the read's end.
    void progressoDoLogin()
    {
        simConfig cfg;
        cfg.veiculos = 20;
        janelaSim j(cfg);
        teclasNoProgresso teclas;
        QVERIFY(j.entrar());
        QCOMPARE(teclas.naLeitura, 0);
        QTRY_VERIFY(teclas.depois > 0);
    }

    // A long list is one frame read in slices; between two of them the read goes back to the
    // event loop and goes on from a queued call. The operator's input queued in the middle of
    // the list runs after a slice of it at most, not at the frame's end, and what it opens
    // stays up while the list goes on being read and stored under it and the events are
    // acknowledged; the list is stored whole.
    void teclaNaListaLonga_data()
    {
        QTest::addColumn<QString>("o");
        QTest::newRow("pergunta de saída (Ctrl+Q)") << QStringLiteral("pergunta");
        QTest::newRow("escolha de arquivo (Configurar sistema, som)") << QStringLiteral("arquivo");
    }

    void teclaNaListaLonga()
    {
        QFETCH(QString, o);
        constexpr int kAreas = 20000;
        constexpr uint16_t kListaAreas = 410;
        sessaoViva s(50);
        QVERIFY(s.preparar());
        janelaSim& j = s.j;
        frmMain& principal = *j.janela;
        int& confirmados = s.confirmados;
        abertura a;
        preparar(o, s, a);
        if (QTest::currentTestFailed())
            return;
        QList<simAreaPoligono>& areas = j.sim->modulo<simGeografia>()->listaAreas;
        areas.clear();
        for (int i = 0; i < kAreas; ++i)
            areas << simAreaPoligono{uint32_t(1000 + i), QStringLiteral("Área %1").arg(i), QString(),
                                     QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"), i % 7 == 0,
                                     uint32_t(i % 2)};
        tcpClient* conexao = nullptr;
        for (tcpClient* c : principal.findChildren<tcpClient*>())
            if (c->getTipo() == tcpClient::principal)
                conexao = c;
        QVERIFY(conexao);
        // Each slice after the first goes on from a queued call to the connection.
        int fatias = 0;
        filtroEventos continuacoes(conexao, [&](QEvent* e) {
            if (e->type() == QEvent::MetaCall)
                ++fatias;
        });

        QSignalSpy pronta(j.janela->findChild<comandos*>(), &comandos::getAreasOk);
        bool disparado = false, subiu = false, fechado = false;
        int fatiasNoDisparo = 0, fatiasAteAbrir = -1, prontaAoAbrir = -1, guardadasAoFechar = -1, noInicio = -1;
        QElapsedTimer segurada;
        QTimer vigia;
        vigia.setInterval(0);
        connect(&vigia, &QTimer::timeout, this, [&] {
            // From the event loop, while the list's frame waits to go on.
            if (!disparado && conexao->quadroSuspenso() && conexao->getUltimoCodigo() == kListaAreas) {
                disparado = true;
                fatiasNoDisparo = fatias;
                segurada.start();
                a.disparar();
                return;
            }
            QWidget* w = a.aberto();
            if (!w || fechado)
                return;
            if (noInicio < 0) {
                noInicio = confirmados;
                prontaAoAbrir = pronta.size();
                fatiasAteAbrir = fatias - fatiasNoDisparo;
                qInfo("the input waited %lld ms, %d slices of the list", segurada.elapsed(), fatiasAteAbrir);
            }
            if (confirmados - noInicio >= kConfirmacoesNaEspera && pronta.size() == 1) {
                subiu = true;
                fechado = true;
                guardadasAoFechar = baseTeste::contar(QStringLiteral("area"));
                a.fechar(w);
            }
        });
        j.sim->inundarEventos();
        vigia.start();
        QVERIFY(QMetaObject::invokeMethod(conexao, "getAreas", Q_ARG(QObject*, &principal)));
        QTRY_VERIFY_WITH_TIMEOUT(fechado, 2 * kEspera);
        vigia.stop();
        QVERIFY(disparado);
        QCOMPARE(prontaAoAbrir, 0);  // up while the list was still being read
        QVERIFY2(fatiasAteAbrir <= 2, qPrintable(QString::number(fatiasAteAbrir)));
        QVERIFY(subiu);
        QCOMPARE(guardadasAoFechar, kAreas);  // stored whole under it
        QCOMPARE(pronta.size(), 1);
        j.sim->pararEventos();
        QTRY_COMPARE_WITH_TIMEOUT(confirmados, j.sim->eventosEnviados(), kEspera);
        QVERIFY(principal.isVisible());
        QCOMPARE(principal.getEstadoLogin(), 1);
    }


    // An exception that leaves a handler on the frame's own stack stops the program where it
    // was thrown, its type and text said, never as a bare "an exception left its function".
    void excecaoNaPilhaPropria()
    {
        const fimDoFilho r = emFilho([] {
            corrotina c;
            c.iniciar([] { throw std::runtime_error("valor fora da faixa no quadro 410"); });
        });
        QVERIFY2(r.abortou, r.saida.constData());
        QVERIFY2(r.saida.contains("std::runtime_error") && r.saida.contains("valor fora da faixa no quadro 410"),
                 r.saida.constData());
    }

    // A connection deleted with a plain delete from its own handler (a reply slot of the
    // frame it is reading) stops the program at once, naming the rule, before anything is
    // freed under the handler; deleteLater there waits for the handler and frees it after.
    void excluidaSobOProprioTratador()
    {
        cliConf conf;
        conf.setApresentador(std::make_unique<apresentadorGravador>());
        conf.iniciarBd();
        comandos cmds(nullptr, &conf);
        const QByteArray aceito = QByteArray("A") + simcodec::u16(258) + simcodec::u16(6) + QByteArray(1, '\0');
        const auto ler = [&](const std::function<void(tcpClient*)>& noTratador) {
            auto* c = new tcpClient(nullptr, &conf, &cmds, tcpClient::principal, nullptr);
            fonteMemoria fonte(aceito);
            c->usarFonte(fonte);
            c->aguardarResposta(258, 6);
            const auto ligacao = connect(&cmds, &comandos::comandoAceito, c, [c, noTratador] { noTratador(c); });
            c->lerQuadro();
            disconnect(ligacao);
            return c;
        };
        const fimDoFilho r = emFilho([&] { ler([](tcpClient* c) { delete c; }); });
        QVERIFY2(r.abortou, r.saida.constData());
        QVERIFY2(r.saida.contains("deleted under its own handler"), r.saida.constData());

        QPointer<tcpClient> depois = ler([](tcpClient* c) { c->deleteLater(); });
        QVERIFY(depois);
        QTRY_VERIFY(!depois);
    }

    // The frame's own stack stops and goes on from whichever stack resumes it, a loop nested
    // deeper than the one it stopped in included, with its locals as they were; one begun
    // inside another goes on after that one stopped; each is free to run again once over.
    void pilhaPropria()
    {
        corrotina c, interna;
        QStringList passos;
        c.iniciar([&] {
            int local = 1;
            passos << QStringLiteral("a");
            c.ceder();
            passos << QStringLiteral("b%1").arg(local++);
            interna.iniciar([&] {
                passos << QStringLiteral("i1:%1").arg(corrotina::atual() == &interna);
                interna.ceder();
                passos << QStringLiteral("i2");
            });
            passos << QStringLiteral("de volta:%1").arg(corrotina::atual() == &c);
            c.ceder();
            passos << QStringLiteral("c%1").arg(local);
        });
        QVERIFY(c.suspensa());
        QVERIFY(!corrotina::atual());
        QEventLoop laco;
        QTimer::singleShot(0, &laco, [&] {
            c.retomar();
            laco.quit();
        });
        laco.exec();
        QVERIFY(c.suspensa());
        QVERIFY(interna.suspensa());
        interna.retomar();
        QVERIFY(interna.livre());
        c.retomar();
        QVERIFY(c.livre());
        QCOMPARE(passos, (QStringList{"a", "b1", "i1:1", "de volta:1", "i2", "c2"}));
        c.iniciar([&] { passos << QStringLiteral("outra vez"); });
        QVERIFY(c.livre());
        QCOMPARE(passos.last(), QStringLiteral("outra vez"));
    }

    // A long list's frame stopped in the middle when its session ends, or when the client goes:
    // it is resumed to end as cut short (no list said loaded), before its dispatcher is gone.
    void listaParadaNoFim_data()
    {
        QTest::addColumn<bool>("destruir");
        QTest::newRow("fim da sessão") << false;
        QTest::newRow("cliente destruído") << true;
    }

    void listaParadaNoFim()
    {
        QFETCH(bool, destruir);
        simConfig cfg;
        cfg.veiculos = 5;
        cfg.gravarRecebidos = false;
        auto s = std::make_unique<sessaoSim>(cfg);
        QList<simAreaPoligono>& areas = s->sim.modulo<simGeografia>()->listaAreas;
        areas.clear();
        for (int i = 0; i < 20000; ++i)
            areas << simAreaPoligono{uint32_t(1000 + i), QStringLiteral("Área %1").arg(i), QString(),
                                     QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"), false, 0};
        QVERIFY(s->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        tcpClient* conexao = s->cliente.principal;
        conexao->setFatiaLeitura(1);
        QSignalSpy pronta(s->cliente.cmds, &comandos::getAreasOk);
        QObject dono;
        conexao->getAreas(&dono);
        QVERIFY(clienteHeadless::esperar([&] { return conexao->quadroSuspenso(); }));
        if (destruir) {
            bool suspensoSemDespachante = true;
            connect(s->cliente.cmds, &QObject::destroyed, this,
                    [&] { suspensoSemDespachante = conexao->quadroSuspenso(); });
            s.reset();
            QVERIFY(!suspensoSemDespachante);
            return;
        }
        conexao->encerrarSessao();
        QVERIFY(clienteHeadless::esperar([&] { return !conexao->quadroSuspenso(); }));
        QCOMPARE(pronta.size(), 0);
        // Nothing of it is read any more: the connection takes no frame in its place.
        QVERIFY(!conexao->ocupado());
    }
};

QTEST_MAIN(TestLeitura)
#include "test_leitura.moc"
