/*
 * Runs the window that lists macro sequences, shows the chosen one's description and vehicles, and
 * sends its upload, delete, embark and removal requests. Opening it starts two independent loads,
 * the vehicle fleet through leitor and the sequence list through a signal. Choosing a row then
 * asks for its details, and vehicle ids that arrive before the fleet is read wait in
 * m_aSelecionar. Requests carry this window as requester, and answers are matched to it by ticket
 * before they change anything.
 */
#include "ui/macros/frmcadsequenciamacrotd50.h"

#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <utility>
#include <QTextEdit>

#include "base/descartefatiado.h"
#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/retiradaconfirmada.h"
#include "core/leitorfrota.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "store/dadossequenciamacrotd50.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/macros/frmuploadsequenciamacrotd50.h"
#include "ui_frmcadsequenciamacrotd50.h"

namespace {
// Bits 26, 27 and 28 of perm_visualizacao: the first lets the window open, the other two enable
// the add and delete buttons.
constexpr uint64_t kBitJanela = 0x4000000;
constexpr uint64_t kBitAdicionar = 0x8000000;
constexpr uint64_t kBitExcluir = 0x10000000;
// Command numbers that comandoRecusado compares, to know whether a refusal concerns the picker.
constexpr uint16_t kEmbarcar = 264;
constexpr uint16_t kDesembarcar = 265;
constexpr int kFamiliaTd50 = 1;  // the picker's TD50 and TavMDT vehicles
}  // namespace

frmCadSequenciaMacroTd50::frmCadSequenciaMacroTd50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadSequenciaMacroTd50>()), conf(conf),
      leitor(new leitorFrota(this, conf))
{
    ui->setupUi(this);
    connect(leitor, &leitorFrota::pronto, this, &frmCadSequenciaMacroTd50::aplicarVeiculos);
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_td50_upload.png")));
    // One picker serves the window for its whole life. Its two signals bring no ids, so the
    // handlers read the chosen vehicles back from it.
    seletor = new frmSelecionarVeiculos(this, conf, tr("sequência de macro"), kFamiliaTd50, 0);
    connect(seletor, &frmSelecionarVeiculos::embarcar, this, &frmCadSequenciaMacroTd50::embarcar);
    connect(seletor, &frmSelecionarVeiculos::desembarcar, this, &frmCadSequenciaMacroTd50::desembarcar);
    connect(this, &QDialog::finished, this, &frmCadSequenciaMacroTd50::janela_finished);
    // The chosen sequence's description and vehicles load with each choice; meanwhile it is not
    // embarked or deleted.
    m_espera = esperaAbertura::de(this, conf);
    // The value returned identifies the wait for a choice in later calls to escolher, livre and
    // carregada; the wait for the list itself is registered separately below.
    m_detalhe = m_espera->escolha(ui->lstwSequenciaMacroTd50, {ui->lstwVeiculos, ui->tedtDescricao},
                                  {ui->btnSelecionarVeiculos, ui->btnExcluir});
    m_espera->registro({ui->lstwSequenciaMacroTd50});
}

frmCadSequenciaMacroTd50::~frmCadSequenciaMacroTd50() = default;

// The ticket leads to the stored command, whose requester tells this window's answers from those
// another window asked for.
bool frmCadSequenciaMacroTd50::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

void frmCadSequenciaMacroTd50::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_espera->abrir())
        return;
    ui->btnSelecionarVeiculos->setVisible(!conf->getLoginAdministrador());
    ui->btnAdicionar->setEnabled((conf->perm_visualizacao & kBitAdicionar) != 0);
    ui->btnExcluir->setEnabled((conf->perm_visualizacao & kBitExcluir) != 0);
    limpar();
}

// The fleet and the list may arrive in either order; selecionarVeiculos copes with both.
void frmCadSequenciaMacroTd50::limpar()
{
    esvaziarSessao();
    carregarVeiculos();
    emit getSequenciaMacroTd50(this);
}

// The session ended: what it showed goes, and nothing is asked of a service no longer there.
void frmCadSequenciaMacroTd50::esvaziarSessao()
{
    {
        // Clearing can change the current row, which would run the selection slot halfway through.
        // With signals blocked it does not run, so the vehicles and description are cleared by
        // hand below.
        const QSignalBlocker b(ui->lstwSequenciaMacroTd50);
        ui->lstwSequenciaMacroTd50->clear();
    }
    ui->lstwVeiculos->clear();
    ui->tedtDescricao->clear();
    leitor->parar();
    descarteFatiado::liberar(std::move(veiculos));  // a fleet's records, a slice per turn
    m_aSelecionar.clear();
}

