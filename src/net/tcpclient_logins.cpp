// The main connection's login requests that carry texts or arrays, and the IP-restriction
// profile requests with their lists.
#include <QVariantList>

#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
// Builds the ticket's parameters: position 0 holds the profile, login or group id and the listed
// ids start at position 1.
QVariantList comIds(const QVariant& primeiro, const QList<uint32_t>& ids)
{
    QVariantList l{primeiro};
    for (uint32_t id : ids)
        l << id;
    return l;
}

// Both login requests keep their seven values in the ticket through this one function; the first
// is the login text on insert and the id on update. The casts are needed because QVariant takes
// qulonglong, and a uint64_t that is an unsigned long would be ambiguous.
QVariantList valoresLogin(const QVariant& primeiro, const QString& nome, const QString& email,
                          const QString& senha, uint64_t vis, uint64_t com, uint64_t esp)
{
    return {primeiro, nome, email, senha, qulonglong(vis), qulonglong(com), qulonglong(esp)};
}
}  // namespace

// The ticket and the frame hold the same values in the same order, with the login text in the
// leading place.
void tcpClient::inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                             uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    requisitar({"inserirLogin", 59, "ssssLLL"}, solicitante,
               valoresLogin(login, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial),
               {login, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial});
}

// The leading value is the numeric id, so the format starts with U; the login text itself is not
// sent.
void tcpClient::atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                               uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    requisitar({"atualizarLogin", 66, "UsssLLL"}, solicitante,
               valoresLogin(logoid, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial),
               {logoid, nome, email, senha, perm_visualizacao, perm_comandos, perm_especial});
}

// One request carries the whole list: the ids go into the frame's array and, behind the login id,
// into the ticket.
void tcpClient::associarLoginVeiculos(QObject* solicitante, uint32_t logoid, const QList<uint32_t>& lstVeioid)
{
    requisitar({"associarLoginVeiculos", 67, "Ux"}, solicitante, comIds(logoid, lstVeioid),
               {logoid, valorArray::deIds(lstVeioid)});
}

void tcpClient::associarGruposVeiculosLogin(QObject* solicitante, uint32_t grupoId, const QList<uint32_t>& lstVeioid)
{
    requisitar({"associarGruposVeiculosLogin", 403, "Ux"}, solicitante, comIds(grupoId, lstVeioid),
               {grupoId, valorArray::deIds(lstVeioid)});
}

// One loop fills both the array and the ticket. In the ticket the code and the name come first, so
// the addresses start at position 2.
void tcpClient::insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                              QList<QString> listaIps)
{
    valorArray ips;
    QVariantList ticket{codPerfil, nomePerfil};
    for (const QString& ip : listaIps) {
        ips.adicionarLinha("s", {ip});
        ticket << ip;
    }
    // Ends the array after the last row and before bytes() is read; it also runs when the list is
    // empty.
    ips.finalizarArray();
    requisitar({"insertUpdatePerfilRestracaoIP", 374, "Usx"}, solicitante, ticket,
               {codPerfil, nomePerfil, ips.bytes()});
}

// Here the profile leads and the logins are the list, in the same shape as the vehicle
// associations above.
void tcpClient::setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin)
{
    requisitar({"setLoginsRestricao", 375, "Ux"}, solicitante, comIds(codPerfil, listalogin),
               {codPerfil, valorArray::deIds(listalogin)});
}
