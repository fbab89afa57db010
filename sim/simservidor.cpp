/*
 * Plays the service's side of the protocol over local TCP connections. Bytes that arrive are
 * gathered per connection, cut into frames, recorded if configured, announced by a signal and then
 * handled by their type letter. A standing rule for the frame's code may refuse, replace, silence,
 * delay or alter the answer; otherwise it comes from a module's handler, the simulated fleet or an
 * empty body. Session number and key are created by a main login, are checked by later connections
 * and vanish when the main connection closes. A timer separately writes fleet events to the events
 * connection.
 */
#include "simservidor.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "simcodec.h"
#include "simfrota.h"
#include "simmodulo.h"

Q_LOGGING_CATEGORY(lcSim, "nelvi.sim", QtInfoMsg)

namespace {

using simCampo::texto;

constexpr uint16_t codigoLogin = 1;
constexpr uint16_t codigoTemporaria = 85;

// A frame header is five bytes: the type letter, then two each for code and ticket.
// tratarTemporaria relies on this when it reads its fields from offset 5.
QByteArray cabecalho(char tipo, uint16_t codigo, uint16_t ticket)
{
    return QByteArray(1, tipo) + simcodec::u16(codigo) + simcodec::u16(ticket);
}

// Codes after whose header the client reads nothing: those it answers with its stub, and the
// acceptances that end with their header.
bool semLeitor(uint16_t codigo)
{
    static const QSet<uint16_t> semHandler = {
        418, 436, 445, 465, 349, 366,
        0, 16, 35, 43, 83, 84, 108, 160, 161, 162, 164, 179, 199, 202, 203, 204, 234, 237, 238,
        239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256,
        270, 272, 273, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301,
        302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 318, 320, 321, 322, 323, 351,
        365, 380, 381, 406, 407, 408, 409, 456};
    return codigo > 466 || semHandler.contains(codigo);
}

// The answer with nothing in it: no arrays or an empty list, or nothing at all where the
// client reads nothing. (The two answers that count their arrays in 32 bits have rows.)
QByteArray corpoVazio(uint16_t codigo)
{
    return semLeitor(codigo) ? QByteArray() : QByteArray(1, '\0');
}

}

simConfig::simConfig()
{
    simLogin teste;
    teste.usuario = teste.login = teste.senha = QStringLiteral("teste");
    simLogin admin;
    admin.usuario = admin.login = admin.senha = QStringLiteral("admin");
    admin.administrador = true;
    logins = {teste, admin};
    // Test logins whose command rights are none, or one family's bit.
    const struct {
        const char* login;
        uint64_t permComandos;
    } restritos[] = {{"semcomandos", 0}, {"bloqueio", 0x1}, {"atuacao", 0x10}, {"modoseguro", 0x8000}};
    for (const auto& r : restritos) {
        // Each copy keeps the user and password "teste", so only the login name tells these
        // entries apart in procurarLogin.
        simLogin l = teste;
        l.login = QString::fromLatin1(r.login);
        l.permComandos = r.permComandos;
        logins << l;
    }
    // The account's administrator, to whom the IP-restriction profiles belong, and a login that
    // may only choose the vehicles of its own login.
    simLogin adm = teste;
    adm.login = QStringLiteral("adm");
    simLogin direcionamento = teste;
    direcionamento.login = QStringLiteral("direcionamento");
    direcionamento.permVisualizacao = 1ull << 24;
    logins << adm << direcionamento;
    simLogin semChat = teste;  // the service does not authorise its chat
    semChat.login = QStringLiteral("semchat");
    semChat.chat = false;
    logins << semChat;
    simLogin gerenciadora = teste;  // a managing company's operator: the service's notifications
    gerenciadora.login = QStringLiteral("gerenciadora");
    gerenciadora.gerenciadora = true;
    logins << gerenciadora;
}

simServidor::simServidor(const simConfig& cfg, QObject* parent)
    : QObject(parent), m_cfg(cfg), m_servidor(new QTcpServer(this)),
      m_frota(std::make_unique<simFrota>(cfg.veiculos, cfg.semente, cfg.ocorrenciasPendentes,
                                         QDateTime::currentDateTimeUtc(), cfg.familias, cfg.teclados)),
      m_relogioEventos(new QTimer(this))
{
    // Registering the type lets simQuadro travel as a signal argument through queued connections.
    qRegisterMetaType<simQuadro>();
    connect(m_servidor, &QTcpServer::newConnection, this, &simServidor::aceitar);
    m_relogioEventos->setInterval(20);
    connect(m_relogioEventos, &QTimer::timeout, this, &simServidor::enviarEventosPendentes);
    // The modules come last because they receive this server while it is still being built, and by
    // now the fleet, the listener and the timer exist.
    m_modulos = criarModulos(*this);
}

