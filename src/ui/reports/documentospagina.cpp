#include "ui/reports/documentospagina.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

documentosPagina::formato documentosPagina::formato::de(const QTextDocument* modelo, int largura)
{
    formato f;
    f.largura = largura;
    f.fonte = modelo->defaultFont();
    f.estilo = modelo->defaultStyleSheet();
    f.margem = modelo->documentMargin();
    f.recuo = modelo->indentWidth();
    f.metricas = modelo->useDesignMetrics();
    return f;
}

documentosPagina::documentosPagina(QObject* parent, int ateAqui)
    : QObject(parent), ateAqui(ateAqui), trabalhador(new QThreadPool(this))
{
    trabalhador->setMaxThreadCount(1);
}

// A page still on the worker is waited for; what it sends back goes with this object's events.
documentosPagina::~documentosPagina()
{
    trabalhador->clear();
    trabalhador->waitForDone();
}

QTextDocument* documentosPagina::fazer(const QString& texto, const formato& f)
{
    auto* d = new QTextDocument;
    d->setUndoRedoEnabled(false);
    d->setDefaultFont(f.fonte);
    d->setDefaultStyleSheet(f.estilo);
    d->setDocumentMargin(f.margem);
    d->setIndentWidth(f.recuo);
    d->setUseDesignMetrics(f.metricas);
    d->setHtml(texto);
    // Laid out whole at the width the browser gives it: setting it there then costs far less.
    if (f.largura > 0) {
        d->setPageSize(QSizeF(f.largura, -1));
        d->documentLayout()->documentSize();
    }
    return d;
}

std::shared_ptr<QTextDocument> documentosPagina::pedir(int32_t pagina, const textoDe& texto, const formato& f)
{
    const auto p = prontos.constFind(pagina);
    if (p != prontos.cend() && p->f == f)
        return p->documento;
    const QString t = texto();
    if (t.size() <= ateAqui) {
        std::shared_ptr<QTextDocument> d(fazer(t, f));
        prontos.insert(pagina, {d, f});
        return d;
    }
    if (!aCaminho.contains(pagina) || !(aCaminho.value(pagina) == f))
        comecar(pagina, t, f);
    return nullptr;
}

void documentosPagina::adiantar(int32_t pagina, const textoDe& texto, const formato& f)
{
    const auto p = prontos.constFind(pagina);
    if ((p != prontos.cend() && p->f == f) || (aCaminho.contains(pagina) && aCaminho.value(pagina) == f))
        return;
    const QString t = texto();
    if (t.size() > ateAqui)  // a short one is made when it is asked for
        comecar(pagina, t, f);
}

void documentosPagina::manter(int32_t de, int32_t ate)
{
    for (auto i = prontos.begin(); i != prontos.end();)
        i = (i.key() < de || i.key() > ate) ? prontos.erase(i) : std::next(i);
}

// The document is made where it will live: moved to the window's thread before it is sent.
void documentosPagina::comecar(int32_t pagina, const QString& texto, const formato& f)
{
    aCaminho.insert(pagina, f);
    QThread* janela = thread();
    trabalhador->start([this, pagina, texto, f, janela] {
        std::shared_ptr<QTextDocument> d(fazer(texto, f));
        d->moveToThread(janela);
        QMetaObject::invokeMethod(this, [this, pagina, f, d = std::move(d)] { chegou(pagina, f, d); },
                                  Qt::QueuedConnection);
    });
}

// Only the latest asked of a page counts; an older one that comes after it is let go.
void documentosPagina::chegou(int32_t pagina, const formato& f, const std::shared_ptr<QTextDocument>& documento)
{
    const auto c = aCaminho.constFind(pagina);
    if (c == aCaminho.cend() || !(c.value() == f))
        return;
    aCaminho.remove(pagina);
    prontos.insert(pagina, {documento, f});
    emit feito(pagina);
}
