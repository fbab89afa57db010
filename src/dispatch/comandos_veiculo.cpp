// Answers of one vehicle's window and of the panic test: the inhibited devices, the last camera
// picture, the logged driver's name, the vehicle's pending occurrences, the terminal passwords
// the service decodes and computes, and the panic-test state and list.
#include <QImage>
#include <QPixmap>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "store/dadosocorrencia.h"

namespace {

// A larger picture is read and dropped, and reported as an unexpected answer.
constexpr qint64 kMaxImagem = 16 * 1024 * 1024;
constexpr qint64 kMaxListaImagens = 65535;
constexpr int kEntradas = 8;
constexpr int kSaidas = 5;

struct linhaId : linhaServidor {  // answer 131: an inhibited device
    uint32_t id = 0;
    linhaId() : linhaServidor(true) { numero(id); }
};

struct linhaPanicoTeste : linhaServidor {  // answer 346: a vehicle and its flag
    uint32_t veioid = 0;
    uint8_t marcado = 0;
    linhaPanicoTeste() : linhaServidor(true) { numero(veioid), numero(marcado); }
};

struct linhaSenhaMotorista : linhaServidor {  // answer 319: a login and its default password
    uint32_t login = 0, senha = 0;
    linhaSenhaMotorista() : linhaServidor(true) { numero(login), numero(senha); }
};

QString latin1(const char* texto) { return QString::fromLatin1(texto); }

}  // namespace

int comandos::ack_getDispositivosInibidos(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDispositivosInibidos()");
    linhaId l;
    QList<uint32_t> lstatg;
    if (!lerArrays(conexao, l, [&] { lstatg << l.id; }))
        return 1;
    emit getDispositivosInibidosOk(nrTicket, lstatg);
    return 0;
}

// No values: the vehicle has no picture.
int comandos::ack_getUltimaImagem(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getUltimaImagem()");
    char data[512] = {0};
    uint32_t tamanho = 0;
    if (conexao->parser({texto(data), campo(tamanho)}) < 2 || conexao->leituraFalhou()) {
        if (conexao->leituraFalhou())
            return -1;
        emit getUltimaImagemOk(nrTicket, QString(), QPixmap());
        return 0;
    }
    SLOG(LOG_REDE, " client->bytesLivres=%u data=%s", tamanho, data);
    QByteArray bytes;
    if (!conexao->lerBloco(bytes, tamanho, kMaxImagem))
        return 1;
    // A picture that cannot be decoded is an answer that cannot be read: the wait on it ends
    // now and says so once, naming whoever asked.
    QImage imagem;
    if (!imagem.loadFromData(bytes))
        return 1;
    emit getUltimaImagemOk(nrTicket, latin1(data), QPixmap::fromImage(imagem));
    return 0;
}

// The camera-image report's list: an XML text of at most 65,535 bytes after its size; a
// longer one is read, dropped and reported as an unexpected answer.
int comandos::ack_listaPosImagem(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_listaPosImagem()");
    uint32_t tamanho = 0;
    const int lidos = conexao->parser({campo(tamanho)});
    if (conexao->leituraFalhou())
        return 1;
    if (lidos < 1)
        return 0;
    conexao->bytesLivres = tamanho;
    QByteArray bytes;
    if (!conexao->lerBloco(bytes, tamanho, kMaxListaImagens))
        return 1;
    const int fim = bytes.indexOf('\0');
    emit getListaPosImagemOk(nrTicket, QString::fromLatin1(bytes.constData(), fim < 0 ? bytes.size() : fim));
    return 0;
}

int comandos::ack_getMotorista(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMotorista()");
    char nome[512] = {0};
    if (conexao->parser({texto(nome)}) < 1)
        return 1;
    SLOG(LOG_REDE, " motorista=%s", nome);
    emit getMotoristaOk(nrTicket, latin1(nome));
    return 0;
}

// Each array's occurrences in one transaction; they replace the stored ones of their ids.
int comandos::ack_getOcoPendVeiooid(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_getOcoPendVeiooid()");
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return 1;
    linhaOcorrencia l(true);
    QList<dadosOcorrencia> lista;
    for (int a = 0; a < arrays; ++a) {
        if (!lerArray(conexao, l, [&] { lista << l.registro(); }))
            return 1;
        gravarEmTransacao(m_conf, lista, [this](const dadosOcorrencia& o) { m_conf->insOcorrencia(o); });
    }
    emit requestUpdateOccurrences();
    return 0;
}

int comandos::ack_senhaOffline(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_senhaOffline()");
    char contra[512] = {0};
    const int ret = conexao->parser({texto(contra)});
    if (ret < 1) {
        SLOG(LOG_REDE, " comando =%u ret =%d", nrComando, ret);
        return -1;
    }
    emit senhaOfflineOk(nrTicket, latin1(contra));
    return 0;
}

