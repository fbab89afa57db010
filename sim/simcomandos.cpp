/*
 * Answers the requests about vehicle commands from small tables held in memory, so that a client
 * can list, cancel and save and then see the effect. The constructor seeds two command groups and
 * registers a handler per request code; a handler reads its numbered fields from the frame, builds
 * rows with construtor and sends them through responder. Pending commands and groups are the state
 * that changes between requests: cancelling shortens a vehicle's list, and saving or deleting
 * alters the groups. The other answers are fixed texts or are worked out from the fleet at the
 * time of the request.
 */
#include "simcomandos.h"

#include <QDateTime>

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;

const simVeiculo* veiculo(const simFrota& f, uint32_t id)
{
    // A linear scan by id. The result points into the list just scanned, so use it at once and do
    // not keep it across a change of the fleet.
    for (const simVeiculo& v : f.veiculos())
        if (v.id == id)
            return &v;
    return nullptr;
}

const simPosicao* posicao(const simFrota& f, uint32_t id)
{
    for (const simPosicao& p : f.posicoes())
        if (p.veiculo == id)
            return &p;
    return nullptr;
}

// Dates in the service's zone (UTC-3), `minutos` before now.
QString dataServico(int minutos)
{
    // The offset goes in as negative seconds: 90 minutes becomes -5400. The clock is read on each
    // call, so the same `minutos` gives a later text later on.
    return simRelogio::texto(QDateTime::currentDateTimeUtc().addSecs(-60 * minutos),
                             QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray arrays(const QList<QByteArray>& linhas) { return simcodec::respostaArrays(linhas); }

}  // namespace

simComandos::simComandos(simServidor& servidor) : simModulo(servidor)
{
    // Configurations as the client writes them: "533 y <operation start>" and the items, one
    // of them an embedded action of simAcoes.
    grupos << grupoComando{5, QStringLiteral("Bloqueio noturno"), QStringLiteral("533 y 1 509 O 0 536 84 8")}
           << grupoComando{9, QStringLiteral("Liberação"), QStringLiteral("533 y 0 521 O 1")};

    // The handlers hold a bare `this`, so this module has to live as long as the server can still
    // call them.
    srv.registrarResposta(71, [this](const simQuadro& q) { listarPendentes(q); });
    srv.registrarResposta(70, [this](const simQuadro& q) { cancelar(q); });
    srv.registrarResposta(127, [this](const simQuadro& q) { salvarGrupo(q); });
    srv.registrarResposta(128, [this](const simQuadro& q) { excluirGrupo(q); });
    srv.registrarResposta(129, [this](const simQuadro& q) { listarGrupos(q); });
    srv.registrarResposta(15, [this](const simQuadro& q) { relatorioPosicoes(q); });

    srv.registrarResposta(210, [this](const simQuadro& q) {
        responder(q, arrays({construtor().u16(1).texto(QStringLiteral("Reduza a velocidade")).bytes(),
                             construtor().u16(2).texto(QStringLiteral("Área de risco")).bytes(),
                             construtor().u16(3).texto(QStringLiteral("Contate a central")).bytes()}));
    });
    srv.registrarResposta(58, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // Field 1 is the number of notes wanted, capped at 3. A request for 10 gives three rows
        // dated 90, 180 and 270 minutes back, written by teste, admin and teste.
        const int n = qMin(int(numero(q, 1)), 3);
        for (int i = 0; i < n; ++i)
            linhas << construtor().texto(QStringLiteral("Nota %1 do veículo").arg(i + 1)).texto(dataServico(90 * (i + 1)))
                          .texto(i % 2 ? QStringLiteral("admin") : QStringLiteral("teste")).bytes();
        responder(q, arrays(linhas));
    });
    srv.registrarResposta(78, [this](const simQuadro& q) {
        responder(q, arrays({construtor().texto(dataServico(30)).texto(QStringLiteral("Chegando ao cliente")).texto(QStringLiteral("Veículo")).bytes(),
                             construtor().texto(dataServico(45)).texto(QStringLiteral("Siga para a base")).texto(QStringLiteral("Central")).bytes()}));
    });
    srv.registrarResposta(80, [this](const simQuadro& q) {
        // The vehicle asked about is echoed in the row; the rest of the row is the same for any
        // vehicle.
        const uint32_t v = uint32_t(numero(q, 0));
        responder(q, arrays({construtor().u32(v).texto(QStringLiteral("teste")).texto(dataServico(600)).texto(QStringLiteral("teste"))
                                 .texto(dataServico(120)).u32(1).texto(QStringLiteral("Rota Anhanguera")).bytes()}));
    });
    srv.registrarResposta(81, [this](const simQuadro& q) {
        responder(q, arrays({construtor().u32(1).texto(QStringLiteral("teste")).texto(QStringLiteral("192.168.0.10"))
                                 .texto(QStringLiteral("200.155.3.21")).texto(dataServico(20)).bytes()}));
    });
    // The point group and classic action on board: odd vehicles carry one.
    const auto atual = [this](const QString& nome) {
        // `nome` is captured by value, because the parameter of `atual` is gone by the time a
        // request reaches the handler.
        return [this, nome](const simQuadro& q) {
            const uint32_t v = uint32_t(numero(q, 0));
            // Vehicle 7 gets its id and the name; vehicle 8 gets a list with the id alone, so
            // absence shows as a missing element and not as an empty text.
            responder(q, v % 2 ? construtor().u32(v).texto(nome).bytes() : construtor().u32(v).bytes());
        };
    };
    srv.registrarResposta(82, atual(QStringLiteral("Clientes SP")));
    srv.registrarResposta(90, atual(QStringLiteral("Corte por velocidade")));
    // The layout on board: the first points of the fleet, each under a group (point id, point
    // name, group name).
    srv.registrarResposta(218, [this](const simQuadro& q) {
        // This local `grupos` hides the member of the same name, which holds the command groups
        // and plays no part here.
        const QStringList grupos{QStringLiteral("PONTO DE CHECAGEM"), QStringLiteral("PONTO PARADA NO CLIENTE"),
                                 QStringLiteral("Clientes SP")};
        QList<QByteArray> linhas;
        const QList<simPontoReferencia>& pontos = srv.frota().pontos();
        // At most six rows, fewer in a smaller fleet. The three group names repeat by remainder,
        // so points 0 and 3 share the first, 1 and 4 the second, 2 and 5 the third.
        for (int i = 0; i < qMin(int(pontos.size()), 6); ++i)
            linhas << construtor().u32(12).texto(QStringLiteral("Layout SP")).u32(pontos.at(i).id)
                          .texto(pontos.at(i).nome).texto(grupos.at(i % grupos.size())).bytes();
        responder(q, arrays(linhas));
    });
    srv.registrarResposta(112, [this](const simQuadro& q) {
        const uint32_t id = uint32_t(numero(q, 0));
        QString nome;
        // An id that no point carries leaves `nome` empty, and the answer is still a list with one
        // text.
        for (const simPontoReferencia& p : srv.frota().pontos())
            if (p.id == id)
                nome = p.nome;
        responder(q, construtor().texto(nome).bytes());
    });
}

