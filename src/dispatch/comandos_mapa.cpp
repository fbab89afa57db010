// The map picture a temporary connection brings: city, state, the byte count, then the
// picture's bytes after the list.
#include <QImage>
#include <QVariantList>
#include <QtEndian>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/filaimagens.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"
#include "store/dadosareacircular.h"
#include "platform/apresentador.h"

namespace {
// A larger picture is read and dropped, and reported as an unexpected answer.
constexpr qint64 kMaxImagem = 16 * 1024 * 1024;
}  // namespace

// Returns -1 when the fields or the bytes come short, 1 when the picture is too large, and 0 once
// the bytes are handed over for decoding. A picture that then fails to decode does not change that
// 0.
int comandos::ack_getMapaImagem(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMapaImagem()");
    char cidade[512] = {0}, uf[512] = {0};
    uint32_t tamanho = 0;
    // The three fields are bound in the order they travel, and all three are required: without the
    // size, the bytes after the list could not be delimited.
    const int ret = conexao->parser({texto(cidade), texto(uf), campo(tamanho)});
    if (ret < 3 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    // Checked before the buffer is allocated, which also keeps the cast to int below in range.
    // Exactly 16777216 bytes is still accepted; one more is dropped.
    if (tamanho > kMaxImagem) {
        SLOG(LOG_ERRO, " imagem de %u bytes descartada", tamanho);
        // The bytes are taken off the connection even though they are not wanted, so that they are
        // not left to be read as the next answer.
        conexao->descartar(tamanho);
        return 1;
    }
    QByteArray bytes(static_cast<int>(tamanho), '\0');
    const qint64 lidos = conexao->leia(bytes.data(), tamanho);
    // A short read gives up here, so a truncated picture never reaches the decoder.
    if (lidos != tamanho) {
        SLOG(LOG_REDE, " erro ret != bytesLivres %lld != %u", static_cast<long long>(lidos), tamanho);
        return -1;
    }
    // Decoded on a worker; the pictures reach the windows in the order they came.
    filaImagens::de(this)->decodificar(
        std::move(bytes), [this, nrTicket, c = QString::fromLatin1(cidade), u = QString::fromLatin1(uf)](QImage imagem) {
            // City and state were copied into the closure because the char buffers die with the
            // method. A null image means the bytes could not be decoded: the user gets a message
            // and the ticket gets no signal.
            if (imagem.isNull()) {
                m_conf->getApresentador().critico(nullptr, tr("Imagem do mapa"), tr("Erro ao obter imagem do mapa."));
                return;
            }
            // Qt ties pixmaps to the GUI thread, so the conversion belongs in this callback and
            // must not move into the decoding worker.
            emit getMapaImagemOk(nrTicket, c, u, QPixmap::fromImage(std::move(imagem)));
        });
    return 0;
}

// ---- the central's geography

namespace {

using escrita = std::function<void()>;

// A vertex block up to this size is read whole; a larger one is read and dropped.
constexpr qint64 kMaxVertices = 1024 * 1024;
// The product is computed in 64 bits. Raising the vertex limit or the vertex size beyond the block
// limit stops the build, instead of leaving saved areas that would be dropped when read.
static_assert(qint64(tcpClient::kMaxVerticesArea) * tcpClient::kTamVertice <= kMaxVertices,
              "an area the client saves is read back whole");

// As in the other rows below, the constructor's calls fix the order of the fields on the wire.
// Numbers are read into the members, while a text member holds the index given by texto(), to be
// decoded with t().
struct linhaPontoRota : linhaServidor {  // the points of one route: answer 27
    uint16_t indice = 0;
    int32_t raio = 0;
    double latitude = 0, longitude = 0;
    // An index, not the text itself; it stays the same for all rows, while the text behind it
    // changes.
    int nome;
    linhaPontoRota()
    {
        numero(indice);
        nome = texto(512);
        numero(raio);
        numero(latitude);
        numero(longitude);
    }
};

// The order here mixes types: the four coordinates sit between the description and the login, so
// new fields must be registered where they travel, not beside members of the same type.
struct linhaAreaAvd : linhaServidor {  // AVD areas: answer 190
    uint32_t areavdoid = 0, regra = 0, classe = 0;
    double latitude1 = 0, longitude1 = 0, latitude2 = 0, longitude2 = 0;
    int nome, descricao, login, alteracao;
    linhaAreaAvd()
    {
        numero(areavdoid);
        nome = texto(512);
        descricao = texto(512);
        numero(latitude1);
        numero(longitude1);
        numero(latitude2);
        numero(longitude2);
        login = texto(512);
        alteracao = texto(512);
        // Read as a 32-bit number because that is how it is bound on the wire; ack_getAreasAvd()
        // reduces it to a bool when storing.
        numero(regra);
        numero(classe);
    }
};

// Circular areas: answer 411. Centre and radius travel as texts of at most 31 bytes.
struct linhaAreaCircular : linhaServidor {
    uint32_t id = 0, regra = 0, classe = 0;
    int nome, descricao, latitude, longitude, raio, login, alteracao;
    linhaAreaCircular()
    {
        numero(id);
        nome = texto(512);
        descricao = texto(512);
        // A limit of 32 leaves room for 31 bytes and the terminator. These indexes are meant for
        // real(), not for numero().
        latitude = texto(32);
        longitude = texto(32);
        raio = texto(32);
        login = texto(512);
        alteracao = texto(32);
        numero(regra);
        numero(classe);
    }
    double real(int i) const { return t(i).toDouble(); }  // not a number: 0
};

// Longitude comes before latitude, the reverse of the route points. The texts need tUtf8(); t()
// would garble accented names.
struct linhaEndereco : linhaServidor {  // places of an address search: answer 106 (UTF-8)
    uint32_t cep = 0;
    double longitude = 0, latitude = 0;
    int uf, cidade, rua;
    linhaEndereco()
    {
        uf = texto(512);
        cidade = texto(512);
        rua = texto(512);
        numero(cep);
        numero(longitude);
        numero(latitude);
    }
};

}  // namespace

// The parser writes straight into the caller's variable, so the pointer must not be null and the
// value counts only when the result is 0.
int comandos::lerIdNovo(tcpClient* conexao, uint32_t* id)
{
    const int ret = conexao->parser({campo(*id)});
    if (ret < 1) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return -1;
    }
    return 0;
}

