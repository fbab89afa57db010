#pragma once
// The spoken route guide's requests and answers: rows of the main window's wiring, kept with
// the window.
#include <cstddef>

struct ligacao;

namespace ligacoesRotograma {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesRotograma
