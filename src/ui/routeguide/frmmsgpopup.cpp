#include "ui/routeguide/frmmsgpopup.h"

#include "ui_frmmsgpopup.h"

frmMsgPopup::frmMsgPopup(QWidget* parent, int totalGrupos, const QStringList& grupos, const QStringList& veiculos)
    : QDialog(parent), ui(new Ui::frmMsgPopup)
{
    const QString texto =
        totalGrupos == 1
            ? tr("O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis "
                 "com os equipamentos instalados.")
            : tr("O layout possui no total") + QStringLiteral(" %1 ").arg(totalGrupos)
                  + tr("grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas "
                       "configurações não são compatíveis com os equipamentos instalados.");
    ui->setupUi(this);
    ui->pltAviso->insertPlainText(texto);
    ui->lstwGrupos->addItems(grupos);
    ui->lstwVeiculos->addItems(veiculos);
}

frmMsgPopup::~frmMsgPopup() { delete ui; }
