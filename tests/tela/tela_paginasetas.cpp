// The arrow window's real page (a WebEngine view, so a display is needed: this program runs
// under xvfb-run) loaded from the simulator, which records the calls its page received.
#include <QApplication>
#include <QtTest>
#include <memory>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "janelasetas.h"
#include "platform/memorialivre.h"
#include "simservidor.h"

class TelaPaginaSetas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void chamadasRecebidas()
    {
        simServidor sim;
        QVERIFY(sim.escutar(0));
        auto* m = sim.modulo<simRotogramaSetas>();
        cliConf conf;
        conf.setApresentador(std::make_unique<apresentadorGravador>());
        janelaSetas w(&conf, m);
        QTRY_COMPARE_WITH_TIMEOUT(m->chamadas, janelaSetas::chamadas(), kEspera);
    }

    // The view draws through the display's GL on the GUI thread; on a software driver (this
    // virtual screen, a desktop without a GPU) its buffers come from that thread's heap, which
    // keeps them once the view is gone (some 25 MB a window): they are given back then.
    void vistaFechadaDevolveMemoria()
    {
        simServidor sim;
        QVERIFY(sim.escutar(0));
        auto* m = sim.modulo<simRotogramaSetas>();
        cliConf conf;
        conf.setApresentador(std::make_unique<apresentadorGravador>());
        auto w = std::make_unique<janelaSetas>(&conf, m);
        QTRY_COMPARE_WITH_TIMEOUT(m->chamadas, janelaSetas::chamadas(), kEspera);
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
        const int antes = memoriaLivre::vezes();
        w.reset();
        QTRY_VERIFY_WITH_TIMEOUT(memoriaLivre::vezes() > antes, kEspera);
        QVERIFY(QTest::qWaitFor([] { return !memoriaLivre::devolvendo(); }, kEspera));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TelaPaginaSetas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tela_paginasetas.moc"
