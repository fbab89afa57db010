/*
 * Answers HTTP GET requests on the loopback address with a KML document built on demand.
 * tratarConexao puts a time limit on each socket and lerPedido gathers the request head over as
 * many reads as it takes; responder then sends a 404, or queues the socket and starts montadorKml.
 * When the build ends, entregar sends the result to the queue it served and starts another build
 * if requests came in meanwhile. The partial head and the read flag are properties of the socket,
 * so they go with it.
 */
#include "ui/map/miniservidor.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/map/documentokml.h"
#include "ui/map/montadorkml.h"

namespace {

constexpr int kPrazoPedidoMs = 5000;     // to send the request head
constexpr int kPrazoEntregaMs = 60000;   // to take the answer
constexpr int kPedidoMaximo = 8192;
const char* const kPedidoLido = "nelviPedidoLido";

QByteArray cabecalho(const char* situacao, qint64 tamanho, const char* conexao,
                     const char* tipo)
{
    // The C locale keeps day and month names in English, as HTTP dates need, whatever the language
    // of the system.
    const QString data = QLocale::c().toString(QDateTime::currentDateTimeUtc(),
                                               QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    QByteArray h = QByteArray("HTTP/1.1 ") + situacao + "\r\n"
                   + "Date: " + data.toLatin1() + " GMT\r\n"
                   + "Server: nelvi/2.2.4\r\n"
                   + "Content-Length: " + QByteArray::number(tamanho) + "\r\n"
                   + "Connection: " + conexao + "\r\n";
    if (tipo)
        h += QByteArray("Content-type: ") + tipo + "\r\n";
    return h + "\r\n";
}

// The path of a request line "GET <alvo> HTTP/1.x", without its query; empty when the line
// is not such a request.
QString caminhoPedido(const QByteArray& linha)
{
    // trimmed() takes the line end off, and exactly three parts are asked for, so a doubled space
    // fails the test. "GET /ab?x=1 HTTP/1.1" gives "/ab".
    const QList<QByteArray> partes = linha.trimmed().split(' ');
    if (partes.size() != 3 || partes[0] != "GET" || !partes[2].startsWith("HTTP/1."))
        return QString();
    const QUrl alvo(QString::fromLatin1(partes[1]), QUrl::StrictMode);
    return alvo.isValid() ? alvo.path(QUrl::FullyEncoded) : QString();
}

QString novoCaminho()
{
    // Four 32-bit numbers are 16 bytes, so the path is a slash and 32 hex digits. They come from
    // the operating system's generator, not from a seeded sequence.
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    return QLatin1Char('/')
           + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex());
}

}  // namespace

miniServidor::miniServidor(QObject* parent, cliConf* conf, const QString& caminho,
                           uint16_t portaPreferida)
    : QObject(parent), conf(conf), servidor(new QTcpServer(this)),
      m_caminho(caminho.isEmpty() ? novoCaminho() : caminho)
{
    montador = new montadorKml(this, conf);
    SLOG(LOG_TESTE, " %s\n", "Criando objeto miniServer()");
    // A fixed port has no fallback: when it is taken the server does not listen, porta stays 0 and
    // the user is told to choose another.
    const bool fixa = conf->getTipoPortaGoogle() == 1;
    bool escuta = false;
    if (fixa)
        escuta = servidor->listen(QHostAddress::LocalHost, conf->getVlrPortaPadraoGoogle());
    else
        escuta = (portaPreferida && servidor->listen(QHostAddress::LocalHost, portaPreferida))
                 || servidor->listen(QHostAddress::LocalHost, 0);
    connect(montador, &montadorKml::pronto, this, &miniServidor::entregar);
    if (escuta) {
        SLOG(LOG_ES, " %s\n", "MiniServidor está escutando!!!!");
        porta = servidor->serverPort();
    } else {
        avisarSemEscuta(qobject_cast<QWidget*>(parent));
    }
    connect(servidor, &QTcpServer::newConnection, this, &miniServidor::tratarConexao);
}

bool miniServidor::escutando() const
{
    return servidor->isListening();
}

void miniServidor::avisarSemEscuta(QWidget* pai) const
{
    conf->getApresentador().informacao(
        pai, tr("MINI SERVER"), tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
}

void miniServidor::tratarConexao()
{
    SLOG(LOG_TESTE, " %s\n", " ** Nova conexao como MiniSercidor foi feita, tratará a conexão");
    QTcpSocket* s = servidor->nextPendingConnection();
    if (!s) {
        conf->getApresentador().informacao(qobject_cast<QWidget*>(parent()), tr("Erro"),
                                           tr("Cliente não conectado"));
        return;
    }
    do {
        SLOG(LOG_TESTE, " %s\n", " ** Cliente se conectou ao servidor");
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lerPedido(s); });
        // A silent client, or one that never takes its answer, is dropped.
        auto* prazo = new QTimer(s);
        // responder and enviar find the timer by this name to restart it with the longer limit.
        prazo->setObjectName(QStringLiteral("prazo"));
        prazo->setSingleShot(true);
        connect(prazo, &QTimer::timeout, s, [s] {
            s->abort();
            s->deleteLater();
        });
        prazo->start(kPrazoPedidoMs);
        // Data may have come in before readyRead was connected, and no signal would tell of it;
        // with nothing to read this only stores an empty head.
        lerPedido(s);
    } while ((s = servidor->nextPendingConnection()));
}

