#include "net/respostasaguardadas.h"

void respostasAguardadas::autenticacao(uint16_t ticket)
{
    pedido(ticket);
    m_login = true;
    m_autenticacao = ticket;
}

bool respostasAguardadas::receber(uint16_t codigo, uint16_t ticket)
{
    if (codigo == kCodigoLogin) {
        if (!m_login)
            return false;
        m_login = false;
        if (m_autenticacao >= 0)
            m_tickets.reset(static_cast<size_t>(m_autenticacao));
        m_autenticacao = -1;
        return true;
    }
    if (!m_tickets.test(ticket))
        return false;
    m_tickets.reset(ticket);
    if (m_autenticacao == ticket) {
        m_login = false;
        m_autenticacao = -1;
    }
    return true;
}

void respostasAguardadas::limpar()
{
    m_tickets.reset();
    m_login = false;
    m_autenticacao = -1;
}