simServidor::~simServidor()
{
    // Aborting a socket emits disconnected, which would run encerrada and erase from m_conexoes in
    // the middle of this loop, so the signals are cut first.
    for (auto& c : m_conexoes) {
        c.socket->disconnect(this);
        c.socket->abort();
    }
}

// Only the local host can connect. Port 0 lets the system choose a free one, which porta() then
// tells.
bool simServidor::escutar(quint16 porta)
{
    if (!m_servidor->listen(QHostAddress::LocalHost, porta)) {
        qCWarning(lcSim) << "cannot listen on port" << porta << m_servidor->errorString();
        return false;
    }
    return true;
}

quint16 simServidor::porta() const { return m_servidor->serverPort(); }

QList<simQuadro> simServidor::recebidos() const { return m_recebidos; }

void simServidor::limparRecebidos() { m_recebidos.clear(); }

namespace {
// One value for the whole process, shared by the servers in it; esperarQuadro uses it when given a
// negative time.
int esperaPadraoMs = 5000;
}  // namespace

void simServidor::definirEsperaPadrao(int ms) { esperaPadraoMs = ms; }

bool simServidor::esperarQuadro(const std::function<bool(const simQuadro&)>& pred, int ms)
{
    if (ms < 0)
        ms = esperaPadraoMs;
    // A frame recorded before the call counts as found, so a caller that needs a new one must
    // clear the record first. With recording off, only frames arriving during the wait can match.
    for (const simQuadro& q : m_recebidos)
        if (pred(q))
            return true;
    // The nested loop keeps sockets and timers running while the caller waits, so handlers can run
    // inside this call. lerConexao is written to bear that.
    QEventLoop laco;
    bool achou = false;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    auto ligacao = connect(this, &simServidor::quadroRecebido, &laco, [&](const simQuadro& q) {
        if (!achou && pred(q)) {
            achou = true;
            laco.quit();
        }
    });
    limite.start(ms);
    laco.exec();
    // The lambda holds references to locals of this call, so the link must not outlive it.
    disconnect(ligacao);
    return achou;
}

// True when no delayed answer is due and no connection holds unread, half-read or unsent bytes.
// Events connections are left out, since a running stream would keep the server from ever looking
// idle.
bool simServidor::ocioso() const
{
    if (m_atrasosPendentes > 0)
        return false;
    for (const conexao& c : m_conexoes) {
        if (!c.socket || c.funcao == papel::eventos || c.socket->state() != QAbstractSocket::ConnectedState)
            continue;
        // Bytes may have reached the system without Qt having read them yet; bytesAvailable does
        // not count those, so the system is asked directly. A failed query counts as zero.
        int noSistema = 0;
        if (c.socket->socketDescriptor() >= 0 && ::ioctl(int(c.socket->socketDescriptor()), FIONREAD, &noSistema) != 0)
            noSistema = 0;
        if (!c.entrada.isEmpty() || c.socket->bytesAvailable() > 0 || c.socket->bytesToWrite() > 0 || noSistema > 0)
            return false;
    }
    return true;
}

// Compares the client's own byte counts with this side's: what it sent must have been read or be
// waiting in the socket's buffer, and what it received must equal what was written out. A port
// with no connection here counts as up to date.
bool simServidor::emDia(quint16 portaCliente, qint64 enviados, qint64 chegados) const
{
    for (const conexao& c : m_conexoes)
        if (c.socket && c.socket->peerPort() == portaCliente)
            return c.lidos + c.socket->bytesAvailable() == enviados && c.escritos == chegados;
    return true;
}

// A negative number means that there is no such connection at the moment.
int simServidor::conexaoPrincipal() const { return m_principal; }
int simServidor::conexaoEventos() const { return m_eventos; }
QList<int> simServidor::conexoes() const { return m_conexoes.keys(); }
uint16_t simServidor::sessao() const { return m_sessao; }
QByteArray simServidor::chaveSessao() const { return m_chave; }

QByteArray simServidor::lista(const QList<QPair<uint8_t, QByteArray>>& elementos)
{
    return simcodec::lista(elementos);
}

// ---- connections