// Gathers the request head; the answer goes once it is whole (or past its size limit).
void miniServidor::lerPedido(QTcpSocket* s)
{
    if (s->property(kPedidoLido).toBool()) {
        s->readAll();  // what follows the head is not used
        return;
    }
    QByteArray pedido = s->property("nelviPedido").toByteArray();
    // One byte past the limit is let in, so a full buffer can be told from an overlong one: 8192
    // bytes without a blank line still wait, while 8193 end the reading and reach responder as an
    // empty request, which gets the 404.
    pedido += s->read(kPedidoMaximo + 1 - pedido.size());
    const bool inteiro = pedido.contains("\r\n\r\n") || pedido.contains("\n\n");
    if (!inteiro && pedido.size() <= kPedidoMaximo) {
        s->setProperty("nelviPedido", pedido);
        return;
    }
    // Set before answering, so that later readyRead signals discard their data and cannot queue
    // the socket twice.
    s->setProperty(kPedidoLido, true);
    s->setProperty("nelviPedido", QVariant());
    responder(s, inteiro ? pedido : QByteArray());
}

void miniServidor::responder(QTcpSocket* s, const QByteArray& pedido)
{
    const int fim = pedido.indexOf('\n');
    const QString caminho = caminhoPedido(pedido.left(fim < 0 ? pedido.size() : fim));
    if (!caminho.isEmpty() && caminho == m_caminho) {
        // The five seconds given for the head would otherwise run out during the build and drop
        // the socket.
        if (auto* prazo = s->findChild<QTimer*>(QStringLiteral("prazo")))
            prazo->start(kPrazoEntregaMs);
        // A build already under way read part of the fleet before this request.
        (montador->montando() ? seguintes : aguardando) << QPointer<QTcpSocket>(s);
        if (!montador->montando()) {
            const QString pasta = QDir::current().absolutePath();
            salvarIconeKml(pasta);
            montador->montar(pasta);
        }
        return;
    }
    enviar(s, cabecalho("404 Not Found", 0, "close", nullptr));
}

// The document of one build to every request waiting for it; later requests get the next.
void miniServidor::entregar(const QByteArray& corpo)
{
    const QByteArray cabeca = cabecalho("200 OK", corpo.size(), "Keep-Alive", "text/kml");
    // A socket dropped during the build is null by now or no longer connected, and is passed over.
    for (const QPointer<QTcpSocket>& s : qAsConst(aguardando))
        if (s && s->state() == QAbstractSocket::ConnectedState)
            enviar(s, cabeca, corpo);
    aguardando = seguintes;
    seguintes.clear();
    // montador is idle again here, as it clears its flag before emitting pronto, so this montar is
    // not ignored.
    if (!aguardando.isEmpty()) {
        const QString pasta = QDir::current().absolutePath();
        salvarIconeKml(pasta);
        montador->montar(pasta);
    }
}

// The document (megabytes at fleet scale) is handed to the socket a piece at a time as it
// takes them: written whole, it would be copied into the socket's buffer in one long turn.
void miniServidor::enviar(QTcpSocket* s, const QByteArray& cabeca, const QByteArray& corpo)
{
    if (auto* prazo = s->findChild<QTimer*>(QStringLiteral("prazo")))
        prazo->start(kPrazoEntregaMs);
    if (s->write(cabeca) < 0) {
        avisarFalhaEscrita();
        s->disconnectFromHost();
        return;
    }
    // Shared by the repeated calls of continuar: enviados counts the body bytes handed over so
    // far, and ligacao lets the functor undo its own connection.
    auto enviados = std::make_shared<int>(0);
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    const auto continuar = [this, s, corpo, enviados, ligacao] {
        const auto ligado = [s] { return s->state() == QAbstractSocket::ConnectedState; };
        // A body of 614,400 bytes goes in pieces of 262,144, 262,144 and 90,112 bytes, each given
        // once less than one full piece is left unsent. An empty body skips the loop, and the
        // connection is closed after the head.
        while (ligado() && *enviados < corpo.size() && s->bytesToWrite() < kPedacoResposta) {
            const int n = int(std::min<qint64>(kPedacoResposta, corpo.size() - *enviados));
            if (s->write(corpo.constData() + *enviados, n) < 0) {
                avisarFalhaEscrita();
                *enviados = corpo.size();  // nothing more of it
                break;
            }
            *enviados += n;
        }
        if (ligado() && *enviados < corpo.size() && s->bytesToWrite() > 0)
            return;  // the next piece once the socket has taken this one
        // Also drops the functor with its share of the document, and keeps later bytesWritten
        // signals for the last piece from coming back here.
        disconnect(*ligacao);
        if (ligado())
            s->disconnectFromHost();  // once what was handed to it is written
    };
    *ligacao = connect(s, &QTcpSocket::bytesWritten, this, continuar);
    continuar();
}

void miniServidor::avisarFalhaEscrita()
{
    conf->getApresentador().critico(qobject_cast<QWidget*>(parent()), tr("Erro"),
                                    tr("Não foi possí\u00ADvel escrever resposta exata para o Google Earth"));
}

void miniServidor::salvarIconeKml(const QString& pasta)
{
    const QString destino = QDir(pasta).filePath(QLatin1String(documentoKml::kIcone));
    QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(documentoKml::kIcone)).save(destino, "PNG");
}
