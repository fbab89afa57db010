/*
 * Cuts one protocol frame from the front of a receive buffer: header, element list for the types
 * that have one, and a raw block for a few codes. Too few bytes give incompleto, so the caller can
 * retry with more, while a frame that cannot become valid is rejected as early as possible.
 */
#include "simquadro.h"
#include "simcodec.h"

namespace simLeitorQuadros {

namespace {
constexpr int maxCodigo = 692;

// Low byte first: 0x0C 0x01 gives 268. The casts stop a signed char from extending its sign.
uint16_t u16em(const QByteArray& b, int pos)
{
    return uint16_t(uint8_t(b[pos]) | (uint8_t(b[pos + 1]) << 8));
}

// Reads the list at pos into q; false when incomplete.
bool lerListaEm(const QByteArray& buf, int pos, simQuadro* q, int* fim)
{
    QList<simcodec::elemento> els;
    if (simcodec::lerLista(buf, pos, &els, fim) != simcodec::leitura::ok)
        return false;
    // The two lists stay parallel: tags[i] belongs to elementos[i].
    for (const auto& e : els) {
        q->tags.append(e.tag);
        q->elementos.append(e.valor);
    }
    return true;
}
}

// Tag of the element that holds the raw block's length, or -1 when the code has no such block.
int tagTamanhoBruto(uint16_t codigo)
{
    switch (codigo) {
    case 32:  // polygon vertices, 16 bytes each
    case 111: // point ids, 4 bytes each
    case 267: // route-point records, 532 bytes each
    case 268:
        return 3;
    case 221: // point-sequence file
        return 1;
    case 220: // TD50 macro-sequence file
        return 0;
    default:
        return -1;
    }
}

// q and consumido are written only on ok.
resultado ler(const QByteArray& buf, simQuadro* q, int* consumido, QByteArray* erro)
{
    auto invalido = [erro](const char* porque) {
        if (erro)
            *erro = porque;
        return resultado::invalido;
    };
    if (buf.isEmpty())
        return resultado::incompleto;
    simQuadro f;
    f.tipo = buf[0];
    int cab = 0;        // bytes before the list
    bool temLista = true;
    switch (f.tipo) {
    case 'C': case 'K': case 'N': cab = 5; break;
    case 'A': cab = 5; temLista = false; break;
    case 'L': cab = 7; break;
    case 'R': cab = 23; temLista = false; break;
    default: return invalido("tipo de quadro desconhecido");
    }
    // Type and code take three bytes, enough to reject a wrong code before the header is complete.
    if (buf.size() < qMin(cab, 3))
        return resultado::incompleto;
    f.codigo = u16em(buf, 1);
    if ((f.tipo == 'K' && f.codigo != 0) || (f.tipo == 'L' && f.codigo != 1)
        || (f.tipo == 'R' && f.codigo != 85) || (f.tipo == 'C' && f.codigo > maxCodigo))
        return invalido("código fora do esperado");
    if (buf.size() < cab)
        return resultado::incompleto;
    if (f.tipo != 'L')
        f.ticket = u16em(buf, 3);
    int fim = cab;
    // An unfinished list that already fills the limit can never fit.
    if (temLista && !lerListaEm(buf, cab, &f, &fim))
        return buf.size() >= maxQuadro ? invalido("lista maior que um quadro") : resultado::incompleto;
    // Covers header and list only; the raw block has its own limit.
    if (fim > maxQuadro)
        return invalido("quadro maior que o buffer do cliente");
    if (f.tipo == 'C') {
        const int tag = tagTamanhoBruto(f.codigo);
        if (tag >= 0) {
            const int i = f.tags.indexOf(uint8_t(tag));
            if (i < 0 || f.elementos[i].size() != 4)
                return invalido("tamanho do bloco bruto ausente");
            const int64_t n = int64_t(simcodec::numero(f.elementos[i]));
            if (n > maxBruto)
                return invalido("bloco bruto grande demais");
            if (buf.size() - fim < n)
                return resultado::incompleto;
            f.bruto = buf.mid(fim, int(n));
            fim += int(n);
        }
    }
    // buf may already hold the next frame, so only this one's bytes are kept.
    f.bytes = buf.left(fim);
    *q = f;
    *consumido = fim;
    return resultado::ok;
}

}
