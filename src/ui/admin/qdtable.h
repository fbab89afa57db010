#pragma once
// A table whose select-all (corner button, Ctrl+A) alternates between selecting every row and
// clearing the selection.
#include <QTableWidget>

class QDTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit QDTable(QWidget* parent = nullptr) : QTableWidget(parent) {}

public slots:
    void selectAll() override
    {
        if (m_tudo)
            clearSelection();
        else
            QTableWidget::selectAll();
        m_tudo = !m_tudo;
    }

private:
    bool m_tudo = false;
};
