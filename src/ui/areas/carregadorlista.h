#pragma once
// A list widget filled from one of the central's lists without holding the event loop: the
// rows read in slices between turns, their items made on a worker once they are many, and put
// in place of the list's in one step, in the store's order. `fazer` gives a row's item, or
// nullptr to leave the row out; it may run on a worker, so it uses only the row and what it
// holds. carregada() fires once the items are in place.
#include <QObject>
#include <QStringList>
#include <functional>

#include "store/listacentral.h"

class QListWidget;
class QListWidgetItem;
class cliConf;
class leitorListaCentral;
class montadorItens;

class carregadorLista : public QObject
{
    Q_OBJECT
public:
    using fazerItem = std::function<QListWidgetItem*(const QStringList&)>;

    // A child of `lista`: it goes with it.
    carregadorLista(QListWidget* lista, cliConf* conf, listaCentral tipo, fazerItem fazer);

    // Reads again; a read under way starts over. The items shown stay until replaced.
    void carregar();
    void parar();  // drops a read under way; the list stays as it is
    bool carregando() const;

signals:
    void carregada();

private:
    QListWidget* m_lista;
    leitorListaCentral* m_leitor;
    montadorItens* m_montador;
    fazerItem m_fazer;
};
