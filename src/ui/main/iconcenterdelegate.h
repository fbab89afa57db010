#pragma once
// Paints a cell's icon (and text) centred, for the grid's icon-only video column.
#include <QStyledItemDelegate>

class IconCenterDelegate : public QStyledItemDelegate
{
public:
    explicit IconCenterDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
