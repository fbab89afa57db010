/*
 * Turns mouse, wheel, drag, tooltip and context-menu events on the map view into changes of the
 * map, its items and its measuring lines. The checked actions of `mapa` choose the tool: a press
 * records what was grabbed or where a gesture began, moves and drags use that record, and a
 * release ends the gesture. Items under the mouse are found through itemEm, which sees past a
 * track's layers to the chain's own points and lines. Points and lines are linked both ways, and
 * ligarPontos keeps the links and the lines' ends in step. Tooltips listing nearby vehicles may
 * need a fleet still being read; they are then left pending and asked for again when proximosLidos
 * runs.
 */
#include "ui/map/graphicsviewmapa.h"

#include <QAction>
#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPen>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "core/leitorlistacentral.h"
#include "base/sdebug.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"
#include "ui/map/smenumapa.h"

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
    setAcceptDrops(true);
    // contextMenuEvent runs its menus through this member instead of calling exec itself, so
    // another function can stand in for the blocking call.
    executarMenu = [](QMenu* menu, const QPoint& posicao) { return menu->exec(posicao); };
}

graphicsViewMapa::~graphicsViewMapa()
{
    SLOG(LOG_ES, " > Destruindo objeto");
    // A menu outlives its closing: contextMenuEvent replaces it only when the next of its kind
    // opens, so the last of each kind is still held here.
    delete menuPontoReferencia;
    delete menuArea;
    delete menuMapa;
    delete menuAreaAvd;
}

// A view smaller than the picture shows its middle, where the map is centred, rather than its
// top edge.
void graphicsViewMapa::resizeEvent(QResizeEvent* e)
{
    // The base handler goes first because it works out the scroll bars' new ranges, whose middles
    // are taken next: a range of 0 to 100 puts the bar at 50.
    QGraphicsView::resizeEvent(e);
    for (QScrollBar* barra : {horizontalScrollBar(), verticalScrollBar()})
        barra->setValue((barra->minimum() + barra->maximum()) / 2);
    // A viewport grown past the scene shows more of a report's track.
    if (mapa && !mapa->trajeto->cobre(viewport()->size()))
        mapa->redesenharRelatorio();
}

QSize graphicsViewMapa::sizeHint() const
{
    // The frame takes room on both sides, so the hint leaves a viewport of kLado by kLado, the
    // whole picture.
    const int lado = geometriaMapa::kLado + 2 * frameWidth();
    return QSize(lado, lado);
}

// Makes a route point from degrees, `x` being the longitude and `y` the latitude, and places it
// for the given centre and zoom. With `naCena` false it belongs to no scene, as a track's points
// do. It comes back without lines; ligarPontos joins it to its neighbours.
graphicsPontoLinhas* graphicsViewMapa::criarPontoRota(const QString& texto, uint32_t raio, double x, double y,
                                                      double centroLongitude, double centroLatitude,
                                                      uint64_t zoom, bool mostrarLinha, bool naCena)
{
    auto* p = new graphicsPontoLinhas(naCena ? cena : nullptr, this, texto, raio, x, y, mostrarLinha,
                                      graphicsPonto::pontoRota);
    p->graphicsPonto::ajustarPosicao(centroLongitude, centroLatitude, zoom);
    p->show();
    return p;
}

