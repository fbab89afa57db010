/*
 * Edits groups of reference points: one list of groups, and for the chosen group the points
 * outside and inside it. show() asks for the points and the groups; choosing a group asks for its
 * members. The points outside are read from the store only when both the points' answer and the
 * members' answer are in, whichever comes first, and the members are then moved inside. m_listas
 * tracks which lists are complete, m_espera holds the window while it waits, and m_parteMembros is
 * -1 unless a group's members await that reading. Answers are matched to this window by ticket.
 */
#include "ui/onboard/frmcadgrupo.h"

#include <utility>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadospontoreferencia.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/common/focoinicial.h"
#include "ui/common/listascompletas.h"
#include "ui/onboard/auxiliaresembarcados.h"
#include "ui/areas/carregadorlista.h"
#include "ui/common/retiradaconfirmada.h"

namespace {
constexpr uint64_t kDireito = 0x8;
// Item role that carries the group's target flag beside the id in Qt::UserRole: getGrupoOk()
// writes it and grupoSelecionado() reads it. A missing value converts to 0, which leaves the box
// unchecked.
constexpr int kPapelAlvo = Qt::StatusTipRole;

QListWidget* lista(const char* nome, QAbstractItemView::SelectionMode modo)
{
    auto* l = new QListWidget;
    l->setObjectName(QString::fromLatin1(nome));
    l->setSelectionMode(modo);
    return l;
}
}  // namespace

frmCadGrupo::frmCadGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    setWindowTitle(tr("Cadastro de grupo de pontos embarcados"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_pontos_embarcados.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lstGrupos = lista("lstGrupos", QAbstractItemView::SingleSelection);
    lstFora = lista("lstFora", QAbstractItemView::MultiSelection);
    lstDentro = lista("lstDentro", QAbstractItemView::MultiSelection);
    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("edtNome"));
    embarcados::validarNome(edtNome);
    chkAlvo = new QCheckBox(tr("A&lvo"));
    chkAlvo->setObjectName(QStringLiteral("chkAlvo"));

    auto* bAdicionar = embarcados::botao("btnAdicionar", tr("&Adicionar"), "adicionar.png");
    auto* bExcluir = embarcados::botao("btnExcluir", tr("E&xcluir"), "excluir.png");
    auto* bFechar = embarcados::botao("btnFechar", tr("&Fechar"), "fechar.png");
    btnEnviar = embarcados::botao("btnEnviar", tr("Enviar grupo de pontos"), "enviar_dados.png");
    bParaDentro = embarcados::botao("btnParaDentro", tr("&>>"));
    bParaFora = embarcados::botao("btnParaFora", tr("&<<"));
    bSalvar = embarcados::botao("btnSalvar", tr("&Salvar"), "salvar.png");

    auto* colunaGrupos = new QVBoxLayout;
    colunaGrupos->addWidget(new QLabel(tr("Lista de Grupos de pontos embarcados:")));
    colunaGrupos->addWidget(lstGrupos);
    auto* colunaBotoes = new QVBoxLayout;
    for (QPushButton* b : {bAdicionar, bExcluir, bFechar})
        colunaBotoes->addWidget(b);
    colunaBotoes->addStretch();
    colunaBotoes->addWidget(btnEnviar);
    auto* linha1 = new QHBoxLayout;
    linha1->addLayout(colunaGrupos, 1);
    linha1->addLayout(colunaBotoes);
    auto* linhaH = new QFrame;
    linhaH->setFrameShape(QFrame::HLine);
    auto* linha3 = new QHBoxLayout;
    linha3->addWidget(new QLabel(tr("Nome:")));
    linha3->addWidget(edtNome);
    linha3->addWidget(chkAlvo);
    auto* fora = new QVBoxLayout;
    fora->addWidget(new QLabel(tr("Pontos fora do grupo:")));
    fora->addWidget(lstFora);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    for (QPushButton* b : {bParaDentro, bParaFora, bSalvar})
        meio->addWidget(b);
    meio->addStretch();
    auto* dentro = new QVBoxLayout;
    dentro->addWidget(new QLabel(tr("Pontos no grupo:")));
    dentro->addWidget(lstDentro);
    auto* quadro = new QFrame;
    auto* linha4 = new QHBoxLayout(quadro);
    linha4->addLayout(fora, 1);
    linha4->addLayout(meio);
    linha4->addLayout(dentro, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(linha1);
    v->addWidget(linhaH);
    v->addLayout(linha3);
    v->addWidget(quadro, 1);

    connect(bFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bAdicionar, &QPushButton::clicked, this, &frmCadGrupo::adicionar);
    connect(bExcluir, &QPushButton::clicked, this, &frmCadGrupo::excluir);
    connect(btnEnviar, &QPushButton::clicked, this, &frmCadGrupo::selecionarVeiculos);
    connect(bParaDentro, &QPushButton::clicked, this, &frmCadGrupo::ponFora2dentro);
    connect(bParaFora, &QPushButton::clicked, this, &frmCadGrupo::ponDentro2fora);
    connect(bSalvar, &QPushButton::clicked, this, &frmCadGrupo::associarGrupoPontos);
    connect(lstGrupos, &QListWidget::currentItemChanged, this, &frmCadGrupo::grupoSelecionado);
    // One picker serves the whole life of the window. It only chooses vehicles; its two signals
    // come back to embarcar() and desembarcar(), which send the requests.
    m_seletor = new frmSelecionarVeiculos(this, conf, tr("grupo de pontos"), 0, 0);
    connect(m_seletor, &frmSelecionarVeiculos::embarcar, this, &frmCadGrupo::embarcar);
    connect(m_seletor, &frmSelecionarVeiculos::desembarcar, this, &frmCadGrupo::desembarcar);
    lstFora->setLayoutMode(QListView::Batched);
    // Only the points that may be embarked.
    carregador = new carregadorLista(lstFora, conf, listaCentral::pontosReferencia, [](const QStringList& l) {
        // A missing or non-numeric column converts to 0, so such a row gives no item either.
        return l.value(9).toInt() == 1 ? embarcados::item(l.value(2), l.value(0).toUInt(), l.value(3)) : nullptr;
    });
    connect(carregador, &carregadorLista::carregada, this, [this] {
        // Runs once the points outside are all in lstFora, because moverParaDentro() works on that
        // list. The buttons come back only after the members have been moved.
        lstDentro->clear();
        embarcados::moverParaDentro(lstFora, lstDentro, dentroIds, dentroNomes, dentroDicas);
        habilitarMembros(true);
        // exchange() sets the field to -1 before concluir() runs, so this part is concluded once
        // and lerPontosSeProntos() does not start another reading for the same answer.
        m_listas->concluir(std::exchange(m_parteMembros, -1));
        m_espera->carregada(m_escolha);
    });
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kPontos);
    m_listas->declarar(kGrupos);
    // Points and groups are asked for once per opening or reload, while the members belong to the
    // current choice and are asked for again with each one.
    m_listas->declarar(kMembros, listasCompletas::daEscolha);
    m_listas->proteger({bParaDentro, bParaFora, bSalvar});
    connect(m_listas, &listasCompletas::perdida, this, [this] {
        // The reading stops before the lists are emptied, so it cannot go on filling lstFora; no
        // partial membership is left on screen.
        carregador->parar();
        lstFora->clear();
        lstDentro->clear();
    });
    // The chosen group's members load with each choice, and the points outside it with them;
    // meanwhile the group is not saved, deleted or sent to vehicles.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(lstGrupos, {lstFora, lstDentro}, {bParaDentro, bParaFora, bSalvar, bExcluir, btnEnviar});
}

