#pragma once
// Route and distance points: an 8 x 8 red dot centred on its coordinates, above the other
// items and movable. Points with lines form doubly linked chains through the lines that join
// them; the chain, not a list, is the order of a route's points.
#include <QGraphicsEllipseItem>
#include <QString>
#include <cstdint>

#include "core/ponto.h"

class QGraphicsScene;
class graphicsLinhaPontos;
class graphicsViewMapa;

class graphicsPonto : public QGraphicsEllipseItem, public ponto
{
public:
    enum { Type = UserType + 8 };
    enum tipoPonto { pontoRota = 0, pontoDistancia = 1 };
    // Adds itself to the scene.
    graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& texto, uint32_t raio,
                  double x, double y, int32_t tipo);
    int type() const override { return Type; }
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);

    graphicsViewMapa* mapa;
    QString texto;  // first line of its tooltip
    int32_t tipo;
};

class graphicsPontoLinhas : public graphicsPonto
{
public:
    enum { TypeRota = UserType + 10, TypeDistancia = UserType + 11 };
    graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* mapa, const QString& texto, uint32_t raio,
                        double x, double y, bool mostrarLinha, int32_t tipo);
    int type() const override;
    // Places the point, then has the view redraw the lines on both sides.
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);

    graphicsLinhaPontos* linhaAnterior = nullptr;  // ends here; null for the first point
    graphicsLinhaPontos* linhaProxima = nullptr;   // starts here; null for the last point
    bool mostrarLinha;  // a line with such a point at either end is shown
};
