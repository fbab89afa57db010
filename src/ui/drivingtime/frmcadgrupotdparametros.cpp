/*
 * Shows the driving-time rules in the order of the last answer and turns the operator's choices
 * into signals. Grid row i stands for entry i of the kept list, and editing, deleting and
 * activating all rely on that match, so the rows are never sorted. Button states derive from the
 * current row and are worked out again after a load, a move or a press. Changes do not touch the
 * kept list: once one of its own is accepted, the window asks for the rules again and rebuilds
 * both list and grid.
 */
#include "ui/drivingtime/frmcadgrupotdparametros.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "core/cliconf.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadtdparametros.h"
#include "ui_frmcadgrupotdparametros.h"
#include "ui/main/sobrassessao.h"

namespace {
// Deletion has no signal of its own: it leaves through the insert signal with action 3.
enum acaoRegra { inserir = 1, atualizar = 2, excluir = 3 };
}  // namespace

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadGrupoTDParametros>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->twRegras});
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // This field only displays the name of the rule in force; the choice is made by pressing a
    // row.
    ui->lndRegraAtiva->setEnabled(false);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    // A list refused or never sent: the buttons follow the rows shown.
    connect(esperaAbertura::de(this, conf), &esperaAbertura::interrompida, this, &frmCadGrupoTDParametros::atualizarBotoes);
    // The buttons follow a row reached from the keyboard too, except while the list is awaited.
    connect(ui->twRegras, &QTableWidget::currentCellChanged, this, [this] {
        if (!carregando())
            atualizarBotoes();
    });
}

frmCadGrupoTDParametros::~frmCadGrupoTDParametros() = default;

bool frmCadGrupoTDParametros::carregando() const
{
    // A window with no wait object yet counts as not loading.
    const esperaAbertura* e = esperaAbertura::da(this);
    return e && e->aguardando();
}

void frmCadGrupoTDParametros::show()
{
    // The refusal comes before the wait is opened, so a managing company gets the box and no
    // request is made.
    if (conf->isGerenciadora()) {
        conf->getApresentador().critico(this, tr("Acesso Negado"),
                                        tr("Opção válida somente para usuários do tipo 'Cliente'."));
        return;
    }
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    // Both stay off until the answer is drawn, when the button update sets them from the current
    // row.
    ui->btnEditar->setEnabled(false);
    ui->btnExcluir->setEnabled(false);
    emit getRegrasTempoDirecao(this);
}

void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    if (!esperaAbertura::de(this, conf)->aplicar(ticket))
        return;
    // A null list is taken as an empty one. The rules are copied, so later work does not depend on
    // the caller's pointer.
    regras = lista ? *lista : QList<stTempoDirecaoRegra>();
    carregarRegras();
}

// The rule in force becomes the current row; when several carry the flag, the last one.
void frmCadGrupoTDParametros::carregarRegras()
{
    QTableWidget* t = ui->twRegras;
    ui->lndRegraAtiva->clear();
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(1);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Regras")));
    t->setColumnWidth(0, 400);
    // The names are gathered again with each load and handed to the editor along with the rule.
    nomes.clear();
    for (int i = 0; i < regras.size(); ++i) {
        const stTempoDirecaoRegra& r = regras.at(i);
        auto* item = new QTableWidgetItem(r.nome);
        item->setData(Qt::UserRole, r.nome);
        t->insertRow(i);
        t->setItem(i, 0, item);
        if (r.ativa != 0) {
            ui->lndRegraAtiva->setText(r.nome);
            // Making the cell current can already trigger the button update in mid-load; the call
            // after the loop settles the final state.
            t->setCurrentCell(i, 0);
        }
        nomes << r.nome;
    }
    atualizarBotoes();
}

// Rules 0 and 1 are only viewed and never deleted.
void frmCadGrupoTDParametros::atualizarBotoes()
{
    // Row 0 or 1 gives Consultar with deletion off, row 2 gives Editar with deletion on, and -1,
    // no current row, turns both buttons off.
    const int linha = ui->twRegras->currentRow();
    ui->btnEditar->setText(linha == 0 || linha == 1 ? tr("Consultar") : tr("Editar"));
    ui->btnExcluir->setEnabled(linha >= 2);
    ui->btnEditar->setEnabled(linha >= 0);
    if (linha >= 0)
        ui->twRegras->selectRow(linha);
}

