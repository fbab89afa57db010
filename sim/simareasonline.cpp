/*
 * Hands out keys over the service protocol and serves a map page over HTTP on loopback to requests
 * that carry one of them. A credentials request creates a key, records it in m_chaves and returns
 * the page address, which starts the server on first use. For each connection, atender gathers one
 * whole request and passes it to resposta, which picks the route; dadosArea and salvar then read
 * and write areas in the simGeografia module. The page's script takes the key from its own query
 * and repeats it in its data and save requests.
 */
#include "simareasonline.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "simcodec.h"
#include "simgeografia.h"
#include "simquadro.h"
#include "simservidor.h"

namespace {

constexpr uint16_t kCodigo = 413;

// Content-Length counts bytes, so the body must come already encoded. Connection: close matches
// atender, which hangs up after one answer.
QByteArray http(int status, const char* razao, const QByteArray& tipo, const QByteArray& corpo)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\nContent-Type: " + tipo
           + "\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
}

// The page: the four functions the program calls, the areas drawn in an SVG fitted to them, and
// a polygon drawn with clicks and saved under a name.
const char* const kPagina = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Áreas online (nelvi-sim)</title>
<style>body{margin:0;font-family:sans-serif;background:#eef3f6}#barra{padding:6px;background:#125e8a;color:#fff}
#mapa{width:100%;height:calc(100vh - 80px);background:#dfe9d8}#lista{padding:4px 8px;font-size:12px}
#canto{position:fixed;bottom:29px;right:15px;width:40px;height:40px;border-radius:20px;background:#fff;
box-shadow:0 1px 4px #0006;display:flex;align-items:center;justify-content:center;font-weight:bold;color:#125e8a}</style>
</head><body>
<div id="barra">Áreas online &mdash; nome: <input id="nome" value="Nova área"> <button onclick="salvar()">Salvar desenho</button>
 <button onclick="desenho=[];redesenhar()">Limpar</button> <span id="estado"></span></div>
<svg id="mapa"></svg><div id="lista"></div><div id="canto">G</div>
<script>
var fila=[],areas=[],desenho=[],chave=new URLSearchParams(location.search).get('key');
function add_area(id){fila.push(['area',id]);}
function add_area_avd(id){fila.push(['avd',id]);}
function add_circular(id){fila.push(['circular',id]);}
function initMap(){
  var pend=fila.length; if(!pend){redesenhar();return;}
  fila.forEach(function(f){fetch('/areas/dados?key='+chave+'&tipo='+f[0]+'&id='+f[1]).then(function(r){return r.json();})
   .then(function(a){areas.push(a);}).catch(function(){}).finally(function(){if(--pend==0)redesenhar();});});
}
function limites(){var la=[],lo=[];areas.forEach(function(a){a.pontos.forEach(function(p){la.push(p[0]);lo.push(p[1]);});});
  desenho.forEach(function(p){la.push(p[0]);lo.push(p[1]);});
  if(!la.length){return {a:-23.4,b:-23.7,c:-46.9,d:-46.4};}
  var m=0.01;return {a:Math.max.apply(null,la)+m,b:Math.min.apply(null,la)-m,c:Math.min.apply(null,lo)-m,d:Math.max.apply(null,lo)+m};}
var L;
function xy(p){var s=document.getElementById('mapa').getBoundingClientRect();
  return [(p[1]-L.c)/(L.d-L.c)*s.width,(L.a-p[0])/(L.a-L.b)*s.height];}
function redesenhar(){L=limites();var svg=document.getElementById('mapa'),h='',cores={area:'#2f6fb0',avd:'#e67e22',circular:'#16a085'};
  areas.forEach(function(a){var pts=a.pontos.map(xy);
   if(a.tipo=='circular'){var c=xy(a.centro),b=xy([a.centro[0]+a.raio/111212.38,a.centro[1]]);
     h+='<circle cx="'+c[0]+'" cy="'+c[1]+'" r="'+Math.max(4,Math.abs(c[1]-b[1]))+'" fill="'+cores[a.tipo]+'55" stroke="'+cores[a.tipo]+'"/>';}
   else h+='<polygon points="'+pts.map(function(q){return q.join(',');}).join(' ')+'" fill="'+cores[a.tipo]+'55" stroke="'+cores[a.tipo]+'" stroke-width="2"/>';
   var t=a.tipo=='circular'?xy(a.centro):pts[0];h+='<text x="'+t[0]+'" y="'+(t[1]-6)+'" font-size="13">'+a.nome+'</text>';});
  if(desenho.length)h+='<polyline points="'+desenho.map(xy).map(function(q){return q.join(',');}).join(' ')+'" fill="none" stroke="#c0392b" stroke-width="2"/>';
  svg.innerHTML=h;
  document.getElementById('lista').textContent=areas.length?areas.map(function(a){return a.tipo+' '+a.id+': '+a.nome;}).join(' | '):'Nenhuma área aberta: clique no mapa para desenhar.';}
document.getElementById('mapa').addEventListener('click',function(e){var s=this.getBoundingClientRect();
  desenho.push([L.a-(e.clientY-s.top)/s.height*(L.a-L.b),L.c+(e.clientX-s.left)/s.width*(L.d-L.c)]);redesenhar();});
function salvar(){fetch('/areas/salvar?key='+chave,{method:'POST',body:JSON.stringify({nome:document.getElementById('nome').value,pontos:desenho})})
  .then(function(r){document.getElementById('estado').textContent=r.ok?'Salvo.':'Recusado.';});}
window.addEventListener('resize',function(){if(L)redesenhar();});
</script></body></html>)HTML";

}  // namespace

