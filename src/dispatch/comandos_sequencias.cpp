// The answers about TD50 macro sequences: an upload, one sequence's description with the
// vehicles that carry it, and embarking or removing; the list (261) is stored with the other
// driving-time lists. Nothing here is stored.
#include <QList>
#include <memory>

#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"

namespace {
constexpr int kTamDescricao = 4096;

// Every NUL ends one decimal id; what follows the last one is dropped; not a number gives 0.
QList<uint32_t> idsDoBloco(const QByteArray& bloco)
{
    QList<uint32_t> ids;
    int inicio = 0;
    for (int fim = bloco.indexOf('\0'); fim >= 0; inicio = fim + 1, fim = bloco.indexOf('\0', inicio))
        ids << QByteArray(bloco.constData() + inicio, fim - inicio).toUInt();
    return ids;
}
}  // namespace

// The answers that carry no value of their own.
int comandos::respostaSemValores(tcpClient* conexao, uint16_t nrTicket, void (comandos::*resposta)(uint16_t))
{
    if (conexao->parser({}) < 0 || conexao->leituraFalhou())
        return 1;
    emit(this->*resposta)(nrTicket);
    return 0;
}

int comandos::ack_uploadSequenciaMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_uploadSequenciaMacroTd50()");
    return respostaSemValores(conexao, nrTicket, &comandos::uploadSequenciaMacroTd50Ok);
}

int comandos::ack_embarcarSequenciaMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_embarcarSequenciaMacroTd50()");
    return respostaSemValores(conexao, nrTicket, &comandos::embarcarSequenciaMacroTd50Ok);
}

int comandos::ack_desembarcarSequenciaMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_desembarcarSequenciaMacroTd50()");
    return respostaSemValores(conexao, nrTicket, &comandos::desembarcarSequenciaMacroTd50Ok);
}

// The id, the description and the size of the block of vehicle ids that follows the list. A
// block larger than the connection's buffer is read and dropped: an unexpected answer.
int comandos::ack_getDetalheSequenciaMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheSequenciaMacroTd50()");
    uint32_t sqmoid = 0, tamanho = 0;
    const auto descricao = std::make_unique<char[]>(kTamDescricao);
    const int lidos = conexao->parser({campo(sqmoid), texto(descricao.get(), kTamDescricao), campo(tamanho)});
    if (lidos < 3 || conexao->leituraFalhou())
        return 1;
    conexao->bytesLivres = tamanho;
    QByteArray bloco;
    if (!conexao->lerBloco(bloco, tamanho, tcpClient::kTamBuffer))
        return 1;
    emit getDetalheSequenciaMacroTd50Ok(nrTicket, sqmoid, QString::fromLatin1(descricao.get()), idsDoBloco(bloco));
    return 0;
}
