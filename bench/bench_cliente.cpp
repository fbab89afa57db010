// The whole client under a stream of server events: the main window shown offscreen, logged in
// over real connections to the simulator (20,000 vehicles, 50,000 pending occurrences), the
// dispatcher, the store, the grid with its view and the summaries. The simulator runs in a
// thread of its own, so what is measured is the client's thread. Prints, for positions alone
// and for the simulator's mix (one event in ten a new occurrence):
//  - events acknowledged per second while the simulator sends as fast as the client reads, and
//    the client thread's CPU time per event (steadier than the rate on a shared machine);
//  - the longest time the event loop was blocked (the largest gap of a 10 ms timer);
//  - acknowledgement latency p50/p99 at a steady 5,000 events per second;
// beside the same figures of the client without windows (dispatcher and store only), and the
// resident memory at the login dialog, after the login and along a long flood. Never fails.
//   VEICULOS, OCORRENCIAS, SEGUNDOS (each measured run, default 10), INUNDACAO (the long flood,
//   default 180 s; 0 leaves it out), SO_MISTURA (only the mix, for a profile).
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../tests/support/clienteheadless.h"
#include "medidas.h"
#include "platform/infoprocesso.h"
#include "sessaobench.h"
#include "simemthread.h"
#include "simservidor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int SEGUNDOS = tamanho("SEGUNDOS", 10);
const int INUNDACAO = qEnvironmentVariableIsSet("INUNDACAO") ? qEnvironmentVariableIntValue("INUNDACAO") : 180;
const bool SO_MISTURA = qEnvironmentVariableIsSet("SO_MISTURA");
constexpr int kTaxaFirme = 5000;

// CPU time of the calling thread: the client's cost per event, steadier than a rate when
// other work shares the machine.
double cpuThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double mb()
{
    return double(infoProcesso::ler().workingSetKb) / 1024.0;
}

// The largest gap between the ticks of a 10 ms timer: how long the event loop was blocked.
class vigia
{
public:
    vigia()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 lacuna = m_ultimo.restart();
            if (lacuna > maior) {
                maior = lacuna;
                quando = m_inicio.elapsed();
            }
        });
    }
    void iniciar()
    {
        maior = 0;
        m_inicio.start();
        m_ultimo.start();
        m_timer.start(10);
    }
    qint64 parar()
    {
        m_timer.stop();
        if (qEnvironmentVariableIsSet("DETALHE"))
            std::printf("  (longest gap %lld ms, ending %lld ms after the start)\n",
                        static_cast<long long>(maior), static_cast<long long>(quando));
        return maior;
    }
    qint64 maior = 0, quando = 0;

private:
    QElapsedTimer m_inicio;
    QTimer m_timer;
    QElapsedTimer m_ultimo;
};

struct figuras {
    double porSegundo = 0;
    double usPorEvento = 0;  // the client thread's CPU time per acknowledged event
    qint64 bloqueioMs = 0;
    double p50 = 0, p99 = 0, bloqueioFirmeMs = 0;
    double cliqueMs = -1;  // a click on a grid row to its selection, during the flood
    double menuMs = -1;    // a right click on the selected row to its menu on the screen
};

