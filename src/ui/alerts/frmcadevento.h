#pragma once
// Alerts of the classic terminals ("Cadastro de Alertas", type 1): the family form of
// frmCadEventoBase with the classic policy row, which also asks for the keyboard messages,
// central areas, reference points, command groups and embedded actions its rows offer.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEvento : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEvento(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaClassica();

signals:
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidade(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);
    void getMensagensTD40(QObject* solicitante);
    void getMensagensTMCD(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getGrupoComando(QObject* solicitante, QVariant grcooid);
    void getAcaoEmbarcada(QObject* solicitante);

public slots:
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }

protected:
    void pedirCatalogos() override;
};
