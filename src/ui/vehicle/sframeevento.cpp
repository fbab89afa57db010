#include "ui/vehicle/sframeevento.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/cliconf.h"
#include "base/descartefatiado.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "platform/apresentador.h"
#include "ui/common/esperapedido.h"
#include "ui/main/abridorvideo.h"

namespace {

constexpr int kLarguraBotao = 120;
constexpr int kLarguraColuna0 = 200;
constexpr int kPapelEvento = Qt::UserRole + 1;
constexpr int kPapelTextoEvento = Qt::UserRole + 2;
constexpr int kColunaVideo = 2;
constexpr int kPrefixoTextoLivre = 12;  // the date and time the service puts before a free text
constexpr int kColunaHorario = 1;
constexpr int kFatiaMs = 8;  // the work a turn of the event loop takes at most
constexpr int kOrdenarAParte = 2000;  // a load of this many rows is sorted on a worker

const char kNomePonto[] = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

// Free texts and the macros of these ids are never grouped.
bool semGrupo(uint32_t eveoid)
{
    return eveoid == 2 || eveoid == 3 || eveoid == 5 || eveoid == 8;
}

QString textoTotal(int n)
{
    return sFrameEvento::tr("Total") + QStringLiteral("=") + QString::number(n);
}

// Our own presenter when the panel has no session: a real box.
apresentador& caixas(cliConf* conf)
{
    static apresentador proprio;
    return conf ? conf->getApresentador() : proprio;
}

// The order sortItems(kColunaHorario, Qt::DescendingOrder) gives: stable, by the column's text
// (QTreeWidgetItem::operator<), from the texts alone, so a worker may work it out.
std::vector<int> ordemDescendente(const std::vector<QString>& chaves)
{
    std::vector<int> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return chaves[size_t(b)].compare(chaves[size_t(a)]) < 0; });
    return ordem;
}

void porOrdem(QList<QTreeWidgetItem*>& itens, const std::vector<int>& ordem)
{
    QList<QTreeWidgetItem*> ordenados;
    ordenados.reserve(itens.size());
    for (int i : ordem)
        ordenados << itens.at(i);
    itens.swap(ordenados);
}

// As the tree sorts them, each text read once.
void ordenarComoArvore(QList<QTreeWidgetItem*>& itens)
{
    std::vector<QString> chaves;
    chaves.reserve(size_t(itens.size()));
    for (QTreeWidgetItem* i : qAsConst(itens))
        chaves.push_back(i->text(kColunaHorario));
    porOrdem(itens, ordemDescendente(chaves));
}

}  // namespace

// The keys of a long load's lists (each group's, then the root's) and the order a worker
// worked out from them; the panel reads the order once the worker is done.
struct sFrameEvento::ordemAParte {
    std::vector<std::vector<QString>> chaves;
    std::vector<std::vector<int>> ordens;
};

// A load under way: its rows under a root of its own outside the tree, its groups by key, and
// the readable texts already worked out (a vehicle's occurrences repeat a few conditions).
struct sFrameEvento::carga {
    QTreeWidgetItem raiz;
    indiceGrupos grupos;
    QList<QTreeWidgetItem*> grupoLista;
    QHash<QString, QString> legiveis;
    QHash<QString, QString> acoes;
    int total = 0;
    int gruposOrdenados = 0;
    bool topoOrdenado = false;
    // Each list's time texts in its rows' order, kept as the rows are made (the groups' own
    // keys, their totals, are written when the sort starts).
    std::vector<std::vector<QString>> chavesGrupos;
    std::vector<QString> chavesTopo;
    std::vector<std::pair<int, int>> gruposNoTopo;  // a group's place in the root, its index
    QHash<const QTreeWidgetItem*, int> indices;  // a group's index in grupoLista
    std::shared_ptr<ordemAParte> ordem;  // null until a worker sorts the lists
    bool ordenando = false;  // that worker still runs
    bool semAParte = false;  // its keys are gone: sorted here
};

