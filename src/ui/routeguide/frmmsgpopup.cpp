/*
 * Fills a warning dialog once, in its constructor: a text chosen by the number of groups, then the
 * group and vehicle lists copied from the parent window. Those lists must be complete before the
 * dialog is made, as later changes do not reach it.
 */
#include "ui/routeguide/frmmsgpopup.h"

#include "ui/routeguide/frmrotogramafalado.h"
#include "ui_frmmsgpopup.h"

frmMsgPopup::frmMsgPopup(QWidget* parent, int totalGrupos)
    : QDialog(parent), ui(new Ui::frmMsgPopup)
{
    // Only exactly 1 takes the singular text; 3 gives "O layout possui no total 3 grupos, ...".
    const QString texto =
        totalGrupos == 1
            ? tr("O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis "
                 "com os equipamentos instalados.")
            : tr("O layout possui no total") + QStringLiteral(" %1 ").arg(totalGrupos)
                  + tr("grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas "
                       "configurações não são compatíveis com os equipamentos instalados.");
    ui->setupUi(this);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    ui->pltAviso->insertPlainText(texto);
    // Any other parent has no lists: the warning then lists nothing.
    if (const auto* layouts = qobject_cast<const frmRotogramaFalado*>(parent)) {
        ui->lstwGrupos->addItems(layouts->gruposNaoEmbarcados);
        ui->lstwVeiculos->addItems(layouts->veiculosNaoEmbarcados);
    }
}

frmMsgPopup::~frmMsgPopup() { delete ui; }