void simServidor::aceitar()
{
    while (QTcpSocket* s = m_servidor->nextPendingConnection()) {
        // Ids only count up, so a late signal from a closed connection finds no entry instead of
        // hitting a newer one. The lambdas below therefore hold the id and look it up again.
        const int id = m_proximaConexao++;
        s->setParent(this);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_conexoes.insert(id, conexao{s, {}, papel::nenhum, false});
        connect(s, &QTcpSocket::readyRead, this, [this, id] { lerConexao(id); });
        connect(s, &QTcpSocket::disconnected, this, [this, id] { encerrada(id); });
        connect(s, &QTcpSocket::bytesWritten, this, [this, id](qint64 n) {
            if (auto it = m_conexoes.find(id); it != m_conexoes.end())
                it->escritos += n;
        });
        qCDebug(lcSim) << "connection" << id << "accepted";
        // Data that came in before readyRead was connected would raise no signal here, so it is
        // read at once.
        if (s->bytesAvailable() > 0)
            lerConexao(id);
    }
}

// Takes in what has arrived and handles each complete frame in the buffer, leaving an incomplete
// tail for the next call. Handling a frame can close this connection or run a nested event loop,
// so the entry is looked up again on each pass and no iterator is kept across tratar.
void simServidor::lerConexao(int id)
{
    auto it = m_conexoes.find(id);
    if (it == m_conexoes.end())
        return;
    const QByteArray chegou = it->socket->readAll();
    it->lidos += chegou.size();
    // A negative cortarEm means no cut is planned. Otherwise it counts down: with 10 set, arrivals
    // of 4 and 6 bytes leave 6 and then 0, and the connection is cut. The arrival that reaches
    // zero is not parsed.
    if (it->cortarEm >= 0 && (it->cortarEm -= chegou.size()) <= 0) {
        cortarConexao(id);
        return;
    }
    it->entrada.append(chegou);
    if (it->lendo)
        return; // the outer call goes on with what was appended
    it->lendo = true;
    for (;;) {
        it = m_conexoes.find(id);
        if (it == m_conexoes.end())
            return;
        simQuadro q;
        int usados = 0;
        QByteArray erro;
        const auto r = simLeitorQuadros::ler(it->entrada, &q, &usados, &erro);
        if (r == simLeitorQuadros::resultado::incompleto)
            break;
        if (r == simLeitorQuadros::resultado::invalido) {
            qCWarning(lcSim).noquote() << "connection" << id << "closed: malformed frame ("
                                       << QString::fromUtf8(erro) << ") starting with"
                                       << it->entrada.left(16).toHex(' ');
            // After a malformed frame there is no telling where the next one starts, so the rest
            // is dropped with the connection. The log line above must come first, as it shows the
            // buffer's start.
            it->entrada.clear();
            it->socket->abort();
            return;
        }
        // The frame leaves the buffer before it is handled, so a nested call appends behind the
        // unread rest and the frame is not read twice.
        it->entrada.remove(0, usados);
        q.conexao = id;
        // Recorded before the signal and the answer, so code reacting to either already finds the
        // frame in the record.
        if (m_cfg.gravarRecebidos)
            m_recebidos.append(q);
        emit quadroRecebido(q);
        tratar(q);
    }
    it->lendo = false;
}

void simServidor::encerrada(int id)
{
    auto it = m_conexoes.find(id);
    if (it == m_conexoes.end())
        return;
    // This runs inside the socket's own signal, so the socket may only be deleted later, from the
    // event loop.
    it->socket->deleteLater();
    m_conexoes.erase(it);
    if (id == m_principal) {
        // The session ends with its main connection.
        m_principal = -1;
        // Zero means no session: temporary connections are refused from here until another main
        // login.
        m_sessao = 0;
        m_chave.clear();
        m_usuarioSessao = nullptr;
    }
    if (id == m_eventos)
        m_eventos = -1;
    qCDebug(lcSim) << "connection" << id << "closed";
    // Emitted last, when the entry and the session state are already gone, so listeners see the
    // final state.
    emit conexaoFechada(id);
}

void simServidor::escrever(int id, const QByteArray& bytes)
{
    auto it = m_conexoes.find(id);
    if (it == m_conexoes.end()) {
        qCWarning(lcSim) << "write to unknown connection" << id;
        return;
    }
    it->socket->write(bytes);
    // Flushing hands the bytes to the system now, as far as it takes them, rather than on the next
    // turn of the event loop.
    it->socket->flush();
}

// ---- what arrives

