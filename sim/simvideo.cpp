/*
 * Answers code 466 with a fresh token and the address of a small HTTP server, then serves the page
 * to requests that bring such a token back. The first call to endpoint() or portaHttp() starts the
 * server's thread. There a connection's head goes through lerCabecalho to estado::atender, which
 * logs the request and picks the reply. What the caller's thread and the server's thread both
 * touch sits in estado, behind its mutex.
 */
#include "simvideo.h"

#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"

namespace {
constexpr uint16_t codigoToken = 466;
constexpr uint32_t validadeToken = 3600;           // seconds, counted from the answer
constexpr uint32_t expiradoHaMuito = 1000000000u;  // an absolute time in 2001
constexpr int cabecalhoMaximo = 16384;
const QByteArray prefixoVideo = "/video/video_viewer/";

// One arg() call fills both %1 marks. The id comes from the URL, so it is escaped: "<b>" shows as
// text instead of becoming markup.
QByteArray pagina(const QString& id)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Vídeo %1</title>\n"
                          "<style>body{font-family:sans-serif;background:#1d1f21;color:#e8e8e8;margin:2em}"
                          ".tela{width:640px;height:360px;background:#000;display:flex;"
                          "align-items:center;justify-content:center}</style>\n"
                          "</head>\n<body>\n<h1>Vídeo da ocorrência %1</h1>\n"
                          "<div class=\"tela\">Gravação simulada pelo nelvi-sim</div>\n"
                          "</body>\n</html>\n")
        .arg(id.toHtmlEscaped())
        .toUtf8();
}

// A negative tamanho declares the body's real size; another value is declared as given, even when
// the body is shorter. Text in extra goes in as it stands, so it must bring its own "\r\n".
QByteArray resposta(int status, const char* razao, const QByteArray& corpo,
                    const QByteArray& extra = QByteArray(), qint64 tamanho = -1)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\n"
           + "Content-Type: text/html; charset=utf-8\r\n"
           + "Content-Length: " + QByteArray::number(tamanho < 0 ? corpo.size() : tamanho) + "\r\n"
           + extra + "Connection: close\r\n\r\n" + corpo;
}

QByteArray paginaErro(int status, const char* razao)
{
    return "<html>\n<body>\n<h1>" + QByteArray::number(status) + ' ' + razao
           + "</h1>\n</body>\n</html>\n";
}
}  // namespace

QByteArray simPedidoHttp::cabecalho(const QByteArray& nome) const
{
    // The first header of that name wins; a repeated one further down is not seen.
    for (const auto& c : cabecalhos)
        if (c.first.compare(nome, Qt::CaseInsensitive) == 0)
            return c.second;
    return QByteArray();
}

// Held through shared_ptr by simVideo and by the connection handlers, so it lasts as long as
// whichever needs it longest.
struct simVideo::estado {
    mutable QMutex mutex;
    modo modoAtual = modo::normal;
    int atrasoMs = 3000;
    bool tokenExpirado = false;
    QSet<QString> tokens;
    QString ultimoToken;
    QList<simPedidoHttp> pedidos;
    // Kept already encoded as "user:password" in base64, so the header is compared as text and
    // never decoded.
    QByteArray credenciaisProxy = QByteArray("proxy:segredo").toBase64();
    std::shared_ptr<simVideosConhecidos> videos;

