#include "ui/common/linhaescolhida.h"

#include <QListWidget>

namespace {
const char kId[] = "linhaEscolhidaId";
const char kTexto[] = "linhaEscolhidaTexto";
}  // namespace

void linhaEscolhida::guardar(QListWidget* lista, const QVariant& id, const QString& texto)
{
    QVariant escolhido = id;
    if (!escolhido.isValid() && texto.isEmpty())
        if (const QListWidgetItem* atual = lista->currentItem())
            escolhido = atual->data(Qt::UserRole);
    lista->setProperty(kId, escolhido.isValid() ? QVariant(escolhido.toString()) : QVariant());
    lista->setProperty(kTexto, texto.isEmpty() ? QVariant() : QVariant(texto));
}

void linhaEscolhida::escolher(QListWidget* lista)
{
    const QVariant id = lista->property(kId);
    const QVariant texto = lista->property(kTexto);
    lista->setProperty(kId, QVariant());
    lista->setProperty(kTexto, QVariant());
    int linha = lista->count() > 0 ? 0 : -1;
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        if ((id.isValid() && item->data(Qt::UserRole).toString() == id.toString())
            || (texto.isValid() && item->text() == texto.toString())) {
            linha = i;
            break;
        }
    }
    lista->setCurrentRow(linha);
}
