/*
 * Keeps the rows in `linhas` and shows a view either all of them or, while filtered, those whose
 * indices are in `mostradas`. Sorting first turns a column's values into integer places, kept per
 * column, and then orders the rows by those integers. Both the places and `mostradas` refer to
 * rows by position, so whatever adds, drops or moves rows must rebuild, clear or permute them too.
 * Each such change also raises m_versao, by which places worked out elsewhere are recognised as
 * stale.
 */
#include "ui/areas/modeloareasonline.h"

#include "base/descartefatiado.h"

#include <QCollator>
#include <utility>
#include <QLocale>
#include <algorithm>
#include <numeric>

// Read by hand: QDateTime::fromString with a format costs tens of microseconds a call, most
// of the list's load at 15,000 areas. Only the exact "yyyy-MM-dd HH:mm:ss" form is a date.
QString modeloAreasOnline::textoData(const QString& valor, QDateTime* quando)
{
    *quando = QDateTime();
    // A "d" stands for a digit and the rest must match literally. sizeof counts the closing null,
    // hence the - 1 in the length test.
    static const char forma[] = "dddd-dd-dd dd:dd:dd";
    if (valor.size() != int(sizeof forma) - 1)
        return QString();
    int campos[6] = {0, 0, 0, 0, 0, 0};
    int campo = 0;
    for (int i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (forma[i] != 'd') {
            if (c != QLatin1Char(forma[i]))
                return QString();
            // A separator moves on to the next number, so "2024-05-07 08:09:10" fills campos with
            // 2024, 5, 7, 8, 9, 10. The mask has five separators, which keeps campo within the
            // array.
            ++campo;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            campos[campo] = campos[campo] * 10 + (c.unicode() - '0');
        } else {
            return QString();
        }
    }
    const QDate dia(campos[0], campos[1], campos[2]);
    const QTime hora(campos[3], campos[4], campos[5]);
    // The mask lets month 13 or hour 25 through; this stops them. On every failing path `quando`
    // stays invalid and the text empty.
    if (!dia.isValid() || !hora.isValid())
        return QString();
    // Kept as the wall-clock value it is: a local-time QDateTime asks the zone of every row
    // (most of the load when TZ is unset), and local times compare by these fields anyway.
    *quando = QDateTime(dia, hora, Qt::UTC);
    // In the operator's language (the default locale), which a restart may change.
    return QLocale().toString(*quando, QLocale::ShortFormat);
}

modeloAreasOnline::modeloAreasOnline(QObject* parent) : QAbstractTableModel(parent) {}

int modeloAreasOnline::rowCount(const QModelIndex& pai) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return pai.isValid() ? 0 : filtrado ? mostradas.size() : linhas.size();
}

int modeloAreasOnline::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : kColunas; }

QVariant modeloAreasOnline::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= kColunas)
        return QVariant();
    const linha& l = linhas.at(real(indice.row()));
    if (papel == Qt::DisplayRole)
        return l.textos[indice.column()];
    // UserRole gives the values behind the texts: the area's id on the type column and the date
    // itself on the date column.
    if (papel == Qt::UserRole && indice.column() == colTipo)
        return int(l.id);
    if (papel == Qt::UserRole && indice.column() == colData)
        return l.data;
    return QVariant();
}

QVariant modeloAreasOnline::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Sections without a text of their own fall back to the base class, which numbers them.
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < cabecalhos.size())
        return cabecalhos.at(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void modeloAreasOnline::setCabecalhos(const QStringList& textos)
{
    cabecalhos = textos;
    emit headerDataChanged(Qt::Horizontal, 0, kColunas - 1);
}

void modeloAreasOnline::limpar()
{
    beginResetModel();
    ++m_versao;
    // The exchange empties `linhas` at once, within the reset, while the old rows are handed over
    // to be freed.
    descarteFatiado::liberar(std::exchange(linhas, {}));  // thousands of rows: a few hundred a turn
    postosPorColuna.clear();
    filtrado = false;
    filtro.clear();
    mostradas.clear();
    endResetModel();
}

bool modeloAreasOnline::passa(const linha& l) const
{
    for (const QString& t : l.textos)
        if (t.contains(filtro, Qt::CaseInsensitive))
            return true;
    return false;
}

QVector<int> modeloAreasOnline::filtradas() const
{
    QVector<int> r;
    for (int i = 0; i < linhas.size(); ++i)
        if (passa(linhas.at(i)))
            r << i;
    return r;
}

void modeloAreasOnline::trocarMostradas(bool filtrar, const QVector<int>& novas)
{
    // Between the removal and the insertion the model must report no rows, whatever `linhas`
    // holds. Setting filtrado with an empty `mostradas` does that, even when the filter is being
    // taken off. Both begin calls take an inclusive last row, so an empty range, 0 to -1, has to
    // be skipped.
    if (rowCount() > 0) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        filtrado = true;
        mostradas.clear();
        endRemoveRows();
    }
    const int quantas = filtrar ? novas.size() : linhas.size();
    if (quantas > 0)
        beginInsertRows(QModelIndex(), 0, quantas - 1);
    filtrado = filtrar;
    mostradas = novas;
    if (quantas > 0)
        endInsertRows();
}

