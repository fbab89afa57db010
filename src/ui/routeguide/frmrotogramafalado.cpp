#include "ui/routeguide/frmrotogramafalado.h"

#include <QHeaderView>
#include <QListWidget>
#include <QRegExpValidator>
#include <QTimer>
#include <QToolBox>
#include <functional>
#include <iterator>

#include "base/turnoseguinte.h"
#include "core/cliconf.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"
#include "store/dadospontoreferencia.h"
#include "ui/alerts/embarqueaguarde.h"
#include "ui/alerts/esperaresposta.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/routeguide/frmeditargruporotograma.h"
#include "ui/routeguide/inputdialog.h"
#include "ui_frmrotogramafalado.h"

namespace {
constexpr uint64_t kBitJanela = uint64_t(1) << 30;
const char* const kEstiloPagina =
    "@QScrollBar:horizontal { height: 0px; width: 0px; } QScrollBar:vertical { height: 75px; width: 15px; }@";
}  // namespace

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRotogramaFalado), conf(conf), aguarde(new EmbarqueAguarde(this)),
      espera(new QTimer(this))
{
    ui->setupUi(this);
    ui->lblMensagemErro->hide();
    ui->btnVelocidadeAreaGrupo->setIcon(QIcon(QStringLiteral(":/main/imagens/visualizar_area.png")));
    for (QTreeWidget* t : {ui->treeAcoesEntrar, ui->treeAcoesSair}) {
        t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->expandAll();
    }
    while (ui->tbGrupos->count() > 0) {
        QWidget* w = ui->tbGrupos->widget(0);
        ui->tbGrupos->removeItem(0);
        delete w;
    }
    on_lstwLayouts_currentItemChanged(nullptr, nullptr);
    ui->lePesquisar->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(InputDialog::kPadraoNome)), this));
    espera->setObjectName(QStringLiteral("esperaCarga"));
    espera->setSingleShot(true);
    espera->setInterval(kEsperaMs);
    connect(espera, &QTimer::timeout, this, &frmRotogramaFalado::esgotouEspera);
    aguardo = new esperaResposta(this, conf, aguarde);
    aguardo->setLimiteMs(0);
    connect(aguardo, &esperaResposta::desistiu, this, [this] {
        if (carregando)
            falhaCarga();
    });
}

frmRotogramaFalado::~frmRotogramaFalado() { delete ui; }

// ---- the load

void frmRotogramaFalado::exibir()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    show();
    carregando = true;
    proximoPasso(394);
    // Modal to the window, which stays out of reach until the load ends; each step has its
    // own bound (esperaCarga), and "Cancelar" gives up the load.
    aguardo->iniciar();
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
    carregando = true;
    proximoPasso(394);
}

void frmRotogramaFalado::proximoPasso(uint16_t codigo)
{
    ++carga;
    espera->start();
    switch (codigo) {
    case 41: emit getPontosReferencia(this); break;
    case 190: emit getAreasAvd(this); break;
    case 410: emit getAreas(this); break;
    case 411: emit getAreaCircular(this); break;
    default: emit getInfoSemParametro(this, codigo); break;
    }
}

bool frmRotogramaFalado::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

void frmRotogramaFalado::ackGetRotogramas(MapIntStr& list)
{
    if (!carregando)
        return;
    ui->lePesquisar->clear();
    layouts = list;
    listarLayouts(0);
    ui->lstwLayouts->setCurrentItem(nullptr);
    proximoPasso(399);
}

void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr& listEntrada, MapIntStr& listSaida)
{
    if (!carregando)
        return;
    mensagensEntrada = listEntrada;
    mensagensSaida = listSaida;
    proximoPasso(395);
}

void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma& list)
{
    if (!carregando)
        return;
    grupos = list;
    gruposExcluidos.clear();
    proximoPasso(41);
}