sFrameEvento::sFrameEvento(QWidget* parent, int tipo, cliConf* conf) : QFrame(parent), tipo(tipo), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    layoutBotoes = new QVBoxLayout;
    layoutPrincipal = new QHBoxLayout(this);
    treeEvento = new QTreeWidget(this);
    layoutPrincipal->addWidget(treeEvento);
    const QIcon todos(QStringLiteral(":/main/imagens/concluir_todos.png"));
    if (tipo == alerta) {
        btnConcluirTodos = new QPushButton(todos, tr("Concluir &todos"), this);
        btnConcluirTodos->setFixedWidth(kLarguraBotao);
        layoutBotoes->addWidget(btnConcluirTodos);
        connect(btnConcluirTodos, &QPushButton::clicked, this,
                static_cast<void (sFrameEvento::*)()>(&sFrameEvento::concluirTodasOcorrencias));
    } else {
        btnConcluirTodosAutenticado = new QPushButton(todos, tr("Concluir &todos"), this);
        layoutBotoes->addWidget(btnConcluirTodosAutenticado);
        connect(btnConcluirTodosAutenticado, &QPushButton::clicked, this,
                &sFrameEvento::concluirTodasOcorrenciasAutenticado);
    }
    btnConcluir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir.png")), tr("&Concluir"), this);
    layoutBotoes->addWidget(btnConcluir);
    if (tipo != alerta) {
        btnCriarPontoReferencia = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")),
                                                  tr("Criar ponto ref."), this);
        btnCriarPontoReferencia->setFixedWidth(kLarguraBotao);
        layoutBotoes->addWidget(btnCriarPontoReferencia);
        connect(btnCriarPontoReferencia, &QPushButton::clicked, this, &sFrameEvento::criarPontoReferencia);
    }
    layoutBotoes->addStretch();
    layoutPrincipal->addLayout(layoutBotoes);

    QStringList colunas{QString(), tr("Horário")};
    switch (tipo) {
    case textoLivre: titulo = tr("Mensagem Livre"); break;
    case alerta: titulo = tr("Alerta"); break;
    default: titulo = tr("Macro"); break;
    }
    if (tipo != alerta) {
        btnConcluir->setText(tr("&Abrir"));
        btnConcluir->setIcon(QIcon(QStringLiteral(":/main/imagens/abrir.png")));
    } else {
        colunas << tr("Vídeo");
        colunaVisualizador = 3;
    }
    connect(treeEvento, &QTreeWidget::itemDoubleClicked, this, &sFrameEvento::treeEvento_itemDoubleClicked);
    btnConcluir->setFixedWidth(kLarguraBotao);
    colunas[0] = titulo;
    colunas << tr("Visualizado por") << tr("Visualizado em");
    treeEvento->setHeaderLabels(colunas);
    itemRaiz = new QTreeWidgetItem(treeEvento);
    itemRaiz->setText(0, titulo);
    escreverTotal(itemRaiz, 0);
    itemRaiz->setExpanded(true);
    if (tipo == alerta) {
        connect(treeEvento, &QTreeWidget::itemClicked, this, &sFrameEvento::treeEvento_itemClicked);
        if (conf)
            m_video = new abridorVideo(this, conf, QLatin1String(abridorVideo::kPerfilPainel));
    }
    connect(btnConcluir, &QPushButton::clicked, this, &sFrameEvento::btnConcluir_clicked);
}

sFrameEvento::~sFrameEvento()
{
    SLOG(LOG_ES, "> Destruindo objeto");
    qDeleteAll(m_descartados);
}

QString sFrameEvento::legivel(const QString& texto) const
{
    if (!conf)
        return texto;
    if (!m_carga)
        return conf->descricaoParametrosComando(texto, false, false);
    auto i = m_carga->legiveis.constFind(texto);
    if (i == m_carga->legiveis.constEnd())
        i = m_carga->legiveis.insert(texto, conf->descricaoParametrosComando(texto, false, false));
    return *i;
}

void sFrameEvento::escreverTotal(QTreeWidgetItem* item, int total)
{
    item->setText(1, textoTotal(total));
}

// The group an occurrence joins: event id 4 makes one group whatever the text, other ids
// group by their readable text; null when it starts a group or hangs under the root.
QTreeWidgetItem* sFrameEvento::grupoDe(const dadosOcorrencia& oco) const
{
    if (semGrupo(oco.getOcoeveoid()))
        return itemRaiz;
    const QString texto = legivel(oco.getOcoeventoconf());
    for (int i = 0; i < itemRaiz->childCount(); ++i) {
        QTreeWidgetItem* filho = itemRaiz->child(i);
        const QVariant id = filho->data(0, kPapelEvento);
        if (!id.isValid() || id.toUInt() != oco.getOcoeveoid())
            continue;
        if (oco.getOcoeveoid() == 4 || filho->text(0) == texto)
            return filho;
    }
    return nullptr;
}

