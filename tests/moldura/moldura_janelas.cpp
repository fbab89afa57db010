// Every window the program opens, as a window manager frames it (openbox, which this program
// starts on the Xvfb screen xvfb-run gives it, NELVI_TELA_TESTE: 1366x768, 1280x720 or
// 1920x1080): the frame, title bar and borders included, lies on the screen and every button is
// within reach, in the language the run names (NELVI_IDIOMA_TESTE: pt_BR, en_GB or es_AR). Each
// opens at the size it keeps: the size it has as its show ends is the one it settles at (its
// lists in, late or refused), and the one it opens at next time, to the pixel; the first use of
// its controls (usarControles) neither grows nor moves it. The windows are taken from the
// program itself: its menus, the windows the main window builds, its shortcuts, the vehicle
// window, the map window, the positions report and the grid's function menu.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabBar>
#include <QHeaderView>
#include <QTableView>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <cstdlib>
#include <xcb/xcb.h>

#include "ambienteteste.h"
#include "base/cargafatiada.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "gerenciadorteste.h"
#include "core/carregadortraducao.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "paginagravadora.h"
#include "platform/molduratela.h"
#include "simfrota.h"
#include "simrelogio.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/common/textosinteiros.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmmotorista.h"
#include "ui/drivers/frmembarquemultiplosmotoristas.h"
#include "ui/drivers/frmrelgruposveiculos.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/routeguide/frmrelembarquerotograma.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui/vehicle/sframeevento.h"

namespace {

using namespace janelasTeste;

QString idioma()
{
    const QString l = qEnvironmentVariable("NELVI_IDIOMA_TESTE");
    return l.isEmpty() ? QStringLiteral("pt_BR") : l;
}

// The screen of the run (NELVI_TELA_TESTE, "1366x768" or "1280x720"): every window fits it.
QRect tela()
{
    static const QRect t = [] {
        const QStringList lados = qEnvironmentVariable("NELVI_TELA_TESTE").split(QLatin1Char('x'));
        return lados.size() == 2 ? QRect(0, 0, lados.at(0).toInt(), lados.at(1).toInt()) : kTela;
    }();
    return t;
}

// A window's loads (the answers it waits on) end by their answers or by the program's own bound,
// which a loaded machine may reach (the sign then says the list was not loaded, an end as good as
// another here); one still loading the tests' bound past the program's never ends. A window
// settles (framed where it fits, its columns measured) within kAssentar of their end. One that
// does not is a finding under its name, not a wait to the program's time-out.
constexpr int kCarregar = esperaResposta::kLimiteMs + kEspera;
constexpr int kAssentar = kEspera;
// How long a window shown may take until it is checked, one way or the other.
constexpr int kChecada = kCarregar + kAssentar + kEspera;

// A window's loads of its own, apart from its sign: the fleet read and narrowed on a worker.
// Its lists, and so its width, are not in until they end.
template <typename J>
bool carrega(const QWidget* w)
{
    const auto* j = qobject_cast<const J*>(w);
    return j && j->carregando();
}

bool carregaAParte(const QWidget* w)
{
    return carrega<frmEmbarqueMultiplosMotoristas>(w) || carrega<frmRelEmbarqueRotograma>(w)
           || carrega<frmConfigurarIconeVeiculo>(w) || carrega<FrmRelGruposVeiculos>(w)
           || carrega<frmSelecionarVeiculos>(w);
}

// What a window shows is still coming: its opening or a choice made in it waits on the service
// (under its sign), a list of it fills in slices (the fleet read for a chooser, rows made a
// slice per turn), or a load of its own. Measured before that ends, it is compared with what
// it has not finished.
bool carregandoAinda(const QWidget* w)
{
    for (const veuCarregamento* v : w->findChildren<veuCarregamento*>())
        if (v->isVisible() && !v->falhou())
            return true;
    for (const sFrameEvento* e : w->findChildren<sFrameEvento*>())
        if (e->carregando())
            return true;
    if (const esperaAbertura* e = esperaAbertura::da(w)) {
        if (e->aguardando())
            return true;
        for (int i = 0; i < e->escolhas(); ++i)
            if (e->carregando(i))
                return true;
    }
    return cargaFatiada::emCurso(w) || carregaAParte(w);
}

// The frame the window manager drew around `w`, measured on the X server apart from what the
// program reads: the window it put ours in, the child of the root that holds it. Null while
// ours is not framed. A window another covers whole is framed too, though not exposed.
QRect moldura(const QWidget* w)
{
    static xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
    if (!w->windowHandle() || !w->windowHandle()->isVisible() || xcb_connection_has_error(c))
        return QRect();
    const auto proprio = static_cast<xcb_window_t>(w->winId());
    xcb_window_t janela = proprio;
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr);
        if (!t)
            return QRect();
        const xcb_window_t pai = t->parent, raiz = t->root;
        std::free(t);
        if (pai == raiz || pai == XCB_WINDOW_NONE)
            break;
        janela = pai;
    }
    if (janela == proprio)
        return QRect();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, janela), nullptr);
    if (!g)
        return QRect();
    const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return r;
}

// Every closed window of the program withdrawn as the window manager sees it: none is held in a
// frame any longer (its X parent is the root again). One mapped again before that may be left
// mapped and never framed by a busy window manager (ICCCM asks a client to wait for the
// withdrawal before it maps the window again; Qt does not), so the tests reopen a window only
// once this holds.
bool fechadasRetiradas()
{
    static xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return true;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() || !w->internalWinId())
            continue;
        xcb_query_tree_reply_t* t =
            xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(w->internalWinId())), nullptr);
        if (!t)
            continue;
        const bool naRaiz = t->parent == t->root;
        std::free(t);
        if (!naRaiz)
            return false;
    }
    return true;
}

// Sends the window manager a request about `w` as the operator's own doing (title bar, drag):
// the message `tipo` with the values `dados`, atoms given by name.
void pedirAoGerenciador(const QWidget* w, const char* tipo, const QList<QVariant>& dados)
{
    xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
    const auto atomo = [c](const QByteArray& nome) {
        xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(nome.size()), nome.constData()), nullptr);
        const xcb_atom_t r = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(a);
        return r;
    };
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w->winId());
    e.type = atomo(tipo);
    for (int i = 0; i < dados.size() && i < 5; ++i)
        e.data.data32[i] = dados.at(i).type() == QVariant::ByteArray ? atomo(dados.at(i).toByteArray()) : dados.at(i).toUInt();
    xcb_send_event(c, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    xcb_disconnect(c);
}

// Has the window manager move `w`'s frame to `onde`, as a tool of the operator's asks it (a
// request about the window from another client; the window manager places it, the program is
// only told). (The window manager's own move message would be taken apart from a drag: openbox
// restores such a window one frame off.)
void moverComoOOperador(const QWidget* w, const QPoint& onde)
{
    const QMargins m = molduraTela::de(w->windowHandle());
    xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
    const uint32_t xy[] = {uint32_t(onde.x() + m.left()), uint32_t(onde.y() + m.top())};
    xcb_configure_window(c, static_cast<xcb_window_t>(w->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(c);
    xcb_disconnect(c);
}

// The window manager's own word on `w`: its _NET_WM_STATE holds the maximised atoms.
bool maximizadaNoGerenciador(const QWidget* w)
{
    static xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
    const auto atomo = [](const char* nome) {
        xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(nome)), nome), nullptr);
        const xcb_atom_t r = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(a);
        return r;
    };
    static const xcb_atom_t estado = atomo("_NET_WM_STATE"), vertical = atomo("_NET_WM_STATE_MAXIMIZED_VERT"),
                            horizontal = atomo("_NET_WM_STATE_MAXIMIZED_HORZ");
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()), estado, XCB_ATOM_ATOM, 0, 32), nullptr);
    bool v = false, h = false;
    if (r && r->format == 32) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) {
            v = v || a[i] == vertical;
            h = h || a[i] == horizontal;
        }
    }
    std::free(r);
    return v && h;
}

