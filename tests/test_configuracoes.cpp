// The settings dialog: its field checks and the order OK applies in, what acts at once and
// what Cancel keeps, the command expiry, the language and time-zone tab, the window style and
// product looks, the administrator mode; then the real dialog in a logged-in main window
// against the simulator, down to the restart into another language.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "ocioso.h"
#include "carregamento.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/programa.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/referenciaguardada.h"
#include "base/stidioma.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "platform/estiloicones.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simconfiguracoes.h"
#include "simservidor.h"
#include "ui/admin/frmconfig.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

using ajusteDialogo = std::function<void(frmConfig&)>;
// QVariant has to know this type before a data table can carry a function: QTest::addColumn and
// QFETCH look it up through the meta-type system. The macro has to stand at global scope, so it
// comes before the anonymous namespace.
Q_DECLARE_METATYPE(ajusteDialogo)

namespace {

// Searches the whole child tree of `d` by object name and type. A miss ends the run through qFatal
// instead of returning null, so callers use the result without checking it; a widget renamed in
// the form shows up here by name.
template <class T>
T* campo(const QObject& d, const char* nome)
{
    T* w = d.findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

QTabWidget* abas(const frmConfig& d) { return campo<QTabWidget>(d, "tbwConfiguracao"); }

// Titles in tab order, so comparing two lists checks both which tabs are present and where each
// one stands.
QStringList titulosAbas(const frmConfig& d)
{
    QStringList t;
    for (int i = 0; i < abas(d)->count(); ++i)
        t << abas(d)->tabText(i);
    return t;
}

// Runs the modal dialog (logged out) while `acao` works it from inside; closes it after.
int executar(frmConfig& d, const std::function<void()>& acao)
{
    // Queued before exec(), so it fires inside the dialog's own modal loop. The action is copied
    // into the lambda, while the dialog goes by reference and is also the timer's context, so
    // nothing fires once the dialog is gone.
    QTimer::singleShot(0, &d, [&d, acao] {
        acao();
        // An accepted OK has already hidden the dialog, and its result must stand. When the checks
        // refused OK the dialog is still open; rejecting it here ends exec() and gives the caller
        // Rejected instead of a hang.
        if (d.isVisible())
            d.reject();
    });
    return d.exec();
}

void clicarOk(frmConfig& d) { campo<QPushButton>(d, "btnOk")->click(); }

// The value of a frame's element by tag (empty when absent).
QByteArray elemento(const simQuadro& q, int tag)
{
    // Tags and elements are parallel lists, so the index found in one addresses the other. With a
    // repeated tag the first one wins.
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray() : q.elementos.at(i);
}

// Expected in two places: as one line of OK's error box, and alone in the box that appears while
// the interval is being edited.
const QString kTempoMinimo = QStringLiteral("Tempo de atualização do Google Earth deve ser no mínimo 1 min");

} // namespace

// init() gives each test a fresh hub and a fresh recording presenter, while a simulator exists
// only in tests that start one. Language, style, application name and settings file are shared by
// the whole process, so tests that change them set them back or rely on init() and
// novoSimulador(). The slots run in the order they are declared, which the last test counts on.
class TestConfiguracoes : public QObject
{
    Q_OBJECT

    // A dialog on a hub with a store, without a main window.
    struct dialogo {
        // Declaration order matters: the members are destroyed in reverse, so the dialog goes
        // before its parent widget and before the hub it points to. Leaving first, it also takes
        // itself off the parent's child list and is not deleted twice.
        sessaoTeste s;
        QWidget pai;
        frmConfig d{&pai, &s.conf, nullptr, nullptr, QStringLiteral("4.32.0")};
        dialogo()
        {
            // The port that the Google Earth port is compared with: the table below gives 8515 to
            // provoke the clash and 9000 to avoid it.
            s.conf.setPorta(uint16_t(8515));
            // A fixed zone in force, so the texts expected from the zone list do not depend on the
            // machine.
            s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        }
        // Opened logged in, loaded as the service's answer to its request loads it.
        void abrirLogado()
        {
            // Logged in, exec() returns at once and leaves the opening pending until the answer to
            // 125. That answer is fed in by hand here, with the dialog itself as requester: 360
            // minutes for both lists and no pop-up.
            d.logon();
            d.exec();
            d.getConfTempoExpOk(s.conf.novoComando(125, QVariant(), &d), 360, 360, 0);
        }
    };

    // Created by novoSimulador() and dropped in cleanup(), after the test's local window has gone,
    // so no window outlives the service it is connected to.
    std::unique_ptr<simServidor> m_sim;
    // The hub a main window is built on. It stays until the next init() replaces it, so a window
    // must not be kept beyond its own test.
    std::unique_ptr<cliConf> m_conf;
    // Not owned: it points into the presenter that m_conf holds and is renewed together with
    // m_conf. Tests queue answers in it and read back the boxes that were shown.
    apresentadorGravador* m_caixas = nullptr;

    // Starts a service and points the client's settings at it. It has to run before the main
    // window is built, and before a test writes settings of its own, because the whole file is
    // cleared here.
    void novoSimulador(const simConfig& cfg = simConfig())
    {
        m_sim = std::make_unique<simServidor>(cfg);
        // Port 0 lets the system pick a free one, which is read back below for the settings.
        // QVERIFY leaves only this helper when it fails; the test is marked as failed but its body
        // goes on.
        QVERIFY(m_sim->escutar(0));
        auto s = abrirConfiguracoes();
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), m_sim->porta());
        // Written out at once, because the code under test reads the file through another settings
        // object.
        s->sync();
    }

    // Answers the login dialog that the main window opens (in its constructor or at logar()).
    static void responderLogin(const QString& usuario, const QString& senha, bool ok = true,
                               const QString& login = QString())
    {
        // The login dialog holds its caller inside a loop of its own, so the answer has to be
        // queued beforehand and runs in that loop. The strings are captured by value because this
        // function has returned by then.
        QTimer::singleShot(0, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLogin*>(w);
                // The main window keeps its login dialog as an object after use, so an instance
                // that is not on screen is passed over. When none is visible, nothing is clicked.
                if (!d || !d->isVisible())
                    continue;
                d->ledtUsuario->setText(usuario);
                // Without a separate login the user name fills both fields, which is the plain
                // case; the administrator test passes "adm" here.
                d->ledtLogin->setText(login.isEmpty() ? usuario : login);
                d->ledtSenha->setText(senha);
                (ok ? d->btnOk : d->btnCancelar)->click();
            }
        });
    }

    // Builds the main window with its login dialog already answered. With an empty user the login
    // is cancelled and the window comes back logged out. A login that does not finish gives only a
    // warning, so a test that depends on it has to check the state itself.
    std::unique_ptr<frmMain> janela(const QString& usuario = QString(), const QString& senha = QString(),
                                    const QString& login = QString())
    {
        // Must precede the constructor, which opens the login dialog before it returns.
        responderLogin(usuario, senha, !usuario.isEmpty(), login);
        auto j = std::make_unique<frmMain>(m_conf.get(), qApp);
        // Logged in once the service has the last request the login sends.
        if (!usuario.isEmpty()
            && (!QTest::qWaitFor([&] { return j->getEstadoLogin() == 1; }, kEspera)
                || !m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 450; })))
            qWarning("login did not finish");
        return j;
    }
    static frmConfig* dialogoDe(frmMain& j) { return j.findChild<frmConfig*>(); }

    // Found by object name instead of menu text, so the language loaded makes no difference.
    // Triggering goes through the same action as the menu and its shortcut.
    static void acionarConfigurar(frmMain& j)
    {
        for (QAction* a : j.findChildren<QAction*>())
            if (a->objectName() == QLatin1String("actConfigurarSistema"))
                a->trigger();
    }
    // Opens the dialog from the settings action and waits until the service's answer loads it.
    static bool abrirLogado(frmMain& j)
    {
        // The trigger only starts the opening. The dialog counts as loaded when the service's
        // answers are in, so the wait keeps the event loop running and asks again until then or
        // until the time limit.
        acionarConfigurar(j);
        return QTest::qWaitFor([&] { return carregada(dialogoDe(j)); }, kEspera);
    }

