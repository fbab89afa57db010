#pragma once
// The description text of every request code, as operators see it in the message log.
// Texts are the untranslated source (context "comandos"); translating them is the
// dispatcher's job.
#include <QString>
#include <cstddef>
#include <cstdint>

struct linhaCatalogoComando {
    uint16_t codigo;
    const char* texto; // UTF-8
};

namespace catalogoComandos {
// Request codes run from 0 to 692.
constexpr uint16_t totalCodigos = 693;
// The rows of the catalogue, in code order: only the codes that have a text of their own.
const linhaCatalogoComando* linhas();
std::size_t quantidadeLinhas();
}

// The source text of a code (UTF-8, the translation key), or nullptr when it has none.
const char* textoComandoCatalogoBruto(uint16_t codigo);
// The same text as a QString, or a null QString when the code has none.
QString textoComandoCatalogo(uint16_t codigo);
