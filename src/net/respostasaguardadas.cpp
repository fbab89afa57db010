#include "net/respostasaguardadas.h"

namespace {

constexpr int qualquer = -1;  // tied to no request: taken under any waiting ticket

// The codes the service answers a request with besides the request's own, one line per tie:
// answer code -> the request it answers. The login (1) has its own rule.
struct vinculo {
    uint16_t resposta;
    int pedido;
};
constexpr vinculo kVinculos[] = {
    {4, 368},    // the customers, read as the customers' answer
    {105, 386},  // the map picture, read as the picture's answer
    {276, 18},   // RVS alert deleted: every family deletes under the classic code
    {282, 18},   // motorcycle line
    {325, 18},   // trailer line
    {331, 18},   // light cargo line
    {340, 18},   // truck-driver line
    {0, qualquer},
    {13, qualquer},
    {14, qualquer},
    {16, qualquer},
    {28, qualquer},
    {29, qualquer},
    {30, qualquer},
    {31, qualquer},
    {43, qualquer},
    {63, qualquer},
    {65, qualquer},
    {69, qualquer},
    {83, qualquer},
    {84, qualquer},
    {93, qualquer},
    {94, qualquer},
    {95, qualquer},
    {96, qualquer},
    {134, qualquer},  // a TD50 macro list: 363 asks for them and has its own answer
};

}  // namespace

void respostasAguardadas::autenticacao(uint16_t codigo, uint16_t ticket)
{
    pedido(codigo, ticket);
    m_login = true;
    m_autenticacao = ticket;
}

respostasAguardadas::destino respostasAguardadas::olhar(uint16_t codigo, uint16_t ticket) const
{
    if (codigo == kCodigoLogin)
        return m_login ? destino::pedido : destino::ninguem;
    const auto t = m_tickets.constFind(ticket);
    if (t == m_tickets.cend())
        return destino::ninguem;
    bool responde = t.value() == codigo;
    for (const vinculo& v : kVinculos) {
        if (responde)
            break;
        if (v.resposta != codigo)
            continue;
        if (v.pedido == qualquer)
            return destino::avulsa;
        responde = v.pedido == t.value();
    }
    return responde ? destino::pedido : destino::ninguem;
}

respostasAguardadas::destino respostasAguardadas::receber(uint16_t codigo, uint16_t ticket)
{
    const destino d = olhar(codigo, ticket);
    if (d != destino::pedido)
        return d;
    if (codigo == kCodigoLogin) {
        m_login = false;
        if (m_autenticacao >= 0)
            m_tickets.remove(static_cast<uint16_t>(m_autenticacao));
        m_autenticacao = -1;
        return d;
    }
    m_tickets.remove(ticket);
    if (m_autenticacao == ticket) {
        m_login = false;
        m_autenticacao = -1;
    }
    return d;
}

void respostasAguardadas::limpar()
{
    m_tickets.clear();
    m_login = false;
    m_autenticacao = -1;
}
