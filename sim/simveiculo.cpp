/*
 * Answers requests about single vehicles: inhibited sensors, panic tests, passwords and their
 * decoding, and occurrence updates. The constructor seeds the state from the fleet and registers
 * the handlers, so the fleet must be filled before it runs. Made-up answers are derived from a
 * hash of the request, which keeps codes and flags repeatable without storing them; dates are
 * counted back from the current time. An occurrence update also changes the fleet's record and
 * sends an event on the events connection.
 */
#include "simveiculo.h"

#include <QCryptographicHash>
#include <QDateTime>

#include "simcodec.h"
#include "simfrota.h"
#include "simmapa.h"
#include "simquadro.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;
using simCampo::valor;

// A stable number from what a request carries.
uint64_t resumo(const QByteArray& dados)
{
    // The first eight bytes of the SHA-1, highest first, make the number, so equal input gives the
    // same value in every run.
    const QByteArray h = QCryptographicHash::hash(dados, QCryptographicHash::Sha1);
    uint64_t n = 0;
    for (int i = 0; i < 8; ++i)
        n = (n << 8) | uint8_t(h[i]);
    return n;
}

// Letters and digits, five at a time, joined by hyphens.
QString codigo(uint64_t n, int grupos)
{
    // The alphabet has exactly 32 characters, without I, O, 0 and 1, so n % 32 can index it
    // directly.
    static const char alfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString t;
    for (int g = 0; g < grupos; ++g) {
        if (g)
            t += QLatin1Char('-');
        for (int i = 0; i < 5; ++i) {
            t += QLatin1Char(alfabeto[n % 32]);
            // Dividing alone would use up the 64 bits after 13 characters and leave only "A"; the
            // added term, which changes with the position, keeps the later ones varied. Starting
            // from n = 0 the text begins "A3".
            n = n / 32 + 0x9E3779B9u * uint64_t(g + i + 1);
        }
    }
    return t;
}

