#include "net/tcpclient.h"

#include <QElapsedTimer>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkProxy>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

#include "core/cliconf.h"
#include "core/infosistema.h"
#include "core/perfillogin.h"
#include "core/porteiropedidos.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "dispatch/comandos.h"
#include "net/fontebytes.h"
#include "net/montadorquadro.h"
#include "net/leitorlista.h"
#include "net/formacorpo.h"
#include "net/montadorlista.h"
#include "net/regraquadro.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/corrotina.h"
#include "platform/entradaoperador.h"
#include "platform/limiteespera.h"
#include "platform/memorialivre.h"

// Every line of a connection carries its name where other classes carry their source file.
#define TLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {

constexpr int kCabecalho = montadorQuadro::kCabecalho;

// The answer codes with no handler of their own, found once: every dispatcher has the same
// table, and the framer asks for each answer awaited.
bool semTratadorProprio(const comandos& cmds, uint16_t codigo)
{
    static const std::bitset<comandos::kCodigos> semTratador = [&cmds] {
        std::bitset<comandos::kCodigos> b;
        for (int c = 0; c < comandos::kCodigos; ++c)
            b[size_t(c)] = std::strcmp(cmds.nomeTratador(comandos::tabelaTratadores::resposta, uint16_t(c)),
                                       "stub_comando") == 0;
        return b;
    }();
    return codigo < comandos::kCodigos && semTratador[codigo];
}

// Marks the connection busy for a scope: a deleteLater() meanwhile waits until it is free.
class ocupacao
{
public:
    explicit ocupacao(int& n) : m_n(n) { ++m_n; }
    ~ocupacao() { --m_n; }

private:
    int& m_n;
};

// When the slice of frames being read on this thread began (-1 outside one): a connection
// opened from a frame's handler waits inside that slice, and what it spent counts there.
QElapsedTimer& relogioFatias()
{
    thread_local QElapsedTimer r;
    if (!r.isValid())
        r.start();
    return r;
}
thread_local qint64 t_inicioFatia = -1;

thread_local bool t_avisoSemConexao = false;  // the box of the turn's refused requests is due

class fatiaEmCurso
{
public:
    fatiaEmCurso() : m_antes(t_inicioFatia) { t_inicioFatia = relogioFatias().nsecsElapsed(); }
    ~fatiaEmCurso() { t_inicioFatia = m_antes; }
    static void recomecar()
    {
        if (t_inicioFatia >= 0)
            t_inicioFatia = relogioFatias().nsecsElapsed();
    }
    static qint64 gasto() { return t_inicioFatia < 0 ? 0 : relogioFatias().nsecsElapsed() - t_inicioFatia; }

private:
    qint64 m_antes;
};

// Every connection of this thread, for the dispatcher's end (desistirDasLeituras).
QList<tcpClient*>& conexoes()
{
    thread_local QList<tcpClient*> c;
    return c;
}

}  // namespace

// A handler that goes back to the event loop between two arrays keeps its frame on a stack of
// its own, and with it what counts only while it runs: the reads that hold boxes back, its
// slice's start, the answer the gate takes as being handled. Its frame is whole in memory, so
// it waits for nothing but its continuation.
struct tcpClient::pilhaQuadro {
    corrotina pilha;
    apresentadorAdiado::leituraSuspensa adiado;
    qint64 inicioFatia = -1;
    bool porteiroSuspenso = false;
};

// The frames handled in one go write to the store in one transaction, opened by the first of
// them. Each is acknowledged once its writes are in the in-memory store, where every read sees
// them at once: the commit at the end of the slice changes nothing a reader sees.
class tcpClient::loteLeitura
{
public:
    explicit loteLeitura(cliConf* conf) : m_conf(conf) {}
    ~loteLeitura() { concluir(); }
    void abrir()
    {
        if (m_aberto || !m_conf)
            return;
        m_lote = m_conf->abrirLoteBd();
        m_aberto = true;
    }
    void concluir()
    {
        if (m_aberto && m_conf)
            m_conf->concluirLoteBd(m_lote);
        m_aberto = false;
    }

private:
    QPointer<cliConf> m_conf;
    QPointer<QObject> m_lote;
    bool m_aberto = false;
};

tcpClient::tcpClient(QObject* parent, cliConf* conf, comandos* cmds, int tipo, QTimer* keepAlive)
    : QTcpSocket(parent),
      m_bufRequisicao(new uint8_t[kTamBuffer]),
      m_montador([this](uint8_t t, uint16_t c, uint16_t b) { return formaDoQuadro(t, c, b); }),
      m_leitor(new leitorLista(m_montador.corpo())),
      m_tipo(tipo),
      m_conf(conf),
      m_cmds(cmds),
      m_keepAlive(keepAlive)
{
    static const char* const kNomes[] = {"tcpClientPrincipal", "tcpClientEventos", "tcpClientTemporaria"};
    if (tipo >= principal && tipo <= temporaria)
        m_nome = QString::fromLatin1(kNomes[tipo]);
    m_nomeLog = m_nome.isEmpty() ? QByteArray("src/net/tcpclient") : m_nome.toLatin1();
    m_leitor->setNomeLog(m_nomeLog);
    m_leitor->setQuadroInteiro(true);
    TLOG(LOG_REDE, " > Criando objeto");
    m_prazoQuadro = new QTimer(this);
    m_prazoQuadro->setSingleShot(true);
    connect(m_prazoQuadro, &QTimer::timeout, this, &tcpClient::quadroParado);

    // What the service sends waits in the kernel, not here, when the client cannot keep up:
    // TCP then slows the service down instead of the backlog growing in memory.
    setReadBufferSize(kBufferLeitura);
    conexoes().append(this);
    connect(this, &QTcpSocket::readyRead, this, &tcpClient::receberPacote);
    connect(this, &QAbstractSocket::connected, this, [this] { m_bytesEnviados = m_bytesLidos = 0; });
    connect(this, &QIODevice::bytesWritten, this, [this](qint64 n) {
        m_bytesEnviados += n;
        m_saida.continuar();
        m_saida.escritos(n);
    });
    // A request has left when its last byte has: the hub tells whoever waits on it.
    m_saida.setAviso([this](uint16_t ticket, qint64 enviados, qint64 total) {
        // A long request's records have all left: the heap they took is free whatever
        // becomes of its answer (late, never, or the wait ended first).
        if (enviados == total && m_comRegistrosLongos.contains(ticket))
            memoriaLivre::devolver();
        if (m_conf)
            m_conf->avisarEnvio(ticket, enviados, total);
    });
    connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::displayError);
    connect(this, &QAbstractSocket::errorOccurred, this, [this] {
        m_geracaoPerdida = m_geracao;
        marcarFimDaSessao();
    });
    connect(this, &QAbstractSocket::stateChanged, this, &tcpClient::status);
    connect(this, &QAbstractSocket::proxyAuthenticationRequired, this,
            &tcpClient::onProxyAuthenticationRequired);
    if (tipo == principal && cmds)
        ligarCadeiaLogin();
}

tcpClient::~tcpClient()
{
    TLOG(LOG_REDE, " > Destruindo objeto");
    conexoes().removeOne(this);
    // A frame stopped between two arrays is ended before its stack goes.
    blockSignals(true);
    desistirDoQuadro();
    // What a handler or a connect wait still stands on would be freed under it.
    if (m_ocupado > 0 || (m_pilha && !m_pilha->pilha.livre()))
        qFatal("tcpClient %s: deleted under its own handler or wait; deleteLater() waits for it",
               m_nomeLog.constData());
    // A packing under way posts its result to this object: it ends first.
    if (m_empacotador) {
        m_empacotador->clear();
        m_empacotador->waitForDone();
    }
    // The socket's own destructor aborts the connection, and the state change it announces
    // would reach this object's slots after its members are gone.
    blockSignals(true);
}

