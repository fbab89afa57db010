#include "ui/areas/frmcadareaonline.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QPair>
#include <QSet>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QElapsedTimer>
#include <memory>
#include <QVBoxLayout>

#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "core/leitorlistacentral.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/limiteespera.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaenvio.h"
#include "ui/areas/frmcadareajaembarcada.h"
#include "ui/common/textosinteiros.h"

namespace {
const QString kArea = QStringLiteral("AREA");
const QString kAreaAvd = QStringLiteral("AREA AVD");
const QString kCircular = QStringLiteral("CIRCULAR");
constexpr int kPostosNoTrabalhador = 2000;  // rows from which the sort's places are worked out on a worker

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = icone ? new QPushButton(QIcon(QLatin1String(icone)), texto, pai) : new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
}  // namespace

// ---- the window

static_assert(int(FrmCadAreaOnline::colTipo) == int(modeloAreasOnline::colTipo)
                  && int(FrmCadAreaOnline::colData) == int(modeloAreasOnline::colData),
              "the list's columns");

FrmCadAreaOnline::FrmCadAreaOnline(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    montar();
    aguarde = new EmbarqueAguarde(this);
    frmCopia = new FrmCadAreaJaEmbarcada(this);
    esperaRotograma = new limiteEspera(this, kEsperaRotogramaMs);
    connect(esperaRotograma, &limiteEspera::timeout, this, &FrmCadAreaOnline::cargaEncerrada);
    // An import's saves are bounded and may be left; the list is loaded again once they are
    // answered (or nothing moved for the bound), and the operator told what the service did.
    m_envio = new esperaEnvio(this, conf, {416, 417, 191}, aguarde);
    connect(m_envio, &esperaEnvio::concluido, this, &FrmCadAreaOnline::importacaoRespondida);
    connect(m_envio, &esperaEnvio::esgotado, this, &FrmCadAreaOnline::importacaoSemResposta);
    connect(m_envio, &esperaEnvio::confirmadoTarde, this, &FrmCadAreaOnline::importacaoConfirmadaTarde);
    // Ended by the session first: the message log says how many may still be saved.
    connect(m_envio, &esperaEnvio::interrompido, this, [this](int aceitas, int total) {
        emit mensagemSistema(tr("Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.")
                                 .arg(total - aceitas).arg(total));
    });
    connect(m_envio, &esperaEnvio::abandonado, this, [this] {
        areasImportadas.clear();  // not waited on: nothing is asked or said of them
        importadasConfirmadas.clear();
    });
    leitorAvd = new leitorListaCentral(this, conf, listaCentral::areasAvd);
    leitorAreas = new leitorListaCentral(this, conf, listaCentral::areas);
    leitorCirculares = new leitorListaCentral(this, conf, listaCentral::areasCirculares);
    connect(leitorAvd, &leitorListaCentral::pronto, this, &FrmCadAreaOnline::avdLidas);
    connect(leitorAreas, &leitorListaCentral::pronto, this, &FrmCadAreaOnline::areasLidas);
    connect(leitorCirculares, &leitorListaCentral::pronto, this, &FrmCadAreaOnline::circularesLidas);
    QMetaObject::connectSlotsByName(this);
}

FrmCadAreaOnline::~FrmCadAreaOnline() = default;

// A new load or the logoff drops the reads of the one before.
void FrmCadAreaOnline::pararLeituras()
{
    for (leitorListaCentral* l : {leitorAvd, leitorAreas, leitorCirculares})
        l->parar();
}

