#pragma once
// The rows of the TD50 macro and keypad-layout answers, as destinations in tag order (see
// linhaServidor).
#include <QStringList>

#include "dispatch/linhaservidor.h"

struct linhaCampoMacroTd50 : linhaServidor {  // a macro's fields: answer 135
    uint32_t dttdoid = 0;
    uint16_t tipo = 0, coluna = 0;
    uint8_t funcao = 0, obrigatorio = 0;
    linhaCampoMacroTd50();
};

// A layout's button: answer 139, and tags 1 to 8 of a row of answer 142.
struct linhaMenuTd50 : linhaServidor {
    uint32_t mttdoid = 0, proximo = 0, proxDefault = 0;
    uint16_t atalho = 0;
    uint8_t pos = 0, tipo = 0, enviar = 0;
    int nome;
    linhaMenuTd50() : linhaMenuTd50(false) {}
    QStringList textos() const;  // the eight values, numbers as decimal digits

protected:
    explicit linhaMenuTd50(bool comLayout);
    int layout = -1;
};

// A row of the layout a vehicle carries (answer 142): the layout's name, a button, one more text.
struct linhaLayoutAtualTd50 : linhaMenuTd50 {
    int extra;
    linhaLayoutAtualTd50();
    QString nomeLayout() const { return t(layout); }
};

struct linhaStatusLayoutTd50 : linhaServidor {  // the first row of answer 142
    uint8_t status = 'N';
    int data;
    linhaStatusLayoutTd50();
};

struct linhaMacroTd50Atual : linhaServidor {  // one macro of a vehicle's layout: answer 165
    static constexpr uint8_t kSemInicial = 0xFF;
    uint32_t mttdoid = 0;
    uint8_t inicial = kSemInicial;
    int nome, conteudo, macro;
    linhaMacroTd50Atual();
};