simAreasOnline::simAreasOnline(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(kCodigo, [this](const simQuadro& q) { responderCredenciais(q); });
}

// The server has no parent, so it is deleted here. Its accepted sockets are its children and go
// with it, which ends the handlers that hold this object's pointer.
simAreasOnline::~simAreasOnline() { delete m_servidor; }

quint16 simAreasOnline::portaHttp()
{
    if (!m_servidor) {
        m_servidor = new QTcpServer;
        QObject::connect(m_servidor, &QTcpServer::newConnection, m_servidor, [this] {
            // One signal may cover several waiting connections, so the queue is drained.
            while (QTcpSocket* s = m_servidor->nextPendingConnection())
                atender(s);
        });
        // Port 0 lets the system pick a free port, which serverPort can report only once the
        // server listens.
        m_servidor->listen(QHostAddress::LocalHost, 0);
    }
    return m_servidor->serverPort();
}

// Asking for an address is enough to start the server, because the address needs the port.
QString simAreasOnline::enderecoPagina() { return QStringLiteral("http://127.0.0.1:%1/areas").arg(portaHttp()); }
QString simAreasOnline::enderecoMapaPublico() { return QStringLiteral("http://127.0.0.1:%1/mapa-publico").arg(portaHttp()); }

void simAreasOnline::responderCredenciais(const simQuadro& q)
{
    // Two 32-bit words make 8 bytes, so the key is 16 hex digits and needs no escaping in a query.
    quint32 bits[2];
    QRandomGenerator::global()->fillRange(bits);
    ultimaChave = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex());
    // Nothing takes keys out of the set, so earlier ones go on working after a new one is issued;
    // ultimaChave holds just the latest.
    m_chaves.insert(ultimaChave);
    // The address is sent without the key, so whoever opens the page has to add it as the key
    // query item.
    srv.responder(q.conexao, kCodigo, q.ticket,
                  simcodec::construtor().u32(kLogin).texto(ultimaChave).texto(enderecoPagina()).bytes());
}

void simAreasOnline::atender(QTcpSocket* s)
{
    // Deletion is deferred to the event loop, as the socket may still be running one of its own
    // handlers.
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        // A request may arrive in several pieces. What has come so far is kept in a property of
        // the socket, so it is separate for each connection and disappears with it.
        QByteArray dados = s->property("dados").toByteArray() + s->readAll();
        const int fim = dados.indexOf("\r\n\r\n");
        if (fim < 0) {
            s->setProperty("dados", dados);
            return;
        }
        // Splitting on the line feed alone leaves a carriage return at the end of each line, which
        // the trims below remove.
        const QList<QByteArray> linhas = dados.left(fim).split('\n');
        // A request without Content-Length, such as a plain GET, keeps 0 and is answered as soon
        // as its headers end. The 15 below is the length of "content-length:".
        qint64 tamanho = 0;
        for (const QByteArray& l : linhas)
            if (l.toLower().startsWith("content-length:"))
                tamanho = l.mid(15).trimmed().toLongLong();
        const QByteArray corpo = dados.mid(fim + 4);
        // With a length of 120 and 50 body bytes in, everything is stored again and the next
        // readyRead parses the request from its start.
        if (corpo.size() < tamanho) {
            s->setProperty("dados", dados);
            return;
        }
        // value() gives an empty method or target when the request line is short, where indexing
        // would go out of range.
        const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
        s->write(resposta(partes.value(0), partes.value(1), corpo.left(int(tamanho))));
        // Qt sends what is still waiting to be written before it closes, so the answer is not cut
        // off.
        s->disconnectFromHost();
    });
}

