/*
 * Keeps the TD50 keypad layouts and the layout each vehicle carries, and edits the macro list that
 * belongs to the simJornada module. Requests are routed by code to handlers that read numbered
 * elements and answer with rows, an id, a single zero byte or a refusal. Embarking is in two
 * stages: the entry is stored as pending, and a timer later confirms it if nothing else replaced
 * it. Macro handlers look the module up on each request and cope with its absence.
 */
#include "simmacrostd50.h"

#include <QDateTime>
#include <QTimer>

#include "simcodec.h"
#include "simjornada.h"
#include "simquadro.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;
using simCampo::valor;

namespace {
// The order of the fields matches tags 0 to 7 that salvarLayout reads, so a listed button can be
// sent back as it came.
QByteArray linhaBotao(const simMacrosTd50::botao& b)
{
    return construtor().u32(b.macro).texto(b.nome).u8(b.pos).u32(b.proximo).u16(b.atalho).u8(b.tipo)
        .u32(b.proxDefault).u8(b.enviar).bytes();
}

QString agora()
{
    return simRelogio::texto(QDateTime::currentDateTimeUtc(), QStringLiteral("dd/MM/yy HH:mm"));
}
}  // namespace

simMacrosTd50::simMacrosTd50(simServidor& servidor) : simModulo(servidor)
{
    semear();
    srv.registrarResposta(132, [this](const simQuadro& q) { salvarMacro(q); });
    srv.registrarResposta(133, [this](const simQuadro& q) { excluirMacro(q); });
    srv.registrarResposta(135, [this](const simQuadro& q) { camposMacro(q); });
    srv.registrarResposta(136, [this](const simQuadro& q) { salvarLayout(q); });
    // Only the layout goes; vehicles keep its id in aBordo, and layoutAtual then finds no buttons
    // and reports the status row alone.
    srv.registrarResposta(137, [this](const simQuadro& q) {
        layouts.remove(uint32_t(numero(q, 0)));
        vazio(q);
    });
    srv.registrarResposta(138, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // QMap iterates by key, so the list comes out in ascending id.
        for (auto l = layouts.cbegin(); l != layouts.cend(); ++l)
            linhas << construtor().u32(l.key()).texto(l->nome).u8(l->travado).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(139, [this](const simQuadro& q) { detalheLayout(q); });
    srv.registrarResposta(458, [this](const simQuadro& q) {
        const auto l = layouts.find(uint32_t(numero(q, 0)));
        if (l == layouts.end()) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout não encontrado"));
            return;
        }
        l->travado = uint8_t(numero(q, 1));
        vazio(q);
    });
    srv.registrarResposta(140, [this](const simQuadro& q) { embarcar(q); });
    // Stores an explicit layout 0 instead of removing the entry, because aBordoDe takes a vehicle
    // without an entry to be carrying layout 21.
    srv.registrarResposta(141, [this](const simQuadro& q) {
        aBordo.insert(uint32_t(numero(q, 0)), bordo{0, 'N', QString()});
        vazio(q);
    });
    srv.registrarResposta(142, [this](const simQuadro& q) { layoutAtual(q); });
    srv.registrarResposta(165, [this](const simQuadro& q) { macroAtual(q); });
    srv.registrarResposta(143, [this](const simQuadro& q) { vazio(q); });
}

// "Operação" opens two macros from the initial one and hides the logout macro as a root;
// "Jornada" is locked.
void simMacrosTd50::semear()
{
    // Entries at position 255 are not keys: layoutAtual gives them no key text. The keys built by
    // tecla name the macro they belong to and the one they open.
    const auto tela = [](uint32_t macro, const char* nome, uint16_t atalho, uint8_t tipo, uint32_t def = 0) {
        return botao{macro, QString::fromUtf8(nome), 255, 0, atalho, tipo, def, 1};
    };
    const auto tecla = [](uint32_t macro, const char* nome, uint8_t pos, uint32_t alvo) {
        return botao{macro, QString::fromUtf8(nome), pos, alvo, 0, 0, 0, 0};
    };
    // The entry shared by the three seeded layouts; macro 21 has itself as its next.
    const botao principal{21, QStringLiteral("Principal"), 255, 21, 0, 1, 0, 0};
    // Key 0 of macro 21 leads to 23, whose own key 0 leads to 24; key 1 leads to 25, which falls
    // back to 21 by default. No key leads to 22.
    layouts.insert(21, layout{QStringLiteral("Operação"), 0,
                              {principal, tecla(21, "REF", 0, 23), tecla(21, "PAR", 1, 25), tela(23, "", 3, 0),
                               tela(25, "", 5, 0, 21), tecla(23, "FIM", 0, 24), tela(24, "", 0, 0),
                               tela(22, "Encerrar", 9, 2)}});
    layouts.insert(22, layout{QStringLiteral("Jornada"), 1,
                              {principal, tecla(21, "REF", 0, 23), tela(23, "", 0, 0), tela(26, "Chegada", 7, 2)}});
    layouts.insert(23, layout{QStringLiteral("Rota"), 0, {principal, tecla(21, "PAR", 2, 25), tela(25, "", 0, 0)}});
}

