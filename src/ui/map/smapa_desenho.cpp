// Drawing on the map: starting a drawing, the temporaries that hold it, what each click adds,
// stored reference points and AVD areas taken back into their dialogs, a positions report
// turned into a route, and the minimum area.
#include <QAction>
#include <QVector>
#include <QScopeGuard>
#include <cstdlib>

#include "base/sdebug.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"
#include "ui/onboard/frmcadareaavd.h"

namespace {
// Sides in pixels of the picture, not metres: setPontoReferencia always gives a new reference
// point a square of this side.
constexpr int kLadoPontoReferencia = 20;
// Only the starting side of a new AVD square; setAreaAvd grows it from here until it covers
// areaMinima.
constexpr int kLadoAreaAvd = 40;
constexpr int kLadoMaximo = 100000;  // the growing AVD square never loops for ever
}  // namespace

// Gives false, with both outputs untouched, when either coordinate is zero or less. Pixels past
// the right or bottom edge still convert, by running the same scale on.
bool sMapa::grauDoPixel(const QPoint& p, double* latitude, double* longitude) const
{
    if (p.x() <= 0 || p.y() <= 0)
        return false;
    pixelParaGrau(p.x(), p.y(), geometriaMapa::kLado, geometriaMapa::kLado, int(geometriaMapa::kDivisorLongitude),
                  int(geometriaMapa::kDivisorLatitude), latitude, longitude);
    return true;
}

// ---- starting

void sMapa::adicionar(QAction* ferramenta)
{
    // The tools are off while comecarDesenho runs, the same pairing criarRotaComPontos puts around
    // its setChecked calls. A return added between the two calls would leave them off.
    ligarFerramentasDesenho(false);
    comecarDesenho(ferramenta);
    ligarFerramentasDesenho(true);
}

void sMapa::adicionarRota() { adicionar(actDesenharRota); }
void sMapa::adicionarArea() { adicionar(actDesenharArea); }

void sMapa::adicionarPontoReferencia(bool desenhar)
{
    if (desenhar) {
        adicionar(actDesenharPontoReferencia);
        return;
    }
    // With the drawing tool unchecked, an item left from before has its record blanked, so the
    // save starts from an empty one. With the tool checked, what was drawn is kept and saved.
    if (itemPontoReferencia && !actDesenharPontoReferencia->isChecked())
        itemPontoReferencia->pontoReferencia = dadosPontoReferencia();
    else if (!itemPontoReferencia)
        iniciaPontoReferencia();
    salvar_ponto_referencia();
}

// From the list's "Adicionar": the list waits on the save.
void sMapa::adicionarPontoReferencia()
{
    // sender() names the list only while its signal is being handled; on any other call the field
    // becomes null. The guard clears it on every way out, so a later save isn't tied to this list.
    listaDoEditor = sender() == cadPontoReferencia ? cadPontoReferencia : nullptr;
    const auto fim = qScopeGuard([this] { listaDoEditor.clear(); });
    adicionarPontoReferencia(false);
}

void sMapa::adicionarAreaAvd(bool desenhar)
{
    if (desenhar) {
        adicionar(actDesenharAreaAvd);
        return;
    }
    // Same choice as for reference points: blank a leftover record, keep one being drawn, or
    // create the item when there is none.
    if (itemAreaAvd && !actDesenharAreaAvd->isChecked())
        itemAreaAvd->areaAvd = dadosAreaAvd();
    else if (!itemAreaAvd)
        iniciaAreaAvd();
    salvar_area_avd();
}

void sMapa::adicionarAreaAvd()
{
    listaDoEditor = sender() == cadAreaAvd ? cadAreaAvd : nullptr;
    const auto fim = qScopeGuard([this] { listaDoEditor.clear(); });
    adicionarAreaAvd(false);
}

