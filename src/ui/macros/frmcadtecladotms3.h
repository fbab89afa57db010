#pragma once
// TMS3 keyboard layouts.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadTecladoTMS3 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadTecladoTMS3(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar(bool tudo) { Q_UNUSED(tudo) }
};