// Moving and saving wait for the whole list: a group saved from half a list would lose members.
void frmCadGrupo::habilitarMembros(bool sim)
{
    for (QPushButton* b : {bParaDentro, bParaFora, bSalvar})
        b->setEnabled(sim);
}

bool frmCadGrupo::carregando() const { return carregador->carregando(); }

void frmCadGrupo::show()
{
    SLOG(LOG_ES, "show()");
    // Both conditions come before any change to the window: without the right, or when abrir()
    // refuses, the contents stay as they were and nothing is requested.
    if (!embarcados::permitido(conf, kDireito, tr("Restrição")) || !m_espera->abrir())
        return;
    // Set before the requests go out, so that the answers handled in getPontosReferenciaOk() and
    // getGrupoOk() are counted against two parts.
    m_espera->esperarPartes(2);  // the points and the groups
    btnEnviar->setVisible(!conf->getLoginAdministrador());
    m_listas->abrir();
    // Emptied before the requests, so that a previous opening's groups cannot be chosen while the
    // new ones are on their way.
    limpar();
    m_listas->pedir(kPontos, [this] { emit getPontosReferencia(this); });
    pedirGrupos();
}

// Also used after a save, when the groups of this opening are already in; recomecar() starts that
// list over before it is requested again.
void frmCadGrupo::pedirGrupos()
{
    m_listas->recomecar(kGrupos);
    m_listas->pedir(kGrupos, [this] { emit getGrupo(this); });
}

