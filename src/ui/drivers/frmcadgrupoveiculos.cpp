#include "ui/drivers/frmcadgrupoveiculos.h"

#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <utility>

#include "core/cliconf.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/common/listascompletas.h"
#include "ui/drivers/itenslista.h"
#include "ui/drivers/montadoritens.h"
#include "ui_frmcadgrupoveiculos.h"

namespace {
constexpr uint64_t kBitJanela = 1ull << 29;
constexpr uint64_t kValorCliente = 1;  // what the service expects with the list and a new group
constexpr int kMaxNome = 255;

// One item per (id, text) pair; uses nothing else, so a worker may make them.
QList<QListWidgetItem*> itensDosPares(const QList<QPair<uint32_t, QString>>& pares)
{
    QList<QListWidgetItem*> itens;
    itens.reserve(pares.size());
    for (const auto& p : pares) {
        auto* item = new QListWidgetItem(p.second);
        item->setData(Qt::UserRole, p.first);
        itens << item;
    }
    return itens;
}
}  // namespace

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadGrupoVeiculos>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QWidget::close);
    setWindowTitle(tr("Cadastro de Grupos de Veículos"));
    m_cargaDisponiveis = {ui->tab_lista_veiculos, &m_disponiveis, new montadorItens(this), nullptr, false};
    m_cargaVinculados = {ui->tab_lista_veiculos_grupo, &m_vinculados, new montadorItens(this), nullptr, false};
    for (listaVeiculos* l : {&m_cargaDisponiveis, &m_cargaVinculados})
        connect(l->montador, &montadorItens::pronta, this, [this, l] {
            l->pronta = true;
            aplicarProntas();
        });
    // The opening given up: nothing of its loads goes on.
    connect(esperaAbertura::de(this, conf), &esperaAbertura::interrompida, this, [this] {
        cancelarCargas();
        for (QWidget* w : {static_cast<QWidget*>(ui->tabListaGrupos), static_cast<QWidget*>(ui->btnExcluirGrupo),
                           static_cast<QWidget*>(ui->btnEditarGrupo)})
            w->setEnabled(ui->tabListaGrupos->count() > 0 || w == ui->tabListaGrupos);
    });
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kGrupos);
    m_listas->declarar(kDisponiveis, listasCompletas::daEscolha);
    m_listas->declarar(kVinculados, listasCompletas::daEscolha);
    // What they send is the chosen group's: the groups asked again after a change leave them on.
    m_listas->proteger({ui->btnAtualizar, ui->btnAddVeiculoGrupo, ui->btnRemoveVeiculoGrupo}, {kDisponiveis, kVinculados});
    connect(m_listas, &listasCompletas::perdida, this, &frmCadGrupoVeiculos::listaPerdida);
    // The chosen group's two vehicle lists load with each choice; meanwhile it is not renamed or
    // deleted either.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(ui->tabListaGrupos, {ui->tab_lista_veiculos, ui->tab_lista_veiculos_grupo},
                                  {ui->btnAddVeiculoGrupo, ui->btnRemoveVeiculoGrupo, ui->btnAtualizar,
                                   ui->btnEditarGrupo, ui->btnExcluirGrupo});
    m_espera->registro({ui->tabListaGrupos});
}

frmCadGrupoVeiculos::~frmCadGrupoVeiculos() = default;

bool frmCadGrupoVeiculos::meu(uint16_t ticket)
{
    return conf->getComando(ticket).solicitante == this;
}

void frmCadGrupoVeiculos::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_espera->abrir())
        return;
    m_listas->abrir();
    recarregarGrupos();
    ui->tab_lista_veiculos->clear();
    ui->tab_lista_veiculos_grupo->clear();
}

// A closed window shows nothing of its lists still being made; opened again it asks anew.
void frmCadGrupoVeiculos::hideEvent(QHideEvent* e)
{
    cancelarCargas();
    QDialog::hideEvent(e);
}

void frmCadGrupoVeiculos::limpar()
{
    cancelarCargas();
    ui->tabListaGrupos->clear();  // no group current: the vehicle lists and filters empty too
    m_disponiveis.clear();
    m_vinculados.clear();
    m_grupoVerificado.reset();
}