void modeloAreasOnline::filtrar(const QString& texto)
{
    // Set first, because filtradas() matches against it.
    filtro = texto;
    trocarMostradas(true, filtradas());
}

void modeloAreasOnline::tirarFiltro()
{
    filtro.clear();
    trocarMostradas(false, {});
}

QSet<QString> modeloAreasOnline::textosDeTodas(int coluna) const
{
    QSet<QString> r;
    for (const linha& l : linhas)
        r.insert(l.textos[coluna]);
    return r;
}

// The new rows are moved in: each one's texts are not counted up and down again.
void modeloAreasOnline::juntar(QVector<linha>&& novas)
{
    // With no rows yet the whole vector is taken over instead of being moved row by row.
    if (linhas.isEmpty()) {
        linhas = std::move(novas);
        return;
    }
    linhas.reserve(linhas.size() + novas.size());
    for (linha& l : novas)
        linhas.append(std::move(l));
    novas.clear();
}

void modeloAreasOnline::acrescentar(QVector<linha> novas, int coluna, QVector<int> postosProntos, quint64 deVersao)
{
    // Judged before the rows go in, since adding them raises m_versao and empties `novas`. With
    // 100 rows held and 20 new ones, 120 places are needed.
    const bool valem = deVersao == m_versao && coluna >= 0 && coluna < kColunas
                       && postosProntos.size() == linhas.size() + novas.size();
    acrescentar(std::move(novas));
    // Stored after the rows are added, because adding clears the cache. Places that do not count
    // are dropped, and postos() works them out when a sort asks.
    if (valem)
        postosPorColuna.insert(coluna, std::move(postosProntos));
}

void modeloAreasOnline::acrescentar(QVector<linha> novas)
{
    // Nothing to add would make an inverted insert range, and would raise the version for no
    // change.
    if (novas.isEmpty())
        return;
    ++m_versao;
    // The new rows may or may not match the filter, so the shown set is built again. Until then
    // rowCount() counts `mostradas`, and the longer `linhas` does not show.
    if (filtrado) {
        juntar(std::move(novas));
        postosPorColuna.clear();
        trocarMostradas(true, filtradas());
        return;
    }
    beginInsertRows(QModelIndex(), linhas.size(), linhas.size() + novas.size() - 1);
    juntar(std::move(novas));
    // The cached places cover only the earlier rows, and a new value can shift any of them.
    postosPorColuna.clear();
    endInsertRows();
}

// Texts in the order localeAwareCompare gives (the same collator), each distinct text keyed
// once; equal texts share a place so the sort below keeps their order.
QVector<int> modeloAreasOnline::postosDe(const QVector<QDateTime>& datas)
{
    // Sorts row indices, not the dates, then numbers them, going up only where the date changes.
    // For March, January, March the order is 1, 0, 2 and the places are 1, 0, 1.
    QVector<int> r(datas.size());
    QVector<int> ordem(datas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&datas](int a, int b) { return datas.at(a) < datas.at(b); });
    int posto = 0;
    for (int i = 0; i < ordem.size(); ++i) {
        if (i > 0 && datas.at(ordem[i - 1]) < datas.at(ordem[i]))
            ++posto;
        r[ordem[i]] = posto;
    }
    return r;
}

QVector<int> modeloAreasOnline::postosDe(const QVector<QString>& textos)
{
    QHash<QString, int> distintos;
    for (const QString& t : textos)
        distintos.insert(t, 0);
    // localeAwareCompare's own collator: the system locale's.
    const QCollator collator(QLocale::system().collation());
    // Each key travels with its text, so that the place found after sorting can be written back
    // under that text.
    QVector<QPair<QCollatorSortKey, QString>> chaves;
    chaves.reserve(distintos.size());
    for (auto i = distintos.cbegin(); i != distintos.cend(); ++i)
        chaves.append(qMakePair(collator.sortKey(i.key()), i.key()));
    std::sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    int posto = 0;
    for (int i = 0; i < chaves.size(); ++i) {
        // Different texts that the collator holds equal share a place too, not just identical
        // ones. The order std::sort leaves them in therefore does not matter.
        if (i > 0 && chaves[i - 1].first.compare(chaves[i].first) < 0)
            ++posto;
        distintos[chaves[i].second] = posto;
    }
    QVector<int> r(textos.size());
    for (int i = 0; i < textos.size(); ++i)
        r[i] = distintos.value(textos.at(i));
    return r;
}

