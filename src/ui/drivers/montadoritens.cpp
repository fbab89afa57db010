#include "ui/drivers/montadoritens.h"

#include <QListWidget>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <numeric>
#include <vector>
#include <utility>

namespace {

// QListWidgetItem::operator< compares the texts as QString::compare does; each text is taken
// once, not at every comparison.
void ordenar(QList<QListWidgetItem*>& itens)
{
    std::vector<QString> textos;
    textos.reserve(size_t(itens.size()));
    for (const QListWidgetItem* it : qAsConst(itens))
        textos.push_back(it->text());
    // Most lists come in their order already (by plate): a check costs far less than a sort.
    if (std::is_sorted(textos.begin(), textos.end()))
        return;
    std::vector<int> ordem(textos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return textos[size_t(a)] < textos[size_t(b)]; });
    QList<QListWidgetItem*> ordenados;
    ordenados.reserve(itens.size());
    for (int i : ordem)
        ordenados << itens.at(i);
    itens = std::move(ordenados);
}

}  // namespace

montadorItens::montadorItens(QObject* parent, int ateAqui)
    : QObject(parent), ateAqui(ateAqui), lotes(new QThreadPool(this))
{
    lotes->setMaxThreadCount(1);
}

// A worker still running touches only its own items; it is waited for and they go with it.
montadorItens::~montadorItens()
{
    lotes->waitForDone();
    if (lote)
        qDeleteAll(*lote);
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
    if (lote)
        concluir(false);
    qDeleteAll(prontos);
    prontos.clear();
    const int esta = ++geracao;
    auto itens = std::make_shared<QList<QListWidgetItem*>>();
    auto trabalho = [itens, f = std::move(f), ordenar] {
        *itens = f();
        if (ordenar)
            ::ordenar(*itens);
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

void montadorItens::iniciarLotes()
{
    if (lote)
        concluir(false);
    qDeleteAll(prontos);
    prontos.clear();
    geracaoLote = ++geracao;
    lote = std::make_shared<QList<QListWidgetItem*>>();
    loteNoTrabalhador = false;
}

// A build that stays small is made here, as montar() makes it, and is ready within concluir().
void montadorItens::acrescentar(int quantos, fazer f)
{
    if (!lote)
        return;
    if (!loteNoTrabalhador && lote->size() + quantos <= ateAqui) {
        *lote += f();
        return;
    }
    loteNoTrabalhador = true;
    lotes->start([itens = lote, f = std::move(f)] { *itens += f(); });
}

// Its result comes back like a build's, by its generation.
void montadorItens::concluir(bool ordenarItens)
{
    if (!lote)
        return;
    auto itens = std::exchange(lote, nullptr);
    montagens << montagem{nullptr, itens, geracaoLote};
    if (!loteNoTrabalhador) {
        if (ordenarItens)
            ordenar(*itens);
        terminar(geracaoLote);
        return;
    }
    lotes->start([this, itens, ordenarItens, esta = geracaoLote] {
        if (ordenarItens)
            ordenar(*itens);
        QMetaObject::invokeMethod(this, [this, esta] { terminar(esta); }, Qt::QueuedConnection);
    });
}

void montadorItens::cancelar()
{
    if (lote)
        concluir(false);
    ++geracao;
    qDeleteAll(prontos);
    prontos.clear();
}

bool montadorItens::montando() const
{
    if (lote && geracaoLote == geracao)
        return true;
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
