#pragma once
// AVD-area layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmLayoutAreasAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmLayoutAreasAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
