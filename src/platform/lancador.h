#pragma once
// The one place where the client starts another program: desktop openers, browsers, the
// desktop's questions and the web engine's probe all start here.
//
// The client is a large process with many threads: a fork copies its page tables and then
// makes every page it writes pay a copy-on-write fault while the child lives, which stalls the
// map and the grid for seconds at fleet scale. So a program is started with posix_spawn in its
// vfork form: the child shares the client's memory only until it runs the new program, and
// nothing is copied. The spawn runs on a thread of its own, never through a shell, with the
// arguments as a list; the new program gets standard input from /dev/null and no descriptor
// of the client's but its standard output and error, and its own session unless asked
// otherwise, so it outlives the client and a terminal's Ctrl+C does not reach it.
//
// What it says comes back through the event loop of the thread that asked (the GUI thread):
// `iniciou` once with whether a process started, then `terminou` when it ends, each only while
// `contexto` lives. Every process started here is reaped when it ends, listened to or not.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace lancador {

enum class saida {
    herdada,     // the client's own standard output and error
    capturada,   // standard output kept for `terminou`, standard error discarded
    comErros,    // standard output and error kept together
};

struct pedido {
    QString programa;  // a path, or a name looked up in PATH when asked
    QStringList argumentos;
    saida modo = saida::herdada;
    bool sessaoPropria = true;
};

struct inicio {
    bool iniciou = false;
    int erro = 0;       // errno of a start that failed
    qint64 pid = -1;
    QString texto() const;  // what went wrong, for a box or the log
};

struct fim {
    bool normal = false;  // exited (not killed by a signal)
    int codigo = -1;      // its exit status, when normal
    int sinal = 0;        // the signal that ended it, when not
    QByteArray saida;     // what it wrote, when kept
    bool ok() const { return normal && codigo == 0; }
};

void iniciar(const pedido& p, QObject* contexto, std::function<void(const inicio&)> iniciou,
             std::function<void(const fim&)> terminou = {});

// Ends a process started here that still runs (a question past its bound); false when it
// is not one of ours or has already ended.
bool encerrar(qint64 pid);

// How many processes started here still run (for tests and benchmarks).
int emExecucao();

// An object of the GUI thread that lives for the whole run: the context of what is heard
// about a process whoever asked for it is gone.
QObject* centro();

}  // namespace lancador
