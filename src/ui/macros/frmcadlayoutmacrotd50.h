#pragma once
// TD50 macro layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLayoutMacroTd50 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLayoutMacroTd50(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
