#pragma once
// A web page shown in a window: load an address, hear when a load ends, run a script in it.
// The program's pages are Qt WebEngine views, which need a display; tests without one install
// a factory that makes recorders instead. A view is made only once the engine is known to
// start (motorWeb): until then the page's place says it is starting, and a load asked
// meanwhile waits; an engine that cannot start leaves a text in its place and one box.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QWebEnginePage;
class QWidget;
class apresentador;

class paginaWeb : public QObject
{
    Q_OBJECT
public:
    using fabrica = std::function<paginaWeb*(QWidget* pai)>;
    // The page object a view shows, made for it (its owner), when a window needs its own.
    using fabricaPagina = std::function<QWebEnginePage*(QObject* dono)>;

    // A new page inside `pai`, from the installed factory or a WebEngine view; `caixas` tells
    // the operator when the engine cannot start.
    static paginaWeb* criar(QWidget* pai, apresentador* caixas = nullptr, fabricaPagina pagina = {});
    // Installs a factory (an empty one brings the WebEngine views back).
    static void usarFabrica(fabrica f);

    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& endereco) = 0;
    virtual void runJavaScript(const QString& script) = 0;

signals:
    void loadFinished(bool ok);  // every completed load, whether or not it succeeded

protected:
    using QObject::QObject;
};