// Tells which route or area an answer belongs to when the answer itself does not say. A ticket
// whose parameter list is empty gives 0.
uint32_t comandos::idDoPedido(uint16_t nrTicket)
{
    const QVariantList parametros = m_conf->getComando(nrTicket).dados.toList();
    return parametros.isEmpty() ? 0 : parametros.at(0).toUInt();
}

// The action passed is empty because nothing is done with the new id here, unlike the area and the
// reference point, which announce theirs.
int comandos::ack_inserirRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirRota()");
    return aceitarIdNovo(conexao, nrComando, nrTicket, [](uint32_t) {});
}

int comandos::ack_getPontosRota(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getPontosRota()");
    linhaPontoRota l;
    // The writes are collected first and run after the whole list is read, so a read that fails
    // midway returns with the store untouched.
    QList<std::function<void()>> escritas;
    if (!lerArrays(conexao, l, [&] {
            // Captures copies, since l is refilled by the next row before the write runs.
            escritas << [c = m_conf, i = l.indice, nome = l.t(l.nome), raio = l.raio, la = l.latitude,
                         lo = l.longitude] { c->insPontosRota(i, nome, raio, la, lo); };
        }))
        return 1;
    // Runs the collected writes in order, and before the signals, so that a receiver reading the
    // store finds the points there.
    gravarEmTransacao(m_conf, escritas, [](const std::function<void()>& f) { f(); });
    emit getPontosRotaOk(nrTicket, idDoPedido(nrTicket));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// The signal takes the new id first and the ticket second, the reverse of most signals here;
// swapping them would still compile, as the ticket converts to a wider number.
int comandos::ack_inserirArea(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirArea()");
    return aceitarIdNovo(conexao, nrComando, nrTicket, [&](uint32_t id) { emit inserirAreaOk(id, nrTicket); });
}

int comandos::ack_getPontosArea(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getPontosArea()");
    uint32_t tamanho = 0;
    if (conexao->parser({campo(tamanho)}) < 1 || conexao->leituraFalhou())
        return -1;
    conexao->bytesLivres = tamanho;
    QByteArray bloco;
    // When the block is refused nothing is emitted, so receivers do not get an empty area in place
    // of an oversized one.
    if (!conexao->lerBloco(bloco, tamanho, kMaxVertices)) {
        SLOG(LOG_ERRO, " bloco de vértices de %u bytes descartado", tamanho);
        return 1;
    }
    QList<double> latitudes, longitudes;
    // A vertex is 16 bytes: longitude at offset 0, latitude at offset 8, both little-endian
    // doubles. The condition admits whole vertices only: 40 bytes give those at 0 and 16, and the
    // last 8 are ignored. An empty block emits two empty lists.
    for (int i = 0; i + 16 <= bloco.size(); i += 16) {
        longitudes << qFromLittleEndian<double>(bloco.constData() + i);
        latitudes << qFromLittleEndian<double>(bloco.constData() + i + 8);
    }
    emit getPontosAreaOk(nrTicket, idDoPedido(nrTicket), latitudes, longitudes);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_inserirPontoReferencia(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirPontoReferencia()");
    return aceitarIdNovo(conexao, nrComando, nrTicket, [&](uint32_t id) { emit inserirPontoReferenciaOk(id, nrTicket); });
}

// The first field is bound only to reach the second, so it must stay in the list. The signal
// carries no ticket.
int comandos::ack_getAreaMinima(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getAreaMinima()");
    uint32_t naoUsado = 0, minima = 0;
    if (conexao->parser({campo(naoUsado), campo(minima)}) < 2)
        return 1;
    emit getAreaMinimaOk(minima);
    return 0;
}

int comandos::ack_getAreasAvd(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAreasAvd()");
    linhaAreaAvd l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparAreasAvd, [&]() -> escrita {
        // Copies and decodes the row at once, because the write outlives it. Any nonzero regra is
        // stored as true.
        return [c = m_conf, id = l.areavdoid, nome = l.t(l.nome), descricao = l.t(l.descricao), la1 = l.latitude1,
                lo1 = l.longitude1, la2 = l.latitude2, lo2 = l.longitude2, login = l.t(l.login),
                alteracao = l.t(l.alteracao), regra = l.regra != 0, classe = l.classe] {
            c->insAreaAvd(id, nome, descricao, la1, lo1, la2, lo2, login, alteracao, regra, classe);
        };
    }});
    if (r == 0)
        emit getAreasAvdOk(nrTicket);
    return r;
}

