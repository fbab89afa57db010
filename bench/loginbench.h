#pragma once
// Shared by the benchmarks: a login against a simulator running in a thread of its own, so the
// longest event-loop stall measured is the client's alone (the in-process simulator builds each
// answer of the chain in one step of the same loop).
#include <QElapsedTimer>
#include <QThread>

#include "../tests/support/clienteheadless.h"
#include "medidas.h"
#include "simservidor.h"

struct medidaLogin {
    bool ok = false;
    double cadeia = 0;      // login answer to the end of the chain, ms
    double travamento = 0;  // longest stall over the same span, ms
};

// The simulator in a thread of its own for as long as this lives.
class servicoAParte
{
public:
    explicit servicoAParte(const simConfig& cfg) : servico(new simServidor(cfg))
    {
        servico->moveToThread(&hilo);
        hilo.start();
        QMetaObject::invokeMethod(
            servico, [this] { servico->escutar(0), m_porta = servico->porta(); }, Qt::BlockingQueuedConnection);
    }
    ~servicoAParte()
    {
        QMetaObject::invokeMethod(servico, [s = servico] { delete s; }, Qt::BlockingQueuedConnection);
        hilo.quit();
        hilo.wait();
    }
    quint16 porta() const { return m_porta; }

private:
    QThread hilo;
    simServidor* servico;
    quint16 m_porta = 0;
};

inline medidaLogin loginComServicoAParte(const simConfig& cfg)
{
    servicoAParte servico(cfg);
    medidaLogin m;
    clienteHeadless cliente(servico.porta());
    vigiaTravamento vigia;
    QElapsedTimer relogio;
    QObject::connect(cliente.cmds, &comandos::loginAceito, [&] {
        relogio.start();
        vigia.iniciar();
    });
    QObject::connect(cliente.cmds, &comandos::iniciarSegundaConexao, [&] {
        m.travamento = vigia.parar();
        m.cadeia = ms(relogio);
    });
    m.ok = cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000);
    return m;
}
