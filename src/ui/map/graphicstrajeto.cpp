/*
 * Paints a chain of points and lines kept outside the scene into two pictures, one per layer, and
 * answers hit tests from the items themselves. refazer walks the chain back from its last point,
 * over several turns if it is long, and records each item as a traco. Small chains are then
 * painted at once, large ones on a worker whose pictures return through chegou. acrescentar only
 * records a point; aplicar paints what is new. While pendente is set the layers stay blank, and
 * geracao, raised by limpar, voids turns and pictures begun earlier.
 */
#include "ui/map/graphicstrajeto.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QElapsedTimer>
#include <QThreadPool>
#include <algorithm>

#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"

graphicsTrajetoCamada::graphicsTrajetoCamada(graphicsTrajeto* dono, bool linhas) : dono(dono), linhas(linhas)
{
    // Where the chain's own items would stand: lines with the other lines, points above.
    setZValue(linhas ? 0.0 : 1.0);
}

QRectF graphicsTrajetoCamada::boundingRect() const { return QRectF(QPointF(0, 0), QSizeF(dono->regiao)); }

void graphicsTrajetoCamada::paint(QPainter* pintor, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!dono->pendente && !imagem.isNull())
        pintor->drawImage(QPointF(0, 0), imagem);
}

// The layer covers the whole region but counts as hit only where one of its chain items is, so the
// rest of the map stays reachable through it.
bool graphicsTrajetoCamada::contains(const QPointF& p) const { return itemEm(p) != nullptr; }

bool graphicsTrajetoCamada::collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    return itemEm(caminho, modo) != nullptr;
}

namespace {
// The chain's items from the newest, those whose bounding rectangle in the scene meets `r`.
template <typename Teste>
QGraphicsItem* primeiro(const QVector<graphicsTrajeto::traco>& itens, const QRectF& r, Teste&& teste)
{
    // Later items are painted over earlier ones, so going backwards finds the one seen on top.
    // Only the position is applied to the bounds, as in desenhar: chain items must not be rotated
    // or scaled.
    for (int i = itens.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = itens.at(i).item;
        QRectF b = item->boundingRect().translated(item->pos());
        if (b.width() == 0)
            b.adjust(-0.00001, 0, 0.00001, 0);  // a vertical line, as the scene's search widens it
        if (b.height() == 0)
            b.adjust(0, -0.00001, 0, 0.00001);
        if (item->isVisible() && b.intersects(r) && teste(item))
            return item;
    }
    return nullptr;
}
}  // namespace

QGraphicsItem* graphicsTrajetoCamada::itemEm(const QPointF& p) const
{
    return primeiro(linhas ? dono->tracosLinhas : dono->tracosPontos, QRectF(p, QSizeF(1, 1)),
                    [&](QGraphicsItem* i) { return i->contains(i->mapFromScene(p)); });
}

QGraphicsItem* graphicsTrajetoCamada::itemEm(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    return primeiro(linhas ? dono->tracosLinhas : dono->tracosPontos, caminho.controlPointRect(),
                    [&](QGraphicsItem* i) { return i->collidesWithPath(i->mapFromScene(caminho), modo); });
}

graphicsTrajeto::graphicsTrajeto(QGraphicsScene* cena, QObject* parent)
    : QObject(parent),
      camadaLinhas(new graphicsTrajetoCamada(this, true)),
      camadaPontos(new graphicsTrajetoCamada(this, false)),
      trabalhador(new QThreadPool(this))
{
    // One thread, so drawings run one at a time in the order they were started.
    trabalhador->setMaxThreadCount(1);
    cena->addItem(camadaLinhas);
    cena->addItem(camadaPontos);
}

graphicsTrajeto::~graphicsTrajeto()
{
    // Drops the drawings still queued and waits for the running one, which uses this object when
    // it finishes.
    trabalhador->clear();
    trabalhador->waitForDone();
}

