/*
 * Keeps the list of justifications on screen and sends additions, renames and deletions as
 * signals. The constructor wires the window to the configuration object in both directions:
 * requests go out by signal, and the answer only announces that the store can be read. Each change
 * is followed at once by a request for the list, so the window has no separate handling of a
 * change's outcome. The row worked on is remembered before the change is sent and chosen again
 * when the list is redrawn.
 */
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"

#include <QListWidget>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/linhaescolhida.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadjustificativapopup.h"
#include "ui_frmcadjustificativatempodirecao.h"
#include "ui/main/sobrassessao.h"

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadJustificativaTempoDirecao>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->lstJornada});
    connect(ui->btnFechar, &QPushButton::clicked, this, &QWidget::close);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this,
            &FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk);
}

FrmCadJustificativaTempoDirecao::~FrmCadJustificativaTempoDirecao() = default;

bool FrmCadJustificativaTempoDirecao::temNome(const QString& nome) const
{
    // The comparison is on the whole text, with case, against the rows now shown: "Almoco" and
    // "almoco" count as two names.
    return !ui->lstJornada->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    linhaEscolhida::esquecer(ui->lstJornada);  // an opening chooses none
    emit carregarJustificativas(this);
}

// Other timekeeping windows load the same list for themselves: only this window's answers count.
void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t ticket)
{
    // The requester is tested first, so another window's ticket never reaches this window's wait.
    if (conf->getComando(ticket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    ui->lstJornada->clear();
    for (const stJustificativa& j : conf->getJustificativas()) {
        auto* item = new QListWidgetItem(j.nome);
        // The id is kept on the row; editing and deleting take it from there, since the text can
        // change.
        item->setData(Qt::UserRole, j.id);
        ui->lstJornada->addItem(item);
    }
    // After a change, the one worked on (or the one the operator chose since), refused or not.
    linhaEscolhida::escolher(ui->lstJornada, false);
    if (QListWidgetItem* atual = ui->lstJornada->currentItem())
        atual->setSelected(true);
}

void FrmCadJustificativaTempoDirecao::salvar(int32_t id, const QString& nomeAtual)
{
    auto* editor = new frmCadJustificativaPopUp(this, conf);
    editor->setNome(nomeAtual);
    // A save that fails brings the editor back as the operator left it.
    edicaoDevolvida::executar(editor, [this, editor, id] {
        // A stored entry is remembered by id, because its name may be the very thing that changes;
        // a new one has no id yet and is remembered by name. Id 7 keeps 7 and an empty name, while
        // id 0 keeps no id and the typed name.
        linhaEscolhida::guardar(ui->lstJornada, id != 0 ? QVariant(id) : QVariant(), id != 0 ? QString() : editor->nome());
        emit atualizaJustificativas(this, id, editor->nome());
        // The list is requested after the change is sent; in the reverse order, the answer could
        // predate the change.
        emit carregarJustificativas(this);
    });
}

// Id 0 stands for a justification that does not exist yet.
void FrmCadJustificativaTempoDirecao::on_btnAdicionar_clicked() { salvar(0, QString()); }

void FrmCadJustificativaTempoDirecao::on_btnEditar_clicked()
{
    QListWidgetItem* item = ui->lstJornada->currentItem();
    // A row can remain current after its selection is cleared, so both are tested before the
    // operator's choice is taken as made.
    if (!item || !item->isSelected()) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Favor selecione uma justificativa"));
        return;
    }
    salvar(item->data(Qt::UserRole).toInt(), item->text());
}

void FrmCadJustificativaTempoDirecao::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui->lstJornada->currentItem();
    if (!item || !item->isSelected()) {
        conf->getApresentador().informacao(this, tr("Excluir Justificativa"), tr("Favor selecione uma justificativa"));
        return;
    }
    const QString pergunta = tr("Deseja realmente excluir a justificativa, \"") + item->text() + tr("\"?");
    if (!conf->getApresentador().perguntar(this, tr("Excluir Justificativa"), pergunta))
        return;
    // The choice is stored before anything is sent, so it is already there when the list is
    // redrawn.
    linhaEscolhida::guardar(ui->lstJornada, item->data(Qt::UserRole));  // refused, it is still there
    emit apagaJustificativas(this, item->data(Qt::UserRole).toInt());
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::esvaziarSessao()
{
    sobrasSessao::esvaziar({ui->lstJornada});
}
