#pragma once
// The driver groups of the local store, one row each, with a chooser of the driving-time rule
// the group should follow; saving links each group whose choice the user changed to the rule
// chosen, one request each, and closes the window.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "core/sttempodirecaoregra.h"

class cliConf;
namespace Ui { class dlgRegrasxMotoristas; }

class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT
public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf);
    ~frmRegrasxMotoristas() override;

public slots:
    void show();  // the groups from the store, the rules asked for
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);  // its own only

signals:
    void getRegrasTD(QObject* req);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    std::unique_ptr<Ui::dlgRegrasxMotoristas> ui;
    cliConf* conf;
};
