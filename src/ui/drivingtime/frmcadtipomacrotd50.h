#pragma once
// The driving-time type of each TD50 macro.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadTipoMacroTd50 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadTipoMacroTd50(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
