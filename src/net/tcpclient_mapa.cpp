// Requests that save the central's geography drawn on the map, and the address search.
#include <QtEndian>
#include <cstring>

#include "core/cliconf.h"
#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {

// The size comes from the class so that the records built here and the size handed to
// requisitarComRegistros agree. The fields written below take 512 + 4 + 8 + 8 = 532 bytes, and a
// record may not be smaller.
constexpr int kTamRegistroRota = tcpClient::kTamRegistroRota;
// One byte more than the longest text, so at least one zero always follows it.
constexpr int kTamTextoRota = 512;
// Has to hold two 8-byte doubles, 16 bytes.
constexpr int kTamVertice = tcpClient::kTamVertice;

// Writes 8 bytes at `destino`, which needs no alignment. The bits are copied into an integer first
// because the byte order is set on integers: 1.0 is 0x3FF0000000000000 and goes out as six zero
// bytes, then F0 3F.
void escreverDouble(char* destino, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, destino);
}

// One route point a record: its Latin-1 text (at most 511 bytes, zero-filled), radius,
// longitude, latitude.
QByteArray registrosRota(const QList<ponto>& pontos)
{
    // The buffer starts as zeros, so whatever a short text leaves of its field is already filled.
    QByteArray b(pontos.size() * kTamRegistroRota, '\0');
    char* r = b.data();
    for (const ponto& p : pontos) {
        // The cut comes after the conversion and counts bytes: a text of 600 Latin-1 characters
        // keeps its first 511.
        const QByteArray texto = p.descricao.toLatin1().left(kTamTextoRota - 1);
        std::memcpy(r, texto.constData(), size_t(texto.size()));
        // Behind the 512 text bytes the radius sits at offset 512, the longitude at 516 and the
        // latitude at 524.
        qToLittleEndian(qint32(p.raio), r + kTamTextoRota);
        escreverDouble(r + kTamTextoRota + 4, p.x);
        escreverDouble(r + kTamTextoRota + 12, p.y);
        r += kTamRegistroRota;
    }
    return b;
}

// One vertex a record: longitude, then latitude. The array rows in atualizarArea have them the
// other way round.
QByteArray registrosVertices(const QList<ponto>& pontos)
{
    QByteArray b(pontos.size() * kTamVertice, '\0');
    char* r = b.data();
    for (const ponto& p : pontos) {
        escreverDouble(r, p.x);
        escreverDouble(r + 8, p.y);
        r += kTamVertice;
    }
    return b;
}

}  // namespace

// Three values are given for four format letters; the points, the record size and the function
// that builds the records go to requisitarComRegistros separately. `forcar` is sent as 1 or 0.
void tcpClient::inserirRota2(QObject* solicitante, const QString& rotnome, uint32_t rotraio,
                             const QList<ponto>& lstPontos, bool forcar)
{
    requisitarComRegistros({"inserirRota2", 268, "sUuU"}, solicitante, {rotnome, rotraio, forcar ? 1 : 0}, lstPontos,
                           kTamRegistroRota, &registrosRota);
}

// Uses the same point records as inserirRota2; the route id leads the values and there is no
// `forcar`.
void tcpClient::atualizarRota2(QObject* solicitante, uint32_t rotoid, const QString& rotnome, uint32_t rotraio,
                               const QList<ponto>& lstPontos)
{
    requisitarComRegistros({"atualizarRota2", 267, "UsUU"}, solicitante, {rotoid, rotnome, rotraio}, lstPontos,
                           kTamRegistroRota, &registrosRota);
}

// The vertices go as raw records built by registrosVertices, while atualizarArea puts them in an
// array element.
void tcpClient::inserirArea(QObject* solicitante, const QString& arenome, const QList<ponto>& lstPontos,
                            bool areregra, uint32_t areclasse)
{
    requisitarComRegistros({"inserirArea", 32, "suUU"}, solicitante, {arenome, areregra ? 1 : 0, areclasse},
                           lstPontos, kTamVertice, &registrosVertices);
}

// The vertices are part of the frame here, as the last element, so requisitar alone sends
// everything.
void tcpClient::atualizarArea(QObject* solicitante, uint32_t areoid, const QString& arenome,
                              const QList<ponto>& lstPontos, bool areregra, uint32_t areclasse)
{
    // Each row holds latitude before longitude (y, x); swapping them would mirror the area's
    // coordinates.
    valorArray vertices;
    for (const ponto& p : lstPontos)
        vertices.adicionarLinha("dd", {p.y, p.x});
    // Finishes the array before its bytes are taken, with or without vertices.
    vertices.finalizarArray();
    requisitar({"atualizarArea", 33, "UsuUx"}, solicitante, QVariant(),
               {areoid, arenome, areregra ? 1 : 0, areclasse, vertices.bytes()});
}

// All eight values go both to the frame and to the ticket in the same order, so a field added to
// one list belongs in the other as well.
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

// Same values as the insert with the id in front, which moves every ticket position up by one: the
// name is at 1, not 0.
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

// One request serves insert and update. The rule flag is turned into 1 or 0 for the frame, while
// the ticket keeps it as a bool.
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

// A single latitude and longitude with `raio` takes the place of the two coordinate pairs of
// inserirAtualizarAreaAvd; the ticket again mirrors the frame.
void tcpClient::inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, const QString& arecnome,
                                             const QString& arecdescricao, double areclatitude, double areclongitude,
                                             uint32_t raio, bool arecregra, uint32_t arecclasse)
{
    requisitar({"inserirAtualizarAreaCircular", 417, "UssddUuU"}, solicitante,
               QVariantList{arecoid, arecnome, arecdescricao, areclatitude, areclongitude, raio, arecregra, arecclasse},
               {arecoid, arecnome, arecdescricao, areclatitude, areclongitude, raio, arecregra ? 1 : 0, arecclasse});
}

// The array stands before the rule flag and the class here, whereas atualizarArea sends it last;
// the value order has to follow "UssxuU".
void tcpClient::inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t areoid, const QString& arenome,
                                                 const QString& aredescricao, const QList<ponto>& lstPontos,
                                                 bool areregra, uint32_t areclasse)
{
    // Rows are latitude first, as in atualizarArea.
    valorArray vertices;
    for (const ponto& p : lstPontos)
        vertices.adicionarLinha("dd", {p.y, p.x});
    vertices.finalizarArray();
    requisitar({"inserirAtualizarAreaComDescricao", 416, "UssxuU"}, solicitante, QVariant(),
               {areoid, arenome, aredescricao, vertices.bytes(), areregra ? 1 : 0, areclasse});
}

// State, city and street are wrapped as UTF-8 values, unlike the plain texts of the other requests
// in this group. The session's language goes last.
void tcpClient::getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep)
{
    requisitar({"getMapaEndereco", 106, "sssUs"}, solicitante, QVariant(),
               {valorParametro::utf8(uf), valorParametro::utf8(cidade), valorParametro::utf8(rua), cep,
                m_conf->getIdioma()});
}
