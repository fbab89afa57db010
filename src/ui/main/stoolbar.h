#pragma once
// A tool bar that reports every show and hide, so its menu toggle can follow it; one made
// always visible refuses to hide.
#include <QToolBar>

class sToolBar : public QToolBar
{
    Q_OBJECT
public:
    sToolBar(const QString& titulo, QWidget* parent, bool sempreVisivel);

public slots:
    void setVisible(bool visible) override;

signals:
    void visible(bool visible);

private:
    bool sempreVisivel;
};
