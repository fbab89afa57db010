// The lists behind the report filter of logins, vehicle groups or vehicles: the company's
// logins (stored) and its vehicle groups (passed on as they came).
#include <QStringList>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

// Reads the two lists, each in its own way. The logins become one deferred write per row, handed
// to lerListaArmazenada together with limparLogins, and are announced by ticket alone once that
// returns 0; the vehicle groups bypass the store and travel inside their signal.
int comandos::ack_getLogins(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLogins()");
    linhaLogin l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparLogins, [&]() -> std::function<void()> {
        // Everything is captured by value, since the next row overwrites l.
        return [c = m_conf, id = l.logoid, login = l.t(l.login), nome = l.t(l.nome), email = l.t(l.email),
                senha = l.t(l.senha), vis = l.visualizacao, com = l.comandos, esp = l.especial] {
            c->insLogin(id, login, nome, email, senha, vis, com, esp);
        };
    }});
    if (r == 0)
        emit getLoginsOk(nrTicket);
    return r;
}

int comandos::ack_carregarGrupoVeiculos(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarGrupoVeiculos()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaGrupoVeiculos l;
    QList<QStringList> grupos;
    for (int a = 0; a < arrays; ++a) {
        // Each group becomes a pair, the id as text and then the name, read here as UTF-8. A
        // failed array discards the groups of the earlier ones too.
        if (!lerArray(conexao, l, [&] { grupos << QStringList{QString::number(l.id), l.tUtf8(l.nome)}; }))
            return 1;
    }
    emit carregarGrupoVeiculosOk(nrTicket, grupos);
    return 0;
}
