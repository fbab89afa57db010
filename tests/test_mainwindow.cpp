// The main window against the simulator: the real login dialog driven by code, refusals,
// connection errors on both connections, logoff, keep-alive, the disconnect log, the restart
// question and the exit.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>

#include "ocioso.h"
#include "portacheia.h"
#include "depoisdolimite.h"
#include "modal.h"
#include "ambienteteste.h"
#include "areatrabalhogravador.h"
#include "baseteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/criadorindices.h"
#include "base/stidioma.h"
#include "base/turnolaco.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/areatela.h"
#include "platform/configuracoes.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dados.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaresposta.h"
#include "ui/admin/frmconfig.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "store/dadosocorrencia.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/smapa.h"
#include "ui/main/abridorvideo.h"
#include "ui/main/arquivodesconexao.h"
#include "ui/main/configuracoesprincipal.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/textosinteiros.h"
#include "ui/main/frmprogresso.h"
#include "ui/main/sdockwidget.h"
#include "ui/map/arquivolinkkml.h"
#include "ui/map/miniservidor.h"
#include "ui/map/smapa.h"
#include "simvideo.h"

// Runs an action once, as the login's progress dialog shows (each attempt makes its own).
class aoMostrarProgresso : public QObject
{
public:
    aoMostrarProgresso() { qApp->installEventFilter(this); }
    ~aoMostrarProgresso() override { qApp->removeEventFilter(this); }
    std::function<void(frmProgresso*)> acao;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && acao)
            if (auto* p = qobject_cast<frmProgresso*>(o))
                std::exchange(acao, nullptr)(p);
        return false;
    }
};

// The operator at the real boxes: each message box, once it is up, gets Return (its default
// button); what it said is kept.
class teclaNasCaixas : public QObject
{
public:
    teclaNasCaixas()
    {
        m_relogio.setInterval(5);
        connect(&m_relogio, &QTimer::timeout, this, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isVisible() || caixa == m_respondida)
                return;
            m_respondida = caixa;
            ditas << caixa->windowTitle() + QStringLiteral(": ") + caixa->text();
            QTest::keyClick(caixa, Qt::Key_Return);
        });
        m_relogio.start();
    }
    QStringList ditas;

private:
    QTimer m_relogio;
    QPointer<QMessageBox> m_respondida;
};

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;
    std::unique_ptr<simServidor> m_sim;
    std::unique_ptr<cliConf> m_conf;
    apresentadorGravador* m_caixas = nullptr;
    areaTrabalhoGravador* m_desktop = nullptr;

    // Settings that point the client at a port; written before a main window reads them.
    static void apontarPara(uint16_t porta, bool enviarLog = false)
    {
        auto s = abrirConfiguracoes();
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), porta);
        s->setValue(QStringLiteral("janConfig/enviarLogConexao"), enviarLog);
        s->sync();
    }

    // Fills the real login dialog and presses its Ok (or Cancel) from inside its event loop.
    static void responderLogin(frmLogin* d, const QString& usuario, const QString& login,
                               const QString& senha, bool ok = true)
    {
        QTimer::singleShot(0, d, [=] {
            d->ledtUsuario->setText(usuario);
            d->ledtLogin->setText(login);
            d->ledtSenha->setText(senha);
            (ok ? d->btnOk : d->btnCancelar)->click();
        });
    }

    std::unique_ptr<frmMain> abrir(const QString& usuario, const QString& login, const QString& senha,
                                   bool ok = true)
    {
        // The dialog is created inside the constructor: answer it once it runs.
        QTimer::singleShot(0, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<frmLogin*>(w)) {
                    if (d->isVisible())
                        responderLogin(d, usuario, login, senha, ok);
                }
            }
        });
        return std::make_unique<frmMain>(m_conf.get(), qApp);
    }

    static QString log(frmMain& j)
    {
        j.publicarMensagens();
        return j.txtMensagensSistema->toPlainText();
    }
    static void logar(frmMain& j, const QString& u, const QString& l, const QString& s)
    {
        responderLogin(j.janLogin, u, l, s);
        j.logar();
    }

    static uint16_t portaFechada()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();  // nothing listens there once s is gone
    }

    // Logs in with the simulator's test login through the real dialog and waits for the end of
    // the whole chain.
    bool entrarComSucesso(frmMain& j)
    {
        respostasDoLogin();
        logar(j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        return loginTerminou(j);
    }

    // The simulator's login answer carries a welcome message (shown twice: the brand's box,
    // then an information box); the user's stored zone is none, which is the zone in force: no
    // restart question.
    void respostasDoLogin()
    {
        m_caixas->respostas << QMessageBox::Ok;
    }
    bool loginTerminou(frmMain& j)
    {
        const bool ok = QTest::qWaitFor([&] { return j.getEstadoLogin() == 1; }, kEspera);
        m_caixas->caixas.clear();
        return ok;
    }

    // What the operator asks by a click on a window's button: `pedir` runs as that click's work.
    static void pelaMaoDoOperador(const std::function<void()>& pedir)
    {
        QPushButton botao(QStringLiteral("Pedir"));
        QObject::connect(&botao, &QPushButton::clicked, pedir);
        botao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&botao));
        QTest::mouseClick(&botao, Qt::LeftButton);
    }

    // The boxes recorded so far, "title: text", questions left out.
    QStringList caixasDitas() const
    {
        QStringList t;
        for (const caixaGravada& c : m_caixas->caixas)
            if (!ehPergunta(c))
                t << c.titulo + QStringLiteral(": ") + c.texto;
        return t;
    }

    // The texts of the "Falha na conexão" boxes shown so far.
    QStringList caixasDeFalha() const
    {
        QStringList t;
        for (const caixaGravada& c : m_caixas->caixas)
            if (c.titulo == QStringLiteral("Falha na conexão"))
                t << c.texto;
        return t;
    }

    bool esperarLogin(int vezes = 1)
    {
        return QTest::qWaitFor([&] {
            int n = 0;
            for (const simQuadro& q : m_sim->recebidos())
                n += q.tipo == 'L';
            return n >= vezes;
        }, kEspera);
    }

    // Each dock's show/hide signal, watched from here on.
    static QList<std::shared_ptr<QSignalSpy>> espiarDocas(const QList<sDockWidget*>& docas)
    {
        QList<std::shared_ptr<QSignalSpy>> vistas;
        for (sDockWidget* d : docas)
            vistas << std::make_shared<QSignalSpy>(d, &sDockWidget::visible);
        return vistas;
    }

    static bool nenhumaDocaMexida(const QList<std::shared_ptr<QSignalSpy>>& vistas)
    {
        return std::all_of(vistas.begin(), vistas.end(), [](const auto& v) { return v->isEmpty(); });
    }

    // A dock shown or hidden after the layout was saved is put back by the next login's read.
    static bool docaMudadaVolta(frmMain& j, sDockWidget* doca)
    {
        const bool antes = doca->isVisible();
        doca->setVisible(!antes);
        j.readSettings(false);
        return doca->isVisible() == antes;
    }

    // Spends 12 ms of this pass after arming a timer that records, when it runs, the budget a
    // sliced job gets there and whether it ran one loop deeper (inside a nested wait).
    static void sondarEsperaAninhada(qint64& prazoMs, bool& naEspera)
    {
        const int nivel = QThread::currentThread()->loopLevel();
        QTimer::singleShot(1, [&prazoMs, &naEspera, nivel] {
            prazoMs = turnoLaco::prazoMs(8);
            naEspera = QThread::currentThread()->loopLevel() == nivel + 1;
        });
        QElapsedTimer lento;
        lento.start();
        while (lento.elapsed() < 12) {
        }
    }

