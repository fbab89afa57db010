// The map's geometry: degrees and pixels, the zoom ladder and combo box, zoom by selection,
// panning and the coordinates under the mouse.
#include <QGraphicsRectItem>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/coordenadas.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {

// The zoom ladder, closest first; the combo box's items by index.
constexpr std::array<uint64_t, 8> kDegraus = {610, 1220, 2441, 9765, 39062, 625000, 1250000, 10000000};

}  // namespace

// Takes centre and zoom as arguments, where pixelParaGrau reads them from servidorAtual. The point
// comes latitude first but the centre longitude first, and a swap would still compile.
void sMapa::grauParaPixel(double latitude, double longitude, double centroLongitude, double centroLatitude,
                          uint64_t zoom, int* x, int* y)
{
    *x = geometriaMapa::pixelX(longitude, centroLongitude, zoom);
    *y = geometriaMapa::pixelY(latitude, centroLatitude, zoom);
}

void sMapa::pixelParaGrau(int x, int y, int largura, int altura, int divisorLongitude, int divisorLatitude,
                          double* latitude, double* longitude) const
{
    // The outputs stay as they were on a refusal, so callers initialise them or check the pixel
    // beforehand.
    if (x <= 0 || y <= 0 || largura <= 0 || altura <= 0)
        return;
    // The span is the degrees the whole picture covers. With a span of 2, centre longitude -46 and
    // x at a quarter of the width, the result is -47 + 0.5 = -46.5. Latitude is subtracted from
    // the top edge because y grows downwards.
    const double spanLon = double(servidorAtual->zoom) / divisorLongitude;
    const double spanLat = double(servidorAtual->zoom) / divisorLatitude;
    *longitude = (servidorAtual->longitude - spanLon * 0.5) + spanLon * (double(x) / largura);
    *latitude = (servidorAtual->latitude + spanLat * 0.5) - spanLat * (double(y) / altura);
}

void sMapa::mostrarCoordenadas(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    double latitude = 0, longitude = 0;
    pixelParaGrau(x, y, geometriaMapa::kLado, geometriaMapa::kLado, int(geometriaMapa::kDivisorLongitude),
                  int(geometriaMapa::kDivisorLatitude), &latitude, &longitude);
    lblCoordenadas->setText(formatarLatitudeGms(latitude) + QLatin1Char(' ') + formatarLongitudeGms(longitude));
}

void sMapa::centralizarEm(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    // The outputs are the very fields the conversion reads. That works because longitude and
    // latitude are each computed from their own old value only.
    pixelParaGrau(x, y, geometriaMapa::kLado, geometriaMapa::kLado, int(geometriaMapa::kDivisorLongitude),
                  int(geometriaMapa::kDivisorLatitude), &servidorAtual->latitude, &servidorAtual->longitude);
    getMapaImagem();
}

void sMapa::aplicarZoom(uint64_t zoom)
{
    if (zoom == servidorAtual->zoom)
        return;
    // The zoom is stored before the request, because reportOk reads it from servidorAtual when the
    // picture is asked for.
    servidorAtual->zoom = zoom;
    getMapaImagem();
}

void sMapa::zoomIn(bool atuMapa)
{
    const auto it = std::find(kDegraus.begin(), kDegraus.end(), servidorAtual->zoom);
    if (it == kDegraus.end() || it == kDegraus.begin())
        return;  // off the ladder, or already the closest
    // A smaller value is closer: 2441 steps to 1220. With atuMapa false only the number changes,
    // and the caller has to ask for the picture.
    if (atuMapa)
        aplicarZoom(*(it - 1));
    else
        servidorAtual->zoom = *(it - 1);
}

void sMapa::zoomOut(bool atuMapa)
{
    const auto it = std::find(kDegraus.begin(), kDegraus.end(), servidorAtual->zoom);
    // The end test comes first, since stepping past end() is not allowed.
    if (it == kDegraus.end() || it + 1 == kDegraus.end())
        return;  // off the ladder, or already the farthest
    if (atuMapa)
        aplicarZoom(*(it + 1));
    else
        servidorAtual->zoom = *(it + 1);
}

void sMapa::setZoom(int nivel)
{
    // An index outside the ladder is ignored, including the -1 a combo box gives for no selection;
    // 3 selects 9765.
    if (nivel >= 0 && nivel < int(kDegraus.size()))
        aplicarZoom(kDegraus[size_t(nivel)]);
}

void sMapa::setRectZoomSelecao(const double& x, const double& y, const double& width, const double& height)
{
    // The first call only creates the rectangle, hidden; it shows from the second call on. The
    // item is then reused, and calcularZoomSelecao just hides it.
    if (!retanguloZoomSelecao) {
        retanguloZoomSelecao = new QGraphicsRectItem(x, y, width, height);
        retanguloZoomSelecao->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
        retanguloZoomSelecao->hide();
        cena->addItem(retanguloZoomSelecao);
        avancarCena();
        return;
    }
    retanguloZoomSelecao->show();
    retanguloZoomSelecao->setRect(x, y, width, height);
}

void sMapa::calcularZoomSelecao(int x, int y, double width)
{
    const bool moveu = x > 0 && y > 0;
    if (moveu)
        pixelParaGrau(x, y, geometriaMapa::kLado, geometriaMapa::kLado, int(geometriaMapa::kDivisorLongitude),
                      int(geometriaMapa::kDivisorLatitude), &servidorAtual->latitude, &servidorAtual->longitude);
    // In single precision, as the selection's width is a float of the drag.
    const float razao = float(servidorAtual->largura) / float(width);
    // The zoom shrinks as the selection does: a picture 800 wide with 200 selected gives a ratio
    // of 4, so 9765 becomes 2441. A negative width only flips the sign, undone below, and a zero
    // width gives zero, which is refused.
    float z = std::trunc(float(servidorAtual->zoom) / razao);
    if (z < 0)
        z = -z;
    const bool valido = z > 0 && z <= float(geometriaMapa::kZoomMaximo);
    // aplicarZoom returns without a request when the zoom is unchanged, so a move of the centre
    // alone needs the branch below. At most one picture is asked for.
    if (valido && uint64_t(z) != servidorAtual->zoom)
        aplicarZoom(uint64_t(z));
    else if (moveu)
        getMapaImagem();  // the centre moved: its picture, at the zoom kept
    if (retanguloZoomSelecao)
        retanguloZoomSelecao->hide();
}

// The fractions are parts of the visible span, positive towards greater longitude and latitude. At
// 0.5 the old centre ends up on the new picture's edge, so half of the view is kept along that
// axis.
void sMapa::deslocar(double fracaoLongitude, double fracaoLatitude)
{
    const double spanLon = double(servidorAtual->zoom) / geometriaMapa::kDivisorLongitude;
    const double spanLat = double(servidorAtual->zoom) / geometriaMapa::kDivisorLatitude;
    servidorAtual->longitude += spanLon * fracaoLongitude;
    servidorAtual->latitude += spanLat * fracaoLatitude;
    getMapaImagem();
}

void sMapa::deslocarNO() { deslocar(-0.5, 0.5); }
void sMapa::deslocarN() { deslocar(0, 0.5); }
void sMapa::deslocarNE() { deslocar(0.5, 0.5); }
void sMapa::deslocarO() { deslocar(-0.5, 0); }
void sMapa::deslocarL() { deslocar(0.5, 0); }
void sMapa::deslocarSO() { deslocar(-0.5, -0.5); }
void sMapa::deslocarS() { deslocar(0, -0.5); }
void sMapa::deslocarSE() { deslocar(0.5, -0.5); }
