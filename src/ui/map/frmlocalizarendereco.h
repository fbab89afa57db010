#pragma once
// The map's address search.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmLocalizarEndereco : public janelaPendente
{
    Q_OBJECT
public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}
};
