#pragma once
// Terminal models that share command rules.
#include <algorithm>
#include <initializer_list>

namespace modelosEquipamento {

inline bool em(std::initializer_list<int> lista, int valor)
{
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// Models with the TD display family's commands (time zone, ten-second intervals).
inline bool grupoD(int modelo) { return em({1, 8, 13, 22}, modelo); }
// Those and the cargo models 15 and 18: safe mode, AVD limits, alarm resets.
inline bool grupoT(int modelo) { return grupoD(modelo) || modelo == 15 || modelo == 18; }

}  // namespace modelosEquipamento
