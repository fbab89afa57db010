#include "ui/drivingtime/frmregrasxmotoristas.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/preenchimentofatiado.h"
#include "base/sdebug.h"
#include "ui_frmregrasxmotoristas.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr int kIdGrupo = Qt::UserRole + 1;  // the group id beside its name
}  // namespace

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRegrasxMotoristas>()), conf(conf),
      escolhas(new preenchimentoFatiado(this)), descarte(new preenchimentoFatiado(this, false))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmRegrasxMotoristas::~frmRegrasxMotoristas() = default;

// The first entry of the store's list holds its column names.
void frmRegrasxMotoristas::show()
{
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    descarte->cancelar();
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
    m_regras.clear();
    m_temRegras = false;
    montarEscolhas();
    emit getRegrasTD(this);
}

bool frmRegrasxMotoristas::carregando() const
{
    return escolhas->emCurso();
}

// A chooser per row, made inside the viewport, where setCellWidget puts it: moved there from
// the table, it would take the table's style sheet again and build its popup list at once.
// Each starts on an empty entry, so only a rule the user picks counts as a change.
void frmRegrasxMotoristas::montarEscolhas()
{
    QTableWidget* t = ui->twRegras;
    escolhas->iniciar(
        t->rowCount(),
        [this, t](int linha) {
            auto* escolha = qobject_cast<QComboBox*>(t->cellWidget(linha, 1));
            if (!escolha) {
                escolha = new QComboBox(t->viewport());
                t->setCellWidget(linha, 1, escolha);
            }
            if (!m_temRegras)
                return;
            escolha->clear();
            escolha->addItem(QString());
            for (const stTempoDirecaoRegra& r : qAsConst(m_regras))
                escolha->addItem(r.nome, r.id);
        },
        {}, {ui->btnSalvar});
}

// Hundreds of choosers freed at once (the table cleared at the next opening, or under a veil
// that disables each of them) held the loop a tenth of a second: a closed window frees them
// in slices, from the turn after the closing (its children are still being hidden now).
void frmRegrasxMotoristas::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (isVisible())
        return;
    QTimer::singleShot(0, descarte, [this] {
        if (isVisible())
            return;
        QTableWidget* t = ui->twRegras;
        descarte->iniciar(t->rowCount(), [t](int linha) {
            QWidget* escolha = t->cellWidget(linha, 1);
            t->removeCellWidget(linha, 1);  // out of the view's own list, then freed now, not later
            delete escolha;
        });
    });
}

// The choosers made so far are filled again, the rest as they are made.
void frmRegrasxMotoristas::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras)
{
    if (conf->getComando(ticket).solicitante != this || !regras || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    m_regras = *regras;
    m_temRegras = true;
    montarEscolhas();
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

void frmRegrasxMotoristas::esvaziarSessao()
{
    escolhas->cancelar();
    m_regras.clear();
    m_temRegras = false;
    sobrasSessao::esvaziar({ui->twRegras});
}
