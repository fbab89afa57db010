/*
 * Turns a click on a video reference into a browser window, in stages that hand over through
 * callbacks. abrir checks the token and builds the request, buscar runs the GET on a worker
 * thread, paginaRecebida saves the page and tentarNavegador goes through the browsers until one
 * starts. A click without a valid token is parked in m_pendente, and tokenAtualizado replays it
 * through abrir. Apart from the GET the work runs on this object's thread, so m_pendente,
 * m_aguardando, m_buscas and m_perfis need no lock.
 */
#include "ui/main/abridorvideo.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QWidget>
#include <memory>
#include <sys/stat.h>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/areatrabalho.h"
#include "platform/arquivoprivado.h"
#include "platform/limiteespera.h"

namespace {

const QString kPrefixoReferencia = QStringLiteral("videoevento://");
constexpr int kEsperaTokenMs = 30000;

QString novoUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The page as a Windows browser expects it: every bare line feed becomes CR LF.
QByteArray comCrLf(const QByteArray& corpo)
{
    QByteArray saida;
    // One extra byte per line feed is the most that can be added: "a\nb\r\nc" has 6 bytes, 8 are
    // reserved and 7 are used.
    saida.reserve(corpo.size() + corpo.count('\n'));
    for (int i = 0; i < corpo.size(); ++i) {
        // Looks back in the input, not in the output, so an existing CR LF is not doubled; i == 0
        // keeps the look-back inside the array.
        if (corpo[i] == '\n' && (i == 0 || corpo[i - 1] != '\r'))
            saida += '\r';
        saida += corpo[i];
    }
    return saida;
}

}  // namespace

abridorVideo::abridorVideo(QWidget* janela, cliConf* conf, const QString& prefixoPerfil)
    : QObject(janela), m_janela(janela), m_conf(conf), m_prefixo(prefixoPerfil),
      m_get(&WinHttpHelper::get), m_esperaToken(new limiteEspera(this, kEsperaTokenMs))
{
    connect(m_esperaToken, &limiteEspera::timeout, this, &abridorVideo::esperaEsgotada);
    // A null conf is accepted: no token signal can come, and abrir answers each click with a
    // warning.
    if (conf) {
        connect(conf, &cliConf::sigVideoTokenAtualizado, this, &abridorVideo::tokenAtualizado);
        connect(conf, &cliConf::sigTokenVideoRecusado, this, &abridorVideo::tokenRecusado);
    }
}

abridorVideo::~abridorVideo()
{
    for (const QString& pasta : qAsConst(m_perfis)) {
        // QDir takes an empty path as the working directory, which must not be removed.
        if (!pasta.isEmpty())
            QDir(pasta).removeRecursively();
    }
}

void abridorVideo::setEsperaTokenMs(int ms)
{
    m_esperaToken->setInterval(ms);
}

QStringList abridorVideo::argumentosNavegador(const QString& pagina)
{
    return {QStringLiteral("--app=%1").arg(pagina),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--no-default-browser-check"),
            QStringLiteral("--force-device-scale-factor=0.8"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--disable-extensions"),
            QStringLiteral("--disable-component-extensions-with-background-pages"),
            QStringLiteral("--disable-features=ExtensionsMenuAccessControl,ExtensionsToolbarMenu,"
                           "msEdgeAccountSwitching,EdgeSignupIntegration,SigninReauthNotifications"),
            QStringLiteral("--inprivate")};
}

QStringList abridorVideo::candidatosNavegador(const QString& navegadorPadrao)
{
    // The "edge" test comes first and has a single candidate. "chromium-browser.desktop" gives
    // google-chrome, then chromium; "firefox.desktop" or an empty entry gives all three.
    const QString id = navegadorPadrao.toLower();
    if (id.contains(QLatin1String("edge")))
        return {QStringLiteral("microsoft-edge")};
    if (id.contains(QLatin1String("chrom")))
        return {QStringLiteral("google-chrome"), QStringLiteral("chromium")};
    return {QStringLiteral("microsoft-edge"), QStringLiteral("google-chrome"),
            QStringLiteral("chromium")};
}

bool abridorVideo::abrir(const QString& referencia)
{
    QString ref = referencia.trimmed();
    if (ref.startsWith(kPrefixoReferencia, Qt::CaseInsensitive))
        ref = ref.mid(kPrefixoReferencia.size());
    if (ref.isEmpty())
        return false;
    if (!m_conf) {
        avisar(QString());
        return false;
    }
    if (m_conf->tokenVideoExpirado()) {
        m_pendente = ref;  // a later click replaces an earlier one
        // One request at a time: a second click swaps the reference but neither asks again nor
        // restarts the timer, so the wait counts from the first click.
        if (!m_aguardando) {
            // The flag and the timer are set before the signal goes out, so an answer delivered
            // during the emit already finds the wait in place.
            m_aguardando = true;
            m_esperaToken->start();
            SLOG(LOG_TESTE, " %s\n", "token de video ausente ou expirado: pedindo outro");
            emit m_conf->sigGetTokenVideoOcorrencia(this);
        }
        return false;
    }
    // A token that has not expired may still lack its endpoint or type; asking for another is left
    // to the expired case, here the user is told.
    const QStringList problemas = problemasToken();
    if (!problemas.isEmpty()) {
        avisar(problemas.join(QStringLiteral(", ")));
        return false;
    }

    // Trailing slashes go, so that "host//" and "host" both give "host/video_viewer/<id>". The id
    // is percent-encoded: "a/b" becomes "a%2Fb" and stays one path segment.
    QString base = m_conf->getEndpointVideo().trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = base + QStringLiteral("/video_viewer/")
                        + QString::fromLatin1(QUrl::toPercentEncoding(ref));
    const QString token = m_conf->getTokenVideo().trimmed();
    // The stored token may already carry its scheme, in any letter case; adding it blindly would
    // send "Bearer Bearer ...".
    const QString autorizacao = token.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive)
                                    ? token : QStringLiteral("Bearer %1").arg(token);
    const WinHttpHelper::Cabecalhos cabecalhos = {
        {"Accept", "*/*"},
        {"User-Agent", "NELVIClient"},
        {"Authorization", autorizacao.toUtf8()}};
    SLOG(LOG_TESTE, " GET %s (Accept, User-Agent, Authorization: token de %d caracteres)\n",
         SL1(url), int(token.size()));

    // The proxy settings are copied here, on this object's thread, so the worker never reads
    // m_conf.
    WinHttpHelper::ProxyConfig proxy;
    proxy.habilitado = m_conf->getProxyHabilitado();
    proxy.host = m_conf->getProxyHost();
    proxy.porta = m_conf->getProxyPorta();
    proxy.usuario = m_conf->getProxyUsuario();
    proxy.senha = m_conf->getProxySenha();
    // The desktop's default browser is asked while the page comes, once a run.
    m_conf->getAreaTrabalho().navegadorPadrao(this, [](const QString&) {});
    buscar(url, cabecalhos, proxy);
    return true;
}

