#include "ui/routeguide/frmrotogramafalado.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QRegExpValidator>
#include <QThread>
#include <QVector>
#include <QToolBox>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "base/descartefatiado.h"
#include "base/turnoseguinte.h"
#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui/common/listascompletas.h"
#include "ui/common/retiradaconfirmada.h"
#include "ui/main/sobrassessao.h"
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
    : QDialog(parent), ui(new Ui::frmRotogramaFalado), conf(conf), espera(new limiteEspera(this))
{
    ui->setupUi(this);
    // Wired straight to accept: an exit the loading veil leaves usable.
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    ui->lblMensagemErro->hide();
    ui->btnVelocidadeAreaGrupo->setIcon(QIcon(QStringLiteral(":/main/imagens/visualizar_area.png")));
    // Each tree as wide as its labels and the longest value of its own it shows; a message
    // longer than that is cut, whole in its tool tip: the values never scroll sideways.
    const QStringList valores = {tr("NÃO SERÁ ALTERADO"), tr("%1 segundos").arg(65535), tr("%1 km/h").arg(255),
                                 tr("PADRÃO"), tr("DESLIGADO"), tr("LIGADO")};
    for (QTreeWidget* t : {ui->treeAcoesEntrar, ui->treeAcoesSair}) {
        t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        t->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        t->expandAll();
        const QFontMetrics fm = t->fontMetrics();
        constexpr int kMargemCelula = 12;
        int rotulos = fm.horizontalAdvance(t->headerItem()->text(0));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* topo = t->topLevelItem(i);
            rotulos = std::max(rotulos, fm.horizontalAdvance(topo->text(0)) + t->indentation());
            for (int f = 0; f < topo->childCount(); ++f)
                rotulos = std::max(rotulos, fm.horizontalAdvance(topo->child(f)->text(0)) + 2 * t->indentation());
        }
        int valor = 0;
        for (const QString& v : valores)
            valor = std::max(valor, fm.horizontalAdvance(v));
        // Never so wide that the window leaves the screen (the list and the group buttons
        // share it): past that the values elide in place.
        const int teto = QGuiApplication::primaryScreen()->availableGeometry().width() * 3 / 10;
        t->setMinimumWidth(std::min(teto, rotulos + valor + 2 * kMargemCelula + 2 * t->frameWidth()
                                              + t->verticalScrollBar()->sizeHint().width()));
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The search buttons are their icons, named in tool tips.
    ui->btnPesquisar->setText(QString());
    ui->btnPesquisar->setToolTip(tr("Pesquisar"));
    ui->btnLimpar->setText(QString());
    ui->btnLimpar->setToolTip(tr("Limpar pesquisa"));
    while (ui->tbGrupos->count() > 0) {
        QWidget* w = ui->tbGrupos->widget(0);
        ui->tbGrupos->removeItem(0);
        delete w;
    }
    on_lstwLayouts_currentItemChanged(nullptr, nullptr);
    ui->lePesquisar->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(InputDialog::kPadraoNome)), this));
    espera->setObjectName(QStringLiteral("esperaCarga"));
    espera->setInterval(esperaAbertura::limitePadraoMs());
    connect(espera, &limiteEspera::timeout, this, &frmRotogramaFalado::esgotouEspera);
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(0);
    m_listas->proteger({ui->btnEditarGrupo, ui->btnEmbarcarLayout});
    // The load's steps each have their bound (esperaCarga), not the whole opening one.
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    abertura->setLimiteMs(0);
    connect(abertura, &esperaAbertura::interrompida, this, [this] {
        if (cargaDaAbertura)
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
    // Opened again while it loads: brought forward, the load goes on.
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    espera->setInterval(esperaAbertura::limitePadraoMs());
    cargaDaAbertura = true;
    iniciarCarga();
}

// While the opening waits, the load started again is still the one it waits on.
void frmRotogramaFalado::updateDadosDeRotograma()
{
    const esperaAbertura* abertura = esperaAbertura::da(this);
    cargaDaAbertura = abertura && abertura->aguardando();
    iniciarCarga();
}

void frmRotogramaFalado::iniciarCarga()
{
    pararInfos();
    carregando = true;
    proximoPasso(394);
}

void frmRotogramaFalado::proximoPasso(uint16_t codigo)
{
    if (codigo == 394) {  // a load begins: the groups' members are whole only when it ends
        m_listas->recomecar(0);
        m_parteCarga = m_listas->pedirLocal(0);
    }
    ++carga;
    passoEsperado = codigo;
    ++pedidosEmVoo[codigo];
    espera->start();
    const auto pedir = [this, codigo] {
        switch (codigo) {
        case 41: emit getPontosReferencia(this); break;
        case 190: emit getAreasAvd(this); break;
        case 410: emit getAreas(this); break;
        case 411: emit getAreaCircular(this); break;
        default: emit getInfoSemParametro(this, codigo); break;
        }
    };
    // A reload in the background (after the areas window's) is not the operator's: it neither
    // waits on nor is held back by a request the operator waits on. The opening's load is its own.
    if (cargaDaAbertura)
        pedir();
    else
        esperaPedido::foraDaEspera(this, pedir);
}

bool frmRotogramaFalado::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

// Answers of one code come in the order asked: the last in flight is the latest request's.
bool frmRotogramaFalado::respostaDoPasso(uint16_t codigo)
{
    int& emVoo = pedidosEmVoo[codigo];
    emVoo = qMax(0, emVoo - 1);
    return carregando && codigo == passoEsperado && emVoo == 0;
}

void frmRotogramaFalado::ackGetRotogramas(MapIntStr& list)
{
    if (!respostaDoPasso(394))
        return;
    ui->lePesquisar->clear();
    layouts = list;
    listarLayouts(0);
    ui->lstwLayouts->setCurrentItem(nullptr);
    proximoPasso(399);
}

void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr& listEntrada, MapIntStr& listSaida)
{
    if (!respostaDoPasso(399))
        return;
    mensagensEntrada = listEntrada;
    mensagensSaida = listSaida;
    proximoPasso(395);
}

