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
    m_idTexto = idTexto;
    m_acrescentar = false;
    encher(combo, primeira, {});
    iniciar(std::move(aceita), dependentes);
}

void comboVeiculos::acrescentar(escolha aceita, const entradas& seHouver)
{
    liberar();
    m_idTexto = false;
    m_acrescentar = true;
    m_seHouver = seHouver;
    iniciar(std::move(aceita), {});
}

void comboVeiculos::iniciar(escolha aceita, const QList<QWidget*>& dependentes)
{
    m_aceita = std::move(aceita);
    for (QWidget* w : dependentes + QList<QWidget*>{combo})
        if (w && w->isEnabled()) {
            w->setEnabled(false);
            desligados << w;
        }
    m_carregando = true;
    emit ocupado(true);
    leitor->ler();  // a small fleet comes within this call
}

void comboVeiculos::cancelar()
{
    if (m_carregando)
        liberar();
}

void comboVeiculos::liberar()
{
    const bool ocupava = m_carregando;
    m_carregando = false;
    for (const QPointer<QWidget>& w : qAsConst(desligados))
        if (w)
            w->setEnabled(true);
    desligados.clear();
    if (ocupava)
        emit ocupado(false);
}

void comboVeiculos::aplicar()
{
    QVector<dadosVeiculo> frota = leitor->tomar();
    if (!m_carregando) {
        leitorFrota::descartar(std::move(frota));
        return;
    }
    entradas itens;
    itens.reserve(frota.size());
    for (const dadosVeiculo& v : frota)
        if (!m_aceita || m_aceita(v))
            itens << qMakePair(v.getVeiplaca(), m_idTexto ? QVariant(QString::number(v.getVeioid()))
                                                          : QVariant(v.getVeioid()));
    if (!m_acrescentar)
        encher(combo, m_primeira, itens);
    else if (!itens.isEmpty())
        inserir(combo, m_seHouver + itens);
    // Only now: freed meanwhile, the records would slow the entries' making down.
    leitorFrota::descartar(std::move(frota));
    liberar();
    emit carregado();
}

void comboVeiculos::encher(QComboBox* combo, const QString& primeira, const entradas& itens)
{
    combo->clear();
    combo->addItem(primeira);
    inserir(combo, itens);
}

void comboVeiculos::inserir(QComboBox* combo, const entradas& itens)
{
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