// Maximises or restores `w` as the title bar's button does (asked by the user).
void maximizarComoOOperador(const QWidget* w, bool maximizar)
{
    pedirAoGerenciador(w, "_NET_WM_STATE",
                       {maximizar ? 1u : 0u, QByteArray("_NET_WM_STATE_MAXIMIZED_VERT"),
                        QByteArray("_NET_WM_STATE_MAXIMIZED_HORZ"), 2u});
}

// The window manager has done whatever the program asked of it up to now: a tool window the
// program moves after those asks is where it was put (the requests of one connection are taken
// in order). (A tool window: the fitting leaves it alone.)
bool gerenciadorEmDia()
{
    QWidget sonda(nullptr, Qt::Tool);
    sonda.setGeometry(100, 100, 120, 80);
    sonda.show();
    // Its frame where its contents were put, the window manager's borders around them.
    const auto em = [&sonda](const QPoint& conteudo) {
        const QMargins m = molduraTela::de(sonda.windowHandle());
        return !m.isNull() && moldura(&sonda).topLeft() == conteudo - QPoint(m.left(), m.top());
    };
    if (!QTest::qWaitFor([&] { return em(QPoint(100, 100)); }, kEspera))
        return false;
    // Moved from the loop, after whatever the turn before asked.
    QTimer::singleShot(0, &sonda, [&] { sonda.setGeometry(140, 130, 120, 80); });
    return QTest::qWaitFor([&] { return em(QPoint(140, 130)); }, kEspera);
}

// The moves a window gets while a test waits: the window system's (the window manager's or
// the operator's doing) and the program's own, each with where it went last, for a failed wait
// to say who moved it.
class movimentos : public QObject
{
public:
    explicit movimentos(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    QString resumo() const
    {
        return QStringLiteral("moves by the window system %1 (last to %2,%3), by the program %4 (last to %5,%6)")
            .arg(m_doSistema)
            .arg(m_ultimoSistema.x())
            .arg(m_ultimoSistema.y())
            .arg(m_doPrograma)
            .arg(m_ultimoPrograma.x())
            .arg(m_ultimoPrograma.y());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_w && e->type() == QEvent::Move) {
            const QPoint p = static_cast<QMoveEvent*>(e)->pos();
            if (e->spontaneous()) {
                ++m_doSistema;
                m_ultimoSistema = p;
            } else {
                ++m_doPrograma;
                m_ultimoPrograma = p;
            }
        }
        return false;
    }

private:
    QWidget* m_w;
    int m_doSistema = 0, m_doPrograma = 0;
    QPoint m_ultimoSistema, m_ultimoPrograma;
};

// A customer's name as long as the service sends them.
QString clienteLongo()
{
    return QStringLiteral("Transportadora Rodoviária de Cargas Pesadas e Logística Integrada do Sul ")
        .repeated(3)
        .left(150);
}

QString tamanho(const QSize& t) { return QStringLiteral("%1x%2").arg(t.width()).arg(t.height()); }


QString texto(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Buttons the user presses, not the parts of bars, tabs and pickers.
bool botaoDaJanela(const QAbstractButton* b)
{
    if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b))
        return false;
    for (const QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QToolBar*>(p) || qobject_cast<const QTabBar*>(p) || p->inherits("QCalendarWidget"))
            return false;
    return true;
}

// A button within reach: inside the window, unless it sits in a scrolling area (then the area
// must be, and scrolling reaches the button), and not cut by what holds it.
QString foraDeAlcance(QAbstractButton* b, QWidget* janela)
{
    QWidget* alvo = b;
    for (QWidget* p = b->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            alvo = area;
    }
    const QRect r(alvo->mapTo(janela, QPoint(0, 0)), alvo->size());
    for (QWidget* p = alvo->parentWidget(); p && p != janela; p = p->parentWidget()) {
        const QRect recipiente(p->mapTo(janela, QPoint(0, 0)), p->size());
        if (!recipiente.contains(r))
            return QStringLiteral("cut by %1").arg(nome(p));
    }
    if (!janela->rect().contains(r))
        return QStringLiteral("at %1,%2 %3x%4 in a window of %5x%6")
            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(janela->width()).arg(janela->height());
    return QString();
}

// The main window: the owner of every window without a parent.
QPointer<QWidget>& principal()
{
    static QPointer<QWidget> p;
    return p;
}

// Where a frame of `q`'s size centred on `dono` lies, moved the least onto the screen.
QRect centradaEm(const QRect& q, const QRect& dono)
{
    QRect c(QPoint(), q.size());
    c.moveCenter(dono.center());
    c.moveLeft(std::max(tela().left(), std::min(c.left(), tela().right() - c.width() + 1)));
    c.moveTop(std::max(tela().top(), std::min(c.top(), tela().bottom() - c.height() + 1)));
    return c;
}

// The width a window's contents need: its layout's wish, its least size, its title, or the
// width it was made with (`desenho`, before it first showed).
int larguraPrecisa(const QWidget* w, int desenho)
{
    const int titulo = w->windowTitle().isEmpty()
                           ? 0
                           : QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(w->windowTitle()) + 110;
    return std::max({w->sizeHint().width(), w->minimumSizeHint().width(), w->minimumWidth(), titulo, desenho});
}

// What keeps a framed window from fitting the screen; empty when it fits.
QStringList faltas(QWidget* w, const QRect& q, int desenho = 0)
{
    QStringList f;
    if (!w->isMinimized() && !tela().contains(q))
        f << QStringLiteral("frame off screen at %1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
    // Centred on its owner, no wider than it needs.
    const QWidget* dono = w->parentWidget() ? w->parentWidget()->window() : principal().data();
    if (!w->isMaximized() && dono && dono != w && dono->isVisible()) {
        const QRect c = centradaEm(q, moldura(dono));
        if ((q.topLeft() - c.topLeft()).manhattanLength() > 2)
            f << QStringLiteral("frame at %1,%2, not centred on %3 (%4,%5)")
                     .arg(q.x()).arg(q.y()).arg(nome(dono)).arg(c.x()).arg(c.y());
    }
    if (!w->isMaximized() && w->width() > larguraPrecisa(w, desenho) + 1)
        f << QStringLiteral("%1 px wide, its contents need %2").arg(w->width()).arg(larguraPrecisa(w, desenho));
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->window() != w || !botaoDaJanela(b))
            continue;
        const QString porque = foraDeAlcance(b, w);
        if (!porque.isEmpty())
            f << QStringLiteral("button \"%1\" (%2) %3").arg(b->text(), nome(b), porque);
    }
    // A form scrolls sideways only where the screen has no room left for it.
    for (QScrollArea* a : w->findChildren<QScrollArea*>()) {
        const int falta = a->horizontalScrollBar()->maximum();
        if (a->isVisible() && a->window() == w && a->widget() && falta > 0 && q.width() + falta <= tela().width())
            f << QStringLiteral("%1 scrolls sideways by %2 px").arg(nome(a)).arg(falta);
    }
    // From 1366 px on, no table or tree of a window scrolls sideways, whatever it holds: a
    // long text is cut or wraps, whole in its tool tip (the main window's grid aside: its
    // columns are the operator's).
    if (tela().width() >= 1366 && w != principal())
        for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
            // Lists keep the older rule (a long entry scrolls, whole in its tool tip): the alert
            // rules and the vehicle icons' list still scroll sideways.
            if (!qobject_cast<QTableView*>(v) && !qobject_cast<QTreeView*>(v))
                continue;
            if (!v->isVisible() || v->window() != w)
                continue;
            const int falta = v->horizontalScrollBar()->maximum();
            if (falta > 0)
                f << QStringLiteral("%1 scrolls sideways by %2 px").arg(nome(v)).arg(falta);
        }
    return f;
}

