/*
 * Builds one filter edit per header column and stacks the row of edits above the table. Typing and
 * finishing an edit both end in filtrarColunas, which carries no text: the current values are in
 * the list of edits the caller supplied. Resizing or moving a section, or scrolling sideways,
 * invalidates the aligned layout so the edits are placed over their columns again.
 */
#include "ui/grid/filteredtablewidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/grid/columnalignedlayout.h"

FilteredTableWidget::FilteredTableWidget(QWidget* parent, QTableView* table, QWidget* container,
                                         QList<QLineEdit*>* edits)
    : QWidget(parent), layout(new ColumnAlignedLayout()), container(container), table(table),
      edits(edits)
{
    layout->setContentsMargins(0, 0, 0, 0);
    QHeaderView* cabecalho = table->horizontalHeader();
    for (int i = 0; i < cabecalho->count(); ++i) {
        auto* edit = new QLineEdit(this);
        // Appending keeps index equal to column provided the list arrives empty.
        edits->append(edit);
        const QString titulo = table->model()->headerData(i, Qt::Horizontal).toString();
        edit->setPlaceholderText(QStringLiteral("(") + tr("Filtro") + QLatin1Char(' ') + titulo
                                 + QLatin1Char(')'));
        edit->setProperty("INDICE", i);
        connect(edit, &QLineEdit::editingFinished, this, &FilteredTableWidget::realizarPesquisa);
        connect(edit, &QLineEdit::textChanged, this, &FilteredTableWidget::limparCampo);
        layout->addWidget(edit);
    }
    // Installing the layout makes the container the parent of the edits; Qt refuses it if the
    // container already has a layout.
    container->setLayout(layout);
    layout->setTableColumnsToTrack(cabecalho);
    layout->setParent(container);
    connect(cabecalho, &QHeaderView::sectionResized, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(cabecalho, &QHeaderView::sectionMoved, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    vertical->addWidget(container);
    vertical->addWidget(table);
}

void FilteredTableWidget::limparFiltros()
{
    // Each edit that held text emits textChanged, so three filled filters ask for three
    // filterings.
    for (QLineEdit* e : *edits)
        e->clear();
}

void FilteredTableWidget::invalidateAlignedLayout()
{
    layout->invalidate();
}

void FilteredTableWidget::realizarPesquisa()
{
    emit filtrarColunas();
}

void FilteredTableWidget::limparCampo(QString)
{
    emit filtrarColunas();
}
