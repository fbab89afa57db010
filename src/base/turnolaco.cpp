#include "base/turnolaco.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>

namespace {

// Only the GUI thread's pass is counted, so none of this is shared between threads.
struct passe {
    QElapsedTimer relogio;
    qint64 gasto = 0;
    qint64 inicio = 0;
    quint64 numero = 0;
    turnoLaco* aberta = nullptr;  // the innermost slice running now
    QPointer<QAbstractEventDispatcher> ligado;

    qint64 agora() const { return relogio.nsecsElapsed(); }

    void recomecar()
    {
        gasto = 0;
        ++numero;
        inicio = agora();
    }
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
    if (!p.relogio.isValid()) {
        p.relogio.start();
        p.inicio = p.agora();
    }
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread());
    if (d && p.ligado != d) {
        p.ligado = d;
        p.recomecar();
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { oPasse().recomecar(); }, Qt::DirectConnection);
        QObject::connect(d, &QAbstractEventDispatcher::awake, d, [] { oPasse().recomecar(); }, Qt::DirectConnection);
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
        return p.aberta->m_gastoAntes + (p.agora() - p.aberta->m_inicioNs);
    return p.agora() - p.inicio;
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
    m_inicioNs = p.agora();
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
        p.gasto = m_gastoAntes + (p.agora() - m_inicioNs);
    else
        p.gasto = p.agora() - p.inicio;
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

qint64 turnoLaco::gastoNoPasse()
{
    return noLaco() ? gastoAgora() : 0;
}
