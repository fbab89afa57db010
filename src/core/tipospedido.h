#pragma once
// What each request the client sends is, for a window that waits on it: a load (asking what
// the service holds: its time-out says to try again), a change (a save, delete, embark or
// command: its time-out says the service has not confirmed it and may still carry it out), or
// a request the service never answers, or a lookup of what a window shows beside its choice (a
// point's name, a map's picture: a newer choice or view asks again while it is out); no wait
// holds a window on these two.
// One line per code.
#include <QVector>

namespace tiposPedido {
enum tipo { carga, alteracao, semResposta, detalhe };
// The window's wait holds it: one at a time, under its sign.
bool seguraJanela(int codigo);
struct linha {
    int codigo;
    tipo t;
};
// A code the table does not hold is taken as a change: the safe thing to say of it.
tipo de(int codigo);
bool conhece(int codigo);
QVector<int> codigos();
}  // namespace tiposPedido
