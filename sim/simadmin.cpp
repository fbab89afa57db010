/*
 * Keeps the account's logins, what each may see, and the address profiles, all in memory, and
 * answers the requests that list and change them. The constructor builds the logins first, because
 * the vehicles shown to each are worked out from its id, and then registers the handlers.
 * Vehicles, groups and the profile of a login sit in maps keyed by login id, apart from the login
 * itself, so removing a login or a profile has to clean those maps too. Vehicle groups belong to
 * another module, looked up at each request.
 */
#include "simadmin.h"

#include <QSet>

#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "simparametros.h"
#include "simservidor.h"

using simcodec::construtor;
namespace p = simParametros;

namespace {

// Plain literals for the seed table; the constructor turns them into login entries and adds the
// e-mail, the password and the other two permission masks, the same for each operator.
struct operador {
    const char* login;
    const char* nome;
    // 64 bits wide because bit 32 is in use: 0x100000000 is that bit alone, 0x1FFFFFFFF is bits 0
    // to 32, and 0x3FFFFFFF is bits 0 to 29.
    uint64_t vis;
};
// The account's operators beside the configured logins: full rights, a login that only sees
// vehicles (bit 24), one whose only window right is bit 32, and a login of the service's own.
const operador kOperadores[] = {
    {"ana.souza", "Ana Souza", 0x1FFFFFFFFull},   {"bruno.lima", "Bruno Lima", 0x3FFFFFFF},
    {"carla.mendes", "Carla Mendes", 1u << 24},  {"diego.alves", "Diego Alves", 0x100000000ull},
    {"elisa.rocha", "Elisa Rocha", 0x3FFFFFFF},  {"fabio.nunes", "Fábio Nunes", 0x3FFFFFFF},
    {"gabriela.dias", "Gabriela Dias", 0x3FFFFFFF}, {"heitor.costa", "Heitor Costa", 0x3FFFFFFF},
    {"*suporte", "Suporte Tavrin", 0x1FFFFFFFFull},
};

// The body of a plain acceptance: one zero byte, which is not the same as an empty answer.
QByteArray aceito() { return QByteArray(1, '\0'); }

}  // namespace

