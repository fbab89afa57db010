#pragma once
// The AVD embedded actions on board of a vehicle.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmRelatorioAcaoEmbarcadaAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmRelatorioAcaoEmbarcadaAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}
    // Clears again, then closes.
    bool close() { limpar(); return janelaPendente::close(); }
};
