#pragma once
// Alerts of the AVD terminals.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoMTC600 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoMTC600(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
