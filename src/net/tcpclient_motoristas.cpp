// The main connection's driver, boarding, driver-group, vehicle-group and icon-colour requests
// that carry an array or many values.
#include <QVariantList>

#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
// The date-time of a driver-group change: the minute it was taken, seconds always "00".
QString minutoGrupo(const QDateTime& data)
{
    return data.toString(QStringLiteral("yyyy-MM-dd hh:mm:00"));
}

// Ticket parameters of an id list: the leading value, then every id.
QVariantList comIds(const QVariant& primeiro, const QList<uint32_t>& ids)
{
    QVariantList l{primeiro};
    for (uint32_t id : ids)
        l << id;
    return l;
}
}  // namespace

// The photo travels as one element: a photo the frame cannot carry refuses the request.
void tcpClient::inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, const QString& motonome,
                                          uint8_t mototp_mot, const QString& motodt_contratacao,
                                          uint8_t mototp_chave, const QString& motochave,
                                          const QString& mototp_cnh, const QString& motodt_cnhvenc,
                                          const QString& motofone, const QString& motocel,
                                          uint32_t motofilioid, uint32_t motomogroid,
                                          uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                          uint32_t tam_motofoto, QByteArray byteaImg, uint8_t motoGenerico,
                                          uint32_t motopaisid, uint32_t invalidacao)
{
    const QByteArray foto = byteaImg.left(static_cast<int>(qMin<uint32_t>(tam_motofoto, INT32_MAX)));
    requisitar({"inserirAtualizarMotorista", 314, "UsususssssUULUUUxuUU", 0, false, false}, solicitante,
               motooid,
               {motooid, motonome, mototp_mot, motodt_contratacao, mototp_chave, motochave, mototp_cnh,
                motodt_cnhvenc, motofone, motocel, motofilioid, motomogroid, motochaveirooid, motologin,
                motosenha, static_cast<uint32_t>(foto.size()), foto, motoGenerico, motopaisid, invalidacao});
}

// The format holds a byte and a number after the array; both go as 0.
void tcpClient::associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, const QList<uint32_t>& lstIds)
{
    requisitar({"associarMotoristasVeiculo", 180, "UxcU"}, solicitante, veioid,
               {veioid, valorArray::deIds(lstIds), 0, 0});
}

void tcpClient::salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo,
                                           QString descricao, QDateTime data)
{
    requisitar({"salvarEditarGrupoMotorista", 437, "UUss", 0, false, false}, solicitante, QVariant(),
               {idcliente, idgrupo, descricao, minutoGrupo(data).left(255)});
}

void tcpClient::excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data)
{
    requisitar({"excluirGrupoMotorista", 438, "UUs", 0, false, false}, solicitante, QVariant(),
               {idcliente, grupo, minutoGrupo(data).left(255)});
}

void tcpClient::associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupo, const QList<uint32_t>& veiculos)
{
    requisitar({"associarVeiculosGruposVeiculos", 390, "Ux"}, solicitante, comIds(grupo, veiculos),
               {grupo, valorArray::deIds(veiculos)});
}

void tcpClient::configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, const QList<uint32_t>& lstVeioid)
{
    requisitar({"configurarCorIconeVeiculos", 274, "ux"}, solicitante, comIds(int(corIcone), lstVeioid),
               {corIcone, valorArray::deIds(lstVeioid)});
}