void FrmCadAreaOnline::montar()
{
    setObjectName(QStringLiteral("FrmCadAreaOnline"));
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar-area-online.png")));
    resize(1125, 458);
    auto* vertical = new QVBoxLayout(this);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(tr("Pesquisa:"), this));
    lnFiltro = new QLineEdit(this);
    lnFiltro->setObjectName(QStringLiteral("lnFiltro"));
    filtro->addWidget(lnFiltro);
    QPushButton* filtrar = botao(this, "btnFiltrar", QString(), ":/main/imagens/filtrar.png");
    filtrar->setDefault(true);
    filtro->addWidget(filtrar);
    filtro->addWidget(botao(this, "btnRemoverFiltro", QString(), ":/main/imagens/filtrarlimpar.png"));
    filtro->addStretch();
    vertical->addLayout(filtro);
    vertical->addWidget(new QLabel(tr("Lista de Áreas:"), this));
    auto* corpo = new QHBoxLayout;
    listaAreas = new QTableView(this);
    listaAreas->setObjectName(QStringLiteral("listaAreas"));
    textosInteiros::dispensar(listaAreas);  // its columns are measured here, one per turn
    modelo = new modeloAreasOnline(listaAreas);
    modelo->setCabecalhos({tr("Login"), tr("Nome da Área"), tr("Tipo"), tr("Classe"), tr("Regra"),
                           tr("Data de Alteração")});
    listaAreas->setModel(modelo);
    listaAreas->setSelectionBehavior(QAbstractItemView::SelectRows);
    listaAreas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listaAreas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaAreas->setShowGrid(true);
    listaAreas->setSortingEnabled(true);
    listaAreas->horizontalHeader()->setStretchLastSection(true);
    listaAreas->verticalHeader()->hide();
    corpo->addWidget(listaAreas, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(botao(this, "btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png"));
    botoes->addWidget(botao(this, "btnImportarArea", tr("Importar Área"), ":/main/imagens/importar-area.png"));
    botoes->addWidget(botao(this, "btnEditar", tr("Editar"), ":/main/imagens/editar.png"));
    botoes->addWidget(botao(this, "btnCopiar", tr("Copiar"), ":/main/imagens/copy.png"));
    botoes->addWidget(botao(this, "btnSelecionarTudo", tr("Selecionar Todos"), nullptr));
    botoes->addWidget(botao(this, "btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png"));
    QPushButton* fechar = botao(this, "btnFechar", tr("Fechar"), ":/main/imagens/fechar.png");
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    botoes->addWidget(fechar);
    botoes->addStretch();
    corpo->addLayout(botoes);
    vertical->addLayout(corpo);
}