// Joins `a` to `b`, or brings an existing join up to date. The line leaving `a` is reused when
// there is one, so the same call serves to move a point and to point `a` at a new neighbour. The
// line's ends are worked out from the points' degrees, not from their item positions, so the
// coordinates must be set before the call.
void graphicsViewMapa::ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude,
                                   double centroLatitude, uint64_t zoom)
{
    if (!a || !b)
        return;
    if (!a->linhaProxima) {
        // A new line goes where `a` is: with a point outside the scene the line stays outside too,
        // and a track's chain is never split between the two.
        a->linhaProxima = new graphicsLinhaPontos(a->scene(), this, a, b);
        a->linhaProxima->setPen(QPen(QBrush(Qt::red, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap,
                                     Qt::BevelJoin));
    }
    graphicsLinhaPontos* linha = a->linhaProxima;
    linha->pontoFinal = b;
    b->linhaAnterior = linha;
    using namespace geometriaMapa;
    linha->setLine(pixelX(a->ponto::x, centroLongitude, zoom), pixelY(a->ponto::y, centroLatitude, zoom),
                   pixelX(b->ponto::x, centroLongitude, zoom), pixelY(b->ponto::y, centroLatitude, zoom));
    // One end asking for the line is enough to show it. A line already visible is not hidden here
    // when neither asks.
    if (a->mostrarLinha || b->mostrarLinha)
        linha->show();
}

void graphicsViewMapa::setModoArrastar(bool arrastar)
{
    setDragMode(arrastar ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

// Ends a measurement: the items are hidden and the lists forget them, so the next press starts a
// new chain. The flag and the list of points have to be cleared together, because
// tomarPontoDistancia takes the flag for the first coordinates and the list's size for the first
// line.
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
    temPrimeiroPonto = false;
    linhaDistancia = nullptr;
    pontosDistancia.clear();
    linhasDistancia.clear();
}

// ---- measuring

namespace {
constexpr double kRaioTerra = 6372000.0;
// Radians in one degree: coordinates come in degrees, while the trigonometric functions take
// radians.
constexpr double kGrau = 0.017453292519943295;

// Cosine of the angle between two places seen from the centre of a sphere, by the spherical law of
// cosines. For two points on the equator 90 degrees apart the sines give 0 and the cosines 1 * 1 *
// cos(90°), so the result is 0.
double cossenoCentral(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double c = std::sin(latitude1 * kGrau) * std::sin(latitude2 * kGrau) +
                     std::cos(latitude1 * kGrau) * std::cos(latitude2 * kGrau) * std::cos((longitude2 - longitude1) * kGrau);
    return qBound(-1.0, c, 1.0);  // rounding can pass 1 for two clicks on one spot
}

QPen canetaDistancia()
{
    return QPen(QBrush(Qt::darkGreen, Qt::Dense3Pattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
}  // namespace

// Length of the arc over the sphere, in metres: the angle in radians times the radius. A quarter
// turn, about 1.5708 radians, gives some 10,009 km. The cosine must lie between -1 and 1, or acos
// would return NaN and spoil the running total as well.
double graphicsViewMapa::calcularDistancia(double latitude1, double longitude1, double latitude2, double longitude2)
{
    return std::acos(cossenoCentral(latitude1, longitude1, latitude2, longitude2)) * kRaioTerra;
}

// Kilometres start only above 10,000 m: 10000 gives "10000 metros" and 12345.6 gives "12.35 km".
// Metres are cut, not rounded, so 999.9 reads 999.
QString graphicsViewMapa::textoDistancia(const QString& prefixo, double metros)
{
    if (metros > 10000.0)
        return prefixo + QString::number(metros / 1000.0, 'f', 2) + QStringLiteral(" km");
    return prefixo + QString::number(qint64(metros)) + QStringLiteral(" metros");
}

// Measures from the first to the second pair of coordinates, adds the result to the total and
// dresses the current line with it. The caller sets both pairs and `linhaDistancia` beforehand.
// Without a line only the total and its text change.
void graphicsViewMapa::distancia()
{
    SLOG(LOG_ES, "distancia()");
    const double d = calcularDistancia(latitude1, longitude1, latitude2, longitude2);
    distanciaTotal += d;
    textoDistanciaTotal = textoDistancia(tr("Distância Total = "), distanciaTotal);
    graphicsLinhaDistancia* linha = linhaDistancia;
    if (!linha)
        return;
    linha->textoDistancia = textoDistancia(tr("Distância = "), d);
    linha->pontoInicial->ponto::x = longitude1;
    linha->pontoInicial->ponto::y = latitude1;
    linha->pontoFinal->ponto::x = longitude2;
    linha->pontoFinal->ponto::y = latitude2;
    linha->setPen(canetaDistancia());
    linha->show();
    linha->pontoInicial->show();
    linha->pontoFinal->show();
    // Setting the same brush again is not idle: Qt throws away the view's cached background and
    // repaints it.
    cena->setBackgroundBrush(cena->backgroundBrush());
    if (!linha->scene())
        cena->addItem(linha);
    if (mapa)
        mapa->avancarCena();
    setBackgroundBrush(backgroundBrush());
}

// Takes the coordinates of a point whose item mousePressEvent has already added to
// `pontosDistancia`. The first click fills the first pair; each later one fills the second and
// closes a segment. Clicks A, B, C thus measure A-B, then B-C, and the total is their sum.
void graphicsViewMapa::tomarPontoDistancia(const QPoint& p)
{
    // The first point is kept by a flag: a first click near the equator is a point too.
    if (!temPrimeiroPonto) {
        mapa->pixelParaGrau(p.x(), p.y(), geometriaMapa::kLado, geometriaMapa::kLado,
                            int(geometriaMapa::kDivisorLongitude), int(geometriaMapa::kDivisorLatitude), &latitude1,
                            &longitude1);
        temPrimeiroPonto = true;
    } else {
        mapa->pixelParaGrau(p.x(), p.y(), geometriaMapa::kLado, geometriaMapa::kLado,
                            int(geometriaMapa::kDivisorLongitude), int(geometriaMapa::kDivisorLatitude), &latitude2,
                            &longitude2);
    }
    // After the first click the list holds a single point, and there is nothing to join yet.
    if (pontosDistancia.size() < 2)
        return;
    graphicsPontoLinhas* a = pontosDistancia.at(pontosDistancia.size() - 2);
    graphicsPontoLinhas* b = pontosDistancia.last();
    // The line has to be current before distancia() runs, which writes the text and the
    // coordinates into it and its two points.
    linhaDistancia = new graphicsLinhaDistancia(cena, this, a, b);
    a->linhaProxima = linhaDistancia;
    b->linhaAnterior = linhaDistancia;
    a->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    b->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    distancia();
    linhasDistancia << linhaDistancia;
    // The end of this segment is the start of the next one.
    latitude1 = latitude2;
    longitude1 = longitude2;
}

// ---- mouse

QPoint graphicsViewMapa::posicaoImagem(const QPoint& posicaoVista) const
{
    // From the viewport to the picture: what has been scrolled away is added. With the bars at 50
    // and 0, the view's (10, 20) is the picture's (60, 20).
    return posicaoVista + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The rectangle between two viewport corners, moved by the scroll offsets `h` and `v`. QRect
// counts both corner pixels, so from x 10 to x 19 the width is 10.
QRect graphicsViewMapa::retanguloSelecao(const QPoint& inicio, const QPoint& fim, int h, int v)
{
    const QRect r(inicio, fim);
    return QRect(r.x() + h, r.y() + v, r.width(), r.height());
}

// Midpoint of the selection in the picture, in whole pixels: x from 10 to 20 with `h` 5 gives (15
// + 25) / 2 = 20.
QPoint graphicsViewMapa::centroSelecao(const QPoint& inicio, const QPoint& fim, int h, int v)
{
    return QPoint(((inicio.x() + h) + (fim.x() + h)) / 2, ((inicio.y() + v) + (fim.y() + v)) / 2);
}

// Starts the gesture of the tool that is on. Editing is tried first, but gives way to panning and
// to the zoom selection; then come measuring, panning and selecting. Other buttons than the left
// go on only while the zoom selection is on.
void graphicsViewMapa::mousePressEvent(QMouseEvent* e)
{
    QGraphicsView::mousePressEvent(e);
    if (!mapa)
        return;
    const bool esquerdo = e->button() == Qt::LeftButton;
    const bool selecao = mapa->actZoomSelecao->isChecked(), arrastar = mapa->actDragDrop->isChecked();
    if (!esquerdo && !selecao)
        return;
    if (mapa->actEditar->isChecked() && !arrastar && !selecao) {
        // Whatever was grabbed before is forgotten first, so a press on nothing leaves
        // mouseMoveEvent with nothing to move.
        pontoMovido = nullptr;
        itemMovido = nullptr;
        QGraphicsItem* item = itemEm(e->pos());
        if (!item)
            return;
        switch (item->type()) {
        case graphicsPontoLinhas::TypeRota:
            pontoMovido = static_cast<graphicsPontoLinhas*>(item);
            itemMovido = item;
            ultimaPosicao = e->pos();
            // moverItem places a track's point from here, since no scene drags it.
            posicaoAgarrada = item->pos();
            break;
        case graphicsImagemPontoReferencia::Type:
            // Only the reference point the map holds as being edited can be grabbed; a press on
            // another is just logged. The AVD areas below follow the same rule.
            if (item == mapa->itemPontoReferencia) {
                SLOG(LOG_ES, "clicou no ponto de ref. editado");
                itemMovido = item;
                ultimaPosicao = e->pos();
            } else {
                SLOG(LOG_ES, "clicou em outro ponto de ref.");
            }
            break;
        case graphicsImagemAreaAvd::Type:
            if (item == mapa->itemAreaAvd) {
                SLOG(LOG_ES, "clicou na área AVD");
                itemMovido = item;
                ultimaPosicao = e->pos();
            } else {
                SLOG(LOG_ES, "clicou em outra área AVD");
            }
            break;
        default:
            SLOG(LOG_ES, "item->type()=%d\n", item->type());
        }
        return;
    }
    if (mapa->actDistancia->isChecked() && !arrastar) {
        // The point stays hidden and without coordinates until the release: tomarPontoDistancia
        // reads the degrees there, and distancia() shows it once it has a neighbour.
        auto* p = new graphicsPontoLinhas(cena, this, QString(), 0, 0, 0, true, graphicsPonto::pontoDistancia);
        p->setPos(e->pos());
        p->hide();
        pontosDistancia << p;
        return;
    }
    if (arrastar && !mapa->actCentralizar->isChecked()) {
        inicioArrasto = e->pos();
        return;
    }
    if (esquerdo && selecao) {
        inicioSelecao = e->pos();
        // exec() does not return until the drag ends. Meanwhile the moves and the drop come to
        // dragMoveEvent and dropEvent of this view, which is why the starting corner is stored
        // before it.
        auto* drag = new QDrag(this);
        auto* dados = new QMimeData;
        dados->setText(QStringLiteral("application/x-dnditemdata"));
        drag->setMimeData(dados);
        drag->exec(Qt::CopyAction);
    }
}

void graphicsViewMapa::mouseMoveEvent(QMouseEvent* e)
{
    if (!mapa || !itemMovido || !mapa->actEditar->isChecked() || mapa->actDragDrop->isChecked())
        return;
    const QPoint p = posicaoImagem(e->pos());
    if (p.x() < 1 || p.y() < 1)
        return;
    // For a point in the scene the base handler does the moving; moverItem then brings its degrees
    // and lines into line with the mouse.
    QGraphicsView::mouseMoveEvent(e);
    moverItem(e->pos());
    cena->update();
}

// Carries the grabbed item to a viewport position and writes the matching degrees into it.
// Reference points and AVD areas move by steps, so `ultimaPosicao` advances with each move. A
// route point is measured from the press instead: `ultimaPosicao` stays where the button went
// down, and the whole way is added to `posicaoAgarrada`.
void graphicsViewMapa::moverItem(const QPoint& posicao)
{
    const auto grau = [this](const QPointF& pixel, double* latitude, double* longitude) {
        mapa->pixelParaGrau(int(pixel.x()), int(pixel.y()), geometriaMapa::kLado, geometriaMapa::kLado,
                            int(geometriaMapa::kDivisorLongitude), int(geometriaMapa::kDivisorLatitude), latitude,
                            longitude);
    };
    const QPoint delta = posicao - ultimaPosicao;
    if (itemMovido->type() == graphicsImagemPontoReferencia::Type ||
        itemMovido->type() == graphicsImagemAreaAvd::Type) {
        auto* retangulo = static_cast<QGraphicsRectItem*>(itemMovido);
        const QRectF r = retangulo->rect().translated(delta);
        retangulo->setRect(r);
        ultimaPosicao = posicao;
        if (itemMovido->type() == graphicsImagemPontoReferencia::Type) {
            auto* item = static_cast<graphicsImagemPontoReferencia*>(itemMovido);
            const dadosPontoReferencia& o = item->pontoReferencia;
            // The degrees start as the old ones, so a corner for which pixelParaGrau writes
            // nothing keeps its coordinates. The rectangle's top left gives the first pair, its
            // bottom right the second.
            double la1 = o.getPorelatitude1(), lo1 = o.getPorelongitude1();
            double la2 = o.getPorelatitude2(), lo2 = o.getPorelongitude2();
            grau(QPointF(int(r.x()), int(r.y())), &la1, &lo1);
            grau(QPointF(int(r.x() + r.width()), int(r.y() + r.height())), &la2, &lo2);
            // The record is replaced whole, with only the coordinates new. `o` refers to the
            // member being assigned; the new record is built from it in full before the assignment
            // takes place.
            item->pontoReferencia = dadosPontoReferencia(
                o.getPoreoid(), o.getPoreid_embarcado(), o.getPorenome(), o.getPoredescricao(), la1, lo1, la2, lo2,
                o.getPoreacao(), o.getPoreembarcado(), o.getPorelogin(), o.getPorejafoiembarcado());
        } else {
            auto* item = static_cast<graphicsImagemAreaAvd*>(itemMovido);
            const dadosAreaAvd& o = item->areaAvd;
            double la1 = o.getAreavdlatitude1(), lo1 = o.getAreavdlongitude1();
            double la2 = o.getAreavdlatitude2(), lo2 = o.getAreavdlongitude2();
            grau(QPointF(int(r.x()), int(r.y())), &la1, &lo1);
            grau(QPointF(int(r.x() + r.width()), int(r.y() + r.height())), &la2, &lo2);
            item->areaAvd = dadosAreaAvd(o.getAreavdoid(), o.getAreavdnome(), o.getAreavddescricao(), la1, lo1, la2,
                                         lo2, o.getAreavdlogin(), o.getAreavddt_alteracao(), o.getAreavdregra(),
                                         o.getAreavdclasse());
        }
        return;
    }
    if (!pontoMovido)
        return;
    // The base handler drags a point of the scene; one of a track is moved here alike.
    const bool noTrajeto = !pontoMovido->scene();
    if (noTrajeto)
        pontoMovido->setPos(posicaoAgarrada + (posicao - ultimaPosicao));
    // In a point `y` is the latitude and `x` the longitude. Both must be written before the lines
    // are joined again, as ligarPontos computes their ends from them.
    grau(posicaoImagem(posicao), &pontoMovido->ponto::y, &pontoMovido->ponto::x);
    const sMapaServidor& s = *mapa->servidorAtual;
    if (pontoMovido->linhaAnterior)
        ligarPontos(pontoMovido->linhaAnterior->pontoInicial, pontoMovido, s.longitude, s.latitude, s.zoom);
    if (pontoMovido->linhaProxima)
        ligarPontos(pontoMovido, pontoMovido->linhaProxima->pontoFinal, s.longitude, s.latitude, s.zoom);
    // Qt repaints nothing for items outside the scene, so the track's pictures have to be drawn
    // again to show the move.
    if (noTrajeto)
        mapa->redesenharRelatorio();
}

// Finishes the tool's gesture with the left button, if released over the picture. Centring comes
// before all other tools, then measuring, then editing with its drawing modes, and last panning.
void graphicsViewMapa::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = posicaoImagem(e->pos());
    const bool dentro = p.x() >= 0 && p.x() <= geometriaMapa::kLado && p.y() >= 0 && p.y() <= geometriaMapa::kLado;
    if (mapa && e->button() == Qt::LeftButton && dentro) {
        const bool arrastar = mapa->actDragDrop->isChecked();
        if (mapa->actCentralizar->isChecked()) {
            mapa->centralizarEm(p.x(), p.y());
        } else if (mapa->actDistancia->isChecked() && !arrastar) {
            tomarPontoDistancia(p);
        } else if (mapa->actEditar->isChecked() && !arrastar) {
            if (mapa->actDesenharArea->isChecked())
                mapa->insPontoArea(p);
            else if (mapa->actDesenharRota->isChecked())
                ;  // route points come by double click and by the tool bar
            else if (mapa->actDesenharPontoReferencia->isChecked())
                mapa->setPontoReferencia(p);
            else if (mapa->actDesenharAreaAvd->isChecked())
                mapa->setAreaAvd(p);
        } else if (arrastar) {
            // A click without movement would leave the centre where it is, so no new picture is
            // asked for.
            if (e->pos() == inicioArrasto)
                return;
            // The differences run from the end back to the start, so the ground follows the hand.
            // Dragging 50 pixels right gives dx = -50 and a lower longitude; dragging down gives a
            // negative dy and a higher latitude. A drag across all of kLado shifts the centre by
            // zoom / divisor degrees.
            const int dx = inicioArrasto.x() - e->pos().x(), dy = inicioArrasto.y() - e->pos().y();
            sMapaServidor& s = *mapa->servidorAtual;
            s.longitude += (double(s.zoom) / geometriaMapa::kDivisorLongitude) * (dx / double(geometriaMapa::kLado));
            s.latitude -= (double(s.zoom) / geometriaMapa::kDivisorLatitude) * (dy / double(geometriaMapa::kLado));
            mapa->getMapaImagem();
        }
    }
    QGraphicsView::mouseReleaseEvent(e);
    // The grab lasts until the button goes up; moves after that find no item and are ignored.
    pontoMovido = nullptr;
    itemMovido = nullptr;
}

// Adds a point to a route where one of its lines is double-clicked, with editing and route drawing
// both on. Other buttons are accepted and do nothing.
void graphicsViewMapa::mouseDoubleClickEvent(QMouseEvent* e)
{
    SLOG(LOG_ES, "mouseDoubleClickEvent()");
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    if (!mapa || !mapa->actEditar->isChecked() || !mapa->actDesenharRota->isChecked())
        return;
    QGraphicsItem* item = itemEm(e->pos());
    if (!item) {
        e->ignore();
        return;
    }
    inserirPontoNaLinha(item, e->pos());
}

// Splits the line a-b at the clicked place into a-c and c-b. Items that are not route lines are
// left alone.
void graphicsViewMapa::inserirPontoNaLinha(QGraphicsItem* item, const QPoint& posicao)
{
    if (item->type() != graphicsLinhaPontos::Type)
        return;
    auto* linha = static_cast<graphicsLinhaPontos*>(item);
    // Both ends are read before any joining: the first ligarPontos reuses this very line and turns
    // its end to `c`, after which `b` could no longer be reached from it. The second call then
    // makes the new line from `c` to `b`.
    graphicsPontoLinhas *a = linha->pontoInicial, *b = linha->pontoFinal;
    const QPoint p = posicaoImagem(posicao);
    if (p.x() < 1 || p.y() < 1)
        return;  // no coordinates for the picture's first column or row
    const sMapaServidor& s = *mapa->servidorAtual;
    double latitude = s.latitude, longitude = s.longitude;
    mapa->pixelParaGrau(p.x(), p.y(), geometriaMapa::kLado, geometriaMapa::kLado,
                        int(geometriaMapa::kDivisorLongitude), int(geometriaMapa::kDivisorLatitude), &latitude,
                        &longitude);
    graphicsPontoLinhas* c = criarPontoRota(QString(), 0, longitude, latitude, s.longitude, s.latitude, s.zoom, true);
    ligarPontos(a, c, s.longitude, s.latitude, s.zoom);
    ligarPontos(c, b, s.longitude, s.latitude, s.zoom);
    // A line outside the scene belongs to a report's track, which shows the split only when its
    // pictures are drawn again.
    if (!linha->scene())
        mapa->redesenharRelatorio();
    mapa->avancarCena();
}

void graphicsViewMapa::wheelEvent(QWheelEvent* e)
{
    SLOG(LOG_ES, "wheelEvent()");
    // A purely horizontal wheel movement has no vertical part and does not zoom.
    if (!mapa || e->angleDelta().y() == 0)
        return;
    if (e->angleDelta().y() > 0)
        mapa->zoomIn(false);
    else
        mapa->zoomOut(false);
    const QPoint p = posicaoImagem(e->position().toPoint());
    // With the mouse outside the picture the zoom still changes, but the centre is not taken from
    // the mouse.
    if (p.x() >= 0 && p.x() <= geometriaMapa::kLado && p.y() >= 0 && p.y() <= geometriaMapa::kLado)
        mapa->centralizarEm(p.x(), p.y());
}

void graphicsViewMapa::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData())
        e->acceptProposedAction();
    else
        e->ignore();
}

// While the drag begun in mousePressEvent runs, its moves arrive here and not in mouseMoveEvent.
// The scroll bars are read anew each time, so the rectangle is always in the picture's
// coordinates.
void graphicsViewMapa::dragMoveEvent(QDragMoveEvent* e)
{
    if (!mapa)
        return;
    const QRect r = retanguloSelecao(inicioSelecao, e->pos(), horizontalScrollBar()->value(),
                                     verticalScrollBar()->value());
    mapa->setRectZoomSelecao(r.x(), r.y(), r.width(), r.height());
}

void graphicsViewMapa::dropEvent(QDropEvent* e)
{
    if (!mapa)
        return;
    // One reading of the scroll bars serves both the rectangle and its centre, keeping them in the
    // same coordinates for the zoom worked out from them.
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    const QRect r = retanguloSelecao(inicioSelecao, e->pos(), h, v);
    const QPoint c = centroSelecao(inicioSelecao, e->pos(), h, v);
    mapa->setRectZoomSelecao(r.x(), r.y(), r.width(), r.height());
    mapa->calcularZoomSelecao(c.x(), c.y(), r.width());
}

// ---- tooltips

bool graphicsViewMapa::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        // A tooltip event sent to the view itself carries a position that includes the frame; it
        // is mapped to the viewport, as the item search expects. The events in viewportEvent are
        // already in those coordinates.
        eventoToolTip(viewport()->mapFrom(this, ajuda->pos()), ajuda->globalPos());
        return true;
    }
    return QGraphicsView::event(e);
}

bool graphicsViewMapa::viewportEvent(QEvent* e)
{
    // Once the mouse has left, a fleet list arriving late must not bring up a tooltip.
    if (e->type() == QEvent::Leave)
        dicaPendente = false;
    // The base view would hand the tooltip to the scene's items.
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        eventoToolTip(ajuda->pos(), ajuda->globalPos());
        return true;
    }
    return QGraphicsView::viewportEvent(e);
}

