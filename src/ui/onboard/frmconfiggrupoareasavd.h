#pragma once
// Names of the 15 AVD-area groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmConfigGrupoAreasAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmConfigGrupoAreasAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