bool FrmCadAreaOnline::propria(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

// ---- loading

// The load is over: the route guide reported, or it ended otherwise (a refused list, the
// session's end). The question of an import comes after the load that put its areas in the list.
void FrmCadAreaOnline::cargaEncerrada()
{
    cargaConcluida = cargaLinhas;
    esperaRotograma->stop();
    const bool carregou = esperaAbertura::de(this, conf)->carregada();
    if (cargaPergunta != cargaLinhas)
        return;
    cargaPergunta = -1;
    if (carregou)
        perguntarImportadas();
    else
        importadasConfirmadas.clear();  // the list does not hold them: nothing to show
}

// Shown at once, loading until the three lists are in and the route guide has its groups.
void FrmCadAreaOnline::exibir()
{
    if (esperaAbertura::de(this, conf)->abrir())
        carregar();
}

// After a change of its own: the same wait, in place; a window closed meanwhile (logoff, or
// while the editor ran) does not come back.
bool FrmCadAreaOnline::recarregar()
{
    if (!esperaAbertura::de(this, conf)->recarregar())
        return false;
    carregar();
    return true;
}

void FrmCadAreaOnline::carregar()
{
    cancelarRecarga = false;
    ++cargaLinhas;
    if (cargaLinhas != cargaPergunta)
        importadasConfirmadas.clear();  // another load: the import's question went with its own
    pararLeituras();
    esperaRotograma->stop();  // the bound of the load before would end this one
    modelo->limpar();
    lnFiltro->clear();
    pedirLista(&FrmCadAreaOnline::getAreasAvd);
}

// Only the answer to the load's latest request goes on: one to a load dropped since would
// start a second chain and put every row in twice.
void FrmCadAreaOnline::pedirLista(void (FrmCadAreaOnline::*pedido)(QObject*))
{
    ticketLista = conf->proximoTicket();
    emit(this->*pedido)(this);
}

bool FrmCadAreaOnline::daCarga(uint16_t ticket) const
{
    return propria(ticket) && ticket == ticketLista && esperaAbertura::da(this)->aceita(ticket);
}

modeloAreasOnline::linha FrmCadAreaOnline::novaLinha(uint32_t id, const QString& tipo, const QString& login,
                                                     const QString& nome, bool classe1, bool regra,
                                                     const QString& data) const
{
    modeloAreasOnline::linha l;
    l.id = id;
    l.textos[colLogin] = login;
    l.textos[colNome] = nome;
    l.textos[colTipo] = tipo;
    l.textos[colClasse] = classe1 ? tr("Pré-cerca") : tr("Área de Risco");
    l.textos[colRegra] = regra ? tr("(Sentido da Via)") : QString();
    l.textos[colData] = modeloAreasOnline::textoData(data, &l.data);
    return l;
}

// Rows are added at the end with sorting off, then the whole list is sorted again, as a
// sorted table does when its sorting is turned back on.
void FrmCadAreaOnline::acrescentarLinhas(QVector<modeloAreasOnline::linha> linhas)
{
    listaAreas->setSortingEnabled(false);
    modelo->acrescentar(std::move(linhas));
    listaAreas->setSortingEnabled(true);
}

// A kind's rows are made a few milliseconds at a time between turns of the loop (tens of
// thousands after imports), then put in the list in one step; a new load drops them. The
// store read that gave them, putting them in the list and what follows (a sort, the column
// widths) each take a turn of their own.
void FrmCadAreaOnline::montarLinhas(int total, const std::function<modeloAreasOnline::linha(int)>& fazer,
                                    const std::function<void()>& depois)
{
    const int carga = cargaLinhas;
    auto linhas = std::make_shared<QVector<modeloAreasOnline::linha>>();
    linhas->reserve(total);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [this, carga, total, fazer, depois, linhas, passo] {
        if (carga != cargaLinhas) {
            *passo = nullptr;  // let the closure go
            return;
        }
        auto relogio = turnoLaco::emMs(8);
        while (linhas->size() < total && relogio.resta())
            for (int n = 0; n < 200 && linhas->size() < total; ++n)
                linhas->append(fazer(linhas->size()));
        if (linhas->size() < total) {
            noTurnoSeguinte(this, *passo);
            return;
        }
        const std::function<void()> fim = depois;
        *passo = nullptr;
        ordenarEAcrescentar(carga, std::move(*linhas), [this, carga, fim] {
            noTurnoSeguinte(this, [this, carga, fim] {
                if (carga == cargaLinhas)
                    fim();
            });
        });
    };
    noTurnoSeguinte(this, *passo);
}

// The sort that follows an append worked out every row's place by the sort column in the same
// turn (a collation key per distinct text: tens of ms for the list an import reloads). A big
// list has the places worked out on a worker from a copy of the column, and the rows go in
// and are sorted in one step once it is done.
void FrmCadAreaOnline::ordenarEAcrescentar(int carga, QVector<modeloAreasOnline::linha> linhas,
                                           const std::function<void()>& depois)
{
    const int coluna = listaAreas->horizontalHeader()->sortIndicatorSection();
    if (!listaAreas->isSortingEnabled() || coluna < 0 || coluna >= modeloAreasOnline::kColunas
        || modelo->rowCount() + linhas.size() < kPostosNoTrabalhador) {
        acrescentarLinhas(std::move(linhas));
        depois();
        return;
    }
    auto textos = std::make_shared<QVector<QString>>();
    auto datas = std::make_shared<QVector<QDateTime>>();
    if (coluna == modeloAreasOnline::colData)
        *datas = modelo->datasParaPostos(linhas);
    else
        *textos = modelo->textosParaPostos(coluna, linhas);
    auto postos = std::make_shared<QVector<int>>();
    auto novas = std::make_shared<QVector<modeloAreasOnline::linha>>(std::move(linhas));
    const quint64 versao = modelo->versao();
    QThread* trabalho = QThread::create([textos, datas, postos, coluna] {
        *postos = coluna == modeloAreasOnline::colData ? modeloAreasOnline::postosDe(*datas)
                                                       : modeloAreasOnline::postosDe(*textos);
    });
    connect(trabalho, &QThread::finished, this, [this, carga, novas, postos, coluna, versao, depois] {
        if (carga != cargaLinhas)
            return;
        listaAreas->setSortingEnabled(false);
        modelo->acrescentar(std::move(*novas), coluna, std::move(*postos), versao);
        listaAreas->setSortingEnabled(true);
        depois();
    });
    connect(trabalho, &QThread::finished, trabalho, &QObject::deleteLater);
    trabalho->start();
}

void FrmCadAreaOnline::getAreasAvdOk(uint16_t ticket)
{
    if (daCarga(ticket))
        leitorAvd->ler();
}

// The records are made from the store's texts row by row in the slices that make the rows,
// each text freed as it is used: thousands at once held the loop.
void FrmCadAreaOnline::avdLidas()
{
    areasAvd.clear();
    auto lidas = std::make_shared<QList<QStringList>>(leitorAvd->tomar());
    areasAvd.reserve(lidas->size());
    montarLinhas(
        lidas->size(),
        [this, lidas](int i) {
            const QStringList l = std::exchange((*lidas)[i], {});
            areasAvd << dadosAreaAvd(l.value(0).toUInt(), l.value(1), l.value(2), l.value(3).toDouble(),
                                     l.value(4).toDouble(), l.value(5).toDouble(), l.value(6).toDouble(), l.value(7),
                                     l.value(8), l.value(9).toInt() != 0, l.value(10).toUInt());
            const dadosAreaAvd& a = areasAvd.last();
            return novaLinha(a.getAreavdoid(), kAreaAvd, a.getAreavdlogin(), a.getAreavdnome(),
                             a.getAreavdclasse() == 1, a.getAreavdregra(), a.getAreavddt_alteracao());
        },
        [this] { pedirLista(&FrmCadAreaOnline::getAreas); });
}

void FrmCadAreaOnline::getAreasOk(uint16_t ticket)
{
    if (daCarga(ticket))
        leitorAreas->ler();
}

// Kept as the whole read gives them, header row first.
void FrmCadAreaOnline::areasLidas()
{
    areasCentrais = leitorAreas->tomar();
    areasCentrais.prepend({"areoid", "arenome", "arequantpontos", "arelogin", "aredt_alteracao", "areregra",
                           "areclasse"});
    montarLinhas(
        qMax(0, areasCentrais.size() - 1),
        [this](int i) {
            const QStringList& l = areasCentrais.at(i + 1);
            return novaLinha(l.value(0).toUInt(), kArea, l.value(3), l.value(1), l.value(6) == QLatin1String("1"),
                             l.value(5) == QLatin1String("1"), l.value(4));
        },
        [this] {
            listaAreas->sortByColumn(colClasse, Qt::DescendingOrder);
            pedirLista(&FrmCadAreaOnline::getAreaCircular);
        });
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t ticket)
{
    if (daCarga(ticket))
        leitorCirculares->ler();
}

void FrmCadAreaOnline::circularesLidas()
{
    areasCirculares.clear();
    auto lidas = std::make_shared<QList<QStringList>>(leitorCirculares->tomar());
    areasCirculares.reserve(lidas->size());
    montarLinhas(
        lidas->size(),
        [this, lidas](int i) {
            const QStringList l = std::exchange((*lidas)[i], {});
            areasCirculares << dadosAreaCircular(l.value(0).toUInt(), l.value(1), l.value(2), l.value(3).toDouble(),
                                                 l.value(4).toDouble(), l.value(5).toDouble(), l.value(6), l.value(7),
                                                 l.value(8).toUInt(), l.value(9).toUInt());
            const dadosAreaCircular& a = areasCirculares.last();
            return novaLinha(a.getId_area(), kCircular, a.getLogin(), a.getNome(), a.getClasse() == 1,
                             a.getRegra() != 0, a.getData_alteracao());
        },
        [this] { circularesProntas(); });
}

// Every kind is in: each column as wide as its texts, never narrower than its default.
// Measuring a column reads up to a thousand rows, so one column is measured per turn, as
// resizeColumnsToContents() measures them; the widths are then set in one step.
void FrmCadAreaOnline::circularesProntas() { medirColuna(colLogin, cargaLinhas, {}); }

void FrmCadAreaOnline::medirColuna(int coluna, int carga, QVector<int> medidas)
{
    if (carga != cargaLinhas)
        return;
    QHeaderView* cabecalho = listaAreas->horizontalHeader();
    if (coluna <= colData) {
        const int conteudo = qMax(static_cast<const QAbstractItemView*>(listaAreas)->sizeHintForColumn(coluna),
                                  cabecalho->sectionSizeHint(coluna));
        medidas << qBound(cabecalho->minimumSectionSize(), conteudo, cabecalho->maximumSectionSize());
        noTurnoSeguinte(this, [this, coluna, carga, medidas] { medirColuna(coluna + 1, carga, medidas); });
        return;
    }
    for (int c = colLogin; c <= colData; ++c)
        listaAreas->setColumnWidth(c, medidas.at(c));
    const int larguras[] = {330, 80, 100, 150};
    for (int c = colNome; c <= colRegra; ++c)
        listaAreas->setColumnWidth(c, qMax(listaAreas->columnWidth(c), larguras[c - colNome]));
    fimCarga();
}

void FrmCadAreaOnline::fimCarga()
{
    if (!nomeCopia.isEmpty()) {
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            if (modelo->texto(linha, colNome) == nomeCopia) {
                areasEditar = {areaDaLinha(linha)};
                emit autenticacaoAreaOnline(this);
                break;
            }
        nomeCopia.clear();
    }
    // Nobody to report the route guide's groups yet: nothing to wait for.
    if (receivers(SIGNAL(updateDadosRotograma())) == 0) {
        cargaEncerrada();
        return;
    }
    esperaRotograma->start();
    emit updateDadosRotograma();
}

// Asked over the list that holds the areas, once no read is under way (the question's loop
// would hold the connection). The session's end answers it "Não" and nothing follows.
void FrmCadAreaOnline::perguntarImportadas()
{
    const int lote = loteEnvio;
    if (apresentadorAdiado::adiarSeLendo(this, [this, lote] {
            if (lote == loteEnvio)
                perguntarImportadas();
        }))
        return;
    const QList<stAreaImportacao> importadas = std::exchange(importadasConfirmadas, {});
    if (importadas.isEmpty() || !isVisible())
        return;
    const bool sim = conf->getApresentador().perguntar(this, tr("Áreas Importadas"),
                                                       tr("Deseja exibir todas as áreas no Mapa Online?"));
    if (!sim || lote != loteEnvio || !isVisible())
        return;
    areasEditar.clear();
    QSet<QPair<int, QString>> nomes;
    for (const stAreaImportacao& r : importadas)
        nomes.insert(qMakePair(int(r.tipo), importacaoAreas::tirarAspas(r.nome)));
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        const frmCadAreaOnlineWebFrame::Areas a = areaDaLinha(linha);
        const int tipo = a.tipo == kCircular ? 0 : a.tipo == kAreaAvd ? 1 : 2;
        if (nomes.contains(qMakePair(tipo, modelo->texto(linha, colNome))))
            areasEditar << a;
    }
    emit autenticacaoAreaOnline(this);
}

