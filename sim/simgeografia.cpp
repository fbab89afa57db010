/*
 * Answers the simulator's requests about routes, polygon and circular areas, rectangles, reference
 * points and street addresses. The constructor ties message codes to handlers and fills the lists
 * with starting data; from then on the saving and deleting handlers change those lists in memory
 * and the listing handlers read them back. Routes and polygons are held in two halves that share
 * an id: a row in listaRotas or listaAreas, and the points in rotas or areas. An id with no stored
 * points falls back to the shapes built into pontosRota and verticesArea. Ids for newly created
 * items are drawn from the one counter, proximoId.
 */
#include "simgeografia.h"

#include <cmath>

#include <QDateTime>
#include <QtEndian>
#include <cstring>

#include "simcodec.h"
#include "simmapa.h"
#include "simquadro.h"
#include "simservidor.h"
#include "simrelogio.h"

namespace {

using simCampo::numero;
using simCampo::real;
using simCampo::texto;

using simcodec::construtor;

// One route point on the wire: 512 bytes of name, a 4-byte radius at 512, then two 8-byte doubles
// at 516 and 524, so 512 + 4 + 8 + 8 = 532.
constexpr int kRegistroRota = 532;
// One area vertex on the wire: two 8-byte doubles, longitude first.
constexpr int kVertice = 16;

QString textoUtf8(const simQuadro& q, int tag)
{
    // The position of the tag is also the position of its value, since tags and elementos run in
    // parallel. A tag the request lacks gives a null string, which the callers treat as empty.
    const int i = q.tags.indexOf(uint8_t(tag));
    if (i < 0)
        return QString();
    const QByteArray& v = q.elementos[i];
    // The value may carry a terminating NUL; the text stops at the first one, or takes the whole
    // value when there is none.
    const int fim = v.indexOf('\0');
    return QString::fromUtf8(fim < 0 ? v : v.left(fim));
}

// Reads the eight bytes as an integer first, so the result does not depend on the host's byte
// order or on alignment: in a route record the doubles start at 516 and 524, which are not
// multiples of 8.
double lerDouble(const char* p)
{
    quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray textoUtf8Bytes(const QString& s)
{
    return s.toUtf8();
}

// A count the lists carry in 16 bits: past them, the most they hold (never wrapped).
uint16_t contagem16(qsizetype n)
{
    // The limit is applied before the narrowing cast: 70000 goes out as 65535, where a bare cast
    // would give 4464.
    return uint16_t(qMin<qsizetype>(n, 0xFFFF));
}

// The simulated areas' vertices (ids of the area list: 10 and 11).
QList<simPontoGeo> verticesArea(uint32_t areoid)
{
    // Each entry is name, radius, latitude, longitude; area vertices leave the name empty and the
    // radius 0. The outline is left open, without repeating the first corner at the end.
    if (areoid == 10)
        return {{{}, 0, -23.5400, -46.6400}, {{}, 0, -23.5400, -46.6200},
                {{}, 0, -23.5600, -46.6200}, {{}, 0, -23.5600, -46.6400}};
    if (areoid == 11)
        return {{{}, 0, -23.9500, -46.3400}, {{}, 0, -23.9450, -46.3200}, {{}, 0, -23.9550, -46.3000},
                {{}, 0, -23.9700, -46.3050}, {{}, 0, -23.9720, -46.3250}, {{}, 0, -23.9600, -46.3450}};
    // Any other id has no built-in shape and yields an empty list, which counts as zero vertices.
    return {};
}

}  // namespace

simGeografia::simGeografia(simServidor& servidor) : simModulo(servidor)
{
    // The handlers capture this, so the module has to stay alive for as long as the server may
    // call them.
    srv.registrarResposta(27, [this](const simQuadro& q) { responderPontosRota(q); });
    srv.registrarResposta(36, [this](const simQuadro& q) { responderPontosArea(q); });
    srv.registrarResposta(190, [this](const simQuadro& q) { responderAreasAvd(q); });
    srv.registrarResposta(106, [this](const simQuadro& q) { responderEnderecos(q); });
    srv.registrarResposta(457, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(0).u32(areaMinima).bytes());
    });
    // Both codes carry the same block of points: 268 creates a route and 267 replaces the points
    // of an existing one. salvarRota tells them apart by q.codigo.
    for (uint16_t codigo : {uint16_t(268), uint16_t(267)})
        srv.registrarResposta(codigo, [this](const simQuadro& q) { salvarRota(q); });
    srv.registrarResposta(32, [this](const simQuadro& q) { salvarArea(q); });
    srv.registrarResposta(38, [this](const simQuadro& q) { salvarPontoReferencia(q); });
    srv.registrarResposta(191, [this](const simQuadro& q) { salvarAreaAvd(q); });
    srv.registrarResposta(26, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // The number of points is taken from the same source responderPontosRota uses, stored
        // points first and the built-in ones otherwise, so the list follows a route whose points
        // were replaced.
        for (const simRotaSim& r : listaRotas)
            linhas << construtor().u32(r.id).texto(r.nome).i32(r.raio).u16(r.veiculos)
                          .u16(contagem16(rotas.contains(r.id) ? rotas.value(r.id).size() : pontosRota(r.id).size()))
                          .texto(r.login).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(410, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const simAreaPoligono& a : listaAreas)
            linhas << construtor().u32(a.id).texto(a.nome)
                          .u16(contagem16(areas.contains(a.id) ? areas.value(a.id).size() : verticesArea(a.id).size()))
                          .texto(a.login).texto(a.alteracao).u32(a.regra ? 1 : 0).u32(a.classe).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(411, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        // Coordinates and radius travel as decimal text here, with six decimals and one: a radius
        // of 350 is sent as "350.0" and 150.7 as "150.7".
        for (const simAreaCircular& a : areasCirculares)
            linhas << construtor().u32(a.id).texto(a.nome).texto(a.descricao)
                          .texto(QString::number(a.latitude, 'f', 6)).texto(QString::number(a.longitude, 'f', 6))
                          .texto(QString::number(a.raio, 'f', 1)).texto(QStringLiteral("teste"))
                          .texto(QStringLiteral("2024-04-02 09:15:00")).u32(a.regra ? 1 : 0).u32(a.classe).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(41, [this](const simQuadro& q) { responderPontosReferencia(q); });
    srv.registrarResposta(39, [this](const simQuadro& q) { salvarPontoReferencia(q); });
    srv.registrarResposta(416, [this](const simQuadro& q) { salvarAreaComDescricao(q); });
    srv.registrarResposta(417, [this](const simQuadro& q) { salvarAreaCircular(q); });
    // Five deletions share one handler, which picks the list by the message code; a code added
    // here also needs its case in excluir.
    for (uint16_t codigo : {uint16_t(25), uint16_t(34), uint16_t(40), uint16_t(192), uint16_t(412)})
        srv.registrarResposta(codigo, [this](const simQuadro& q) { excluir(q); });
    // Ids 1 and 2 must match those pontosRota knows: nothing is put in rotas for them, so their
    // points come from there until a 267 stores others.
    listaRotas = {{1, QStringLiteral("Rota Anhanguera"), QStringLiteral("teste"), 500, 2},
                  {2, QStringLiteral("Rota Dutra"), QStringLiteral("admin"), 300, 0}};
    listaAreas = {{10, QStringLiteral("Pátio central"), QString(), QStringLiteral("teste"),
                   QStringLiteral("2024-01-15 12:00:00"), true, 0},
                  {11, QStringLiteral("Porto de Santos"), QString(), QStringLiteral("admin"),
                   QStringLiteral("2024-02-01 08:30:00"), false, 3},
                  {12, QStringLiteral("Lago_3"), QStringLiteral("Margem do lago"), QStringLiteral("teste"),
                   QStringLiteral("2025-01-15 07:45:00"), false, 1}};
    // Areas 10 and 11 are copied from the built-in shapes. Area 12, a triangle, has its vertices
    // only in this map, as verticesArea does not know it.
    areas.insert(10, verticesArea(10));
    areas.insert(11, verticesArea(11));
    areas.insert(12, {{{}, 0, -23.58, -46.66}, {{}, 0, -23.58, -46.65}, {{}, 0, -23.59, -46.655}});
    if (srv.config().rotogramaGrande) {
        // Stretches of the road down the coastal range, each traced in fine detail.
        for (int i = 0; i < kAreasGrandes; ++i) {
            const uint32_t id = kAreaGrande + uint32_t(i);
            listaAreas.append({id, QStringLiteral("Serra do Mar %1").arg(i + 1), QStringLiteral("Trecho de serra"),
                               QStringLiteral("teste"), QStringLiteral("2025-03-01 10:00:00"), i == 0, 0});
            QList<simPontoGeo> contorno;
            // Each outline is centred 0.03 degrees further south than the one before; with a
            // radius of 0.01 degrees, neighbours do not touch.
            const double latCentro = -23.80 - 0.03 * i, lonCentro = -46.50;
            for (int v = 0; v < kVerticesAreaGrande; ++v) {
                // Dividing by the number of vertices, not by one less, spaces them evenly round
                // the circle and stops one step before the start, so the first vertex is not
                // repeated.
                const double a = 2 * M_PI * v / kVerticesAreaGrande;
                contorno.append({{}, 0, latCentro + 0.01 * std::sin(a), lonCentro + 0.01 * std::cos(a)});
            }
            areas.insert(id, contorno);
        }
    }
    areasCirculares = {{701, QStringLiteral("Raio do depósito"), QStringLiteral("Depósito de Osasco"), -23.5329,
                        -46.7917, 350, false, 0},
                       {702, QStringLiteral("Cliente Barueri"), QString(), -23.5057, -46.8761, 150.7, true, 1}};
    areasAvd = {{501, QStringLiteral("Garagem Norte"), QStringLiteral("Saída dos caminhões"), -23.50, -46.65, -23.51,
                 -46.64, true, 2},
                {502, QStringLiteral("Doca Sul"), QString(), -23.60, -46.70, -23.605, -46.695, false, 0}};
    // About forty more rectangles spread over the fleet's region, a few hundred metres a side.
    static const char* const tipos[] = {"Garagem", "Doca", "Posto", "Cliente", "Pedágio", "Pátio", "Base", "Armazém"};
    for (uint32_t i = 0; i < 40; ++i) {
        // 7 and 11 share no factor with 41, so the forty values of i give forty different
        // latitudes and forty different longitudes, scattered instead of lying on a line. For i =
        // 6, 42 % 41 = 1 gives latitude -23.7329 and 66 % 41 = 25 gives longitude -46.5825.
        const double lat = -23.74 + 0.0071 * ((i * 7) % 41), lon = -46.79 + 0.0083 * ((i * 11) % 41);
        const double lado = 0.002 + 0.0005 * (i % 5);
        // The first corner is the north-west one: the second lies lado further south and east. Ids
        // run from 503 to 542, after the two fixed rows, and the name's number is padded to two
        // digits, so i = 6 becomes "Base 09" with id 509.
        areasAvd << simAreaAvd{503 + i, QStringLiteral("%1 %2").arg(QString::fromUtf8(tipos[i % 8])).arg(i + 3, 2, 10, QLatin1Char('0')),
                               i % 3 == 0 ? QStringLiteral("Área de operação %1").arg(i + 3) : QString(),
                               lat, lon, lat - lado, lon + lado, i % 4 == 0, i % 4 == 0 ? 1u : 0u};
    }
}

QList<simPontoGeo> simGeografia::pontosRota(uint32_t rotoid)
{
    // Route 1 along the Anhanguera, route 2 along the Dutra: a few points each.
    QList<simPontoGeo> pontos;
    // Only the two seeded routes have built-in points; another id gives an empty list.
    const int n = rotoid == 1 ? 12 : rotoid == 2 ? 8 : 0;
    for (int i = 0; i < n; ++i) {
        // t runs from 0 at the first point to exactly 1 at the last, so both ends of the straight
        // line are included: on route 1, i = 11 gives 11/11 and lands on -22.9056, -47.0608. The
        // lower limit of 1 keeps the divisor from being zero.
        const double t = double(i) / std::max(1, n - 1);
        if (rotoid == 1)
            pontos << simPontoGeo{QStringLiteral("Ponto %1").arg(i + 1), 500, -23.5505 + t * (-22.9056 + 23.5505),
                                  -46.6333 + t * (-47.0608 + 46.6333)};
        else
            pontos << simPontoGeo{QStringLiteral("Ponto %1").arg(i + 1), 300, -23.5505 + t * (-22.9068 + 23.5505),
                                  -46.6333 + t * (-43.1729 + 46.6333)};
    }
    return pontos;
}

void simGeografia::salvarRota(const simQuadro& q)
{
    // Field 3 declares the size of the binary block. It must be a whole number of records and
    // equal to the bytes that came: 1064 is two points, while 1000 is refused, leaving 468 over. A
    // size of 0 with an empty block passes and stores a route without points. The check comes
    // before any change, so a refused request leaves the lists as they were.
    const uint64_t bytes = numero(q, 3);
    if (bytes % kRegistroRota != 0 || uint64_t(q.bruto.size()) != bytes) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Pontos da rota mal formados"));
        return;
    }
    QList<simPontoGeo> pontos;
    for (int i = 0; i + kRegistroRota <= q.bruto.size(); i += kRegistroRota) {
        const char* r = q.bruto.constData() + i;
        simPontoGeo p;
        // A name that fills all 512 bytes has no terminating NUL, so the search for one is limited
        // to the field and cannot run on into the radius.
        p.nome = QString::fromLatin1(r, int(strnlen(r, 512)));
        p.raio = qFromLittleEndian<qint32>(r + 512);
        p.longitude = lerDouble(r + 516);
        p.latitude = lerDouble(r + 524);
        pontos << p;
    }
    // With 267, field 0 is the route's id and only its points change; name and radius in
    // listaRotas stay. With 268, field 0 is the name and field 1 the radius.
    if (q.codigo == 267) {
        rotas.insert(uint32_t(numero(q, 0)), pontos);
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
        return;
    }
    // The same new id goes into the map, the list and the answer, which is how the client learns
    // it.
    const uint32_t id = proximoId++;
    rotas.insert(id, pontos);
    listaRotas << simRotaSim{id, texto(q, 0), QStringLiteral("teste"), int32_t(numero(q, 1)), 0};
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

void simGeografia::salvarArea(const simQuadro& q)
{
    const uint64_t bytes = numero(q, 3);
    if (bytes % kVertice != 0 || uint64_t(q.bruto.size()) != bytes) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Vértices da área mal formados"));
        return;
    }
    QList<simPontoGeo> vertices;
    // The wire has longitude first and simPontoGeo takes latitude first, hence the read at offset
    // 8 before the one at 0.
    for (int i = 0; i + kVertice <= q.bruto.size(); i += kVertice)
        vertices << simPontoGeo{{}, 0, lerDouble(q.bruto.constData() + i + 8), lerDouble(q.bruto.constData() + i)};
    // Id 0 asks salvarPoligono for a new area.
    const uint32_t id = salvarPoligono(0, texto(q, 0), QString(), vertices, numero(q, 1) != 0, uint32_t(numero(q, 2)));
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(id).bytes());
}

