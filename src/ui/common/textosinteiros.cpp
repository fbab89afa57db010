#include "ui/common/textosinteiros.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVector>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "base/turnolaco.h"
#include "platform/areatela.h"
#include "ui/common/ajudantewidget.h"
#include "ui/common/ajustadorjanelas.h"

namespace {

const char* const kDispensa = "textosInteirosDispensa";

constexpr int kLinhasPorMedida = 2000;  // rows one fill has measured at most
constexpr int kFatiaMs = 6;             // what a measure takes from a pass of the loop
constexpr int kEntradasCombo = 1000;    // entries of a combo measured at most
constexpr int kAdiarMs = 1;             // a measure left for the next pass
constexpr int kLinhasAoAbrir = 200;     // rows measured as a window opens, before it is drawn
// Shares of the screen's width a column, a combo and a field grow to.
constexpr int kColunaPorDez = 9;
constexpr int kComboPorDez = 5;
constexpr int kCampoPorDez = 4;

int larguraTela(const QWidget* w) { return areaTela::disponivel(w).width(); }

// A widget of the toolkit's own dialogs, or one that sizes its texts itself.
bool alheio(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->property(kDispensa).toBool())
            return true;
        if (p->isWindow())
            return qobject_cast<const QFileDialog*>(p) || qobject_cast<const QColorDialog*>(p)
                   || qobject_cast<const QFontDialog*>(p) || qobject_cast<const QMessageBox*>(p)
                   || p->inherits("QPrintDialog") || p->inherits("QPageSetupDialog");
    }
    return false;
}

// The tool tip of a cut item: the whole text where the cell, or the part of it in view, shows
// only part of it.
bool dicaDoItem(QAbstractItemView* vista, QHelpEvent* e, int recuo)
{
    const QModelIndex i = vista->indexAt(e->pos());
    if (!i.isValid() || i.data(Qt::ToolTipRole).isValid())
        return false;
    const QString texto = i.data(Qt::DisplayRole).toString();
    const QRect celula = vista->visualRect(i);
    const int visivel = celula.intersected(vista->viewport()->rect()).width();  // the viewport cuts it too
    if (!texto.isEmpty() && vista->sizeHintForIndex(i).width() + recuo > visivel + 1) {
        QToolTip::showText(e->globalPos(), texto, vista->viewport(), celula);
        return true;
    }
    QToolTip::hideText();
    e->ignore();
    return true;
}

// The sides of the frame the window manager draws: the toolkit's own reading may be an old one.
int larguraMoldura(const QWidget* janela)
{
    const QMargins m = ajustadorJanelas::moldura(janela);
    return m.left() + m.right();
}

// The width `janela`'s contents may take: once it has opened, the size it opened at (a window
// keeps its size; what comes later is cut and shown whole in a tool tip), before that the
// screen's room less the frame.
int larguraLivre(const QWidget* janela)
{
    if (ajustadorJanelas::ajustada(janela))
        return janela->width();
    return areaTela::disponivel(janela).width() - larguraMoldura(janela);
}

// A list or table widened by its columns keeps its own least width here, to give room back.
const char* const kMinimoProprio = "textosInteirosMinimoProprio";

// The least width the layout of `janela` asks now, the latest least width of `w` counted up
// the chain (a layout reads its widgets' sizes again only on its next pass).
int minimoAgora(QWidget* janela, QWidget* w)
{
    // A layout keeps the sizes of the layouts inside it until its next pass: each is told.
    const auto invalidar = [](QLayout* l) {
        l->invalidate();
        for (QLayout* n : l->findChildren<QLayout*>())
            n->invalidate();
    };
    for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (p->layout())
            invalidar(p->layout());
        p->updateGeometry();
    }
    if (janela->layout()) {
        invalidar(janela->layout());
        return janela->minimumSizeHint().width();  // the minimum it gave the window is its last
    }
    return std::max(janela->minimumSizeHint().width(), janela->minimumWidth());
}

// What the least width of `janela` passes its room by, once the lists and tables widened to
// their columns gave back what they took (they scroll sideways instead): those that hold the
// window's width back only.
int devolver(QWidget* janela, int passa)
{
    const int limite = larguraLivre(janela);
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        const QVariant proprio = v->property(kMinimoProprio);
        const int cede = proprio.isValid() ? std::min(passa, v->minimumWidth() - proprio.toInt()) : 0;
        if (cede <= 0)
            continue;
        v->setMinimumWidth(v->minimumWidth() - cede);
        if (const int depois = minimoAgora(janela, v) - limite; depois < passa)
            passa = depois;
        else
            v->setMinimumWidth(v->minimumWidth() + cede);
        if (passa <= 0)
            break;
    }
    return passa;
}

// The resizing form that scrolls around `w` in its window, if any.
QScrollArea* areaDe(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widgetResizable() && area->widget()
                                                      && area->widget()->isAncestorOf(w))
            return area;
    return nullptr;
}

