/*
 * Passes setVisible() on to QDockWidget, then emits visible() with the value it was given.
 */
#include "ui/main/sdockwidget.h"

sDockWidget::sDockWidget(const QString& titulo, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(titulo, parent, flags)
{
}

void sDockWidget::setVisible(bool visivel)
{
    QDockWidget::setVisible(visivel);
    emit visible(visivel);
}
