// Answers about the TD40 keyboard layouts and the AVL text layouts: saves, lists, one
// layout's texts and the AVL layout a vehicle carries. Nothing is stored; the windows that
// asked get the values. The texts of a layout follow the list as a block of NUL-ended texts.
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
constexpr int kTamNomeAvl = 4096;
constexpr int kMensagens = 15;
constexpr int kDefeitos = 15;
constexpr int kPreConfiguradas = 5;
constexpr int kTextosTD40 = kMensagens + kDefeitos + kPreConfiguradas;
constexpr int kLinhasAvl = 64;
}  // namespace

// The id under which the service stored the layout, then the plain acceptance.
int comandos::ack_atualizarLayoutTeclado(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_atualizarLayoutTeclado()");
    uint32_t id = 0;
    const int ret = conexao->parser({campo(id)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    emit atualizarLayoutTecladoOk(nrTicket, id);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_insLayoutAvl(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insLayoutAvl()");
    uint32_t id = 0;
    const int ret = conexao->parser({campo(id)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " comando =%u ret =%d", nrComando, ret);
        return -1;
    }
    emit insLayoutAvlOk(nrTicket, id);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Rows of id and name (the TD40 list carries no login).
int comandos::ack_getLayoutTeclado(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutTeclado()");
    linhaLayoutTMS3 l;
    QList<uint32_t> ids;
    QStringList nomes;
    if (!lerArrays(conexao, l, [&] {
            ids << l.ltmsoid;
            nomes << l.t(l.nome);
        }))
        return 1;
    emit getLayoutTecladoOk(nrTicket, ids, nomes);
    return 0;
}

int comandos::ack_getLayoutAvl(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAvl()");
    linhaLayoutTMS3 l;
    QList<uint32_t> ids;
    QStringList nomes, logins;
    if (!lerArrays(conexao, l, [&] {
            ids << l.ltmsoid;
            nomes << l.t(l.nome);
            logins << l.t(l.login);
        }))
        return 1;
    emit getLayoutAvlOk(nrTicket, ids, nomes, logins);
    return 0;
}

// The name and the block size, then 15 messages, 15 faults and 5 preset keys; further texts
// are dropped, fewer fail the answer.
int comandos::ack_getDetalhesLayoutTeclado(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalhesLayoutTeclado()");
    char nome[kTamNome] = {};
    uint32_t tamanho = 0;
    if (conexao->parser({texto(nome), campo(tamanho)}) < 2 || conexao->leituraFalhou())
        return -1;
    QStringList textos;
    if (!lerTextosBloco(conexao, tamanho, &textos))
        return -1;
    if (textos.size() < kTextosTD40) {
        SLOG(LOG_REDE, " ERRO: não conseguiu pegar as 35 msgs. pegou %d", int(textos.size()));
        return -1;
    }
    emit getDetalhesLayoutTecladoOk(nrTicket, QString::fromLatin1(nome), textos.mid(0, kMensagens),
                                    textos.mid(kMensagens, kDefeitos),
                                    textos.mid(kMensagens + kDefeitos, kPreConfiguradas));
    return 0;
}

// The id, the name and the lines' block of an AVL layout: 1 when read whole, 0 when the list
// fell short of its three values (nothing more is read), -1 when the answer is unreadable.
int comandos::lerLayoutAvl(tcpClient* conexao, uint32_t* id, QString* nome, QStringList* linhas)
{
    const auto buf = std::make_unique<char[]>(kTamNomeAvl);
    uint32_t tamanho = 0;
    const int lidos = conexao->parser({campo(*id), texto(buf.get(), kTamNomeAvl), campo(tamanho)});
    if (conexao->leituraFalhou())
        return -1;
    if (lidos < 3)
        return 0;
    *nome = QString::fromLatin1(buf.get());
    if (!lerTextosBloco(conexao, tamanho, linhas))
        return -1;
    if (linhas->size() < kLinhasAvl) {
        SLOG(LOG_REDE, "ERRO: não conseguiu pegar as msgs. Pegou %d", int(linhas->size()));
        return -1;
    }
    return 1;
}

int comandos::ack_getDetalheLayoutAvl(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheLayoutAvl()");
    uint32_t ignorado = 0;
    QString nome;
    QStringList linhas;
    if (lerLayoutAvl(conexao, &ignorado, &nome, &linhas) < 1)
        return -1;
    emit getDetalheLayoutAvlOk(nrTicket, nome, linhas);
    return 0;
}

// An answer short of its values means no layout on board: the operator is told so, and the
// asker gets it without lines (a whole layout always has them), so its wait ends.
int comandos::ack_getLayoutAtualAvl(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAtualAvl()");
    uint32_t id = 0;
    QString nome;
    QStringList linhas;
    const int r = lerLayoutAvl(conexao, &id, &nome, &linhas);
    if (r < 0)
        return -1;
    if (r == 0) {
        emit novoEvento(8, {tr("Layout Atual"), tr("Nenhum layout AVL embarcado.")});
        emit getLayoutAtualAvlOk(nrTicket, 0, QString(), QStringList());
        return 0;
    }
    emit getLayoutAtualAvlOk(nrTicket, id, nome, linhas);
    return 0;
}
