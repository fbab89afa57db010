#include "net/regraquadro.h"

#include <QtGlobal>

#include "net/destinolista.h"

regraQuadro::avaliacao regraQuadro::elemento(int anterior, uint8_t tag, int tamanho, int quantidade,
                                             const destinoLista* d, int n, bool noArray)
{
    if (tag <= anterior)
        return {veredito::foraDePasso, "tag repetida ou fora de ordem"};
    if (tag >= qMax(quantidade, n))
        return {veredito::foraDePasso, "tag que a lista não tem"};
    if (tag < n && d[tag].fixo && tamanho != d[tag].capacidade) {
        if (!noArray && tamanho > qMax(kMaiorNumero, d[tag].capacidade))
            return {veredito::foraDePasso, "comprimento que nenhum número tem"};
        return {veredito::recusado, "largura que o campo não admite"};
    }
    return {};
}

QByteArray regraQuadro::motivoLargura(int tag)
{
    return QByteArrayLiteral("Erro no tamanho do parametro ") + QByteArray::number(tag);
}
