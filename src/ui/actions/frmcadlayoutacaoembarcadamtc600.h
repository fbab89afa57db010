#pragma once
// Layouts of the AVD embedded actions.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadLayoutAcaoEmbarcadaMTC600 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadLayoutAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
