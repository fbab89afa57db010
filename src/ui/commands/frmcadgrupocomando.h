#pragma once
// Command groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoComando : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoComando(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
