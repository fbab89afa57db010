#pragma once
// The buttons that act on the item chosen in a list (Salvar, Excluir, Editar) are off while the
// list has none chosen, so no click goes to nothing. Each button is put in a frame of its own
// (molduraHabilitacao): the window's own setEnabled, and any other owner's, still hold besides.
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QWidget;

class acoesDoEscolhido : public QObject
{
    Q_OBJECT
public:
    // Follows the current item of `lista` (its model and selection model as they are now)
    // for as long as the list lives.
    static void ligar(QAbstractItemView* lista, const QList<QWidget*>& acoes);

private:
    acoesDoEscolhido(QAbstractItemView* lista, const QList<QWidget*>& acoes);
    void seguirModelo();
    void atualizar();

    QAbstractItemView* m_lista;
    QObject* m_objeto;  // the list as a plain object: still asked while it is destroyed
    QList<QPointer<QWidget>> m_molduras;
};
