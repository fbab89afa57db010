// The central's objects on a map: reference points drawn from the store.
#include <QAction>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "store/dadospontoreferencia.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {
// The middle of Brazil, when no point shown has a usable position.
constexpr double kLatitudePadrao = -14.235;
constexpr double kLongitudePadrao = -51.925;
constexpr uint64_t kZoomObjetos = 9765;
}  // namespace

void sMapa::exibirPontoReferencia(const QList<uint32_t>& poreoids)
{
    SLOG(LOG_ES, "exibirPontoReferencia");
    double latitude = kLatitudePadrao, longitude = kLongitudePadrao;
    bool algumValido = false;
    const sMapaServidor& s = *servidorAtual;
    for (uint32_t id : poreoids) {
        const dadosPontoReferencia p = conf->getPontoReferencia(id);
        const double lat = p.getPorelatitude1(), lon = p.getPorelongitude1();
        if (lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180 && !(lat == 0 && lon == 0)) {
            latitude = lat;
            longitude = lon;
            algumValido = true;
        } else {
            SLOG(LOG_ES, "AVISO [KOVA-15494]: Ponto de referencia ignorado (coordenada invalida) poreoid=%u lat=%s lon=%s",
                 id, qPrintable(QString::number(lat, 'g', QLocale::FloatingPointShortest)),
                 qPrintable(QString::number(lon, 'g', QLocale::FloatingPointShortest)));
        }
        graphicsImagemPontoReferencia*& item = pontosReferenciaPorId[id];
        if (!item) {
            item = new graphicsImagemPontoReferencia(cena, visao);
            pontosReferencia << item;
        }
        item->pontoReferencia = p;
        item->ajustarPosicao(s.longitude, s.latitude, s.zoom);
        if (!item->scene())
            cena->addItem(item);
        item->setVisible(actVisPontosReferencia->isChecked());
    }
    if (!poreoids.isEmpty()) {
        if (!algumValido)
            SLOG(LOG_ES, "AVISO [KOVA-15494]: Nenhum ponto de referencia com coordenada valida encontrado. "
                         "Usando coordenada padrao (centro do Brasil).");
        servidorAtual->latitude = latitude;
        servidorAtual->longitude = longitude;
        servidorAtual->zoom = kZoomObjetos;
        getMapaImagem();
    }
    avancarCena();
}