void frmRotogramaFalado::getPontosReferenciaOk(uint16_t nrTicket)
{
    if (carregando && meu(nrTicket))
        proximoPasso(190);
}

void frmRotogramaFalado::getAreasAvdOk(uint16_t nrTicket)
{
    if (carregando && meu(nrTicket))
        proximoPasso(410);
}

void frmRotogramaFalado::getAreasOk(uint16_t ticket)
{
    if (carregando && meu(ticket))
        proximoPasso(411);
}

void frmRotogramaFalado::getAreaCircularOk(uint16_t ticket)
{
    if (!carregando || !meu(ticket))
        return;
    montarInfos(carga, 0);
}

// Memberships of groups the answer did not carry belong to no layout: they are dropped.
void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list)
{
    if (!carregando)
        return;
    distribuirMembros(grupos, list);
    emit atualizaAreasGrupos(grupos);
    terminarCarga();
    if (ui->lstwLayouts->count() > 0)
        ui->lstwLayouts->setCurrentRow(0);
}

void frmRotogramaFalado::terminarCarga()
{
    ++carga;
    carregando = false;
    espera->stop();
    aguardo->terminar();
}

void frmRotogramaFalado::falhaCarga()
{
    terminarCarga();
    reject();
}

// No answer in time: the load cannot end by itself.
void frmRotogramaFalado::esgotouEspera()
{
    if (!carregando)
        return;
    falhaCarga();
    conf->getApresentador().critico(this, tr("Rotograma Falado"),
                                    tr("Não foi possível carregar o Rotograma Falado: o servidor não respondeu."));
}

// A window closed during its load stops waiting for it.
void frmRotogramaFalado::hideEvent(QHideEvent* event)
{
    if (carregando && aguardo->ativa())
        terminarCarga();
    QDialog::hideEvent(event);
}

void frmRotogramaFalado::limpar()
{
    if (carregando)
        esgotouEspera();
    if (seletorVeiculos)
        seletorVeiculos->reject();
}

void frmRotogramaFalado::comandoRecusado(uint16_t, uint16_t nrTicket, QString)
{
    if (meu(nrTicket))
        falhaCarga();
}

// What a group may hold, from the refreshed store: only embarked points; row 0 of the
// polygon-area table is its header. Each kind is read in a turn of its own (thousands of
// each make one read of all a felt stall); the load goes on after the last. A load ended or
// started again meanwhile drops the rest.
void frmRotogramaFalado::montarInfos(int daCarga, int passo)
{
    if (!carregando || daCarga != carga)
        return;
    const std::function<void()> passos[] = {
        [this] {
            pontosInfo.clear();
            areasInfo.clear();
            for (const dadosAreaAvd& a : conf->getAreasAvd())
                areasInfo.insert({QStringLiteral("AREA AVD"), a.getAreavdoid()},
                                 {a.getAreavdnome(), 4, uint8_t(a.getAreavdregra() ? 1 : 0)});
        },
        [this] {
            for (const dadosPontoReferencia& p : conf->getPontosReferencia(true, false))
                pontosInfo.insert({QStringLiteral("PONTO"), p.getPoreoid()}, {p.getPorenome(), 4, 0});
        },
        [this] {
            for (const dadosAreaCircular& a : conf->getAreasCircular())
                areasInfo.insert({QStringLiteral("CIRCULAR"), a.getId_area()},
                                 {a.getNome(), 1, uint8_t(a.getRegra() ? 1 : 0)});
        },
        [this] {
            const QList<QStringList> areas = conf->getAreas();
            for (int i = 1; i < areas.size(); ++i) {
                const QStringList& l = areas[i];
                areasInfo.insert({QStringLiteral("AREA"), l.value(0).toUInt()},
                                 {l.value(1), l.value(2).toUInt(), uint8_t(l.value(5).toInt() != 0 ? 1 : 0)});
            }
        },
    };
    passos[passo]();
    if (passo + 1 < int(std::size(passos)))
        noTurnoSeguinte(this, [this, daCarga, passo] { montarInfos(daCarga, passo + 1); });
    else
        proximoPasso(414);
}

// ---- layouts

void frmRotogramaFalado::listarLayouts(uint32_t manter)
{
    ui->lstwLayouts->clear();
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        auto* item = new QListWidgetItem(it.value(), ui->lstwLayouts);
        item->setData(Qt::UserRole, it.key());
        if (manter != 0 && it.key() == manter)
            ui->lstwLayouts->setCurrentItem(item);
    }
}

uint32_t frmRotogramaFalado::layoutAtual() const
{
    const QListWidgetItem* item = ui->lstwLayouts->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void frmRotogramaFalado::on_lstwLayouts_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    for (QPushButton* b : {ui->btnRenomearLayout, ui->btnExcluirLayout, ui->btnEmbarcarLayout, ui->btnAdicionarGrupo})
        b->setEnabled(current != nullptr);
    limparGrupos();
    if (!current) {
        zerarAcoes();
        on_tbGrupos_currentChanged(-1);
        ui->lblMensagemErro->hide();
        return;
    }
    const uint32_t id = current->data(Qt::UserRole).toUInt();
    const QSignalBlocker bloqueio(ui->tbGrupos);
    for (const grupoRotograma& g : qAsConst(grupos)) {
        if (g.idLayout != id)
            continue;
        QListWidget* pagina = novaPagina(QString(), g.idGrupo);
        const uint32_t vertices = preencherPagina(pagina, g);
        totalVertices += int32_t(vertices);
        ui->tbGrupos->setItemText(ui->tbGrupos->indexOf(pagina), tituloPagina(g, vertices, false));
    }
    mostrarLimiteVertices();
    if (ui->tbGrupos->count() == 0) {
        zerarAcoes();
        on_tbGrupos_currentChanged(-1);
        return;
    }
    ui->tbGrupos->setCurrentIndex(0);
    on_tbGrupos_currentChanged(0);
}

void frmRotogramaFalado::mostrarLimiteVertices()
{
    const bool excede = totalVertices > int32_t(kMaxVertices);
    if (excede)
        ui->lblMensagemErro->setText(
            tr("Limite de vértices atingido. Favor reduzir %1 vértices do Layout").arg(totalVertices - int(kMaxVertices)));
    ui->lblMensagemErro->setVisible(excede);
    ui->btnEmbarcarLayout->setEnabled(!excede && ui->lstwLayouts->currentItem());
}

void frmRotogramaFalado::on_btnPesquisar_clicked()
{
    const QString texto = ui->lePesquisar->text();
    if (texto.isEmpty())
        return;
    for (int i = ui->lstwLayouts->count() - 1; i >= 0; --i)
        if (!ui->lstwLayouts->item(i)->text().contains(texto, Qt::CaseInsensitive))
            delete ui->lstwLayouts->takeItem(i);
    if (!ui->lstwLayouts->currentItem() && ui->lstwLayouts->count() > 0)
        ui->lstwLayouts->setCurrentRow(0);
}

void frmRotogramaFalado::on_btnLimpar_clicked()
{
    ui->lePesquisar->clear();
    if (ui->lstwLayouts->count() == layouts.size())
        return;
    listarLayouts(layoutAtual());
    if (!ui->lstwLayouts->currentItem() && ui->lstwLayouts->count() > 0)
        ui->lstwLayouts->setCurrentRow(0);
}