// The GET blocks for up to its whole time-out: it runs on a thread of its own, one per click,
// and the page is handled back on this object's thread. The thread holds copies only, so
// this object may go before it ends.
void abridorVideo::buscar(const QString& url, const WinHttpHelper::Cabecalhos& cabecalhos,
                          const WinHttpHelper::ProxyConfig& proxy)
{
    struct resultado {
        bool ok = false;
        QByteArray corpo;
        QString erro;
    };
    // Shared by the worker and the finished handler, whichever ends last. No lock is needed: the
    // worker writes before the thread finishes, the handler reads after.
    auto res = std::make_shared<resultado>();
    // A copy, so a later setGet does not touch a fetch under way; the worker must not capture
    // this.
    const funcaoGet get = m_get;
    QThread* trabalho = QThread::create([res, get, url, cabecalhos, proxy] {
        res->ok = get(url, cabecalhos, &res->corpo, &res->erro, nullptr, &proxy);
    });
    ++m_buscas;
    // The thread has no parent and deletes itself once finished, so destroying this object does
    // not destroy a running thread.
    connect(trabalho, &QThread::finished, trabalho, &QObject::deleteLater);
    // With this as context the handler is queued to this object's thread, and is dropped if the
    // object is gone.
    connect(trabalho, &QThread::finished, this, [this, res] {
        --m_buscas;
        // False means the chain stopped here; after true, tentarNavegador is the one to emit
        // concluido.
        if (!paginaRecebida(res->ok, res->corpo, res->erro))
            emit concluido(false);
    });
    trabalho->start();
}

bool abridorVideo::paginaRecebida(bool ok, const QByteArray& corpo, QString erro)
{
    // The erro parameter is a copy that first carries the GET's message and is then reused as
    // salvarPagina's output.
    if (!ok) {
        avisar(erro);
        return false;
    }
    if (corpo.isEmpty()) {
        avisar(tr("html vazio"));
        return false;
    }
    const QString arquivo = salvarPagina(corpo, &erro);
    if (arquivo.isEmpty()) {
        avisar(erro);
        return false;
    }
    // The default browser is known once (its question was asked as the click came); the
    // browsers are tried in turn, each answering from the event loop.
    m_conf->getAreaTrabalho().navegadorPadrao(this, [this, arquivo](const QString& padrao) {
        tentarNavegador(arquivo, candidatosNavegador(padrao));
    });
    return true;
}

