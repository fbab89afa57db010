#include "ui/main/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "core/cliconf.h"
#include "core/sdebug.h"

frmMain::frmMain(cliConf* conf, QApplication* app, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_conf(conf), m_app(app)
{
    SLOG(LOG_ES, "> Criando objeto");
    setWindowTitle(QStringLiteral("nelvi"));
    m_actionChat = new QAction(tr("Chat"), this);
    m_actionChat->setObjectName(QStringLiteral("actionChat"));
    menuBar()->addAction(m_actionChat);
    habilitarChat(false);
}

frmMain::~frmMain()
{
    SLOG(LOG_ES, "> Destruindo objeto");
}

void frmMain::habilitarChat(bool on)
{
    m_actionChat->setEnabled(on);
    m_actionChat->setVisible(on);
}
