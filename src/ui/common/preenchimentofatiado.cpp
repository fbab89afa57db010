#include "ui/common/preenchimentofatiado.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "base/cargafatiada.h"
#include "base/turnolaco.h"
#include "base/turnoseguinte.h"

namespace {

// What a slice takes from a pass of the loop: on a loaded machine it may stretch a few times.
constexpr qint64 kFatiaMs = 8;
// The window paints first: the slice after the one within iniciar() waits so long, else it ran
// in the pass of the first paint and the operator felt both at once. The one within iniciar()
// is short for the same reason: it shares its pass with the window's show and first paint.
constexpr int kPrimeiraPausaMs = 20;
constexpr qint64 kPrimeiraFatiaMs = 2;

int g_porFatia = 0;
bool g_deUmaVez = false;

}  // namespace

preenchimentoFatiado::preenchimentoFatiado(QWidget* janela, bool paraAoFechar) : QObject(janela), janela(janela)
{
    setObjectName(QStringLiteral("preenchimentoFatiado"));
    if (paraAoFechar)
        janela->installEventFilter(this);
}

preenchimentoFatiado::~preenchimentoFatiado()
{
    // The controls it held off belong to a window still alive when only the helper goes.
    soltar();
}

void preenchimentoFatiado::limitarPorFatia(int n) { g_porFatia = std::max(0, n); }

void preenchimentoFatiado::deUmaVez(bool sim) { g_deUmaVez = sim; }

void preenchimentoFatiado::iniciar(int total, passo fazer, std::function<void()> fim,
                                   const QList<QWidget*>& dependentes)
{
    cancelar();
    m_fazer = std::move(fazer);
    m_fim = std::move(fim);
    m_total = std::max(0, total);
    m_feito = 0;
    m_emCurso = true;
    // The widget's own word, not what a veil holds off for now: a control the veil gives back
    // must stay off until the list is whole.
    for (QWidget* w : dependentes)
        if (w && !w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setEnabled(false);
            desligados << w;
        }
    cargaFatiada::marcar(this, true);
    fatia();
}

void preenchimentoFatiado::cancelar()
{
    if (!m_emCurso)
        return;
    ++m_geracao;
    m_emCurso = false;
    m_fazer = nullptr;
    m_fim = nullptr;
    soltar();
}

void preenchimentoFatiado::soltar()
{
    cargaFatiada::marcar(this, false);
    for (const QPointer<QWidget>& w : std::exchange(desligados, {}))
        if (w)
            w->setEnabled(true);
}

// A row may start another fill or drop this one (a choice made, the window closed): the
// generation tells.
void preenchimentoFatiado::fatia()
{
    const quint64 esta = m_geracao;
    const bool primeira = m_feito == 0;
    {
        auto turno = turnoLaco::emMs(primeira ? kPrimeiraFatiaMs : kFatiaMs);
        int nesta = 0;
        while (m_feito < m_total && esta == m_geracao) {
            // A test's slice of n rows is n rows however slow the machine: its budget aside.
            const bool cheia = g_porFatia > 0 ? nesta >= g_porFatia : turno.esgotado();
            if (nesta > 0 && !g_deUmaVez && cheia)
                break;
            const int i = m_feito++;
            ++nesta;
            m_fazer(i);
        }
    }
    if (esta != m_geracao)
        return;
    if (m_feito < m_total) {
        const auto seguir = [this, esta] {
            if (esta == m_geracao && m_emCurso)
                fatia();
        };
        if (primeira)
            QTimer::singleShot(kPrimeiraPausaMs, this, seguir);
        else
            noTurnoSeguinte(this, seguir);
        return;
    }
    m_emCurso = false;
    m_fazer = nullptr;
    soltar();
    if (auto fim = std::exchange(m_fim, nullptr))
        fim();
    emit concluido();
}

// Closed, the window shows none of the rows still to come; minimised, it goes on.
bool preenchimentoFatiado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == janela && evento->type() == QEvent::Hide && !janela->isVisible())
        cancelar();
    return QObject::eventFilter(objeto, evento);
}