// The least width `w` takes for `alvo`: no more than keeps its window's least width within its
// room (larguraLivre), whichever of its widgets widened first. Lists and tables give back room
// they took for a combo, field or form.
int larguraQueCabe(QWidget* w, int alvo)
{
    QWidget* janela = w->window();
    if (janela == w || alvo <= w->minimumWidth())
        return alvo;
    const int limite = larguraLivre(janela);
    const int antes = w->minimumWidth();
    const QSize tamanho = w->size();
    w->setMinimumWidth(alvo);  // tried: what the window would need
    int passa = minimoAgora(janela, w) - limite;
    // Once the window has opened, only into room its other widgets do not want: a long text
    // does not squeeze its neighbours' texts.
    if (ajustadorJanelas::ajustada(janela))
        passa = std::max(passa, janela->sizeHint().width() - limite);
    else if (passa > 0 && !qobject_cast<QAbstractItemView*>(w))
        passa = devolver(janela, passa);
    // In a form that scrolls, once the window has opened: no wider than the form's room, or
    // the form would scroll sideways for it.
    if (QScrollArea* area = areaDe(w); area && ajustadorJanelas::ajustada(janela))
        passa = std::max(passa, area->widget()->minimumSizeHint().width() - area->viewport()->width());
    w->setMinimumWidth(antes);
    w->resize(tamanho);  // as the trial found it: the caller compares
    minimoAgora(janela, w);
    return passa > 0 ? std::max(antes, alvo - passa) : alvo;
}

// `w` at least `largura` wide, its own least width kept.
void alargar(QWidget* w, int largura)
{
    if (!w->property(kMinimoProprio).isValid())
        w->setProperty(kMinimoProprio, w->minimumWidth());
    w->setMinimumWidth(largura);
    // A scrolling area around `w` on a page not shown hears nothing of it (a hidden layout
    // tells no one): it is told to measure its form again.
    for (QWidget* q = w->parentWidget(); q && !q->isWindow(); q = q->parentWidget())
        if (qobject_cast<QScrollArea*>(q) && !q->isVisible())
            QCoreApplication::postEvent(q, new QEvent(QEvent::LayoutRequest));
}

// ---- tables and trees

class colunasInteiras : public ajudanteWidget
{
public:
    colunasInteiras(QAbstractItemView* vista, QHeaderView* cabecalho)
        : ajudanteWidget(vista), vista(vista), arvore(qobject_cast<QTreeView*>(vista)), cabecalho(cabecalho),
          vpCabecalho(cabecalho->viewport()), proximo(new QTimer(this))
    {
        setObjectName(QStringLiteral("colunasInteiras"));
        proximo->setSingleShot(true);
        proximo->setInterval(0);
        connect(proximo, &QTimer::timeout, this, &colunasInteiras::medir);
        vista->viewport()->installEventFilter(this);
        cabecalho->viewport()->installEventFilter(this);
        connect(cabecalho, &QHeaderView::sectionResized, this, [this](int c, int, int) {
            if (arrastando && !aplicando && servidoInteiro())
                doUsuario.insert(c);
        });
        connect(vista->verticalScrollBar(), &QScrollBar::valueChanged, this, &colunasInteiras::marcarVisiveis);
        if (arvore)
            connect(arvore, &QTreeView::expanded, this, [this](const QModelIndex& i) {
                if (servidoInteiro())
                    marcarFaixa(i, 0, this->vista->model()->rowCount(i) - 1);
            });
        ligarModelo();
        marcarTudo();
    }

    // A hidden window's measure waits for it to show: nothing is under way meanwhile.
    bool pendente() const { return proximo->isActive() || (!fila.isEmpty() && !adiado); }