sFrameEvento::chaveGrupo sFrameEvento::chaveDe(const dadosOcorrencia& oco) const
{
    const uint32_t id = oco.getOcoeveoid();
    return chaveGrupo(id, id == 4 ? QString() : legivel(oco.getOcoeventoconf()));
}

void sFrameEvento::inserirOcorrencia(dadosOcorrencia oco)
{
    inserirSemOrdenar(oco);
    ordenar();
}

void sFrameEvento::inserirOcorrencias(const QList<dadosOcorrencia>& ocorrencias)
{
    if (ocorrencias.isEmpty())
        return;
    // Rows are built under the root taken out of the tree, so the view takes them in one step
    // instead of one layout per row; the root, every group that grew and the row the operator
    // was on come back as they were.
    QTreeWidgetItem* atual = treeEvento->currentItem();
    bool atualNaRaiz = false;
    for (QTreeWidgetItem* i = atual; i && !atualNaRaiz; i = i->parent())
        atualNaRaiz = i == itemRaiz;
    const bool atualSelecionado = atual && atual->isSelected();
    const int indice = treeEvento->indexOfTopLevelItem(itemRaiz);
    treeEvento->takeTopLevelItem(indice);
    indiceGrupos grupos;  // the first group of each key, as the search finds it
    for (int i = 0; i < itemRaiz->childCount(); ++i) {
        QTreeWidgetItem* filho = itemRaiz->child(i);
        const QVariant id = filho->data(0, kPapelEvento);
        if (!id.isValid())
            continue;
        const chaveGrupo chave(id.toUInt(), id.toUInt() == 4 ? QString() : filho->text(0));
        if (!grupos.contains(chave))
            grupos.insert(chave, filho);
    }
    QList<QTreeWidgetItem*> cresceram;
    for (const dadosOcorrencia& o : ocorrencias) {
        QTreeWidgetItem* pai = inserirSemOrdenar(o, &grupos);
        if (!cresceram.contains(pai))
            cresceram << pai;
    }
    treeEvento->insertTopLevelItem(indice, itemRaiz);
    itemRaiz->setExpanded(true);
    for (QTreeWidgetItem* pai : qAsConst(cresceram))
        pai->setExpanded(true);
    if (atualNaRaiz)
        treeEvento->setCurrentItem(atual, 0,
                                   atualSelecionado ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    ordenar();
}

QTreeWidgetItem* sFrameEvento::inserirSemOrdenar(const dadosOcorrencia& oco, indiceGrupos* grupos)
{
    QTreeWidgetItem* pai = nullptr;
    chaveGrupo chave;
    if (!grupos) {
        pai = grupoDe(oco);
    } else if (semGrupo(oco.getOcoeveoid())) {
        pai = itemRaiz;
    } else {
        chave = chaveDe(oco);
        pai = grupos->value(chave);
    }
    if (!pai) {
        pai = novoGrupo(oco, itemRaiz);
        if (grupos)
            grupos->insert(chave, pai);
    }
    novaLinha(oco, pai);
    escreverTotal(pai, pai->childCount());
    escreverTotal(itemRaiz, ++totalOcorrencias);
    itemRaiz->setExpanded(true);
    pai->setExpanded(true);
    return pai;
}

QTreeWidgetItem* sFrameEvento::novoGrupo(const dadosOcorrencia& oco, QTreeWidgetItem* raiz)
{
    auto* grupo = new QTreeWidgetItem(raiz);
    grupo->setText(0, legivel(oco.getOcoeventoconf()));
    grupo->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(qlonglong(oco.getOcooid())));
    grupo->setData(0, kPapelEvento, oco.getOcoeveoid());
    grupo->setData(0, kPapelTextoEvento, oco.getOcoevento());
    return grupo;
}

