/*
 * Plays the service for what can be put on board a vehicle: groups and layouts of reference
 * points, groups and layouts of AVD areas, and routes. The constructor fills the tables from the
 * fleet's points and a fixed range of area ids, then registers the handlers that list, save,
 * delete, send and remove them. Saves that bring id 0 draw a new one from the shared counter
 * proximoId. Sending or removing touches only `embarcados`, which notes per vehicle the id on
 * board under a key for each kind, so deleting a group or layout leaves those notes as they are.
 */
#include "simembarcados.h"

#include <QStringList>
#include <QtEndian>

#include "simcodec.h"
#include "simfrota.h"
#include "simgeografia.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using namespace simCampo;

namespace {

// Builds one text with 15 names joined by "@|@": two given ones, three empty ones, then the prefix
// with 06 to 15. A name's place in the text is its group number, the same 1 to 15 that
// salvarLayout accepts.
QString nomesPadrao(const QString& g1, const QString& g2, const QString& prefixo)
{
    // The three empty names hold places 3 to 5; without them "Pontos 06" would land in third
    // place.
    QStringList nomes{g1, g2, QString(), QString(), QString()};
    for (int i = 6; i <= 15; ++i)
        nomes << QStringLiteral("%1 %2").arg(prefixo).arg(i, 2, 10, QLatin1Char('0'));
    return nomes.join(QStringLiteral("@|@"));
}

// The rows of an array element, each row's first value read as a number.
QList<QList<simcodec::elemento>> linhasArray(const simQuadro& q, int tag)
{
    // Rows come back as raw elements; numeroLinha turns a single cell into a number.
    QList<QList<simcodec::elemento>> linhas;
    simcodec::lerValorArray(valor(q, tag), &linhas);
    return linhas;
}

uint32_t numeroLinha(const QList<simcodec::elemento>& linha, int i)
{
    // Cells are taken by position in the row, not by tag. A row too short gives 0, which
    // salvarLayout then refuses as a group number.
    return i < linha.size() ? uint32_t(simcodec::numero(linha.at(i).valor)) : 0;
}

}  // namespace

