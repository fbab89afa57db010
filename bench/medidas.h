#pragma once
// Shared by the benchmarks: sizes from the environment, elapsed times, the simulated fleet.
#include <QElapsedTimer>
#include <QtGlobal>

#include "simservidor.h"

// A size set in the environment for a quick run (VEICULOS=2000 bench_login), else `padrao`.
inline int tamanho(const char* variavel, int padrao)
{
    const int n = qEnvironmentVariableIntValue(variavel);
    return n > 0 ? n : padrao;
}

inline double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The best time of `rodadas` runs of `f`, in ms: a busy machine only slows a run down.
template <class F>
double melhorTempo(int rodadas, F&& f)
{
    double m = 1e12;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        m = m < ms(t) ? m : ms(t);
    }
    return m;
}

// A simulated fleet of that size that keeps no record of the frames it receives.
inline simConfig frotaDeBench(int veiculos, int ocorrencias)
{
    simConfig cfg;
    cfg.veiculos = veiculos;
    cfg.ocorrenciasPendentes = ocorrencias;
    cfg.gravarRecebidos = false;
    return cfg;
}

#include <QTimer>
#include <algorithm>
#include <ctime>

// The longest gap between two ticks of a 10 ms timer while an action runs: how long the
// operator would find the window frozen.
struct vigiaTravamento {
    QTimer tique;
    QElapsedTimer desde;
    double maior = 0;
    vigiaTravamento()
    {
        tique.setInterval(10);
        tique.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tique, &QTimer::timeout, [this] {
            maior = std::max(maior, ms(desde));
            desde.start();
        });
    }
    void iniciar()
    {
        maior = 0;
        desde.start();
        tique.start();
    }
    // Counts the gap up to now, so an action that never returned to the loop shows whole.
    double parar()
    {
        maior = std::max(maior, ms(desde));
        tique.stop();
        return maior;
    }
};

// The longest slice of GUI-thread work while an action runs: the GUI thread's own CPU time
// between two ticks of a 10 ms timer. What the machine's other work adds (the thread ready
// without a core) is not in it, so it reads the same on a loaded machine.
struct vigiaFatia {
    QTimer tique;
    double ultima = 0;
    double maior = 0;
    static double cpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    vigiaFatia()
    {
        tique.setInterval(10);
        tique.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tique, &QTimer::timeout, [this] { marcar(); });
    }
    void iniciar()
    {
        maior = 0;
        ultima = cpuMs();
        tique.start();
    }
    void marcar()
    {
        const double agora = cpuMs();
        maior = std::max(maior, agora - ultima);
        ultima = agora;
    }
    // Counts the slice up to now, so an action that never returned to the loop shows whole.
    double parar()
    {
        marcar();
        tique.stop();
        return maior;
    }
};
