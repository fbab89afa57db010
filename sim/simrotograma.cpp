/*
 * Keeps a spoken route guide for each account in memory and answers the requests that list and
 * edit it. The constructor ties each request code to a handler; a handler fetches the session's
 * account, seeded with sample data on first use, reads the numbered request fields, and answers
 * with rows, an empty acceptance or a refusal. Edits change the account in place, so the next list
 * request shows them. Groups point to their layout by id and memberships to their group by id, and
 * nothing but the handlers keeps these links in step. Refusals come before the first change, so a
 * refused request leaves the account as it was.
 */
#include "simrotograma.h"

#include <algorithm>

#include "simcodec.h"
#include "simfrota.h"
#include "simgeografia.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

namespace {
QByteArray linhaGrupo(const simRotograma::grupo& g)
{
    // This row serves both the full group list and the answer to a saved or deleted group, so a
    // change of field order or width affects both.
    construtor c;
    c.u32(g.id).u32(g.layout).texto(g.nome);
    for (uint32_t v : g.acoes)
        c.u32(v);
    return c.u8(g.restaurar).u32(g.regra).bytes();
}

// An acceptance: an empty list.
void aceitar(simServidor& srv, const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes()); }
}  // namespace

// Layout 1 has an ordinary and a rule group with points and areas of the fleet; layout 3 holds
// the 28 groups a layout may have; with `grande`, layout 4 holds the large areas, past the
// vertices a layout may have.
simRotograma::conta simRotograma::inicial(bool grande)
{
    conta c;
    c.layouts = {{1, QStringLiteral("Rodovia Anhanguera")}, {2, QStringLiteral("Centro")},
                 {3, QStringLiteral("Grupos cheios")}};
    grupo g;
    g.id = 10;
    g.layout = 1;
    g.nome = QStringLiteral("Entrada da cidade");
    // In the order given at grupo::acoes: entry at 40 dry and 30 in rain, delay 10, audio 1, limit
    // 1; exit at 80 dry and 60 in rain, audio 2, limit 1.
    const uint32_t acoes[9] = {40, 30, 10, 1, 1, 80, 60, 2, 1};
    std::copy(std::begin(acoes), std::end(acoes), std::begin(g.acoes));
    g.restaurar = 0;
    c.grupos.insert(g.id, g);
    grupo r;
    r.id = 11;
    r.layout = 1;
    r.nome = QStringLiteral("Curvas");
    r.restaurar = 1;
    r.regra = 1;
    c.grupos.insert(r.id, r);
    // Ids 200 to 227, named "Trecho 1" to "Trecho 28", with settings left at zero and no members.
    for (uint32_t i = 0; i < 28; ++i) {
        grupo x;
        x.id = 200 + i;
        x.layout = 3;
        x.nome = QStringLiteral("Trecho %1").arg(i + 1);
        c.grupos.insert(x.id, x);
    }
    // Group 999 is not among the seeded groups, so the membership list carries a row whose group
    // the group list lacks. One area kind is written "avd" in lower case, unlike the others.
    c.membros = {{10, 3, 'P', QString()},          {10, 6, 'P', QString()},
                 {10, 11, 'A', QStringLiteral("AREA")}, {10, 501, 'A', QStringLiteral("AVD")},
                 {10, 701, 'A', QStringLiteral("CIRCULAR")},
                 {11, 10, 'A', QStringLiteral("AREA")}, {11, 702, 'A', QStringLiteral("CIRCULAR")},
                 {11, 502, 'A', QStringLiteral("avd")},
                 {999, 9, 'P', QString()}};
    if (grande) {
        c.layouts.insert(kLayoutGrande, QStringLiteral("Serra do Mar"));
        grupo s;
        s.id = 300;
        s.layout = kLayoutGrande;
        s.nome = QStringLiteral("Descida da serra");
        c.grupos.insert(s.id, s);
        for (int i = 0; i < simGeografia::kAreasGrandes; ++i)
            c.membros.append({s.id, simGeografia::kAreaGrande + uint32_t(i), 'A', QStringLiteral("AREA")});
    }
    return c;
}

