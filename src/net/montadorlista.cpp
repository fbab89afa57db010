/*
 * Packs typed values into elements made of a one-byte tag, a two-byte little-endian length and the
 * value bytes. Each format letter is looked up in a table, its arguments are turned into one
 * element, and the same walk over the format runs twice, first to measure and check, then to copy.
 * The acknowledgement and refusal frames put a five-byte header in front, and only the refusal
 * carries a list after it.
 */
#include "net/montadorlista.h"

#include <cstring>

#include "base/sdebug.h"

namespace {

enum class forma : uint8_t { vazio, inteiro, real, texto, bytes };

struct letraFormato {
    char letra;
    forma f;
    uint8_t largura;  // value bytes of the fixed-width letters
};

// Signed and unsigned letters of one width share the same handling, since only the low bytes are
// copied. Width 0 marks the letters whose size is zero or comes from the value itself.
constexpr letraFormato kLetras[] = {
    {'0', forma::vazio, 0},   {'c', forma::inteiro, 1}, {'u', forma::inteiro, 1},
    {'h', forma::inteiro, 2}, {'H', forma::inteiro, 2}, {'i', forma::inteiro, 4},
    {'U', forma::inteiro, 4}, {'L', forma::inteiro, 8}, {'d', forma::real, 8},
    {'s', forma::texto, 0},   {'x', forma::bytes, 0},
};

const letraFormato* procurarLetra(char c)
{
    // A null result makes the caller skip the letter without using up a value, so separators in a
    // format do not shift the arguments.
    for (const letraFormato& l : kLetras)
        if (l.letra == c)
            return &l;
    return nullptr;
}

// One element ready to be written: its tag and where its value bytes come from.
struct elemento {
    uint8_t tag = 0;
    int tamanho = 0;
    uint8_t fixo[8] = {0};           // little-endian value of the fixed-width letters
    const char* variavel = nullptr;  // text or raw bytes
};

// Takes the letter's arguments and turns them into an element; false when they are missing
// or do not fit the wire.
bool prepararElemento(const letraFormato& l, const valorParametro* v, int quantidade, int& i,
                      montadorLista::tags modo, int posicao, elemento& e)
{
    const bool explicitas = modo == montadorLista::tags::explicitas;
    // With explicit tags "x" takes three values and every other letter two; with positional tags
    // each letter takes one. Even "0" needs its value slot, though the value is not written.
    const int precisa = 1 + (explicitas ? (l.f == forma::bytes ? 2 : 1) : 0);
    if (i + precisa > quantidade)
        return false;
    const valorParametro& valor = v[i];
    // The position counts accepted elements, not characters, so a skipped letter leaves no gap in
    // the tags.
    e.tag = static_cast<uint8_t>(explicitas ? v[i + 1].inteiro() : static_cast<uint64_t>(posicao));
    switch (l.f) {
    case forma::vazio:
        e.tamanho = 0;
        break;
    case forma::inteiro: {
        const uint64_t n = valor.inteiro();
        // Low byte first, whatever the host order: "H" with 0x1234 gives 34 12. Bits above the
        // width are dropped, so "c" with 300 sends 44.
        for (int b = 0; b < l.largura; ++b)
            e.fixo[b] = static_cast<uint8_t>(n >> (8 * b));
        e.tamanho = l.largura;
        break;
    }
    case forma::real: {
        const double d = valor.real();
        uint64_t n = 0;
        static_assert(sizeof n == sizeof d, "IEEE 754 double expected");
        // Copies the bit pattern into an integer so that the shifts below fix the byte order.
        std::memcpy(&n, &d, sizeof n);
        for (int b = 0; b < 8; ++b)
            e.fixo[b] = static_cast<uint8_t>(n >> (8 * b));
        e.tamanho = 8;
        break;
    }
    case forma::texto:
        if (valor.getTipo() != valorParametro::tipo::bytes)
            return false;
        e.variavel = valor.bytes().constData();
        // The array's size bounds the search, so text without a NUL goes whole, while "ab", NUL,
        // "cd" goes as 2 bytes.
        e.tamanho = static_cast<int>(qstrnlen(e.variavel, static_cast<uint>(valor.bytes().size())));
        break;
    case forma::bytes: {
        if (valor.getTipo() != valorParametro::tipo::bytes)
            return false;
        e.variavel = valor.bytes().constData();
        e.tamanho = valor.bytes().size();
        if (explicitas) {
            const uint64_t pedido = v[i + 2].inteiro();
            // Compared in 64 bits before narrowing, so a huge length cannot wrap into a small int
            // and pass.
            if (pedido > static_cast<uint64_t>(e.tamanho))
                return false;
            e.tamanho = static_cast<int>(pedido);
        }
        break;
    }
    }
    i += precisa;
    // Keeps the size within what the two-byte length field can hold.
    return e.tamanho <= montadorLista::kMaxValor;
}

}  // namespace

