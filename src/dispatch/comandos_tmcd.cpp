// Answers about the TMCD macro layouts: a save's new id, the list, one layout's text and the
// layout a vehicle carries. Nothing is stored: the layout window and the main window take the
// values as they come. Also the "id, name, login" list rows the layout families share.
#include <QList>
#include <QStringList>
#include <memory>

#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

namespace {
constexpr int kTamNome = 512;
constexpr int kTamConfiguracao = 65536;
}  // namespace

bool comandos::lerLayoutsComDono(tcpClient* conexao, QList<uint32_t>& ids, QStringList& nomes, QStringList& logins)
{
    linhaLayoutTMS3 l;  // the same row for every family
    return lerArrays(conexao, l, [&] {
        ids << l.ltmsoid;
        nomes << l.t(l.nome);
        logins << l.t(l.login);
    });
}

int comandos::ack_inserirLayoutMacro(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirLayoutMacro()");
    uint32_t oid = 0;
    const int ret = conexao->parser({campo(oid)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " comando =%u ret =%d", nrComando, ret);
        return -1;
    }
    emit insLayoutMacroOk(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getLayoutMacro(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutMacro()");
    QList<uint32_t> ids;
    QStringList nomes, logins;
    if (!lerLayoutsComDono(conexao, ids, nomes, logins))
        return 1;
    emit getLayoutMacroOk(nrTicket, ids, nomes, logins);
    return 0;
}

int comandos::ack_getLayoutMacroDetalhe(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutMacroDetalhe()");
    const auto buf = std::make_unique<char[]>(kTamConfiguracao);
    const int ret = conexao->parser({texto(buf.get(), kTamConfiguracao)});
    if (conexao->leituraFalhou())
        return 1;
    if (ret < 1) {
        SLOG(LOG_REDE, " ack_getLayoutMacroDetalhe erro ret = %d", ret);
        return -1;
    }
    emit getLayoutMacroDetalheOk(nrTicket, QString::fromLatin1(buf.get()));
    return 0;
}

int comandos::ack_getLayoutTMCDAtual(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutTMCDAtual()");
    uint32_t oid = 0;
    char nome[kTamNome] = {};
    const auto configuracao = std::make_unique<char[]>(kTamConfiguracao);
    const int ret = conexao->parser({campo(oid), texto(nome), texto(configuracao.get(), kTamConfiguracao)});
    if (ret < 3 || conexao->leituraFalhou())
        return -1;
    emit getLayoutTMCDAtualOk(nrTicket, oid, QString::fromLatin1(nome), QString::fromLatin1(configuracao.get()));
    return 0;
}
