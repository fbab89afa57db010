/*
 * Keeps the grid's rows as pointers into blocks, so a row's address holds while its number shifts,
 * and serves them to Qt's views as a table. An edicao writes cells and hands the changed columns
 * to alterada, which lists the row; publicar later sends the whole list as one dataChanged.
 * Between iniciarLote and terminarLote edits and new rows are held back, and rows from
 * m_publicadas on do not exist for the views. The marks of the searched text live in each row, set
 * for the whole grid by setProcurado and kept up by each edit.
 */
#include "ui/grid/modelomonitor.h"

#include <QIcon>
#include <QStringMatcher>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "base/turnoseguinte.h"
#include "core/limitadorquadro.h"

namespace {

constexpr size_t kLinhasPorParte = 4096;  // below it a search is not worth a thread
constexpr int kLetrasComTabela = 4;
constexpr int kPartesProcura = 8;  // the GUI thread searches one part and waits for the rest

const QIcon& icone(const char* caminho)
{
    // The key is the pointer, not the letters it leads to, so callers must pass string literals: a
    // buffer reused for another path would get the earlier icon.
    static QHash<const char*, QIcon> icones;
    auto it = icones.find(caminho);
    if (it == icones.end())
        it = icones.insert(caminho, QIcon(QString::fromLatin1(caminho)));
    return it.value();
}

}  // namespace

modeloMonitor::modeloMonitor(QObject* parent)
    : QAbstractTableModel(parent), m_publicacao(new limitadorQuadro(this, [this] { publicar(); }))
{
}

modeloMonitor::~modeloMonitor() = default;

int modeloMonitor::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_publicadas;
}

int modeloMonitor::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : colunaMonitor::Total;
}

QVariant modeloMonitor::data(const QModelIndex& indice, int papel) const
{
    using namespace colunaMonitor;
    // During a batch m_linhas can be longer than what the views were told; those rows answer
    // nothing yet.
    if (!indice.isValid() || indice.row() >= m_publicadas)
        return QVariant();
    const linhaMonitor& l = linha(indice.row());
    const int c = indice.column();
    if (!l.temItem(c))
        return QVariant();
    switch (papel) {
    case Qt::DisplayRole:
        return l.texto[size_t(c)];
    case Qt::BackgroundRole:
        return l.pintado & linhaMonitor::bit(c) ? QVariant(l.fundo) : QVariant();
    case Qt::DecorationRole:
        if (c == DataPosicao && l.iconeTextoLivre)
            return icone(":/main/imagens/TxtLivre.png");
        if (c == Video && l.iconeVideo)
            return icone(l.iconeVideo == 2 ? ":/main/imagens/video.png"
                                           : ":/main/imagens/videoCinza.png");
        return QVariant();
    case Qt::ToolTipRole:
        return c == Video && !l.dicaVideo.isEmpty() ? QVariant(l.dicaVideo) : QVariant();
    case Qt::UserRole:
        if (c == Placa || c == DataPosicao)
            return QVariant(uint(l.veioid));
        if (c == PontoProximo)
            return l.codigoPonto;
        if (c == Video)
            return l.linkVideo;
        return QVariant();
    case Qt::UserRole + 1:
        return c == Video ? QVariant(l.statusVideo) : QVariant();
    default:
        return QVariant();
    }
}

