#pragma once
// Runs `f` on the first modal dialog of class T from inside its own loop, however late it opens
// (some open only once a service's answer is read): a timer looks for it at every turn of
// whichever loop runs, the dialog's own included, and goes once it found it.
#include <QApplication>
#include <QTimer>
#include <functional>

template <class T>
void noModal(std::function<void(T*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            f(d);
        }
    });
    t->start();
}
