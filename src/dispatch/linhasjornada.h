#pragma once
// The rows of the driving-time answers, as destinations in tag order (see linhaServidor).
#include "core/stausencia.h"
#include "core/stjustificativa.h"
#include "core/stmacroajustes.h"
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

// A timekeeping justification or an absence type: answers 425 and 433.
struct linhaJustificativa : linhaServidor {
    int32_t id = 0;
    int nome;
    linhaJustificativa();
    stJustificativa registro() const { return {id, t(nome)}; }
};

struct linhaAusencia : linhaServidor {  // a driver's absence: answer 435, days "yyyy-MM-dd"
    int32_t id = 0;
    int tipo, inicio, fim;
    linhaAusencia();
    stAusencia registro() const;
};

struct linhaMacroAjuste : linhaServidor {  // a journey macro: answer 428
    stMacroAjustes m;
    int tipo, data, placa;
    linhaMacroAjuste();
    stMacroAjustes registro() const;
};
