#pragma once
// The vehicles a terminal family's alerts apply to, once as the store's SQL condition and once
// as a test of a vehicle record, side by side so that a list read whole and a list made from
// the fleet read in slices hold the same vehicles. The AVD families (2 and 6) and the generic
// rule ask for the terminal model family - 1, bound as :modelo.
#include <cstdint>

struct filtroFamilia {
    const char* sql;
    bool usaModelo;
    bool (*aceita)(int familia, uint8_t modelo, uint8_t classe);

    static const filtroFamilia& de(int familia);
};