    // Its window opens: the first rows it holds now are measured at once, so the window opens
    // as wide as they need; the rest in slices, within that width.
    void medirAoAbrir()
    {
        if (!modelo || !servidoInteiro() || (fila.isEmpty() && !proximo->isActive() && !adiado))
            return;
        proximo->stop();
        const int colunas = modelo->columnCount(vista->rootIndex());
        medidas.resize(colunas);
        for (int n = 0; n < kLinhasAoAbrir && !fila.isEmpty(); ++n) {
            const QPersistentModelIndex linha = fila.takeFirst();
            if (!linha.isValid())
                continue;
            for (int c = 0; c < colunas; ++c)
                if (colunaLivre(c))
                    medidas[c] = std::max(medidas[c], largura(linha.sibling(linha.row(), c)));
        }
        adiado = false;
        aplicar();
        if (!fila.isEmpty())
            agendar();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (!servidoInteiro())
            return false;
        if (objeto == vpCabecalho) {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
                arrastando = true;
            else if (e->type() == QEvent::MouseButtonRelease)
                arrastando = false;
            return false;
        }
        if (objeto == janelaVigiada) {
            if (e->type() == QEvent::Show && adiado)
                agendar();
            return false;
        }
        if (e->type() == QEvent::ToolTip)
            return dicaDoItem(vista, static_cast<QHelpEvent*>(e), 0);
        if (e->type() == QEvent::Show) {
            if (modelo != vista->model()) {
                ligarModelo();
                marcarTudo();
            } else if (adiado) {
                agendar();
            }
        }
        return false;
    }

private:
    void ligarModelo()
    {
        if (modelo)
            disconnect(modelo, nullptr, this, nullptr);
        modelo = vista->model();
        if (!modelo)
            return;
        connect(modelo, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& pai, int a, int b) { marcarFaixa(pai, a, b); });
        connect(modelo, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& a, const QModelIndex& b) { marcarFaixa(a.parent(), a.row(), b.row()); });
        connect(modelo, &QAbstractItemModel::modelReset, this, &colunasInteiras::marcarTudo);
        connect(modelo, &QAbstractItemModel::columnsInserted, this, &colunasInteiras::marcarTudo);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, &colunasInteiras::marcarTudo);
        connect(modelo, &QAbstractItemModel::headerDataChanged, this, &colunasInteiras::agendar);
    }

    void agendar()
    {
        if (!proximo->isActive())
            proximo->start();
    }

    // The rows as the view shows them, from the top: the first kLinhasPorMedida of them.
    void marcarTudo()
    {
        if (!servidoInteiro())
            return;
        fila.clear();
        medidas.clear();
        transbordou = false;
        if (modelo) {
            if (arvore) {
                for (QModelIndex i = modelo->index(0, 0, vista->rootIndex()); i.isValid() && fila.size() < kLinhasPorMedida;
                     i = arvore->indexBelow(i))
                    fila << QPersistentModelIndex(i);
            } else {
                const int n = std::min(modelo->rowCount(vista->rootIndex()), kLinhasPorMedida);
                auto* tabela = qobject_cast<QTableView*>(vista);
                for (int v = 0; v < n; ++v) {
                    const int r = tabela ? tabela->verticalHeader()->logicalIndex(v) : v;
                    fila << QPersistentModelIndex(modelo->index(r < 0 ? v : r, 0, vista->rootIndex()));
                }
            }
        }
        agendar();
    }

    void marcarFaixa(const QModelIndex& pai, int primeira, int ultima)
    {
        if (!modelo || ultima < primeira || transbordou || !servidoInteiro())
            return;
        if (pai != vista->rootIndex() && (!arvore || !arvore->isExpanded(pai))) {
            agendar();  // a header or a collapsed branch: nothing shown to measure
            return;
        }
        if (fila.size() + (ultima - primeira + 1) > kLinhasPorMedida) {
            transbordou = true;  // too many to add: the view's first rows are measured instead
            marcarTudo();
            transbordou = true;
            return;
        }
        for (int r = primeira; r <= ultima; ++r) {
            // A row written cell by cell comes once.
            if (!fila.isEmpty() && fila.last().row() == r && fila.last().parent() == pai)
                continue;
            fila << QPersistentModelIndex(modelo->index(r, 0, pai));
        }
        agendar();
    }

    // What scrolls into view is measured as it comes.
    void marcarVisiveis()
    {
        if (!modelo || !servidoInteiro())
            return;
        const QModelIndex topo = vista->indexAt(QPoint(1, 1));
        int n = 0;
        for (QModelIndex i = topo; i.isValid() && n < 200; ++n) {
            if (vista->visualRect(i).top() > vista->viewport()->height())
                break;
            fila << QPersistentModelIndex(i.sibling(i.row(), 0));
            i = arvore ? arvore->indexBelow(i) : i.sibling(i.row() + 1, 0);
        }
        agendar();
    }

    int recuo(const QModelIndex& i) const
    {
        if (!arvore || cabecalho->visualIndex(i.column()) != 0)
            return 0;
        int nivel = arvore->rootIsDecorated() ? 1 : 0;
        for (QModelIndex p = i.parent(); p.isValid() && p != arvore->rootIndex(); p = p.parent())
            ++nivel;
        return nivel * arvore->indentation();
    }

    int largura(const QModelIndex& i) const
    {
        int w = vista->sizeHintForIndex(i).width() + recuo(i);
        if (QWidget* editor = vista->indexWidget(i))
            w = std::max({w, editor->sizeHint().width(), editor->minimumWidth()});
        if (auto* tabela = qobject_cast<QTableView*>(vista); tabela && tabela->showGrid())
            ++w;
        return w;
    }

    // The last section the header shows: the one it stretches.
    bool ultimaVisivel(int c) const
    {
        for (int v = cabecalho->count() - 1; v >= 0; --v) {
            const int l = cabecalho->logicalIndex(v);
            if (!cabecalho->isSectionHidden(l))
                return l == c;
        }
        return false;
    }

    // A column the user did not size, sized by hand or stretched: a column sized to its
    // contents by the header, or fixed, is left to the header.
    bool colunaLivre(int c) const
    {
        if (cabecalho->isSectionHidden(c) || doUsuario.contains(c))
            return false;
        const QHeaderView::ResizeMode modo = cabecalho->sectionResizeMode(c);
        return modo == QHeaderView::Interactive || modo == QHeaderView::Stretch
               || (cabecalho->stretchLastSection() && ultimaVisivel(c));
    }

    // A slice of rows per pass; the widths are set once the rows are all measured.
    void medir()
    {
        if (!modelo || !servidoInteiro())
            return;
        // Measured once its window shows. A view on a page not shown (another tab) is measured
        // with the window all the same: the pages share the window's width, so the window opens
        // as wide as its widest page needs, whichever page it opens on.
        adiado = !vista->window()->isVisible();
        if (adiado && janelaVigiada != vista->window()) {
            if (janelaVigiada)
                janelaVigiada->removeEventFilter(this);
            janelaVigiada = vista->window();
            janelaVigiada->installEventFilter(this);
        }
        if (adiado)
            return;
        const int colunas = modelo->columnCount(vista->rootIndex());
        medidas.resize(colunas);
        auto turno = turnoLaco::emMs(kFatiaMs);
        while (!fila.isEmpty() && turno.resta()) {
            const QPersistentModelIndex linha = fila.takeFirst();
            if (!linha.isValid())
                continue;
            for (int c = 0; c < colunas; ++c) {
                if (colunaLivre(c))
                    medidas[c] = std::max(medidas[c], largura(linha.sibling(linha.row(), c)));
            }
        }
        if (!fila.isEmpty()) {
            proximo->start();
            return;
        }
        aplicar();
    }

    void aplicar()
    {
        const int maximo = larguraTela(vista) * kColunaPorDez / 10;
        const auto alvoDe = [&](int c) {
            return std::min(maximo, std::max(medidas[c], cabecalho->isHidden() ? 0 : cabecalho->sectionSizeHint(c)));
        };
        const auto esticada = [this](int c) {
            return cabecalho->sectionResizeMode(c) == QHeaderView::Stretch
                   || (cabecalho->stretchLastSection() && ultimaVisivel(c));
        };
        // In a window that has opened, a column widened takes its room from the stretched ones
        // (the window keeps its width): they keep what they have.
        QVector<int> antes(medidas.size());
        bool alarga = false;
        for (int c = 0; c < medidas.size(); ++c) {
            antes[c] = cabecalho->sectionSize(c);
            alarga = alarga || (colunaLivre(c) && antes[c] < alvoDe(c));
        }
        const bool aberta = vista->isVisible() && ajustadorJanelas::ajustada(vista->window());
        const bool fixarEsticadas = alarga && aberta;
        const auto dica = [this](int c) { return cabecalho->isHidden() ? 0 : cabecalho->sectionSizeHint(c); };
        // (The view's room, less the vertical bar its rows call for, shown yet or not.)
        const QScrollBar* barra = vista->verticalScrollBar();
        const bool semBarra = !barra->isVisibleTo(vista) && vista->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                              && linhasPassam();
        const int sala = vista->viewport()->width() - (semBarra ? barra->sizeHint().width() : 0);
        // In a window that has opened, the columns together end where the view does: a column
        // grows only into the room the others leave, the widest giving way first, and what is
        // longer than its share is cut, whole in its tool tip. The view never scrolls sideways
        // for what it holds (only for widths the window itself set).
        QVector<int> teto(medidas.size(), std::numeric_limits<int>::max());
        if (aberta) {
            int livre = sala;
            // A column that wraps its texts in what the others leave it counts only its header.
            const QVariant cede = vista->property("textosInteirosCede");
            // What each column wants, and what it keeps whatever the others want: its width
            // (the last one, which takes what is left, its header).
            QVector<int> quer(medidas.size(), 0), piso(medidas.size(), 0);
            for (int c = 0; c < medidas.size(); ++c) {
                if (cabecalho->isSectionHidden(c))
                    continue;
                if (!colunaLivre(c)) {
                    livre -= cede.isValid() && cede.toInt() == c ? dica(c) : antes[c];
                    continue;
                }
                piso[c] = ultimaVisivel(c) ? dica(c) : std::max(antes[c], dica(c));
                quer[c] = std::max(piso[c], ultimaVisivel(c) ? alvoDe(c) : std::max(antes[c], alvoDe(c)));
            }
            const auto ocupa = [&](int limite) {
                int soma = 0;
                for (int c = 0; c < medidas.size(); ++c)
                    if (quer[c] > 0)
                        soma += std::max(piso[c], std::min(quer[c], limite));
                return soma;
            };
            const int maior = *std::max_element(quer.cbegin(), quer.cend());
            if (ocupa(maior) > livre) {
                int baixo = 0, alto = maior;
                while (baixo < alto) {
                    const int meio = (baixo + alto + 1) / 2;
                    if (ocupa(meio) <= livre)
                        baixo = meio;
                    else
                        alto = meio - 1;
                }
                teto.fill(baixo);
            }
        }
        aplicando = true;
        int total = 0;
        for (int c = 0; c < medidas.size(); ++c) {
            if (!colunaLivre(c)) {
                total += cabecalho->isSectionHidden(c) ? 0 : cabecalho->sectionSize(c);
                continue;
            }
            int alvo = fixarEsticadas && esticada(c) ? std::max(alvoDe(c), antes[c]) : alvoDe(c);
            bool encolher = false;
            if (!ultimaVisivel(c)) {
                alvo = std::max({std::min(alvo, teto[c]), std::min(alvo, antes[c]), std::min(alvo, dica(c))});
            } else if (aberta) {
                // In a window that has opened, the last column ends where the view does while
                // the view has room for its header: a longer text is cut, whole in its tool
                // tip; a stretched one fills the view to its edge.
                const int resta = sala - cabecalho->sectionPosition(c);
                const int agora = cabecalho->sectionSize(c);
                if (resta < dica(c)) {
                } else if (esticada(c) && !fixarEsticadas) {
                    alvo = std::min(alvo, std::max(resta, agora));  // the header stretches it
                } else {
                    alvo = esticada(c) ? resta : std::min(std::max(alvo, agora), resta);
                    encolher = alvo < agora;
                }
            }
            if (cabecalho->sectionSize(c) < alvo || encolher || (fixarEsticadas && esticada(c))) {
                // A stretched column ends where the view does: it is sized from here on.
                if (cabecalho->stretchLastSection() && ultimaVisivel(c))
                    cabecalho->setStretchLastSection(false);
                if (cabecalho->sectionResizeMode(c) != QHeaderView::Interactive)
                    cabecalho->setSectionResizeMode(c, QHeaderView::Interactive);
                cabecalho->resizeSection(c, alvo);
            }
            // A stretched column takes what the view has left: it needs only its texts.
            total += esticada(c) ? alvo : std::max(alvo, cabecalho->sectionSize(c));
        }
        aplicando = false;
        transbordou = false;
        medidas.clear();
        // The view asks for the room its columns take, as much as the window can give it with
        // its other widgets as they are: the screen's before the window opens, the window's own
        // after (the rest scrolls sideways).
        QWidget* janela = vista->window();
        // A page not shown has no width of its own: it asks for its columns' room, within the
        // window's; the window's layout gives it that as it opens.
        if (!vista->isVisible()) {
            const int quer = std::min(total + beirada(), larguraTela(vista) * kColunaPorDez / 10);
            if (janela != vista && quer > vista->minimumWidth())
                if (const int cabe = larguraQueCabe(vista, quer); cabe > vista->minimumWidth())
                    alargar(vista, cabe);
            return;
        }
        // The widths below are the layout's as it stands now, not as it was before a resize.
        if (janela->isVisible() && janela->layout())
            janela->layout()->activate();
        const int quer = total + beirada();
        if (janela == vista || !janela->isVisible() || quer <= vista->width())
            return;
        const int minimo = std::min(quer, larguraLivre(janela) - (janela->width() - vista->width()));
        if (minimo <= vista->width())
            return;
        if (const int cabe = larguraQueCabe(vista, minimo); cabe > vista->minimumWidth())
            alargar(vista, cabe);
    }

    // What the view takes beside its columns: its frame, the row numbers, and the vertical bar
    // wherever its rows are taller than it, shown yet or not (the toolkit shows it a turn later:
    // counted only once shown, a window reopened with its rows would be wider by it), and as its
    // window opens (its rows come later, and the window keeps the width it opens at).
    int beirada() const
    {
        int b = 2 * vista->frameWidth();
        auto* tabela = qobject_cast<QTableView*>(vista);
        if (tabela && !tabela->verticalHeader()->isHidden())
            b += std::max(tabela->verticalHeader()->minimumWidth(), tabela->verticalHeader()->sizeHint().width());
        const QScrollBar* barra = vista->verticalScrollBar();
        const Qt::ScrollBarPolicy politica = vista->verticalScrollBarPolicy();
        if (politica == Qt::ScrollBarAlwaysOn
            || (politica == Qt::ScrollBarAsNeeded
                && (barra->isVisibleTo(vista) || !ajustadorJanelas::ajustada(vista->window()) || linhasPassam())))
            b += barra->sizeHint().width();
        return b;
    }

    // The rows the view shows are taller than its room for them.
    bool linhasPassam() const
    {
        const int altura = vista->viewport()->height();
        if (auto* tabela = qobject_cast<QTableView*>(vista))
            return tabela->verticalHeader()->length() > altura;
        int soma = 0;
        if (arvore && modelo)
            for (QModelIndex i = modelo->index(0, 0, vista->rootIndex()); i.isValid() && soma <= altura;
                 i = arvore->indexBelow(i))
                soma += std::max(1, arvore->visualRect(i).height() > 0 ? arvore->visualRect(i).height()
                                                                        : arvore->sizeHintForIndex(i).height());
        return soma > altura;
    }

    QAbstractItemView* vista;
    QTreeView* arvore;
    QHeaderView* cabecalho;
    QObject* const vpCabecalho;
    QTimer* proximo;
    QPointer<QAbstractItemModel> modelo;
    QList<QPersistentModelIndex> fila;
    QVector<int> medidas;
    QSet<int> doUsuario;  // columns the operator sized: left as they are
    bool arrastando = false;
    bool aplicando = false;
    bool transbordou = false;
    bool adiado = false;
    QPointer<QWidget> janelaVigiada;  // shows the hidden window a measure waits for
};

