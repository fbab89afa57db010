/*
 * With sempreVisivel set a hide request becomes a show, and visible() reports the value applied.
 */
#include "ui/main/stoolbar.h"

sToolBar::sToolBar(const QString& titulo, QWidget* parent, bool sempreVisivel)
    : QToolBar(titulo, parent), sempreVisivel(sempreVisivel)
{
}

void sToolBar::setVisible(bool visivel)
{
    const bool efetivo = sempreVisivel || visivel;
    QToolBar::setVisible(efetivo);
    emit visible(efetivo);
}
