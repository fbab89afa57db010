/*
 * Filters and sorts the rows of modeloMonitor for the views without copying any cell. Two tables
 * mirror each other: m_vista gives the source row at each view row, in sort order, and m_origem
 * gives the view row of each source row, or -1 when it is filtered out. The model's signals and
 * aplicar work out which rows leave and enter, and removerDaVista and inserirNaVista announce
 * them. Sort keys are cached per source row in m_chaves; a changed order is marked in m_ordemSuja
 * and settled by reordenarPendentes, through m_reordem or before rows enter.
 */
#include "ui/grid/filtromonitor.h"

#include <QAbstractItemView>
#include <algorithm>
#include <functional>

#include "core/limitadorquadro.h"
#include "ui/grid/modelomonitor.h"

filtroMonitor::filtroMonitor(modeloMonitor* modelo, QObject* parent)
    : QAbstractProxyModel(parent), m_modelo(modelo),
      m_reordem(new limitadorQuadro(this, [this] { reordenarPendentes(); }, kReordemMs))
{
    setSourceModel(modelo);
    connect(modelo, &QAbstractItemModel::dataChanged, this, &filtroMonitor::origemAlterada);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &filtroMonitor::origemInserida);
    connect(modelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, &filtroMonitor::origemRemovendo);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &filtroMonitor::origemRemovida);
    // This opens the reset that origemReiniciada closes after rebuilding the tables; the two must
    // stay paired.
    connect(modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(modelo, &QAbstractItemModel::modelReset, this, &filtroMonitor::origemReiniciada);
    // The order matters: the map is the inverse of the view, and guardarChaves takes its size from
    // the map and its rows from the view.
    m_vista = todasOrdenadas();
    reconstruirMapa();
    guardarChaves();
}

// ---- filters

void filtroMonitor::aplicar(const QString& texto, const QList<uint32_t>& resumo,
                           const QStringList& colunas, bool colunasEmVigor)
{
    m_modelo->publicar();  // what changed so far meets the filters it was written under
    m_texto = texto;
    // The model gets the search before the loop below, because casaTexto reads match bits from the
    // model's rows instead of searching the texts.
    m_modelo->setProcurado(texto);
    m_resumo = QSet<uint32_t>(resumo.begin(), resumo.end());
    m_temResumo = !resumo.isEmpty();
    m_colunas = colunas;
    m_colunasEmVigor = colunasEmVigor;
    // The two lists count differently: sair holds view rows, entrar holds source rows. If source
    // row 7 stands at view row 2 and is now refused, sair gets 2; if hidden source row 9 is now
    // accepted, entrar gets 9.
    std::vector<int> sair, entrar;
    for (int r = 0; r < int(m_origem.size()); ++r) {
        const bool visivel = m_origem[size_t(r)] >= 0;
        if (visivel != aceita(r))
            (visivel ? sair : entrar).push_back(visivel ? m_origem[size_t(r)] : r);
    }
    // While this flag is set, a change scattered over more than kMaxTrechos runs becomes one
    // layout change. Removal goes first because insertion would shift the view rows held in sair.
    m_emAplicacao = true;
    removerDaVista(std::move(sair));
    inserirNaVista(std::move(entrar));
    m_emAplicacao = false;
}

bool filtroMonitor::casaTexto(const linhaMonitor& l) const
{
    // One bit set in both masks is enough, so a match whose bit is missing from existe does not
    // count.
    return m_texto.isEmpty() || (l.casaProcurado & l.existe) != 0;
}

bool filtroMonitor::casaResumo(const linhaMonitor& l) const
{
    return !m_temResumo || m_resumo.contains(l.veioid);
}