bool frmRotogramaFalado::nomeLayoutUsado(const QString& nome)
{
    if (ui->lstwLayouts->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return false;
    conf->getApresentador().informacao(this, tr("Nome já cadastrado"),
                                       tr("Nome de Layout de Rotograma Falado já cadastrado."));
    return true;
}

void frmRotogramaFalado::on_btnNovoLayout_clicked()
{
    adicionandoGrupo = false;
    const QString nome = InputDialog::getText(this, tr("Cadastrar Layout Rotograma Falado"),
                                              tr("Digite o nome do novo Layout:"), 50, QString());
    if (nome.isEmpty() || nomeLayoutUsado(nome))
        return;
    emit iuLayoutRotograma(this, 397, 0, nome);
}

void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t id, QString name)
{
    if (id == 0 || layouts.contains(id))
        return;
    layouts.insert(id, name);
    auto* item = new QListWidgetItem(name, ui->lstwLayouts);
    item->setData(Qt::UserRole, id);
    ui->lstwLayouts->setCurrentItem(item);
}

// The list and the kept layouts follow the new name at once.
void frmRotogramaFalado::on_btnRenomearLayout_clicked()
{
    adicionandoGrupo = false;
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    if (!item)
        return;
    const QString atual = item->text();
    const QString nome = InputDialog::getText(this, tr("Renomear Layout Rotograma Falado"),
                                              tr("Digite o novo nome do Layout:"), 50, atual);
    if (nome.isEmpty() || nome == atual || nomeLayoutUsado(nome))
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    item->setText(nome);
    layouts.insert(id, nome);
    emit iuLayoutRotograma(this, 397, id, nome);
}

void frmRotogramaFalado::on_btnExcluirLayout_clicked()
{
    QListWidgetItem* item = ui->lstwLayouts->currentItem();
    if (!item || !conf->getApresentador().perguntar(this, tr("Excluir Layout Rotograma Falado"),
                                                    tr("Deseja realmente excluir o Layout %1?").arg(item->text())))
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    emit iuLayoutRotograma(this, 398, id, QString());
    layouts.remove(id);
    delete ui->lstwLayouts->takeItem(ui->lstwLayouts->row(item));
}

// ---- groups

void frmRotogramaFalado::limparGrupos()
{
    totalVertices = 0;
    const QSignalBlocker bloqueio(ui->tbGrupos);
    while (ui->tbGrupos->count() > 0) {
        QWidget* w = ui->tbGrupos->widget(0);
        ui->tbGrupos->removeItem(0);
        delete w;
    }
    gruposPagina.clear();
    areasPorNome.clear();
}

QListWidget* frmRotogramaFalado::novaPagina(const QString& titulo, uint32_t idGrupo)
{
    auto* pagina = new QListWidget;
    pagina->setSelectionMode(QAbstractItemView::SingleSelection);
    pagina->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pagina->setStyleSheet(QString::fromLatin1(kEstiloPagina));
    gruposPagina << idGrupo;
    ui->tbGrupos->addItem(pagina, titulo);
    return pagina;
}

// Points first, then areas, each as the group lists them; members the store no longer holds
// are neither shown nor counted.
uint32_t frmRotogramaFalado::preencherPagina(QListWidget* pagina, const grupoRotograma& g)
{
    uint32_t vertices = 0;
    for (const membroGrupoRotograma& m : g.pontos) {
        const auto it = pontosInfo.constFind(m);
        if (it == pontosInfo.cend())
            continue;
        pagina->addItem(it->nome);
        vertices += it->vertices;
    }
    for (const membroGrupoRotograma& m : g.areas) {
        const auto it = areasInfo.constFind(m);
        if (it == areasInfo.cend())
            continue;
        pagina->addItem(it->nome);
        vertices += it->vertices;
        areasPorNome.insert(it->nome, m);
    }
    return vertices;
}

// A page shown with its layout carries the rule mark after the count; a page just added or
// edited carries it as a fourth field.
QString frmRotogramaFalado::tituloPagina(const grupoRotograma& g, uint32_t vertices, bool editada) const
{
    if (editada)
        return tr("%1 (%2 %3) %4").arg(g.nome).arg(vertices).arg(tr("vértices"))
            .arg(g.regra() ? tr("( SENTIDO DA VIA )") : QString());
    const QString titulo = tr("%1 (%2 %3)").arg(g.nome).arg(vertices).arg(tr("vértices"));
    return g.regra() ? titulo + tr(" ( SENTIDO DA VIA )") : titulo;
}

