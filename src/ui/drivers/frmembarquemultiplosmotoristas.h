#pragma once
// Boarding several drivers on several vehicles.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmEmbarqueMultiplosMotoristas : public janelaPendente
{
    Q_OBJECT
public:
    frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
