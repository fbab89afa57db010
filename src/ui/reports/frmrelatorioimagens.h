#pragma once
// The camera-image report.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRelatorioImagens : public janelaPendente
{
    Q_OBJECT
public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
