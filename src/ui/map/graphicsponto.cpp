/*
 * Turns a point's degrees into its place on the picture and has the view redraw the lines that
 * join it to its neighbours. A point made with a null scene stays outside any scene, and
 * graphicsTrajeto then paints it. The chain is followed through the lines: the previous point is
 * the start of linhaAnterior, the next one the end of linhaProxima.
 */
#include "ui/map/graphicsponto.h"

#include <QBrush>
#include <QGraphicsScene>

#include "ui/map/geometriamapa.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsviewmapa.h"

graphicsPonto::graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& texto,
                             uint32_t raio, double x, double y, int32_t tipo)
    : QGraphicsEllipseItem(0, 0, 8, 8), mapa(mapa), texto(texto), tipo(tipo)
{
    // Qualified because the parameters hide these members, and QGraphicsItem has x() and y() of
    // its own.
    ponto::x = x;
    ponto::y = y;
    ponto::raio = raio;
    setBrush(QBrush(Qt::red, Qt::SolidPattern));
    setZValue(1.0);
    setFlag(QGraphicsItem::ItemIsMovable);
    if (cena)
        cena->addItem(this);
}

void graphicsPonto::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    // Half of the 8 x 8 dot is taken off so that its middle marks the spot: a point at the map's
    // centre, pixel 300, gets position 296.
    setPos(geometriaMapa::pixelX(ponto::x, centroLongitude, zoom) - 4,
           geometriaMapa::pixelY(ponto::y, centroLatitude, zoom) - 4);
}

graphicsPontoLinhas::graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& texto,
                                         uint32_t raio, double x, double y, bool mostrarLinha, int32_t tipo)
    : graphicsPonto(cena, mapa, texto, raio, x, y, tipo), mostrarLinha(mostrarLinha)
{
}

int graphicsPontoLinhas::type() const
{
    switch (tipo) {
    case pontoRota:
        return TypeRota;
    case pontoDistancia:
        return TypeDistancia;
    default:
        return graphicsPonto::Type;
    }
}

void graphicsPontoLinhas::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    graphicsPonto::ajustarPosicao(centroLongitude, centroLatitude, zoom);
    // Without a view the point is still placed, but its lines stay as they were.
    if (!mapa)
        return;
    if (linhaAnterior)
        mapa->ligarPontos(linhaAnterior->pontoInicial, this, centroLongitude, centroLatitude, zoom);
    if (linhaProxima)
        mapa->ligarPontos(this, linhaProxima->pontoFinal, centroLongitude, centroLatitude, zoom);
}
