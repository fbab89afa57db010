#pragma once
// The map's list of AVD areas.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadAreaAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAreaAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