bool tcpClient::event(QEvent* e)
{
    // A handler may be reading from this connection inside the event loop: deleting it then
    // would pull the buffers from under the handler, so the deletion waits until it returns.
    if (e->type() == QEvent::DeferredDelete && m_ocupado > 0) {
        m_excluirDepois = true;
        return true;
    }
    return QTcpSocket::event(e);
}

void tcpClient::setServPorta(const QString& servidor, uint16_t porta)
{
    m_servidor = servidor;
    m_porta = porta;
}

void tcpClient::prepararConexao()
{
    abort();
    esquecerEntrada();
    m_motivoQueda.clear();
    m_sessaoEncerrada = false;
    m_credenciaisProxy = 0;
    m_aguardadas.limpar();
    m_comRegistrosLongos.clear();
}

bool tcpClient::conectar()
{
    TLOG(LOG_REDE, "conectar()");
    prepararConexao();
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (state() != QAbstractSocket::ConnectedState && state() != QAbstractSocket::UnconnectedState) {
        ocupacao ocupado(m_ocupado);
        // A box opened in this loop would hold it, and whoever waits on this connection (the
        // login, the map's picture), for as long as the box stays open: boxes wait here as
        // during a read, and open once the loop is over.
        apresentadorAdiado::leitura semCaixas;
        QEventLoop espera;
        QTimer limite;
        limite.setSingleShot(true);
        connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
        connect(this, &QAbstractSocket::connected, &espera, &QEventLoop::quit);
        connect(this, &QAbstractSocket::errorOccurred, &espera, &QEventLoop::quit);
        connect(this, &QAbstractSocket::disconnected, &espera, &QEventLoop::quit);
        // Aborted from inside this loop (the login cancelled meanwhile): nothing left to wait for.
        connect(this, &QAbstractSocket::stateChanged, &espera, [&espera](QAbstractSocket::SocketState s) {
            if (s == QAbstractSocket::UnconnectedState)
                espera.quit();
        });
        limite.start(m_esperaConexaoMs);
        if (const qint64 gasto = fatiaEmCurso::gasto())
            turnoLaco::levarAoPasse(gasto);
        espera.exec(kTurnoAninhado);
        fatiaEmCurso::recomecar();
    }
    const bool conectado = state() == QAbstractSocket::ConnectedState;
    if (!conectado && state() != QAbstractSocket::UnconnectedState)
        conexaoEsgotada();
    if (m_excluirDepois && m_ocupado == 0)
        deleteLater();
    else if (conectado && bytesAvailable() > 0)  // arrived while waiting: read them now
        QMetaObject::invokeMethod(this, &tcpClient::receberPacote, Qt::QueuedConnection);
    return conectado;
}

// Only the bound leaves it still connecting; the error the socket keeps says nothing.
void tcpClient::conexaoEsgotada()
{
    abort();
    setSocketError(QAbstractSocket::SocketTimeoutError);
    setErrorString(tr("o servidor não aceitou a conexão em %1 s").arg((m_esperaConexaoMs + 999) / 1000));
}

