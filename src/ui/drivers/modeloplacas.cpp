/*
 * Serves vehicle rows to a view and colours plate and model by state. The rows come from linhas()
 * and enter through trocar(), which also resets the colours; from then on marcar() and
 * limparMarcas() change only what data() answers for the foreground and tell the view which cells
 * to repaint. The report column has no data here.
 */
#include "ui/drivers/modeloplacas.h"

#include <QBrush>
#include <QColor>
#include <utility>

#include "base/descartefatiado.h"

namespace {
const QColor kCorFalha(250, 128, 114);
constexpr int kLiberarAParte = 2000;  // rows from here on are freed a slice per turn
}  // namespace

QVector<modeloPlacas::linha> modeloPlacas::linhas(const QVector<dadosVeiculo>& veiculos)
{
    QVector<linha> r;
    r.reserve(veiculos.size());
    for (const dadosVeiculo& v : veiculos)
        r.append({v.getVeioid(), v.getVeiplaca(), v.getVeimodelo_marca()});
    return r;
}

modeloPlacas::modeloPlacas(QObject* parent) : QAbstractTableModel(parent) {}

int modeloPlacas::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : m_linhas.size(); }

int modeloPlacas::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : kColunas; }

QVariant modeloPlacas::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_linhas.size())
        return QVariant();
    const linha& l = m_linhas.at(indice.row());
    const int c = indice.column();
    if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
        switch (c) {
        case cId: return QString::number(l.id);
        case cPlaca: return l.placa;
        case cModelo: return l.modelo;
        default: return QVariant();
        }
    }
    // A mark wins over black, so a vehicle marked after limparMarcas() shows the failure colour
    // while the other rows stay black.
    if (papel == Qt::ForegroundRole && (c == cPlaca || c == cModelo)) {
        if (marcados.contains(l.id))
            return QBrush(kCorFalha);
        if (preto)
            return QBrush(Qt::black);
    }
    return QVariant();
}

QVariant modeloPlacas::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < cabecalhos.size())
        return cabecalhos.at(secao);
    // Columns without a text of their own fall back to the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void modeloPlacas::setCabecalhos(const QStringList& textos)
{
    cabecalhos = textos;
    emit headerDataChanged(Qt::Horizontal, 0, kColunas - 1);
}

void modeloPlacas::trocar(QVector<linha> novas)
{
    beginResetModel();
    // After the swap novas holds the old rows, so the size tested below is theirs: replacing 5000
    // rows with 10 hands 5000 to the sliced release, while 1999 old rows are freed on return.
    std::swap(m_linhas, novas);
    marcados.clear();
    preto = false;
    endResetModel();
    if (novas.size() >= kLiberarAParte)  // texts shared with records read on the GUI thread
        descarteFatiado::liberar(std::move(novas));
}

int modeloPlacas::linhaDe(uint32_t id) const
{
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas.at(i).id == id)
            return i;
    return -1;
}

void modeloPlacas::marcar(uint32_t id)
{
    const int l = linhaDe(id);
    if (l < 0)
        return;
    marcados.insert(id);
    emit dataChanged(index(l, cPlaca), index(l, cModelo), {Qt::ForegroundRole});
}

void modeloPlacas::limparMarcas()
{
    marcados.clear();
    preto = true;
    // An empty table has no last row: size() - 1 would be -1.
    if (!m_linhas.isEmpty())
        emit dataChanged(index(0, cPlaca), index(m_linhas.size() - 1, cModelo), {Qt::ForegroundRole});
}