QVariant modeloMonitor::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0
        && secao < m_titulos.size())
        return m_titulos.at(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void modeloMonitor::aquecer(int row) const
{
    // Only a hint to the processor to fetch each text's header early; the cast reaches data_ptr
    // without detaching the string.
    for (const QString& t : m_linhas[size_t(row)]->texto)
        __builtin_prefetch(const_cast<QString&>(t).data_ptr());
}

int modeloMonitor::novaLinha(uint32_t veioid)
{
    const int row = totalLinhas();
    linhaMonitor* l = alocarLinha();
    l->veioid = veioid;
    if (!emLote())
        beginInsertRows(QModelIndex(), row, row);
    m_linhas.push_back(l);
    // A row without a vehicle is kept but cannot be found through the index.
    if (veioid != 0)
        m_indice.inserir(veioid, row);
    if (!emLote()) {
        m_publicadas = totalLinhas();
        endInsertRows();
    }
    return row;
}

void modeloMonitor::removerLinha(int row)
{
    if (row < 0 || row >= totalLinhas())
        return;
    // The rows numbered after it move up: what is pending goes out under the old numbers.
    if (!emLote())
        publicar();
    for (int& r : m_alteradas)
        if (r > row)
            --r;
    m_alteradas.erase(std::remove(m_alteradas.begin(), m_alteradas.end(), row), m_alteradas.end());
    // A row the views were never told of leaves without signals; a published one is announced even
    // inside a batch, since their row count drops with it.
    const bool publicada = row < m_publicadas;
    if (publicada)
        beginRemoveRows(QModelIndex(), row, row);
    // Must come before the row is reset, which overwrites the veioid this looks up.
    m_indice.remover(m_linhas[size_t(row)]->veioid);
    *m_linhas[size_t(row)] = linhaMonitor();
    // The object stays in its block and alocarLinha hands it out again.
    m_livres.push_back(m_linhas[size_t(row)]);
    m_linhas.erase(m_linhas.begin() + row);
    // The rows from here on have moved up by one, and inserir replaces the number stored under
    // each id.
    reconstruirIndice(row);
    if (publicada) {
        --m_publicadas;
        endRemoveRows();
    }
}

void modeloMonitor::limpar()
{
    beginResetModel();
    m_linhas.clear();
    // These pointers lead into the blocks discarded below, so none may survive to be handed out.
    m_livres.clear();
    // A list that still holds blocks already has a descartarBloco call pending, which goes on
    // until it is empty; another would start a second chain.
    const bool agendar = m_descarte.empty() && !m_blocos.empty();
    for (auto& b : m_blocos)
        m_descarte.push_back(std::move(b));
    m_blocos.clear();
    if (agendar)
        noTurnoSeguinte(this, &modeloMonitor::descartarBloco);
    // Marks the current block as full, so the next alocarLinha makes a new one instead of reaching
    // for the last of an empty list.
    m_usadasNoBloco = kBloco;
    m_indice.limpar();
    m_publicadas = 0;
    m_alteradas.clear();
    endResetModel();
}

void modeloMonitor::descartarBloco()
{
    if (m_descarte.empty())
        return;
    m_descarte.pop_back();
    if (!m_descarte.empty())
        noTurnoSeguinte(this, &modeloMonitor::descartarBloco);
}

linhaMonitor* modeloMonitor::alocarLinha()
{
    if (!m_livres.empty()) {
        linhaMonitor* l = m_livres.back();
        m_livres.pop_back();
        return l;
    }
    if (m_usadasNoBloco == kBloco) {
        m_blocos.emplace_back(new linhaMonitor[kBloco]);
        m_usadasNoBloco = 0;
    }
    // Growing m_blocos moves only the owning pointers, so row addresses given out earlier still
    // hold.
    return &m_blocos.back()[m_usadasNoBloco++];
}

void modeloMonitor::reconstruirIndice(int aPartirDe)
{
    for (int r = aPartirDe; r < totalLinhas(); ++r)
        if (m_linhas[size_t(r)]->veioid != 0)
            m_indice.inserir(m_linhas[size_t(r)]->veioid, r);
}

void modeloMonitor::iniciarLote()
{
    ++m_lote;
}

void modeloMonitor::terminarLote()
{
    // Batches nest: after two calls of iniciarLote only the second terminarLote publishes. One
    // call too many is ignored.
    if (m_lote == 0 || --m_lote > 0)
        return;
    // Edits of known rows go out first, then the new rows as a single insertion: with 100
    // published and 130 in all, rows 100 to 129.
    publicar();
    if (totalLinhas() > m_publicadas) {
        beginInsertRows(QModelIndex(), m_publicadas, totalLinhas() - 1);
        m_publicadas = totalLinhas();
        endInsertRows();
    }
}

void modeloMonitor::alterada(int row, uint64_t colunas, bool fundo)
{
    if (colunas == 0 || row >= m_publicadas)
        return;  // rows not yet published are shown whole when the batch ends
    linhaMonitor& l = *m_linhas[size_t(row)];
    if (!fundo)
        l.aPublicar |= colunas;  // only the colour changed: no re-sort nor re-filter is needed
    // However many edits a row gets before publishing, it has one entry, and its columns add up in
    // aPublicar. A row with only a new colour is listed too, adding no column.
    if (!l.listada) {
        l.listada = true;
        m_alteradas.push_back(row);
    }
    if (!emLote())
        m_publicacao->agendar();
}

void modeloMonitor::publicar()
{
    if (emLote() || m_alteradas.empty())
        return;
    m_emPublicacao.clear();
    m_emPublicacao.reserve(m_alteradas.size());
    int de = m_publicadas, ate = -1;
    for (int row : m_alteradas) {
        linhaMonitor& l = *m_linhas[size_t(row)];
        // The signal carries just one range: rows 3 and 900 changed give 3 to 900. This list tells
        // a directly connected slot which rows and columns really changed, and is emptied once the
        // signal returns.
        m_emPublicacao.push_back({row, l.aPublicar});
        l.aPublicar = 0;
        l.listada = false;
        de = qMin(de, row);
        ate = qMax(ate, row);
    }
    // List and flags are cleared before the signal, so an edit made by a slot lists its row anew
    // for the next publication.
    m_alteradas.clear();
    emit dataChanged(index(de, 0), index(ate, colunaMonitor::Total - 1));
    m_emPublicacao.clear();
}

// Marks in each row the cells that hold the text; an empty text clears all marks. No signal is
// emitted here, so new marks show only when a view repaints.
void modeloMonitor::setProcurado(const QString& texto)
{
    if (texto == m_procurado)
        return;
    m_procurado = texto;
    // A text of a few letters or more (a plate, a street) is searched with a skip table made
    // once: five times fewer letters folded than a plain search of each cell; a short one is
    // quicker without.
    const QStringMatcher matcher(texto, Qt::CaseInsensitive);
    const bool comTabela = texto.size() >= kLetrasComTabela;
    // Folding keeps a text's length, so a shorter cell (most are empty) cannot hold it: a
    // fleet's cells are mostly skipped without a call.
    const int letras = texto.size();
    const auto marcar = [this, &texto, &matcher, comTabela, letras](size_t de, size_t ate) {
        for (size_t r = de; r < ate; ++r) {
            linhaMonitor* l = m_linhas[r];
            l->casaProcurado = 0;
            if (texto.isEmpty())
                continue;
            for (int c = 0; c < colunaMonitor::Total; ++c) {
                const QString& celula = l->texto[size_t(c)];
                if (celula.size() < letras)
                    continue;
                if (comTabela ? matcher.indexIn(celula) >= 0 : celula.contains(texto, Qt::CaseInsensitive))
                    l->casaProcurado |= linhaMonitor::bit(c);
            }
        }
    };
    // Every cell of a fleet is searched: a large one is split among a few threads while this
    // one waits, so nothing else touches the rows; each thread marks only rows of its own.
    const size_t n = m_linhas.size();
    const int partes = texto.isEmpty() || n < kLinhasPorParte ? 1 : qBound(1, QThread::idealThreadCount(), kPartesProcura);
    std::vector<std::unique_ptr<QThread>> outras;
    for (int i = 1; i < partes; ++i) {
        // Each part ends by the formula the next one starts by, so no row is missed or shared:
        // 10001 rows in 4 parts split at 2500, 5000 and 7500.
        outras.emplace_back(QThread::create(marcar, n * size_t(i) / size_t(partes), n * size_t(i + 1) / size_t(partes)));
        outras.back()->start();
    }
    marcar(0, n / size_t(partes));
    // The threads use the text and matcher of this call by reference, and a QThread must not be
    // destroyed while running, so all must finish before returning.
    for (const auto& t : outras)
        t->wait();
}

// ---- edition of one row

modeloMonitor::edicao::~edicao()
{
    // All the texts set through one edicao reach alterada as one call, when it goes out of scope.
    if (m_mudou)
        m_m.alterada(m_row, m_mudou, false);
}

void modeloMonitor::edicao::texto(int coluna, const QString& t)
{
    const uint64_t b = linhaMonitor::bit(coluna);
    QString& atual = m_l.texto[size_t(coluna)];
    // The existence bit counts too: setting an empty text on a cell that does not exist yet must
    // still create it. The shared-data test spares comparing letters.
    if ((m_l.existe & b) && (atual.isSharedWith(t) || atual == t))
        return;
    m_l.existe |= b;
    atual = t;
    m_mudou |= b;
    if (!m_m.m_procurado.isEmpty() && t.contains(m_m.m_procurado, Qt::CaseInsensitive))
        m_l.casaProcurado |= b;
    else
        m_l.casaProcurado &= ~b;
}

void modeloMonitor::edicao::criar(int coluna)
{
    const uint64_t b = linhaMonitor::bit(coluna);
    if (m_l.existe & b)
        return;
    m_l.existe |= b;
    m_l.texto[size_t(coluna)].clear();
    m_l.casaProcurado &= ~b;
    m_mudou |= b;
}

void modeloMonitor::edicao::fundo(const QBrush& b)
{
    // An item without a background of its own shows the empty brush.
    uint64_t mudou = 0;
    // With cells 0, 1 and 2 existing and only 0 and 1 painted, the same brush again changes just
    // cell 2, while another non-empty brush changes all three.
    if (!(b == m_l.fundo))
        mudou |= m_l.pintado & m_l.existe;
    if (!(b == QBrush()))
        mudou |= m_l.existe & ~m_l.pintado;
    m_l.fundo = b;
    // Cells created after this stay unpainted until the next call, even with the same brush.
    m_l.pintado = m_l.existe;
    if (mudou)
        m_m.alterada(m_row, mudou, true);
}
