#pragma once
// A window that asked the service for its lists as it opened loads until they are in.
#include <QWidget>

#include "ui/common/esperaabertura.h"

inline bool carregando(const QWidget* janela)
{
    const esperaAbertura* e = esperaAbertura::da(janela);
    return e && e->aguardando();
}

// On screen with its lists in.
inline bool carregada(const QWidget* janela)
{
    return janela->isVisible() && !carregando(janela);
}

// A choice made in it still loads its lists.
inline bool escolhaCarregando(const QWidget* janela)
{
    const esperaAbertura* e = esperaAbertura::da(janela);
    for (int i = 0; e && i < e->escolhas(); ++i)
        if (e->carregando(i))
            return true;
    return false;
}
