#include "ui/drivers/frmcadgrpmotorista.h"

#include <QListWidget>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivers/frmcadgrupoedit.h"
#include "ui_frmcadgrpmotorista.h"

frmCadGrpMotorista::frmCadGrpMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::frmCadGrpMotorista>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    esperaAbertura::de(this, conf)->registro({ui->lstwGrupos});
}

frmCadGrpMotorista::~frmCadGrpMotorista() = default;

void frmCadGrpMotorista::show()
{
    if (esperaAbertura::de(this, conf)->abrir())
        recarregar();
}

void frmCadGrpMotorista::limpar()
{
    ui->lstwGrupos->clear();
    m_grupo = 0;
    m_nome.clear();
}

// The list keeps what it shows until the answer refills it: asked beside a change, the
// answer comes only after the change's.
void frmCadGrpMotorista::recarregar()
{
    emit getGrupoMotoristas(this);
}

// This window's own list ends its opening; another window's load of the groups only refreshes
// what an open window shows.
void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t nrTicket)
{
    if (!esperaAbertura::de(this, conf)->aplicar(nrTicket))
        return;
    getListaGrpMotoristas(conf->getGrupoMotorista(), 0);
}

void frmCadGrpMotorista::getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t)
{
    ui->lstwGrupos->clear();
    for (int i = 1; i < lstGrupos.size(); ++i) {  // row 0 is the header
        auto* item = new QListWidgetItem(lstGrupos[i].value(1));
        item->setData(Qt::UserRole, lstGrupos[i].value(0));
        ui->lstwGrupos->addItem(item);
    }
}

void frmCadGrpMotorista::executarEditor(int32_t grupo, const QString& nome, const QString& tipo)
{
    // Waited on as the opening is; a window closed meanwhile (logoff) stays closed.
    const auto deNovo = [this] {
        if (esperaAbertura::de(this, conf)->recarregar())
            recarregar();
    };
    if (tipo == QLatin1String("excluir")) {
        frmCadGrupoEdit editor(this, conf, grupo, nome, tipo);
        editor.exec();
        deNovo();
        return;
    }
    // A save that fails brings the editor back as the operator left it; a cancelled editor
    // reloads the list all the same.
    if (!edicaoDevolvida::executar(new frmCadGrupoEdit(this, conf, grupo, nome, tipo), deNovo))
        deNovo();
}

void frmCadGrpMotorista::on_btnAdicionar_clicked()
{
    executarEditor(0, QString(), QStringLiteral("novo"));
}

void frmCadGrpMotorista::on_btnEditar_clicked()
{
    if (ui->lstwGrupos->currentRow() < 0) {
        conf->getApresentador().critico(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para edição!"));
        return;
    }
    editExcGrupo(QStringLiteral("editar"));
}

void frmCadGrpMotorista::on_btnExcluir_clicked()
{
    if (ui->lstwGrupos->currentRow() < 0) {
        conf->getApresentador().critico(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para Exclusão!"));
        return;
    }
    editExcGrupo(QStringLiteral("excluir"));
}

// A stored name "client - group" is edited as its group part, cut at the last " - " only.
void frmCadGrpMotorista::editExcGrupo(QString tipo)
{
    QListWidgetItem* atual = ui->lstwGrupos->currentItem();
    if (!atual)
        return;
    m_grupo = atual->data(Qt::UserRole).toUInt();
    m_nome = atual->text();
    executarEditor(static_cast<int32_t>(m_grupo), frmCadGrupoEdit::parteDoGrupo(m_nome).simplified(), tipo);
}
