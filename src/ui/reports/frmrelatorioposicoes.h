#pragma once
// The positions report window.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRelatorioPosicoes : public janelaPendente
{
    Q_OBJECT
public:
    frmRelatorioPosicoes(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
