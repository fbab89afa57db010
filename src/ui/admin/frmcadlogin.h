#pragma once
// Logins, their vehicles and vehicle groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLogin : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLogin(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
    void showCadGruposVeiculos() { show(); }
};