// A wait of its own (a nested event loop) would hold whoever asked (the login's last step, a
// read) until the connection is made, and could itself be held by a wait begun inside it,
// whose end it cannot see before its own. Here nothing waits: the connection's word, or its
// bound, ends the attempt from the event loop, and the outcome is what state() says then.
void tcpClient::iniciarConexao()
{
    TLOG(LOG_REDE, "iniciarConexao()");
    prepararConexao();
    if (!m_limiteConexao) {
        m_limiteConexao = new limiteEspera(this);
        connect(m_limiteConexao, &limiteEspera::timeout, this, &tcpClient::concluirConexao);
        const auto olhar = [this] { QMetaObject::invokeMethod(this, &tcpClient::concluirConexao, Qt::QueuedConnection); };
        connect(this, &QAbstractSocket::connected, this, olhar);
        connect(this, &QAbstractSocket::stateChanged, this, [olhar](QAbstractSocket::SocketState s) {
            if (s == QAbstractSocket::UnconnectedState)
                olhar();
        });
    }
    m_conectando = true;
    m_limiteConexao->start(m_esperaConexaoMs);
    connectToHost(m_servidor, m_porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Made or failed inside connectToHost: said from the event loop all the same.
    if (state() == QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &tcpClient::concluirConexao, Qt::QueuedConnection);
}

void tcpClient::concluirConexao()
{
    if (!m_conectando)
        return;
    const QAbstractSocket::SocketState s = state();
    const bool esgotada = !m_limiteConexao->isActive();
    // A word of an earlier attempt, while this one is still on its way.
    if (s != QAbstractSocket::ConnectedState && s != QAbstractSocket::UnconnectedState && !esgotada)
        return;
    m_conectando = false;
    m_limiteConexao->stop();
    const bool conectada = s == QAbstractSocket::ConnectedState;
    if (!conectada && s != QAbstractSocket::UnconnectedState)
        conexaoEsgotada();
    TLOG(LOG_REDE, " iniciarConexao(): %s", conectada ? "conectada" : qPrintable(errorString()));
    emit conexaoConcluida(conectada);
}

QString tcpClient::enderecoLocalIPv4() const
{
    bool ok = false;
    const quint32 ip = localAddress().toIPv4Address(&ok);  // IPv4-mapped addresses included
    if (!ok)
        return QString();
    return QHostAddress(ip).toString().left(15);
}

void tcpClient::login(const QString& usuario, const QString& login, const QString& senha,
                      const QTimeZone& fuso)
{
    TLOG(LOG_REDE, " > login()");
    // The main window stores both in the hub; until it has, the service still gets them.
    const QString versaoQt = m_conf->getVersaoQt().isEmpty() ? QStringLiteral("5.15.2") : m_conf->getVersaoQt();
    const QString infoSistema = m_conf->getInfoSistema().isEmpty() ? infoSistemaJson() : m_conf->getInfoSistema();
    uint8_t* b = m_bufRequisicao.get();
    b[0] = 'L';
    montadorLista::escreverU16(b + 1, 1);
    b[3] = m_conf->getVersaoBuild();
    b[4] = m_conf->getVersaoMaior();
    b[5] = m_conf->getVersaoMenor();
    b[6] = m_conf->getVersaoRevisao();
    constexpr int kFixos = 7;
    const int tamanho = montadorLista::montarParametros(
        "ssssHsssus", b + kFixos, kTamBuffer - kFixos, true,
        {usuario, 0, login, 1, senha, 2, enderecoLocalIPv4(), 3, m_conf->getPid(), 4,
         QLocale().name(), 5, versaoQt, 6, QString::fromLatin1(fuso.id()), 7, 0, 8, infoSistema, 9});
    if (tamanho < 0) {
        recusarGrande({"login", 1, "ssssHsssus"});
        return;
    }
    m_aguardadas.login();
    enviar(reinterpret_cast<const char*>(b), kFixos + tamanho);
}

void tcpClient::keepAlive(QObject* solicitante)
{
    const valorParametro vazio[] = {0};
    enviarQuadro('K', {"keepAlive", 0, "0"}, solicitante, QVariant(), vazio, 1);
}

int tcpClient::requisitar(const pedido& p, QObject* solicitante, const QVariant& parametrosTicket,
                          std::initializer_list<valorParametro> valores)
{
    return enviarQuadro('C', p, solicitante, parametrosTicket, valores.begin(), static_cast<int>(valores.size()));
}

int tcpClient::requisitar(const pedido& p, QObject* solicitante, const QVariant& parametrosTicket,
                          const std::vector<valorParametro>& valores)
{
    return enviarQuadro('C', p, solicitante, parametrosTicket, valores.data(), static_cast<int>(valores.size()));
}

int tcpClient::enviarQuadro(char tipo, const pedido& p, QObject* solicitante,
                            const QVariant& parametrosTicket, const valorParametro* valores, int quantidade)
{
    // The entry line names the request slot, not this helper.
    SDebug& log = SDebug::instancia();
    if (p.linhaEntrada && log.ativo())
        SDebug::log(log, m_nomeLog.constData(), (QByteArrayLiteral("tcpClient::") + p.nome).constData(),
                    __LINE__, LOG_REDE, " > %s()", p.nome);
    if (p.direitoComando && !(m_conf->perm_comandos & p.direitoComando)) {
        m_conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return -1;
    }
    if (state() != QAbstractSocket::ConnectedState) {
        recusarSemConexao(p, tipo);
        return -1;
    }
    const QString prefixoPerfil = QStringLiteral("tcp.") + QLatin1String(p.nome);
    if (p.perfil)
        perfilLogin::instancia().registrar(prefixoPerfil + QStringLiteral(".begin"), p.detalheInicio);
    const auto tags = montadorLista::tags::posicionais;
    const int lista = montadorLista::montar(p.formato, nullptr, kTamBuffer - kCabecalho, true, valores, quantidade, tags);
    if (lista < 0) {
        recusarGrande(p);
        return -1;
    }
    uint8_t* b = m_bufRequisicao.get();
    montadorLista::montar(p.formato, b + kCabecalho, lista, true, valores, quantidade, tags);
    // One request at a time per window (a second one of a later turn while it waits goes
    // nowhere), and the same request is not sent twice while the first is out.
    porteiroPedidos* porteiro = tipo == 'C' ? porteiroPedidos::de(m_conf) : nullptr;
    if (porteiro
        && !porteiro->admitirQuadro(solicitante, p.codigo,
                                    QByteArray::fromRawData(reinterpret_cast<const char*>(b + kCabecalho), lista))) {
        SLOG_EM(m_nomeLog.constData(), LOG_REDE, " %s(): a janela espera outro pedido, nada enviado", p.nome);
        return -1;
    }
    b[0] = static_cast<uint8_t>(tipo);
    const uint16_t ticket = m_conf->novoComando(p.codigo, parametrosTicket, solicitante);
    montadorLista::escreverU16(b + 1, p.codigo);
    montadorLista::escreverU16(b + 3, ticket);
    if (porteiro) {
        // Held: written as built, ticket and all, once the gate lets it go.
        const QByteArray quadro(reinterpret_cast<const char*>(b), kCabecalho + lista);
        const QPointer<tcpClient> eu(this);
        const uint16_t codigo = p.codigo;
        if (porteiro->segurar(solicitante, ticket, codigo, [eu, quadro, codigo, ticket] {
                if (eu && eu->state() == QAbstractSocket::ConnectedState)
                    eu->escreverPedido(quadro, codigo, ticket);
            })) {
            SLOG_EM(m_nomeLog.constData(), LOG_REDE, " %s(): retido até a resposta da alteração da janela", p.nome);
            porteiro->enviado(solicitante, ticket, p.codigo);
            return ticket;
        }
    }
    if (tipo == 'C')
        m_aguardadas.pedido(p.codigo, ticket);
    const qint64 inicio = m_saida.posicao();
    const qint64 escritos = enviar(reinterpret_cast<const char*>(b), kCabecalho + lista);
    if (tipo == 'C' && escritos > 0)
        m_saida.marcar(ticket, inicio);
    if (porteiro && escritos > 0)
        porteiro->enviado(solicitante, ticket, p.codigo);
    if (p.perfil)
        perfilLogin::instancia().registrar(prefixoPerfil + QStringLiteral(".sent"), p.detalheEnvio, -1,
                                           static_cast<uint16_t>(escritos));
    return ticket;
}

void tcpClient::escreverPedido(const QByteArray& quadro, uint16_t codigo, uint16_t ticket)
{
    m_aguardadas.pedido(codigo, ticket);
    const qint64 inicio = m_saida.posicao();
    if (enviar(quadro) > 0)
        m_saida.marcar(ticket, inicio);
}

void tcpClient::recusarGrande(const pedido& p)
{
    SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s(): quadro maior que o buffer, nada enviado", p.nome);
    m_conf->getApresentador().critico(
        nullptr, tr("Erro"),
        tr("A requisição é grande demais para ser enviada ao servidor e foi cancelada."));
}

// Written to a connection that is not there, a request would be lost without a word and its
// window would wait for an answer that never comes. The requests of one turn give one box; a
// keep-alive only a line in the log.
void tcpClient::recusarSemConexao(const pedido& p, char tipo)
{
    SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s(): sem conexão com o servidor, nada enviado", p.nome);
    if (tipo != 'C')
        return;
    // The session's end said all there is (a loss its box, a logoff nothing): what its work
    // still asks by itself (its chain, a timer, a queued call, an answer's next step) is no
    // request of the operator's.
    if (trabalhoDaSessaoEncerrada()) {
        SLOG_EM(m_nomeLog.constData(), LOG_REDE, " %s(): pedido de uma sessão encerrada, sem aviso", p.nome);
        return;
    }
    if (t_avisoSemConexao)
        return;
    t_avisoSemConexao = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [conf = QPointer<cliConf>(m_conf)] {
        t_avisoSemConexao = false;
        if (conf)
            conf->getApresentador().aviso(nullptr, tr("Sem conexão"),
                                          tr("Não há conexão com o servidor: o pedido não foi enviado."));
    });
}

qint64 tcpClient::enviar(const char* bytes, qint64 tamanho)
{
    // A frame due after the connection went (an event's acknowledgement read before the close, a
    // logout racing the disconnection) has nowhere to go: the service sends unacknowledged events
    // again after the next login, and nothing else waits on it.
    if (!isOpen()) {
        SLOG_EM(m_nomeLog.constData(), LOG_REDE, " enviar(): conexão fechada, quadro '%c' %u não enviado",
                tamanho > 0 ? bytes[0] : '?', tamanho >= 3 ? unsigned(uint8_t(bytes[1])) | unsigned(uint8_t(bytes[2])) << 8 : 0u);
        return -1;
    }
    if (m_keepAlive && m_keepAlive->isActive())
        m_keepAlive->start(kKeepAliveMs);
    return m_saida.escrever(bytes, tamanho);
}

qint64 tcpClient::enviar(const QByteArray& bytes)
{
    if (bytes.size() <= filaSaida::kPedaco || !isOpen())
        return enviar(bytes.constData(), bytes.size());
    if (m_keepAlive && m_keepAlive->isActive())
        m_keepAlive->start(kKeepAliveMs);
    return m_saida.escrever(bytes);
}

