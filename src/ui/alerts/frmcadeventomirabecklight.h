#pragma once
// Alerts of the light cargo line ("Cadastro de Alertas Mirabeck Light", type 9, vehicles of
// class 107 or 108): the family form of frmCadEventoBase offering a fixed list of condition
// and action codes and no minimum action values.
#include <QList>
#include <QString>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoMirabeckLight : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoMirabeckLight(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaMirabeckLight();

signals:
    void inserirEventoMirabeckLight(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMirabeckLight(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMirabeckLight(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosMirabeckLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMirabeckLight(QObject* solicitante);
    void getAssociacaoEventoVeiculoMirabeckLight(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoMirabeckLightOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
};
