#include "net/respostasaguardadas.h"

void respostasAguardadas::autenticacao(uint16_t codigo, uint16_t ticket)
{
    pedido(codigo, ticket);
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
            m_tickets.remove(static_cast<uint16_t>(m_autenticacao));
        m_autenticacao = -1;
        return true;
    }
    const auto t = m_tickets.constFind(ticket);
    if (t == m_tickets.cend() || t.value() != codigo)
        return false;
    m_tickets.erase(t);
    if (m_autenticacao == ticket) {
        m_login = false;
        m_autenticacao = -1;
    }
    return true;
}

void respostasAguardadas::limpar()
{
    m_tickets.clear();
    m_login = false;
    m_autenticacao = -1;
}