void simServidor::tratar(const simQuadro& q)
{
    // Logins and temporary connections meet their standing rules here; requests meet theirs in
    // tratarRequisicao, after the login check. A 'K' frame is echoed with its ticket, code 0 and
    // one zero byte, and no rule applies to it.
    switch (q.tipo) {
    case 'L':
        if (!aplicarRegra(q))
            tratarLogin(q);
        break;
    case 'R':
        if (!aplicarRegra(q))
            tratarTemporaria(q);
        break;
    case 'K':
        escrever(q.conexao, cabecalho('K', 0, q.ticket) + QByteArray(1, '\0'));
        break;
    case 'C':
        tratarRequisicao(q);
        break;
    default: // event acknowledgements are only recorded
        break;
    }
}

// A login's or a temporary connection's frame is answered as such, a request as the built-in
// module answers it.
void simServidor::responderComoSempre(const simQuadro& q)
{
    if (q.tipo == 'L')
        tratarLogin(q);
    else if (q.tipo == 'R')
        tratarTemporaria(q);
    else
        responderEmbutido(q);
}

// Returns true when a rule has taken charge of the frame, even if it stays silent or answers
// later; the caller must then send nothing itself. Rules are looked up by the frame's code, and a
// non-negative comoCodigo changes the code that a refusal or scripted answer carries.
bool simServidor::aplicarRegra(const simQuadro& q)
{
    const auto it = m_regras.constFind(q.codigo);
    if (it == m_regras.constEnd())
        return false;
    const uint16_t codigo = it->comoCodigo < 0 ? q.codigo : uint16_t(it->comoCodigo);
    switch (it->tipo) {
    case regra::recusar:
        recusar(q.conexao, codigo, q.ticket, it->texto);
        break;
    case regra::responder:
        // A scripted login answer still has to give the connection a role. The first becomes the
        // main connection, and while one exists the next becomes the events connection. No login
        // entry is tied to the session, since the credentials were not looked up.
        if (q.tipo == 'L')
            aceitarLogin(q, nullptr, m_principal < 0 ? papel::principal : papel::eventos);
        responder(q.conexao, codigo, q.ticket, it->corpo(q));
        break;
    case regra::silenciar:
        break;
    case regra::antes:
        // The extra frame carries the request's own ticket and goes out ahead of the normal
        // answer.
        escrever(q.conexao, cabecalho(it->tipoAntes, codigo, q.ticket) + it->corpoAntes);
        responderEmbutido(q);
        break;
    case regra::alargar:
        // The mark must be in place before the answer is made, because responder looks it up by
        // connection and ticket.
        alargarResposta(q.conexao, q.ticket, q.codigo, it->largura, it->deLargura);
        responderComoSempre(q);
        break;
    case regra::cortar:
        // Kept until the answer is written: a module may answer later.
        m_cortar.insert(qMakePair(q.conexao, q.ticket), corte{q.codigo, it->bytes, 0});
        responderComoSempre(q);
        break;
    case regra::atrasar:
        ++m_atrasosPendentes;
        // The frame is copied into the timer's function, so changing or removing the rule during
        // the wait does not affect it. The count raised above keeps ocioso false until the answer
        // is due.
        QTimer::singleShot(it->atrasoMs, this, [this, q] {
            --m_atrasosPendentes;
            responderComoSempre(q);  // the answer it would have had at once
        });
        break;
    }
    return true;
}

// User, login and current password must all match. The result points into m_cfg.logins, and
// tratarLogin compares such pointers to tell whether it is the same login, so that list must stay
// unchanged while a session lives.
const simLogin* simServidor::procurarLogin(const simQuadro& q) const
{
    const QString usuario = texto(q, 0), login = texto(q, 1), senha = texto(q, 2);
    for (const simLogin& l : m_cfg.logins)
        if (l.usuario == usuario && l.login == login && senhaDe(l) == senha)
            return &l;
    return nullptr;
}

namespace {
// The line break keeps pairs apart that would otherwise join alike, such as "ab" with "c" and "a"
// with "bc".
QString chaveLogin(const simLogin& l) { return l.usuario + QLatin1Char('\n') + l.login; }
}

QString simServidor::senhaDe(const simLogin& l) const
{
    // A changed password overrides the configured one; the configuration itself is left as it was.
    return m_senhas.value(chaveLogin(l), l.senha);
}

void simServidor::alterarSenha(const simLogin& l, const QString& senha)
{
    m_senhas.insert(chaveLogin(l), senha);
}

