/*
 * Lets the box layout place its widgets first, then overrides each one's left edge and width with
 * those of the header section of the same index.
 */
#include "ui/grid/columnalignedlayout.h"

#include <QHeaderView>

QSize ColumnAlignedLayout::minimumSize() const
{
    return QSize(0, QHBoxLayout::minimumSize().height());
}

void ColumnAlignedLayout::setGeometry(const QRect& r)
{
    QHBoxLayout::setGeometry(r);
    if (!headerView || headerView->count() != count() || !parentWidget())
        return;
    // Section positions count from the header's own left edge; dx turns them into the parent's
    // coordinates.
    const int dx = headerView->mapToGlobal(QPoint(0, 0)).x()
                   - parentWidget()->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < count(); ++i) {
        QRect g = itemAt(i)->geometry();
        g.setLeft(headerView->sectionViewportPosition(i) + dx);
        g.setWidth(headerView->sectionSize(i));
        itemAt(i)->setGeometry(g);
    }
}
