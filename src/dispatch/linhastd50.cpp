/*
 * Binds the TD50 rows to their members in tag order; the layout row extends the button row at both
 * ends.
 */
#include "dispatch/linhastd50.h"

linhaCampoMacroTd50::linhaCampoMacroTd50()
{
    numero(dttdoid);
    numero(tipo);
    numero(funcao);
    numero(coluna);
    numero(obrigatorio);
}

linhaMenuTd50::linhaMenuTd50(bool comLayout)
{
    // Bound first, the layout's name takes tag 0 and moves the button's eight values to tags 1 to
    // 8.
    if (comLayout)
        layout = texto(512);
    numero(mttdoid);
    nome = texto(512);
    numero(pos);
    numero(proximo);
    numero(atalho);
    numero(tipo);
    numero(proxDefault);
    numero(enviar);
}

QStringList linhaMenuTd50::textos() const
{
    return {QString::number(mttdoid), t(nome), QString::number(pos), QString::number(proximo),
            QString::number(atalho), QString::number(tipo), QString::number(proxDefault), QString::number(enviar)};
}

linhaLayoutAtualTd50::linhaLayoutAtualTd50() : linhaMenuTd50(true)
{
    // The base constructor has bound tags 0 to 8 by now, so this is tag 9.
    extra = texto(512);
}

linhaStatusLayoutTd50::linhaStatusLayoutTd50()
{
    numero(status);
    data = texto(32);
}

linhaMacroTd50Atual::linhaMacroTd50Atual()
{
    numero(mttdoid);
    nome = texto(512);
    conteudo = texto(65536);
    macro = texto(65536);
    numero(inicial);
}
