/*
 * Shows the points of a layout in a table, one row per point with its name and its translated
 * group. The rows come from three parallel lists matched by index, and the dialog shows itself
 * once they are in.
 */
#include "ui/reports/frmrelatoriogrupopontosatual.h"

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui_frmrelatoriogrupopontosatual.h"

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRelatorioGrupoPontosAtual>()), conf(conf)
{
    SLOG(LOG_ES, "frmRelatorioGrupoPontosAtual()");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->tblwGrupoPontosAtual->setColumnCount(3);
    ui->tblwGrupoPontosAtual->setColumnWidth(0, 30);
    ui->tblwGrupoPontosAtual->setColumnWidth(1, 250);
    ui->tblwGrupoPontosAtual->setColumnWidth(2, 180);
}

frmRelatorioGrupoPontosAtual::~frmRelatorioGrupoPontosAtual() = default;

void frmRelatorioGrupoPontosAtual::montarRelatorio(uint32_t, const QString& nomeLayout, const QList<uint32_t>& ids,
                                                   const QStringList& nomes, const QStringList& grupos)
{
    QTableWidget* t = ui->tblwGrupoPontosAtual;
    ui->lblNomeLayout->setText(tr("Layout") + QStringLiteral(": ") + nomeLayout);
    // clear() also drops the header labels, so they are set again below; the column count and
    // widths from the constructor stay.
    t->clear();
    // The ids decide the number of rows; no ids leave an empty table.
    t->setRowCount(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        auto* id = new QTableWidgetItem;
        id->setData(Qt::DisplayRole, ids.at(i));
        t->setItem(i, 0, id);
        // value() gives an empty string past the end, so shorter lists of names or groups leave
        // blanks.
        t->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        t->setItem(i, 2, new QTableWidgetItem(cliConf::traduzirAcaoPonto(grupos.value(i))));
    }
    // The id stays in the row, though the user does not see it.
    t->setColumnHidden(0, true);
    t->setHorizontalHeaderLabels({QStringLiteral("Id"), tr("Nome do Ponto"), tr("Nome do Grupo")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    show();
}
