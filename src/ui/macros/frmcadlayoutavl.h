#pragma once
// AVL layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLayoutAvl : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLayoutAvl(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