// The handlers capture `this`, so the module must live as long as the server may call them.
simAdmin::simAdmin(simServidor& servidor) : simModulo(servidor)
{
    // Ids follow the order of the configuration, from 1; 0 is not given to a login.
    uint32_t id = 1;
    for (const simLogin& l : srv.config().logins)
        logins << login{id++, l.login, l.usuario, l.login + QStringLiteral("@frota.com.br"), l.senha,
                        l.permVisualizacao, l.permComandos, l.permEspecial};
    // With up to nine configured logins the operators start at 10 whatever their number: two
    // logins take 1 and 2, and the nine operators take 10 to 18. The profile assigned to login 10
    // below counts on this.
    id = qMax(id, 10u);
    // Braces evaluate from left to right, so arg(id) sees the id after its increment: operator 10
    // gets the suffix 11.
    for (const operador& o : kOperadores)
        logins << login{id++, QString::fromUtf8(o.login), QString::fromUtf8(o.nome),
                        QString::fromUtf8(o.login) + QStringLiteral("@frota.com.br"),
                        QStringLiteral("s3nha%1").arg(id), o.vis, 0xFFFF, 0};
    // Each operator sees every fifth vehicle of its own offset, and the first vehicle group.
    const QList<simVeiculo>& frota = srv.frota().veiculos();
    for (const login& l : qAsConst(logins)) {
        QList<uint32_t> ids;
        // Login 10 starts at index 0 and sees 0, 5, 10; login 12 starts at 2 and sees 2, 7, 12.
        // Ids five apart share the same vehicles, and a small fleet may leave a login with none.
        for (int i = int(l.id % 5); i < frota.size(); i += 5)
            ids << frota[i].id;
        veiculosDoLogin.insert(l.id, ids);
    }
    perfis = {{1, QStringLiteral("Matriz"), {QStringLiteral("192.168.0.1"), QStringLiteral("10.0.0.255")}},
              {2, QStringLiteral("Filial Campinas"), {QStringLiteral("172.16.4.20")}}};
    perfilDoLogin.insert(10, 1);

    srv.registrarResposta(62, [this](const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, respostaLogins()); });
    srv.registrarResposta(59, [this](const simQuadro& q) { inserir(q); });
    srv.registrarResposta(66, [this](const simQuadro& q) { atualizar(q); });
    srv.registrarResposta(61, [this](const simQuadro& q) { excluir(q); });
    srv.registrarResposta(257, [this](const simQuadro& q) { gerenciadora(q); });
    srv.registrarResposta(68, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (uint32_t v : veiculosDoLogin.value(uint32_t(p::numero(q, 0))))
            linhas << construtor().u32(v).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(67, [this](const simQuadro& q) {
        // The list sent replaces the old one whole, so a vehicle left out is no longer seen.
        veiculosDoLogin.insert(uint32_t(p::numero(q, 0)), p::ids(q, 1));
        srv.responder(q.conexao, q.codigo, q.ticket, aceito());
    });
    // 401 and 402 split the same groups in two: those the login doesn't see and those it does.
    srv.registrarResposta(401, [this](const simQuadro& q) { grupos(q, false); });
    srv.registrarResposta(402, [this](const simQuadro& q) { grupos(q, true); });
    srv.registrarResposta(404, [this](const simQuadro& q) { filhos(q); });
    srv.registrarResposta(403, [this](const simQuadro& q) {
        gruposDoLogin.insert(uint32_t(p::numero(q, 0)), p::ids(q, 1));
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(1).bytes());
    });
    srv.registrarResposta(372, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const perfil& pf : qAsConst(perfis))
            linhas << construtor().u32(pf.id).texto(pf.nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(373, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // Addresses have no id of their own; they are numbered from 1 within each answer.
        uint32_t n = 1;
        for (const perfil& pf : qAsConst(perfis))
            if (pf.id == p::numero(q, 0))
                for (const QString& ip : pf.ips)
                    linhas << construtor().u32(n++).texto(ip).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(371, [this](const simQuadro& q) {
        const uint32_t pid = uint32_t(p::numero(q, 0));
        QList<QByteArray> linhas;
        for (const login& l : qAsConst(logins)) {
            // Each login gets a row, and the last field marks membership: asked for profile 1 as
            // seeded, login 10 ends in 1 and the others in 0. A login in another profile also ends
            // in 0, so the client can't see which one it has.
            const uint32_t dele = perfilDoLogin.value(l.id, 0);
            linhas << construtor().u32(l.id).texto(l.login).texto(l.nome).u32(dele == pid ? pid : 0).bytes();
        }
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(374, [this](const simQuadro& q) { salvarPerfil(q); });
    srv.registrarResposta(375, [this](const simQuadro& q) {
        const uint32_t pid = uint32_t(p::numero(q, 0));
        // The request carries the full membership, so the old members go first; erasing after the
        // inserts would take the new ones out as well. erase() returns the next valid iterator,
        // which is why the loop has no increment of its own.
        for (auto i = perfilDoLogin.begin(); i != perfilDoLogin.end();)
            i = i.value() == pid ? perfilDoLogin.erase(i) : std::next(i);
        // The map holds one profile per login, so this also moves a login out of the profile it
        // had.
        for (uint32_t l : p::ids(q, 1))
            perfilDoLogin.insert(l, pid);
        srv.responder(q.conexao, q.codigo, q.ticket, aceito());
    });
    srv.registrarResposta(376, [this](const simQuadro& q) { removerPerfil(q); });
}

// The pointer goes into `logins`, so use it before the list changes; an unknown id gives nullptr.
const simAdmin::login* simAdmin::procurar(uint32_t id) const
{
    for (const login& l : logins)
        if (l.id == id)
            return &l;
    return nullptr;
}

QByteArray simAdmin::respostaLogins() const
{
    QList<QByteArray> linhas;
    for (const login& l : logins)
        linhas << construtor().u32(l.id).texto(l.login).texto(l.nome).texto(l.email).texto(l.senha)
                      .u64(l.vis).u64(l.com).u64(l.esp).bytes();
    return simcodec::respostaArrays(linhas);
}

void simAdmin::inserir(const simQuadro& q)
{
    const QString nome = p::texto(q, 0);
    // Case is ignored, so "Ana.Souza" is refused while "ana.souza" exists.
    for (const login& l : qAsConst(logins))
        if (l.login.compare(nome, Qt::CaseInsensitive) == 0) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Login já cadastrado."));
            return;
        }
    // The id is taken only after the duplicate test, so a refusal uses none up. The new login has
    // no vehicles until 67 sends them.
    const login novo{m_proximoLogin++, nome, p::texto(q, 1), p::texto(q, 2), p::texto(q, 3),
                     p::numero(q, 4), p::numero(q, 5), p::numero(q, 6)};
    logins << novo;
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(novo.id).bytes());
}

void simAdmin::atualizar(const simQuadro& q)
{
    // Tag 0 is the id here, where inserir has the login text; tags 1 to 6 mean the same in both.
    // The login text itself can't be changed.
    for (login& l : logins)
        if (l.id == p::numero(q, 0)) {
            l.nome = p::texto(q, 1);
            l.email = p::texto(q, 2);
            l.senha = p::texto(q, 3);
            l.vis = p::numero(q, 4);
            l.com = p::numero(q, 5);
            l.esp = p::numero(q, 6);
            srv.responder(q.conexao, q.codigo, q.ticket, aceito());
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Login não encontrado."));
}

void simAdmin::excluir(const simQuadro& q)
{
    const uint32_t id = uint32_t(p::numero(q, 0));
    for (int i = 0; i < logins.size(); ++i)
        if (logins[i].id == id) {
            // Removing inside the loop is fine because the method returns before the index is used
            // again. The three maps are keyed by the same id and would otherwise keep entries for
            // a login that is gone.
            logins.removeAt(i);
            veiculosDoLogin.remove(id);
            gruposDoLogin.remove(id);
            perfilDoLogin.remove(id);
            srv.responder(q.conexao, q.codigo, q.ticket, aceito());
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Login não encontrado."));
}

// The fleet's vehicles with their customer's name, or as many made-up ones as asked.
void simAdmin::gerenciadora(const simQuadro& q)
{
    QList<QByteArray> linhas;
    // A negative count means the real fleet; 0 is a valid request for an empty answer.
    if (veiculosGerenciadora >= 0) {
        // i = 41 gives id 100041, "GER00041" and "Cliente 1", as the names repeat after 40.
        for (int i = 0; i < veiculosGerenciadora; ++i)
            linhas << construtor().u32(uint32_t(100000 + i)).texto(QStringLiteral("GER%1").arg(i, 5, 10, QLatin1Char('0')))
                          .texto(QStringLiteral("Cliente %1").arg(i % 40)).bytes();
    } else {
        // Indexed once, so each vehicle finds its customer without a walk through the list; a
        // customer not found leaves the name empty.
        QHash<uint32_t, QString> clientes;
        for (const simCliente& c : srv.frota().clientes())
            clientes.insert(c.id, c.nome);
        for (const simVeiculo& v : srv.frota().veiculos())
            linhas << construtor().u32(v.id).texto(v.placa).texto(clientes.value(v.cliente)).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simAdmin::grupos(const simQuadro& q, bool permitidos)
{
    const QList<uint32_t> vistos = gruposDoLogin.value(uint32_t(p::numero(q, 0)));
    QList<QByteArray> linhas;
    // Without the drivers module there are no groups, and the answer has no rows. An unknown login
    // sees none, so 401 lists them all for it.
    if (const simMotoristas* m = srv.modulo<simMotoristas>())
        for (const simMotoristas::grupoVeiculos& g : m->gruposVeiculos)
            if (vistos.contains(g.id) == permitidos)
                linhas << construtor().u32(g.id).valor(g.nome.toUtf8()).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// A group's vehicles, each row repeating the index and the tree flag of the request.
void simAdmin::filhos(const simQuadro& q)
{
    const uint32_t grupo = uint32_t(p::numero(q, 0));
    // The pointers go into the fleet's own list and are good for this request only; don't keep
    // them.
    QHash<uint32_t, const simVeiculo*> porId;
    for (const simVeiculo& v : srv.frota().veiculos())
        porId.insert(v.id, &v);
    // Rows follow the group's order, and an id the fleet doesn't have is skipped. An unknown group
    // gives no rows.
    QList<QByteArray> linhas;
    if (const simMotoristas* m = srv.modulo<simMotoristas>())
        for (const simMotoristas::grupoVeiculos& g : m->gruposVeiculos)
            if (g.id == grupo)
                for (uint32_t id : g.veiculos)
                    if (const simVeiculo* v = porId.value(id))
                        linhas << construtor().u32(id).valor(v->placa.toUtf8()).valor(v->modelo.toUtf8())
                                      .u32(uint32_t(p::numero(q, 1))).u32(uint32_t(p::numero(q, 2))).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simAdmin::salvarPerfil(const simQuadro& q)
{
    const uint32_t id = uint32_t(p::numero(q, 0));
    // Id 0 asks for a new profile and takes the next number; any other id must exist already.
    const perfil novo{id == 0 ? m_proximoPerfil++ : id, p::texto(q, 1), p::textos(q, 2)};
    for (perfil& pf : perfis)
        if (pf.id == novo.id) {
            // Name and addresses are replaced together, so an address left out of the request is
            // lost.
            pf = novo;
            srv.responder(q.conexao, q.codigo, q.ticket, aceito());
            return;
        }
    // Only a request with id 0 gets past this test to the append. Its answer carries no id, so the
    // client finds the new profile through 372.
    if (id != 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Perfil não encontrado."));
        return;
    }
    perfis << novo;
    srv.responder(q.conexao, q.codigo, q.ticket, aceito());
}

void simAdmin::removerPerfil(const simQuadro& q)
{
    const uint32_t id = uint32_t(p::numero(q, 0));
    for (int i = 0; i < perfis.size(); ++i)
        if (perfis[i].id == id) {
            perfis.removeAt(i);
            // Its logins are released as well, or they would stay assigned to a profile that no
            // longer exists.
            for (auto j = perfilDoLogin.begin(); j != perfilDoLogin.end();)
                j = j.value() == id ? perfilDoLogin.erase(j) : std::next(j);
            break;
        }
    // An unknown id is accepted too, unlike in salvarPerfil, since the profile is absent either
    // way.
    srv.responder(q.conexao, q.codigo, q.ticket, aceito());
}