int comandos::ack_getContraSenha(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    char contra[32] = {0};
    if (conexao->parser({texto(contra)}) < 1)
        return 1;
    emit contraSenhaOk(nrTicket, latin1(contra));
    return 0;
}

int comandos::ack_decodificaSenha(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    double latitude = 0, longitude = 0;
    uint8_t dia = 0, tipo = 0, entradaSaida = 0, sequencia = 0;
    char hora[32] = {0};
    if (conexao->parser({campo(latitude), campo(longitude), campo(dia), texto(hora), campo(tipo),
                         campo(entradaSaida), campo(sequencia)}) < 7)
        return 1;
    emit decodificaSenhaOk(nrTicket, latitude, longitude, dia, latin1(hora), tipo, entradaSaida, sequencia);
    return 0;
}

int comandos::ack_decodificaSenhaTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_decodificaSenhaTMS3()");
    char contra[32] = {0}, hora[32] = {0};
    uint8_t dia = 0, saida = 0;
    double latitude = 0, longitude = 0;
    if (conexao->parser({texto(contra), campo(dia), texto(hora), campo(latitude), campo(longitude),
                         campo(saida)}) < 6)
        return 1;
    emit decodificaSenhaTMS3Ok(nrTicket, latin1(contra), dia, latin1(hora), latitude, longitude, saida);
    return 0;
}

// The same answer under the TAVMDT (369) and MSC830 (431) codes.
int comandos::ack_decodificaSenhaTAVMDT(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    uint8_t dia = 0, alarme = 0;
    char hora[32] = {0};
    double latitude = 0, longitude = 0;
    int32_t es[kEntradas + kSaidas] = {0};
    std::vector<destinoLista> d{campo(dia), texto(hora), campo(latitude), campo(longitude), campo(alarme)};
    for (int32_t& v : es)
        d.push_back(campo(v));
    if (conexao->parser(d.data(), int(d.size())) < int(d.size()))
        return 1;
    const QVector<int32_t> entradas(es, es + kEntradas), saidas(es + kEntradas, es + kEntradas + kSaidas);
    if (nrComando == 431)
        emit decodificaSenhaMSC830Ok(nrTicket, dia, latin1(hora), latitude, longitude, entradas, saidas, alarme);
    else
        emit decodificaSenhaTAVMDTOk(nrTicket, dia, latin1(hora), latitude, longitude, entradas, saidas, alarme);
    return 0;
}

// The same answer under the TAVMDT (370) and MSC830 (432) codes.
int comandos::ack_gerarContraSenhaTAVMDT(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    char contra[32] = {0};
    if (conexao->parser({texto(contra)}) < 1)
        return 1;
    if (nrComando == 432)
        emit gerarContraSenhaMSC830Ok(nrTicket, latin1(contra));
    else
        emit gerarContraSenhaTAVMDTOk(nrTicket, latin1(contra));
    return 0;
}

int comandos::ack_getSenhaMotoristaPadrao(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getSenhaMotoristaPadrao()");
    linhaSenhaMotorista l;
    QList<uint32_t> logins, senhas;
    if (!lerArrays(conexao, l, [&] { logins << l.login, senhas << l.senha; }))
        return 1;
    emit getSenhaMotoristaPadraoOk(nrTicket, logins, senhas);
    return 0;
}

// A vehicle without its state cannot be told anything.
int comandos::ack_atuPanicoTeste(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_atuPanicoTeste()");
    uint32_t veioid = 0;
    uint8_t estado = 0;
    if (conexao->parser({campo(veioid), campo(estado)}) < 2)
        return -1;
    emit sig_estadoVeiculoPanicoTeste(veioid, estado);
    return 0;
}

int comandos::ack_panicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_panicoTeste()");
    uint32_t ignorado = 0;
    if (conexao->parser({campo(ignorado)}) < 1)
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_listVeiculosPanicoTeste()");
    linhaPanicoTeste l;
    QString ids;
    if (!lerArrays(conexao, l, [&] {
            if (l.marcado != 0)
                ids += QString::number(l.veioid) + QLatin1Char(',');
        })) {
        conexao->partesPanicoTeste().descartar(nrTicket);
        return 1;
    }
    ids.chop(1);
    QString todas;
    if (conexao->partesPanicoTeste().juntar(nrTicket, ids, &todas))
        emit sig_relatorioVeiculosPanicoTeste(nrTicket, todas);
    return 0;
}

// A refused part: the refusal is shown as any other, and the list gives no report.
int comandos::nack_listVeiculosPanicoTeste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    conexao->partesPanicoTeste().descartar(nrTicket);
    return nack_generico(conexao, nrComando, nrTicket);
}
