#include "ui/map/graphicsscenemapa.h"

#include "base/sdebug.h"
#include "ui/map/smapa.h"

graphicsSceneMapa::graphicsSceneMapa(QObject* parent) : QGraphicsScene(0, 0, 600, 600, parent)
{
}

void graphicsSceneMapa::setBackgroundBrush(const QBrush& brush)
{
    SLOG(LOG_ES, "setBackgroundPixmap()");
    if (mapa)
        mapa->reposicionarItens();
    QGraphicsScene::setBackgroundBrush(brush);
}