    // The answer to one request head; `atrasar`: send it only after atrasoMs.
    QByteArray atender(const simPedidoHttp& p, bool* atrasar)
    {
        QMutexLocker l(&mutex);
        // Logged before the checks, so refused requests appear in pedidos() too.
        pedidos << p;
        if (modoAtual == modo::proxy
            && p.cabecalho("Proxy-Authorization") != "Basic " + credenciaisProxy)
            return resposta(407, "Proxy Authentication Required", paginaErro(407, "Proxy Authentication Required"),
                            "Proxy-Authenticate: Basic realm=\"nelvi-sim\"\r\n");
        QByteArray caminho = p.alvo;
        if (caminho.startsWith("http://") || caminho.startsWith("https://"))
            caminho = QUrl(QString::fromLatin1(caminho)).path(QUrl::FullyEncoded).toLatin1();
        if (!caminho.startsWith(prefixoVideo))
            return resposta(404, "Not Found", paginaErro(404, "Not Found"));
        // The token is checked before the id, so a bad token gets 401 whether or not the video
        // exists. The 7 skips "Bearer ".
        const QByteArray autorizacao = p.cabecalho("Authorization");
        if (!autorizacao.startsWith("Bearer ")
            || !tokens.contains(QString::fromLatin1(autorizacao.mid(7))))
            return resposta(401, "Unauthorized", paginaErro(401, "Unauthorized"));
        const QString id = QUrl::fromPercentEncoding(caminho.mid(prefixoVideo.size()));
        if (!videos || !videos->contem(id))
            return resposta(404, "Not Found", paginaErro(404, "Not Found"));
        const QByteArray corpo = pagina(id);
        switch (modoAtual) {
        case modo::corpoVazio:
            return resposta(200, "OK", QByteArray());
        case modo::corpoCortado:
            // Half the page under the full length: for 600 bytes, 300 go out and 600 are declared,
            // so the close comes before the client has what was promised.
            return resposta(200, "OK", corpo.left(corpo.size() / 2), QByteArray(), corpo.size());
        // Only flagged here; atenderConexao does the waiting, after this mutex is released.
        case modo::lento:
            *atrasar = true;
            return resposta(200, "OK", corpo);
        default:
            return resposta(200, "OK", corpo);
        }
    }
};

namespace {

simPedidoHttp lerCabecalho(const QByteArray& bruto)
{
    simPedidoHttp p;
    const QList<QByteArray> linhas = bruto.split('\n');
    // trimmed() drops the "\r" left by the split, and value() gives an empty array for a missing
    // part, so a malformed first line ends as an empty target and not as an index error.
    const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
    p.metodo = partes.value(0);
    p.alvo = partes.value(1);
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = linhas[i].trimmed();
        const int dois = linha.indexOf(':');
        // Split at the first colon only: "Host: a:80" gives "Host" and "a:80". Lines without a
        // colon or without a name are skipped.
        if (dois > 0)
            p.cabecalhos << qMakePair(linha.left(dois).trimmed(), linha.mid(dois + 1).trimmed());
    }
    return p;
}

// One connection on the server's thread: reads the head, answers, closes.
void atenderConexao(QTcpSocket* s, std::shared_ptr<simVideo::estado> e)
{
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::readyRead, s, [s, e] {
        // One answer per connection: bytes that arrive after the head was handled are read and
        // dropped.
        if (s->property("atendido").toBool()) {
            s->readAll();
            return;
        }
        QByteArray cab = s->property("cabecalho").toByteArray() + s->readAll();
        const int fim = cab.indexOf("\r\n\r\n");
        // The head may arrive in pieces, so they are gathered in a property until the blank line.
        // At 16384 bytes the waiting ends and what came is parsed as it is.
        if (fim < 0 && cab.size() < cabecalhoMaximo) {
            s->setProperty("cabecalho", cab);
            return;
        }
        s->setProperty("atendido", true);
        bool atrasar = false;
        const QByteArray r = e->atender(lerCabecalho(cab.left(fim < 0 ? cab.size() : fim)), &atrasar);
        // The reply is captured by value because the delayed call runs after this handler has
        // returned. disconnectFromHost() sends the pending bytes before it closes.
        const auto enviar = [s, r] {
            s->write(r);
            s->disconnectFromHost();
        };
        if (atrasar) {
            int atraso;
            {
                QMutexLocker l(&e->mutex);
                atraso = e->atrasoMs;
            }
            // With the socket as context, the timer's call is dropped if the client leaves first.
            QTimer::singleShot(atraso, s, enviar);
        } else {
            enviar();
        }
    });
}

}  // namespace