// ---- lists: they scroll to a long text; a cut one shows in a tool tip

class dicaLista : public ajudanteWidget
{
public:
    explicit dicaLista(QListView* lista) : ajudanteWidget(lista), lista(lista) { lista->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::ToolTip && servidoInteiro() && dicaDoItem(lista, static_cast<QHelpEvent*>(e), 0);
    }

private:
    QListView* lista;
};

// ---- combos

class comboInteiro : public ajudanteWidget
{
public:
    // Its window opens: sized to its entries now, before the window is.
    void medirAoAbrir()
    {
        if (modelo != combo->model())
            ligarModelo();
        proximo->stop();
        medir();
    }

    explicit comboInteiro(QComboBox* combo)
        : ajudanteWidget(combo), combo(combo), dicaPropria(combo->toolTip()), proximo(new QTimer(this))
    {
        setObjectName(QStringLiteral("comboInteiro"));
        proximo->setSingleShot(true);
        proximo->setInterval(0);
        connect(proximo, &QTimer::timeout, this, &comboInteiro::medir);
        ligarModelo();
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &comboInteiro::dica);
        combo->installEventFilter(this);
        // A combo sized to its entries asks for its longest one whole: one long name would make
        // its window as wide as the screen. Past its share of the screen it elides, with the
        // whole entry in its tool tip.
        if (combo->maximumWidth() == QWIDGETSIZE_MAX)
            combo->setMaximumWidth(larguraTela(combo) * kComboPorDez / 10);
        proximo->start();
    }

    bool pendente() const { return proximo->isActive(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!servidoInteiro())
            return false;
        if ((e->type() == QEvent::Show || e->type() == QEvent::FontChange) && modelo != combo->model()) {
            ligarModelo();
            proximo->start();
        }
        if (e->type() == QEvent::Resize)
            dica();
        // The list opens from a click or a key: made now if it was not, as wide as the entries.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            alargarLista(combo->view());
        return false;
    }