void tcpClient::requisitarComRegistros(const pedido& p, QObject* solicitante, std::vector<valorParametro> valores,
                                       const QList<ponto>& pontos, int tamanho, empacotador registros)
{
    if (!registrosCabem(pontos.size(), tamanho)) {
        recusarGrande(p);
        return;
    }
    const qint64 bytes = qint64(tamanho) * pontos.size();
    valores.emplace_back(uint32_t(bytes));
    // A few are packed on the spot, unless an earlier request still waits for its records.
    if (m_empacotando == 0 && bytes <= filaSaida::kPedaco) {
        enviarComRegistros(p, solicitante, valores, registros(pontos));
        return;
    }
    if (state() != QAbstractSocket::ConnectedState) {
        recusarSemConexao(p, 'C');
        return;
    }
    if (!m_empacotador) {
        m_empacotador = std::make_unique<QThreadPool>();
        m_empacotador->setMaxThreadCount(1);
    }
    ++m_empacotando;
    const uint32_t geracao = m_geracao;
    // A requester gone meanwhile gets no answer; the request still goes.
    const QPointer<QObject> quem(solicitante);
    m_empacotador->start([this, p, quem, valores, pontos, registros, geracao] {
        const QByteArray bloco = registros(pontos);
        QMetaObject::invokeMethod(
            this,
            [this, p, quem, valores, bloco, geracao] {
                --m_empacotando;
                // The connection it was asked on went meanwhile. Lost, its loss has its own
                // box, which ends the session's waits: this one is not said again.
                if (geracao != m_geracao) {
                    devolverMemoriaDepois();
                    if (geracao == m_geracaoPerdida)
                        SLOG_EM(m_nomeLog.constData(), LOG_ERRO, " %s(): conexão perdida durante o empacotamento, nada enviado",
                                p.nome);
                    else
                        recusarSemConexao(p, 'C');
                    return;
                }
                enviarComRegistros(p, quem.data(), valores, bloco);
            },
            Qt::QueuedConnection);
    });
}

// Once the turn is over: the records packed for a request cut short are released by then.
void tcpClient::devolverMemoriaDepois()
{
    QTimer::singleShot(0, this, [] { memoriaLivre::devolver(); });
}

// The request is sent once its records have left too.
void tcpClient::enviarComRegistros(const pedido& p, QObject* solicitante, const std::vector<valorParametro>& valores,
                                   const QByteArray& bloco)
{
    const int ticket = requisitar(p, solicitante, QVariant(), valores);
    if (ticket < 0)
        return;
    enviar(bloco);
    m_saida.marcar(uint16_t(ticket), m_saida.posicao());
    if (bloco.size() > filaSaida::kPedaco)
        m_comRegistrosLongos << uint16_t(ticket);
}

int tcpClient::montar_ack(uint8_t* destino, uint8_t** fim, uint16_t ticket, uint16_t codigo)
{
    return montadorLista::montar_ack(destino, fim, ticket, codigo);
}

int tcpClient::montar_nack(uint8_t* destino, int capacidade, uint16_t ticket, uint16_t codigo,
                           const QByteArray& texto)
{
    return montadorLista::montar_nack(destino, capacidade, ticket, codigo, texto);
}

qint64 tcpClient::confirmarEvento(uint16_t codigo, uint16_t ticket)
{
    uint8_t quadro[kCabecalho];
    const int n = montar_ack(quadro, nullptr, ticket, codigo);
    return enviar(reinterpret_cast<const char*>(quadro), n);
}

qint64 tcpClient::recusarEvento(uint16_t codigo, uint16_t ticket, const QByteArray& motivo)
{
    QByteArray quadro(kCabecalho + 4 + qMin(motivo.size(), montadorLista::kMaxValor), '\0');
    const int n = montar_nack(reinterpret_cast<uint8_t*>(quadro.data()), quadro.size(), ticket, codigo, motivo);
    return n < 0 ? -1 : enviar(quadro.constData(), n);
}

// ---- reading ----

// The service pushes its events on the events and main connections; a temporary one carries
// only the answers to what it asked, so an event header there is bytes out of step.
bool tcpClient::recebeEventos() const
{
    return m_cmds && m_tipo != temporaria;
}

montadorQuadro::forma tcpClient::formaDoQuadro(uint8_t tipo, uint16_t codigo, uint16_t ticket) const
{
    montadorQuadro::forma f;
    switch (tipo) {
    case 'A':
        f.existe = m_cmds && codigo < kCodigos;
        if (!f.existe)
            break;
        // An answer is as long as its handler reads it: the answer its ticket waited for, of a
        // code with no handler of its own, ends at its header; one passed over, or a code of no
        // request, has its code's form.
        if (m_aguardadas.olhar(codigo, ticket) == respostasAguardadas::destino::pedido
            && semTratadorProprio(*m_cmds, codigo))
            f.corpo = corpoVazio();
        else
            f.corpo = m_cmds->formaResposta(codigo);
        break;
    case 'N':  // refusals and events are one list
        f.existe = m_cmds && codigo < kCodigos;
        break;
    case 'E':
        f.existe = recebeEventos() && codigo < comandos::kEventos;
        break;
    case 'K':
        f.existe = codigo == 0;
        f.bytesFixos = 1;
        break;
    default:
        break;
    }
    return f;
}

// Everything the socket holds, while the bytes taken ahead of the frame are few: past that the
// kernel keeps them, and TCP slows the service down instead of the backlog growing here.
bool tcpClient::tomarDoSocket()
{
    if (m_posEntrada < m_entrada.size())
        return true;
    if (m_entrada.capacity() == 0)
        m_entrada.reserve(4096);  // marked reserved: a resize to 0 keeps what it grew to
    m_entrada.resize(0);
    m_posEntrada = 0;
    const qint64 n = qMin(bytesAvailable(), kBufferLeitura);
    if (n <= 0)
        return false;
    // One byte more than the buffer holds: a read that asks past it starts the socket
    // reading again once a full buffer stopped it.
    const bool conectada = state() == QAbstractSocket::ConnectedState;
    m_entrada.resize(int(n + (conectada ? 1 : 0)));
    const qint64 r = read(m_entrada.data(), m_entrada.size());
    m_entrada.resize(int(qMax<qint64>(r, 0)));
    m_bytesLidos += m_entrada.size();
    return !m_entrada.isEmpty();
}

bool tcpClient::montarQuadro()
{
    if (m_montador.inteiro() || m_montador.foraDePasso())
        return true;
    if (m_fonteExterna) {
        char parte[4096];
        while (!m_montador.inteiro() && !m_montador.foraDePasso()) {
            const qint64 n = m_fonteExterna->leia(parte, qMin<qint64>(m_montador.aPedir(), sizeof parte));
            if (n <= 0)
                return false;
            m_montador.tomar(parte, n);
        }
        return true;
    }
    bool veio = false;
    while (!m_montador.inteiro() && !m_montador.foraDePasso() && tomarDoSocket()) {
        const qint64 k = m_montador.tomar(m_entrada.constData() + m_posEntrada, m_entrada.size() - m_posEntrada);
        m_posEntrada += int(k);
        veio = veio || k > 0;
    }
    if (m_montador.inteiro() || m_montador.foraDePasso()) {
        m_prazoQuadro->stop();
        return true;
    }
    // A frame begun: its bound counts from its last byte.
    if (veio && m_montador.cabecalhoInteiro() && state() == QAbstractSocket::ConnectedState)
        m_prazoQuadro->start(m_esperaMaximaMs);
    return false;
}

// A frame begun counts the new bound from now.
void tcpClient::setEsperaMaximaLeitura(int ms)
{
    m_esperaMaximaMs = ms;
    if (m_prazoQuadro->isActive())
        m_prazoQuadro->start(ms);
}

void tcpClient::esquecerEntrada()
{
    m_entrada.resize(0);
    m_posEntrada = 0;
    m_prazoQuadro->stop();
    // The frame a handler is reading stays whole under it; it goes once the handler ends.
    if (!m_lendo)
        m_montador.reiniciar();
}