// The groups shown stay until the answer replaces them (an opening has emptied them already);
// the group the operator worked on (or the first of the answer) then becomes current.
void frmCadGrupoVeiculos::recarregarGrupos()
{
    m_listas->recomecar(kGrupos);
    m_listas->pedir(kGrupos, [this] { emit carregarGrupoVeiculos(this, kValorCliente); });
}

// Only the answer asked for last fills the list: an earlier one would list its groups twice.
// The first group's vehicles then load as every group's do.
void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t ticket, const QList<QStringList>& linhas)
{
    if (!meu(ticket) || !m_listas->chegou(ticket) || !m_espera->carregada(ticket))
        return;
    ui->tabListaGrupos->clear();
    for (const QStringList& l : linhas) {
        auto* item = new QListWidgetItem(l.value(1));
        item->setData(Qt::UserRole, l.value(0));
        ui->tabListaGrupos->addItem(item);
    }
    linhaEscolhida::escolher(ui->tabListaGrupos);  // the group worked on, or the first
    const bool vazia = ui->tabListaGrupos->count() == 0;
    if (vazia) {
        for (QPushButton* b : {ui->btnExcluirGrupo, ui->btnEditarGrupo, ui->btnAddVeiculoGrupo,
                               ui->btnRemoveVeiculoGrupo, ui->btnAtualizar})
            b->setEnabled(false);
    } else
        for (QPushButton* b : {ui->btnExcluirGrupo, ui->btnEditarGrupo})
            b->setEnabled(true);
}

void frmCadGrupoVeiculos::on_tabListaGrupos_currentItemChanged(QListWidgetItem* atual, QListWidgetItem*)
{
    const bool comGrupos = ui->tabListaGrupos->count() > 0;
    ui->btnAddVeiculoGrupo->setEnabled(comGrupos);
    ui->btnAtualizar->setEnabled(comGrupos);
    if (!comGrupos)
        ui->btnRemoveVeiculoGrupo->setEnabled(false);
    m_listas->escolher();
    cancelarCargas();
    ui->tab_lista_veiculos->clear();
    ui->veiculosfiltro->clear();
    ui->tab_lista_veiculos_grupo->clear();
    ui->veiculosGrupofiltro->clear();
    m_disponiveis.clear();
    m_vinculados.clear();
    if (!atual) {
        m_espera->livre(m_escolha);
        return;
    }
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    disableButton();  // until the group's own vehicles arrive
    titulos(0, 0);
    m_espera->escolher(m_escolha, [&] {
        m_listas->pedir(kDisponiveis, [&] { emit carregarVeiculosGruposVeiculos(this, id); });
        m_listas->pedir(kVinculados, [&] { emit carregarVeiculosGruposVeiculosSelecionados(this, id); });
    });
}

// A list refused or not answered in time: the group's lists go, the window comes back, and
// choosing a group asks again; nothing is moved or sent meanwhile.
void frmCadGrupoVeiculos::listaPerdida()
{
    cancelarCargas();
    for (QListWidget* l : {ui->tab_lista_veiculos, ui->tab_lista_veiculos_grupo})
        l->clear();
    m_disponiveis.clear();
    m_vinculados.clear();
    titulos(0, 0);
    enableButton();
    const QSignalBlocker bloqueio(ui->tabListaGrupos);
    ui->tabListaGrupos->setCurrentItem(nullptr);
}

void frmCadGrupoVeiculos::titulos(int disponiveis, int vinculados)
{
    ui->grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(vinculados));
    ui->grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(disponiveis));
}

// The pairs and the items come from the rows alone, so a worker may make them: a whole fleet's
// texts joined cost the event loop tens of ms. The worker frees the rows when done.
void frmCadGrupoVeiculos::receberVeiculos(const QList<QStringList>& linhas, listaVeiculos& l)
{
    l.parte = m_listas->pedirLocal(&l == &m_cargaDisponiveis ? kDisponiveis : kVinculados);
    l.montador->cancelar();
    m_cargas.removeAll(&l);
    l.pronta = false;
    auto novos = std::make_shared<QList<par>>();
    l.novos = novos;
    m_cargas << &l;
    auto linhasFeitas = std::make_shared<QList<QStringList>>(linhas);
    l.montador->montar(linhas.size(), [linhasFeitas, novos] {
        novos->reserve(linhasFeitas->size());
        for (const QStringList& v : qAsConst(*linhasFeitas))
            *novos << par(v.value(0).toUInt(), v.value(1) + QStringLiteral(" - ") + v.value(2));
        linhasFeitas->clear();
        return itensDosPares(*novos);
    }, false);
}

