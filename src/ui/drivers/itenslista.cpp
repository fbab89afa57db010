/*
 * Takes, adds and deletes list items in bulk, with repainting off while rows change one by one.
 * What tirar() returns belongs to the caller and can go straight into adicionar() on another list;
 * what filtrar() rejects is destroyed, so no pointer to it may be kept.
 */
#include "ui/drivers/itenslista.h"

#include <QHash>
#include <QListWidget>
#include <algorithm>

QList<QListWidgetItem*> itensLista::tirar(QListWidget* lista, const QList<QListWidgetItem*>& itens)
{
    if (!itens.isEmpty() && itens.size() == lista->count() &&
        std::all_of(itens.begin(), itens.end(), [lista](QListWidgetItem* it) { return it->listWidget() == lista; })) {
        // The whole list: one reset in place of a removal (and its selection and layout
        // upkeep) per row; the copies keep every role and flag of the items.
        QList<QListWidgetItem*> copias;
        copias.reserve(itens.size());
        for (QListWidgetItem* it : itens)
            copias << new QListWidgetItem(*it);
        lista->clear();
        return copias;
    }
    QHash<QListWidgetItem*, int> linha;
    linha.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        linha.insert(lista->item(i), i);
    QList<int> linhas;
    for (QListWidgetItem* it : itens)
        linhas << linha.value(it, -1);
    // Highest row first, since a removal shifts the rows after it: for rows 2 and 5, taking 2
    // first would turn 5 into 4.
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    lista->setUpdatesEnabled(false);
    for (int l : linhas)
        if (l >= 0)
            lista->takeItem(l);
    lista->setUpdatesEnabled(true);
    return itens;
}

void itensLista::adicionar(QListWidget* lista, const QList<QListWidgetItem*>& itens)
{
    const bool ordena = lista->isSortingEnabled();
    lista->setUpdatesEnabled(false);
    // With sorting on, each insertion would search for its own place.
    lista->setSortingEnabled(false);
    for (QListWidgetItem* it : itens)
        lista->addItem(it);
    if (ordena) {
        // The flag alone does not reorder rows already present, hence the explicit sort.
        lista->setSortingEnabled(true);
        lista->sortItems(Qt::AscendingOrder);
    }
    lista->setUpdatesEnabled(true);
}

void itensLista::filtrar(QListWidget* lista, const std::function<bool(const QListWidgetItem*)>& manter)
{
    lista->setUpdatesEnabled(false);
    for (int i = lista->count() - 1; i >= 0; --i)
        if (!manter(lista->item(i)))
            delete lista->takeItem(i);
    lista->setUpdatesEnabled(true);
}