// The size the program last gave `w` (the window manager's grant aside).
QSize tamanhoDado(const QWidget* w)
{
    const QVariant pedido = w->property("testePedido");
    return pedido.isValid() ? pedido.toSize() : w->size();
}

// The window system has done what the program last asked of `w`: the frame the window manager
// drew holds the window at the size and place the program gave it. On a busy machine the window
// manager may still be taking an older request (a window re-aimed several times in one turn):
// its frame then is that of a size the window no longer has.
bool geometriaEmDia(const QWidget* w, const QRect& q)
{
    const QMargins m = molduraTela::de(w->windowHandle());
    return !q.isNull() && q.marginsRemoved(m) == w->geometry() && w->size() == tamanhoDado(w);
}

// A control of `janela` an operator can reach now.
template <typename T>
QList<QPointer<T>> controles(QWidget* janela)
{
    QList<QPointer<T>> r;
    for (T* c : janela->findChildren<T*>())
        if (c->window() == janela && c->isVisible() && c->isEnabled())
            r << c;
    return r;
}

// Uses the controls of `janela` an operator uses first, once each, in two rounds: the first
// entry of each list, table and tree (a choice that may load what the rest shows), then each
// combo moved to its next entry, each check box toggled and each tab shown in turn. No button
// is pressed: nothing is saved, deleted or sent, and a question on the way is answered "Não"
// (`responder`). Returns each control used, with the size the window had right after it where
// that changed.
QStringList usarControles(QWidget* janela, int rodada, const std::function<void()>& responder)
{
    QStringList usados;
    const QPointer<QWidget> guarda(janela);
    // (A use may close the window or rebuild the control: both are watched.)
    const auto usar = [&](QWidget* controle, const QString& como, const std::function<void()>& uso) {
        const QPointer<QWidget> c(controle);
        const QString n = QStringLiteral("%1 (%2)").arg(c->objectName(), como);
        const QSize antes = tamanhoDado(janela);
        responder();
        uso();
        QCoreApplication::processEvents();
        if (!guarda)
            return;
        usados << (tamanhoDado(janela) == antes ? n : QStringLiteral("%1, after which %2").arg(n, tamanho(tamanhoDado(janela))));
    };
    if (rodada == 1) {
        for (const QPointer<QAbstractItemView>& v : controles<QAbstractItemView>(janela)) {
            if (!v || !guarda || qobject_cast<QHeaderView*>(v.data()) || !v->model())
                continue;
            // Its first row, where the view shows it.
            QModelIndex i;
            for (int c = 0; c < v->model()->columnCount(v->rootIndex()) && !i.isValid(); ++c) {
                const QModelIndex x = v->model()->index(0, c, v->rootIndex());
                if (v->visualRect(x).isValid() && v->viewport()->rect().contains(v->visualRect(x).center()))
                    i = x;
            }
            if (i.isValid())
                usar(v, QStringLiteral("first entry clicked"),
                     [&] { QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center()); });
        }
        return usados;
    }
    for (const QPointer<QComboBox>& c : controles<QComboBox>(janela))
        if (c && guarda && c->count() > 1)
            usar(c, QStringLiteral("next entry"), [&] { QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up); });
    for (const QPointer<QCheckBox>& c : controles<QCheckBox>(janela))
        if (c && guarda)
            usar(c, QStringLiteral("toggled"), [&] { c->click(); });
    for (const QPointer<QTabWidget>& t : controles<QTabWidget>(janela))
        for (int i = 1; t && guarda && i <= t->count(); ++i)
            if (t->isTabEnabled(i % t->count()))
                usar(t, QStringLiteral("tab %1").arg(i % t->count()), [&] { t->setCurrentIndex(i % t->count()); });
    return usados;
}

// Checks every window shown once the window manager has framed it and its place has settled,
// then closes it when it is modal (a dialog run with exec() returns).
class vigiaMolduras : public QObject
{
public:
    vigiaMolduras()
    {
        qApp->installEventFilter(this);
        m_relogio.setInterval(5);
        connect(&m_relogio, &QTimer::timeout, this, &vigiaMolduras::verificar);
        m_relogio.start();
    }

    QMap<QString, QStringList> achados;
    QStringList vistas;  // classes checked
    bool fecharModais = false;
    // Sizes are the fitting's to correct (a frame guessed wrong): not compared.
    bool tamanhoLivre = false;
    int vistasCarregando = 0;  // windows seen loading
    // Once opened and settled, each window has its controls used once (usarControles) and
    // must keep its size and place; `responder` answers "Não" to the questions on the way.
    bool usarControlesAoAbrir = false;
    std::function<void()> responder = [] {};
    int janelasUsadas = 0;  // windows whose controls were used
    int vistasFalhas = 0;      // windows settled in their failed state

    bool vista(const char* classe) const { return vistas.contains(QLatin1String(classe)); }
    void esquecer(const char* classe) { vistas.removeAll(QLatin1String(classe)); }
    bool pendente() const { return !m_pendentes.isEmpty() || m_usosAgendados > 0; }
    // Sees every show before the program's own watchers installed after it.
    void primeiro()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType() && ehJanela(static_cast<QWidget*>(o))) {
            // Seen before the fitting sizes it: the width it was made with.
            if (!o->property("testeDesenho").isValid())
                o->setProperty("testeDesenho", static_cast<QWidget*>(o)->width());
            QElapsedTimer desde;
            desde.start();
            m_pendentes.append({QPointer<QWidget>(static_cast<QWidget*>(o)), desde, QElapsedTimer()});
        }
        // The size it opens at: what the program gave it by the end of its show, before any
        // answer, fill or measure could reach it. Opened again (the same window, the same
        // title), it opens at the size it first opened at.
        if (e->type() == QEvent::ShowToParent && o->isWidgetType() && ehJanela(static_cast<QWidget*>(o))) {
            auto* w = static_cast<QWidget*>(o);
            w->setProperty("testeAoMostrar", w->isMaximized() ? QVariant() : QVariant(w->size()));
            w->setProperty("testeTituloAoMostrar", w->windowTitle());
        }
        // The size the program itself last gave the window; the window manager's answers come
        // as spontaneous resizes, and on a busy machine an answer to an older request can land
        // after a newer one (a window re-aimed several times in one turn).
        if (e->type() == QEvent::Resize && !e->spontaneous() && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            o->setProperty("testePedido", static_cast<QResizeEvent*>(e)->size());
        return false;
    }

