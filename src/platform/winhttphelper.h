#pragma once
// One synchronous HTTP or HTTPS GET over libcurl, on the calling thread and without running
// the Qt event loop: the caller waits until the whole answer has been read, failed or timed
// out (10 s to connect, 30 s in all unless setTempos changed them). TLS certificates and
// host names are checked; only http and https are spoken; redirects are not followed.
//
// Proxy: when `proxy->habilitado` and its host is set, the request goes through that HTTP
// proxy, with its user and password when a user is set; otherwise the environment's proxy
// settings apply. An answer 407 (proxy authentication required) is sent once more; a second
// 407 is a failure like any other status.
//
// Result: true when an answer with a status from 200 to 299 arrived whole; `corpo` then holds
// its body and `status` its code. Otherwise false, `corpo` empty, `status` as far as it was
// read, and `erro` one of tr("URL vazia"), tr("Host vazio"), tr("Status HTTP %1") or the
// library's own text. The helper writes nothing to the log: header values may be secrets.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

class WinHttpHelper
{
    Q_DECLARE_TR_FUNCTIONS(WinHttpHelper)
public:
    struct ProxyConfig {
        bool habilitado = false;
        QString host;
        uint16_t porta = 0;
        QString usuario;
        QString senha;
    };
    // Request headers, in order; a pair with an empty name or value is not sent.
    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    // `corpo`, `erro` and `status` may be null; `proxy` may be null (no proxy of our own).
    static bool get(const QString& url, const Cabecalhos& cabecalhos, QByteArray* corpo,
                    QString* erro, int* status, const ProxyConfig* proxy);

    // Time-outs of the GETs that follow, in milliseconds (tests shorten them).
    static void setTempos(int conexaoMs, int totalMs);
    static int tempoConexaoMs();
    static int tempoTotalMs();
};
