#pragma once
// The map's 600 x 600 scene: the service's picture is its background, and giving it a
// background (the new picture, or the current one again) first re-places every map item for
// the map's current centre and zoom.
#include <QGraphicsScene>

class sMapa;

class graphicsSceneMapa : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit graphicsSceneMapa(QObject* parent);
    void setMapa(sMapa* m) { mapa = m; }
    // Hides QGraphicsScene's: call it on a graphicsSceneMapa.
    void setBackgroundBrush(const QBrush& brush);

private:
    sMapa* mapa = nullptr;
};