void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma& list)
{
    if (!respostaDoPasso(395))
        return;
    grupos = list;
    gruposExcluidos.clear();
    proximoPasso(41);
}

void frmRotogramaFalado::getPontosReferenciaOk(uint16_t nrTicket)
{
    if (meu(nrTicket) && respostaDoPasso(41))
        proximoPasso(190);
}

void frmRotogramaFalado::getAreasAvdOk(uint16_t nrTicket)
{
    if (meu(nrTicket) && respostaDoPasso(190))
        proximoPasso(410);
}

void frmRotogramaFalado::getAreasOk(uint16_t ticket)
{
    if (meu(ticket) && respostaDoPasso(410))
        proximoPasso(411);
}

void frmRotogramaFalado::getAreaCircularOk(uint16_t ticket)
{
    if (!meu(ticket) || !respostaDoPasso(411))
        return;
    montarInfos(carga, 0);
}

// Memberships of groups the answer did not carry belong to no layout: they are dropped.
void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list)
{
    if (!respostaDoPasso(414))
        return;
    distribuirMembros(grupos, list);
    emit atualizaAreasGrupos(grupos);
    const bool daAbertura = cargaDaAbertura;
    terminarCarga();
    m_listas->concluir(std::exchange(m_parteCarga, -1));
    // The first layout shown with the groups just read: it may already be current (the list
    // took the keyboard meanwhile and chose its first row), and choosing it again changes nothing.
    if (ui->lstwLayouts->currentRow() == 0)
        on_lstwLayouts_currentItemChanged(ui->lstwLayouts->currentItem(), nullptr);
    else if (ui->lstwLayouts->count() > 0)
        ui->lstwLayouts->setCurrentRow(0);
    if (daAbertura)
        esperaAbertura::de(this, conf)->carregada();
}

void frmRotogramaFalado::terminarCarga()
{
    ++carga;
    pararInfos();
    carregando = false;
    cargaDaAbertura = false;
    espera->stop();
}