simVideo::simVideo(simServidor& servidor)
    : simModulo(servidor), m_estado(std::make_shared<estado>())
{
    m_estado->videos = servidor.frota().videos();
    srv.registrarResposta(codigoToken, [this](const simQuadro& q) { responderToken(q); });
}

simVideo::~simVideo()
{
    if (!m_thread)
        return;
    // The server and its sockets must be deleted on the thread they live on, and the blocking call
    // waits for that. m_contexto itself goes only after the thread has ended, when nothing can run
    // on it.
    QMetaObject::invokeMethod(m_contexto, [this] { qDeleteAll(m_contexto->children()); },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_contexto;
    delete m_thread;
}

quint16 simVideo::portaHttp()
{
    if (m_thread)
        return m_porta;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("simVideo"));
    m_contexto = new QObject;
    m_contexto->moveToThread(m_thread);
    m_thread->start();
    std::shared_ptr<estado> e = m_estado;
    // Runs on the new thread, so the server and its sockets belong to it. Blocking makes m_porta
    // ready before the return; port 0 lets the system choose a free one. If listen() fails,
    // m_porta stays 0 and later calls return that 0.
    QMetaObject::invokeMethod(m_contexto, [this, e] {
        auto* servidor = new QTcpServer(m_contexto);
        QObject::connect(servidor, &QTcpServer::newConnection, servidor, [servidor, e] {
            while (QTcpSocket* s = servidor->nextPendingConnection())
                atenderConexao(s, e);
        });
        if (servidor->listen(QHostAddress::LocalHost, 0))
            m_porta = servidor->serverPort();
    }, Qt::BlockingQueuedConnection);
    return m_porta;
}

QString simVideo::endpoint()
{
    return QStringLiteral("http://127.0.0.1:%1/video").arg(portaHttp());
}

void simVideo::responderToken(const simQuadro& q)
{
    // Taken before the lock; this is what starts the server when it is not yet running.
    const QString endereco = endpoint();
    // Four 32-bit words give 32 hex digits after "sim-".
    quint32 bits[4];
    QRandomGenerator::global()->fillRange(bits);
    const QString token = QStringLiteral("sim-")
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex());
    bool expirado;
    {
        QMutexLocker l(&m_estado->mutex);
        // Stored before the answer is sent, so the server knows the token by the time the client
        // can use it. Earlier tokens stay in the set and keep working.
        m_estado->tokens.insert(token);
        m_estado->ultimoToken = token;
        expirado = m_estado->tokenExpirado;
    }
    srv.responder(q.conexao, codigoToken, q.ticket,
                  simcodec::construtor()
                      .texto(token).texto(QStringLiteral("Bearer"))
                      .u32(expirado ? expiradoHaMuito : validadeToken).texto(endereco)
                      .bytes());
}

void simVideo::setModo(modo m)
{
    QMutexLocker l(&m_estado->mutex);
    m_estado->modoAtual = m;
}

void simVideo::setAtrasoMs(int ms)
{
    QMutexLocker l(&m_estado->mutex);
    m_estado->atrasoMs = ms;
}

void simVideo::setTokenExpirado(bool expirado)
{
    QMutexLocker l(&m_estado->mutex);
    m_estado->tokenExpirado = expirado;
}

void simVideo::setCredenciaisProxy(const QString& usuario, const QString& senha)
{
    QMutexLocker l(&m_estado->mutex);
    m_estado->credenciaisProxy = (usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
}

QList<simPedidoHttp> simVideo::pedidos() const
{
    // The list is returned by value, so the caller can walk it while the server goes on logging.
    QMutexLocker l(&m_estado->mutex);
    return m_estado->pedidos;
}

QString simVideo::ultimoToken() const
{
    QMutexLocker l(&m_estado->mutex);
    return m_estado->ultimoToken;
}
