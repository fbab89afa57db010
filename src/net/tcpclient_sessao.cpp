// The main connection's session and load requests that do more than send one frame, and the
// wiring through which the dispatcher's login-chain answers start the next request.
#include <QDateTime>
#include <cstring>

#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "dispatch/comandos.h"
#include "net/montadorlista.h"
#include "net/tcpclient.h"

// Runs the load after login as a chain: each answer the dispatcher signals starts the next
// request, from getClientes() through getAtuadores(), getVeiculos(), getLastVeiculos() and
// getOcorrenciasPendentes() to getRelatorios2(). The reference points start from the same signal
// as the customers, and no later step waits for them. Where the configuration skips a load, the
// method calls getRelatorios2() itself. The requests go through requisitar(), except report(),
// which fills its own frame and hands it to enviar().
#define TLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {
// A text that passes through a fixed buffer of `tamanho` bytes with its terminator.
QByteArray latin1Cortado(const QString& s, int tamanho)
{
    // A size of 512 leaves at most 511 bytes. Latin-1 spends one byte on each character, so the
    // cut never splits one.
    return s.toLatin1().left(tamanho - 1);
}
}  // namespace

// Because `logado` reaches two requests, the customers go out before the reference points.
void tcpClient::ligarCadeiaLogin()
{
    // Wire this once per connection object: connect() accepts duplicates by default, so a second
    // call would make each answer send its next request twice.
    connect(m_cmds, &comandos::logado, this, &tcpClient::getClientes);
    connect(m_cmds, &comandos::loginClientesOk, this, &tcpClient::getAtuadores);
    connect(m_cmds, &comandos::loginAtuadoresOk, this, &tcpClient::getVeiculos);
    connect(m_cmds, &comandos::logado, this, &tcpClient::getPontosReferencia);
    connect(m_cmds, &comandos::loginVeiculosOk, this, &tcpClient::getLastVeiculos);
    connect(m_cmds, &comandos::loginLastVeiculosOk, this, &tcpClient::getOcorrenciasPendentes);
    connect(m_cmds, &comandos::loginOcorrenciasPendentesOk, this, &tcpClient::getRelatorios2);
    // From here on the requests stand beside the chain: each waits for its own signal, and no step
    // above depends on them.
    connect(m_cmds, &comandos::loginAutorizacaoChat, this, &tcpClient::getAutorizacaoChat);
    connect(m_cmds, &comandos::loginIsGerenciadora, this, &tcpClient::isLoginGerenciadora);
    connect(m_cmds, &comandos::getMotoristas, this, &tcpClient::getMotoristas);
    connect(m_cmds, &comandos::getListaIdiomas, this, &tcpClient::getListaIdiomas);
    connect(m_cmds, &comandos::getUserConfigs, this, &tcpClient::getUserConfigs);
    connect(m_cmds, &comandos::getTokenVideoOcorrencia, this, &tcpClient::getTokenVideoOcorrencia);
}

void tcpClient::getClientes(QObject* solicitante)
{
    emit disableUpdateGrid();
    requisitar({"getClientes", 368, "0", 0, true}, solicitante, QVariant(), {0});
}

// An administrator-mode login loads neither the last positions nor the pending occurrences.
void tcpClient::getLastVeiculos(QObject* solicitante)
{
    // With no request sent, loginLastVeiculosOk does not come to start the occurrences, nor their
    // answer to start getRelatorios2(). The direct call keeps the chain moving, and it passes over
    // getOcorrenciasPendentes() whatever that method's own setting says.
    if (m_conf->getLoginAdministrador()) {
        perfilLogin::instancia().registrar(QStringLiteral("tcp.getLastVeiculos.skip"),
                                           QStringLiteral("admin=1"));
        getRelatorios2(solicitante);
        return;
    }
    requisitar({"getLastVeiculos", 6, "0", 0, true}, solicitante, QVariant(), {0});
}

