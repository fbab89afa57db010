#include "ui/main/frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QTimer>

#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "core/conciliacaousuario.h"
#include "core/programa.h"
#include "base/textoxml.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/proxysessao.h"
#include "ui/main/arquivodesconexao.h"

void frmMain::estouroKeep()
{
    timerKeepAlive->stop();
    emit sgnKeepAlive(this);
    timerKeepAlive->start(kKeepAliveMs);
}

void frmMain::keepCLicked(bool ativo)
{
    if (!ativo)
        timerKeepAlive->stop();
    else if (estadoLogin == 1)
        timerKeepAlive->start(kKeepAliveMs);
}

void frmMain::criarArquivoLogDesconexao()
{
    SLOG(LOG_ES, " %s\n", "criarArquivoLogDesconexao()");
    if (!conf->getEnviarLogConexao() || logDesconexaoPendente)
        return;
    registroDesconexao r;
    r.usuario = conf->getUsuario();
    r.login = conf->getLoginSessao();
    r.comando = tcpClientPrincipal->getUltimoCodigo();
    r.evento = tcpClientEventos->getUltimoCodigo();
    r.data = agoraNoServico().toString(QStringLiteral("yyyy-MM-dd hh:mm"));  // the service reads it
    r.motivo = errosConexao;
    r.ipLocal = enderecoLocal;
    errosConexao = 0;
    const QString arquivo = arquivoDesconexao::nomeArquivo(r.login);
    if (!arquivoDesconexao::gravar(r.login, r)) {
        // Nothing is pending then: the next login has no record of this session to send.
        SLOG(LOG_ERRO, " não foi possível gravar %s", SL1(arquivo));
        mensagemNova(textoXml::escapar(QDir::toNativeSeparators(QDir::current().absoluteFilePath(arquivo))));
        mensagemNova(tr("Não foi possível gravar o log de desconexão:"), true);
        return;
    }
    logDesconexaoPendente = true;
}

void frmMain::enviarLogDesconexao()
{
    SLOG(LOG_ES, " %s\n", "enviarLogDesconexao()");
    if (!conf->getEnviarLogConexao())
        return;
    const registroDesconexao r = arquivoDesconexao::ler(conf->getLoginSessao());
    logDesconexaoPendente = false;
    if (r == registroDesconexao())
        return;  // no record (never written, or unreadable): nothing to tell the service
    emit logDesconexao(this, r.usuario, r.login, r.comando, r.evento, r.data, static_cast<uint8_t>(r.motivo),
                       r.ipLocal);
}

// Written out at once: a restart may follow before the event loop runs again. A language the
// service keeps and this client cannot name goes back as the service keeps it; with neither
// known nothing is sent (the language would be overwritten).
void frmMain::slotEnviarUserConfigs()
{
    configUsuario& cfg = configUsuario::instancia();
    const uint16_t idioma = cfg.idiomaParaServico();
    if (idioma == 0) {
        SLOG(LOG_ERRO, " idioma do usuário desconhecido: configuração não enviada");
        return;
    }
    QMetaObject::invokeMethod(tcpClientPrincipal, "setUserConfigs", Q_ARG(QObject*, this));
    tcpClientPrincipal->flush();
    cfg.setIdiomaServico(idioma);
}

// The language in force becomes the user's (empty for the system's); the zone too (the
// system's for none).
void frmMain::aplicarConfiguracaoUsuario()
{
    const configUsuario& cfg = configUsuario::instancia();
    conf->setIdioma(cfg.getIdioma().getId() == 1 ? QString() : cfg.getIdioma().getLocale());
    conf->setTimeZone(cfg.getTimeZone().isEmpty() ? conf->getTimeZoneById() : QTimeZone(cfg.getTimeZone().toLatin1()));
}

// True for "Sim": the settings are written and the loop ends to restart in the configuration.
bool frmMain::perguntarReinicio(char origem, bool idioma, bool fuso)
{
    const QString assunto = idioma && fuso ? tr("idioma e fuso horário") : idioma ? tr("idioma") : tr("fuso horário");
    const QString frase = origem == 'c'
        ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
        : tr("Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.");
    if (!confirmar(QString(frase).replace(QStringLiteral("%0"), assunto) + QStringLiteral("\r\n")
                   + tr("Gostaria de reinicializar agora?")))
        return false;
    aplicarConfiguracaoUsuario();
    emit signalWriteSettings();
    QCoreApplication::exit(kCodigoReinicio);
    return true;
}

