/*
 * Adds a new line to the scene it is given; with a null scene the line stays outside, the state
 * graphicsTrajeto looks for in the lines it draws itself.
 */
#include "ui/map/graphicslinha.h"

#include <QGraphicsScene>

graphicsLinha::graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* mapa) : mapa(mapa)
{
    if (cena)
        cena->addItem(this);
}

graphicsLinhaPontos::graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* mapa,
                                         graphicsPontoLinhas* pontoInicial, graphicsPontoLinhas* pontoFinal)
    : graphicsLinha(cena, mapa), pontoInicial(pontoInicial), pontoFinal(pontoFinal)
{
}
