#pragma once
// The rule editor of the AVD embedded actions.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadAcaoEmbarcadaDetalheMTC600 : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcadaDetalheMTC600(QWidget* parent, cliConf* conf, int32_t = 0, int32_t = 0,
                                     const QString& = QString(), int32_t = 0)
        : janelaPendente(parent, conf) {}
};
