#pragma once
// TMCD macro layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLayoutMacro : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