// From a fleet read in slices: the list of a sequence's vehicles waits for it.
void frmCadSequenciaMacroTd50::carregarVeiculos()
{
    // aplicarVeiculos appends to this list, so it has to be empty before a new read or vehicles
    // would be listed twice.
    descarteFatiado::liberar(std::move(veiculos));
    m_aSelecionar.clear();
    leitor->ler();
}

void frmCadSequenciaMacroTd50::aplicarVeiculos()
{
    // Models 15 and 18 are held aside and appended last, which keeps the read order within each
    // group: models read as 15, 1, 18, 8 end up as 1, 8, 15, 18. Other models stay in frota and
    // are discarded.
    QList<dadosVeiculo> tavmdt;
    QVector<dadosVeiculo> frota = leitor->tomar();
    for (dadosVeiculo& v : frota) {
        const uint8_t modelo = v.getVeiEquipModelo();
        if (modelo == 1 || modelo == 8 || modelo == 13 || modelo == 22)
            veiculos << std::move(v);
        else if (modelo == 15 || modelo == 18)
            tavmdt << std::move(v);
    }
    leitorFrota::descartar(std::move(frota));  // the rest is freed off the event loop
    veiculos += tavmdt;
    // The exchange empties the waiting ids before they are used, so they are applied once. If no
    // details came during the read, the list is empty and the call returns at once.
    selecionarVeiculos(std::exchange(m_aSelecionar, {}));
}

void frmCadSequenciaMacroTd50::getSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    if (!meu(nrTicket) || !m_espera->carregada(nrTicket))
        return;
    for (const dadosSequenciaMacroTd50& s : conf->getSequenciaMacroTd50()) {
        auto* item = new QListWidgetItem(s.getSqmnome(), ui->lstwSequenciaMacroTd50);
        item->setData(Qt::UserRole, s.getSqmoid());
    }
    // Making the first row current fires the selection slot, which asks for its details. The rows
    // must already carry their ids by then.
    if (ui->lstwSequenciaMacroTd50->count() > 0)
        ui->lstwSequenciaMacroTd50->setCurrentRow(0);
}

void frmCadSequenciaMacroTd50::on_lstwSequenciaMacroTd50_currentItemChanged(QListWidgetItem* atual, QListWidgetItem*)
{
    // Nothing chosen (the last one deleted): nothing of the one before stays shown.
    ui->lstwVeiculos->clear();
    ui->tedtDescricao->clear();
    // Ids still waiting for the fleet belong to the previous choice; kept, they would appear under
    // the new one when the read ends.
    m_aSelecionar.clear();
    if (!atual) {
        // No request follows here, so no answer would end the wait.
        m_espera->livre(m_detalhe);
        return;
    }
    m_espera->escolher(m_detalhe, [this, atual] {
        emit getDetalheSequenciaMacroTd50(this, atual->data(Qt::UserRole).toUInt());
    });
}

// Only the answer to the last pick is shown: an earlier one, still in flight when the operator
// picked again, is dropped (reloading the window for it would undo the pick, and applying it
// would list another sequence's vehicles, or the same ones twice).
void frmCadSequenciaMacroTd50::getDetalheSequenciaMacroTd50Ok(uint16_t nrTicket, uint32_t sqmoid,
                                                              const QString& sqmdescricao,
                                                              const QList<uint32_t>& lstVeiods)
{
    // If sequence 7 is picked and then 9, the answer for 7 fails the id test and the window goes
    // on waiting for 9.
    const QListWidgetItem* atual = ui->lstwSequenciaMacroTd50->currentItem();
    if (!meu(nrTicket) || !atual || atual->data(Qt::UserRole).toUInt() != sqmoid
        || !m_espera->carregada(m_detalhe, nrTicket))
        return;
    // This fixed text stands for a missing description and is shown translated; other descriptions
    // appear as received.
    ui->tedtDescricao->setText(sqmdescricao == QStringLiteral("(Sem Descrição)") ? tr("(Sem Descrição)") : sqmdescricao);
    selecionarVeiculos(lstVeiods);
}

void frmCadSequenciaMacroTd50::selecionarVeiculos(const QList<uint32_t>& ids)
{
    if (ids.isEmpty())
        return;
    // The ids replace those waiting before, and aplicarVeiculos passes them back here once the
    // fleet is in.
    if (leitor->lendo()) {
        m_aSelecionar = ids;
        return;
    }
    // The loop walks the fleet, not the ids, so the rows follow the fleet's order: ids 30 and 10
    // against vehicles 10, 20, 30 list 10, then 30. An id not among the kept vehicles gives no
    // row, and a repeated id gives one.
    const QSet<uint32_t> escolhidos(ids.cbegin(), ids.cend());
    for (const dadosVeiculo& v : qAsConst(veiculos)) {
        if (!escolhidos.contains(v.getVeioid()))
            continue;
        auto* item = new QListWidgetItem(v.getVeiplaca(), ui->lstwVeiculos);
        item->setData(Qt::UserRole, v.getVeioid());
    }
}