void simServidor::tratarLogin(const simQuadro& q)
{
    const simLogin* quem = procurarLogin(q);
    if (!quem) {
        qCInfo(lcSim).noquote() << "connection" << q.conexao << "login refused for" << texto(q, 1);
        recusar(q.conexao, codigoLogin, q.ticket, QStringLiteral("Usuário ou senha inválidos"));
        return;
    }
    // The element tagged 4 names the session to join. Absent or 0 asks for a new session as its
    // main connection; the current session's number, with the same login that opened it, makes
    // this the events connection. Another number is refused.
    const int i = q.tags.indexOf(4);
    const uint16_t pedido = i < 0 ? 0 : uint16_t(simcodec::numero(q.elementos[i]));
    if (pedido == 0) {
        aceitarLogin(q, quem, papel::principal);
    } else if (pedido == m_sessao && quem == m_usuarioSessao) {
        aceitarLogin(q, quem, papel::eventos);
    } else {
        recusar(q.conexao, codigoLogin, q.ticket, QStringLiteral("Sessão inválida"));
        return;
    }
    const simLogin& l = *quem;
    // Built only after aceitarLogin, which for a main login has just drawn the session number and
    // key sent here. An events login gets the existing ones back.
    const QByteArray corpo = simcodec::construtor()
                                 .u16(m_sessao)
                                 .texto(m_cfg.mensagemLogin.contains(QLatin1String("%1"))
                                            ? m_cfg.mensagemLogin.arg(l.usuario)
                                            : m_cfg.mensagemLogin)
                                 .u64(l.permVisualizacao)
                                 .u64(l.permComandos)
                                 .u64(l.permEspecial)
                                 .u32(m_cfg.classeServidor)
                                 .u32(m_cfg.classeLocal)
                                 .valor(m_chave)
                                 .bytes();
    responder(q.conexao, codigoLogin, q.ticket, corpo);
}

// Gives the connection its role. A main login also starts a new session and replaces the previous
// number and key, so temporary connections still using the old ones are refused; an events login
// only records where events go.
void simServidor::aceitarLogin(const simQuadro& q, const simLogin* quem, papel funcao)
{
    auto it = m_conexoes.find(q.conexao);
    if (it == m_conexoes.end())
        return;
    it->funcao = funcao;
    if (funcao == papel::principal) {
        m_principal = q.conexao;
        m_usuarioSessao = quem;
        auto* rnd = QRandomGenerator::system();
        // The upper bound is exclusive, so the number lies from 1 to 65535 and 0 stays free to
        // mean no session.
        m_sessao = uint16_t(rnd->bounded(1, 65536));
        m_chave.resize(16);
        for (int k = 0; k < 16; ++k)
            m_chave[k] = char(rnd->bounded(256));
    } else if (funcao == papel::eventos) {
        m_eventos = q.conexao;
    }
    qCInfo(lcSim).noquote() << "connection" << q.conexao << "logged in as"
                            << (funcao == papel::principal ? "main" : "events")
                            << (quem ? quem->login : QString());
}

void simServidor::tratarTemporaria(const simQuadro& q)
{
    // After the five-byte header come the session number, in bytes 5 and 6, and the 16-byte key,
    // in bytes 7 to 22.
    const uint16_t sessao = uint16_t(simcodec::numero(q.bytes.mid(5, 2)));
    const QByteArray chave = q.bytes.mid(7, 16);
    // The test for 0 matters because without a session the stored key is empty: a frame with
    // number 0 and no key bytes would equal that cleared state.
    if (m_sessao == 0 || sessao != m_sessao || chave != m_chave) {
        recusar(q.conexao, codigoTemporaria, q.ticket, QStringLiteral("Sessão inválida"));
        return;
    }
    auto it = m_conexoes.find(q.conexao);
    if (it != m_conexoes.end())
        it->funcao = papel::temporaria;
    responder(q.conexao, codigoTemporaria, q.ticket, QByteArray());
}

void simServidor::tratarRequisicao(const simQuadro& q)
{
    const auto it = m_conexoes.constFind(q.conexao);
    // Comes before the rules, so a scripted answer does not reach a connection that has not logged
    // in. Having any role is enough, main, events or temporary.
    if (m_cfg.exigirLogin && it != m_conexoes.constEnd() && it->funcao == papel::nenhum) {
        recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Sessão não autenticada"));
        return;
    }
    if (aplicarRegra(q))
        return;
    responderEmbutido(q);
}