// Shows the tooltip for a viewport position, or marks it as pending. A null text means nothing to
// show now: either there is no tip for the place, or the fleet it needs is still being read, in
// which case both positions are kept for proximosLidos.
void graphicsViewMapa::eventoToolTip(const QPoint& vista, const QPoint& global)
{
    if (mapa) {
        const QPoint p = posicaoImagem(vista);
        mapa->mostrarCoordenadas(p.x(), p.y());
    }
    const QString texto = textoToolTip(vista);
    // Asked after the text, because building the text is what may start the reading.
    dicaPendente = texto.isNull() && lendoProximos();
    dicaVista = vista;
    dicaGlobal = global;
    if (!texto.isNull())
        QToolTip::showText(global, texto);
}

QGraphicsItem* graphicsViewMapa::itemEm(const QPoint& posicaoVista) const
{
    QGraphicsItem* item = itemAt(posicaoVista);
    // A track's items are not in the scene, so itemAt can only find the layer painting them; the
    // layer is then asked which of its items is there, and may answer null.
    if (!item || item->type() != graphicsTrajetoCamada::Type)
        return item;
    // The search itemAt makes: a pixel's square met by the item's shape.
    QPainterPath pixel;
    pixel.addRect(viewportTransform().inverted().mapRect(QRectF(posicaoVista, QSizeF(1, 1))));
    return static_cast<graphicsTrajetoCamada*>(item)->itemEm(pixel, Qt::IntersectsItemShape);
}