// Null when the module is not present, so callers test it before touching the macros.
simJornada* simMacrosTd50::jornada() const
{
    return srv.modulo<simJornada>();
}

void simMacrosTd50::vazio(const simQuadro& q)
{
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

// A new macro (id 0) takes the next free id; its fields come as rows "HuHu".
void simMacrosTd50::salvarMacro(const simQuadro& q)
{
    simJornada* j = jornada();
    if (!j) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Macros indisponíveis"));
        return;
    }
    uint32_t id = uint32_t(numero(q, 0));
    // One above the highest id in use: with 26 as the highest the new macro is 27, and an empty
    // list gives 1. A non-zero id that is unknown is kept and added as it is.
    if (id == 0) {
        for (const simJornada::macro& m : qAsConst(j->macros))
            id = qMax(id, m.id);
        ++id;
    }
    simJornada::macro novo{id, texto(q, 1), texto(q, 2), texto(q, 3), 0, 0, {}};
    QList<QList<simcodec::elemento>> linhas;
    // If the array cannot be read, the macro is still saved, with no fields.
    if (simcodec::lerValorArray(valor(q, 4), &linhas))
        for (const auto& l : qAsConst(linhas)) {
            // Values are placed by tag, so a row holding only tags 0 and 2 leaves positions 1 and
            // 3 at zero, and tags from 4 up are ignored, which keeps the index inside the array.
            std::array<uint16_t, 4> c{};
            for (const simcodec::elemento& e : l)
                if (e.tag < 4)
                    c[e.tag] = uint16_t(simcodec::numero(e.valor));
            novo.campos << c;
        }
    bool trocado = false;
    for (simJornada::macro& m : j->macros)
        if (m.id == id) {
            // The kind and the sequence are not taken from the request, so they are carried over
            // before the old macro is overwritten.
            novo.tipo = m.tipo;
            novo.sequencia = m.sequencia;
            m = novo;
            trocado = true;
        }
    if (!trocado)
        j->macros << novo;
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simMacrosTd50::excluirMacro(const simQuadro& q)
{
    if (simJornada* j = jornada()) {
        const uint32_t id = uint32_t(numero(q, 0));
        // Going backwards, a removal does not shift the entries still to be visited. An unknown
        // id, or no module, is accepted all the same.
        for (int i = j->macros.size() - 1; i >= 0; --i)
            if (j->macros.at(i).id == id)
                j->macros.removeAt(i);
    }
    vazio(q);
}

void simMacrosTd50::camposMacro(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    QList<QByteArray> linhas;
    // Field ids are derived, not stored: macro 21 gives 2101, 2102 and so on, in row order. An
    // unknown macro answers with no rows.
    uint32_t campoId = id * 100;
    if (simJornada* j = jornada())
        for (const simJornada::macro& m : qAsConst(j->macros))
            if (m.id == id)
                for (const auto& c : m.campos)
                    linhas << construtor().u32(++campoId).u16(c[0]).u8(uint8_t(c[1])).u16(c[2]).u8(uint8_t(c[3])).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A new layout (id 0) takes the next id; a known one keeps its lock.
void simMacrosTd50::salvarLayout(const simQuadro& q)
{
    uint32_t id = uint32_t(numero(q, 0));
    if (id == 0)
        id = m_proximoLayout++;
    // Reads the lock before the insert below replaces the layout; for an unknown id value returns
    // a default layout, which is unlocked.
    layout l{texto(q, 1), layouts.value(id).travado, {}};
    QList<QList<simcodec::elemento>> linhas;
    if (simcodec::lerValorArray(valor(q, 2), &linhas))
        for (const auto& r : qAsConst(linhas)) {
            // Tags missing from the row keep the defaults of botao.
            botao b;
            for (const simcodec::elemento& e : r) {
                const uint32_t v = uint32_t(simcodec::numero(e.valor));
                switch (e.tag) {
                case 0: b.macro = v; break;
                case 1: b.nome = simcodec::latin1(e.valor); break;
                case 2: b.pos = uint8_t(v); break;
                case 3: b.proximo = v; break;
                case 4: b.atalho = uint16_t(v); break;
                case 5: b.tipo = uint8_t(v); break;
                case 6: b.proxDefault = v; break;
                case 7: b.enviar = uint8_t(v); break;
                default: break;
                }
            }
            l.botoes << b;
        }
    // Replaces the whole button list, so the request must carry every button that is to remain.
    layouts.insert(id, l);
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simMacrosTd50::detalheLayout(const simQuadro& q)
{
    QList<QByteArray> linhas;
    // An unknown id gives a default layout and so an empty reply, not a refusal.
    for (const botao& b : layouts.value(uint32_t(numero(q, 0))).botoes)
        linhas << linhaBotao(b);
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// The status is "P" until the terminal confirms, a few seconds later.
void simMacrosTd50::embarcar(const simQuadro& q)
{
    const uint32_t veioid = uint32_t(numero(q, 0)), layout = uint32_t(numero(q, 1));
    if (!layouts.contains(layout)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout não encontrado"));
        return;
    }
    // Stored before the timer starts, so a status request in the meantime sees "P".
    aBordo.insert(veioid, bordo{layout, 'P', agora()});
    // The entry is looked up again because it may have changed during the wait: if 22 is embarked
    // and then 23, the timer of 22 finds 23 and leaves it alone. Unembarking also stops the
    // confirmation, as the layout is then 0. With srv as context, the call is dropped if the
    // server object is destroyed first.
    QTimer::singleShot(esperaExecucaoMs, &srv, [this, veioid, layout] {
        const auto b = aBordo.find(veioid);
        if (b != aBordo.end() && b->layout == layout && b->status == 'P')
            *b = bordo{layout, 'E', agora()};
    });
    vazio(q);
}

simMacrosTd50::bordo simMacrosTd50::aBordoDe(uint32_t veioid) const
{
    // The default is returned but not stored, so the vehicle stays unlisted in aBordo.
    return aBordo.value(veioid, bordo{21, 'E', QStringLiteral("10/12/26 14:30")});
}

// The status row first, then one row per entry of the layout on board; nothing on board
// gives the status row alone.
void simMacrosTd50::layoutAtual(const simQuadro& q)
{
    const bordo b = aBordoDe(uint32_t(numero(q, 0)));
    QList<QByteArray> linhas{construtor().u8(uint8_t(b.status)).texto(b.data).bytes()};
    const layout l = layouts.value(b.layout);
    // The last text names a key's target as the driver sees it: "F0 REF - Refeição".
    QHash<uint32_t, QString> nomes;
    // Names are gathered once by id, which saves a scan of the macros for each key; without the
    // module the key texts end after the dash.
    if (const simJornada* j = jornada())
        for (const simJornada::macro& m : j->macros)
            nomes.insert(m.id, m.nome);
    if (b.layout != 0)
        for (const botao& x : l.botoes) {
            // The last two texts go through a single arg call, so a "%1" inside a button name is
            // not taken for a placeholder.
            const QString texto = x.pos == 255 ? QString() : QStringLiteral("F%1 %2 - %3").arg(x.pos).arg(x.nome, nomes.value(x.proximo));
            linhas << construtor().texto(l.nome).u32(x.macro).texto(x.nome).u8(x.pos).u32(x.proximo).u16(x.atalho)
                          .u8(x.tipo).u32(x.proxDefault).u8(x.enviar).texto(texto).bytes();
        }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// The macro is found by its id alone; the last byte of the row is 1 only for macro 21.
void simMacrosTd50::macroAtual(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    if (simJornada* j = jornada())
        for (const simJornada::macro& m : qAsConst(j->macros))
            if (m.id == id) {
                srv.responder(q.conexao, q.codigo, q.ticket,
                              simcodec::respostaArrays({construtor().u32(m.id).texto(m.nome).texto(m.conteudo)
                                                            .texto(m.texto).u8(m.id == 21).bytes()}));
                return;
            }
    // Reached when no macro matches and also when the module is absent.
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Macro não encontrada"));
}