// A list goes in once its items are made and every list answered before it is in.
void frmCadGrupoVeiculos::aplicarProntas()
{
    while (!m_cargas.isEmpty() && m_cargas.first()->pronta) {
        listaVeiculos* l = m_cargas.takeFirst();
        l->pronta = false;
        montadorItens::trocar(l->lista, l->montador->tomar());
        *l->pares = std::move(*std::exchange(l->novos, nullptr));
        l->lista->setCurrentRow(-1);
        if (l == &m_cargaDisponiveis)
            aplicarDisponiveis();
        else
            aplicarVinculados();
        m_listas->concluir(std::exchange(l->parte, -1));
    }
    escolhaCompleta();
}

// The choice is in once both of its lists are, whichever came last (a small list is made
// before its answer's ticket is marked in).
void frmCadGrupoVeiculos::escolhaCompleta()
{
    if (m_espera->carregando(m_escolha) && m_listas->completas({kDisponiveis, kVinculados}))
        m_espera->carregada(m_escolha);
}

void frmCadGrupoVeiculos::cancelarCargas()
{
    for (listaVeiculos* l : {&m_cargaDisponiveis, &m_cargaVinculados}) {
        l->montador->cancelar();
        l->pronta = false;
        l->novos.reset();
        l->parte = -1;  // the tracker drops it with the choice, the opening or the hidden window
    }
    m_cargas.clear();
}

void frmCadGrupoVeiculos::refazer(QListWidget* lista, const QList<par>& pares)
{
    lista->clear();
    itensLista::adicionar(lista, itensDosPares(pares));
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t ticket, const QList<QStringList>& linhas)
{
    if (!meu(ticket) || !m_listas->atual(ticket) || !m_espera->aceita(m_escolha, ticket))
        return;
    receberVeiculos(linhas, m_cargaDisponiveis);
    m_listas->chegou(ticket);
    escolhaCompleta();
}

void frmCadGrupoVeiculos::aplicarDisponiveis()
{
    if (ui->tab_lista_veiculos->count() == 0)
        ui->btnAddVeiculoGrupo->setEnabled(false);
    ui->grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(ui->tab_lista_veiculos->count()));
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket,
                                                                        const QList<QStringList>& linhas)
{
    SLOG(LOG_ES, " %s\n", "carregarVeiculosGruposVeiculosSelecionadosOk()");
    if (!meu(ticket) || !m_listas->atual(ticket) || !m_espera->aceita(m_escolha, ticket))
        return;
    receberVeiculos(linhas, m_cargaVinculados);
    m_listas->chegou(ticket);
    escolhaCompleta();
}

void frmCadGrupoVeiculos::aplicarVinculados()
{
    ui->grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(ui->tab_lista_veiculos_grupo->count()));
    enableButton();
}

// The twelve controls that loading a group's vehicles switches off and on.
QList<QWidget*> frmCadGrupoVeiculos::controles() const
{
    return {ui->btnExcluirGrupo,  ui->btnEditarGrupo,         ui->btnAddVeiculoGrupo,
            ui->btnRemoveVeiculoGrupo, ui->btnAtualizar,      ui->tab_lista_veiculos,
            ui->tab_lista_veiculos_grupo, ui->tabListaGrupos, ui->btnFiltrarVeiculos,
            ui->btnFiltrarVeiculosGrupo, ui->btnLimparFiltroVeiculoGrupo, ui->btnLimparFiltroVeiculos};
}

void frmCadGrupoVeiculos::enableButton()
{
    for (QWidget* w : controles())
        w->setEnabled(true);
}

void frmCadGrupoVeiculos::disableButton()
{
    for (QWidget* w : controles())
        w->setEnabled(false);
}

// The name in upper case; `cancelado` when the user gave up.
QString frmCadGrupoVeiculos::pedirNome(const QString& inicial, bool* cancelado)
{
    const QString texto = conf->getApresentador().pedirTexto(this, tr("Cadastro de Grupo"),
                                                             tr("Digite o nome do grupo:"), inicial);
    *cancelado = texto.isNull();
    return texto.toUpper();
}

