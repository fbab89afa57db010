#pragma once
// The desktop around the program: the program for a file or an address, programs started on
// their own, and the user's default web browser. Every use goes through the one object the
// session hub holds (cliConf::getAreaTrabalho), so tests install a recorder and never open a
// window or start a browser. Override only what a double needs. Nothing here waits on a
// program: what they say comes back through the event loop. Every program starts through
// `lancador` (nothing of the client is copied for it, never through a shell) and runs on when
// this object goes, never killed; only a question to the desktop still running then is ended.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QUrl;

class areaTrabalho
{
public:
    // How an opening ended.
    enum class abertura {
        aberta,       // the program ended well, or still ran at the bound: it has the file
        falhou,       // nothing could start it, or it ended with an error before the bound
        semPrograma,  // a file whose type the desktop has no program for: nothing started
    };
    // A program still running this long after it started has taken what it was given; an
    // error it ends with later is not about the opening.
    static constexpr int kEsperaAbridorMs = 15000;

    areaTrabalho();
    virtual ~areaTrabalho();

    // Opens a file (a local-file address) or an address with the desktop's program for its
    // type or scheme: the command of that program's desktop entry, run directly, whose own
    // exit says whether it opened it; xdg-open where the desktop names no program for an
    // address or the file's name does not tell its type. `fim` runs once, from the event loop
    // and only while `contexto` and this object live.
    virtual void abrir(const QUrl& alvo, QObject* contexto, std::function<void(abertura)> fim);
    // abrir, told only when it did not open (no program included).
    void abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou);
    // An address for the operator, told only when it did not open, with the text that says
    // why: no browser on this computer (at once), or the browser failed. The text is rich text,
    // the address on one line.
    void abrirEnderecoAvisando(const QUrl& endereco, QObject* contexto, std::function<void(const QString&)> avisar);
    // Starts `programa` (a name looked up in PATH, or a path) with `argumentos`, never through
    // a shell, without waiting for it. While `contexto` lives, `iniciou` runs once with whether
    // the process started, and `falhou` later if it then ends with an error before the bound.
    virtual void iniciarAvisando(const QString& programa, const QStringList& argumentos, QObject* contexto,
                                 std::function<void(bool)> iniciou, std::function<void()> falhou);
    // The desktop entry of the default web browser ("firefox.desktop"), empty when the desktop
    // does not say. Asked of `xdg-settings get default-web-browser` once, off the event loop,
    // and kept: `pronto` runs with it at once when it is known, otherwise when xdg-settings
    // ends (after 3 s at most), and only while `contexto` lives.
    virtual void navegadorPadrao(QObject* contexto, std::function<void(const QString&)> pronto);

    // The command that opens `alvo`, its first item the program; empty with `semPrograma`
    // set when the desktop has no program for the file's type.
    static QStringList comandoPara(const QUrl& alvo, bool* semPrograma);
    void setEsperaAbridorMs(int ms) { m_esperaAbridorMs = ms; }

private:
    struct consultaNavegador;
    std::shared_ptr<consultaNavegador> m_navegador;
    std::unique_ptr<QObject> m_vida;  // gone with this object: what it started is no longer heard
    int m_esperaAbridorMs = kEsperaAbridorMs;
};
