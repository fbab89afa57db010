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

// A batch put in its place among the items already in order (kept with their texts): equal
// texts keep the order they came in, as a stable sort of the whole would.
void juntarEmOrdem(QList<QListWidgetItem*>& itens, std::vector<QString>& textos, const QList<QListWidgetItem*>& novos)
{
    std::vector<QString> textosNovos;
    textosNovos.reserve(size_t(novos.size()));
    for (const QListWidgetItem* it : novos)
        textosNovos.push_back(it->text());
    std::vector<int> ordem(textosNovos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return textosNovos[size_t(a)] < textosNovos[size_t(b)]; });
    QList<QListWidgetItem*> juntos;
    juntos.reserve(itens.size() + novos.size());
    std::vector<QString> textosJuntos;
    textosJuntos.reserve(textos.size() + textosNovos.size());
    size_t i = 0;
    for (int n : ordem) {
        while (i < textos.size() && !(textosNovos[size_t(n)] < textos[i])) {
            juntos << itens.at(int(i));
            textosJuntos.push_back(std::move(textos[i++]));
        }
        juntos << novos.at(n);
        textosJuntos.push_back(std::move(textosNovos[size_t(n)]));
    }
    for (; i < textos.size(); ++i) {
        juntos << itens.at(int(i));
        textosJuntos.push_back(std::move(textos[i]));
    }
    itens = std::move(juntos);
    textos = std::move(textosJuntos);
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
        concluir();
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
        concluir();
    qDeleteAll(prontos);
    prontos.clear();
    geracaoLote = ++geracao;
    lote = std::make_shared<QList<QListWidgetItem*>>();
    textosLote = std::make_shared<std::vector<QString>>();
    loteNoTrabalhador = false;
}

// A build that stays small is made here, as montar() makes it, and is ready within concluir().
void montadorItens::acrescentar(int quantos, fazer f)
{
    if (!lote)
        return;
    if (!loteNoTrabalhador && lote->size() + quantos <= ateAqui) {
        juntarEmOrdem(*lote, *textosLote, f());
        return;
    }
    loteNoTrabalhador = true;
    lotes->start([itens = lote, textos = textosLote, f = std::move(f)] { juntarEmOrdem(*itens, *textos, f()); });
}

// The batches are already in order; the result comes back like a build's, by its generation.
void montadorItens::concluir()
{
    if (!lote)
        return;
    auto itens = std::exchange(lote, nullptr);
    textosLote.reset();
    montagens << montagem{nullptr, itens, geracaoLote};
    if (!loteNoTrabalhador) {
        terminar(geracaoLote);
        return;
    }
    lotes->start([this, esta = geracaoLote] {
        QMetaObject::invokeMethod(this, [this, esta] { terminar(esta); }, Qt::QueuedConnection);
    });
}

void montadorItens::cancelar()
{
    if (lote)
        concluir();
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
