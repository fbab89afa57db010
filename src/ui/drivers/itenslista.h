#pragma once
// Moves of many items of a list widget at once, with one pass over the list and one sort, so
// that lists of a whole fleet stay fast.
#include <QList>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace itensLista {
// Takes the items out of the list (bottom up, without the search per item that takeItem with
// row() costs); returns them in the order given. The whole list at once is cleared instead,
// and copies of its items are returned: the items given are gone.
QList<QListWidgetItem*> tirar(QListWidget* lista, const QList<QListWidgetItem*>& itens);
// Adds the items and, when the list sorts, sorts it once.
void adicionar(QListWidget* lista, const QList<QListWidgetItem*>& itens);
// Deletes every item for which `manter` is false, from the last to the first.
void filtrar(QListWidget* lista, const std::function<bool(const QListWidgetItem*)>& manter);
}  // namespace itensLista
