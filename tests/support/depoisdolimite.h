#pragma once
// A bound a test shortened has passed, and what its end sets off has run. A marker timer started
// now, longer than the bound, fires after it (timers fire in the order they are due, however
// late the loop is), and a few turns after it let what the bound's end says a turn later (its
// box) come. A wait that must see nothing happen: its window is the bound's, not a guess.
#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

inline bool depoisDoLimite(int limiteMs)
{
    QTimer marco;
    marco.setSingleShot(true);
    bool passou = false;
    QObject::connect(&marco, &QTimer::timeout, [&passou] { passou = true; });
    marco.start(4 * limiteMs);
    if (!QTest::qWaitFor([&passou] { return passou; }, kEspera))
        return false;
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return true;
}
