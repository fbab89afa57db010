#pragma once
// The map's route list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include <QList>
#include <cstdint>

#include "core/ponto.h"
#include "ui/main/janelapendente.h"

class frmCadRota : public janelaPendente
{
    Q_OBJECT
public:
    frmCadRota(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}

signals:
    // Request 27 after the store's route points were emptied: editar opens them for editing.
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void criarRotaPontos(QList<ponto> lstPoints);
    void adicionarRota();
    void removerRota();
};