void graphicsTrajeto::setRegiao(const QSize& tamanho, qreal r)
{
    if (tamanho == regiao && r == razao)
        return;
    // Told before regiao changes, because boundingRect reads it and Qt needs notice while the old
    // geometry still holds. A chain already painted needs refazer afterwards: aplicar would blank
    // a picture of another size and add only the newest items.
    camadaLinhas->mudarRegiao();
    camadaPontos->mudarRegiao();
    regiao = tamanho;
    razao = r;
}

void graphicsTrajeto::trazerParaFrente()
{
    QGraphicsScene* cena = camadaLinhas->scene();
    if (!cena)
        return;
    for (QGraphicsItem* camada : {static_cast<QGraphicsItem*>(camadaLinhas), static_cast<QGraphicsItem*>(camadaPontos)}) {
        // Among items of equal Z the one added last is on top, so taking a layer out and adding it
        // again raises it.
        cena->removeItem(camada);
        cena->addItem(camada);
    }
}

// A copy of all that painting needs, so the worker never touches the item. Later changes to the
// item's pen, place or visibility don't show until the chain is recorded again.
graphicsTrajeto::traco graphicsTrajeto::tracoDe(graphicsLinhaPontos* l)
{
    return {l, l->pos(), l->line(), QRectF(), l->pen(), QBrush(), l->isVisible()};
}

graphicsTrajeto::traco graphicsTrajeto::tracoDe(graphicsPontoLinhas* p)
{
    return {p, p->pos(), QLineF(), p->rect(), p->pen(), p->brush(), p->isVisible()};
}

void graphicsTrajeto::acrescentar(graphicsPontoLinhas* p)
{
    // During a walk the point waits in depois, so that it is recorded after the whole chain and
    // not in the middle of it.
    if (emCurso) {
        emCurso->depois << p;
        return;
    }
    // A point brings only the line that ends at it, which records each line once. Items that have
    // a scene are painted by that scene and left out here.
    if (p->linhaAnterior && !p->linhaAnterior->scene())
        tracosLinhas << tracoDe(p->linhaAnterior);
    if (!p->scene())
        tracosPontos << tracoDe(p);
}

// As the scene's own line and ellipse items paint themselves in the view.
void graphicsTrajeto::desenhar(QPainter& pintor, const traco& t, bool linha)
{
    pintor.setTransform(QTransform::fromTranslate(t.pos.x(), t.pos.y()));
    pintor.setPen(t.caneta);
    if (linha) {
        pintor.drawLine(t.linha);
    } else {
        pintor.setBrush(t.brocha);
        pintor.drawEllipse(t.elipse);
    }
}

QImage graphicsTrajeto::imagemVazia() const
{
    // Sized in device pixels, with the ratio set so that painting still uses scene coordinates: a
    // 600 x 600 region at ratio 1.5 gives a 900 x 900 picture.
    QImage imagem(regiao * razao, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(razao);
    imagem.fill(Qt::transparent);
    return imagem;
}

QRectF graphicsTrajeto::desenharDe(QImage& imagem, const QVector<traco>& tracos, int de, bool linha)
{
    QRectF area;
    // Leaves before a painter is opened, as an empty layer's picture is null.
    if (de >= tracos.size())
        return area;
    QPainter pintor(&imagem);
    // The view's hints.
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int i = de; i < tracos.size(); ++i) {
        const traco& t = tracos.at(i);
        if (!t.visivel)
            continue;
        desenhar(pintor, t, linha);
        // Room for the pen and the softened edge. With pen width 1 the margin is 3, so a dot of 8
        // x 8 at (296, 296) reports 293 to 307 on both axes. It also gives a vertical line some
        // width, without which its area would count as empty.
        const qreal margem = t.caneta.widthF() + 2;
        const QRectF r = linha ? QRectF(t.linha.p1(), t.linha.p2()).normalized() : t.elipse;
        area |= r.translated(t.pos).adjusted(-margem, -margem, margem, margem);
    }
    return area;
}

