#pragma once
// The client's driving-time rules, kept on the service: the list with the rule in force, and
// adding, viewing, editing, deleting a rule or making another one the rule in force. The list
// is asked for on each opening and after each accepted change of this window's own.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/sttempodirecaoregra.h"

class QModelIndex;
class QTableWidgetItem;
class cliConf;
namespace Ui { class dlgCadGrupoTDParametros; }

class frmCadGrupoTDParametros : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoTDParametros(QWidget* parent, cliConf* conf);
    ~frmCadGrupoTDParametros() override;

    bool carregando() const;  // the list is awaited

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // refuses a managing company, then asks for the rules
    // Its own list ends its opening; another asker's refreshes the open window.
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    void atualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    void alteraRegraTempoDirecaoAtivaOK(uint16_t nrTicket);

signals:
    void getRegrasTempoDirecao(QObject* req);
    void inserirRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);  // 1 new, 3 delete
    void updateRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);   // 2
    void alteraRegraTempoDirecaoAtiva(QObject* req, stTempoDirecaoRegra* regra);
    void killChild(int r);  // ends an open editor

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twRegras_doubleClicked(const QModelIndex& index);
    void on_twRegras_itemPressed(QTableWidgetItem* item);

private:
    void carregarRegras();
    void atualizarBotoes();
    void recarregarSeMeu(uint16_t ticket);
    // Runs the editor on `regra`; true when the user saved.
    void editar(const stTempoDirecaoRegra& regra, bool nova);

    std::unique_ptr<Ui::dlgCadGrupoTDParametros> ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;  // the last answer, in its order: row i is rule i
    QStringList nomes;
};
