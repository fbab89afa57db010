#pragma once
// Custom phrases of the spoken route guide.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadFrase : public janelaPendente
{
    Q_OBJECT
public:
    frmCadFrase(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void mostra_janela() { show(); }
};