// The first program of `programas` that starts shows the page; with none left, the desktop's
// handler. Whatever takes the page and then ends with an error has not shown it: that is said.
void abridorVideo::tentarNavegador(const QString& arquivo, QStringList programas)
{
    // Each retry passes a list one shorter, so the recursion ends here.
    if (programas.isEmpty()) {
        // Emitted before the handler's outcome is known; a later failure only adds the warning
        // from naoAbriu.
        emit concluido(true);
        m_conf->getAreaTrabalho().abrirUrlAvisando(QUrl::fromLocalFile(arquivo), this, [this, arquivo] {
            naoAbriu(arquivo, tr("nenhum navegador disponível"));
        });
        return;
    }
    // Taken from this call's own copy, so the callback captures just the rest: if microsoft-edge
    // fails, it goes on with google-chrome and chromium.
    const QString programa = programas.takeFirst();
    const QString pasta = QDir::temp().absoluteFilePath(QStringLiteral("%1%2").arg(m_prefixo, novoUuid()));
    // mkdir sets the mode as it creates the folder and fails on a name that already exists, so a
    // folder someone else made is not taken over. On failure the next program gets a new name.
    if (::mkdir(QFile::encodeName(pasta).constData(), 0700) != 0) {
        tentarNavegador(arquivo, programas);
        return;
    }
    // With a profile folder of its own, a Chromium-family browser starts as a separate process
    // instead of passing the page to an instance already running.
    const QStringList todos = QStringList{QStringLiteral("--user-data-dir=%1").arg(pasta)}
                              + argumentosNavegador(QUrl::fromLocalFile(arquivo).toString());
    m_conf->getAreaTrabalho().iniciarAvisando(
        programa, todos, this,
        [this, arquivo, programas, programa, pasta](bool iniciou) {
            if (!iniciou) {
                // The destructor knows only the folders in m_perfis, so one whose browser did not
                // start must go now.
                QDir(pasta).removeRecursively();
                tentarNavegador(arquivo, programas);
                return;
            }
            SLOG(LOG_TESTE, " navegador %s iniciado\n", SL1(programa));
            m_perfis << pasta;
            emit concluido(true);
        },
        [this, arquivo, programa] {
            SLOG(LOG_ERRO, " navegador %s terminou com erro\n", SL1(programa));
            naoAbriu(arquivo, tr("o navegador não abriu a página"));
        });
}

void abridorVideo::naoAbriu(const QString& arquivo, const QString& detalhe)
{
    QFile::remove(arquivo);  // nothing will ever show it
    avisar(detalhe);
}

// What makes the stored token unusable, in the order the warning lists it.
QStringList abridorVideo::problemasToken() const
{
    // Empty when the token can be used. Expiry by the clock is not tested here, tokenVideoExpirado
    // does that; an empty token with no expiry gives "token vazio" and "expira=0". m_conf must not
    // be null.
    QStringList problemas;
    if (m_conf->getEndpointVideo().trimmed().isEmpty())
        problemas << tr("endpoint vazio");
    if (m_conf->getTokenVideo().isEmpty())
        problemas << tr("token vazio");
    if (m_conf->getTipoTokenVideo().isEmpty())
        problemas << tr("tipo vazio");
    if (m_conf->getExpiraTokenVideo() == 0)
        problemas << tr("expira=0");
    return problemas;
}

// A fresh name, readable only by the user: the temporary folder is shared.
QString abridorVideo::salvarPagina(const QByteArray& corpo, QString* erro) const
{
    const QString caminho =
        QDir::temp().absoluteFilePath(QStringLiteral("nelvi_video_%1.html").arg(novoUuid()));
    if (!arquivoPrivado::gravar(caminho, comCrLf(corpo), arquivoPrivado::modo::novo, erro))
        return QString();
    return caminho;
}

void abridorVideo::tokenAtualizado()
{
    // Copied first, because encerrarEspera clears m_pendente.
    const QString ref = m_pendente;
    encerrarEspera();
    // The signal belongs to the shared cliConf, so it can arrive with no click waiting here.
    if (ref.isEmpty())
        return;
    // Checked before the replay: abrir would ask for yet another token, and a service that keeps
    // sending expired ones would make that an endless round.
    if (m_conf->tokenVideoExpirado()) {
        const QStringList problemas = problemasToken();
        avisar(problemas.isEmpty() ? tr("token expirado") : problemas.join(QStringLiteral(", ")));
        return;
    }
    abrir(ref);
}

void abridorVideo::tokenRecusado(const QString& texto)
{
    // A refusal that comes while nothing is awaited here shows no box.
    if (!m_aguardando)
        return;
    encerrarEspera();
    avisar(texto.isEmpty() ? tr("token recusado") : texto);
}

void abridorVideo::esperaEsgotada()
{
    if (!m_aguardando)
        return;
    encerrarEspera();
    avisar(tr("o serviço não enviou o token"));
}

void abridorVideo::limpar()
{
    // A fetch already running is not cancelled and still reports through concluido.
    encerrarEspera();
}

void abridorVideo::encerrarEspera()
{
    // The reference, the flag and the timer are reset together; a caller that still needs the
    // reference copies it before.
    m_pendente.clear();
    m_aguardando = false;
    m_esperaToken->stop();
}

void abridorVideo::avisar(const QString& detalhe)
{
    const QString texto = tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe;
    if (m_conf)
        m_conf->getApresentador().aviso(m_janela, tr("Erro"), texto);
    else
        apresentador().aviso(m_janela, tr("Erro"), texto);
}
