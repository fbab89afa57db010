/*
 * Lists the embedded actions kept in the conf store and lets the operator add, edit or delete
 * them. Requests leave as signals carrying this window as solicitante; answers come back to the
 * ...Ok slots with a ticket, and the rows are then read from conf, not from the answer. Choosing a
 * row asks for its detail, tracked by m_espera under m_escolha, and editing hands the row to the
 * shared editor. A saved action makes the whole list be asked for again.
 */
#include "ui/common/edicaodevolvida.h"
#include "ui/actions/frmcadacaoembarcadamtc600.h"

#include <QListWidget>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/referenciaguardada.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"
#include "ui_frmcadacaoembarcadamtc600.h"
#include "ui/common/retiradaconfirmada.h"

namespace {
// Bit 15 of perm_visualizacao; show() refuses to open the window without it.
constexpr uint64_t kBitJanela = 0x8000;
}  // namespace

frmCadAcaoEmbarcadaMTC600::frmCadAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf,
                                                     frmCadAcaoEmbarcadaDetalheMTC600* editor)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadAcaoEmbarcadaMTC600>()), conf(conf), editor(editor)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // setupUi also connects the on_<widget>_<signal> slots by name, so renaming a widget or its
    // slot drops the connection without a build error.
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Ações Embarcadas - AVD"));
    // Closing a visible QDialog goes through reject(), so finished also covers the title bar
    // button and Esc, and the editor never stays open without its list.
    connect(this, &QDialog::finished, this, &frmCadAcaoEmbarcadaMTC600::on_close);
    // The chosen action's row is in the store before the editor opens it or it is deleted.
    m_espera = esperaAbertura::de(this, conf);
    // The returned number names this choice in the later escolher, livre and carregada calls.
    m_escolha = m_espera->escolha(ui->lstwAcoes, {}, {ui->btnEditar, ui->btnExcluir});
    m_espera->registro({ui->lstwAcoes});
}

frmCadAcaoEmbarcadaMTC600::~frmCadAcaoEmbarcadaMTC600() = default;

bool frmCadAcaoEmbarcadaMTC600::meu(uint16_t ticket) const
{
    // Tells this window's answers from those to other requesters: the ticket leads to the command,
    // whose solicitante is the object passed in the signal.
    return conf->getComando(ticket).solicitante == this;
}

