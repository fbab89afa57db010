#pragma once
// The TD50 macro and layout windows' requests and answers, and the main window's TD50
// on-board cycle: rows of the main window's wiring, kept with the windows.
#include <cstddef>

struct ligacao;

namespace ligacoesMacros {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesMacros
