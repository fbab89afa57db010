#pragma once
// A web page shown in a window: load an address, hear when a load ends, run a script in it.
// The program's pages are Qt WebEngine views, which need a display; tests without one install
// a factory that makes recorders instead.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

class paginaWeb : public QObject
{
    Q_OBJECT
public:
    using fabrica = std::function<paginaWeb*(QWidget* pai)>;

    // A new page inside `pai`, from the installed factory or a WebEngine view.
    static paginaWeb* criar(QWidget* pai);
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
