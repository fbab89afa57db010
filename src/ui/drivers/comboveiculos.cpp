#include "ui/drivers/comboveiculos.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <utility>

#include "base/cargafatiada.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"

namespace {

constexpr int kNoTrabalhador = 1000;  // fleets from here on have their entries made on a worker

// The chosen vehicles' entries, made wherever the caller runs: no QObject, nothing shared.
QList<QStandardItem*> fazerItens(const QVector<dadosVeiculo>& frota, const comboVeiculos::escolha& aceita,
                                 bool idTexto)
{
    QList<QStandardItem*> itens;
    itens.reserve(frota.size());
    for (const dadosVeiculo& v : frota)
        if (!aceita || aceita(v)) {
            auto* l = new QStandardItem(v.getVeiplaca());
            l->setData(idTexto ? QVariant(QString::number(v.getVeioid())) : QVariant(v.getVeioid()), Qt::UserRole);
            itens << l;
        }
    return itens;
}

// Entries made for a load that is gone: thousands of them are freed off the event loop.
void descartarItens(QList<QStandardItem*>&& itens)
{
    if (itens.size() < kNoTrabalhador) {
        qDeleteAll(std::exchange(itens, {}));
        return;
    }
    QThreadPool::globalInstance()->start([resto = std::exchange(itens, {})] { qDeleteAll(resto); });
}

// Whoever holds it last frees what was not taken.
struct loteItens {
    QList<QStandardItem*> itens;
    ~loteItens() { qDeleteAll(itens); }
};

}  // namespace

comboVeiculos::comboVeiculos(QComboBox* combo, cliConf* conf)
    : QObject(combo), combo(combo), leitor(new leitorFrota(this, conf))
{
    setObjectName(QStringLiteral("comboVeiculos"));
    connect(leitor, &leitorFrota::pronto, this, &comboVeiculos::aplicar);
    // The entries of a session that ended are never put in.
    if (conf)
        connect(conf, &cliConf::bdFinalizado, this, &comboVeiculos::cancelar);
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
    leitor->ler();  // a small fleet comes within this call
}

void comboVeiculos::acrescentar(escolha aceita, const entradas& seHouver)
{
    liberar();
    m_idTexto = false;
    m_acrescentar = true;
    m_seHouver = seHouver;
    iniciar(std::move(aceita), {});
    leitor->ler();
}

void comboVeiculos::iniciar(escolha aceita, const QList<QWidget*>& dependentes)
{
    m_aceita = std::move(aceita);
    // The widget's own word, not what a parent or a loading veil holds off for now: a
    // control disabled only by the veil must stay off when the veil gives it back.
    for (QWidget* w : dependentes + QList<QWidget*>{combo})
        if (w && !w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setEnabled(false);
            desligados << w;
        }
    m_carregando = true;
    cargaFatiada::marcar(this, m_carregando);
    emit ocupado(true);
}

void comboVeiculos::cancelar()
{
    leitor->parar();
    if (m_carregando)
        liberar();
}

void comboVeiculos::liberar()
{
    ++m_geracao;
    const bool ocupava = m_carregando;
    m_carregando = false;
    cargaFatiada::marcar(this, m_carregando);
    for (const QPointer<QWidget>& w : qAsConst(desligados))
        if (w)
            w->setEnabled(true);
    desligados.clear();
    if (ocupava)
        emit ocupado(false);
}

void comboVeiculos::mostrar(const QString& primeira, QVector<dadosVeiculo> veiculos,
                            const QList<QWidget*>& dependentes, bool idTexto)
{
    liberar();
    m_primeira = primeira;
    m_idTexto = idTexto;
    m_acrescentar = false;
    encher(combo, primeira, {});
    iniciar(nullptr, dependentes);
    montar(std::move(veiculos));
}

void comboVeiculos::aplicar()
{
    QVector<dadosVeiculo> frota = leitor->tomar();
    if (!m_carregando) {
        leitorFrota::descartar(std::move(frota));
        return;
    }
    montar(std::move(frota));
}

void comboVeiculos::montar(QVector<dadosVeiculo> frota)
{
    if (frota.size() < kNoTrabalhador) {
        QList<QStandardItem*> itens = fazerItens(frota, m_aceita, m_idTexto);
        leitorFrota::descartar(std::move(frota));
        concluir(std::move(itens));
        return;
    }
    // Thousands of items cost the event loop tens of ms to make: a worker makes them from the
    // records, the combo takes them in one step when it is done. The records go back to be
    // freed a few at a time here (leitorFrota::descartar), never all at once on the worker.
    auto lote = std::make_shared<loteItens>();
    auto registros = std::make_shared<QVector<dadosVeiculo>>(std::move(frota));
    QThread* linha = QThread::create([lote, registros, aceita = m_aceita, idTexto = m_idTexto] {
        lote->itens = fazerItens(*registros, aceita, idTexto);
    });
    const quint64 geracao = m_geracao;
    connect(linha, &QThread::finished, this, [this, lote, registros, geracao] {
        if (geracao != m_geracao || !m_carregando)
            descartarItens(std::move(lote->itens));
        else
            concluir(std::exchange(lote->itens, {}));
        leitorFrota::descartar(std::exchange(*registros, {}));
    });
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
}

void comboVeiculos::concluir(QList<QStandardItem*> itens)
{
    if (!m_acrescentar) {
        encher(combo, m_primeira, {});
        anexar(combo, std::move(itens));
    } else if (!itens.isEmpty()) {
        // Two insertions, not one list of both: copying thousands of entries cost more.
        inserir(combo, m_seHouver);
        anexar(combo, std::move(itens));
    }
    liberar();
    emit carregado();
}

void comboVeiculos::encher(QComboBox* combo, const QString& primeira, const entradas& itens)
{
    esvaziar(combo);
    combo->addItem(primeira);
    inserir(combo, itens);
}

void comboVeiculos::esvaziar(QComboBox* combo)
{
    auto* modelo = qobject_cast<QStandardItemModel*>(combo->model());
    if (!modelo || combo->rootModelIndex().isValid() || modelo->columnCount() != 1
        || modelo->rowCount() < kNoTrabalhador) {
        combo->clear();
        return;
    }
    // Deleting a fleet's entries held the event loop for ms: they are taken out of the model
    // (it then keeps rows without items, which clear() drops at once) and freed on a worker.
    QList<QStandardItem*> itens = modelo->takeColumn(0);
    combo->clear();
    modelo->setColumnCount(1);
    descartarItens(std::move(itens));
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

void comboVeiculos::anexar(QComboBox* combo, QList<QStandardItem*> itens)
{
    if (itens.isEmpty())
        return;
    auto* modelo = qobject_cast<QStandardItemModel*>(combo->model());
    if (!modelo) {
        for (QStandardItem* i : qAsConst(itens))
            combo->addItem(i->text(), i->data(Qt::UserRole));
        descartarItens(std::move(itens));
        return;
    }
    modelo->invisibleRootItem()->appendRows(itens);
}
