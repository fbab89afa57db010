#pragma once
// Driving-time rules.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoTDParametros : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoTDParametros(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
