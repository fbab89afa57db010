#include "ui/drivers/colunaquebrada.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QtMath>
#include <algorithm>

#include "ui/common/textosinteiros.h"

colunaQuebrada::colunaQuebrada(QTableWidget* tabela, int coluna)
    : QObject(tabela), m_tabela(tabela), m_objetoTabela(tabela), m_viewport(tabela->viewport()), m_coluna(coluna), m_proximo(new QTimer(this))
{
    m_proximo->setSingleShot(true);
    m_proximo->setInterval(0);
    connect(m_proximo, &QTimer::timeout, this, &colunaQuebrada::ajustar);
    // Its width is its own: the fitting of texts leaves a fixed column to the header.
    tabela->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Fixed);
    // The others' texts come first: its room is what they leave (textosInteiros).
    tabela->setProperty("textosInteirosCede", coluna);
    tabela->setWordWrap(true);
    tabela->viewport()->installEventFilter(this);
    tabela->installEventFilter(this);
    connect(tabela->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c) {
        if (c != m_coluna)
            agendar();
    });
    QAbstractItemModel* modelo = tabela->model();
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &colunaQuebrada::agendar);
    connect(modelo, &QAbstractItemModel::modelReset, this, &colunaQuebrada::agendar);
    connect(modelo, &QAbstractItemModel::dataChanged, this, &colunaQuebrada::agendar);
}

void colunaQuebrada::prever(const QStringList& textos)
{
    m_prevista = 0;
    for (const QString& t : textos)
        m_prevista = std::max(m_prevista, larguraTexto(t));
    ajustar();
}

bool colunaQuebrada::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == m_viewport && evento->type() == QEvent::Resize)
        || (objeto == m_objetoTabela && evento->type() == QEvent::FontChange)) {
        if (evento->type() == QEvent::FontChange)
            m_larguras.clear();
        agendar();
    }
    return false;
}

void colunaQuebrada::agendar()
{
    if (!m_proximo->isActive())
        m_proximo->start();
}

// What a cell's text takes beside the text: the delegate's margins and the grid line.
static int margem(const QTableWidget* t)
{
    return 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
}

int colunaQuebrada::larguraTexto(const QString& texto)
{
    const auto it = m_larguras.constFind(texto);
    if (it != m_larguras.constEnd())
        return *it;
    // (Measured as the delegate lays the text out, in fractions of a pixel, and rounded up.)
    const int l = qCeil(QFontMetricsF(m_tabela->font()).horizontalAdvance(texto)) + 1 + margem(m_tabela);
    m_larguras.insert(texto, l);
    return l;
}

int colunaQuebrada::maiorTexto()
{
    int maior = m_prevista;
    for (int r = 0; r < m_tabela->rowCount(); ++r)
        if (const QTableWidgetItem* i = m_tabela->item(r, m_coluna))
            maior = std::max(maior, larguraTexto(i->text()));
    return maior;
}

// The room the view has left beside the other columns, within its widest text (its header's
// at least); before its window shows, its widest text within the screen's share. Rows whose
// text is wider wrap it.
void colunaQuebrada::ajustar()
{
    QHeaderView* h = m_tabela->horizontalHeader();
    const int minimo = h->sectionSizeHint(m_coluna);
    const int maior = std::max(minimo, maiorTexto());
    int largura = std::min(maior, textosInteiros::larguraMaxima(m_tabela));
    if (m_tabela->isVisible()) {
        int outras = 0;
        bool ultima = true;
        for (int c = 0; c < h->count(); ++c)
            if (c != m_coluna && !h->isSectionHidden(c)) {
                outras += h->sectionSize(c);
                ultima = ultima && h->visualIndex(c) < h->visualIndex(m_coluna);
            }
        const int sobra = m_tabela->viewport()->width() - outras;
        largura = std::max(minimo, std::min(maior, sobra));
        // Last, it takes the room the others leave: no empty band beside it.
        if (ultima)
            largura = std::max(largura, sobra);
    }
    if (h->sectionSize(m_coluna) != largura)
        h->resizeSection(m_coluna, largura);
    const QFontMetricsF fm(m_tabela->font());
    const int padrao = m_tabela->verticalHeader()->defaultSectionSize();
    const int livre = largura - margem(m_tabela);
    QHash<QString, int> alturas;
    for (int r = 0; r < m_tabela->rowCount(); ++r) {
        const QTableWidgetItem* i = m_tabela->item(r, m_coluna);
        int altura = padrao;
        if (i && larguraTexto(i->text()) > largura) {
            const auto a = alturas.constFind(i->text());
            altura = a != alturas.constEnd()
                         ? *a
                         : *alturas.insert(i->text(), qCeil(fm.boundingRect(QRectF(0, 0, livre, 1 << 20), Qt::TextWordWrap, i->text()).height()
                                                                - fm.height())
                                                          + padrao);
        }
        if (m_tabela->rowHeight(r) != altura)
            m_tabela->setRowHeight(r, altura);
    }
}
