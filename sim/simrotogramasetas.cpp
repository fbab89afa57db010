/*
 * Keeps the direction arrows of each area per account, lists and replaces them on request, and
 * serves the web page that shows an area. A client first asks for credentials, which creates a
 * fresh key and returns it with the page's address; the page then works only with such a key in
 * its query. The page reports each function called on it back to this module, which stores the
 * calls in order of arrival. The HTTP side belongs to simAreasOnline, so without that module the
 * arrows still work but the address is empty.
 */
#include "simrotogramasetas.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include "simareasonline.h"
#include "simcodec.h"
#include "simquadro.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

QByteArray linhaSeta(const simRotogramaSetas::seta& s)
{
    construtor c;
    // A listed row is not laid out like a saved one: here the direction is text and the angle
    // comes fourth, while salvar reads the direction as a number and the angle from the last
    // element.
    c.u32(s.id).texto(s.sentido).u32(s.idSeta).f64(s.angulo);
    for (uint32_t v : {s.velocidadeSeco, s.velocidadeChuva, s.tempoEspera, s.idAudio, s.auxiliar1})
        c.u32(v);
    c.u8(s.auxiliar2);
    for (double v : s.auxiliar)
        c.f64(v);
    return c.bytes();
}

// The page: the four functions the program calls; each call is shown and reported back, one
// report after the other so they arrive in call order.
const char* const kPagina = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Setas da área (nelvi-sim)</title>
<style>body{margin:0;font-family:sans-serif;background:#eef3f6}#barra{padding:6px;background:#125e8a;color:#fff}
#mapa{display:block;margin:8px auto;background:#dfe9d8;border:1px solid #9ab}#chamadas{padding:4px 10px;font:12px monospace}</style>
</head><body>
<div id="barra">Setas da área &mdash; <span id="area">aguardando chamadas</span></div>
<svg id="mapa" width="300" height="220" viewBox="0 0 300 220">
<polygon points="60,40 240,30 270,170 110,195 40,130" fill="#2f6fb055" stroke="#2f6fb0" stroke-width="2"/>
<path d="M10 110h45" stroke="#2a9d3a" stroke-width="4"/><path d="M55 100l14 10-14 10z" fill="#2a9d3a"/>
<path d="M262 110h30" stroke="#c0392b" stroke-width="4"/><path d="M290 100l10 10-10 10z" fill="#c0392b"/>
</svg>
<div id="chamadas"></div>
<script>
var chave=new URLSearchParams(location.search).get('key'),envio=Promise.resolve();
function registrar(js){var d=document.createElement('div');d.textContent=js;document.getElementById('chamadas').appendChild(d);
  envio=envio.then(function(){return fetch('/setas/chamada?key='+encodeURIComponent(chave)+'&js='+encodeURIComponent(js));})
   .catch(function(){});}
function mostrar(tipo,id){document.getElementById('area').textContent=tipo+' '+id;}
function add_area(id){mostrar('AREA',id);registrar('add_area('+id+');');}
function add_area_avd(id){mostrar('AREA AVD',id);registrar('add_area_avd('+id+');');}
function add_circular(id){mostrar('CIRCULAR',id);registrar('add_circular('+id+');');}
function initMap(){registrar('initMap();');}
</script></body></html>)HTML";

}  // namespace

// The rule group's polygon has arrows both ways, with speeds the choosers lack and a message
// no list has; the AVD area only entry arrows; the circular area of that group none.
simRotogramaSetas::setasPorArea simRotogramaSetas::inicial()
{
    const auto s = [](uint32_t id, const char* sentido, uint32_t numero, double angulo, uint32_t seco, uint32_t chuva,
                      uint32_t espera, uint32_t audio) {
        seta r;
        r.id = id;
        r.sentido = QString::fromLatin1(sentido);
        r.idSeta = numero;
        r.angulo = angulo;
        r.velocidadeSeco = seco;
        r.velocidadeChuva = chuva;
        r.tempoEspera = espera;
        r.idAudio = audio;
        // The auxiliary values derive from the id. Arrow 901 gets auxiliar1 1901, auxiliar2 133
        // (901 cut to eight bits, 901 - 768) and auxiliar[0] -24.401.
        r.auxiliar1 = 1000 + id;
        r.auxiliar2 = uint8_t(id);
        r.auxiliar[0] = -23.5 - id / 1000.0;
        r.auxiliar[1] = -46.6 - id / 1000.0;
        r.auxiliar[2] = -23.51;
        r.auxiliar[3] = -46.61;
        return r;
    };
    setasPorArea a;
    // The key is the area's kind followed by its id, the reverse of the request, where the id is
    // field 0 and the kind field 1.
    a[{0, 10}] = {s(901, "E", 1, 45.7, 60, 40, 30, 1), s(902, "E", 2, 132.2, 7, 0, 0, 77),
                  s(903, "S", 3, 225.9, 120, 80, 15, 2), s(904, "S", 4, -10.4, 50, 30, 45, 3)};
    a[{1, 501}] = {s(911, "E", 1, 90, 40, 30, 10, 3), s(912, "E", 2, 270, 80, 60, 20, 1)};
    // The same arrows, ids included, stand under both areas, so an arrow id is not unique within
    // an account.
    a[{1, 502}] = a[{1, 501}];
    return a;
}

