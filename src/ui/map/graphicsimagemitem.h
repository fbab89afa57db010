#pragma once
// Pictures on the map placed by their top-left corner at their coordinates, and the vehicle
// icon: its text (the tooltip) in `descricao`, the id, whether the grid's filter hides it and
// the icon colour its picture was made from.
#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <cstdint>

#include "core/ponto.h"

class QGraphicsScene;

class graphicsImagemItem : public QGraphicsPixmapItem, public ponto
{
public:
    enum { Type = UserType + 6 };
    // Not added to the scene: its creator adds it.
    graphicsImagemItem(const QPixmap& imagem, QGraphicsScene* cena);
    int type() const override { return Type; }
    void ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom);
};

class graphicsImagemVeiculo : public graphicsImagemItem
{
public:
    enum { Type = UserType + 7 };
    using graphicsImagemItem::graphicsImagemItem;
    int type() const override { return Type; }
    void setOculto(bool o) { oculto = o; }
    bool isOculto() const { return oculto; }

    uint32_t veioid = 0;
    uint8_t corIcone = 0;

private:
    bool oculto = false;  // hidden by the grid's filter
};

// A layer that draws nothing and holds one kind of item (the fleet's icons, the objects shown
// by id). The scene keeps its top-level items in one list that it searches on every removal:
// 20,000 icons there would make each removed object cost a scan of the fleet.
class graphicsCamada : public QGraphicsItem
{
public:
    graphicsCamada() { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// The vehicle icon of a colour code (":/main/imagens/veiculo_<code>.png", 19 x 14), decoded
// once per code for the whole process and shared by every icon of that colour; a code
// without a picture gives a null pixmap.
const QPixmap& pixmapVeiculo(uint8_t corIcone);
