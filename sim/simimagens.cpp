/*
 * Answers three picture requests with generated data: 163 lists a vehicle's pictures as XML, 144
 * returns one picture and 145 asks for one. lista() enters each row it writes in m_imagens under a
 * fresh id from m_proxima, and that id is what 144 and 145 look up. ultimaImagem() uses an entry
 * only when it is marked as stored and belongs to the vehicle asked for, and otherwise falls back
 * on the vehicle's last picture. requisitar() can add a stored copy of an entry under a new id,
 * which 144 then finds.
 */
#include "simimagens.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "simcodec.h"
#include "simfrota.h"
#include "simquadro.h"
#include "simservidor.h"
#include "simveiculo.h"
#include "simrelogio.h"

using simcodec::construtor;
using simCampo::numero;
using simCampo::texto;

namespace {

const QString kFormatoServico = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A number of its own for each row of a vehicle.
uint32_t sorteio(uint32_t veioid, int i)
{
    // Unsigned arithmetic wraps at 32 bits, so the same pair gives the same number. The shifts
    // fold high bits into the low ones, which the remainders and bit tests in lista() read.
    uint32_t h = veioid * 2654435761u + uint32_t(i) * 40503u + 12345u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

QString val(const QString& elemento, const QString& valor)
{
    // Both arguments go in one arg() call, so a % and a digit inside the value are not taken for a
    // place marker. Escaping keeps quotes and angle brackets from breaking the attribute.
    return QStringLiteral("<%1 val=\"%2\"/>").arg(elemento, valor.toHtmlEscaped());
}

}  // namespace

simImagens::simImagens(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(163, [this](const simQuadro& q) {
        const QByteArray xml = lista(uint32_t(numero(q, 0)), texto(q, 1), texto(q, 2), int(numero(q, 3)));
        responder(q, construtor().u32(uint32_t(xml.size())).bytes() + xml);
    });
    srv.registrarResposta(144, [this](const simQuadro& q) { ultimaImagem(q); });
    srv.registrarResposta(145, [this](const simQuadro& q) { requisitar(q); });
}

void simImagens::responder(const simQuadro& q, const QByteArray& corpo)
{
    srv.responder(q.conexao, q.codigo, q.ticket, corpo);
}

QByteArray simImagens::lista(uint32_t veioid, const QString& inicio, const QString& fim, int quantidade)
{
    const simFrota& f = srv.frota();
    const simVeiculo* v = f.veiculo(veioid);
    const simPosicao* p = f.posicao(veioid);
    const QDateTime de = simRelogio::lerPedido(inicio, kFormatoServico);
    const QDateTime ate = simRelogio::lerPedido(fim, kFormatoServico);
    QString linhas;
    int n = 0;
    // clear() drops every picture, not a part of them. m_proxima goes on counting, so an id from
    // before finds no entry instead of another picture.
    if (m_imagens.size() > 200000)  // a long run forgets the oldest searches' pictures
        m_imagens.clear();
    if (v && p && de.isValid() && ate.isValid()) {
        const QList<simPontoReferencia>& pontos = f.pontos();
        // The end is included and the start is not: 10:00 to 11:00 gives 11:00, 10:45, 10:30 and
        // 10:15. At most 90 rows come out whatever the quantity, and none for zero or less.
        for (QDateTime quando = ate; quando > de && n < qMin(quantidade, 90); quando = quando.addSecs(-900), ++n) {
            // The draw depends on the vehicle and the quarter-hour slot, so overlapping searches
            // agree on a slot's draw, though the row's id is new each time.
            const uint32_t s = sorteio(veioid, int(quando.toSecsSinceEpoch() / 900));
            QString entradas = QStringLiteral("<qtd val=\"0\"/>"), saidas = QStringLiteral("<qtd val=\"0\"/>");
            for (int k = 0; k < 12; ++k)
                if (v->sensores[k] != 0 && (s >> k) & 1)
                    entradas += val(QStringLiteral("entrada"), QString::number(v->sensores[k]));
            for (int k = 0; k < 8; ++k)
                if (v->atuadores[k] != 0 && (s >> (k + 12)) & 1)
                    saidas += val(QStringLiteral("saida"), QString::number(v->atuadores[k]));
            // A draw of 10 gives camera 1, speed 10 and ignition on, but no stored picture, since
            // 10 % 3 is 1.
            const int camera = 1 + int(s % 5);
            const bool guardada = s % 3 != 1;
            const uint32_t id = m_proxima++;
            m_imagens.insert(id, imagem{veioid, quando, camera, guardada});
            const simPontoReferencia* ponto = pontos.isEmpty() ? nullptr : &pontos.at(int(s % uint32_t(pontos.size())));
            linhas += QStringLiteral("<linha>") + val(QStringLiteral("data"), quando.toString(kFormatoServico))
                      + val(QStringLiteral("velocidade"), QString::number(s % 90))
                      + val(QStringLiteral("ignicao"), QString::number(s % 4 == 0 ? 0 : 1))
                      + val(QStringLiteral("uf"), QStringLiteral("SP")) + val(QStringLiteral("cidade"), p->municipio)
                      + QStringLiteral("<ponto_ref id=\"%1\" distancia=\"%2\" angulo=\"%3\"/>")
                            .arg(ponto ? ponto->id : 0).arg(100 + s % 4900).arg((s >> 8) % 360)
                      + QStringLiteral("<entradas>") + entradas + QStringLiteral("</entradas><saidas>") + saidas
                      + QStringLiteral("</saidas>") + val(QStringLiteral("resolucao"), QStringLiteral("1"))
                      + val(QStringLiteral("cameras"), QString::number(camera))
                      + val(QStringLiteral("imagemok"), guardada ? QStringLiteral("1") : QStringLiteral("0"))
                      + val(QStringLiteral("imagemref"), QString::number(id)) + QStringLiteral("</linha>");
        }
    }
    // arg() runs on the opening literal before the rows are joined, so text in a row that looks
    // like a marker is left alone. toLatin1() has to match the encoding the XML declares.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><imagens><qtd val=\"%1\"/>").arg(n) + linhas
            + QStringLiteral("</imagens>"))
        .toLatin1();
}

