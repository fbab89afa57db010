#pragma once
// A map in a window of its own (Ctrl+N): the map is the whole window, with its tool bar, and
// Escape closes it as it closes every other window of the program. Like the docked map, what
// it asks follows the view and the events, so no request of it holds the window.
#include <QMainWindow>

class cliConf;
class sMapa;

class janelaMapa : public QMainWindow
{
    Q_OBJECT
public:
    janelaMapa(const QString& titulo, cliConf* conf);
    sMapa* mapa() const { return m_mapa; }

private:
    sMapa* m_mapa;
};
