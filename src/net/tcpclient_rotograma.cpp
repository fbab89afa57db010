// The spoken route guide's requests that carry id arrays or a record.
#include <QVariantList>

#include "core/rotograma.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

// One array of every member id, points first, then AVD, polygon and circular areas; the four
// counts tell the service where each kind ends.
void tcpClient::associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid,
                                                const QList<uint32_t>& lstPontos,
                                                const QList<uint32_t>& lstAreasAvd,
                                                const QList<uint32_t>& lstAreas,
                                                const QList<uint32_t>& lstAreasCircular)
{
    const QList<uint32_t> todos = lstPontos + lstAreasAvd + lstAreas + lstAreasCircular;
    requisitar({"associarPontoAreaGrupoRotograma", 415, "UUUUUx"}, solicitante, QVariantList(),
               {grupoid, lstPontos.size(), lstAreasAvd.size(), lstAreas.size(), lstAreasCircular.size(),
                valorArray::deIds(todos)});
}

void tcpClient::embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId,
                                        QList<uint32_t> veioids)
{
    requisitar({"embarqueLayoutRotograma", comando, "Ux"}, solicitante, QVariantList(),
               {layoutId, valorArray::deIds(veioids)});
}

void tcpClient::setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae)
{
    requisitar({"setAcoesRotograma", 396, "UUUUUUUUUUc", 0, false, false}, solicitante, QVariant(),
               {idGrupo, ae.velEntradaSeco, ae.velEntradaChuva, ae.tempoAtivar, ae.audioEntrada, ae.limiteEntrada,
                ae.velSaidaSeco, ae.velSaidaChuva, ae.audioSaida, ae.limiteSaida, uint8_t(ae.restaurarConfPadrao ? 1 : 0)});
}
