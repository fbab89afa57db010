#pragma once
// A finished store's SQLite database closed on a worker thread. Closing a big in-memory
// database gives all its pages back to the system in one go (tens of ms at fleet scale), too
// long for one turn of the event loop; the next store is ready at once meanwhile.
#include <QSqlDatabase>

class descarteBase
{
public:
    // Takes the connection's database over and closes it apart; false when it could not be
    // taken (the connection then closes as usual, where it is). Every statement of the
    // connection must be gone; the connection is left closed.
    static bool descartar(QSqlDatabase& conexao);
    // Returns once every database handed over is closed (at exit, and for tests).
    static void esperar();
    static int pendentes();   // handed over, not yet closed
    static int fechadas();    // closed apart since the program started
};
