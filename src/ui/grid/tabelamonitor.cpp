#include "ui/grid/tabelamonitor.h"

#include <QCursor>
#include <QEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimeZone>
#include <QTimer>
#include <QSet>
#include <QStyle>
#include <QToolTip>
#include <array>
#include <cmath>
#include <utility>

#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "core/leitorlistacentral.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "store/dadoscliente.h"
#include "store/descartebase.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/filtromonitor.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/textosposicao.h"
#include "ui/main/iconcenterdelegate.h"
#include "ui/common/textosinteiros.h"

using namespace colunaMonitor;

namespace {

const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr qint64 kTurnoMs = 8;  // of column measuring per turn of the event loop
constexpr int kCelulasPorConsulta = 16;  // cells read between looks at the clock
constexpr int kLinhasAjusteDireto = 100;  // rows whose columns are fitted in one go
// A column takes at most a third of the view (of a view this wide while the grid is still
// small): a long customer name is cut with a tool tip rather than pushing the plate aside.
constexpr int kColunaPorVista = 3;
constexpr int kVistaMinima = 900;

}  // namespace

// ---- construction, columns and rows

tabelaMonitor::tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* editsFiltro)
    : QTableView(parent), conf(conf), editsFiltro(editsFiltro)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    textosInteiros::dispensar(this);  // the grid fits its columns itself, a part per turn
    m_modelo = new modeloMonitor(this);
    m_filtro = new filtroMonitor(m_modelo, this);
    setModel(m_filtro);
    m_filtro->setVisao(this);
    m_ajusteColunas = new QTimer(this);
    m_ajusteColunas->setSingleShot(true);
    m_ajusteColunas->setInterval(0);
    connect(m_ajusteColunas, &QTimer::timeout, this, &tabelaMonitor::medirColunas);
    m_ajusteLinhas = new QTimer(this);
    m_ajusteLinhas->setSingleShot(true);
    m_ajusteLinhas->setInterval(0);
    connect(m_ajusteLinhas, &QTimer::timeout, this, &tabelaMonitor::medirLinhas);
    m_alargamento = new QTimer(this);
    m_alargamento->setSingleShot(true);
    m_alargamento->setInterval(0);
    connect(m_alargamento, &QTimer::timeout, this, &tabelaMonitor::medirAlteradas);
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, &tabelaMonitor::anotarAlteradas);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    criarColunas();
    setIconSize(QSize(30, 35));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c) {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)  // a drag of the header's edge
            m_colunasDoOperador |= linhaMonitor::bit(c);
    });
    connect(this, &QTableView::doubleClicked, this, &tabelaMonitor::on_tbMonitor_itemDoubleClicked);
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, this,
                &tabelaMonitor::onVideoTokenAtualizado);
    // Sorting by a header click starts with the end of the first suspension.
}

tabelaMonitor::~tabelaMonitor() = default;

void tabelaMonitor::criarColunas()
{
    colunas.clear();
    for (const char* titulo : titulos)
        colunas << tr(titulo);
    m_modelo->setTitulos(colunas);
    horizontalHeader()->setSectionsMovable(true);
    setItemDelegateForColumn(Video, new IconCenterDelegate(this));
    horizontalHeader()->setSortIndicator(Placa, Qt::AscendingOrder);
    m_filtro->sort(Placa, Qt::AscendingOrder);
    cabecalhosInteiros();
}

void tabelaMonitor::cabecalhosInteiros()
{
    QHeaderView* cabecalho = horizontalHeader();
    cabecalho->ensurePolished();
    for (int c = 0; c < kColunas; ++c) {
        const int dica = qMin(cabecalho->sectionSizeHint(c), cabecalho->maximumSectionSize());
        if (cabecalho->sectionSize(c) < dica && !isColumnHidden(c))
            cabecalho->resizeSection(c, dica);
    }
}

int tabelaMonitor::larguraMaximaColuna(int coluna) const
{
    const QHeaderView* cabecalho = horizontalHeader();
    return qMin(cabecalho->maximumSectionSize(),
                qMax(cabecalho->sectionSizeHint(coluna), qMax(viewport()->width(), kVistaMinima) / kColunaPorVista));
}

void tabelaMonitor::limitarColunas()
{
    for (int c = 0; c < kColunas; ++c)
        if (!isColumnHidden(c) && columnWidth(c) > larguraMaximaColuna(c))
            horizontalHeader()->resizeSection(c, larguraMaximaColuna(c));
}

int tabelaMonitor::larguraCelula(int row, int coluna, const QStyleOptionViewItem& opcao) const
{
    const QModelIndex indice = m_modelo->index(row, coluna);
    const int largura = itemDelegate(indice)->sizeHint(opcao, indice).width();
    return showGrid() ? largura + 1 : largura;
}

