#pragma once
// The map's area list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include <QList>
#include <cstdint>

#include "ui/main/janelapendente.h"

class frmCadArea : public janelaPendente
{
    Q_OBJECT
public:
    frmCadArea(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}

signals:
    void exibirArea(const QList<uint32_t>& areoids);
    void removerArea(const QList<uint32_t>& areoids);
    void adicionarArea();
};
