#pragma once
// The desktop around the program: the default handler of a file or an address, programs
// started on their own, and the user's default web browser. Every use goes through the one
// object the session hub holds (cliConf::getAreaTrabalho), so tests install a recorder and
// never open a window or start a browser. Override only what a double needs.
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QUrl;

class areaTrabalho
{
public:
    virtual ~areaTrabalho() = default;

    // Hands `endereco` to the desktop's handler for its scheme or file type
    // (QDesktopServices::openUrl); true when the desktop took it.
    virtual bool abrirUrl(const QUrl& endereco);
    // The same through xdg-open, without waiting for it: `falhou` runs later, on the event
    // loop and only while `contexto` lives, when no handler could open the address (xdg-open
    // ends with an error, as on a display without a browser).
    virtual void abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou);
    // Starts `programa` (a name looked up in PATH, or a path) with `argumentos`, detached and
    // never through a shell; true when a process started.
    virtual bool iniciarDesanexado(const QString& programa, const QStringList& argumentos);
    // The desktop entry of the default web browser ("firefox.desktop"), from
    // `xdg-settings get default-web-browser`; empty when the desktop does not say.
    virtual QString navegadorPadrao();
};
