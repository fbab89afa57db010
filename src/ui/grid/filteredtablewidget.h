#pragma once
// The row of column filter edits above the grid: one edit per column, kept over its column,
// each reading "(Filtro <header>)" while empty. Any change asks for the filters again.
#include <QList>
#include <QWidget>

class QLineEdit;
class QTableView;
class ColumnAlignedLayout;

class FilteredTableWidget : public QWidget
{
    Q_OBJECT
public:
    // The grid's columns must exist; `edits` is filled here, index = logical column.
    FilteredTableWidget(QWidget* parent, QTableView* table, QWidget* container,
                        QList<QLineEdit*>* edits);

signals:
    void filtrarColunas();

public slots:
    void limparFiltros();

private slots:
    void invalidateAlignedLayout();
    void realizarPesquisa();
    void limparCampo(QString texto);

private:
    ColumnAlignedLayout* layout;
    QWidget* container;
    QTableView* table;
    QList<QLineEdit*>* edits;
};
