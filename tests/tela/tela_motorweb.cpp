// The web engine where the operators run the client: this program runs without the test
// environment's sandbox switch (QTWEBENGINE_DISABLE_SANDBOX), starts as the client starts
// (its own probe, the engine's switches set before the application object), and opens the
// online-area editor and the arrow page. Under xvfb-run.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "platform/motorweb.h"
#include "janelasetas.h"
#include "simservidor.h"
#include "ui/areas/frmcadareaonlinewebframe.h"

namespace {
// Set for the probe: it ends as a sanitizer build's run ends with a report after its page.
const char* const kRelatorioNaSaida = "TELA_SONDA_RELATORIO_NA_SAIDA";
}

class TelaMotorWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // An engine that cannot start (here its helper program is missing) would end the whole
    // client with the first web view: the probe finds it first, the window stays, its page's
    // place says so, and one box tells the operator why.
    void motorQueNaoInicia()
    {
        qputenv("QTWEBENGINEPROCESS_PATH", "/nao/existe/QtWebEngineProcess");
        motorWeb::esquecer();
        cliConf conf;
        auto* caixas = new apresentadorGravador;
        conf.setApresentador(std::unique_ptr<apresentador>(caixas));
        frmCadAreaOnlineWebFrame w(nullptr, {}, 77, QStringLiteral("k"), QStringLiteral("http://127.0.0.1:9/areas"),
                                   &conf);
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(caixas->caixas.size(), 1, kEspera);
        qunsetenv("QTWEBENGINEPROCESS_PATH");
        const QString texto = caixas->caixas[0].texto;
        QVERIFY2(texto.startsWith(QStringLiteral("O navegador embutido não pôde ser iniciado")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Detalhes: ")), qPrintable(texto));
        auto* aviso = w.findChild<QLabel*>();
        QVERIFY(aviso && aviso->isVisible());
        QVERIFY(aviso->text().startsWith(QStringLiteral("O navegador embutido não pôde ser iniciado")));
        QVERIFY(w.isVisible());
        motorWeb::esquecer();
    }

    // A probe whose page loaded but whose exit status a report after it changed (a sanitizer
    // build's leak report over a library's driver at exit): the engine starts.
    void paginaCarregadaSaidaComRelatorio()
    {
        qputenv(kRelatorioNaSaida, "1");
        motorWeb::esquecer();
        QObject contexto;
        bool pronto = false, disponivel = false;
        QString detalhe;
        motorWeb::quandoPronto(&contexto, [&](bool d, const QString& t) {
            pronto = true;
            disponivel = d;
            detalhe = t;
        });
        QTRY_VERIFY_WITH_TIMEOUT(pronto, kEspera);
        qunsetenv(kRelatorioNaSaida);
        motorWeb::esquecer();
        QVERIFY2(disponivel, qPrintable(detalhe));
    }

    // As root Chromium refuses to start with its sandbox on and ends the program (the client
    // died with the online-area editor's "Adicionar"). Here a page loads and runs its calls.
    void paginaComoRoot()
    {
        if (::geteuid() != 0)
            QSKIP("not root here: the fault is Chromium refusing to run as root with its sandbox on, so only a "
                  "root run (as CI's) can show it");
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        QVERIFY(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--no-sandbox"));
        simServidor sim;
        QVERIFY(sim.escutar(0));
        auto* m = sim.modulo<simRotogramaSetas>();
        cliConf conf;
        auto* caixas = new apresentadorGravador;
        conf.setApresentador(std::unique_ptr<apresentador>(caixas));
        janelaSetas w(&conf, m);
        QTRY_COMPARE_WITH_TIMEOUT(m->chamadas, janelaSetas::chamadas(), kEspera);
        QVERIFY(caixas->caixas.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // As the client starts: the probe first, then the engine's switches.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    if (const int sonda = motorWeb::executarSonda(argc, argv); sonda >= 0) {
        if (sonda == 0 && qEnvironmentVariableIsSet(kRelatorioNaSaida)) {
            std::fprintf(stderr, "==1==ERROR: LeakSanitizer: detected memory leaks\n"
                                 "SUMMARY: AddressSanitizer: 128 byte(s) leaked in 1 allocation(s).\n");
            return 1;
        }
        return sonda;
    }
    motorWeb::preparar();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TelaMotorWeb t;
    return QTest::qExec(&t, argc, argv);
}

#include "tela_motorweb.moc"
