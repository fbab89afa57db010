#include "net/respostasaguardadas.h"

bool respostasAguardadas::receber(uint16_t codigo, uint16_t ticket)
{
    if (codigo == kCodigoLogin) {
        const bool aguardado = m_login;
        m_login = false;
        return aguardado;
    }
    if (!m_tickets.test(ticket))
        return false;
    m_tickets.reset(ticket);
    return true;
}

void respostasAguardadas::limpar()
{
    m_tickets.reset();
    m_login = false;
}
