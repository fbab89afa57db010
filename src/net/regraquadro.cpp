/*
 * Judges a list element by tag order, then tag range, then fixed width; the first failure decides,
 * so a misplaced tag is never merely refused.
 */
#include "net/regraquadro.h"

#include <QtGlobal>

#include "net/destinolista.h"

regraQuadro::avaliacao regraQuadro::elemento(int anterior, uint8_t tag, int tamanho, int quantidade,
                                             const destinoLista* d, int n)
{
    if (tag <= anterior)
        return {veredito::foraDePasso, "tag repetida ou fora de ordem"};
    // With 2 elements announced and 5 destinations, tag 4 passes and tag 5 does not.
    if (tag >= qMax(quantidade, n))
        return {veredito::foraDePasso, "tag que a lista não tem"};
    // Its length is the element's own, whatever it holds: the stream stays in step.
    if (tag < n && d[tag].fixo && tamanho != d[tag].capacidade)
        return {veredito::recusado, "largura que o campo não admite"};
    return {};
}

QByteArray regraQuadro::motivoLargura(int tag)
{
    return QByteArrayLiteral("Erro no tamanho do parametro ") + QByteArray::number(tag);
}
