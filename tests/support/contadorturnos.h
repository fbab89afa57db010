#pragma once
// Counts passes of the event loop while a long job runs: a timer that keeps firing shows the
// job left the loop free between its slices. Reads as the count it holds.
#include <QObject>
#include <QTimer>

class contadorTurnos
{
public:
    explicit contadorTurnos(int intervaloMs = 0)
    {
        relogio.setInterval(intervaloMs);
        QObject::connect(&relogio, &QTimer::timeout, [this] { ++batidas; });
        relogio.start();
    }
    operator int() const { return batidas; }
    contadorTurnos& operator=(int n)
    {
        batidas = n;
        return *this;
    }

private:
    int batidas = 0;
    QTimer relogio;
};