void simComandos::responder(const simQuadro& q, const QByteArray& corpo) { srv.responder(q.conexao, q.codigo, q.ticket, corpo); }

// Three commands wait on every vehicle; the last one's id is past 32 bits.
QList<simComandos::pendente> simComandos::pendentes(uint32_t v)
{
    // The test is whether the vehicle has an entry, not whether its list has anything in it: once
    // all its commands are cancelled the empty list stays, and they do not come back.
    if (!porVeiculo.contains(v)) {
        // Widened before multiplying so that a large vehicle id cannot overflow 32 bits. Vehicle
        // 1234 gets the ids 12341, 12342 and 4294968530. The dates are stored as texts, so they
        // stay put on later lists.
        const uint64_t base = uint64_t(v) * 10;
        porVeiculo.insert(v, {pendente{base + 1, 5, QStringLiteral("teste"), QStringLiteral("Comando de bloqueio"), dataServico(40), QString()},
                              pendente{base + 2, 7, QStringLiteral("admin"), QStringLiteral("Comando de tempo de envio de posições"), dataServico(25), QStringLiteral("60")},
                              pendente{0x100000000ull + v, 5, QStringLiteral("teste"), QStringLiteral("Comando de texto para o teclado"), dataServico(5), QStringLiteral("Retornar à base")}});
    }
    // Returns a copy; changing it leaves the stored list alone. cancelar goes to porVeiculo itself
    // for that reason.
    return porVeiculo.value(v);
}

void simComandos::listarPendentes(const simQuadro& q)
{
    QList<QByteArray> linhas;
    for (const pendente& p : pendentes(uint32_t(numero(q, 0))))
        linhas << construtor().u64(p.id).u32(p.login).texto(p.usuario).texto(p.comando).texto(p.data).texto(p.parametros).bytes();
    responder(q, arrays(linhas));
}

