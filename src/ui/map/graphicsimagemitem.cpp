/*
 * Places pictures by their coordinates and keeps one pixmap per colour code, loaded at its first
 * use. The references handed out stay valid until the application object is destroyed.
 */
#include "ui/map/graphicsimagemitem.h"

#include <QCoreApplication>
#include <array>
#include <memory>

#include "ui/map/geometriamapa.h"

graphicsImagemItem::graphicsImagemItem(const QPixmap& imagem, QGraphicsScene*) : QGraphicsPixmapItem(imagem)
{
}

void graphicsImagemItem::ajustarPosicao(double centroLongitude, double centroLatitude, uint64_t zoom)
{
    setPos(geometriaMapa::pixelX(ponto::x, centroLongitude, zoom), geometriaMapa::pixelY(ponto::y, centroLatitude, zoom));
}

namespace {
// Pixmaps must go before the application does.
std::array<std::unique_ptr<QPixmap>, 256>& cache()
{
    static std::array<std::unique_ptr<QPixmap>, 256> icones;
    // Registers the clean-up once, at the first call; later calls only return the array.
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

}  // namespace

const QPixmap& pixmapVeiculo(uint8_t corIcone)
{
    std::unique_ptr<QPixmap>& p = cache()[corIcone];
    // A code without a picture still leaves an object here, so its file isn't looked for again.
    if (!p)
        p = std::make_unique<QPixmap>(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(corIcone));
    return *p;
}
