#include "ui/common/ajustadorjanelas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/areatela.h"
#include "platform/molduratela.h"

namespace {

const char* const kAjustada = "nelviJanelaAjustada";  // shown and fitted once
const char* const kTamanhoSalvo = "nelviTamanhoSalvo";
// Within its show, before the window system has it: a size or place its own show event gives
// it (a message box sizes itself there) is fitted again.
const char* const kMostrando = "nelviJanelaMostrando";
// Where the fitting last put the window's contents: the toolkit's own reading may lag.
const char* const kLugar = "nelviJanelaLugar";
// Centred on its owner by the fitting (nothing else placed it, the operator did not move it).
const char* const kCentrada = "nelviJanelaCentrada";
// The operator moved or sized it: its place and size are the operator's.
const char* const kDoOperador = "nelviJanelaDoOperador";
// The places the fitting asked the window system for since it last reported the window where it
// was put, oldest first: a report of one of them answers an ask, not the operator.
const char* const kEmVoo = "nelviJanelaEmVoo";
// Placed with a guessed frame: placed again once the window manager has framed it.
const char* const kMolduraPendente = "nelviMolduraPendente";
// Opened maximised: where it goes when first restored, placed with a guessed frame.
const char* const kRestaurada = "nelviJanelaRestaurada";
// Restored from maximised, its restored size not reported yet: the toolkit still reads the
// maximised one (a loaded window manager reports the state first, the geometry later).
const char* const kRestaurando = "nelviJanelaRestaurando";
// A frame side wider than this is a window system's slip, not a frame.
constexpr int kMaiorLado = 100;
// Room beside the title for the window's icon and buttons.
constexpr int kMargemTitulo = 110;
// Tenths of the screen's free area, each way, a window restored from its first maximised
// opening takes: clearly a window of its own, not the whole screen again.
constexpr int kParteRestaurada = 8;

// The measure of a window's contents as it first opens, if any.
void (*&medida())(QWidget*)
{
    static void (*m)(QWidget*) = nullptr;
    return m;
}

// The last frame seen on a window of ours of `janela`'s kind: a window manager draws a window
// the operator cannot resize without the border or handle to drag (openbox: 4 px less below).
// The first guess is a plain title bar and borders: a little more than most window managers
// draw, so the first window fits before it is known.
QMargins& molduraVista(bool tamanhoFixo)
{
    static QMargins m[2] = {QMargins(4, 30, 4, 6), QMargins(4, 30, 4, 6)};
    return m[tamanhoFixo ? 1 : 0];
}

QMargins& molduraVista(const QWidget* janela) { return molduraVista(janela->minimumSize() == janela->maximumSize()); }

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

// `t` within the screen's free area with the frame, and within the window's own bounds.
QSize limitado(const QWidget* janela, const QSize& t)
{
    return t.boundedTo(areaTela::disponivel(janela).size() - lados(ajustadorJanelas::moldura(janela)))
        .expandedTo(janela->minimumSize())
        .boundedTo(janela->maximumSize());
}

// Contents at `g` moved the least needed for their frame to lie on the screen.
QRect naTela(const QWidget* janela, const QRect& g)
{
    const QMargins m = ajustadorJanelas::moldura(janela);
    return dentro(g.marginsAdded(m), areaTela::disponivel(janela)).marginsRemoved(m);
}

// The program's main window, where it has one: the owner of the windows without a parent.
QPointer<QWidget>& principal()
{
    static QPointer<QWidget> p;
    return p;
}

// The window a window belongs to: its parent's, else the main window. (Not the active window:
// among windows opened one after another it may be one not placed yet.)
const QWidget* dono(const QWidget* janela)
{
    const QWidget* d = janela->parentWidget() ? janela->parentWidget()->window() : principal().data();
    if (!d || d == janela || !d->isVisible())
        d = QApplication::activeWindow();
    return d && d != janela && d->isVisible() ? d : nullptr;
}

QRect lugar(const QWidget* w) { return w->property(kLugar).toRect(); }

// Where a window's contents are: where the fitting put it, while the operator did not move it
// (the toolkit's reading may still be the window system's answer to an earlier ask).
QRect ondeEsta(const QWidget* w)
{
    return lugar(w).isValid() && !w->property(kDoOperador).toBool() ? lugar(w) : w->geometry();
}

// Contents of size `t` whose frame is centred on the owner's, within the screen. A maximised
// owner is its screen's free area, whatever its geometry reads meanwhile (the window manager
// may not have granted it yet; a platform without one keeps a screen of its own size): read
// from it, a window larger than that reading was pushed into the screen's corner.
QRect centrado(const QWidget* janela, const QSize& t)
{
    const QMargins m = ajustadorJanelas::moldura(janela);
    QRect f = QRect(QPoint(), t).marginsAdded(m);
    const QWidget* d = dono(janela);
    f.moveCenter(d && !maximizada(d) ? ondeEsta(d).marginsAdded(ajustadorJanelas::moldura(d)).center()
                 : areaTela::disponivel(d ? d : janela).center());
    return naTela(janela, f.marginsRemoved(m));
}

// Contents of size `t` at the operator's place `atual`: moved back only by what the growth
// would run off the screen, on the sides the frame did not pass already.
QRect noLugar(const QWidget* janela, const QRect& atual, const QSize& t)
{
    const QRect area = areaTela::disponivel(janela);
    const QMargins m = ajustadorJanelas::moldura(janela);
    const QRect antes = atual.marginsAdded(m);
    QRect f = QRect(atual.topLeft(), t).marginsAdded(m);
    const int dx = std::min(std::max(0, f.right() - std::max(area.right(), antes.right())), std::max(0, f.left() - area.left()));
    const int dy = std::min(std::max(0, f.bottom() - std::max(area.bottom(), antes.bottom())), std::max(0, f.top() - area.top()));
    return f.translated(-dx, -dy).marginsRemoved(m);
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

// Where it goes with contents of size `t`: centred on its owner if the fitting centred it, else
// where it is, moved back only by what the growth would run off the screen.
QRect destino(const QWidget* w, const QSize& t)
{
    if (w->property(kCentrada).toBool())
        return centrado(w, t);
    return noLugar(w, ondeEsta(w), t);
}

// Puts the window's contents at `g`, recorded as where the fitting put it. A layout that grows
// the window while it takes the new size (a least width raised meanwhile) has it placed again.
void colocar(QWidget* w, QRect g)
{
    emAjuste guarda(w);
    for (int vez = 0; vez < 3; ++vez) {
        w->setProperty(kLugar, g);
        if (g == w->geometry())
            return;
        if (w->isVisible()) {
            QVariantList voo = w->property(kEmVoo).toList();
            voo << g;
            w->setProperty(kEmVoo, voo);
        }
        w->setGeometry(g);
        if (w->size() == g.size())
            return;
        g = destino(w, limitado(w, w->size()));
    }
}

// The window system reports where `w` is: the answer to the fitting's last ask, to an earlier
// one, or the operator's doing. Reports come in the order of the asks, however late: one of a
// place still asked for answers that ask, the later ones still to come.
void informada(QWidget* w)
{
    if (!lugar(w).isValid() || w->property(kDoOperador).toBool())
        return;
    const QRect g = w->geometry();
    QVariantList voo = w->property(kEmVoo).toList();
    if (g == lugar(w)) {
        w->setProperty(kEmVoo, QVariant());
        return;
    }
    // The main window opens where the settings or the screen put it: what it reports after
    // is where the window manager or the operator has it.
    if (w != principal()) {
        const int i = voo.indexOf(g);
        if (i >= 0) {
            w->setProperty(kEmVoo, voo.mid(i + 1));
            return;
        }
        // A place never asked while an ask is unanswered: the window manager's own say on it
        // (the operator cannot move a window before it is where it was put).
        if (!voo.isEmpty())
            return;
    }
    w->setProperty(kEmVoo, QVariant());
    w->setProperty(kDoOperador, true);
    w->setProperty(kCentrada, false);
}

// Its layouts measured afresh, those of its boxes and pages included: a part that changed as
// it was shown told only the layout that holds it (the others hear of it a turn later), and the
// window's wish read now would be an old one.
// A list's cells (widgets in its rows, a fleet's worth) ask the window nothing: not visited.
void invalidarPartes(QWidget* w)
{
    for (QObject* o : w->children()) {
        if (auto* l = qobject_cast<QLayout*>(o)) {
            l->invalidate();
            for (QLayout* n : l->findChildren<QLayout*>())
                n->invalidate();
            continue;
        }
        if (!o->isWidgetType())
            continue;
        auto* c = static_cast<QWidget*>(o);
        if (c->isWindow())
            continue;
        // A hidden page's wish is kept by its stack until the page shows.
        c->updateGeometry();
        if (!qobject_cast<QAbstractItemView*>(c))
            invalidarPartes(c);
    }
}

void medirLayout(QWidget* w)
{
    if (!w->layout())
        return;
    invalidarPartes(w);
    w->layout()->invalidate();
    w->layout()->activate();
}

// Sized and placed as it shows: the first time at least its layout's wish and its title
// (unless the user's size was restored), within the screen, centred on its owner unless the
// program placed it. Opened again, it keeps the size it had: it grew to its contents as they
// came.
void ajustar(QWidget* janela, bool primeira)
{
    if (maximizada(janela))
        return;
    QSize t = janela->size();
    if (primeira && !janela->property(kTamanhoSalvo).toBool()) {
        t = t.expandedTo(janela->sizeHint());
        t.setWidth(qMax(t.width(), larguraTitulo(janela)));
    }
    colocar(janela, destino(janela, limitado(janela, t)));
}

// Where a window opened maximised goes when restored, until the operator places it: its
// contents at a share of the screen's free area (at least its least size), the frame centred.
QRect lugarRestaurado(const QWidget* janela)
{
    const QRect area = areaTela::disponivel(janela);
    const QMargins m = ajustadorJanelas::moldura(janela);
    const QSize cabe = area.size() - lados(m);
    const QSize minimo = janela->minimumSizeHint().expandedTo(janela->minimumSize());
    const QSize t = (cabe * kParteRestaurada / 10).expandedTo(minimo).boundedTo(cabe);
    QRect f(QPoint(), t + lados(m));
    f.moveCenter(area.center());
    return f.marginsRemoved(m);
}

// A window opened maximised, restored where it was put before its frame was known: centred
// again with the frame the window manager drew (once; a place the operator gives is theirs).
void restaurada(QWidget* w)
{
    const QRect pedido = w->property(kRestaurada).toRect();
    if (!pedido.isValid() || maximizada(w) || !w->isVisible() || w->geometry() != pedido
        || molduraConhecida(w).isNull())
        return;
    w->setProperty(kRestaurada, QVariant());
    const QRect g = lugarRestaurado(w);
    if (g != pedido)
        colocar(w, g);
}

// Once the window manager has framed a window placed with a guessed frame: its frame becomes
// the guess for the next windows, and the window is placed again with it where the guess was
// wrong. The place the fitting gave it counts, not what the toolkit reads back meanwhile.
void conferirMoldura(QWidget* w)
{
    if (!w->property(kMolduraPendente).toBool() || !w->isVisible())
        return;
    const QMargins m = molduraConhecida(w);
    if (m.isNull())
        return;
    w->setProperty(kMolduraPendente, false);
    if (maximizada(w) || !lugar(w).isValid())
        return;
    molduraVista(w) = m;
    if (w->property(kDoOperador).toBool())
        return;
    const QRect l = lugar(w);
    const QRect g = destino(w, limitado(w, l.size()));
    if (g != l)
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w), g] {
            if (p && p->isVisible() && !p->property(kDoOperador).toBool())
                colocar(p, g);
        });
}

}  // namespace

