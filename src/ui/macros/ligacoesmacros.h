#pragma once
// The TD50 macro and layout windows' requests and answers, the main window's TD50 on-board
// cycle, the TMS3 layouts and the TD50 macro sequences: rows of the main window's wiring, kept
// with the windows.
#include <cstddef>

struct ligacao;

namespace ligacoesMacros {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesMacros
