#pragma once
// The answers one connection waits for: the ticket of every request it sent, with the code it
// was sent under, and, after its login frame (which carries no ticket), the login answer. A
// temporary connection's authentication waits for its ticket's answer or for a login refusal,
// whichever comes first. Each is taken once, on the connection that asked; an answer or refusal
// of any other ticket, or of its ticket under another code, is nobody's.
#include <QHash>
#include <cstdint>

class respostasAguardadas
{
public:
    static constexpr uint16_t kCodigoLogin = 1;

    void pedido(uint16_t codigo, uint16_t ticket) { m_tickets.insert(ticket, codigo); }
    void login() { m_login = true; }
    void autenticacao(uint16_t codigo, uint16_t ticket);
    // Whether the answer or refusal (`codigo`, `ticket`) was asked for here; from then on it
    // no longer is. The login answer is known by its code alone, and nothing else by that code.
    // A ticket answered under another code keeps waiting for its own answer.
    bool receber(uint16_t codigo, uint16_t ticket);
    // A new connection waits for nothing.
    void limpar();
    // Nothing asked here waits for its answer.
    bool vazia() const { return m_tickets.isEmpty() && !m_login && m_autenticacao < 0; }

private:
    QHash<uint16_t, uint16_t> m_tickets;  // ticket -> the code it was issued for
    bool m_login = false;
    int m_autenticacao = -1;  // the authentication's ticket while it waits
};
