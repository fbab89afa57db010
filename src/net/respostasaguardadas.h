#pragma once
// The answers one connection waits for: the ticket of every request it sent, with the code it
// was sent under, and, after its login frame (which carries no ticket), the login answer. A
// temporary connection's authentication waits for its ticket's answer or for a login refusal,
// whichever comes first. Each is taken once, on the connection that asked.
//
// An answer or refusal is taken when its ticket waits here and its code is the request's own
// or one the service answers that request with (an alert of any family is deleted under the
// classic code and answered under its family's). A code no request is sent under and none is
// answered with is taken under any ticket that waits here, which goes on waiting: its handler
// runs under kBilheteNenhum, so no wait takes it for its own. Any other answer, another
// request's code under this ticket among them, is nobody's.
#include <QHash>
#include <cstdint>

class respostasAguardadas
{
public:
    static constexpr uint16_t kCodigoLogin = 1;
    // The ticket a code of no request is handled under: the hub issues 0 to 65534 only.
    static constexpr uint16_t kBilheteNenhum = 0xFFFF;

    enum class destino : uint8_t {
        ninguem,  // not asked for here: passed over unread
        pedido,   // the answer its ticket waited for; the ticket no longer waits
        avulsa,   // a code of no request, under a ticket that waits on
    };

    void pedido(uint16_t codigo, uint16_t ticket) { m_tickets.insert(ticket, codigo); }
    void login() { m_login = true; }
    void autenticacao(uint16_t codigo, uint16_t ticket);
    // Where the answer or refusal (`codigo`, `ticket`) goes. The login answer is known by its
    // code alone, and nothing else by that code. A ticket answered under a code that is no
    // answer of its request keeps waiting for its own answer.
    destino receber(uint16_t codigo, uint16_t ticket);
    // The same, taking nothing: where it would go.
    destino olhar(uint16_t codigo, uint16_t ticket) const;
    // The code of a request that still waits (the first found), 0 when none does.
    uint16_t codigoAguardado() const { return m_tickets.isEmpty() ? 0 : m_tickets.cbegin().value(); }
    // A new connection waits for nothing.
    void limpar();
    // Nothing asked here waits for its answer.
    bool vazia() const { return m_tickets.isEmpty() && !m_login && m_autenticacao < 0; }

private:
    QHash<uint16_t, uint16_t> m_tickets;  // ticket -> the code it was issued for
    bool m_login = false;
    int m_autenticacao = -1;  // the authentication's ticket while it waits
};