// The window of pending occurrences ends now, on the service's clock, and starts `horas` hours
// back.
void tcpClient::getOcorrenciasPendentes(QObject* solicitante)
{
    // The step after this one normally waits for loginOcorrenciasPendentesOk, so a skipped load
    // has to start it here.
    if (!m_conf->getCarregarOcorrencias()) {
        perfilLogin::instancia().registrar(QStringLiteral("tcp.getOcorrenciasPendentes.skip"),
                                           QStringLiteral("load_occurrences=0"));
        getRelatorios2(solicitante);
        return;
    }
    const uint32_t ordem = m_conf->getOrdemFiltro();
    const int32_t quantidade = m_conf->getNumOcorrencias();
    const int32_t horas = m_conf->getHorasOcorrencias();
    const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // The clock is read once, so both ends of the window belong to the same instant: 24 hours put
    // the start exactly 86,400 seconds before the end. The hours are widened to 64 bits before the
    // multiplication, since 596,524 hours or more would overflow 32 bits in seconds.
    const QDateTime fim = agoraNoServico();
    const QDateTime inicio = fim.addSecs(-static_cast<qint64>(horas) * 3600);
    pedido p{"getOcorrenciasPendentes", 42, "UUss", 0, true};
    p.detalheInicio = QStringLiteral("load_occurrences=1");
    p.detalheEnvio = QStringLiteral("direction=%1 limit=%2 hours=%3").arg(ordem).arg(quantidade).arg(horas);
    requisitar(p, solicitante, QVariant(),
               {ordem, quantidade, inicio.toString(formato), fim.toString(formato)});
}

void tcpClient::getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid)
{
    // Uses the same order and limit as the login's load, but for one vehicle, with no time window
    // and without asking whether occurrences are to be loaded.
    requisitar({"getOcoPendVeiooid", 405, "UUU"}, solicitante, QVariant(),
               {m_conf->getOrdemFiltro(), m_conf->getNumOcorrencias(), mveioid});
}

void tcpClient::logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin,
                              uint32_t logdcomando, uint32_t logdevento, QString logddt_desconexao,
                              uint8_t logdmotivo, QString logdiplocal)
{
    // Only the disconnection time is cut, to 511 bytes; the other texts go whole.
    requisitar({"logDesconexao", 258, "ssUUsus"}, solicitante, QVariant(),
               {logdusuario, logdlogin, logdcomando, logdevento,
                latin1Cortado(logddt_desconexao, 512), logdmotivo, logdiplocal});
}

// Flushed at once: the connection is about to close.
void tcpClient::registraLogout(QObject* solicitante)
{
    requisitar({"registraLogout", 271, "0"}, solicitante, QVariant(), {0});
    flush();
}

void tcpClient::setUserConfigs(QObject* solicitante)
{
    const configUsuario& cfg = configUsuario::instancia();
    // The values come from the shared user configuration, so a change must be stored there before
    // this is called. The time zone keeps at most 127 bytes.
    requisitar({"setUserConfigs", 423, "Hs"}, solicitante, QVariant(),
               {cfg.idiomaParaServico(), latin1Cortado(cfg.getTimeZone(), 128)});
}

void tcpClient::getTokenVideoOcorrencia(QObject* solicitante)
{
    const int ticket = requisitar({"getTokenVideoOcorrencia", 466, "0"}, solicitante, QVariant(), {0});
    TLOG(LOG_REDE, " enviando comando=%u ticket=%d", 466u, ticket);
}

void tcpClient::enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade,
                                      QString acaoRealizada)
{
    // Without an e-mail login the action is only logged: nothing is sent, and the requester gets
    // no answer.
    if (!m_conf->isLoginEmail()) {
        TLOG(LOG_REDE, " > enviarRastreabilidade()");
        return;
    }
    requisitar({"enviarRastreabilidade", 449, "Us"}, solicitante, 0, {funcionalidade, acaoRealizada});
}

void tcpClient::report(QObject* solicitante)
{
    TLOG(LOG_REDE, " > report()");
    constexpr uint16_t kCodigo = 85;
    // The frame is 1 byte of type, then code, ticket and process id at 2 bytes each, then the
    // session key from offset 7. The key must be a 16-byte array, as 7 + 16 fills the 23 bytes
    // exactly.
    uint8_t quadro[23];
    quadro[0] = 'R';
    montadorLista::escreverU16(quadro + 1, kCodigo);
    const uint16_t ticket = m_conf->novoComando(kCodigo, QVariant(), solicitante);
    montadorLista::escreverU16(quadro + 3, ticket);
    // Recorded before the frame is sent, so that no answer can come ahead of its expectation.
    m_aguardadas.autenticacao(kCodigo, ticket);  // answered under its ticket, or refused as a login
    montadorLista::escreverU16(quadro + 5, m_conf->getPid());
    std::memcpy(quadro + 7, m_conf->chaveSessao, sizeof m_conf->chaveSessao);
    enviar(reinterpret_cast<const char*>(quadro), sizeof quadro);
}

void tcpClient::getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom,
                              int largura, int altura)
{
    // The user name is converted to UTF-8 here because a QString passed directly would go out as
    // Latin-1.
    requisitar({"getMapaImagem", 386, "ddLUUs"}, solicitante, QVariant(),
               {latitude, longitude, zoom, largura, altura, valorParametro::utf8(m_conf->getUsuario())});
}
