/*
 * Runs a one-request-per-connection HTTP server on loopback that hands out tokens, serves a
 * drawing page and keeps the paths drawn on it. Bytes gather per socket until a request is whole;
 * it is then recorded, checked against the rules and only after that routed by method and path.
 * The token ties the steps together: it is issued first, the page sends it back with the drawn
 * path, and the router lookup finds the path under that same text. Requests, rules and saved paths
 * are public members, so a caller can set or inspect them between requests.
 */
#include "simroteamento.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {
const char* textoStatus(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    // A rule may name a status not listed here: 503 goes out as "503 Error", with the number
    // intact.
    default: return "Error";
    }
}

// The seven members and their JSON types.
bool corpoToken(const QByteArray& corpo, QString* motivo)
{
    // Text that does not parse gives a null document, so broken JSON is refused here as "not an
    // object" too.
    const QJsonDocument doc = QJsonDocument::fromJson(corpo);
    if (!doc.isObject()) {
        *motivo = QStringLiteral("not an object");
        return false;
    }
    const QJsonObject o = doc.object();
    const QStringList numeros = {QStringLiteral("identify"), QStringLiteral("idClient"),
                                 QStringLiteral("idRiskManager"), QStringLiteral("tolerance")};
    const QStringList textos = {QStringLiteral("system"), QStringLiteral("name"), QStringLiteral("language")};
    // Exactly seven members, together with the four numbers and three texts checked below, means
    // no unknown member can pass. A missing member reads as undefined, fails its type check and is
    // reported by name.
    if (o.size() != 7) {
        *motivo = QStringLiteral("%1 members").arg(o.size());
        return false;
    }
    for (const QString& n : numeros)
        if (!o.value(n).isDouble()) {
            *motivo = n;
            return false;
        }
    for (const QString& t : textos)
        if (!o.value(t).isString()) {
            *motivo = t;
            return false;
        }
    return true;
}
}  // namespace

