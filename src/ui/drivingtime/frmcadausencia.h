#pragma once
// An absence entry.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"
class QDate;

class frmCadAusencia : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAusencia(QWidget* parent, cliConf* conf, int32_t, const QString&, int32_t, int32_t,
                   int32_t, const QDate&, const QDate&)
        : janelaPendente(parent, conf) {}
};
