#pragma once
// Timekeeping justifications.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class FrmCadJustificativaTempoDirecao : public janelaPendente
{
    Q_OBJECT
public:
    FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void mostra_janela() { show(); }
};
