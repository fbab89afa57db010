#include "ui/common/ajustadorjanelas.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/areatela.h"
#include "platform/molduratela.h"

namespace {

const char* const kAjustada = "nelviJanelaAjustada";
const char* const kTamanhoSalvo = "nelviTamanhoSalvo";
// Within its show, before the window system has it: a size or place its own show event gives
// it (a message box sizes itself there) is fitted again.
const char* const kMostrando = "nelviJanelaMostrando";
// Centred on its owner in this show (nothing had placed it).
const char* const kCentrar = "nelviJanelaCentrar";
// Placed with a guessed frame: checked once the window manager has framed it.
const char* const kMolduraPendente = "nelviMolduraPendente";
// A frame side wider than this is a window system's slip, not a frame.
constexpr int kMaiorLado = 100;
// Room beside the title for the window's icon and buttons.
constexpr int kMargemTitulo = 110;

// The last frame seen on a window of ours. The first guess is a plain title bar and borders:
// a little more than most window managers draw, so the first window fits before it is known.
QMargins& molduraVista()
{
    static QMargins m(4, 30, 4, 6);
    return m;
}

bool ehJanela(const QWidget* w)
{
    const Qt::WindowType tipo = w->windowType();
    return w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog);
}

bool maximizada(const QWidget* w)
{
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The frame the window manager reports around `w`; null while it knows none. Only a window
// shown has one; one fully covered by another is not exposed, yet framed all the same.
QMargins molduraConhecida(const QWidget* w)
{
    const QWindow* janela = w->windowHandle();
    if (!janela || !janela->isVisible())
        return QMargins();
    const QMargins m = molduraTela::de(janela);
    const auto lado = [](int v) { return v >= 0 && v <= kMaiorLado; };
    return lado(m.left()) && lado(m.top()) && lado(m.right()) && lado(m.bottom()) ? m : QMargins();
}

QSize lados(const QMargins& m) { return QSize(m.left() + m.right(), m.top() + m.bottom()); }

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

// The window a window belongs to: its parent's, else the one the user works in.
const QWidget* dono(const QWidget* janela)
{
    const QWidget* d = janela->parentWidget() ? janela->parentWidget()->window() : QApplication::activeWindow();
    return d && d != janela && d->isVisible() ? d : nullptr;
}

// Size and place changes the fitting makes are not fitted again.
class emAjuste
{
public:
    explicit emAjuste(QWidget* w) : m_w(w), m_antes(ativo().contains(w)) { ativo().insert(w); }
    ~emAjuste()
    {
        if (!m_antes)
            ativo().remove(m_w);
    }
    static bool em(QWidget* w) { return ativo().contains(w); }

private:
    static QSet<QWidget*>& ativo()
    {
        static QSet<QWidget*> s;
        return s;
    }
    QWidget* m_w;
    bool m_antes;
};

// Once the window manager has framed a window placed with a guessed frame: its frame becomes
// the guess for the next windows, and a window it runs off the screen comes back inside.
void conferirMoldura(QWidget* w)
{
    if (!w->property(kMolduraPendente).toBool() || !w->isVisible())
        return;
    const QMargins m = molduraConhecida(w);
    if (m.isNull())
        return;
    w->setProperty(kMolduraPendente, false);
    if (maximizada(w))
        return;
    molduraVista() = m;
    if (!areaTela::disponivel(w).contains(w->geometry().marginsAdded(m)))
        QTimer::singleShot(0, w, [w] { ajustadorJanelas::caber(w); });
}

}  // namespace

ajustadorJanelas::ajustadorJanelas(QObject* pai) : QObject(pai)
{
    qApp->installEventFilter(this);
}

void ajustadorJanelas::marcarTamanhoSalvo(QWidget* janela) { janela->setProperty(kTamanhoSalvo, true); }