simRoteamento::simRoteamento(QObject* parent) : QObject(parent), m_servidor(new QTcpServer(this))
{
    connect(m_servidor, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is drained.
        // deleteLater keeps a socket valid until control returns to the event loop, which matters
        // because ler and tratar can disconnect it while still running.
        while (QTcpSocket* s = m_servidor->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

// Port 0 lets the system pick a free port, which porta() then reports; false means the port could
// not be taken.
bool simRoteamento::escutar(quint16 porta)
{
    return m_servidor->listen(QHostAddress::LocalHost, porta);
}

quint16 simRoteamento::porta() const
{
    return m_servidor->serverPort();
}

// Stops listening only: sockets already accepted stay open and are still answered.
void simRoteamento::parar()
{
    m_servidor->close();
}

void simRoteamento::ler(QTcpSocket* s)
{
    // A request may arrive in several pieces, so what came earlier waits in the socket's "buf"
    // property and is put before the new bytes.
    QByteArray buf = s->property("buf").toByteArray() + s->readAll();
    const int fim = buf.indexOf("\r\n\r\n");
    if (fim < 0) {
        s->setProperty("buf", buf);
        return;
    }
    pedido p;
    const QList<QByteArray> linhas = buf.left(fim).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    p.metodo = primeira.value(0);
    p.caminho = primeira.value(1);
    for (int i = 1; i < linhas.size(); ++i) {
        const int dois = linhas.at(i).indexOf(':');
        if (dois > 0)
            p.cabecalhos.insert(linhas.at(i).left(dois).trimmed().toLower(), linhas.at(i).mid(dois + 1).trimmed());
    }
    // A missing or unreadable length counts as 0, that is, no body. With the blank line at 200 and
    // a length of 20, the buffer must reach 224 bytes (200 + 4 + 20) before the request is
    // handled.
    const int tamanho = p.cabecalhos.value("content-length").toInt();
    if (buf.size() - fim - 4 < tamanho) {
        s->setProperty("buf", buf);
        return;
    }
    p.corpo = buf.mid(fim + 4, tamanho);
    s->setProperty("buf", QByteArray());
    // Recorded before the rules apply, so refused, stalled and cut requests appear in the list as
    // well.
    pedidos << p;
    tratar(s, p);
}

void simRoteamento::tratar(QTcpSocket* s, const pedido& p)
{
    // The first matching prefix decides and ends the handling. QHash has no defined order, so
    // rules whose prefixes overlap have no set precedence.
    for (auto r = regras.constBegin(); r != regras.constEnd(); ++r)
        if (p.caminho.startsWith(r.key())) {
            if (r.value() < 0)
                s->abort();  // cut: no answer at all
            else if (r.value() != 0)
                responder(s, r.value(), "text/plain", "recusado");
            return;  // 0: stalls
        }
    const QString caminho = QString::fromLatin1(p.caminho);
    const QUrlQuery consulta(caminho.section(QLatin1Char('?'), 1));
    if (p.metodo == "POST" && caminho.startsWith(QLatin1String("/security/generate-token"))) {
        QString motivo;
        // The content type must match exactly; when it does not, the body is not checked and the
        // 400 carries an empty reason.
        if (p.cabecalhos.value("content-type") != "application/json" || !corpoToken(p.corpo, &motivo)) {
            responder(s, 400, "text/plain", motivo.toUtf8());
            return;
        }
        const QJsonObject o = QJsonDocument::fromJson(p.corpo).object();
        // The counter makes each token distinct: the first one for identify 5 is "tk-5-1+/=". The
        // ending holds characters that must be percent-encoded in a query, so a client that skips
        // the encoding may not get its token back whole.
        ultimoToken = QStringLiteral("tk-%1-%2+/=").arg(o.value(QStringLiteral("identify")).toInt()).arg(++m_tokens);
        responder(s, 200, "application/json",
                  QJsonDocument(QJsonObject{{QStringLiteral("token"), ultimoToken}}).toJson(QJsonDocument::Compact));
    } else if (p.metodo == "GET" && caminho.startsWith(QLatin1String("/oauth2/redirect"))) {
        responder(s, 200, "text/html; charset=utf-8", pagina());
    } else if (p.metodo == "POST" && caminho.startsWith(QLatin1String("/caminho"))) {
        // Full decoding turns %2B%2F%3D back into "+/=", so the key equals the token as the
        // Authorization header spells it. Saving again replaces the earlier path.
        caminhos.insert(consulta.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), QString::fromUtf8(p.corpo));
        responder(s, 200, "application/json", "{}");
    } else if (p.metodo == "GET" && caminho.startsWith(QLatin1String("/router"))) {
        // "token <token> language <code>"
        const QList<QByteArray> partes = p.cabecalhos.value("authorization").split(' ');
        const QString token = QString::fromUtf8(partes.value(1));
        // value() gives an empty part when the header is short or absent, so that case ends in 401
        // rather than in an index out of range.
        if (partes.value(0) != "token" || partes.value(2) != "language")
            responder(s, 401, "text/plain", "sem token");
        else if (caminhos.contains(token))
            responder(s, 200, "application/json", caminhos.value(token).toUtf8());
        else
            responder(s, 204, QByteArray(), QByteArray());
    } else {
        responder(s, 404, "text/plain", "nada aqui");
    }
}

void simRoteamento::responder(QTcpSocket* s, int status, const QByteArray& tipo, const QByteArray& corpo)
{
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + textoStatus(status) + "\r\n";
    if (!tipo.isEmpty())
        r += "Content-Type: " + tipo + "\r\n";
    r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
    // disconnectFromHost waits until the written bytes have gone out, so the answer is not cut
    // short; abort() in tratar drops the connection at once.
    s->write(r);
    s->disconnectFromHost();
}

// A small drawing page: a grid standing for the map, where each click adds a point of the path;
// "Salvar trajeto" stores the path on this service for the page's token.
QByteArray simRoteamento::pagina() const
{
    // Nothing in the page calls initMap(): until its host does, the status stays at
    // "Carregando..." and the buttons and clicks do nothing. The token and language come from the
    // page's own query, and the path is saved as a JSON array of [x, y] canvas pixels.
    return R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Trajeto</title>
<style>
body{margin:0;font-family:sans-serif;background:#e8eef3}
#barra{padding:6px 10px;background:#2c5d87;color:#fff;display:flex;gap:12px;align-items:center}
#barra button{padding:4px 10px}
canvas{display:block;margin:8px auto;background:#f4f1e8;border:1px solid #99a}
</style></head>
<body>
<div id="barra"><b>Desenho de trajeto</b><span id="estado">Carregando...</span>
<button id="salvar">Salvar trajeto</button><button id="limpar">Limpar</button></div>
<canvas id="mapa" width="940" height="470"></canvas>
<script>
var pontos = [];
var params = new URLSearchParams(location.search);
function desenhar() {
  var c = document.getElementById('mapa'), g = c.getContext('2d');
  g.clearRect(0, 0, c.width, c.height);
  g.strokeStyle = '#d9d2c0';
  for (var x = 0; x < c.width; x += 47) { g.beginPath(); g.moveTo(x, 0); g.lineTo(x, c.height); g.stroke(); }
  for (var y = 0; y < c.height; y += 47) { g.beginPath(); g.moveTo(0, y); g.lineTo(c.width, y); g.stroke(); }
  g.strokeStyle = '#b5651d'; g.lineWidth = 4; g.beginPath();
  pontos.forEach(function (p, i) { if (i) g.lineTo(p[0], p[1]); else g.moveTo(p[0], p[1]); });
  g.stroke();
  g.fillStyle = '#2c5d87';
  pontos.forEach(function (p) { g.beginPath(); g.arc(p[0], p[1], 5, 0, 7); g.fill(); });
  document.getElementById('estado').textContent = pontos.length + ' ponto(s) - idioma ' + params.get('language');
}
function initMap() {
  var c = document.getElementById('mapa');
  c.onclick = function (e) { pontos.push([e.offsetX, e.offsetY]); desenhar(); };
  document.getElementById('limpar').onclick = function () { pontos = []; desenhar(); };
  document.getElementById('salvar').onclick = function () {
    fetch('/caminho?token=' + encodeURIComponent(params.get('token')), {method: 'POST', body: JSON.stringify(pontos)})
      .then(function () { document.getElementById('estado').textContent = 'Trajeto salvo (' + pontos.length + ' pontos)'; });
  };
  desenhar();
}
</script></body></html>
)";
}
