#pragma once
// Vehicle icon colours.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmConfigurarIconeVeiculo : public janelaPendente
{
    Q_OBJECT
public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