// The window stays: an opening's veil says it was not loaded, and a reload in the background
// leaves the groups' members and the embark out of reach until a load ends.
void frmRotogramaFalado::falhaCarga()
{
    if (!carregando)
        return;
    m_listas->recomecar(0);
    terminarCarga();
    esquecerPedidos();
}

// A load given up may never see its answers (a silent service): counting them still in flight
// would make the next load wait for answers that are not coming. A late one is an answer to
// the same request, good for the next load's step.
void frmRotogramaFalado::esquecerPedidos() { pedidosEmVoo.clear(); }

// No answer in time: the load cannot end by itself.
void frmRotogramaFalado::esgotouEspera()
{
    if (!carregando)
        return;
    falhaCarga();
    if (!isVisible())
        return;  // a load for the area editor, the window closed: its bound ends it in silence
    esperaAbertura::falha(this, QString());  // the box below says it
    conf->getApresentador().critico(this, tr("Rotograma Falado"),
                                    tr("Não foi possível carregar o Rotograma Falado: o servidor não respondeu."));
}

// A window closed during its opening's load stops waiting for it.
void frmRotogramaFalado::hideEvent(QHideEvent* event)
{
    if (carregando && cargaDaAbertura) {
        terminarCarga();
        esquecerPedidos();
    }
    QDialog::hideEvent(event);
}

// The load's answers will never come, and that is no failure of the service: it just ends.
// The layouts, groups and messages go, and the window is as built.
void frmRotogramaFalado::limpar()
{
    esquecerPedidos();  // the session's requests are answered no more
    if (carregando)
        falhaCarga();
    if (seletorVeiculos)
        seletorVeiculos->reject();
    layouts.clear();
    mensagensEntrada.clear();
    mensagensSaida.clear();
    grupos.clear();
    gruposExcluidos.clear();
    sobrasSessao::esvaziar({ui->lstwLayouts, ui->lePesquisar});
    on_lstwLayouts_currentItemChanged(nullptr, nullptr);
}

// Only a refused step of the load stops it (its box names the window); a refused step of a load
// started again since is that old load's answer: it fails nothing.
void frmRotogramaFalado::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString)
{
    if (!meu(nrTicket) || pedidosEmVoo.value(nrComando) == 0 || !respostaDoPasso(nrComando))
        return;
    const bool daAbertura = cargaDaAbertura;
    falhaCarga();
    // The opening has no bound of its own: its veil says it failed (the refusal's box names
    // the window), or it would wait for ever.
    if (daAbertura)
        esperaAbertura::falha(this, QString());
}

// What a group may hold, from the refreshed store: only embarked points. Each kind is read in
// slices between turns (tens of thousands of each make one read a felt stall), in this order,
// and the members' table is made on a worker from the rows and taken in one step; the load
// goes on after it. A load ended or started again meanwhile drops the rest.
namespace {

using linhasInfos = QList<QList<QStringList>>;

bool marcado(const QString& valor) { return valor.toInt() != 0; }

const struct {
    listaCentral lista;
    bool areas;  // pontosInfo otherwise
    void (*guardar)(MapMembrosRotograma& infos, const QStringList& l);
} kInfos[] = {
    {listaCentral::areasAvd, true,
     [](MapMembrosRotograma& infos, const QStringList& l) {
         infos.insert({QStringLiteral("AREA AVD"), l.value(0).toUInt()},
                      {l.value(1), 4, uint8_t(marcado(l.value(9)) ? 1 : 0)});
     }},
    {listaCentral::pontosReferencia, false,
     [](MapMembrosRotograma& infos, const QStringList& l) {
         if (l.value(9).toInt() == 1)
             infos.insert({QStringLiteral("PONTO"), l.value(0).toUInt()}, {l.value(2), 4, 0});
     }},
    {listaCentral::areasCirculares, true,
     [](MapMembrosRotograma& infos, const QStringList& l) {
         infos.insert({QStringLiteral("CIRCULAR"), l.value(0).toUInt()},
                      {l.value(1), 1, uint8_t(marcado(l.value(8)) ? 1 : 0)});
     }},
    {listaCentral::areas, true,
     [](MapMembrosRotograma& infos, const QStringList& l) {
         infos.insert({QStringLiteral("AREA"), l.value(0).toUInt()},
                      {l.value(1), l.value(2).toUInt(), uint8_t(marcado(l.value(5)) ? 1 : 0)});
     }},
};

}  // namespace

