#pragma once
// The service's online-area page: the credentials answer (413: login 77, a fresh key, the page
// address) and a small HTTP server on a loopback port that serves the page for a key handed out
// here (403 for any other), the areas the page asks for by kind and id (as JSON, from the
// simulated geography), saves a polygon drawn on the page into it, and serves a stand-in of the
// public map page. Every request target is recorded.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

#include "simmodulo.h"

class QTcpServer;
class QUrl;
class QTcpSocket;
struct simQuadro;

class simAreasOnline : public simModulo
{
public:
    explicit simAreasOnline(simServidor& servidor);
    ~simAreasOnline() override;

    static constexpr uint32_t kLogin = 77;

    quint16 portaHttp();          // starts the server when needed
    QString enderecoPagina();     // "http://127.0.0.1:<port>/areas"
    QString enderecoMapaPublico();
    QList<QByteArray> pedidos;    // "METHOD target" of every HTTP request read
    // Another page on the same server: requests whose path starts with `prefixo` go to `pagina`,
    // which returns the whole HTTP answer (see respostaHttp).
    using pagina = std::function<QByteArray(const QByteArray& metodo, const QUrl& url, const QByteArray& corpo)>;
    void servir(const QString& prefixo, pagina p) { m_paginas.insert(prefixo, std::move(p)); }
    static QByteArray respostaHttp(int status, const char* razao, const QByteArray& tipo, const QByteArray& corpo);
    QString ultimaChave;

private:
    void responderCredenciais(const simQuadro& q);
    void atender(QTcpSocket* s);
    QByteArray resposta(const QByteArray& metodo, const QByteArray& alvo, const QByteArray& corpo);
    QByteArray dadosArea(const QString& tipo, uint32_t id) const;
    QByteArray salvar(const QByteArray& corpo);

    QTcpServer* m_servidor = nullptr;
    QSet<QString> m_chaves;
    QMap<QString, pagina> m_paginas;
};