simRotogramaSetas::simRotogramaSetas(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(455, [this](const simQuadro& q) { responderCredenciais(q); });
    srv.registrarResposta(452, [this](const simQuadro& q) { responderSetas(q); });
    srv.registrarResposta(453, [this](const simQuadro& q) { salvar(q); });
}

simRotogramaSetas::setasPorArea& simRotogramaSetas::contaSessao()
{
    return daConta(m_contas, [this] { return inicial(); });
}

QString simRotogramaSetas::enderecoPagina()
{
    // The page shares the HTTP server of simAreasOnline, looked up at each call; when it is absent
    // the credentials go out with an empty address.
    auto* http = srv.modulo<simAreasOnline>();
    if (!http)
        return QString();
    // The path is registered once, on the first request for an address, however many credentials
    // follow. The port is read anew each time.
    if (!m_servindo) {
        http->servir(QStringLiteral("/setas"),
                     [this](const QByteArray& metodo, const QUrl& url, const QByteArray&) { return pagina(metodo, url); });
        m_servindo = true;
    }
    return QStringLiteral("http://127.0.0.1:%1/setas").arg(http->portaHttp());
}

QString simRotogramaSetas::novaChave()
{
    // Two 32-bit random numbers make eight bytes, written as 16 hex digits. Earlier keys stay in
    // the set, so a page opened with an older key goes on working.
    quint32 bits[2];
    QRandomGenerator::global()->fillRange(bits);
    ultimaChave = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex());
    m_chaves.insert(ultimaChave);
    return ultimaChave;
}

void simRotogramaSetas::responderCredenciais(const simQuadro& q)
{
    const QString chave = novaChave();
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(kLogin).texto(chave).texto(enderecoPagina()).bytes());
}

void simRotogramaSetas::responderSetas(const simQuadro& q)
{
    QList<QByteArray> linhas;
    const chaveArea area{int(simCampo::numero(q, 1)), uint32_t(simCampo::numero(q, 0))};
    // value() gives an empty list for an area without arrows and adds no entry, so asking about an
    // unknown area answers with no rows and leaves the account alone.
    for (const seta& s : contaSessao().value(area))
        linhas << linhaSeta(s);
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// The whole list of the area is replaced; a count that does not match the rows is refused.
void simRotogramaSetas::salvar(const simQuadro& q)
{
    QList<QList<simcodec::elemento>> linhas;
    if (!simcodec::lerValorArray(simCampo::valor(q, 3), &linhas) || uint64_t(linhas.size()) != simCampo::numero(q, 2)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Setas inválidas"));
        return;
    }
    // Rows are gathered apart from the account: if the third row has the wrong length, the request
    // is refused and the area keeps its old arrows, not the first two new ones.
    QList<seta> novas;
    for (const auto& l : qAsConst(linhas)) {
        // Elements 0 to 8 are the whole numbers, 9 to 12 the four auxiliary reals and 13 the
        // angle; the fixed count lets the reads below index without checks.
        if (l.size() != 14) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Setas inválidas"));
            return;
        }
        const auto n = [&l](int i) { return simcodec::numero(l[i].valor); };
        seta s;
        s.id = uint32_t(n(0));
        // 0 is stored as "E" and any other number as "S", the letters a list request sends back.
        s.sentido = n(1) == 0 ? QStringLiteral("E") : QStringLiteral("S");
        s.idSeta = uint32_t(n(2));
        s.velocidadeSeco = uint32_t(n(3));
        s.velocidadeChuva = uint32_t(n(4));
        s.tempoEspera = uint32_t(n(5));
        s.idAudio = uint32_t(n(6));
        s.auxiliar1 = uint32_t(n(7));
        s.auxiliar2 = uint8_t(n(8));
        for (int i = 0; i < 4; ++i)
            s.auxiliar[i] = simcodec::real(l[9 + i].valor);
        s.angulo = simcodec::real(l[13].valor);
        novas << s;
    }
    // An area not seen before gets its entry here, and a list with no rows leaves the area without
    // arrows.
    contaSessao()[{int(simCampo::numero(q, 1)), uint32_t(simCampo::numero(q, 0))}] = novas;
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().bytes());
}

QByteArray simRotogramaSetas::pagina(const QByteArray&, const QUrl& url)
{
    const QUrlQuery consulta(url);
    // The key is checked before the path, so an unknown address without a valid key gets 403, not
    // 404.
    if (!m_chaves.contains(consulta.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded)))
        return simAreasOnline::respostaHttp(403, "Forbidden", "text/plain", "chave recusada");
    if (url.path() == QLatin1String("/setas"))
        return simAreasOnline::respostaHttp(200, "OK", "text/html; charset=utf-8", QByteArray(kPagina));
    if (url.path() == QLatin1String("/setas/chamada")) {
        // Full decoding restores the call as the page wrote it, for example "add_area(10);".
        chamadas << consulta.queryItemValue(QStringLiteral("js"), QUrl::FullyDecoded);
        return simAreasOnline::respostaHttp(200, "OK", "text/plain", "ok");
    }
    return simAreasOnline::respostaHttp(404, "Not Found", "text/plain", "");
}
