#pragma once
// The map's list of AVD areas.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include <QList>
#include <cstdint>

#include "store/dadosareaavd.h"
#include "ui/main/janelapendente.h"

class frmCadAreaAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmCadAreaAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}

signals:
    void exibirAreaAvd(const QList<uint32_t>& areavdoids);
    void removerAreaAvd(const QList<uint32_t>& areavdoids);
    void adicionarAreaAvd();
    void editarAreaAvd(dadosAreaAvd& areaAvd);
};
