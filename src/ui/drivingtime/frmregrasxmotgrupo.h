#pragma once
// Driver groups and driving-time rules side by side: the groups of one rule on the left and
// of another on the right ("Todos": every rule); the groups selected on one side are linked,
// one request each, to the rule of the other side, and both lists are asked for again after
// each accepted link, in place: each stays as it is until its answer replaces it. A side's list loads with its rule's choice (esperaAbertura: its loading
// sign, one box naming the window when refused or not answered, "not loaded" in place after).
// A link waits until both sides show the groups of the rules chosen now (listasCompletas): a
// group picked from a list of the rule chosen before would be moved under the wrong rule.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/sttempodirecaoregra.h"

class QComboBox;
class QListWidget;
class cliConf;
class esperaAbertura;
class listasCompletas;
namespace Ui { class dlgRegrasXMotGrupo; }

class frmRegrasXMotGrupo : public QDialog
{
    Q_OBJECT
public:
    frmRegrasXMotGrupo(QWidget* parent, cliConf* conf);
    ~frmRegrasXMotGrupo() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void mostra_janela();
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList>& lstGruposVeiculos);
    void carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList>& lstGruposVeiculos);
    void insertGrupoRegraOk(uint16_t nrTicket);
    void enableDisableButtons();

signals:
    void getRegrasTD(QObject* req);
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid);
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);

private slots:
    void on_cbRegras_currentIndexChanged(int index);
    void on_cbRegrasTo_currentIndexChanged(int index);
    void on_btnVincularAdicionando_clicked();
    void on_btnVincularSubstituindo_clicked();

private:
    void carregarCombos();
    bool preencherGrupos(int lado, uint16_t ticket, const QList<QStringList>& grupos);
    void vincular(QListWidget* de, QComboBox* regraDestino);
    static int32_t regraEscolhida(const QComboBox* combo);  // -1 for "Todos"

    void pedirGrupos(bool esquerda);
    void recarregarGrupos(bool esquerda);

    enum lista { kEsquerda, kDireita };
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha[2] = {-1, -1};  // each side's rule, by lista
    int m_recarga[2] = {-1, -1};  // each side's list asked again after a link: its ticket
    std::unique_ptr<Ui::dlgRegrasXMotGrupo> ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
    bool preenchendo = false;
};
