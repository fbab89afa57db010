#pragma once
// Online areas.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class FrmCadAreaOnline : public janelaPendente
{
    Q_OBJECT
public:
    FrmCadAreaOnline(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void exibir() { show(); }
    void limpar() {}
};
