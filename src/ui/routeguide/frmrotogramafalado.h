#pragma once
// The spoken route guide.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRotogramaFalado : public janelaPendente
{
    Q_OBJECT
public:
    frmRotogramaFalado(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void exibir() { show(); }
};
