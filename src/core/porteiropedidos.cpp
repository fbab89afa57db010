/*
 * Maps each hub to its gate and forwards the dispatcher's notices to it; for a hub without a gate
 * they do nothing. The table does not own the gates, so one must be taken out with definir(conf,
 * nullptr) before it is destroyed.
 */
#include "core/porteiropedidos.h"

#include <QHash>

namespace {
QHash<const cliConf*, porteiroPedidos*>& porteiros()
{
    static QHash<const cliConf*, porteiroPedidos*> p;
    return p;
}
}  // namespace

porteiroPedidos* porteiroPedidos::de(const cliConf* conf)
{
    // An unknown hub gives nullptr and adds no entry.
    return porteiros().value(conf);
}

void porteiroPedidos::definir(const cliConf* conf, porteiroPedidos* p)
{
    if (p)
        porteiros().insert(conf, p);
    else
        porteiros().remove(conf);
}

void porteiroPedidos::aoTratar(const cliConf* conf, uint16_t ticket)
{
    if (porteiroPedidos* p = de(conf))
        p->tratando(ticket);
}

void porteiroPedidos::aoTratada(const cliConf* conf, uint16_t ticket, bool aceita)
{
    if (porteiroPedidos* p = de(conf))
        p->tratada(ticket, aceita);
}

bool porteiroPedidos::aoSuspender(const cliConf* conf, uint16_t ticket)
{
    porteiroPedidos* p = de(conf);
    return p && p->suspensa(ticket);
}

void porteiroPedidos::aoRetomar(const cliConf* conf, uint16_t ticket)
{
    if (porteiroPedidos* p = de(conf))
        p->retomada(ticket);
}
