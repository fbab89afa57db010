#include "base/turnolaco.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <ctime>
#include <utility>

namespace {

qint64 cpuDoFio()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 * 1000 * 1000 + t.tv_nsec;
}

// Only the GUI thread's pass is counted, so none of this is shared between threads.
struct passe {
    QElapsedTimer relogio;
    qint64 gasto = 0;
    qint64 levado = 0;     // counted in the next pass
    qint64 despertar = 0;  // when the loop last woke, if it has not waited since
    qint64 cpuInicio = 0;  // the thread's CPU as the pass began
    bool despertou = false;
    quint64 numero = 0;
    turnoLaco* aberta = nullptr;  // the innermost slice running now
    QPointer<QAbstractEventDispatcher> ligado;

    qint64 agora() const { return relogio.nsecsElapsed(); }

    void recomecar(bool acordando)
    {
        gasto = std::exchange(levado, 0);
        ++numero;
        despertou = acordando;
        despertar = agora();
        cpuInicio = cpuDoFio();
    }

    // A slice that ran a nested loop is still running: since the loop last woke, all that ran
    // is its own. Time since the loop was about to wait would count the wait.
    qint64 gastoCruzado() const { return despertou ? std::max(gasto, agora() - despertar) : gasto; }
};

passe& oPasse()
{
    static passe p;
    return p;
}

// The boundaries of a pass come from the GUI thread's dispatcher; a nested loop (a dialog's exec)
// runs on the same one, so its passes are counted like any other.
bool noLaco()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    passe& p = oPasse();
    if (!p.relogio.isValid())
        p.relogio.start();
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread());
    if (d && p.ligado != d) {
        p.ligado = d;
        p.recomecar(false);
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { oPasse().recomecar(false); },
                         Qt::DirectConnection);
        QObject::connect(d, &QAbstractEventDispatcher::awake, d, [] { oPasse().recomecar(true); }, Qt::DirectConnection);
    }
    return true;
}

qint64 oQueCabe(qint64 orcamentoNs, qint64 gasto) { return std::max(orcamentoNs / 4, orcamentoNs - gasto); }

}  // namespace

// An open slice's own time is counted while it runs, so a slice begun inside it (a job that
// calls another) sees it; if it ran a nested loop, the pass now is the one that began inside it.
qint64 turnoLaco::gastoAgora()
{
    const passe& p = oPasse();
    if (!p.aberta)
        return p.gasto;
    if (p.aberta->m_passe == p.numero)
        return p.aberta->m_gastoAntes + p.aberta->m_relogio.nsecsElapsed();
    return p.gastoCruzado();
}

turnoLaco::turnoLaco(qint64 orcamentoNs) : m_prazoNs(orcamentoNs)
{
    m_relogio.start();
    if (!noLaco())
        return;
    passe& p = oPasse();
    m_conta = true;
    m_gastoAntes = gastoAgora();
    m_prazoNs = oQueCabe(orcamentoNs, m_gastoAntes);
    m_passe = p.numero;
    m_externa = p.aberta;
    p.aberta = this;
}

turnoLaco::~turnoLaco()
{
    if (!m_conta)
        return;
    passe& p = oPasse();
    p.aberta = m_externa;
    if (m_passe == p.numero)
        p.gasto = m_gastoAntes + m_relogio.nsecsElapsed();
    else
        p.gasto = p.gastoCruzado();
}

qint64 turnoLaco::prazoNs(qint64 orcamentoNs)
{
    if (!noLaco())
        return orcamentoNs;
    return oQueCabe(orcamentoNs, gastoAgora());
}

void turnoLaco::gastou(qint64 ns)
{
    if (noLaco())
        oPasse().gasto += std::max<qint64>(0, ns);
}

void turnoLaco::levarAoPasse(qint64 ns)
{
    if (noLaco())
        oPasse().levado = std::max<qint64>(0, ns);
}

qint64 turnoLaco::gastoNoPasse()
{
    return noLaco() ? gastoAgora() : 0;
}

qint64 turnoLaco::cpuNoPasseNs()
{
    return noLaco() ? std::max<qint64>(0, cpuDoFio() - oPasse().cpuInicio) : 0;
}
