#pragma once
// Alerts of the AVD terminals ("Cadastro de Alertas - AVD", type 2): the family form of
// frmCadEventoBase with AVD rows and strings. Every show, save, deletion and association also
// refreshes the lists its rows offer (TD50 messages, areas, reference points, points embarked
// on AVD terminals, command groups, AVD action layouts) and empties its part of the store,
// which the answers fill again; after an association it waits in the wait box.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoMTC600 : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoMTC600(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaAvd();

signals:
    void inserirEventoMTC600(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMTC600(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMTC600(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosMTC600(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMTC600(QObject* solicitante);
    void getAssociacaoEventoVeiculoMTC600(QObject* solicitante);
    void getMensagensTD50(QObject* solicitante);
    void getAreasMTC600(QObject* solicitante);
    void getPontosReferenciaMTC600(QObject* solicitante);
    void getPontosReferenciaEmbarcadosAvd(QObject* solicitante);
    void getGrupoComandoMTC600(QObject* solicitante, QVariant grcooid);
    void getLayoutAcaoEmbarcadaMTC600(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoMTC600Ok(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
    void fecharJanelaAguardeAVD() { soltarEspera(); }  // a socket error: nothing confirmed

protected:
    void pedirListas(momento m) override;
    QList<QStringList> catalogoCondicao() override;
    sFrameEventoItemAbstract* criarLinha(QWidget* pai, int tipoLinha) override;
};
