#pragma once
// Driver groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrpMotorista : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