private:
    // The open list as wide as its entries, within the screen. Made only when it opens: the
    // toolkit builds a combo's list (a window of its own) the first time it is asked for, and a
    // window with a chooser in each of hundreds of rows would build them all as it opens.
    void alargarLista(QAbstractItemView* lista)
    {
        if (!lista || maiorEntrada <= 0)
            return;
        const int largura = std::min(maiorEntrada + 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width() + 12,
                                     larguraTela(combo) * kColunaPorDez / 10);
        if (largura > lista->minimumWidth())
            lista->setMinimumWidth(largura);
    }

    // The combo's list if the toolkit has made it.
    QAbstractItemView* listaFeita() const
    {
        for (QObject* o : combo->children())
            if (o->inherits("QComboBoxPrivateContainer"))
                return o->findChild<QAbstractItemView*>();
        return nullptr;
    }

    void ligarModelo()
    {
        if (modelo)
            disconnect(modelo, nullptr, this, nullptr);
        modelo = combo->model();
        if (!modelo)
            return;
        const auto agendar = [this] {
            if (!proximo->isActive())
                proximo->start();
        };
        connect(modelo, &QAbstractItemModel::rowsInserted, this, agendar);
        connect(modelo, &QAbstractItemModel::modelReset, this, agendar);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, agendar);
        connect(modelo, &QAbstractItemModel::dataChanged, this, agendar);
    }

    int larguraTexto(int i) const
    {
        const QIcon icone = combo->itemIcon(i);
        return combo->fontMetrics().horizontalAdvance(combo->itemText(i))
               + (icone.isNull() ? 0 : combo->iconSize().width() + 4);
    }

    // Only a combo sized on its first show: the others chose their width.
    void medir()
    {
        if (!servidoInteiro())
            return;
        // A window that fills a chooser per row has hundreds due in one pass: a few each pass.
        if (turnoLaco::gastoNoPasse() >= kFatiaMs * 1000 * 1000) {
            proximo->start(kAdiarMs);
            return;
        }
        proximo->setInterval(0);
        const auto turno = turnoLaco::emMs(kFatiaMs);  // what it spends counts in the pass
        if (combo->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow) {
            dica();
            return;
        }
        const int n = std::min(combo->count(), kEntradasCombo);
        int maior = 0;
        for (int i = 0; i < n; ++i)
            maior = std::max(maior, larguraTexto(i));
        if (combo->currentIndex() >= n)
            maior = std::max(maior, larguraTexto(combo->currentIndex()));
        QStyleOptionComboBox opcao;
        opcao.initFrom(combo);
        opcao.editable = combo->isEditable();
        opcao.frame = combo->hasFrame();
        const QSize conteudo(maior, std::max(qCeil(QFontMetricsF(combo->fontMetrics()).height()), 14) + 2);
        const int tela = larguraTela(combo);
        const int alvo = std::min(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, conteudo, combo).width(),
                                  tela * kComboPorDez / 10);
        const int cabe = larguraQueCabe(combo, alvo);
        // Filled before its first show, the toolkit sized it to its widest entry, the screen
        // aside: its least width is this one.
        const bool largoDemais = combo->minimumWidth() == 0 && combo->minimumSizeHint().width() > cabe;
        if (cabe > combo->minimumWidth() && (!combo->isVisible() || cabe > combo->width() || largoDemais))
            alargar(combo, cabe);
        // The open list as wide as its entries, within the screen.
        maiorEntrada = maior;
        alargarLista(listaFeita());
        dica();
    }

    // The whole entry in a tool tip while the combo shows only part of it.
    void dica()
    {
        if (!dicaPropria.isEmpty() || !servidoInteiro())
            return;
        QStyleOptionComboBox opcao;
        opcao.initFrom(combo);
        const QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo);
        const QString texto = combo->currentText();
        const bool cortado = combo->fontMetrics().horizontalAdvance(texto) > area.width();
        combo->setToolTip(cortado ? texto : QString());
    }

    QComboBox* combo;
    const QString dicaPropria;
    QTimer* proximo;
    QPointer<QAbstractItemModel> modelo;
    int maiorEntrada = 0;  // the widest entry's text, which the open list shows whole
};

