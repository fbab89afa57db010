// Vehicle commands that carry a table of (code, state) pairs: outputs, and safe mode of
// inputs and outputs. The one-row slots are what the grid reaches.
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

#define TLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {
// Row 0 holds the pair; row 1's code 0 ends the table.
struct tabelaUmaLinha {
    tcpClient::tabelaEstados t = {};
    tabelaUmaLinha(uint8_t atgoid, uint8_t estado)
    {
        t[0][0] = atgoid;
        t[0][1] = estado;
    }
};
}  // namespace

void tcpClient::setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    setAtuadores(solicitante, veioid, tabelaUmaLinha(atgoid, estado).t);
}

void tcpClient::setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    TLOG(LOG_REDE, "setModoSeguroEntrada()");
    setModoSeguroEntradas(solicitante, veioid, tabelaUmaLinha(atgoid, estado).t);
}

void tcpClient::setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    TLOG(LOG_REDE, "setModoSeguroSaida()");
    setModoSeguroSaidas(solicitante, veioid, tabelaUmaLinha(atgoid, estado).t);
}

int tcpClient::setAtuadores(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado)
{
    return enviarTabelaEstados({"setAtuadores", 9, "Ux"}, solicitante, veioid, atuador_estado);
}

int tcpClient::setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado)
{
    return enviarTabelaEstados({"setModoSeguroEntradas", 214, "Ux"}, solicitante, veioid, atuador_estado);
}

int tcpClient::setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, const tabelaEstados& atuador_estado)
{
    return enviarTabelaEstados({"setModoSeguroSaidas", 215, "Ux"}, solicitante, veioid, atuador_estado);
}

int tcpClient::enviarTabelaEstados(const pedido& p, QObject* solicitante, uint32_t veioid,
                                   const tabelaEstados& tabela)
{
    valorArray linhas;
    for (int i = 0; i < 256 && tabela[i][0] != 0; ++i)
        linhas.adicionarLinha("uu", {tabela[i][0], tabela[i][1]});
    return requisitar(p, solicitante, QVariant(), {veioid, linhas.bytes()});
}

// At most 511 characters; each becomes its Latin-1 byte and is dropped below 32 (line breaks,
// other control characters and characters Latin-1 has not).
void tcpClient::inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, const QString& text)
{
    QByteArray filtrado;
    for (const QChar c : text.left(511)) {
        const ushort codigo = c.unicode() > 0xFF ? 0 : c.unicode();
        if (codigo >= 0x20)
            filtrado.append(char(codigo));
    }
    requisitar({"inserirInformacao", 114, "Uus", 0x4}, solicitante, QVariant(), {veioid, tipo, filtrado});
}

// Another picture than the newest one comes alone, at the terminal's default settings.
void tcpClient::requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens,
                                 uint8_t delay, uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato)
{
    if (idImagem != 0)
        nrImagens = delay = resolucao = 1;
    requisitar({"requisitarImagem", 145, "UUuuuuu"}, solicitante, veioid,
               {veioid, idImagem, nrImagens, delay, resolucao, nrcamera, envioImediato});
}
