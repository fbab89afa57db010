#pragma once
// The map's reference-point list.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include <QList>
#include <cstdint>

#include "store/dadospontoreferencia.h"
#include "ui/main/janelapendente.h"

class frmCadPontoReferencia : public janelaPendente
{
    Q_OBJECT
public:
    frmCadPontoReferencia(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

public slots:
    void limpar() {}

signals:
    void exibirPontoReferencia(const QList<uint32_t>& poreoids);
    void removerPontoReferencia(const QList<uint32_t>& poreoids);
    void adicionarPontoReferencia();
    void editar_ponto_referencia(dadosPontoReferencia& pore);
};