void graphicsTrajeto::aplicar()
{
    // Nothing is lost by leaving: the lists keep the new items, and the drawing under way ends
    // with a call to this method.
    if (pendente)
        return;
    const QSize tamanho = regiao * razao;
    // A layer with nothing to draw keeps no picture: a view's worth of blank pixels made and
    // filled for nothing (at every logoff and re-placement without a report) is a long turn.
    const auto ajustar = [&](graphicsTrajetoCamada* c, const QVector<traco>& tracos) {
        if (tracos.isEmpty())
            c->imagem = QImage();
        else if (c->imagem.size() != tamanho)
            c->imagem = imagemVazia();
    };
    ajustar(camadaLinhas, tracosLinhas);
    ajustar(camadaPontos, tracosPontos);
    // Starts at the count already painted: with 100 lines done and 3 appended, only indexes 100 to
    // 102 are drawn and only their area is updated.
    const QRectF linhas = desenharDe(camadaLinhas->imagem, tracosLinhas, linhasDesenhadas, true);
    const QRectF pontos = desenharDe(camadaPontos->imagem, tracosPontos, pontosDesenhados, false);
    linhasDesenhadas = tracosLinhas.size();
    pontosDesenhados = tracosPontos.size();
    if (!linhas.isEmpty())
        camadaLinhas->update(linhas);
    if (!pontos.isEmpty())
        camadaPontos->update(pontos);
}

void graphicsTrajeto::limpar()
{
    // Turns and worker pictures carrying the old number are ignored when they arrive. The items
    // are forgotten, not deleted; call this before deleting them, since the lists and the walk
    // hold bare pointers.
    ++geracao;
    tracosLinhas.clear();
    tracosPontos.clear();
    linhasDesenhadas = pontosDesenhados = 0;
    pendente = false;
    emCurso.reset();
    for (graphicsTrajetoCamada* c : {camadaLinhas, camadaPontos}) {
        if (!c->imagem.isNull())
            c->update();
        c->imagem = QImage();
    }
}

void graphicsTrajeto::refazer(graphicsPontoLinhas* ultimo, const recolocacao& recolocar)
{
    // Begun again before the items were all re-placed: they still are.
    const recolocacao r = recolocar ? recolocar : emCurso ? emCurso->recolocar : recolocacao();
    // Resets emCurso, so the earlier walk's recolocar had to be copied first.
    limpar();
    emCurso.reset(new percurso{ultimo, {}, {}, 0, r});
    // A short chain in one go; a long one over turns from the first kNoLugar points on.
    for (int n = 0; emCurso->cursor && n < kNoLugar; ++n) {
        graphicsPontoLinhas* p = emCurso->cursor;
        emCurso->cadeia << p;
        emCurso->cursor = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr;
    }
    if (!emCurso->cursor) {
        // A negative budget means no time limit. A null ultimo also comes here and leaves both
        // layers empty.
        percorrer(-1);
        return;
    }
    pendente = true;
    camadaLinhas->update();
    camadaPontos->update();
    fatia(geracao);
}

