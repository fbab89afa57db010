#pragma once
// The terminal families whose onboard alerts the client keeps: the equipment type under
// which the store holds a family's alerts and the request codes of its six operations. The
// dispatcher, the session hub and the alert forms look a family up here, by any of its codes
// or by its type; a new family is one more row of familiaalerta.cpp.
#include <QVector>
#include <cstdint>

struct familiaAlerta {
    uint8_t tipo;          // evetpequipamento of its alerts
    const char* sufixo;    // of its request and reply names: "", "Rvs", ...
    uint16_t inserir;
    uint16_t excluir;      // the classic 18 for every family but the AVD one
    uint16_t atualizar;
    uint16_t associar;
    uint16_t lista;        // its alerts
    uint16_t associacoes;  // its alert-vehicle links
};

namespace familiasAlerta {
// The family one of whose codes (the shared delete 18 aside) is `codigo`; nullptr when none.
const familiaAlerta* porCodigo(uint16_t codigo);
// The family of an equipment type; nullptr when none.
const familiaAlerta* porTipo(uint8_t tipo);
const familiaAlerta& classica();
// Every family, the classic one first.
QVector<familiaAlerta> todas();
}  // namespace familiasAlerta