// ---- fields

class campoInteiro : public ajudanteWidget
{
public:
    explicit campoInteiro(QLineEdit* campo) : ajudanteWidget(campo), campo(campo), dicaPropria(campo->toolTip())
    {
        campo->installEventFilter(this);
        connect(campo, &QLineEdit::textChanged, this, [this] {
            if (servidoInteiro() && !this->campo->hasFocus())
                caber(this->campo->displayText());
            else if (servidoInteiro())
                dica();
        });
        caber(campo->displayText());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Resize || t == QEvent::FocusIn || t == QEvent::FocusOut || t == QEvent::ReadOnlyChange
             || t == QEvent::PaletteChange)
            && servidoInteiro())
            dica();
        return false;
    }

private:
    // What the field holds, or the whole mask, fits without scrolling where its window has
    // room; what does not shows from its start, whole in a tool tip.
    void caber(const QString& texto)
    {
        QString medida = texto;
        if (!campo->inputMask().isEmpty()) {
            const QString mascara = campo->inputMask().section(QLatin1Char(';'), 0, 0);
            QString cheia;
            for (const QChar c : mascara)
                cheia += QStringLiteral("09#AaNnXxHhBbDd").contains(c) ? QLatin1Char('0') : c;
            if (cheia.size() > medida.size())
                medida = cheia;
        }
        if (medida.isEmpty()) {
            dica();
            return;
        }
        QStyleOptionFrame opcao;
        opcao.initFrom(campo);
        opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
        const QMargins m = campo->textMargins();
        const int texto0 = campo->fontMetrics().horizontalAdvance(medida) + m.left() + m.right() + 2 * 2 + 1;
        const QSize quer = campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto0, campo->height()), campo);
        const int alvo = larguraQueCabe(campo, std::min(quer.width(), larguraTela(campo) * kCampoPorDez / 10));
        // Before its first layout a field has no width of its own yet: its least one is set.
        if (alvo > campo->minimumWidth() && !(campo->isVisible() && alvo <= campo->width())) {
            if (campo->maximumWidth() < alvo)
                campo->setMaximumWidth(alvo);
            alargar(campo, alvo);
        }
        // A field that only shows: from its start (where an edited one keeps the operator's
        // cursor).
        if (campo->isReadOnly() && !texto.isEmpty())
            campo->setCursorPosition(0);
        dica();
    }

    // The whole text in a tool tip while the field shows only part of it (never a hidden one).
    void dica()
    {
        if (!servidoInteiro())
            return;
        QStyleOptionFrame opcao;
        opcao.initFrom(campo);
        const QRect conteudo = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo);
        const int area = conteudo.width() - campo->textMargins().left() - campo->textMargins().right() - 4;
        const QString texto = campo->displayText();
        const bool cortado = campo->echoMode() == QLineEdit::Normal && campo->fontMetrics().horizontalAdvance(texto) > area;
        reticencias(cortado, conteudo);
        if (!dicaPropria.isEmpty())
            return;
        if (campo->toolTip() != (cortado ? texto : QString()))
            campo->setToolTip(cortado ? texto : QString());
    }

    // A field that only shows, cut, ends in "…" while the operator is not in it: there is more,
    // whole in its tool tip.
    void reticencias(bool cortado, const QRect& conteudo)
    {
        if (!(cortado && campo->isReadOnly() && !campo->hasFocus())) {
            if (sinal)
                sinal->hide();
            return;
        }
        if (!sinal) {
            sinal = new QLabel(QStringLiteral("\u2026"), campo);
            sinal->setObjectName(QStringLiteral("reticencias"));
            sinal->setAutoFillBackground(true);
            sinal->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        QPalette cores = sinal->palette();
        cores.setColor(QPalette::Window, campo->palette().color(QPalette::Base));
        cores.setColor(QPalette::WindowText, campo->palette().color(QPalette::Text));
        sinal->setPalette(cores);
        sinal->setFont(campo->font());
        const int largura = campo->fontMetrics().horizontalAdvance(sinal->text()) + 4;
        sinal->setGeometry(conteudo.right() - largura - campo->textMargins().right(), conteudo.top(), largura, conteudo.height());
        sinal->show();
        sinal->raise();
    }

    QLineEdit* campo;
    const QString dicaPropria;
    QPointer<QLabel> sinal;  // the "…" of a cut field that only shows
};

