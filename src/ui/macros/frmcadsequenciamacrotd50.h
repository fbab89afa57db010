#pragma once
// TD50 macro sequences.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadSequenciaMacroTd50 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadSequenciaMacroTd50(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
