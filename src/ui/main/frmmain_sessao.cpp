#include "ui/main/frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QTimer>

#include "core/cliconf.h"
#include "core/fusohorario.h"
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

// Written out at once: a restart may follow before the event loop runs again.
void frmMain::slotEnviarUserConfigs()
{
    QMetaObject::invokeMethod(tcpClientPrincipal, "setUserConfigs", Q_ARG(QObject*, this));
    tcpClientPrincipal->flush();
}

void frmMain::slotExibirEscolhaReiniciarNelviIdioma(char origem)
{
    configUsuario& cfg = configUsuario::instancia();
    const QString localeUsuario = cfg.getIdioma().getLocale();
    const bool idiomaMudou = localeUsuario != conf->getIdioma()
        && (!conf->getIdioma().isEmpty() || localeUsuario != QLatin1String("default"));
    const QTimeZone padrao = conf->getTimeZoneById();
    const bool fusoMudou = QString::fromLatin1(conf->getTimeZone().id()) != cfg.getTimeZone()
        && (conf->getTimeZone() != padrao || !cfg.getTimeZone().isEmpty());
    const auto aplicar = [this, &cfg, &padrao] {
        conf->setIdioma(cfg.getIdioma().getId() == 1 ? QString() : cfg.getIdioma().getLocale());
        conf->setTimeZone(cfg.getTimeZone().isEmpty() ? padrao : QTimeZone(cfg.getTimeZone().toLatin1()));
    };
    if (!idiomaMudou && !fusoMudou) {
        aplicar();
        return;
    }
    const QString assunto = idiomaMudou && fusoMudou ? tr("idioma e fuso horário")
        : idiomaMudou                              ? tr("idioma")
                                                   : tr("fuso horário");
    const QString frase = origem == 'c'
        ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
        : tr("Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.");
    if (confirmar(QString(frase).replace(QStringLiteral("%0"), assunto) + QStringLiteral("\r\n")
                  + tr("Gostaria de reinicializar agora?"))) {
        aplicar();
        emit signalWriteSettings();
        QCoreApplication::exit(kCodigoReinicio);
    } else if (origem == 'm') {
        cfg.setIdioma(stIdioma(1, QString(), QString()));
        cfg.setTimeZone(QString());
        conf->setIdioma(QString());
        conf->setTimeZone(padrao);
        emit signalEnviarUserConfigs();
    } else {
        aplicar();
    }
}

void frmMain::slotWriteSettings()
{
    writeSettings();
}

bool frmMain::confirmarSaida()
{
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
    QCoreApplication::processEvents();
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

