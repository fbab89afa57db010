/*
 * Keeps deadlines on a clock that stands still during pauses: agora() takes the finished pauses
 * off a monotonic timer, and m_prazo is a time on that clock. Every live bound sits in vivos(), so
 * pausar() can stop all the timers and retomar() can arm the active ones again with their
 * deadlines untouched.
 */
#include "platform/limiteespera.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <limits>

namespace {

QList<limiteEspera*>& vivos()
{
    static QList<limiteEspera*> v;
    return v;
}

QElapsedTimer& monotonico()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}

int g_pausas = 0;
qint64 g_parado = 0;   // stood still in the pauses over
qint64 g_desde = -1;   // when the pause under way began (monotonic); -1: none

}  // namespace

limiteEspera::limiteEspera(QObject* pai, int ms) : QObject(pai), m_relogio(new QTimer(this)), m_intervalo(ms)
{
    vivos() << this;
    m_relogio->setSingleShot(true);
    connect(m_relogio, &QTimer::timeout, this, &limiteEspera::vencer);
}

limiteEspera::~limiteEspera()
{
    vivos().removeOne(this);
}

qint64 limiteEspera::agora()
{
    // Paused at 5000 with no earlier pause, it reads 5000 until the pause ends at 8000; g_parado
    // is then 3000, so 9000 reads 6000.
    const qint64 t = g_desde >= 0 ? g_desde : monotonico().elapsed();
    return t - g_parado;
}

bool limiteEspera::pausado()
{
    return g_pausas > 0;
}

void limiteEspera::pausar()
{
    if (g_pausas++ > 0)
        return;
    g_desde = monotonico().elapsed();
    for (limiteEspera* l : qAsConst(vivos()))
        l->m_relogio->stop();
}

void limiteEspera::retomar()
{
    // An unmatched call finds the count at zero and changes nothing.
    if (g_pausas == 0 || --g_pausas > 0)
        return;
    g_parado += monotonico().elapsed() - g_desde;
    g_desde = -1;
    const QList<limiteEspera*> todos = vivos();
    for (limiteEspera* l : todos)
        if (l->m_ativo)
            l->armar();
}

void limiteEspera::setInterval(int ms)
{
    m_intervalo = ms;
    if (m_ativo)
        start();
}

void limiteEspera::start(int ms)
{
    m_intervalo = ms;
    start();
}

void limiteEspera::start()
{
    m_ativo = true;
    // A negative interval is due at once.
    m_prazo = agora() + qMax(0, m_intervalo);
    armar();
}

void limiteEspera::stop()
{
    m_ativo = false;
    m_relogio->stop();
}

int limiteEspera::restante() const
{
    if (!m_ativo)
        return 0;
    return int(qBound<qint64>(0, m_prazo - agora(), std::numeric_limits<int>::max()));
}

// Standing still, it only waits for the pause's end.
void limiteEspera::armar()
{
    if (pausado())
        m_relogio->stop();
    else
        m_relogio->start(restante());
}

// A timer may fire a little early: what is left runs on.
void limiteEspera::vencer()
{
    if (!m_ativo || pausado())
        return;
    if (restante() > 0) {
        armar();
        return;
    }
    // Cleared before the signal, so a slot that calls start() leaves the bound under way.
    m_ativo = false;
    emit timeout();
}
