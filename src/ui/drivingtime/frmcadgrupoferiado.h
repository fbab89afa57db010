#pragma once
// The client's holiday tables, kept on the service: the list of tables and adding, editing or
// deleting one. The list is read from the store each time the holidays answer arrives; a
// change of this window's own asks for tables and holidays again. A table is edited (its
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
    void show();  // asks for tables, then holidays
    void getFeriadosOK(uint16_t ticket);  // any asker's: the list follows the store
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
    void on_btnFechar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twGrupos_doubleClicked(const QModelIndex& index);

private:
    void carregarGrupos();
    void abrirTabela(bool editar);
    void pedirListas();

    enum lista { kGrupos, kFeriados };
    listasCompletas* m_listas = nullptr;

    std::unique_ptr<Ui::dlgCadGrupoFeriado> ui;
    cliConf* conf;
    QMap<int, QString> grupos;  // the tables last read from the store
};
