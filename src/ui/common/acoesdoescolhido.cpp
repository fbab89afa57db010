#include "ui/common/acoesdoescolhido.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "ui/common/moldurahabilitacao.h"

void acoesDoEscolhido::ligar(QAbstractItemView* lista, const QList<QWidget*>& acoes)
{
    new acoesDoEscolhido(lista, acoes);
}

acoesDoEscolhido::acoesDoEscolhido(QAbstractItemView* lista, const QList<QWidget*>& acoes)
    : QObject(lista), m_lista(lista), m_objeto(lista)
{
    for (QWidget* a : acoes)
        m_molduras << molduraHabilitacao::emoldurar(a);
    seguirModelo();
    atualizar();
}

// A list cleared (a reload) has no current item, and its model says so only by its reset.
void acoesDoEscolhido::seguirModelo()
{
    if (QItemSelectionModel* s = m_lista->selectionModel())
        connect(s, &QItemSelectionModel::currentChanged, this, &acoesDoEscolhido::atualizar);
    if (QAbstractItemModel* m = m_lista->model()) {
        connect(m, &QAbstractItemModel::modelReset, this, &acoesDoEscolhido::atualizar);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &acoesDoEscolhido::atualizar);
        connect(m, &QAbstractItemModel::layoutChanged, this, &acoesDoEscolhido::atualizar);
    }
}

void acoesDoEscolhido::atualizar()
{
    // The list's model is emptied as the list is destroyed: by then it is a list no more.
    if (!m_objeto->inherits("QAbstractItemView"))
        return;
    const bool escolhido = m_lista->currentIndex().isValid();
    for (const QPointer<QWidget>& m : qAsConst(m_molduras))
        if (m)
            m->setEnabled(escolhido);
}