bool filtroMonitor::casaColunas(const linhaMonitor& l) const
{
    if (!m_colunasEmVigor)
        return true;
    // Columns beyond the end of a shorter list are unfiltered, as are those with an empty filter;
    // the remaining filters must all match.
    const int n = qMin(m_colunas.size(), int(colunaMonitor::Total));
    for (int c = 0; c < n; ++c) {
        const QString& f = m_colunas.at(c);
        if (!f.isEmpty() && !l.texto[size_t(c)].contains(f, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool filtroMonitor::aceita(int origem) const
{
    const linhaMonitor& l = m_modelo->linha(origem);
    return casaTexto(l) && casaResumo(l) && casaColunas(l);
}

// ---- order

// The display texts compared as a table item compares them: character codes, not the locale.
bool filtroMonitor::antes(int a, int b) const
{
    if (m_coluna >= 0 && m_coluna < colunaMonitor::Total) {
        const size_t c = size_t(m_coluna);
        ++m_textosComparados;
        const int comparacao = m_modelo->linha(a).texto[c].compare(m_modelo->linha(b).texto[c]);
        if (comparacao != 0)
            return m_ordem == Qt::AscendingOrder ? comparacao < 0 : comparacao > 0;
    }
    // Equal texts fall back to source order, in descending sorts too. No two rows ever compare
    // equal, so the unstable std::sort still gives a repeatable result.
    return a < b;
}

void filtroMonitor::sort(int coluna, Qt::SortOrder ordem)
{
    m_coluna = coluna;
    m_ordem = ordem;
    // The sort below reads the current texts of the whole view, which also settles any order still
    // pending.
    m_ordemSuja = false;
    std::vector<int> nova = m_vista;
    ordenarPorChaves(nova);
    if (nova != m_vista)
        reordenar(std::move(nova));
}

void filtroMonitor::guardarChaves()
{
    m_chaves.resize(m_origem.size());
    if (m_coluna < 0 || m_coluna >= colunaMonitor::Total)
        return;  // arrival order: no keys are read
    // Filtered rows get no key here; theirs is made when they enter the view.
    for (int r : m_vista)
        m_chaves[size_t(r)] = chave::de(m_modelo->linha(r).texto[size_t(m_coluna)]);
}

filtroMonitor::chave filtroMonitor::chave::de(const QString& texto)
{
    // Packs the first eight UTF-16 units into two integers, the earliest unit in the highest bits,
    // so comparing integers gives character order. "AB" becomes 0x0041004200000000 in the first
    // integer, with zeros for the missing units. The text is kept as well, for longer comparisons
    // and for noLugar.
    chave k;
    k.texto = texto;
    k.valida = true;
    k.tamanho = texto.size();
    for (int i = 0; i < 8; ++i) {
        const uint64_t c = i < texto.size() ? texto.at(i).unicode() : 0;
        k.inicio[i / 4] |= c << (16 * (3 - i % 4));
    }
    return k;
}

namespace {

// Character codes compared eight at a time; the texts themselves only past the eighth.
template <typename K>
int compararInicio(const K& x, const K& y, const QString& tx, const QString& ty, int& inteiros)
{
    if (x.inicio[0] != y.inicio[0])
        return x.inicio[0] < y.inicio[0] ? -1 : 1;
    if (x.inicio[1] != y.inicio[1])
        return x.inicio[1] < y.inicio[1] ? -1 : 1;
    // The first eight units are equal here. Two longer texts need a full comparison, which
    // inteiros counts; otherwise length decides, so "ABCDEFGH" comes before "ABCDEFGHI".
    if (x.tamanho > 8 && y.tamanho > 8) {
        ++inteiros;
        return tx.compare(ty);
    }
    if (x.tamanho != y.tamanho)
        return x.tamanho < y.tamanho ? -1 : 1;  // one begins the other
    return 0;
}

}  // namespace

// Gives the same order as antes but from the cached keys, so both rows need a key made from their
// current text in the sort column.
bool filtroMonitor::antesPorChave(int a, int b) const
{
    const chave& x = m_chaves[size_t(a)];
    const chave& y = m_chaves[size_t(b)];
    const int comparacao = compararInicio(x, y, x.texto, y.texto, m_textosComparados);
    if (comparacao != 0)
        return m_ordem == Qt::AscendingOrder ? comparacao < 0 : comparacao > 0;
    return a < b;
}

// Takes source rows and, when a column is sorted, also renews their keys in m_chaves. Callers rely
// on that even when the rows turn out to be in order already.
void filtroMonitor::ordenarPorChaves(std::vector<int>& linhas)
{
    m_chaves.resize(m_origem.size());
    if (m_coluna < 0 || m_coluna >= colunaMonitor::Total) {
        std::sort(linhas.begin(), linhas.end());  // arrival order
        return;
    }
    // The packed starts side by side: the sort moves them, not indexes into the keys.
    struct item {
        uint64_t inicio[2];
        int tamanho;
        int linha;
    };
    std::vector<item> itens;
    itens.reserve(linhas.size());
    for (int r : linhas) {
        chave& k = m_chaves[size_t(r)];
        k = chave::de(m_modelo->linha(r).texto[size_t(m_coluna)]);
        itens.push_back({{k.inicio[0], k.inicio[1]}, k.tamanho, r});
    }
    const bool sobe = m_ordem == Qt::AscendingOrder;
    const auto ordem = [this, sobe](const item& x, const item& y) {
        const int c = compararInicio(x, y, m_chaves[size_t(x.linha)].texto, m_chaves[size_t(y.linha)].texto,
                                   m_textosComparados);
        if (c != 0)
            return sobe ? c < 0 : c > 0;
        return x.linha < y.linha;
    };
    // One linear pass spares the sort and the copy back when nothing moved.
    if (std::is_sorted(itens.begin(), itens.end(), ordem))
        return;
    std::sort(itens.begin(), itens.end(), ordem);
    for (size_t i = 0; i < itens.size(); ++i)
        linhas[i] = itens[i].linha;
}

// Tells whether the cell's text is still the one its key was made from, without comparing
// characters. The key holds a share of the string's buffer, so changing the cell gives it another
// buffer. An equal text written anew may count as changed, which costs a little sorting but no
// wrong order. A sort column must be set.
bool filtroMonitor::noLugar(int origem) const
{
    if (size_t(origem) >= m_chaves.size())
        return false;
    const chave& k = m_chaves[size_t(origem)];
    return k.valida && k.texto.isSharedWith(m_modelo->linha(origem).texto[size_t(m_coluna)]);
}

std::vector<int> filtroMonitor::todasOrdenadas() const
{
    std::vector<int> linhas;
    const int n = m_modelo->rowCount();
    linhas.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        if (aceita(r))
            linhas.push_back(r);
    // The comparison reads the model's texts because both callers come here before guardarChaves
    // has made the keys.
    std::sort(linhas.begin(), linhas.end(), [this](int a, int b) { return antes(a, b); });
    return linhas;
}

// Makes m_origem the inverse of m_vista. With five source rows and a view of {4, 0, 2}, the map
// becomes {1, -1, 2, -1, 0}.
void filtroMonitor::reconstruirMapa()
{
    m_origem.assign(size_t(m_modelo->rowCount()), -1);
    for (size_t p = 0; p < m_vista.size(); ++p)
        if (size_t(m_vista[p]) < m_origem.size())
            m_origem[size_t(m_vista[p])] = int(p);
}

// The same rows in another order: one layout change, the selection and current row follow
// their rows.
void filtroMonitor::reordenar(std::vector<int> nova)
{
    emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
    // The list is read after the signal above, since views may create persistent indexes in answer
    // to it. Source rows are noted before the swap, while the old positions can still be resolved.
    const QModelIndexList antigos = persistentIndexList();
    std::vector<std::pair<int, int>> origens;
    origens.reserve(size_t(antigos.size()));
    for (const QModelIndex& i : antigos)
        origens.emplace_back(i.row() < int(m_vista.size()) ? m_vista[size_t(i.row())] : -1, i.column());
    m_vista.swap(nova);
    reconstruirMapa();
    QModelIndexList novos;
    novos.reserve(antigos.size());
    for (const auto& o : origens) {
        const int p = o.first >= 0 && size_t(o.first) < m_origem.size() ? m_origem[size_t(o.first)] : -1;
        // trocarVista may pass a view that lacks some rows; indexes on those become invalid, which
        // drops them from the selection.
        novos << (p >= 0 ? createIndex(p, o.second) : QModelIndex());
    }
    changePersistentIndexList(antigos, novos);
    emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
}

// Swaps in a view with other rows by a single layout change. If the current row leaves, the
// current cell goes to the nearest staying row below, or else above: in view {5, 3, 8} with 3
// current and leaving, it goes to 8. If the current row stays, reordenar carries its index along.
void filtroMonitor::trocarVista(std::vector<int> nova)
{
    int vizinha = -1, coluna = 0;
    bool saiu = false;
    const QModelIndex atual = m_visao ? m_visao->currentIndex() : QModelIndex();
    if (atual.isValid() && atual.model() == this && size_t(atual.row()) < m_vista.size()) {
        std::vector<char> fica(m_origem.size(), 0);
        for (int r : nova)
            fica[size_t(r)] = 1;
        const int p = atual.row();
        coluna = atual.column();
        saiu = !fica[size_t(m_vista[size_t(p)])];
        for (int q = p + 1; saiu && vizinha < 0 && q < int(m_vista.size()); ++q)
            if (fica[size_t(m_vista[size_t(q)])])
                vizinha = m_vista[size_t(q)];
        for (int q = p - 1; saiu && vizinha < 0 && q >= 0; --q)
            if (fica[size_t(m_vista[size_t(q)])])
                vizinha = m_vista[size_t(q)];
    }
    reordenar(std::move(nova));
    if (vizinha >= 0)
        m_visao->setCurrentIndex(index(m_origem[size_t(vizinha)], coluna));
}

// View rows leave in runs, from the bottom up.
void filtroMonitor::removerDaVista(std::vector<int> linhas)
{
    if (linhas.empty())
        return;
    // Descending order keeps the remaining positions valid while runs are erased. View rows {9, 8,
    // 5} make two runs, removed as 8 to 9 and then 5 to 5.
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    int trechos = 1;
    for (size_t i = 1; i < linhas.size(); ++i)
        trechos += linhas[i] != linhas[i - 1] - 1;
    if (m_emAplicacao && trechos > kMaxTrechos) {
        std::vector<char> sai(m_vista.size(), 0);
        for (int p : linhas)
            sai[size_t(p)] = 1;
        std::vector<int> nova;
        nova.reserve(m_vista.size() - linhas.size());
        for (size_t p = 0; p < m_vista.size(); ++p)
            if (!sai[p])
                nova.push_back(m_vista[p]);
        trocarVista(std::move(nova));
        return;
    }
    for (size_t i = 0; i < linhas.size();) {
        const int ate = linhas[i];
        int de = ate;
        while (++i < linhas.size() && linhas[i] == de - 1)
            --de;
        beginRemoveRows(QModelIndex(), de, ate);
        m_vista.erase(m_vista.begin() + de, m_vista.begin() + ate + 1);
        endRemoveRows();
    }
    reconstruirMapa();
}

// Source rows enter at their places, in runs of neighbours.
void filtroMonitor::inserirNaVista(std::vector<int> origens)
{
    if (origens.empty())
        return;
    reordenarPendentes();  // the merge below needs the view in order
    ordenarPorChaves(origens);
    if (m_vista.empty()) {  // their keys are current: the view is in their order
        beginInsertRows(QModelIndex(), 0, int(origens.size()) - 1);
        m_vista = std::move(origens);
        reconstruirMapa();
        endInsertRows();
        return;
    }
    const auto ordem = [this](int a, int b) { return antes(a, b); };
    // An invalid key makes noLugar answer false, so the next reordenarPendentes places these rows
    // again.
    for (int r : origens)
        m_chaves[size_t(r)].valida = false;  // placed among rows that may be out of place
    std::vector<char> nova(m_origem.size(), 0);
    for (int r : origens)
        nova[size_t(r)] = 1;
    std::vector<int> final(m_vista.size() + origens.size());
    std::merge(m_vista.begin(), m_vista.end(), origens.begin(), origens.end(), final.begin(), ordem);
    // A run starts at an entering row whose predecessor was already in the view. If rows 7 and 9
    // enter and the result is {4, 7, 9, 1}, there is one run, announced as view rows 1 to 2.
    int trechos = 0;
    for (size_t i = 0; i < final.size(); ++i)
        trechos += nova[size_t(final[i])] && (i == 0 || !nova[size_t(final[i - 1])]);
    if (m_emAplicacao && trechos > kMaxTrechos) {
        trocarVista(std::move(final));
    } else {
        for (size_t i = 0; i < final.size();) {
            if (!nova[size_t(final[i])]) {
                ++i;
                continue;
            }
            size_t fim = i;
            while (fim < final.size() && nova[size_t(final[fim])])
                ++fim;
            beginInsertRows(QModelIndex(), int(i), int(fim) - 1);
            // Going upwards, the view already equals the merged list before position i, so
            // positions in that list can be used directly in the view.
            m_vista.insert(m_vista.begin() + long(i), final.begin() + long(i), final.begin() + long(fim));
            endInsertRows();
            i = fim;
        }
        reconstruirMapa();
    }
    if (m_coluna >= 0) {
        // Cells not announced yet may have placed them a little off: the next order settles it.
        m_ordemSuja = true;
        m_reordem->agendar();
    }
}

// ---- what the model announces

void filtroMonitor::origemAlterada(const QModelIndex& de, const QModelIndex& ate)
{
    std::vector<modeloMonitor::alteracao> lista = m_modelo->emPublicacao();
    // Without a list from the model, the announced range counts as changed in all columns, the
    // sort column included.
    if (lista.empty())
        for (int r = de.row(); r <= ate.row(); ++r)
            lista.push_back({r, ~uint64_t(0)});
    const uint64_t bitOrdem = m_coluna >= 0 && m_coluna < colunaMonitor::Total ? linhaMonitor::bit(m_coluna) : 0;
    std::vector<int> sair, entrar, mudadas;
    bool moveu = false;
    for (const modeloMonitor::alteracao& a : lista) {
        const int r = a.linha;
        if (r < 0 || size_t(r) >= m_origem.size())
            continue;
        const int p = m_origem[size_t(r)];
        // A row listed with no changed column keeps its present visibility, and the filters are
        // not run on it.
        const bool fica = a.colunas == 0 ? p >= 0 : aceita(r);
        if (p >= 0 && !fica) {
            sair.push_back(p);
        } else if (p < 0 && fica) {
            entrar.push_back(r);
        } else if (p >= 0) {
            if (a.colunas & bitOrdem)
                moveu = true;
            // Source rows are collected because removals and insertions shift view positions; they
            // are translated after both are done.
            mudadas.push_back(r);
        }
    }
    removerDaVista(std::move(sair));
    // Marked before the insertion below: if rows enter, inserirNaVista settles the order first,
    // and otherwise it waits for m_reordem.
    if (moveu) {
        m_ordemSuja = true;
        m_reordem->agendar();
    }
    inserirNaVista(std::move(entrar));
    // One announcement per run of neighbouring rows: the view repaints only those it shows.
    std::vector<int> linhas;
    linhas.reserve(mudadas.size());
    for (int r : mudadas)
        if (m_origem[size_t(r)] >= 0)
            linhas.push_back(m_origem[size_t(r)]);
    std::sort(linhas.begin(), linhas.end());
    // View rows {2, 3, 7} give two announcements, 2 to 3 and 7 to 7.
    for (size_t i = 0; i < linhas.size();) {
        const int de = linhas[i];
        int ate = de;
        while (++i < linhas.size() && linhas[i] <= ate + 1)
            ate = linhas[i];
        emit dataChanged(index(de, 0), index(ate, colunaMonitor::Total - 1));
    }
}

// A sort over the current texts: cells may have changed in the model since the order was
// last made, also of rows the views have not heard of yet, so merging only the rows announced
// could leave others out of place.
void filtroMonitor::reordenarPendentes()
{
    if (!m_ordemSuja)
        return;
    m_ordemSuja = false;
    if (m_coluna < 0 || m_coluna >= colunaMonitor::Total)
        return;  // arrival order never changes
    // Rows whose text has not changed are still in order among themselves, so sorting the changed
    // ones and merging is enough. With 3 changed rows out of 500, just those 3 are sorted.
    std::vector<int> ficam, mudam;
    ficam.reserve(m_vista.size());
    for (int r : m_vista)
        (noLugar(r) ? ficam : mudam).push_back(r);
    if (mudam.empty())
        return;
    // These keys must be renewed before the merge, since antesPorChave looks at nothing else.
    for (int r : mudam)
        m_chaves[size_t(r)] = chave::de(m_modelo->linha(r).texto[size_t(m_coluna)]);
    const auto ordem = [this](int a, int b) { return antesPorChave(a, b); };
    std::sort(mudam.begin(), mudam.end(), ordem);
    std::vector<int> nova(m_vista.size());
    std::merge(ficam.begin(), ficam.end(), mudam.begin(), mudam.end(), nova.begin(), ordem);
    if (nova != m_vista)
        reordenar(std::move(nova));
}

void filtroMonitor::origemInserida(const QModelIndex&, int primeira, int ultima)
{
    reordenarPendentes();
    const int n = ultima - primeira + 1;
    // Source rows at or after the insertion move up: when rows 3 to 4 are inserted, the old row 3
    // becomes 5. The keys get the same gap so each one stays with its row.
    for (int& r : m_vista)
        if (r >= primeira)
            r += n;
    m_chaves.insert(m_chaves.begin() + qMin(size_t(primeira), m_chaves.size()), size_t(n), chave());
    reconstruirMapa();
    std::vector<int> entrar;
    for (int r = primeira; r <= ultima; ++r)
        if (aceita(r))
            entrar.push_back(r);
    inserirNaVista(std::move(entrar));
}

// Runs while the model still holds the rows, so their texts can be read and the views are told of
// the removal. Renumbering waits for origemRemovida.
void filtroMonitor::origemRemovendo(const QModelIndex&, int primeira, int ultima)
{
    reordenarPendentes();
    std::vector<int> sair;
    for (int r = primeira; r <= ultima && size_t(r) < m_origem.size(); ++r)
        if (m_origem[size_t(r)] >= 0)
            sair.push_back(m_origem[size_t(r)]);
    removerDaVista(std::move(sair));
}

void filtroMonitor::origemRemovida(const QModelIndex&, int primeira, int ultima)
{
    const int n = ultima - primeira + 1;
    // The removed rows have already left the view, so just the later ones are renumbered: after 3
    // to 4 go, source row 6 becomes 4.
    for (int& r : m_vista)
        if (r > ultima)
            r -= n;
    if (size_t(primeira) < m_chaves.size())
        m_chaves.erase(m_chaves.begin() + primeira,
                       m_chaves.begin() + long(qMin(size_t(ultima) + 1, m_chaves.size())));
    reconstruirMapa();
}

void filtroMonitor::origemReiniciada()
{
    m_vista = todasOrdenadas();
    reconstruirMapa();
    // Emptied first so that no key of a row from before the reset survives under a reused number.
    m_chaves.clear();
    guardarChaves();
    endResetModel();
}

// ---- structure

QModelIndex filtroMonitor::index(int row, int coluna, const QModelIndex& pai) const
{
    if (pai.isValid() || row < 0 || row >= int(m_vista.size()) || coluna < 0 || coluna >= colunaMonitor::Total)
        return QModelIndex();
    return createIndex(row, coluna);
}

QModelIndex filtroMonitor::parent(const QModelIndex&) const
{
    return QModelIndex();
}

bool filtroMonitor::hasChildren(const QModelIndex& pai) const
{
    return !pai.isValid() && !m_vista.empty();
}

int filtroMonitor::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_vista.size());
}

int filtroMonitor::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : colunaMonitor::Total;
}

QModelIndex filtroMonitor::mapToSource(const QModelIndex& indice) const
{
    // An index from another model, or beyond the present view, maps to nothing; columns have the
    // same numbers on both sides.
    if (!indice.isValid() || indice.model() != this || indice.row() >= int(m_vista.size()))
        return QModelIndex();
    return m_modelo->index(m_vista[size_t(indice.row())], indice.column());
}

QModelIndex filtroMonitor::mapFromSource(const QModelIndex& origem) const
{
    if (!origem.isValid() || size_t(origem.row()) >= m_origem.size())
        return QModelIndex();
    const int p = m_origem[size_t(origem.row())];
    return p < 0 ? QModelIndex() : createIndex(p, origem.column());
}

// Rows are numbered 1..n down the view, whatever the sort and the filters leave.
QVariant filtroMonitor::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Vertical && papel == Qt::DisplayRole)
        return secao + 1;
    // Columns are not remapped, so the section number can go to the model unchanged.
    return m_modelo->headerData(secao, orientacao, papel);
}