void tcpClient::quadroParado()
{
    if (!m_montador.cabecalhoInteiro() || m_montador.inteiro() || m_montador.foraDePasso()
        || state() != QAbstractSocket::ConnectedState)
        return;
    const bool evento = m_montador.tipo() == 'E';
    const uint16_t codigo = m_montador.codigo();
    TLOG(LOG_ERRO, " quadro %u incompleto: nenhum byte em %d ms; conexão abortada", codigo, m_esperaMaximaMs);
    abortarComoPerdida(textoQuadroParado(m_esperaMaximaMs, evento));
    if (m_tipo == temporaria && !evento)
        quedaTemporaria(codigo);
}

void tcpClient::quadroCortado()
{
    const bool cabecalho = m_montador.cabecalhoInteiro();
    const uint16_t codigo = m_montador.codigo();
    const bool resposta = m_montador.tipo() != 'E';
    m_montador.reiniciar();
    TLOG(LOG_REDE, " quadro %u interrompido: conexão perdida", codigo);
    m_leitor->marcarPerdido();
    if (m_tipo == temporaria && cabecalho && resposta)
        quedaTemporaria(codigo);
}

// abort() reports nothing by itself: the session hears of it as of a lost connection, once
// the handler reading the frame has given up, and its box says why this client dropped it.
// What waited for the read's end (a box, a dialog, the next step of some work) belongs to the
// session that is over: it is dropped, so nothing of it shows or starts beside the loss box. A
// temporary connection's loss ends no session.
void tcpClient::abortarComoPerdida(const QString& motivo)
{
    m_motivoQueda = motivo;
    marcarFimDaSessao();
    if (m_tipo != temporaria)
        apresentadorAdiado::descartar();
    esquecerEntrada();
    abort();
    setSocketError(QAbstractSocket::RemoteHostClosedError);
    QMetaObject::invokeMethod(
        this, [this] { emit errorOccurred(QAbstractSocket::RemoteHostClosedError); }, Qt::QueuedConnection);
}

void tcpClient::encerrarPerdida()
{
    m_geracaoPerdida = m_geracao;
    encerrarSessao();
}

void tcpClient::encerrarSessao()
{
    marcarFimDaSessao();
    fechar();
}

void tcpClient::fechar()
{
    m_geracaoFechada = m_geracao++;
    esquecerEntrada();
    // A frame stopped between two arrays sees its connection gone and gives up, in silence.
    if (quadroSuspenso())
        agendarContinuacao();
    abort();
}

// The first word of the end counts: whatever the operator does after it is the operator's.
void tcpClient::marcarFimDaSessao()
{
    if (m_sessaoEncerrada)
        return;
    m_sessaoEncerrada = true;
    m_entradaNoFim = entradaOperador::ultima();
}

bool tcpClient::trabalhoDaSessaoEncerrada(quint64 origem) const
{
    return m_sessaoEncerrada && origem <= m_entradaNoFim;
}

bool tcpClient::trabalhoDaSessaoEncerrada() const
{
    return trabalhoDaSessaoEncerrada(entradaOperador::atual());
}

qint64 tcpClient::leia(void* destino, qint64 tamanho)
{
    return m_leitor->leia(destino, tamanho);
}

bool tcpClient::descartar(qint64 tamanho)
{
    return m_leitor->descartar(tamanho);
}

bool tcpClient::lerBloco(QByteArray& destino, qint64 tamanho, qint64 limite)
{
    if (tamanho < 0 || tamanho > limite) {
        TLOG(LOG_REDE, " bloco de %lld bytes maior que o limite de %lld: descartado",
             static_cast<long long>(tamanho), static_cast<long long>(limite));
        descartar(qMax<qint64>(tamanho, 0));
        return false;
    }
    destino.resize(static_cast<int>(tamanho));
    return leia(destino.data(), tamanho) == tamanho;
}

int tcpClient::parser(std::initializer_list<destinoLista> d)
{
    return m_leitor->parser(d);
}

uint8_t tcpClient::parser_array()
{
    return m_leitor->parser_array();
}

uint16_t tcpClient::iniciarLeituraArray(int inicio)
{
    return m_leitor->iniciarLeituraArray(inicio);
}

int tcpClient::get_next_element(std::initializer_list<destinoLista> d)
{
    return m_leitor->get_next_element(d);
}

int tcpClient::parser(const destinoLista* d, int n)
{
    return m_leitor->parser(d, n);
}

int tcpClient::get_next_element(const destinoLista* d, int n)
{
    return m_leitor->get_next_element(d, n);
}

int tcpClient::parserMemoria(int inicio, int* consumidos, std::initializer_list<destinoLista> d)
{
    return m_leitor->parserMemoria(inicio, consumidos, d.begin(), static_cast<int>(d.size()));
}

uint8_t* tcpClient::bufferArray()
{
    return m_leitor->bufferArray();
}

bool tcpClient::leituraFalhou() const
{
    return m_leitor->falhou();
}

bool tcpClient::leituraPerdida() const
{
    return m_leitor->perdido() || m_leitor->foraDePasso();
}

bool tcpClient::valorRecusado(int* tag) const
{
    if (tag)
        *tag = m_leitor->tagRecusada();
    return m_leitor->recusado();
}

QString tcpClient::textoQuadroParado(int ms, bool evento)
{
    const int segundos = qMax(1, (ms + 999) / 1000);
    if (evento)
        return tr("O programa encerrou a conexão: um evento do servidor parou no meio e o resto não chegou em %1 "
                  "segundos.").arg(segundos);
    return tr("O programa encerrou a conexão: uma resposta do servidor parou no meio e o resto não chegou em %1 "
              "segundos.").arg(segundos);
}

QString tcpClient::tituloRespostaIlegivel()
{
    return tr("Resposta ilegível do servidor");
}

QString tcpClient::textoRespostaIlegivel(uint16_t codigo)
{
    return tr("A resposta do servidor a este comando não pôde ser lida: ") + QStringLiteral("<br>")
           + comandos::descricaoComando(codigo);
}

QString tcpClient::tituloQuedaTemporaria()
{
    return tr("Falha na conexão");
}

QString tcpClient::tituloRespostaInesperada()
{
    return tr("Resposta inesperada do servidor");
}

QString tcpClient::textoRespostaInesperada(uint16_t codigo)
{
    return tr("Ocorreu uma resposta inesperada do servidor ao executar o comando: ") + QStringLiteral("<br>")
           + comandos::descricaoComando(codigo);
}

QString tcpClient::tituloEventoRecusado()
{
    return tr("Evento do servidor recusado");
}

QString tcpClient::tituloRespostaNaoPedida()
{
    return tr("Resposta não pedida do servidor");
}

void tcpClient::aguardarResposta(uint16_t codigo, uint16_t ticket)
{
    if (codigo == respostasAguardadas::kCodigoLogin)
        m_aguardadas.login();
    else
        m_aguardadas.pedido(codigo, ticket);
}

void tcpClient::receberPacote()
{
    // A handler stopped between two arrays goes on from its continuation: its connection
    // takes no other frame before it ends. One reading takes the new bytes itself.
    if (quadroSuspenso() || m_lendo)
        return;
    // Bytes are taken into the frame under way from here; a handler runs only once it is whole.
    if (montarQuadro())
        correrQuadro(true);
    else
        verCorte();
}

void tcpClient::continuar()
{
    m_continuacaoAgendada = false;
    if (quadroSuspenso())
        correrQuadro(false);
    else
        receberPacote();
}