uint32_t frmRotogramaFalado::verticesGrupo(const grupoRotograma& g) const
{
    uint32_t v = 0;
    for (const membroGrupoRotograma& m : g.pontos)
        v += pontosInfo.value(m).vertices;
    for (const membroGrupoRotograma& m : g.areas)
        v += areasInfo.value(m).vertices;
    return v;
}

uint32_t frmRotogramaFalado::grupoAtual() const
{
    const int i = ui->tbGrupos->currentIndex();
    return i >= 0 ? gruposPagina.value(i) : 0;
}

void frmRotogramaFalado::on_tbGrupos_currentChanged(int index)
{
    const bool pagina = index >= 0 && !gruposPagina.isEmpty();
    for (QPushButton* b : {ui->btnExcluirGrupo, ui->btnRenomearGrupo, ui->btnEditarAcoes, ui->btnEditarGrupo})
        b->setEnabled(pagina);
    if (index < 0) {
        zerarAcoes();
        return;
    }
    const uint32_t id = gruposPagina.value(index);
    if (id != 0 && grupos.contains(id))
        mostrarAcoes(grupos.value(id).acoes, grupos.value(id).regra());
}

bool frmRotogramaFalado::nomeGrupoUsado(const QString& nome, uint32_t exceto) const
{
    for (uint32_t id : gruposPagina)
        if (id != exceto && grupos.value(id).nome == nome) {
            conf->getApresentador().informacao(const_cast<frmRotogramaFalado*>(this), tr("Nome já cadastrado"),
                                               tr("Nome de Grupo já cadastrado para o Layout"));
            return true;
        }
    return false;
}

void frmRotogramaFalado::on_btnAdicionarGrupo_clicked()
{
    adicionandoGrupo = true;
    if (ui->tbGrupos->count() >= kMaxGrupos) {
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("Número maximo de grupos permitidos atingido. \r\nNão é possivel cadastrar novos Grupos."));
        return;
    }
    QString nome = InputDialog::getText(this, tr("Adicionar Grupo"), tr("Digite o nome do novo Grupo:"), 30, QString());
    uint32_t regra = 0;
    if (nome.endsWith(InputDialog::kMarcaRegra)) {
        nome.chop(1);
        regra = 1;
    }
    if (nome.isEmpty() || nomeGrupoUsado(nome, 0))
        return;
    emit iuGrupoRotograma(this, 378, 0, layoutAtual(), nome, regra);
}

// Also the answer to renames and deletes: a known group takes the new name, one deleted here
// adds nothing, and only a new id appends a page (when its layout is shown).
void frmRotogramaFalado::iuGrupoOk(grupoRotograma& grupo)
{
    if (gruposExcluidos.contains(grupo.idGrupo))
        return;
    const int pagina = gruposPagina.indexOf(grupo.idGrupo);
    if (grupos.contains(grupo.idGrupo)) {
        grupoRotograma& g = grupos[grupo.idGrupo];
        g.nome = grupo.nome;
        if (pagina >= 0)
            ui->tbGrupos->setItemText(pagina, tituloPagina(g, verticesGrupo(g), false));
        return;
    }
    grupo.pontos.clear();
    grupo.areas.clear();
    grupos.insert(grupo.idGrupo, grupo);
    if (grupo.idLayout != layoutAtual())
        return;
    QListWidget* nova = novaPagina(tituloPagina(grupo, 0, true), grupo.idGrupo);
    const int indice = ui->tbGrupos->indexOf(nova);
    mostrarAcoes(grupo.acoes, grupo.regra());
    if (ui->tbGrupos->currentIndex() == indice)
        on_tbGrupos_currentChanged(indice);
    else
        ui->tbGrupos->setCurrentIndex(indice);
}

