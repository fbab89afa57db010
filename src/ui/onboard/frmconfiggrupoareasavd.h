/*
 * Gives the shared group-names dialog its AVD-area requests: show() asks for the names, the answer
 * slot passes them to receber(), and Salvar emits the edited text.
 */
#pragma once
// Names of the 15 AVD-area groups ("Configuração de Áreas AVD").
#include "ui/onboard/configgrupos.h"

class frmConfigGrupoAreasAvd : public configGrupos
{
    Q_OBJECT
public:
    frmConfigGrupoAreasAvd(QWidget* parent, cliConf* conf);

public slots:
    void show();
    void getConfigGrupoAreasAvdOk(uint16_t ticket, const QStringList& stlConfig) { receber(ticket, stlConfig); }
    void on_btnSalvar_clicked();

signals:
    void getConfigGrupoAreasAvd(QObject* solicitante);
    void insConfigGrupoAreasAvd(QObject* solicitante, const QString& strConfig);
};