bool graphicsViewMapa::lendoProximos() const { return leitorProximos && leitorProximos->lendo(); }

// Gives the fleet list if it can be had now, and false while it is being read. A list handed over
// by proximosLidos is used first and only once; otherwise each call starts a new reading. The
// reader is created and connected the first time it is needed.
bool graphicsViewMapa::frotaProxima(QList<QStringList>& frota)
{
    if (temLidos) {
        temLidos = false;
        frota = std::exchange(lidos, {});
        return true;
    }
    if (!leitorProximos) {
        leitorProximos = new leitorListaCentral(this, conf, listaCentral::veiculosProximos);
        connect(leitorProximos, &leitorListaCentral::pronto, this, &graphicsViewMapa::proximosLidos);
    }
    // The reader may signal the end while ler() is still running. The flag makes proximosLidos
    // stand back then, so the list is taken once, below.
    lendoNaChamada = true;
    leitorProximos->ler();  // a small fleet is in at once
    lendoNaChamada = false;
    if (leitorProximos->lendo())
        return false;
    frota = leitorProximos->tomar();
    return true;
}

// Takes a list that arrived after its tooltip had asked for it and asks for the tooltip again at
// the same place. The list is taken from the reader even if the tip has been given up meanwhile.
void graphicsViewMapa::proximosLidos()
{
    if (lendoNaChamada)
        return;  // frotaProxima takes them
    QList<QStringList> frota = leitorProximos->tomar();
    if (!dicaPendente || !isVisible())
        return;
    dicaPendente = false;
    temLidos = true;
    lidos = std::move(frota);
    // The item is looked up afresh and its text built again, this time with frotaProxima finding
    // the list in `lidos`. If the item now there wants no fleet, the list is left unused, so the
    // two lines below drop it.
    eventoToolTip(dicaVista, dicaGlobal);
    temLidos = false;
    lidos.clear();
}

