#pragma once
// What set off the work running now on the GUI thread: the operator's own input (a click, a
// key, a shortcut, a menu entry) or work going on by itself (a timer, a queued call, a
// connection's read). Each input the application delivers gets the next number; a timer, a
// queued call or a socket's notice that starts work takes it back to 0. A wait nested in the
// work (a connection being made, a box) lets other work run inside it: what runs after it
// reads as the last thing set off there.
//
// The session's end is the one place it is asked (tcpClient::trabalhoDaSessaoEncerrada): what a
// session that is over still asks by itself fails in silence, the operator's own asking since
// is told as before.
#include <QtGlobal>

class entradaOperador
{
public:
    // Watches the application's events from now on; once per application, from its thread.
    static void instalar();
    // The number of the input that set off what runs now; 0 when no input of the operator did.
    static quint64 atual();
    // The number of the operator's latest input (0 before any).
    static quint64 ultima();
};