QVector<QString> modeloAreasOnline::textosParaPostos(int coluna, const QVector<linha>& novas) const
{
    QVector<QString> r;
    r.reserve(linhas.size() + novas.size());
    // Held rows first, then the new ones, as juntar() appends them: place i then belongs to row i
    // once they are in.
    for (const QVector<linha>* de : {&linhas, &novas})
        for (const linha& l : *de)
            r.append(l.textos[coluna]);
    return r;
}

QVector<QDateTime> modeloAreasOnline::datasParaPostos(const QVector<linha>& novas) const
{
    QVector<QDateTime> r;
    r.reserve(linhas.size() + novas.size());
    for (const QVector<linha>* de : {&linhas, &novas})
        for (const linha& l : *de)
            r.append(l.data);
    return r;
}

const QVector<int>& modeloAreasOnline::postos(int coluna)
{
    auto achado = postosPorColuna.constFind(coluna);
    if (achado != postosPorColuna.constEnd())
        return *achado;
    // The date column is ranked by the stored date, as its short local text would not sort by
    // time. The empty list means no rows beyond those held.
    const QVector<int> r = coluna == colData ? postosDe(datasParaPostos({})) : postosDe(textosParaPostos(coluna, {}));
    return *postosPorColuna.insert(coluna, r);
}

void modeloAreasOnline::sort(int coluna, Qt::SortOrder ordem)
{
    if (coluna < 0 || coluna >= kColunas || linhas.size() < 2)
        return;
    // Has to be sent before any row moves, so that views can save what they hold by position.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ++m_versao;
    const QVector<int> p = postos(coluna);
    QVector<int> ordemNova(linhas.size());
    std::iota(ordemNova.begin(), ordemNova.end(), 0);
    // Descending swaps the comparison rather than reversing the result, so rows of equal value
    // keep their order both ways.
    if (ordem == Qt::AscendingOrder)
        std::stable_sort(ordemNova.begin(), ordemNova.end(), [&p](int a, int b) { return p[a] < p[b]; });
    else
        std::stable_sort(ordemNova.begin(), ordemNova.end(), [&p](int a, int b) { return p[b] < p[a]; });
    QVector<linha> novas;
    novas.reserve(linhas.size());
    // The inverse of ordemNova: that one gives the old row for each new position, this one the new
    // position of each old row. If ordemNova is 2, 0, 1, destino is 1, 2, 0.
    QVector<int> destino(linhas.size());
    for (int i = 0; i < ordemNova.size(); ++i) {
        // From here the rows left in `linhas` are moved-from; only its size may be used until
        // `novas` replaces it.
        novas.append(std::move(linhas[ordemNova[i]]));
        destino[ordemNova[i]] = i;
    }
    // A place belongs to its row, so each cached column is permuted along with the rows and stays
    // usable for a later click on another header.
    for (auto c = postosPorColuna.begin(); c != postosPorColuna.end(); ++c) {
        QVector<int> reordenados(linhas.size());
        for (int i = 0; i < ordemNova.size(); ++i)
            reordenados[i] = c->at(ordemNova[i]);
        *c = reordenados;
    }
    // While filtered, the same rows stay shown, in the new order.
    QVector<int> aposSort;  // shown row before -> shown row after
    if (filtrado) {
        // Marking the rows by new position and scanning upwards keeps `mostradas` in list order.
        // With destino 1, 2, 0 and rows 0 and 2 shown, they land on 1 and 0: `mostradas` becomes
        // 0, 1 and aposSort 1, 0.
        QVector<bool> mostra(linhas.size(), false);
        for (int r : mostradas)
            mostra[destino.at(r)] = true;
        QVector<int> posicao(linhas.size(), -1);  // list row after -> shown row after
        QVector<int> novasMostradas;
        novasMostradas.reserve(mostradas.size());
        for (int i = 0; i < mostra.size(); ++i)
            if (mostra.at(i)) {
                posicao[i] = novasMostradas.size();
                novasMostradas << i;
            }
        aposSort.reserve(mostradas.size());
        for (int r : mostradas)
            aposSort << posicao.at(destino.at(r));
        // Replaced only now, as the loop above still needs the old shown rows.
        mostradas = novasMostradas;
    }
    linhas = std::move(novas);
    // Persistent indexes, such as the selection, count shown rows. While filtered they go through
    // aposSort, otherwise destino serves directly. They must be moved before layoutChanged, when
    // views read them again.
    const QModelIndexList antes = persistentIndexList();
    QModelIndexList depois;
    depois.reserve(antes.size());
    for (const QModelIndex& i : antes)
        depois << index(filtrado ? aposSort.at(i.row()) : destino.at(i.row()), i.column());
    changePersistentIndexList(antes, depois);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