qint64 tcpClient::porTratar() const
{
    const qint64 quadro = m_montador.inteiro() || m_montador.foraDePasso() || quadroSuspenso()
                              ? kCabecalho + m_montador.tamanhoCorpo()
                              : 0;
    return bytesAvailable() + (m_entrada.size() - m_posEntrada) + quadro;
}

std::size_t tcpClient::usoPilhaLeitura() const
{
    return m_pilha ? m_pilha->pilha.usoMaximo() : 0;
}

bool tcpClient::quadroSuspenso() const
{
    return m_pilha && m_pilha->pilha.suspensa();
}

bool tcpClient::naPropriaPilha() const
{
    return m_pilha && corrotina::atual() == &m_pilha->pilha;
}

void tcpClient::correrQuadro(bool iniciar)
{
    if (!m_pilha)
        m_pilha = std::make_unique<pilhaQuadro>();
    QPointer<tcpClient> vivo(this);
    pilhaQuadro* p = m_pilha.get();
    const qint64 fatiaFora = t_inicioFatia;
    if (iniciar) {
        p->adiado.iniciar();
        p->inicioFatia = -1;
    }
    t_inicioFatia = p->inicioFatia;
    p->adiado.retomar();
    if (p->porteiroSuspenso && m_bilheteTratado >= 0)
        porteiroPedidos::aoRetomar(m_conf, uint16_t(m_bilheteTratado));
    p->porteiroSuspenso = false;
    if (iniciar) {
        p->pilha.iniciar([this] { lerFatia(); });
    } else {
        // A handler going on from an earlier turn: what ran in between is not its work.
        if (m_conf)
            m_conf->marcarFronteiraQuadro();
        p->pilha.retomar();
    }
    // Back on the caller's stack: the handler stopped between two arrays, or the slice ended.
    const bool suspensa = p->pilha.suspensa();
    if (suspensa) {
        p->inicioFatia = t_inicioFatia;
        if (vivo && m_bilheteTratado >= 0)
            p->porteiroSuspenso = porteiroPedidos::aoSuspender(m_conf, uint16_t(m_bilheteTratado));
    }
    t_inicioFatia = fatiaFora;
    p->adiado.suspender();
    if (!vivo)
        return;
    if (!suspensa && !m_desistindo && m_excluirDepois && m_ocupado == 0)
        deleteLater();
}

void tcpClient::cederAoLaco()
{
    pilhaQuadro* p = m_pilha.get();
    // Nothing of the store stays open while the loop runs others' work.
    if (m_lote)
        m_lote->concluir();
    agendarContinuacao();
    p->pilha.ceder();
    if (m_lote)
        m_lote->abrir();
}

// Resumed until it ends: each place it stops sees the frame ended and gives up.
void tcpClient::desistirDoQuadro()
{
    if (!m_pilha || !m_pilha->pilha.suspensa())
        return;
    TLOG(LOG_REDE, " quadro parado no meio: descartado");
    m_desistindo = true;
    while (m_pilha->pilha.suspensa())
        correrQuadro(false);
}

void tcpClient::desistirDasLeituras(const comandos* cmds)
{
    for (tcpClient* c : QList<tcpClient*>(conexoes())) {
        if (c->m_cmds != cmds)
            continue;
        c->desistirDoQuadro();
        c->m_desistindo = false;
        c->m_cmds = nullptr;
    }
}

void tcpClient::lerFatia()
{
    QPointer<tcpClient> vivo(this);
    ocupacao ocupado(m_ocupado);
    // A box a handler asks for waits until its slice is over: open here, it would hold this
    // connection's next frames for as long as the operator leaves it open.
    apresentadorAdiado::leitura leitura;
    m_lendo = true;
    TLOG(LOG_REDE, " > receberPacote()");
    // The whole frames here are handled one after the other for a slice; then the read goes
    // back to the event loop and goes on from a queued call, as a long list's handler does
    // between two arrays. Whatever the operator's input opens there (a question, a dialog, a
    // menu) runs its own loop, where this connection is read as ever: opened inside the read,
    // it would hold the read until it closed.
    comecarFatia();
    fatiaEmCurso emCurso;
    loteLeitura lote(m_conf);
    m_lote = &lote;
    while (!m_excluirDepois && !m_desistindo && montarQuadro()) {
        TLOG(LOG_REDE, " inicio:");
        lote.abrir();
        lerQuadro();
        if (!vivo)
            return;
        if (m_fatia.nsecsElapsed() >= m_prazoFatiaNs) {
            turnoLaco::levarAoPasse(m_fatia.nsecsElapsed());  // as darVez
            break;
        }
    }
    m_lote = nullptr;
    lote.concluir();
    m_lendo = false;
    if (m_excluirDepois || m_desistindo)
        return;
    if (m_montador.inteiro() || m_montador.foraDePasso() || m_posEntrada < m_entrada.size() || bytesAvailable() > 0)
        agendarContinuacao();
    else
        verCorte();
}

// Once every byte the service sent before closing is taken: a frame still half taken was cut.
void tcpClient::verCorte()
{
    if (!m_montador.vazio() && !m_lendo && state() == QAbstractSocket::UnconnectedState
        && m_posEntrada >= m_entrada.size() && bytesAvailable() == 0)
        quadroCortado();
}

void tcpClient::agendarContinuacao()
{
    if (m_continuacaoAgendada)
        return;
    m_continuacaoAgendada = true;
    QMetaObject::invokeMethod(this, &tcpClient::continuar, Qt::QueuedConnection);
}

void tcpClient::lerQuadro()
{
    ocupacao ocupado(m_ocupado);  // what the handler stands on stays until it returns
    m_leitor->limparFalha();
    m_geracaoQuadro = m_geracao;
    if (!montarQuadro()) {
        // The source ended in the middle of a frame: it reaches no handler.
        TLOG(LOG_REDE, " quadro incompleto: a fonte acabou antes do fim dele");
        m_leitor->marcarPerdido();
        m_montador.reiniciar();
        return;
    }
    const uint8_t tipo = m_montador.tipo();
    const uint16_t codigo = m_montador.codigo();
    const uint16_t ticket = m_montador.ticket();
    if (const char* motivo = m_montador.foraDePasso()) {
        const bool desconhecido = m_montador.cabecalhoDesconhecido();
        m_montador.reiniciar();
        if (desconhecido) {
            despachar(tipo, codigo, ticket);  // no frame of that type and code: out of step
            if (m_tipo == temporaria)
                quedaTemporaria(0);  // named by the request it waited for, if any
        } else {
            TLOG(LOG_ERRO, " quadro %c %u fora de passo: %s", tipo, codigo, motivo);
            if (tipo == 'A' || tipo == 'N' || tipo == 'E')
                m_ultimoCodigo = codigo;
            m_tipoQuadro = tipo;
            foraDePasso();
            if (m_tipo == temporaria && tipo != 'E')
                quedaTemporaria(codigo);
        }
        return;
    }
    if (m_conf)
        m_conf->marcarFronteiraQuadro();
    despachar(tipo, codigo, ticket);
    if (m_conf)
        m_conf->marcarFronteiraQuadro();
    m_montador.reiniciar();
    TLOG(LOG_TESTE, "DEB_PACOTE:  %d %d %lld", tipo, codigo, static_cast<long long>(bytesAvailable()));
}

void tcpClient::comecarFatia()
{
    m_fatia.start();
    const qint64 inteira = qint64(m_fatiaMs) * 1000 * 1000;
    m_prazoFatiaNs = std::max(inteira / 4, inteira - turnoLaco::cpuNoPasseNs());
}

