#pragma once
// The documents of a report's pages, made from their text and laid out as the page viewer shows
// them on a worker thread: the page asked for and, ahead of time, its neighbours. A short page
// is made on the spot. A document that no longer fits the viewer's font or width is made again.
#include <QHash>
#include <atomic>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/reports/visordocumento.h"

class QTextDocument;
class QThreadPool;

class documentosPagina : public QObject
{
    Q_OBJECT
public:
    using formato = visorDocumento::formato;
    using textoDe = std::function<QString()>;
    static constexpr int kCurta = 20000;  // characters a page may have to be made on the spot

    explicit documentosPagina(QObject* parent, int ateAqui = kCurta);
    ~documentosPagina() override;

    // The document of `pagina` when it is made with `f` or fits it; otherwise null, and feito(pagina)
    // follows once it is (on the spot for a short text, before this returns). With `soNaHora` a
    // long one is not begun.
    std::shared_ptr<QTextDocument> pedir(int32_t pagina, const textoDe& texto, const formato& f,
                                         bool soNaHora = false);
    // Made on the worker when it is not held or on its way.
    void adiantar(int32_t pagina, const textoDe& texto, const formato& f);
    // The documents held for pages outside [de, ate] are let go.
    void manter(int32_t de, int32_t ate);


signals:
    void feito(int32_t pagina);

private:
    struct pronto {
        std::shared_ptr<QTextDocument> documento;
        formato f;
    };
    void comecar(int32_t pagina, const QString& texto, const formato& f, bool pedida);
    void guardar(int32_t pagina, const pronto& novo);
    void chegou(int32_t pagina, const formato& f, const std::shared_ptr<QTextDocument>& documento);
    static std::shared_ptr<QTextDocument> fazer(const QString& texto, const formato& f);

    const int ateAqui;
    QThreadPool* trabalhador;  // one thread: the pages asked for, in the order asked
    QThreadPool* adiante;  // one thread: the neighbours, never in the way of a page asked for
    QHash<int32_t, pronto> prontos;
    struct pedido {
        formato f;
        std::shared_ptr<std::atomic<bool>> vale;  // false: not to be made, if not begun yet
    };
    QHash<int32_t, pedido> aCaminho;  // the latest asked of each page still on the worker
    bool aCaminhoCom(int32_t pagina, const formato& f) const;
    // Each kept page's document in the format before: a neighbour made ahead never takes the
    // place of the page shown.
    QHash<int32_t, pronto> anteriores;
};