// Only while this load waits for it: the report asked for by a load before ends nothing.
void FrmCadAreaOnline::atualizaAreaGrupos(GruposRotograma&)
{
    if (esperaRotograma->isActive())
        cargaEncerrada();
}

// A refused list ends the load; a refused authentication lets "Adicionar" ask again.
void FrmCadAreaOnline::comandoRecusado(uint16_t comando, uint16_t ticket, const QString&)
{
    if (!propria(ticket))
        return;
    if (comando == 190 || comando == 410 || comando == 411) {
        if (ticket == ticketLista)
            cargaEncerrada();
    }
    else if (comando == 413)
        autenticando = false;
}

frmCadAreaOnlineWebFrame::Areas FrmCadAreaOnline::areaDaLinha(int linha) const
{
    frmCadAreaOnlineWebFrame::Areas a;
    a.id = modelo->id(linha);
    a.tipo = modelo->texto(linha, colTipo);
    return a;
}

QList<int> FrmCadAreaOnline::linhasSelecionadas() const
{
    QList<int> linhas;
    for (const QModelIndex& i : listaAreas->selectionModel()->selectedRows())
        linhas << i.row();
    return linhas;
}

// ---- the editor

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t ticket, uint32_t login, QString chave, QString url)
{
    if (!propria(ticket))
        return;
    // The editor runs its own loop: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [=] { autenticacaoAreaOnlineOk(ticket, login, chave, url); }))
        return;
    janelaWeb = new frmCadAreaOnlineWebFrame(nullptr, areasEditar, login, chave, url, conf);
    janelaWeb->exec();
    delete janelaWeb;
    janelaWeb = nullptr;
    autenticando = false;
    if (!cancelarRecarga)
        recarregar();
}