// Each branch discards earlier temporaries through its inicia method before the new drawing
// begins. For a route, insPontoRota has to come last, because iniciaRota removes the route's
// points.
void sMapa::prepararTemporarios(QAction* ferramenta)
{
    if (ferramenta == actDesenharRota) {
        removerPontosRota();
        iniciaRota();
        insPontoRota();
    } else if (ferramenta == actDesenharArea) {
        iniciaArea();
    } else if (ferramenta == actDesenharPontoReferencia) {
        iniciaPontoReferencia();
    } else if (ferramenta == actDesenharAreaAvd) {
        iniciaAreaAvd();
    }
}

// ---- temporaries

void sMapa::apagarTemporarios(bool area, bool pontoReferencia, bool areaAvd)
{
    // Deleting a graphics item also takes it out of its scene. The pointer must then go back to
    // null, since the click handlers and the adicionar methods test it to learn whether a drawing
    // exists.
    if (area && itemArea) {
        SLOG(LOG_ES, "deletando area");
        delete itemArea;
        itemArea = nullptr;
    }
    if (pontoReferencia && itemPontoReferencia) {
        SLOG(LOG_ES, "deletando ponto de referencia");
        delete itemPontoReferencia;
        itemPontoReferencia = nullptr;
    }
    if (areaAvd && itemAreaAvd) {
        SLOG(LOG_ES, "deletando area AVD");
        delete itemAreaAvd;
        itemAreaAvd = nullptr;
    }
}

void sMapa::iniciaRota()
{
    removerPontosRota();
    // Unlike the other three starts, a route leaves the AVD item in place.
    apagarTemporarios(true, true, false);
    avancarCena();
}

void sMapa::iniciaArea()
{
    apagarTemporarios(true, true, true);
    itemArea = new graphicsImagemArea(cena, visao);
    itemArea->nome = tr("Nova área");
    itemArea->show();
    cena->addItem(itemArea);
    avancarCena();
}

void sMapa::iniciaPontoReferencia()
{
    apagarTemporarios(true, true, true);
    itemPontoReferencia = new graphicsImagemPontoReferencia(cena, visao);
    cena->addItem(itemPontoReferencia);
    avancarCena();
}

void sMapa::iniciaAreaAvd()
{
    apagarTemporarios(true, true, true);
    // The item isn't added to the scene here: it has no rectangle yet, and setAreaAvd adds it on
    // the click that gives it one.
    itemAreaAvd = new graphicsImagemAreaAvd(cena, visao);
    itemAreaAvd->nome = tr("Nova área AVD");
    avancarCena();
}

// ---- clicks

void sMapa::insPontoArea(QPoint p)
{
    double latitude = 0.0, longitude = 0.0;
    if (!itemArea || !grauDoPixel(p, &latitude, &longitude))
        return;  // the picture's first column and row have no coordinates
    // poligono keeps the vertex in pixels and pontos keeps it in degrees. Both grow together, so
    // the same index is the same vertex in each. Note that ponto takes the longitude first.
    itemArea->poligono << QPointF(p);
    itemArea->pontos << ponto(longitude, latitude);
    itemArea->setPolygon(itemArea->poligono);
    if (!itemArea->scene())
        cena->addItem(itemArea);
    itemArea->show();
    avancarCena();
}

void sMapa::insPontoRota()
{
    if (!visao->modoEdicao)
        return;
    // The route's first point goes at the centre of the picture, which is what servidorAtual's
    // latitude and longitude hold.
    inserirPontoRota(QString(), 0, servidorAtual->latitude, servidorAtual->longitude, true, false);
    avancarCena();
}

