/*
 * Keeps the vehicles in one vector and brackets each change with the model's reset or insert
 * calls, so attached views stay in step. What retirar returns can go straight to another model's
 * acrescentar, so rows can move without a new store read.
 */
#include "ui/alerts/modelolistaveiculos.h"

#include <QStringList>
#include <algorithm>

int modeloListaVeiculos::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_veiculos.size();
}

QVariant modeloListaVeiculos::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_veiculos.size())
        return QVariant();
    const veiculo& v = m_veiculos.at(indice.row());
    if (papel == Qt::DisplayRole)
        return v.texto;
    if (papel == Qt::UserRole)
        return v.veioid;
    return QVariant();
}

void modeloListaVeiculos::definir(const QList<QStringList>& linhas)
{
    beginResetModel();
    m_veiculos.clear();
    m_veiculos.reserve(linhas.size());
    // A row ("12", "Silva", "ABC1234") becomes id 12 with the text "ABC1234 - Silva".
    for (const QStringList& l : linhas)
        m_veiculos.append({l.value(0).toUInt(), l.value(2) + QStringLiteral(" - ") + l.value(1)});
    endResetModel();
}

void modeloListaVeiculos::limpar()
{
    beginResetModel();
    m_veiculos.clear();
    endResetModel();
}

QVector<modeloListaVeiculos::veiculo> modeloListaVeiculos::retirar(const QModelIndexList& indices)
{
    // Marking first makes order and duplicates in the selection irrelevant: indexes 3, 1, 3 of
    // five rows take out 1 and 3 and keep 0, 2 and 4.
    QVector<bool> sai(m_veiculos.size(), false);
    for (const QModelIndex& i : indices) {
        if (i.isValid() && i.row() < sai.size())
            sai[i.row()] = true;
    }
    QVector<veiculo> retirados, ficam;
    for (int r = 0; r < m_veiculos.size(); ++r)
        (sai.at(r) ? retirados : ficam).append(m_veiculos.at(r));
    beginResetModel();
    m_veiculos = ficam;
    endResetModel();
    return retirados;
}

void modeloListaVeiculos::acrescentar(const QVector<veiculo>& veiculos)
{
    // With nothing to add, the last row announced below would come before the first; two added to
    // five give rows 5 to 6.
    if (veiculos.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_veiculos.size(), m_veiculos.size() + veiculos.size() - 1);
    m_veiculos += veiculos;
    endInsertRows();
}

QList<uint32_t> modeloListaVeiculos::ids() const
{
    QList<uint32_t> r;
    r.reserve(m_veiculos.size());
    for (const veiculo& v : m_veiculos)
        r << v.veioid;
    return r;
}
