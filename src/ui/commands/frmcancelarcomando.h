#pragma once
// A vehicle's pending commands, and cancelling them.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCancelarComando : public janelaPendente
{
    Q_OBJECT
public:
    frmCancelarComando(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
