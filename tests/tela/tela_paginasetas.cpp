// The arrow window's real page (a WebEngine view, so a display is needed: this program runs
// under xvfb-run) loaded from the simulator, which records the calls its page received.
#include <QApplication>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "janelasetas.h"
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
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TelaPaginaSetas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tela_paginasetas.moc"