void frmCadGrupo::getPontosReferenciaOk(uint16_t ticket)
{
    // The tests run left to right and stop at the first failure, so an answer meant for another
    // window never marks a list as arrived. Members may already be waiting for these points, hence
    // the call that follows.
    if (conf->getComando(ticket).solicitante == this && m_listas->chegou(ticket) && m_espera->carregada(ticket))
        lerPontosSeProntos();
}

void frmCadGrupo::limpar()
{
    // The loader is stopped before the list it fills is cleared. Clearing lstGrupos also drops its
    // current row, which runs grupoSelecionado() with a null item.
    carregador->parar();
    habilitarMembros(true);
    edtNome->clear();
    chkAlvo->setChecked(false);
    lstGrupos->clear();
    lstFora->clear();
    lstDentro->clear();
}

void frmCadGrupo::getGrupoOk(uint16_t ticket, const QList<uint32_t>& grpooids, const QStringList& grponomes,
                             const QList<uint8_t>& grpoalvos)
{
    if (conf->getComando(ticket).solicitante != this || !m_listas->chegou(ticket)
        || !m_espera->carregada(ticket))
        return;
    SLOG(LOG_ES, "getGrupoOk()");
    lstGrupos->clear();
    // The ids set the number of rows. value() covers shorter companion lists: a missing name is
    // empty and a missing flag is 0.
    for (int i = 0; i < grpooids.size(); ++i) {
        QListWidgetItem* item = embarcados::item(grponomes.value(i), grpooids.at(i));
        item->setData(kPapelAlvo, int(grpoalvos.value(i)));
        lstGrupos->addItem(item);
    }
}

// Reads no points itself: with three empty lists it drops the previous group's members, empties
// the inside list and disables moving and saving until the new members are in.
void frmCadGrupo::carregaPontosFora()
{
    carregarPontos({}, {}, {});
}

// A member that is not an embarkable point of the store stays inside under the service's
// name, so saving the group does not drop it.
void frmCadGrupo::getPontosGrupoOk(uint16_t ticket, const QList<uint32_t>& poreoids, const QStringList& porenomes,
                                   const QStringList& poredescricoes, const QStringList&)
{
    // atual() only tests the ticket here. The arrival is recorded further down, after the members
    // are stored, so an answer to an earlier choice changes nothing.
    if (conf->getComando(ticket).solicitante != this || !m_listas->atual(ticket) || !m_espera->aceita(m_escolha, ticket))
        return;
    SLOG(LOG_ES, "getPontosGrupoOk()");
    carregarPontos(poreoids, porenomes, poredescricoes);
    // The reading of the store's points is registered as a local part of the members before
    // chegou() records the service's answer. The loader's carregada handler concludes that part;
    // keep this order.
    m_parteMembros = m_listas->pedirLocal(kMembros);
    m_listas->chegou(ticket);
    lerPontosSeProntos();
}

// The inside list emptied; the members move inside once the points outside are read whole.
void frmCadGrupo::carregarPontos(const QList<uint32_t>& ids, const QStringList& nomes, const QStringList& dicas)
{
    // The loader's carregada handler reads the three fields below, so a reading still running for
    // the previous group has to stop before they are replaced.
    carregador->parar();
    dentroIds = ids;
    dentroNomes = nomes;
    dentroDicas = dicas;
    lstDentro->clear();
    habilitarMembros(false);
}

// The store's points are read once their answer of this opening is in, and then only for a
// group whose members came.
void frmCadGrupo::lerPontosSeProntos()
{
    // Called from both answers. If the points come first, m_parteMembros is still -1 and nothing
    // starts; the members' answer then calls again. If the members come first, completa() is false
    // until the points arrive. The last test keeps a running reading from being restarted.
    if (m_parteMembros >= 0 && m_listas->completa(kPontos) && !carregador->carregando())
        carregador->carregar();
}

void frmCadGrupo::grupoSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    // Tells m_listas of the new choice before anything else, also when no row is left.
    m_listas->escolher();
    if (!current) {
        // Without a current row, as after the list is cleared, there are no members to wait for,
        // so the wait of the choice is released.
        m_espera->livre(m_escolha);
        return;
    }
    // Reset before the request, so a late points' answer cannot start a reading on behalf of the
    // group just left.
    m_parteMembros = -1;
    carregaPontosFora();
    // Both lambdas capture by reference, current included, so they rely on being run before this
    // method returns.
    m_espera->escolher(m_escolha, [&] {
        m_listas->pedir(kMembros, [&] { emit getPontosGrupo(this, current->data(Qt::UserRole).toUInt()); });
    });
    // Name and flag come from the row itself and do not wait for the members.
    edtNome->setText(current->text());
    chkAlvo->setChecked(current->data(kPapelAlvo).toUInt() != 0);
}