void FrmCadAreaOnline::on_btnAdicionar_clicked()
{
    if (autenticando)
        return;
    autenticando = true;
    areasEditar.clear();
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnEditar_clicked()
{
    areasEditar.clear();
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    bool comRegra = false;
    for (int linha : linhas) {
        areasEditar << areaDaLinha(linha);
        comRegra = comRegra || !modelo->texto(linha, colRegra).isEmpty();
    }
    if (areasEditar.size() > 1 && comRegra) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Só é permitido editar uma área com sentido da via por vez"));
        return;
    }
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnExcluir_clicked()
{
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    if (conf->getApresentador().perguntar(this, windowTitle(), tr("Deseja realmente excluir as áreas selecionadas?"))) {
        for (int linha : linhas) {
            const frmCadAreaOnlineWebFrame::Areas a = areaDaLinha(linha);
            if (a.tipo == kArea)
                emit excluirArea(this, a.id);
            else if (a.tipo == kAreaAvd)
                emit excluirAreaAvd(this, a.id);
            else if (a.tipo == kCircular)
                emit excluirAreaCircular(this, a.id);
        }
    }
    recarregar();
}

// ---- filter

// The model shows only the matching rows: hiding thousands of rows one by one in the view
// would hold the loop for most of a second.
void FrmCadAreaOnline::on_btnFiltrar_clicked()
{
    listaAreas->clearSelection();
    modelo->filtrar(lnFiltro->text());
}

void FrmCadAreaOnline::on_btnRemoverFiltro_clicked()
{
    listaAreas->clearSelection();
    modelo->tirarFiltro();
    lnFiltro->clear();
}

void FrmCadAreaOnline::on_btnSelecionarTudo_clicked()
{
    on_btnRemoverFiltro_clicked();
    listaAreas->selectAll();
}

// ---- copy

void FrmCadAreaOnline::on_btnCopiar_clicked()
{
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.size() != 1) {
        conf->getApresentador().aviso(this, windowTitle(),
                                      linhas.isEmpty() ? tr("Necessário selecionar pelo menos uma área.")
                                                       : tr("Para copiar é necessário selecionar apenas uma área."));
        return;
    }
    frmCadAreaOnlineWebFrame::Areas area = areaDaLinha(linhas.first());
    QString nome;
    if (area.tipo == kAreaAvd) {
        for (const dadosAreaAvd& a : areasAvd)
            if (a.getAreavdoid() == area.id)
                nome = a.getAreavdnome();
    } else if (area.tipo == kCircular) {
        for (const dadosAreaCircular& a : areasCirculares)
            if (a.getId_area() == area.id)
                nome = a.getNome();
    } else {
        for (int i = 1; i < areasCentrais.size(); ++i)
            if (areasCentrais[i].value(0).toUInt() == area.id)
                nome = areasCentrais[i].value(1);
    }
    const QSet<QString> existentes = modelo->textosDeTodas(colNome);
    frmCopia->prepararCopia(area, nome, existentes);
    if (frmCopia->exec() != QDialog::Accepted)
        return;
    nomeCopia = nome;
    if (area.tipo == kCircular)
        criaCopiaArea(nome, area.id, TipoAreaCircular);
    else if (area.tipo == kAreaAvd)
        criaCopiaArea(nome, area.id, TipoAreaAvd);
    else
        emit getPontosArea(this, area.id);
}

