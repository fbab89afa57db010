#pragma once
// The headless client against a simulator of its own, with helpers to push events and wait
// for the client's acknowledgements.
#include <QStringList>

#include "clienteheadless.h"
#include "simservidor.h"

struct sessaoSim {
    simServidor sim;
    clienteHeadless cliente;
    QStringList passos;  // "step/total text" of every progress step

    explicit sessaoSim(const simConfig& cfg = simConfig())
        : sim(cfg), cliente((sim.escutar(0), sim.porta()))
    {
        QObject::connect(cliente.cmds, &comandos::loginProgresso, cliente.raiz.get(),
                         [this](int passo, int total, const QString& texto) {
                             passos << QStringLiteral("%1/%2 %3").arg(passo).arg(total).arg(texto);
                         });
    }
    // Waits for the client's acknowledgement ('A') or refusal ('N') of an event.
    bool confirmado(uint16_t codigo, uint16_t ticket, char tipo = 'A')
    {
        return sim.esperarQuadro([&](const simQuadro& q) {
            return q.conexao == sim.conexaoEventos() && q.tipo == tipo && q.codigo == codigo
                   && q.ticket == ticket;
        });
    }
    void evento(uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
    {
        sim.enviarEvento(sim.conexaoEventos(), codigo, ticket, corpo);
    }
    // An answer on the main connection, as if its request had gone out with that ticket.
    void responder(uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
    {
        cliente.principal->aguardarResposta(codigo, ticket);
        sim.responder(sim.conexaoPrincipal(), codigo, ticket, corpo);
    }
    // The same, handled before the call returns (false on time-out).
    template <class F>
    bool resposta(uint16_t codigo, const QByteArray& corpo, F pronto)
    {
        responder(codigo, 0, corpo);
        return clienteHeadless::esperar(pronto, kEspera);
    }
};
