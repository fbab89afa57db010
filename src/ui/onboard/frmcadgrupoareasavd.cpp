/*
 * Lets the user build groups of AVD areas and send one to a vehicle. Opening the window asks for
 * the areas and the groups; choosing a group asks for its members. The outside list is read from
 * the store once both the areas' answer and the members are in, whichever comes last, and the
 * reader's end then moves the members across. m_parteMembros carries that state: -1 while no
 * members wait for the read. Answers are matched by ticket, so one belonging to another window or
 * an earlier choice is dropped. Moves stay in the window until the save sends the whole inside
 * list.
 */
#include "ui/onboard/frmcadgrupoareasavd.h"

#include <utility>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "platform/apresentador.h"
#include "store/dadosareaavd.h"
#include "store/dadosveiculo.h"
#include "ui/common/listascompletas.h"
#include "ui/onboard/auxiliaresembarcados.h"
#include "ui/areas/carregadorlista.h"
#include "ui/main/sobrassessao.h"
#include "ui/common/retiradaconfirmada.h"

namespace {
// One bit of the user's rights (0x40000 is 1 << 18, bit 18), tested by show() before anything is
// requested.
constexpr uint64_t kDireito = 0x40000;

// The object name is more than a label: connectSlotsByName pairs it with the on_<name>_<signal>
// slots, so renaming a list here silently disconnects its slot.
QListWidget* lista(const char* nome, QAbstractItemView::SelectionMode modo)
{
    auto* l = new QListWidget;
    l->setObjectName(QString::fromLatin1(nome));
    l->setSelectionMode(modo);
    l->setUniformItemSizes(true);  // plain rows: thousands of areas laid out in one measure
    return l;
}

// Label and widget are created without a parent; the dialog takes them over when the finished
// layout is installed on it.
QVBoxLayout* comRotulo(const QString& rotulo, QWidget* w)
{
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(rotulo));
    v->addWidget(w);
    return v;
}
}  // namespace

frmCadGrupoAreasAVD::frmCadGrupoAreasAVD(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("dlgCadGrupoAreasAVD"));
    setWindowTitle(tr("Cadastro de Grupo de áreas AVD embarcadas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/grupo_areas_avd.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowModality(Qt::WindowModal);
    resize(509, 498);
    lstwGrupoAreasAvd = lista("lstwGrupoAreasAvd", QAbstractItemView::SingleSelection);
    lstwAreaAvdFora = lista("lstwAreaAvdFora", QAbstractItemView::MultiSelection);
    lstwAreaAvdDentro = lista("lstwAreaAvdDentro", QAbstractItemView::MultiSelection);
    ledtNome = new QLineEdit;
    ledtNome->setObjectName(QStringLiteral("ledtNome"));
    embarcados::validarNome(ledtNome);
    cbmVeiculos = new QComboBox;
    cbmVeiculos->setObjectName(QStringLiteral("cbmVeiculos"));
    btnEmbarcar = embarcados::botao("btnEmbarcar", tr("E&mbarcar"), "embarcar.png");
    btnDesembarcar = embarcados::botao("btnDesembarcar", tr("&Desembarcar"), "desembarcar.png");
    auto* sair = embarcados::botao("btnSair", tr("&Fechar"), "fechar.png");
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);

    auto* btnExcluir = embarcados::botao("btnExcluir", tr("&Excluir"), "excluir.png");
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(embarcados::botao("btnAdicionar", tr("&Adicionar"), "adicionar.png"));
    botoes->addWidget(btnExcluir);
    botoes->addWidget(sair);
    botoes->addStretch();
    botoes->addWidget(cbmVeiculos);
    botoes->addWidget(btnEmbarcar);
    botoes->addWidget(btnDesembarcar);
    auto* linha1 = new QHBoxLayout;
    linha1->addLayout(comRotulo(tr("Lista de grupos de áreas AVD embarcadas:"), lstwGrupoAreasAvd), 1);
    linha1->addLayout(botoes);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(new QLabel(tr("Nome:")));
    linha2->addWidget(ledtNome);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    btnAreaAdi = embarcados::botao("btnAreaAdi", tr("&>>"));
    btnAreaExc = embarcados::botao("btnAreaExc", tr("&<<"));
    btnSalvar = embarcados::botao("btnSalvar", tr("&Salvar"), "salvar.png");
    for (QPushButton* b : {btnAreaAdi, btnAreaExc, btnSalvar})
        meio->addWidget(b);
    meio->addStretch();
    auto* linha3 = new QHBoxLayout;
    linha3->addLayout(comRotulo(tr("Áreas AVD fora do grupo:"), lstwAreaAvdFora), 1);
    linha3->addLayout(meio);
    linha3->addLayout(comRotulo(tr("Áreas AVD dentro do grupo:"), lstwAreaAvdDentro), 1);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(6);
    v->setContentsMargins(9, 9, 9, 9);
    v->addLayout(linha1);
    v->addLayout(linha2);
    v->addLayout(linha3, 1);
    // Has to follow the layouts: it searches the dialog's children, and the widgets become
    // children only when their layout is attached to the dialog.
    QMetaObject::connectSlotsByName(this);
    // Lays the rows out in batches, so that a long list does not hold the window in a single
    // layout pass.
    lstwAreaAvdFora->setLayoutMode(QListView::Batched);
    // A store row comes as text fields: 0 the id, 1 the name, 2 the description. value() gives an
    // empty string for a missing field, so a short row yields id 0 instead of reading out of
    // range.
    carregador = new carregadorLista(lstwAreaAvdFora, conf, listaCentral::areasAvd, [](const QStringList& l) {
        return embarcados::item(l.value(1), l.value(0).toUInt(), l.value(2));
    });
    // Runs when the outside list is full. The members can be moved only now, since their rows are
    // taken from that list; the buttons come back after the move, so no click meets a half-sorted
    // pair of lists.
    connect(carregador, &carregadorLista::carregada, this, [this] {
        lstwAreaAvdDentro->clear();
        embarcados::moverParaDentro(lstwAreaAvdFora, lstwAreaAvdDentro, dentroIds, dentroNomes, dentroDicas);
        habilitarMembros(true);
        // The exchange closes the waiting part and sets -1 in one step; a later areas answer then
        // finds no members waiting and does not start the read again.
        m_listas->concluir(std::exchange(m_parteMembros, -1));
        m_espera->carregada(m_escolha);
    });
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kAreas);
    m_listas->declarar(kGrupos);
    m_listas->declarar(kMembros, listasCompletas::daEscolha);
    m_listas->proteger({btnAreaAdi, btnAreaExc, btnSalvar});
    // Both lists are emptied together and the reader stopped first, or its next slice would add
    // rows to a list just cleared.
    connect(m_listas, &listasCompletas::perdida, this, [this] {
        carregador->parar();
        lstwAreaAvdFora->clear();
        lstwAreaAvdDentro->clear();
    });
    // The chosen group's areas load with each choice, and the areas outside it with them;
    // meanwhile the group is not saved, deleted or embarked.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(lstwGrupoAreasAvd, {lstwAreaAvdFora, lstwAreaAvdDentro},
                                  {btnAreaAdi, btnAreaExc, btnSalvar, btnExcluir, btnEmbarcar});
}

// Moving and saving wait for the whole list: a group saved from half a list would lose members.
void frmCadGrupoAreasAVD::habilitarMembros(bool sim)
{
    for (QPushButton* b : {btnAreaAdi, btnAreaExc, btnSalvar})
        b->setEnabled(sim);
}

// The body runs while the members and child widgets still exist; Qt deletes the children later, in
// the base destructor, when the slots of this class can no longer run.
frmCadGrupoAreasAVD::~frmCadGrupoAreasAVD()
{
    limpar();
}

void frmCadGrupoAreasAVD::limpar()
{
    // Stopped before the lists are cleared, so that no slice lands in them afterwards.
    carregador->parar();
    // carregarAreas() disabled these buttons until the read ended; that read was just stopped, so
    // they are given back here.
    habilitarMembros(true);
    ledtNome->clear();
    // Clearing drops the current row, which calls the currentItemChanged slot with null when a
    // group was chosen.
    lstwGrupoAreasAvd->clear();
    lstwAreaAvdFora->clear();
    lstwAreaAvdDentro->clear();
}

// QWidget::show is not virtual: this version runs only when called through this type or its slot.
// Without the right, or when the wait refuses the opening, nothing is cleared or requested.
void frmCadGrupoAreasAVD::show()
{
    if (!embarcados::permitido(conf, kDireito, tr("Restrição de acesso")) || !m_espera->abrir())
        return;
    m_espera->esperarPartes(2);  // the areas and the groups
    const bool administrador = conf->getLoginAdministrador();
    // An administrator login manages groups but gets no vehicle picker or embark buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{btnEmbarcar, btnDesembarcar, cbmVeiculos})
        w->setVisible(!administrador);
    m_listas->abrir();
    limpar();
    m_listas->pedir(kAreas, [this] { emit getAreasAvd(this); });
    pedirGrupos();
    embarcados::carregarVeiculos(cbmVeiculos, conf, {1, 8, 13, 22}, {}, {btnEmbarcar, btnDesembarcar});
}

