#pragma once
// The map's lines: a plain line, the line joining two route or distance points (the chain's
// link: the points know their lines and the line its points), and a measured segment.
#include <QGraphicsLineItem>
#include <QString>

class QGraphicsScene;
class graphicsPontoLinhas;
class graphicsViewMapa;

class graphicsLinha : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 1 };
    // Adds itself to the scene.
    graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* mapa);
    int type() const override { return Type; }

    graphicsViewMapa* mapa;
};

class graphicsLinhaPontos : public graphicsLinha
{
public:
    enum { Type = UserType + 2 };
    graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* mapa, graphicsPontoLinhas* pontoInicial,
                        graphicsPontoLinhas* pontoFinal);
    int type() const override { return Type; }

    graphicsPontoLinhas* pontoInicial;
    graphicsPontoLinhas* pontoFinal;
};

class graphicsLinhaDistancia : public graphicsLinhaPontos
{
public:
    enum { Type = UserType + 3 };
    using graphicsLinhaPontos::graphicsLinhaPontos;
    int type() const override { return Type; }

    QString textoDistancia;  // its segment's distance, shown as its tooltip
};