// Text with up to ten vehicles, nearest first. Each row holds the label, the latitude and the
// longitude in that order; shorter rows are passed over. Distances are in km, and `sufixo` brings
// the unit and the line break.
QString graphicsViewMapa::veiculosProximos(double latitude, double longitude, const QList<QStringList>& veiculos,
                                           const QString& sufixo)
{
    // The ten nearest in one pass: a small sorted array, a newcomer after its equals.
    constexpr int kMaximo = 10;
    struct proximo {
        double km;
        int indice;
    };
    proximo melhores[kMaximo];
    int n = 0;
    for (int i = 0; i < veiculos.size(); ++i) {
        const QStringList& v = veiculos.at(i);
        if (v.size() <= 2)
            continue;
        const double km = calcularDistancia(latitude, longitude, v.at(1).toDouble(), v.at(2).toDouble()) / 1000.0;
        // With ten kept, a vehicle has to be nearer than the tenth; a tie does not get in.
        if (n == kMaximo && !(km < melhores[kMaximo - 1].km))
            continue;
        // While there is room a slot opens at the end; after that the tenth's is reused, dropping
        // the farthest. Farther entries then shift down: with 2, 5 and 9 km kept, another 5 starts
        // at index 3, moves the 9 there and settles at index 2, after the first 5.
        int j = n < kMaximo ? n++ : kMaximo - 1;
        while (j > 0 && melhores[j - 1].km > km) {
            melhores[j] = melhores[j - 1];
            --j;
        }
        melhores[j] = {km, i};
    }
    QString texto;
    for (int i = 0; i < n; ++i)
        texto += veiculos.at(melhores[i].indice).at(0) + QLatin1Char(' ') + QString::number(melhores[i].km) + sufixo;
    return texto;
}

