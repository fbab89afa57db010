#pragma once
// The rows of the driving-time answers, as destinations in tag order (see linhaServidor).
#include "core/stausencia.h"
#include "base/stjustificativa.h"
#include "core/stmacroajustes.h"
#include "core/strelatoriosgerados.h"
#include "core/strotinaagendada.h"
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

// A monthly report routine: answer 367, 111 values read by tag. Switches the answer does not
// carry (consolidated 21 and 22) and the layout letter keep their defaults.
struct linhaRotinaAgendada : linhaServidor {
    stRotinaAgendada r;
    linhaRotinaAgendada();
    stRotinaAgendada registro() const;

private:
    int nome;
};

// A report a routine produced: answer 350, dates "dd/MM/yyyy"; values past the ninth dropped.
struct linhaRelatorioGerado : linhaServidor {
    stRelatoriosGerados r;
    uint8_t status = 0;
    int nome, inicio, fim, processamento, url;
    linhaRelatorioGerado();
    stRelatoriosGerados registro() const;
};

struct linhaFeriado : linhaServidor {  // a holiday: answer 348, its date text as sent
    uint32_t feroid = 0, fegoid = 0;
    int nome, data;
    linhaFeriado();
};

struct linhaGrupoFeriado : linhaServidor {  // a holiday table: answer 347
    uint32_t fegoid = 0;
    int descricao;
    linhaGrupoFeriado();
};
