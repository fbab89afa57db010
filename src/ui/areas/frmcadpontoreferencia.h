#pragma once
// The map's list of reference points ("Cadastro de Pontos de Referência"): lists them (41, the
// store emptied first), opens the map's editor for a new or a chosen point, shows points on
// the map or takes them off, deletes them (40, taking them off the map first). The editor it
// opens closes as it saves: the save is this window's request, which it waits on.
#include <QList>
#include <cstdint>

#include "store/dadospontoreferencia.h"
#include "ui/areas/dialogolistacentral.h"

class frmCadPontoReferencia : public dialogoListaCentral
{
    Q_OBJECT
public:
    frmCadPontoReferencia(QWidget* parent, cliConf* conf);

public slots:
    void show();
    void getPontosReferenciaOk(uint16_t ticket);
    void adicionar();
    void editar();
    void exibir();
    void remover();
    void excluir();
    void carregaPontosReferencia();

signals:
    void adicionarPontoReferencia();
    void excluirPontoReferencia(QObject* solicitante, uint32_t poroid);
    void exibirPontoReferencia(const QList<uint32_t>& poreoids);
    void removerPontoReferencia(const QList<uint32_t>& poreoids);
    void getPontosReferencia(QObject* solicitante);
    void editar_ponto_referencia(dadosPontoReferencia& pore);
};
