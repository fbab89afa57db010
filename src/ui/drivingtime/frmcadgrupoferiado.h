#pragma once
// The client's holiday tables, kept on the service: the list of tables and adding, editing or
// deleting one. The window waits for both lists it asks, the tables and the holidays, as it
// opens and after a change of its own, and shows the tables once both are in, whichever comes
// last; a list another window asked for refreshes it while it is open. A table is edited (its
// holidays read for the editor and sent back whole) only once the tables and holidays this
// window asked for last are both in (listasCompletas).
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/stferiado.h"

class QModelIndex;
class cliConf;
class listasCompletas;
namespace Ui { class dlgCadGrupoFeriado; }

class frmCadGrupoFeriado : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoFeriado(QWidget* parent, cliConf* conf);
    ~frmCadGrupoFeriado() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // asks for tables, then holidays
    // Any asker's: the list follows the store.
    void getFeriadosOK(uint16_t ticket);
    void getGrupoFeriadosOk(uint16_t ticket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);

signals:
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    // acao 1 insert (id 0), 2 update, 3 delete (empty name, no list).
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados);
    void closeChild(int r);  // ends an open editor

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twGrupos_doubleClicked(const QModelIndex& index);

private:
    void carregarGrupos();
    void abrirTabela(bool editar);
    void pedirListas();
    void chegou(uint16_t ticket);

    enum lista { kGrupos, kFeriados };
    listasCompletas* m_listas = nullptr;

    std::unique_ptr<Ui::dlgCadGrupoFeriado> ui;
    cliConf* conf;
    QMap<int, QString> grupos;  // the tables last read from the store
};
