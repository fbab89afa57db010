#pragma once
// TD50 macros.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadMacroTd50 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadMacroTd50(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