private:
    struct pendente_ {
        QPointer<QWidget> janela;
        QElapsedTimer desde;
        QElapsedTimer carregada;  // since its loads were last seen under way
        bool viuCarregar = false;
        // Its controls being used: the round under way (0: none), what it had before the first.
        int rodada = 0;
        QSize tamanhoAntes;
        QRect molduraAntes;
        QStringList usados;
    };

    // The next round of uses of `w`, once the turn that checked it is over.
    void usarDepois(QWidget* w, pendente_ p)
    {
        ++m_usosAgendados;
        QTimer::singleShot(0, this, [this, janela = QPointer<QWidget>(w), p]() mutable {
            --m_usosAgendados;
            if (!janela || !janela->isVisible())
                return;
            QWidget* w = janela;
            // Settled when checked, it may have taken a late load or an answer of the window
            // system since: the first use waits until it has settled again.
            if (p.rodada == 0 && (carregandoAinda(w) || !geometriaEmDia(w, moldura(w)))) {
                p.desde.start();
                p.carregada.invalidate();
                p.janela = w;
                m_pendentes.append(p);
                return;
            }
            if (p.rodada == 0) {
                p.tamanhoAntes = tamanhoDado(w);
                p.molduraAntes = moldura(w);
            }
            ++p.rodada;
            p.usados << usarControles(w, p.rodada, responder);
            if (!janela)
                return;  // closed by a use
            p.desde.start();
            p.carregada.invalidate();
            p.viuCarregar = false;
            p.janela = w;
            m_pendentes.append(p);
        });
    }

    void verificar()
    {
        for (int i = 0; i < m_pendentes.size();) {
            QWidget* w = m_pendentes.at(i).janela;
            if (!w || !w->isVisible()) {
                m_pendentes.removeAt(i);
                continue;
            }
            // Framed and settled as it fits: a correction or a pass of its layout may still be
            // on its way while it does not, so only what lasts to the bound is a finding. Its
            // loads (the answers it waits on, lists filled on a worker) are bound apart.
            const auto carregando = [w] { return carregandoAinda(w); };
            pendente_& p = m_pendentes[i];
            const bool carrega = carregando();
            if (carrega || !p.carregada.isValid())
                p.carregada.start();
            if (carrega && !std::exchange(p.viuCarregar, true))
                ++vistasCarregando;
            const QRect q = moldura(w);
            const QStringList f = q.isNull() ? QStringList{QStringLiteral("never framed")} : faltas(w, q, w->property("testeDesenho").toInt());
            const bool ajusta = textosInteiros::ajustandoEm(w);
            const bool assentada = f.isEmpty() && geometriaEmDia(w, q) && !ajusta && !carrega;
            const bool esgotado = carrega ? p.desde.elapsed() > kCarregar : p.carregada.elapsed() > kAssentar;
            if (!esgotado && !assentada) {
                ++i;
                continue;
            }
            const qint64 passou = p.desde.elapsed();
            const pendente_ estado = p;
            m_pendentes.removeAt(i);
            const QList<veuCarregamento*> veus = w->findChildren<veuCarregamento*>();
            if (std::any_of(veus.cbegin(), veus.cend(), [](const veuCarregamento* v) { return v->isVisible() && v->falhou(); }))
                ++vistasFalhas;
            const QString classe = QString::fromLatin1(w->metaObject()->className());
            if (!vistas.contains(classe) && estado.rodada == 0)
                vistas << classe;
            QStringList g = f;
            if (!assentada && f.isEmpty())
                g << (carrega ? QStringLiteral("still loading after %1 s").arg(passou / 1000)
                      : ajusta ? QStringLiteral("columns still measured after %1 s").arg(kAssentar / 1000)
                               : QStringLiteral("frame %1,%2 %3x%4 around contents at %5,%6 %7x%8 after %9 s")
                                     .arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height())
                                     .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).arg(kAssentar / 1000));
            // Settled (its lists in, slow or refused, its columns measured) at the size it
            // opened at: the size the program last gave it, the window manager's grant aside.
            const QVariant aoMostrar = w->property("testeAoMostrar");
            const QVariant pedido = w->property("testePedido");
            const QSize agora = pedido.isValid() ? pedido.toSize() : w->size();
            // A window shown for one report and turned to another while open (its title said
            // one and says another) is laid out for the other: that opening is its first.
            const QString tituloAoMostrar = w->property("testeTituloAoMostrar").toString();
            const bool outra = !tituloAoMostrar.isEmpty() && !w->windowTitle().isEmpty() && tituloAoMostrar != w->windowTitle();
            if (estado.rodada == 2 && !estado.usados.isEmpty())
                ++janelasUsadas;
            if (estado.rodada > 0 && !g.isEmpty())
                g << QStringLiteral("(after the first use of its controls: %1)").arg(estado.usados.join(QStringLiteral(", ")));
            // Its controls used once: where it was, at the size it had.
            if (estado.rodada > 0 && !estado.usados.isEmpty() && !w->isMaximized() && (agora != estado.tamanhoAntes || q != estado.molduraAntes))
                g << QStringLiteral("\"%1\" at %2 %3 became %4 %5 on the first use of its controls: %6")
                         .arg(w->windowTitle(), texto(estado.molduraAntes), tamanho(estado.tamanhoAntes), texto(q), tamanho(agora),
                              estado.usados.join(QStringLiteral(", ")));
            if (estado.rodada == 0 && !q.isNull() && !w->isMaximized() && aoMostrar.isValid() && !tamanhoLivre) {
                if (!outra && aoMostrar.toSize() != agora)
                    g << QStringLiteral("\"%1\" opened at %2, settled at %3 (its layout asks %4)")
                             .arg(w->windowTitle(), tamanho(aoMostrar.toSize()), tamanho(agora), tamanho(w->sizeHint()));
                QVariantMap inicial = w->property("testeInicial").toMap();
                if (!inicial.contains(w->windowTitle())) {
                    inicial.insert(w->windowTitle(), outra ? QVariant(agora) : aoMostrar);
                    w->setProperty("testeInicial", inicial);
                } else if (!outra && inicial.value(w->windowTitle()).toSize() != aoMostrar.toSize()) {
                    g << QStringLiteral("\"%1\" opened at %2, first opened at %3")
                             .arg(w->windowTitle(), tamanho(aoMostrar.toSize()), tamanho(inicial.value(w->windowTitle()).toSize()));
                }
            }
            if (!g.isEmpty())
                achados[nome(w)] << g;
            // Used once it is settled (not one that did not settle, nor one whose use changed it).
            if (usarControlesAoAbrir && estado.rodada < 2 && g.isEmpty() && !doLogin(w)) {
                usarDepois(w, estado);
                continue;
            }
            if (fecharModais && w->isModal() && !doLogin(w)) {
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        }
    }

    QList<pendente_> m_pendentes;
    int m_usosAgendados = 0;
    QTimer m_relogio;
};

}  // namespace

class TestMolduras : public QObject
{
    Q_OBJECT

    std::unique_ptr<gerenciadorTeste> m_gerenciador;
    std::unique_ptr<janelaSim> m_j;
    std::unique_ptr<vigiaMolduras> m_vigia;
    QRect m_loginNaAbertura;  // the login dialog's frame at start
    QSet<uint16_t> m_daSessao;  // what the login and the main window asked before any window

    frmMain* janela() const { return m_j->janela.get(); }

    QList<QWidget*> janelasFilhas() const
    {
        QList<QWidget*> r;
        for (QWidget* w : janela()->findChildren<QWidget*>())
            if (ehJanela(w))
                r << w;
        return r;
    }