// The first click creates the square and later ones set the opposite corner; an empty name tells
// them apart, as creation fills it with "novo". A click at (100, 200) gives a 20 by 20 square
// there, and a second at (160, 230) keeps that corner and makes it 60 by 30. A stored point
// already has a name, so its first click resizes it.
void sMapa::setPontoReferencia(QPoint p)
{
    if (!itemPontoReferencia)
        return;
    double la1 = 0, lo1 = 0;
    if (!grauDoPixel(p, &la1, &lo1))
        return;
    const dadosPontoReferencia& o = itemPontoReferencia->pontoReferencia;
    if (o.getPorenome().isEmpty()) {
        SLOG(LOG_ES, "criando ponto ref imagem");
        double la2 = la1, lo2 = lo1;
        grauDoPixel(p + QPoint(kLadoPontoReferencia, kLadoPontoReferencia), &la2, &lo2);
        itemPontoReferencia->setRect(p.x(), p.y(), kLadoPontoReferencia, kLadoPontoReferencia);
        itemPontoReferencia->pontoReferencia =
            dadosPontoReferencia(0, 1, tr("novo"), QString(), la1, lo1, la2, lo2, QString(), 1, QString(), 0);
    } else {
        SLOG(LOG_ES, "movendo ponto ref imagem");
        const QRectF r = itemPontoReferencia->rect();
        itemPontoReferencia->setRect(r.x(), r.y(), std::abs(p.x() - int(r.x())), std::abs(p.y() - int(r.y())));
        // o refers to the record being replaced. This works because the new record is built in
        // full from o before the assignment overwrites it.
        itemPontoReferencia->pontoReferencia = dadosPontoReferencia(
            o.getPoreoid(), o.getPoreid_embarcado(), o.getPorenome(), o.getPoredescricao(), o.getPorelatitude1(),
            o.getPorelongitude1(), la1, lo1, o.getPoreacao(), o.getPoreembarcado(), o.getPorelogin(),
            o.getPorejafoiembarcado());
    }
    // Qt warns when an item is added to a scene it is already in, hence the test.
    if (!itemPontoReferencia->scene())
        cena->addItem(itemPontoReferencia);
    itemPontoReferencia->show();
    avancarCena();
}

// Works in two stages like setPontoReferencia, but the new square must also reach areaMinima,
// which is compared with calcularAreaAvd at each size tried.
void sMapa::setAreaAvd(QPoint p)
{
    if (!itemAreaAvd)
        return;
    double la1 = 0, lo1 = 0;
    if (!grauDoPixel(p, &la1, &lo1))
        return;
    const dadosAreaAvd o = itemAreaAvd->areaAvd;
    if (o.getAreavdnome().isEmpty()) {
        SLOG(LOG_ES, "criando área AVD");
        int lado = kLadoAreaAvd;
        // Grows one pixel at a time and stops at the first side whose area is not below
        // areaMinima. If a pixel covered 10 m each way and the minimum were 250000, side 40 would
        // give 400 x 400 = 160000, and the loop would end at 50 with 500 x 500. A minimum of zero
        // stops at 40.
        for (;; ++lado) {
            double la2 = la1, lo2 = lo1;
            grauDoPixel(p + QPoint(lado, lado), &la2, &lo2);
            itemAreaAvd->areaAvd = dadosAreaAvd(0, tr("novaArea"), QString(), la1, lo1, la2, lo2, QString(), QString(),
                                                false, 0);
            if (!(double(areaMinima) > calcularAreaAvd(itemAreaAvd->areaAvd)) || lado >= kLadoMaximo)
                break;
        }
        itemAreaAvd->setRect(p.x(), p.y(), lado, lado);
    } else {
        SLOG(LOG_ES, "movendo área AVD");
        const QRectF r = itemAreaAvd->rect();
        itemAreaAvd->setRect(r.x(), r.y(), std::abs(p.x() - int(r.x())), std::abs(p.y() - int(r.y())));
        // A stored area keeps its rule and class: its update sends them back as they are.
        itemAreaAvd->areaAvd = dadosAreaAvd(o.getAreavdoid(), o.getAreavdnome(), o.getAreavddescricao(),
                                            o.getAreavdlatitude1(), o.getAreavdlongitude1(), la1, lo1,
                                            o.getAreavdlogin(), o.getAreavddt_alteracao(), o.getAreavdregra(),
                                            o.getAreavdclasse());
    }
    if (!itemAreaAvd->scene())
        cena->addItem(itemAreaAvd);
    itemAreaAvd->show();
    avancarCena();
}

