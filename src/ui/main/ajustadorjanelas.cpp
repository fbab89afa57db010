#include "ui/main/ajustadorjanelas.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include "platform/areatela.h"

namespace {

const char* const kAjustada = "nelviJanelaAjustada";
const char* const kTamanhoSalvo = "nelviTamanhoSalvo";
// Room beside the title for the window's icon and buttons.
constexpr int kMargemTitulo = 110;

bool ehJanela(const QWidget* w)
{
    const Qt::WindowType tipo = w->windowType();
    return w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog);
}

int larguraTitulo(const QWidget* w)
{
    const QString titulo = w->windowTitle();
    if (titulo.isEmpty())
        return 0;
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(titulo) + kMargemTitulo;
}

// `g` moved the least needed to lie inside `area` (its top-left wins when it cannot fit).
QRect dentro(QRect g, const QRect& area)
{
    if (g.right() > area.right())
        g.moveRight(area.right());
    if (g.bottom() > area.bottom())
        g.moveBottom(area.bottom());
    if (g.left() < area.left())
        g.moveLeft(area.left());
    if (g.top() < area.top())
        g.moveTop(area.top());
    return g;
}

}  // namespace

ajustadorJanelas::ajustadorJanelas(QObject* pai) : QObject(pai)
{
    qApp->installEventFilter(this);
}

void ajustadorJanelas::marcarTamanhoSalvo(QWidget* janela) { janela->setProperty(kTamanhoSalvo, true); }

void ajustadorJanelas::ajustar(QWidget* janela)
{
    if (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect area = areaTela::disponivel(janela);
    // The frame around the contents, where the platform already knows it.
    const QSize moldura = janela->frameGeometry().size() - janela->size();
    QSize t = janela->size();
    if (!janela->property(kTamanhoSalvo).toBool()) {
        t = t.expandedTo(janela->sizeHint());
        t.setWidth(qMax(t.width(), larguraTitulo(janela)));
    }
    t = t.boundedTo(area.size() - moldura).expandedTo(janela->minimumSize()).boundedTo(janela->maximumSize());
    if (t != janela->size())
        janela->resize(t);
    // A window's position is its frame's.
    QRect g(janela->pos(), t + moldura);
    // Dialogs centre themselves on their parent as they show; other windows are placed here.
    if (!janela->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(janela)) {
        const QWidget* dono = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
        const QRect base = dono && dono->isVisible() ? dono->frameGeometry() : area;
        g.moveCenter(base.center());
    }
    g = dentro(g, area);
    if (g.topLeft() != janela->pos())
        janela->move(g.topLeft());
}

void ajustadorJanelas::caber(QWidget* janela)
{
    const QRect area = areaTela::disponivel(janela);
    if (janela->width() <= area.width() && janela->height() <= area.height() && area.contains(janela->frameGeometry()))
        return;
    // Larger than the screen, it is not maximised whatever its state says (no window manager).
    if (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        janela->setWindowState(janela->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize moldura = janela->frameGeometry().size() - janela->size();
    const QSize t = janela->size().boundedTo(area.size() - moldura).expandedTo(janela->minimumSize());
    if (t != janela->size())
        janela->resize(t);
    const QRect g = dentro(QRect(janela->pos(), t + moldura), area);
    if (g.topLeft() != janela->pos())
        janela->move(g.topLeft());
}

bool ajustadorJanelas::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::LayoutRequest) || !objeto->isWidgetType())
        return QObject::eventFilter(objeto, evento);
    auto* w = static_cast<QWidget*>(objeto);
    if (!ehJanela(w))
        return QObject::eventFilter(objeto, evento);
    if (tipo == QEvent::Show) {
        if (!evento->spontaneous() && !w->property(kAjustada).toBool()) {
            w->setProperty(kAjustada, true);
            ajustar(w);
        }
    } else if (w->isVisible() && w->property(kAjustada).toBool()) {
        // A window grown past the screen (a maximised window a missing window manager gives
        // back at its layout's size, or a minimum that shrank again) comes back inside it.
        const QRect area = areaTela::disponivel(w);
        if (w->width() > area.width() || w->height() > area.height())
            QTimer::singleShot(0, w, [w] { caber(w); });
    }
    return QObject::eventFilter(objeto, evento);
}
