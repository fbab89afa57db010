// The vehicle window's requests that do more than send their values as they are: the free
// text for the keypad, the occurrence update, the panic-test list and the terminal passwords.
#include <QTextCodec>
#include <QVariantList>
#include <vector>

#include "core/cliconf.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
constexpr int kTextoLivreMax = 1023;  // the terminal's text field holds 1,024 bytes with its NUL
constexpr int kEntradas = 8;
constexpr int kSaidas = 5;
// Ids of 8 bytes each: past 8,189 the frame would not fit the 64 KB request buffer.
constexpr int kIdsPorRequisicao = 8189;
}  // namespace

// ISO-8859-1, a character it lacks as "?", at most 1,023 bytes and nothing after a NUL.
void tcpClient::textoLivreTeclado(QObject* solicitante, uint32_t veioid, const QString& text)
{
    QTextCodec* codec = QTextCodec::codecForName("ISO-8859-1");
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    bytes.truncate(kTextoLivreMax);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    requisitar({"textoLivreTeclado", 11, "Us"}, solicitante, QVariant(), {veioid, bytes});
}

void tcpClient::atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid,
                                     uint32_t ocoveioid, uint8_t status, const QString& ocoeventoconf)
{
    const QVariantList ticket{QVariant::fromValue<qlonglong>(qlonglong(ocooid)), ocoeveoid, ocoveioid,
                              int(status), ocoeventoconf};
    requisitar({"atualizarOcorrencias", 37, "LUUus"}, solicitante, ticket,
               {ocooid, ocoeveoid, ocoveioid, status, ocoeventoconf});
}

int tcpClient::listVeiculosPanicoTeste(QObject* solicitante, uint16_t, uint32_t)
{
    const QList<uint32_t> todos = m_conf->getIdsVeiculos();
    QList<uint16_t> tickets;
    for (int inicio = 0; inicio < todos.size(); inicio += kIdsPorRequisicao) {
        const QList<uint32_t> ids = todos.mid(inicio, kIdsPorRequisicao);
        QVariantList ticket{ids.size()};
        for (uint32_t id : ids)
            ticket << id;
        const int t = requisitar({"listVeiculosPanicoTeste", 346, "Ux"}, solicitante, ticket,
                                 {uint32_t(ids.size()), valorArray::deIds(ids)});
        if (t < 0)
            break;
        tickets << uint16_t(t);
    }
    m_partesPanicoTeste.abrir(tickets);
    if (!tickets.isEmpty() && tickets.size() * kIdsPorRequisicao < todos.size())
        m_partesPanicoTeste.descartar(tickets.first());  // a part not sent: no report
    return 0;
}

void tcpClient::pedirDecodificacao(const char* nome, uint16_t codigo, QObject* solicitante, uint32_t veioid,
                                   const QString& senha)
{
    requisitar({nome, codigo, "Us", 0, false, false}, solicitante, veioid, {veioid, senha});
}

// Missing inputs and outputs go as 0, extra ones are dropped; the alarm keeps its low byte.
void tcpClient::pedirContraSenha(const char* nome, uint16_t codigo, QObject* solicitante, uint32_t veioid,
                                 const QString& senha, uint32_t alarme, const QVector<int32_t>& entradas,
                                 const QVector<int32_t>& saidas)
{
    std::vector<valorParametro> valores{veioid, senha, uint8_t(alarme & 0xFF)};
    for (int i = 0; i < kEntradas; ++i)
        valores.emplace_back(i < entradas.size() ? entradas[i] : 0);
    for (int i = 0; i < kSaidas; ++i)
        valores.emplace_back(i < saidas.size() ? saidas[i] : 0);
    requisitar({nome, codigo, "Usuiiiiiiiiiiiii", 0, false, false}, solicitante, veioid, valores);
}
