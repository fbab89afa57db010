#pragma once
// Point-group layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmLayoutPonto : public janelaPendente
{
    Q_OBJECT
public:
    frmLayoutPonto(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