QString tabelaMonitor::textoCortado(const QModelIndex& indice) const
{
    if (!indice.isValid() || indice.data(Qt::ToolTipRole).isValid())
        return QString();
    const QString texto = indice.data(Qt::DisplayRole).toString();
    if (texto.isEmpty())
        return QString();
    const int largura = itemDelegate(indice)->sizeHint(viewOptions(), indice).width();
    const int visivel = visualRect(indice).intersected(viewport()->rect()).width();  // the view's edge cuts too
    return largura > qMin(columnWidth(indice.column()), visivel) ? texto : QString();
}

bool tabelaMonitor::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        const QModelIndex indice = indexAt(ajuda->pos());
        const QString inteiro = textoCortado(indice);
        if (!inteiro.isEmpty()) {
            QToolTip::showText(ajuda->globalPos(), inteiro, viewport(), visualRect(indice));
            return true;
        }
    }
    return QTableView::viewportEvent(e);
}

void tabelaMonitor::showEvent(QShowEvent* e)
{
    QTableView::showEvent(e);
    cabecalhosInteiros();
    if (m_largurasIniciais.isEmpty())
        for (int c = 0; c < kColunas; ++c)
            m_largurasIniciais << horizontalHeader()->sectionSize(c);
}

// Called while the model tells the views of the rows changed this frame.
void tabelaMonitor::anotarAlteradas()
{
    const uint64_t semMedida = linhaMonitor::bit(Video);  // an icon, fitted with the load
    bool anotou = false;
    for (const modeloMonitor::alteracao& a : m_modelo->emPublicacao()) {
        const uint64_t colunas = a.colunas & ~semMedida;
        if (colunas == 0 || a.linha >= m_modelo->totalLinhas())
            continue;
        m_celulasAlteradas[m_modelo->linha(a.linha).veioid] |= colunas;
        anotou = true;
    }
    if (anotou && !m_alargamento->isActive() && !ajustandoColunas())
        m_alargamento->start();
}

bool tabelaMonitor::alargandoColunas() const
{
    return !m_celulasAlteradas.isEmpty();
}

// A fleet's positions change many rows a second: each turn reads what its budget allows of
// the cells changed since, and widens a column only when one of them needs more room.
void tabelaMonitor::medirAlteradas()
{
    if (ajustandoColunas())
        return;  // the fit sets every width when it ends, and calls again
    const auto turno = turnoLaco::emMs(kTurnoMs);
    const QStyleOptionViewItem opcao = viewOptions();
    // The delegate's measure, even shaping a text, costs microseconds, and every event changes
    // a dozen cells: a plain text (no icon, the common delegate) is judged by its width from
    // the font's pairs plus the delegate's margins (read from its first measure), which is the
    // delegate's own figure; only a cell that may not fit, or that the pairs cannot judge,
    // costs a measure.
    m_larguraTextos.setFonte(opcao.font);
    const int linhaGrade = showGrid() ? 1 : 0;
    QHeaderView* cabecalho = horizontalHeader();
    std::array<int, kColunas> secao{};
    uint64_t visiveis = 0, comuns = 0;  // comuns: of the view's own delegate
    for (int c = 0; c < kColunas; ++c) {
        secao[size_t(c)] = cabecalho->sectionSize(c);
        if (!isColumnHidden(c))
            visiveis |= linhaMonitor::bit(c);
        if (!itemDelegateForColumn(c))
            comuns |= linhaMonitor::bit(c);
    }
    std::array<int, kColunas> pedida{};
    int lidas = 0;
    for (auto it = m_celulasAlteradas.begin();
         it != m_celulasAlteradas.end() && (lidas < kCelulasPorConsulta || turno.resta());) {
        const int row = buscarLinhaVeiculo(it.key());
        const uint64_t colunas = it.value() & ~m_colunasDoOperador;
        it = m_celulasAlteradas.erase(it);
        ++lidas;
        if (row < 0)
            continue;
        const linhaMonitor& l = m_modelo->linha(row);
        for (int c = 0; c < kColunas; ++c) {
            const uint64_t b = linhaMonitor::bit(c);
            const QString& texto = l.texto[size_t(c)];
            if (!(colunas & b) || texto.isEmpty() || !(visiveis & b))
                continue;
            const bool simples = (comuns & b) && !(c == DataPosicao && l.iconeTextoLivre);
            const qreal largura = simples ? m_larguraTextos.largura(texto) : -1;
            const int inteira = int(std::ceil(largura));  // as the delegate rounds it
            if (largura >= 0 && m_margemTexto >= 0 && inteira + m_margemTexto + linhaGrade <= secao[size_t(c)])
                continue;
            const int medida = larguraCelula(row, c, opcao);
            ++lidas;
            if (largura >= 0)
                m_margemTexto = qMax(m_margemTexto, medida - linhaGrade - inteira);
            pedida[size_t(c)] = qMax(pedida[size_t(c)], medida);
        }
    }
    for (int c = 0; c < kColunas; ++c) {
        const int alvo = qMin(pedida[size_t(c)], larguraMaximaColuna(c));
        if (alvo > secao[size_t(c)])
            cabecalho->resizeSection(c, alvo);
    }
    if (!m_celulasAlteradas.isEmpty())
        m_alargamento->start();
}

