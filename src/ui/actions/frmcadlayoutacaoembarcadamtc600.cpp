/*
 * Edits named layouts, each a set of embedded actions, and sends them to or removes them from a
 * vehicle. Opening asks for the layouts and the full action list; choosing a layout asks for its
 * own actions, and once both action answers are in, the two lists show what it holds and what it
 * could still take. Moving actions changes only the widgets until a save sends the whole set. An
 * id of 0 means a layout not yet saved, kept in m_naoSalvo while its save is pending or failed.
 * Embarking first asks which drivers are aboard and continues in that answer, using the choice
 * frozen in pendente.
 */
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"

#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>
#include <utility>

#include "core/cliconf.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/listascompletas.h"
#include "ui/drivers/comboveiculos.h"
#include "ui_frmcadlayoutacaoembarcadamtc600.h"
#include "ui/common/retiradaconfirmada.h"

namespace {

// Bit 16 of perm_visualizacao, tested before the window opens.
constexpr uint64_t kBitJanela = 0x10000;
// A vehicle with this serial accessory must have a driver aboard before a layout is embarked.
constexpr uint16_t kAcessorioLoginMotorista = 224;
// Equipment classes that do not take AVD action layouts.
const QList<uint32_t> kClassesSemLayout = {107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};

QRegExpValidator* validadorNome(QObject* dono)
{
    // Takes unaccented letters, digits, whitespace and ! ? * . ( ) - _ only: "Turno 1 (A)" can be
    // typed, while the ç and ã of "Ação" are refused. The empty text also matches, so callers that
    // need a name must test for it. The owner passed in deletes the validator.
    return new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), dono);
}

}  // namespace

frmCadLayoutAcaoEmbarcadaMTC600::frmCadLayoutAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadLayoutAcaoEmbarcadaMTC600>()), conf(conf)
{
    ui->setupUi(this);
    ui->label_5->setText(tr("Recurso disponível para\nclasses Mirabeck."));
    ui->label_5->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));
    setWindowTitle(tr("Cadastro de Layouts de Ações Embarcadas - AVD"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->ledtNome->setValidator(validadorNome(this));
    m_listas = new listasCompletas(this, conf);
    // The action list is asked for once per opening, while the detail is declared as belonging to
    // the choice and is asked for again with each layout.
    m_listas->declarar(kAcoes);
    m_listas->declarar(kDetalhe, listasCompletas::daEscolha);
    m_listas->proteger({ui->btnSalvar, ui->btnAdicionarAcao, ui->btnRemoverAcao});
    // When a list is lost both sides are emptied, because each is worked out from the other and
    // half a picture could be edited as if it were whole.
    connect(m_listas, &listasCompletas::perdida, this, [this] {
        ui->lstwAcoes->clear();
        ui->lstwAcoesEmbarcadas->clear();
    });
    // The two action lists are the chosen layout's: they load with each choice.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(ui->lstwLayouts, {ui->lstwAcoes, ui->lstwAcoesEmbarcadas},
                                  {ui->btnSalvar, ui->btnAdicionarAcao, ui->btnRemoverAcao, ui->btnEmbarcar, ui->btnExcluir});
    m_espera->registro({ui->lstwLayouts});
    // With no layout chosen there is nothing to save, fill, embark or delete.
    acoesDoEscolhido::ligar(ui->lstwLayouts, {ui->btnSalvar, ui->btnAdicionarAcao, ui->btnRemoverAcao, ui->btnEmbarcar,
                                              ui->btnExcluir});
}

frmCadLayoutAcaoEmbarcadaMTC600::~frmCadLayoutAcaoEmbarcadaMTC600() = default;

bool frmCadLayoutAcaoEmbarcadaMTC600::meu(uint16_t ticket) const
{
    // Requests go out with this window as solicitante, so a ticket owned by another object is an
    // answer to someone else.
    return conf->getComando(ticket).solicitante == this;
}

