#pragma once
// Embeddable routes.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadRotaEmbarcada : public janelaPendente
{
    Q_OBJECT
public:
    frmCadRotaEmbarcada(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void exibir() { show(); }

signals:
    void embarqueOK();
};