int tabelaMonitor::rowCount() const
{
    return m_modelo->totalLinhas();
}

int tabelaMonitor::linhasVisiveis() const
{
    m_modelo->publicar();
    m_filtro->reordenarPendentes();
    return m_filtro->rowCount();
}

void tabelaMonitor::publicar()
{
    m_modelo->publicar();
    m_filtro->reordenarPendentes();
}

int tabelaMonitor::posicaoColuna(int logicalIndex) const
{
    return horizontalHeader()->visualIndex(logicalIndex);
}

// Swapping keeps a restore of saved positions exact whatever order the columns come in.
void tabelaMonitor::moverColuna(int logicalIndex, int visualIndex)
{
    if (logicalIndex < 0 || logicalIndex >= kColunas || visualIndex < 0 || visualIndex >= kColunas)
        return;
    const int atual = posicaoColuna(logicalIndex);
    if (atual != visualIndex)
        horizontalHeader()->swapSections(atual, visualIndex);
}

uint32_t tabelaMonitor::getVeioidSelecionado() const
{
    const QModelIndex atual = m_filtro->mapToSource(currentIndex());
    if (!atual.isValid() || !temItem(atual.row(), Placa))
        return 0;
    return m_modelo->linha(atual.row()).veioid;
}

int tabelaMonitor::buscarLinhaVeiculo(uint32_t veioid) const
{
    return veioid == 0 ? -1 : m_modelo->linhaDoVeiculo(veioid);
}

QString tabelaMonitor::texto(int row, int coluna) const
{
    return temItem(row, coluna) ? m_modelo->linha(row).texto[size_t(coluna)] : QString();
}

bool tabelaMonitor::temItem(int row, int coluna) const
{
    return row >= 0 && row < rowCount() && coluna >= 0 && coluna < kColunas
           && m_modelo->linha(row).temItem(coluna);
}

QVariant tabelaMonitor::dado(int row, int coluna, int papel) const
{
    if (row < 0 || row >= m_modelo->rowCount())
        return QVariant();
    return m_modelo->data(m_modelo->index(row, coluna), papel);
}

bool tabelaMonitor::linhaOculta(int row) const
{
    if (row < 0 || row >= m_modelo->rowCount())
        return true;
    m_modelo->publicar();
    return !m_filtro->mapFromSource(m_modelo->index(row, 0)).isValid();
}

void tabelaMonitor::dataChanged(const QModelIndex& de, const QModelIndex& ate, const QVector<int>& papeis)
{
    if (!de.isValid() || !ate.isValid() || !isVisible()) {
        QTableView::dataChanged(de, ate, papeis);
        return;
    }
    const int topo = rowAt(0);
    if (topo < 0)
        return;
    int fundo = rowAt(viewport()->height() - 1);
    if (fundo < 0)
        fundo = model()->rowCount() - 1;
    const int primeira = qMax(de.row(), topo), ultima = qMin(ate.row(), fundo);
    if (primeira > ultima)
        return;
    const int y = rowViewportPosition(primeira);
    viewport()->update(QRect(0, y, viewport()->width(), rowViewportPosition(ultima) + rowHeight(ultima) - y));
}

void tabelaMonitor::setLoginFinalizado(bool b)
{
    flagLoginFinalizado = b;
    ajustarTamanhos();
    emit getMensagemAudioAvd(this);
    emit getEventosEntidadeMTC600(this);
    emit getEventosEntidade(this);
    emit getEventosEntidadeRvs(this);
    emit getGruposFeriados(this);
    emit getFeriados(this);
    emit getGrupoMotoristas(this);
    emit getGrupoMotorista(this);
}

void tabelaMonitor::ajustarTamanhos(bool todasLinhas)
{
    // The first load of the run is shown with its columns fitted once, even when the setting
    // does not fit them on every change: the default width cuts dates, plates and names.
    if (flagLoginFinalizado && (ajusteColunas || (!colunasIniciais && rowCount() > 0))) {
        // Each column reads up to a thousand rows: at fleet scale the whole fit is a stall of
        // its own, so it is measured a few columns per turn (a later call starts it again).
        m_ajusteColunas->stop();
        m_colunaMedida = kColunas;
        m_linhaAmostra = -1;
        m_colunasDoOperador = 0;
        if (model()->rowCount() <= kLinhasAjusteDireto) {
            resizeColumnsToContents();
            limitarColunas();
        } else {
            m_colunaMedida = 0;
            m_larguras.fill(-1, kColunas);
            m_ajusteColunas->start();
        }
        colunasIniciais = true;
    }
    if (ajusteLinhas && flagLoginFinalizado && todasLinhas) {
        // Each row reads every cell in view: the rows too are measured a few hundred per turn.
        m_ajusteLinhas->stop();
        m_linhaMedida = -1;
        m_alturas.clear();
        if (model()->rowCount() <= kLinhasAjusteDireto) {
            resizeRowsToContents();
        } else {
            m_linhaMedida = 0;
            m_ajusteLinhas->start();
        }
    }
}

