/*
 * Sets one sMapa as the central widget of a parentless window and moves the map's tool bar into
 * it.
 */
#include "ui/map/janelamapa.h"

#include <QKeySequence>
#include <QShortcut>
#include <QToolBar>

#include "ui/main/stoolbar.h"
#include "ui/map/smapa.h"

janelaMapa::janelaMapa(const QString& titulo, cliConf* conf) : QMainWindow(nullptr), m_mapa(new sMapa(this, conf))
{
    // Qt leaves this window out when it decides whether the last one has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(titulo);
    setCentralWidget(m_mapa);
    addToolBar(m_mapa->barraFerramentas);
    auto* fechar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    fechar->setContext(Qt::WindowShortcut);
    connect(fechar, &QShortcut::activated, this, &QWidget::close);
}
