#pragma once
// Names of the 15 onboard point groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmConfigGrupoPonto : public janelaPendente
{
    Q_OBJECT
public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
