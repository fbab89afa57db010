#pragma once
// The records of an area import that are inconsistent or whose names are taken, in two tabs:
// name problems (and "Nome já existente") and layout problems. Rows are ticked and removed,
// renamed (name tab) or set to replace the stored area of the same name; only when every row is
// dealt with can "Concluir" hand the list to the save. Closing otherwise saves nothing.
#include <QDialog>
#include <QList>
#include <memory>

#include "ui/areas/importacaoareas.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class cliConf;

class frmImpAreaInconsistencias : public QDialog
{
    Q_OBJECT
public:
    // `armazenadas`: the stored names the check read, looked up again after each change here
    // (read on first use when not given).
    frmImpAreaInconsistencias(QWidget* parent, cliConf* conf, QList<stAreaImportacao>* lista, QString arquivo,
                              std::shared_ptr<areasArmazenadas> armazenadas = nullptr);

    QTabWidget* tabInconsistencias;
    QTableWidget* listaAreas;    // name problems
    QTableWidget* listaAreas_2;  // layout problems
    QPushButton* btnSelecionarTudo;
    QPushButton* btnSubstituir;
    QPushButton* btnRenomear;
    QPushButton* btnExcluir;
    QPushButton* btnConcluir;

public slots:
    void preencherTabelas();
    void on_btnSelecionarTudo_clicked();
    void on_btnSubstituir_clicked();
    void on_btnRenomear_clicked();
    void on_btnExcluir_clicked();
    void on_btnConcluir_clicked();
    void on_tabInconsistencias_currentChanged(int);
    void tableitemchanged(QTableWidgetItem*);

signals:
    void salvarAreas(QList<stAreaImportacao>& lista);

private:
    void montar(const QString& arquivo);
    void acrescentar(QTableWidget* t, const stAreaImportacao& r, const QString& texto, bool nomeEditavel);
    QTableWidget* tabelaAtual() const;
    QList<int> linhasMarcadas(QTableWidget* t) const;  // row indexes, top to bottom
    uint32_t linhaArquivo(QTableWidget* t, int linha) const;  // the record's `linha`

    cliConf* conf;
    bool alterado = false;
    QList<stAreaImportacao>* lista;
    std::shared_ptr<areasArmazenadas> armazenadas;
};
