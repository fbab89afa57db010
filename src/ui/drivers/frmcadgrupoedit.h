#pragma once
// Creates, renames or deletes a driver group.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmCadGrupoEdit : public janelaPendente
{
    Q_OBJECT
public:
    frmCadGrupoEdit(QWidget* parent, cliConf* conf, int32_t, const QString&, const QString&)
        : janelaPendente(parent, conf) {}
};