QTreeWidgetItem* sFrameEvento::novaLinha(const dadosOcorrencia& oco, QTreeWidgetItem* pai)
{
    QString texto;
    switch (oco.getOcoeveoid()) {
    case 3: case 5: case 8: texto = legivel(oco.getOcoeventoconf()); break;
    case 6: texto = QStringLiteral("Alarme: ") + legivel(oco.getOcoevento()); break;
    default: texto = legivel(oco.getOcoevento()); break;
    }
    const QString& acao = oco.getOcoacao();
    if (!acao.isEmpty()) {
        QString descrita;
        if (!conf) {
            descrita = acao;
        } else if (m_carga) {
            auto i = m_carga->acoes.constFind(acao);
            if (i == m_carga->acoes.constEnd())
                i = m_carga->acoes.insert(acao, conf->descricaoParametrosComando(acao, false, true));
            descrita = *i;
        } else {
            descrita = conf->descricaoParametrosComando(acao, false, true);
        }
        texto += QStringLiteral("\n") + tr("Ação") + QStringLiteral(":") + descrita;
    }
    QStringList textos{texto, oco.getOcodt_ocorrencia()};
    if (tipo == alerta)
        textos << QString();
    textos << oco.getOcologinvisualizador() << oco.getOcodt_visualizado();
    auto* linha = new QTreeWidgetItem(pai, textos);
    linha->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(qlonglong(oco.getOcooid())));
    if (tipo == alerta)
        escreverVideo(linha, oco);
    return linha;
}

void sFrameEvento::iniciarCarga()
{
    m_carga = std::make_unique<carga>();
}

void sFrameEvento::descartarCarga()
{
    if (m_carga)
        descartar(m_carga->raiz.takeChildren());
    m_carga.reset();
}

int sFrameEvento::totalCarga() const
{
    return m_carga ? m_carga->total : 0;
}

void sFrameEvento::acrescentar(const dadosOcorrencia& oco)
{
    if (!m_carga)
        return;
    carga& c = *m_carga;
    QTreeWidgetItem* pai = &c.raiz;
    // A row that comes once a worker has the keys changes a list (and maybe a group's total):
    // the worker's order is dropped, and every list sorted here.
    if (c.ordem) {
        c.ordem.reset();
        c.ordenando = false;
        c.semAParte = true;
    }
    std::vector<QString>* chaves = c.semAParte ? nullptr : &c.chavesTopo;
    if (!semGrupo(oco.getOcoeveoid())) {
        const chaveGrupo chave = chaveDe(oco);
        pai = c.grupos.value(chave);
        if (!pai) {
            pai = novoGrupo(oco, &c.raiz);
            c.grupos.insert(chave, pai);
            c.gruposNoTopo.emplace_back(int(c.chavesTopo.size()), c.grupoLista.size());
            c.chavesTopo.emplace_back();
            c.indices.insert(pai, c.grupoLista.size());
            c.grupoLista << pai;
            c.chavesGrupos.emplace_back();
        }
        if (chaves)
            chaves = &c.chavesGrupos[size_t(c.indices.value(pai))];
    }
    novaLinha(oco, pai);
    if (chaves)
        chaves->push_back(oco.getOcodt_ocorrencia());
    ++c.total;
}

// The rows made apart take the place of the shown ones: sorted as the tree would sort them,
// the root out of the tree while they change hands, every group open, the operator's row back.
void sFrameEvento::aplicarCarga(bool colunas)
{
    if (!m_carga)
        return;
    const selecao s = selecaoAtual();
    const std::unique_ptr<carga> c = std::move(m_carga);
    // A worker still sorting is not waited for: its lists are sorted here.
    const std::vector<std::vector<int>>* ordens = c->ordem && !c->ordenando ? &c->ordem->ordens : nullptr;
    for (int g = c->gruposOrdenados; g < c->grupoLista.size(); ++g)
        ordenarGrupo(c->grupoLista.at(g), ordens ? &ordens->at(size_t(g)) : nullptr);
    QList<QTreeWidgetItem*> topo = c->raiz.takeChildren();
    if (!c->topoOrdenado)
        reordenar(topo, ordens ? &ordens->back() : nullptr);
    const int indice = treeEvento->indexOfTopLevelItem(itemRaiz);
    treeEvento->takeTopLevelItem(indice);
    QList<QTreeWidgetItem*> velhos = itemRaiz->takeChildren();
    itemRaiz->addChildren(topo);
    totalOcorrencias = c->total;
    escreverTotal(itemRaiz, totalOcorrencias);
    treeEvento->insertTopLevelItem(indice, itemRaiz);
    treeEvento->header()->setSortIndicator(kColunaHorario, Qt::DescendingOrder);
    itemRaiz->setExpanded(true);
    for (QTreeWidgetItem* g : qAsConst(c->grupoLista))
        g->setExpanded(true);
    if (colunas)
        ajustarColunas();
    restaurarSelecao(s);
    descartar(std::move(velhos));
}

