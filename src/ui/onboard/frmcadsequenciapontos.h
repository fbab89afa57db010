#pragma once
// Point-sequence files.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadSequenciaPontos : public janelaPendente
{
    Q_OBJECT
public:
    frmCadSequenciaPontos(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
