// The arrow window's real page (a WebEngine view, so a display is needed: this program runs
// under xvfb-run) loaded from the simulator, which records the calls its page received.
#include <QApplication>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "simrotogramasetas.h"
#include "simservidor.h"
#include "ui/routeguide/frmitensanaliserotogramavelocidadearea.h"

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
        MapIntStr entrada{{1, QStringLiteral("Reduza a velocidade")}}, saida{{2, QStringLiteral("Fim do trecho")}};
        areaSeta s;
        s.sentido = QStringLiteral("E");
        s.idSeta = 1;
        QList<areaSeta> setas{s};
        frmItensAnaliseRotogramaVelocidadeArea w(nullptr, &conf);
        w.setListaSetas(&setas);
        w.setArea(17, 1);
        w.setEnderecoPagina(m->enderecoPagina() + QStringLiteral("?nelvi=true&key=") + m->novaChave());
        w.setMensagens(&entrada, &saida);
        w.carregarSetas();
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(m->chamadas, QStringList({"add_area_avd(17);", "initMap();"}), kEspera);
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