// In the worker's order when there is one for these rows, else sorted here.
void sFrameEvento::reordenar(QList<QTreeWidgetItem*>& itens, const std::vector<int>* ordem)
{
    if (ordem && ordem->size() == size_t(itens.size()))
        porOrdem(itens, *ordem);
    else
        ordenarComoArvore(itens);
}

void sFrameEvento::ordenarGrupo(QTreeWidgetItem* grupo, const std::vector<int>* ordem)
{
    QList<QTreeWidgetItem*> linhas = grupo->takeChildren();
    reordenar(linhas, ordem);
    grupo->addChildren(linhas);
    escreverTotal(grupo, linhas.size());
}

// A long load's lists are sorted on a worker from their keys alone (the rows stay here); the
// groups' keys are their totals, as ordenarGrupo writes them before the root is sorted.
void sFrameEvento::ordenarAParte()
{
    if (!m_carga)
        return;
    carga& c = *m_carga;
    if (c.ordem || c.semAParte || c.total < kOrdenarAParte || c.gruposOrdenados > 0 || c.topoOrdenado)
        return;
    auto ordem = std::make_shared<ordemAParte>();
    for (const auto& g : c.gruposNoTopo)
        c.chavesTopo[size_t(g.first)] = textoTotal(int(c.chavesGrupos[size_t(g.second)].size()));
    ordem->chaves = std::move(c.chavesGrupos);
    ordem->chaves.push_back(std::move(c.chavesTopo));
    c.ordem = ordem;
    c.ordenando = true;
    QThread* trabalhador = QThread::create([ordem] {
        for (const std::vector<QString>& k : ordem->chaves)
            ordem->ordens.push_back(ordemDescendente(k));
        ordem->chaves = {};
    });
    connect(trabalhador, &QThread::finished, this, [this, ordem] {
        if (m_carga && m_carga->ordem == ordem)
            m_carga->ordenando = false;
    });
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    trabalhador->start();
}

bool sFrameEvento::ordenandoAParte() const { return m_carga && m_carga->ordenando; }

// The load's rows are still apart from the tree: nothing is shown until aplicarCarga.
bool sFrameEvento::ordenarCarga(qint64 prazoMs)
{
    if (!m_carga)
        return true;
    carga& c = *m_carga;
    ordenarAParte();
    if (c.ordenando)
        return false;
    const std::vector<std::vector<int>>* ordens = c.ordem ? &c.ordem->ordens : nullptr;
    auto t = turnoLaco::emMs(prazoMs);
    bool primeira = true;  // each call sorts one list at the least
    auto vez = [&] {
        const bool ok = primeira || t.resta();
        primeira = false;
        return ok;
    };
    while (c.gruposOrdenados < c.grupoLista.size()) {
        if (!vez())
            return false;
        const int g = c.gruposOrdenados++;
        ordenarGrupo(c.grupoLista.at(g), ordens ? &ordens->at(size_t(g)) : nullptr);
    }
    if (!c.topoOrdenado) {
        if (!vez())
            return false;
        QList<QTreeWidgetItem*> topo = c.raiz.takeChildren();
        reordenar(topo, ordens ? &ordens->back() : nullptr);
        c.raiz.addChildren(topo);
        c.topoOrdenado = true;
    }
    return true;
}

void sFrameEvento::descartar(QList<QTreeWidgetItem*> itens)
{
    if (itens.isEmpty())
        return;
    m_descartados += itens;
    if (!m_descarte) {
        m_descarte = new QTimer(this);
        m_descarte->setInterval(0);
        connect(m_descarte, &QTimer::timeout, this, &sFrameEvento::descartarFatia);
    }
    m_descarte->start();
}

// A group's rows are deleted on their own, so no one delete takes a whole group at once.
void sFrameEvento::descartarFatia()
{
    auto t = turnoLaco::emMs(kFatiaMs);
    while (!m_descartados.isEmpty() && t.resta()) {
        for (int n = 0; n < 256 && !m_descartados.isEmpty(); ++n) {
            QTreeWidgetItem* i = m_descartados.takeLast();
            if (i->childCount() > 0)
                m_descartados += i->takeChildren();
            delete i;
        }
        descarteFatiado::fundir();  // what these freed, merged within the slice
    }
    if (m_descartados.isEmpty())
        m_descarte->stop();
}

