#pragma once
// A main connection to a simulator of its own, without logging in, with a recording presenter;
// for tests of single requests and answers.
#include <memory>

#include "apresentadorgravador.h"
#include "clienteheadless.h"
#include "simservidor.h"

struct conexaoSim {
    simServidor sim;
    clienteHeadless cliente;
    apresentadorGravador* caixas;
    explicit conexaoSim(const simConfig& cfg = simConfig()) : sim(cfg), cliente((sim.escutar(0), sim.porta()))
    {
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        cliente.conf.setApresentador(std::move(a));
        cliente.principal->setServPorta(QStringLiteral("127.0.0.1"), sim.porta());
        if (!cliente.principal->conectar())
            qFatal("no connection");
    }
    // An answer on the connection, as if its request had gone out with that ticket.
    void responder(uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
    {
        cliente.principal->aguardarResposta(codigo, ticket);
        sim.responder(sim.conexoes().first(), codigo, ticket, corpo);
    }
    // The next request frame, or an empty one when none comes (silencio() waits for none).
    simQuadro pedido()
    {
        const int antes = sim.recebidos().size();
        if (!sim.esperarQuadro([&](const simQuadro&) { return sim.recebidos().size() > antes; }, kEspera))
            return simQuadro();
        return sim.recebidos().last();
    }
    // True when no frame arrives within `ms`: a check that nothing is sent, which has no event
    // to wait for. A busy machine can only make it miss a late frame, never fail a sound run.
    bool silencio(int ms = 200)
    {
        const int antes = sim.recebidos().size();
        return !sim.esperarQuadro([&](const simQuadro&) { return sim.recebidos().size() > antes; }, ms);
    }
    // Every recorded request of that code, in arrival order.
    QList<simQuadro> pedidos(uint16_t codigo) const
    {
        QList<simQuadro> r;
        for (const simQuadro& q : sim.recebidos())
            if (q.tipo == 'C' && q.codigo == codigo)
                r << q;
        return r;
    }
    // Waits until `quantos` requests of that code have arrived.
    bool esperarPedidos(uint16_t codigo, int quantos)
    {
        return sim.esperarQuadro([&](const simQuadro&) { return pedidos(codigo).size() >= quantos; }, kEspera);
    }
    // The first recorded request of that code (waiting for it), or an empty one.
    simQuadro pedido(uint16_t codigo)
    {
        simQuadro achado;
        sim.esperarQuadro([&](const simQuadro& q) {
            if (q.tipo != 'C' || q.codigo != codigo)
                return false;
            achado = q;
            return true;
        }, kEspera);
        return achado;
    }
};
