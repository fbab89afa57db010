#pragma once
// Alerts of the truck-driver line.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoTavrinCaminhoneiro : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoTavrinCaminhoneiro(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
