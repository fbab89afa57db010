#pragma once
// Filter of the absence list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmFiltroCadAusencia : public janelaPendente
{
    Q_OBJECT
public:
    frmFiltroCadAusencia(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