int tabelaMonitor::alturaLinha(int linhaVista) const
{
    const QHeaderView* v = verticalHeader();
    return qBound(v->minimumSectionSize(), qMax(sizeHintForRow(linhaVista), v->sectionSizeHint(linhaVista)),
                  v->maximumSectionSize());
}

// A new or changed vehicle: only its own row.
void tabelaMonitor::ajustarLinha(int row)
{
    const QModelIndex vista = m_filtro->mapFromSource(m_modelo->index(row, 0));
    if (vista.isValid())
        verticalHeader()->resizeSection(vista.row(), alturaLinha(vista.row()));
}

// The heights are kept by vehicle and set in one step, the header painted once for all.
void tabelaMonitor::medirLinhas()
{
    const auto turno = turnoLaco::emMs(kTurnoMs);  // shared with the pass's other sliced jobs
    const int total = m_modelo->rowCount();
    for (; m_linhaMedida < total && turno.resta(); ++m_linhaMedida) {
        const QModelIndex vista = m_filtro->mapFromSource(m_modelo->index(m_linhaMedida, 0));
        if (vista.isValid())
            m_alturas.insert(m_modelo->linha(m_linhaMedida).veioid, alturaLinha(vista.row()));
    }
    if (m_linhaMedida < total) {
        m_ajusteLinhas->start();
        return;
    }
    m_linhaMedida = -1;
    QHeaderView* cabecalho = verticalHeader();
    const bool ligado = cabecalho->updatesEnabled();
    cabecalho->setUpdatesEnabled(false);  // else each resize walks every row's position
    for (auto a = m_alturas.cbegin(); a != m_alturas.cend(); ++a) {
        const QModelIndex vista = m_filtro->mapFromSource(m_modelo->index(buscarLinhaVeiculo(a.key()), 0));
        if (vista.isValid())
            cabecalho->resizeSection(vista.row(), a.value());
    }
    cabecalho->setUpdatesEnabled(ligado);
    m_alturas.clear();
}

// As resizeColumnsToContents() sizes each shown column, set in one step once all are measured.
// A column reads up to a thousand cells (several ms at fleet scale), so it too is read in parts.
void tabelaMonitor::medirColunas()
{
    const auto turno = turnoLaco::emMs(kTurnoMs);
    QHeaderView* cabecalho = horizontalHeader();
    const QStyleOptionViewItem opcao = viewOptions();
    while (m_colunaMedida < kColunas && turno.resta()) {
        const int c = m_colunaMedida;
        if (isColumnHidden(c)) {
            ++m_colunaMedida;
            continue;
        }
        if (m_linhaAmostra < 0) {
            ensurePolished();
            m_amostra = linhasDeAmostra();
            m_linhaAmostra = 0;
            m_dicaColuna = 0;
        }
        const int linhas = model()->rowCount();
        for (int lidas = 0; m_linhaAmostra < m_amostra.size() && (lidas < kCelulasPorConsulta || turno.resta());
             ++m_linhaAmostra, ++lidas) {
            const int linha = m_amostra.at(m_linhaAmostra);
            if (linha >= linhas)  // rows went meanwhile
                continue;
            const QModelIndex indice = model()->index(linha, c);
            m_dicaColuna = qMax(m_dicaColuna, itemDelegate(indice)->sizeHint(opcao, indice).width());
        }
        if (m_linhaAmostra < m_amostra.size())
            break;
        const int dica = showGrid() ? m_dicaColuna + 1 : m_dicaColuna;
        m_larguras[c] = qBound(cabecalho->minimumSectionSize(), qMax(dica, cabecalho->sectionSizeHint(c)),
                               larguraMaximaColuna(c));
        m_linhaAmostra = -1;
        ++m_colunaMedida;
    }
    if (m_colunaMedida < kColunas) {
        m_ajusteColunas->start();
        return;
    }
    m_amostra.clear();
    for (int c = 0; c < kColunas; ++c)
        if (m_larguras[c] >= 0 && !isColumnHidden(c))
            cabecalho->resizeSection(c, m_larguras[c]);
    if (!m_celulasAlteradas.isEmpty())
        m_alargamento->start();  // cells changed meanwhile, maybe outside the rows read
}