// The tooltip text for whatever is under the mouse, null for none. type() decides the cast in each
// case, so each class must report a type of its own.
QString graphicsViewMapa::textoToolTip(const QPoint& posicaoVista)
{
    QGraphicsItem* item = itemEm(posicaoVista);
    if (!item)
        return QString();
    const QString cabecalho = tr("\n\nVeí­culos Próximos:\n");
    switch (item->type()) {
    case graphicsPontoLinhas::TypeRota: {
        SLOG(LOG_ES, "ponto_linhas");
        auto* p = static_cast<graphicsPontoLinhas*>(item);
        return p->texto + QLatin1Char('\n') + formatarLatitudeGms(p->ponto::y) + QLatin1Char(' ') +
               formatarLongitudeGms(p->ponto::x);
    }
    case graphicsLinhaDistancia::Type:
        SLOG(LOG_ES, "linha_distancia");
        return static_cast<graphicsLinhaDistancia*>(item)->textoDistancia;
    case graphicsImagemPontoReferencia::Type: {
        const dadosPontoReferencia& r = static_cast<graphicsImagemPontoReferencia*>(item)->pontoReferencia;
        QList<QStringList> frota;
        // Null for now: the reading goes on and eventoToolTip leaves the tip pending.
        if (!frotaProxima(frota))
            return QString();
        return r.getPorenome() + QLatin1Char('\n') + r.getPoredescricao() + cabecalho +
               veiculosProximos((r.getPorelatitude1() + r.getPorelatitude2()) / 2,
                                (r.getPorelongitude1() + r.getPorelongitude2()) / 2, frota, QStringLiteral("km\n"));
    }
    case graphicsImagemArea::Type:
        SLOG(LOG_ES, "imagem_area");
        return static_cast<graphicsImagemArea*>(item)->nome;
    case graphicsImagemVeiculo::Type:
        SLOG(LOG_ES, "imagem_veiculo");
        return mapa ? mapa->textoVeiculo(static_cast<graphicsImagemVeiculo*>(item)) : QString();
    case graphicsImagemAreaAvd::Type: {
        SLOG(LOG_ES, "imagem_area_avd");
        const dadosAreaAvd& a = static_cast<graphicsImagemAreaAvd*>(item)->areaAvd;
        QList<QStringList> frota;
        if (!frotaProxima(frota))
            return QString();
        return a.getAreavdnome() + QLatin1Char('\n') + a.getAreavddescricao() + cabecalho +
               veiculosProximos((a.getAreavdlatitude1() + a.getAreavdlatitude2()) / 2,
                                (a.getAreavdlongitude1() + a.getAreavdlongitude2()) / 2, frota, QStringLiteral(" km\n"));
    }
    // A measuring point shows the total so far, while a measuring line shows its own segment.
    case graphicsPontoLinhas::TypeDistancia:
        return textoDistanciaTotal;
    default:
        SLOG(LOG_ES, "tooltip type=%u\n", unsigned(item->type()));
        return QString();
    }
}

