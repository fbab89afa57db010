#pragma once
// The grid's vehicle-command requests, each connected by name to the main connection's slot
// of the same name: rows of the main window's wiring, kept with the commands.
#include <cstddef>

struct ligacao;

namespace ligacoesComandos {
const ligacao* linhas();
std::size_t quantidade();
}  // namespace ligacoesComandos
