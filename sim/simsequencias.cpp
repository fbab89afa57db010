/*
 * Answers the macro-sequence requests by changing or reading the list that simJornada holds, so
 * both modules see one state and nothing is kept here. The constructor ties each request code to a
 * handler, and each handler ends in one answer, an acceptance or a refusal, sent with the
 * request's own connection, code and ticket. Refusals come before the list is touched.
 */
#include "simsequencias.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "simcodec.h"
#include "simjornada.h"
#include "simparametros.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;

namespace {
void aceitar(simServidor& srv, const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0')); }
}  // namespace

simSequencias::simSequencias(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(220, [this](const simQuadro& q) { upload(q); });
    srv.registrarResposta(262, [this](const simQuadro& q) { detalhe(q); });
    srv.registrarResposta(263, [this](const simQuadro& q) {
        QList<simJornada::sequencia>& s = srv.modulo<simJornada>()->sequencias;
        // Stepping back after a removal keeps the next element, which slides into the freed place,
        // from being skipped. An id not in the list is accepted too.
        for (int i = 0; i < s.size(); ++i)
            if (s.at(i).id == numero(q, 0))
                s.removeAt(i--);
        aceitar(srv, q);
    });
    srv.registrarResposta(264, [this](const simQuadro& q) { embarcar(q, true); });
    srv.registrarResposta(265, [this](const simQuadro& q) { embarcar(q, false); });
}

void simSequencias::upload(const simQuadro& q)
{
    QList<simJornada::sequencia>& s = srv.modulo<simJornada>()->sequencias;
    const QByteArray& arquivo = q.bruto;
    if (arquivo.isEmpty() || arquivo.size() != int(numero(q, 0)) || arquivo.size() > kTamanhoMaximo) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Tamanho de arquivo inválido"));
        return;
    }
    // The new id is one above the highest in the list: 1, 2 and 5 give 6, and an empty list gives
    // 1. Deleting the highest sequence frees its id for reuse.
    uint32_t id = 1;
    for (const simJornada::sequencia& e : qAsConst(s))
        id = qMax(id, e.id + 1);
    simJornada::sequencia nova{id, QStringLiteral("Sequência %1").arg(id)};
    nova.arquivo = arquivo;
    if (arquivo.endsWith('\0')) {
        // The ending zero byte is not part of the JSON, so it is cut off before parsing. Text that
        // does not parse yields an empty object and meets the same refusal as a missing header.
        const QJsonObject cabecalho =
            QJsonDocument::fromJson(arquivo.left(arquivo.size() - 1)).object().value(QStringLiteral("header")).toObject();
        if (cabecalho.isEmpty()) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Arquivo MCX inválido"));
            return;
        }
        if (!cabecalho.value(QStringLiteral("name")).toString().isEmpty())
            nova.nome = cabecalho.value(QStringLiteral("name")).toString();
        if (!cabecalho.value(QStringLiteral("description")).toString().isEmpty())
            nova.descricao = cabecalho.value(QStringLiteral("description")).toString();
    } else if (!arquivo.startsWith("SEQ")) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Arquivo de sequência inválido"));
        return;
    }
    s << nova;
    aceitar(srv, q);
}

// The vehicle ids follow the list as decimal texts, each ended by a zero byte.
void simSequencias::detalhe(const simQuadro& q)
{
    for (const simJornada::sequencia& e : qAsConst(srv.modulo<simJornada>()->sequencias)) {
        if (e.id != numero(q, 0))
            continue;
        QByteArray bloco;
        // Vehicles 12 and 7 give "12", zero, "7", zero: a length of 5 goes ahead of the block.
        for (uint32_t v : e.veiculos)
            bloco += QByteArray::number(v) + '\0';
        srv.responder(q.conexao, q.codigo, q.ticket,
                      construtor().u32(e.id).texto(e.descricao).u32(uint32_t(bloco.size())).bytes() + bloco);
        return;
    }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Sequência inexistente"));
}

// A vehicle carries one sequence at most; removal takes whatever the vehicles carry.
void simSequencias::embarcar(const simQuadro& q, bool embarcar)
{
    QList<simJornada::sequencia>& s = srv.modulo<simJornada>()->sequencias;
    const QList<uint32_t> veiculos = simParametros::ids(q, embarcar ? 1 : 0);
    simJornada::sequencia* destino = nullptr;
    for (simJornada::sequencia& e : s)
        if (embarcar && e.id == numero(q, 0))
            destino = &e;
    if (embarcar && !destino) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Sequência inexistente"));
        return;
    }
    // Taking the vehicles out of the destination as well keeps a repeated embark from listing them
    // twice. destino points into s, so s must not gain or lose elements before it is used.
    for (simJornada::sequencia& e : s)
        for (uint32_t v : veiculos)
            e.veiculos.removeAll(v);
    if (destino)
        destino->veiculos << veiculos;
    aceitar(srv, q);
}