    // Closes every window but the main one, waiting until each has been checked, then until
    // the window manager has let go of every closed one.
    bool fecharTodas()
    {
        const bool checadas = QTest::qWaitFor([this] { return !m_vigia->pendente(); }, kChecada);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != janela() && ehJanela(w))
                w->close();
        return checadas && QTest::qWaitFor(fechadasRetiradas, kEspera);
    }

    void exigirNenhumAchado()
    {
        const QMap<QString, QStringList> a = m_vigia->achados;
        m_vigia->achados.clear();
        QVERIFY2(a.isEmpty(), qPrintable(relatorio(a)));
    }

    // Opens what every entry of the menus that open windows opens, and every window-wide
    // shortcut, then closes them once checked.
    bool abrirPelosMenus()
    {
        const QList<QAction*> fora = {janela()->actLogin, janela()->actSair, janela()->actGoogleEarth};
        for (QAction* m : janela()->menuBar()->actions()) {
            // The file and view menus log in and out and lay out the main window.
            if (!m->menu() || m->menu() == janela()->menuArquivo || m->menu() == janela()->menuExibir)
                continue;
            // (A window opened may rebuild a menu: its old entries go.)
            QList<QPointer<QAction>> acoes;
            for (QAction* a : m->menu()->actions())
                acoes << a;
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                if (!a)
                    continue;
                if (a->menu()) {
                    for (QAction* b : a->menu()->actions())
                        acoes << b;
                    continue;
                }
                if (!a->isSeparator() && a->isEnabled() && !fora.contains(a))
                    a->trigger();
            }
        }
        // The main window's own (its windows' shortcuts act inside them).
        for (QShortcut* s : janela()->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
            if (s->isEnabled() && !QMetaObject::invokeMethod(s, "activated"))
                return false;
        return fecharTodas();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display (xvfb-run)");
        ambienteTeste::preparar();
        paginaGravadora::usar();
        QApplication::setQuitOnLastWindowClosed(false);
        const QRect primaria = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(primaria == tela(), qPrintable(QStringLiteral("screen %1x%2").arg(primaria.width()).arg(primaria.height())));

        // The window manager, until it frames a window.
        m_gerenciador = std::make_unique<gerenciadorTeste>();
        QVERIFY2(m_gerenciador->iniciar(kEspera, [](const QWidget* w) { return !moldura(w).isNull(); }),
                 "openbox did not start or frames no window (scripts/install-deps.sh)");

        CarregadorTraducao(QStringLiteral(":/translations/"), QStringLiteral("nelvi"), qApp)
            .carregarTraducoes(QLocale(idioma()));
        QLocale::setDefault(QLocale(idioma()));
        m_vigia = std::make_unique<vigiaMolduras>();
        simConfig cfg;
        cfg.veiculos = 40;  // two clients
        m_j = std::make_unique<janelaSim>(cfg);
        // One client's name as long as the service allows: it widens nothing (veiculoDeClienteLongo).
        m_j->sim->frota().nomearCliente(0, clienteLongo());
        m_j->conf->setIdioma(idioma());
        m_j->conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
        // The first login dialog, looked at before it is answered: framed and settled once the
        // watcher has checked it.
        QVERIFY(m_j->entrar([this](frmLogin* d) {
            principal() = d->parentWidget()->window();
            if (QTest::qWaitFor([this] { return m_vigia->vista("frmLogin"); }, 2 * kEspera))
                m_loginNaAbertura = moldura(d);
        }));
        m_vigia->primeiro();
        principal() = janela();
        for (const simQuadro& q : m_j->sim->recebidos())
            m_daSessao << q.codigo;
        m_j->caixas->respostas.clear();
        m_vigia->fecharModais = true;
    }

    void cleanupTestCase()
    {
        m_j.reset();
        paginaGravadora::parar();
        m_gerenciador.reset();
    }

    // The login dialog as the program opens it, the main window maximised behind it: centred
    // on the screen.
    void loginCentradoNaAbertura()
    {
        QVERIFY2(!m_loginNaAbertura.isNull(), "the login dialog was never framed at start");
        const QPoint desvio = m_loginNaAbertura.center() - tela().center();
        QVERIFY2(std::abs(desvio.x()) <= 1 && std::abs(desvio.y()) <= 1,
                 qPrintable(QStringLiteral("frame %1, %2 px right and %3 px down of the screen's centre")
                                .arg(texto(m_loginNaAbertura)).arg(desvio.x()).arg(desvio.y())));
    }

    // The main window restored the first time is a window of its own: smaller than the screen
    // and centred on it. Moved by the operator partly off the screen, maximised and restored
    // with the title bar's button, it comes back where the operator had it at its size, and
    // stays there while the program lays it out again. (First: its docks shown later make it
    // as wide as the screen.)
    void principalNoLugarDoOperador()
    {
        // Maximised or restored as asked (asked again until the window manager, still busy
        // with the last request, takes it), and there as `lugar` says.
        const auto pedir = [this](bool maximizar, const std::function<bool(const QRect&)>& lugar) {
            return QTest::qWaitFor(
                [&] {
                    const QRect q = moldura(janela());
                    if (janela()->isMaximized() == maximizar && lugar(q))
                        return true;
                    if (janela()->isMaximized() != maximizar)
                        maximizarComoOOperador(janela(), maximizar);
                    return false;
                },
                kEspera);
        };
        // The program has heard the window manager's last word on its window: its contents
        // where the frame holds them.
        const auto emDia = [this] {
            const QRect q = moldura(janela());
            return !q.isNull() && janela()->geometry() == q.marginsRemoved(molduraTela::de(janela()->windowHandle()));
        };
        // Where the window is for the window manager and for the program, for a failed wait.
        const movimentos vistos(janela());
        const auto estado = [&] {
            return QStringLiteral("frame at %1 (maximised for the window manager: %6); the program has it at %2, "
                                  "state %3, least size %4; %5")
                .arg(texto(moldura(janela())), texto(janela()->geometry()))
                .arg(int(janela()->windowState()))
                .arg(tamanho(janela()->minimumSizeHint().expandedTo(janela()->minimumSize())), vistos.resumo())
                .arg(maximizadaNoGerenciador(janela()) ? 1 : 0);
        };
        const auto telaToda = [](const QRect& q) { return q == tela(); };
        QVERIFY2(pedir(true, telaToda), qPrintable(estado()));
        // Centred: where the fitting puts it once the window manager has drawn its frame.
        const auto centrada = [](const QRect& q) {
            const QPoint desvio = q.center() - tela().center();
            return q.width() < tela().width() && q.height() < tela().height() && q.width() * 2 > tela().width()
                   && q.height() * 2 > tela().height() && std::abs(desvio.x()) <= 1 && std::abs(desvio.y()) <= 1;
        };
        QVERIFY2(pedir(false, centrada), qPrintable(QStringLiteral("restored: %1").arg(estado())));
        // Where the fitting put it with the frame known is done and heard before the operator
        // moves it: a place the program still asks for would land after the operator's move.
        QVERIFY2(gerenciadorEmDia() && QTest::qWaitFor(emDia, kEspera) && centrada(moldura(janela())),
                 qPrintable(QStringLiteral("restored, then: %1").arg(estado())));

        // Moved as the window manager and the program see it: the move taken, and its configure
        // event heard by the program. Asked again, a second on, only while the program is in step
        // with a frame elsewhere (the window manager took another place, or none).
        const QPoint alvo(686, 210);
        QElapsedTimer pedido;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (moldura(janela()).topLeft() == alvo)
                             return emDia();
                         if (!pedido.isValid() || (emDia() && pedido.elapsed() > 1000)) {
                             moverComoOOperador(janela(), alvo);
                             pedido.start();
                         }
                         return false;
                     },
                     kEspera),
                 qPrintable(QStringLiteral("moved: %1").arg(estado())));
        QVERIFY2(gerenciadorEmDia() && emDia() && moldura(janela()).topLeft() == alvo && !tela().contains(moldura(janela())),
                 qPrintable(QStringLiteral("moved, then: %1").arg(estado())));
        const QRect doOperador = moldura(janela());
        QVERIFY2(pedir(true, telaToda) && QTest::qWaitFor(emDia, kEspera), qPrintable(estado()));
        QVERIFY2(pedir(false, [&](const QRect& q) { return q == doOperador; }) && QTest::qWaitFor(emDia, kEspera),
                 qPrintable(QStringLiteral("the operator had it at %1; restored: %2").arg(texto(doOperador), estado())));

        // What the program does all along: its layout asked again. Whatever that set on its way
        // (up to the next turn of the loop) the window manager has done once it is in step.
        QCoreApplication::postEvent(janela(), new QEvent(QEvent::LayoutRequest));
        QCoreApplication::processEvents();
        QVERIFY(gerenciadorEmDia());
        QVERIFY2(moldura(janela()) == doOperador, qPrintable(QStringLiteral("moved: %1").arg(estado())));
        QVERIFY(pedir(true, telaToda));
    }

    // The main window, maximised, and the login dialog (answered too soon to be framed while
    // logging in).
    void janelaPrincipal()
    {
        QVERIFY(QTest::qWaitFor([this] { return !m_vigia->pendente(); }, kEspera));
        QVERIFY(janela()->isMaximized());
        QVERIFY(tela().contains(moldura(janela())));
        // Its docks, each shown.
        for (QDockWidget* d : janela()->findChildren<QDockWidget*>())
            d->show();
        QVERIFY(QTest::qWaitFor([this] { return !textosInteiros::ajustandoEm(janela()); }, kEspera));
        const QStringList f = faltas(janela(), moldura(janela()));
        QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
        m_vigia->esquecer("frmLogin");
        janela()->janLogin->show();
        QTRY_VERIFY(m_vigia->vista("frmLogin"));
        janela()->janLogin->hide();
        exigirNenhumAchado();
    }

    // The vehicle window of the grid's first vehicle, as a double click opens it (the one the
    // shortcuts open later: the same contents, the same size).
    void janelaDoVeiculo()
    {
        tabelaMonitor* grade = janela()->monitor;
        grade->setCurrentIndex(grade->model()->index(0, colunaMonitor::Placa));
        janela()->mostrarVeiculo(grade->getVeioidSelecionado());
        QTRY_VERIFY(m_vigia->vista("frmVeiculo"));
        // Its panic pictures show whole.
        for (const QLabel* l : janela()->janVeiculo->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblPixmapPanico")))) {
            const QPixmap* figura = l->pixmap();
            QVERIFY2(figura && !figura->isNull(), qPrintable(nome(l)));
            if (l->isVisible())
                QVERIFY2(l->contentsRect().width() >= figura->width() && l->contentsRect().height() >= figura->height(),
                         qPrintable(QStringLiteral("%1: %2 in %3x%4").arg(nome(l), tamanho(figura->size()))
                                        .arg(l->contentsRect().width()).arg(l->contentsRect().height())));
        }
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // A map window of its own.
    void janelaDeMapa()
    {
        QVERIFY(janela()->actJanelaMapa->isEnabled());
        janela()->actJanelaMapa->trigger();
        QTRY_VERIFY(m_vigia->vista("janelaMapa"));
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // A window placed while the frame is guessed too thin (as before any window of a window
    // manager with thicker frames was seen) is brought inside the screen once it is framed.
    void corrigidaQuandoEmoldurada()
    {
        const QScopedValueRollback<bool> livre(m_vigia->tamanhoLivre, true);
        ajustadorJanelas::suporMoldura(QMargins());
        m_vigia->esquecer("janelaMapa");
        janela()->actJanelaMapa->trigger();
        QTRY_VERIFY(m_vigia->vista("janelaMapa"));
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // The positions report of the selected vehicle (Ctrl+D, a grid row) opens as the other
    // windows do: titled, as wide as its table's headings need within the screen, a page of
    // rows tall, centred on the main window (the watcher's checks), never over the whole screen.
    void relatorioDePosicoes()
    {
        tabelaMonitor* grade = janela()->monitor;
        grade->setCurrentIndex(grade->model()->index(0, colunaMonitor::Placa));
        m_vigia->esquecer("frmRelatorioPosicoes");
        QVERIFY(QMetaObject::invokeMethod(janela()->atalhoUltimasPosicoes, "activated"));
        QTRY_VERIFY(m_vigia->vista("frmRelatorioPosicoes"));
        frmRelatorioPosicoes* r = janela()->janRelatorioPosicoes;
        QVERIFY(!r->windowTitle().isEmpty());
        const QRect q = moldura(r);
        const QMargins m = molduraTela::de(r->windowHandle());
        const int cabe = tela().width() - m.left() - m.right();
        QVERIFY2(r->width() >= std::min(r->sizeHint().width(), cabe) && q.height() < tela().height() * 9 / 10,
                 qPrintable(QStringLiteral("frame %1, its headings need %2 px").arg(texto(q)).arg(r->sizeHint().width())));
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // Every entry of the menus that open windows, twice (each opens again as it opened the
    // first time), every window the main window builds, and every window-wide shortcut.
    void janelasDosMenus()
    {
        QVERIFY(abrirPelosMenus());
        QVERIFY(abrirPelosMenus());
        QList<QPointer<QWidget>> filhas;
        for (QWidget* w : janelasFilhas())
            filhas << w;
        for (QWidget* w : filhas) {
            if (!w || w->isVisible() || qobject_cast<frmLogin*>(w) || w->inherits("frmProgresso"))
                continue;
            const QByteArray classe = w->metaObject()->className();
            m_vigia->esquecer(classe.constData());
            w->show();
            QVERIFY2(QTest::qWaitFor([&] { return m_vigia->vista(classe.constData()); }, kChecada), classe.constData());
            w->close();
        }
        QVERIFY(fecharTodas());
        QCOMPARE(janela()->getEstadoLogin(), 1);  // nothing here logs off
        QVERIFY2(m_vigia->vistas.size() >= 60, qPrintable(m_vigia->vistas.join(' ')));
        exigirNenhumAchado();
    }

    // Every window of the menus once more, the controls an operator uses first used once each
    // as it settles (usarControles): none grows, moves or scrolls sideways for it.
    void primeiroUsoDosControles()
    {
        const QScopedValueRollback<bool> usar(m_vigia->usarControlesAoAbrir, true);
        m_vigia->responder = [this] {
            if (m_j->caixas->respostas.isEmpty())
                m_j->caixas->respostas << QMessageBox::Escape;
        };
        const int usadas = m_vigia->janelasUsadas;
        const bool checadas = abrirPelosMenus();
        m_j->caixas->respostas.clear();
        QVERIFY(checadas);
        QVERIFY2(m_vigia->janelasUsadas - usadas >= 40, qPrintable(QString::number(m_vigia->janelasUsadas - usadas)));
        QCOMPARE(janela()->getEstadoLogin(), 1);  // nothing here logs off
        exigirNenhumAchado();
    }

    // Embarque de Motoristas: on a screen as wide as 1366 px or more the driver table shows
    // every column whole beside the plates and their actions, without scrolling sideways: each
    // column as wide as its texts, the client's name (one of them 150 characters long) on more
    // lines where the room is short, and then the window as wide as the screen lets it be. The
    // client combo sits beside its label; the filter buttons are their icons, named in tool tips.
    void embarqueDeMotoristas()
    {
        frmEmbarqueMultiplosMotoristas* e = janela()->findChild<frmEmbarqueMultiplosMotoristas*>();
        QVERIFY(e);
        m_vigia->esquecer("frmEmbarqueMultiplosMotoristas");
        e->show();
        QTRY_VERIFY(m_vigia->vista("frmEmbarqueMultiplosMotoristas"));
        auto* motoristas = e->findChild<QAbstractScrollArea*>(QStringLiteral("tbwMotoristas"));
        auto* rotulo = e->findChild<QWidget*>(QStringLiteral("lblCliente"));
        auto* cliente = e->findChild<QWidget*>(QStringLiteral("cbCliente"));
        QVERIFY(motoristas && rotulo && cliente);
        auto* tabela = qobject_cast<QTableView*>(motoristas);
        QVERIFY(tabela && tabela->model()->rowCount() > 0);
        const QAbstractItemView* vista = tabela;  // its measures are public there
        if (tela().width() >= 1366) {
            // (The view takes its scroll range a turn after its columns change.)
            QTRY_VERIFY2(tabela->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("scrolls sideways by %1 px (columns %2, view %3)").arg(tabela->horizontalScrollBar()->maximum())
                                    .arg(tabela->horizontalHeader()->length()).arg(tabela->viewport()->width())));
            // (What the view's own delegate asks for each cell, in the rows in view.)
            QStringList cortadas;
            bool quebra = false;
            const int colunaCliente = 7;
            for (int c = 0; c < tabela->model()->columnCount(); ++c)
                if (!tabela->isColumnHidden(c) && c != colunaCliente && tabela->columnWidth(c) < vista->sizeHintForColumn(c))
                    cortadas << QStringLiteral("column \"%1\" %2 px, its texts %3")
                                    .arg(tabela->model()->headerData(c, Qt::Horizontal).toString())
                                    .arg(tabela->columnWidth(c)).arg(vista->sizeHintForColumn(c));
            for (int r = 0; r < tabela->model()->rowCount(); ++r) {
                if (tabela->rowViewportPosition(r) > tabela->viewport()->height())
                    break;
                if (tabela->rowHeight(r) < vista->sizeHintForRow(r))
                    cortadas << QStringLiteral("row %1 %2 px high, its texts %3").arg(r).arg(tabela->rowHeight(r)).arg(vista->sizeHintForRow(r));
                quebra = quebra || tabela->rowHeight(r) > tabela->verticalHeader()->defaultSectionSize();
            }
            QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral("; "))));
            // (1366 px is too narrow for it on one line.)
            QVERIFY2(quebra || tela().width() > 1366, "the long client's name on more lines");
            if (quebra)
                QVERIFY2(moldura(e).width() == tela().width(),
                         qPrintable(QStringLiteral("a name on more lines in a frame of %1").arg(texto(moldura(e)))));
        }
        const int vao = cliente->mapTo(e, QPoint()).x() - rotulo->mapTo(e, QPoint(rotulo->width(), 0)).x();
        QVERIFY2(vao >= 0 && vao <= 12, qPrintable(QStringLiteral("the client combo %1 px right of its label").arg(vao)));
        for (const char* nomeBotao : {"btnPesquisar", "btnLimpar"}) {
            auto* b = e->findChild<QAbstractButton*>(QLatin1String(nomeBotao));
            QVERIFY(b);
            QVERIFY2(b->text().isEmpty() && !b->icon().isNull() && !b->toolTip().isEmpty(), nomeBotao);
        }
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // The driver editor (Cadastro de Motoristas, Adicionar) opens with room for the taller of
    // the countries' document groups: choosing a country, or a document that shows more fields,
    // neither sizes nor moves it, and nothing in it scrolls sideways.
    void editorDeMotoristaPorPais()
    {
        auto* cadastro = janela()->findChild<frmCadMotorista*>();
        QVERIFY(cadastro);
        m_vigia->esquecer("frmCadMotorista");
        cadastro->show();
        QTRY_VERIFY(m_vigia->vista("frmCadMotorista"));
        auto* adicionar = cadastro->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        QVERIFY(adicionar && adicionar->isEnabled());
        // Looked at inside the editor's own loop; closed by the test, not the watcher.
        const QScopedValueRollback<bool> manter(m_vigia->fecharModais, false);
        m_vigia->esquecer("frmMotorista");
        QStringList mudancas;
        bool visto = false;
        QTimer::singleShot(0, this, [&] {
            visto = QTest::qWaitFor([&] { return m_vigia->vista("frmMotorista") && !m_vigia->pendente(); }, kChecada);
            frmMotorista* editor = cadastro->findChild<frmMotorista*>();
            if (!editor)
                return;
            const auto escolher = [&](const char* combo, const QString& entrada) {
                auto* c = editor->findChild<QComboBox*>(QLatin1String(combo));
                const QSize antes = tamanhoDado(editor);
                const QRect lugar = editor->geometry();
                c->setCurrentIndex(c->findText(entrada));
                QCoreApplication::processEvents();
                QTest::qWaitFor([&] { return !textosInteiros::ajustandoEm(editor); }, kEspera);
                QCoreApplication::processEvents();
                const QStringList f = faltas(editor, moldura(editor), editor->property("testeDesenho").toInt());
                if (tamanhoDado(editor) != antes || editor->geometry() != lugar || !f.isEmpty())
                    mudancas << QStringLiteral("%1 \"%2\": %3 at %4, was %5 at %6 %7")
                                    .arg(QLatin1String(combo), entrada, tamanho(tamanhoDado(editor)), texto(editor->geometry()),
                                         tamanho(antes), texto(lugar), f.join(QStringLiteral("; ")));
            };
            if (visto) {
                escolher("cmbPais", QStringLiteral("Brasil"));
                escolher("cmbTpDocBr", QStringLiteral("CNH"));
                escolher("cmbTpDocBr", QStringLiteral("CPF"));
                escolher("cmbPais", QStringLiteral("Argentina"));
                escolher("cmbPais", QStringLiteral("Brasil"));
                escolher("cmbPais", frmMotorista::tr("Selecione..."));
            }
            editor->reject();
        });
        adicionar->click();
        QVERIFY2(visto, "the driver editor was never checked");
        QVERIFY2(mudancas.isEmpty(), qPrintable(mudancas.join('\n')));
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // Cadastro de Grupo de Comandos keeps the size it opened at when a chosen group or
    // "Adicionar" brings its rows, which show whole, and opens at it again.
    void grupoDeComandosComLinhas()
    {
        auto* g = janela()->findChild<frmCadGrupoComando*>();
        QVERIFY(g);
        m_vigia->esquecer("frmCadGrupoComando");
        g->show();
        QTRY_VERIFY(m_vigia->vista("frmCadGrupoComando"));
        const QSize aberta = g->size();
        auto* lista = g->findChild<QListWidget*>(QStringLiteral("lstwGrupoComando"));
        auto* linhas = g->findChild<QWidget*>(QStringLiteral("linhas"));
        QVERIFY(lista && lista->count() > 0 && linhas);
        auto* area = qobject_cast<QScrollArea*>(linhas->parentWidget()->parentWidget());
        QVERIFY(area);
        const auto semMudar = [&](const char* passo) {
            QTRY_VERIFY(!textosInteiros::ajustandoEm(g));
            QCoreApplication::processEvents();
            QVERIFY2(g->size() == aberta, qPrintable(QStringLiteral("%1: %2, opened at %3").arg(QLatin1String(passo), tamanho(g->size()), tamanho(aberta))));
            QVERIFY2(area->horizontalScrollBar()->maximum() == 0, passo);
        };
        lista->setCurrentRow(0);
        semMudar("a group chosen");
        g->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        semMudar("Adicionar");
        g->close();
        QVERIFY(QTest::qWaitFor(fechadasRetiradas, kEspera));
        m_vigia->esquecer("frmCadGrupoComando");
        g->show();
        QTRY_VERIFY(m_vigia->vista("frmCadGrupoComando"));
        QCOMPARE(g->size(), aberta);
        QVERIFY(fecharTodas());
        exigirNenhumAchado();
    }

    // The vehicle window keeps its size whatever the customer's name: a name of 150 characters
    // shows cut, ending in "…", whole in the field's tool tip, and the next vehicle opens at the
    // same size.
    void veiculoDeClienteLongo()
    {
        tabelaMonitor* grade = janela()->monitor;
        uint32_t longo = 0;
        for (const dadosCliente& c : m_j->conf->getClientes())
            if (c.getClinome() == clienteLongo())
                longo = c.getClioid();
        QVERIFY2(longo, "the long-named client in the session");
        uint32_t doLongo = 0, curto = 0;
        for (int r = 0; r < grade->model()->rowCount() && (!doLongo || !curto); ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            const dadosVeiculo v = m_j->conf->getVeiculo(grade->getVeioidSelecionado());
            (v.getVeiclioid() == longo ? doLongo : curto) = v.getVeioid();
        }
        QVERIFY2(doLongo && curto, "a vehicle of the long-named client and one of another");
        frmVeiculo* jv = janela()->janVeiculo;
        QSize tamanhos[3];
        const uint32_t ordem[3] = {curto, doLongo, curto};
        for (int i = 0; i < 3; ++i) {
            m_vigia->esquecer("frmVeiculo");
            janela()->mostrarVeiculo(ordem[i]);
            QTRY_VERIFY(m_vigia->vista("frmVeiculo"));
            tamanhos[i] = jv->size();
            auto* campo = jv->findChild<QLineEdit*>(QStringLiteral("ledtCliente"));
            QVERIFY(campo);
            if (ordem[i] == doLongo) {
                QCOMPARE(campo->text(), clienteLongo());
                QCOMPARE(campo->toolTip(), clienteLongo());
                QCOMPARE(campo->cursorPosition(), 0);  // its start in view
            } else {
                QVERIFY(campo->toolTip().isEmpty());
            }
            // A cut name ends in "…"; a whole one does not.
            const auto* sinal = campo->findChild<QLabel*>(QStringLiteral("reticencias"));
            QCOMPARE(sinal && sinal->isVisible(), ordem[i] == doLongo);
            QVERIFY(fecharTodas());
        }
        QCOMPARE(tamanhos[1], tamanhos[0]);
        QCOMPARE(tamanhos[2], tamanhos[0]);
        exigirNenhumAchado();
    }

    // Every window again with the lists it asks slow to come, then refused: each opens at the
    // size it first opened at with its lists in, and keeps it when they come late or fail.
    void janelasComListasLentasOuRecusadas()
    {
        QSet<uint16_t> codigos;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (!m_daSessao.contains(q.codigo))
                codigos << q.codigo;
        QVERIFY(!codigos.isEmpty());
        for (const uint16_t c : qAsConst(codigos))
            m_j->sim->roteiroAtrasar(c, 1500);
        const int carregando = m_vigia->vistasCarregando;
        QVERIFY(abrirPelosMenus());
        QVERIFY2(m_vigia->vistasCarregando - carregando >= 20, qPrintable(QString::number(m_vigia->vistasCarregando - carregando)));
        for (const uint16_t c : qAsConst(codigos))
            m_j->sim->roteiroRecusar(c, QStringLiteral("Recusado pelo teste"));
        const int falhas = m_vigia->vistasFalhas;
        QVERIFY(abrirPelosMenus());
        QVERIFY2(m_vigia->vistasFalhas - falhas >= 20, qPrintable(QString::number(m_vigia->vistasFalhas - falhas)));
        for (const uint16_t c : qAsConst(codigos))
            m_j->sim->roteiroLimpar(c);
        QCOMPARE(janela()->getEstadoLogin(), 1);
        exigirNenhumAchado();
    }

    // The parameter dialogs of the grid's function menu, for a vehicle of each kind of terminal.
    void dialogosDoMenuDeFuncoes()
    {
        tabelaMonitor* grade = janela()->monitor;
        QSet<QPair<int, int>> tipos;
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            const dadosVeiculo v = m_j->conf->getVeiculo(grade->getVeioidSelecionado());
            const QPair<int, int> tipo(v.getVeiEquipModelo(), v.getVeiEquipClasse());
            if (v.getVeioid() == 0 || tipos.contains(tipo))
                continue;
            tipos << tipo;
            std::unique_ptr<sMenuDeFuncoes> menu(sMenuDeFuncoes::montar(grade, m_j->conf.get(), v));
            QList<QAction*> acoes = menu->actions();
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                if (a->menu()) {
                    acoes << a->menu()->actions();
                    continue;
                }
                if (!a->isSeparator() && a->isEnabled())
                    a->trigger();
            }
            QVERIFY(fecharTodas());
        }
        QVERIFY(!tipos.isEmpty());
        exigirNenhumAchado();
    }

    // The vehicles of the most rows the simulator makes, taken from its own generator (a fleet
    // of 3000, as `nelvi-sim --vehicles 3000` makes): every accessory row, the most sensors,
    // the most actuators. Each comes to the session as the service sends a vehicle and its
    // position; from 1366x768 on, the window shows its data page whole, scrolling neither way.
    void veiculosMaisEquipados()
    {
        const simFrota frota(3000, 1, 0, simRelogio::agora());
        const auto quantos = [](const auto& codigos) {
            return int(std::count_if(codigos.begin(), codigos.end(), [](uint8_t c) { return c != 0; }));
        };
        // The rows of the accessories (keyboard, serial accessory, satellite), the sensors and
        // the actuators (the block included), and the most of each the generator gives.
        const std::function<int(const simVeiculo&)> linhas[] = {
            [](const simVeiculo& v) { return int(v.serial0 != 0) + int(v.serial1 != 0) + int(v.satelital != 0); },
            [&](const simVeiculo& v) { return quantos(v.sensores); },
            [&](const simVeiculo& v) { return quantos(v.atuadores) + int(v.mpba != 0 || v.portaBloqueio != 0); },
        };
        const int maximos[] = {3, simFrota::kMaxSensores, simFrota::kMaxAtuadores + 1};
        const auto todas = [&](const simVeiculo& v) { return linhas[0](v) + linhas[1](v) + linhas[2](v); };
        QList<int> escolhidos;
        for (int k = 0; k < 3; ++k) {
            int melhor = 0;
            for (int i = 1; i < frota.veiculos().size(); ++i) {
                const simVeiculo &v = frota.veiculos()[i], &m = frota.veiculos()[melhor];
                if (std::make_pair(linhas[k](v), todas(v)) > std::make_pair(linhas[k](m), todas(m)))
                    melhor = i;
            }
            QCOMPARE(linhas[k](frota.veiculos()[melhor]), maximos[k]);
            if (!escolhidos.contains(melhor))
                escolhidos << melhor;
        }
        const uint32_t cliente = m_j->conf->getClientes().first().getClioid();
        frmVeiculo* jv = janela()->janVeiculo;
        for (const int i : qAsConst(escolhidos)) {
            simVeiculo v = frota.veiculos()[i];
            simPosicao p = frota.posicoes()[i];
            v.id = p.veiculo = uint32_t(100000 + i);  // a vehicle the session does not have
            v.cliente = cliente;
            const QString quem = QStringLiteral("%1 (%2, %3, %4 rows)")
                                     .arg(v.placa).arg(linhas[0](v)).arg(linhas[1](v)).arg(linhas[2](v));
            QVERIFY(m_j->sim->enviarEventoSessao(2, simFrota::linhaVeiculo(v)) != 0);
            QVERIFY(m_j->sim->enviarEventoSessao(5, simFrota::linhaPosicao(p)) != 0);
            QTRY_COMPARE(m_j->conf->getVeiculo_posicao(v.id).getVeipveioid(), v.id);
            m_vigia->esquecer("frmVeiculo");
            janela()->mostrarVeiculo(v.id);
            QTRY_VERIFY(m_vigia->vista("frmVeiculo"));
            QCOMPARE(jv->findChild<QLineEdit*>(QStringLiteral("ledtPlaca"))->text(), v.placa);
            const QScrollArea* area = jv->findChild<QWidget*>(QStringLiteral("tabDados"))->findChild<QScrollArea*>();
            QVERIFY(area);
            QVERIFY(QTest::qWaitFor([&] { return !textosInteiros::ajustandoEm(jv); }, kEspera));
            if (tela().height() >= 768)
                QVERIFY2(area->verticalScrollBar()->maximum() == 0 && area->horizontalScrollBar()->maximum() == 0,
                         qPrintable(QStringLiteral("%1: the window %2x%3 scrolls %4 px down, %5 px across")
                                        .arg(quem).arg(jv->width()).arg(jv->height())
                                        .arg(area->verticalScrollBar()->maximum())
                                        .arg(area->horizontalScrollBar()->maximum())));
            QVERIFY(fecharTodas());
        }
        exigirNenhumAchado();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestMolduras t;
    return QTest::qExec(&t, argc, argv);
}

#include "moldura_janelas.moc"