int comandos::ack_getAreaCircular(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAreaCircular()");
    linhaAreaCircular l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparAreasCircular, [&]() -> escrita {
        // The record is built while the row is still loaded, turning the three texts into numbers.
        // The closure must not be made mutable: a would stop being const and the call below could
        // pick the other overload.
        return [c = m_conf, a = dadosAreaCircular(l.id, l.t(l.nome), l.t(l.descricao), l.real(l.latitude),
                                                  l.real(l.longitude), l.real(l.raio), l.t(l.login),
                                                  l.t(l.alteracao), l.regra, l.classe)] {
            c->insAreaCircular(a);  // a const record: the store write, not the signal
        };
    }});
    if (r == 0)
        emit getAreaCircularOk(nrTicket);
    return r;
}

// The key is handed on as received and never stored.
int comandos::ack_autenticacaoAreaOnline(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_autenticacaoAreaOnline()");
    uint32_t login = 0;
    char chave[512] = {}, url[512] = {};
    // All three fields are required; with fewer, or after a failed read, no signal goes out and a
    // partial key is not passed on.
    if (conexao->parser({campo(login), texto(chave), texto(url)}) < 3 || conexao->leituraFalhou())
        return 1;
    emit autenticacaoAreaOnlineOk(nrTicket, login, QString::fromLatin1(chave), QString::fromLatin1(url));
    return 0;
}

int comandos::ack_inserirAtualizarAreaAvd(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirAtualizarAreaAvd()");
    uint32_t areavdoid = 0;
    uint8_t sucesso = 0;
    if (conexao->parser({campo(areavdoid), campo(sucesso)}) < 2) {
        SLOG(LOG_REDE, " erro ao ler a resposta");
        return -1;
    }
    // A value other than 1 withholds the signal with the area's id, yet the command still counts
    // as accepted and the result is 0.
    if (sucesso == 1)
        emit inserirAtualizarAreasAvdOk(areavdoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getMapaEndereco(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMapaEndereco()");
    // Six parallel lists: position i in each describes the same place, so a row has to append to
    // all of them. They are emitted only after a complete read, which keeps their lengths equal.
    QStringList ufs, cidades, ruas;
    QList<uint32_t> ceps;
    QList<double> longitudes, latitudes;
    linhaEndereco l;
    if (!lerArrays(conexao, l, [&] {
            ufs << l.tUtf8(l.uf);
            cidades << l.tUtf8(l.cidade);
            ruas << l.tUtf8(l.rua);
            ceps << l.cep;
            longitudes << l.longitude;
            latitudes << l.latitude;
        }))
        return 1;
    emit getMapaEnderecoOk(nrTicket, ufs, cidades, ruas, ceps, longitudes, latitudes);
    return 0;
}
