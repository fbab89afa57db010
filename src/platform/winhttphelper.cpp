/*
 * Performs one blocking GET with libcurl: checks the address, sets up a fresh handle, runs the
 * transfer and turns its outcome into the caller's results. The body gathers in a local buffer
 * through a write callback, and every exit after the initial clearing goes through one closure
 * that fills the outputs. The time-outs are process-wide atomics, read as each request is set up,
 * so a change does not touch a request under way.
 */
#include "platform/winhttphelper.h"

#include <QUrl>
#include <atomic>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

std::atomic<int> g_conexaoMs{10000};
std::atomic<int> g_totalMs{30000};
constexpr qsizetype kCorpoMaximo = 64 * 1024 * 1024;  // a page past this is not a viewer page
constexpr long kProxyAutenticacao = 407;

// curl_global_init must run before the first handle, and call_once keeps two threads' first
// requests from running it together.
void iniciarBiblioteca()
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl hands over the body in pieces; returning any count other than the one offered aborts the
// transfer.
size_t receber(char* dados, size_t tamanho, size_t quantos, void* destino)
{
    auto* corpo = static_cast<QByteArray*>(destino);
    const size_t n = tamanho * quantos;
    // Tested before appending, so the buffer never passes the limit: with 64 MB held, one more
    // byte is refused, while exactly 64 MB is accepted.
    if (corpo->size() + qsizetype(n) > kCorpoMaximo)
        return 0;  // the library then fails the transfer with a write error
    corpo->append(dados, int(n));
    return n;
}

struct liberarCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct liberarLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

void WinHttpHelper::setTempos(int conexaoMs, int totalMs)
{
    g_conexaoMs = conexaoMs;
    g_totalMs = totalMs;
}

int WinHttpHelper::tempoConexaoMs() { return g_conexaoMs; }
int WinHttpHelper::tempoTotalMs() { return g_totalMs; }

bool WinHttpHelper::get(const QString& url, const Cabecalhos& cabecalhos, QByteArray* corpo,
                        QString* erro, int* status, const ProxyConfig* proxy)
{
    QByteArray recebido;
    QString motivo;
    long codigo = 0;
    // A partial body or an error page never reaches the caller: `corpo` is filled on success only.
    const auto terminar = [&](bool ok) {
        if (corpo)
            *corpo = ok ? recebido : QByteArray();
        if (erro)
            *erro = ok ? QString() : motivo;
        if (status)
            *status = int(codigo);
        return ok;
    };
    if (corpo)
        corpo->clear();
    if (erro)
        erro->clear();
    if (status)
        *status = 0;

    if (url.trimmed().isEmpty()) {
        motivo = tr("URL vazia");
        return terminar(false);
    }
    // An address without a scheme, such as "pagina.html", parses as a bare path with no host and
    // stops here.
    if (QUrl(url).host().isEmpty()) {
        motivo = tr("Host vazio");
        return terminar(false);
    }

    iniciarBiblioteca();
    std::unique_ptr<CURL, liberarCurl> curl(curl_easy_init());
    if (!curl) {
        motivo = QString::fromLatin1(curl_easy_strerror(CURLE_FAILED_INIT));
        return terminar(false);
    }
    CURL* c = curl.get();
    char textoErro[CURL_ERROR_SIZE] = {0};
    const QByteArray endereco = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which is needed when requests run on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "NELVIClient");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(g_conexaoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(g_totalMs));
    // libcurl keeps this pointer and the one to `recebido` without copying, so both must outlive
    // the transfer.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, textoErro);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receber);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recebido);

    QByteArray proxyEndereco, proxyUsuario, proxySenha;
    if (proxy && proxy->habilitado && !proxy->host.isEmpty()) {
        proxyEndereco = QStringLiteral("%1:%2").arg(proxy->host).arg(proxy->porta).toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXY, proxyEndereco.constData());
        curl_easy_setopt(c, CURLOPT_NOPROXY, "");  // our proxy holds for every host
    }
    if (proxy && proxy->habilitado && !proxy->usuario.isEmpty()) {
        proxyUsuario = proxy->usuario.toUtf8();
        proxySenha = proxy->senha.toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUsuario.constData());
        curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxySenha.constData());
        // Lets libcurl choose among the methods the proxy offers, which it learns from the proxy's
        // first refusal.
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    }

    std::unique_ptr<curl_slist, liberarLista> lista;
    for (const auto& h : cabecalhos) {
        if (h.first.isEmpty() || h.second.isEmpty())
            continue;
        const QByteArray linha = h.first + ": " + h.second;
        // Appending copies the line and returns the list's head; on failure it gives null and the
        // old list still belongs to `lista`.
        curl_slist* nova = curl_slist_append(lista.get(), linha.constData());
        if (!nova) {
            motivo = QString::fromLatin1(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
            return terminar(false);
        }
        // From the second header on, `nova` is the same head as before, so a plain reset would
        // free the list just extended.
        lista.release();
        lista.reset(nova);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista.get());

    // Only a 407 leads to the second pass: 407 then 200 succeeds, 407 twice leaves the loop and
    // fails as "Status HTTP 407".
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // Drops the body of the first 407, which would otherwise precede the real page.
        recebido.clear();
        textoErro[0] = '\0';
        const CURLcode r = curl_easy_perform(c);
        codigo = 0;
        // Read before the result is judged: a transfer that times out after its headers can fail
        // and still report status 200.
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
        if (r != CURLE_OK) {
            motivo = textoErro[0] ? QString::fromLocal8Bit(textoErro)
                                  : QString::fromLatin1(curl_easy_strerror(r));
            return terminar(false);
        }
        if (codigo != kProxyAutenticacao)
            break;
    }
    // Redirects are not followed, so a 301 ends here too.
    if (codigo < 200 || codigo > 299) {
        motivo = tr("Status HTTP %1").arg(codigo);
        return terminar(false);
    }
    return terminar(true);
}
