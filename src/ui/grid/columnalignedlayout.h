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

private:
    QHeaderView* headerView = nullptr;
};