simEmbarcados::simEmbarcados(simServidor& servidor) : simModulo(servidor)
{
    // The seeding below reads the fleet, so the server must have its points ready before this
    // module is built.
    nomesPontos = nomesPadrao(QStringLiteral("PONTO PARADA NO CLIENTE"), QStringLiteral("PONTO DE CHECAGEM"),
                              QStringLiteral("Pontos"));
    nomesAreas = nomesPadrao(QStringLiteral("ÁREA DE RISCO"), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"),
                             QStringLiteral("Areas"));
    // Seed groups and layouts over the fleet's embarkable points and the simulated AVD areas.
    QList<uint32_t> embarcaveis;
    // Keeps the fleet's order, which decides the points that fall into each group and layout
    // below.
    for (const simPontoReferencia& p : srv.frota().pontos())
        if (p.embarcado)
            embarcaveis << p.id;
    // mid() stops at the end of the list, so a small fleet needs no check: with six embarkable
    // points the groups get four, two and none.
    gruposPontos = {{31, QStringLiteral("Clientes SP"), 1, embarcaveis.mid(0, 4)},
                    {32, QStringLiteral("Postos"), 0, embarcaveis.mid(4, 3)},
                    {33, QStringLiteral("Centros de distribuição"), 1, embarcaveis.mid(7, 2)}};
    // The map module's AVD areas carry the ids 501 on (the modules are built one by one, so
    // that module cannot be asked yet).
    QList<uint32_t> areas;
    // Twelve ids, 501 to 512. The groups below take 501 to 505 and 506 to 511, which leaves 512 in
    // no group.
    for (uint32_t id = 501; id < 513; ++id)
        areas << id;
    gruposAreas = {{41, QStringLiteral("Garagens"), 0, areas.mid(0, 5)},
                   {42, QStringLiteral("Docas"), 0, areas.mid(5, 6)}};
    layout lp{51, QStringLiteral("Entregas capital"), {}};
    // The second number of an item is its group within the layout: the first two points go to 1,
    // the next two to 2 and the last two to 6.
    for (int i = 0; i < embarcaveis.size() && i < 6; ++i)
        lp.itens << qMakePair(embarcaveis.at(i), uint16_t(i < 2 ? 1 : i < 4 ? 2 : 6));
    // The second layout has no items, so asking for its detail gives an answer without rows.
    layoutsPontos = {lp, {52, QStringLiteral("Rodovias"), {}}};
    layout la{61, QStringLiteral("Risco zona sul"), {}};
    // Areas 501 to 503 go to group 1 and 504 to 506 to group 7.
    for (int i = 0; i < areas.size() && i < 6; ++i)
        la.itens << qMakePair(areas.at(i), uint16_t(i < 3 ? 1 : 7));
    layoutsAreas = {la, {62, QStringLiteral("CCD Guarulhos"), {}}};
    // Route names are kept as Latin-1 bytes and written with valor(), so they never pass through
    // QString. A hex escape runs on over any hex digits that follow it; here the "o" after \xe3
    // ends it.
    rotas = {{71, QByteArray("Anhanguera - Campinas"), 500, 1, 0, 0x11, 1},
             {72, QByteArray("Dutra - S\xe3o Jos\xe9"), 300, 1, 0, 0x01, 0}};

    // Point groups.
    srv.registrarResposta(46, [this](const simQuadro& q) { responderLista(q, linhasGrupos(gruposPontos, true)); });
    // One row per point of the group; an unknown group id gives no rows. The two empty texts hold
    // their places so that the row keeps four values.
    srv.registrarResposta(47, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const grupo& g : gruposPontos)
            if (g.id == numero(q, 0))
                for (uint32_t id : g.itens)
                    linhas << construtor().u32(id).texto(nomePonto(id)).texto(QString()).texto(QString()).bytes();
        responderLista(q, linhas);
    });
    srv.registrarResposta(111, [this](const simQuadro& q) { salvarGrupoPontos(q); });
    srv.registrarResposta(45, [this](const simQuadro& q) {
        // Stepping back after a removal keeps the next group from being skipped. An id that is not
        // there is accepted all the same.
        for (int i = 0; i < gruposPontos.size(); ++i)
            if (gruposPontos.at(i).id == numero(q, 0))
                gruposPontos.removeAt(i--);
        aceitar(q);
    });
    srv.registrarResposta(48, [this](const simQuadro& q) {
        // Field 0 is the vehicle and field 1 the group. There is one key per kind, so a second
        // send replaces the group noted before.
        embarcados[uint32_t(numero(q, 0))].insert(QStringLiteral("grupoPontos"), uint32_t(numero(q, 1)));
        aceitar(q);
    });
    srv.registrarResposta(49, [this](const simQuadro& q) {
        embarcados[uint32_t(numero(q, 0))].remove(QStringLiteral("grupoPontos"));
        aceitar(q);
    });
    srv.registrarResposta(235, [this](const simQuadro& q) {
        // The version for many vehicles: the group comes in field 0 and the vehicles as array rows
        // in field 1, the id in each row's first cell.
        const auto linhas = linhasArray(q, 1);
        for (const auto& l : linhas)
            embarcados[numeroLinha(l, 0)].insert(QStringLiteral("grupoPontos"), uint32_t(numero(q, 0)));
        // The number in the text is that of the rows received, so a vehicle listed twice counts
        // twice.
        srv.responder(q.conexao, q.codigo, q.ticket,
                      construtor().texto(QStringLiteral("Grupo de pontos enviado para %1 veículo(s).").arg(linhas.size())).bytes());
    });
    srv.registrarResposta(236, [this](const simQuadro& q) {
        // With no group to name, the vehicle array moves up to field 0.
        const auto linhas = linhasArray(q, 0);
        for (const auto& l : linhas)
            embarcados[numeroLinha(l, 0)].remove(QStringLiteral("grupoPontos"));
        srv.responder(q.conexao, q.codigo, q.ticket,
                      construtor().texto(QStringLiteral("Grupo de pontos removido de %1 veículo(s).").arg(linhas.size())).bytes());
    });

    // Group names.
    srv.registrarResposta(182, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().texto(nomesPontos).bytes());
    });
    srv.registrarResposta(226, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().texto(nomesAreas).bytes());
    });
    // The joined text is stored whole, as it came, and goes back in the same form on the next
    // read.
    srv.registrarResposta(183, [this](const simQuadro& q) { nomesPontos = texto(q, 0); aceitar(q); });
    srv.registrarResposta(227, [this](const simQuadro& q) { nomesAreas = texto(q, 0); aceitar(q); });

    // Point layouts: the id before the name.
    srv.registrarResposta(184, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : layoutsPontos)
            linhas << construtor().u32(l.id).texto(l.nome).bytes();
        responderLista(q, linhas);
    });
    // The list is passed by reference, so one routine saves both kinds of layout.
    srv.registrarResposta(185, [this](const simQuadro& q) { salvarLayout(q, layoutsPontos); });
    srv.registrarResposta(186, [this](const simQuadro& q) {
        // Returning from inside the loop keeps it to one answer per request; the empty list after
        // it is sent only when no layout matched.
        for (const layout& l : layoutsPontos)
            if (l.id == numero(q, 0))
                return responderLista(q, linhasDetalhe(l, true));
        responderLista(q, {});
    });
    srv.registrarResposta(187, [this](const simQuadro& q) {
        // The layout comes first here, in field 0, and the vehicle in field 1, the reverse of the
        // group request 48.
        embarcados[uint32_t(numero(q, 1))].insert(QStringLiteral("layoutPontos"), uint32_t(numero(q, 0)));
        aceitar(q);
    });
    srv.registrarResposta(188, [this](const simQuadro& q) {
        embarcados[uint32_t(numero(q, 0))].remove(QStringLiteral("layoutPontos"));
        aceitar(q);
    });
    srv.registrarResposta(189, [this](const simQuadro& q) {
        for (int i = 0; i < layoutsPontos.size(); ++i)
            if (layoutsPontos.at(i).id == numero(q, 0))
                layoutsPontos.removeAt(i--);
        aceitar(q);
    });
    srv.registrarResposta(221, [this](const simQuadro& q) {
        // The raw block must be as long as field 1 announces, and an empty one is refused even
        // when 0 was announced. The cast makes both sides unsigned and 64 bits wide.
        if (uint64_t(q.bruto.size()) != numero(q, 1) || q.bruto.isEmpty()) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Arquivo de pontos mal formado"));
            return;
        }
        sequencias << q.bruto;
        // Vehicle 0 means none: the file is still kept in `sequencias`, but nothing is noted as on
        // board.
        if (numero(q, 0) != 0)
            embarcados[uint32_t(numero(q, 0))].insert(QStringLiteral("sequencia"), uint32_t(numero(q, 2)));
        aceitar(q);
    });

    // AVD-area groups.
    srv.registrarResposta(193, [this](const simQuadro& q) { responderLista(q, linhasGrupos(gruposAreas, false)); });
    srv.registrarResposta(195, [this](const simQuadro& q) {
        // Like the rows of 47, but with a single empty text after the name.
        QList<QByteArray> linhas;
        for (const grupo& g : gruposAreas)
            if (g.id == numero(q, 0))
                for (uint32_t id : g.itens)
                    linhas << construtor().u32(id).texto(nomeAreaAvd(id)).texto(QString()).bytes();
        responderLista(q, linhas);
    });
    srv.registrarResposta(194, [this](const simQuadro& q) { salvarGrupoAreas(q); });
    srv.registrarResposta(196, [this](const simQuadro& q) {
        for (int i = 0; i < gruposAreas.size(); ++i)
            if (gruposAreas.at(i).id == numero(q, 0))
                gruposAreas.removeAt(i--);
        aceitar(q);
    });
    srv.registrarResposta(197, [this](const simQuadro& q) {
        // Vehicle first, then group, in the same order as for point groups.
        embarcados[uint32_t(numero(q, 0))].insert(QStringLiteral("grupoAreas"), uint32_t(numero(q, 1)));
        aceitar(q);
    });
    srv.registrarResposta(198, [this](const simQuadro& q) {
        embarcados[uint32_t(numero(q, 0))].remove(QStringLiteral("grupoAreas"));
        aceitar(q);
    });

    // AVD-area layouts: the name before the id.
    srv.registrarResposta(228, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const layout& l : layoutsAreas)
            linhas << construtor().texto(l.nome).u32(l.id).bytes();
        responderLista(q, linhas);
    });
    srv.registrarResposta(229, [this](const simQuadro& q) {
        for (const layout& l : layoutsAreas)
            if (l.id == numero(q, 0))
                return responderLista(q, linhasDetalhe(l, false));
        responderLista(q, {});
    });
    srv.registrarResposta(230, [this](const simQuadro& q) {
        for (int i = 0; i < layoutsAreas.size(); ++i)
            if (layoutsAreas.at(i).id == numero(q, 0))
                layoutsAreas.removeAt(i--);
        aceitar(q);
    });
    srv.registrarResposta(231, [this](const simQuadro& q) { salvarLayout(q, layoutsAreas); });
    srv.registrarResposta(232, [this](const simQuadro& q) {
        // As with point layouts, the layout is in field 0 and the vehicle in field 1.
        embarcados[uint32_t(numero(q, 1))].insert(QStringLiteral("layoutAreas"), uint32_t(numero(q, 0)));
        aceitar(q);
    });
    srv.registrarResposta(233, [this](const simQuadro& q) {
        embarcados[uint32_t(numero(q, 0))].remove(QStringLiteral("layoutAreas"));
        aceitar(q);
    });

    // Embeddable routes.
    srv.registrarResposta(460, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // Id 0 asks for all the routes; any other id gives that route or no rows.
        for (const rota& r : rotas)
            if (numero(q, 0) == 0 || r.id == numero(q, 0))
                linhas << construtor()
                              .u32(r.id).valor(r.nome).u32(r.tolerancia).u8(r.reacao).u8(r.disponivel)
                              .u32(r.geroid).u32(r.clioid)
                              .bytes();
        responderLista(q, linhas);
    });
    srv.registrarResposta(461, [this](const simQuadro& q) {
        for (int i = 0; i < rotas.size(); ++i)
            if (rotas.at(i).id == numero(q, 0))
                rotas.removeAt(i--);
        // The answer is 1 whether or not a route was removed.
        resultado(q, 1);
    });
    srv.registrarResposta(462, [this](const simQuadro& q) { salvarRota(q); });
    srv.registrarResposta(463, [this](const simQuadro& q) { embarcarRota(q, true); });
    srv.registrarResposta(464, [this](const simQuadro& q) { embarcarRota(q, false); });
}

