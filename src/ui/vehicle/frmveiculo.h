#pragma once
// The detail window of one vehicle.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmVeiculo : public janelaPendente
{
    Q_OBJECT
public:
    frmVeiculo(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