// Resumable in two phases, with the progress kept in emCurso: first the points are collected from
// last to first, then they are recorded from first to last. Returns false when time ran out and
// true once the drawing has been handed on.
bool graphicsTrajeto::percorrer(int orcamentoMs)
{
    auto relogio = turnoLaco::emMs(orcamentoMs);
    percurso& c = *emCurso;
    const auto semTempo = [&] { return orcamentoMs >= 0 && relogio.esgotado(); };
    while (c.cursor) {
        // The clock is read once per 256 points, so a turn may overrun its budget by one such
        // batch.
        for (int i = 0; i < 256 && c.cursor; ++i) {
            c.cadeia << c.cursor;
            c.cursor = c.cursor->linhaAnterior ? c.cursor->linhaAnterior->pontoInicial : nullptr;
        }
        if (semTempo())
            return false;
    }
    const int n = c.cadeia.size();
    // Grown an item at a time, a long chain's lists would be copied whole as they double, the
    // last copies (megabytes of pens and shapes) each a long turn.
    if (c.feitos == 0) {
        tracosLinhas.reserve(n + c.depois.size());
        tracosPontos.reserve(n + c.depois.size());
    }
    while (c.feitos < n + c.depois.size()) {
        for (int i = 0; i < 256 && c.feitos < n + c.depois.size(); ++i, ++c.feitos) {
            const bool recolocado = c.feitos < n;
            // cadeia is read from its end. With n = 1000, feitos 0 takes index 999, the chain's
            // first point, feitos 999 takes index 0, its last, and feitos 1000 the first of
            // depois.
            graphicsPontoLinhas* p = recolocado ? c.cadeia.at(n - 1 - c.feitos) : c.depois.at(c.feitos - n);
            // Has to come before tracoDe, which copies the position. Points from depois aren't
            // moved again.
            if (recolocado && c.recolocar)
                c.recolocar(p);
            if (p->linhaAnterior && !p->linhaAnterior->scene())
                tracosLinhas << tracoDe(p->linhaAnterior);
            if (!p->scene())
                tracosPontos << tracoDe(p);
        }
        if (semTempo())
            return false;
    }
    // From here on acrescentar writes to the lists directly; c refers to the object released here
    // and must not be used below.
    emCurso.reset();
    desenharTudo();
    return true;
}

void graphicsTrajeto::fatia(uint64_t g)
{
    noTurnoSeguinte(this, [this, g] {
        if (g != geracao || !emCurso)
            return;  // emptied or begun again meanwhile
        // Works for about 8 ms, then queues another turn under the same number so that other
        // events get through in between.
        if (!percorrer(8))
            fatia(g);
    });
}

void graphicsTrajeto::desenharTudo()
{
    // Lines count as well as points, so a chain short enough to be walked in one go can still be
    // sent to the worker.
    if (tracosPontos.size() + tracosLinhas.size() <= kNoLugar) {
        pendente = false;
        aplicar();
        // The whole layers, because they may have been blank until now and aplicar updates only
        // the area it painted.
        camadaLinhas->update();
        camadaPontos->update();
        return;
    }
    pendente = true;
    camadaLinhas->update();
    camadaPontos->update();
    const uint64_t g = geracao;
    // The copies share their data with the lists until one side changes, so points appended
    // meanwhile don't reach the worker.
    const QVector<traco> linhas = tracosLinhas, pontos = tracosPontos;
    const QImage vazia = imagemVazia();
    trabalhador->start([this, g, linhas, pontos, vazia] {
        QImage l = vazia.copy(), p = vazia.copy();
        l.setDevicePixelRatio(vazia.devicePixelRatio());
        p.setDevicePixelRatio(vazia.devicePixelRatio());
        desenharDe(l, linhas, 0, true);
        desenharDe(p, pontos, 0, false);
        // Queued to this object's thread, where the layers are painted and changed, with the
        // counts the pictures contain.
        QMetaObject::invokeMethod(
            this, [this, g, l, p, nl = linhas.size(), np = pontos.size()] { chegou(g, l, p, nl, np); },
            Qt::QueuedConnection);
    });
}

void graphicsTrajeto::chegou(uint64_t g, const QImage& linhas, const QImage& pontos, int nLinhas, int nPontos)
{
    if (g != geracao)
        return;  // the chain changed meanwhile: a newer drawing is on its way
    camadaLinhas->imagem = linhas;
    camadaPontos->imagem = pontos;
    // The counts at the time of the copy, not the present ones: with 5000 points painted and 5003
    // recorded, aplicar below adds the last three.
    linhasDesenhadas = nLinhas;
    pontosDesenhados = nPontos;
    // Cleared before aplicar, which would otherwise return at once.
    pendente = false;
    aplicar();  // what was appended meanwhile
    camadaLinhas->update();
    camadaPontos->update();
    // Marks the arrival of a worker's pictures; desenharTudo doesn't emit it when it paints in
    // place.
    emit desenhado();
}
