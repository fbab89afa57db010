/*
 * Pairs an SQL condition with an equivalent C++ test for each family rule, as constants that de()
 * picks by family number. The lambdas capture nothing, so they convert to the plain function
 * pointer in aceita, and they get the family as an argument.
 */
#include "store/filtrofamilia.h"

namespace {

// The same five codes are spelled out in the SQL of kAvd, kCargaLeve and kJornada; a change here
// must reach those texts too.
bool modeloAvd(uint8_t m) { return m == 15 || m == 18 || m == 13 || m == 22 || m == 8; }

const filtroFamilia kAvd{
    "(veiEquipModelo = :modelo OR veiEquipModelo in (15, 18, 13, 22, 8)) "
    "and veiEquipClasse not in (24, 108, 107)",
    true, [](int f, uint8_t m, uint8_t c) {
        return (m == f - 1 || modeloAvd(m)) && c != 24 && c != 108 && c != 107;
    }};
const filtroFamilia kTavrin{"veiEquipModelo in (3, 6, 14, 12) and veiEquipClasse in (41, 47, 34)", false,
                            [](int, uint8_t m, uint8_t c) {
                                return (m == 3 || m == 6 || m == 14 || m == 12) && (c == 41 || c == 47 || c == 34);
                            }};
const filtroFamilia kMotos{"veiEquipClasse = 103", false, [](int, uint8_t, uint8_t c) { return c == 103; }};
const filtroFamilia kReboque{"(veiEquipClasse = 106 or veiEquipClasse = 34)", false,
                             [](int, uint8_t, uint8_t c) { return c == 106 || c == 34; }};
const filtroFamilia kCargaLeve{"veiEquipModelo in (15, 18, 13, 22, 8) and (veiEquipClasse = 107 or "
                               "veiEquipClasse = 108)",
                               false, [](int, uint8_t m, uint8_t c) { return modeloAvd(m) && (c == 107 || c == 108); }};
const filtroFamilia kJornada{"((veiEquipModelo in (15, 18, 13, 22, 8) and (veiEquipClasse = 116 or "
                             "veiEquipClasse = 117)) or veiEquipModelo = 10)",
                             false,
                             [](int, uint8_t m, uint8_t c) { return (modeloAvd(m) && (c == 116 || c == 117)) || m == 10; }};
const filtroFamilia kGeral{"veiEquipModelo = :modelo and veiEquipClasse <> 24", true,
                           [](int f, uint8_t m, uint8_t c) { return m == f - 1 && c != 24; }};

}  // namespace

const filtroFamilia& filtroFamilia::de(int familia)
{
    // Families 2 and 6 share one rule yet differ through family - 1: 2 also takes model 1, 6 also
    // takes model 5. An unlisted number, such as 5, gets the generic rule and takes model 4.
    switch (familia) {
    case 2:
    case 6:
        return kAvd;
    case 4:
        return kTavrin;
    case 7:
        return kMotos;
    case 8:
        return kReboque;
    case 9:
        return kCargaLeve;
    case 10:
        return kJornada;
    default:
        return kGeral;
    }
}
