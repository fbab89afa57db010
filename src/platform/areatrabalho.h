#pragma once
// The desktop around the program: the default handler of a file or an address, programs
// started on their own, and the user's default web browser. Every use goes through the one
// object the session hub holds (cliConf::getAreaTrabalho), so tests install a recorder and
// never open a window or start a browser. Override only what a double needs. Nothing here
// waits on a program: what they say comes back through the event loop. The programs started
// here belong to this object: one the user sees (an opener, a browser) runs on when it goes,
// never killed, and only the object that watched it is released.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QUrl;

class areaTrabalho
{
public:
    areaTrabalho();
    virtual ~areaTrabalho();

    // Hands `endereco` to the desktop's handler for its scheme or file type
    // (QDesktopServices::openUrl); true when the desktop took it.
    virtual bool abrirUrl(const QUrl& endereco);
    // The same through xdg-open, without waiting for it: `falhou` runs later, on the event
    // loop and only while `contexto` lives, when no handler could open the address (xdg-open
    // ends with an error, as on a display without a browser).
    virtual void abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou);
    // A file the same way, when the desktop has a program for its type (by its name); false at
    // once, with nothing started, when it has none.
    bool abrirArquivoAvisando(const QString& arquivo, QObject* contexto, std::function<void()> falhou);
    // The desktop entry of the program for files of `tipoMime`, empty when the desktop has none
    // (associacoesMime: a few files read, nothing started).
    virtual QString programaPara(const QString& tipoMime);
    // Starts `programa` (a name looked up in PATH, or a path) with `argumentos`, detached and
    // never through a shell; true when a process started.
    virtual bool iniciarDesanexado(const QString& programa, const QStringList& argumentos);
    // Starts `programa` the same way without waiting for it, with no parent process of its
    // own here (leaving the program never ends it). While `contexto` lives, `iniciou` runs
    // once with whether the process started, and `falhou` later if it then ended with an
    // error.
    virtual void iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                                 std::function<void(bool)> iniciou, std::function<void()> falhou);
    // The desktop entry of the default web browser ("firefox.desktop"), empty when the desktop
    // does not say. Asked of `xdg-settings get default-web-browser` once, off the event loop,
    // and kept: `pronto` runs with it at once when it is known, otherwise when xdg-settings
    // ends (after 3 s at most), and only while `contexto` lives.
    virtual void navegadorPadrao(QObject* contexto, std::function<void(const QString&)> pronto);

private:
    struct consultaNavegador;
    std::shared_ptr<consultaNavegador> m_navegador;
    std::unique_ptr<QObject> m_processos;  // parent of every process started here
};
