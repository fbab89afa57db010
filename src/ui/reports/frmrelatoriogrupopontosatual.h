#pragma once
// The point-group layout a vehicle carries on board.
// Not built yet: an empty window that keeps the grid's answer whole.
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui/main/janelapendente.h"

class frmRelatorioGrupoPontosAtual : public janelaPendente
{
    Q_OBJECT
public:
    frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

    void montarRelatorio(uint32_t, const QString&, const QList<uint32_t>&, const QStringList&,
                         const QStringList&) { deleteLater(); }
};