// Height is measured along the first longitude and width along the first latitude, each cut to
// whole metres before multiplying: 99.9 m by 50.2 m counts as 99 x 50 = 4950.
double sMapa::calcularAreaAvd(const dadosAreaAvd& area)
{
    const auto inteiro = [](double metros) { return double(int32_t(metros)); };
    const double h = inteiro(graphicsViewMapa::calcularDistancia(area.getAreavdlatitude1(), area.getAreavdlongitude1(),
                                                                 area.getAreavdlatitude2(), area.getAreavdlongitude1()));
    const double w = inteiro(graphicsViewMapa::calcularDistancia(area.getAreavdlatitude1(), area.getAreavdlongitude1(),
                                                                 area.getAreavdlatitude1(), area.getAreavdlongitude2()));
    return h * w;  // in double: a large rectangle overflows a 32-bit product
}

// ---- a route from the positions report

void sMapa::criarRotaComPontos()
{
    visao->modoEdicao = true;
    ligarFerramentasDesenho(false);
    actDesenharRota->setChecked(true);
    actEditar->setChecked(true);
    actCentralizar->setChecked(false);
    actDistancia->setChecked(false);
    ligarFerramentasDesenho(true);
    // The old route has to go before the report's chain is taken over, or this call would remove
    // the new points instead.
    removerPontosRota();
    ultimoPontoRota = ultimoPontoRelatorio;
    // From here the chain belongs to the route alone; leaving the pointer set would have report
    // and route share the same items.
    ultimoPontoRelatorio = nullptr;
    // The report's items become the route's, still out of the scene: a long report would
    // otherwise join it in one turn and be gone over at every repaint.
    trajeto->limpar();
    if (ultimoPontoRota && !ultimoPontoRota->scene()) {
        rotaNoTrajeto = true;
        trajetoRota->trazerParaFrente();  // above what is on the map, as new items would be
        // Placed for the map as it is: the report's own re-placing may have been under way.
        redesenharRota(recolocacaoAtual());
    } else if (ultimoPontoRota) {
        // Walks from the last point back to the first through each linhaAnterior, ending at the
        // point that has none.
        for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
            p->setBrush(QBrush(Qt::red, Qt::SolidPattern));
            if (p->linhaAnterior)
                p->linhaAnterior->setPen(
                    QPen(QBrush(Qt::red, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        }
    }
    avancarCena();
}

// ---- stored objects in their dialogs

// The list whose "Editar" opened the editor waits on the save, under its sign and bound.
void sMapa::editar_ponto_referencia(dadosPontoReferencia& pore)
{
    // Must come before the record is set, as it deletes any earlier item and creates the one that
    // receives pore.
    iniciaPontoReferencia();
    itemPontoReferencia->pontoReferencia = pore;
    listaDoEditor = sender() == cadPontoReferencia ? cadPontoReferencia : nullptr;
    salvar_ponto_referencia();
    listaDoEditor.clear();
    emit getPontosReferencia(this);
}

void sMapa::editarAreaAvd(dadosAreaAvd& areaAvd)
{
    iniciaAreaAvd();
    itemAreaAvd->areaAvd = areaAvd;
    // Set before the save and cleared right after it, so the list is tied to this one save only.
    listaDoEditor = sender() == cadAreaAvd ? cadAreaAvd : nullptr;
    salvar_area_avd();
    listaDoEditor.clear();
    emit getAreasAvd(this);
}

void sMapa::editarArea(uint32_t)
{
    SLOG(LOG_ES, "editarArea()");
}

void sMapa::getAreaMinimaOk(uint32_t valorAreaMinima)
{
    SLOG(LOG_ES, "getAreaMinimaOK()");
    // Read by setAreaAvd when it creates a square; areas already drawn are not resized.
    areaMinima = valorAreaMinima;
}
