#pragma once
// Alerts of the trailer line.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadEventoRondavelia : public janelaPendente
{
    Q_OBJECT
public:
    frmCadEventoRondavelia(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
