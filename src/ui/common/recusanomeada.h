#pragma once
// The box of a refusal no wait of a window took up (esperaAbertura says its own): it names who
// asked. A window that asked is named by its title, and the box is its own; a list the session
// loads for the main window (at login, and when it loads one again) is named by what was not
// loaded; a command the main window gave keeps the plain "Comando recusado" with the
// service's text.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

class recusaNomeada
{
    Q_DECLARE_TR_FUNCTIONS(recusaNomeada)
public:
    struct caixa {
        QWidget* pai = nullptr;
        QString titulo;
        QString texto;
        bool listaDaSessao = false;  // it names a list of the session
    };
    // The box for the refusal of `comando`, asked by `solicitante` (none when it is gone), for
    // `motivo`; `principal` is the main window, whose own requests name no window.
    static caixa de(const QObject* solicitante, uint16_t comando, const QString& motivo, QWidget* principal);
    // The box of an answer that could not be read, to a request a wait of the window of
    // `solicitante` took up without a box of its own (a wait box, a list a send depends on):
    // "<title>": `motivo`. Its text is empty when no titled window asked.
    static caixa naoLida(const QObject* solicitante, const QString& motivo, QWidget* principal);
    // What a list the session loads is called when it was not loaded; empty for any other code.
    static QString listaDaSessao(uint16_t comando);
    // The codes of those lists (tests).
    static QList<uint16_t> codigosDaSessao();
};
