#pragma once
// Alerts of the light cargo line.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoMirabeckLight : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoMirabeckLight(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
