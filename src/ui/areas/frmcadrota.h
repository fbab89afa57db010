#pragma once
// The map's route list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadRota : public janelaPendente
{
    Q_OBJECT
public:
    frmCadRota(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}

signals:
    void removerRota();
};