void simServidor::registrarResposta(uint16_t codigo, tratadorSim tratador)
{
    // The later handler replaces the earlier one; the code is noted in m_repetidos so the clash
    // can be found afterwards.
    if (m_respostas.contains(codigo)) {
        qCWarning(lcSim) << "two answers registered for code" << codigo;
        m_repetidos << codigo;
    }
    m_respostas.insert(codigo, std::move(tratador));
}

// Tries a module's handler first, then the fleet's tables, then an empty body. A handler has to
// send its own answer, at once or later; nothing is sent for it here.
void simServidor::responderEmbutido(const simQuadro& q)
{
    const auto r = m_respostas.constFind(q.codigo);
    if (r != m_respostas.constEnd()) {
        (*r)(q);
        return;
    }
    QByteArray corpo;
    if (!respostaEmbutida(q, &corpo))
        corpo = corpoVazio(q.codigo);
    responder(q.conexao, q.codigo, q.ticket, corpo);
}

// Returns false for a code without a fleet answer and leaves corpo untouched, so the caller can
// fill in the empty one.
bool simServidor::respostaEmbutida(const simQuadro& q, QByteArray* corpo) const
{
    using simcodec::construtor;
    const simFrota& f = *m_frota;
    switch (q.codigo) {
    case 4: case 368: *corpo = f.respostaClientes(); break;
    case 5: *corpo = f.respostaVeiculos(); break;
    case 6: *corpo = f.respostaPosicoes(); break;
    case 8: *corpo = f.respostaAtuadores(); break;
    case 42: *corpo = f.respostaOcorrencias(); break;
    case 317: *corpo = f.respostaMotoristas(); break;
    case 421: *corpo = f.respostaIdiomas(); break;
    case 129: *corpo = simFrota::respostaGruposComando(); break;
    case 79: *corpo = simFrota::respostaMensagensTeclado(simFrota::mensagensTD40()); break;
    case 113: *corpo = simFrota::respostaMensagensTeclado(simFrota::mensagensTMCD()); break;
    case 405: {
        // The element tagged 2 names the vehicle. If it is absent or 0, the answer is an empty set
        // of arrays rather than the whole fleet's occurrences.
        const int i = q.tags.indexOf(2);
        const uint32_t veiculo = i < 0 ? 0 : uint32_t(simcodec::numero(q.elementos[i]));
        *corpo = veiculo ? f.respostaOcorrencias(veiculo) : simcodec::respostaArrays({});
        break;
    }
    default:
        return false;
    }
    return true;
}

// ---- event stream

const simFrota& simServidor::frota() const { return *m_frota; }
simFrota& simServidor::frota() { return *m_frota; }

int simServidor::eventosEnviados() const { return m_eventosEnviados; }

void simServidor::iniciarEventos(int porSegundo)
{
    if (porSegundo <= 0) {
        pararEventos();
        return;
    }
    // A rate of 50 a second is 0.05 per millisecond, which makes one event for each 20 ms tick.
    m_eventosPorMs = porSegundo / 1000.0;
    m_filaInundacao = 0;
    m_eventosDevidos = 0;
    // Starts the clock now; otherwise the first tick would also send events for the time before
    // the start.
    m_ultimoTique = QDateTime::currentMSecsSinceEpoch();
    m_relogioEventos->start(20);
}

void simServidor::inundarEventos(int bytesNaFila)
{
    // A value above 0 switches enviarEventosPendentes from the timed rate to topping up the
    // socket's unsent bytes to this amount, checked every 2 ms.
    m_filaInundacao = qMax(1, bytesNaFila);
    m_eventosDevidos = 0;
    m_relogioEventos->start(2);
}

void simServidor::pararEventos()
{
    m_relogioEventos->stop();
    m_filaInundacao = 0;
}