// The link is kept whatever the status: a click asks for the video all the same.
void sFrameEvento::escreverVideo(QTreeWidgetItem* linha, const dadosOcorrencia& oco)
{
    const QString id = oco.getOcovideoid();
    if (id.isEmpty() || id == QLatin1String("0"))
        return;
    linha->setData(kColunaVideo, Qt::UserRole, QStringLiteral("videoevento://%1").arg(id));
    switch (oco.getOcovideostatus()) {
    case 4: {
        linha->setText(kColunaVideo, tr("Ver"));
        QFont fonte = linha->font(kColunaVideo);
        fonte.setUnderline(true);
        linha->setFont(kColunaVideo, fonte);
        linha->setForeground(kColunaVideo, QBrush(Qt::blue));
        linha->setToolTip(kColunaVideo, tr("Visualizar"));
        break;
    }
    case 2:
        linha->setText(kColunaVideo, tr("Carregando..."));
        linha->setFont(kColunaVideo, QFont());
        linha->setForeground(kColunaVideo, QBrush(Qt::black));
        break;
    case 3:
        linha->setToolTip(kColunaVideo, tr("Vídeo indisponível."));
        break;
    default:
        break;
    }
}

void sFrameEvento::ordenar()
{
    treeEvento->sortItems(kColunaHorario, Qt::DescendingOrder);
    ajustarColunas();
}

void sFrameEvento::ajustarColunas()
{
    for (int c = 0; !ajustarColuna(c); ++c) {
    }
}

// The first call lays out every row; the first column keeps its fixed width, so its texts
// (the longest, some of several lines) are never measured.
bool sFrameEvento::ajustarColuna(int coluna)
{
    const int n = treeEvento->columnCount();
    if (coluna == 0)
        treeEvento->doItemsLayout();
    else if (coluna < n)
        treeEvento->resizeColumnToContents(coluna);
    if (coluna + 1 < n)
        return false;
    treeEvento->setColumnWidth(0, kLarguraColuna0);
    return true;
}

// All the rows leave the tree at once (one removal for the view, not one per row).
void sFrameEvento::limpar()
{
    SLOG(LOG_ES, " > limpar()");
    descartar(itemRaiz->takeChildren());
    totalOcorrencias = 0;
    escreverTotal(itemRaiz, 0);
    itemRaiz->setExpanded(true);
    for (int c = 0; c < treeEvento->columnCount(); ++c)
        treeEvento->resizeColumnToContents(c);
}

sFrameEvento::selecao sFrameEvento::selecaoAtual() const
{
    selecao s;
    const QTreeWidgetItem* item = treeEvento->currentItem();
    if (!item || item == itemRaiz)
        return s;
    s.ocooid = item->data(0, Qt::UserRole).toULongLong();
    s.grupo = item->parent() == itemRaiz;
    return s;
}

void sFrameEvento::restaurarSelecao(const selecao& s)
{
    if (s.ocooid == 0)
        return;
    for (int g = 0; g < itemRaiz->childCount(); ++g) {
        QTreeWidgetItem* grupo = itemRaiz->child(g);
        if (s.grupo) {
            if (grupo->data(0, Qt::UserRole).toULongLong() == s.ocooid) {
                treeEvento->setCurrentItem(grupo);
                return;
            }
            continue;
        }
        for (int i = 0; i < grupo->childCount(); ++i)
            if (grupo->child(i)->data(0, Qt::UserRole).toULongLong() == s.ocooid) {
                treeEvento->setCurrentItem(grupo->child(i));
                return;
            }
    }
}

dadosOcorrencia sFrameEvento::ocorrenciaDe(QTreeWidgetItem* item) const
{
    const uint64_t ocooid = item ? item->data(0, Qt::UserRole).toULongLong() : 0;
    SLOG(LOG_ES, " ocooid=%llu", static_cast<unsigned long long>(ocooid));
    if (ocooid == 0 || !conf)
        return dadosOcorrencia();
    // An occurrence gone from the store gives an empty record: nothing is sent for it (the
    // panel is reloaded when the store drops it).
    return conf->getOcorrencia(ocooid);
}

void sFrameEvento::btnConcluir_clicked()
{
    SLOG(LOG_ES, " > btnConcluir_clicked()");
    dadosOcorrencia oco = ocorrenciaDe(treeEvento->currentItem());
    if (oco.getOcooid() == 0)
        return;
    if (tipo == macro)
        verMacroTMCD(oco);
    else if (tipo == textoLivre)
        verMensagemLivre(oco);
    else
        emit concluirOcorrencia(oco);
}

