/*
 * Joins the answers of a request's parts in the order they arrive. The tickets of one request
 * share a pedido, so a part dropped by descartar() silences the others through its flag.
 */
#include "net/juncaopartes.h"

void juncaoPartes::abrir(const QList<uint16_t>& tickets)
{
    auto p = std::make_shared<pedido>();
    for (uint16_t t : tickets) {
        m_porTicket.insert(t, p);  // a ticket taken again leaves its old request
        ++p->faltam;
    }
}

bool juncaoPartes::juntar(uint16_t ticket, const QString& lista, QString* todas)
{
    const std::shared_ptr<pedido> p = m_porTicket.take(ticket);
    if (!p) {
        *todas = lista;
        return true;
    }
    if (p->descartado)
        return false;
    // An empty list adds no comma but still counts as an answer.
    if (!lista.isEmpty())
        p->lista += (p->lista.isEmpty() ? QString() : QStringLiteral(",")) + lista;
    if (--p->faltam > 0)
        return false;
    *todas = p->lista;
    return true;
}

void juncaoPartes::descartar(uint16_t ticket)
{
    if (const std::shared_ptr<pedido> p = m_porTicket.take(ticket))
        p->descartado = true;
}
