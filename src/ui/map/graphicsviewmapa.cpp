#include "ui/map/graphicsviewmapa.h"

#include <QPen>

#include "core/sdebug.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"

graphicsViewMapa::graphicsViewMapa(graphicsSceneMapa* cena, cliConf* conf)
    : QGraphicsView(cena), conf(conf), cena(cena)
{
    SLOG(LOG_ES, " > Criando objeto");
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Thousands of icons move every second: one rectangle around what changed repaints far
    // cheaper than the exact region, and the picture underneath is drawn from a cache.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setCacheMode(QGraphicsView::CacheBackground);
    // The map's items are Qt's own, which set their pen and brush each time they paint.
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
}

graphicsViewMapa::~graphicsViewMapa()
{
    SLOG(LOG_ES, " > Destruindo objeto");
}

QSize graphicsViewMapa::sizeHint() const
{
    const int lado = geometriaMapa::kLado + 2 * frameWidth();
    return QSize(lado, lado);
}

graphicsPontoLinhas* graphicsViewMapa::criarPontoRota(const QString& texto, uint32_t raio, double x, double y,
                                                      double centroLongitude, double centroLatitude,
                                                      uint64_t zoom, bool mostrarLinha)
{
    auto* p = new graphicsPontoLinhas(cena, this, texto, raio, x, y, mostrarLinha, graphicsPonto::pontoRota);
    p->graphicsPonto::ajustarPosicao(centroLongitude, centroLatitude, zoom);
    p->show();
    return p;
}

void graphicsViewMapa::ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude,
                                   double centroLatitude, uint64_t zoom)
{
    if (!a || !b)
        return;
    if (!a->linhaProxima) {
        a->linhaProxima = new graphicsLinhaPontos(cena, this, a, b);
        a->linhaProxima->setPen(QPen(QBrush(Qt::red, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap,
                                     Qt::BevelJoin));
    }
    graphicsLinhaPontos* linha = a->linhaProxima;
    linha->pontoFinal = b;
    b->linhaAnterior = linha;
    using namespace geometriaMapa;
    linha->setLine(pixelX(a->ponto::x, centroLongitude, zoom), pixelY(a->ponto::y, centroLatitude, zoom),
                   pixelX(b->ponto::x, centroLongitude, zoom), pixelY(b->ponto::y, centroLatitude, zoom));
    if (a->mostrarLinha || b->mostrarLinha)
        linha->show();
}

void graphicsViewMapa::setModoArrastar(bool arrastar)
{
    setDragMode(arrastar ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void graphicsViewMapa::limparDistancia()
{
    for (graphicsLinhaDistancia* l : linhasDistancia) {
        if (l->pontoInicial)
            l->pontoInicial->hide();
        if (l->pontoFinal)
            l->pontoFinal->hide();
        l->hide();
        l->setPen(QPen(QBrush(Qt::transparent, Qt::SolidPattern), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    distanciaTotal = 0;
    longitude1 = 0;
    latitude1 = 0;
    pontosDistancia.clear();
    linhasDistancia.clear();
}
