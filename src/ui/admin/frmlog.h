#pragma once
// Audit-log reports.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"
class QAction;

class frmLog : public janelaPendente
{
    Q_OBJECT
public:
    frmLog(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void mostrar(QAction* acao) { Q_UNUSED(acao) show(); }
};
