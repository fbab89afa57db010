// Answers about the TMS3 keyboard layouts: the list of layouts and one layout's keys. Nothing
// is stored here; the main window mirrors both into the store.
#include <QList>
#include <QStringList>
#include <memory>

#include "core/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

namespace {
constexpr int kTamDetalhe = 65536;
constexpr int kCamposTecla = 4;  // layout, key, macro, macro text
}  // namespace

int comandos::ack_getLayoutTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    linhaLayoutTMS3 l;
    QList<uint32_t> ids;
    QStringList nomes, logins;
    if (!lerArrays(conexao, l, [&] {
            ids << l.ltmsoid;
            nomes << l.t(l.nome);
            logins << l.t(l.login);
        }))
        return 1;
    emit getLayoutTMS3Ok(nrTicket, ids, nomes, logins);
    return 0;
}

// One text of lines "layout key macro text" joined by CR LF; a line short of a field (the
// empty one after a last CR LF, for one) is left out.
int comandos::ack_getDetalhesLayoutTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalhesLayoutTMS3()");
    const auto buf = std::make_unique<char[]>(kTamDetalhe);
    if (conexao->parser({texto(buf.get(), kTamDetalhe)}) < 1 || conexao->leituraFalhou())
        return -1;
    QStringList layouts, teclas, macros, textos;
    const QStringList linhas = QString::fromLatin1(buf.get()).split(QStringLiteral("\r\n"));
    for (const QString& linha : linhas) {
        const QStringList campos = linha.split(QLatin1Char(' '));
        if (campos.size() < kCamposTecla)
            continue;
        layouts << campos.at(0);
        teclas << campos.at(1);
        macros << campos.at(2);
        textos << campos.at(3);
    }
    emit getDetalhesLayoutTMS3Ok(nrTicket, teclas, macros, textos);
    emit getDetalhesLayoutTMS3Ok(nrTicket, layouts, teclas, macros, textos);
    return 0;
}
