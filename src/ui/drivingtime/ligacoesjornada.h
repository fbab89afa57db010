#pragma once
// The driving-time windows' requests and answers: rows of the main window's wiring, kept with
// the windows.
#include <cstddef>

struct ligacao;

namespace ligacoesJornada {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesJornada
