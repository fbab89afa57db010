#pragma once
// The rows of the driving-time answers, as destinations in tag order (see linhaServidor).
#include "core/sttempodirecaoregra.h"
#include "dispatch/linhaservidor.h"

// A driving-time rule: the full list (answer 420, 19 values) or the short one (answer 442,
// 16 values: no change of shift, linked drivers or waiting time, the overtime at tag 15).
struct linhaRegraTempoDirecao : linhaServidor {
    stTempoDirecaoRegra r;
    explicit linhaRegraTempoDirecao(bool completa);
    stTempoDirecaoRegra registro() const;  // with the row's name

private:
    int nome;
};

struct linhaTipoTempoDirecao : linhaServidor {  // driving-time types: answer 362, both texts
    int id, descricao;
    linhaTipoTempoDirecao();
};

struct linhaSequenciaMacroTd50 : linhaServidor {  // TD50 macro sequences: answer 261
    uint32_t sqmoid = 0;
    int nome;
    linhaSequenciaMacroTd50();
};
