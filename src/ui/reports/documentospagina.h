#pragma once
// The documents of a report's pages, made from their text and laid out at the page browser's
// width on a worker thread: the page asked for and, ahead of time, its neighbours. A short page
// is made on the spot. A document made with another font, style sheet or width than the
// window's now is made again.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTextDocument;
class QThreadPool;

class documentosPagina : public QObject
{
    Q_OBJECT
public:
    // What a page's document takes from the one the window shows, before its text goes in.
    struct formato {
        QFont fonte;
        QString estilo;
        qreal margem = 4;
        qreal recuo = 40;
        bool metricas = false;
        int largura = 0;  // of the browser's viewport; 0: not laid out here
        bool operator==(const formato& o) const
        {
            return fonte == o.fonte && estilo == o.estilo && margem == o.margem && recuo == o.recuo &&
                   metricas == o.metricas && largura == o.largura;
        }
        static formato de(const QTextDocument* modelo, int largura);
    };
    using textoDe = std::function<QString()>;
    static constexpr int kCurta = 20000;  // characters a page may have to be made on the spot

    explicit documentosPagina(QObject* parent, int ateAqui = kCurta);
    ~documentosPagina() override;

    // The document of `pagina` when it is made with `f`; otherwise null, and feito(pagina)
    // follows once it is (on the spot for a short text, before this returns).
    std::shared_ptr<QTextDocument> pedir(int32_t pagina, const textoDe& texto, const formato& f);
    // Made on the worker when it is not held or on its way.
    void adiantar(int32_t pagina, const textoDe& texto, const formato& f);
    // The documents held for pages outside [de, ate] are let go.
    void manter(int32_t de, int32_t ate);

    // A page's document as the window would make it, on any thread.
    static QTextDocument* fazer(const QString& texto, const formato& f);

signals:
    void feito(int32_t pagina);

private:
    struct pronto {
        std::shared_ptr<QTextDocument> documento;
        formato f;
    };
    void comecar(int32_t pagina, const QString& texto, const formato& f);
    void chegou(int32_t pagina, const formato& f, const std::shared_ptr<QTextDocument>& documento);

    const int ateAqui;
    QThreadPool* trabalhador;  // one thread: the pages in the order asked
    QHash<int32_t, pronto> prontos;
    QHash<int32_t, formato> aCaminho;  // the latest asked of each page still on the worker
};