ajustadorJanelas::ajustadorJanelas(QObject* pai) : QObject(pai)
{
    if (pai && pai->isWidgetType())
        principal() = static_cast<QWidget*>(pai)->window();
    qApp->installEventFilter(this);
}

void ajustadorJanelas::marcarTamanhoSalvo(QWidget* janela) { janela->setProperty(kTamanhoSalvo, true); }

QMargins ajustadorJanelas::moldura(const QWidget* janela)
{
    if (janela->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins m = molduraConhecida(janela);
    return m.isNull() ? molduraVista(janela) : m;
}

void ajustadorJanelas::suporMoldura(const QMargins& moldura)
{
    molduraVista(false) = moldura;
    molduraVista(true) = moldura;
}

void ajustadorJanelas::medirAoAbrir(void (*medir)(QWidget*)) { medida() = medir; }

void ajustadorJanelas::mostrarMaximizada(QWidget* janela)
{
    const QRect g = lugarRestaurado(janela);
    janela->setGeometry(g);
    janela->setProperty(kRestaurada, g);
    janela->showMaximized();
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
    colocar(janela, destino(janela, limitado(janela, janela->size())));
}

bool ajustadorJanelas::ajustada(const QWidget* janela) { return janela->property(kAjustada).toBool(); }

bool ajustadorJanelas::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::WindowStateChange) {
        // Restored: the window manager may have put it back before it says so.
        if (objeto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objeto);
            const bool era = static_cast<QWindowStateChangeEvent*>(evento)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
            w->setProperty(kRestaurando, era && !maximizada(w) ? QVariant(true) : QVariant());
            restaurada(w);
        }
        return false;
    }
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
    if (evento->spontaneous()) {
        // The window system's notice: an answer to an ask of the fitting, or the operator's
        // doing. The frame may be known now.
        if (!w->isVisible())
            return false;
        if (tipo == QEvent::Resize || tipo == QEvent::Move)
            w->setProperty(kRestaurando, QVariant());
        informada(w);
        restaurada(w);
        if (tipo == QEvent::Move)
            conferirMoldura(w);
        return false;
    }
    if (tipo == QEvent::Show) {
        // Mapping it is an ask of its own: what the window manager reports until the window
        // is where it was put answers it.
        w->setProperty(kMolduraPendente, true);
        w->setProperty(kEmVoo, QVariant());
        // Opened again: where the operator moved or sized it, it stays; else it is fitted as at
        // its first show.
        if (w->property(kDoOperador).toBool())
            return false;
        const bool primeira = !w->property(kAjustada).toBool();
        if (primeira)
            w->setProperty(kCentrada, !w->testAttribute(Qt::WA_Moved));
        w->setProperty(kMostrando, true);
        QTimer::singleShot(0, w, [w] { w->setProperty(kMostrando, false); });
        medirLayout(w);
        if (primeira && medida()) {
            // Measured, sized, and measured again with the sizes its parts got (a form that
            // scrolls needs its bar or not by its height): sized again from the same start, so
            // it opens at the size it keeps.
            const QSize desenho = w->size();
            medida()(w);
            medirLayout(w);
            ajustar(w, true);
            const QSize pedida = w->sizeHint();
            medida()(w);
            medirLayout(w);
            if (w->sizeHint() != pedida && !maximizada(w)) {
                emAjuste guarda(w);
                w->resize(desenho);
            }
        }
        ajustar(w, primeira);
        w->setProperty(kAjustada, true);
        if (w->property(kEmVoo).toList().isEmpty())
            w->setProperty(kEmVoo, QVariantList{lugar(w)});
        return false;
    }
    if (!w->isVisible() || !w->property(kAjustada).toBool() || maximizada(w)) {
        if (w->isVisible() && maximizada(w) && tipo == QEvent::Resize)
            caber(w);  // a maximised window larger than the screen: no window manager holds it
        return false;
    }
    if (tipo == QEvent::LayoutRequest) {
        // Larger than the screen while its least size now lets it fit (a filled combo or list
        // that gave back its room): brought within the screen. Not a window just restored whose
        // new size is still to come: it would be held at its maximised size.
        const QSize cabe = areaTela::disponivel(w).size() - lados(molduraVista(w));
        const auto restaurando = [](const QWidget* j) { return j->property(kRestaurando).toBool(); };
        if ((w->width() > cabe.width() || w->height() > cabe.height()) && !restaurando(w))
            QTimer::singleShot(0, w, [p = QPointer<QWidget>(w), restaurando] {
                if (p && p->isVisible() && !maximizada(p) && !restaurando(p) && limitado(p, p->size()) != p->size())
                    colocar(p, destino(p, limitado(p, p->size())));
            });
        return false;
    }
    if (tipo == QEvent::Move && !(w->property(kMostrando).toBool() && w->property(kCentrada).toBool())) {
        // The program placed it: that place is its own, kept on the screen.
        w->setProperty(kCentrada, false);
        w->setProperty(kDoOperador, false);
        colocar(w, naTela(w, QRect(w->geometry().topLeft(), limitado(w, w->size()))));
        return false;
    }
    // The program or a layout sized a shown window (its own show, lists widened to their texts
    // once filled, a minimum that grew): it stays on the screen, centred where it was centred.
    colocar(w, destino(w, limitado(w, w->size())));
    return false;
}
