#pragma once
// How the body of an answer is laid out after its header, as far as it takes to pass over it
// unread: elements counted by one byte (a list, and so an array answer too), by four bytes, or
// no body at all; and a raw block after the list whose byte count is the list's u32 of a tag.
#include <cstdint>

struct formaCorpo {
    enum class contagem : uint8_t { nenhuma, u8, u32 };
    contagem elementos = contagem::u8;
    int16_t tagBloco = -1;  // -1: no block
};

constexpr formaCorpo corpoVazio() { return {formaCorpo::contagem::nenhuma, -1}; }
constexpr formaCorpo corpoContagem32() { return {formaCorpo::contagem::u32, -1}; }
constexpr formaCorpo corpoComBloco(int tag) { return {formaCorpo::contagem::u8, static_cast<int16_t>(tag)}; }
