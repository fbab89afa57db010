#pragma once
// Change of the user's own password.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmSenha : public janelaPendente
{
    Q_OBJECT
public:
    frmSenha(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