// Shared by the opening and by a successful save. recomecar comes first because the groups may
// already have been received in this opening.
void frmCadGrupoAreasAVD::pedirGrupos()
{
    m_listas->recomecar(kGrupos);
    m_listas->pedir(kGrupos, [this] { emit getGrupoAreasAvd(this); });
}

void frmCadGrupoAreasAVD::getAreasAvdOk(uint16_t ticket)
{
    // The order of the tests matters: a ticket is counted as arrived only if this window asked for
    // it. The answer brings no areas itself; they are read from the store.
    if (conf->getComando(ticket).solicitante == this && m_listas->chegou(ticket) && m_espera->carregada(ticket))
        lerAreasSeProntas();
}

// The store's areas are read once their answer of this opening is in, and then only for a
// group whose members came.
void frmCadGrupoAreasAVD::lerAreasSeProntas()
{
    // Called from both answers. Members first: the part is 0 or more but kAreas is incomplete, so
    // nothing starts until getAreasAvdOk. Areas first: the part is still -1, so the start comes
    // from getAreasAvdGrupoOk.
    if (m_parteMembros >= 0 && m_listas->completa(kAreas) && !carregador->carregando())
        carregador->carregar();
}

void frmCadGrupoAreasAVD::getGrupoAreasAvdOk(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    if (conf->getComando(ticket).solicitante != this || !m_listas->chegou(ticket)
        || !m_espera->carregada(ticket))
        return;
    lstwGrupoAreasAvd->clear();
    // The ids decide the number of rows; a name missing from the shorter list becomes an empty
    // text.
    for (int i = 0; i < ids.size(); ++i)
        lstwGrupoAreasAvd->addItem(embarcados::item(nomes.value(i), ids.at(i)));
}

void frmCadGrupoAreasAVD::carregarAreas(const QList<uint32_t>& dentro, const QStringList& nomes,
                                        const QStringList& descricoes)
{
    // A read still running for the previous group would end by moving the new dentroIds, so it
    // stops before they are replaced.
    carregador->parar();
    dentroIds = dentro;
    dentroNomes = nomes;
    dentroDicas = descricoes;
    lstwAreaAvdDentro->clear();
    habilitarMembros(false);
}

bool frmCadGrupoAreasAVD::carregando() const { return carregador->carregando(); }

void frmCadGrupoAreasAVD::getAreasAvdGrupoOk(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes,
                                             const QStringList& descricoes)
{
    if (conf->getComando(ticket).solicitante != this || !m_listas->atual(ticket) || !m_espera->aceita(m_escolha, ticket))
        return;
    carregarAreas(ids, nomes, descricoes);
    // The local part is opened before the answer is counted, so the members do not pass for
    // complete while the areas outside are still unread.
    m_parteMembros = m_listas->pedirLocal(kMembros);
    m_listas->chegou(ticket);
    lerAreasSeProntas();
}

void frmCadGrupoAreasAVD::inserirGrupoAreasAvdOk(uint16_t ticket, uint32_t)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The whole list is asked for again, so a row added with id 0 comes back under the id the
    // service keeps.
    limpar();
    pedirGrupos();
}

void frmCadGrupoAreasAVD::on_lstwGrupoAreasAvd_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    m_listas->escolher();
    if (!current) {
        // Nothing chosen (the last group deleted): nothing of the one before stays shown.
        carregador->parar();
        lstwAreaAvdFora->clear();
        lstwAreaAvdDentro->clear();
        ledtNome->clear();
        m_espera->livre(m_escolha);
        return;
    }
    // Forgets the previous group's members, so an areas answer arriving before the new members
    // starts no read.
    m_parteMembros = -1;
    carregarAreas();
    m_espera->escolher(m_escolha, [&] {
        // The inner lambda uses current by reference, so the request has to go out before this
        // slot returns.
        m_listas->pedir(kMembros, [&] { emit getAreasAvdGrupo(this, current->data(Qt::UserRole).toUInt()); });
    });
    ledtNome->setText(current->text());
}

