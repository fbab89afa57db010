/*
 * Answers the requests about embedded actions from maps held in memory, seeded with a few fixed
 * entries. The constructor registers one handler per request code; a handler reads its arguments
 * from the frame by tag, reads or changes a map, and answers with the connection, code and ticket
 * of that same frame. Layouts hold only action ids and vehicles only a layout id, so details and
 * reports are put together at the moment of the request and show later edits. Actions of both
 * kinds and layouts draw new ids from one shared counter.
 */
#include "simacoes.h"

#include "simcodec.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

// tags and elementos run in parallel: the position of a tag is the position of its value. The
// first match counts, and a missing tag reads as 0, so a save without tag 0 is taken as a new
// entry. The value is cut to 32 bits.
uint32_t numeroDe(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? 0 : uint32_t(simcodec::numero(q.elementos[i]));
}

// A missing tag gives a null string, which callers can't tell from an empty text unless they test
// for null.
QString textoDe(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QString() : simcodec::latin1(q.elementos[i]);
}

// Two fixed names and then "Grupo 3" (i = 2) to "Grupo 15" (i = 14), 15 in all.
QStringList nomesGrupos()
{
    QStringList n{QStringLiteral("PONTO PARADA NO CLIENTE"), QStringLiteral("PONTO DE CHECAGEM")};
    for (int i = 2; i < 15; ++i)
        n << QStringLiteral("Grupo %1").arg(i + 1);
    return n;
}

}  // namespace

