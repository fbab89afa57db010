#pragma once
// A bound shortened for the one wait a test lets run out: set once that wait is seen under way,
// given back when the guard goes (the row's end, or a failed check that ends it early), so a
// window the next row or test reuses waits under its own bound again.
#include <QPointer>
#include <QTest>

#include "esperas.h"
#include "ui/common/esperaresposta.h"

template <class T>
class limiteCurto
{
public:
    limiteCurto(T* alvo, int ms, int devolver) : m_alvo(alvo), m_devolver(devolver) { alvo->setLimiteMs(ms); }
    ~limiteCurto()
    {
        if (m_alvo)
            m_alvo->setLimiteMs(m_devolver);
    }
    limiteCurto(const limiteCurto&) = delete;
    limiteCurto& operator=(const limiteCurto&) = delete;

private:
    QPointer<T> m_alvo;
    const int m_devolver;
};

// Runs out the wait `e` is in at once (a bound of 40 ms, given back after): true once it ended.
template <class T>
bool esgotarNaHora(T* e)
{
    const limiteCurto<T> curto(e, 40, esperaResposta::kLimiteMs);
    return QTest::qWaitFor([e] { return !e->ativa(); }, kEspera);
}