// sizeHintForColumn's rows: those in view, then one below and one above in turn, up to the
// header's precision.
QVector<int> tabelaMonitor::linhasDeAmostra() const
{
    QVector<int> linhas;
    const QHeaderView* vertical = verticalHeader();
    const int maximo = horizontalHeader()->resizeContentsPrecision();
    const int ultima = model()->rowCount() - 1;
    if (ultima < 0 || maximo == 0)
        return linhas;
    const int topo = qMax(0, vertical->visualIndexAt(0));
    int fundo = vertical->visualIndexAt(viewport()->height());
    if (!isVisible() || fundo == -1)
        fundo = ultima;
    auto tomar = [&](int visual) {
        const int logica = vertical->logicalIndex(visual);
        if (vertical->isSectionHidden(logica))
            return false;
        linhas << logica;
        return true;
    };
    for (int v = topo; v <= fundo && linhas.size() != maximo; ++v)
        tomar(v);
    int acima = topo, abaixo = fundo;
    while (linhas.size() != maximo && (acima > 0 || abaixo < ultima)) {
        if ((linhas.size() % 2 && acima > 0) || abaixo == ultima) {
            while (acima > 0 && !tomar(--acima)) {
            }
        } else {
            while (abaixo < ultima && !tomar(++abaixo)) {
            }
        }
    }
    return linhas;
}

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(const QModelIndex& indice)
{
    const QModelIndex origem = m_filtro->mapToSource(indice);
    if (origem.isValid() && origem.column() == Video && temItem(origem.row(), Video)) {
        const linhaMonitor& l = m_modelo->linha(origem.row());
        if (l.statusVideo == 4)
            abrirVideoPorRef(l.linkVideo.trimmed());
        return;
    }
    if (conf)
        conf->solicitarDispositivosInibidos(getVeioidSelecionado());
}

void tabelaMonitor::abrirVideoPorRef(const QString& referencia)
{
    emit videoSolicitado(referencia);
}

void tabelaMonitor::onVideoTokenAtualizado() {}

bool tabelaMonitor::modoConfiguracao() const
{
    return conf && conf->getLoginAdministrador();
}

// ---- rows from vehicles and positions

void tabelaMonitor::insVeiculo(dadosVeiculo& vei)
{
    const uint32_t veioid = vei.getVeioid();
    if (veioid == 0 || !conf)
        return;  // vehicle 0 never identifies a row
    int row = buscarLinhaVeiculo(veioid);
    if (row < 0)
        row = m_modelo->novaLinha(veioid);
    const bool configuracao = modoConfiguracao();
    {
        modeloMonitor::edicao e(*m_modelo, row);
        e.texto(Cliente, conf->getCliente(vei.getVeiclioid()).getClinome());
        e.linha().cliente = vei.getVeiclioid();
        e.texto(Placa, vei.getVeiplaca());
        e.texto(Modelo, vei.getVeimodelo_marca());
        e.texto(Cor, vei.getVeicor());
        if (!configuracao) {
            for (int c : {Ignicao, Bloqueio, Satelite, Memoria})
                e.criar(c);
            e.texto(Operacao, vei.getVeioperacao() != 0 ? tr("Sim") : tr("Não"));
            e.texto(Rota, vei.getVeirota());
        }
        e.texto(Nota1, vei.getVeinota1());
        if (!configuracao) {
            for (int c : {PontoEmbarcado, Gps, Odometro, Horimetro, Rpm, Temper1, Temper2, Temper3,
                          TempDigital1, TempDigital2, TempDigital3, UmidDigital1, UmidDigital2,
                          UmidDigital3})
                e.criar(c);
            if (!e.linha().temItem(Alertas))
                e.texto(Alertas, QStringLiteral("0"));
            e.criar(PontoProximo);
            e.linha().codigoPonto = 0;
        }
        e.texto(Nota2, vei.getVeinota2());
        e.texto(Descricao1, vei.getVeidescr1());
        e.texto(Descricao2, vei.getVeidescr2());
        e.texto(Frota, vei.getVeifrota());
        e.texto(Grupo, vei.getVeigrupo());
        e.criar(Video);
        if (!configuracao)
            e.criar(Macro);
    }
    ajustarTamanhos(false);
    if (ajusteLinhas && flagLoginFinalizado)
        ajustarLinha(row);
    if (flagLoginFinalizado && !configuracao && atualizacoesLigadas) {
        atualizarLinha(conf->getVeiculo_posicao(veioid), row);
        repintarLinha(row);
    }
    avisarMapa(row);
}

// Adds the time of one phase of a position write while the profile is detailed.
class tabelaMonitor::cronometroFase
{
public:
    cronometroFase(tabelaMonitor* t, fase f) : m_t(t), m_f(f)
    {
        if (t->perfilDetalhado)
            m_relogio.start();
    }
    ~cronometroFase()
    {
        if (m_t->perfilDetalhado)
            m_t->nsFase[m_f] += m_relogio.nsecsElapsed();
    }

private:
    tabelaMonitor* m_t;
    fase m_f;
    QElapsedTimer m_relogio;
};

void tabelaMonitor::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        textosPosicao::esquecerTraducoes();
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_margemTexto = -1;  // the delegate's margins may differ too
        cabecalhosInteiros();
    }
}

