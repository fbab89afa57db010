#pragma once
// The main window of a run: owns the connections, the dispatcher, the grid and every form.
#include <QMainWindow>

class QAction;
class QApplication;
class cliConf;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    frmMain(cliConf* conf, QApplication* app, QWidget* parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    void habilitarChat(bool on);

private:
    cliConf* m_conf;
    QApplication* m_app;
    QAction* m_actionChat = nullptr;
};
