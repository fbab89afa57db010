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

inline medidaLogin loginComServicoAParte(const simConfig& cfg)
{
    QThread hilo;
    auto* servico = new simServidor(cfg);
    servico->moveToThread(&hilo);
    hilo.start();
    quint16 porta = 0;
    QMetaObject::invokeMethod(
        servico, [&] { servico->escutar(0), porta = servico->porta(); }, Qt::BlockingQueuedConnection);
    medidaLogin m;
    {
        clienteHeadless cliente(porta);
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
    }
    QMetaObject::invokeMethod(servico, [servico] { delete servico; }, Qt::BlockingQueuedConnection);
    hilo.quit();
    hilo.wait();
    return m;
}
