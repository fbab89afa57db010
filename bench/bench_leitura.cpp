// The live stream while the operator has a question up: the whole client logged in over real
// connections to the simulator (in a thread of its own), flooded with events (positions, one
// in ten a new occurrence). Prints events acknowledged per second with nothing open, and with
// the real quit question up for as long (opened by a queued Ctrl+Q, as the window system hands
// a key in), each the best of REPETICOES runs; the ratio of the two is the figure (aim 1.0).
// Then a key pressed while a long list (AREAS areas, one answer) is being read: the time until
// the window gets it, the best and the worst of REPETICOES.
// The last line, "leitura: ...", is what bench/antes-depois.sh reads to put this client beside
// another build of it.
//   VEICULOS (default 5000), OCORRENCIAS (default 10000), SEGUNDOS (each run, default 5),
//   REPETICOES (default 3), AREAS (default 20000)
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <qpa/qwindowsysteminterface.h>

#include "../tests/support/clienteheadless.h"
#include "core/cliconf.h"
#include "store/dadosveiculo_posicao.h"
#include "dispatch/comandos.h"
#include "medidas.h"
#include "net/tcpclient.h"
#ifdef NELVI_USO_PILHA_LEITURA
#include "platform/corrotina.h"
#endif
#include "simgeografia.h"
#include "platform/apresentador.h"
#include "sessaobench.h"
#include "simemthread.h"
#include "ui/main/frmmain.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 5000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 10000);
const int SEGUNDOS = tamanho("SEGUNDOS", 5);
const int REPETICOES = tamanho("REPETICOES", 3);
const int AREAS = tamanho("AREAS", 20000);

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

// The quit question, asked as Ctrl+Q pressed during an event's read asks it and answered "Não" (Escape) after SEGUNDOS; false
// when it never came up.
bool comAPergunta(frmMain& janela, cliConf* conf)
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
    // Pressed while an event is being read, as the window system queues a key.
    QMetaObject::Connection c;
    c = QObject::connect(conf, &cliConf::sigInsVeiculo_posicao, [&](const dadosVeiculo_posicao&) {
        QObject::disconnect(c);
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                janela.windowHandle(), tipo, Qt::Key_Q, Qt::ControlModifier);
    });
    clienteHeadless::esperar([&] { return subiu && !QApplication::activeModalWidget(); }, SEGUNDOS * 1000 + 60000);
    return subiu;
}

// Sees the key the window system hands the window, and when.
class teclaVista : public QObject
{
public:
    QElapsedTimer desde;
    double ms = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F13 && ms < 0)
            ms = desde.nsecsElapsed() / 1e6;
        return false;
    }
};

// The areas list asked with the flood on; a key queued, as the window system queues it, from
// the first turn of the loop while its frame is being read (a turn inside the read, or the
// event loop while the frame waits to go on). Milliseconds until the window had it; -1: no
// such turn came.
double pausaMaxMs = 0;  // the longest pause of the event loop seen while a long list was read

