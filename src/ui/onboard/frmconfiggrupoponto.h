#pragma once
// Names of the 15 point groups ("Configuração de Grupo de Ponto").
#include "ui/onboard/configgrupos.h"

class frmConfigGrupoPonto : public configGrupos
{
    Q_OBJECT
public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf);

public slots:
    void show();
    void getConfigGrupoPontoOk(uint16_t ticket, const QStringList& stlConfig) { receber(ticket, stlConfig); }
    void on_btnSalvar_clicked();

signals:
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, const QString& strConfig);
};
