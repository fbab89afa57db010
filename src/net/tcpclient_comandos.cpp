// Vehicle commands that carry a table of (code, state) pairs: outputs, and safe mode of
// inputs and outputs. The one-row slots are what the grid reaches.
#include "core/sdebug.h"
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