// Asks for the list and everything the editor offers; the window loads until the list comes.
void frmCadAcaoEmbarcadaMTC600::show()
{
    // QWidget::show() is not virtual, so this check and the loading below run only when show() is
    // called through this class.
    if (!(static_cast<uint32_t>(conf->perm_visualizacao) & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_espera->abrir())
        return;
    limpar();
    emit getAcaoEmbarcadaMTC600(this);
    // What the editor offers: catalogues the window does not fail for.
    const auto catalogo = [this](uint16_t lista, void (frmCadAcaoEmbarcadaMTC600::*pedido)(QObject*)) {
        // The signal comes in as a member pointer, so one lambda can wrap the request of any
        // catalogue.
        m_espera->catalogo(referenciaGuardada::naoCarregada(lista), [this, pedido] { emit(this->*pedido)(this); });
    };
    // Each number must stay paired with the signal that asks for that same list.
    catalogo(317, &frmCadAcaoEmbarcadaMTC600::getMotoristas);
    catalogo(190, &frmCadAcaoEmbarcadaMTC600::getAreasAvd);
    catalogo(41, &frmCadAcaoEmbarcadaMTC600::getPontosReferencia);
    catalogo(184, &frmCadAcaoEmbarcadaMTC600::getLayoutsGrupoPonto);
    catalogo(138, &frmCadAcaoEmbarcadaMTC600::getLayoutTd50);
    catalogo(363, &frmCadAcaoEmbarcadaMTC600::getMacroTd50);
    catalogo(210, &frmCadAcaoEmbarcadaMTC600::getMensagemAudioAvd);
}

void frmCadAcaoEmbarcadaMTC600::limpar()
{
    ui->lstwAcoes->clear();
}

void frmCadAcaoEmbarcadaMTC600::getAcaoEmbarcadaMTC600Ok(uint16_t ticket)
{
    // The ticket's owner is checked first, so m_espera is not told of another window's answer.
    if (!meu(ticket) || !m_espera->carregada(ticket))
        return;
    // The same answer also arrives after a save, when the old rows are still there.
    ui->lstwAcoes->clear();
    for (const QStringList& a : conf->getAcaoEmbarcadaMTC600()) {
        auto* item = new QListWidgetItem(a.value(1), ui->lstwAcoes);
        // The id travels in UserRole and the name is the item's text; editing and deleting read
        // both from the row.
        item->setData(Qt::UserRole, a.value(0).toUInt());
    }
}

// The store then holds the action's full row by the time the editor loads it.
void frmCadAcaoEmbarcadaMTC600::on_lstwAcoes_currentRowChanged(int currentRow)
{
    // Clearing the list moves the current row to -1 and ends up here, with no detail to ask for.
    if (currentRow < 0 || !ui->lstwAcoes->currentItem()) {
        m_espera->livre(m_escolha);
        return;
    }
    // Kept in a member because the request below reads it when it runs, not when it is built.
    acaoSelecionada = ui->lstwAcoes->currentItem()->data(Qt::UserRole).toUInt();
    m_espera->escolher(m_escolha, [this] { emit getAcaoEmbarcadaDetalheMTC600(this, acaoSelecionada); });
}

void frmCadAcaoEmbarcadaMTC600::getAcaoEmbarcadaDetalheMTC600Ok(uint16_t ticket)
{
    if (meu(ticket))
        m_espera->carregada(m_escolha, ticket);
}

void frmCadAcaoEmbarcadaMTC600::editar(uint32_t aemoid, const QString& nome, bool edicao)
{
    editor->setAemoid(aemoid);
    editor->setNome(nome);
    editor->setEdicao(edicao);
    // A save that fails brings the editor back as the operator left it.
    edicaoDevolvida::executar(
        editor,
        [this, aemoid, edicao] {
            // The five fields are id, name, time, condition and action; with any other count
            // nothing is sent.
            const QStringList r = editor->getDadosRetorno();
            if (r.size() != 5)
                return;
            // An edit of action 42 is sent as 42 whatever the editor returns in the first field;
            // an addition takes that field as its id.
            const uint32_t id = edicao ? aemoid : r.at(0).toUInt();
            const auto tempo = static_cast<uint16_t>(r.at(2).toUInt());
            SLOG(LOG_ES, "aemoid = %u, aemnome = %s, aemtempo = %d, aemcondicao = %s, aemacao = %s", id,
                 r.at(1).toLatin1().constData(), tempo, r.at(3).toLatin1().constData(), r.at(4).toLatin1().constData());
            emit insAcaoEmbarcadaMTC600(this, id, r.at(1), tempo, r.at(3), r.at(4));
        },
        true);
}

void frmCadAcaoEmbarcadaMTC600::on_btnAdicionar_clicked()
{
    // Id 0 and an empty name mark an action that is not listed yet.
    editar(0, QString(), false);
}

void frmCadAcaoEmbarcadaMTC600::on_btnEditar_clicked()
{
    QListWidgetItem* item = ui->lstwAcoes->currentItem();
    if (!item) {
        conf->getApresentador().informacao(this, windowTitle(), tr("é necessario selecionar uma ação embarcada!"));
        return;
    }
    editar(item->data(Qt::UserRole).toUInt(), item->text(), true);
}

// The row leaves once the service accepts the delete: refused, the list stays as it was.
void frmCadAcaoEmbarcadaMTC600::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui->lstwAcoes->currentItem();
    if (!item)
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta ação embarcada?")))
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    // The id is captured rather than the item, since a reload of the list deletes its items.
    retiradaConfirmada::enviar(this, conf, 167, ui->lstwAcoes, id, [this, id] { emit excluirAcaoEmbarcadaMTC600(this, id); });
}

void frmCadAcaoEmbarcadaMTC600::insAcaoEmbarcadaMTC600Ok(uint16_t ticket, uint32_t)
{
    // A hidden window skips the reload, because show() asks for the list again.
    if (meu(ticket) && isVisible())
        emit getAcaoEmbarcadaMTC600(this);
}

void frmCadAcaoEmbarcadaMTC600::on_close()
{
    if (!editor)
        return;
    editor->limpar();
    editor->close();
}

// The other lookups are stored by the dispatcher and the session hub.
void frmCadAcaoEmbarcadaMTC600::getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    if (!meu(nrTicket))
        return;
    // Emptied first so the answer replaces the earlier layouts. The insert takes ids before names,
    // the reverse of this slot's parameters.
    conf->limparLayoutGrupoPonto();
    conf->insLayoutGrupoPonto(lstIds, stlNomes);
}
