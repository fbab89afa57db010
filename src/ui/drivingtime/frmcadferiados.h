#pragma once
// One holiday table in the making: its description and dated holidays, typed in a grid whose
// cells are checked as they change. Saving only checks and rebuilds `feriados`; the list window
// sends them.
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/stferiado.h"

class QTableWidgetItem;
class cliConf;
namespace Ui { class dlgCadFeriados; }

class frmCadFeriados : public QDialog
{
    Q_OBJECT
public:
    frmCadFeriados(QWidget* parent, cliConf* conf, int idGrupo, QString nome);
    ~frmCadFeriados() override;

    QList<stFeriado> feriados;  // rebuilt from the grid by a successful save
    QString nome;               // the table's description as typed

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_twFeriados_itemChanged(QTableWidgetItem* item);

private:
    void carregarFeriados();

    std::unique_ptr<Ui::dlgCadFeriados> ui;
    cliConf* conf;
    int32_t idGrupo;
};