void tabelaMonitor::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    if (!conf)
        return;
    contar(cRows);
    int row;
    {
        cronometroFase f(this, faseFind);
        row = buscarLinhaVeiculo(veip.getVeipveioid());
    }
    if (row < 0) {
        contar(cMissingRows);
        return;  // no row is made for a position
    }
    m_modelo->aquecer(row);
    {
        cronometroFase f(this, faseItems);
        escreverPosicao(row, veip, true);
    }
    {
        cronometroFase f(this, fasePref);
        escreverPontoProximo(row, veip, true);
    }
    {
        cronometroFase f(this, faseDriver);
        modeloMonitor::edicao e(*m_modelo, row);
        const uint32_t login = veip.getVeipmotoristalogin();
        e.linha().loginMotorista = login;
        e.texto(Motorista, login != 0 ? nomeMotorista(login, veip.getVeipveioid(), e.linha().cliente) : QString());
    }
    if (atualizacoesLigadas) {
        cronometroFase f(this, faseRepaint);
        repintarLinha(row);
    }
    cronometroFase f(this, faseFilter);
    avisarMapa(row);
}

void tabelaMonitor::atualizarLinha(const dadosVeiculo_posicao& pos, int row)
{
    if (row < 0 || row >= rowCount() || !conf)
        return;
    if (!ignorarColunaVideo)
        escreverVideo(row, pos.getVeipveioid());
    escreverPosicao(row, pos, false);
    escreverPontoProximo(row, pos, false);
    avisarMapa(row);
}

void tabelaMonitor::escreverPosicao(int row, const dadosVeiculo_posicao& pos, bool escrita)
{
    modeloMonitor::edicao e(*m_modelo, row);
    const QString data = conf->deHorarioServidor(pos.getVeipdata(), FORMATO_DATA);
    linhaMonitor& l = e.linha();
    const auto textos = escrita ? textosPosicao::colunasEscrita(pos, data, l.entradas)
                                : textosPosicao::colunas(pos, data, textosPosicao::origem::atualizacao);
    for (const auto& c : textos)
        e.texto(c.first, c.second);
    const bool livre = pos.getVeipsatelite() == 2;
    if (l.iconeTextoLivre != livre) {
        l.iconeTextoLivre = livre;
        e.marcar(DataPosicao);
    }
    // A live position is the stored one; the initial load hands the service's texts.
    l.posicaoGuardada = escrita && !emCargaInicial;
    l.entradas = textosPosicao::entradasDe(pos);
    l.entradas.valida = escrita;
}

// atualizarLinha() for a row that holds the stored position: only the cells whose refresh
// text differs are written again.
void tabelaMonitor::atualizarLinhaGuardada(int row)
{
    const linhaMonitor& l = m_modelo->linha(row);
    if (!ignorarColunaVideo)
        escreverVideo(row, l.veioid);
    {
        modeloMonitor::edicao e(*m_modelo, row);
        for (const auto& c : textosPosicao::colunasAtualizacao(l.entradas))
            e.texto(c.first, c.second);
        e.linha().entradas.valida = false;  // those cells now hold the refresh's texts
    }
    escreverPontoProximo(row, uint32_t(l.codigoPonto), false);
    avisarMapa(row);
}

void tabelaMonitor::escreverVideo(int row, uint32_t veioid)
{
    int icone = 0, status = 0;
    QString link, dica;
    if (conf->getVideoNaGrade()) {
        const QPair<QString, int32_t> video = conf->getUltimoVideoEventoRiscoInfo(veioid);
        if (!video.first.isEmpty() && video.first != QLatin1String("0")) {
            status = video.second;
            if (status >= 0 && status <= 2) {
                icone = 1;
                dica = QObject::tr("Carregando...");
            } else if (status == 3 || status == 5) {
                icone = 1;
                dica = QObject::tr("Vídeo indisponível");
            } else if (status == 4) {
                icone = 2;
                link = QStringLiteral("videoevento://%1").arg(video.first);
                dica = QObject::tr("Disponível");
            }
        }
    }
    escreverCelulaVideo(row, icone, dica, link, status);
}

void tabelaMonitor::escreverCelulaVideo(int row, int icone, const QString& dica,
                                        const QString& link, int status)
{
    if (row < 0 || row >= rowCount())
        return;
    {
        modeloMonitor::edicao e(*m_modelo, row);
        linhaMonitor& l = e.linha();
        e.texto(Video, QString());
        if (l.iconeVideo != icone || l.statusVideo != status || l.linkVideo != link
            || l.dicaVideo != dica) {
            l.iconeVideo = icone;
            l.statusVideo = status;
            l.linkVideo = link;
            l.dicaVideo = dica;
            e.marcar(Video);
        }
    }
    // A tool tip open over the cell follows the new state at once.
    if (dica.isEmpty() || !viewport()->underMouse())
        return;
    const QRect celula = visualRect(m_filtro->mapFromSource(m_modelo->index(row, Video)));
    if (celula.contains(viewport()->mapFromGlobal(QCursor::pos())))
        QToolTip::showText(QCursor::pos(), dica, viewport(), celula);
}

