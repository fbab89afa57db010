#pragma once
// Groups of onboard reference points.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupo : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupo(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
