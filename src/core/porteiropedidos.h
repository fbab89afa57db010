#pragma once
// The gate every request of a window passes on its way out (tcpClient asks it before a ticket
// is taken and tells it the ticket after), and that hears from the dispatcher when each answer,
// refusal or unreadable answer has been handled. The windows' side lives in src/ui/common
// (esperaPedido): one wait per window, so that no window sends outside it. One gate per hub,
// set once by the main window; without one (no windows), every request goes.
#include <QtGlobal>
#include <cstdint>
#include <functional>

class QByteArray;
class QObject;
class cliConf;

class porteiroPedidos
{
public:
    virtual ~porteiroPedidos() = default;
    // False: the requester's window already waits on a request begun in an earlier turn, and
    // this one is not sent (no ticket, nothing written).
    virtual bool admitir(QObject* solicitante, int codigo) = 0;
    // As admitir, with the request's values as they will be written (`corpo`, without the
    // header): a gate may refuse one the same as a request still out.
    virtual bool admitirQuadro(QObject* solicitante, int codigo, const QByteArray& corpo)
    {
        Q_UNUSED(corpo) return admitir(solicitante, codigo);
    }
    // The request went out under `ticket`.
    virtual void enviado(QObject* solicitante, uint16_t ticket, int codigo) = 0;
    // Asked once the request is built under `ticket`, before it is written: true when it is to
    // go only after what its window waits on is answered (a list asked again beside a change),
    // and the gate calls `enviar` then (or drops it with the session). enviado() is told either
    // way.
    virtual bool segurar(QObject* solicitante, uint16_t ticket, int codigo, std::function<void()> enviar)
    {
        Q_UNUSED(solicitante) Q_UNUSED(ticket) Q_UNUSED(codigo) Q_UNUSED(enviar) return false;
    }
    // The dispatcher is about to handle the answer to `ticket` (what its handler sends in turn
    // joins that ticket's wait), then has handled it: accepted, or refused / not read.
    virtual void tratando(uint16_t ticket) = 0;
    virtual void tratada(uint16_t ticket, bool aceita) = 0;
    // The handling of `ticket` stops in the middle (a long answer's read goes back to the event
    // loop) and goes on later: meanwhile nothing sent joins its wait. True when it was being
    // handled; then `retomada` follows as it goes on.
    virtual bool suspensa(uint16_t ticket) { Q_UNUSED(ticket); return false; }
    virtual void retomada(uint16_t ticket) { Q_UNUSED(ticket); }
    // The window of `ticket` was closed while it waited: its answer reaches no window (the
    // hub gives it no requester) and its refusal is only logged.
    virtual bool descartado(uint16_t ticket) const = 0;
    // The requester such an answer reads as: no window's, and not the session's own (a window
    // that takes an answer of no requester as the session's must not take it either).
    virtual QObject* semDestino() = 0;

    // The gate of the hub `conf`; nullptr when it has none.
    static porteiroPedidos* de(const cliConf* conf);
    static void definir(const cliConf* conf, porteiroPedidos* p);  // nullptr takes it away

    // The dispatcher's notices, for the gate of `conf` when there is one.
    static void aoTratar(const cliConf* conf, uint16_t ticket);
    static void aoTratada(const cliConf* conf, uint16_t ticket, bool aceita);
    static bool aoSuspender(const cliConf* conf, uint16_t ticket);
    static void aoRetomar(const cliConf* conf, uint16_t ticket);
};