void tabelaMonitor::escreverPontoProximo(int row, const dadosVeiculo_posicao& pos, bool escrita)
{
    {
        modeloMonitor::edicao e(*m_modelo, row);
        e.linha().distanciaPonto = pos.getVeippontoreferencia_dist();
        e.linha().grausPonto = pos.getVeippontoreferencia_graus();
    }
    escreverPontoProximo(row, uint32_t(pos.getVeippontoreferencia_cod()), escrita);
}

// From the distance and bearing the row holds.
void tabelaMonitor::escreverPontoProximo(int row, uint32_t codigo, bool escrita)
{
    modeloMonitor::edicao e(*m_modelo, row);
    linhaMonitor& l = e.linha();
    e.criar(PontoProximo);
    if (l.codigoPonto != int(codigo)) {
        l.codigoPonto = int(codigo);
        e.marcar(PontoProximo);
    }
    if (codigo == 0) {
        e.texto(PontoProximo, escrita ? QString() : QStringLiteral("- -"));
        return;
    }
    const QString nome = nomePontoReferencia(codigo);
    if (!nome.isNull())
        e.texto(PontoProximo, textosPosicao::pontoProximo(l.distanciaPonto, l.grausPonto, nome));
}

QString tabelaMonitor::nomePontoReferencia(uint32_t codigo)
{
    if (!conf)
        return QString();
    if (conf->nomesPontosReferencia.isEmpty() && !pontosLidos) {
        pontosLidos = true;
        if (!m_leitorPontos) {
            m_leitorPontos = new leitorListaCentral(this, conf, listaCentral::nomesPontos);
            connect(m_leitorPontos, &leitorListaCentral::pronto, this, &tabelaMonitor::nomesPontosLidos);
        }
        m_leitorPontos->ler();  // a short list is in at once
    }
    if (lendoPontos()) {
        if (!m_pontosEsperando.contains(codigo))
            m_pontosEsperando << codigo;
        return QString();
    }
    const auto it = conf->nomesPontosReferencia.constFind(codigo);
    if (it != conf->nomesPontosReferencia.constEnd())
        return it.value().isNull() ? QStringLiteral("") : it.value();
    if (!conf->pontosReferenciaPedidos.contains(codigo)) {
        conf->pontosReferenciaPedidos.insert(codigo);
        emit getPontoReferencia(this, codigo);
    }
    return QString();
}

bool tabelaMonitor::lendoPontos() const { return m_leitorPontos && m_leitorPontos->lendo(); }

// The stored names win over an answer that came during the read, as when read whole first;
// the rows that asked meanwhile are written in one pass, the unknown points asked for in order.
void tabelaMonitor::nomesPontosLidos()
{
    for (const QStringList& l : m_leitorPontos->tomar())
        conf->nomesPontosReferencia.insert(l.value(0).toUInt(), l.value(1));
    const QList<uint32_t> esperando = std::exchange(m_pontosEsperando, {});
    if (esperando.isEmpty())
        return;
    const QSet<uint32_t> conhecidos(esperando.begin(), esperando.end());
    for (int row = 0; row < rowCount(); ++row) {
        const linhaMonitor& l = m_modelo->linha(row);
        const uint32_t codigo = uint32_t(l.codigoPonto);
        if (codigo == 0 || !conhecidos.contains(codigo) || !l.temItem(PontoProximo))
            continue;
        const auto it = conf->nomesPontosReferencia.constFind(codigo);
        if (it == conf->nomesPontosReferencia.constEnd())
            continue;
        const QString nome = it.value().isNull() ? QStringLiteral("") : it.value();
        modeloMonitor::edicao e(*m_modelo, row);
        e.texto(PontoProximo, textosPosicao::pontoProximo(l.distanciaPonto, l.grausPonto, nome));
    }
    for (uint32_t codigo : esperando)
        nomePontoReferencia(codigo);  // asks the service for a point the store lacks
}

void tabelaMonitor::pontoReferenciaRecebido(uint32_t poreoid)
{
    if (!conf || !conf->nomesPontosReferencia.contains(poreoid))
        return;
    const QString nome = conf->nomesPontosReferencia.value(poreoid);
    for (int row = 0; row < rowCount(); ++row) {
        const linhaMonitor& l = m_modelo->linha(row);
        if (uint32_t(qAbs(qint64(l.codigoPonto))) != poreoid || !l.temItem(PontoProximo))
            continue;
        modeloMonitor::edicao e(*m_modelo, row);
        e.texto(PontoProximo, textosPosicao::pontoProximo(l.distanciaPonto, l.grausPonto, nome));
    }
}

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    m_modelo->removerLinha(buscarLinhaVeiculo(veioid));
}

