#include "store/descartebase.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>
#include <QSqlError>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {

// The jobs handed over: they start after the turn that handed them over, which is busy
// enough (a worker freeing memory holds the allocator's lock now and then), and are
// waited for when the program ends, so none outlives it.
struct fila {
    std::mutex trava;
    std::condition_variable livre;
    int pendentes = 0;
    std::vector<std::function<void()>> aguardando;
    bool marcada = false;  // a start is posted to the event loop
    std::atomic<int> fechadas{0};
    ~fila() { esperar(); }
    void iniciar()
    {
        std::vector<std::function<void()>> trabalhos;
        {
            std::lock_guard<std::mutex> l(trava);
            trabalhos.swap(aguardando);
            marcada = false;
        }
        if (trabalhos.empty())
            return;
        std::thread([this, trabalhos = std::move(trabalhos)]() mutable {
            for (auto& t : trabalhos) {
                t();
                t = nullptr;  // what it held goes here too
            }
            std::lock_guard<std::mutex> l(trava);
            pendentes -= int(trabalhos.size());
            livre.notify_all();  // under the lock: the waiter may destroy the queue right after
        }).detach();
    }
    void esperar()
    {
        iniciar();
        std::unique_lock<std::mutex> l(trava);
        livre.wait(l, [this] { return pendentes == 0; });
    }
};

fila& aFila()
{
    static fila f;
    return f;
}

}  // namespace

bool descarteBase::descartar(QSqlDatabase& conexao)
{
    // A handle used by two threads needs SQLite's own locking.
    if (!conexao.isOpen() || !conexao.driver() || sqlite3_threadsafe() == 0)
        return false;
    const QVariant v = conexao.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* base = *static_cast<sqlite3* const*>(v.constData());
    if (!base)
        return false;
    // A statement of our own keeps the database alive through the driver's close: the driver
    // then lets go of the handle (its close refused: "unable to close due to unfinalized
    // statements") or leaves it to be freed with the last statement.
    sqlite3_stmt* retencao = nullptr;
    if (sqlite3_prepare_v2(base, "SELECT 1", -1, &retencao, nullptr) != SQLITE_OK || !retencao)
        return false;
    conexao.close();
    const QVariant depois = conexao.driver()->handle();
    if (conexao.isOpen() || (depois.isValid() && *static_cast<sqlite3* const*>(depois.constData()))) {
        // The driver kept the handle: it closes it itself, as usual.
        sqlite3_finalize(retencao);
        return false;
    }
    const QSqlError erro = conexao.lastError();
    // Refused: the handle is still open and ours to close. Otherwise the statement frees it;
    // closing it again would free it twice.
    const bool fechar = erro.type() == QSqlError::ConnectionError
                        && erro.nativeErrorCode() == QString::number(SQLITE_BUSY);
    aParte([base, retencao, fechar] {
        sqlite3_finalize(retencao);
        if (fechar)
            sqlite3_close(base);
        aFila().fechadas.fetch_add(1);
    });
    return true;
}

void descarteBase::aParte(std::function<void()> trabalho)
{
    fila& f = aFila();
    bool marcar = false;
    {
        std::lock_guard<std::mutex> l(f.trava);
        ++f.pendentes;
        f.aguardando.push_back(std::move(trabalho));
        marcar = !f.marcada;
        f.marcada = true;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!marcar)
        return;
    if (app && QThread::currentThread() == app->thread())
        QTimer::singleShot(0, app, [] { aFila().iniciar(); });
    else
        f.iniciar();  // no loop to wait for
}

void descarteBase::esperar()
{
    aFila().esperar();
}

int descarteBase::pendentes()
{
    fila& f = aFila();
    std::lock_guard<std::mutex> l(f.trava);
    return f.pendentes;
}

int descarteBase::fechadas()
{
    return aFila().fechadas.load();
}