QString agoraServico()
{
    return simRelogio::texto(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

simJanelaVeiculo::simJanelaVeiculo(simServidor& servidor) : simModulo(servidor)
{
    // Must come after the fleet exists, since the seeds are read from it.
    semear();
    srv.registrarResposta(131, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (uint32_t c : m_inibidos.value(uint32_t(numero(q, 0))))
            linhas << construtor().u32(c).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(217, [this](const simQuadro& q) {
        responder(q, construtor().texto(srv.frota().nomeMotorista(uint32_t(numero(q, 1)))).bytes());
    });
    srv.registrarResposta(336, [this](const simQuadro& q) {
        const uint32_t v = uint32_t(numero(q, 0));
        responder(q, construtor().u32(v).u8(m_panicoTeste.contains(v) ? 1 : 0).bytes());
    });
    // Marks the vehicle for the answers of 336 and 346; no handler here takes the mark off again.
    srv.registrarResposta(337, [this](const simQuadro& q) {
        m_panicoTeste.insert(uint32_t(numero(q, 0)));
        responder(q, construtor().u32(1).bytes());
    });
    // The same state as 336 for many vehicles: one answer row for each row asked, in the same
    // order. A row without elements counts as vehicle 0, and a value that cannot be read as an
    // array gives an empty list.
    srv.registrarResposta(346, [this](const simQuadro& q) {
        QList<QList<simcodec::elemento>> linhas;
        QList<QByteArray> resposta;
        if (simcodec::lerValorArray(valor(q, 1), &linhas))
            for (const auto& l : linhas) {
                const uint32_t v = l.isEmpty() ? 0 : uint32_t(simcodec::numero(l.first().valor));
                resposta << construtor().u32(v).u8(m_panicoTeste.contains(v) ? 1 : 0).bytes();
            }
        responder(q, simcodec::respostaArrays(resposta));
    });
    srv.registrarResposta(146, [this](const simQuadro& q) {
        responder(q, construtor().texto(contraSenhaOffline(uint32_t(numero(q, 0)), texto(q, 1))).bytes());
    });
    // The first five bytes of the frame stay out of the hash, so requests that differ only there
    // get the same code. Two groups without their hyphen make ten characters.
    srv.registrarResposta(200, [this](const simQuadro& q) {
        responder(q, construtor().texto(codigo(resumo(q.bytes.mid(5)), 2).remove(QLatin1Char('-'))).bytes());
    });
    srv.registrarResposta(201, [this](const simQuadro& q) { responder(q, decodificacao(q)); });
    srv.registrarResposta(360, [this](const simQuadro& q) { responder(q, decodificacaoTms3(q)); });
    srv.registrarResposta(369, [this](const simQuadro& q) { responder(q, decodificacaoTavmdt(q)); });
    srv.registrarResposta(431, [this](const simQuadro& q) { responder(q, decodificacaoTavmdt(q)); });
    // One handler for two codes: three groups of five with hyphens, 17 characters in all.
    const auto contraSenha = [this](const simQuadro& q) {
        responder(q, construtor().texto(codigo(resumo(q.bytes.mid(5)), 3)).bytes());
    };
    srv.registrarResposta(370, contraSenha);
    srv.registrarResposta(432, contraSenha);
    srv.registrarResposta(319, [this](const simQuadro& q) {
        const uint32_t v = uint32_t(numero(q, 0));
        const uint32_t login = 9000 + v % 1000;
        QList<QByteArray> linhas;
        // The number of rows is held between 1 and 10: asking for 0 still gives one, asking for 50
        // gives ten.
        const int historico = qBound(1, int(numero(q, 1)), 10);
        // Each number depends on vehicle and row only, so a longer request repeats the rows of a
        // shorter one and adds to them. Vehicle 12 gets login 9012 and hashes "120", "121" and so
        // on; the sum keeps every number at six digits.
        for (int i = 0; i < historico; ++i)
            linhas << construtor().u32(login).u32(uint32_t(100000 + resumo(QByteArray::number(v * 10 + i)) % 900000)).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(37, [this](const simQuadro& q) { atualizarOcorrencia(q); });
}

// Some of each vehicle's sensors inhibited; every seventh vehicle under panic test.
void simJanelaVeiculo::semear()
{
    for (const simVeiculo& v : srv.frota().veiculos()) {
        // A sensor code of 0 is an empty slot and is skipped. Of the first eight slots, vehicle 7
        // can have only slot 3 inhibited (7 + 3 = 10), vehicle 5 slots 0 and 5.
        for (size_t i = 0; i < v.sensores.size(); ++i)
            if (v.sensores[i] != 0 && (v.id + i) % 5 == 0)
                m_inibidos[v.id].insert(v.sensores[i]);
        if (v.id % 7 == 0)
            m_panicoTeste.insert(v.id);
    }
}

void simJanelaVeiculo::responder(const simQuadro& q, const QByteArray& corpo)
{
    srv.responder(q.conexao, q.codigo, q.ticket, corpo);
}

// Accepted, then told on the events connection: viewed or opened occurrences carry who and
// when, concluded ones stop pending.
void simJanelaVeiculo::atualizarOcorrencia(const simQuadro& q)
{
    // The acceptance is written before the event, so the request is answered whatever happens
    // below, even with no events connection.
    responder(q, QByteArray(1, '\0'));
    const uint64_t id = numero(q, 0);
    const char letra = char(numero(q, 3));
    const simLogin* quem = srv.usuarioSessao();
    const QString login = quem ? quem->login : QString();
    simOcorrencia o;
    if (simOcorrencia* guardada = srv.frota().ocorrencia(id)) {
        if (letra == 'V' || letra == 'I') {
            guardada->login = login;
            guardada->visto = QDateTime::currentDateTimeUtc();
        }
        // Copied before the removal below, because the event still needs the fields.
        o = *guardada;
        if (letra == 'C' || letra == 'O')
            srv.frota().removerOcorrencia(id);
    } else {
        // An occurrence the fleet does not hold is still announced, built from the request's own
        // fields; nothing is stored for it.
        o.id = id;
        o.evento = uint32_t(numero(q, 1));
        o.combinado = texto(q, 4);
    }
    if (srv.conexaoEventos() < 0)
        return;
    // The event carries the session's login and the present time for any letter, not what the
    // record holds. The ticket comes from this class's own counter.
    srv.enviarEvento(srv.conexaoEventos(), 7, ++m_ticketEvento,
                     construtor()
                         .u64(o.id).u8(uint8_t(letra)).texto(o.combinado).texto(login).texto(agoraServico())
                         .u32(o.evento).texto(o.video).u32(o.videoStatus)
                         .bytes());
}

QString simJanelaVeiculo::contraSenhaOffline(uint32_t veiculo, const QString& senha)
{
    // Unsigned arithmetic wraps instead of overflowing, and a password that is no number counts as
    // 0. Vehicle 2 with "0" gives 209458, the remainder 9458 and the text "09458".
    return QString::number((senha.toUInt() * 7919u + veiculo * 104729u) % 100000u).rightJustified(5, QLatin1Char('0'));
}

// A day of this month and a UTC time, the vehicle's last position a little moved, and the
// device the password asks to release.
QByteArray simJanelaVeiculo::decodificacao(const simQuadro& q) const
{
    const uint32_t v = uint32_t(numero(q, 0));
    const uint64_t h = resumo(q.bytes.mid(5));
    const simPosicao* p = srv.frota().posicao(v);
    const simVeiculo* vei = srv.frota().veiculo(v);
    // Up to a day back from now, so the day sent may be yesterday's. It moves with the clock,
    // while the fields taken from h alone stay the same for the same request.
    const QDateTime agora = QDateTime::currentDateTimeUtc().addSecs(-int(h % 86400));
    const char tipos[] = {'E', 'S', 'X'};
    const char tipo = tipos[h % 3];
    uint8_t dispositivo = 0;
    // Only 'E' takes the first sensor; 'S' and 'X' both take the first actuator. An unknown
    // vehicle leaves 0.
    if (vei)
        dispositivo = tipo == 'E' ? vei->sensores[0] : vei->atuadores[0];
    // The shift stays below 0.002 degrees north and 0.003 west: h = 250 adds 0.0005 and takes off
    // 0.0025. Without a position a fixed point is sent.
    return construtor()
        .f64(p ? p->latitude + double(h % 200) / 100000 : -23.55)
        .f64(p ? p->longitude - double(h % 300) / 100000 : -46.63)
        .u8(uint8_t(agora.date().day()))
        .texto(agora.toString(QStringLiteral("hh:mm")))
        .u8(uint8_t(tipo))
        .u8(dispositivo)
        .u8(uint8_t((h >> 8) % 2))
        .bytes();
}

QByteArray simJanelaVeiculo::decodificacaoTms3(const simQuadro& q) const
{
    const uint32_t v = uint32_t(numero(q, 0));
    const uint64_t h = resumo(q.bytes.mid(5));
    const simPosicao* p = srv.frota().posicao(v);
    const QDateTime agora = QDateTime::currentDateTimeUtc().addSecs(-int(h % 86400));
    // The number is padded to six digits, 4217 becoming "004217", and the position goes out
    // unmoved, unlike in decodificacao.
    return construtor()
        .texto(QString::number(h % 1000000).rightJustified(6, QLatin1Char('0')))
        .u8(uint8_t(agora.date().day()))
        .texto(agora.toString(QStringLiteral("hh:mm")))
        .f64(p ? p->latitude : -23.55)
        .f64(p ? p->longitude : -46.63)
        .u8(uint8_t(h % 8))
        .bytes();
}

// Inputs are the vehicle's sensors and outputs its actuators, positive when the password asks
// to release them; an alarm for one password in three.
QByteArray simJanelaVeiculo::decodificacaoTavmdt(const simQuadro& q) const
{
    const uint32_t v = uint32_t(numero(q, 0));
    const uint64_t h = resumo(q.bytes.mid(5));
    const simPosicao* p = srv.frota().posicao(v);
    const simVeiculo* vei = srv.frota().veiculo(v);
    const QDateTime agora = QDateTime::currentDateTimeUtc().addSecs(-int(h % 86400));
    construtor c;
    c.u8(uint8_t(agora.date().day())).texto(agora.toString(QStringLiteral("hh:mm")));
    c.f64(p ? p->latitude : -23.55).f64(p ? p->longitude : -46.63).u8(h % 3 == 0 ? 1 : 0);
    // Bits 0 to 7 of h choose the signs of the inputs, bits 8 to 12 those of the outputs. With h =
    // 257 only the first input and the first output are positive. An empty slot is 0 either way,
    // and an unknown vehicle still gets all 13 numbers, so the answer keeps its shape. A known
    // vehicle must have at least eight sensors and five actuators.
    for (int i = 0; i < 8; ++i) {
        const int codigoEntrada = vei ? vei->sensores[size_t(i)] : 0;
        c.i32((h >> i) & 1 ? codigoEntrada : -codigoEntrada);
    }
    for (int j = 0; j < 5; ++j) {
        const int codigoSaida = vei ? vei->atuadores[size_t(j)] : 0;
        c.i32((h >> (8 + j)) & 1 ? codigoSaida : -codigoSaida);
    }
    return c.bytes();
}

QString simJanelaVeiculo::dataImagem(uint32_t veiculo)
{
    // Depends on the vehicle alone, so the same vehicle keeps its date: vehicle 1 gives 01/03/2024
    // 08:59:07. The cast comes before the product, which would wrap in 32 bits for large ids.
    const QDateTime quando = QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(veiculo) * 3547);
    return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The service keeps no camera of its own: the picture is the map around the vehicle.
QByteArray simJanelaVeiculo::imagemCamera(double latitude, double longitude)
{
    return simMapa::renderizar(latitude, longitude, 2000, 320, 240);
}
