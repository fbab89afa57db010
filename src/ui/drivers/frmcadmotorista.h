#pragma once
// The driver register.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadMotorista : public janelaPendente
{
    Q_OBJECT
public:
    frmCadMotorista(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