bool tcpClient::darVez()
{
    if (m_desistindo) {
        m_leitor->marcarPerdido();
        return false;
    }
    if (!m_fatia.isValid()) {
        comecarFatia();
        return true;
    }
    if (m_fatia.nsecsElapsed() < m_prazoFatiaNs)
        return true;
    if (m_lote)
        m_lote->concluir();
    // The list's slice counts in the pass it ends, so the sliced jobs that run there take
    // only what is left of it: the operator feels their sum.
    if (naPropriaPilha()) {
        // Back in the loop's own turn: what runs in the rest of it takes only what is left.
        turnoLaco::gastou(m_fatia.nsecsElapsed());
        cederAoLaco();
    } else {
        turnoLaco::levarAoPasse(m_fatia.nsecsElapsed());
        QCoreApplication::processEvents(kTurnoAninhado);
    }
    comecarFatia();
    fatiaEmCurso::recomecar();
    if (m_geracao != m_geracaoQuadro || m_desistindo) {
        TLOG(LOG_REDE, " conexão encerrada durante o quadro; o resto dele é descartado");
        m_leitor->marcarPerdido();
        return false;
    }
    if (m_lote)
        m_lote->abrir();
    return true;
}

void tcpClient::usarFonte(fonteBytes& fonte)
{
    m_fonteExterna = &fonte;
    m_montador.reiniciar();
}

void tcpClient::despachar(uint8_t tipo, uint16_t codigo, uint16_t ticket)
{
    if (tipo == 'A' || tipo == 'N' || tipo == 'E')
        m_ultimoCodigo = codigo;
    // Refusals and events are one list; an answer has the form its code's handler reads.
    if (m_cmds && (tipo == 'N' || tipo == 'E'))
        m_leitor->iniciarCorpo(formaCorpo());
    else if (m_cmds && tipo == 'A' && codigo < kCodigos)
        m_leitor->iniciarCorpo(m_cmds->formaResposta(codigo));
    m_respondePedido = m_avulsa = false;
    m_tipoQuadro = tipo;
    switch (tipo) {
    case 'A':
    case 'N':
        // An answer goes to its handler only on the connection that asked, once.
        if (m_cmds && codigo < kCodigos) {
            const respostasAguardadas::destino d = m_aguardadas.receber(codigo, ticket);
            if (d == respostasAguardadas::destino::ninguem)
                return respostaNaoPedida(tipo, codigo, ticket);
            m_respondePedido = d == respostasAguardadas::destino::pedido;
            m_avulsa = d == respostasAguardadas::destino::avulsa;
            // Its packing and what was drawn for it leave free heap behind: given back now.
            if (m_respondePedido && m_comRegistrosLongos.removeOne(ticket))
                memoriaLivre::devolver();
        }
        // A code of no request names no request's ticket: no wait takes it for its own answer.
        if (m_cmds && codigo < kCodigos) {
            const uint16_t bilhete = m_avulsa ? respostasAguardadas::kBilheteNenhum : ticket;
            if (m_avulsa)
                TLOG(LOG_REDE, " código %u sem pedido, chegado com o bilhete %u", codigo, ticket);
            m_bilheteTratado = bilhete;
            const int r = tipo == 'A' ? m_cmds->tratarResposta(this, codigo, bilhete)
                                      : m_cmds->tratarRecusa(this, codigo, bilhete);
            m_bilheteTratado = -1;
            return concluir(r, codigo, ticket, tipo == 'A' ? "PKT_ACK ok" : "PKT_NACK ok");
        }
        break;
    case 'E':
        if (recebeEventos() && codigo < comandos::kEventos)
            return concluir(m_cmds->tratarEvento(this, codigo, ticket), codigo, ticket, "PKT_EVENTO ok");
        break;
    case 'K':
        if (codigo == 0) {
            uint8_t resto = 0;
            leia(&resto, 1);
            return;
        }
        break;
    default:
        break;
    }
    tratarComandoDesconhecido(tipo);
}

// Passed over unread, in the form the dispatcher gives for the code; the message log keeps it.
void tcpClient::respostaNaoPedida(uint8_t tipo, uint16_t codigo, uint16_t ticket)
{
    const bool resposta = tipo == 'A';
    const QString descricao = comandos::descricaoComando(codigo);
    TLOG(LOG_ERRO, " %s %u (%s) com o bilhete %u, que esta conexão não pediu: descartada",
         resposta ? "resposta" : "recusa", codigo, SL1(descricao), ticket);
    if (m_leitor->passarResto() && !m_leitor->falhou()) {
        const QString texto = resposta ? tr("Uma resposta que esta conexão não pediu foi descartada: ")
                                       : tr("Uma recusa que esta conexão não pediu foi descartada: ");
        emit novoEvento(8, QVariantList{tituloRespostaNaoPedida(),
                                        texto + QStringLiteral("<br>") + descricao
                                            + QStringLiteral(" (%1)").arg(tr("bilhete %1").arg(ticket))});
    }
    concluir(0, codigo, ticket, "PKT descartado");
}

void tcpClient::concluir(int resultado, uint16_t codigo, uint16_t ticket, const char* textoOk)
{
    if (m_desistindo)
        return;  // its dispatcher or this connection is going: nothing more is said of it
    // A code of no request, taken under a waiting ticket: when its handler fails (some read
    // nothing), the rest of its body is passed over so the stream stays in step.
    if (resultado != 0 && m_avulsa && !m_leitor->falhou())
        m_leitor->passarResto();
    // A frame whose connection this client closed under its handler goes with it, unsaid.
    if (m_leitor->perdido() && m_geracaoQuadro == m_geracaoFechada) {
        TLOG(LOG_REDE, " quadro %u deixado: a conexão foi fechada pelo programa", codigo);
        return;
    }
    // A frame cut short by a closed connection is not handled, whatever the handler says. The
    // main and events connections report their loss themselves, and that is all the operator
    // hears of; a temporary one reports nothing, so there the unfinished frame is said.
    if (m_leitor->perdido()) {
        TLOG(LOG_REDE, " quadro %u interrompido: conexão perdida", codigo);
        if (state() == QAbstractSocket::ConnectedState && m_geracao == m_geracaoQuadro)
            abortarComoPerdida(textoQuadroParado(m_esperaMaximaMs, m_tipoQuadro == 'E'));
        if (m_tipo == temporaria)
            quedaTemporaria(codigo);
        return;
    }
    if (m_leitor->foraDePasso()) {
        foraDePasso();
        if (m_tipo == temporaria)
            quedaTemporaria(codigo);
        return;
    }
    // A value of the wrong width: the frame was read to its end and is not acted on; the
    // session goes on with the next one.
    if (m_leitor->recusado()) {
        TLOG(LOG_ERRO, " quadro %u recusado: parâmetro %d de largura errada", codigo, m_leitor->tagRecusada());
        naoTomado(codigo, ticket, QString::fromLatin1(regraQuadro::motivoLargura(m_leitor->tagRecusada())));
        return;
    }
    if (resultado == 0 && !m_leitor->falhou()) {
        TLOG(LOG_REDE, "%s", textoOk);
        return;
    }
    naoTomado(codigo, ticket, tituloRespostaInesperada());
}

