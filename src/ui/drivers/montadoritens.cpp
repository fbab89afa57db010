#include "ui/drivers/montadoritens.h"

#include <QListWidget>
#include <QThread>
#include <algorithm>
#include <utility>

montadorItens::montadorItens(QObject* parent, int ateAqui) : QObject(parent), ateAqui(ateAqui) {}

// A worker still running touches only its own items; it is waited for and they go with it.
montadorItens::~montadorItens()
{
    for (const montagem& m : qAsConst(montagens)) {
        if (m.trabalhador) {
            m.trabalhador->wait();
            delete m.trabalhador;
        }
        qDeleteAll(*m.itens);
    }
    qDeleteAll(prontos);
}

void montadorItens::montar(int quantos, fazer f, bool ordenar)
{
    qDeleteAll(prontos);
    prontos.clear();
    const int esta = ++geracao;
    auto itens = std::make_shared<QList<QListWidgetItem*>>();
    auto trabalho = [itens, f = std::move(f), ordenar] {
        *itens = f();
        const auto menor = [](const QListWidgetItem* a, const QListWidgetItem* b) { return *a < *b; };
        // Most lists come in their order already (by plate): a check costs far less than a sort.
        if (ordenar && !std::is_sorted(itens->begin(), itens->end(), menor))
            std::stable_sort(itens->begin(), itens->end(), menor);
    };
    if (quantos <= ateAqui) {
        trabalho();
        montagens << montagem{nullptr, itens, esta};
        terminar(esta);
        return;
    }
    QThread* trabalhador = QThread::create(std::move(trabalho));
    montagens << montagem{trabalhador, itens, esta};
    connect(trabalhador, &QThread::finished, this, [this, esta] { terminar(esta); });
    trabalhador->start();
}

void montadorItens::cancelar()
{
    ++geracao;
    qDeleteAll(prontos);
    prontos.clear();
}

bool montadorItens::montando() const
{
    return std::any_of(montagens.cbegin(), montagens.cend(), [this](const montagem& m) { return m.geracao == geracao; });
}

void montadorItens::terminar(int deQual)
{
    QList<QListWidgetItem*> itens;
    for (int i = 0; i < montagens.size(); ++i) {
        if (montagens[i].geracao != deQual)
            continue;
        const montagem m = montagens.takeAt(i);
        if (m.trabalhador) {
            m.trabalhador->wait();
            delete m.trabalhador;
        }
        itens = std::move(*m.itens);
        break;
    }
    if (deQual != geracao) {
        qDeleteAll(itens);
        return;
    }
    prontos = std::move(itens);
    emit pronta();
}

QList<QListWidgetItem*> montadorItens::tomar()
{
    return std::exchange(prontos, {});
}

void montadorItens::trocar(QListWidget* lista, const QList<QListWidgetItem*>& itens)
{
    const bool ordena = lista->isSortingEnabled();
    lista->setUpdatesEnabled(false);
    lista->clear();
    lista->setSortingEnabled(false);  // already in its order
    for (QListWidgetItem* it : itens)
        lista->addItem(it);
    lista->setSortingEnabled(ordena);
    lista->setUpdatesEnabled(true);
}
