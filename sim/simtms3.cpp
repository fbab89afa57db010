#include "simtms3.h"

#include <QStringList>

#include "simcodec.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;

const QList<simTMS3::layout>& simTMS3::layouts()
{
    static const QList<layout> l = {
        {12, QStringLiteral("Portas"), QStringLiteral("teste"),
         {{1, 1, QStringLiteral("Fechar porta")}, {3, 4, QStringLiteral("Abrir porta")}}},
        {15, QStringLiteral("Jornada"), QStringLiteral("admin"),
         {{1, 2, QStringLiteral("Início de jornada")}, {2, 3, QStringLiteral("Fim de jornada")},
          {5, 7, QStringLiteral("Refeição")}}},
    };
    return l;
}

simTMS3::simTMS3(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(353, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : layouts())
            linhas << construtor().u32(l.id).texto(l.nome).texto(l.login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(354, [this](const simQuadro& q) { detalhes(q); });
}

// An unknown layout has no keys: an empty text.
void simTMS3::detalhes(const simQuadro& q)
{
    const int i = q.tags.indexOf(uint8_t(0));
    const uint32_t id = i < 0 ? 0 : uint32_t(simcodec::numero(q.elementos[i]));
    QStringList linhas;
    for (const layout& l : layouts()) {
        if (l.id != id)
            continue;
        for (const tecla& t : l.teclas)
            linhas << QStringLiteral("%1 %2 %3 %4").arg(l.id).arg(t.tecla).arg(t.macro)
                          .arg(QString(t.texto).replace(QLatin1Char(' '), QLatin1Char('^')));
    }
    srv.responder(q.conexao, q.codigo, q.ticket,
                  construtor().texto(linhas.join(QStringLiteral("\r\n"))).bytes());
}