void frmCadGrupoAreasAVD::on_btnAdicionar_clicked()
{
    // Id 0 marks a group not saved yet. Making the row current runs the selection slot, which
    // clears the lists and puts the provisional name in the edit.
    QListWidgetItem* novo = embarcados::item(tr("*novaAreaAVD"), 0);
    lstwGrupoAreasAvd->addItem(novo);
    lstwGrupoAreasAvd->setCurrentItem(novo);
}

void frmCadGrupoAreasAVD::on_btnExcluir_clicked()
{
    QListWidgetItem* atual = lstwGrupoAreasAvd->currentItem();
    if (!atual ||
        !conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este Grupo de áreas AVD?")))
        return;
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    if (id == 0) {
        emit excluirGrupoAreasAvd(this, id);
        delete atual;  // never saved: nothing of it on the service
        return;
    }
    // The row leaves once the service accepts the delete: refused, the list stays as it was.
    retiradaConfirmada::enviar(this, conf, 196, lstwGrupoAreasAvd, id, [this, id] { emit excluirGrupoAreasAvd(this, id); });
}

// Moves rows between the two lists only; nothing reaches the service until Salvar.
void frmCadGrupoAreasAVD::on_btnAreaAdi_clicked()
{
    embarcados::moverSelecionados(lstwAreaAvdFora, lstwAreaAvdDentro);
}

void frmCadGrupoAreasAVD::on_btnAreaExc_clicked()
{
    embarcados::moverSelecionados(lstwAreaAvdDentro, lstwAreaAvdFora);
}

void frmCadGrupoAreasAVD::on_btnSalvar_clicked()
{
    if (!m_listas->completas())
        return;
    // simplified() trims the ends and joins inner runs of spaces, so a name of blanks counts as
    // empty.
    const QString nome = ledtNome->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome para grupo de áreas AVD inválido!"));
        ledtNome->setFocus();
        return;
    }
    if (lstwAreaAvdDentro->count() == 0) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Insira ao menos uma área AVD no grupo!"));
        return;
    }
    // 800 areas pass, 801 are refused. The message spells the 800 out, so it has to change
    // together with kMaxAreas.
    if (lstwAreaAvdDentro->count() > kMaxAreas) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Número máximo de áreas AVD:") + QStringLiteral(" 800\n") +
                                               tr("Remova algumas áreas AVD."));
        return;
    }
    const QListWidgetItem* grupo = lstwGrupoAreasAvd->currentItem();
    if (!grupo)
        return;
    // Sends the full membership, not the difference: an area absent from the inside list is absent
    // from the saved group.
    emit inserirGrupoAreasAvd(this, grupo->data(Qt::UserRole).toUInt(), nome, embarcados::ids(lstwAreaAvdDentro));
}

void frmCadGrupoAreasAVD::on_btnEmbarcar_clicked()
{
    // Index 0 is not accepted as a vehicle, and an empty combo gives -1; both stop here.
    if (cbmVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Veí­culo deve ser selecionado para a embarcação"));
        return;
    }
    const QListWidgetItem* grupo = lstwGrupoAreasAvd->currentItem();
    if (!grupo) {
        conf->getApresentador().informacao(this, windowTitle(), tr("É necessario selecionar um grupo de áreas AVD!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar as áreas AVD do grupo") + QStringLiteral(" \"") +
                             grupo->text() + QStringLiteral(" \"") + tr("no veículo") + QLatin1Char(' ') +
                             cbmVeiculos->currentText() + QLatin1Char('?');
    // Only the group's id travels, so areas moved but not saved are not part of what is embarked.
    if (conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        emit embarcarGrupoAreasAvd(this, embarcados::veiculoAtual(cbmVeiculos), grupo->data(Qt::UserRole).toUInt());
}

void frmCadGrupoAreasAVD::on_btnDesembarcar_clicked()
{
    if (cbmVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Veí­culo deve ser selecionado para a desembarcação"));
        return;
    }
    if (conf->getApresentador().perguntar(this, windowTitle(),
                                          tr("Tem certeza que deseja desembarcar as áreas AVD do veículo") +
                                              QLatin1Char(' ') + cbmVeiculos->currentText() + QLatin1Char('?')))
        emit desembarcarGrupoAreasAVD(this, embarcados::veiculoAtual(cbmVeiculos));
}

void frmCadGrupoAreasAVD::esvaziarSessao()
{
    limpar();
    sobrasSessao::esvaziar({cbmVeiculos});
}
