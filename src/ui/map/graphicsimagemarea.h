#pragma once
// The central's objects drawn on the map: an area's polygon, and the rectangles of a
// reference point and of an AVD area, each keeping the record it draws; a rectangle is drawn
// from corner 1 as top-left with the absolute width and height of its two corners.
//
// Their pattern fill is drawn without antialiasing (a pattern brush is aligned to the pixel
// grid anyway, and the outline drawn over it with antialiasing covers the edge pixels): an
// antialiased pattern fill costs the map's repaint more than everything else in it.
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <cstdint>

#include "core/ponto.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"

class QGraphicsScene;
class graphicsViewMapa;

class graphicsImagemPontoReferencia : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 4 };
    // Not added to the scene: its creator adds it.
    graphicsImagemPontoReferencia(QGraphicsScene* cena, graphicsViewMapa* mapa);
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);

    graphicsViewMapa* mapa;
    dadosPontoReferencia pontoReferencia;
};

class graphicsImagemArea : public QGraphicsPolygonItem
{
public:
    enum { Type = UserType + 5 };
    graphicsImagemArea(QGraphicsScene* cena, graphicsViewMapa* mapa);
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The polygon again from `pontos`.
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);

    graphicsViewMapa* mapa;
    uint32_t areoid = 0;
    QString nome;
    QPolygonF poligono;  // the vertices in picture pixels
    QList<ponto> pontos;  // the vertices in degrees
};

class graphicsImagemAreaAvd : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 12 };
    graphicsImagemAreaAvd(QGraphicsScene* cena, graphicsViewMapa* mapa);
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);

    graphicsViewMapa* mapa;
    dadosAreaAvd areaAvd;
    QString nome;
};