void frmCadGrupo::adicionar()
{
    // Id 0 marks a group not yet saved; associarGrupoPontos() sends it as it is and excluir()
    // tests for it.
    QListWidgetItem* novo = embarcados::item(tr("*novo"), 0);
    lstGrupos->addItem(novo);
    // Making the row current runs grupoSelecionado(), which requests members for id 0 too and
    // writes the placeholder into edtNome. The focus is given after that, when the text is there.
    lstGrupos->setCurrentItem(novo);
    focoInicial::dar(edtNome);  // the placeholder name, typed over
}

void frmCadGrupo::ponFora2dentro()
{
    // Moves rows between the two lists only; the service learns of it when associarGrupoPontos()
    // sends the group.
    embarcados::moverSelecionados(lstFora, lstDentro);
}

void frmCadGrupo::ponDentro2fora()
{
    embarcados::moverSelecionados(lstDentro, lstFora);
}

void frmCadGrupo::associarGrupoPontos()
{
    SLOG(LOG_ES, "associarGrupoPontos()");
    // Returns without a message while a declared list is incomplete, even if the call did not come
    // from the disabled button.
    if (!m_listas->completas())
        return;
    const QString nome = edtNome->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        edtNome->setFocus();
        return;
    }
    if (lstDentro->count() == 0) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Insira ao menos um ponto no grupo!"));
        return;
    }
    // Exactly kMaxPontos points are still accepted. The 800 in the message is typed in separately,
    // so a change of the limit has to touch both.
    if (lstDentro->count() > kMaxPontos) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Número máximo de pontos de referência: ") + QStringLiteral("800\n") +
                                               tr("Remova alguns pontos."));
        return;
    }
    const QListWidgetItem* grupo = lstGrupos->currentItem();
    // The fields can be filled in with no group chosen; there is then no id to save under.
    if (!grupo)
        return;
    // Sends the resulting membership of the group, not the moves made since it was loaded.
    emit manipularGrupoPontoAlvo(this, grupo->data(Qt::UserRole).toUInt(), nome, embarcados::ids(lstDentro),
                                 chkAlvo->isChecked() ? 1 : 0);
}

void frmCadGrupo::inserirGrupoOk(uint16_t ticket, uint32_t)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The new id in the answer is not used: the groups are requested again and the reloaded row
    // brings its id. The points are not requested, as those of this opening still serve.
    limpar();
    pedirGrupos();
}

void frmCadGrupo::excluir()
{
    QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual ||
        !conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este Grupo de pontos?")))
        return;
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    // A row added by adicionar() has no delete to wait for, so it goes at once.
    if (id == 0) {
        emit excluirGrupo(this, id);
        // Deleting the item also takes it out of lstGrupos. The current row moves to a neighbour,
        // if there is one, and grupoSelecionado() runs for it.
        delete atual;  // never saved: nothing of it on the service
        return;
    }
    // The row leaves once the service accepts the delete: refused, the list stays as it was.
    retiradaConfirmada::enviar(this, conf, 45, lstGrupos, id, [this, id] { emit excluirGrupo(this, id); });
}

void frmCadGrupo::selecionarVeiculos()
{
    // Checked before the picker opens and again in embarcar(), since the choice may change in
    // between.
    if (!lstGrupos->currentItem()) {
        conf->getApresentador().informacao(nullptr, tr("Alerta"), tr("Deve ser selecionado um grupo de pontos!"));
        return;
    }
    m_seletor->show();
}

// A reload may empty the list while the picker is open: without a group nothing is sent.
void frmCadGrupo::embarcar()
{
    const QListWidgetItem* grupo = lstGrupos->currentItem();
    // The group is the one current at this moment, not the one that was current when the picker
    // opened.
    if (grupo)
        emit embarcarGrupoPontosMulti(this, grupo->data(Qt::UserRole).toUInt(), m_seletor->getVeiculosSelecionados());
}

// Needs no chosen group: the request names only the vehicles.
void frmCadGrupo::desembarcar()
{
    emit desembarcarGrupoPontosMulti(this, m_seletor->getVeiculosSelecionados());
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t ticket, const QString& mensagem)
{
    if (conf->getComando(ticket).solicitante != this)
        return;  // another's, or this window was closed before it came
    sucessoUnico::informar(conf, this, ticket, windowTitle(), mensagem);
}

// Follows the same path as embarcarGrupoPontosMultiOk(): first the owner of the ticket, then the
// service's text under this window's title.
void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t ticket, const QString& mensagem)
{
    if (conf->getComando(ticket).solicitante != this)
        return;  // another's, or this window was closed before it came
    sucessoUnico::informar(conf, this, ticket, windowTitle(), mensagem);
}
