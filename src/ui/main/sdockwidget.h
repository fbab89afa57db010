#pragma once
// A dock that reports every show and hide, so its menu toggle follows it (also when the user
// closes the dock with its own button).
#include <QDockWidget>

class sDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    sDockWidget(const QString& titulo, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void setVisible(bool visible) override;

signals:
    void visible(bool visible);
};
