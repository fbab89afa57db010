#pragma once
// TD40 keyboard layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLayoutTeclado : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
