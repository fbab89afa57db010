#pragma once
// Records read on the GUI thread (a fleet's texts) freed on it a few hundred at a time, one
// slice per turn. Freed all at once, here or on a worker, their many small blocks waited in
// glibc's fast lists of the GUI thread's heap, and the next large allocation there (a window's
// first paint, a model's row array) merged them all: tens of ms in one turn. Each slice here
// has its blocks merged in its own turn. From another thread the records are handed over
// as they are (nothing freed there).
#include <QCoreApplication>
#include <QThread>
#include <QVector>
#include <memory>
#include <utility>

#include "base/turnolaco.h"
#include "base/turnoseguinte.h"

class descarteFatiado
{
public:
    template <typename T>
    static void liberar(QVector<T>&& itens)
    {
        if (itens.isEmpty())
            return;
        auto resto = std::make_shared<QVector<T>>(std::exchange(itens, {}));
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            resto.reset();
            return;
        }
        if (QThread::currentThread() != app->thread()) {
            QMetaObject::invokeMethod(app, [resto] { fatia(resto); }, Qt::QueuedConnection);
            return;
        }
        fatia(resto);
    }

    // The small blocks freed so far on this thread's heap merged now, not inside a later
    // large allocation.
    static void fundir();

private:
    static constexpr int kPorVez = 100;
    static constexpr qint64 kTurnoNs = 1000 * 1000;  // of frees: merging them costs about as much again

    template <typename T>
    static void fatia(const std::shared_ptr<QVector<T>>& resto)
    {
        if (!resto->isDetached()) {  // another holder frees them: shrinking would copy them all
            *resto = {};
            return;
        }
        {
            auto turno = turnoLaco::emNs(kTurnoNs);
            do
                resto->resize(std::max(0, resto->size() - kPorVez));  // from the end: nothing moves
            while (!resto->isEmpty() && turno.resta());
            fundir();
        }
        if (resto->isEmpty())
            *resto = {};
        else
            noTurnoSeguinte(QCoreApplication::instance(), [resto] { fatia(resto); });
    }
};
