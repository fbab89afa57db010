#pragma once
// One frame a client sent, and the reader that cuts client frames out of a byte stream.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QMetaType>
#include <cstdint>

struct simQuadro {            // one frame received from a client
    char tipo = 0;            // 'C','K','L','R','A','N'
    uint16_t codigo = 0;      // request / event code (1 for 'L', 85 for 'R', 0 for 'K')
    uint16_t ticket = 0;      // 0 where the frame has none ('L')
    QByteArray bytes;         // the whole frame: header, list and any raw block that followed
    QList<QByteArray> elementos; // the parameter list's values by position (empty ones kept)
    QList<uint8_t> tags;      // the tag of each element
    int conexao = -1;         // id of the connection it came on
    QByteArray bruto;         // the raw block that followed the list (part of bytes too)
};
Q_DECLARE_METATYPE(simQuadro)

// A request's element by tag, as the modules answer it: a missing element reads as empty or 0.
namespace simCampo {
QByteArray valor(const simQuadro& q, int tag);
uint64_t numero(const simQuadro& q, int tag);
double real(const simQuadro& q, int tag);
QString texto(const simQuadro& q, int tag);   // Latin-1, up to the first zero byte
}

namespace simLeitorQuadros {

enum class resultado { ok, incompleto, invalido };

// Largest frame a client writes (its request buffer), not counting a raw block.
constexpr int maxQuadro = 65536;
// Largest raw block accepted after a request (files, route points).
constexpr int64_t maxBruto = 64 * 1024 * 1024;

// Cuts one client frame from the start of buf. On ok, q is filled (conexao untouched) and
// consumido is its length. On invalido, erro says why.
resultado ler(const QByteArray& buf, simQuadro* q, int* consumido, QByteArray* erro);

// For the requests followed by a raw block: the tag of the element that gives its byte
// count, or -1.
int tagTamanhoBruto(uint16_t codigo);

}
