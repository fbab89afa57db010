#pragma once
// Vehicle groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoVeiculos : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void showCadLogin() { show(); }
};
