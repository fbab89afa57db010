#pragma once
// The embedded web engine (Qt WebEngine, a Chromium inside this process) and what it needs to
// start. When it cannot start it ends the whole program, with no error to catch: as root,
// where Chromium refuses to run with its sandbox on; or without its helper process, its files
// or a display. So:
// - the switches it starts with (QTWEBENGINE_CHROMIUM_FLAGS) turn the sandbox off when, and
//   only when, the program runs as root, beside those the environment and the proxy give;
// - before the first web view of a run, the same program is started as a probe that brings
//   the engine up on an empty page and says whether it loaded; a web view is made only after
//   the probe said yes, and the operator is told when it said no, while the session goes on.
#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

namespace motorWeb {

// The argument that makes a run of this program the probe.
constexpr const char* kArgumentoSonda = "--sondar-motor-web";

// The engine's switches: those `ambiente` holds, then `proxy`'s, then "--no-sandbox" when
// `root`; none twice.
QByteArray switches(const QByteArray& ambiente, const QByteArray& proxy, bool root);

// Sets QTWEBENGINE_CHROMIUM_FLAGS from the environment's, `proxy` and whether this process
// runs as root. Call before the application object. True when the sandbox is off for root.
bool preparar(const QByteArray& proxy = QByteArray());

// First thing in main, before any application object: when this run is the probe, runs it
// and gives its exit code; otherwise -1, and from then on this program can probe itself (a
// program that never calls it makes its web views without a probe).
int executarSonda(int argc, char** argv);

// `pronto` runs from the event loop, only while `contexto` lives, once whether the engine
// starts is known: the probe runs once a run, at the first call; `detalhe` says why not.
void quandoPronto(QObject* contexto, std::function<void(bool disponivel, const QString& detalhe)> pronto);

// Forgets what the probe said: the next call probes again (tests).
void esquecer();

}  // namespace motorWeb
