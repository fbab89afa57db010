#include "platform/proxysessao.h"

#include <QAuthenticator>
#include <QPointer>
#include <QWebEnginePage>

#include "core/cliconf.h"
#include "core/sdebug.h"

QNetworkProxy proxySessao::montar(const cliConf& conf)
{
    if (!conf.getProxyHabilitado() || conf.getProxyHost().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, conf.getProxyHost(), conf.getProxyPorta());
    if (!conf.getProxyUsuario().isEmpty()) {
        proxy.setUser(conf.getProxyUsuario());
        proxy.setPassword(conf.getProxySenha());
    }
    return proxy;
}

void proxySessao::aplicar(const cliConf& conf)
{
    const QNetworkProxy proxy = montar(conf);
    QNetworkProxy::setApplicationProxy(proxy);
    if (proxy.type() == QNetworkProxy::HttpProxy)
        SLOG(LOG_TESTE, " Proxy aplicado: %s:%d\n", proxy.hostName().toLocal8Bit().constData(),
             static_cast<int>(proxy.port()));
}

void proxySessao::preencherAutenticacao(const cliConf* conf, QAuthenticator* autenticador)
{
    if (!conf || !autenticador || conf->getProxyUsuario().isEmpty())
        return;
    autenticador->setUser(conf->getProxyUsuario());
    autenticador->setPassword(conf->getProxySenha());
}

void proxySessao::ligarPagina(QWebEnginePage* pagina, const cliConf* conf)
{
    QPointer<const cliConf> hub(conf);
    QObject::connect(pagina, &QWebEnginePage::proxyAuthenticationRequired, pagina,
                     [hub](const QUrl&, QAuthenticator* a, const QString&) {
                         preencherAutenticacao(hub.data(), a);
                     });
}
