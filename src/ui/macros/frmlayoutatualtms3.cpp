/*
 * Fills a table from parallel lists in which teclas sets the number of rows; a shorter macros list
 * shows 0 and a shorter textos list an empty cell.
 */
#include "ui/macros/frmlayoutatualtms3.h"

#include <QTableWidgetItem>

#include "ui_frmlayoutatualtms3.h"

frmLayoutAtualTMS3::frmLayoutAtualTMS3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmLayoutAtualTMS3>())
{
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
}

frmLayoutAtualTMS3::~frmLayoutAtualTMS3() = default;

void frmLayoutAtualTMS3::setLayout(QString nome, QList<uint32_t> teclas, QList<uint32_t> macros, QStringList textos)
{
    ui->lblNomeLayout->setText(nome);
    for (int i = 0; i < teclas.size(); ++i) {
        ui->tblMacros->insertRow(i);
        // Key 3 is shown as "F2"; a key of 0 would wrap around, as the subtraction is unsigned.
        ui->tblMacros->setItem(i, 0, new QTableWidgetItem(QStringLiteral("F%1").arg(teclas.at(i) - 1u)));
        ui->tblMacros->setItem(i, 1, new QTableWidgetItem(tr("Macro %1").arg(macros.value(i))));
        ui->tblMacros->setItem(i, 2, new QTableWidgetItem(textos.value(i)));
    }
    ui->tblMacros->resizeColumnsToContents();
}