int montadorLista::montarParametros(const char* formato, uint8_t* destino, int capacidade,
                                    bool contar, std::initializer_list<valorParametro> valores)
{
    return montar(formato, destino, capacidade, contar, valores.begin(),
                  static_cast<int>(valores.size()), tags::explicitas);
}

int montadorLista::montar(const char* formato, uint8_t* destino, int capacidade, bool contar,
                          const valorParametro* valores, int quantidade, tags modo)
{
    if (!formato)
        return -1;
    // Walks the format once to measure and check, then again to write: a refused list
    // leaves the destination untouched.
    auto percorrer = [&](uint8_t* saida) -> int {
        // Leaves room for the count byte, which is written last, once the number of elements is
        // known.
        int pos = contar ? 1 : 0;
        int elementos = 0;
        int i = 0;
        for (const char* c = formato; *c; ++c) {
            const letraFormato* l = procurarLetra(*c);
            if (!l)
                continue;
            elemento e;
            if (!prepararElemento(*l, valores, quantidade, i, modo, elementos, e))
                return -1;
            // The 3 is tag plus length. A counted "cs" with a 1-byte value and "ab" needs 1 + 4 +
            // 5 = 10 bytes. The element limit holds even when no count is written.
            if (pos + 3 + e.tamanho > capacidade || ++elementos > kMaxElementos)
                return -1;
            if (saida) {
                saida[pos] = e.tag;
                escreverU16(saida + pos + 1, static_cast<uint16_t>(e.tamanho));
                if (e.tamanho > 0)
                    std::memcpy(saida + pos + 3,
                                e.variavel ? reinterpret_cast<const uint8_t*>(e.variavel) : e.fixo,
                                static_cast<size_t>(e.tamanho));
            }
            pos += 3 + e.tamanho;
        }
        // Reached by an empty counted list with capacity 0, which the check inside the loop never
        // sees.
        if (pos > capacidade)
            return -1;
        if (saida && contar)
            saida[0] = static_cast<uint8_t>(elementos);
        return pos;
    };
    const int tamanho = percorrer(nullptr);
    if (tamanho < 0 || !destino)
        return tamanho;
    return percorrer(destino);
}

// Takes no capacity: the caller must provide five writable bytes. `fim`, when given, receives the
// position just past them.
int montadorLista::montar_ack(uint8_t* destino, uint8_t** fim, uint16_t ticket, uint16_t codigo)
{
    destino[0] = 'A';
    escreverU16(destino + 1, codigo);
    escreverU16(destino + 3, ticket);
    if (fim)
        *fim = destino + 5;
    return 5;
}

int montadorLista::montar_nack(uint8_t* destino, int capacidade, uint16_t ticket, uint16_t codigo,
                               const QByteArray& texto)
{
    SLOG(LOG_REDE, " > montar_nack()");
    // Header, count byte, then the tag and length of the one element: 9 bytes is the smallest
    // refusal, with an empty reason.
    constexpr int kFixos = 5 + 1 + 3;
    if (capacidade < kFixos)
        return -1;
    // The cut makes the list fit exactly: capacity 100 leaves 91 bytes of text, and 1 + 3 + 91 is
    // the 95 left after the header.
    const int cabe = qMin(capacidade - kFixos, kMaxValor);
    const QByteArray motivo = texto.left(cabe);
    destino[0] = 'N';
    escreverU16(destino + 1, codigo);
    escreverU16(destino + 3, ticket);
    const valorParametro v[] = {motivo, 0};
    return 5 + montar("s", destino + 5, capacidade - 5, true, v, 2, tags::explicitas);
}
