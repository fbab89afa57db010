/*
 * Keeps what a session shares between the windows and the server link, such as command tickets,
 * the video token and received images. A request is registered with novoComando, and the ticket it
 * returns later lets the handler of the answer recover the request's data and requester through
 * getComando. Requests made on others' behalf leave as signals, and so do the notices of their
 * answers, so the hub needs no knowledge of who is connected.
 */
#include "core/cliconf.h"
#include "core/porteiropedidos.h"
#include "platform/proxysessao.h"
#include "store/dadosatuador.h"

#include <QPixmap>

#include "base/sdebug.h"
#include "core/tiposmeta.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/areatrabalho.h"
#include "platform/tocadorsom.h"
#include "store/dadoscliente.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

// Defined here so that the header needs only a forward declaration of QPixmap. Each vehicle id
// maps to its image and the date text that came with it.
struct cliConf::imagensVeiculos {
    QHash<uint32_t, QPair<QPixmap, QString>> porVeiculo;
};

// Members are built in the order the header declares them, not the order written here:
// m_apresentador must stay declared before m_adiado, which receives its raw pointer.
cliConf::cliConf(QObject* parent)
    : QObject(parent), m_apresentador(std::make_unique<apresentador>()),
      m_adiado(std::make_unique<apresentadorAdiado>(m_apresentador.get())),
      m_areaTrabalho(std::make_unique<areaTrabalho>()),
      m_imagens(std::make_unique<imagensVeiculos>())
{
    registrarTiposMeta();
    SLOG(LOG_TESTE, " %s\n", "> Criando objeto");
}

cliConf::~cliConf()
{
    SLOG(LOG_ES, " %s\n", "> Destruindo objeto");
    blockSignals(true);  // no one is told of a store that goes with the hub
    finalizarBd();
}

apresentador& cliConf::getApresentador() const
{
    // Callers get the deferring wrapper, not the presenter itself, so a reference they hold stays
    // valid when setApresentador swaps the one behind it.
    return *m_adiado;
}

void cliConf::setApresentador(std::unique_ptr<apresentador> a)
{
    if (!a)
        return;
    m_apresentador = std::move(a);
    // Must directly follow the assignment, which destroys the old presenter while the wrapper
    // still has its pointer.
    m_adiado->setAlvo(m_apresentador.get());
}

void cliConf::setAreaTrabalho(std::unique_ptr<areaTrabalho> a)
{
    if (a)
        m_areaTrabalho = std::move(a);
}

QString cliConf::traduzir(const QString& texto)
{
    // The lookup key is the run-time text itself; a text without a translation comes back
    // unchanged.
    return tr(texto.toUtf8().constData());
}

QString cliConf::traduzirAcaoPonto(const QString& nome)
{
    // The literals are repeated inside tr() so that Qt's extraction tool finds them; it cannot see
    // text passed in a variable.
    if (nome == QLatin1String("PONTO PARADA NO CLIENTE"))
        return tr("PONTO PARADA NO CLIENTE");
    if (nome == QLatin1String("PONTO DE CHECAGEM"))
        return tr("PONTO DE CHECAGEM");
    return nome;
}

void cliConf::setTimeZone(const QTimeZone& tz)
{
    if (tz.isValid())
        m_timeZone = tz;
    else if (QTimeZone::systemTimeZone().isValid())
        m_timeZone = QTimeZone::systemTimeZone();
    else
        m_timeZone = QTimeZone::utc();
}

void cliConf::setPorta(const QString& texto)
{
    bool ok = false;
    const uint valor = texto.toUInt(&ok, 10);
    // "8515" gives 8515, while "70000", "abc" and an empty text give 0.
    m_porta = (ok && valor <= 65535) ? static_cast<uint16_t>(valor) : 0;
}

uint16_t cliConf::novoComando(int32_t comando, QVariant dados, QObject* solicitante)
{
    // A ticket is the command's index in the list, so the highest is 65534 and the next request
    // empties the list and takes 0. proximoTicket predicts this with the same limit: change both
    // together.
    if (m_comandos.size() >= 65535) {
        SLOG(LOG_TESTE, " %s\n", "Zerando ticket");
        m_comandos.clear();
    }
    const auto ticket = static_cast<uint16_t>(m_comandos.size());
    m_comandos.append(stComando(comando, ticket, dados, solicitante));
    return ticket;
}

void cliConf::avisarEnvio(uint16_t ticket, qint64 enviados, qint64 total)
{
    // An empty request (0 of 0) counts as sent whole.
    if (enviados >= total)
        emit pedidoEnviado(ticket);
    else
        emit pedidoEnviando(ticket, enviados, total);
}

stComando cliConf::getComando(uint16_t ticket)
{
    SLOG(LOG_ES, "cliConf::getComando()");
    // An unknown ticket, or one from before the list was emptied and not yet reissued, yields a
    // default command instead of an out-of-range read.
    if (ticket >= m_comandos.size())
        return stComando();
    // A copy: replacing its requester below leaves the stored command as it was.
    stComando c = m_comandos.at(ticket);
    // A window closed while it waited: its answer reaches none of its slots.
    if (porteiroPedidos* p = porteiroPedidos::de(this); p && p->descartado(ticket))
        c.solicitante = p->semDestino();
    return c;
}