void tabelaMonitor::limpar()
{
    SLOG(LOG_ES, " %s\n", "limpar()");
    const bool carregando = m_cargaAlertas != nullptr;
    m_cargaAlertas.reset();  // a load still being summed belongs to the session that went
    if (carregando)
        emit alertasCarregados();
    filtroResumo.clear();
    if (conf) {
        conf->nomesPontosReferencia.clear();
        conf->pontosReferenciaPedidos.clear();
    }
    pontosLidos = false;
    if (m_leitorPontos)
        m_leitorPontos->parar();
    m_pontosEsperando.clear();
    m_ajusteColunas->stop();
    m_colunaMedida = kColunas;
    m_linhaAmostra = -1;
    m_amostra.clear();
    m_ajusteLinhas->stop();
    m_linhaMedida = -1;
    m_alargamento->stop();
    m_celulasAlteradas.clear();
    colunasIniciais = false;  // the next login's first load is fitted as the first was
    // The widths the session's texts gave the columns (a long client's name) go with them: back
    // to those the grid first showed with; the widths the operator dragged since the last fit stay.
    for (int c = 0; c < kColunas && c < m_largurasIniciais.size(); ++c)
        if (!(m_colunasDoOperador & linhaMonitor::bit(c)))
            horizontalHeader()->resizeSection(c, m_largurasIniciais.at(c));
    // Kept per vehicle: a fleet's worth, freed on the worker with the store.
    descarteBase::liberar(std::exchange(m_alturas, {}));
    descarteBase::liberar(std::exchange(memoMotoristas, {}));
    descarteBase::liberar(std::exchange(motoristasGenericos, {}));
    descarteBase::liberar(std::exchange(motoristasEspecificos, {}));
    cacheMotoristasPronto = false;
    suspensoes = 0;
    repinturaPendente = false;
    atualizacoesLigadas = true;
    m_modelo->limpar();
    if (loteAberto) {
        loteAberto = false;
        m_modelo->terminarLote();
    }
    aplicarFiltros();
    ajustarTamanhos();
    flagLoginFinalizado = false;
    horizontalHeader()->setSortIndicator(Placa, Qt::AscendingOrder);
    m_filtro->sort(Placa, Qt::AscendingOrder);
}

// Fast path for the store's own layout; anything else goes through the general conversion.
namespace {

// What to take from a wall time of the zone (its seconds as if it were UTC) to reach UTC.
qint64 deslocamentoExato(qint64 parede, const QTimeZone& fuso)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(parede, Qt::UTC);
    return fuso.offsetFromUtc(t.addSecs(-fuso.offsetFromUtc(t)));
}

// The zone database is slow and every position's colour asks: offsets are kept by quarter
// hour of wall time (zones change offset on quarter hours), where both ends agree.
qint64 deslocamento(qint64 parede, const QTimeZone& fuso)
{
    static QByteArray zona;
    static QHash<qint64, qint64> porQuarto;
    if (fuso.id() != zona || porQuarto.size() > 4096) {
        zona = fuso.id();
        porQuarto.clear();
    }
    const qint64 quarto = parede >= 0 ? parede / 900 : (parede - 899) / 900;
    const auto it = porQuarto.constFind(quarto);
    if (it != porQuarto.constEnd())
        return it.value();
    const qint64 inicio = deslocamentoExato(quarto * 900, fuso);
    if (inicio != deslocamentoExato(quarto * 900 + 899, fuso))
        return deslocamentoExato(parede, fuso);
    porQuarto.insert(quarto, inicio);
    return inicio;
}

}  // namespace

qint64 tabelaMonitor::converterDataPosicao(const QString& texto, const QTimeZone& fuso)
{
    const auto digitos = [&texto](int de, int n, int* valor) {
        int v = 0;
        for (int i = de; i < de + n; ++i) {
            const ushort c = texto.at(i).unicode();
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        *valor = v;
        return true;
    };
    int a, mes, d, h, min, s;
    if (texto.size() >= 19 && texto.at(4) == QLatin1Char('-') && texto.at(7) == QLatin1Char('-')
        && texto.at(10) == QLatin1Char(' ') && texto.at(13) == QLatin1Char(':')
        && texto.at(16) == QLatin1Char(':') && digitos(0, 4, &a) && digitos(5, 2, &mes)
        && digitos(8, 2, &d) && digitos(11, 2, &h) && digitos(14, 2, &min) && digitos(17, 2, &s)) {
        const QDate data(a, mes, d);
        const QTime hora(h, min, s);
        if (data.isValid() && hora.isValid()) {
            const qint64 parede = QDateTime(data, hora, Qt::UTC).toSecsSinceEpoch();
            return (parede - deslocamento(parede, fuso)) * 1000;
        }
    }
    return dataHoraParaUtcMs(texto, FORMATO_DATA, fuso);
}