// ---- forms that scroll: up and down where the screen is short, never sideways while it has
// room (a vertical bar beside the form takes its width from the form, not from its texts)

class rolagemInteira : public ajudanteWidget
{
public:
    explicit rolagemInteira(QScrollArea* area) : ajudanteWidget(area), area(area)
    {
        setObjectName(QStringLiteral("rolagemInteira"));
        area->installEventFilter(this);
        area->verticalScrollBar()->installEventFilter(this);
        adiar();
    }

    bool pendente() const { return agendada; }

    // Its window opens: measured now, before the window is sized.
    void medirAoAbrir()
    {
        if (agendada && servidoInteiro())
            caber();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide || t == QEvent::LayoutRequest)
            adiar();
        return false;
    }

private:
    void adiar()
    {
        if (agendada)
            return;
        agendada = true;
        QTimer::singleShot(0, this, [this] {
            agendada = false;
            caber();
        });
    }

    // The area at least as wide as its form's least width with the vertical bar beside it.
    void caber()
    {
        if (!servidoInteiro())
            return;
        QWidget* forma = area->widget();
        QWidget* janela = area->window();
        // A page not shown is measured with its window, which opens as wide as its widest page.
        if (!forma || janela == area)
            return;
        const bool oculta = !area->isVisible();
        if (oculta) {
            QWidget* pagina = paginaOculta(area);
            QWidget* pilha = pagina ? pagina->parentWidget() : nullptr;
            if (!pilha || !area->isVisibleTo(pagina))
                return;
            // Measured once the stack shows, with the height its pages get.
            if (pilha != pilhaVigiada) {
                pilha->installEventFilter(this);
                pilhaVigiada = pilha;
            }
            if (!pilha->isVisible())
                return;
        }
        if (forma != vigiada) {
            forma->installEventFilter(this);
            vigiada = forma;
        }
        const QScrollBar* barra = area->verticalScrollBar();
        const Qt::ScrollBarPolicy politica = area->verticalScrollBarPolicy();
        // The bar counts where the form is taller than the area, not where the toolkit shows it
        // on the way (an area just shown, not yet laid out, shows it a moment).
        const int alto = oculta ? alturaOculta(area) : area->maximumViewportSize().height();
        const bool comBarra = politica == Qt::ScrollBarAlwaysOn
                              || (politica == Qt::ScrollBarAsNeeded
                                  && (area->widgetResizable() ? forma->minimumSizeHint().height() > alto
                                                              : barra->isVisibleTo(area)));
        const int largura = area->widgetResizable() ? std::max(forma->minimumSizeHint().width(), forma->minimumWidth())
                                                    : forma->width();
        const int precisa = largura + 2 * area->frameWidth() + (comBarra ? barra->sizeHint().width() : 0);
        // Sizes the trial and the layout give the area on the way are not a new need.
        if (precisa == medida)
            return;
        medida = precisa;
        const int alvo = larguraQueCabe(area, std::min(precisa, larguraTela(area) * kColunaPorDez / 10));
        if (alvo <= area->minimumWidth()) {
            // A need found on the way and gone gives its width back, down to the area's own.
            if (const QVariant proprio = area->property(kMinimoProprio); proprio.isValid() && alvo < area->minimumWidth())
                area->setMinimumWidth(std::max(proprio.toInt(), alvo));
            return;
        }
        alargar(area, alvo);
    }

    // The page of a stack (a tab) not shown that holds `w`, if any.
    static QWidget* paginaOculta(QWidget* w)
    {
        for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
            if (p->isHidden() && qobject_cast<QStackedWidget*>(p->parentWidget()))
                return p;
        return nullptr;
    }

    // The height a hidden area gets once its page shows: the stack's, less what lies around it.
    static int alturaOculta(QWidget* area)
    {
        QWidget* pagina = paginaOculta(area);
        if (!pagina)
            return area->height();
        const int f = 2 * static_cast<QScrollArea*>(area)->frameWidth();
        return pagina->parentWidget()->height() - (pagina->minimumSizeHint().height() - area->minimumSizeHint().height()) - f;
    }

    QScrollArea* area;
    QPointer<QWidget> vigiada;
    QPointer<QWidget> pilhaVigiada;  // the stack whose showing measures a hidden page
    int medida = -1;  // the width last found needed
    bool agendada = false;
};


