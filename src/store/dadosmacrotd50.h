/*
 * Keeps a keypad macro together with the fields that belong to it. The macro is built first with
 * no fields, then insCampo adds them one at a time and getCampos returns the list. The whole
 * object can travel inside a QVariant.
 */
#pragma once
// A TD50 macro (one row of macro_teclado_td50) with its fields (rows of
// detalhe_macro_teclado_td50, in the order they were appended).
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosMacroTd50Campo
{
public:
    dadosMacroTd50Campo() = default;
    dadosMacroTd50Campo(uint32_t dttdoid, uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                        uint16_t dttdcoluna, uint8_t dttdobrigatorio)
        : dttdoid(dttdoid), dttdmttdoid(dttdmttdoid), dttdtipo(dttdtipo), dttdfuncao(dttdfuncao),
          dttdcoluna(dttdcoluna), dttdobrigatorio(dttdobrigatorio)
    {
    }

    DADOS_CAMPO(uint32_t, dttdoid, getDttdoid)
    DADOS_CAMPO(uint32_t, dttdmttdoid, getDttdmttdoid)
    DADOS_CAMPO(uint16_t, dttdtipo, getDttdtipo)
    DADOS_CAMPO(uint8_t, dttdfuncao, getDttdfuncao)
    DADOS_CAMPO(uint16_t, dttdcoluna, getDttdcoluna)
    DADOS_CAMPO(uint8_t, dttdobrigatorio, getDttdobrigatorio)
};

class dadosMacroTd50
{
public:
    dadosMacroTd50() = default;
    dadosMacroTd50(uint32_t mttdoid, const QString& mttdnome, const QString& mttdconteudo,
                   const QString& mttdmacro, uint8_t mttdinicial);

    // The field's dttdmttdoid is not compared with this macro's mttdoid, so the caller has to
    // match them.
    void insCampo(dadosMacroTd50Campo campo);
    // A copy of the list: appending to it does not add a field to the macro.
    QList<dadosMacroTd50Campo> getCampos() const { return campos; }

    DADOS_CAMPO(uint32_t, mttdoid, getMttdoid)
    DADOS_CAMPO(QString, mttdnome, getMttdnome)
    DADOS_CAMPO(QString, mttdconteudo, getMttdconteudo)
    DADOS_CAMPO(QString, mttdmacro, getMttdmacro)
    DADOS_CAMPO(uint8_t, mttdinicial, getMttdinicial)  // 1: the initial macro
private:
    QList<dadosMacroTd50Campo> campos;
};
// Must follow the complete class, at global scope. The metatype relies on the public default and
// copy constructors, so dadosMacroTd50() has to stay even if no code calls it directly.
Q_DECLARE_METATYPE(dadosMacroTd50)
