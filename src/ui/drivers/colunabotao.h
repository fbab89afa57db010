#pragma once
// One column of a table view shown as a tool button with an icon in each row, painted rather
// than a widget per row: thousands of rows cost nothing until seen. A click on a row's button
// emits clicado(row) and, as a button widget in the cell would, leaves the selection alone.
#include <QIcon>
#include <QStyledItemDelegate>

class QAbstractItemView;

class colunaBotao : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // A child of `vista`, set as the delegate of its column `coluna`.
    colunaBotao(QAbstractItemView* vista, int coluna, const QIcon& icone);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where a row's button is, in the viewport; null outside the rows.
    QRect botao(int linha) const;

signals:
    void clicado(int linha);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QRect botaoEm(const QRect& celula) const;

    QAbstractItemView* vista;
    QObject* m_viewport;  // only compared with the watched object, never called
    const int coluna;
    QIcon icone;
    int linhaPressionada = -1;
};
