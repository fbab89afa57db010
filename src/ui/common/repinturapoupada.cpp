#include "ui/common/repinturapoupada.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

namespace {

// A view whose window's activation changes only its focus frame: the colour groups of an active
// and an inactive window alike, in a window of its own (a combo's open list is the combo's).
QAbstractItemView* vistaSemCores(QWidget* w)
{
    auto* vista = qobject_cast<QAbstractItemView*>(w);
    if (!vista || vista->window()->windowType() == Qt::Popup)
        return nullptr;
    const QPalette& p = vista->palette();
    return p.isEqual(QPalette::Active, QPalette::Inactive) ? vista : nullptr;
}

// A view's viewport hears of its window's activation: what the viewport's own handling does,
// less the view's repaint; the widgets in its rows (an editor, a chooser) still hear of it.
bool ativacao(QWidget* viewport, QEvent* evento)
{
    QAbstractItemView* vista = vistaSemCores(viewport->parentWidget());
    if (!vista || vista->viewport() != viewport || !viewport->palette().isEqual(QPalette::Active, QPalette::Inactive))
        return false;
    for (QObject* o : viewport->children()) {
        auto* filho = qobject_cast<QWidget*>(o);
        if (filho && filho->isVisible() && !filho->isWindow())
            QCoreApplication::sendEvent(filho, evento);
    }
    return true;
}

// The keyboard leaves a view with its window: its current row loses its focus frame, the rest
// stays as it is drawn.
bool focoSaiu(QWidget* w, const QFocusEvent* evento)
{
    QAbstractItemView* vista = vistaSemCores(w);
    if (!vista || evento->reason() != Qt::ActiveWindowFocusReason)
        return false;
    const QRect atual = vista->visualRect(vista->currentIndex());
    if (!atual.isEmpty())
        vista->viewport()->update(QRect(0, atual.top(), vista->viewport()->width(), atual.height()));
    return true;
}

}  // namespace

repinturaPoupada::repinturaPoupada(QObject* pai) : QObject(pai) { qApp->installEventFilter(this); }

bool repinturaPoupada::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Expose:
        // The window system shows a window: the repaints its parts asked meanwhile (each part
        // shown with it or after, its veil) are taken now, into the paint that follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    if (!objeto->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objeto);
    switch (evento->type()) {
    case QEvent::FocusOut:
        return focoSaiu(w, static_cast<QFocusEvent*>(evento));
    default:
        return ativacao(w, evento);
    }
}
