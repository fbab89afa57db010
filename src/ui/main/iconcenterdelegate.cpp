/*
 * Centres a cell's icon and text by changing a copy of the style option, then leaves the drawing
 * to QStyledItemDelegate.
 */
#include "ui/main/iconcenterdelegate.h"

void IconCenterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opcao(option);
    initStyleOption(&opcao, index);
    opcao.displayAlignment = Qt::AlignCenter;
    opcao.decorationAlignment = Qt::AlignCenter;
    QStyledItemDelegate::paint(painter, opcao, index);
}
