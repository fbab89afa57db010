#pragma once
// Embedded actions of the classic terminals.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadAcaoEmbarcada : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
