// Requests about what the terminals carry that hold arrays or raw data after the frame: point
// groups (their ids after the frame), AVD-area groups and layouts (arrays), point-sequence
// files (the file after the frame) and the vehicles of route and group embarking (arrays).
#include <QVariantList>
#include <QtEndian>

#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
// The leading value opens the list and the ids follow in their own order: 7 with {3, 4} gives [7,
// 3, 4], and an empty list leaves [7].
QVariantList comIds(const QVariant& primeiro, const QList<uint32_t>& ids)
{
    QVariantList l{primeiro};
    for (uint32_t id : ids)
        l << id;
    return l;
}
}  // namespace

// The frame carries the byte count of the id block, 4 for each id, and the block itself goes out
// right behind it: three points announce 12 bytes.
void tcpClient::manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, const QString& grponome,
                                        const QList<uint32_t>& lstPontos, uint8_t alvo)
{
    // A negative result ends the method here, since the ids may only follow a frame that has
    // announced them.
    if (requisitar({"manipularGrupoPontoAlvo", 111, "Usui"}, solicitante, comIds(grpooid, lstPontos),
                   {grpooid, grponome, alvo, uint32_t(4 * lstPontos.size())}) < 0)
        return;
    // For an empty group the frame has already announced 0 bytes, so nothing may follow it.
    if (lstPontos.isEmpty())
        return;
    // The block is exactly as long as the size announced above; both must change together.
    QByteArray ids(4 * lstPontos.size(), '\0');
    // Id i lands at offset 4 * i, least significant byte first on any host: 258 becomes 02 01 00
    // 00.
    for (int i = 0; i < lstPontos.size(); ++i)
        qToLittleEndian(lstPontos.at(i), ids.data() + 4 * i);
    enviar(ids.constData(), ids.size());
}

// The vehicle ids travel inside the frame as its array element, so no second send follows.
void tcpClient::embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, const QList<uint32_t>& lstVeioid)
{
    requisitar({"embarcarGrupoPontosMulti", 235, "Ux"}, solicitante, QVariant(),
               {grpooid, valorArray::deIds(lstVeioid)});
}

// The request names the vehicles alone, without a group id.
void tcpClient::desembarcarGrupoPontosMulti(QObject* solicitante, const QList<uint32_t>& lstVeioid)
{
    requisitar({"desembarcarGrupoPontosMulti", 236, "x"}, solicitante, QVariant(), {valorArray::deIds(lstVeioid)});
}

void tcpClient::pedirLayout(const pedido& p, QObject* solicitante, uint32_t idLayout, const QString& nome,
                            const QList<uint32_t>& ids, const QList<uint16_t>& grupos)
{
    valorArray linhas;
    // The two lists are paired by index and `ids` sets the number of rows. Where `grupos` is
    // shorter, value(i) yields 0 instead of reading past its end; surplus groups are ignored.
    for (int i = 0; i < ids.size(); ++i)
        linhas.adicionarLinha("UU", {ids.at(i), uint32_t(grupos.value(i))});
    requisitar(p, solicitante, QVariant(), {idLayout, nome, linhas.bytes()});
}

// As with the ids of manipularGrupoPontoAlvo, the size goes in the frame and the content behind
// it, and only if the request was not refused.
void tcpClient::embarcarSequenciaPontosAvd(QObject* solicitante, uint32_t veioid, const QByteArray& byteArrayArquivo,
                                           uint32_t layoutPontos)
{
    if (requisitar({"embarcarSequenciaPontosAvd", 221, "UUU"}, solicitante, veioid,
                   {veioid, uint32_t(byteArrayArquivo.size()), layoutPontos}) < 0)
        return;
    // An empty file was announced with size 0, so the request ends with its frame.
    if (!byteArrayArquivo.isEmpty())
        enviar(byteArrayArquivo.constData(), byteArrayArquivo.size());
}

// The ids go two ways: through comIds into the ticket and through deIds into the frame's array.
void tcpClient::inserirGrupoAreasAvd(QObject* solicitante, uint32_t gprareavdoid, const QString& gprareavdnome,
                                     const QList<uint32_t>& lstAreasAvd)
{
    requisitar({"inserirGrupoAreasAvd", 194, "Usx"}, solicitante, comIds(gprareavdoid, lstAreasAvd),
               {gprareavdoid, gprareavdnome, valorArray::deIds(lstAreasAvd)});
}

void tcpClient::embarcarRota(QObject* solicitante, uint32_t rtoid, const QList<uint32_t>& lstVeioid)
{
    requisitar({"embarcarRota", 463, "Ux"}, solicitante, QVariant(), {rtoid, valorArray::deIds(lstVeioid)});
}

// Same shape as embarcarRota under its own code; the route id is sent here too, unlike in
// desembarcarGrupoPontosMulti.
void tcpClient::desembarcarRota(QObject* solicitante, uint32_t rtoid, const QList<uint32_t>& lstVeioid)
{
    requisitar({"desembarcarRota", 464, "Ux"}, solicitante, QVariant(), {rtoid, valorArray::deIds(lstVeioid)});
}