// The editor writes into its own copy, which lives as long as it does: a save that fails
// brings it back as the operator left it.
void frmCadGrupoTDParametros::editar(const stTempoDirecaoRegra& regra, bool nova)
{
    // The copy is tied to the destruction of the editor and not to the save, because the save
    // handler reads it and the editor may come back after a failure. Freeing it any earlier would
    // leave both with a dangling pointer.
    auto* dados = new stTempoDirecaoRegra(regra);
    auto* editor = new frmCadTDParametros(this, conf, dados, nomes);
    connect(editor, &QObject::destroyed, [dados] { delete dados; });
    // Closing this window finishes an open editor with result 0, as a cancel does.
    connect(this, SIGNAL(killChild(int)), editor, SLOT(done(int)));
    edicaoDevolvida::executar(editor, [this, dados, nova] {
        // The flag chooses signal and action together: a new rule goes out as insert with 1, an
        // existing one as update with 2. Both pass the editor's own copy, not an entry of the kept
        // list.
        if (nova)
            emit inserirRegraTempoDirecao(this, inserir, dados);
        else
            emit updateRegraTempoDirecao(this, atualizar, dados);
    });
}

void frmCadGrupoTDParametros::on_btnAdicionar_clicked()
{
    editar(stTempoDirecaoRegra::nova(), true);
}

void frmCadGrupoTDParametros::on_btnEditar_clicked()
{
    const int linha = ui->twRegras->currentRow();
    // The row is checked against the kept list, since it is used as an index into it. No current
    // row gives -1 and ends here.
    if (linha < 0 || linha >= regras.size())
        return;
    editar(regras.at(linha), false);
}

void frmCadGrupoTDParametros::on_twRegras_doubleClicked(const QModelIndex&) { on_btnEditar_clicked(); }

void frmCadGrupoTDParametros::on_btnExcluir_clicked()
{
    const int linha = ui->twRegras->currentRow();
    apresentador& caixas = conf->getApresentador();
    if (linha == 0) {
        caixas.critico(this, tr("Acesso Negado"), tr("A regra 'Padrão' não pode ser removida."));
        return;
    }
    if (linha < 0 || linha >= regras.size())
        return;
    // Working on a copy keeps the question and the signal on the same rule, even if a new answer
    // replaces the list while the question is open. The signal passes the address of this local,
    // valid only while it is being handled.
    stTempoDirecaoRegra copia = regras.at(linha);
    if (copia.ativa == 1) {
        caixas.critico(this, tr("Acesso Negado"), tr("Não é permitido excluir uma regra ativa!"));
        return;
    }
    // Linked drivers change the question: it then warns that they will be moved to the default
    // rule and does not give the rule's name.
    const QString pergunta =
        copia.motoristasVinculados > 0
            ? tr("Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). "
                 "Tem certeza que deseja excluir esta jornada?")
            : tr("Deseja realmente excluir a regra: '%1'?").arg(copia.nome);
    if (caixas.perguntar(this, tr("Remover regra"), pergunta))
        emit inserirRegraTempoDirecao(this, excluir, &copia);
}

// Pressing a rule that is not in force offers to make it the rule in force.
void frmCadGrupoTDParametros::on_twRegras_itemPressed(QTableWidgetItem* item)
{
    // Without an item, the current row is used instead.
    const int linha = item ? item->row() : ui->twRegras->currentRow();
    if (linha >= 0 && linha < regras.size()) {
        stTempoDirecaoRegra copia = regras.at(linha);
        if (copia.ativa != 1
            && conf->getApresentador().perguntar(
                this, tr("Alterar regra"),
                tr("Deseja alterar Regra Ativa para a regra: '%1'?").arg(copia.nome))) {
            ui->twRegras->selectRow(linha);
            // The name is shown at once, before any answer. The flags in the kept list stay as
            // they were until the reload that follows an accepted change.
            ui->lndRegraAtiva->setText(copia.nome);
            emit alteraRegraTempoDirecaoAtiva(this, &copia);
        }
    }
    // This runs whatever the answer was, so the buttons match the pressed row even when nothing
    // was activated.
    atualizarBotoes();
}

void frmCadGrupoTDParametros::recarregarSeMeu(uint16_t ticket)
{
    // The three confirmations share this test: the list is asked for again only when the command
    // was this window's own.
    if (conf->getComando(ticket).solicitante == this)
        emit getRegrasTempoDirecao(this);
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket) { recarregarSeMeu(nrTicket); }
void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t nrTicket) { recarregarSeMeu(nrTicket); }
void frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK(uint16_t nrTicket) { recarregarSeMeu(nrTicket); }

void frmCadGrupoTDParametros::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    QDialog::closeEvent(e);
}

void frmCadGrupoTDParametros::esvaziarSessao()
{
    // List and grid are emptied together, because a row is used as an index into the list.
    regras.clear();
    nomes.clear();
    sobrasSessao::esvaziar({ui->twRegras, ui->lndRegraAtiva});
}
