#pragma once
// Makes a list's items and puts them in the list's own sorted order (the stable order of
// QListWidgetItem::operator<, as QListWidget::sortItems gives): a few at once, many on a
// worker, so a whole fleet's list costs the event loop only its insertion. pronta() fires once
// the items of the last montar() are made; a newer montar() leaves older ones unused.
#include <QList>
#include <QObject>
#include <functional>
#include <QString>
#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QThread;
class QThreadPool;

class montadorItens : public QObject
{
    Q_OBJECT
public:
    using fazer = std::function<QList<QListWidgetItem*>()>;

    explicit montadorItens(QObject* parent, int ateAqui = 2000);
    ~montadorItens() override;

    // `f` runs on a worker when `quantos` items are more than `ateAqui`: it must use only what it
    // holds. `ordenar` false keeps the order f gives.
    void montar(int quantos, fazer f, bool ordenar = true);
    // The same made batch by batch while the source is still read: each batch on the worker as
    // it comes, one after the other, and put in order among the ones before; pronta() once
    // concluir() says no more will come.
    void iniciarLotes();
    void acrescentar(int quantos, fazer f);  // f runs on the worker past `ateAqui` items
    void concluir();
    bool montando() const;
    // Leaves the items of a build under way unused.
    void cancelar();
    // The items of the last build, once pronta(); the caller owns them.
    QList<QListWidgetItem*> tomar();
    // Puts the items in place of the list's, keeping its sorting flag without sorting again.
    static void trocar(QListWidget* lista, const QList<QListWidgetItem*>& itens);

signals:
    void pronta();

private:
    struct montagem {
        QThread* trabalhador;
        std::shared_ptr<QList<QListWidgetItem*>> itens;
        int geracao;
    };
    void terminar(int geracao);

    const int ateAqui;
    QList<montagem> montagens;
    int geracao = 0;
    QList<QListWidgetItem*> prontos;
    QThreadPool* lotes;  // one thread: batches in the order they came
    std::shared_ptr<QList<QListWidgetItem*>> lote;  // of the batches still coming, in order
    std::shared_ptr<std::vector<QString>> textosLote;  // their texts, each taken once
    int geracaoLote = 0;
    bool loteNoTrabalhador = false;
};