void simEmbarcados::responderLista(const simQuadro& q, const QList<QByteArray>& linhas)
{
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simEmbarcados::aceitar(const simQuadro& q)
{
    // A zero count byte, the same bytes as an empty list.
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

void simEmbarcados::resultado(const simQuadro& q, uint32_t valor)
{
    // The number travels as an array of one row with one u32, not as a plain list, so the client
    // reads it the way it reads a table.
    responderLista(q, {construtor().u32(valor).bytes()});
}

QList<QByteArray> simEmbarcados::linhasGrupos(const QList<grupo>& grupos, bool comAlvo) const
{
    QList<QByteArray> linhas;
    for (const grupo& g : grupos) {
        construtor c;
        // Only the number of items is sent here; the items themselves come from 47 or 195.
        c.u32(g.id).texto(g.nome).u32(uint32_t(g.itens.size())).texto(QString());
        // Point groups carry `alvo` as a fifth value. Area groups stop at four, so their rows
        // never have a tag 4.
        if (comAlvo)
            c.u8(g.alvo);
        linhas << c.bytes();
    }
    return linhas;
}

QList<QByteArray> simEmbarcados::linhasDetalhe(const layout& l, bool pontos) const
{
    QList<QByteArray> linhas;
    // Names are looked up when the answer is built, since the layout holds only ids and group
    // numbers.
    for (const auto& item : l.itens)
        linhas << construtor()
                      .u32(item.first)
                      .texto(pontos ? nomePonto(item.first) : nomeAreaAvd(item.first))
                      .u16(item.second)
                      .bytes();
    return linhas;
}

QString simEmbarcados::nomePonto(uint32_t id) const
{
    for (const simPontoReferencia& p : srv.frota().pontos())
        if (p.id == id)
            return p.nome;
    // An id that the fleet does not know still gets a readable name, such as "Ponto 900", so the
    // row is not lost.
    return QStringLiteral("Ponto %1").arg(id);
}

QString simEmbarcados::nomeAreaAvd(uint32_t id) const
{
    // The map module is looked up at each request, since it may not exist while this one is being
    // built. Without it, or without the area in it, the name falls back to "Área" and the id.
    if (auto* g = srv.modulo<simGeografia>())
        for (const simAreaAvd& a : g->areasAvd)
            if (a.id == id)
                return a.nome;
    return QStringLiteral("Área %1").arg(id);
}

void simEmbarcados::salvarGrupoPontos(const simQuadro& q)
{
    // Checked before anything is stored. The ids take 4 bytes each: 12 bytes announced as 12 give
    // three points, while 10 bytes are refused. An empty block announced as 0 passes and makes a
    // group without points.
    if (uint64_t(q.bruto.size()) != numero(q, 3) || q.bruto.size() % 4 != 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Pontos do grupo mal formados"));
        return;
    }
    grupo g{uint32_t(numero(q, 0)), texto(q, 1), uint8_t(numero(q, 2)), {}};
    // The ids are little-endian and are read byte-wise, so neither the host's byte order nor the
    // block's alignment matters.
    for (int i = 0; i + 4 <= q.bruto.size(); i += 4)
        g.itens << qFromLittleEndian<quint32>(q.bruto.constData() + i);
    // Id 0 adds a group. Any other id replaces the stored group whole, points included, so the
    // request has to bring the complete list of points.
    if (g.id == 0) {
        g.id = proximoId++;
        gruposPontos << g;
    } else {
        for (grupo& e : gruposPontos)
            if (e.id == g.id)
                e = g;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(g.id).bytes());
}

void simEmbarcados::salvarGrupoAreas(const simQuadro& q)
{
    // `alvo` is fixed at 0, as area groups do not send it back. The areas come as array rows in
    // field 2, not as a raw block.
    grupo g{uint32_t(numero(q, 0)), texto(q, 1), 0, {}};
    for (const auto& l : linhasArray(q, 2))
        g.itens << numeroLinha(l, 0);
    // Same rule as for point groups, and the new id comes from the same counter, so groups,
    // layouts and routes saved as new never share one.
    if (g.id == 0) {
        g.id = proximoId++;
        gruposAreas << g;
    } else {
        for (grupo& e : gruposAreas)
            if (e.id == g.id)
                e = g;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(g.id).bytes());
}

void simEmbarcados::salvarLayout(const simQuadro& q, QList<layout>& lista)
{
    layout l{uint32_t(numero(q, 0)), texto(q, 1), {}};
    for (const auto& linha : linhasArray(q, 2)) {
        // Checked at 32 bits before being narrowed: cut to 16 bits first, 65537 would pass as
        // group 1.
        const uint32_t grupo = numeroLinha(linha, 1);
        if (grupo < 1 || grupo > 15) {
            // One bad row refuses the whole save. `lista` is touched only after the loop, so the
            // stored layout stays as it was.
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Grupo inválido: %1").arg(grupo));
            return;
        }
        l.itens << qMakePair(numeroLinha(linha, 0), uint16_t(grupo));
    }
    if (l.id == 0) {
        l.id = proximoId++;
        lista << l;
    } else {
        for (layout& e : lista)
            if (e.id == l.id)
                e = l;
    }
    // The answer does not carry a new layout's id, unlike that of a group; the client finds it by
    // listing the layouts again.
    aceitar(q);
}

void simEmbarcados::salvarRota(const simQuadro& q)
{
    rota r;
    r.id = uint32_t(numero(q, 0));
    // Raw bytes, not texto(), so that the name goes back in 460 exactly as it came.
    r.nome = valor(q, 1);
    r.tolerancia = uint32_t(numero(q, 2));
    r.reacao = uint8_t(numero(q, 3));
    r.disponivel = uint8_t(numero(q, 4));
    // The value for a new route; a replacement takes over the stored one below.
    r.clioid = 1;
    // Both ends are allowed: 200 and 9999 pass, 199 and 10000 are refused.
    if (r.tolerancia < 200 || r.tolerancia > 9999 || r.nome.isEmpty()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Rota inválida"));
        return;
    }
    if (r.id == 0) {
        r.id = proximoId++;
        rotas << r;
    } else {
        for (rota& e : rotas)
            if (e.id == r.id) {
                // The request brings neither of these two numbers, so they are copied from the
                // stored route before it is overwritten; after `e = r` they would be lost.
                r.clioid = e.clioid;
                r.geroid = e.geroid;
                e = r;
            }
    }
    // Sends the route's id, freshly given when the request had 0.
    resultado(q, r.id);
}

void simEmbarcados::embarcarRota(const simQuadro& q, bool embarcar)
{
    const uint32_t id = uint32_t(numero(q, 0));
    // One routine for 463 and 464, with the route in field 0 and the vehicles as array rows in
    // field 1. Removing clears whatever route the vehicle had noted.
    const auto linhas = linhasArray(q, 1);
    for (const auto& l : linhas) {
        if (embarcar)
            embarcados[numeroLinha(l, 0)].insert(QStringLiteral("rota"), id);
        else
            embarcados[numeroLinha(l, 0)].remove(QStringLiteral("rota"));
    }
    // The result is the number of rows received, not of vehicles whose note changed.
    resultado(q, uint32_t(linhas.size()));
}
