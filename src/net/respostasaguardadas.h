#pragma once
// The answers one connection waits for: the ticket of every request it sent and, after its
// login frame (which carries no ticket), the login answer. A temporary connection's
// authentication waits for its ticket's answer or for a login refusal, whichever comes first.
// Each is taken once, on the connection that asked; an answer or refusal of any other ticket
// is nobody's.
#include <bitset>
#include <cstdint>

class respostasAguardadas
{
public:
    static constexpr uint16_t kCodigoLogin = 1;

    void pedido(uint16_t ticket) { m_tickets.set(ticket); }
    void login() { m_login = true; }
    void autenticacao(uint16_t ticket);
    // Whether the answer or refusal (`codigo`, `ticket`) was asked for here; from then on it
    // no longer is. The login answer is known by its code alone, and nothing else by that code.
    bool receber(uint16_t codigo, uint16_t ticket);
    // A new connection waits for nothing.
    void limpar();

private:
    std::bitset<65536> m_tickets;
    bool m_login = false;
    int m_autenticacao = -1;  // the authentication's ticket while it waits
};
