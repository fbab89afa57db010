/*
 * Re-places the map's items before each background change and keeps the scene from reacting to
 * window activation.
 */
#include "ui/map/graphicsscenemapa.h"

#include <QEvent>

#include "base/sdebug.h"
#include "ui/map/smapa.h"

graphicsSceneMapa::graphicsSceneMapa(QObject* parent) : QGraphicsScene(0, 0, 600, 600, parent)
{
    QEvent ativa(QEvent::WindowActivate);  // while it holds no item
    // Goes straight to the base class, since this class's event() swallows activations; with
    // deactivations swallowed too, the scene stays active.
    QGraphicsScene::event(&ativa);
}

bool graphicsSceneMapa::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        return true;
    return QGraphicsScene::event(e);
}

void graphicsSceneMapa::setBackgroundBrush(const QBrush& brush)
{
    SLOG(LOG_ES, "setBackgroundPixmap()");
    if (mapa)
        mapa->reposicionarItens();
    QGraphicsScene::setBackgroundBrush(brush);
}
