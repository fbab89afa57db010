// The service's side of the client's settings: command expiry (125 reads, 126 writes), each
// user's language and time zone (423 stores what the next login's 422 brings back), the trace
// of a settings change (449) and the look context of each login (450).
#include <QHash>

#include "simcodec.h"
#include "simmodulo.h"
#include "simservidor.h"

namespace {

uint64_t numeroDe(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? 0 : simcodec::numero(q.elementos[i]);
}

QString textoDe(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QString() : simcodec::latin1(q.elementos[i]);
}

class simConfiguracoes : public simModulo
{
public:
    explicit simConfiguracoes(simServidor& s) : simModulo(s)
    {
        srv.registrarResposta(125, [this](const simQuadro& q) {
            responder(q, simcodec::construtor().u32(m_gprs).u32(m_satelital).u8(m_popup).bytes());
        });
        srv.registrarResposta(126, [this](const simQuadro& q) {
            m_gprs = uint32_t(numeroDe(q, 0));
            m_satelital = uint32_t(numeroDe(q, 1));
            m_popup = uint8_t(numeroDe(q, 2));
            aceitar(q);
        });
        srv.registrarResposta(422, [this](const simQuadro& q) {
            const usuario u = m_usuarios.value(chave());
            responder(q, simcodec::construtor().u16(u.idioma).texto(u.fuso).bytes());
        });
        srv.registrarResposta(423, [this](const simQuadro& q) {
            const QString fuso = textoDe(q, 1);
            m_usuarios.insert(chave(), {uint16_t(numeroDe(q, 0)), fuso.isEmpty() ? QStringLiteral("0") : fuso});
            aceitar(q);
        });
        srv.registrarResposta(449, [this](const simQuadro& q) { aceitar(q); });
        srv.registrarResposta(450, [this](const simQuadro& q) {
            const simLogin* quem = srv.usuarioSessao();
            responder(q, simcodec::construtor().u16(quem ? quem->contexto : 0).bytes());
        });
    }

private:
    // What a user keeps on the service: the system's language (1) and no zone ("0") at first.
    struct usuario {
        uint16_t idioma = 1;
        QString fuso = QStringLiteral("0");
    };

    QString chave() const
    {
        const simLogin* quem = srv.usuarioSessao();
        return quem ? quem->usuario + QLatin1Char('/') + quem->login : QString();
    }
    void responder(const simQuadro& q, const QByteArray& corpo) { srv.responder(q.conexao, q.codigo, q.ticket, corpo); }
    void aceitar(const simQuadro& q) { responder(q, simcodec::lista(QList<simcodec::elemento>())); }

    // "6 horas" for GPRS; two days, which the client's lists do not offer, for satellite.
    uint32_t m_gprs = 360;
    uint32_t m_satelital = 2880;
    uint8_t m_popup = 0;
    QHash<QString, usuario> m_usuarios;
};

} // namespace

std::unique_ptr<simModulo> criarSimConfiguracoes(simServidor& s)
{
    return std::make_unique<simConfiguracoes>(s);
}
