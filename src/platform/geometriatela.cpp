/*
 * Limits a stored size to the available screen, each dimension separately: 5000x600 on a 1920x1040
 * area gives 1920x600.
 */
#include "platform/geometriatela.h"

#include "platform/areatela.h"

#include <QVariant>

QSize tamanhoNaTela(const QVariant& valor)
{
    return valor.canConvert<QSize>() ? tamanhoNaTela(valor.toSize()) : QSize();
}

QSize tamanhoNaTela(const QSize& tamanho)
{
    if (tamanho.width() <= 0 || tamanho.height() <= 0)
        return QSize();
    const QSize tela = areaTela::disponivel().size();
    return tela.isEmpty() ? tamanho : tamanho.boundedTo(tela);
}