void frmCadLayoutAcaoEmbarcadaMTC600::show()
{
    if (!(static_cast<uint32_t>(conf->perm_visualizacao) & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // Nothing has been cleared or asked for yet, so stopping here leaves the window as it was.
    if (!m_espera->abrir())
        return;
    m_espera->esperarPartes(2);  // the layouts and the actions
    // An administrator login can edit layouts but gets no vehicle controls.
    const bool embarca = !conf->getLoginAdministrador();
    ui->btnEmbarcar->setVisible(embarca);
    ui->btnDesembarcar->setVisible(embarca);
    ui->cmbVeiculos->setVisible(embarca);
    m_listas->abrir();
    limpar();
    // Must follow limpar(), which empties the vehicle combo.
    preencherVeiculos();
    emit getLayoutAcaoEmbarcadaMTC600(this);
    // Goes through m_listas so that completas() can tell when this answer and the detail are both
    // in.
    m_listas->pedir(kAcoes, [this] { emit getAcaoEmbarcadaMTC600(this); });
}

void frmCadLayoutAcaoEmbarcadaMTC600::limpar()
{
    // Opening the window again forgets a new layout whose save had not succeeded.
    m_naoSalvo.reset();
    ui->lstwLayouts->clear();
    ui->ledtNome->clear();
    ui->lstwAcoes->clear();
    ui->lstwAcoesEmbarcadas->clear();
    ui->cmbVeiculos->clear();
    // Set here as well, since clearing a list with no current row does not run the slot that
    // zeroes it.
    layoutAtual = 0;
}

// The TD50 family by plate, from a fleet read in slices; the embark buttons wait for it.
void frmCadLayoutAcaoEmbarcadaMTC600::preencherVeiculos()
{
    comboVeiculos::de(ui->cmbVeiculos, conf)
        ->carregar(tr("Selecione"),
                   [](const dadosVeiculo& v) {
                       // Both tests must pass: model 8 with class 150 is offered, model 8 with
                       // class 107 is not, and model 2 is left out whatever its class.
                       const uint8_t m = v.getVeiEquipModelo();
                       return (m == 1 || m == 8 || m == 13 || m == 22)
                              && !kClassesSemLayout.contains(v.getVeiEquipClasseNova());
                   },
                   {ui->btnEmbarcar, ui->btnDesembarcar});
}

uint32_t frmCadLayoutAcaoEmbarcadaMTC600::veiculoEscolhido() const
{
    // Index -1 (empty combo) and index 0 (the prompt) both give 0, which stands for no vehicle.
    return ui->cmbVeiculos->currentIndex() < 1 ? 0 : ui->cmbVeiculos->currentData().toUInt();
}

void frmCadLayoutAcaoEmbarcadaMTC600::getLayoutAcaoEmbarcadaMTC600Ok(uint16_t ticket)
{
    if (!meu(ticket) || !m_espera->aceita(ticket))
        return;
    // The rows are filled, and the choice made, before this part of the opening is reported as
    // loaded.
    carregarLayouts();
    m_espera->carregada();
}

void frmCadLayoutAcaoEmbarcadaMTC600::carregarLayouts()
{
    // The layout chosen stays chosen while it is listed (a save's reload keeps it); a new one
    // saved is found by its name, unless the operator chose another since.
    const uint32_t escolhido = layoutAtual;
    // Read before clear(), which moves the current row to -1 and so runs the slot that sets
    // layoutAtual to 0. The saved name is used only when no stored layout was chosen; otherwise
    // the next line discards it.
    const QString novo = escolhido == 0 ? std::exchange(m_novoSalvo, QString()) : QString();
    m_novoSalvo.clear();
    ui->lstwLayouts->clear();
    // Row 0 is the fallback, for instance when the chosen layout has just been deleted.
    int linha = 0;
    for (const QStringList& l : conf->getLayoutAcaoEmbarcadaMTC600()) {
        auto* item = new QListWidgetItem(l.value(1), ui->lstwLayouts);
        item->setData(Qt::UserRole, l.value(0).toUInt());
        // With layout 7 chosen, the row whose id is 7 is selected even if its name changed. With a
        // new "Turno A" just saved, escolhido is 0 and the row is matched by that name, which
        // gives it the id the service assigned.
        if ((escolhido != 0 && l.value(0).toUInt() == escolhido) || (!novo.isEmpty() && l.value(1) == novo))
            linha = ui->lstwLayouts->count() - 1;
    }
    // A new layout whose save failed stays, unsaved and chosen, for a retry.
    if (m_naoSalvo) {
        auto* item = new QListWidgetItem(m_naoSalvo->nome, ui->lstwLayouts);
        item->setData(Qt::UserRole, 0u);
        linha = ui->lstwLayouts->count() - 1;
    }
    // This runs the row-changed slot, which sets layoutAtual and asks for the layout's actions. An
    // empty list selects nothing and leaves layoutAtual at 0.
    if (ui->lstwLayouts->count() > 0)
        ui->lstwLayouts->setCurrentRow(linha);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_lstwLayouts_currentRowChanged(int currentRow)
{
    // Rows below 0 are what clear() and the removal of the last layout produce.
    QListWidgetItem* item = currentRow < 0 ? nullptr : ui->lstwLayouts->item(currentRow);
    if (!item) {
        // None chosen (the last one deleted): nothing of the one before stays shown.
        layoutAtual = 0;
        ui->ledtNome->clear();
        ui->lstwAcoes->clear();
        ui->lstwAcoesEmbarcadas->clear();
        m_espera->livre(m_escolha);
        return;
    }
    // A row added by hand has no UserRole data, so this reads 0 and marks the layout as unsaved.
    layoutAtual = item->data(Qt::UserRole).toUInt();
    ui->ledtNome->setText(item->text());
    // Called before the new detail request, so that what came for the previous layout stops
    // counting as complete.
    m_listas->escolher();
    // Emptied at once, so the previous layout's actions are not shown under the new name while the
    // answer is on its way.
    ui->lstwAcoes->clear();
    ui->lstwAcoesEmbarcadas->clear();
    // The inner request reads layoutAtual when it is sent, so it asks for the layout chosen at
    // that moment.
    m_espera->escolher(m_escolha, [this] {
        m_listas->pedir(kDetalhe, [this] { emit getLayoutAcaoEmbarcadaDetalheMTC600(this, layoutAtual); });
    });
}

// Only the answer to the layout chosen last counts: an earlier one's store holds another layout.
void frmCadLayoutAcaoEmbarcadaMTC600::getLayoutAcaoEmbarcadaDetalheMTC600Ok(uint16_t ticket)
{
    // The order matters: the ticket must be this window's before m_listas records the arrival, and
    // m_espera has the last word on whether it still answers the current choice.
    if (meu(ticket) && m_listas->chegou(ticket) && m_espera->carregada(m_escolha, ticket))
        mostrarAcoes();
}

void frmCadLayoutAcaoEmbarcadaMTC600::getAcaoEmbarcadaMTC600Ok(uint16_t ticket)
{
    // The full action list may come before or after the detail, so both slots end in
    // mostrarAcoes().
    if (meu(ticket) && m_listas->chegou(ticket) && m_espera->carregada(ticket))
        mostrarAcoes();
}

// Both lists are read in the turn the last of their answers stored: none is being refilled.
void frmCadLayoutAcaoEmbarcadaMTC600::mostrarAcoes()
{
    // The first of the two answers stops here; the second one fills both lists.
    if (!m_listas->completas())
        return;
    // The layout's own actions go first, because carregarAcoes() reads that widget to know what to
    // leave out.
    carregarAcoesEmbarcadas();
    carregarAcoes();
}

void frmCadLayoutAcaoEmbarcadaMTC600::carregarAcoesEmbarcadas()
{
    ui->lstwAcoesEmbarcadas->clear();
    // The store has no detail for an unsaved layout, so its ids are looked up in the full action
    // list. The rows follow that list's order, and an id no longer in it is dropped.
    if (layoutAtual == 0 && m_naoSalvo) {
        // The unsaved layout's actions, as the operator put them.
        for (const QStringList& a : conf->getAcaoEmbarcadaMTC600())
            if (m_naoSalvo->acoes.contains(a.value(0).toUInt())) {
                auto* item = new QListWidgetItem(a.value(1), ui->lstwAcoesEmbarcadas);
                item->setData(Qt::UserRole, a.value(0).toUInt());
            }
        return;
    }
    for (const QStringList& a : conf->getLayoutAcaoEmbarcadaDetalheMTC600(layoutAtual)) {
        auto* item = new QListWidgetItem(a.value(1), ui->lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, a.value(0).toUInt());
    }
}

// Every stored action the layout does not hold.
void frmCadLayoutAcaoEmbarcadaMTC600::carregarAcoes()
{
    // With actions 1, 2 and 3 stored and 2 in the layout, the available list gets 1 and 3.
    // Comparison is by id, so equal names do not matter.
    QList<uint32_t> noLayout;
    for (int i = 0; i < ui->lstwAcoesEmbarcadas->count(); ++i)
        noLayout << ui->lstwAcoesEmbarcadas->item(i)->data(Qt::UserRole).toUInt();
    ui->lstwAcoes->clear();
    for (const QStringList& a : conf->getAcaoEmbarcadaMTC600()) {
        if (noLayout.contains(a.value(0).toUInt()))
            continue;
        auto* item = new QListWidgetItem(a.value(1), ui->lstwAcoes);
        item->setData(Qt::UserRole, a.value(0).toUInt());
    }
}

// A blank name asks again; cancelling gives an empty name.
QString frmCadLayoutAcaoEmbarcadaMTC600::pedirNome()
{
    // Lives on the stack and owns its widgets, so they all go when the function returns.
    QDialog d(this);
    d.setWindowTitle(tr("Novo layout"));
    auto* caixa = new QVBoxLayout(&d);
    auto* linhaNome = new QHBoxLayout;
    auto* nome = new QLineEdit(&d);
    nome->setObjectName(QStringLiteral("ledtNovoLayout"));
    nome->setValidator(validadorNome(nome));
    linhaNome->addWidget(new QLabel(tr("Nome:"), &d));
    linhaNome->addWidget(nome);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &d);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &d);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    caixa->addLayout(linhaNome);
    caixa->addLayout(botoes);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
    // The validator lets spaces through, so "   " is accepted by the dialog but simplifies to
    // nothing and opens it again. "  Turno   A " comes back as "Turno A". Cancel and Esc end the
    // loop.
    while (d.exec() == QDialog::Accepted) {
        const QString texto = nome->text().simplified();
        if (!texto.isEmpty())
            return texto;
    }
    return QString();
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnAdicionar_clicked()
{
    const QString nome = pedirNome();
    if (nome.isEmpty())
        return;
    // Only a row is added here: the service hears of the layout when it is saved. Selecting it
    // runs the row-changed slot, which puts its name in the edit field.
    ui->lstwLayouts->addItem(nome);
    ui->lstwLayouts->setCurrentRow(ui->lstwLayouts->count() - 1);
}

void frmCadLayoutAcaoEmbarcadaMTC600::mover(QListWidget* de, QListWidget* para)
{
    SLOG(LOG_REDE, "selecionados = %d", de->selectedItems().size());
    if (de->currentRow() < 0)
        return;
    // Runs from the end because takeItem(i) shifts the rows after i, and going down leaves the
    // ones still to visit in place. With rows 1 and 3 selected, 3 is taken first and then 1, so
    // they are appended to the other list in reverse order.
    for (int i = de->count() - 1; i >= 0; --i) {
        if (!de->item(i)->isSelected())
            continue;
        // takeItem() hands ownership to the caller, and addItem() below gives it to the other
        // list, so the item keeps its id and is not copied.
        QListWidgetItem* item = de->takeItem(i);
        item->setSelected(false);
        para->addItem(item);
    }
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnAdicionarAcao_clicked()
{
    mover(ui->lstwAcoes, ui->lstwAcoesEmbarcadas);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnRemoverAcao_clicked()
{
    // The action only changes sides; the stored layout keeps it until a save.
    mover(ui->lstwAcoesEmbarcadas, ui->lstwAcoes);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnSalvar_clicked()
{
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    // The save sends the whole set, so a list still loading would be sent as a shorter layout.
    if (!item || !m_listas->completas())
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(),
                                           tr("Tem certeza que deseja alterar o layout \"%1\"?").arg(item->text())))
        return;
    const uint32_t laemoid = item->data(Qt::UserRole).toUInt();
    const QString nome = ui->ledtNome->text().simplified();
    // The row shows the new name at once, before the service answers.
    item->setText(nome);
    // Ids are joined with a space after each one: actions 12 and 45 give "12 45 ", and a layout
    // with no actions gives an empty string. The same ids are kept as numbers for m_naoSalvo.
    QString aemoids;
    QList<uint32_t> acoes;
    for (int i = 0; i < ui->lstwAcoesEmbarcadas->count(); ++i) {
        acoes << ui->lstwAcoesEmbarcadas->item(i)->data(Qt::UserRole).toUInt();
        aemoids += QString::number(acoes.last()) + QLatin1Char(' ');
    }
    // Lets carregarLayouts() find a new layout by name, its id being unknown until the list is
    // read again. An existing layout is found by id and needs no name.
    m_novoSalvo = laemoid == 0 ? nome : QString();
    if (laemoid != 0) {
        emit insLayoutAcaoEmbarcadaMTC600(this, laemoid, nome, aemoids);
    } else {
        // A new layout lives only in this list until the service keeps it: should the save
        // fail, the list read again keeps it, unsaved, with its actions.
        m_naoSalvo = std::make_shared<naoSalvo>(naoSalvo{nome, acoes});
        // Identifies this save without keeping its record alive. If another save has replaced
        // m_naoSalvo in the meantime, the pointers differ and the newer record stays.
        const std::weak_ptr<naoSalvo> este = m_naoSalvo;
        edicaoDevolvida::vigiar(
            this, [&] { emit insLayoutAcaoEmbarcadaMTC600(this, laemoid, nome, aemoids); }, [] {},
            [this, este] {
                if (m_naoSalvo == este.lock())
                    m_naoSalvo.reset();
            },
            edicaoDevolvida::textoNaLista());
    }
    // The list goes once the save is answered, and its answer chooses the layout again, whose
    // actions then load: until then the window shows what the operator saved.
    emit getLayoutAcaoEmbarcadaMTC600(this);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    if (!item)
        return;
    if (!conf->getApresentador().perguntar(
            this, windowTitle(), tr("Tem certeza que deseja excluir o layout de ação embarcada \"%1\"?").arg(item->text())))
        return;
    // The store and the list lose the layout once the service accepts the delete: refused,
    // both stay as they were.
    const uint32_t laemoid = item->data(Qt::UserRole).toUInt();
    // Created at the first delete and reused. Its callback receives the id instead of capturing
    // it, so one object serves later deletes of other layouts.
    if (!m_retirada)
        m_retirada = new retiradaConfirmada(this, conf, 174, [this](uint32_t id) {
            // The store goes first because carregarLayouts() builds the rows from it. A hidden
            // window only updates the store, as opening it reads the list again.
            conf->exlcuirLayoutAcaoEmbarcadaMTC600O(id);
            if (isVisible())
                carregarLayouts();
        });
    // The id is registered before the request leaves, so it is already known when the answer
    // comes.
    m_retirada->enviada(laemoid);
    emit excluirLayoutAcaoEmbarcadaMTC600(this, laemoid);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnEmbarcar_clicked()
{
    QListWidgetItem* layout = ui->lstwLayouts->currentItem();
    // The checks go from the choice to its content to its id, and each one stops with its own
    // message.
    if (ui->cmbVeiculos->currentIndex() < 1 || !layout) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Você deve selecionar um layout e um veí­culo para embarcar!"));
        return;
    }
    if (ui->lstwAcoesEmbarcadas->count() == 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("O layout deve conter pelo menos uma ação embarcada!"));
        return;
    }
    // A layout the service has not stored has no id a terminal could take.
    if (layout->data(Qt::UserRole).toUInt() == 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("O layout deve ser salvo antes de ser embarcado."));
        return;
    }
    // Ids and texts are copied now, because the operator can change the layout or the vehicle
    // before the drivers' answer arrives. What is confirmed and sent later is this copy.
    pendente = {veiculoEscolhido(), layout->data(Qt::UserRole).toUInt(), layout->text(), ui->cmbVeiculos->currentText()};
    emit getMotoristasEmbarcados(this, pendente.veioid);
}

void frmCadLayoutAcaoEmbarcadaMTC600::getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> ids, const QStringList&,
                                                                QList<uint32_t>, const QStringList&, const QStringList&,
                                                                const char, const QString)
{
    // Also ignores the answer when the window was closed while waiting.
    if (!meu(ticket) || !isVisible())
        return;  // the embark asked for went with the window
    // It asks before embarking: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, ticket, ids] {
            // The call is repeated with the same ticket and ids; the other arguments are not used
            // here, so blanks do.
            getMotoristasEmbarcadosOk(ticket, ids, {}, {}, {}, {}, 0, QString());
        }))
        return;
    const embarque e = pendente;
    // The command's dados holds the vehicle asked about. If vehicle 10 is asked and then 20,
    // pendente holds 20: the answer for 10 is dropped without touching it, and the one for 20 goes
    // on.
    if (conf->getComando(ticket).dados.toUInt() != e.veioid || e.veioid == 0) {
        qDebug() << "Recebido motoristas embarcados de um veí­culo diferente do selecionado.";
        return;
    }
    // Emptied before the dialogs below, so a second answer arriving while one is open does not
    // start the same embark again.
    pendente = embarque();
    // An empty driver list blocks only vehicles that have the accessory; the others go on without
    // a driver.
    if (conf->temAcessorioSerial(e.veioid, kAcessorioLoginMotorista) && ids.isEmpty()) {
        conf->getApresentador().informacao(
            this, tr("Atenção"), tr("Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista."));
        return;
    }
    if (!conf->getApresentador().perguntar(
            this, windowTitle(), tr("Tem certeza que deseja embarcar \"%1\" no veí­culo \"%2\"?").arg(e.layout, e.placa)))
        return;
    // Uses the copy's ids, the same choice whose layout name and plate were shown in the question.
    emit embarcarLayoutAcaoEmbarcadaMTC600(this, e.veioid, e.laemoid);
    // Back to the prompt, so another embark needs a new choice of vehicle.
    ui->cmbVeiculos->setCurrentIndex(0);
}

void frmCadLayoutAcaoEmbarcadaMTC600::on_btnDesembarcar_clicked()
{
    // Only a vehicle is needed: the request carries no layout, and the drivers aboard are not
    // asked for.
    if (ui->cmbVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veí­culo para desembarcar!"));
        return;
    }
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja remover esta ação embarcada?")))
        return;
    // Sent before the combo is reset, since veiculoEscolhido() reads the current entry.
    emit desembarcarLayoutAcaoEmbarcadaMTC600(this, veiculoEscolhido());
    ui->cmbVeiculos->setCurrentIndex(0);
}
