/*
 * Converts records kept in degrees into picture pixels and paints them as a pattern fill with an
 * outline. Each ajustarPosicao recomputes its item's shape from the stored record for a given
 * centre and zoom, so it has to run again whenever the record, the centre or the zoom changes. The
 * paint methods use only the shape already stored and share pintarPadrao for the two passes.
 */
#include "ui/map/graphicsimagemarea.h"

#include <QBrush>
#include <QPainter>
#include <cstdlib>

#include "base/sdebug.h"
#include "ui/map/geometriamapa.h"

namespace {
// Each corner is cut to a whole pixel before the size is taken, so the sides are whole numbers
// too. At zoom 89500 one degree of longitude spans 600 pixels: corners 0.25 and 0.5 degrees east
// of the centre fall at x 450 and 600, a width of 150.
QRectF retangulo(double latitude1, double longitude1, double latitude2, double longitude2,
                 double centroLongitude, double centroLatitude, uint64_t zoom)
{
    using namespace geometriaMapa;
    const int x1 = pixelX(longitude1, centroLongitude, zoom), y1 = pixelY(latitude1, centroLatitude, zoom);
    const int x2 = pixelX(longitude2, centroLongitude, zoom), y2 = pixelY(latitude2, centroLatitude, zoom);
    return QRectF(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
}

// The fill without antialiasing, then the outline as the painter had it.
template <typename Desenho>
void pintarPadrao(QPainter* painter, const QPen& caneta, const QBrush& pincel, Desenho desenhar)
{
    // Kept so that the outline gets the caller's setting back after the fill has switched it off.
    const bool suave = painter->testRenderHint(QPainter::Antialiasing);
    // desenhar runs twice when there is a brush and once otherwise, so it must only issue the
    // shape and leave pen, brush and hints alone.
    if (pincel.style() != Qt::NoBrush) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(pincel);
        desenhar();
        painter->setRenderHint(QPainter::Antialiasing, suave);
    }
    painter->setPen(caneta);
    // Without this the second pass would fill the shape again, this time with the outline's
    // antialiasing.
    painter->setBrush(Qt::NoBrush);
    desenhar();
}
}  // namespace

graphicsImagemPontoReferencia::graphicsImagemPontoReferencia(QGraphicsScene*, graphicsViewMapa* mapa) : mapa(mapa)
{
    SLOG(LOG_ES, "Criando");
    setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
}

void graphicsImagemPontoReferencia::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    pintarPadrao(painter, pen(), brush(), [&] { painter->drawRect(rect()); });
}

void graphicsImagemPontoReferencia::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    SLOG(LOG_ES, "ajustarPosicao( )");
    const dadosPontoReferencia& p = pontoReferencia;
    setRect(retangulo(p.getPorelatitude1(), p.getPorelongitude1(), p.getPorelatitude2(), p.getPorelongitude2(),
                      centroLongitude, centroLatitude, zoom));
}

graphicsImagemArea::graphicsImagemArea(QGraphicsScene*, graphicsViewMapa* mapa) : mapa(mapa)
{
    setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
}

void graphicsImagemArea::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    pintarPadrao(painter, pen(), brush(), [&] { painter->drawPolygon(polygon(), fillRule()); });
}

void graphicsImagemArea::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    // The vertices are appended below, so without emptying the list each move would add another
    // full set to the old ones. An area with no points ends with an empty polygon.
    poligono.clear();
    for (const ponto& p : pontos)
        poligono << QPointF(geometriaMapa::pixelX(p.x, centroLongitude, zoom),
                            geometriaMapa::pixelY(p.y, centroLatitude, zoom));
    // paint reads the item's own polygon, so filling poligono alone would change nothing on the
    // map.
    setPolygon(poligono);
}

graphicsImagemAreaAvd::graphicsImagemAreaAvd(QGraphicsScene*, graphicsViewMapa* mapa) : mapa(mapa)
{
    SLOG(LOG_ES, "Criando");
    setBrush(QBrush(Qt::darkGreen, Qt::Dense5Pattern));
}

void graphicsImagemAreaAvd::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    pintarPadrao(painter, pen(), brush(), [&] { painter->drawRect(rect()); });
}

void graphicsImagemAreaAvd::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    SLOG(LOG_ES, "ajustarPosicao( )");
    const dadosAreaAvd& a = areaAvd;
    setRect(retangulo(a.getAreavdlatitude1(), a.getAreavdlongitude1(), a.getAreavdlatitude2(),
                      a.getAreavdlongitude2(), centroLongitude, centroLatitude, zoom));
}