void frmRotogramaFalado::on_btnRenomearGrupo_clicked()
{
    adicionandoGrupo = false;
    const int pagina = ui->tbGrupos->currentIndex();
    if (pagina < 0)
        return;
    const uint32_t id = gruposPagina.value(pagina);
    const QString atual = ui->tbGrupos->itemText(pagina);
    const QString nome = InputDialog::getText(this, tr("Renomear Grupo"), tr("Digite o novo nome do Grupo:"), 30, atual);
    if (nome.isEmpty() || nome == atual || nomeGrupoUsado(nome, id) || id == 0)
        return;
    grupoRotograma& g = grupos[id];
    g.nome = nome;
    ui->tbGrupos->setItemText(pagina, nome);
    emit iuGrupoRotograma(this, 378, id, g.idLayout, nome, g.regra());
}

void frmRotogramaFalado::on_btnExcluirGrupo_clicked()
{
    const int pagina = ui->tbGrupos->currentIndex();
    if (pagina < 0
        || !conf->getApresentador().perguntar(this, tr("Excluir Grupo Rotograma Falado"),
                                              tr("Tem certeza que deseja excluir o Grupo %1?")
                                                  .arg(ui->tbGrupos->itemText(pagina))))
        return;
    const uint32_t id = gruposPagina.value(pagina);
    if (id == 0)
        return;
    emit iuGrupoRotograma(this, 379, id, grupos.value(id).idLayout, QString(), 0);
    QWidget* w = ui->tbGrupos->widget(pagina);
    gruposPagina.removeAt(pagina);
    grupos.remove(id);
    gruposExcluidos << id;
    ui->tbGrupos->removeItem(pagina);
    delete w;
    if (ui->tbGrupos->count() == 0)
        on_tbGrupos_currentChanged(-1);
}

// The editor works on copies; an accepted edit replaces the group's members.
void frmRotogramaFalado::on_btnEditarGrupo_clicked()
{
    const int pagina = ui->tbGrupos->currentIndex();
    const uint32_t id = grupoAtual();
    if (pagina < 0 || id == 0 || !grupos.contains(id))
        return;
    grupoRotograma& g = grupos[id];
    frmEditarGrupoRotograma editor(this, &g, &layouts, &grupos, &pontosInfo, &areasInfo, &conf->getApresentador());
    connect(this, &QDialog::rejected, &editor, &QDialog::reject);
    if (editor.exec() != QDialog::Accepted)
        return;
    auto* lista = qobject_cast<QListWidget*>(ui->tbGrupos->widget(pagina));
    lista->clear();
    g.pontos.clear();
    g.areas.clear();
    // A group may hold points and areas together: both kinds are kept, whichever list the
    // editor showed last.
    uint32_t vertices = 0;
    for (const bool areas : {false, true}) {
        const MapMembrosRotograma& escolhidos = areas ? editor.areasSelecionadas() : editor.pontosSelecionados();
        for (auto it = escolhidos.cbegin(); it != escolhidos.cend(); ++it) {
            lista->addItem(it->nome);
            vertices += it->vertices;
            (areas ? g.areas : g.pontos) << it.key();
            if (areas)
                areasPorNome.insert(it->nome, it.key());
        }
    }
    ui->tbGrupos->setItemText(pagina, tituloPagina(g, vertices, true));
    ui->btnEmbarcarLayout->setEnabled(true);
    ui->lblMensagemErro->hide();
    QList<uint32_t> pontos, avd, poligonos, circulares;
    for (const membroGrupoRotograma& m : g.pontos)
        pontos << m.id;
    for (const membroGrupoRotograma& m : g.areas)
        (m.tipo == QLatin1String("AREA AVD") ? avd : m.tipo == QLatin1String("AREA") ? poligonos : circulares) << m.id;
    emit associarPontoAreaGrupoRotograma(this, id, pontos, avd, poligonos, circulares);
}
