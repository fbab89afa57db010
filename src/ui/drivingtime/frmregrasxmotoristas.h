#pragma once
// The driver groups of the local store, one row each, with a chooser of the driving-time rule
// the group should follow; saving links each group whose choice the user changed to the rule
// chosen, one request each, and closes the window. With many groups the choosers are made and
// filled in slices (preenchimentoFatiado), "Salvar" off until they all are.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "core/sttempodirecaoregra.h"

class cliConf;
class preenchimentoFatiado;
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
    void montarEscolhas();  // every row's chooser made, holding the rules once they are in
    void hideEvent(QHideEvent* e) override;

    std::unique_ptr<Ui::dlgRegrasxMotoristas> ui;
    cliConf* conf;
    preenchimentoFatiado* escolhas;
    preenchimentoFatiado* descarte;  // a closed window's choosers freed a slice per turn
    QList<stTempoDirecaoRegra> m_regras;
    bool m_temRegras = false;
};
