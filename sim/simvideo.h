#pragma once
// The occurrence-video side of the service: the token answer (466) and the video service it
// names, an HTTP server on a loopback port (started with the first token) that serves
// "/video/video_viewer/<id>" to a bearer of a token handed out here: an HTML page with bare
// line feeds; 401 with a page for any other bearer, 404 for an id the fleet never gave.
// It runs on a thread of its own, so a client that blocks its own thread on the request (as
// the real client does) is still answered by an in-process simulator.
//
// Test modes: an empty body, a body cut by a close, an answer later than the client waits,
// a proxy that answers 407 until Basic credentials come, and tokens already expired.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

#include "simmodulo.h"
#include "simquadro.h"

class QThread;
class QObject;

struct simPedidoHttp {
    QByteArray metodo, alvo;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;  // in arrival order
    QByteArray cabecalho(const QByteArray& nome) const;  // empty when absent
};

class simVideo : public simModulo
{
public:
    enum class modo { normal, corpoVazio, corpoCortado, lento, proxy };

    explicit simVideo(simServidor& servidor);
    ~simVideo() override;

    void setModo(modo m);
    void setAtrasoMs(int ms);               // the slow mode's delay (default 3,000 ms)
    void setTokenExpirado(bool expirado);   // later tokens come already expired
    void setCredenciaisProxy(const QString& usuario, const QString& senha);

    quint16 portaHttp();                    // starts the server when needed
    QString endpoint();                     // "http://127.0.0.1:<port>/video"
    QList<simPedidoHttp> pedidos() const;   // every request the video service read
    QString ultimoToken() const;

    struct estado;  // shared with the server's thread

private:
    void responderToken(const simQuadro& q);

    std::shared_ptr<estado> m_estado;
    QThread* m_thread = nullptr;
    QObject* m_contexto = nullptr;          // lives on the server's thread
    quint16 m_porta = 0;
};