void frmCadGrupoVeiculos::on_btnAdicionarGrupo_clicked()
{
    bool cancelado = false;
    const QString nome = pedirNome(QString(), &cancelado);
    if (cancelado)
        return;
    apresentador& caixas = conf->getApresentador();
    static const QRegularExpression especiais(QStringLiteral(R"(([a-z]|[:!?$@#&^<>''%\-\*/=,\.]))"));
    if (nome.trimmed().isEmpty()) {  // blanks name nothing either
        caixas.aviso(this, tr("Atenção!"), tr("Favor digitar um nome para o grupo."));
        return;
    }
    if (especiais.match(nome).hasMatch()) {
        caixas.aviso(this, tr("Atenção!"), tr("Favor digitar um nome sem caracteres especiais"));
        return;
    }
    if (nome.size() > kMaxNome) {
        caixas.aviso(this, tr("Atenção!"), tr("Esta acima do limite de 255 letras,tente novamente."));
        return;
    }
    emit inserirGrupoVeiculos(this, nome, kValorCliente);
    linhaEscolhida::guardar(ui->tabListaGrupos, QVariant(), nome);
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnEditarGrupo_clicked()
{
    QListWidgetItem* atual = ui->tabListaGrupos->currentItem();
    if (!atual)
        return;
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    const QString nomeAtual = atual->text();
    bool cancelado = false;
    const QString nome = pedirNome(nomeAtual, &cancelado);
    if (cancelado)
        return;
    if (nome.trimmed().isEmpty() && !nomeAtual.isEmpty()) {
        conf->getApresentador().aviso(this, tr("Atenção!"), tr("Favor digitar um nome."));
        return;
    }
    emit atualizarGrupoVeiculos(this, nome, id);
    linhaEscolhida::guardar(ui->tabListaGrupos);
    recarregarGrupos();
}

// The group checked is the one deleted, whichever group is current when the answer comes.
void frmCadGrupoVeiculos::on_btnExcluirGrupo_clicked()
{
    QListWidgetItem* atual = ui->tabListaGrupos->currentItem();
    if (!atual)
        return;
    m_grupoVerificado = atual->data(Qt::UserRole).toUInt();
    emit checkLoginsAntesDeExcluir(this, *m_grupoVerificado);
}

void frmCadGrupoVeiculos::checkloginsOk(uint32_t valor)
{
    if (!m_grupoVerificado)
        return;
    // It asks before deleting: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, valor] { checkloginsOk(valor); }))
        return;
    const uint32_t id = *m_grupoVerificado;
    m_grupoVerificado.reset();
    QString pergunta;
    if (valor == 1)
        pergunta = tr("O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?");
    else if (valor == 2)
        pergunta = tr("Tem certeza que deseja excluir esse grupo?");
    else
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        return;
    emit excluirGrupoVeiculos(this, id);
    linhaEscolhida::guardar(ui->tabListaGrupos, id);  // refused, it is still there
    recarregarGrupos();
}

// The moved items keep their text and id; the pairs follow, so a cleared filter shows them.
void frmCadGrupoVeiculos::mover(QListWidget* de, QList<par>& paresDe, QListWidget* para, QList<par>& paresPara)
{
    const QList<QListWidgetItem*> selecionados = de->selectedItems();
    // Every pair shown and every one selected (no filter hides any): all of them go, and the
    // list is emptied in one step; a whole fleet's hash, copies and deletions held the loop.
    const bool todos = !selecionados.isEmpty() && selecionados.size() == de->count() && de->count() == paresDe.size();
    QHash<par, int> sair;
    QList<QListWidgetItem*> novos;
    novos.reserve(selecionados.size());
    paresPara.reserve(paresPara.size() + selecionados.size());
    for (const QListWidgetItem* it : selecionados) {
        const par p(it->data(Qt::UserRole).toUInt(), it->text());
        auto* novo = new QListWidgetItem(p.second);
        novo->setData(Qt::UserRole, p.first);
        novos << novo;
        paresPara << p;
        if (!todos)
            ++sair[p];
    }
    itensLista::adicionar(para, novos);
    if (todos) {
        de->clear();
        paresDe.clear();
        return;
    }
    QList<par> restantes;
    restantes.reserve(paresDe.size());
    for (const par& p : qAsConst(paresDe)) {
        auto it = sair.find(p);
        if (it != sair.end() && it.value() > 0)
            --it.value();
        else
            restantes << p;
    }
    paresDe = restantes;
    qDeleteAll(itensLista::tirar(de, selecionados));
}

void frmCadGrupoVeiculos::on_btnAddVeiculoGrupo_clicked()
{
    const int n = ui->tab_lista_veiculos->selectedItems().size();
    if (n == 0 || !conf->getApresentador().perguntar(this, windowTitle(),
                                                     tr("Tem certeza que deseja adicionar %1 veículos?").arg(n)))
        return;
    mover(ui->tab_lista_veiculos, m_disponiveis, ui->tab_lista_veiculos_grupo, m_vinculados);
    if (ui->tab_lista_veiculos->count() == 0)
        ui->btnAddVeiculoGrupo->setEnabled(false);
    if (ui->tab_lista_veiculos_grupo->count() > 0) {
        ui->btnRemoveVeiculoGrupo->setEnabled(true);
        ui->tab_lista_veiculos_grupo->setCurrentRow(-1);
    }
    ui->tab_lista_veiculos->setCurrentRow(-1);
}

void frmCadGrupoVeiculos::on_btnRemoveVeiculoGrupo_clicked()
{
    const int n = ui->tab_lista_veiculos_grupo->selectedItems().size();
    if (n == 0 || !conf->getApresentador().perguntar(this, windowTitle(),
                                                     tr("Tem certeza que deseja remover %1 veículos?").arg(n)))
        return;
    mover(ui->tab_lista_veiculos_grupo, m_vinculados, ui->tab_lista_veiculos, m_disponiveis);
    if (ui->tab_lista_veiculos_grupo->count() == 0)
        ui->btnRemoveVeiculoGrupo->setEnabled(false);
    if (ui->tab_lista_veiculos->count() > 0) {
        ui->btnAddVeiculoGrupo->setEnabled(true);
        ui->tab_lista_veiculos->setCurrentRow(-1);
    }
    ui->tab_lista_veiculos_grupo->setCurrentRow(-1);
}

// The whole group goes: hidden vehicles included.
void frmCadGrupoVeiculos::on_btnAtualizar_clicked()
{
    SLOG(LOG_ES, " %s\n", "associarVeiculosGrupoVeiculos()");
    if (!m_listas->completas({kDisponiveis, kVinculados}))
        return;
    if (QListWidgetItem* atual = ui->tabListaGrupos->currentItem()) {
        QList<uint32_t> ids;
        ids.reserve(m_vinculados.size());
        for (const par& p : qAsConst(m_vinculados))
            ids << p.first;
        emit associarVeiculosGruposVeiculos(this, atual->data(Qt::UserRole).toUInt(), ids);
    }
    titulos(ui->tab_lista_veiculos->count(), ui->tab_lista_veiculos_grupo->count());
    enableButton();
}

void frmCadGrupoVeiculos::filtrar(QListWidget* lista, const QString& texto)
{
    if (texto.isEmpty()) {
        conf->getApresentador().informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    itensLista::filtrar(lista, [&](const QListWidgetItem* it) { return it->text().contains(texto); });
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculos_clicked()
{
    filtrar(ui->tab_lista_veiculos, ui->veiculosfiltro->text().toUpper());
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculosGrupo_clicked()
{
    filtrar(ui->tab_lista_veiculos_grupo, ui->veiculosGrupofiltro->text());
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculos_clicked()
{
    refazer(ui->tab_lista_veiculos, m_disponiveis);
    ui->veiculosfiltro->clear();
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculoGrupo_clicked()
{
    refazer(ui->tab_lista_veiculos_grupo, m_vinculados);
    ui->veiculosGrupofiltro->clear();
}

void frmCadGrupoVeiculos::on_veiculosfiltro_returnPressed() { ui->btnFiltrarVeiculos->setFocus(); }
void frmCadGrupoVeiculos::on_veiculosGrupofiltro_returnPressed() { ui->btnFiltrarVeiculosGrupo->setFocus(); }
void frmCadGrupoVeiculos::on_btnVincular_clicked()
{
    emit showCadLogin();
    close();
}
