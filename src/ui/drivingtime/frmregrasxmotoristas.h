#pragma once
// Driver groups of a driving-time rule.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRegrasxMotoristas : public janelaPendente
{
    Q_OBJECT
public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
