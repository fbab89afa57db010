#pragma once
// The onboard windows' requests and answers (groups, group names, layouts, point sequences,
// embeddable routes): rows of the main window's wiring, kept with the windows.
#include <cstddef>

struct ligacao;

namespace ligacoesEmbarcados {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesEmbarcados
