#pragma once
// Where one value of a received list goes, with its capacity: a value longer than the
// destination is cut (a text to capacity-1 bytes, so it stays terminated) and the rest is
// read and dropped. A null destination reads and drops its value.
#include <QtGlobal>
#include <cstddef>
#include <type_traits>

struct destinoLista {
    void* ptr = nullptr;
    int capacidade = 0;
    bool texto = false;
    // A number (or bytes of a fixed size): its value must come with exactly `capacidade`
    // bytes. Any other length is not this field's value (net/regraquadro.h says what it costs).
    bool fixo = false;
};

// Values are copied as they come: integers land in host order only on little-endian hosts.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the wire is little-endian");

// A value read and dropped.
inline destinoLista nada() { return destinoLista(); }

// A number of the width the handler declares (integers, doubles).
template <class T>
destinoLista campo(T& v)
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    return destinoLista{&v, static_cast<int>(sizeof(T)), false, true};
}

// A zero-filled text buffer; at most N-1 bytes are kept.
template <size_t N>
destinoLista texto(char (&buf)[N])
{
    return destinoLista{buf, static_cast<int>(N), true};
}
inline destinoLista texto(char* buf, int capacidade) { return destinoLista{buf, capacidade, true}; }

// Raw bytes (a picture header), kept up to the capacity.
inline destinoLista bytes(void* p, int capacidade) { return destinoLista{p, capacidade, false}; }
// Raw bytes of a fixed size (a session key): any other length is not this field's value.
inline destinoLista bytesExatos(void* p, int tamanho) { return destinoLista{p, tamanho, false, true}; }
