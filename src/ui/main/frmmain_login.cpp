#include "ui/main/frmmain.h"
#include "platform/caixasabertas.h"
#include "ui/main/limitesemjanela.h"

#include <utility>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimeZone>
#include <QTimer>

#include "core/cliconf.h"
#include "core/criadorindices.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/retiradaconfirmada.h"
#include "ui/common/listascompletas.h"
#include "core/perfillogin.h"
#include "base/textoxml.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "base/stidioma.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/main/configuracoesprincipal.h"
#include "ui/admin/frmconfig.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/abridorvideo.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmprogresso.h"
#include "ui/main/iconesvideo.h"
#include "ui/main/scheckcoluna.h"
#include "ui/main/sdockwidget.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/arquivolinkkml.h"
#include "ui/map/miniservidor.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmareaavd.h"
#include "ui/onboard/frmcadareaavd.h"

namespace {

constexpr int kEsperaEscritaMs = 30000;

perfilLogin& perfil() { return perfilLogin::instancia(); }

QString simNao(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

QString duracao(QElapsedTimer& t)
{
    const QString texto = QStringLiteral("duration_ms=%1").arg(t.elapsed());
    t.restart();
    return texto;
}

} // namespace

bool frmMain::confirmar(const QString& pergunta)
{
    return conf->getApresentador().perguntar(this, windowTitle(), pergunta);
}

void frmMain::logar()
{
    switch (estadoLogin) {
    case 0:
        janLogin->exec();
        break;
    case 2:
        if (confirmar(tr("Tem certeza que deseja cancelar o login?")))
            cancelarLogin(false);
        break;
    case 1:
        if (confirmar(tr("Tem certeza que deseja efetuar logoff?"))) {
            emit registraLogout(this);
            mensagemNova(tr("Logoff"), true);
            const bool gravar = !conf->getLoginAdministrador();
            if (gravar)
                writeSettings();
            cancelarLogin(true);
            if (gravar && configuracoes)
                configuracoes->layoutAssentado();
        }
        break;
    default:
        break;
    }
}

void frmMain::iniciarLogin(int resultado)
{
    SLOG(LOG_TESTE, " %s\n", "iniciarLogin()");
    if (resultado != QDialog::Accepted)
        return;
    QElapsedTimer passe;
    passe.start();
    const bool admin = conf->getLoginAdministrador();
    const bool ocorrencias = conf->getCarregarOcorrencias();
    perfil().iniciar(QStringLiteral("load_occurrences_%1_admin_%2").arg(simNao(ocorrencias), simNao(admin)));
    perfil().registrar(QStringLiteral("frmMain.iniciarLogin.accepted"),
                       QStringLiteral("load_occurrences=%1 admin=%2").arg(int(ocorrencias)).arg(int(admin)));
    QElapsedTimer relogio;
    relogio.start();
    if (admin) {
        conf->getApresentador().informacao(
            this, tr("Modo Configuração"),
            tr("Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações."));
        telaModoAdministrador(true);
        perfil().registrar(QStringLiteral("frmMain.adminMode.ready"));
    } else {
        readSettings(false);
        perfil().registrar(QStringLiteral("frmMain.readSettings.done"), duracao(relogio));
    }

    configServicoLogin = configuracaoServico();  // this login's answer, never an earlier one's
    configUsuario::instancia().setIdiomaServico(0);
    indices->parar();  // an older login's end never runs into this one
    indicesAposAlertas = false;
    iconesGrade->parar();
    if (janProgresso)
        janProgresso->deleteLater();  // only the newest attempt's dialog is ever used
    janProgresso = new frmProgresso(this, conf);
    // Its Cancel ends this attempt from the start: the connection's wait below runs the event
    // loop, and a Cancel or Escape taken there would only hide the dialog.
    connect(janProgresso, SIGNAL(canceled()), this, SLOT(cancelarLogin()));
    estadoLogin = 2;
    resumoAguardaIndices = true;
    loginCancelado = false;
    errosLogin = 0;  // every attempt reports its own first connection error
    conexoesPerdidas = 0;
    janProgresso->show();
    monitor->limpar();
    perfil().registrar(QStringLiteral("frmMain.loginUi.ready"));
    mensagemNova(tr("Efetuando login no sistema"));
    aplicarConfiguracaoProxy();
    // The connection's wait runs queued work (slices of the logoff's leftovers, repaints) in
    // this same pass: what the login spent so far leaves their slices only the rest of it.
    turnoLaco::levarAoPasse(passe.nsecsElapsed());
    abrirConexaoPrincipal();
    turnoLaco::levarAoPasse(0);  // no wait ran: nothing to carry
}

void frmMain::abrirConexaoPrincipal()
{
    tcpClientPrincipal->setServPorta(conf->getServidor(), conf->getPorta());
    conf->setPid(0);
    perfil().registrar(QStringLiteral("frmMain.tcpPrincipal.connect.begin"));
    const bool conectada = tcpClientPrincipal->conectar();
    if (canceladoNaEspera())
        return;
    if (conectada) {
        perfil().registrar(QStringLiteral("frmMain.tcpPrincipal.connect.done"));
        tcpClientPrincipal->login(conf->getUsuario(), conf->getLoginSessao(), conf->getSenha(), conf->getTimeZone());
        perfil().registrar(QStringLiteral("frmMain.tcpPrincipal.login.sent"));
        conf->setLoginEmail(conf->getUsuario().contains(QLatin1Char('@')));
    } else {
        const QAbstractSocket::SocketError erro = tcpClientPrincipal->error();
        perfil().finalizar(QStringLiteral("login.failed"),
                           QStringLiteral("principal_connect_error=%1").arg(static_cast<int>(erro)));
        loginErro(erro);
    }
}

// The operator cancelled the attempt while a connection was being made: "Login cancelado" said
// it, and the connection that cancel aborted is no error to report. (A lost connection ends the
// attempt with errosLogin set, and its failed connect still reports.)
bool frmMain::canceladoNaEspera() const
{
    return loginCancelado && errosLogin == 0;
}

void frmMain::loginProgresso(int bytesRead, int totalBytes, const QString& sLabel)
{
    if (loginCancelado) {
        if (janProgresso)
            janProgresso->hide();
        return;
    }
    perfil().registrar(QStringLiteral("frmMain.loginProgresso"),
                       QStringLiteral("%1/%2 %3").arg(bytesRead).arg(totalBytes).arg(sLabel));
    if (janProgresso) {
        janProgresso->avancar(bytesRead, totalBytes);
        if (!sLabel.isEmpty())
            janProgresso->setLabelText(sLabel);
    }
    // Painted once the read gives the loop back: a turn of the loop here would run the
    // operator's input inside the read.
}

void frmMain::loginAceito(uint16_t pid, const QString& mensagem)
{
    Q_UNUSED(pid)
    perfil().registrar(QStringLiteral("frmMain.loginAceito.begin"),
                       QStringLiteral("has_message=%1").arg(mensagem.isEmpty() ? 0 : 1));
    estadoLogin = 2;
    listasNaoCarregadas.clear();
    if (!mensagem.isEmpty()) {
        const QString texto = conf->getLookAndFeel() == 2
            ? tr("Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Haverund.")
            : mensagem;
        mensagemNova(texto, true);
        conf->getApresentador().mensagemComMarca(figuraMarca(), this, tr("Aviso"), texto, QString());
        mensagemNova(mensagem, true);
        conf->getApresentador().informacao(this, tr("Aviso"), mensagem);
    }
    criarServidorKml();
    errosLogin = 0;
    conexoesPerdidas = 0;
    perfil().registrar(QStringLiteral("frmMain.loginAceito.end"));
}

// The brand's picture for boxes: the program's icon, the co-brand's logo, or none (the
// standard icon) for the parent brand.
QPixmap frmMain::figuraMarca() const
{
    switch (conf->getLookAndFeel()) {
    case 2:
        return QPixmap();
    case 3:
        return QPixmap(QStringLiteral(":/main/imagens/logo_orlandivex.png"));
    default:
        return QPixmap(QStringLiteral(":/main/imagens/nelvi.png"));
    }
}

void frmMain::criarServidorKml()
{
    // The previous login's server stops listening before the new one starts; the new one keeps
    // its path (and its free port when it can), so a viewer opened earlier in the run still
    // finds the feed. A link file already written is brought up to date.
    QString caminho;
    uint16_t porta = 0;
    if (servidorKml) {
        caminho = servidorKml->caminho();
        porta = servidorKml->getPorta();
    }
    delete servidorKml;
    servidorKml = new miniServidor(this, conf, caminho, porta);
    const QString link = QDir::current().absoluteFilePath(QLatin1String(arquivoLinkKml::kNome));
    if (!caminho.isEmpty() && servidorKml->escutando() && QFile::exists(link))
        gravarLinkKml(link);
}

void frmMain::loginRecusado(const QString& mensagem)
{
    SLOG(LOG_TESTE, " %s\n", "loginRecusado()");
    mensagemNova(tr("Login recusado"));
    cancelarLogin(true);
    conf->getApresentador().aviso(this, windowTitle(), mensagem);
}

// A step of the chain refused or unreadable sends no next request: the login ends there, said
// once, and the login dialog comes back with what was typed.
void frmMain::loginInterrompido(const QString& etapa, const QString& motivo)
{
    SLOG(LOG_TESTE, " %s\n", "loginInterrompido()");
    if (estadoLogin != 2)
        return;
    mensagemNova(tr("Login interrompido"));
    perfil().finalizar(QStringLiteral("login.failed"), QStringLiteral("step_failed=1"));
    cancelarLogin(true);
    conf->getApresentador().aviso(this, tr("Login interrompido"),
                                  tr("O login parou em \"%1\": %2").arg(etapa, motivo));
    apresentadorAdiado::depoisDaLeitura(this, [this] {
        if (estadoLogin == 0)
            logar();
    });
}

QString frmMain::textoErroSocket(QAbstractSocket::SocketError erro, tcpClient* conexao,
                                 uint32_t pesoFechada, uint32_t pesoNaoEncontrado, uint32_t pesoRecusada)
{
    switch (erro) {
    case QAbstractSocket::RemoteHostClosedError:
        errosConexao += pesoFechada;
        // Dropped by this client (a frame that stopped coming, a stream out of step): said so,
        // and why; the service closed nothing.
        if (!conexao->motivoQueda().isEmpty())
            return conexao->motivoQueda();
        return tr("Conexão encerrada pelo servidor.");
    case QAbstractSocket::HostNotFoundError:
        errosConexao += pesoNaoEncontrado;
        return tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
    case QAbstractSocket::ConnectionRefusedError:
        errosConexao += pesoRecusada;
        return tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
    default:
        errosConexao += 8;
        return tr("O seguinte erro ocorreu: ") + conexao->errorString() + QStringLiteral(".");
    }
}

void frmMain::loginErro(QAbstractSocket::SocketError socketError)
{
    SLOG(LOG_TESTE, " %s\n", "loginErro()");
    conexaoPerdida(true, socketError);
}

void frmMain::loginErroRec(QAbstractSocket::SocketError socketError)
{
    SLOG(LOG_TESTE, " %s\n", "loginErroRec()");
    conexaoPerdida(false, socketError);
}

// One lost service, one box, whichever connection tells first: the first report ends the
// session at once (both connections closed, every wait ended without a word, the session's
// windows closed, the grid emptied), and only then the box tells what already happened, so
// nothing of the session goes on, or runs its bound out, while it is up. Each connection's
// first report writes its lines. A connection that fails while connecting is reported twice
// (the socket's signal and the failed connect): it says so once.
void frmMain::conexaoPerdida(bool principal, QAbstractSocket::SocketError erro)
{
    const QString texto = principal ? textoErroSocket(erro, tcpClientPrincipal, 1, 2, 4)
                                    : textoErroSocket(erro, tcpClientEventos, 16, 32, 64);
    if (estadoLogin == 0 && errosLogin == 0)
        return;  // a session ended otherwise (logoff, refused login): nothing was lost
    const uint32_t bit = principal ? 1u : 2u;
    if (conexoesPerdidas & bit)
        return;
    conexoesPerdidas |= bit;
    mensagemNova(principal ? tr("Falha na conexão.") : tr("Falha na segunda conexão."), true);
    mensagemNova(textoXml::escapar(texto), true);
    if (errosLogin != 0)
        return;  // its session is ending, and its box is said
    errosLogin = 1;
    // Nothing still to leave is waited for: the service is gone, through either connection,
    // and what asks on them from now on is no request of the operator's.
    tcpClientPrincipal->encerrarPerdida();
    tcpClientEventos->encerrarPerdida();
    cancelarLogin(true);
    // What the reads before the loss left to show belongs to the session that is over: only
    // the loss is said. A box already owed to the operator (a refusal, a time-out, a
    // confirmation) still comes, once, after the loss box.
    popups.descartar();
    apresentadorAdiado::primeiro primeiro;
    conf->getApresentador().critico(this, tr("Falha na conexão"), texto);
}

void frmMain::loginVeiculosOk(QObject* parent)
{
    Q_UNUSED(parent)
    montarMenuCadastro();
}

void frmMain::iniciarSegundaConexao()
{
    SLOG(LOG_TESTE, " %s\n", "segundaConexao()");
    if (estadoLogin != 2 || loginCancelado)
        return;  // the chain of an attempt already over opens nothing
    perfil().registrar(QStringLiteral("frmMain.tcpEvento.connect.begin"));
    tcpClientEventos->setServPorta(conf->getServidor(), conf->getPorta());
    const bool conectada = tcpClientEventos->conectar();
    if (canceladoNaEspera())
        return;
    if (conectada) {
        perfil().registrar(QStringLiteral("frmMain.tcpEvento.connect.done"));
        tcpClientEventos->login(conf->getUsuario(), conf->getLoginSessao(), conf->getSenha(), conf->getTimeZone());
        perfil().registrar(QStringLiteral("frmMain.tcpEvento.login.sent"));
    } else {
        const QAbstractSocket::SocketError erro = tcpClientEventos->error();
        perfil().finalizar(QStringLiteral("login.failed"),
                           QStringLiteral("event_connect_error=%1").arg(static_cast<int>(erro)));
        loginErroRec(erro);
    }
}

void frmMain::loginFinalizado(bool error)
{
    SLOG(LOG_TESTE, " %s\n", "loginFinalizado()");
    perfil().registrar(QStringLiteral("frmMain.loginFinalizado.begin"),
                       QStringLiteral("erro=%1 cancelado=%2").arg(int(error)).arg(int(loginCancelado)));
    if (loginCancelado) {
        SLOG(LOG_TESTE, " %s\n", "***************** erro no login ********************");
        perfil().finalizar(QStringLiteral("login.cancelled"));
        return;
    }
    if (error) {
        cancelarLogin(false);
        perfil().finalizar(QStringLiteral("login.failed"), QStringLiteral("loginFinalizado_erro=1"));
        enviarLogDesconexao();
        return;
    }
    // The indexes over the whole fleet take longer than a turn: they are made between turns,
    // and the login ends once they are there. A logoff meanwhile stops them. The grid's sums of
    // the login's occurrences go first: the two in the same pass of the loop would add up.
    if (monitor->carregandoAlertas()) {
        indicesAposAlertas = true;  // alertasCarregados() starts them
        return;
    }
    indices->iniciar();
}

void frmMain::alertasDaCargaProntos()
{
    if (!std::exchange(indicesAposAlertas, false) || loginCancelado)
        return;
    indices->iniciar();
}

void frmMain::concluirLogin()
{
    if (loginCancelado)
        return;
    perfil().registrar(QStringLiteral("frmMain.createDatabaseIndexes.done"),
                       QStringLiteral("duration_ms=%1").arg(indices->duracaoMs()));
    resumoAguardaIndices = false;
    agendarResumoOcorrencias();
    const bool admin = conf->getLoginAdministrador();
    habilitarChat(!admin && conf->getAutorizacaoChat());
    if (janProgresso)
        janProgresso->hide();
    SLOG(LOG_TESTE, " %s\n", "***************** logado com sucesso ********************");
    mensagemNova(tr("Logado com sucesso"), true);

    QElapsedTimer relogio;
    relogio.start();
    lblFusoHorario->setText(textoFusoHorario());
    lblLogin->setText(tr("Login") + QStringLiteral(": ") + conf->getUsuario() + QStringLiteral(" / ")
                      + conf->getLoginSessao());
    habilitar(actJanelaMapa, true);
    if (!admin)
        habilitar(actGoogleEarth, true);
    for (QAction* a : {actVinculoMotoristasGrupo, actLogins, actAlterarSenha})
        habilitar(a, true);

    // The first requests of a session, in this order; the keyboard messages go to the hub.
    const QList<QPair<const char*, QObject*>> pedidos = {
        {"getRotas", this},        {"getPontosReferencia", this}, {"getAreas", this},
        {"getConfTempoExp", this}, {"getGrupoComando", this},     {"getAcaoEmbarcada", this},
        {"getMensagensTD40", conf}, {"getMensagensTMCD", conf},   {"getMacroTd50", this},
        {"getMotoristas", this},   {"getContexto", this}};
    for (const auto& p : pedidos) {
        if (qstrcmp(p.first, "getGrupoComando") == 0)
            QMetaObject::invokeMethod(tcpClientPrincipal, p.first, Q_ARG(QObject*, p.second),
                                      Q_ARG(QVariant, conf->getGrupoComandoUltimo()));
        else
            QMetaObject::invokeMethod(tcpClientPrincipal, p.first, Q_ARG(QObject*, p.second));
    }
    perfil().registrar(QStringLiteral("frmMain.postLoginRequests.sent"));

    janConfig->logon();
    perfil().registrar(QStringLiteral("frmMain.janConfig.logon.done"), duracao(relogio));
    mapa->configServMapa();
    mapa->setEnabled(true);
    mapa->getMapaImagem();
    mapa->pedirAreaMinima();  // once per login, for the docked map only
    perfil().registrar(QStringLiteral("frmMain.mapaMonitor.init.done"), duracao(relogio));
    monitor->setLoginFinalizado(true);
    monitor->selectRow(0);
    perfil().registrar(QStringLiteral("frmMain.tbMonitor.ready"), duracao(relogio));
    montarMenusRelatorio();
    if (conf->getKeepAlive())
        timerKeepAlive->start(kKeepAliveMs);
    conf->setSomOcorrenciasLiberado(true);
    relogio.restart();
    carregarPontosReferencia();
    perfil().registrar(QStringLiteral("frmMain.carregarPontosReferencia.done"), duracao(relogio));
    // The video column reads every occurrence with a video: a slice of the fleet per turn.
    relogioVideo.start();
    iconesGrade->iniciar();
}

void frmMain::terminarLogin()
{
    if (loginCancelado)
        return;
    conf->setVideoNaGrade(true);
    perfil().registrar(QStringLiteral("frmMain.aplicarIconesVideo.done"), duracao(relogioVideo));
    enviarLogDesconexao();
    estadoLogin = 1;
    perfil().finalizar(QStringLiteral("login.ready"), QStringLiteral("frmMain.loginFinalizado.end"));
}

void frmMain::encerrarConexoes()
{
    // A logout request still in the socket leaves before the connection goes.
    if (tcpClientPrincipal->state() == QAbstractSocket::ConnectedState)
        tcpClientPrincipal->waitForBytesWritten(kEsperaEscritaMs);
    // The session is over on them however it ended: what its work still asks by itself fails
    // in silence, as after a loss.
    tcpClientPrincipal->encerrarSessao();
    tcpClientEventos->encerrarSessao();
    tcpClientPrincipal->close();
    tcpClientEventos->close();
    fecharConexoesTemporarias();
}

void frmMain::cancelarLogin(bool silencioso)
{
    SLOG(LOG_TESTE, " %s\n", "cancelarLogin()");
    // A box or dialog of the session still waiting for a read to end is of no use any more.
    apresentadorAdiado::descartar();
    indices->parar();
    indicesAposAlertas = false;
    iconesGrade->parar();
    estadoLogin = 0;
    resumoAguardaIndices = false;
    habilitarChat(false);
    if (silencioso)
        criarArquivoLogDesconexao();
    else
        mensagemNova(tr("Login cancelado"));
    loginCancelado = true;
    if (janProgresso) {
        janProgresso->disconnect(this);  // closing it must not cancel once more
        janProgresso->hide();
    }
    lstResumoAlertas->clear();
    lstResumoMensagens->clear();
    lstResumoMacros->clear();
    for (QAction* a : {actResumoAlertas, actResumoMensagens, actResumoMacros, actNotificacoes})
        a->setIconText(QStringLiteral("0"));
    emit clearNotificacoes();
    encerrarConexoes();
    // A logoff leaves no keep-alive running against a closed connection.
    timerKeepAlive->stop();

    conf->setOcorrenciasCarregadas(false);
    conf->finalizarBd();
    const QString erroBd = conf->iniciarBd();
    if (!erroBd.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), erroBd);
        QCoreApplication::exit(1);
    }
    limparSessao();
    lblLogin->setText(tr("Login:"));
    conf->setSomOcorrenciasLiberado(false);
    telaModoAdministrador(false);
}

