#pragma once
// The fill-in form of a TD50 macro.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmEnviarFormularioTD50 : public janelaPendente
{
    Q_OBJECT
public:
    frmEnviarFormularioTD50(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
