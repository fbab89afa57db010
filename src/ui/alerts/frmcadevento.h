#pragma once
// Alerts of the classic terminals.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEvento : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEvento(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
