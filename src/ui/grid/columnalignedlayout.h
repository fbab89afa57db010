#pragma once
// A row of widgets, one per header section, each kept over its column as columns are resized,
// moved, hidden or scrolled.
#include <QHBoxLayout>

class QHeaderView;

class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    ColumnAlignedLayout() = default;
    explicit ColumnAlignedLayout(QWidget* parent) : QHBoxLayout(parent) {}
    void setTableColumnsToTrack(QHeaderView* view) { headerView = view; }
    void setGeometry(const QRect& r) override;
    // As narrow as the grid under it: the row is cut where the grid scrolls, so its widgets'
    // widths never make the window wider than the screen.
    QSize minimumSize() const override;

private:
    QHeaderView* headerView = nullptr;
};
