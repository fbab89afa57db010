#pragma once
// An embeddable route as the route list receives it (DadosRotas) and as the route list hands
// it to the drawing window (DadosMapa). Names are zero-terminated Windows-1252 bytes.
#include <cstdint>

struct DadosRotas {
    uint32_t idRota = 0;
    char rtenome[512] = {0};
    uint32_t rtetolerancia = 0;
    uint8_t rtereacao = 0;
    uint8_t rtedisponivel = 0;
    uint32_t clioid = 0;
    uint32_t geroid = 0;
};

struct DadosMapa {
    uint32_t idRota = 0;
    char rtenome[512] = {0};
    uint32_t rtetolerancia = 0;
    uint8_t rtedisponivel = 0;
    uint32_t clioid = 0;
    uint32_t geroid = 0;
};
