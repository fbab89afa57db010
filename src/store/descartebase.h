#pragma once
// A finished store's SQLite database closed on a worker thread. Closing a big in-memory
// database gives all its pages back to the system in one go (tens of ms at fleet scale), too
// long for one turn of the event loop; the next store is ready at once meanwhile.
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include <type_traits>

class descarteBase
{
public:
    // Takes the connection's database over and closes it apart; false when it could not be
    // taken (the connection then closes as usual, where it is). Every statement of the
    // connection must be gone; the connection is left closed.
    static bool descartar(QSqlDatabase& conexao);
    // What else a session leaves behind at fleet size, freed on the worker too. Only values
    // that any thread may free (strings, dates, containers of them), never a widget or pixmap.
    template <typename T>
    static void liberar(T&& valor)
    {
        auto guardado = std::make_shared<std::decay_t<T>>(std::forward<T>(valor));
        aParte([guardado]() mutable { guardado.reset(); });
    }
    // Returns once everything handed over is closed or freed (at exit, and for tests).
    static void esperar();
    static int pendentes();   // handed over, not yet closed or freed
    static int fechadas();    // closed apart since the program started

private:
    static void aParte(std::function<void()> trabalho);
};
