#include "ui/map/graphicsimagemitem.h"

#include <QCoreApplication>
#include <array>
#include <memory>

#include "ui/map/geometriamapa.h"

graphicsImagemItem::graphicsImagemItem(const QImage& imagem, QGraphicsScene*)
    : QGraphicsPixmapItem(QPixmap::fromImage(imagem))
{
}

graphicsImagemItem::graphicsImagemItem(const QPixmap& imagem, QGraphicsScene*) : QGraphicsPixmapItem(imagem)
{
}

void graphicsImagemItem::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    setPos(geometriaMapa::pixelX(ponto::x, centroLongitude, zoom), geometriaMapa::pixelY(ponto::y, centroLatitude, zoom));
}

namespace {
struct iconeVeiculo {
    QImage imagem;
    QPixmap pixmap;
};

// Pixmaps must go before the application does.
std::array<std::unique_ptr<iconeVeiculo>, 256>& cache()
{
    static std::array<std::unique_ptr<iconeVeiculo>, 256> icones;
    static const bool limpeza = [] {
        qAddPostRoutine([] {
            for (auto& i : cache())
                i.reset();
        });
        return true;
    }();
    Q_UNUSED(limpeza);
    return icones;
}

const iconeVeiculo& icone(uint8_t corIcone)
{
    std::unique_ptr<iconeVeiculo>& i = cache()[corIcone];
    if (!i) {
        i = std::make_unique<iconeVeiculo>();
        i->imagem = QImage(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(corIcone));
        i->pixmap = QPixmap::fromImage(i->imagem);
    }
    return *i;
}
}  // namespace

const QImage& imagemVeiculo(uint8_t corIcone) { return icone(corIcone).imagem; }
const QPixmap& pixmapVeiculo(uint8_t corIcone) { return icone(corIcone).pixmap; }
