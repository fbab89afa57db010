/*
 * Answers map requests with a PNG drawn on the spot, preceded by the name and state of the nearest
 * city. The zoom sets how many degrees the picture spans, and the same scale bounds the search for
 * the city. The request handler reads centre, zoom and size, renders, builds the body and replies.
 * A mode held by the object can swap the picture for junk, make it bulky, announce too many bytes
 * or delay the reply.
 */
#include "simmapa.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "simcodec.h"
#include "simquadro.h"
#include "simservidor.h"

namespace {

using simCampo::numero;
using simCampo::real;

// Zoom units per degree: a zoom of 89500 spans one degree of longitude and about 0.78 of latitude.
constexpr double kDivisorLongitude = 89500.0;
constexpr double kDivisorLatitude = 114500.0;

// The round step (1, 2 or 5 times a power of ten degrees) that gives a few lines per picture.
double passoGrade(double span)
{
    // Grows the step until eight of them cover the span: for one degree it passes 0.1, as 0.8 is
    // too little, and stops at 0.2. The count limits the loop for huge spans.
    double passo = 1e-6;
    for (int i = 0; passo * 8 < span && i < 60; ++i)
        passo *= (i % 3 == 1) ? 2.5 : 2;  // 1, 2, 5, 10, 20, 50 ...
    return passo;
}

QString textoGrau(double v, double passo)
{
    // Just enough decimals to tell neighbouring lines apart: a step of 0.2 needs one, 0.05 needs
    // two, and whole degrees none.
    const int casas = passo >= 1 ? 0 : int(std::ceil(-std::log10(passo)));
    return QString::number(v, 'f', casas) + QChar(0x00B0);
}

}  // namespace

simMapa::simMapa(simServidor& servidor) : simModulo(servidor)
{
    // Both codes have the same request and reply, so they share one handler.
    for (uint16_t codigo : {uint16_t(386), uint16_t(105)})
        srv.registrarResposta(codigo, [this](const simQuadro& q) { responder(q); });
}

