#pragma once
// The map's reference-point editor.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmPontoReferencia : public janelaPendente
{
    Q_OBJECT
public:
    frmPontoReferencia(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
