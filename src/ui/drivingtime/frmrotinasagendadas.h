#pragma once
// Monthly driving-time report schedules.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRotinasAgendadas : public janelaPendente
{
    Q_OBJECT
public:
    frmRotinasAgendadas(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