// ---- context menus

void graphicsViewMapa::contextMenuEvent(QContextMenuEvent* e)
{
    SLOG(LOG_ES, "contextMenuEvent()");
    if (!mapa || !mapa->isEnabled())
        return;
    QGraphicsItem* item = itemEm(e->pos());
    const auto executar = [this, e](QMenu* menu) {
        executarMenu(menu, e->globalPos());
        e->accept();
    };
    if (!item) {
        SLOG(LOG_ES, "mnmapa");
        // The former menu goes only now, when the next is wanted, and not while it is still being
        // run.
        delete menuMapa;
        menuMapa = new sMenuMapa(tr("Menu do mapa"), mapa, posicaoImagem(e->pos()), nullptr);
        executar(menuMapa);
        return;
    }
    switch (item->type()) {
    case graphicsPontoLinhas::TypeRota:
        SLOG(LOG_ES, "rota");
        // A right click on a route point opens no menu: with editing and route drawing on it
        // removes the point at once.
        if (mapa->actEditar->isChecked() && mapa->actDesenharRota->isChecked())
            apagarPontoRota(static_cast<graphicsPontoLinhas*>(item));
        break;
    case graphicsImagemPontoReferencia::Type:
        SLOG(LOG_ES, "PontoReferencia");
        delete menuPontoReferencia;
        menuPontoReferencia = new sMenuPontoReferencia(tr("Menu do ponto de referência"),
                                                       static_cast<graphicsImagemPontoReferencia*>(item), nullptr);
        executar(menuPontoReferencia);
        break;
    case graphicsImagemArea::Type:
        SLOG(LOG_ES, "Area");
        delete menuArea;
        menuArea = new sMenuArea(tr("Menu da área"), static_cast<graphicsImagemArea*>(item), nullptr);
        executar(menuArea);
        break;
    case graphicsImagemAreaAvd::Type:
        SLOG(LOG_ES, "Area_AVD");
        delete menuAreaAvd;
        menuAreaAvd = new sMenuAreaAvd(tr("Menu da área AVD"), static_cast<graphicsImagemAreaAvd*>(item), nullptr);
        executar(menuAreaAvd);
        break;
    default:
        break;
    }
}

// Takes an inner point out of its route: in a-p-b the line from `a` is kept and linked to `b`, and
// the line from `p` to `b` goes with the point. A point lacking a line on either side is an end of
// the route and stays.
void graphicsViewMapa::apagarPontoRota(graphicsPontoLinhas* ponto)
{
    SLOG(LOG_ES, "excluir ponto");
    if (ponto->linhaAnterior && ponto->linhaProxima) {
        // The next point is read before anything is deleted, as only the line about to go leads to
        // it.
        graphicsPontoLinhas* b = ponto->linhaProxima->pontoFinal;
        ponto->linhaAnterior->pontoFinal = b;
        b->linhaAnterior = ponto->linhaAnterior;
        delete ponto->linhaProxima;
        delete ponto;
        // The press that led here may have grabbed this very point, so both pointers are cleared
        // before a mouse move could use them.
        itemMovido = nullptr;
        pontoMovido = nullptr;
        cena->setBackgroundBrush(cena->backgroundBrush());
        mapa->avancarCena();
    } else {
        SLOG(LOG_ES, "ponto da extremidade!");
    }
    SLOG(LOG_ES, "excluiu blz");
}
