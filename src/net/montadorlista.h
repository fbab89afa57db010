#pragma once
// The list packer: builds the self-delimiting parameter lists and the small frames the client
// writes. A list that would not fit its destination is refused whole: nothing is written.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>

#include "net/valorparametro.h"

class montadorLista
{
public:
    static constexpr int kMaxValor = 65535;     // bytes of one element's value
    static constexpr int kMaxElementos = 255;   // elements of one list

    enum class tags {
        explicitas,   // (value, tag) per letter; "x" takes (bytes, tag, length)
        posicionais   // one value per letter; tags 0, 1, 2 ... in letter order
    };

    // Format letters: "0" empty, "c"/"u" 8 bits, "h"/"H" 16, "i"/"U" 32, "L" 64, "d" double,
    // "s" text up to its first NUL, "x" raw bytes; any other letter is skipped. With `contar`
    // the list starts with its element count. Returns the bytes written (or needed, when
    // `destino` is null), or -1 when the list would pass `capacidade`, a value passes 65,535
    // bytes, there are more than 255 elements or the values do not match the letters.
    static int montarParametros(const char* formato, uint8_t* destino, int capacidade,
                                bool contar, std::initializer_list<valorParametro> valores);
    static int montar(const char* formato, uint8_t* destino, int capacidade, bool contar,
                      const valorParametro* valores, int quantidade, tags modo);

    // Event acknowledgement "A": type, code, ticket. Returns 5.
    static int montar_ack(uint8_t* destino, uint8_t** fim, uint16_t ticket, uint16_t codigo);
    // Event refusal "N" with the reason as its one text element (cut to fit `capacidade`).
    static int montar_nack(uint8_t* destino, int capacidade, uint16_t ticket, uint16_t codigo,
                           const QByteArray& texto);

    static void escreverU16(uint8_t* p, uint16_t v)
    {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    static uint16_t lerU16(const uint8_t* p)
    {
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
};