QByteArray simImagens::jpeg(double latitude, double longitude, const QString& data, int camera)
{
    QImage figura = QImage::fromData(simJanelaVeiculo::imagemCamera(latitude, longitude)).convertToFormat(QImage::Format_RGB32);
    QPainter pintor(&figura);
    pintor.fillRect(QRect(0, figura.height() - 22, figura.width(), 22), QColor(0, 0, 0, 160));
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(6, figura.height() - 22, figura.width() - 12, 22), Qt::AlignVCenter,
                    QStringLiteral("CAM %1  %2").arg(camera).arg(data));
    pintor.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    figura.save(&b, "JPG", 80);
    return bytes;
}

// A picture of a report by its id, with its date as the report wrote it; otherwise the
// vehicle's last picture, or no values when its vehicle has no camera.
void simImagens::ultimaImagem(const simQuadro& q)
{
    const uint32_t v = uint32_t(numero(q, 0));
    const uint32_t id = uint32_t(numero(q, 1));
    const simVeiculo* vei = srv.frota().veiculo(v);
    const simPosicao* p = srv.frota().posicao(v);
    const double lat = p ? p->latitude : -23.55, lon = p ? p->longitude : -46.63;
    const auto it = m_imagens.constFind(id);
    if (it != m_imagens.constEnd() && it->guardada && it->veioid == v) {
        const QString data = it->data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        const QByteArray bytes = jpeg(lat, lon, data, it->camera);
        responder(q, construtor().texto(data).u32(uint32_t(bytes.size())).bytes() + bytes);
        return;
    }
    if (!vei || vei->cameras == 0) {
        responder(q, QByteArray(1, '\0'));  // no picture
        return;
    }
    const QByteArray png = simJanelaVeiculo::imagemCamera(lat, lon);
    responder(q, construtor().texto(simJanelaVeiculo::dataImagem(v)).u32(uint32_t(png.size())).bytes() + png);
}

// A picture of a report the service lacks: by its id, the vehicle sends it at once (1, with the
// id it is kept under), later (0) or the request is queued (2). Other requests: sent at once.
void simImagens::requisitar(const simQuadro& q)
{
    const uint32_t v = uint32_t(numero(q, 0));
    const uint32_t id = uint32_t(numero(q, 1));
    auto it = m_imagens.find(id);
    if (it == m_imagens.end()) {
        // Ids given here run from 7000 to 7999, below the first id of m_imagens, so 144 does not
        // find them and falls back. Vehicle 1234 gets 7234.
        responder(q, construtor().u8(1).u32(7000 + v % 1000).bytes());
        return;
    }
    // Ids go up by one, so the outcomes take turns: 500001 is sent at once, 500002 later and
    // 500003 is queued.
    switch (id % 3) {
    case 0: {
        // Copied before the insert, since adding to a QHash can invalidate the iterator. The entry
        // under the old id is left unchanged.
        imagem nova = *it;
        nova.guardada = true;
        const uint32_t novoId = m_proxima++;
        m_imagens.insert(novoId, nova);
        responder(q, construtor().u8(1).u32(novoId).bytes());
        break;
    }
    case 1:
        responder(q, construtor().u8(0).u32(0).bytes());
        break;
    default:
        responder(q, construtor().u8(2).u32(0).bytes());
        break;
    }
}
