/*
 * Models a keypad layout as an owner object with a list of button objects. A caller builds the
 * layout, then passes each button to insMenu, and getMenus gives them back. Macros are referred to
 * by plain ids, which nothing here checks.
 */
#pragma once
// A TD50 keypad layout (one row of layout_teclado_td50) with its buttons (rows of
// layout_macro_td50, in the order they were appended).
#include <QList>
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosLayoutTd50Menu
{
public:
    dadosLayoutTd50Menu() = default;  // type 2, everything else 0
    dadosLayoutTd50Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString& lttmnome, uint8_t lttmpos,
                        uint32_t lttmmttdoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                        uint8_t enviar)
        : lttmlttdoid(lttmlttdoid), lttmmttdoid(lttmmttdoid), lttmnome(lttmnome), lttmpos(lttmpos),
          lttmmttdoidprox(lttmmttdoidprox), atalho(atalho), tipo(tipo), prox_default(prox_default),
          enviar(enviar)
    {
    }

    DADOS_CAMPO(uint32_t, lttmlttdoid, getLttmlttdoid)
    DADOS_CAMPO(uint32_t, lttmmttdoid, getLttmmttdoid)  // the macro whose menu holds it
    DADOS_CAMPO(QString, lttmnome, getLttmnome)
    DADOS_CAMPO(uint8_t, lttmpos, getLttmpos)  // 255: the main entry
    DADOS_CAMPO(uint32_t, lttmmttdoidprox, getLttmmttdoidprox)
    DADOS_CAMPO(uint16_t, atalho, getAtalho)
public:
    // Written out by hand because tipo starts at 2 and DADOS_CAMPO is given no starting value.
    uint8_t getTipo() const { return tipo; }
private:
    uint8_t tipo = 2;
    DADOS_CAMPO(uint32_t, prox_default, getProx_default)
    DADOS_CAMPO(uint8_t, enviar, getEnviar)
};

class dadosLayoutTd50
{
public:
    dadosLayoutTd50() = default;
    dadosLayoutTd50(uint32_t lttdoid, const QString& lttdnome, uint8_t lttdtravado)
        : lttdoid(lttdoid), lttdnome(lttdnome), lttdtravado(lttdtravado)
    {
    }

    // Neither lttmpos nor lttmlttdoid is examined: two buttons at position 3 are both kept, and so
    // is a button carrying another layout's id.
    void insMenu(dadosLayoutTd50Menu menu) { menus.append(menu); }
    // Returns a copy, so changing it leaves the layout as it was. Take begin and end from one
    // saved copy, not from two calls.
    QList<dadosLayoutTd50Menu> getMenus() const { return menus; }

    DADOS_CAMPO(uint32_t, lttdoid, getLttdoid)
    DADOS_CAMPO(QString, lttdnome, getLttdnome)
    DADOS_CAMPO(uint8_t, lttdtravado, getLttdtravado)  // non-zero: locked
private:
    QList<dadosLayoutTd50Menu> menus;
};