void cliConf::setTokenVideo(const QString& token, const QString& tipo, uint32_t expira,
                            const QString& endpoint)
{
    m_tokenVideo = token;
    m_tipoTokenVideo = tipo;
    m_expiraTokenVideo = expira;
    m_endpointVideo = endpoint;
    // Stamped on arrival because tokenVideoExpirado counts a lifetime from this moment.
    m_recebidoTokenVideo = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    emit sigVideoTokenAtualizado();
}

void cliConf::recusarTokenVideo(const QString& texto)
{
    emit sigTokenVideoRecusado(texto);
}

void cliConf::setVeiImagem(uint32_t veioid, const QPixmap& imagem, const QString& data)
{
    SLOG(LOG_ES, " %s\n", " setVeiImagem()");
    SLOG(LOG_ES, " %s\n", m_imagens->porVeiculo.contains(veioid) ? " atualizando" : " nova");
    m_imagens->porVeiculo.insert(veioid, qMakePair(imagem, data));
}

void cliConf::setFotoMotoristaRecebida(uint16_t ticket, const QByteArray& bytes)
{
    m_ticketFotoMotorista = ticket;
    m_fotoMotorista = bytes;
}

QByteArray cliConf::getFotoMotoristaRecebida(uint16_t ticket) const
{
    // An answer to another request must not pass off its driver's photo as this one's, so a
    // different ticket gets empty bytes. Before a photo is stored, ticket 0 matches but the bytes
    // are empty too.
    return ticket == m_ticketFotoMotorista ? m_fotoMotorista : QByteArray();
}

void cliConf::limparImagensVeiculos()
{
    m_imagens->porVeiculo.clear();
}

QPixmap cliConf::getVeiImagem(uint32_t veioid) const
{
    SLOG(LOG_ES, " %s\n", " getVeiImagem()");
    const auto it = m_imagens->porVeiculo.constFind(veioid);
    SLOG(LOG_ES, " %s\n", it == m_imagens->porVeiculo.constEnd() ? " nao achou" : " achou");
    return it == m_imagens->porVeiculo.constEnd() ? QPixmap() : it->first;
}

QString cliConf::getVeiImagemData(uint32_t veioid) const
{
    SLOG(LOG_ES, " %s\n", " getVeiImagemData()");
    const auto it = m_imagens->porVeiculo.constFind(veioid);
    SLOG(LOG_ES, " %s\n", it == m_imagens->porVeiculo.constEnd() ? " nao achou" : " achou");
    return it == m_imagens->porVeiculo.constEnd() ? QString() : it->second;
}

// From 1,000,000,000 on the expiry is an absolute time, below it a lifetime in seconds.
bool cliConf::tokenVideoExpirado() const
{
    // Without a token or an expiry the answer is "expired", which makes the caller ask for a new
    // one.
    if (m_tokenVideo.isEmpty() || m_expiraTokenVideo == 0)
        return true;
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    if (m_expiraTokenVideo >= 1000000000u)
        return agora >= static_cast<qint64>(m_expiraTokenVideo);
    if (m_recebidoTokenVideo == 0)
        return true;
    // A lifetime of 3600 received at 1,700,000,000 expires at 1,700,003,600. The sum is made in 64
    // bits, so a large lifetime cannot wrap around.
    return agora >= static_cast<qint64>(m_recebidoTokenVideo) + m_expiraTokenVideo;
}

void cliConf::solicitarDispositivosInibidos(uint32_t veioid)
{
    // The hub names itself as requester, which is how getDispositivosInibidosOk later recognises
    // the answer.
    emit sigGetDispositivosInibidos(this, veioid);
}

void cliConf::getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg)
{
    SLOG(LOG_TESTE, " > getDispositivosInibidosOk()");
    const stComando c = getComando(nrTicket);
    // Answers to other requesters' queries stop here, so they do not open the vehicle window. For
    // the hub's own, the command's data is read as the vehicle id.
    if (c.solicitante != this)
        return;
    SLOG(LOG_TESTE, " continuando");
    emit sigMostrarVeiculo(c.dados.toUInt(), lstatg);
}

void cliConf::solicitarLogins(QObject* solicitante)
{
    emit getLogins(solicitante);
}

void cliConf::solicitarGrupoVeiculos(QObject* solicitante)
{
    emit carregarGrupoVeiculos(solicitante, 1);
}

void cliConf::emit_getLoginsOk(uint16_t nrTicket)
{
    emit getLoginsOk(nrTicket);
}

void cliConf::emit_carregarGrupoVeiculosOk(uint16_t n, const QList<QStringList>& list)
{
    emit carregarGrupoVeiculosOk(n, list);
}

// The signals carry store records by value: moc needs them whole.
#include "moc_cliconf.cpp"

valoresProxy cliConf::getValoresProxy() const
{
    valoresProxy v;
    v.habilitado = getProxyHabilitado();
    v.host = getProxyHost();
    v.porta = getProxyPorta();
    v.usuario = getProxyUsuario();
    v.senha = getProxySenha();
    return v;
}
