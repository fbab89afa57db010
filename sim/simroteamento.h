#pragma once
// The outside routing service as the route window meets it, over plain HTTP on loopback:
// POST /security/generate-token (a flat JSON object of seven members, answered with
// {"token": ...}), GET /oauth2/redirect (the drawing page: it defines initMap(), draws a
// clicked path and saves it with POST /caminho), GET /router (200 once a path is saved for the
// token of the Authorization header, 204 otherwise). It records every request and can refuse
// (an HTTP error status), stall (answer nothing) or be down.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class simRoteamento : public QObject
{
    Q_OBJECT
public:
    struct pedido {
        QByteArray metodo, caminho;  // the path with its query
        QHash<QByteArray, QByteArray> cabecalhos;  // names in lower case
        QByteArray corpo;
    };

    explicit simRoteamento(QObject* parent = nullptr);
    bool escutar(quint16 porta = 0);
    quint16 porta() const;
    void parar();  // down: the port closes

    QList<pedido> pedidos;
    QHash<QString, QString> caminhos;  // token -> the saved path (JSON text)
    // Rules by path prefix ("/security", "/router", "/oauth2"): an HTTP status to answer
    // instead, 0 to stall without answering, or -1 to cut the connection.
    QHash<QByteArray, int> regras;
    QString ultimoToken;

private:
    void ler(QTcpSocket* s);
    void tratar(QTcpSocket* s, const pedido& p);
    void responder(QTcpSocket* s, int status, const QByteArray& tipo, const QByteArray& corpo);
    QByteArray pagina() const;

    QTcpServer* m_servidor;
    int m_tokens = 0;
};
