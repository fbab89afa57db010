#pragma once
// Records the GUI thread made (a fleet's texts) freed by the GUI thread itself, a slice per
// turn, each slice's freed blocks merged within it. Freed on a worker, they would fill the GUI
// thread's fast bins and the next large allocation there would merge them all in one turn.
// Call it on the GUI thread only.
#include <QCoreApplication>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "base/arrumadormemoria.h"
#include "base/turnolaco.h"
#include "base/turnoseguinte.h"

class liberacaoFatiada
{
public:
    template <typename T>
    static void liberar(QVector<T>&& valores)
    {
        if (valores.size() < kPorVez) {
            valores = {};
            return;
        }
        auto resto = std::make_shared<QVector<T>>(std::move(valores));
        valores = {};
        auto passo = std::make_shared<std::function<void()>>();
        *passo = [resto, passo] {
            auto t = turnoLaco::emMs(kFatiaMs);
            while (!resto->isEmpty() && t.resta()) {
                resto->resize(std::max(0, resto->size() - kPorVez));
                arrumadorMemoria::juntarLivres();
            }
            if (resto->isEmpty()) {
                *resto = {};
                *passo = nullptr;  // the timer runs its own copy
                return;
            }
            noTurnoSeguinte(QCoreApplication::instance(), *passo);
        };
        noTurnoSeguinte(QCoreApplication::instance(), *passo);
    }

private:
    static constexpr int kPorVez = 500;
    static constexpr int kFatiaMs = 4;
};
