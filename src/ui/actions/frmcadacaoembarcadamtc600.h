#pragma once
// Embedded actions of the AVD terminals.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"
class frmCadAcaoEmbarcadaDetalheMTC600;

class frmCadAcaoEmbarcadaMTC600 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheMTC600*)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
};
