#include "core/limitadorquadro.h"

#include <QTimer>

namespace {
constexpr int kFracaoInversa = 9;  // at most a tenth of the time: wait 9x the last run
}

limitadorQuadro::limitadorQuadro(QObject* parent, std::function<void()> trabalho, int intervaloMinimoMs)
    : QObject(parent), m_trabalho(std::move(trabalho)), m_timer(new QTimer(this)), m_minimoMs(intervaloMinimoMs)
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &limitadorQuadro::executar);
}

void limitadorQuadro::agendar()
{
    if (m_timer->isActive())
        return;
    qint64 espera = 0;
    if (m_ultimo.isValid())
        espera = qMax<qint64>(0, m_intervaloMs - m_ultimo.elapsed());
    m_timer->start(int(espera));
}

bool limitadorQuadro::pendente() const
{
    return m_timer->isActive();
}

void limitadorQuadro::executarPendente()
{
    if (m_timer->isActive())
        executar();
}

void limitadorQuadro::executar()
{
    m_timer->stop();
    m_ultimo.start();
    m_trabalho();  // a request made meanwhile schedules the next run
    m_intervaloMs = qMax<qint64>(m_minimoMs, kFracaoInversa * m_ultimo.elapsed());
}
