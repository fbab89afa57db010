/*
 * Turns the vehicle records of a background read into combo entries. carregar() keeps the filter
 * and the optional leading entries and starts the reader, whose pronto signal runs preencher() to
 * build the rows and free the combo.
 */
#include "ui/drivers/combofrota.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "core/leitorfrota.h"

comboFrota::comboFrota(QComboBox* combo, cliConf* conf)
    : QObject(combo), combo(combo), leitor(new leitorFrota(this, conf))
{
    connect(leitor, &leitorFrota::pronto, this, &comboFrota::preencher);
}

void comboFrota::carregar(filtro manter, const QList<entrada>& seHouver)
{
    // Both are stored before ler(), since preencher() may run inside that call and reads them.
    m_manter = std::move(manter);
    m_seHouver = seHouver;
    // A repeated call while loading only replaces the criteria, without a second ocupado(true).
    if (!m_carregando) {
        m_carregando = true;
        combo->setEnabled(false);
        emit ocupado(true);
    }
    leitor->ler();  // a small fleet is there at once
}

namespace {
QStandardItem* novaLinha(const QString& texto, const QVariant& dado)
{
    auto* item = new QStandardItem(texto);
    item->setData(dado, Qt::UserRole);
    return item;
}
}  // namespace

// Every row in one insertion: one at a time, a whole fleet's rows cost the combo a notice each.
void comboFrota::preencher()
{
    const QVector<dadosVeiculo> frota = leitor->tomar();
    QList<QStandardItem*> linhas;
    linhas.reserve(frota.size() + m_seHouver.size());
    for (const dadosVeiculo& v : frota)
        if (!m_manter || m_manter(v))
            linhas << novaLinha(v.getVeiplaca(), v.getVeioid());
    // Each prepend goes to the front, so walking backwards keeps the order: for [a, b], b goes in
    // first, then a.
    if (!linhas.isEmpty())
        for (int i = m_seHouver.size() - 1; i >= 0; --i)
            linhas.prepend(novaLinha(m_seHouver.at(i).first, m_seHouver.at(i).second));
    if (auto* modelo = qobject_cast<QStandardItemModel*>(combo->model())) {
        if (!linhas.isEmpty())
            modelo->invisibleRootItem()->appendRows(linhas);
    } else {
        // Here the items only carry text and id, so they are deleted once copied; appendRows()
        // instead hands them to the model.
        for (QStandardItem* i : qAsConst(linhas)) {
            combo->addItem(i->text(), i->data(Qt::UserRole));
            delete i;
        }
    }
    m_carregando = false;
    combo->setEnabled(true);
    emit ocupado(false);
}
