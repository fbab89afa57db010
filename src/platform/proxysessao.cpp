/*
 * Turns the proxy settings into Qt's application-wide proxy and into answers to authentication
 * challenges. Connections use values fixed when the proxy was applied, while web pages ask a
 * callback for them at each challenge. A missing user means no credentials are given in either
 * path.
 */
#include "platform/proxysessao.h"

#include <QAuthenticator>
#include <QWebEnginePage>

#include "base/sdebug.h"

QNetworkProxy proxySessao::montar(const valoresProxy& v)
{
    if (!v.habilitado || v.host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, v.host, v.porta);
    if (!v.usuario.isEmpty()) {
        proxy.setUser(v.usuario);
        proxy.setPassword(v.senha);
    }
    return proxy;
}

void proxySessao::aplicar(const valoresProxy& v)
{
    // With the switch off this installs an explicit NoProxy, which also clears the proxy of an
    // earlier call.
    const QNetworkProxy proxy = montar(v);
    QNetworkProxy::setApplicationProxy(proxy);
    if (proxy.type() == QNetworkProxy::HttpProxy)
        SLOG(LOG_TESTE, " Proxy aplicado: %s:%d\n", proxy.hostName().toLocal8Bit().constData(),
             static_cast<int>(proxy.port()));
}

void proxySessao::preencherAutenticacao(const valoresProxy& v, QAuthenticator* autenticador)
{
    if (!autenticador || v.usuario.isEmpty())
        return;
    autenticador->setUser(v.usuario);
    autenticador->setPassword(v.senha);
}

void proxySessao::ligarPagina(QWebEnginePage* pagina, fonteValores fonte)
{
    // The page is also the connection's context, so the handler and its copy of `fonte` go away
    // with the page.
    QObject::connect(pagina, &QWebEnginePage::proxyAuthenticationRequired, pagina,
                     [fonte](const QUrl&, QAuthenticator* a, const QString&) {
                         if (fonte)
                             preencherAutenticacao(fonte(), a);
                     });
}