// A mouse click on the third row of the grid, posted as the window system would deliver it;
// the time until the row is the current one is measured by the caller's event loop.
class clique
{
public:
    explicit clique(tabelaMonitor* grade) : m_grade(grade) {}
    void disparar()
    {
        if (!m_grade || m_grade->model()->rowCount() < 3)
            return;
        const QModelIndex alvo = m_grade->model()->index(2, colunaMonitor::Placa);
        m_grade->setCurrentIndex(m_grade->model()->index(0, colunaMonitor::Placa));
        const QPoint p = m_grade->visualRect(alvo).center();
        m_ms = -1;
        m_relogio.start();
        QObject::disconnect(m_ligacao);
        m_ligacao = QObject::connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged,
                                     [this](const QModelIndex& atual) {
                                         if (m_ms < 0 && atual.row() == 2)
                                             m_ms = m_relogio.nsecsElapsed() / 1e6;
                                     });
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(m_grade->viewport(),
                                        new QMouseEvent(tipo, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    double ms() const { return m_ms; }

private:
    tabelaMonitor* m_grade;
    QElapsedTimer m_relogio;
    QMetaObject::Connection m_ligacao;
    double m_ms = -1;
};

// A right click on the grid's current row, posted as the window system would deliver it; the
// time until its menu shows. The menu is closed as soon as it shows.
class menuDeContexto : public QObject
{
public:
    explicit menuDeContexto(tabelaMonitor* grade) : m_grade(grade) {}
    void disparar()
    {
        if (!m_grade || !m_grade->currentIndex().isValid())
            return;
        const QPoint p = m_grade->visualRect(m_grade->currentIndex()).center();
        m_ms = -1;
        qApp->installEventFilter(this);
        m_relogio.start();
        QCoreApplication::postEvent(
            m_grade->viewport(),
            new QContextMenuEvent(QContextMenuEvent::Mouse, p, m_grade->viewport()->mapToGlobal(p)));
    }
    double ms() const { return m_ms; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* menu = qobject_cast<QMenu*>(o);
        if (menu && e->type() == QEvent::Show && m_ms < 0) {
            m_ms = m_relogio.nsecsElapsed() / 1e6;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, menu, &QMenu::close);
        }
        return false;
    }

private:
    tabelaMonitor* m_grade;
    QElapsedTimer m_relogio;
    double m_ms = -1;
};

// A flood for `SEGUNDOS`, then a steady stream for as long: the client's event loop runs here.
figuras medir(simEmThread& s, tabelaMonitor* grade = nullptr)
{
    figuras f;
    vigia v;
    esperarConfirmacoes(s);
    const int antes = s.confirmados;
    QElapsedTimer t;
    t.start();
    const double cpu = cpuThreadMs();
    v.iniciar();
    s.naThread([&s] { s.sim->inundarEventos(); });
    clique c(grade);
    menuDeContexto m(grade);
    QTimer::singleShot(SEGUNDOS * 500, [&c] { c.disparar(); });
    QTimer::singleShot(SEGUNDOS * 750, [&m] { m.disparar(); });
    rodar(SEGUNDOS * 1000);
    f.cliqueMs = c.ms();
    f.menuMs = m.ms();
    f.porSegundo = (s.confirmados - antes) / (t.nsecsElapsed() / 1e9);
    f.usPorEvento = (cpuThreadMs() - cpu) * 1e3 / qMax(1, s.confirmados - antes);
    f.bloqueioMs = v.parar();  // before the blocking call that stops the simulator
    s.parar();
    esperarConfirmacoes(s);

    s.naThread([&s] {
        s.latencias.clear();
        s.medirLatencia = true;
        s.sim->iniciarEventos(kTaxaFirme);
    });
    v.iniciar();
    rodar(SEGUNDOS * 1000);
    f.bloqueioFirmeMs = double(v.parar());
    s.parar();
    esperarConfirmacoes(s);
    std::vector<qint64> l;
    s.naThread([&] {
        s.medirLatencia = false;
        l.swap(s.latencias);
    });
    if (!l.empty()) {
        std::sort(l.begin(), l.end());
        f.p50 = l[l.size() / 2] / 1e6;
        f.p99 = l[std::min(l.size() - 1, l.size() * 99 / 100)] / 1e6;
    }
    return f;
}

void imprimir(const char* titulo, const figuras& janela, const figuras& loja)
{
    std::printf("%s\n", titulo);
    std::printf("  flood, acknowledged:   window %8.0f /s   store only %8.0f /s   ratio %.2f\n",
                janela.porSegundo, loja.porSegundo, loja.porSegundo / janela.porSegundo);
    std::printf("  flood, client thread CPU per event: window %.1f us   store only %.1f us\n", janela.usPorEvento,
                loja.usPorEvento);
    std::printf("  flood, event loop blocked at most: window %lld ms   store only %lld ms\n",
                static_cast<long long>(janela.bloqueioMs), static_cast<long long>(loja.bloqueioMs));
    if (janela.cliqueMs >= 0)
        std::printf("  flood, a click on a grid row selects it after %.1f ms\n", janela.cliqueMs);
    if (janela.menuMs >= 0)
        std::printf("  flood, a right click on it shows its menu after %.1f ms\n", janela.menuMs);
    std::printf("  %d/s steady, latency:  window p50 %.1f ms p99 %.1f ms   store only p50 %.1f ms p99 %.1f ms;"
                " blocked at most %.0f ms\n",
                kTaxaFirme, janela.p50, janela.p99, loja.p50, loja.p99, janela.bloqueioFirmeMs);
}

// The client without windows against a simulator of its own: the store-only figures.
figuras semJanelas(int ocorrenciasPorDez)
{
    simEmThread s(ocorrenciasPorDez, VEICULOS, OCORRENCIAS);
    clienteHeadless cliente(s.porta);
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("headless login failed\n");
        return figuras();
    }
    // The window makes the store's indexes at the login's end: the same store here.
    cliente.conf.criarIndices();
    return medir(s);
}

}  // namespace

int main(int argc, char** argv)
{
    processoBench processo(argc, argv);

    const double inicio = mb();
    std::printf("client: %d vehicles, %d pending occurrences; %d s per run\n", VEICULOS, OCORRENCIAS, SEGUNDOS);
    figuras posicoes, mistura;
    {
        auto s = std::make_unique<simEmThread>(0, VEICULOS, OCORRENCIAS);
        const double comSimulador = mb();
        double noDialogo = 0;
        sessaoBench sessao(s->porta, QSize(1600, 1000), [&noDialogo] { noDialogo = mb(); });
        if (!sessao.logada()) {
            std::printf("login failed\n");
            return 0;
        }
        frmMain& janela = *sessao.janela;
        cliConf& conf = sessao.conf;
        const double logado = mb();
        const double simulador = comSimulador - inicio;
        std::printf("resident memory (the simulator's %.0f MB taken out): at the login dialog %.0f MB, "
                    "after the login %.0f MB\n",
                    simulador, noDialogo - simulador, logado - simulador);

        auto* grade = janela.findChild<tabelaMonitor*>();
        if (!SO_MISTURA)
            posicoes = medir(*s, grade);
        s->naThread([&] { s->sim->setOcorrenciasPorDez(1); });
        mistura = medir(*s, grade);

        if (INUNDACAO > 0) {
            s->naThread([&] { s->sim->inundarEventos(); });
            // The store keeps every new occurrence (data, not backlog): their count goes beside.
            std::printf("flood of the mix for %d s, resident memory without the simulator"
                        " (MB / occurrences held / events acknowledged):", INUNDACAO);
            const int antes = s->confirmados;
            for (int t = 0; t < INUNDACAO; t += 30) {
                rodar(std::min(30, INUNDACAO - t) * 1000);
                int ocorrencias = 0;
                for (int n : conf.getContagemOcorrencias())
                    ocorrencias += n;
                std::printf(" %.0f/%d/%d", mb() - simulador, ocorrencias, s->confirmados - antes);
                std::fflush(stdout);
            }
            std::printf("\n");
            s->parar();
        }
    }
    if (!SO_MISTURA)
        imprimir("positions only", posicoes, semJanelas(0));
    imprimir("one event in ten a new occurrence", mistura, semJanelas(1));
    return 0;
}
