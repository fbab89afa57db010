#pragma once
// Groups of AVD areas.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoAreasAVD : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoAreasAVD(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
