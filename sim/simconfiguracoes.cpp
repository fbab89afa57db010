// The service's side of the client's settings.
#include "simconfiguracoes.h"

#include "simcodec.h"
#include "simservidor.h"

namespace {

using simCampo::numero;
using simCampo::texto;

} // namespace

simConfiguracoes::simConfiguracoes(simServidor& s) : simModulo(s)
{
    // These three values are one set for the whole service, not kept per user.
    srv.registrarResposta(125, [this](const simQuadro& q) {
        responder(q, simcodec::construtor().u32(m_gprs).u32(m_satelital).u8(m_popup).bytes());
    });
    srv.registrarResposta(126, [this](const simQuadro& q) {
        m_gprs = uint32_t(numero(q, 0));
        m_satelital = uint32_t(numero(q, 1));
        m_popup = uint8_t(numero(q, 2));
        aceitar(q);
    });
    srv.registrarResposta(422, [this](const simQuadro& q) {
        // For a user with nothing stored, value() gives a default `usuario`, language 1 and zone
        // "0", without adding an entry.
        const usuario u = m_usuarios.value(chave());
        responder(q, simcodec::construtor().u16(u.idioma).texto(u.fuso).bytes());
    });
    srv.registrarResposta(423, [this](const simQuadro& q) {
        const QString fuso = texto(q, 1);
        // An empty zone is stored as "0", the mark for none, as guardar does too.
        m_usuarios.insert(chave(), {uint16_t(numero(q, 0)), fuso.isEmpty() ? QStringLiteral("0") : fuso});
        aceitar(q);
    });
    srv.registrarResposta(449, [this](const simQuadro& q) { aceitar(q); });
    srv.registrarResposta(450, [this](const simQuadro& q) {
        const simLogin* quem = srv.usuarioSessao();
        // With no session user the context sent is 0.
        responder(q, simcodec::construtor().u16(quem ? quem->contexto : 0).bytes());
    });
}

void simConfiguracoes::guardar(const QString& nome, const QString& login, uint16_t idioma, const QString& fuso)
{
    // The key must be put together exactly as in chave(), user, slash, login, or 422 would not
    // find what was stored here.
    m_usuarios.insert(nome + QLatin1Char('/') + login, {idioma, fuso.isEmpty() ? QStringLiteral("0") : fuso});
}

QPair<uint16_t, QString> simConfiguracoes::guardada(const QString& nome, const QString& login) const
{
    const usuario u = m_usuarios.value(nome + QLatin1Char('/') + login);
    return {u.idioma, u.fuso};
}

QString simConfiguracoes::chave() const
{
    // Looked up on each call, so 422 and 423 follow whoever is logged in at that moment.
    const simLogin* quem = srv.usuarioSessao();
    return quem ? quem->usuario + QLatin1Char('/') + quem->login : QString();
}

void simConfiguracoes::responder(const simQuadro& q, const QByteArray& corpo)
{
    srv.responder(q.conexao, q.codigo, q.ticket, corpo);
}

void simConfiguracoes::aceitar(const simQuadro& q)
{
    // An empty list, a lone zero count byte, stands for plain acceptance.
    responder(q, simcodec::lista(QList<simcodec::elemento>()));
}
