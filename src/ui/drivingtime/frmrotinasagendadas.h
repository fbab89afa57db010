#pragma once
// The client's monthly driving-time report routines, kept on the service: the list, and adding,
// editing or deleting one through the routine editor. The window opens waiting for the driver
// groups and holiday tables (which name the rows and feed the editor) and the routines, and
// shows the routines once all three are in; a change of its own asks for the routines again,
// under the same wait.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "core/strotinaagendada.h"

class QTableWidgetItem;
class cliConf;
namespace Ui { class dlgRotinasAgendadas; }

class frmRotinasAgendadas : public QDialog
{
    Q_OBJECT
public:
    frmRotinasAgendadas(QWidget* parent, cliConf* conf);
    ~frmRotinasAgendadas() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // driver groups, holiday tables, then the routines
    void getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista);  // any asker's
    // The driver groups and holiday tables in the store: this window's count for its wait,
    // another's names the rows anew.
    void grupoMotoristaOk(uint16_t nrComando, uint16_t ticket);
    void getGrupoFeriadosOk(uint16_t ticket);
    void insereAtualizaRotinaAgendadaOK(uint16_t nrTicket);

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    // acao 1 insert, 2 update, 3 delete; the record is packed before the emit returns.
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    void getRotinasAgendadasTD(QObject* solicitante);
    void killChild(int r);  // ends an open editor

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twRotinas_itemDoubleClicked(QTableWidgetItem* item);

private:
    void preencherTabela();
    void mostrarSeCompleta();
    void editar(const stRotinaAgendada& rotina, int acao);
    int rotinaAtual() const;                // index in `rotinas` of the current row, or -1

    std::unique_ptr<Ui::dlgRotinasAgendadas> ui;
    cliConf* conf;
    QList<stRotinaAgendada> rotinas;  // the last list, in the order received
};