void FrmCadAreaOnline::getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes,
                                       QList<double> lstlongitudes)
{
    if (!propria(nrTicket))
        return;
    latitudesCopia = lstlatitudes;
    longitudesCopia = lstlongitudes;
    if (!nomeCopia.isEmpty())
        criaCopiaArea(nomeCopia, areoid, TipoAreaPoligono);
}

void FrmCadAreaOnline::criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo)
{
    if (tipo == TipoAreaAvd) {
        for (const dadosAreaAvd& a : areasAvd)
            if (a.getAreavdoid() == idArea) {
                emit inserirAtualizarAreaAvd(this, 0, areaNome, a.getAreavddescricao(), a.getAreavdlatitude1(),
                                             a.getAreavdlongitude1(), a.getAreavdlatitude2(), a.getAreavdlongitude2(),
                                             false, a.getAreavdclasse());
                break;
            }
    } else if (tipo == TipoAreaCircular) {
        for (const dadosAreaCircular& a : areasCirculares)
            if (a.getId_area() == idArea) {
                emit inserirAtualizarAreaCircular(this, 0, areaNome, a.getDescricao(), a.getLatitude(),
                                                  a.getLongitude(), uint32_t(a.getRaio()), false, a.getClasse());
                break;
            }
    } else {
        for (int i = 1; i < areasCentrais.size(); ++i) {
            if (areasCentrais[i].value(0).toUInt() != idArea)
                continue;
            if (latitudesCopia.size() == longitudesCopia.size()) {
                QList<ponto> pontos;
                for (int v = 0; v < latitudesCopia.size(); ++v)
                    pontos << ponto(longitudesCopia.at(v), latitudesCopia.at(v));
                emit inserirAtualizarAreaComDescricao(this, 0, areaNome, QString(), pontos, false,
                                                      areasCentrais[i].value(6).toUInt());
            }
            break;
        }
    }
    recarregar();
}