const QList<simCidade>& simMapa::cidades()
{
    static const QList<simCidade> lista = {
        {QStringLiteral("São Paulo"), QStringLiteral("SP"), -23.5505, -46.6333},
        {QStringLiteral("Guarulhos"), QStringLiteral("SP"), -23.4538, -46.5333},
        {QStringLiteral("Osasco"), QStringLiteral("SP"), -23.5325, -46.7917},
        {QStringLiteral("Santo André"), QStringLiteral("SP"), -23.6639, -46.5383},
        {QStringLiteral("São Bernardo do Campo"), QStringLiteral("SP"), -23.6914, -46.5646},
        {QStringLiteral("Campinas"), QStringLiteral("SP"), -22.9056, -47.0608},
        {QStringLiteral("Santos"), QStringLiteral("SP"), -23.9608, -46.3336},
        {QStringLiteral("Sorocaba"), QStringLiteral("SP"), -23.5015, -47.4526},
        {QStringLiteral("Curitiba"), QStringLiteral("PR"), -25.4284, -49.2733},
        {QStringLiteral("Londrina"), QStringLiteral("PR"), -23.3045, -51.1696},
        {QStringLiteral("Florianópolis"), QStringLiteral("SC"), -27.5954, -48.5480},
        {QStringLiteral("Porto Alegre"), QStringLiteral("RS"), -30.0346, -51.2177},
        {QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ"), -22.9068, -43.1729},
        {QStringLiteral("Belo Horizonte"), QStringLiteral("MG"), -19.9167, -43.9345},
        {QStringLiteral("Brasília"), QStringLiteral("DF"), -15.7939, -47.8828},
        {QStringLiteral("Goiânia"), QStringLiteral("GO"), -16.6869, -49.2648},
        {QStringLiteral("Campo Grande"), QStringLiteral("MS"), -20.4697, -54.6201},
        {QStringLiteral("Cuiabá"), QStringLiteral("MT"), -15.6014, -56.0979},
        {QStringLiteral("Salvador"), QStringLiteral("BA"), -12.9777, -38.5016},
        {QStringLiteral("Recife"), QStringLiteral("PE"), -8.0476, -34.8770},
        {QStringLiteral("Fortaleza"), QStringLiteral("CE"), -3.7319, -38.5267},
        {QStringLiteral("Belém"), QStringLiteral("PA"), -1.4558, -48.4902},
        {QStringLiteral("Manaus"), QStringLiteral("AM"), -3.1190, -60.0217},
    };
    return lista;
}

// Null when no city is within one picture width of the centre. Distances are compared squared, in
// plain degrees, and the limit starts as the squared span; at zoom 8950 the reach is 0.1 degree.
// On a tie the later city in the table wins.
const simCidade* simMapa::cidadeProxima(double latitude, double longitude, uint64_t zoom)
{
    const double span = double(zoom) / kDivisorLongitude;
    const simCidade* melhor = nullptr;
    double menor = span * span;
    for (const simCidade& c : cidades()) {
        const double d = (c.latitude - latitude) * (c.latitude - latitude)
                         + (c.longitude - longitude) * (c.longitude - longitude);
        if (d <= menor) {
            menor = d;
            melhor = &c;
        }
    }
    return melhor;
}

QByteArray simMapa::renderizar(double latitude, double longitude, uint64_t zoom, int largura,
                               int altura, bool ruido)
{
    // Zero or negative sizes become 1, and the upper bound caps the memory for the image.
    largura = qBound(1, largura, 2000);
    altura = qBound(1, altura, 2000);
    // Zoom 0 counts as 1, since px and py divide by the spans.
    const double spanLon = double(zoom ? zoom : 1) / kDivisorLongitude;
    const double spanLat = double(zoom ? zoom : 1) / kDivisorLatitude;
    const double oeste = longitude - spanLon / 2, norte = latitude + spanLat / 2;
    const auto px = [&](double lon) { return (lon - oeste) * largura / spanLon; };
    // Measured down from the north edge, because pixel rows grow downwards while latitude grows
    // upwards.
    const auto py = [&](double lat) { return (norte - lat) * altura / spanLat; };

    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(QColor(0xf1, 0xee, 0xe4));
    if (ruido) {
        // The fixed seed repeats the same noise on each call. Noise compresses badly, which is
        // what makes the PNG large. Each channel adds five bits, at most 31, so 0xe0 reaches 0xff
        // without overflowing.
        uint32_t s = 12345;
        for (int y = 0; y < altura; ++y)
            for (int x = 0; x < largura; ++x) {
                s = s * 1664525u + 1013904223u;
                imagem.setPixel(x, y, qRgb(0xe0 + (s >> 27), 0xe0 + ((s >> 22) & 31), 0xd0 + ((s >> 17) & 31)));
            }
    }
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    QFont fonte = p.font();
    fonte.setPixelSize(10);
    p.setFont(fonte);

    // Graticule.
    p.setPen(QPen(QColor(0xbc, 0xc4, 0xcf), 1));
    const double passoLon = passoGrade(spanLon), passoLat = passoGrade(spanLat);
    // Starts at the first multiple of the step inside the picture: a west edge of -47.13 with step
    // 0.2 gives -235 steps, or -47.0.
    for (double lon = std::ceil(oeste / passoLon) * passoLon; lon <= oeste + spanLon; lon += passoLon) {
        const double x = px(lon);
        p.drawLine(QPointF(x, 0), QPointF(x, altura));
        p.drawText(QPointF(x + 2, altura - 4), textoGrau(lon, passoLon));
    }
    for (double lat = std::ceil((norte - spanLat) / passoLat) * passoLat; lat <= norte; lat += passoLat) {
        const double y = py(lat);
        p.drawLine(QPointF(0, y), QPointF(largura, y));
        p.drawText(QPointF(2, y - 2), textoGrau(lat, passoLat));
    }

    // Cities, in the table's order: a name that would cover one already written is left out.
    fonte.setPixelSize(12);
    fonte.setBold(true);
    p.setFont(fonte);
    QList<QRectF> nomes;
    for (const simCidade& c : cidades()) {
        const QPointF ponto(px(c.longitude), py(c.latitude));
        // The margin keeps cities just outside the picture whose dot or name may still show in it.
        if (ponto.x() < -50 || ponto.y() < -20 || ponto.x() > largura + 50 || ponto.y() > altura + 20)
            continue;
        p.setPen(QPen(QColor(0x70, 0x20, 0x20), 1));
        p.setBrush(QColor(0xc0, 0x30, 0x30));
        p.drawEllipse(ponto, 4, 4);
        const QString nome = c.nome + QLatin1Char('-') + c.uf;
        QRectF caixa = p.fontMetrics().boundingRect(nome);
        caixa.moveBottomLeft(ponto + QPointF(6, -2));
        // The dot is already drawn by now, so a crowded city loses only its name.
        if (std::any_of(nomes.begin(), nomes.end(), [&](const QRectF& r) { return r.intersects(caixa); }))
            continue;
        nomes << caixa;
        p.setPen(QColor(0x30, 0x30, 0x30));
        // drawText wants the baseline, which lies above the bottom of the box by the font's
        // descent.
        p.drawText(caixa.bottomLeft() - QPointF(0, p.fontMetrics().descent()), nome);
    }
    // Painting must be finished before the image is saved.
    p.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return png;
}

// The count is passed separately from the bytes so that a reply can announce a size other than the
// real one.
QByteArray simMapa::corpo(const QString& cidade, const QString& uf, const QByteArray& bytes, uint32_t contagem)
{
    return simcodec::construtor().texto(cidade).texto(uf).u32(contagem).bytes() + bytes;
}

void simMapa::responder(const simQuadro& q)
{
    const double latitude = real(q, 0), longitude = real(q, 1);
    const uint64_t zoom = numero(q, 2);
    const int largura = int(numero(q, 3)), altura = int(numero(q, 4));
    const simCidade* cidade = cidadeProxima(latitude, longitude, zoom);
    const QString nome = cidade ? cidade->nome : QString(), uf = cidade ? cidade->uf : QString();
    QByteArray imagem;
    switch (modoResposta) {
    case modo::indecifravel:
        imagem = QByteArray("isto nao e uma imagem");
        break;
    default:
        imagem = renderizar(latitude, longitude, zoom, largura, altura, modoResposta == modo::grande);
        break;
    }
    // In contagemMaior a 5000-byte image is announced as 6000.
    const uint32_t contagem = uint32_t(imagem.size()) + (modoResposta == modo::contagemMaior ? 1000 : 0);
    const QByteArray resposta = corpo(nome, uf, imagem, contagem);
    // Copied because the delayed reply runs after this call has returned, when q may no longer
    // exist.
    const int conexao = q.conexao;
    const uint16_t codigo = q.codigo, ticket = q.ticket;
    if (modoResposta == modo::atraso) {
        QTimer::singleShot(atrasoMs, &srv, [this, conexao, codigo, ticket, resposta] {
            // The client may have disconnected during the delay.
            if (srv.conexoes().contains(conexao))
                srv.responder(conexao, codigo, ticket, resposta);
        });
        return;
    }
    srv.responder(conexao, codigo, ticket, resposta);
    // Closing after the reply leaves the client 1000 bytes short of the announced count.
    if (modoResposta == modo::contagemMaior)
        srv.fecharConexao(conexao);
}
