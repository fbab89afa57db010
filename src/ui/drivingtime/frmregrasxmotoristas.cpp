#include "ui/drivingtime/frmregrasxmotoristas.h"

#include <QComboBox>
#include <QTableWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui_frmregrasxmotoristas.h"

namespace {
constexpr int kIdGrupo = Qt::UserRole + 1;  // the group id beside its name
}  // namespace

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRegrasxMotoristas>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
}

frmRegrasxMotoristas::~frmRegrasxMotoristas() = default;

// The first entry of the store's list holds its column names.
void frmRegrasxMotoristas::show()
{
    QTableWidget* t = ui->twRegras;
    t->clear();
    t->setColumnCount(2);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Grupo de Motoristas")));
    t->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Regra")));
    t->setColumnWidth(0, 300);
    t->setColumnWidth(1, 200);
    const QList<QStringList> grupos = conf->getGrupoMotorista();
    t->setRowCount(qMax(0, grupos.size() - 1));
    for (int i = 1; i < grupos.size(); ++i) {
        auto* item = new QTableWidgetItem(grupos.at(i).value(1));
        item->setData(Qt::UserRole, grupos.at(i).value(1));
        item->setData(kIdGrupo, grupos.at(i).value(0).toInt());
        t->setItem(i - 1, 0, item);
    }
    t->sortItems(0, Qt::AscendingOrder);
    for (int i = 0; i < t->rowCount(); ++i)
        t->setCellWidget(i, 1, new QComboBox(t));
    emit getRegrasTD(this);
    QDialog::show();
}

// Each chooser starts on an empty entry, so only a rule the user picks counts as a change.
void frmRegrasxMotoristas::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras)
{
    if (conf->getComando(ticket).solicitante != this || !regras)
        return;
    for (int i = 0; i < ui->twRegras->rowCount(); ++i) {
        auto* escolha = qobject_cast<QComboBox*>(ui->twRegras->cellWidget(i, 1));
        if (!escolha)
            continue;
        escolha->clear();
        escolha->addItem(QString());
        for (const stTempoDirecaoRegra& r : qAsConst(*regras))
            escolha->addItem(r.nome, r.id);
    }
}

void frmRegrasxMotoristas::on_btnSalvar_clicked()
{
    for (int i = 0; i < ui->twRegras->rowCount(); ++i) {
        auto* escolha = qobject_cast<QComboBox*>(ui->twRegras->cellWidget(i, 1));
        const QTableWidgetItem* grupo = ui->twRegras->item(i, 0);
        if (escolha && grupo && escolha->currentIndex() > 0)
            emit insertGrupoRegra(this, escolha->currentData().toInt(), grupo->data(kIdGrupo).toInt());
    }
    close();
}

void frmRegrasxMotoristas::on_btnCancelar_clicked() { reject(); }
