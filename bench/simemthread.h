#pragma once
// The simulator in a thread of its own, so that what a benchmark measures is the client's
// thread alone. Its counters are written in that thread only; the acknowledgement count is
// read from the client's.
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <vector>

#include "medidas.h"
#include "simservidor.h"

// One clock for both threads.
inline QElapsedTimer& relogioBench()
{
    static QElapsedTimer r;
    if (!r.isValid())
        r.start();
    return r;
}

class simEmThread
{
public:
    simEmThread(int ocorrenciasPorDez, int veiculos, int ocorrencias)
    {
        simConfig cfg = frotaDeBench(veiculos, ocorrencias);
        cfg.mensagemLogin.clear();
        cfg.ocorrenciasPorDez = ocorrenciasPorDez;
        sim = new simServidor(cfg);
        sim->moveToThread(&m_thread);
        m_thread.start();
        envio.assign(65536, 0);
        relogioBench();
        naThread([this] {
            sim->escutar(0);
            porta = sim->porta();
            QObject::connect(sim, &simServidor::eventosEscritos, sim, [this](uint16_t primeiro, int n) {
                const qint64 agora = relogioBench().nsecsElapsed();
                for (int k = 0; k < n; ++k)
                    envio[uint16_t(primeiro + k)] = agora;
            });
            QObject::connect(sim, &simServidor::quadroRecebido, sim, [this](const simQuadro& q) {
                if (q.tipo != 'A' || q.conexao != sim->conexaoEventos())
                    return;
                ++confirmados;
                if (medirLatencia && envio[q.ticket] > 0)
                    latencias.push_back(relogioBench().nsecsElapsed() - envio[q.ticket]);
            });
        });
    }
    ~simEmThread()
    {
        naThread([this] { delete sim; });
        m_thread.quit();
        m_thread.wait();
    }
    simEmThread(const simEmThread&) = delete;
    simEmThread& operator=(const simEmThread&) = delete;

    template <class F>
    void naThread(F f)
    {
        QMetaObject::invokeMethod(sim, f, Qt::BlockingQueuedConnection);
    }
    int enviados()
    {
        int n = 0;
        naThread([&] { n = sim->eventosEnviados(); });
        return n;
    }
    void parar()
    {
        naThread([this] { sim->pararEventos(); });
    }

    simServidor* sim;
    quint16 porta = 0;
    std::atomic<int> confirmados{0};
    bool medirLatencia = false;         // sim thread
    std::vector<qint64> latencias;      // sim thread, read after a blocking call
    std::vector<qint64> envio;          // ticket -> time sent

private:
    QThread m_thread;
};
