#pragma once
// The TD50 layout on board of a vehicle.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmLayoutEmbarcado : public janelaPendente
{
    Q_OBJECT
public:
    frmLayoutEmbarcado(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
