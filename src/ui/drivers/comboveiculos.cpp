#include "ui/drivers/comboveiculos.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "core/leitorfrota.h"

comboVeiculos::comboVeiculos(QComboBox* combo, cliConf* conf)
    : QObject(combo), combo(combo), leitor(new leitorFrota(this, conf))
{
    setObjectName(QStringLiteral("comboVeiculos"));
    connect(leitor, &leitorFrota::pronto, this, &comboVeiculos::aplicar);
}

comboVeiculos* comboVeiculos::de(QComboBox* combo, cliConf* conf)
{
    if (auto* c = combo->findChild<comboVeiculos*>(QString(), Qt::FindDirectChildrenOnly))
        return c;
    return new comboVeiculos(combo, conf);
}

void comboVeiculos::carregar(const QString& primeira, escolha aceita, const QList<QWidget*>& dependentes, bool idTexto)
{
    liberar();
    m_primeira = primeira;
    m_aceita = std::move(aceita);
    m_idTexto = idTexto;
    encher(combo, primeira, {});
    for (QWidget* w : dependentes + QList<QWidget*>{combo})
        if (w && w->isEnabled()) {
            w->setEnabled(false);
            desligados << w;
        }
    m_carregando = true;
    leitor->ler();  // a small fleet comes within this call
}

void comboVeiculos::cancelar()
{
    if (m_carregando)
        liberar();
}

void comboVeiculos::liberar()
{
    m_carregando = false;
    for (const QPointer<QWidget>& w : qAsConst(desligados))
        if (w)
            w->setEnabled(true);
    desligados.clear();
}

void comboVeiculos::aplicar()
{
    const QVector<dadosVeiculo> frota = leitor->tomar();
    if (!m_carregando)
        return;
    entradas itens;
    itens.reserve(frota.size());
    for (const dadosVeiculo& v : frota)
        if (m_aceita(v))
            itens << qMakePair(v.getVeiplaca(), m_idTexto ? QVariant(QString::number(v.getVeioid()))
                                                          : QVariant(v.getVeioid()));
    encher(combo, m_primeira, itens);
    liberar();
    emit carregado();
}

// One insertion of all rows: adding 20,000 entries one by one makes the combo relayout each time.
void comboVeiculos::encher(QComboBox* combo, const QString& primeira, const entradas& itens)
{
    combo->clear();
    combo->addItem(primeira);
    auto* modelo = qobject_cast<QStandardItemModel*>(combo->model());
    if (!modelo) {
        for (const auto& i : itens)
            combo->addItem(i.first, i.second);
        return;
    }
    QList<QStandardItem*> linhas;
    linhas.reserve(itens.size());
    for (const auto& i : itens) {
        auto* l = new QStandardItem(i.first);
        l->setData(i.second, Qt::UserRole);
        linhas << l;
    }
    modelo->invisibleRootItem()->appendRows(linhas);
}
