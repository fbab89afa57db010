// Requests of the onboard alerts. Every family sends the same shapes under its own codes;
// the ticket keeps what the hub needs to apply the answer.
#include "core/cliconf.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

void tcpClient::pedirInserirEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                                   const QString& eveevento, const QString& eveacao)
{
    requisitar({nome, codigo, "ss"}, solicitante,
               QVariantList{eveevento, eveacao, m_conf->getLoginSessao()}, {eveevento, eveacao});
}

void tcpClient::pedirAtualizarEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                                     uint32_t eveoid, const QString& eveevento,
                                     const QString& eveacao)
{
    requisitar({nome, codigo, "Uss"}, solicitante, QVariantList{eveoid, eveevento, eveacao},
               {eveoid, eveevento, eveacao});
}

// One request carries the alert's whole list; past 8,189 vehicles the frame would not fit
// and the request is refused before anything is sent.
void tcpClient::pedirAssociarEvento(const char* nome, uint16_t codigo, QObject* solicitante,
                                    uint32_t eveoid, const QList<uint32_t>& lstVeioid)
{
    QVariantList ticket{eveoid};
    valorArray veiculos;
    for (uint32_t v : lstVeioid) {
        ticket << v;
        veiculos.adicionarLinha("U", {v});
    }
    requisitar({nome, codigo, "Ux"}, solicitante, ticket, {eveoid, veiculos.bytes()});
}
