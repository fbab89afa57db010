#include "ui/reports/documentospagina.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

documentosPagina::documentosPagina(QObject* parent, int ateAqui)
    : QObject(parent), ateAqui(ateAqui), trabalhador(new QThreadPool(this)), adiante(new QThreadPool(this))
{
    trabalhador->setMaxThreadCount(1);
    adiante->setMaxThreadCount(1);
}

// A page still on the worker is waited for; what it sends back goes with this object's events.
documentosPagina::~documentosPagina()
{
    for (QThreadPool* p : {trabalhador, adiante}) {
        p->clear();
        p->waitForDone();
    }
}

// A long document is deleted on a worker too.
std::shared_ptr<QTextDocument> documentosPagina::fazer(const QString& texto, const formato& f)
{
    return std::shared_ptr<QTextDocument>(visorDocumento::fazer(texto, f), &visorDocumento::largar);
}

namespace {

// Made with `f`, or laid out since as `f` lays it out (the viewer lays a short one out again).
bool cabe(const QTextDocument* d, const documentosPagina::formato& feito, const documentosPagina::formato& f)
{
    return feito == f || (d->defaultFont() == f.fonte && feito.dpiX == f.dpiX && feito.dpiY == f.dpiY &&
                          feito.margem == f.margem && visorDocumento::serve(d, f));
}

}  // namespace

std::shared_ptr<QTextDocument> documentosPagina::pedir(int32_t pagina, const textoDe& texto, const formato& f,
                                                       bool soNaHora)
{
    const auto p = prontos.constFind(pagina);
    if (p != prontos.cend() && cabe(p->documento.get(), p->f, f))
        return p->documento;
    const auto a = anteriores.constFind(pagina);
    if (a != anteriores.cend() && a->documento && cabe(a->documento.get(), a->f, f)) {  // a zoom undone
        const pronto volta = a.value();
        guardar(pagina, volta);
        return volta.documento;
    }
    const QString t = texto();
    if (t.size() <= ateAqui) {
        std::shared_ptr<QTextDocument> d = fazer(t, f);
        guardar(pagina, {d, f});
        return d;
    }
    if (!soNaHora && !aCaminhoCom(pagina, f))
        comecar(pagina, t, f, true);
    return nullptr;
}

void documentosPagina::adiantar(int32_t pagina, const textoDe& texto, const formato& f)
{
    const auto p = prontos.constFind(pagina);
    if ((p != prontos.cend() && cabe(p->documento.get(), p->f, f)) || aCaminhoCom(pagina, f))
        return;
    const QString t = texto();
    if (t.size() > ateAqui)  // a short one is made when it is asked for
        comecar(pagina, t, f, false);
}

void documentosPagina::manter(int32_t de, int32_t ate)
{
    for (auto i = prontos.begin(); i != prontos.end();)
        i = (i.key() < de || i.key() > ate) ? prontos.erase(i) : std::next(i);
    for (auto i = anteriores.begin(); i != anteriores.end();)
        i = (i.key() < de || i.key() > ate) ? anteriores.erase(i) : std::next(i);
    // Pages paged past are not made, if the worker has not begun them.
    for (auto i = aCaminho.begin(); i != aCaminho.end();) {
        if (i.key() >= de && i.key() <= ate) {
            ++i;
            continue;
        }
        *i->vale = false;
        i = aCaminho.erase(i);
    }
}

bool documentosPagina::aCaminhoCom(int32_t pagina, const formato& f) const
{
    const auto c = aCaminho.constFind(pagina);
    return c != aCaminho.cend() && c->f == f;
}

// The page's document of the format before stays at hand: a zoom in and out again is common.
void documentosPagina::guardar(int32_t pagina, const pronto& novo)
{
    const auto p = prontos.constFind(pagina);
    if (p != prontos.cend() && !(p->f == novo.f))
        anteriores.insert(pagina, p.value());
    prontos.insert(pagina, novo);
}

// The document is made where it will live: moved to the window's thread before it is sent. A
// page the reader waits for never waits for a neighbour made ahead: they have a thread each.
// One asked again with another format (a window being resized) makes the one before unneeded.
void documentosPagina::comecar(int32_t pagina, const QString& texto, const formato& f, bool pedida)
{
    const auto antes = aCaminho.constFind(pagina);
    if (antes != aCaminho.cend())
        *antes->vale = false;
    auto vale = std::make_shared<std::atomic<bool>>(true);
    aCaminho.insert(pagina, {f, vale});
    QThread* janela = thread();
    (pedida ? trabalhador : adiante)->start([this, pagina, texto, f, janela, vale] {
        if (!*vale)
            return;
        std::shared_ptr<QTextDocument> d = fazer(texto, f);
        d->moveToThread(janela);
        QMetaObject::invokeMethod(this, [this, pagina, f, d = std::move(d)] { chegou(pagina, f, d); },
                                  Qt::QueuedConnection);
    });
}

// Only the latest asked of a page counts; an older one that comes after it is let go.
void documentosPagina::chegou(int32_t pagina, const formato& f, const std::shared_ptr<QTextDocument>& documento)
{
    if (!aCaminhoCom(pagina, f))
        return;
    aCaminho.remove(pagina);
    guardar(pagina, {documento, f});
    emit feito(pagina);
}