private slots:
    // The zone variable is set before the environment is prepared and before any hub exists.
    // Quitting with the last window is turned off because tests close windows while loops are
    // still running; those loops must end only by an explicit exit.
    void initTestCase()
    {
        qputenv("TZ", "America/Sao_Paulo");  // the system's zone of every test below
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The user configuration is a process-wide singleton, so what one test chose would reach the
    // next. Id 1 with an empty locale is the system's language, and an empty zone name means that
    // none was chosen.
    void init()
    {
        configUsuario::instancia().setIdioma(stIdioma(1, QString(), QString()));
        configUsuario::instancia().setTimeZone(QString());
        configUsuario::instancia().setIdiomaServico(0);
        configUsuario::instancia().setManterIdiomaServico(false);
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        // Taken before the move below: afterwards the local pointer is empty and the hub owns the
        // presenter.
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
    }

    void cleanup()
    {
        // Many failures come from a box nobody expected, so the titles and texts of the recorded
        // ones go to the log, on failure only.
        if (QTest::currentTestFailed() && m_caixas)
            for (const caixaGravada& c : m_caixas->caixas)
                qInfo() << "caixa:" << c.titulo << c.texto;
        m_sim.reset();
    }

    // ---- the dialog alone

    void camposInvalidos_data()
    {
        // One column breaks the fields, the other lists the lines OK must report, in the order of
        // its checks. An empty list means that OK has to be accepted.
        QTest::addColumn<ajusteDialogo>("ajuste");
        QTest::addColumn<QStringList>("linhas");
        // All five lines have to come in one box. Both ports are 70000: that is above 65535, which
        // gives the first line, and the two are equal, which gives the second. Zero minutes, a
        // blank host and proxy port 0 give the other three.
        QTest::newRow("every check that can fail at once") << ajusteDialogo([](frmConfig& d) {
            campo<QSpinBox>(d, "spnbPorta")->setValue(70000);
            campo<QRadioButton>(d, "rbtnPortaPadrao")->setChecked(true);
            campo<QSpinBox>(d, "spnbPortaPadrao")->setMaximum(99999);  // the field itself stops at 65535
            campo<QSpinBox>(d, "spnbPortaPadrao")->setValue(70000);
            auto* tempo = campo<QTimeEdit>(d, "tmedtTempoUpdateGoogle");
            // The editor's own minimum would push the value up before OK could see it, so it is
            // lowered first. The same goes for the proxy port's minimum further down.
            tempo->setMinimumTime(QTime(0, 0));
            tempo->setTime(QTime(0, 0));
            campo<QCheckBox>(d, "chkUsarProxy")->setChecked(true);
            // Spaces only: the host has to count as missing, as it would if the field were empty.
            campo<QLineEdit>(d, "ledtProxyHost")->setText(QStringLiteral("   "));
            campo<QSpinBox>(d, "spnbProxyPorta")->setMinimum(0);
            campo<QSpinBox>(d, "spnbProxyPorta")->setValue(0);
        }) << QStringList{"Porta inválida!",
                          "Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!",
                          kTempoMinimo, "Host do proxy é obrigatório!", "Porta do proxy inválida!"};
        // Zero in the fixed-port field counts as no number given and has its own message, distinct
        // from the one for a clash with the system's port.
        QTest::newRow("fixed port missing") << ajusteDialogo([](frmConfig& d) {
            campo<QRadioButton>(d, "rbtnPortaPadrao")->setChecked(true);
            campo<QSpinBox>(d, "spnbPortaPadrao")->setValue(0);
        }) << QStringList{"Número da porta padrão para Google Earth deve ser informada!"};
        // The clash is checked with the automatic choice too: 8515 in the field equals the hub's
        // port, although the fixed-port radio is off.
        QTest::newRow("automatic port equal to the system's") << ajusteDialogo([](frmConfig& d) {
            campo<QRadioButton>(d, "rbtnPortaAutomatica")->setChecked(true);
            campo<QSpinBox>(d, "spnbPortaPadrao")->setValue(8515);
        }) << QStringList{"Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!"};
        // The one row that passes: 9000 differs from 8515, the interval is an hour, and the empty
        // host does not matter while the proxy is off.
        QTest::newRow("proxy off: its host is not checked") << ajusteDialogo([](frmConfig& d) {
            campo<QSpinBox>(d, "spnbPortaPadrao")->setValue(9000);
            campo<QCheckBox>(d, "chkUsarProxy")->setChecked(false);
            campo<QLineEdit>(d, "ledtProxyHost")->clear();
            campo<QTimeEdit>(d, "tmedtTempoUpdateGoogle")->setTime(QTime(1, 0));
        }) << QStringList();
    }
    void camposInvalidos()
    {
        QFETCH(ajusteDialogo, ajuste);
        QFETCH(QStringList, linhas);
        dialogo t;
        QSignalSpy enviados(&t.d, &frmConfig::setConfTempoExp);
        const int resultado = executar(t.d, [&] {
            ajuste(t.d);
            // Setting the interval to zero already raised a box of its own while the fields were
            // being changed. Dropping it leaves just the box that OK shows.
            t.s.caixas->caixas.clear();
            clicarOk(t.d);
        });
        if (linhas.isEmpty()) {
            QCOMPARE(resultado, int(QDialog::Accepted));
            QVERIFY(t.s.caixas->caixas.isEmpty());
            return;
        }
        // The Rejected comes from executar(), which closes a dialog still open after the action.
        // An OK that wrongly went through would give Accepted here.
        QCOMPARE(resultado, int(QDialog::Rejected));  // it stayed open until closed
        QCOMPARE(t.s.caixas->caixas.size(), 1);
        const caixaGravada& c = t.s.caixas->caixas.first();
        QCOMPARE(c.icone, QMessageBox::Critical);
        QCOMPARE(c.titulo, QStringLiteral("Configurar"));
        // Each line ends in a line break, the last one included, hence the extra one after the
        // join.
        QCOMPARE(c.texto, linhas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(enviados.isEmpty());  // nothing applied
    }

    // An interval under a minute is reported as soon as the editor shows it.
    void intervaloCurtoAvisaNaHora()
    {
        dialogo t;
        auto* tempo = campo<QTimeEdit>(t.d, "tmedtTempoUpdateGoogle");
        tempo->setMinimumTime(QTime(0, 0));
        tempo->setTime(QTime(0, 0));
        QCOMPARE(t.s.caixas->caixas.size(), 1);
        QCOMPARE(t.s.caixas->caixas.first().titulo, QStringLiteral("Erro"));
        QCOMPARE(t.s.caixas->caixas.first().texto, kTempoMinimo);
        QCOMPARE(tempo->time(), QTime(0, 0));
    }

    // Logged out: OK writes the hub, sends the expiry and the trace, keeps the zone chosen, and
    // asks nothing about language, proxy or restart.
    void okSemLoginAplica()
    {
        dialogo t;
        frmConfig& d = t.d;
        t.s.conf.setServidor(QStringLiteral("rastreio.example"));
        // The dialog has to show the port in force, whether it was saved or given on the command
        // line; OK then writes the same 9000 back.
        t.s.conf.fixarPortaLinhaComando(QStringLiteral("9000"));
        // The spies exist before the dialog runs, so they also see what is emitted while it opens.
        // Those expected to stay empty prove that nothing went out at any moment.
        QSignalSpy expiracao(&d, &frmConfig::setConfTempoExp);
        QSignalSpy rastro(&d, &frmConfig::enviarRastreabilidade);
        QSignalSpy repintar(&d, &frmConfig::repintarTabela);
        QSignalSpy usuario(&d, &frmConfig::signalEnviarUserConfigs);
        QSignalSpy reinicio(&d, &frmConfig::signalExibirEscolhaReiniciarNelviIdioma);
        QSignalSpy proxy(&d, &frmConfig::signalProxyAlterado);
        QString servidorMostrado;
        int portaMostrada = 0;
        const int resultado = executar(d, [&] {
            // Read as the first thing inside the run, before any field is changed, so these are
            // the values that opening loaded from the hub.
            servidorMostrado = campo<QLineEdit>(d, "ledtServidor")->text();
            portaMostrada = campo<QSpinBox>(d, "spnbPorta")->value();
            campo<QComboBox>(d, "cmbEstilo")->setCurrentText(QStringLiteral("Fusion"));
            campo<QSpinBox>(d, "spbTempoAnaliseSemSinal")->setValue(45);
            campo<QRadioButton>(d, "rbtnMapaGeoportal")->setChecked(true);
            campo<QLineEdit>(d, "ledtMapaGeoportalEnd")->setText(QStringLiteral("mapas.example"));
            campo<QRadioButton>(d, "rbtnPortaPadrao")->setChecked(true);
            campo<QSpinBox>(d, "spnbPortaPadrao")->setValue(8000);
            campo<QCheckBox>(d, "chkUsarProxy")->setChecked(true);
            campo<QLineEdit>(d, "ledtProxyHost")->setText(QStringLiteral("proxy.example"));
            campo<QSpinBox>(d, "spnbProxyPorta")->setValue(3128);
            campo<QTimeEdit>(d, "tmedtTempoUpdateGoogle")->setTime(QTime(0, 5));
            // Both lists and the pop-up box are changed on purpose: even so, no expiry may go out,
            // since no login supplied one.
            campo<QComboBox>(d, "cmbTempoExpGprs")->setCurrentIndex(2);
            campo<QComboBox>(d, "cmbTempoExpSatelital")->setCurrentIndex(5);
            campo<QCheckBox>(d, "chkTempoExpGerarPopUp")->setChecked(true);
            campo<QRadioButton>(d, "rbTzDiferente")->setChecked(true);  // its tab is disabled logged out
            auto* fusos = campo<QComboBox>(d, "cmbTz");
            // The items carry an offset in front of the name, as in "(UTC-03) America/Sao_Paulo",
            // so the name is matched at the end.
            fusos->setCurrentIndex(fusos->findText(QStringLiteral("America/Manaus"), Qt::MatchEndsWith));
            clicarOk(d);
        });
        QCOMPARE(resultado, int(QDialog::Accepted));
        QCOMPARE(servidorMostrado, QStringLiteral("rastreio.example"));  // the hub's, not a default
        QCOMPARE(portaMostrada, 9000);
        QCOMPARE(t.s.conf.getServidor(), QStringLiteral("rastreio.example"));
        QCOMPARE(t.s.conf.getPorta(), uint16_t(9000));
        QCOMPARE(t.s.conf.getEstiloString(), QStringLiteral("Fusion"));
        QCOMPARE(t.s.conf.getTempoAnaliseSemSinal(), 45);
        // The third map choice is stored as a number; the Geoportal radio gives 2. The Google
        // Earth port works alike: the fixed-port radio gives 1.
        QCOMPARE(t.s.conf.getTipoServidorMapa(), 2);
        QCOMPARE(t.s.conf.getMapaGeoportalEnd(), QStringLiteral("mapas.example"));
        QCOMPARE(t.s.conf.getTipoPortaGoogle(), 1);
        QCOMPARE(t.s.conf.getVlrPortaPadraoGoogle(), uint16_t(8000));
        QCOMPARE(d.getTempoUpdateGoogle(), QTime(0, 5));
        QVERIFY(t.s.conf.getProxyHabilitado());
        QCOMPARE(t.s.conf.getProxyHost(), QStringLiteral("proxy.example"));
        QCOMPARE(t.s.conf.getProxyPorta(), uint16_t(3128));
        QVERIFY(expiracao.isEmpty());  // logged out the service sent no expiry: none goes back
        QCOMPARE(rastro.size(), 1);
        // The first argument is left out of the comparison; code and text are what the trace has
        // to carry.
        QCOMPARE(rastro.first().mid(1), (QList<QVariant>{101u, QStringLiteral("CONFIGURAR")}));
        QCOMPARE(repintar.size(), 1);
        // The zone is saved for the user although its tab was disabled, while the signal that
        // would send it to the service stays silent.
        QCOMPARE(configUsuario::instancia().getTimeZone(), QStringLiteral("America/Manaus"));
        QVERIFY(usuario.isEmpty());
        QVERIFY(reinicio.isEmpty());
        QVERIFY(proxy.isEmpty());
        // The style belongs to the application and outlives the dialog, so a plain Fusion is put
        // back for the tests that follow.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // Cancel keeps what acted at once, returns the style, unticks the reset and drops a colour
    // that was chosen but not applied; Escape and the title bar's close leave the same way.
    void cancelarMantemOQueJaAgiu_data()
    {
        // The three exits run the same body and must leave the same state, so each row holds
        // nothing but the exit's name.
        QTest::addColumn<QString>("saida");
        QTest::newRow("Cancelar") << "Cancelar";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("title bar") << "fechar";
    }
    void cancelarMantemOQueJaAgiu()
    {
        QFETCH(QString, saida);
        dialogo t;
        frmConfig& d = t.d;
        t.s.conf.setEstiloString(QStringLiteral("Fusion"));
        // Starts at 1 so that the click on the descending radio, which stores 0, can be told from
        // an untouched value.
        t.s.conf.setOrdemFiltro(1);
        t.s.conf.setCorOcorrencia(0xff102030);
        // The answer the recording presenter gives when the dialog opens the colour chooser: red
        // is chosen, but OK is never pressed.
        t.s.caixas->cores << QColor(Qt::red);
        QString estiloDuranteEdicao;
        executar(d, [&] {
            campo<QRadioButton>(d, "radioBtDecrescente")->click();
            campo<QCheckBox>(d, "chkResetarConfiguracoes")->setChecked(true);
            campo<QComboBox>(d, "cmbEstilo")->setCurrentText(QStringLiteral("Windows"));
            // Read inside the run: after Cancel the style is back, and the immediate change could
            // no longer be seen.
            estiloDuranteEdicao = QApplication::style()->objectName();
            campo<QToolButton>(d, "tbtnCorOcorrencia")->click();
            if (saida == QLatin1String("Escape"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (saida == QLatin1String("fechar"))
                d.close();
            else
                campo<QPushButton>(d, "btnCancelar")->click();
        });
        QVERIFY(!d.isVisible());
        QCOMPARE(estiloDuranteEdicao, QStringLiteral("windows"));  // applied at once
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        // The filter order went to the hub with the click and stays there. Compare the style: it
        // was shown at once but not saved, so Cancel can return to the saved name.
        QCOMPARE(t.s.conf.getOrdemFiltro(), 0u);
        QVERIFY(!d.getResetarConfiguracoes());
        // Back to the hub's colour: the red that was picked lived only in the dialog and would
        // have needed OK to be stored.
        QCOMPARE(d.getCorOcorrencia(), 0xff102030u);
        QCOMPARE(t.s.conf.getEstiloString(), QStringLiteral("Fusion"));
    }

    // The style set keeps its standard icons: a dock title painted again loads none, a palette
    // or direction of its own gets its own; a style chosen in the dialog starts a store of its
    // own under its own name.
    void iconesDoEstiloGuardados()
    {
        // Sits under the icon store and counts the requests that get through to it. A request
        // served from the store leaves the count as it was, which makes the counter the measure
        // for the whole test.
        struct contados : QProxyStyle {
            int n = 0;
            using QProxyStyle::QProxyStyle;
            QIcon standardIcon(StandardPixmap i, const QStyleOption* o, const QWidget* w) const override
            {
                // standardIcon() is const in QStyle, so the counter can only be raised by casting
                // the const away.
                ++const_cast<contados*>(this)->n;
                return QProxyStyle::standardIcon(i, o, w);
            }
        };
        auto* base = new contados(QStyleFactory::create(QStringLiteral("Fusion")));
        // Declared before the dock on purpose: QWidget::setStyle does not take ownership, so the
        // style has to outlive the widget that uses it. The raw `base` pointer is kept to read the
        // count.
        estiloIcones estilo(base);
        QDockWidget doca(QStringLiteral("doca"));
        doca.setStyle(&estilo);
        // A floating dock draws a title bar with buttons, and painting it is what asks the style
        // for icons. grab() forces the painting without a window on screen.
        doca.setFloating(true);
        doca.resize(200, 100);
        doca.grab();
        const int depoisDoPrimeiro = base->n;
        // Without at least one load on the first painting, the equal counts below would prove
        // nothing.
        QVERIFY(depoisDoPrimeiro > 0);
        doca.grab();
        // Docking and floating again makes the title be laid out afresh; the icons must still come
        // from the store.
        doca.setFloating(false);
        doca.setFloating(true);
        doca.grab();
        QCOMPARE(base->n, depoisDoPrimeiro);
        // Asked for directly, without a painting: the close icon was stored by the dock's title
        // and must come back usable.
        const QIcon fechar = estilo.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &doca);
        QCOMPARE(base->n, depoisDoPrimeiro);
        QVERIFY(!fechar.isNull());

        // Changes that can alter how an icon looks. A widget that differs in one of them may not
        // be given the icon stored for the others.
        const struct {
            const char* caso;
            std::function<void(QWidget&)> mudar;
        } casos[] = {
            {"own palette", [](QWidget& w) { QPalette p = w.palette(); p.setColor(QPalette::Window, Qt::red); w.setPalette(p); }},
            {"right to left", [](QWidget& w) { w.setLayoutDirection(Qt::RightToLeft); }},
        };
        for (const auto& c : casos) {
            QWidget outro;
            c.mudar(outro);
            const int antes = base->n;
            estilo.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &outro);
            // The first request loads once and the second adds nothing: with n at 3 before, it is
            // 4 after both. So the variant gets an icon of its own, and that one is stored too.
            QVERIFY2(base->n == antes + 1, c.caso);
            estilo.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &outro);
            QVERIFY2(base->n == antes + 1, c.caso);
        }

        dialogo t;
        QStyle* antes = QApplication::style();
        // The dialog is not open here; changing the list's text is enough to install the style.
        campo<QComboBox>(t.d, "cmbEstilo")->setCurrentText(QStringLiteral("Windows"));
        // The cast fails for a plain Qt style, so it proves that the dialog wraps the chosen one
        // in the icon store. Wrapper and inner style must both answer to "windows", since code
        // that asks the application for its style name sees the wrapper.
        auto* windows = qobject_cast<estiloIcones*>(QApplication::style());
        QVERIFY(windows);
        QVERIFY(windows != antes);
        QCOMPARE(windows->objectName(), QStringLiteral("windows"));
        QCOMPARE(windows->baseStyle()->objectName(), QStringLiteral("windows"));
        campo<QComboBox>(t.d, "cmbEstilo")->setCurrentText(QStringLiteral("Fusion"));
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        QVERIFY(qobject_cast<estiloIcones*>(QApplication::style()));
    }

    // A saved style that is not on this machine selects the first one and replaces the name.
    void estiloDesconhecido()
    {
        // "WindowsXP" stands for a name saved on another machine. The hub must end up with a name
        // this machine has, so that the next start does not meet the unknown one again. Object
        // names are lower case, factory keys are not.
        dialogo t;
        t.d.setEstilo(QStringLiteral("WindowsXP"));
        QCOMPARE(t.s.conf.getEstiloString(), QStyleFactory::keys().first());
        QCOMPARE(QApplication::style()->objectName(), QStyleFactory::keys().first().toLower());
        t.d.setEstilo(QStringLiteral("Fusion"));
    }

    void coresESons()
    {
        dialogo t;
        frmConfig& d = t.d;
        QTemporaryDir pasta;
        const QString wav = pasta.filePath(QStringLiteral("alarme.wav"));
        // An empty file is enough: the path only has to exist for the choice to be accepted. The
        // temporary QFile closes it at the end of the statement.
        QFile(wav).open(QIODevice::WriteOnly);
        // Alpha 0 is deliberate: the value has to reach the chooser and come back to the
        // comparison with its alpha byte intact.
        t.s.conf.setCorSemSinal(0x00ffffc0);
        t.s.conf.setSomAlerta(QStringLiteral("/antigo.wav"));
        // Answers are used up in order. An invalid QColor is what Qt's colour dialog returns when
        // it is left without a choice, and an empty string is the same for the file chooser.
        t.s.caixas->cores << QColor() << QColor(0x12, 0x34, 0x56, 0x78);
        t.s.caixas->arquivos << QString() << wav << pasta.filePath(QStringLiteral("nao-existe.wav"));
        QStringList nomes;
        executar(d, [&] {
            auto* amostra = campo<QLabel>(d, "lblCorSemSinal");
            // The sample is 149 by 25 as loaded and 149 by 24 once a colour is chosen, so its size
            // also shows whether it was drawn again.
            QCOMPARE(amostra->pixmap(Qt::ReturnByValue).size(), QSize(149, 25));
            campo<QToolButton>(d, "tbtCorSemSinal")->click();  // left without a choice
            QCOMPARE(d.getCorSemSinal(), 0x00ffffc0u);
            campo<QToolButton>(d, "tbtCorSemSinal")->click();
            QCOMPARE(amostra->pixmap(Qt::ReturnByValue).size(), QSize(149, 24));
            // The sample shows the colour opaque, while the hub keeps the chosen alpha: 0x78 is
            // missing here and present in the value compared after OK.
            QCOMPARE(amostra->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(0x12, 0x34, 0x56));

            auto* arquivo = campo<QLineEdit>(d, "ledtAlertaSom");
            // The file button depends on the tick box. click() is used for the box so that its
            // handler runs just as it does for the operator.
            QVERIFY(!campo<QToolButton>(d, "tbtnAlertaSom")->isEnabled());
            campo<QCheckBox>(d, "chkAlertaSom")->click();
            QVERIFY(arquivo->isEnabled());
            // Three rounds use up the three queued files. Leaving the chooser keeps the old path,
            // the existing file replaces it, and the missing file leaves the existing one in
            // place.
            for (int i = 0; i < 3; ++i) {
                campo<QToolButton>(d, "tbtnAlertaSom")->click();
                nomes << arquivo->text();
            }
            clicarOk(d);
        });
        // The chooser opens on the colour in use, so leaving and reopening it does not start from
        // some default.
        QCOMPARE(t.s.caixas->coresIniciais.first(), QColor::fromRgba(0x00ffffc0));
        QCOMPARE(t.s.conf.getCorSemSinal(), QColor(0x12, 0x34, 0x56, 0x78).rgba());
        QCOMPARE(nomes, (QStringList{"/antigo.wav", wav, wav}));  // nothing chosen, chosen, missing
        QCOMPARE(t.s.conf.getSomAlerta(), wav);
        QVERIFY(t.s.conf.getSomAlertaHabilitado());
        // Recorded as title, starting folder and filter. The folder is the "som" directory beside
        // the program, whatever file is set at the moment.
        const QStringList chooser = t.s.caixas->dialogosArquivo.first();
        QCOMPARE(chooser, (QStringList{"Escolha o arquivo",
                                       QCoreApplication::applicationDirPath() + QStringLiteral("/som"),
                                       "Wav (*.wav)"}));
    }

    // What the occurrence fields store as they are typed, before OK.
    void limitesDeOcorrencias_data()
    {
        // Typing "15" passes through "1", so the fields have to take values the finished number
        // would not have. Each row gives the raw text, what the hub holds right after it, and what
        // the box shows.
        QTest::addColumn<QString>("campoNome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("guardado");  // -1: nothing stored
        QTest::addColumn<int>("naCaixa");   // -1: whatever the box keeps
        QTest::newRow("transient 5 below the minimum") << "textMaxNumOcorrencias" << "5" << 5 << -1;
        // The hub keeps its 25 although the box itself goes to 10: zeros are not taken as a value.
        QTest::newRow("zeros store nothing") << "textMaxNumOcorrencias" << "00" << -1 << 10;
        QTest::newRow("above 30") << "textMaxNumOcorrencias" << "45" << 30 << 30;
        // A negative number goes to the field's own fallback: 10 occurrences here, 6 hours in the
        // last row.
        QTest::newRow("negative") << "textMaxNumOcorrencias" << "-3" << 10 << 10;
        QTest::newRow("hours below the box's minimum") << "textMaxHorasOcorrencias" << "2" << 2 << -1;
        QTest::newRow("hours above 48") << "textMaxHorasOcorrencias" << "60" << 48 << 48;
        QTest::newRow("hours negative") << "textMaxHorasOcorrencias" << "-1" << 6 << 6;
    }
    void limitesDeOcorrencias()
    {
        QFETCH(QString, campoNome);
        QFETCH(QString, texto);
        QFETCH(int, guardado);
        QFETCH(int, naCaixa);
        dialogo t;
        // 25 and 12 match none of the values the rows expect to be stored, so an untouched hub
        // cannot pass for a stored one.
        t.s.conf.setNumOcorrencias(25);
        t.s.conf.setHorasOcorrencias(12);
        auto* caixa = campo<QSpinBox>(t.d, campoNome.toLatin1().constData());
        // Writes into the box's inner line edit, the way typing does. setValue() would clamp to
        // the box's range first, and the raw text would never reach the handler.
        caixa->findChild<QLineEdit*>()->setText(texto);
        const bool horas = campoNome.contains(QLatin1String("Horas"));
        const int noHub = horas ? t.s.conf.getHorasOcorrencias() : t.s.conf.getNumOcorrencias();
        // For rows that store nothing the expected value is the one set above, 12 for hours and 25
        // for the count.
        QCOMPARE(noHub, guardado < 0 ? (horas ? 12 : 25) : guardado);
        if (naCaixa >= 0)
            QCOMPARE(caixa->value(), naCaixa);
    }

    void expiracaoEmMinutos_data()
    {
        QTest::addColumn<uint>("minutos");
        QTest::addColumn<int>("item");
        // Six lengths have an item, from 15 minutes to a day. Anything else, such as 45, 0 or two
        // days, gives -1, which is a combo box without a selection.
        const std::pair<uint, int> casos[] = {{15, 0},  {30, 1},    {60, 2},  {360, 3}, {720, 4},
                                              {1440, 5}, {2880, -1}, {45, -1}, {0, -1}};
        for (const auto& c : casos)
            QTest::newRow(qPrintable(QString::number(c.first))) << c.first << c.second;
    }
    void expiracaoEmMinutos()
    {
        QFETCH(uint, minutos);
        QFETCH(int, item);
        QCOMPARE(frmConfig::itemDosMinutos(minutos), item);
        // The way back is not an exact inverse: -1 turns into 2880 minutes, so 45 gives -1 and
        // then 2880. Only the six listed lengths survive the round trip.
        QCOMPARE(frmConfig::minutosDoItem(item), item < 0 ? 2880u : minutos);
    }

    // Every answer fills the lists and the hub's pop-up flag; only the dialog's own request
    // shows it; a list the answer left empty gives the received minutes back.
    void respostaDaExpiracao()
    {
        dialogo t;
        frmConfig& d = t.d;
        d.logon();
        // Stands for another requester of the same command. The dialog tells answers apart by the
        // object the command was made for.
        QObject outro;
        // 45 minutes has no item, so the list is left without a selection; the last argument, 1,
        // turns the pop-up flag on in the hub.
        d.getConfTempoExpOk(t.s.conf.novoComando(125, QVariant(), &outro), 45, 2880, 1);
        QVERIFY(!d.isVisible());
        QVERIFY(t.s.conf.getGerarPopUp());
        QCOMPARE(campo<QComboBox>(d, "cmbTempoExpGprs")->currentIndex(), -1);
        QSignalSpy pedidos(&d, &frmConfig::getConfTempoExp);
        // Logged in, exec() does not run a modal loop: it sends one request, shows the dialog
        // under the veil and returns 0. The spy has to exist before this call.
        QCOMPARE(d.exec(), 0);
        QCOMPARE(pedidos.size(), 1);
        QVERIFY(d.isVisible() && carregando(&d));  // at once, under the veil
        // This answer belongs to the dialog, so it lifts the veil. 360 selects "6 horas", 2880
        // selects nothing, and the 0 takes back the pop-up flag set above.
        d.getConfTempoExpOk(t.s.conf.novoComando(125, QVariant(), &d), 360, 2880, 0);
        QVERIFY(carregada(&d));
        QVERIFY(!d.isModal());
        QVERIFY(!t.s.conf.getGerarPopUp());
        QCOMPARE(campo<QComboBox>(d, "cmbTempoExpGprs")->currentText(), QStringLiteral("6 horas"));
        QCOMPARE(campo<QComboBox>(d, "cmbTempoExpSatelital")->currentIndex(), -1);
        QSignalSpy enviados(&d, &frmConfig::setConfTempoExp);
        clicarOk(d);
        QCOMPARE(enviados.size(), 1);
        // The empty satellite list gives back 2880 instead of overwriting the service's value with
        // an item nobody chose.
        QCOMPARE(enviados.first().mid(1), (QList<QVariant>{360u, 2880u, uint8_t(0)}));
    }

    // Zones by standard offset, then name; both radios show the zone in force; logged out the
    // tab is disabled.
    void listaDeFusos()
    {
        dialogo t;
        frmConfig& d = t.d;
        // The zone chosen for the user and the zone in force differ on purpose, so the checks
        // below can tell which of the two the list shows.
        configUsuario::instancia().setTimeZone(QStringLiteral("Europe/London"));
        executar(d, [&] {
            QVERIFY(!abas(d)->isTabEnabled(abas(d)->indexOf(d.findChild<QWidget*>("tabRegiaoIdioma"))));
            auto* fusos = campo<QComboBox>(d, "cmbTz");
            // Column 0 holds the offset as a number in text and column 1 the zone's name; the
            // combo box's visible text is built apart from these.
            auto* modelo = qobject_cast<QStandardItemModel*>(fusos->model());
            // Guards the loop below, which would pass on an empty or very short list.
            QVERIFY(modelo->rowCount() > 100);
            for (int i = 1; i < modelo->rowCount(); ++i) {
                const int antes = modelo->item(i - 1, 0)->text().toInt(), agora = modelo->item(i, 0)->text().toInt();
                QVERIFY(antes <= agora);
                // Strictly smaller, so within one offset the names are sorted and no zone appears
                // twice.
                if (antes == agora)
                    QVERIFY2(modelo->item(i - 1, 1)->text() < modelo->item(i, 1)->text(),
                             qPrintable(modelo->item(i, 1)->text()));
            }
            QVERIFY(campo<QRadioButton>(d, "rbTzDiferente")->isChecked());  // a zone was chosen
            QCOMPARE(fusos->currentText(), QStringLiteral("(UTC-03) America/Sao_Paulo"));  // the one in force
        });
        t.abrirLogado();
        QVERIFY(abas(d)->isTabEnabled(abas(d)->indexOf(d.findChild<QWidget*>("tabRegiaoIdioma"))));
        auto* fusos = campo<QComboBox>(d, "cmbTz");
        const int londres = fusos->findText(QStringLiteral("Europe/London"), Qt::MatchEndsWith);
        QCOMPARE(fusos->itemText(londres), QStringLiteral("(UTC+00) Europe/London"));
        // London is selected first so that the radio has something to undo: the click must bring
        // back the zone in force. The same is done before the other radio, where setCurrentIndex
        // works although the list is disabled.
        fusos->setCurrentIndex(londres);
        campo<QRadioButton>(d, "rbTzPadrao")->click();
        QCOMPARE(fusos->currentText(), QStringLiteral("(UTC-03) America/Sao_Paulo"));
        QVERIFY(!fusos->isEnabled());
        fusos->setCurrentIndex(londres);
        campo<QRadioButton>(d, "rbTzDiferente")->click();
        QCOMPARE(fusos->currentText(), QStringLiteral("(UTC-03) America/Sao_Paulo"));
        QVERIFY(fusos->isEnabled());
        // Chosen after the radio, because the click on it resets the list.
        fusos->setCurrentIndex(londres);
        clicarOk(d);
        QCOMPARE(configUsuario::instancia().getTimeZone(), QStringLiteral("Europe/London"));

        // A zone in force that the list lacks chooses none: OK warns and keeps the zone chosen.
        const QTimeZone foraDaLista("Etc/GMT+5");
        QVERIFY(foraDaLista.isValid());
        QCOMPARE(fusos->findText(QStringLiteral("Etc/GMT+5"), Qt::MatchEndsWith), -1);
        // A zone Qt accepts but the list leaves out. The hub gets it directly, and reopening finds
        // no item to select.
        t.s.conf.setTimeZone(foraDaLista);
        t.abrirLogado();
        QCOMPARE(fusos->currentIndex(), -1);
        t.s.caixas->caixas.clear();
        clicarOk(d);
        QCOMPARE(t.s.caixas->caixas.size(), 1);
        QCOMPARE(t.s.caixas->caixas.first().icone, QMessageBox::Warning);
        QCOMPARE(t.s.caixas->caixas.first().titulo, QStringLiteral("Aviso"));
        QCOMPARE(t.s.caixas->caixas.first().texto, QStringLiteral("Nenhum fuso horário foi selecionado."));
        // Still the choice of the OK before: neither the missing selection nor the zone in force
        // replaced it.
        QCOMPARE(configUsuario::instancia().getTimeZone(), QStringLiteral("Europe/London"));
        QVERIFY(!d.isVisible());  // the rest of OK went on
    }

    // The language list: "Selecione..." is the system's language, an id the list lacks keeps
    // the configured language; both go to the service and to the restart question. With the
    // service's list not loaded the service is told the language it keeps, unless the operator
    // chose one (the system's needs no list): the window shows that one, as not loaded.
    void idiomaEscolhido_data()
    {
        QTest::addColumn<uint>("configurado");
        QTest::addColumn<bool>("lida");      // the service's list loaded at login
        QTest::addColumn<QString>("mostrado");  // the list's text as the window opens
        QTest::addColumn<uint>("escolhido");  // 0: leave the list as it opens; 100: "Usar o padrão"
        QTest::addColumn<uint>("esperado");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<uint>("enviado");   // the language 423 carries
        // The operator moves from the system's language to id 3; the same id goes to the user's
        // configuration and into 423.
        QTest::newRow("Spanish chosen") << 1u << true << "Selecione..." << 3u << 3u << "es_AR" << 3u;
        QTest::newRow("Selecione... is the system") << 3u << true << "Español" << 1u << 1u << "" << 1u;
        // Id 9 is not in the loaded list, so the list shows blank. OK without a choice must not
        // turn that blank into another language.
        QTest::newRow("unknown id kept") << 9u << true << "" << 0u << 9u << "xx_XX" << 9u;
        // Two values part ways here: this client stays with the system's language, 1, while the
        // service is told 4, the one it already keeps. Otherwise an OK meant for another tab would
        // overwrite it.
        QTest::newRow("not loaded, system untouched") << 1u << false << "English (UK) [não carregado]" << 0u << 1u << "" << 4u;
        QTest::newRow("not loaded, the service's shown") << 9u << false << "English (UK) [não carregado]" << 0u << 9u << "xx_XX" << 4u;
        // With 100 the test clicks the system's radio. That is a real choice, so 1 replaces the
        // service's 4 even though the list is missing.
        QTest::newRow("not loaded, system chosen") << 9u << false << "English (UK) [não carregado]" << 100u << 1u << "" << 1u;
    }
    void idiomaEscolhido()
    {
        QFETCH(uint, configurado);
        QFETCH(bool, lida);
        QFETCH(QString, mostrado);
        QFETCH(uint, escolhido);
        QFETCH(uint, esperado);
        QFETCH(QString, locale);
        QFETCH(uint, enviado);
        dialogo t;
        frmConfig& d = t.d;
        // The list counts as loaded only through the mark for 421. Without it the dialog falls
        // back to showing the language the service keeps, with a note that the list was not
        // loaded.
        if (lida) {
            t.s.conf.insIdioma(2, QStringLiteral("pt_BR"), QStringLiteral("Português"));
            t.s.conf.insIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español"));
            t.s.conf.setListaLida(421);
        }
        // Must come before the opening, which reads the configured and the kept language to decide
        // what the list shows.
        configUsuario::instancia().setIdioma(
            stIdioma(uint16_t(configurado), configurado == 1 ? QString() : QStringLiteral("xx_XX"), QString()));
        configUsuario::instancia().setIdiomaServico(4);  // what the service keeps
        t.abrirLogado();
        auto* lista = campo<QComboBox>(d, "cmbIdioma");
        QCOMPARE(lista->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(lista->currentText(), mostrado);
        // Enabled for anything but the first item, and that includes index -1, the blank shown for
        // an unknown id.
        QCOMPARE(lista->isEnabled(), lista->currentIndex() != 0);
        if (escolhido == 100) {
            campo<QRadioButton>(d, "rbIdiomaPadrao")->click();
        } else if (escolhido) {
            // The radio goes first, since it governs the list; the id is then looked up in the
            // items' data, where "Selecione..." carries 1.
            campo<QRadioButton>(d, "rbIdiomaDiferente")->click();
            lista->setCurrentIndex(lista->findData(escolhido));
        }
        // Created after the opening, so that only what OK emits is counted.
        QSignalSpy enviar(&d, &frmConfig::signalEnviarUserConfigs);
        QSignalSpy reiniciar(&d, &frmConfig::signalExibirEscolhaReiniciarNelviIdioma);
        clicarOk(d);
        QCOMPARE(configUsuario::instancia().getIdioma().getId(), uint16_t(esperado));
        QCOMPARE(configUsuario::instancia().getIdioma().getLocale(), locale);
        // What 423 would carry, which may differ from the language in force just checked: in the
        // fourth row 1 is in force and 4 goes out.
        QCOMPARE(configUsuario::instancia().idiomaParaServico(), uint16_t(enviado));
        QCOMPARE(enviar.size(), 1);
        QCOMPARE(reiniciar.size(), 1);
        QCOMPARE(reiniciar.first().first().value<char>(), 'c');
        configUsuario::instancia().setManterIdiomaServico(false);
        configUsuario::instancia().setIdiomaServico(0);
    }

    // Two administrator-mode logins take the two tabs and the grid and sound boxes away once; a
    // normal login puts them back in place.
    void modoAdministrador()
    {
        dialogo t;
        frmConfig& d = t.d;
        // Taken before any login, to be compared again at the end: a tab put back in the wrong
        // place fails as well as a missing one.
        const QStringList todas = titulosAbas(d);
        QCOMPARE(todas, (QStringList{"Geral", "Ocorrência", "Mapas", "Comandos", "Google Earth",
                                     "Controle de Acesso por IP", "Região e Idioma", "Proxy"}));
        // Set before logon(), which reads it. The second logon() in this mode finds the tabs
        // already gone and must not take away two more.
        t.s.conf.setLoginAdministrador(true);
        d.logon();
        d.logoff();
        d.logon();
        QCOMPARE(titulosAbas(d), (QStringList{"Geral", "Ocorrência", "Mapas", "Controle de Acesso por IP",
                                              "Região e Idioma", "Proxy"}));
        // isHidden() tells whether the box itself was hidden. isVisible() would be false in any
        // case, as this dialog is never shown.
        QVERIFY(campo<QGroupBox>(d, "grbConfiguracaoGrid")->isHidden());
        QVERIFY(campo<QGroupBox>(d, "grbConfiguracaoSom")->isHidden());
        d.logoff();
        t.s.conf.setLoginAdministrador(false);
        d.logon();
        QCOMPARE(titulosAbas(d), todas);
        QVERIFY(!campo<QGroupBox>(d, "grbConfiguracaoGrid")->isHidden());
        // Putting a tab back is not enough: it must be usable as well. Looking up the index by
        // widget keeps this free of titles and positions.
        for (const char* aba : {"tabComandos", "tabGoogle", "tabRegiaoIdioma"})
            QVERIFY(abas(d)->isTabEnabled(abas(d)->indexOf(d.findChild<QWidget*>(aba))));
        // The IP-restriction tab is there but stays disabled for this normal login.
        QVERIFY(!abas(d)->isTabEnabled(abas(d)->indexOf(d.findChild<QWidget*>("tabRestringirIP"))));
        d.logoff();
        QVERIFY(!abas(d)->isTabEnabled(abas(d)->indexOf(d.findChild<QWidget*>("tabComandos"))));
    }

    // ---- the look, in a main window

    void aparencias_data()
    {
        // One row for each look code, with everything the look decides: application name, window
        // title, notification menu text and the letter kept in the hub for reports.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("aplicacao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("notificacoes");
        QTest::addColumn<QString>("letra");
        QTest::newRow("maker") << 1 << "nelvi" << "Nelvi - 4.32.0" << "&Notificações Tavrin" << "s";
        QTest::newRow("parent brand") << 2 << "haverund" << "Quilvaro - 4.32.0" << "&Notificações Haverund" << "h";
        QTest::newRow("co-brand") << 3 << "orlandivex" << "Orlandivex - 4.32.0" << "&Notificações OrlandiVex" << "o";
    }
    void aparencias()
    {
        QFETCH(int, codigo);
        QFETCH(QString, aplicacao);
        QFETCH(QString, titulo);
        QFETCH(QString, notificacoes);
        QFETCH(QString, letra);
        // The window reads its server from the settings, so a simulator is set up even though the
        // login is cancelled and the look is applied by hand.
        novoSimulador();
        auto j = janela();
        frmConfig* d = dialogoDe(*j);
        d->configurarLookAndFeel(uint16_t(codigo));
        QCOMPARE(QCoreApplication::applicationName(), aplicacao);
        QCOMPARE(j->windowTitle(), titulo);
        QCOMPARE(j->getAcaoNotificacoes()->text(), notificacoes);
        QVERIFY(!j->getAcaoNotificacoes()->icon().isNull());
        QCOMPARE(m_conf->flagRelatorio, letra);
        QCOMPARE(m_conf->getLookAndFeel(), uint16_t(codigo));
        // The application name belongs to the process and would carry over into the next test, so
        // the first look is put back.
        d->configurarLookAndFeel(1);
    }

    // What the service's context allows, by the build's default variant and the saved look.
    void contextos_data()
    {
        // Context 3 forces the third look over the saved one. Context 4 keeps the saved look and
        // offers a choice, with the variant deciding which radio is shown. In the other contexts
        // the variant itself is the look: variant 2 with look 3 saved gives 2. Variant 5 is no
        // look, so the saved 3 stays.
        QTest::addColumn<int>("contexto");
        QTest::addColumn<int>("variante");
        QTest::addColumn<int>("salvo");
        QTest::addColumn<int>("emVigor");
        QTest::addColumn<bool>("escolha");   // "Visualizar como" offered
        QTest::addColumn<bool>("tavrin");    // its radio shown (when offered)
        QTest::newRow("co-brand only") << 3 << 1 << 1 << 3 << false << true;
        QTest::newRow("mixed, variant 1") << 4 << 1 << 2 << 2 << true << true;
        QTest::newRow("mixed, variant 2") << 4 << 2 << 1 << 1 << true << false;
        QTest::newRow("default, variant 1") << 0 << 1 << 3 << 1 << false << true;
        QTest::newRow("default, variant 2") << 7 << 2 << 3 << 2 << false << true;
        QTest::newRow("default, unknown variant") << 0 << 5 << 3 << 3 << false << true;
    }
    void contextos()
    {
        QFETCH(int, contexto);
        QFETCH(int, variante);
        QFETCH(int, salvo);
        QFETCH(int, emVigor);
        QFETCH(bool, escolha);
        QFETCH(bool, tavrin);
        dialogo t;
        // Variant and saved look have to be in the hub before the call, which decides from both of
        // them and the context.
        t.s.conf.setCompilacaoDefault(uint16_t(variante));
        t.s.conf.setLookAndFeel(uint16_t(salvo));
        // The slot is called by name, as its signature is known to the meta-object. A wrong name
        // or argument type makes invokeMethod return false, which fails here instead of passing
        // silently.
        QVERIFY(QMetaObject::invokeMethod(&t.d, "tratarLookAndFeel", Q_ARG(uint16_t, uint16_t(contexto))));
        QCOMPARE(t.s.conf.getLookAndFeel(), uint16_t(emVigor));
        QCOMPARE(!campo<QGroupBox>(t.d, "grbMudancaLayout")->isHidden(), escolha);
        const char* radios[] = {"rbTavrin", "rbHaverund", "rbOrlandivex"};
        // Look codes start at 1 and the array at 0, so radio i stands for look i + 1. Exactly one
        // radio may be checked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(campo<QRadioButton>(t.d, radios[i])->isChecked(), emVigor == i + 1);
        // When the choice is not offered the whole group is hidden, so its radios are not checked
        // one by one. When it is, exactly one of the first two shows, beside the third.
        if (escolha) {
            QCOMPARE(!campo<QRadioButton>(t.d, "rbTavrin")->isHidden(), tavrin);
            QCOMPARE(!campo<QRadioButton>(t.d, "rbHaverund")->isHidden(), !tavrin);
            QVERIFY(!campo<QRadioButton>(t.d, "rbOrlandivex")->isHidden());
        }
        t.d.configurarLookAndFeel(1);
    }

    // ---- the real dialog against the simulator

    // Logged in, the dialog shows on the answer to its own 125; OK always sends 126 and sends
    // the trace only after a login whose user field held "@".
    void logadoNoServico_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("rastro");
        QTest::newRow("plain user") << "teste" << false;
        QTest::newRow("e-mail user") << "frota@empresa.example" << true;
    }
    void logadoNoServico()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, rastro);
        simConfig cfg;
        // Added beside the account the simulator already has. Its user field holds an "@", which
        // is what the trace depends on.
        simLogin email;
        email.usuario = email.login = QStringLiteral("frota@empresa.example");
        email.senha = QStringLiteral("s");
        cfg.logins << email;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        auto j = janela(usuario, usuario == QLatin1String("teste") ? QStringLiteral("teste") : QStringLiteral("s"));
        QCOMPARE(j->getEstadoLogin(), 1);
        frmConfig* d = dialogoDe(*j);
        // Forgets the login's traffic, so the count of 125 below covers this opening alone.
        m_sim->limparRecebidos();
        QVERIFY(abrirLogado(*j));
        int pedidos125 = 0;
        for (const simQuadro& q : m_sim->recebidos())
            pedidos125 += q.codigo == 125;
        QCOMPARE(pedidos125, 1);
        QCOMPARE(campo<QComboBox>(*d, "cmbTempoExpGprs")->currentText(), QStringLiteral("6 horas"));
        QCOMPARE(campo<QComboBox>(*d, "cmbTempoExpSatelital")->currentIndex(), -1);
        QVERIFY(campo<QWidget>(*d, "tabRegiaoIdioma")->isEnabled());
        // Item 1 is 30 minutes, a change from the 6 hours just loaded; the satellite list is left
        // without a selection.
        campo<QComboBox>(*d, "cmbTempoExpGprs")->setCurrentIndex(1);
        clicarOk(*d);
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 126; }));
        // Returns the first 126 received. An empty frame in its place would fail the comparison of
        // tags below instead of reading out of range.
        const simQuadro q126 = [&] {
            for (const simQuadro& q : m_sim->recebidos())
                if (q.codigo == 126)
                    return q;
            return simQuadro();
        }();
        QCOMPARE(q126.tags, (QList<uint8_t>{0, 1, 2}));
        // 30 minutes for the item chosen, 2880 given back for the empty list, and 0 for the
        // pop-up.
        QCOMPARE(q126.elementos, (QList<QByteArray>{simcodec::u32(30), simcodec::u32(2880), simcodec::u8(0)}));
        // A trace that is expected gets the full time limit. That none comes can be shown only by
        // waiting, so the plain user's row waits 300 ms and expects the wait to fail.
        QCOMPARE(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 449; }, rastro ? kEspera : 300),
                 rastro);
        // For the plain user there is no 449 to look at, and the loop passes without a check.
        for (const simQuadro& q : m_sim->recebidos())
            if (q.codigo == 449) {
                QCOMPARE(elemento(q, 0), simcodec::u32(101));
                QCOMPARE(elemento(q, 1), QByteArray("CONFIGURAR"));
            }
        // The service keeps what it was sent: the next opening shows it.
        QVERIFY(abrirLogado(*j));
        QCOMPARE(campo<QComboBox>(*d, "cmbTempoExpGprs")->currentText(), QStringLiteral("30 minutos"));
    }

    // Ctrl+O under the one opening wait. "Cancelar" while 125 is out closes it, and the late
    // answer opens nothing; a refusal says so once, naming the window, and leaves only its
    // exits (no 126 can go out); answered again, it loads.
    void expiracaoNaoLida()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        auto j = janela(QStringLiteral("teste"), QStringLiteral("teste"));
        frmConfig* d = dialogoDe(*j);
        auto* ok = campo<QPushButton>(*d, "btnOk");
        auto* cancelar = campo<QPushButton>(*d, "btnCancelar");
        // Boxes shown during the login are dropped, so that the counts below start from zero.
        m_caixas->caixas.clear();

        // The delay leaves room to press Cancel while the request is still out.
        m_sim->roteiroAtrasar(125, 300);
        m_sim->limparRecebidos();
        acionarConfigurar(*j);
        // Checked straight after the trigger, with no event loop in between: the dialog has to be
        // on screen before the answer comes.
        QVERIFY(d->isVisible() && carregando(d));
        QVERIFY(cancelar->isEnabled() && !ok->isEnabled());
        cancelar->click();
        QVERIFY(!d->isVisible());
        // The request did go out, so its answer will come. Waiting until the session is idle lets
        // it arrive; only then does the hidden dialog show that the answer was ignored.
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 125; }));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QVERIFY(!d->isVisible());
        QVERIFY(m_caixas->caixas.isEmpty());

        m_sim->roteiroRecusar(125, QStringLiteral("Sem acesso à configuração"));
        acionarConfigurar(*j);
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        // The first box may not be followed by another: the count is taken again once all traffic
        // has settled.
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(m_caixas->caixas.first().texto.contains(QStringLiteral("\"Configurar\"")));
        QVERIFY(m_caixas->caixas.first().texto.contains(QStringLiteral("Sem acesso à configuração")));
        QVERIFY(d->isVisible() && !carregando(d));
        QVERIFY(cancelar->isEnabled() && !ok->isEnabled());

        // Without the refusal the same dialog opens anew, which shows that a failed opening leaves
        // nothing behind that blocks the next one.
        m_sim->roteiroLimpar(125);
        QVERIFY(abrirLogado(*j));
        QVERIFY(ok->isEnabled());
    }

    // The account's administrator: Ctrl+O waits for the IP-restriction profiles too, whichever
    // answer comes last; their refusal fails the opening with one box.
    void administradorEsperaOsPerfis()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        auto j = janela(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("adm"));
        // The administrator's login brings more traffic, which has to end before the boxes are
        // cleared and the answers scripted.
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        frmConfig* d = dialogoDe(*j);
        auto* perfis = d->findChild<QComboBox*>(QStringLiteral("cbPerfil"));
        m_caixas->caixas.clear();
        // Holding 372 back makes 125's answer the first to come. The profiles must be in the list
        // when the veil lifts, which the count above 1 checks.
        m_sim->roteiroAtrasar(372, 300);
        m_sim->limparRecebidos();
        acionarConfigurar(*j);
        QTRY_VERIFY(carregada(d));
        QVERIFY(perfis->count() > 1);
        QVERIFY(m_caixas->caixas.isEmpty());

        // No answer to 372 at all this time, so the opening cannot finish and the state between
        // the two answers can be observed.
        m_sim->roteiroSilenciar(372);
        campo<QComboBox>(*d, "cmbTempoExpGprs")->setCurrentIndex(0);  // until 125's answer says again
        acionarConfigurar(*j);
        QTRY_COMPARE(campo<QComboBox>(*d, "cmbTempoExpGprs")->currentText(), QStringLiteral("6 horas"));
        QVERIFY(carregando(d));  // 125 is in, the profiles are not
        // Ends the opening that is still waiting, so that the next one starts from its own
        // requests.
        d->close();

        // The silence has to be lifted first, so that the refusal is what answers 372.
        m_sim->roteiroLimpar(372);
        m_sim->roteiroRecusar(372, QStringLiteral("Sem perfis"));
        acionarConfigurar(*j);
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(m_caixas->caixas.first().texto.contains(QStringLiteral("Sem perfis")));
        QVERIFY(d->isVisible() && !carregando(d));
        QVERIFY(!campo<QPushButton>(*d, "btnOk")->isEnabled());
    }

    // The login's context fixes the look; a normal login after the administrator mode shows
    // every tab again.
    void contextoDoLogin()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        // Changed before the simulator is created, since it takes its accounts from this
        // configuration.
        cfg.logins.first().contexto = 3;
        novoSimulador(cfg);
        auto j = janela(QStringLiteral("teste"), QStringLiteral("teste"));
        // The look follows from an answer of the service, so it is polled for; title, choice and
        // report letter are read once it has changed.
        QTRY_COMPARE(m_conf->getLookAndFeel(), uint16_t(3));
        QCOMPARE(j->windowTitle(), QStringLiteral("Orlandivex - 4.32.0"));
        QVERIFY(dialogoDe(*j)->getGrbMudancaLayout()->isHidden());
        QCOMPARE(m_conf->flagRelatorio, QStringLiteral("o"));
        dialogoDe(*j)->configurarLookAndFeel(1);
    }

    // "-p" on the command line: the dialog shows that port, OK keeps it, and the saved port stays.
    void portaDaLinhaDeComando()
    {
        novoSimulador();
        {
            // The block ends the settings object before the window is built, and its destructor
            // writes the value out. 7000 replaces the simulator's port, which does no harm because
            // the login is cancelled.
            auto s = abrirConfiguracoes();
            s->setValue(QStringLiteral("janConfig/porta"), 7000);
        }
        // Given before the window exists, as a command line is.
        m_conf->fixarPortaLinhaComando(QStringLiteral("9000"));
        auto j = janela();
        frmConfig* d = dialogoDe(*j);
        QVERIFY(j->findChild<frmLogin*>()->btnConfigurar->isEnabled());
        int mostrada = 0;
        // Queued before the click below: logged out, the dialog runs a modal loop inside click(),
        // so code after the click comes too late to work it.
        QTimer::singleShot(0, d, [&] {
            mostrada = campo<QSpinBox>(*d, "spnbPorta")->value();
            clicarOk(*d);
        });
        j->findChild<frmLogin*>()->btnConfigurar->click();
        QCOMPARE(mostrada, 9000);
        QCOMPARE(m_conf->getPorta(), uint16_t(9000));
        // Saves as the exit does. The file must still say 7000, although 9000 was in force and OK
        // wrote it to the hub.
        j->writeSettings();
        QCOMPARE(abrirConfiguracoes()->value(QStringLiteral("janConfig/porta")).toInt(), 7000);
    }

    // The service keeps a user's language and zone: the next login's answer brings them back.
    void configuracaoDoUsuarioVolta()
    {
        // Brings its own simulator and a client without windows, so the fixture's simulator is not
        // used here.
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        configUsuario::instancia().setIdioma(stIdioma(3, QStringLiteral("es_AR"), QString()));
        configUsuario::instancia().setTimeZone(QStringLiteral("America/Manaus"));
        s.cliente.principal->setUserConfigs(s.cliente.raiz.get());
        // The second client may log in only after the service has received the configuration.
        QVERIFY(s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 423; }));
        clienteHeadless outro(s.sim.porta());
        // Attached before the login, because the answer is handled while the login runs. The
        // arguments compared are those that came back from the service, not the shared
        // configuration set above.
        QSignalSpy recebida(outro.cmds, &comandos::tratarConfiguracoesLogin);
        QVERIFY(outro.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QCOMPARE(recebida.size(), 1);
        QCOMPARE(recebida.first(), (QList<QVariant>{uint16_t(3), QStringLiteral("America/Manaus")}));
    }

    // The configuration the service keeps for the user, against this client's own (Spanish,
    // Honolulu's zone, in its settings file): a new user's or the same asks nothing; another
    // asks, "Sim" restarts in it, "Não" and Escape keep the client's for the session and the
    // file and tell the service. A language the service's list (421) cannot name is never
    // asked about nor overwritten. The status bar shows the zone in force whatever the answer.
    void perguntaDoLogin_data()
    {
        QTest::addColumn<uint>("idiomaServico");
        QTest::addColumn<QString>("fusoServico");
        QTest::addColumn<int>("recusada");    // the list (421) or the configuration (422) refused
        QTest::addColumn<int>("resposta");    // 0: no question expected
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("idioma");  // in force and in the file after
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QString>("enviado");  // 423's language and zone, or none
        QTest::addColumn<QString>("guardado"); // what the service keeps after
        const QString honolulu = QStringLiteral("Pacific/Honolulu");
        // Language id and zone separated by a space, the form in which both the 423 frames and the
        // service's stored value are compared below.
        const QString proprio = QStringLiteral("3 Pacific/Honolulu");
        // Id 1 with zone "0" is how a user without a stored configuration looks: no question, and
        // the client's own goes to the service.
        QTest::newRow("new user's") << 1u << "0" << 0 << 0 << "" << "es_AR" << honolulu << proprio << proprio;
        QTest::newRow("the same") << 3u << honolulu << 0 << 0 << "" << "es_AR" << honolulu << "" << proprio;
        const QList<QPair<const char*, int>> respostas = {
            {"Sim", QMessageBox::Yes}, {"Não", QMessageBox::No}, {"Escape", QMessageBox::Escape}};
        for (const auto& r : respostas) {
            // "Sim" takes the service's side: its value goes into force and into the file, and
            // nothing is sent. "Não" and Escape are alike: the client's stays and one 423 replaces
            // what the service kept, so 4 becomes 3.
            const bool sim = r.second == QMessageBox::Yes;
            QTest::addRow("another language, %s", r.first)
                << 4u << honolulu << 0 << r.second << "idioma" << (sim ? "en_GB" : "es_AR") << honolulu
                << (sim ? "" : proprio) << (sim ? "4 Pacific/Honolulu" : proprio);
            QTest::addRow("another zone, %s", r.first)
                << 3u << "Europe/London" << 0 << r.second << "fuso horário" << "es_AR"
                << (sim ? "Europe/London" : honolulu) << (sim ? "" : proprio) << (sim ? "3 Europe/London" : proprio);
        }
        // Id 4 has no name without the list, so it cannot be asked about. It must also survive: no
        // 423 goes out, and the service still holds 4 at the end.
        QTest::newRow("another language, list refused") << 4u << honolulu << 421 << 0 << "" << "es_AR" << honolulu << ""
                                                      << "4 Pacific/Honolulu";
        // The zone needs no list, so its question comes all the same. The languages agree on 3,
        // and the "Não" can send both values.
        QTest::newRow("another zone, list refused, Não") << 3u << "Europe/London" << 421 << int(QMessageBox::No)
                                                         << "fuso horário" << "es_AR" << honolulu << proprio << proprio;
        // Only the zone is the client's own: the language goes back as the 1 the service holds,
        // not as this client's 3, because the list is missing.
        QTest::newRow("new user's, list refused") << 1u << "0" << 421 << 0 << "" << "es_AR" << honolulu
                                                  << "1 Pacific/Honolulu" << "1 Pacific/Honolulu";
        // Without the answer to 422 there is nothing to compare with: no question, nothing sent,
        // and both sides keep what they had.
        QTest::newRow("configuration refused") << 4u << "Europe/London" << 422 << 0 << "" << "es_AR" << honolulu << ""
                                               << "4 Europe/London";
    }
    void perguntaDoLogin()
    {
        QFETCH(uint, idiomaServico);
        QFETCH(QString, fusoServico);
        QFETCH(int, recusada);
        QFETCH(int, resposta);
        QFETCH(QString, assunto);
        QFETCH(QString, idioma);
        QFETCH(QString, fuso);
        QFETCH(QString, enviado);
        QFETCH(QString, guardado);
        simConfig cfg;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        {
            // After novoSimulador(), which clears the file, and before the window reads it.
            auto s = abrirConfiguracoes();
            s->setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("es_AR"));
            s->setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArray("Pacific/Honolulu"));
        }
        simConfiguracoes* servico = m_sim->modulo<simConfiguracoes>();
        // Stored in the service before the login, whose answer brings it to the client.
        servico->guardar(QStringLiteral("teste"), QStringLiteral("teste"), uint16_t(idiomaServico), fusoServico);
        if (recusada)
            m_sim->roteiroRecusar(uint16_t(recusada), QStringLiteral("Recusado"));
        if (resposta && recusada)
            m_caixas->respostas << QMessageBox::Ok;  // the box naming the list not loaded comes first
        if (resposta)
            m_caixas->respostas << QMessageBox::StandardButton(resposta);

        // The login runs inside a loop of its own: "Sim" ends it with the restart's code (and
        // the login, which no longer matters, stops there).
        std::unique_ptr<frmMain> j;
        QStringList perguntas;
        // Rebuilds the list from the recorded boxes on each call and reports whether the question
        // is among them. Going by its opening word leaves out other boxes, such as the one about a
        // refused list.
        const auto perguntado = [&] {
            perguntas.clear();
            for (const caixaGravada& c : m_caixas->caixas)
                if (c.texto.startsWith(QStringLiteral("Identificamos")))
                    perguntas << c.texto;
            return !perguntas.isEmpty();
        };
        QEventLoop laco;
        QTimer::singleShot(0, &laco, [&] {
            responderLogin(QStringLiteral("teste"), QStringLiteral("teste"));
            j = std::make_unique<frmMain>(m_conf.get(), qApp);
            // After "Sim" the login may stop before its final state, so in that case the question
            // itself is enough to go on.
            QVERIFY(QTest::qWaitFor([&] { return j->getEstadoLogin() == 1 || (resposta == QMessageBox::Yes && perguntado()); }, kEspera));
            if (j->getEstadoLogin() == 1)
                QVERIFY(esperarOcioso(*m_sim, j.get()));
            // Posted instead of called, and without effect on the result when the restart has
            // already ended the loop with its own code.
            QTimer::singleShot(0, &laco, [&] { laco.exit(0); });
        });
        const int codigo = laco.exec();
        if (codigo == kCodigoReinicio) {  // the application's loop was asked to end too
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        } else {
            QVERIFY(j && j->getEstadoLogin() == 1);
        }
        // Refreshed after the loop: the wait may have ended with the login state before the last
        // boxes were recorded.
        perguntado();
        QCOMPARE(perguntas, assunto.isEmpty() ? QStringList()
                                              : QStringList{QStringLiteral("Identificamos que seu usuário já possui uma configuração de %1, "
                                                                           "para aplicá-la será necessário reinicializar o sistema.\r\n"
                                                                           "Gostaria de reinicializar agora?").arg(assunto)});
        QCOMPARE(codigo, resposta == QMessageBox::Yes ? kCodigoReinicio : 0);
        QCOMPARE(m_conf->getIdioma(), idioma);
        QCOMPARE(QString::fromLatin1(m_conf->getTimeZone().id()), fuso);
        // After "Sim" this part is skipped, writeSettings() included: the file checked below must
        // by then already hold the new values, because the restarted window reads them from there.
        if (codigo != kCodigoReinicio) {
            // One zone: the status bar's is the one every time is shown in.
            const QString barra = m_conf->nomeFusoHorario(m_conf->getTimeZone()) + QStringLiteral(" (")
                + m_conf->textoFusoHorario() + QLatin1Char(')');
            bool mostrada = false;
            for (const QLabel* l : j->statusBar()->findChildren<QLabel*>())
                mostrada = mostrada || l->text() == barra;
            QVERIFY2(mostrada, qPrintable(barra));
            j->writeSettings();  // as the exit does
        }
        // A new settings object, so the values come from what was saved and not from the client's
        // memory.
        auto s = abrirConfiguracoes();
        QCOMPARE(s->value(QStringLiteral("regiaoIdioma/idioma")).toString(), idioma);
        QCOMPARE(s->value(QStringLiteral("regiaoIdioma/timeZone")).toString(), fuso);
        // Collects every 423, so a configuration sent twice fails just like a missing or wrong
        // one.
        QStringList enviados;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.codigo == 423)
                enviados << QStringLiteral("%1 %2").arg(simcodec::numero(elemento(q, 0))).arg(QString::fromLatin1(elemento(q, 1)));
        QCOMPARE(enviados, enviado.isEmpty() ? QStringList() : QStringList{enviado});
        const auto g = servico->guardada(QStringLiteral("teste"), QStringLiteral("teste"));
        QCOMPARE(QStringLiteral("%1 %2").arg(g.first).arg(g.second), guardado);
    }

    // The service's language list refused at login: OK in the settings, the language untouched,
    // gives the service back the language it keeps, never this machine's; choosing the system's
    // (which needs no list) sends it.
    void listaDeIdiomasRecusada()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        simConfiguracoes* servico = m_sim->modulo<simConfiguracoes>();
        // The service keeps Spanish while this client, after init(), is on the system's language.
        // An OK that sent its own language would turn the 3 into 1.
        servico->guardar(QStringLiteral("teste"), QStringLiteral("teste"), 3, QString());
        // In place before the login, which is when the list is requested.
        m_sim->roteiroRecusar(421, QStringLiteral("Sem idiomas"));
        auto j = janela(QStringLiteral("teste"), QStringLiteral("teste"));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        frmConfig* d = dialogoDe(*j);
        QVERIFY(abrirLogado(*j));
        // The language kept is named in words, not by its number.
        QCOMPARE(campo<QComboBox>(*d, "cmbIdioma")->currentText(),
                 referenciaGuardada::rotulo(QStringLiteral("Español (Argentina)")));
        clicarOk(*d);
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 423; }));
        QCOMPARE(servico->guardada(QStringLiteral("teste"), QStringLiteral("teste")).first, uint16_t(3));

        // Forgets the first 423, so that the wait below can be satisfied only by the one this
        // second OK sends.
        m_sim->limparRecebidos();
        QVERIFY(abrirLogado(*j));
        campo<QRadioButton>(*d, "rbIdiomaPadrao")->click();
        clicarOk(*d);
        QVERIFY(m_sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 423; }));
        QCOMPARE(servico->guardada(QStringLiteral("teste"), QStringLiteral("teste")).first, uint16_t(1));
    }

    // Spanish chosen and "Sim": 423 carries the language, the question names the language, the
    // loop ends with 55000 and the next window speaks Spanish. Last: it leaves Spanish loaded.
    void espanholReiniciaEmEspanhol()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        novoSimulador(cfg);
        int passagem = 0;
        frmMain* atual = nullptr;
        QString pergunta;
        QString menuNaVolta;
        // Called once for each pass of the restart cycle, so the login dialog of the new window is
        // answered each time. The window is handed over with plain new: nothing in this test
        // deletes it, and `atual` points to the window of the current pass.
        const auto criar = [&](cliConf* c, QApplication* a) -> QWidget* {
            responderLogin(QStringLiteral("teste"), QStringLiteral("teste"));
            atual = new frmMain(c, a);
            return atual;
        };
        // First pass: log in, choose Spanish and answer "Sim". The answer is queued before OK
        // because the question comes up inside the click.
        const auto primeira = [&] {
            QVERIFY(QTest::qWaitFor([&] { return atual->getEstadoLogin() == 1; }, kEspera));
            QVERIFY(abrirLogado(*atual));
            frmConfig* d = dialogoDe(*atual);
            campo<QRadioButton>(*d, "rbIdiomaDiferente")->click();
            auto* lista = campo<QComboBox>(*d, "cmbIdioma");
            lista->setCurrentIndex(lista->findData(3u));
            m_caixas->caixas.clear();
            m_caixas->respostas = {QMessageBox::Yes};
            clicarOk(*d);
            pergunta = m_caixas->caixas.isEmpty() ? QString() : m_caixas->caixas.last().texto;
        };
        // Second pass: the window built after the restart. A menu title is read as proof of the
        // language, and exit code 0 ends the cycle instead of starting it again.
        const auto segunda = [&] {
            QVERIFY(QTest::qWaitFor([&] { return atual->getEstadoLogin() == 1; }, kEspera));
            menuNaVolta = atual->menuBar()->actions().at(2)->text();
            QCoreApplication::exit(0);
        };
        const int codigo = cicloReinicio(*m_conf, *qApp, criar, [&] {
            // The counter decides which part runs in this pass. Both lambdas are wrapped in
            // std::function because the conditional needs one common type. The timer is set before
            // exec(), in whose loop it then fires.
            QTimer::singleShot(0, ++passagem == 1 ? std::function<void()>(primeira) : std::function<void()>(segunda));
            return QApplication::exec();
        });
        QCOMPARE(codigo, 0);
        // Exactly one restart: a third pass would mean that the new window asked for another.
        QCOMPARE(passagem, 2);
        QCOMPARE(pergunta, QStringLiteral("Para aplicar as configurações de idioma é necessário reinicializar o sistema."
                                          "\r\nGostaria de reinicializar agora?"));
        QCOMPARE(m_conf->getIdioma(), QStringLiteral("es_AR"));
        QCOMPARE(menuNaVolta, QStringLiteral("&Herramientas"));
        // Keeps the last 423 received, should there be more than one over the two logins.
        simQuadro q423;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.codigo == 423)
                q423 = q;
        QCOMPARE(q423.tags, (QList<uint8_t>{0, 1}));
        QCOMPARE(elemento(q423, 0), simcodec::u16(3));
        // No zone was chosen, so its element is present but empty.
        QCOMPARE(elemento(q423, 1), QByteArray());
        QCOMPARE(abrirConfiguracoes()->value(QStringLiteral("regiaoIdioma/idioma")).toString(), QStringLiteral("es_AR"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file and not in a header, so the generated meta-object code is included after it.
QTEST_MAIN(TestConfiguracoes)
#include "test_configuracoes.moc"
