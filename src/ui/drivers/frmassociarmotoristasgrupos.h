#pragma once
// Drivers moved between driver groups.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmassociarmotoristasgrupos : public janelaPendente
{
    Q_OBJECT
public:
    frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