QMargins ajustadorJanelas::moldura(const QWidget* janela)
{
    if (janela->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins m = molduraConhecida(janela);
    return m.isNull() ? molduraVista() : m;
}

void ajustadorJanelas::suporMoldura(const QMargins& moldura) { molduraVista() = moldura; }

QRect ajustadorJanelas::areaConteudo(const QWidget* janela)
{
    return areaTela::disponivel(janela).marginsRemoved(moldura(janela));
}

void ajustadorJanelas::ajustar(QWidget* janela)
{
    if (maximizada(janela))
        return;
    const QRect area = areaTela::disponivel(janela);
    QSize t = janela->size();
    if (!janela->property(kTamanhoSalvo).toBool()) {
        t = t.expandedTo(janela->sizeHint());
        t.setWidth(qMax(t.width(), larguraTitulo(janela)));
    }
    t = t.boundedTo(area.size() - lados(moldura(janela)))
            .expandedTo(janela->minimumSize())
            .boundedTo(janela->maximumSize());
    if (t != janela->size()) {
        emAjuste guarda(janela);
        janela->resize(t);
    }
    posicionar(janela);
}

// The frame inside the screen, centred on the owner in a show that centres.
void ajustadorJanelas::posicionar(QWidget* janela)
{
    const QRect area = areaTela::disponivel(janela);
    const QMargins m = moldura(janela);
    QRect f = janela->geometry().marginsAdded(m);
    if (janela->property(kCentrar).toBool()) {
        const QWidget* d = dono(janela);
        f.moveCenter(d ? d->geometry().marginsAdded(moldura(d)).center() : area.center());
    }
    const QRect g = dentro(f, area).marginsRemoved(m);
    if (g == janela->geometry())
        return;
    emAjuste guarda(janela);
    janela->setGeometry(g);
}

void ajustadorJanelas::caber(QWidget* janela)
{
    const QRect area = areaTela::disponivel(janela);
    const QMargins m = moldura(janela);
    if (area.contains(janela->geometry().marginsAdded(m)))
        return;
    // Larger than the screen, it is not maximised whatever its state says (no window manager).
    if (maximizada(janela)) {
        if (janela->width() <= area.width() && janela->height() <= area.height())
            return;
        janela->setWindowState(janela->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    const QSize t = janela->size().boundedTo(area.size() - lados(m)).expandedTo(janela->minimumSize());
    const QRect g = dentro(QRect(janela->geometry().topLeft(), t).marginsAdded(m), area).marginsRemoved(m);
    if (g == janela->geometry())
        return;
    emAjuste guarda(janela);
    janela->setGeometry(g);
}

bool ajustadorJanelas::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Expose) {
        // Shown and framed by the window manager.
        if (objeto->isWindowType())
            if (QWidget* w = QWidget::find(static_cast<QWindow*>(objeto)->winId()))
                conferirMoldura(w);
        return false;
    }
    if ((tipo != QEvent::Show && tipo != QEvent::Resize && tipo != QEvent::Move && tipo != QEvent::LayoutRequest)
        || !objeto->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (!ehJanela(w) || emAjuste::em(w))
        return false;
    if (tipo == QEvent::Show) {
        if (evento->spontaneous())
            return false;
        w->setProperty(kMolduraPendente, true);
        if (w->property(kAjustada).toBool())
            return false;
        w->setProperty(kAjustada, true);
        w->setProperty(kCentrar, !w->testAttribute(Qt::WA_Moved));
        w->setProperty(kMostrando, true);
        QTimer::singleShot(0, w, [w] {
            w->setProperty(kMostrando, false);
            w->setProperty(kCentrar, false);
        });
        ajustar(w);
        return false;
    }
    if (!w->isVisible() || !w->property(kAjustada).toBool())
        return false;
    if (w->property(kMostrando).toBool() && tipo != QEvent::LayoutRequest) {
        // Sized or placed by its own show: fitted again before the window system has it.
        if (!maximizada(w)) {
            caber(w);
            posicionar(w);
        }
        return false;
    }
    if (tipo == QEvent::Move) {
        conferirMoldura(w);
        return false;
    }
    // A window grown past the screen or its edge (a maximised window a missing window manager
    // gives back at its layout's size, a minimum that shrank again, lists widened to their texts
    // once filled) comes back inside it.
    if (!areaTela::disponivel(w).contains(w->geometry().marginsAdded(moldura(w))))
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (p)
                caber(p);
        });
    return false;
}