// ---- forwarding and logoff

void FrmCadAreaOnline::atualizarAreaCircular(QObject* solicitante, uint32_t id, const QString& nome,
                                             const QString& descricao, double latitude, double longitude,
                                             uint32_t raio, bool regra, uint32_t classe)
{
    emit inserirAtualizarAreaCircular(solicitante, id, nome, descricao, latitude, longitude, raio, regra, classe);
}

void FrmCadAreaOnline::atualizarAreaAvd(QObject*, uint32_t id, const QString& nome, const QString& descricao,
                                        double latitude1, double longitude1, double latitude2, double longitude2,
                                        bool regra, uint32_t classe)
{
    emit inserirAtualizarAreaAvd(this, id, nome, descricao, latitude1, longitude1, latitude2, longitude2, regra,
                                 classe);
}

void FrmCadAreaOnline::atualizarAreaComDescricao(QObject* solicitante, uint32_t id, const QString& nome,
                                                 const QString& descricao, const QList<ponto>& pontos, bool regra,
                                                 uint32_t classe)
{
    emit inserirAtualizarAreaComDescricao(solicitante, id, nome, descricao, pontos, regra, classe);
}

void FrmCadAreaOnline::gerarEvento(uint16_t comando, const QList<QVariant>& lstDados) { emit novoEvento(comando, lstDados); }

// The wait box shows the batch's answers itself (esperaEnvio).
void FrmCadAreaOnline::avancarProgresso()
{
    ++progresso;
}

void FrmCadAreaOnline::limpar()
{
    // An import whose list was not loaded again when the session ended was not confirmed whole:
    // the saves not accepted are not known to be stored. The message log says it, beside what
    // ended the session (a lost service has its one box).
    if (!areasImportadas.isEmpty()) {
        const int total = areasImportadas.size();
        const int faltam = qMax(0, total - progresso);
        areasImportadas.clear();  // the next opening asks nothing about them
        if (faltam > 0)
            emit mensagemSistema(
                tr("Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.")
                    .arg(faltam).arg(total));
    }
    importadasConfirmadas.clear();  // nor about those taken: the session is over
    cargaPergunta = -1;
    ++cargaLinhas;
    pararLeituras();
    envioImportacao.clear();  // logged off: the saves not yet sent are dropped
    proximoEnvio = 0;
    ++loteEnvio;
    lendoImportacao = false;  // an import being read or checked is dropped with them
    if (janelaWeb) {
        cancelarRecarga = true;
        janelaWeb->close();
    }
    cargaEncerrada();
    modelo->limpar();  // the areas listed go with the session
    lnFiltro->clear();
}