void simServidor::enviarEventosPendentes()
{
    const qint64 agoraMs = QDateTime::currentMSecsSinceEpoch();
    // Elapsed time, not the number of ticks, sets how many events are due, so a late tick catches
    // up. The fraction is carried over: at 30 a second a 20 ms tick adds 0.6, so the first sends
    // none, and the second reaches 1.2, sends one and keeps 0.2.
    m_eventosDevidos += double(agoraMs - m_ultimoTique) * m_eventosPorMs;
    m_ultimoTique = agoraMs;
    int n = int(m_eventosDevidos);
    m_eventosDevidos -= n;
    const auto destino = m_conexoes.constFind(m_eventos);
    // The events due were already deducted above, so those falling in a time without an events
    // connection are dropped, not saved up for the next one.
    if (m_eventos < 0 || destino == m_conexoes.constEnd() || m_frota->veiculos().isEmpty())
        return;
    qint64 falta = 0;
    if (m_filaInundacao > 0) {
        falta = m_filaInundacao - destino->socket->bytesToWrite();
        // When flooding, the count is in effect unlimited and the batch size ends the loop. With
        // 1000 wanted and 300 still unsent, events are added until the batch holds at least 700
        // bytes.
        n = falta > 0 ? 1 << 30 : 0;
    }
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // Tickets are 16 bits wide and wrap from 65535 to 0, so the first is computed in the same
    // width as the counter.
    const uint16_t primeiro = uint16_t(m_ticketEvento + 1);
    QByteArray lote;
    int escritos = 0;
    for (; escritos < n; ++escritos) {
        if (m_filaInundacao > 0 && lote.size() >= falta)
            break;
        const int i = m_frota->sorteio().ate(m_frota->veiculos().size());
        const uint16_t ticket = ++m_ticketEvento;
        // The draw chooses the kind: below ocorrenciasPorDez it makes a new occurrence, sent as
        // event 6, otherwise the vehicle moves and its position goes out as event 5.
        if (m_frota->sorteio().ate(10) < m_cfg.ocorrenciasPorDez)
            lote += cabecalho('E', 6, ticket) + simFrota::eventoOcorrencia(m_frota->novaOcorrencia(i, agora));
        else
            lote += cabecalho('E', 5, ticket) + simFrota::linhaPosicao(m_frota->mover(i, agora));
    }
    if (!lote.isEmpty()) {
        // The whole batch goes out in one write, and the signal then gives its first ticket and
        // its number of events.
        escrever(m_eventos, lote);
        m_eventosEnviados += escritos;
        emit eventosEscritos(primeiro, escritos);
    }
}

// ---- scripted traffic

void simServidor::enviarBruto(int conexao, const QByteArray& bytes) { escrever(conexao, bytes); }

void simServidor::enviarFatiado(int conexao, const QByteArray& bytes, int tamanho, int intervaloMs)
{
    auto it = m_conexoes.find(conexao);
    if (it == m_conexoes.end() || tamanho <= 0)
        return;
    // The socket may be deleted before the last slice is due; the guarded pointer then turns null
    // and the slice is dropped.
    QPointer<QTcpSocket> s = it->socket;
    // Ten bytes in slices of 4 go out as 4, 4 and 2 bytes, after 0, 1 and 2 intervals.
    for (int pos = 0, n = 0; pos < bytes.size(); pos += tamanho, ++n) {
        const QByteArray fatia = bytes.mid(pos, tamanho);
        QTimer::singleShot(n * intervaloMs, this, [s, fatia] {
            if (s && s->state() == QAbstractSocket::ConnectedState) {
                s->write(fatia);
                s->flush();
            }
        });
    }
}

