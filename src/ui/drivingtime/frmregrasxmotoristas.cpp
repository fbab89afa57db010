#include "ui/drivingtime/frmregrasxmotoristas.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "ui_frmregrasxmotoristas.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr int kIdGrupo = Qt::UserRole + 1;  // the group id beside its name
constexpr qint64 kTurnoNs = 10 * 1000 * 1000;  // rows made in one turn while it took less
constexpr int kLinhasDeUmaVez = 50;  // a small table is whole within show()
// The window paints first: the slice after show() waits so long, else it ran in the same pass
// as the first paint and the operator felt both at once.
constexpr int kPrimeiraPausaMs = 20;
}  // namespace

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRegrasxMotoristas>()), conf(conf), proxima(new QTimer(this))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    proxima->setSingleShot(true);
    proxima->setInterval(0);
    connect(proxima, &QTimer::timeout, this, &frmRegrasxMotoristas::montarEscolhas);
}

frmRegrasxMotoristas::~frmRegrasxMotoristas() = default;

// The first entry of the store's list holds its column names.
void frmRegrasxMotoristas::show()
{
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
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
    m_feitas = m_preenchidas = 0;
    proxima->stop();
    montarEscolhas();
    emit getRegrasTD(this);
}

bool frmRegrasxMotoristas::carregando() const
{
    return m_feitas < ui->twRegras->rowCount() || (m_temRegras && m_preenchidas < ui->twRegras->rowCount());
}

// Each chooser starts on an empty entry, so only a rule the user picks counts as a change.
void frmRegrasxMotoristas::montarEscolhas()
{
    QTableWidget* t = ui->twRegras;
    auto turno = turnoLaco::emNs(kTurnoNs);
    const bool primeira = !proxima->isActive() && m_feitas == 0;
    int nesta = 0;
    while (carregando() && (primeira ? nesta < kLinhasDeUmaVez : turno.resta())) {
        if (m_feitas < t->rowCount()) {
            // Made inside the viewport, where setCellWidget puts it: moved there from the table,
            // it would take the table's style sheet again and build its popup list at once.
            t->setCellWidget(m_feitas, 1, new QComboBox(t->viewport()));
            ++m_feitas;
        } else if (auto* escolha = qobject_cast<QComboBox*>(t->cellWidget(m_preenchidas++, 1))) {
            escolha->clear();
            escolha->addItem(QString());
            for (const stTempoDirecaoRegra& r : qAsConst(m_regras))
                escolha->addItem(r.nome, r.id);
        }
        ++nesta;
    }
    ui->btnSalvar->setEnabled(!carregando());
    if (carregando())
        proxima->start(primeira ? kPrimeiraPausaMs : 0);
}

// The choosers made so far are filled again, the rest as they are made.
void frmRegrasxMotoristas::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras)
{
    if (conf->getComando(ticket).solicitante != this || !regras || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    m_regras = *regras;
    m_temRegras = true;
    m_preenchidas = 0;
    if (!proxima->isActive())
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
    proxima->stop();
    m_regras.clear();
    m_temRegras = false;
    m_feitas = m_preenchidas = 0;
    sobrasSessao::esvaziar({ui->twRegras});
}