void simComandos::cancelar(const simQuadro& q)
{
    // Kept at 64 bits: cut to 32, the third command's id would shrink to the bare vehicle id and
    // match nothing.
    const uint64_t id = numero(q, 0);
    // Must be a reference, or the removal below would be made on a copy and the command would show
    // up again in the next list.
    QList<pendente>& lista = porVeiculo[uint32_t(numero(q, 2))];
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].id == id) {
            lista.removeAt(i);
            responder(q, construtor().bytes());
            return;
        }
    // Reached when the vehicle has no such command, which includes a second cancel of the same
    // one.
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Comando não encontrado"));
}

// A group id of 0 is a new group.
void simComandos::salvarGrupo(const simQuadro& q)
{
    uint32_t id = uint32_t(numero(q, 0));
    // Built with the id from the request, which is right for a replacement; the branch for a new
    // group below swaps in a fresh id.
    const grupoComando novo{id, texto(q, 1), texto(q, 2)};
    bool achou = false;
    for (grupoComando& g : grupos)
        if (id != 0 && g.id == id) {
            g = novo;
            achou = true;
        }
    // An id that matches no group is treated like 0: saving under an unknown 42 stores the group
    // under the next free number, 100 for the first. The seeded ids 5 and 9 lie below that range.
    if (!achou) {
        id = proximoGrupo++;
        grupos << grupoComando{id, novo.nome, novo.configuracao};
    }
    // Sends the id the group is really stored under, which may differ from the one requested.
    responder(q, construtor().u32(id).bytes());
}

void simComandos::guardarGrupo(const grupoComando& g)
{
    // Unlike salvarGrupo, this keeps the given id even when no group has it yet, and does not move
    // proximoGrupo.
    for (grupoComando& atual : grupos)
        if (atual.id == g.id) {
            atual = g;
            return;
        }
    grupos << g;
}

void simComandos::excluirGrupo(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    // The index steps back after a removal so that the group which slid into the gap is tested
    // too. Deleting an unknown id changes nothing and is answered the same way.
    for (int i = 0; i < grupos.size(); ++i)
        if (grupos[i].id == id)
            grupos.removeAt(i--);
    responder(q, construtor().bytes());
}

void simComandos::listarGrupos(const simQuadro& q)
{
    QList<QByteArray> linhas;
    for (const grupoComando& g : grupos)
        linhas << construtor().u32(g.id).texto(g.nome).texto(g.configuracao).bytes();
    responder(q, arrays(linhas));
}

// Up to 200 positions, one every ten minutes back from the vehicle's last one; every fourth
// came by satellite (2), some without a satellite fix (0), some without a battery reading.
void simComandos::relatorioPosicoes(const simQuadro& q)
{
    const simFrota& f = srv.frota();
    const uint32_t v = uint32_t(numero(q, 0));
    const simPosicao* p = posicao(f, v);
    // Field 3 is the number of rows wanted. Without both a position and a fleet entry `n` is 0,
    // and this is what keeps the loop from using a null `p`.
    const int n = p && veiculo(f, v) ? qMin(int(numero(q, 3)), 200) : 0;
    QList<QByteArray> linhas;
    for (int i = 0; i < n; ++i) {
        // Row 0 carries the last position's own date; row 199, the furthest possible, lies 1990
        // minutes before it.
        const QDateTime data = p->data.addSecs(-600 * i);
        // The order of the calls fixes the tags, so a value added in the middle shifts those after
        // it. Speed drops 3 per row and is held at 0 before the cast, which would otherwise wrap:
        // from 80, row 26 has 2 and row 27 has 0. The satellite test comes first, so row 19, which
        // meets both conditions (19 % 4 is 3, 19 % 7 is 5), is sent as 2.
        linhas << construtor()
                      .texto(simRelogio::texto(data, QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                      .u8(uint8_t(qMax(0, p->velocidade - 3 * i))).u8(p->ignicao).u8(p->bloqueio).u8(p->bateria)
                      .f64(p->latitude - 0.002 * i).f64(p->longitude + 0.002 * i)
                      .texto(QStringLiteral("SP")).texto(p->municipio).texto(p->rua).texto(p->bairro).u16(p->numero)
                      .u8(i % 4 == 3 ? 2 : i % 7 == 5 ? 0 : 1).u8(0).u8(1).u16(1800)
                      .texto(p->pontoReferencia).u32(p->hodometro - 1000 * uint32_t(i)).u32(0).u32(0)
                      .texto(i % 5 == 4 ? QStringLiteral("n/d") : QStringLiteral("12.6")).texto(QStringLiteral("1")).u32(0)
                      .texto(QStringLiteral("4.5")).texto(QString()).texto(QString())
                      .bytes();
    }
    responder(q, arrays(linhas));
}
