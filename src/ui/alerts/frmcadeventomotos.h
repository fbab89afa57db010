#pragma once
// Alerts of the motorcycle line ("Cadastro de Alertas Motos", type 7, vehicles of class 103):
// the family form of frmCadEventoBase with a small catalogue and no minimum action values.
#include <QList>
#include <QString>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoMotos : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoMotos(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaMotos();

signals:
    void inserirEventoMotos(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMotos(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMotos(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosMotos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMotos(QObject* solicitante);
    void getAssociacaoEventoVeiculoMotos(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoMotosOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
};