// The handlers capture `this`, so the module must outlive the last request the server hands it.
// The seeded ids stay below 100, where proximoId starts, so new ids don't run into them.
simAcoes::simAcoes(simServidor& servidor) : simModulo(servidor), gruposPonto(nomesGrupos())
{
    acoesAvd.insert(3, {QStringLiteral("Corte de combustivel"), 0, QStringLiteral("45 S 1 1 558 K 1 0"),
                        QStringLiteral("46 S 1 1")});
    acoesAvd.insert(5, {QStringLiteral("Alerta de porta"), 30, QStringLiteral("47 E 1 0"), QStringLiteral("45 S 0 1")});

    // Each action needs its four macros, given as time, condition, action.
    acoesClassicas.insert(7, {QStringLiteral("Corte por velocidade"), QStringLiteral("teste"),
                              {{30, QStringLiteral("21 E 1"), QStringLiteral("10 O 1")}, {255, QString(), QStringLiteral(" E 0")},
                               {1, QString(), QStringLiteral(" E 0")}, {1, QString(), QStringLiteral(" E 0")}}});
    acoesClassicas.insert(8, {QStringLiteral("Alerta de porta"), QStringLiteral("admin"),
                              {{5, QStringLiteral("20 E 0"), QStringLiteral("11 O 1")}, {1, QString(), QStringLiteral(" E 0")},
                               {1, QString(), QStringLiteral(" E 0")}, {1, QString(), QStringLiteral(" E 0")}}});
    srv.registrarResposta(88, [this](const simQuadro& q) {
        // QMap iterates by key, so the rows come out in ascending id whatever the order of the
        // saves.
        QList<QByteArray> linhas;
        for (auto it = acoesClassicas.cbegin(); it != acoesClassicas.cend(); ++it)
            linhas << construtor().u32(it.key()).texto(it->nome).texto(it->login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(89, [this](const simQuadro& q) { detalheClassica(q); });
    srv.registrarResposta(86, [this](const simQuadro& q) { salvarClassica(q); });
    srv.registrarResposta(87, [this](const simQuadro& q) {
        // Removing an unknown id does nothing and gets the same empty answer.
        acoesClassicas.remove(numeroDe(q, 0));
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(92, [this](const simQuadro& q) {
        // One classic action per vehicle: a second embark replaces the first. Neither id is looked
        // up.
        classicaABordo[numeroDe(q, 0)] = numeroDe(q, 1);
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(91, [this](const simQuadro& q) {
        classicaABordo.remove(numeroDe(q, 0));
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(168, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (auto it = acoesAvd.cbegin(); it != acoesAvd.cend(); ++it)
            linhas << construtor().u32(it.key()).texto(it->nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(169, [this](const simQuadro& q) { detalheAcaoAvd(q); });
    srv.registrarResposta(166, [this](const simQuadro& q) { salvarAcaoAvd(q); });
    srv.registrarResposta(167, [this](const simQuadro& q) {
        acoesAvd.remove(numeroDe(q, 0));
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    layoutsAvd.insert(1, {QStringLiteral("Layout carga"), {3}});
    layoutsAvd.insert(2, {QStringLiteral("Layout escolta"), {3, 5}});
    srv.registrarResposta(175, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (auto it = layoutsAvd.cbegin(); it != layoutsAvd.cend(); ++it)
            linhas << construtor().u32(it.key()).texto(it->nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(177, [this](const simQuadro& q) { detalheLayout(q); });
    srv.registrarResposta(173, [this](const simQuadro& q) { salvarLayout(q); });
    srv.registrarResposta(174, [this](const simQuadro& q) {
        layoutsAvd.remove(numeroDe(q, 0));
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(172, [this](const simQuadro& q) {
        // The date is fixed, so repeated runs give the same report.
        aBordo[numeroDe(q, 0)] = {numeroDe(q, 1), 'P', QStringLiteral("05/01/2026 10:00:00")};
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(171, [this](const simQuadro& q) {
        // The entry stays, unlike the classic unembark, because the report takes its status row
        // from it. No saved layout gets id 0, so the report then has that row and no actions.
        aBordo[numeroDe(q, 0)] = {0, 'P', QStringLiteral("05/01/2026 10:05:00")};
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
    });
    srv.registrarResposta(176, [this](const simQuadro& q) { relatorioBordo(q); });
    srv.registrarResposta(170, [this](const simQuadro& q) {
        // An unknown action gives a default one, and the page is still sent, with blank texts.
        const acaoAvd a = acoesAvd.value(numeroDe(q, 1));
        // For vehicle 12 and action 3 the line reads "Veículo 12: condição 45 S 1 1 558 K 1 0,
        // ação 46 S 1 1". The last arg() fills both texts in one pass, so a "%" sequence in the
        // condition isn't taken for the action's marker.
        srv.responder(q.conexao, q.codigo, q.ticket,
                      construtor().texto(QStringLiteral("<html><body><h3>%1</h3><p>Veículo %2: condição %3, ação %4</p></body></html>")
                                             .arg(a.nome).arg(numeroDe(q, 0)).arg(a.condicao, a.acao)).bytes());
    });
    srv.registrarResposta(182, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().texto(gruposPonto.join(QStringLiteral("@|@"))).bytes());
    });
    srv.registrarResposta(184, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket,
                      simcodec::respostaArrays({construtor().u32(4).texto(QStringLiteral("Entregas")).bytes(),
                                                construtor().u32(9).texto(QStringLiteral("Coletas")).bytes()}));
    });
    srv.registrarResposta(138, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket,
                      simcodec::respostaArrays({construtor().u32(21).texto(QStringLiteral("Operação")).u8(0).bytes(),
                                                construtor().u32(22).texto(QStringLiteral("Jornada")).u8(1).bytes()}));
    });
    // Buttons: macro, name, position (255 the main entry), next, shortcut, type, default next,
    // send flag. The macros are the driving-time module's (363); some buttons are not main
    // entries or are of type 1.
    srv.registrarResposta(139, [this](const simQuadro& q) {
        struct botao {
            uint32_t macro;
            const char* nome;
            uint8_t pos, tipo;
        };
        // Keyed by the layout ids that 138 sends, 21 and 22; another id gives an empty list and so
        // an answer without rows.
        static const QMap<uint32_t, QList<botao>> botoes = {
            {21, {{21, "Início", 255, 2}, {22, "Fim", 255, 2}, {23, "Refeição", 255, 1}, {24, "Fim refeição", 3, 2},
                  {25, "Parada", 255, 0}}},
            {22, {{26, "Chegada", 255, 2}, {27, "Saída", 255, 2}, {28, "Coleta", 4, 2}}},
        };
        QList<QByteArray> linhas;
        for (const botao& b : botoes.value(numeroDe(q, 0)))
            linhas << construtor().u32(b.macro).texto(QString::fromUtf8(b.nome)).u8(b.pos).u32(0).u16(0).u8(b.tipo)
                          .u32(0).u8(1).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
}

// A new action (id 0) takes the next id; a known id is rewritten in place.
void simAcoes::salvarAcaoAvd(const simQuadro& q)
{
    uint32_t id = numeroDe(q, 0);
    if (id == 0)
        id = proximoId++;
    // The tags don't follow the order of the fields: time comes from tag 5, condition from 3,
    // action from 4, and tag 2 isn't read. A non-zero id not in the map is created under that id.
    acoesAvd[id] = {textoDe(q, 1), uint16_t(numeroDe(q, 5)), textoDe(q, 3), textoDe(q, 4)};
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simAcoes::detalheAcaoAvd(const simQuadro& q)
{
    const uint32_t id = numeroDe(q, 0);
    QList<QByteArray> linhas;
    // An unknown id is answered with no rows; the classic detail refuses it instead.
    if (acoesAvd.contains(id)) {
        const acaoAvd& a = acoesAvd[id];
        linhas << construtor().u32(id).texto(a.nome).u16(0).texto(a.condicao).texto(a.acao).u16(a.tempo).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// The service keeps the names' ids in the order the text gives them ("12 7 ").
void simAcoes::salvarLayout(const simQuadro& q)
{
    uint32_t id = numeroDe(q, 0);
    if (id == 0)
        id = proximoId++;
    layoutAvd l{textoDe(q, 1), {}};
    // Skipping empty parts drops the blank at the end: "12 7 " gives 12 and 7. The ids aren't
    // checked against acoesAvd.
    for (const QString& a : textoDe(q, 2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        l.acoes << a.toUInt();
    layoutsAvd[id] = l;
    // The answer is empty, so a client learns a new layout's id from list 175.
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
}

void simAcoes::detalheLayout(const simQuadro& q)
{
    const uint32_t id = numeroDe(q, 0);
    QList<QByteArray> linhas;
    for (uint32_t a : layoutsAvd.value(id).acoes) {
        // Deleting an action leaves its id in the layouts, so it is passed over here. The test
        // also keeps operator[] below from inserting an empty action.
        if (!acoesAvd.contains(a))
            continue;
        const acaoAvd& x = acoesAvd[a];
        linhas << construtor().u32(id).u32(a).texto(x.nome).u16(0).texto(x.condicao).texto(x.acao).u16(x.tempo).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A vehicle never embarked has no status row; one that was has it first.
void simAcoes::relatorioBordo(const simQuadro& q)
{
    const uint32_t veiculo = numeroDe(q, 0);
    QList<QByteArray> linhas;
    if (aBordo.contains(veiculo)) {
        const bordo b = aBordo.value(veiculo);
        linhas << construtor().u8(uint8_t(b.status)).texto(b.data).bytes();
        // The layout is read now and not at the embark. A vehicle carrying layout 2 as seeded gets
        // its status row, then actions 3 and 5.
        for (uint32_t a : layoutsAvd.value(b.layout).acoes)
            linhas << construtor().texto(QStringLiteral("AVD")).u32(a).texto(acoesAvd.value(a).nome).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A new action (id 0) takes the next id; the saving login becomes its owner.
void simAcoes::salvarClassica(const simQuadro& q)
{
    uint32_t id = numeroDe(q, 0);
    if (id == 0)
        id = proximoId++;
    acaoClassica a{textoDe(q, 1), QStringLiteral("teste"), {}};
    // Three tags per macro, from tag 2 on: m = 0 reads 2, 3, 4 and m = 3 reads 11, 12, 13. The
    // time keeps 8 bits, and a missing one becomes 0, not the struct's default of 1.
    for (int m = 0; m < 4; ++m)
        a.macros[m] = {uint8_t(numeroDe(q, 2 + 3 * m)), textoDe(q, 3 + 3 * m), textoDe(q, 4 + 3 * m)};
    acoesClassicas[id] = a;
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simAcoes::detalheClassica(const simQuadro& q)
{
    const auto it = acoesClassicas.constFind(numeroDe(q, 0));
    if (it == acoesClassicas.constEnd()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Ação embarcada inexistente"));
        return;
    }
    // One flat answer and not an array: the name, then time, condition and action of each macro in
    // order, without id or owner.
    construtor c;
    c.texto(it->nome);
    for (const macro& m : it->macros)
        c.u8(m.tempo).texto(m.condicao).texto(m.acao);
    srv.responder(q.conexao, q.codigo, q.ticket, c.bytes());
}
