#pragma once
// The session's proxy, applied to the server connections (the application-wide proxy, set at
// each login) and answering the challenges of connections and web pages.
#include <QNetworkProxy>
#include <QString>
#include <cstdint>
#include <functional>

class QAuthenticator;
class QWebEnginePage;

// What the proxy is made of, as the settings hold it.
struct valoresProxy {
    bool habilitado = false;
    QString host;
    uint16_t porta = 0;
    QString usuario;
    QString senha;
};

class proxySessao
{
public:
    // Where a web page reads the proxy's values when it is challenged (they may change meanwhile).
    using fonteValores = std::function<valoresProxy()>;

    // An HTTP proxy when the switch is on and its host is set; no proxy otherwise.
    static QNetworkProxy montar(const valoresProxy& v);
    // Makes montar() the application-wide proxy; every later connection inherits it.
    static void aplicar(const valoresProxy& v);
    // Fills a proxy challenge with the user and password; leaves it alone without a user.
    static void preencherAutenticacao(const valoresProxy& v, QAuthenticator* autenticador);
    // Makes a web page answer its proxy challenges from `fonte` (every web view calls this).
    static void ligarPagina(QWebEnginePage* pagina, fonteValores fonte);
};