// A window's first opening, asked by the fitting before it sizes the window and again once
// its parts have their sizes: what its lists, combos and forms hold now is measured at once, so
// it opens at the size it keeps.
void medirJanelaAoAbrir(QWidget* janela)
{
    // One walk over the window: each helper by the name it carries (on a widget of its own,
    // not of a window inside it).
    const auto daJanela = [janela](const QObject* o) {
        return static_cast<QWidget*>(o->parent())->window() == janela;
    };
    for (QObject* o : janela->findChildren<QObject*>()) {
        const QString nome = o->objectName();
        if (nome == QLatin1String("colunasInteiras") && daJanela(o))
            static_cast<colunasInteiras*>(o)->medirAoAbrir();
        else if (nome == QLatin1String("comboInteiro") && daJanela(o))
            static_cast<comboInteiro*>(o)->medirAoAbrir();
        else if (nome == QLatin1String("rolagemInteira") && daJanela(o))
            static_cast<rolagemInteira*>(o)->medirAoAbrir();
    }
}

}  // namespace

textosInteiros::textosInteiros(QObject* pai) : QObject(pai)
{
    qApp->installEventFilter(this);
    ajustadorJanelas::medirAoAbrir(&medirJanelaAoAbrir);
}

void textosInteiros::dispensar(QWidget* w) { w->setProperty(kDispensa, true); }

bool textosInteiros::ajustando(const QWidget* w)
{
    // The helpers have no meta-object of their own: found by their names.
    if (auto* c = w->findChild<QObject*>(QStringLiteral("colunasInteiras"), Qt::FindDirectChildrenOnly))
        return static_cast<colunasInteiras*>(c)->pendente();
    if (auto* c = w->findChild<QObject*>(QStringLiteral("comboInteiro"), Qt::FindDirectChildrenOnly))
        return static_cast<comboInteiro*>(c)->pendente();
    if (auto* c = w->findChild<QObject*>(QStringLiteral("rolagemInteira"), Qt::FindDirectChildrenOnly))
        return static_cast<rolagemInteira*>(c)->pendente();
    return false;
}

bool textosInteiros::ajustandoEm(const QWidget* janela)
{
    const QList<QWidget*> filhos = janela->findChildren<QWidget*>();
    return std::any_of(filhos.begin(), filhos.end(), [](const QWidget* w) { return ajustando(w); });
}

int textosInteiros::larguraMaxima(const QWidget* w) { return larguraTela(w) * kColunaPorDez / 10; }

bool textosInteiros::eventFilter(QObject* objeto, QEvent* evento)
{
    if (!objeto->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (evento->type() != QEvent::Polish)
        return false;
    if (w->property("textosInteiros").toBool())
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!alheio(combo)) {
            w->setProperty("textosInteiros", true);
            new comboInteiro(combo);
        }
        return false;
    }
    if (auto* campo = qobject_cast<QLineEdit*>(w)) {
        // A spin box's or a combo's own field sizes with its owner, a cell's editor with its cell.
        const QWidget* pai = campo->parentWidget();
        const bool celula = pai && qobject_cast<const QAbstractItemView*>(pai->parentWidget());
        if (pai && !celula && !qobject_cast<const QAbstractSpinBox*>(pai) && !qobject_cast<const QComboBox*>(pai)
            && !alheio(campo)) {
            w->setProperty("textosInteiros", true);
            new campoInteiro(campo);
        }
        return false;
    }
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
        if (!alheio(area)) {
            w->setProperty("textosInteiros", true);
            new rolagemInteira(area);
        }
        return false;
    }
    auto* vista = qobject_cast<QAbstractItemView*>(w);
    if (!vista || qobject_cast<QHeaderView*>(vista) || alheio(vista))
        return false;
    // A combo's open list is the combo's.
    if (vista->parentWidget() && vista->parentWidget()->inherits("QComboBoxPrivateContainer"))
        return false;
    w->setProperty("textosInteiros", true);
    if (auto* tabela = qobject_cast<QTableView*>(vista))
        new colunasInteiras(tabela, tabela->horizontalHeader());
    else if (auto* arvore = qobject_cast<QTreeView*>(vista))
        new colunasInteiras(arvore, arvore->header());
    else if (auto* lista = qobject_cast<QListView*>(vista))
        new dicaLista(lista);
    return false;
}

