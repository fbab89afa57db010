#include "ui/common/acoestravadas.h"

#include <QEvent>
#include <QWidget>
#include <utility>

acoesTravadas::acoesTravadas(QWidget* janela) : QObject(janela), m_janela(janela) {}

void acoesTravadas::travar(const QList<QWidget*>& livres)
{
    travarDentro(m_janela, livres);
}

void acoesTravadas::travarPartes(const QList<QWidget*>& partes, const QList<QWidget*>& livres)
{
    for (QWidget* w : partes)
        if (w)
            travarParte(w, livres);
}

// The widest parts that hold nothing left free are disabled whole; a part that holds some is
// entered.
void acoesTravadas::travarDentro(QWidget* pai, const QList<QWidget*>& livres)
{
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow())
            travarParte(w, livres);
    }
}

void acoesTravadas::travarParte(QWidget* w, const QList<QWidget*>& livres)
{
    if (livres.contains(w))
        return;
    bool guarda = false;
    for (const QWidget* l : livres)
        guarda = guarda || w->isAncestorOf(l);
    if (guarda)
        travarDentro(w, livres);
    else
        travarUm(w);
}

// Disabled as a disabled parent disables it: the window's own word on it (the forced state)
// is kept apart, and read back when it is given back.
void acoesTravadas::travarUm(QWidget* w)
{
    for (const QPointer<QWidget>& t : qAsConst(m_travados))
        if (t == w)
            return;
    const bool proprio = w->testAttribute(Qt::WA_ForceDisabled);
    w->setEnabled(false);
    w->setAttribute(Qt::WA_ForceDisabled, proprio);
    w->installEventFilter(this);
    m_travados << w;
}

void acoesTravadas::soltar()
{
    const QList<QPointer<QWidget>> travados = std::exchange(m_travados, {});
    for (const QPointer<QWidget>& w : travados) {
        if (!w)
            continue;
        w->removeEventFilter(this);
        if (!w->testAttribute(Qt::WA_ForceDisabled))
            w->setEnabled(true);
    }
}

// The window enabled a control while it is held (itself, or a parent of it): it stays held,
// and comes back enabled.
bool acoesTravadas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::EnabledChange) {
        auto* w = static_cast<QWidget*>(objeto);
        if (w->isEnabled()) {
            w->setEnabled(false);
            w->setAttribute(Qt::WA_ForceDisabled, false);
        }
    }
    return QObject::eventFilter(objeto, evento);
}
