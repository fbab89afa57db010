#pragma once
// The answers a walk holds, released a round at a time.
#include <QList>
#include <QString>
#include <algorithm>

#include "simservidor.h"

// Answers every request the simulator holds now, the first refused with `recusar` when given
// (which is then spent), in reverse order when `inverso`; each code is held again after.
// Returns what it answered.
inline QList<simQuadro> responderRetidos(simServidor& sim, QString& recusar, bool inverso = false)
{
    QList<simQuadro> r;
    for (const simQuadro& q : sim.recebidos())
        if (q.tipo == 'C')
            r << q;
    sim.limparRecebidos();
    if (inverso)
        std::reverse(r.begin(), r.end());
    for (const simQuadro& q : qAsConst(r)) {
        if (!recusar.isEmpty()) {
            sim.recusar(q.conexao, q.codigo, q.ticket, recusar);
            recusar.clear();
            continue;
        }
        sim.roteiroLimpar(q.codigo);
        sim.responderEmbutido(q);
        sim.roteiroSilenciar(q.codigo);
    }
    return r;
}