double teclaNaListaLonga(simEmThread& s, frmMain& janela, tcpClient* principal)
{
    constexpr uint16_t kListaAreas = 410;
    teclaVista vista;
    qApp->installEventFilter(&vista);
    bool pronta = false, disparada = false;
    QObject dono;
    QTimer sonda;
    sonda.setInterval(0);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (disparada || !principal->ocupado() || principal->getUltimoCodigo() != kListaAreas)
            return;
        disparada = true;
        vista.desde.start();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            janela.windowHandle(), QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            janela.windowHandle(), QEvent::KeyRelease, Qt::Key_F13, Qt::NoModifier);
    });
    // The longest the event loop went without turning while the list was read.
    QElapsedTimer entreTurnos;
    QTimer turnos;
    turnos.setInterval(0);
    QObject::connect(&turnos, &QTimer::timeout, [&] {
        if (entreTurnos.isValid())
            pausaMaxMs = std::max(pausaMaxMs, entreTurnos.nsecsElapsed() / 1e6);
        entreTurnos.start();
    });
    const auto ler = [&] {
        QMetaObject::Connection c = QObject::connect(janela.findChild<comandos*>(), &comandos::getAreasOk,
                                                     [&](uint16_t) { pronta = true; });
        rodar(200);  // the flood under way
        sonda.start();
        entreTurnos.invalidate();
        turnos.start();
        QMetaObject::invokeMethod(principal, "getAreas", Q_ARG(QObject*, &dono));
        clienteHeadless::esperar([&] { return pronta && (!disparada || vista.ms >= 0); }, 600000);
        turnos.stop();
        QObject::disconnect(c);
        sonda.stop();
    };
    if (qEnvironmentVariableIsSet("SEM_INUNDACAO"))
        ler();
    else
        inundar(s, ler);
    qApp->removeEventFilter(&vista);
    return disparada ? vista.ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    processoBench processo(argc, argv);

    std::printf("live stream with the quit question up: %d vehicles, %d pending occurrences, %d s per run, "
                "best of %d\n",
                VEICULOS, OCORRENCIAS, SEGUNDOS, REPETICOES);
    simEmThread s(1, VEICULOS, OCORRENCIAS);
    s.naThread([&s] {
        QList<simAreaPoligono>& areas = s.sim->modulo<simGeografia>()->listaAreas;
        areas.clear();
        for (int i = 0; i < AREAS; ++i)
            areas << simAreaPoligono{uint32_t(1000 + i), QStringLiteral("Área %1").arg(i), QString(),
                                     QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"), i % 7 == 0,
                                     uint32_t(i % 2)};
    });
    sessaoBench sessao(s.porta, QSize(1366, 768));
    if (!sessao.logada()) {
        std::printf("login failed\n");
        return 0;
    }
    frmMain& janela = *sessao.janela;
    cliConf& conf = sessao.conf;
    if (!QTest::qWaitForWindowActive(&janela))
        std::printf("  the window did not become active: Ctrl+Q may not reach it\n");
    conf.setApresentador(std::make_unique<apresentador>());  // the real boxes from here on

    double livre = 0, pergunta = 0;
    bool subiu = true;
    for (int r = 0; r < REPETICOES; ++r) {
        livre = std::max(livre, inundar(s, [] { rodar(SEGUNDOS * 1000); }));
        pergunta = std::max(pergunta, inundar(s, [&] { subiu = comAPergunta(janela, &conf) && subiu; }));
    }
    if (!subiu)
        std::printf("  the question did not come up in every run\n");
    std::printf("  flood, acknowledged: nothing open %8.0f /s   quit question up %8.0f /s   ratio %.2f\n", livre,
                pergunta, livre > 0 ? pergunta / livre : 0.0);

    tcpClient* principal = nullptr;
    for (tcpClient* c : janela.findChildren<tcpClient*>())
        if (c->getTipo() == tcpClient::principal)
            principal = c;
    double teclaMelhor = 1e12, teclaPior = -1;
    for (int r = 0; r < REPETICOES && principal; ++r) {
        const double t = teclaNaListaLonga(s, janela, principal);
        if (t >= 0) {
            teclaMelhor = std::min(teclaMelhor, t);
            teclaPior = std::max(teclaPior, t);
        }
    }
    if (teclaPior >= 0)
        std::printf("  flood and %d areas read: a key pressed inside the read reaches the window after %.1f to %.1f ms\n",
                    AREAS, teclaMelhor, teclaPior);
    std::printf("  the longest pause of the event loop while they were read: %.1f ms (aim under 50)\n", pausaMaxMs);
#ifdef NELVI_USO_PILHA_LEITURA
    if (principal)
        std::printf("  the main connection's handler stack, deepest use: %zu KiB of %zu KiB\n",
                    principal->usoPilhaLeitura() / 1024, corrotina::kPilhaPadrao / 1024);
#endif
    std::printf("leitura: livre %.0f pergunta %.0f tecla %.1f %.1f\n", livre, pergunta, teclaMelhor, teclaPior);
    return 0;
}
