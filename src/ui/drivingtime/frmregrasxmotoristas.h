#pragma once
// The driver groups of the local store, one row each, with a chooser of the driving-time rule
// the group should follow; saving links each group whose choice the user changed to the rule
// chosen, one request each, and closes the window. With many groups the choosers are made and
// filled a few at a time between turns of the event loop, "Salvar" off until they all are.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "core/sttempodirecaoregra.h"

class QTimer;
class cliConf;
namespace Ui { class dlgRegrasxMotoristas; }

class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT
public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf);
    ~frmRegrasxMotoristas() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // the groups from the store, the rules asked for
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);  // its own only

signals:
    void getRegrasTD(QObject* req);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);

private slots:
    void on_btnSalvar_clicked();

public:
    bool carregando() const;

private:
    void montarEscolhas();  // a slice of rows per call; more in a later turn if some are left

    std::unique_ptr<Ui::dlgRegrasxMotoristas> ui;
    cliConf* conf;
    QTimer* proxima;
    QList<stTempoDirecaoRegra> m_regras;
    bool m_temRegras = false;
    int m_feitas = 0;       // rows with their chooser
    int m_preenchidas = 0;  // rows whose chooser holds m_regras
};