void tcpClient::naoTomado(uint16_t codigo, uint16_t ticket, const QString& motivo)
{
    // The wait it answered says it, once (the login, a step of its chain, a report's viewer).
    if (m_respondePedido && m_cmds && m_cmds->respostaNaoLida(this, codigo, ticket, motivo))
        return;
    // No window says it: an answer to a request that could not be read is named as that.
    if (m_leitor->recusado() && m_tipoQuadro != 'E' && codigo != 0) {
        TLOG(LOG_REDE, "respostaIlegivel( ) %s", SL1(comandos::descricaoComando(codigo)));
        emit novoEvento(8, QVariantList{tituloRespostaIlegivel(), textoRespostaIlegivel(codigo)});
        return;
    }
    erroComando(codigo);
}

// No session ends with a temporary connection: its box says why it was lost, naming the
// request whose answer stopped (the main connection's loss box says the same of its own).
void tcpClient::quedaTemporaria(uint16_t codigo)
{
    const QString motivo = m_motivoQueda.isEmpty() ? tr("Conexão encerrada pelo servidor.") : m_motivoQueda;
    TLOG(LOG_REDE, "quedaTemporaria( ) %s", SL1(motivo));
    // What this connection was opened for is the request still waiting here, whatever code the
    // bytes that broke it carried.
    if (const uint16_t aguardado = m_aguardadas.codigoAguardado())
        codigo = aguardado;
    if (codigo == 0)
        return;
    emit novoEvento(8, QVariantList{tituloQuedaTemporaria(),
                                    motivo + QStringLiteral("<br>") + comandos::descricaoComando(codigo)});
}

// Bytes that do not start a frame, or lengths that run past what holds them: where the next
// frame starts is unknown, so nothing more is read. The events the service sent and got no
// answer for stay with it.
void tcpClient::foraDePasso()
{
    TLOG(LOG_ERRO, " fluxo fora de passo com os quadros; conexão abortada");
    m_leitor->marcarForaDePasso();
    // The answers to the frames read before still go: abort() drops what waits to be written.
    if (state() == QAbstractSocket::ConnectedState)
        flush();
    abortarComoPerdida(tr("O programa encerrou a conexão: o servidor enviou dados que não seguem o protocolo."));
}

void tcpClient::tratarComandoDesconhecido(uint8_t identificador)
{
    TLOG(LOG_TESTE, " XXXXXXXXXXXXXXXXXXXX bytesAvailable = %lld", static_cast<long long>(bytesAvailable()));
    TLOG(LOG_TESTE, "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX bytesAvailable = %d", identificador);
    foraDePasso();
}

void tcpClient::erroComando(uint16_t codigo)
{
    const QString descricao = comandos::descricaoComando(codigo);
    TLOG(LOG_REDE, "erroComando( ) %s", SL1(descricao));
    if (codigo == 0)
        return;
    // An event is no answer to a command: it is named as the event it is.
    if (m_tipoQuadro == 'E') {
        emit novoEvento(8, QVariantList{tituloEventoRecusado(),
                                        tr("Um evento do servidor não pôde ser lido e foi recusado: ")
                                            + QStringLiteral("<br>") + comandos::descricaoEvento(codigo)});
        return;
    }
    emit novoEvento(8, QVariantList{tituloRespostaInesperada(), textoRespostaInesperada(codigo)});
}

// ---- socket state ----

void tcpClient::displayError(QAbstractSocket::SocketError socketError)
{
    emit fecharJanelaAguardeAVD();
    emit fecharJanelaAguardeRVS();
    TLOG(LOG_REDE, "displayError() %d", static_cast<int>(socketError));
    QString texto;
    switch (socketError) {
    case QAbstractSocket::ConnectionRefusedError:
        texto = tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        // Dropped by this client: the log says why, as the loss box does.
        texto = m_motivoQueda.isEmpty() ? tr("Conexão encerrada pelo servidor.") : m_motivoQueda;
        break;
    case QAbstractSocket::HostNotFoundError:
        texto = tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
        break;
    default:
        texto = tr("O seguinte erro ocorreu: %1.").arg(errorString());
        break;
    }
    TLOG(LOG_REDE, " %s", SL1(texto));
}

void tcpClient::status(QAbstractSocket::SocketState socketState)
{
    static const char* const kEstados[] = {
        "socketState=UnconnectedState", "socketState=HostLookupState", "socketState=ConnectingState",
        "socketState=ConnectedState",   "socketState=BoundState",      "socketState=ListeningState",
        "socketState=ClosingState",
    };
    TLOG(LOG_REDE, "status()");
    if (m_tipo != temporaria || socketState == QAbstractSocket::HostLookupState
        || socketState == QAbstractSocket::ConnectingState)
        ++m_geracao;
    // A handler stopped between two arrays goes on now, to end as cut short if its frame
    // belongs to no connection any more.
    if (quadroSuspenso())
        agendarContinuacao();
    if (socketState == QAbstractSocket::UnconnectedState) {
        m_prazoQuadro->stop();
        // What the service sent before closing is still taken; a frame it left half sent is cut.
        if (!m_montador.vazio() || bytesAvailable() > 0)
            agendarContinuacao();
        m_saida.descartar();
        // A long request cut by the connection's end (a loss, the logoff) has no answer to
        // come: what it took is given back now.
        if (!m_comRegistrosLongos.isEmpty() || m_empacotando > 0) {
            m_comRegistrosLongos.clear();
            devolverMemoriaDepois();
        }
    }
    const int i = static_cast<int>(socketState);
    if (i >= 0 && i < static_cast<int>(sizeof kEstados / sizeof *kEstados))
        TLOG(LOG_REDE, "%s", kEstados[i]);
}

// Answered once an attempt. Qt's proxy engine asks again at once when the proxy refuses what it
// was given: the same user and password again would keep the connection in the proxy's
// handshake, still connecting, for its whole bound. Left unanswered, the attempt fails now.
void tcpClient::onProxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator* authenticator)
{
    if (!m_conf || !authenticator || m_conf->getProxyUsuario().isEmpty() || m_credenciaisProxy++ > 0)
        return;
    authenticator->setUser(m_conf->getProxyUsuario());
    authenticator->setPassword(m_conf->getProxySenha());
}

// ---- sender table ----

const tcpClient::remetente* tcpClient::tabelaRemetentes()
{
    static const std::array<remetente, kCodigos> tabela = [] {
        std::array<remetente, kCodigos> t;
        t.fill([](tcpClient& c, QObject* s, uint16_t cmd, uint32_t v) { return c.stub_comando(s, cmd, v); });
        // Requests reached by code: one row each.
        const struct {
            uint16_t codigo;
            remetente r;
        } reais[] = {
            {81, [](tcpClient& c, QObject* s, uint16_t, uint32_t) { c.relatorioLoginOnline(s); return 0; }},
            {82, [](tcpClient& c, QObject* s, uint16_t, uint32_t v) { c.getGrupoAtual(s, v); return 0; }},
            {90, [](tcpClient& c, QObject* s, uint16_t, uint32_t v) { c.getAcaoEmbarcadaAtual(s, v); return 0; }},
            {346, [](tcpClient& c, QObject* s, uint16_t cmd, uint32_t v) { return c.listVeiculosPanicoTeste(s, cmd, v); }},
        };
        for (const auto& r : reais)
            t[r.codigo] = r.r;
        return t;
    }();
    return tabela.data();
}

int tcpClient::stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    TLOG(LOG_REDE, " %s solicitante=%u comando = %u veioid=%u", "stub_comando()",
         static_cast<unsigned>(reinterpret_cast<quintptr>(solicitante)), comando, veioid);
    return -1;
}

void tcpClient::executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    TLOG(LOG_REDE, " > executarComando()");
    if (comando < kCodigos)
        tabelaRemetentes()[comando](*this, solicitante, comando, veioid);
}
