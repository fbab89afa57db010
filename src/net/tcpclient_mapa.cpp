// Requests that save the central's geography drawn on the map, and the address search.
#include <QtEndian>
#include <cstring>

#include "core/cliconf.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {

constexpr int kTamRegistroRota = tcpClient::kTamRegistroRota;
constexpr int kTamTextoRota = 512;
constexpr int kTamVertice = tcpClient::kTamVertice;

void escreverDouble(char* destino, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, destino);
}

// One route point: its Latin-1 text (at most 511 bytes, zero-filled), radius, longitude, latitude.
QByteArray registroRota(const ponto& p)
{
    QByteArray r(kTamRegistroRota, '\0');
    const QByteArray texto = p.descricao.toLatin1().left(kTamTextoRota - 1);
    std::memcpy(r.data(), texto.constData(), size_t(texto.size()));
    qToLittleEndian(qint32(p.raio), r.data() + kTamTextoRota);
    escreverDouble(r.data() + kTamTextoRota + 4, p.x);
    escreverDouble(r.data() + kTamTextoRota + 12, p.y);
    return r;
}

QByteArray registroVertice(const ponto& p)
{
    QByteArray r(kTamVertice, '\0');
    escreverDouble(r.data(), p.x);
    escreverDouble(r.data() + 8, p.y);
    return r;
}

}  // namespace

void tcpClient::inserirRota2(QObject* solicitante, const QString& rotnome, uint32_t rotraio,
                             const QList<ponto>& lstPontos, bool forcar)
{
    const pedido pd{"inserirRota2", 268, "sUuU"};
    if (!registrosCabem(lstPontos.size(), kTamRegistroRota)) {
        recusarGrande(pd);
        return;
    }
    if (requisitar(pd, solicitante, QVariant(),
                   {rotnome, rotraio, forcar ? 1 : 0, uint32_t(qint64(kTamRegistroRota) * lstPontos.size())}) < 0)
        return;
    for (const ponto& p : lstPontos) {
        const QByteArray r = registroRota(p);
        enviar(r.constData(), r.size());
    }
}

void tcpClient::atualizarRota2(QObject* solicitante, uint32_t rotoid, const QString& rotnome, uint32_t rotraio,
                               const QList<ponto>& lstPontos)
{
    const pedido pd{"atualizarRota2", 267, "UsUU"};
    if (!registrosCabem(lstPontos.size(), kTamRegistroRota)) {
        recusarGrande(pd);
        return;
    }
    if (requisitar(pd, solicitante, QVariant(),
                   {rotoid, rotnome, rotraio, uint32_t(qint64(kTamRegistroRota) * lstPontos.size())}) < 0)
        return;
    for (const ponto& p : lstPontos) {
        const QByteArray r = registroRota(p);
        enviar(r.constData(), r.size());
    }
}

void tcpClient::inserirArea(QObject* solicitante, const QString& arenome, const QList<ponto>& lstPontos,
                            bool areregra, uint32_t areclasse)
{
    const pedido pd{"inserirArea", 32, "suUU"};
    if (!registrosCabem(lstPontos.size(), kTamVertice)) {
        recusarGrande(pd);
        return;
    }
    if (requisitar(pd, solicitante, QVariant(),
                   {arenome, areregra ? 1 : 0, areclasse, uint32_t(qint64(kTamVertice) * lstPontos.size())}) < 0)
        return;
    for (const ponto& p : lstPontos) {
        const QByteArray r = registroVertice(p);
        enviar(r.constData(), r.size());
    }
}

void tcpClient::atualizarArea(QObject* solicitante, uint32_t areoid, const QString& arenome,
                              const QList<ponto>& lstPontos, bool areregra, uint32_t areclasse)
{
    valorArray vertices;
    for (const ponto& p : lstPontos)
        vertices.adicionarLinha("dd", {p.y, p.x});
    vertices.finalizarArray();
    requisitar({"atualizarArea", 33, "UsuUx"}, solicitante, QVariant(),
               {areoid, arenome, areregra ? 1 : 0, areclasse, vertices.bytes()});
}

void tcpClient::inserirPontoReferencia(QObject* solicitante, const QString& porenome, const QString& poredescricao,
                                       double porelatitude1, double porelongitude1, double porelatitude2,
                                       double porelongitude2, const QString& poreacao, uint8_t poreembarcado)
{
    requisitar({"inserirPontoReferencia", 38, "ssddddsu"}, solicitante,
               QVariantList{porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, porelongitude2,
                            poreacao, int(poreembarcado)},
               {porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, porelongitude2, poreacao,
                poreembarcado});
}

void tcpClient::atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, const QString& porenome,
                                         const QString& poredescricao, double porelatitude1, double porelongitude1,
                                         double porelatitude2, double porelongitude2, const QString& poreacao,
                                         uint8_t poreembarcado)
{
    requisitar({"atualizarPontoReferencia", 39, "Ussddddsu"}, solicitante,
               QVariantList{poreoid, porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2,
                            porelongitude2, poreacao, int(poreembarcado)},
               {poreoid, porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, porelongitude2,
                poreacao, poreembarcado});
}

void tcpClient::inserirAtualizarAreaAvd(QObject* solicitante, uint32_t areavdoid, const QString& areavdnome,
                                        const QString& areavddescricao, double areavdlatitude1,
                                        double areavdlongitude1, double areavdlatitude2, double areavdlongitude2,
                                        bool areavdregra, uint32_t areavdclasse)
{
    requisitar({"inserirAtualizarAreaAvd", 191, "UssdddduU"}, solicitante,
               QVariantList{areavdoid, areavdnome, areavddescricao, areavdlatitude1, areavdlongitude1,
                            areavdlatitude2, areavdlongitude2, areavdregra, areavdclasse},
               {areavdoid, areavdnome, areavddescricao, areavdlatitude1, areavdlongitude1, areavdlatitude2,
                areavdlongitude2, areavdregra ? 1 : 0, areavdclasse});
}

void tcpClient::inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, const QString& arecnome,
                                             const QString& arecdescricao, double areclatitude, double areclongitude,
                                             uint32_t raio, bool arecregra, uint32_t arecclasse)
{
    requisitar({"inserirAtualizarAreaCircular", 417, "UssddUuU"}, solicitante,
               QVariantList{arecoid, arecnome, arecdescricao, areclatitude, areclongitude, raio, arecregra, arecclasse},
               {arecoid, arecnome, arecdescricao, areclatitude, areclongitude, raio, arecregra ? 1 : 0, arecclasse});
}

void tcpClient::inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t areoid, const QString& arenome,
                                                 const QString& aredescricao, const QList<ponto>& lstPontos,
                                                 bool areregra, uint32_t areclasse)
{
    valorArray vertices;
    for (const ponto& p : lstPontos)
        vertices.adicionarLinha("dd", {p.y, p.x});
    vertices.finalizarArray();
    requisitar({"inserirAtualizarAreaComDescricao", 416, "UssxuU"}, solicitante, QVariant(),
               {areoid, arenome, aredescricao, vertices.bytes(), areregra ? 1 : 0, areclasse});
}

void tcpClient::getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep)
{
    requisitar({"getMapaEndereco", 106, "sssUs"}, solicitante, QVariant(),
               {valorParametro::utf8(uf), valorParametro::utf8(cidade), valorParametro::utf8(rua), cep,
                m_conf->getIdioma()});
}
