#pragma once
// Alerts of the trailer line ("Cadastro de Alertas Rondavelia", type 8, vehicles of class 106
// or 34): the family form of frmCadEventoBase with a small catalogue and no minimum action
// values.
#include <QList>
#include <QString>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoRondavelia : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoRondavelia(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaRondavelia();

signals:
    void inserirEventoRondavelia(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoRondavelia(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoRondavelia(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosRondavelia(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeRondavelia(QObject* solicitante);
    void getAssociacaoEventoVeiculoRondavelia(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoRondaveliaOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
};
