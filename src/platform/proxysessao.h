#pragma once
// The proxy the session hub holds, applied to the server connections (the application-wide
// proxy, set at each login) and answering the challenges of connections and web pages.
#include <QNetworkProxy>

class QAuthenticator;
class QWebEnginePage;
class cliConf;

class proxySessao
{
public:
    // An HTTP proxy when the hub's switch is on and its host is set; no proxy otherwise.
    static QNetworkProxy montar(const cliConf& conf);
    // Makes montar() the application-wide proxy; every later connection inherits it.
    static void aplicar(const cliConf& conf);
    // Fills a proxy challenge with the hub's user and password; leaves it alone without a user.
    static void preencherAutenticacao(const cliConf* conf, QAuthenticator* autenticador);
    // Makes a web page answer its proxy challenges from the hub (every web view calls this).
    static void ligarPagina(QWebEnginePage* pagina, const cliConf* conf);
};
