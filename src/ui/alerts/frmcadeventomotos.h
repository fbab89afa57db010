#pragma once
// Alerts of the motorcycle line.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoMotos : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoMotos(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
