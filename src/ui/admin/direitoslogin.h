#pragma once
// The bits of a login's window and command rights, each with the editor's check box and its
// caption, in the order the login editor walks them (bit 26 before 25, so the boxes that
// depend on it come after it; command bit 13 before 11).
#include <cstdint>

struct direitoLogin {
    int bit;
    const char* caixa;    // object name of the editor's check box
    const char* legenda;  // its caption (translated in frmCadLoginDetalhe)
};

namespace direitosLogin {
extern const direitoLogin janelas[33];
extern const direitoLogin comandos[23];
constexpr uint64_t bit(int n) { return uint64_t(1) << n; }
// Whether a mask grants a bit (bits above 31 included).
constexpr bool tem(uint64_t mascara, int n) { return (mascara & bit(n)) != 0; }
}  // namespace direitosLogin