uint32_t simGeografia::salvarPoligono(uint32_t id, const QString& nome, const QString& descricao,
                                      const QList<simPontoGeo>& vertices, bool regra, uint32_t classe)
{
    const QString agora = simRelogio::texto(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Id 0 draws a new one from the counter; any other is kept, so an id that is not on the list
    // is added under that same number. The id has to be settled here, before the search and the
    // map insertion that rely on it.
    const simAreaPoligono a{id ? id : proximoId++, nome, descricao, QStringLiteral("teste"), agora, regra, classe};
    bool achou = false;
    for (simAreaPoligono& existente : listaAreas)
        if (existente.id == a.id) {
            existente = a;
            achou = true;
        }
    if (!achou)
        listaAreas << a;
    // Replaces the vertices stored under this id, so the list row and the outline change together.
    areas.insert(a.id, vertices);
    return a.id;
}

void simGeografia::salvarAreaComDescricao(const simQuadro& q)
{
    QList<QList<simcodec::elemento>> linhas;
    // Here the vertices come as an array value in field 3 instead of a binary block. If it cannot
    // be read, the request is refused before anything is stored.
    if (!simcodec::lerValorArray(simCampo::valor(q, 3), &linhas)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Vértices da área mal formados"));
        return;
    }
    QList<simPontoGeo> vertices;
    // These rows have latitude first, the reverse of the block salvarArea reads. value() gives a
    // default element for a missing column, so a short row does not index past its end.
    for (const QList<simcodec::elemento>& l : linhas)
        vertices << simPontoGeo{{}, 0, simcodec::real(l.value(0).valor), simcodec::real(l.value(1).valor)};
    salvarPoligono(uint32_t(numero(q, 0)), texto(q, 1), texto(q, 2), vertices, numero(q, 4) != 0,
                   uint32_t(numero(q, 5)));
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

void simGeografia::salvarAreaCircular(const simQuadro& q)
{
    simAreaCircular a{uint32_t(numero(q, 0)), texto(q, 1), texto(q, 2), real(q, 3), real(q, 4),
                      double(numero(q, 5)), numero(q, 6) != 0, uint32_t(numero(q, 7))};
    bool achou = false;
    // Id 0 means a new circle and must not match a row. Unlike salvarPoligono, an id that is not
    // found is not kept either: the circle is added with a fresh one.
    for (simAreaCircular& existente : areasCirculares)
        if (a.id != 0 && existente.id == a.id) {
            existente = a;
            achou = true;
        }
    if (!achou) {
        a.id = proximoId++;
        areasCirculares << a;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

void simGeografia::salvarPontoReferencia(const simQuadro& q)
{
    // An update (39) carries the id in front, which moves the other fields up by one: the name is
    // field 0 in a creation (38) and field 1 in an update.
    const int base = q.codigo == 39 ? 1 : 0;
    simPontoReferencia p;
    p.id = q.codigo == 39 ? uint32_t(numero(q, 0)) : proximoId++;
    p.nome = texto(q, base);
    p.descricao = texto(q, base + 1);
    p.lat1 = real(q, base + 2);
    p.lon1 = real(q, base + 3);
    p.lat2 = real(q, base + 4);
    p.lon2 = real(q, base + 5);
    p.embarcado = numero(q, base + 7) != 0;
    ++pontosReferenciaSalvos;
    // An update replaces the point, seeded or saved before.
    for (int i = pontosNovos.size() - 1; i >= 0; --i)
        if (pontosNovos.at(i).id == p.id)
            pontosNovos.removeAt(i);
    // The fleet's own points are read-only here, so an edited one is hidden by its id and its new
    // version is listed from pontosNovos.
    for (const simPontoReferencia& semente : srv.frota().pontos())
        if (semente.id == p.id)
            pontosExcluidos.insert(p.id);
    pontosNovos << p;
    srv.responder(q.conexao, q.codigo, q.ticket, q.codigo == 38 ? construtor().u32(p.id).bytes() : QByteArray(1, '\0'));
}

void simGeografia::responderPontosReferencia(const simQuadro& q)
{
    QList<QByteArray> linhas;
    const auto linha = [&](const simPontoReferencia& p) {
        linhas << construtor()
                      .u32(p.id).u32(p.id).texto(p.nome).texto(p.descricao)
                      .f64(p.lat1).f64(p.lon1).f64(p.lat2).f64(p.lon2)
                      .texto(QString()).u8(p.embarcado).texto(QStringLiteral("teste")).u8(p.embarcado)
                      .bytes();
    };
    // The exclusion applies to the fleet's points alone. An edited fleet point has its id both in
    // pontosExcluidos and in pontosNovos, so filtering the second loop as well would make it
    // vanish from the answer.
    for (const simPontoReferencia& p : srv.frota().pontos())
        if (!pontosExcluidos.contains(p.id))
            linha(p);
    for (const simPontoReferencia& p : pontosNovos)
        linha(p);
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// One id a request names, gone from its list; the answer is the plain acceptance.
void simGeografia::excluir(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    // Generic over the list type: it needs only entries with an id. Going backwards keeps the
    // remaining indexes valid after a removal, and an id that is not there leaves the list alone.
    const auto tirar = [id](auto& lista) {
        for (int i = lista.size() - 1; i >= 0; --i)
            if (lista.at(i).id == id)
                lista.removeAt(i);
    };
    switch (q.codigo) {
    // Routes and polygons must lose both halves, the list row and the stored points.
    case 25: tirar(listaRotas); rotas.remove(id); break;
    case 34: tirar(listaAreas); areas.remove(id); break;
    // A saved point is removed, while a fleet point can only be hidden; the id alone does not say
    // which it is, so both are done.
    case 40: tirar(pontosNovos); pontosExcluidos.insert(id); break;
    case 192: tirar(areasAvd); break;
    case 412: tirar(areasCirculares); break;
    default: break;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

void simGeografia::salvarAreaAvd(const simQuadro& q)
{
    simAreaAvd a;
    a.id = uint32_t(numero(q, 0));
    a.nome = texto(q, 1);
    a.descricao = texto(q, 2);
    a.lat1 = real(q, 3);
    a.lon1 = real(q, 4);
    a.lat2 = real(q, 5);
    a.lon2 = real(q, 6);
    a.regra = numero(q, 7) != 0;
    a.classe = uint32_t(numero(q, 8));
    // Id 0 creates a rectangle with a new id; another id overwrites the row that has it and adds
    // nothing when there is none. The answer carries the resulting id in both cases.
    if (a.id == 0) {
        a.id = proximoId++;
        areasAvd << a;
    } else {
        for (simAreaAvd& existente : areasAvd)
            if (existente.id == a.id)
                existente = a;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(a.id).u8(1).bytes());
}

void simGeografia::responderPontosRota(const simQuadro& q)
{
    const uint32_t rotoid = uint32_t(numero(q, 0));
    // Tests for the key, not for an empty list, so a route saved with no points stays empty
    // instead of getting its built-in points back.
    const QList<simPontoGeo> pontos = rotas.contains(rotoid) ? rotas.value(rotoid) : pontosRota(rotoid);
    // Points as the service lists them: index, name, radius, latitude, longitude.
    QList<QByteArray> linhas;
    for (int i = 0; i < pontos.size(); ++i) {
        const simPontoGeo& p = pontos.at(i);
        linhas << construtor().u16(uint16_t(i)).texto(p.nome).i32(p.raio).f64(p.latitude).f64(p.longitude).bytes();
    }
    // An unknown route: no array at all.
    srv.responder(q.conexao, q.codigo, q.ticket, linhas.isEmpty() ? QByteArray(1, '\0') : simcodec::respostaArrays(linhas));
}

void simGeografia::responderPontosArea(const simQuadro& q)
{
    const uint32_t areoid = uint32_t(numero(q, 0));
    const QList<simPontoGeo> vertices = areas.contains(areoid) ? areas.value(areoid) : verticesArea(areoid);
    QByteArray bloco;
    // Longitude goes first, the same layout salvarArea reads. The block is preceded by its size in
    // bytes, not by a vertex count: the four corners of area 10 make 64. An area without vertices
    // gets a size of 0 and nothing after it.
    for (const simPontoGeo& v : vertices)
        bloco += simcodec::f64(v.longitude) + simcodec::f64(v.latitude);
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(uint32_t(bloco.size())).bytes() + bloco);
}

void simGeografia::responderAreasAvd(const simQuadro& q)
{
    QList<QByteArray> linhas;
    for (const simAreaAvd& a : areasAvd)
        linhas << construtor()
                      .u32(a.id).texto(a.nome).texto(a.descricao)
                      .f64(a.lat1).f64(a.lon1).f64(a.lat2).f64(a.lon2)
                      .texto(QStringLiteral("teste")).texto(QStringLiteral("2024-03-01 10:00:00"))
                      .u32(a.regra ? 1 : 0).u32(a.classe)
                      .bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simGeografia::responderEnderecos(const simQuadro& q)
{
    const QString uf = textoUtf8(q, 0).trimmed(), cidade = textoUtf8(q, 1).trimmed(), rua = textoUtf8(q, 2).trimmed();
    static const QStringList ruas = {QStringLiteral("Rua das Acácias"), QStringLiteral("Avenida Paulista"),
                                     QStringLiteral("Rua São Bento"), QStringLiteral("Travessa do Comércio"),
                                     QStringLiteral("Alameda Santos")};
    QList<QByteArray> linhas;
    for (const simCidade& c : simMapa::cidades()) {
        // The state must match in full and the city by its beginning, both regardless of case; an
        // empty city therefore takes in all the cities of the state.
        if (c.uf.compare(uf, Qt::CaseInsensitive) != 0 || !c.nome.startsWith(cidade, Qt::CaseInsensitive))
            continue;
        for (int i = 0; i < ruas.size(); ++i) {
            // The street matches anywhere in the name, so "santos" finds Alameda Santos; an empty
            // one lets all five through.
            if (!rua.isEmpty() && !ruas.at(i).contains(rua, Qt::CaseInsensitive))
                continue;
            // The texts go out as UTF-8 bytes, as the request's were read. The number and the
            // offset from the city's centre depend on the street's place in the full list, so a
            // street keeps them whatever the filter: Alameda Santos, i = 4, always has 1004000,
            // 0.016 degrees east and 0.012 south.
            linhas << construtor()
                          .valor(textoUtf8Bytes(c.uf)).valor(textoUtf8Bytes(c.nome)).valor(textoUtf8Bytes(ruas.at(i)))
                          .u32(uint32_t(1000000 + i * 1000)).f64(c.longitude + 0.004 * i).f64(c.latitude - 0.003 * i)
                          .bytes();
        }
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}
