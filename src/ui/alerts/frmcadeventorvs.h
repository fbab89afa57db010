#pragma once
// Alerts of the RVS and LMU-800 terminals ("Cadastro de Alertas RVS/LMU-800", type 4): the
// family form of frmCadEventoBase with at most three conditions and three actions, no
// catalogue requests, and the wait box after an association.
#include <QList>
#include <QString>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoRvs : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoRvs(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaRvs();

signals:
    void inserirEventoRvs(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoRvs(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoRvs(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosRvs(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeRvs(QObject* solicitante);
    void getAssociacaoEventoVeiculoRvs(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoRvsOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
    void fecharJanelaAguardeRVS() { soltarEspera(); }  // a socket error: nothing confirmed
};