void frmMain::limparSessao()
{
    // A question of the session still up is answered "Não": what it would do has no session.
    apresentador::encerrarPerguntas();
    esperaEnvio::sessaoEncerrada();  // a batch's owner says its own, in the message log too
    // A change still waited on may have been carried out: the message log names each.
    QStringList naoConfirmadas = esperaResposta::sessaoEncerrada();
    retiradaConfirmada::sessaoEncerrada();
    edicaoDevolvida::sessaoEncerrada();
    naoConfirmadas << esperaPedido::sessaoEncerrada();
    if (limiteSemJanela* l = limiteSemJanela::de(conf))
        naoConfirmadas << l->sessaoEncerrada();
    naoConfirmadas.removeDuplicates();
    for (const QString& titulo : qAsConst(naoConfirmadas))
        mensagemNova(textoXml::escapar(esperaResposta::textoSessaoEncerrada(titulo)));
    esperaAbertura::sessaoEncerrada();
    listasCompletas::sessaoEncerrada();
    monitor->limpar();
    videoGrade->limpar();
    mapa->limpar();
    mapa->setEnabled(false);
    for (QAction* a : {actJanelaMapa, actGoogleEarth, actVinculoMotoristasGrupo, actLogins, actAlterarSenha})
        habilitar(a, false);
    conf->limparAreas();
    conf->limparLogin_veiculo();
    conf->limparLogins();
    conf->limparPontosArea();
    conf->limparPontosReferencia();
    conf->limparPontosRota();
    conf->limparRelatorioPosicoes();
    conf->limparRotas();
    conf->limparOcorrencias();
    lstResumoAlertas->clear();
    lstResumoMensagens->clear();
    lstResumoMacros->clear();
    edtFiltro->clear();
    monitor->removerFiltro();
    qDeleteAll(janelasMapa);
    janelasMapa.clear();

    janConfig->close();
    janConfig->logoff();
    if (janProgresso)
        janProgresso->close();
    mapa->cadArea->limpar();
    mapa->cadArea->close();
    mapa->cadPontoReferencia->limpar();
    mapa->cadPontoReferencia->close();
    emit mapa->cadRota->removerRota();
    mapa->cadRota->limpar();
    mapa->cadRota->close();
    mapa->localizarEndereco->close();
    mapa->editorPontoReferencia->limpar();
    mapa->editorPontoReferencia->close();
    mapa->cadAreaAvd->limpar();
    mapa->salvarAreaAvd->limpar();
    limparJanelas(this, {janLogin, janProgresso});
    // A box of a window closed with the session tells of nothing left; the end is told.
    caixasAbertas::fecharDeJanelasFechadas();

    limparMenuCadastro();  // the next fleet's families decide the menu afresh
    acoesCadastro << actLogins << actAlterarSenha;
    limparMenusRelatorio();
}

