#pragma once
// The map's area list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadArea : public janelaPendente
{
    Q_OBJECT
public:
    frmCadArea(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
