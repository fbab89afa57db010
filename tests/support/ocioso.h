#pragma once
// Waits until the client and the simulator have nothing in flight on the request connections:
// every request read and answered, every answer read and handled, and whatever those answers
// asked for in turn; and no window is still filling a list in slices (cargaFatiada). A
// condition, not a time window, so a loaded machine only makes it slower.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QThread>
#include <sys/ioctl.h>

#include "base/cargafatiada.h"
#include "esperas.h"
#include "net/tcpclient.h"
#include "simservidor.h"

namespace ocioso {

// Nothing unread or unwritten on the client's request connections (events left out).
inline bool clienteParado(const QObject* raiz)
{
    // Connections are the root's own children: a whole-tree search would walk every window
    // the session made, and at fleet scale that costs more than the poll interval.
    for (const tcpClient* t : raiz->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (t->getTipo() == tcpClient::eventos || t->state() != QAbstractSocket::ConnectedState)
            continue;
        int noSistema = 0;
        if (::ioctl(int(t->socketDescriptor()), FIONREAD, &noSistema) != 0)
            noSistema = 0;
        if (t->porTratar() > 0 || t->bytesToWrite() > 0 || noSistema > 0)
            return false;
    }
    return true;
}

// Every byte each request connection sent has reached the other end, both ways. On a busy
// machine the system may hand loopback bytes over late: until then neither end sees them.
inline bool nadaACaminho(const simServidor& sim, const QObject* raiz)
{
    for (const tcpClient* t : raiz->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
        if (t->getTipo() != tcpClient::eventos && t->state() == QAbstractSocket::ConnectedState
            && !sim.emDia(t->localPort(), t->bytesEnviados(), t->bytesChegados()))
            return false;
    return true;
}

// True once both sides and the loads stayed still over three polls in a row, `passo` run
// before each; false after `ms`.
template <class Passo>
bool seguido(const simServidor& sim, const QObject* raiz, int ms, Passo passo)
{
    QElapsedTimer relogio;
    relogio.start();
    int seguidos = 0;
    while (relogio.elapsed() < ms) {
        passo();
        if (sim.ocioso() && clienteParado(raiz) && nadaACaminho(sim, raiz) && !cargaFatiada::emCurso())
            ++seguidos;
        else
            seguidos = 0;
        if (seguidos >= 3)
            return true;
    }
    return false;
}

}  // namespace ocioso

// `raiz` owns the client's connections (the main window, or the headless client's root).
// True once both sides and the loads stayed still over a few turns of the event loop, false
// after `ms`.
inline bool esperarOcioso(const simServidor& sim, const QObject* raiz, int ms = kEspera)
{
    // A poll step, not a window: the loop ends on the condition, so a slow machine only makes
    // it take longer.
    if (ocioso::seguido(sim, raiz, ms, [] { QTest::qWait(10); }))
        return true;
    // Says which side was still busy, for the failed check that follows.
    qInfo().noquote() << QStringLiteral("not idle after %1 ms: simulator %2, client %3%4, %5 sliced loads")
                             .arg(ms)
                             .arg(sim.ocioso() ? QStringLiteral("idle") : QStringLiteral("busy"))
                             .arg(ocioso::clienteParado(raiz) ? QStringLiteral("idle") : QStringLiteral("busy"))
                             .arg(ocioso::nadaACaminho(sim, raiz) ? QString() : QStringLiteral(", bytes on their way"))
                             .arg(cargaFatiada::quantas());
    return false;
}

// As esperarOcioso, polled at each turn of the loop rather than every 10 ms: the action walks
// wait thousands of times.
inline bool esperarOciosoNaVolta(const simServidor& sim, const QObject* raiz)
{
    const auto volta = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(500);
    };
    return ocioso::seguido(sim, raiz, kEspera, volta) || esperarOcioso(sim, raiz);
}