void sFrameEvento::treeEvento_itemClicked(QTreeWidgetItem* item, int column)
{
    if (item && column == kColunaVideo) {
        const QString link = item->data(kColunaVideo, Qt::UserRole).toString();
        if (!link.isEmpty())
            abrirVideoEvento(link);
    }
}

void sFrameEvento::treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (tipo == alerta && column == kColunaVideo) {
        const QString link = item->data(kColunaVideo, Qt::UserRole).toString();
        if (!link.isEmpty()) {
            abrirVideoEvento(link);
            return;
        }
    }
    dadosOcorrencia oco = ocorrenciaDe(item);
    if (oco.getOcooid() == 0)
        return;
    if (tipo == macro)
        verMacroTMCD(oco);
    else if (tipo == alerta)
        confirmarVisualizacao(oco);
    else
        verMensagemLivre(oco);
}

bool sFrameEvento::abrirVideoEvento(const QString& referencia)
{
    if (!m_video) {
        caixas(conf).aviso(this, tr("Erro"), tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "));
        return false;
    }
    return m_video->abrir(referencia);
}

// Opened, the occurrence is marked seen by itself: the box that follows must not wait on it
// (its "Concluir" is the operator's request).
void sFrameEvento::marcarVista(dadosOcorrencia& oco)
{
    esperaPedido::foraDaEspera(window(), [&] { emit atualizarOcorrenciaStatus(oco, 'I'); });
}

void sFrameEvento::confirmarVisualizacao(dadosOcorrencia& oco)
{
    if (caixas(conf).escolher(this, tr("Alertas"), tr("Confirma Visualização"), tr("&Confirma"), tr("&Fechar")))
        emit atualizarOcorrenciaStatus(oco, 'I');
}

void sFrameEvento::verMacroTMCD(dadosOcorrencia& oco)
{
    SLOG(LOG_ES, " > verMacroTMCD()");
    SLOG(LOG_ES, " visualizado");
    if (oco.getOcodt_visualizado().isEmpty())
        marcarVista(oco);
    const QString texto = legivel(oco.getOcotextomacro().isEmpty() ? oco.getOcoeventoconf() : oco.getOcotextomacro());
    if (caixas(conf).escolher(this, legivel(oco.getOcoeventoconf()), texto, tr("&Concluir"), tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(oco, 'O');
        SLOG(LOG_ES, " verMacroTMCD() concluido");
    }
}

void sFrameEvento::verMensagemLivre(dadosOcorrencia& oco)
{
    SLOG(LOG_ES, " > verMensagemLivre()");
    SLOG(LOG_ES, " visualizado");
    if (oco.getOcodt_visualizado().isEmpty())
        marcarVista(oco);
    const QString conf_ = legivel(oco.getOcoeventoconf());
    QString texto = conf_.right(qMax(0, conf_.size() - kPrefixoTextoLivre));
    texto.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    if (caixas(conf).escolher(this, tr("Texto Livre"), texto, tr("&Concluir"), tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(oco, 'O');
        SLOG(LOG_ES, " verMensagemLivre() concluido");
    }
}

void sFrameEvento::concluirTodasOcorrencias()
{
    SLOG(LOG_ES, " > concluirTodasOcorrencias()");
    if (itemRaiz->childCount() == 0)
        return;
    if (!caixas(conf).perguntar(this, tr("Concluir todas as ocorrências"),
                                tr("Concluir todos poderá concluir alertas que não estejam sendo exibidos. "
                                   "Deseja continuar?")))
        return;
    QList<QTreeWidgetItem*> filhos;
    for (int i = 0; i < itemRaiz->childCount(); ++i)
        filhos << itemRaiz->child(i);
    for (QTreeWidgetItem* f : filhos) {
        dadosOcorrencia oco = ocorrenciaDe(f);
        if (oco.getOcooid() == 0)
            continue;
        if (oco.getOcoeveoid() == 4)
            emit concluirTodasOcorrencias(oco);
        else
            emit concluirOcorrencia(oco);
    }
    emit requestMorePending();
}

bool sFrameEvento::loginAdm() const
{
    return conf && conf->getLoginSessao().compare(QLatin1String("adm"), Qt::CaseInsensitive) == 0;
}

void sFrameEvento::concluirTodasOcorrenciasAutenticado()
{
    SLOG(LOG_ES, " > concluirTodasOcorrenciasAutenticado()");
    if (itemRaiz->childCount() == 0)
        return;
    if (!caixas(conf).perguntar(this, tr("Concluir todas as ocorrências"),
                                tr("Tem certeza que deseja concluir todas as ocorrências?")))
        return;
    if (!loginAdm() || !m_aConcluir.isEmpty())
        return;
    // Every free text or macro hangs under the root: each is read and sent a few per turn, in
    // the panel's order, so the reloads their answers bring leave the list alone.
    for (int i = 0; i < itemRaiz->childCount(); ++i)
        m_aConcluir << itemRaiz->child(i)->data(0, Qt::UserRole).toULongLong();
    if (!m_conclusao) {
        m_conclusao = new QTimer(this);
        m_conclusao->setInterval(0);
        connect(m_conclusao, &QTimer::timeout, this, &sFrameEvento::concluirFatia);
    }
    esperaPedido::lote(window(), true);  // the window's wait takes every slice, not the first only
    concluirFatia();
    if (!m_aConcluir.isEmpty())
        m_conclusao->start();
}

void sFrameEvento::concluirFatia()
{
    auto t = turnoLaco::emMs(kFatiaMs);
    while (!m_aConcluir.isEmpty() && t.resta()) {
        const uint64_t ocooid = m_aConcluir.takeFirst();
        dadosOcorrencia oco = ocooid != 0 && conf ? conf->getOcorrencia(ocooid) : dadosOcorrencia();
        if (oco.getOcooid() != 0)
            emit atualizarOcorrenciaStatus(oco, 'O');
    }
    if (!m_aConcluir.isEmpty())
        return;
    if (m_conclusao)
        m_conclusao->stop();
    emit requestMorePending();
    esperaPedido::lote(window(), false);
}

void sFrameEvento::showEvent(QShowEvent* event)
{
    if (btnConcluirTodosAutenticado)
        btnConcluirTodosAutenticado->setVisible(loginAdm());
    QFrame::showEvent(event);
}

// A reference point placed by the occurrence: its name, height and width are asked; a blank
// name asks again.
void sFrameEvento::criarPontoReferencia()
{
    SLOG(LOG_ES, " > criarPontoReferencia()");
    for (;;) {
        QTreeWidgetItem* item = treeEvento->currentItem();
        if (!item)
            return;
        const qlonglong ocooid = item->data(0, Qt::UserRole).toLongLong();
        if (ocooid == 0) {
            caixas(conf).informacao(nullptr, tr("Alerta"), tr("Deve ser selecionada uma ocorrência!"));
            return;
        }
        QDialog dialogo(this);
        dialogo.setObjectName(QStringLiteral("dlgPontoReferenciaEvento"));
        dialogo.setWindowTitle(tr("Cria ponto de referência"));
        auto* vertical = new QVBoxLayout(&dialogo);
        auto* linha1 = new QHBoxLayout;
        auto* nome = new QLineEdit(&dialogo);
        nome->setObjectName(QStringLiteral("nome"));
        nome->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(kNomePonto)), nome));
        auto caixa = [&](const char* objeto) {
            auto* s = new QSpinBox(&dialogo);
            s->setObjectName(QLatin1String(objeto));
            s->setRange(60, 10000000);
            s->setValue(60);
            return s;
        };
        QSpinBox* altura = caixa("altura");
        QSpinBox* largura = caixa("largura");
        linha1->addWidget(new QLabel(tr("Nome:"), &dialogo));
        linha1->addWidget(nome);
        linha1->addWidget(new QLabel(tr("Altura:"), &dialogo));
        linha1->addWidget(altura);
        linha1->addWidget(new QLabel(tr("Largura:"), &dialogo));
        linha1->addWidget(largura);
        auto* linha2 = new QHBoxLayout;
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
        auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &dialogo);
        ok->setObjectName(QStringLiteral("ok"));
        cancelar->setObjectName(QStringLiteral("cancelar"));
        linha2->addStretch();
        linha2->addWidget(ok);
        linha2->addWidget(cancelar);
        linha2->addStretch();
        vertical->addLayout(linha1);
        vertical->addLayout(linha2);
        connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        const QString texto = nome->text().simplified();
        if (texto.isEmpty())
            continue;
        emit inserirPontoReferenciaEvento(uint64_t(ocooid), texto, uint32_t(altura->value()),
                                          uint32_t(largura->value()));
        return;
    }
}
