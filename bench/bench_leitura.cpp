// The live stream while the operator has a question up: the whole client logged in over real
// connections to the simulator (in a thread of its own), flooded with events (positions, one
// in ten a new occurrence). Prints events acknowledged per second with nothing open, and with
// the real quit question up for as long (opened by a queued Ctrl+Q, as the window system hands
// a key in), each the best of REPETICOES runs; the ratio of the two is the figure (aim 1.0).
// The last line, "leitura: ...", is what bench/antes-depois.sh reads to put this client beside
// another build of it.
//   VEICULOS (default 5000), OCORRENCIAS (default 10000), SEGUNDOS (each run, default 5),
//   REPETICOES (default 3)
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/programa.h"
#include "medidas.h"
#include "platform/apresentador.h"
#include "platform/configuracoes.h"
#include "simemthread.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 5000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 10000);
const int SEGUNDOS = tamanho("SEGUNDOS", 5);
const int REPETICOES = tamanho("REPETICOES", 3);

void rodar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

void esperarConfirmacoes(simEmThread& s)
{
    const int enviados = s.enviados();
    clienteHeadless::esperar([&] { return s.confirmados >= enviados; }, 600000);
}

// Events acknowledged per second over SEGUNDOS of flood; `durante` runs at its start and
// returns once the flood's time is over.
template <class F>
double inundar(simEmThread& s, F durante)
{
    esperarConfirmacoes(s);
    s.naThread([&s] { s.sim->inundarEventos(); });
    const int antes = s.confirmados;
    QElapsedTimer t;
    t.start();
    durante();
    const double porSegundo = (s.confirmados - antes) / (t.nsecsElapsed() / 1e9);
    s.parar();
    esperarConfirmacoes(s);
    return porSegundo;
}

// The quit question, asked as Ctrl+Q asks it and answered "Não" (Escape) after SEGUNDOS; false
// when it never came up.
bool comAPergunta(frmMain& janela)
{
    bool subiu = false;
    QElapsedTimer desde;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        if (!subiu) {
            subiu = true;
            desde.start();
        }
        if (desde.elapsed() >= SEGUNDOS * 1000)
            QTest::keyClick(caixa, Qt::Key_Escape);
    });
    vigia.start();
    QTimer::singleShot(0, [&janela] { QTest::keyClick(&janela, Qt::Key_Q, Qt::ControlModifier); });
    clienteHeadless::esperar([&] { return subiu && !QApplication::activeModalWidget(); }, SEGUNDOS * 1000 + 60000);
    return subiu;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir pasta;
    qputenv("XDG_CONFIG_HOME", pasta.path().toUtf8());
    qputenv("TZ", "Etc/UTC");  // the zone in force is the user's: no restart question
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QDir::setCurrent(pasta.path());
    registrarRecursos();
    SDebug::instancia().iniciaDebug(0, QString());

    std::printf("live stream with the quit question up: %d vehicles, %d pending occurrences, %d s per run, "
                "best of %d\n",
                VEICULOS, OCORRENCIAS, SEGUNDOS, REPETICOES);
    simEmThread s(1, VEICULOS, OCORRENCIAS);
    {
        auto cfg = abrirConfiguracoes();
        cfg->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        cfg->setValue(QStringLiteral("janConfig/porta"), s.porta);
        cfg->sync();
    }
    cliConf conf;
    conf.setApresentador(std::make_unique<apresentadorMudo>());
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<frmLogin*>(w);
            if (!d || !d->isVisible())
                continue;
            d->ledtUsuario->setText(QStringLiteral("teste"));
            d->ledtLogin->setText(QStringLiteral("teste"));
            d->ledtSenha->setText(QStringLiteral("teste"));
            d->btnOk->click();
        }
    });
    frmMain janela(&conf, &app);
    janela.resize(1366, 768);
    janela.show();
    janela.activateWindow();  // Ctrl+Q is the active window's
    if (!clienteHeadless::esperar([&] { return janela.getEstadoLogin() == 1; }, 600000)) {
        std::printf("login failed\n");
        return 0;
    }
    rodar(2000);  // the rest of the login's lists
    conf.setApresentador(std::make_unique<apresentador>());  // the real boxes from here on

    double livre = 0, pergunta = 0;
    bool subiu = true;
    for (int r = 0; r < REPETICOES; ++r) {
        livre = std::max(livre, inundar(s, [] { rodar(SEGUNDOS * 1000); }));
        pergunta = std::max(pergunta, inundar(s, [&] { subiu = comAPergunta(janela) && subiu; }));
    }
    if (!subiu)
        std::printf("  the question did not come up in every run\n");
    std::printf("  flood, acknowledged: nothing open %8.0f /s   quit question up %8.0f /s   ratio %.2f\n", livre,
                pergunta, livre > 0 ? pergunta / livre : 0.0);
    std::printf("leitura: livre %.0f pergunta %.0f\n", livre, pergunta);
    return 0;
}