private slots:
    void initTestCase()
    {
        // A machine whose zone the list of zones lacks.
        qputenv("TZ", "Etc/UTC");
        ambienteTeste::preparar();
        QDir::setCurrent(m_pasta.path());  // the disconnect logs land here
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        m_sim = std::make_unique<simServidor>();
        QVERIFY(m_sim->escutar(0));
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
        auto desktop = std::make_unique<areaTrabalhoGravador>();
        m_desktop = desktop.get();
        m_conf->setAreaTrabalho(std::move(desktop));
        apontarPara(m_sim->porta());
    }

    void cleanup()
    {
        if (m_caixas && QTest::currentTestFailed())
            for (const caixaGravada& c : m_caixas->caixas)
                qInfo() << "caixa:" << c.titulo << c.texto;
        if (m_caixas)
            m_caixas->respostas.clear();
        m_sim.reset();
    }

    // Cancelling the first dialog leaves the window logged out, with nothing connected.
    void cancelarPrimeiroLogin()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(!j->mapa->isEnabled());
        for (QAction* a : {j->actJanelaMapa, j->actGoogleEarth, j->actVinculoMotoristasGrupo, j->actLogins,
                           j->actAlterarSenha})
            QVERIFY(!frmMain::acaoHabilitada(a));
        QVERIFY(j->enderecoLocal.isEmpty());
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QVERIFY(m_sim->recebidos().isEmpty());
        QVERIFY(j->windowTitle().endsWith(QStringLiteral(" - 4.32.0")));
        QVERIFY(log(*j).contains(QStringLiteral("Entrada no sistema")));
    }

    void loginRecusadoMostraTextoDoServico()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("errada"));
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.at(0).icone, QMessageBox::Warning);
        QCOMPARE(m_caixas->caixas.at(0).texto, QStringLiteral("Usuário ou senha inválidos"));
        QCOMPARE(m_caixas->caixas.at(0).titulo, j->windowTitle());
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(log(*j).contains(QStringLiteral("Login recusado")));
        QVERIFY(!log(*j).contains(QStringLiteral("Login cancelado")));
        QCOMPARE(m_conf->getSenha(), QStringLiteral("errada"));
    }

    // A refused connection shows one box and writes one pair of lines per attempt (the socket
    // and the failed connect both report it), also on the second attempt in a row, and leaves
    // the window ready to log in again.
    void conexaoRecusadaDuasVezes()
    {
        apontarPara(portaFechada(), true);
        auto j = abrir(QStringLiteral("empresa"), QStringLiteral("maria/../x"), QStringLiteral("s"));
        for (int tentativa = 1; tentativa <= 2; ++tentativa) {
            if (tentativa == 2)
                logar(*j, QStringLiteral("empresa"), QStringLiteral("maria/../x"), QStringLiteral("s"));
            QTRY_COMPARE(m_caixas->caixas.size(), tentativa);
            const caixaGravada& c = m_caixas->caixas.last();
            QCOMPARE(c.icone, QMessageBox::Critical);
            QCOMPARE(c.titulo, QStringLiteral("Falha na conexão"));
            QCOMPARE(c.texto, QStringLiteral("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos."));
            QCOMPARE(j->getEstadoLogin(), 0);
            QVERIFY(!j->janProgresso->isVisible());
            QCOMPARE(log(*j).count(QStringLiteral("Falha na conexão.")), tentativa);
            QCOMPARE(log(*j).count(QStringLiteral("Conexão recusada pelo servidor.")), tentativa);
        }
        QVERIFY(!log(*j).contains(QStringLiteral("Login cancelado")));
        // The disconnect log keeps the first failure: refused, 4; its name stays in this folder.
        const QString nome = arquivoDesconexao::nomeArquivo(QStringLiteral("maria/../x"));
        QVERIFY(!nome.contains(QLatin1Char('/')));
        QFile f(nome);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList campos = QString::fromUtf8(f.readAll()).split(QLatin1Char('|'));
        QCOMPARE(campos.size(), 7);
        QCOMPARE(campos.at(0), QStringLiteral("empresa"));
        QCOMPARE(campos.at(1), QStringLiteral("maria/../x"));
        QCOMPARE(campos.at(5), QStringLiteral("4"));
        QCOMPARE(campos.at(6), QString());
    }

    // The service closing the main connection, once during a login and once after it: each
    // time the box, then logged out and ready to log in again.
    void servidorFechaDuasVezes()
    {
        m_sim->roteiroSilenciar(1);  // the first login is recorded and never answered
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(esperarLogin());
        QCOMPARE(j->getEstadoLogin(), 2);
        m_sim->fecharConexao(m_sim->recebidos().last().conexao);
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Falha na conexão"));
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Conexão encerrada pelo servidor."));
        QCOMPARE(j->getEstadoLogin(), 0);

        m_sim->roteiroLimpar(1);
        QVERIFY(entrarComSucesso(*j));
        m_sim->fecharConexao(m_sim->conexaoPrincipal());
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Conexão encerrada pelo servidor."));
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(m_conf->getVeiculos().isEmpty());
        QVERIFY(entrarComSucesso(*j));
    }

    // The events connection closed by the service while logged in: the dock lines and the one
    // box of a lost service, logged out; the same again after a new login.
    void servicoFechaConexaoDeEventos()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        for (int vez = 1; vez <= 2; ++vez) {
            if (vez == 2)
                QVERIFY(entrarComSucesso(*j));
            QVERIFY(m_sim->conexaoEventos() >= 0);
            m_sim->fecharConexao(m_sim->conexaoEventos());
            QTRY_COMPARE(j->getEstadoLogin(), 0);
            QCOMPARE(caixasDeFalha(), QStringList{QStringLiteral("Conexão encerrada pelo servidor.")});
            QCOMPARE(log(*j).count(QStringLiteral("Falha na segunda conexão.")), vez);
            QVERIFY(log(*j).contains(QStringLiteral("Conexão encerrada pelo servidor.")));
            QVERIFY(!j->tcpClientPrincipal->isOpen());
        }
    }

    // A window opened over the main window takes its activity and the keyboard: the grid, a
    // screen of a fleet's rows, repaints only the row that loses its focus frame (its palette
    // draws an active and an inactive window alike), and the map's scene stays active.
    void outraJanelaRepintaSoALinhaDaGrade()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        QVERIFY(j->monitor->model()->rowCount() > 3);
        QApplication::setActiveWindow(j.get());
        j->monitor->setCurrentIndex(j->monitor->model()->index(1, 0));
        j->monitor->setFocus();
        QTRY_VERIFY(j->monitor->hasFocus());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        struct pinturas : QObject {
            QRegion pintada;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    pintada += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } grade;
        j->monitor->viewport()->installEventFilter(&grade);
        QDialog outra(j.get());
        outra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outra));
        QApplication::setActiveWindow(&outra);
        QTRY_VERIFY(!j->monitor->hasFocus());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QRect linha = j->monitor->visualRect(j->monitor->currentIndex());
        QVERIFY2(grade.pintada.boundingRect().height() <= linha.height() + 1,
                 qPrintable(QStringLiteral("painted %1 px high").arg(grade.pintada.boundingRect().height())));
        QVERIFY(j->mapa->cena->isActive());
        j->monitor->viewport()->removeEventFilter(&grade);
    }

    // One lost service, one box, whichever connection's close the client hears first, however
    // both close: one after the other, the second while the first one's box is up, both in one
    // turn, or both reset. The first report ends the session before its box: when the box comes
    // up, both connections are closed and the grid is empty, so the other one's close later
    // adds nothing. The connection whose loss the client heard writes its pair of lines.
    void servicoPerdidoUmaCaixa_data()
    {
        QTest::addColumn<QString>("primeira");     // "principal", "eventos" or "ambas"
        QTest::addColumn<bool>("outraComACaixa");  // the other one closes while the box is up
        QTest::addColumn<bool>("cortar");          // reset instead of an orderly close
        QTest::newRow("principal") << "principal" << false << false;
        QTest::newRow("eventos") << "eventos" << false << false;
        QTest::newRow("principal, eventos com a caixa aberta") << "principal" << true << false;
        QTest::newRow("eventos, principal com a caixa aberta") << "eventos" << true << false;
        QTest::newRow("ambas no mesmo turno") << "ambas" << false << false;
        QTest::newRow("ambas cortadas") << "ambas" << false << true;
        QTest::newRow("eventos cortada, principal com a caixa aberta") << "eventos" << true << true;
    }
    void servicoPerdidoUmaCaixa()
    {
        QFETCH(QString, primeira);
        QFETCH(bool, outraComACaixa);
        QFETCH(bool, cortar);
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QVERIFY(j->monitor->rowCount() > 0);
        const int principal = m_sim->conexaoPrincipal(), eventos = m_sim->conexaoEventos();
        const auto fechar = [&](int id) { cortar ? m_sim->cortarConexao(id) : m_sim->fecharConexao(id); };
        // What the box finds as it comes up.
        QString aoAbrir;
        m_caixas->reter = QStringLiteral("Falha na conexão");
        m_caixas->enquantoAberta = [&] {
            aoAbrir = QStringLiteral("estado %1, linhas %2, principal %3, eventos %4")
                          .arg(j->getEstadoLogin())
                          .arg(j->monitor->rowCount())
                          .arg(int(j->tcpClientPrincipal->state()))
                          .arg(int(j->tcpClientEventos->state()));
            if (outraComACaixa)
                fechar(primeira == QLatin1String("principal") ? eventos : principal);
        };
        if (primeira != QLatin1String("eventos"))
            fechar(principal);
        if (primeira != QLatin1String("principal"))
            fechar(eventos);
        QTRY_COMPARE(j->getEstadoLogin(), 0);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(aoAbrir, QStringLiteral("estado 0, linhas 0, principal 0, eventos 0"));
        QCOMPARE(caixasDeFalha().size(), 1);
        if (!cortar)
            QCOMPARE(caixasDeFalha().first(), QStringLiteral("Conexão encerrada pelo servidor."));
        QCOMPARE(j->monitor->rowCount(), 0);
        const QString linhas = log(*j);
        const int doPrincipal = linhas.count(QStringLiteral("Falha na conexão."));
        const int deEventos = linhas.count(QStringLiteral("Falha na segunda conexão."));
        QVERIFY2(doPrincipal <= 1 && deEventos <= 1 && doPrincipal + deEventos >= 1, qPrintable(linhas));
        if (primeira == QLatin1String("principal"))
            QCOMPARE(doPrincipal, 1);
        if (primeira == QLatin1String("eventos"))
            QCOMPARE(deEventos, 1);
        if (outraComACaixa)
            QCOMPARE(doPrincipal + deEventos, 1);  // closed by the client before the service closed it
        QVERIFY(!log(*j).contains(QStringLiteral("Login cancelado")));
        // Ready for the next login, which a later loss ends with its own box.
        m_caixas->caixas.clear();
        QVERIFY(entrarComSucesso(*j));
        m_sim->fecharConexao(m_sim->conexaoEventos());
        QTRY_COMPARE(caixasDeFalha().size(), 1);
    }

    // Whether to quit is the operator's question: a service lost while it is up leaves it up,
    // the loss told over it, and "Não" keeps the program open.
    void sairPerguntaFicaNaQueda()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        bool perdida = false;
        m_caixas->segurar(QStringLiteral("Tem certeza que deseja sair do sistema?"), [&] {
            m_sim->cortarConexao(m_sim->conexaoPrincipal());
            perdida = QTest::qWaitFor([&] { return j->getEstadoLogin() == 0 && !caixasDeFalha().isEmpty(); }, kEspera);
        }, QMessageBox::No);
        j->actSair->trigger();
        QVERIFY(perdida);
        QVERIFY(!m_caixas->encerradaPelaSessao);
        QVERIFY(j->isVisible());
        QCOMPARE(caixasDeFalha().size(), 1);
    }

    // The session ended by a loss through either connection (closed, or out of step: a frame type
    // or an answer's code no frame has), or by the operator's logoff. One rule for both ends: both
    // connections are closed as the session's, and what work of the ended session asks afterwards
    // by itself, on either of them, at once, from a queued call or from a timer, fails in silence
    // (no "Sem conexão" beside the loss's box, none after a logoff). What the operator asks
    // since, by a click, is told there is no connection. The next login asks as before.
    void pedidoAposOFimCalado_data()
    {
        QTest::addColumn<QString>("fim");       // "perda" or "logoff"
        QTest::addColumn<bool>("principal");    // the connection that goes
        QTest::addColumn<QByteArray>("quadro");  // what it receives; empty: the service closes it
        const QByteArray tipo = QByteArray::fromHex("5a5a5a5a5a5a");
        const QByteArray codigo = QByteArray::fromHex("41bc02010001000100aa");
        const QString perda = QStringLiteral("perda");
        QTest::newRow("principal fechada") << perda << true << QByteArray();
        QTest::newRow("eventos fechada") << perda << false << QByteArray();
        QTest::newRow("principal, tipo desconhecido") << perda << true << tipo;
        QTest::newRow("eventos, tipo desconhecido") << perda << false << tipo;
        QTest::newRow("principal, código sem quadro") << perda << true << codigo;
        QTest::newRow("eventos, código sem quadro") << perda << false << codigo;
        QTest::newRow("logoff") << QStringLiteral("logoff") << true << QByteArray();
    }
    void pedidoAposOFimCalado()
    {
        QFETCH(QString, fim);
        QFETCH(bool, principal);
        QFETCH(QByteArray, quadro);
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        m_caixas->caixas.clear();
        // Work of the session that runs after its end: a call queued and a timer started as the
        // main connection closes, each asking on both connections.
        QObject vigia;
        bool armado = false;
        connect(j->tcpClientPrincipal, &QAbstractSocket::stateChanged, &vigia, [&](QAbstractSocket::SocketState e) {
            if (e != QAbstractSocket::UnconnectedState || std::exchange(armado, true))
                return;
            for (tcpClient* c : {j->tcpClientPrincipal, j->tcpClientEventos}) {
                QTimer::singleShot(1, c, [c, &j] { c->getRotas(j.get()); });
                QMetaObject::invokeMethod(c, [c, &j] { c->getRotas(j.get()); }, Qt::QueuedConnection);
            }
        });
        if (fim == QLatin1String("logoff")) {
            m_caixas->respostas << QMessageBox::Yes;
            j->logar();
        } else {
            const int id = principal ? m_sim->conexaoPrincipal() : m_sim->conexaoEventos();
            if (quadro.isEmpty())
                m_sim->fecharConexao(id);
            else
                m_sim->enviarBruto(id, quadro);
        }
        QTRY_COMPARE(j->getEstadoLogin(), 0);
        QVERIFY(armado);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        for (tcpClient* c : {j->tcpClientPrincipal, j->tcpClientEventos})
            QVERIFY(QMetaObject::invokeMethod(c, "getRotas", Q_ARG(QObject*, j.get())));
        // A box of those requests would be due before this marker.
        bool depois = false;
        QTimer::singleShot(2, this, [&depois] { QTimer::singleShot(0, [&depois] { depois = true; }); });
        QTRY_VERIFY(depois);
        const QStringList doFim = fim == QLatin1String("logoff") ? QStringList()
                                                                 : QStringList{QStringLiteral("Falha na conexão")};
        const auto titulos = [this] {
            QStringList t;
            for (const caixaGravada& c : m_caixas->caixas)
                if (!ehPergunta(c))
                    t << c.titulo;
            return t;
        };
        QCOMPARE(titulos(), doFim);
        pelaMaoDoOperador([&j] { j->tcpClientPrincipal->getRotas(j.get()); });
        QTRY_COMPARE(titulos(), doFim + QStringList{QStringLiteral("Sem conexão")});
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Não há conexão com o servidor: o pedido não foi enviado."));
        m_caixas->caixas.clear();
        QVERIFY(entrarComSucesso(*j));
        m_sim->limparRecebidos();
        QVERIFY(QMetaObject::invokeMethod(j->tcpClientPrincipal, "getRotas", Q_ARG(QObject*, j.get())));
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 26; }));
    }

    // A service that stops in the middle of a frame, on either connection, ends the session after
    // the read limit as a connection it closed: the box for the main one, the dock lines for the
    // events one; the user logs in again.
    void quadroParadoEncerraASessao()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        for (const bool principal : {true, false}) {
            // Nothing in flight: the last answer of the login has been read.
            QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
            QVERIFY(esperarOcioso(*m_sim, j.get()));
            tcpClient* conexao = principal ? j->tcpClientPrincipal : j->tcpClientEventos;
            conexao->setEsperaMaximaLeitura(200);
            conexao->aguardarResposta(125, 0);
            const int id = principal ? m_sim->conexaoPrincipal() : m_sim->conexaoEventos();
            m_sim->enviarBruto(id, QByteArray::fromHex(principal ? "41 7d 00 00 00 01" : "45 05 00 01 00 01 00"));
            QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 0, kEspera);
            conexao->setEsperaMaximaLeitura(tcpClient::kEsperaMaximaLeituraMs);  // the logins that follow
            // This client dropped it, not the service: the box says so, and why.
            const QString motivo = QStringLiteral("O programa encerrou a conexão: uma resposta do servidor parou no meio "
                                                  "e o resto não chegou em 1 segundos.");
            QVERIFY(log(*j).contains(motivo));
            QVERIFY(!log(*j).contains(QStringLiteral("Conexão encerrada pelo servidor.")));
            // The lost connection is all that is said: the half-read frame is no unexpected answer.
            j->mostrarPopup();
            for (const caixaGravada& c : m_caixas->caixas)
                QVERIFY2(c.titulo != QStringLiteral("Resposta inesperada do servidor"), qPrintable(c.texto));
            QVERIFY(!log(*j).contains(QStringLiteral("Ocorreu uma resposta inesperada")));
            if (principal) {
                const auto caixaDeFalha = [&] {
                    for (const caixaGravada& c : m_caixas->caixas)
                        if (c.titulo == QStringLiteral("Falha na conexão"))
                            return c.texto;
                    return QString();
                };
                QTRY_COMPARE(caixaDeFalha(), motivo);
            } else {
                QVERIFY(log(*j).contains(QStringLiteral("Falha na segunda conexão.")));
            }
            m_caixas->caixas.clear();
            m_sim->limparRecebidos();
            QVERIFY(entrarComSucesso(*j));
        }
    }

    // A hostile service answers the request the settings window waits on with a value said to
    // hold 65,535 bytes, and sends a few: the frame waits for its rest up to its bound, the
    // window's own bound runs out meanwhile and its box shows at once (no handler holds it: the
    // frame reaches none until it is whole), and the connection is then dropped as lost. The
    // session ends with the box of a lost service after it; when that box comes up nothing of
    // the session goes on (both connections closed, the grid empty, the window closed and its
    // bound stopped). The next login works.
    void quadroEnormeUmaCaixa()
    {
        constexpr int kCurto = 40;
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        j->timerPopup->stop();
        j->mostrarPopup();
        m_caixas->caixas.clear();
        m_sim->roteiroSilenciar(125);
        m_sim->limparRecebidos();
        QTimer::singleShot(0, j->janConfig, [&] { j->janConfig->exibir(); });
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 125; }));
        uint16_t ticket = 0;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.codigo == 125)
                ticket = q.ticket;
        esperaAbertura* espera = esperaAbertura::da(j->janConfig);
        QVERIFY(espera && espera->aguardando());
        const auto restaurar = qScopeGuard([&] {
            espera->setLimiteMs(-1);
            j->tcpClientPrincipal->setEsperaMaximaLeitura(tcpClient::kEsperaMaximaLeituraMs);
        });
        // Once the frame is half come, the window's bound runs out while its rest is awaited.
        bool encurtada = false;
        QTimer sonda;
        connect(&sonda, &QTimer::timeout, this, [&] {
            if (!encurtada && j->tcpClientPrincipal->quadroPelaMetade()) {
                encurtada = true;
                espera->setLimiteMs(1);
            }
        });
        sonda.start(1);
        QString aoAbrir;
        m_caixas->reter = QStringLiteral("Falha na conexão");
        m_caixas->enquantoAberta = [&] {
            aoAbrir = QStringLiteral("estado %1, linhas %2, principal %3, eventos %4, janela %5")
                          .arg(j->getEstadoLogin())
                          .arg(j->monitor->rowCount())
                          .arg(int(j->tcpClientPrincipal->state()))
                          .arg(int(j->tcpClientEventos->state()))
                          .arg(j->janConfig->isVisible());
            espera->setLimiteMs(kCurto);  // a wait still under way would run out now
            depoisDoLimite(kCurto);
        };
        j->tcpClientPrincipal->setEsperaMaximaLeitura(2000);
        m_sim->enviarBruto(m_sim->conexaoPrincipal(), QByteArray("A") + simcodec::u16(125) + simcodec::u16(ticket)
                                                          + QByteArray::fromHex("01 00 ff ff") + QByteArray(40, 'x'));
        QTRY_COMPARE(j->getEstadoLogin(), 0);
        sonda.stop();
        QVERIFY(encurtada);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QVERIFY(depoisDoLimite(kCurto));
        j->mostrarPopup();
        QStringList ditas;
        for (const caixaGravada& c : m_caixas->caixas)
            ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QCOMPARE(ditas, (QStringList{j->janConfig->windowTitle() + QStringLiteral(": ") + esperaResposta::textoEsgotado(1),
                                     QStringLiteral("Falha na conexão: O programa encerrou a conexão: uma resposta do "
                                                    "servidor parou no meio e o resto não chegou em 2 segundos.")}));
        QCOMPARE(aoAbrir, QStringLiteral("estado 0, linhas 0, principal 0, eventos 0, janela 0"));
        m_sim->roteiroLimpar(125);
        m_caixas->caixas.clear();
        QVERIFY(entrarComSucesso(*j));
    }

    // An answer that stops in the middle for longer than the frame bound, or bytes out of step
    // with the frames, during the login's chain and during a window's load: the client drops
    // the connection, and one box says that it did and why (the service closed nothing). The
    // cut answer goes to nobody and nothing starts afterwards: no request reaches the service
    // after the drop, and no other box comes, neither one a read before the loss left (an
    // unreadable answer just before the bytes out of step) nor one of a request asked on the
    // dead session. One row with the real box, closed by its OK. The next login works.
    void respostaCortadaUmaCaixa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("foraDePasso");
        QTest::addColumn<bool>("deVerdade");
        QTest::addColumn<QString>("texto");
        const QString parada = QStringLiteral("O programa encerrou a conexão: uma resposta do servidor parou no meio e "
                                              "o resto não chegou em 2 segundos.");
        const QString passo = QStringLiteral("O programa encerrou a conexão: o servidor enviou dados que não seguem o "
                                             "protocolo.");
        QTest::newRow("login, cut short") << 79 << false << false << parada;
        QTest::newRow("login, out of step") << 79 << true << false << passo;
        QTest::newRow("window, cut short, real box") << 125 << false << true << parada;
        QTest::newRow("window, out of step") << 125 << true << false << passo;
    }
    void respostaCortadaUmaCaixa()
    {
        QFETCH(int, codigo);
        QFETCH(bool, foraDePasso);
        QFETCH(bool, deVerdade);
        QFETCH(QString, texto);
        const bool noLogin = codigo == 79;
        const auto armar = [&] {
            if (!foraDePasso) {
                m_sim->roteiroCortar(uint16_t(codigo), 12);
                return;
            }
            m_sim->roteiroSilenciar(uint16_t(codigo));
            // An unreadable refusal first, in the same read: its box would come beside the loss.
            connect(m_sim.get(), &simServidor::quadroRecebido, this, [this, codigo](const simQuadro& q) {
                if (q.tipo == 'C' && q.codigo == codigo)
                    m_sim->enviarBruto(q.conexao, QByteArray("N") + simcodec::u16(uint16_t(codigo)) + simcodec::u16(q.ticket)
                                                      + QByteArray::fromHex("00 00 5a 00 00 00 00"));
            });
        };
        QMetaObject::Connection queda;
        const auto restaurar = qScopeGuard([&] {
            disconnect(m_sim.get(), &simServidor::quadroRecebido, this, nullptr);
            disconnect(queda);
            m_sim->roteiroLimpar(uint16_t(codigo));
            m_caixas->deVerdade = false;
        });
        int pedidosNaQueda = -1;  // requests the service had when the connection that asked went
        int conexao = -1;
        const auto pedidos = [this] {
            int n = 0;
            for (const simQuadro& q : m_sim->recebidos())
                n += q.tipo == 'C';
            return n;
        };
        std::unique_ptr<frmMain> j;
        connect(m_sim.get(), &simServidor::quadroRecebido, this, [&conexao, codigo](const simQuadro& q) {
            if (q.tipo == 'C' && q.codigo == codigo)
                conexao = q.conexao;
        });
        queda = connect(m_sim.get(), &simServidor::conexaoFechada, this, [&](int c) {
            if (pedidosNaQueda < 0 && c == conexao)
                pedidosNaQueda = pedidos();
        });
        if (noLogin) {
            armar();
            respostasDoLogin();
            j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
            j->tcpClientPrincipal->setEsperaMaximaLeitura(2000);
        } else {
            respostasDoLogin();
            j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
            QVERIFY(loginTerminou(*j));
            QVERIFY(esperarOcioso(*m_sim, j.get()));
            j->timerPopup->stop();
            j->mostrarPopup();
            m_caixas->caixas.clear();
            j->tcpClientPrincipal->setEsperaMaximaLeitura(2000);
            armar();  // the login asks the window's request too
            m_caixas->deVerdade = deVerdade;
            QTimer::singleShot(0, j->janConfig, [&] { j->janConfig->exibir(); });
        }
        const auto devolver = qScopeGuard([&] { j->tcpClientPrincipal->setEsperaMaximaLeitura(tcpClient::kEsperaMaximaLeituraMs); });
        bool fechou = false;
        if (deVerdade)
            noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        QTRY_VERIFY(pedidosNaQueda >= 0);
        QTRY_COMPARE(j->getEstadoLogin(), 0);
        QTRY_VERIFY(!caixasDeFalha().isEmpty());
        if (deVerdade)
            QTRY_VERIFY(fechou);
        m_caixas->deVerdade = false;
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        j->mostrarPopup();
        QCoreApplication::processEvents();
        QStringList ditas;
        for (const caixaGravada& c : m_caixas->caixas)
            if (c.texto != QStringLiteral("Bem-vindo, teste"))  // the login's welcome, before it all
                ditas << c.titulo + QStringLiteral(": ") + c.texto;
        // The loss box is the last one. On a busy machine the read may be handled in two slices,
        // and the popup timer may then tell the unreadable refusal before the garbage after it
        // drops the connection; never beside or after the loss box.
        const QString perda = QStringLiteral("Falha na conexão: ") + texto;
        QVERIFY2(!ditas.isEmpty() && ditas.last() == perda, qPrintable(ditas.join(QLatin1String(" | "))));
        QVERIFY2(ditas.size() == 1
                     || (ditas.size() == 2 && foraDePasso
                         && ditas.first().startsWith(tcpClient::tituloRespostaInesperada() + QStringLiteral(": "))),
                 qPrintable(ditas.join(QLatin1String(" | "))));
        QCOMPARE(pedidos(), pedidosNaQueda);
        QVERIFY(j->tcpClientPrincipal->state() == QAbstractSocket::UnconnectedState);
        QVERIFY(!j->janConfig->isVisible());
        m_sim->roteiroLimpar(uint16_t(codigo));
        disconnect(m_sim.get(), &simServidor::quadroRecebido, this, nullptr);
        disconnect(queda);
        m_caixas->caixas.clear();
        j->tcpClientPrincipal->setEsperaMaximaLeitura(tcpClient::kEsperaMaximaLeituraMs);
        QVERIFY(entrarComSucesso(*j));
    }

    // Seven answers the client cannot read: one box says so at a time; the log keeps all seven.
    void respostasInesperadasNumaSoCaixa()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
        j->timerPopup->stop();
        j->mostrarPopup();
        j->timerPopup->stop();
        m_caixas->caixas.clear();
        QSignalSpy eventos(j->tcpClientPrincipal, &tcpClient::novoEvento);
        QByteArray recusas;  // refusals of the block command without their text
        for (uint16_t t = 1; t <= 7; ++t) {
            j->tcpClientPrincipal->aguardarResposta(2, t);
            recusas += QByteArray::fromHex("4e 02 00") + QByteArray(1, char(t)) + QByteArray::fromHex("00 00");
        }
        m_sim->enviarBruto(m_sim->conexaoPrincipal(), recusas);
        QTRY_COMPARE(eventos.count(), 7);
        j->mostrarPopup();
        int caixas = 0;
        for (const caixaGravada& c : m_caixas->caixas)
            caixas += c.titulo == QStringLiteral("Resposta inesperada do servidor");
        QCOMPARE(caixas, 1);
        QCOMPARE(log(*j).count(QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando")), 7);
        QVERIFY(j->tcpClientPrincipal->isOpen());
    }

    // What the service sends that nobody asked for goes to the log and is dropped before any
    // handler: a login answer with an empty list on the events connection logs nobody out, a
    // refusal of a password change never made shows no box, a reference-point list nobody
    // asked for is not stored, a second answer to one ticket and an answer on the connection
    // that did not ask do nothing; the session and both connections stay.
    void respostasNaoPedidasNaoMudamNada()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        j->timerPopup->stop();
        j->mostrarPopup();
        m_caixas->caixas.clear();
        uint16_t respondido = 0;  // request 450's ticket, answered
        for (const simQuadro& q : m_sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 450)
                respondido = q.ticket;
        const int pontos = baseTeste::contar(QStringLiteral("ponto_referencia"));
        m_sim->roteiroSilenciar(9);
        const int pendente = j->tcpClientPrincipal->requisitar({"setAtuadores", 9, "U"}, j.get(), QVariant(), {5u});
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 9; }));
        const int aceitosAntes = log(*j).count(QStringLiteral("Comando aceito pelo servidor:"));

        const auto quadro = [](char tipo, uint16_t codigo, uint16_t ticket, const QByteArray& corpo) {
            return QByteArray(1, tipo) + simcodec::u16(codigo) + simcodec::u16(ticket) + corpo;
        };
        const QByteArray linhaPonto = simcodec::construtor().u32(999999).u32(0).texto(QStringLiteral("Intruso")).bytes();
        m_sim->enviarBruto(m_sim->conexaoEventos(), quadro('A', 1, 0, QByteArray(1, '\0')));
        m_sim->recusar(m_sim->conexaoPrincipal(), 60, 0x9000, QStringLiteral("Senha atual incorreta"));
        m_sim->responder(m_sim->conexaoPrincipal(), 41, 0x9001, simcodec::respostaArrays({linhaPonto}));
        m_sim->responder(m_sim->conexaoPrincipal(), 450, respondido, simcodec::construtor().u16(4).bytes());
        m_sim->responder(m_sim->conexaoEventos(), 9, uint16_t(pendente), QByteArray(1, '\0'));
        m_sim->responder(m_sim->conexaoPrincipal(), 9, uint16_t(pendente), QByteArray(1, '\0'));
        QTRY_COMPARE(log(*j).count(QStringLiteral("Comando aceito pelo servidor:")), aceitosAntes + 1);
        QTRY_COMPARE(log(*j).count(tcpClient::tituloRespostaNaoPedida()), 5);
        QVERIFY(log(*j).contains(comandos::descricaoComando(60)));
        j->mostrarPopup();
        QVERIFY2(m_caixas->caixas.isEmpty(), qPrintable(m_caixas->caixas.value(0).titulo));
        QCOMPARE(j->getEstadoLogin(), 1);
        QCOMPARE(j->tcpClientPrincipal->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(j->tcpClientEventos->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(baseTeste::contar(QStringLiteral("ponto_referencia")), pontos);
        QCOMPARE(baseTeste::contar(QStringLiteral("ponto_referencia where poreoid = 999999")), 0);
    }

    // An events connection that cannot be made ends the login with the dock lines and the box of
    // a lost service, and the window is ready to log in again, also after the second time.
    void erroNaConexaoDeEventosDuasVezes()
    {
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        for (int tentativa = 1; tentativa <= 2; ++tentativa) {
            if (tentativa == 2) {
                m_conf->setPorta(m_sim->porta());
                logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
            }
            QVERIFY(esperarLogin(tentativa));
            QCOMPARE(j->getEstadoLogin(), 2);
            m_conf->setPorta(portaFechada());
            j->iniciarSegundaConexao();
            QTRY_COMPARE(j->getEstadoLogin(), 0);
            QTRY_COMPARE(caixasDeFalha().size(), tentativa);  // once the connect's wait is over
            QCOMPARE(caixasDeFalha().last(),
                     QStringLiteral("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos."));
            QCOMPARE(log(*j).count(QStringLiteral("Falha na segunda conexão.")), tentativa);
            QVERIFY(log(*j).contains(QStringLiteral("Conexão recusada pelo servidor.")));
            QVERIFY(!j->tcpClientPrincipal->isOpen());
        }
    }

    // A service that never takes the connection: the wait's bound ends the login with the one
    // box of a lost service, which says the server did not take it in time.
    void conexaoQueNaoChegaDizPorque()
    {
        portaCheia porta;
        QVERIFY(porta.cheia);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        m_conf->setPorta(porta.porta);
        j->tcpClientPrincipal->setEsperaConexao(200);  // the one wait this login lets run out
        logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        j->tcpClientPrincipal->setEsperaConexao(tcpClient::kEsperaConexaoMs);
        QTRY_COMPARE(caixasDeFalha().size(), 1);
        QCOMPARE(caixasDeFalha().first(), QStringLiteral("O seguinte erro ocorreu: o servidor não aceitou a conexão em 1 s."));
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(!j->tcpClientPrincipal->isOpen());
        QCOMPARE(log(*j).count(QStringLiteral("Falha na conexão.")), 1);
    }

    // Cancel on the progress dialog, its button or Escape: "Login cancelado", both connections
    // gone, and later answers of that attempt move nothing.
    void cancelarNoProgresso_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelarNoProgresso()
    {
        QFETCH(bool, escape);
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(esperarLogin());
        QVERIFY(j->janProgresso->isVisible());
        if (escape)
            QTest::keyClick(j->janProgresso, Qt::Key_Escape);
        else
            j->janProgresso->findChild<QPushButton*>()->click();  // the dialog's Cancel
        QCOMPARE(j->getEstadoLogin(), 0);
        QCOMPARE(log(*j).count(QStringLiteral("Login cancelado")), 1);
        QVERIFY(!j->tcpClientPrincipal->isOpen());
        j->loginProgresso(3, 7, QStringLiteral("Obtendo dados: Veículos"));
        QVERIFY(!j->janProgresso->isVisible());
        QVERIFY(j->janProgresso->labelText() != QStringLiteral("Obtendo dados: Veículos"));
        j->loginFinalizado(false);
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(m_caixas->caixas.isEmpty());
    }

    // A step of the chain refused, or answered with a value it cannot take, ends the login: one
    // box naming the step and the service's reason, both connections closed, and the login
    // dialog back with the user and login typed. The next login, answered well, completes.
    void etapaQueFalhaEncerraOLogin_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("errado");  // the answer; empty: refused
        QTest::addColumn<QString>("texto");
        const QString recusada = QStringLiteral("Recusado pelo simulador");
        QTest::newRow("345 recusada") << 345 << QByteArray()
                                      << QStringLiteral("O login parou em \"Obtendo dados: Autorização do chat\": ") + recusada;
        QTest::newRow("345 com u32 em 2 bytes")
            << 345 << simcodec::construtor().valor(QByteArray(2, '\x01')).bytes()
            << QStringLiteral("O login parou em \"Obtendo dados: Autorização do chat\": Erro no tamanho do parametro 0");
        QTest::newRow("368 recusada") << 368 << QByteArray()
                                      << QStringLiteral("O login parou em \"Obtendo dados: Clientes\": ") + recusada;
        QTest::newRow("123 recusada") << 123 << QByteArray()
                                      << QStringLiteral("O login parou em \"Obtendo dados: Cadastro de relatórios\": ") + recusada;
        QTest::newRow("6 com linha ilegível")
            << 6 << simcodec::respostaArrays({simcodec::construtor().valor(QByteArray(3, '\x01')).bytes()})
            << QStringLiteral("O login parou em \"Obtendo dados: últimas posições dos veículos\": Erro no tamanho do parametro 0");
        // The login's own answer, unreadable: no cancelled login nobody asked for.
        QTest::newRow("login com chave de 17 bytes")
            << 1
            << simcodec::construtor().u16(7).texto("ok").u64(1).u64(2).u64(3).u32(4).u32(5).valor(QByteArray(17, 'k')).bytes()
            << QStringLiteral("O login parou em \"Resposta do login\": Erro no tamanho do parametro 7");
        QTest::newRow("login com um valor só")
            << 1 << simcodec::construtor().u16(7).bytes()
            << QStringLiteral("O login parou em \"Resposta do login\": Resposta inesperada do servidor");
    }
    void etapaQueFalhaEncerraOLogin()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, errado);
        QFETCH(QString, texto);
        const auto c = uint16_t(codigo);
        if (errado.isEmpty())
            m_sim->roteiroRecusar(c, QStringLiteral("Recusado pelo simulador"));
        else
            m_sim->roteiroResponder(c, [errado](const simQuadro&) { return errado; });
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        // Once it is back, the dialog is looked at and answered from inside its own loop.
        QStringList caixas, campos;
        bool conectada = true;
        int estado = -1;
        QTimer volta;
        volta.setInterval(10);
        connect(&volta, &QTimer::timeout, this, [&] {
            if (!j->janLogin->isVisible())
                return;
            volta.stop();
            for (const caixaGravada& k : m_caixas->caixas)
                if (k.titulo != QStringLiteral("Aviso"))  // the welcome message
                    caixas << k.titulo + QStringLiteral(": ") + k.texto;
            campos << j->janLogin->ledtUsuario->text() << j->janLogin->ledtLogin->text();
            conectada = j->tcpClientPrincipal->isOpen() || j->tcpClientEventos->isOpen();
            estado = j->getEstadoLogin();
            m_sim->roteiroLimpar(c);
            respostasDoLogin();
            j->janLogin->ledtSenha->setText(QStringLiteral("teste"));
            j->janLogin->btnOk->click();
        });
        volta.start();
        QVERIFY(loginTerminou(*j));
        QCOMPARE(caixas, QStringList{QStringLiteral("Login interrompido: ") + texto});
        QCOMPARE(campos, (QStringList{QStringLiteral("teste"), QStringLiteral("teste")}));
        QVERIFY(!conectada);
        QCOMPARE(estado, 0);
        QVERIFY(log(*j).contains(QStringLiteral("Login interrompido")));
        QVERIFY(!log(*j).contains(QStringLiteral("Login cancelado")));
    }

    // The login's end waits for the store's indexes, made between turns: when the chain ends
    // none is there and nothing of the end has run. Cancelled then, the end never comes.
    void fimDoLoginDepoisDosIndices_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("to the end") << false;
        QTest::newRow("cancelled meanwhile") << true;
    }
    void fimDoLoginDepoisDosIndices()
    {
        QFETCH(bool, cancelar);
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        const auto indices = [] {
            return baseTeste::valor(QStringLiteral(
                "select count(*) from sqlite_master where type = 'index' and name like 'idx_%'")).toInt();
        };
        bool fimDaCadeia = false;
        connect(j->comandosServidor, &comandos::loginFinalizado, this, [&](bool erro) {
            if (erro)
                return;
            fimDaCadeia = true;
            QVERIFY(j->indices->criando());
            QCOMPARE(indices(), 0);
            QCOMPARE(j->getEstadoLogin(), 2);
            QVERIFY(!log(*j).contains(QStringLiteral("Logado com sucesso")));
            QVERIFY(!frmMain::acaoHabilitada(j->actJanelaMapa));
            if (cancelar)
                j->janProgresso->findChild<QPushButton*>()->click();
        });
        if (!cancelar) {
            QTRY_COMPARE(j->getEstadoLogin(), 1);
            QVERIFY(fimDaCadeia);
            QCOMPARE(indices(), m_conf->contarIndices() - dados::contarFatiasResumo());
            QCOMPARE(log(*j).count(QStringLiteral("Logado com sucesso")), 1);
            return;
        }
        QTRY_VERIFY(fimDaCadeia);
        QCOMPARE(j->getEstadoLogin(), 0);
        // Turns enough for the whole walk go by.
        int voltas = 0;
        QTimer vez;
        vez.setInterval(0);
        connect(&vez, &QTimer::timeout, this, [&] { ++voltas; });
        vez.start();
        QTRY_VERIFY(voltas > 4 * m_conf->contarIndices());
        QVERIFY(!j->indices->criando());
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(!log(*j).contains(QStringLiteral("Logado com sucesso")));
        QVERIFY(!frmMain::acaoHabilitada(j->actJanelaMapa));
        QCOMPARE(j->lblLogin->text(), QStringLiteral("Login:"));
        QVERIFY(!j->timerKeepAlive->isActive());
    }

    // The login's pending occurrences reach the grid over several turns while a timer keeps
    // ticking; once logged in every row counts its vehicle's stored occurrences, coloured.
    // The summaries wait for the indexes (before them each would scan every occurrence in
    // one turn) and are built once they are there; the indexes wait for the grid's sums.
    void alertasDaCargaEmFatias()
    {
        simConfig cfg;
        cfg.ocorrenciasPendentes = 3000;
        m_sim = std::make_unique<simServidor>(cfg);
        QVERIFY(m_sim->escutar(0));
        apontarPara(m_sim->porta());
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        j->monitor->setTurnoAlertasMs(0);
        int resumosAntesDosIndices = -1;
        bool indicesEmCurso = false, indicesFeitos = false;
        int juntos = 0;  // turns with the grid's sums and the indexes both under way
        int durante = 0;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, this, [&] {
            durante += j->monitor->carregandoAlertas();
            juntos += j->monitor->carregandoAlertas() && j->indices->criando();
            indicesFeitos |= indicesEmCurso && !j->indices->criando();
            indicesEmCurso |= j->indices->criando();
            if (!indicesFeitos)
                resumosAntesDosIndices = j->reconstrucoesResumo;
        });
        tique.start();
        QTRY_COMPARE(j->getEstadoLogin(), 1);
        QTRY_VERIFY(!j->monitor->carregandoAlertas());
        QVERIFY2(durante >= 2, qPrintable(QString::number(durante)));
        QCOMPARE(resumosAntesDosIndices, 0);
        QCOMPARE(juntos, 0);
        QTRY_VERIFY(j->reconstrucoesResumo >= 1);
        QVERIFY(j->lstResumoAlertas->count() + j->lstResumoMensagens->count() + j->lstResumoMacros->count() > 0);
        const QHash<uint32_t, int> contagem = m_conf->getContagemOcorrencias();
        int comAlertas = 0;
        for (const simVeiculo& v : m_sim->frota().veiculos()) {
            const int row = j->monitor->buscarLinhaVeiculo(v.id);
            QVERIFY(row >= 0);
            const int n = contagem.value(v.id);
            QCOMPARE(j->monitor->texto(row, colunaMonitor::Alertas), QString::number(n));
            if (n > 0) {
                ++comAlertas;
                QCOMPARE(j->monitor->dado(row, colunaMonitor::Placa, Qt::BackgroundRole).value<QBrush>().color(),
                         QColor(QRgb(m_conf->getCorOcorrencia())));
            }
        }
        QVERIFY(comAlertas > 10);
    }

    // "&Login" during a login asks to cancel it; "&Não" leaves it running.
    // Once logged in the window asks for its eleven lists in order and every answer is read:
    // no unexpected-answer pop-up, and the hub has stored both keyboard-message lists.
    void pedidosAposLogin()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QList<QVariantList> eventos;
        auto guardar = [&](uint16_t, const QVariantList& v) { eventos << v; };
        connect(j->tcpClientPrincipal, &tcpClient::novoEvento, this, guardar);
        connect(j->comandosServidor, &comandos::novoEvento, this, guardar);
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        disconnect(j->tcpClientPrincipal, nullptr, this, nullptr);
        disconnect(j->comandosServidor, nullptr, this, nullptr);
        const QList<int> ordem = {26, 41, 410, 125, 129, 88, 79, 113, 363, 317, 450};
        QList<int> enviados;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.tipo == 'C' && q.conexao == m_sim->conexaoPrincipal() && ordem.contains(q.codigo))
                enviados << q.codigo;
        QVERIFY(enviados.size() >= ordem.size());
        QCOMPARE(enviados.mid(enviados.size() - ordem.size()), ordem);
        for (const QVariantList& e : eventos)
            QVERIFY2(e.value(0).toString() != QStringLiteral("Resposta inesperada do servidor"),
                     qPrintable(e.value(1).toString()));
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from mensagem_teclado")).toInt(),
                 simFrota::mensagensTD40().size() + simFrota::mensagensTMCD().size());
        QCOMPARE(baseTeste::contar(QStringLiteral("rota")), 2);
        // The drivers logged on vehicles show by name.
        QCOMPARE(baseTeste::contar(QStringLiteral("motorista")), m_sim->frota().quantidadeMotoristas());
        int comMotorista = 0;
        for (const simPosicao& p : m_sim->frota().posicoes()) {
            if (p.motorista == 0)
                continue;
            ++comMotorista;
            const QString nome = baseTeste::valor(
                QStringLiteral("select motonome from motorista where motologin = %1").arg(p.motorista)).toString();
            QVERIFY(!nome.isEmpty());
            QCOMPARE(j->monitor->texto(j->monitor->buscarLinhaVeiculo(p.veiculo), colunaMonitor::Motorista), nome);
        }
        QVERIFY(comMotorista > 0);
    }

    void recusaNoFimDoLogin_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("caixas");
        QTest::newRow("grupos de comandos") << 129 << 1;
        // The settings dialog says itself, once opened, that it could not read them.
        QTest::newRow("expiração dos comandos") << 125 << 0;
    }

    // A refusal's box opens once the frame's read is over: while the operator leaves it open,
    // the main connection goes on, the answers after the refused one are read, the login ends
    // and the docked map gets its picture (its connection is made while the box is due).
    void recusaNoFimDoLogin()
    {
        QFETCH(int, codigo);
        QFETCH(int, caixas);
        m_sim->roteiroRecusar(uint16_t(codigo), QStringLiteral("Recusado pelo teste"));
        respostasDoLogin();
        int contextos = 0;
        bool seguiu = false;
        std::unique_ptr<frmMain> j;
        m_caixas->reter = QStringLiteral("Comando recusado");
        m_caixas->enquantoAberta = [&] {
            seguiu = QTest::qWaitFor(
                         [&] { return j && contextos > 0 && j->getEstadoLogin() == 1 && !j->mapa->imagem.isNull(); },
                         kEspera)
                && esperarOcioso(*m_sim, j.get());
        };
        j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        connect(j->comandosServidor, &comandos::tratarLookAndFeel, this, [&] { ++contextos; });
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(contextos, 1);
        int recusas = 0;
        for (const caixaGravada& c : m_caixas->caixas)
            if (c.titulo == QStringLiteral("Comando recusado")) {
                ++recusas;
                QCOMPARE(c.texto, QStringLiteral("Grupos de comandos não carregados: o servidor recusou o pedido.\n"
                                                 "Recusado pelo teste"));
            }
        QCOMPARE(recusas, caixas);
        QCOMPARE(seguiu, caixas > 0);
        QVERIFY(log(*j).contains(QStringLiteral("Comando recusado pelo servidor")));
    }

    void loginDuranteLoginPerguntaCancelar()
    {
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(esperarLogin());
        m_caixas->respostas << QMessageBox::No;
        j->logar();
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Tem certeza que deseja cancelar o login?"));
        QCOMPARE(j->getEstadoLogin(), 2);
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(log(*j).contains(QStringLiteral("Login cancelado")));
    }

    // A good login fills the store from the simulator's fleet and enables the documented
    // actions; logoff empties the store, the grid and the session caches and sends the logout;
    // a second login fills the store again with the same fleet.
    void loginCompletoELogoff()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QTRY_COMPARE_WITH_TIMEOUT(j->getEstadoLogin(), 1, kEspera);
        QTRY_COMPARE(m_caixas->caixas.size(), 2);
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Aviso"));
        QCOMPARE(m_caixas->caixas.at(1).texto, QStringLiteral("Bem-vindo, teste"));
        m_caixas->caixas.clear();
        // Both connections log in with the operating system's zone.
        QStringList zonas;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.tipo == 'L')
                zonas << QString::fromLatin1(q.elementos.value(7));
        QCOMPARE(zonas, (QStringList{QStringLiteral("Etc/UTC"), QStringLiteral("Etc/UTC")}));
        const int frota = m_sim->frota().veiculos().size();
        for (int vez = 1; vez <= 2; ++vez) {
            if (vez == 2)
                QVERIFY(entrarComSucesso(*j));
            QCOMPARE(m_conf->getVeiculos().size(), frota);
            QVERIFY(m_sim->conexaoEventos() >= 0);
            QVERIFY(j->mapa->isEnabled());
            for (QAction* a : {j->actJanelaMapa, j->actGoogleEarth, j->actVinculoMotoristasGrupo, j->actLogins,
                               j->actAlterarSenha})
                QVERIFY(frmMain::acaoHabilitada(a));
            QCOMPARE(j->lblLogin->text(), QStringLiteral("Login: teste / teste"));
            QVERIFY(j->timerKeepAlive->isActive());
            QVERIFY(!j->janProgresso->isVisible());
            QVERIFY(log(*j).contains(QStringLiteral("Logado com sucesso")));
            QVERIFY(m_caixas->caixas.isEmpty());
            const uint32_t cliente = m_sim->frota().clientes().first().id;
            QCOMPARE(m_conf->getCliente(cliente).getClioid(), cliente);

            // The last request of the login has been answered: nothing is in flight.
            QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 450; }));
            QVERIFY(esperarOcioso(*m_sim, j.get()));
            m_sim->limparRecebidos();
            // Escape answers "&Não": still logged in.
            m_caixas->respostas << QMessageBox::Escape;
            j->logar();
            QVERIFY(m_caixas->caixas.last().escapeNao);
            QCOMPARE(j->getEstadoLogin(), 1);
            m_caixas->respostas << QMessageBox::Yes;
            j->logar();
            QCOMPARE(m_caixas->caixas.takeLast().texto, QStringLiteral("Tem certeza que deseja efetuar logoff?"));
            QCOMPARE(j->getEstadoLogin(), 0);
            QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 271; }));
            QVERIFY(log(*j).contains(QStringLiteral("Logoff")));
            QVERIFY(m_conf->getVeiculos().isEmpty());
            QCOMPARE(m_conf->getCliente(cliente).getClioid(), 0u);
            QVERIFY(!j->mapa->isEnabled());
            QVERIFY(!frmMain::acaoHabilitada(j->actGoogleEarth));
            QVERIFY(!j->timerKeepAlive->isActive());
            QCOMPARE(j->lblLogin->text(), QStringLiteral("Login:"));
            QVERIFY(!j->tcpClientPrincipal->isOpen());
            QVERIFY(!j->tcpClientEventos->isOpen());
        }
    }

    // A logoff leaves the grid, the map and their per-vehicle memories empty in its own turn
    // (what it frees apart is out of reach): a login started at once, with no turn between,
    // shows the new session's fleet once, nothing of the old one.
    void logoffELoginSemVoltaEntre()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        const int frota = m_sim->frota().veiculos().size();
        QTRY_COMPARE(j->mapa->veiculosPorId.size(), frota);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 0);
        QCOMPARE(j->monitor->linhasVisiveis(), 0);
        QVERIFY(j->mapa->veiculosPorId.isEmpty());
        QVERIFY(j->mapa->veiculos.isEmpty());
        QVERIFY(m_conf->getVeiculos().isEmpty());
        QVERIFY(entrarComSucesso(*j));
        QTRY_COMPARE(j->mapa->veiculos.size(), frota);
        QCOMPARE(j->mapa->veiculosPorId.size(), frota);
        QCOMPARE(j->monitor->linhasVisiveis(), frota);
        QCOMPARE(m_conf->getVeiculos().size(), frota);
    }

    // Logged off and in again many times, as an operator does: the logoff's question, the
    // login dialog, and every other time Escape on the progress dialog as soon as it shows,
    // while the main connection is still being made. Each login completes, both connections
    // logged in, with its welcome boxes and nothing else; one escaped ends there, cancelled,
    // with nothing left open, no box and its dialog gone, and the next one completes. Once with
    // the boxes recorded, once with the real boxes, each answered by a key once it is up.
    void logoffELoginRepetidos_data()
    {
        QTest::addColumn<bool>("reais");
        QTest::newRow("caixas gravadas") << false;
        QTest::newRow("caixas reais") << true;
    }
    void logoffELoginRepetidos()
    {
        QFETCH(bool, reais);
        std::unique_ptr<teclaNasCaixas> operador;
        if (reais) {
            m_conf->setApresentador(std::make_unique<apresentador>());
            m_caixas = nullptr;  // gone with the recording presenter
            operador = std::make_unique<teclaNasCaixas>();
        }
        const auto ditas = [&] {
            QStringList r;
            if (operador)
                return std::exchange(operador->ditas, {});
            for (const caixaGravada& c : std::exchange(m_caixas->caixas, {}))
                r << c.titulo + QStringLiteral(": ") + c.texto;
            return r;
        };
        const auto responder = [&](QMessageBox::StandardButton b) {
            if (m_caixas)
                m_caixas->respostas << b;
        };
        const QString bemVindo = QStringLiteral("Aviso: Bem-vindo, teste");
        const QString perguntaLogoff = QStringLiteral(" - 4.32.0: Tem certeza que deseja efetuar logoff?");
        // A login ended: it completed with its two welcome boxes, or says what stopped it.
        const auto completou = [&](frmMain& j) {
            const bool logado = QTest::qWaitFor([&] { return j.getEstadoLogin() == 1; }, kEspera);
            const QStringList caixas = ditas();
            const QString ultimas = log(j).right(400);
            if (!logado || caixas != QStringList{bemVindo, bemVindo})
                qInfo().noquote() << "state" << j.getEstadoLogin() << "boxes" << caixas << "messages" << ultimas;
            return logado && caixas == QStringList{bemVindo, bemVindo} && j.tcpClientPrincipal->isOpen()
                   && j.tcpClientEventos->isOpen() && m_sim->conexaoEventos() > m_sim->conexaoPrincipal();
        };

        responder(QMessageBox::Ok);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(completou(*j));
        // The Escape: the connection's state when it came, and whether what the loop ran next
        // after it still ran inside the connection's wait. (Whether the login dialog's call had
        // returned by then depends on where Qt's pass over posted events stood: not asked.)
        QAbstractSocket::SocketState naTecla = QAbstractSocket::ConnectedState;
        bool depois = false, aindaNaEspera = false;
        QObject contexto;  // what is still queued goes with the test
        aoMostrarProgresso aoMostrar;
        constexpr int kVoltas = 5;
        for (int volta = 1; volta <= kVoltas; ++volta) {
            QVERIFY(esperarOcioso(*m_sim, j.get()));
            responder(QMessageBox::Yes);
            j->logar();
            QCOMPARE(j->getEstadoLogin(), 0);
            const QStringList logoff = ditas();
            QVERIFY2(logoff.size() == 1 && logoff.first().endsWith(perguntaLogoff), qPrintable(logoff.join('\n')));
            QVERIFY(!j->tcpClientPrincipal->isOpen() && !j->tcpClientEventos->isOpen());
            if (volta % 2 == 1) {
                const int cancelados = log(*j).count(QStringLiteral("Login cancelado"));
                naTecla = QAbstractSocket::ConnectedState;
                depois = aindaNaEspera = false;
                aoMostrar.acao = [&](frmProgresso* p) {
                    QTimer::singleShot(0, &contexto, [&, p = QPointer<frmProgresso>(p)] {
                        if (!p)
                            return;
                        naTecla = j->tcpClientPrincipal->state();
                        QTest::keyClick(p, Qt::Key_Escape);
                        QTimer::singleShot(0, &contexto, [&] {
                            depois = true;
                            aindaNaEspera = j->tcpClientPrincipal->ocupado();
                        });
                    });
                };
                m_sim->limparRecebidos();
                logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
                aoMostrar.acao = nullptr;
                QVERIFY2(naTecla == QAbstractSocket::ConnectingState || naTecla == QAbstractSocket::HostLookupState,
                         "Escape came once the connection was made");
                QTRY_VERIFY(depois);
                QVERIFY2(!aindaNaEspera, "the connection's wait went on after the Escape");
                QCOMPARE(j->getEstadoLogin(), 0);
                QCOMPARE(log(*j).count(QStringLiteral("Login cancelado")), cancelados + 1);
                QVERIFY(!j->tcpClientPrincipal->isOpen() && !j->tcpClientEventos->isOpen());
                QVERIFY(!j->janProgresso->isVisible());
                QVERIFY(esperarOcioso(*m_sim, j.get()));
                QVERIFY(!j->janProgresso->isVisible());
                QCOMPARE(j->getEstadoLogin(), 0);
                for (const simQuadro& q : m_sim->recebidos())
                    QVERIFY2(q.tipo != 'L', "the login frame went out after the Escape");
                QVERIFY2(ditas().isEmpty(), "a box after the Escape");
            }
            responder(QMessageBox::Ok);
            logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
            QVERIFY2(completou(*j), qPrintable(QStringLiteral("login %1 did not complete").arg(volta + 1)));
        }
    }

    // The end of a login writes one profile row per step, in order.
    void perfilDoFimDoLogin()
    {
        QTemporaryDir pasta;
        qputenv("NELVI_LOGIN_PROFILE_DIR", pasta.path().toLocal8Bit());
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        const bool terminou = loginTerminou(*j);
        qunsetenv("NELVI_LOGIN_PROFILE_DIR");
        QVERIFY(terminou);
        const QStringList arquivos = QDir(pasta.path()).entryList({QStringLiteral("*.csv")});
        QCOMPARE(arquivos.size(), 1);
        QFile f(pasta.filePath(arquivos.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList passos;
        for (const QByteArray& linha : f.readAll().split('\n')) {
            const QString evento = QString::fromUtf8(linha.split(',').value(3)).remove(QLatin1Char('"'));
            if (evento == QLatin1String("frmMain.loginFinalizado.begin") || !passos.isEmpty())
                if (evento.startsWith(QLatin1String("frmMain.")) || evento == QLatin1String("login.ready"))
                    passos << evento;
        }
        QCOMPARE(passos, (QStringList{"frmMain.loginFinalizado.begin", "frmMain.createDatabaseIndexes.done",
                                      "frmMain.postLoginRequests.sent", "frmMain.janConfig.logon.done",
                                      "frmMain.mapaMonitor.init.done", "frmMain.tbMonitor.ready",
                                      "frmMain.reportMenus.done", "frmMain.carregarPontosReferencia.done",
                                      "frmMain.aplicarIconesVideo.done",
                                      "login.ready"}));
    }

    // Each window keeps a temporary connection of its own: two requesters asking one after the
    // other both get theirs, a second request of one replaces only its own, a requester that
    // goes takes its connection along, and logoff closes the rest. With no session there is
    // nothing to open: the ended session's own work is told nothing, the operator is.
    void conexoesTemporariasPorSolicitante()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        auto a = std::make_unique<QObject>();
        QObject b;
        QHash<QObject*, QList<tcpClient*>> aceitas;
        connect(j->comandosServidor, &comandos::reportOk, this, [&](uint16_t ticket, tcpClient* c) {
            aceitas[m_conf->getComando(ticket).solicitante] << c;
        });
        QList<int> fechadas;
        connect(m_sim.get(), &simServidor::conexaoFechada, this, [&](int id) { fechadas << id; });
        // The requests of a and b (the docked map asks for its picture too).
        const auto quadrosR = [&] {
            QList<simQuadro> r;
            for (const simQuadro& q : m_sim->recebidos()) {
                QObject* quem = m_conf->getComando(q.ticket).solicitante;
                if (q.tipo == 'R' && (quem == a.get() || quem == &b))
                    r << q;
            }
            return r;
        };
        m_sim->limparRecebidos();
        j->report(a.get());
        j->report(&b);
        QTRY_VERIFY(aceitas.value(a.get()).size() == 1 && aceitas.value(&b).size() == 1);
        QList<simQuadro> r = quadrosR();
        QCOMPARE(r.size(), 2);
        QVERIFY(r.at(0).conexao != r.at(1).conexao);
        for (const simQuadro& q : r) {
            QCOMPARE(q.bytes.size(), 23);
            QCOMPARE(q.codigo, uint16_t(85));
            QCOMPARE(q.bytes.mid(7), m_sim->chaveSessao());
        }
        QVERIFY(aceitas.value(a.get()).first()->state() == QAbstractSocket::ConnectedState);

        j->report(a.get());
        QTRY_COMPARE(aceitas.value(a.get()).size(), 2);
        QTRY_VERIFY(fechadas.contains(r.at(0).conexao));
        QVERIFY(!fechadas.contains(r.at(1).conexao));
        const int segundaDeA = quadrosR().last().conexao;
        a.reset();
        QTRY_VERIFY(fechadas.contains(segundaDeA));
        QVERIFY(!fechadas.contains(r.at(1).conexao));

        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QTRY_VERIFY(fechadas.contains(r.at(1).conexao));

        // No session: nothing is opened, and only the operator's own asking hears of it.
        m_caixas->caixas.clear();
        j->report(&b);
        QVERIFY(m_caixas->caixas.isEmpty());
        pelaMaoDoOperador([&] { j->report(&b); });
        QCOMPARE(caixasDitas(), QStringList{QStringLiteral("Erro de conexão: Erro ao abrir conexão temporária. Tente novamente!")});
        for (const tcpClient* c : j->findChildren<tcpClient*>())
            QCOMPARE(c->state(), QAbstractSocket::UnconnectedState);
    }

    // The login's last step asks for the docked map's picture on a temporary connection and goes
    // on at once: the login ends while that connection is still being made (nobody takes it
    // here), and its loads go out. A logoff then, with one of those loads unanswered and the
    // picture's connection still on its way, says nothing at all: no box of a request the ended
    // session asks by itself, none of the connection it no longer needs. The operator's own
    // request after it is told there is no connection.
    void logoffComAImagemDoMapaAbrindo()
    {
        portaCheia cheia;
        QVERIFY(cheia.cheia);
        const uint16_t semResposta = 347;  // the holiday groups: a load of the login's last step
        m_sim->roteiroSilenciar(semResposta);
        int logins = 0;
        QObject vigia;
        connect(m_sim.get(), &simServidor::quadroRecebido, &vigia, [&](const simQuadro& q) {
            if (q.tipo == 'L' && ++logins == 2)
                m_conf->setPorta(cheia.porta);  // both session connections are in: only the picture's goes there
        });
        const auto restaurar = qScopeGuard([&] { m_sim->roteiroLimpar(semResposta); });
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        const auto imagemAbrindo = [&j] {
            for (const tcpClient* c : j->findChildren<tcpClient*>())
                if (c->getTipo() == tcpClient::temporaria && c->state() == QAbstractSocket::ConnectingState)
                    return true;
            return false;
        };
        QVERIFY(loginTerminou(*j));
        QVERIFY(imagemAbrindo());
        const QList<uint16_t> cargas = {457, 210, 151, 21, 279, 347, 348, 207};
        QVERIFY(QTest::qWaitFor([&] {
            QSet<uint16_t> vistos;
            for (const simQuadro& q : m_sim->recebidos())
                if (q.tipo == 'C')
                    vistos << q.codigo;
            return std::all_of(cargas.begin(), cargas.end(), [&](uint16_t c) { return vistos.contains(c); });
        }, kEspera));
        m_caixas->caixas.clear();
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 0);
        QVERIFY(!imagemAbrindo());
        QVERIFY(depoisDoLimite(frmMain::kQuedaDoServicoMs));
        QCOMPARE(caixasDitas(), QStringList());
        pelaMaoDoOperador([&j] { j->tcpClientPrincipal->getRotas(j.get()); });
        QTRY_COMPARE(caixasDitas(),
                     QStringList{QStringLiteral("Sem conexão: Não há conexão com o servidor: o pedido não foi enviado.")});
    }

    // A temporary connection that cannot be opened while the service goes gives no box of its
    // own beside the loss's: refused before the loss is heard (a service gone refuses it first,
    // its other closes reach the client later), or still on its way when the loss comes. With
    // the session standing, its failure is said, once. One row with the real box, closed by its OK.
    void temporariaNaQuedaDoServico_data()
    {
        QTest::addColumn<bool>("recusada");  // refused at once; otherwise nobody takes it
        QTest::addColumn<bool>("queda");     // the service's session connections close then
        QTest::addColumn<bool>("deVerdade");
        QTest::newRow("recusada, depois a queda") << true << true << false;
        QTest::newRow("a caminho na queda") << false << true << false;
        QTest::newRow("recusada, depois a queda, caixa de verdade") << true << true << true;
        QTest::newRow("recusada, a sessão de pé") << true << false << false;
    }
    void temporariaNaQuedaDoServico()
    {
        QFETCH(bool, recusada);
        QFETCH(bool, queda);
        QFETCH(bool, deVerdade);
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        portaCheia cheia;
        QVERIFY(cheia.cheia);
        m_conf->setPorta(recusada ? portaFechada() : cheia.porta);
        const auto restaurar = qScopeGuard([&] {
            m_conf->setPorta(m_sim->porta());
            m_caixas->deVerdade = false;
        });
        m_caixas->caixas.clear();
        QObject quem;
        j->report(&quem);
        const auto temporaria = [&j](QAbstractSocket::SocketState e) {
            for (const tcpClient* c : j->findChildren<tcpClient*>())
                if (c->getTipo() == tcpClient::temporaria && c->state() == e)
                    return true;
            return false;
        };
        if (recusada)
            QTRY_VERIFY(temporaria(QAbstractSocket::UnconnectedState) && !temporaria(QAbstractSocket::ConnectingState));
        else
            QVERIFY(temporaria(QAbstractSocket::ConnectingState));
        bool fechou = !deVerdade;
        m_caixas->deVerdade = deVerdade;
        if (deVerdade)
            noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        if (queda) {
            m_sim->fecharConexao(m_sim->conexaoPrincipal());
            m_sim->fecharConexao(m_sim->conexaoEventos());
            QTRY_COMPARE(j->getEstadoLogin(), 0);
        }
        QTRY_VERIFY(fechou);
        QVERIFY(depoisDoLimite(frmMain::kQuedaDoServicoMs));
        m_caixas->deVerdade = false;
        QCOMPARE(caixasDitas(), queda ? QStringList{QStringLiteral("Falha na conexão: Conexão encerrada pelo servidor.")}
                                      : QStringList{QStringLiteral("Erro de conexão: Erro ao abrir conexão temporária. Tente novamente!")});
        QVERIFY(!temporaria(QAbstractSocket::ConnectingState));
    }

    // A disconnect log written when a connection failed goes to the service after the next
    // login that completes.
    void logDeDesconexaoEnviadoNoLoginSeguinte()
    {
        const uint16_t fechada = portaFechada();
        apontarPara(fechada, true);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(QFile::exists(arquivoDesconexao::nomeArquivo(QStringLiteral("teste"))));
        m_conf->setPorta(m_sim->porta());
        QVERIFY(entrarComSucesso(*j));
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 258; }));
        for (const simQuadro& q : m_sim->recebidos()) {
            if (q.codigo != 258)
                continue;
            QCOMPARE(q.elementos.size(), 7);
            QCOMPARE(q.elementos.at(0), QByteArray("teste"));
            QCOMPARE(q.elementos.at(1), QByteArray("teste"));
            QCOMPARE(q.elementos.at(5), QByteArray(1, '\x04'));  // refused
        }
        QVERIFY(QFile::exists(arquivoDesconexao::nomeArquivo(QStringLiteral("teste"))));
    }

    // A disconnect log that cannot be written is said in the message log and left pending
    // nowhere: the next login sends no record.
    void logDeDesconexaoQueNaoSeGrava()
    {
        const QString arquivo = arquivoDesconexao::nomeArquivo(QStringLiteral("teste"));
        QFile::remove(arquivo);
        QVERIFY(QDir().mkdir(arquivo));  // unwritable, even for root
        const auto desfazer = qScopeGuard([&] { QDir(arquivo).removeRecursively(); });
        apontarPara(portaFechada(), true);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(log(*j).contains(QStringLiteral("Não foi possível gravar o log de desconexão:")));
        QVERIFY(log(*j).contains(QDir::current().absoluteFilePath(arquivo)));
        QVERIFY(!j->logDesconexaoPendente);
        m_conf->setPorta(m_sim->porta());
        QVERIFY(entrarComSucesso(*j));
        // Frames leave in order: once this keep-alive is in, a record would have been too.
        j->tcpClientPrincipal->keepAlive(nullptr);
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'K'; }));
        for (const simQuadro& q : m_sim->recebidos())
            QVERIFY(q.tipo != 'C' || q.codigo != 258);
    }

    void logoffRecusadoNaoMudaNada()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        m_caixas->respostas << QMessageBox::No;
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 1);
        QVERIFY(j->tcpClientPrincipal->isOpen());
    }

    // One keep-alive frame per expiry, and the settings dialog's switch.
    void keepAlive()
    {
        respostasDoLogin();
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        m_sim->limparRecebidos();
        j->estouroKeep();
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'K'; }));
        QCOMPARE(j->timerKeepAlive->interval(), 60000);
        emit j->janConfig->keepCLicked(false);
        QVERIFY(!j->timerKeepAlive->isActive());
        emit j->janConfig->keepCLicked(true);
        QVERIFY(j->timerKeepAlive->isActive());
    }

    // Docks hidden and shown again (from their actions, one key press at a time) come back at
    // the sizes the user gave them, the others with them, in the same order or the opposite
    // one; a dock hidden at exit comes back at its size in the next run.
    void docasGuardamTamanho()
    {
        areaTela::fixar(QRect(0, 0, 1366, 768));
        const auto sem = qScopeGuard([] { areaTela::fixar(QRect()); });
        const auto abrirJanela = [this] {
            auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
            j->showNormal();
            j->setGeometry(60, 60, 1300, 700);
            return j;
        };
        const auto tamanhos = [](frmMain& j) {
            QStringList t;
            for (const sDockWidget* d : {j.dockColunas, j.dockMapa, j.dockAlertas, j.dockMensagensSistema,
                                         j.dockMensagens, j.dockMacros})
                t << QStringLiteral("%1 %2x%3").arg(d->objectName()).arg(d->width()).arg(d->height());
            return t.join(QStringLiteral(", "));
        };
        const auto teclar = [](QAction* a) {
            a->trigger();
            QCoreApplication::processEvents();
        };
        auto j = abrirJanela();
        QVERIFY(QTest::qWaitForWindowExposed(j.get(), kEspera));
        QVERIFY(QTest::qWaitFor([&] { return !textosInteiros::ajustandoEm(j.get()); }, kEspera));
        // The user's layout: the chooser and the map wider, the docks taller than they start.
        j->resizeDocks({j->dockColunas, j->dockMapa}, {260, 420}, Qt::Horizontal);
        j->resizeDocks({j->dockMapa}, {330}, Qt::Vertical);
        j->layout()->activate();
        const QString antes = tamanhos(*j);
        QVERIFY2(j->dockColunas->width() > 200 && j->dockMapa->height() > 300, qPrintable(antes));
        const QList<QAction*> acoes = {j->actMensagens, j->actColunas, j->actMapaMonitor,
                                       j->actResumoAlertas, j->actResumoMensagens, j->actResumoMacros};
        for (const bool inverso : {false, true}) {
            for (QAction* a : acoes)
                teclar(a);
            for (int i = 0; i < acoes.size(); ++i)
                teclar(acoes.at(inverso ? acoes.size() - 1 - i : i));
            QTRY_COMPARE(tamanhos(*j), antes);
        }
        // Each alone.
        for (QAction* a : acoes) {
            teclar(a);
            teclar(a);
            QTRY_COMPARE(tamanhos(*j), antes);
        }

        teclar(j->actColunas);
        QVERIFY(!j->dockColunas->isVisible());
        j->writeSettings();
        j.reset();
        auto k = abrirJanela();
        QVERIFY(QTest::qWaitForWindowExposed(k.get(), kEspera));
        QVERIFY(!k->dockColunas->isVisible());
        teclar(k->actColunas);
        QTRY_COMPARE(tamanhos(*k), antes);
    }

    // Each login reads the stored layout: one already in place is left alone (no dock shown or
    // hidden again), one that differs is applied.
    void layoutGuardadoSoQuandoDifere()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.get(), kEspera));
        const QList<sDockWidget*> docas = j->findChildren<sDockWidget*>();
        QVERIFY(docas.size() > 1);
        j->writeSettings();
        const auto vistas = espiarDocas(docas);
        j->readSettings(false);
        QVERIFY(nenhumaDocaMexida(vistas));
        QVERIFY(docaMudadaVolta(*j, docas.first()));
    }

    // A logoff writes the layout while the summary counts are wide, then puts them back to zero:
    // their tool bar narrows and the bars after it move. The next login leaves that layout as it
    // is (restoring would give the same one and re-float every dock); a dock moved after the
    // logoff is still put back.
    void layoutDoLogoffNaoRestaurado()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.get(), kEspera));
        // A window the tool bars fill: without the chooser, whose names widen it.
        j->dockColunas->hide();
        j->resize(796, 596);
        QVERIFY(QTest::qWaitFor([&] { return !textosInteiros::ajustandoEm(j.get()) && j->width() == 796; }, kEspera));
        const QList<QAction*> contagens = {j->actResumoAlertas, j->actResumoMensagens, j->actResumoMacros};
        const auto contar = [&](const QString& texto) {
            for (QAction* a : contagens)
                a->setIconText(texto);
            // The tool bars lay out their buttons in a later turn of the loop: now, here.
            for (QToolBar* barra : j->findChildren<QToolBar*>())
                barra->layout()->activate();
            j->layout()->activate();
        };
        contar(QStringLiteral("123456"));
        const QByteArray largo = j->saveState(0);
        j->writeSettings();
        contar(QStringLiteral("0"));
        QVERIFY(j->saveState(0) != largo);  // else this shows nothing
        j->configuracoes->layoutAssentado();
        const QByteArray doLogoff = j->saveState(0);

        const QList<sDockWidget*> docas = j->findChildren<sDockWidget*>();
        const auto vistas = espiarDocas(docas);
        j->readSettings(false);
        QVERIFY(nenhumaDocaMexida(vistas));
        QCOMPARE(j->saveState(0), doLogoff);
        // The same layout a restore gives.
        QVERIFY(j->restoreState(largo, 0));
        j->layout()->activate();
        QCOMPARE(j->saveState(0), doLogoff);

        // Moved after the logoff: the saved layout wins, as before.
        j->writeSettings();
        contar(QStringLiteral("0"));
        j->configuracoes->layoutAssentado();
        QVERIFY(docaMudadaVolta(*j, docas.first()));
    }

    // The login's progress box keeps the size it opened with while its texts change: it
    // never wants more room than it has.
    void progressoDoLoginNaoMudaDeTamanho()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QSize primeira;
        QStringList textos, faltas;
        // After the main window's own slot has set the text.
        connect(j->comandosServidor, &comandos::loginProgresso, this, [&](int, int, const QString& texto) {
            const frmProgresso* p = j->janProgresso;
            if (!primeira.isValid())
                primeira = p->size();
            textos << texto;
            const QSize quer = p->sizeHint();
            if (p->size() != primeira || quer.width() > p->width() || quer.height() > p->height())
                faltas << QStringLiteral("\"%1\": %2x%3, wants %4x%5, was %6x%7")
                              .arg(texto).arg(p->width()).arg(p->height()).arg(quer.width()).arg(quer.height())
                              .arg(primeira.width()).arg(primeira.height());
        });
        respostasDoLogin();
        logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(loginTerminou(*j));
        QVERIFY2(textos.contains(QStringLiteral("Obtendo dados: últimas posições dos veículos")), qPrintable(textos.join('|')));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
    }

    // The main connection's wait runs queued slices in the login's own pass of the loop: what
    // the login spent before it (here a slow progress window) leaves them only the rest.
    void esperaDaConexaoNoPasseDoLogin()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        qint64 prazoMs = -1;
        bool naEspera = false;
        aoMostrarProgresso aoMostrar;
        aoMostrar.acao = [&](frmProgresso*) { sondarEsperaAninhada(prazoMs, naEspera); };
        respostasDoLogin();
        logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QTRY_VERIFY(prazoMs >= 0);
        QVERIFY(naEspera);
        QCOMPARE(prazoMs, qint64(2));  // a quarter of its budget, never less
        QVERIFY(loginTerminou(*j));
    }

    // The events connection is opened from the handler of a frame of the main one: its wait
    // runs queued slices inside that frame's slice, and they get only what is left of it.
    void esperaDaSegundaConexaoNoQuadro()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        qint64 prazoMs = -1;
        bool naEspera = false;
        bool armado = false;
        connect(j->comandosServidor, &comandos::enableUpdateGrid, this, [&] {
            if (!std::exchange(armado, true))
                sondarEsperaAninhada(prazoMs, naEspera);
        });
        respostasDoLogin();
        logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QTRY_VERIFY(prazoMs >= 0);
        QVERIFY(naEspera);
        QCOMPARE(prazoMs, qint64(2));
        QVERIFY(loginTerminou(*j));
    }

    // The second accepted login replaces the globe viewer's server, never adds one.
    void servidorKmlUmPorVez()
    {
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        j->loginAceito(1, QString());
        j->loginAceito(1, QString());
        QCOMPARE(j->findChildren<miniServidor*>().size(), 1);
    }

    // A viewer opened at one login keeps its feed after a logoff and a new login: the server's
    // path (and its free port, while free) stay for the run and the link file follows it.
    void linkValeEntreLogins()
    {
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        j->loginAceito(1, QString());
        j->chamarGoogleEarth();
        const QString arquivo = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
        const auto href = [&] {
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly))
                return QUrl();
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("<href>([^<]*)</href>")).match(QString::fromUtf8(f.readAll()));
            return QUrl(m.captured(1));
        };
        const QUrl antes = href();
        QCOMPARE(antes.path(), j->servidorKml->caminho());
        j->loginAceito(1, QString());
        QCOMPARE(j->findChildren<miniServidor*>().size(), 1);
        QCOMPARE(j->servidorKml->caminho(), antes.path());
        QCOMPARE(j->servidorKml->getPorta(), uint16_t(antes.port()));
        QCOMPARE(href(), antes);

        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(antes.port()));
        QVERIFY(s.waitForConnected(kEspera));
        s.write("GET " + antes.path().toLatin1() + " HTTP/1.1\r\n\r\n");
        QByteArray resposta;
        QVERIFY(QTest::qWaitFor([&] {
            resposta += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        }, kEspera));
        QVERIFY2(resposta.startsWith("HTTP/1.1 200 OK\r\n"), resposta.left(40).constData());
        QVERIFY(m_caixas->caixas.isEmpty());
    }

    // Ctrl+P writes the link to the private path of this login's server and hands it to the
    // desktop; the path answers with every vehicle of the fleet.
    void linkDoGloboVisualizador()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QVERIFY(entrarComSucesso(*j));
        j->janConfig->setTempoUpdateGoogle(QTime(0, 1, 30));
        QVERIFY(frmMain::acaoHabilitada(j->actGoogleEarth));
        QVERIFY(j->actGoogleEarth->isEnabled());
        j->actGoogleEarth->trigger();
        const QString arquivo = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
        QCOMPARE(m_desktop->abertos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString link = QString::fromUtf8(f.readAll());
        QVERIFY(link.contains(QStringLiteral("<refreshInterval>90</refreshInterval>")));
        const QString href = QStringLiteral("http://127.0.0.1:%1%2")
                                 .arg(j->servidorKml->getPorta()).arg(j->servidorKml->caminho());
        QVERIFY(link.contains(QStringLiteral("<href>") + href + QStringLiteral("</href>")));
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, j->servidorKml->getPorta());
        QVERIFY(s.waitForConnected(kEspera));
        s.write("GET " + j->servidorKml->caminho().toLatin1() + " HTTP/1.1\r\n\r\n");
        QByteArray resposta;
        QVERIFY(QTest::qWaitFor([&] {
            resposta += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        }, kEspera));
        QVERIFY(resposta.startsWith("HTTP/1.1 200 OK\r\n"));
        QCOMPARE(resposta.count("<Placemark>"), m_sim->frota().veiculos().size());
        QVERIFY(m_caixas->caixas.isEmpty());

        // A program that then fails to open the file: the operator is told.
        m_desktop->abreUrls = false;
        j->actGoogleEarth->trigger();
        m_desktop->abreUrls = true;
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].texto,
                 QStringLiteral("Não foi possível abrir o arquivo: %1").arg(QDir::toNativeSeparators(arquivo)));
        QVERIFY(QFile::exists(arquivo));

        // No program for ".kml" files at all: said at once, in one box, and nothing is handed
        // to the desktop; the file is written for when one is installed.
        m_caixas->caixas.clear();
        QFile::remove(arquivo);
        const int entregues = m_desktop->abertos.size();
        m_desktop->temProgramas = false;
        j->actGoogleEarth->trigger();
        m_desktop->temProgramas = true;
        QCOMPARE(m_desktop->abertos.size(), entregues);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].titulo, QStringLiteral("Google Earth"));
        QCOMPARE(m_caixas->caixas[0].texto,
                 QStringLiteral("Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth para ver "
                                "nele os veículos: o arquivo %1 já está pronto.").arg(QDir::toNativeSeparators(arquivo)));
        QVERIFY(QFile::exists(arquivo));
    }

    // Ctrl+P says on the status line at once that the viewer is opening. While the program for
    // ".kml" files starts, another press hands nothing more to the desktop and only says it
    // again, so a program that fails gives one box for both presses; once it has ended, a
    // press opens again, and a program that opens the file is said too.
    void ctrlPUmaCaixaPorAbertura()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QVERIFY(entrarComSucesso(*j));
        const QString abrindo = QStringLiteral("Abrindo os veículos no Google Earth...");
        const QString arquivo = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
        m_desktop->segurar = true;
        j->actGoogleEarth->trigger();
        QCOMPARE(j->statusBar()->currentMessage(), abrindo);
        j->statusBar()->clearMessage();
        j->actGoogleEarth->trigger();
        QCOMPARE(j->statusBar()->currentMessage(), abrindo);
        QCOMPARE(m_desktop->abertos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
        QCOMPARE(m_desktop->pendentes.size(), 1);
        QVERIFY(m_caixas->caixas.isEmpty());
        m_desktop->responder(areaTrabalho::abertura::falhou);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].titulo, QStringLiteral("Google Earth"));
        QCOMPARE(m_caixas->caixas[0].texto,
                 QStringLiteral("Não foi possível abrir o arquivo: %1").arg(QDir::toNativeSeparators(arquivo)));
        QVERIFY(j->statusBar()->currentMessage().isEmpty());

        j->actGoogleEarth->trigger();
        QCOMPARE(m_desktop->pendentes.size(), 1);
        m_desktop->responder(areaTrabalho::abertura::aberta);
        QCOMPARE(j->statusBar()->currentMessage(), QStringLiteral("Veículos abertos no Google Earth."));
        QCOMPARE(m_desktop->abertos.size(), 2);
        QCOMPARE(m_caixas->caixas.size(), 1);
    }

    // A server that could not listen: Ctrl+P shows its box, never a link to nowhere.
    void linkSemServidor()
    {
        QTcpServer ocupante;
        QVERIFY(ocupante.listen(QHostAddress::LocalHost, 0));
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        m_conf->setTipoPortaGoogle(1);
        m_conf->setVlrPortaPadraoGoogle(ocupante.serverPort());
        m_caixas->respostas << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::No;
        logar(*j, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(QTest::qWaitFor([&] { return j->getEstadoLogin() == 1; }, kEspera));
        QCOMPARE(std::count_if(m_caixas->caixas.begin(), m_caixas->caixas.end(),
                               [](const caixaGravada& c) { return c.titulo == QStringLiteral("MINI SERVER"); }),
                 1);  // at the login that made the server
        m_caixas->caixas.clear();
        QFile::remove(QLatin1String(arquivoLinkKml::kNome));
        j->chamarGoogleEarth();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas[0].titulo, QStringLiteral("MINI SERVER"));
        QVERIFY(!QFile::exists(QLatin1String(arquivoLinkKml::kNome)));
        QVERIFY(m_desktop->abertos.isEmpty());
        m_conf->setTipoPortaGoogle(0);
    }

    // The login ends by filling the video column from the newest video of each vehicle.
    void colunaVideoAposLogin()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QVERIFY(entrarComSucesso(*j));
        tabelaMonitor* grade = j->monitor;
        const auto celula = [&](uint32_t veioid) { return grade->modelo()->linha(grade->buscarLinhaVeiculo(veioid)); };
        // The simulator's own videos: a vehicle whose newest one is available.
        QMap<uint32_t, simOcorrencia> ultimo;
        for (const simOcorrencia& o : m_sim->frota().ocorrencias())
            if (!o.video.isEmpty() && (!ultimo.contains(o.veiculo) || ultimo[o.veiculo].data <= o.data))
                ultimo[o.veiculo] = o;
        QVERIFY(!ultimo.isEmpty());
        for (const simOcorrencia& o : ultimo) {
            QCOMPARE(celula(o.veiculo).statusVideo, int(o.videoStatus));
            if (o.videoStatus == 4)
                QCOMPARE(celula(o.veiculo).dicaVideo, QStringLiteral("Visualizar"));
        }

        uint32_t semVideo = 0;
        for (const simVeiculo& v : m_sim->frota().veiculos())
            if (!ultimo.contains(v.id) && v.id != 1 && v.id != 2)
                semVideo = v.id;
        QVERIFY(semVideo != 0);
        const QString depois = QStringLiteral("2099-01-01 00:00:00");
        m_conf->insOcorrencia(dadosOcorrencia(900001, 1, QStringLiteral("1"), QString(), QString(), depois,
                                              QString(), QString(), 5, QString(), QStringLiteral("123"), 4));
        m_conf->insOcorrencia(dadosOcorrencia(900002, 2, QStringLiteral("1"), QString(), QString(), depois,
                                              QString(), QString(), 5, QString(), QStringLiteral("124"), 5));
        m_conf->insOcorrencia(dadosOcorrencia(900003, semVideo, QStringLiteral("1"), QString(), QString(), depois,
                                              QString(), QString(), 5, QString(), QStringLiteral("0"), 4));
        j->aplicarIconesVideo();
        QCOMPARE(celula(1).iconeVideo, 2);  // ":/main/imagens/video.png"
        QCOMPARE(celula(1).dicaVideo, QStringLiteral("Visualizar"));
        QCOMPARE(celula(1).linkVideo, QStringLiteral("videoevento://123"));
        QCOMPARE(celula(1).statusVideo, 4);
        QCOMPARE(celula(2).iconeVideo, 0);
        QCOMPARE(celula(2).dicaVideo, QStringLiteral("Vídeo indisponível."));
        QCOMPARE(celula(2).linkVideo, QString());
        QCOMPARE(celula(2).statusVideo, 5);
        QCOMPARE(celula(semVideo).iconeVideo, 0);
        QCOMPARE(celula(semVideo).dicaVideo, QString());
        QCOMPARE(celula(semVideo).statusVideo, 0);
    }

    // A video asked for in the grid goes through the main connection's token request to the
    // video service and a browser with the grid's profile folders.
    void videoDaGrade()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QVERIFY(entrarComSucesso(*j));
        QString id;
        for (const simOcorrencia& o : m_sim->frota().ocorrencias())
            if (!o.video.isEmpty())
                id = o.video;
        emit j->monitor->videoSolicitado(QStringLiteral("videoevento://") + id);
        QVERIFY(QTest::qWaitFor([&] { return !m_desktop->tentativas.isEmpty(); }, kEspera));
        QVERIFY(m_sim->esperarQuadro([&](const simQuadro& q) {
            return q.conexao == m_sim->conexaoPrincipal() && q.codigo == 466;
        }));
        QCOMPARE(m_sim->modulo<simVideo>()->pedidos().size(), 1);
        const QString perfil = m_desktop->tentativas.last().argumentos.value(0);
        QVERIFY(perfil.contains(QStringLiteral("/tm_browser_")));
        QVERIFY(m_caixas->caixas.isEmpty());
        QFile::remove(QUrl(m_desktop->tentativas.last().argumentos.value(1).mid(6)).toLocalFile());
        // A refused token is said once, by the opener, with the service's text.
        m_sim->roteiroRecusar(466, QStringLiteral("Sem acesso a vídeos"));
        m_conf->setTokenVideo(QString(), QString(), 0, QString());
        emit j->monitor->videoSolicitado(QStringLiteral("videoevento://") + id);
        QVERIFY(j->videoGrade->aguardandoToken());
        QTRY_VERIFY(!j->videoGrade->aguardandoToken());
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(m_caixas->caixas[0].texto.endsWith(QStringLiteral("Sem acesso a vídeos")));
        m_caixas->caixas.clear();
        // A logoff forgets a video still waiting for its token.
        m_sim->roteiroSilenciar(466);
        m_conf->setTokenVideo(QString(), QString(), 0, QString());
        emit j->monitor->videoSolicitado(QStringLiteral("videoevento://") + id);
        QVERIFY(j->videoGrade->aguardandoToken());
        j->cancelarLogin(true);
        QVERIFY(!j->videoGrade->aguardandoToken());
    }

    // A logoff leaves no group of the session on screen: the driver-group and vehicle-group
    // windows close with their lists empty.
    void logoffEsvaziaGrupos()
    {
        auto j = abrir(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), false);
        QVERIFY(entrarComSucesso(*j));
        auto* motoristas = j->findChild<frmCadGrpMotorista*>();
        auto* veiculos = j->findChild<frmCadGrupoVeiculos*>();
        motoristas->show();
        veiculos->show();
        const QList<QListWidget*> listas = {motoristas->findChild<QListWidget*>(QStringLiteral("lstwGrupos")),
                                            veiculos->findChild<QListWidget*>(QStringLiteral("tabListaGrupos")),
                                            veiculos->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"))};
        QVERIFY(QTest::qWaitFor([&] { return std::all_of(listas.begin(), listas.end(), [](QListWidget* l) { return l->count() > 0; }); }, kEspera));
        j->cancelarLogin(true);
        QVERIFY(!motoristas->isVisible() && !veiculos->isVisible());
        for (QListWidget* l : listas)
            QCOMPARE(l->count(), 0);
    }

    // "&Não", and Escape or the title bar's close as "&Não", restart nothing: the zone chosen in
    // the settings dialog waits for the next start (the settings file), the one in force stays
    // (the login's question: test_configuracoes).
    void perguntaDeReinicio_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::newRow("não") << int(QMessageBox::No);
        QTest::newRow("escape") << int(QMessageBox::Escape);
    }
    void perguntaDeReinicio()
    {
        QFETCH(int, resposta);
        auto j = abrir(QString(), QString(), QString(), false);
        m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        configUsuario::instancia().setIdioma(stIdioma(0, m_conf->getIdioma(), QString()));
        configUsuario::instancia().setTimeZone(QStringLiteral("Europe/London"));
        m_caixas->respostas << QMessageBox::StandardButton(resposta);
        j->slotExibirEscolhaReiniciarNelviIdioma('c');
        QVERIFY(m_caixas->caixas.last().escapeNao);
        QCOMPARE(m_caixas->caixas.last().texto,
                 QStringLiteral("Para aplicar as configurações de fuso horário é necessário reinicializar o sistema."
                                "\r\nGostaria de reinicializar agora?"));
        QCOMPARE(m_conf->getTimeZone().id(), QByteArray("America/Sao_Paulo"));
        j->writeSettings();
        QCOMPARE(abrirConfiguracoes()->value(QStringLiteral("regiaoIdioma/timeZone")).toString(),
                 QStringLiteral("Europe/London"));
    }

    // "&Não" and Escape keep the window; "&Sim" while logged out writes no settings.
    void sair()
    {
        auto j = abrir(QString(), QString(), QString(), false);
        apontarPara(1234);
        m_caixas->respostas << QMessageBox::No << QMessageBox::Escape;
        QVERIFY(!j->close());
        QVERIFY(!j->close());
        QVERIFY(m_caixas->caixas.last().escapeNao);
        QVERIFY(j->isVisible());
        j->janLogin->ledtLogin->setText(QStringLiteral("outro"));
        m_caixas->respostas << QMessageBox::Yes;
        QVERIFY(j->close());
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Tem certeza que deseja sair do sistema?"));
        auto s = abrirConfiguracoes();
        QCOMPARE(s->value(QStringLiteral("janLogin/login")).toString(), QString());
        // The exit asked the (not running) event loop to end; let the next loops run again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // The proxy of the hub becomes the application's at the start of each login.
    void proxyAplicadoNoLogin()
    {
        m_sim->roteiroSilenciar(1);
        auto j = abrir(QString(), QString(), QString(), false);
        m_conf->setProxyHabilitado(true);
        m_conf->setProxyHost(QStringLiteral("proxy.invalid"));
        m_conf->setProxyPorta(3128);
        m_conf->setProxyUsuario(QStringLiteral("u"));
        m_conf->setProxySenha(QStringLiteral("p"));
        QNetworkProxy aplicado;
        QTimer::singleShot(0, [&] { aplicado = QNetworkProxy::applicationProxy(); });
        responderLogin(j->janLogin, QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"));
        j->logar();
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.invalid"));
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("p"));
        m_conf->setProxyHabilitado(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