// The zone in force changes only with a restart, so the status bar and every time shown keep
// one zone: "Não" keeps a new zone for the next start (the settings write the user's), and a
// new language too (the hub's language is the one saved).
void frmMain::slotExibirEscolhaReiniciarNelviIdioma(char origem)
{
    if (origem != 'c') {
        perguntarReinicioLogin();
        return;
    }
    const configUsuario& cfg = configUsuario::instancia();
    const QString localeUsuario = cfg.getIdioma().getLocale();
    const bool idiomaMudou = localeUsuario != conf->getIdioma()
        && (!conf->getIdioma().isEmpty() || localeUsuario != QLatin1String("default"));
    const QTimeZone padrao = conf->getTimeZoneById();
    const bool fusoMudou = QString::fromLatin1(conf->getTimeZone().id()) != cfg.getTimeZone()
        && (conf->getTimeZone() != padrao || !cfg.getTimeZone().isEmpty());
    if (!idiomaMudou && !fusoMudou) {
        aplicarConfiguracaoUsuario();
        return;
    }
    if (!perguntarReinicio(origem, idiomaMudou, fusoMudou))
        conf->setIdioma(cfg.getIdioma().getId() == 1 ? QString() : cfg.getIdioma().getLocale());
}

// The service's configuration of the user against this client's own: a new user's (or the
// same) asks nothing and the client keeps its own, telling the service when it holds a new
// user's; another asks. "Sim" restarts in the service's; "Não" (Escape) keeps the client's,
// for this session and the next start, and tells the service. The documents reset the client
// to the system's language and zone on "Não": that erased the operator's own choice.
void frmMain::perguntarReinicioLogin()
{
    if (!configServicoLogin.recebida || loginCancelado)
        return;
    configServicoLogin.recebida = false;
    configUsuario& cfg = configUsuario::instancia();
    conciliacaoUsuario::dados d;
    d.idiomaProprio = cfg.getIdioma();
    d.fusoProprio = cfg.getTimeZone();
    d.idiomaServico = configServicoLogin.idioma;
    d.fusoServico = configServicoLogin.fuso;
    d.fusoServicoValido = QTimeZone(configServicoLogin.fuso.toLatin1()).isValid();
    if (conf->listaLida(421))
        d.idiomas = conf->getListaIdiomas();
    d.fusoSistema = QString::fromLatin1(conf->getTimeZoneById().id());
    const conciliacaoUsuario c(d);
    cfg.setIdioma(c.idiomaProprio());
    cfg.setManterIdiomaServico(false);
    if (c.perguntar()) {
        const stIdioma proprio = cfg.getIdioma();
        const QString fusoProprio = cfg.getTimeZone();
        cfg.setIdioma(c.idiomaServico());
        cfg.setTimeZone(c.fusoServico());
        if (perguntarReinicio('m', c.idiomaDifere(), c.fusoDifere()))
            return;
        cfg.setIdioma(proprio);
        cfg.setTimeZone(fusoProprio);
    } else if (!c.informar()) {
        return;
    }
    if (conectado() && !loginCancelado)
        emit signalEnviarUserConfigs();
}

void frmMain::slotWriteSettings()
{
    writeSettings();
}

// Whether to quit is the operator's question: a session that ends meanwhile leaves it up.
bool frmMain::confirmarSaida()
{
    const apresentador::doOperador doOperador;
    return confirmar(tr("Tem certeza que deseja sair do sistema?"));
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!confirmarSaida()) {
        event->ignore();
        return;
    }
    if (conf->getLoginAdministrador())
        telaModoAdministrador(false);
    if (conectado())  // logged out there is no one to tell
        emit registraLogout(this);
    // The logout's frame leaves before the quit; a key pressed meanwhile has nothing to act on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (estadoLogin == 1 && !conf->getLoginAdministrador())
        writeSettings();
    event->accept();
    QCoreApplication::quit();
}

// ---- proxy ----

void frmMain::aplicarConfiguracaoProxy()
{
    proxySessao::aplicar(conf->getValoresProxy());
}

void frmMain::slotProxyAlterado()
{
    if (estadoLogin != 1)
        return;
    if (!confirmar(tr("Para aplicar as novas configurações de proxy é necessário realizar um novo login.")
                   + QStringLiteral("\r\n") + tr("Deseja fazer logoff agora?")))
        return;
    emit registraLogout(this);
    mensagemNova(tr("Logoff"), true);
    if (!conf->getLoginAdministrador())
        writeSettings();
    cancelarLogin(true);
}

void frmMain::slotWebEngineProxyAuthenticationRequired(const QUrl&, QAuthenticator* autenticador, const QString&)
{
    proxySessao::preencherAutenticacao(conf->getValoresProxy(), autenticador);
}

