#pragma once
// The map's AVD-area editor.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmAreaAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmAreaAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