QByteArray simAreasOnline::resposta(const QByteArray& metodo, const QByteArray& alvo, const QByteArray& corpo)
{
    // Recorded before any check, so refused requests are listed too.
    pedidos << metodo + ' ' + alvo;
    const QUrl url(QString::fromLatin1(alvo));
    const QUrlQuery consulta(url);
    // Tested before the key, so this page opens without one. The literal is split because the b of
    // "blico" is a hex digit and would be read as part of the escape before it.
    if (url.path() == QLatin1String("/mapa-publico"))
        return http(200, "OK", "text/html; charset=utf-8",
                    QByteArray("<html><body><h1>Mapa p\xc3\xba" "blico (nelvi-sim)</h1></body></html>"));
    // Routes below this point need a key, so an unknown path without one gets 403 rather than 404.
    if (!m_chaves.contains(consulta.queryItemValue(QStringLiteral("key"))))
        return http(403, "Forbidden", "text/plain", "chave recusada");
    if (url.path() == QLatin1String("/areas"))
        return http(200, "OK", "text/html; charset=utf-8", QByteArray(kPagina));
    if (url.path() == QLatin1String("/areas/dados")) {
        const QByteArray a = dadosArea(consulta.queryItemValue(QStringLiteral("tipo")),
                                       consulta.queryItemValue(QStringLiteral("id")).toUInt());
        return a.isEmpty() ? http(404, "Not Found", "text/plain", "") : http(200, "OK", "application/json", a);
    }
    // Any other method on this path falls through to the final 404.
    if (url.path() == QLatin1String("/areas/salvar") && metodo == "POST") {
        const QByteArray r = salvar(corpo);
        return r.isEmpty() ? http(400, "Bad Request", "text/plain", "") : http(200, "OK", "application/json", r);
    }
    return http(404, "Not Found", "text/plain", "");
}

// A kind other than avd or circular is looked up among the polygons. An empty result, for an
// unknown id or when the geography module is absent, becomes a 404 in resposta.
QByteArray simAreasOnline::dadosArea(const QString& tipo, uint32_t id) const
{
    const simGeografia* g = srv.modulo<simGeografia>();
    if (!g)
        return QByteArray();
    // JSON numbers are doubles here, which hold any 32-bit id exactly.
    QJsonObject o{{QStringLiteral("tipo"), tipo}, {QStringLiteral("id"), double(id)}};
    QJsonArray pontos;
    const auto ponto = [](double lat, double lon) { return QJsonArray{lat, lon}; };
    if (tipo == QLatin1String("avd")) {
        for (const simAreaAvd& a : g->areasAvd)
            if (a.id == id) {
                o.insert(QStringLiteral("nome"), a.nome);
                // The corners go round the rectangle; with the last two swapped, the outline would
                // cross itself.
                pontos = {ponto(a.lat1, a.lon1), ponto(a.lat1, a.lon2), ponto(a.lat2, a.lon2), ponto(a.lat2, a.lon1)};
            }
    } else if (tipo == QLatin1String("circular")) {
        for (const simAreaCircular& a : g->areasCirculares)
            if (a.id == id) {
                o.insert(QStringLiteral("nome"), a.nome);
                // The page draws this kind from its centre and radius, so pontos stays empty.
                o.insert(QStringLiteral("centro"), ponto(a.latitude, a.longitude));
                o.insert(QStringLiteral("raio"), a.raio);
            }
    } else {
        for (const simAreaPoligono& a : g->listaAreas)
            if (a.id == id) {
                o.insert(QStringLiteral("nome"), a.nome);
                // Names come from listaAreas and vertices from areas, so a listed area without
                // vertices is still answered, with an empty pontos.
                for (const simPontoGeo& p : g->areas.contains(id) ? g->areas.value(id) : QList<simPontoGeo>())
                    pontos << ponto(p.latitude, p.longitude);
            }
    }
    // The name is set only when an area matched, so its presence tells whether one was found.
    if (!o.contains(QStringLiteral("nome")))
        return QByteArray();
    o.insert(QStringLiteral("pontos"), pontos);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Returns the new id as JSON, or nothing when the drawing is refused, which resposta turns into a
// 400.
QByteArray simAreasOnline::salvar(const QByteArray& corpo)
{
    auto* g = srv.modulo<simGeografia>();
    const QJsonObject o = QJsonDocument::fromJson(corpo).object();
    const QJsonArray pontos = o.value(QStringLiteral("pontos")).toArray();
    const QString nome = o.value(QStringLiteral("nome")).toString().trimmed();
    // Malformed JSON parses to an empty object, so it is refused here for lack of a name. Three
    // points are the fewest that enclose an area.
    if (!g || nome.isEmpty() || pontos.size() < 3)
        return QByteArray();
    QList<simPontoGeo> vertices;
    // Points are latitude first, then longitude, as the page sends them and dadosArea writes them;
    // a missing coordinate reads as 0.
    for (const QJsonValue& p : pontos)
        vertices << simPontoGeo{{}, 0, p.toArray().at(0).toDouble(), p.toArray().at(1).toDouble()};
    const uint32_t id = g->salvarPoligono(0, nome, QString(), vertices, false, 0);
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), double(id)}}).toJson(QJsonDocument::Compact);
}
