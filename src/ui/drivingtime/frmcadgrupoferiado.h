#pragma once
// Holiday tables.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoFeriado : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