void frmMain::telaModoAdministrador(bool status)
{
    for (int i = 2; i < listaCheckColunas.size(); ++i) {
        monitor->ocultarColuna(i, status);
        sCheckColuna* c = listaCheckColunas.at(i);
        c->setEnabled(!status);
        c->setChecked(!status);
        c->setVisible(!status);
    }
    const QList<QPair<QAction*, sDockWidget*>> docas = {{actMensagens, dockMensagensSistema},
                                                        {actResumoAlertas, dockAlertas},
                                                        {actResumoMensagens, dockMensagens},
                                                        {actResumoMacros, dockMacros}};
    for (const auto& d : docas) {
        d.first->setChecked(!status);
        habilitar(d.first, !status);
        d.second->setVisible(!status);
    }
    habilitar(actConfigurarIconeVeiculo, !status);
    // The globe viewer needs a finished login, whatever the mode.
    habilitar(actGoogleEarth, !status && estadoLogin == 1);
    habilitar(actBarraResumos, !status);
    habilitar(actBarraFiltroColunas, !status);
    if (status)
        habilitarChat(false);
    acoesModoConfiguracao();
}

// Set against this client's own once the answer's read is over: the question's loop would hold
// the login.
void frmMain::tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone)
{
    configUsuario::instancia().setIdiomaServico(idIdioma);
    configServicoLogin = {idIdioma, timezone, true};
    apresentadorAdiado::depoisDaLeitura(this, [this] { emit signalExibirEscolhaReiniciarNelviIdioma('m'); });
}

