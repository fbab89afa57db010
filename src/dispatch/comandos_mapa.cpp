// The map picture a temporary connection brings: city, state, the byte count, then the
// picture's bytes after the list.
#include <QImage>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {
// A larger picture is read and dropped, and reported as an unexpected answer.
constexpr qint64 kMaxImagem = 16 * 1024 * 1024;
}  // namespace

int comandos::ack_getMapaImagem(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMapaImagem()");
    char cidade[512] = {0}, uf[512] = {0};
    uint32_t tamanho = 0;
    const int ret = conexao->parser({texto(cidade), texto(uf), campo(tamanho)});
    if (ret < 3 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    if (tamanho > kMaxImagem) {
        SLOG(LOG_ERRO, " imagem de %u bytes descartada", tamanho);
        conexao->descartar(tamanho);
        return 1;
    }
    QByteArray bytes(static_cast<int>(tamanho), '\0');
    const qint64 lidos = conexao->leia(bytes.data(), tamanho);
    if (lidos != tamanho) {
        SLOG(LOG_REDE, " erro ret != bytesLivres %lld != %u", static_cast<long long>(lidos), tamanho);
        return -1;
    }
    QImage imagem;
    if (!imagem.loadFromData(bytes)) {
        m_conf->getApresentador().critico(nullptr, tr("Imagem do mapa"), tr("Erro ao obter imagem do mapa."));
        return 0;
    }
    emit getMapaImagemOk(nrTicket, QString::fromLatin1(cidade), QString::fromLatin1(uf),
                         QPixmap::fromImage(imagem));
    return 0;
}
