#pragma once
// The next slice of a long job, left for a later turn of the event loop. A 0 ms single shot is
// a posted call in Qt 5, and every posted call is delivered in the same pass of the loop with
// timers held back until it is idle: chained slices would add up to one long turn. A 1 ms
// timer lets every other source run between them.
#include <QTimer>
#include <utility>

constexpr int kTurnoSeguinteMs = 1;

template <typename Contexto, typename Trabalho>
void noTurnoSeguinte(Contexto* contexto, Trabalho&& trabalho)
{
    QTimer::singleShot(kTurnoSeguinteMs, contexto, std::forward<Trabalho>(trabalho));
}
