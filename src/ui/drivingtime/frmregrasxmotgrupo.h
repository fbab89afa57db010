#pragma once
// Copying driver-group links between driving-time rules.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRegrasXMotGrupo : public janelaPendente
{
    Q_OBJECT
public:
    frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void mostra_janela() { show(); }
};
