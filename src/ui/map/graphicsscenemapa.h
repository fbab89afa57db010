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

protected:
    // Active from the start and ever after: its items look and act alike in an active window
    // and an inactive one, and the scene's walk over every item (a fleet's worth, sorted) at
    // each change of the active window is left out.
    bool event(QEvent* e) override;

private:
    sMapa* mapa = nullptr;
};