void frmCadSequenciaMacroTd50::on_edtFiltro_textChanged(const QString& filtro)
{
    // Rows are hidden, not removed, so their ids and the current choice survive. An empty filter
    // matches every name and shows them all.
    for (int i = 0; i < ui->lstwSequenciaMacroTd50->count(); ++i) {
        QListWidgetItem* item = ui->lstwSequenciaMacroTd50->item(i);
        item->setHidden(!item->text().contains(filtro, Qt::CaseInsensitive));
    }
}

// Clearing the text fires the filter slot, which shows the hidden rows again for the next opening.
void frmCadSequenciaMacroTd50::janela_finished(int) { ui->edtFiltro->clear(); }

// The dialog sends while it is still open; it is discarded when this returns.
void frmCadSequenciaMacroTd50::on_btnAdicionar_clicked()
{
    frmUploadSequenciaMacroTd50 dialogo(this, conf);
    connect(&dialogo, &frmUploadSequenciaMacroTd50::uploadSequenciaMacroTd50, this,
            &frmCadSequenciaMacroTd50::uploadSequenciaMacroTd502);
    dialogo.exec();
}

// Adds this window as requester, which is what lets uploadSequenciaMacroTd50Ok recognise the
// answer.
void frmCadSequenciaMacroTd50::uploadSequenciaMacroTd502(const QList<uint32_t>& lstVeioid,
                                                         const QByteArray& byteArrayArquivo)
{
    emit uploadSequenciaMacroTd50(this, lstVeioid, byteArrayArquivo);
}

void frmCadSequenciaMacroTd50::uploadSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    if (!meu(nrTicket))
        return;
    limpar();
    sucessoUnico::informar(conf, this, nrTicket, windowTitle(), tr("Sequência de macro enviada com sucesso!"));
}

void frmCadSequenciaMacroTd50::on_btnExcluir_clicked()
{
    QListWidgetItem* atual = ui->lstwSequenciaMacroTd50->currentItem();
    if (!atual) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Selecione uma sequência de macro."));
        return;
    }
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta Sequência de macro?")))
        return;
    // The entry leaves once the service accepts the delete: refused, it stays.
    const uint32_t sqmoid = atual->data(Qt::UserRole).toUInt();
    // The id is captured by value, so the request does not depend on the row still existing.
    retiradaConfirmada::enviar(this, conf, 263, ui->lstwSequenciaMacroTd50, sqmoid,
                               [this, sqmoid] { emit excluirSequenciaMacroTd50(this, sqmoid); });
}

void frmCadSequenciaMacroTd50::on_btnSelecionarVeiculos_clicked()
{
    if (!ui->lstwSequenciaMacroTd50->currentItem()) {
        conf->getApresentador().informacao(nullptr, tr("Alerta"), tr("Deve ser selecionado um sequenciamento!"));
        return;
    }
    seletor->show();
}

void frmCadSequenciaMacroTd50::embarcar()
{
    // Checked again, because the list may have been emptied or reloaded since the picker was
    // opened.
    const QListWidgetItem* atual = ui->lstwSequenciaMacroTd50->currentItem();
    if (!atual)
        return;
    emit embarcarSequenciaMacroTd50(this, atual->data(Qt::UserRole).toUInt(), seletor->getVeiculosSelecionados());
}

// A removal names only vehicles, so it needs no chosen sequence.
void frmCadSequenciaMacroTd50::desembarcar()
{
    emit desembarcarSequenciaMacroTd50(this, seletor->getVeiculosSelecionados());
}

void frmCadSequenciaMacroTd50::sucesso(uint16_t nrTicket, const QString& texto)
{
    sucessoUnico::informar(conf, nullptr, nrTicket, tr("Mensagem"), texto);
    // The picker gets its buttons back on success here and on refusal in comandoRecusado; both
    // paths are needed for it to be usable again.
    seletor->habilitarBotoes(true);
}

void frmCadSequenciaMacroTd50::embarcarSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    if (meu(nrTicket))
        sucesso(nrTicket, tr("Sequência de macro embarcada com sucesso!"));
}

void frmCadSequenciaMacroTd50::desembarcarSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    if (meu(nrTicket))
        sucesso(nrTicket, tr("Sequência de macro desembarcada com sucesso!"));
}

void frmCadSequenciaMacroTd50::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString&)
{
    // Refusals of other commands, or of another window's embark, leave the picker's buttons alone.
    if ((nrComando == kEmbarcar || nrComando == kDesembarcar) && meu(nrTicket))
        seletor->habilitarBotoes(true);
}