void simServidor::responder(int conexao, uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
{
    // A mark set by a cut rule is used up by the first answer with its connection and ticket. With
    // a limit of 3 bytes the client gets the type letter and the code, but no ticket.
    if (const auto c = m_cortar.find(qMakePair(conexao, ticket)); c != m_cortar.end()) {
        // Copied because erasing the mark invalidates the iterator.
        corte feito = c.value();
        m_cortar.erase(c);
        const QByteArray inteira = cabecalho('A', codigo, ticket) + corpo;
        feito.tamanho = int(inteira.size());
        m_cortes << feito;
        if (!feito.cortou())
            emit corteSemEfeito(feito.pedido, feito.bytes, feito.tamanho);
        escrever(conexao, inteira.left(feito.bytes));
        return;
    }
    const auto a = m_alargar.find(qMakePair(conexao, ticket));
    if (a == m_alargar.end()) {
        escrever(conexao, cabecalho('A', codigo, ticket) + corpo);
        return;
    }
    bool feito = false;
    // Only an answer in which the number was really widened is added to m_alargadas; otherwise the
    // body goes out and the request is not listed.
    const QByteArray alargado = simcodec::alargarNumero(corpo, a->largura, a->deLargura, &feito);
    if (feito)
        m_alargadas << a->pedido;
    m_alargar.erase(a);
    escrever(conexao, cabecalho('A', codigo, ticket) + alargado);
}

void simServidor::recusar(int conexao, uint16_t codigo, uint16_t ticket, const QString& texto)
{
    // A refusal uses up the ticket, so its marks go too; left behind, they would alter a later
    // answer that reuses the same ticket on this connection.
    m_alargar.remove(qMakePair(conexao, ticket));
    m_cortar.remove(qMakePair(conexao, ticket));
    escrever(conexao, cabecalho('N', codigo, ticket) + simcodec::construtor().texto(texto).bytes());
}

void simServidor::enviarEvento(int conexao, uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
{
    escrever(conexao, cabecalho('E', codigo, ticket) + corpo);
}

uint16_t simServidor::enviarEventoSessao(uint16_t codigo, const QByteArray& corpo)
{
    if (m_eventos < 0)
        return 0;
    // Draws from the same counter as the timed stream, so single events and batches share one run
    // of tickets.
    const uint16_t ticket = ++m_ticketEvento;
    enviarEvento(m_eventos, codigo, ticket, corpo);
    return ticket;
}

void simServidor::fecharConexao(int conexao)
{
    auto it = m_conexoes.find(conexao);
    // Closes in order: bytes still waiting to be written are sent first, unlike in cortarConexao.
    if (it != m_conexoes.end())
        it->socket->disconnectFromHost();
}

void simServidor::cortarConexao(int conexao)
{
    auto it = m_conexoes.find(conexao);
    if (it == m_conexoes.end())
        return;
    // No lingering: the close sends a reset instead of the orderly end.
    const linger nenhum{1, 0};
    ::setsockopt(int(it->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &nenhum, sizeof nenhum);
    // Aborting emits disconnected, and encerrada then erases this entry, so the iterator must not
    // be used after the next line. lerConexao returns straight after this call for the same
    // reason.
    it->entrada.clear();
    it->socket->abort();
}

void simServidor::cortarAposReceber(int conexao, qint64 bytes)
{
    auto it = m_conexoes.find(conexao);
    // Counts from the bytes that arrive after this call. The minimum of 1 keeps the value out of
    // the negative range, which lerConexao reads as no cut.
    if (it != m_conexoes.end())
        it->cortarEm = qMax<qint64>(bytes, 1);
}

// ---- standing rules

void simServidor::roteiroRecusar(uint16_t codigo, const QString& texto, int comoCodigo)
{
    // There is one rule per code: setting another, of whatever kind, replaces it. It stays in
    // force for each matching frame until it is replaced or removed.
    m_regras.insert(codigo, regra{regra::recusar, texto, {}, 0, comoCodigo});
}

void simServidor::roteiroResponder(uint16_t codigo, std::function<QByteArray(const simQuadro&)> corpo,
                                   int comoCodigo)
{
    m_regras.insert(codigo, regra{regra::responder, {}, std::move(corpo), 0, comoCodigo});
}

void simServidor::roteiroSilenciar(uint16_t codigo)
{
    // The frame is still recorded and announced; only the answer is left out.
    m_regras.insert(codigo, regra{regra::silenciar, {}, {}, 0});
}

void simServidor::roteiroAtrasar(uint16_t codigo, int ms)
{
    m_regras.insert(codigo, regra{regra::atrasar, {}, {}, ms});
}

void simServidor::roteiroAntes(uint16_t codigo, char tipo, uint16_t comoCodigo, const QByteArray& corpo)
{
    regra r{regra::antes, {}, {}, 0, comoCodigo};
    r.tipoAntes = tipo;
    r.corpoAntes = corpo;
    m_regras.insert(codigo, r);
}

void simServidor::roteiroAlargar(uint16_t codigo, int largura, int deLargura)
{
    regra r{regra::alargar, {}, {}, 0};
    r.largura = largura;
    r.deLargura = deLargura;
    m_regras.insert(codigo, r);
}

void simServidor::roteiroCortar(uint16_t codigo, int bytes)
{
    regra r{regra::cortar, {}, {}, 0};
    // At least one byte of the answer goes out, even for a limit of zero or less.
    r.bytes = qMax(1, bytes);
    m_regras.insert(codigo, r);
}

void simServidor::alargarResposta(int conexao, uint16_t ticket, uint16_t pedido, int largura, int deLargura)
{
    // Marks a single answer, and a second call for the same connection and ticket replaces the
    // first. It has to come before responder runs for that ticket.
    m_alargar.insert(qMakePair(conexao, ticket), alargamento{pedido, largura, deLargura});
}

// Affects frames still to come: cut or widening marks already set and answers already delayed stay
// as they are.
void simServidor::roteiroLimpar(uint16_t codigo) { m_regras.remove(codigo); }
