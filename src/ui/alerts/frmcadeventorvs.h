#pragma once
// Alerts of the RVS/LMU-800 devices.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoRvs : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoRvs(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