QList<simRotograma::mensagem> simRotograma::mensagens()
{
    // These are the same for every account; the seeded group's audios 1 and 2 are ids from this
    // list, and kind 'x' is neither entering nor leaving.
    return {{1, 'R', QStringLiteral("Reduza a velocidade")}, {2, 'r', QStringLiteral("Fim do trecho urbano")},
            {3, 'C', QStringLiteral("Atenção, área escolar")}, {4, 'x', QStringLiteral("Mensagem de teste")}};
}

simRotograma::simRotograma(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(394, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (auto it = contaSessao().layouts.cbegin(); it != contaSessao().layouts.cend(); ++it)
            linhas << construtor().u32(it.key()).texto(it.value()).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(399, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const mensagem& m : mensagens())
            linhas << construtor().u32(m.id).u8(uint8_t(m.classe)).texto(m.texto).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    // The report filters: every client's layouts (1, 0) or one client's (0, id).
    srv.registrarResposta(459, [this](const simQuadro& q) {
        // A non-zero first field asks for every layout and makes the client id irrelevant;
        // otherwise an unknown client simply gets an empty list.
        const bool todos = numero(q, 0) != 0;
        const uint32_t cliente = uint32_t(numero(q, 1));
        QList<QByteArray> linhas;
        const conta& c = contaSessao();
        for (auto it = c.layouts.cbegin(); it != c.layouts.cend(); ++it)
            if (todos || layoutDoCliente(c, it.key(), cliente))
                linhas << construtor().u32(it.key()).texto(it.value()).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(395, [this](const simQuadro& q) { responderGrupos(q); });
    srv.registrarResposta(414, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // The memberships of all groups go out in one list, each row naming its group, so the
        // receiver has to sort them out itself.
        for (const membro& m : contaSessao().membros)
            linhas << construtor().u32(m.grupo).u32(m.id).u8(uint8_t(m.tipo)).texto(m.tipoArea).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(397, [this](const simQuadro& q) { salvarLayout(q); });
    srv.registrarResposta(398, [this](const simQuadro& q) { excluirLayout(q); });
    srv.registrarResposta(378, [this](const simQuadro& q) { salvarGrupo(q, false); });
    srv.registrarResposta(379, [this](const simQuadro& q) { salvarGrupo(q, true); });
    srv.registrarResposta(415, [this](const simQuadro& q) { associar(q); });
    srv.registrarResposta(396, [this](const simQuadro& q) { salvarAcoes(q); });
    // Both are accepted without reading the request or changing the account.
    srv.registrarResposta(382, [this](const simQuadro& q) { aceitar(srv, q); });
    srv.registrarResposta(383, [this](const simQuadro& q) { aceitar(srv, q); });
}

// The account's layouts are shared out: clients at even positions of the fleet see the layouts
// at even positions (in id order), the others the rest.
bool simRotograma::layoutDoCliente(const conta& c, uint32_t layout, uint32_t cliente) const
{
    const QList<simCliente>& clientes = srv.frota().clientes();
    const auto ci = std::find_if(clientes.cbegin(), clientes.cend(), [cliente](const simCliente& x) { return x.id == cliente; });
    // keys() is in ascending id order. With layouts 1, 2 and 3, the first client of the fleet gets
    // 1 and 3 (positions 0 and 2) and the second gets 2. Positions are counted afresh each time,
    // so deleting a layout can move later ones to the other clients.
    const int li = c.layouts.keys().indexOf(layout);
    return ci != clientes.cend() && li >= 0 && (ci - clientes.cbegin()) % 2 == li % 2;
}

simRotograma::conta& simRotograma::contaSessao()
{
    // The seed runs only when the account has no entry yet, so a later change of rotogramaGrande
    // does not affect an account already in use.
    return daConta(m_contas, [this] { return inicial(srv.config().rotogramaGrande); });
}

void simRotograma::responderGrupos(const simQuadro& q)
{
    QList<QByteArray> linhas;
    for (const grupo& g : qAsConst(contaSessao().grupos))
        linhas << linhaGrupo(g);
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// Id 0 adds a layout; a known id renames it.
void simRotograma::salvarLayout(const simQuadro& q)
{
    conta& c = contaSessao();
    uint32_t id = uint32_t(numero(q, 0));
    const QString nome = texto(q, 1);
    // A client cannot choose an id for a new layout: a non-zero id must already exist.
    if (id != 0 && !c.layouts.contains(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Layout não encontrado"));
        return;
    }
    // Numbering starts at 100, clear of the seeded ids 1 to 4, and the counter only rises, so a
    // deleted layout's number is not given out again.
    if (id == 0)
        id = c.proximoLayout++;
    c.layouts.insert(id, nome);
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).texto(nome).bytes());
}

void simRotograma::excluirLayout(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    // Removing an id that is not there does nothing, and the request is still accepted.
    c.layouts.remove(id);
    // erase() returns the next entry, so the iterator moves on only when the group stays;
    // advancing past an erased entry would be invalid.
    for (auto it = c.grupos.begin(); it != c.grupos.end();)
        it = it->layout == id ? c.grupos.erase(it) : std::next(it);
    aceitar(srv, q);
}

// 378 adds (id 0) or renames a group; 379 deletes it. Both answer with the group's row.
void simRotograma::salvarGrupo(const simQuadro& q, bool excluir)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    if (id != 0 && !c.grupos.contains(id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Grupo não encontrado"));
        return;
    }
    // A copy, so that a deleted group can still be sent back as the answer after it has left the
    // map.
    grupo g = id ? c.grupos.value(id) : grupo();
    if (excluir) {
        c.grupos.remove(id);
        // Runs backwards because removeAt shifts the later entries down; going forwards would skip
        // the one after each removal.
        for (int i = c.membros.size() - 1; i >= 0; --i)
            if (c.membros[i].grupo == id)
                c.membros.removeAt(i);
    } else {
        // Layout and rule flag are read only for a new group, and any non-zero flag is stored as
        // 1. A rename keeps both, along with the settings.
        if (id == 0) {
            g.id = c.proximoGrupo++;
            g.layout = uint32_t(numero(q, 1));
            g.regra = uint32_t(numero(q, 3)) ? 1 : 0;
        }
        g.nome = texto(q, 2);
        c.grupos.insert(g.id, g);
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays({linhaGrupo(g)}));
}

// The ten settings in wire order after the group id; the next group list carries them.
void simRotograma::salvarAcoes(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    // The tenth setting must be there as a value of size 1; a shorter request is refused before
    // any setting is overwritten.
    if (!c.grupos.contains(id) || simCampo::valor(q, 10).size() != 1) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Grupo não encontrado"));
        return;
    }
    grupo& g = c.grupos[id];
    // Field 0 is the group id, so fields 1 to 9 fill acoes[0] to acoes[8] and field 10 is the
    // restore byte.
    for (int i = 0; i < 9; ++i)
        g.acoes[i] = uint32_t(numero(q, i + 1));
    g.restaurar = uint8_t(numero(q, 10));
    aceitar(srv, q);
}

// The one array holds points, AVD, polygon and circular areas, split by the four counts.
void simRotograma::associar(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = uint32_t(numero(q, 0));
    QList<QList<simcodec::elemento>> linhas;
    uint64_t total = 0;
    for (int t = 1; t <= 4; ++t)
        total += numero(q, t);
    // The counts must add up to the number of rows; the loop below relies on this to index linhas
    // without a bounds check.
    if (!c.grupos.contains(id) || !simcodec::lerValorArray(simCampo::valor(q, 5), &linhas)
        || total != uint64_t(linhas.size())) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Associação inválida"));
        return;
    }
    // The request replaces the group's memberships, so the old ones go first, and only once the
    // new list has passed the checks.
    for (int i = c.membros.size() - 1; i >= 0; --i)
        if (c.membros[i].grupo == id)
            c.membros.removeAt(i);
    // The order must follow count fields 1 to 4, since a row's kind comes only from its position.
    // Counts 2, 1, 0, 1 make rows 0 and 1 points, row 2 an AVD area and row 3 a circular one.
    const struct {
        char tipo;
        const char* tipoArea;
    } kinds[] = {{'P', ""}, {'A', "AVD"}, {'A', "AREA"}, {'A', "CIRCULAR"}};
    int linha = 0;
    for (int t = 0; t < 4; ++t)
        for (uint64_t n = 0; n < numero(q, t + 1); ++n, ++linha) {
            const auto& l = linhas[linha];
            // A row without elements becomes a member with id 0.
            const uint32_t membroId = l.isEmpty() ? 0 : uint32_t(simcodec::numero(l.first().valor));
            c.membros << membro{id, membroId, kinds[t].tipo, QString::fromLatin1(kinds[t].tipoArea)};
        }
    aceitar(srv, q);
}
