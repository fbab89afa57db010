#pragma once
// Generated driving-time reports.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRelatoriosTDgerados : public janelaPendente
{
    Q_OBJECT
public:
    frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