void frmRotogramaFalado::pararInfos()
{
    if (leitorInfos) {
        leitorInfos->parar();
        leitorInfos->deleteLater();
        leitorInfos = nullptr;
    }
    lidasInfos.clear();
}

void frmRotogramaFalado::montarInfos(int daCarga, int passo)
{
    if (!carregando || daCarga != carga)
        return;
    if (passo == 0)
        pararInfos();
    if (passo < int(std::size(kInfos))) {
        leitorInfos = new leitorListaCentral(this, conf, kInfos[passo].lista);
        connect(leitorInfos, &leitorListaCentral::pronto, this, [this, daCarga, passo] {
            if (!leitorInfos || daCarga != carga)
                return;
            lidasInfos << leitorInfos->tomar();
            leitorInfos->deleteLater();
            leitorInfos = nullptr;
            // The next kind's first slice in a turn of its own, not after this one's last.
            noTurnoSeguinte(this, [this, daCarga, passo] { montarInfos(daCarga, passo + 1); });
        });
        leitorInfos->ler();
        return;
    }
    auto linhas = std::make_shared<linhasInfos>(std::exchange(lidasInfos, {}));
    auto pontos = std::make_shared<MapMembrosRotograma>();
    auto areas = std::make_shared<MapMembrosRotograma>();
    QThread* trabalhador = QThread::create([linhas, pontos, areas] {
        int total = 0;
        for (int k = 0; k < linhas->size() && k < int(std::size(kInfos)); ++k) {
            total += linhas->at(k).size();
            for (const QStringList& l : linhas->at(k))
                kInfos[k].guardar(kInfos[k].areas ? *areas : *pontos, l);
        }
        // The rows were read on the GUI thread: they go back to be freed there a slice at a
        // time. Freed here, their blocks waited in that thread's heap and were merged all at
        // once inside a later allocation of the event loop.
        QVector<QStringList> lidas;
        lidas.reserve(total);
        for (QList<QStringList>& lista : *linhas)
            for (QStringList& l : lista)
                lidas << std::move(l);
        linhas->clear();
        descarteFatiado::liberar(std::move(lidas));
    });
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    connect(trabalhador, &QThread::finished, this, [this, daCarga, pontos, areas] {
        if (!carregando || daCarga != carga)
            return;
        // The tables they replace, tens of thousands of entries, are freed on a worker; their
        // names, texts of rows read on the GUI thread, go back to be freed there in slices.
        auto velhas = std::make_shared<QPair<MapMembrosRotograma, MapMembrosRotograma>>(std::move(pontosInfo),
                                                                                         std::move(areasInfo));
        pontosInfo = std::move(*pontos);
        areasInfo = std::move(*areas);
        QThread* descarte = QThread::create([velhas = std::move(velhas)]() mutable {
            QVector<QString> nomes;
            nomes.reserve(velhas->first.size() + velhas->second.size());
            for (const MapMembrosRotograma* m : {&velhas->first, &velhas->second})
                for (const infoMembroRotograma& i : *m)
                    nomes << i.nome;
            velhas.reset();
            descarteFatiado::liberar(std::move(nomes));
        });
        connect(descarte, &QThread::finished, descarte, &QObject::deleteLater);
        descarte->start();
        proximoPasso(414);
    });
    trabalhador->start();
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
    // The layout leaves the list once the service accepts the delete: refused, it stays.
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    if (!m_retiradaLayout)
        m_retiradaLayout = new retiradaConfirmada(this, conf, 398, [this](uint32_t removido) {
            layouts.remove(removido);
            retiradaConfirmada::tirarDaLista(ui->lstwLayouts, removido);
        });
    m_retiradaLayout->enviada(id);
    emit iuLayoutRotograma(this, 398, id, QString());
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
