#pragma once
// Alerts of the truck-driver line ("Cadastro de Alertas Tavrin Caminhoneiro", type 10): the
// family form of frmCadEventoBase offering a fixed list of condition and action codes, among
// them the TMS3 macro condition (673). Each opening has the hub store the TD50 messages and
// asks for the TMS3 layouts, then for the keys of each (the main window stores both).
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui/alerts/frmcadeventobase.h"

class frmCadEventoTavrinCaminhoneiro : public frmCadEventoBase
{
    Q_OBJECT
public:
    frmCadEventoTavrinCaminhoneiro(QWidget* parent, cliConf* conf);
    static const politicaAlerta& politicaTavrinCaminhoneiro();

signals:
    void inserirEventoTavrinCaminhoneiro(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoTavrinCaminhoneiro(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoTavrinCaminhoneiro(QObject* solicitante, uint32_t eveoid, QString evento, QString acao);
    void associarEventoVeiculosTavrinCaminhoneiro(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeTavrinCaminhoneiro(QObject* solicitante);
    void getAssociacaoEventoVeiculoTavrinCaminhoneiro(QObject* solicitante);
    void getMensagensTD50(QObject* solicitante);
    void getLayoutTMS3(QObject* solicitante);
    void getDetalhesLayoutTMS3(QObject* solicitante, uint32_t oid, QString nome);

public slots:
    void getAssociacaoEventoVeiculoTavrinCaminhoneiroOk(uint16_t nrTicket) { associacaoRecebida(nrTicket); }
    // The layouts this form asked for: the keys of each, in the answer's order.
    void getLayoutTMS3Ok(uint16_t ticket, const QList<uint32_t>& acemoids, const QStringList& acemnomes,
                         const QStringList& acemlogins);

protected:
    void pedirCatalogos() override;
};
