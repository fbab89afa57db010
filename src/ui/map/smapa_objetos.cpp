// The central's objects on a map: reference points, areas and AVD areas shown, centred and
// removed by id, and routes of the route list shown or opened for editing.
#include <QAction>
#include <QElapsedTimer>
#include <QVariantList>
#include <algorithm>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadrota.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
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
            item->setParentItem(camadaPontosReferencia);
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

// ---- removing, areas, AVD areas

namespace {
// Deletes the first item of each id (ids without one are skipped).
template <class Item, class Id>
void removerItens(QList<Item*>& itens, const QList<uint32_t>& ids, Id idDe)
{
    QHash<uint32_t, int> posicao;
    for (int i = itens.size() - 1; i >= 0; --i)
        posicao.insert(idDe(itens.at(i)), i);
    QList<int> apagar;
    for (uint32_t id : ids) {
        const auto it = posicao.find(id);
        if (it == posicao.end())
            continue;
        apagar << it.value();
        posicao.erase(it);
    }
    std::sort(apagar.begin(), apagar.end());
    for (int i = apagar.size() - 1; i >= 0; --i)
        delete itens.takeAt(apagar.at(i));
}
}  // namespace

void sMapa::removerPontoReferencia(const QList<uint32_t>& poreoids)
{
    SLOG(LOG_ES, "removerPontoReferencia");
    for (uint32_t id : poreoids)
        pontosReferenciaPorId.remove(id);
    removerItens(pontosReferencia, poreoids,
                 [](graphicsImagemPontoReferencia* p) { return p->pontoReferencia.getPoreoid(); });
    emit enviarRastreabilidade(this, 102, QStringLiteral("REMOVER DO MAPA"));
    avancarCena();
}

void sMapa::removerArea(const QList<uint32_t>& areoids)
{
    SLOG(LOG_ES, "removerArea()");
    for (uint32_t id : areoids)
        areasPorId.remove(id);
    removerItens(areas, areoids, [](graphicsImagemArea* a) { return a->areoid; });
    avancarCena();
}

void sMapa::removerAreaAvd(const QList<uint32_t>& areavdoids)
{
    SLOG(LOG_ES, "removerAreaAvd");
    for (uint32_t id : areavdoids)
        areasAvdPorId.remove(id);
    if (areasAvdEmCurso && !areavdoids.isEmpty()) {
        // Ids removed while a run draws them are not drawn again after.
        const QSet<uint32_t> fora(areavdoids.begin(), areavdoids.end());
        QList<uint32_t> resta = areasAvdPendentes.mid(0, areasAvdProxima);
        for (int i = areasAvdProxima; i < areasAvdPendentes.size(); ++i)
            if (!fora.contains(areasAvdPendentes.at(i)))
                resta << areasAvdPendentes.at(i);
        areasAvdPendentes = resta;
    }
    removerItens(areasAvd, areavdoids, [](graphicsImagemAreaAvd* a) { return a->areaAvd.getAreavdoid(); });
    emit enviarRastreabilidade(this, 103, QStringLiteral("REMOVER DO MAPA"));
    avancarCena();
}

void sMapa::exibirArea(const QList<uint32_t>& areoids)
{
    SLOG(LOG_ES, "exibirArea()");
    for (uint32_t id : areoids) {
        emit getPontosArea(cadArea, id);
        areoidCentralizar = id;
    }
}

void sMapa::getPontosAreaOk(uint16_t ticket, uint32_t areoid, const QList<double>& lstlatitudes,
                            const QList<double>& lstlongitudes)
{
    SLOG(LOG_ES, "getPontosAreaOk()");
    if (conf->getComando(ticket).solicitante != cadArea)
        return;
    SLOG(LOG_ES, "continuando");
    const QStringList registro = conf->getArea(areoid);
    if (!registro.isEmpty())
        actVisAreas->setEnabled(true);
    graphicsImagemArea*& item = areasPorId[areoid];
    if (item) {
        item->poligono.clear();
        item->pontos.clear();
    } else {
        item = new graphicsImagemArea(cena, visao);
        item->areoid = areoid;
        item->nome = registro.value(1);
        areas << item;
    }
    const sMapaServidor& s = *servidorAtual;
    const int n = std::min(lstlatitudes.size(), lstlongitudes.size());
    for (int j = 0; j < n; ++j) {
        item->poligono << QPointF(geometriaMapa::pixelX(lstlongitudes.at(j), s.longitude, s.zoom),
                                  geometriaMapa::pixelY(lstlatitudes.at(j), s.latitude, s.zoom));
        item->pontos << ponto(lstlongitudes.at(j), lstlatitudes.at(j));
    }
    item->setPolygon(item->poligono);
    if (actVisAreas->isChecked()) {
        item->show();
        if (!item->scene())
            item->setParentItem(camadaAreas);
    } else {
        item->hide();
    }
    if (areoid == areoidCentralizar && n > 0) {
        servidorAtual->longitude = lstlongitudes.at(0);
        servidorAtual->latitude = lstlatitudes.at(0);
        servidorAtual->zoom = kZoomObjetos;
        getMapaImagem();
    }
    avancarCena();
}

void sMapa::exibirAreaAvd(const QList<uint32_t>& areavdoids)
{
    SLOG(LOG_ES, "exibirAreaAvd");
    // 20,000 store reads and scene items are a stall of their own: made over turns in a
    // hidden layer, shown in one step.
    areasAvdPendentes = areavdoids;
    areasAvdProxima = 0;
    const int execucao = ++execucaoAreasAvd;
    if (!areasAvdEmCurso) {
        areasAvdEmCurso = new graphicsCamada;
        areasAvdEmCurso->hide();
        areasAvdEmCurso->setParentItem(camadaAreasAvd);
    }
    exibirFatiaAreasAvd(execucao);
}

void sMapa::exibirFatiaAreasAvd(int execucao)
{
    if (execucao != execucaoAreasAvd || !areasAvdEmCurso)
        return;
    const sMapaServidor& s = *servidorAtual;
    auto relogio = turnoLaco::emMs(fatiaAreasAvdMs);
    do {
        if (areasAvdProxima >= areasAvdPendentes.size())
            break;
        const uint32_t id = areasAvdPendentes.at(areasAvdProxima++);
        graphicsImagemAreaAvd*& item = areasAvdPorId[id];
        if (!item) {
            item = new graphicsImagemAreaAvd(cena, visao);
            areasAvd << item;
        }
        item->areaAvd = conf->getAreaAvd(id);
        item->ajustarPosicao(s.longitude, s.latitude, s.zoom);
        if (actVisAreasAvd->isChecked()) {
            item->show();
            if (!item->scene())
                item->setParentItem(areasAvdEmCurso);
        } else {
            item->hide();
        }
    } while (relogio.resta());
    if (areasAvdProxima < areasAvdPendentes.size()) {
        noTurnoSeguinte(this, [this, execucao] { exibirFatiaAreasAvd(execucao); });
        return;
    }
    if (areasAvdEmCurso->childItems().isEmpty()) {
        delete areasAvdEmCurso;
    } else {
        areasAvdEmCurso->show();
        camadasAreasAvd << areasAvdEmCurso;
    }
    areasAvdEmCurso = nullptr;
    if (!areasAvdPendentes.isEmpty()) {
        const dadosAreaAvd ultimo = conf->getAreaAvd(areasAvdPendentes.last());
        servidorAtual->latitude = ultimo.getAreavdlatitude1();
        servidorAtual->longitude = ultimo.getAreavdlongitude1();
        servidorAtual->zoom = kZoomObjetos;
        getMapaImagem();
    }
    areasAvdPendentes.clear();
    avancarCena();
}

void sMapa::pararAreasAvd()
{
    ++execucaoAreasAvd;
    areasAvdPendentes.clear();
    areasAvdProxima = 0;
    delete areasAvdEmCurso;  // its items went with areasAvd
    areasAvdEmCurso = nullptr;
    qDeleteAll(camadasAreasAvd);
    camadasAreasAvd.clear();
}

// ---- routes from the route list

void sMapa::abrirRotaParaEdicao()
{
    show();
    ligarFerramentasDesenho(false);
    actDesenharRota->setChecked(true);
    actDesenharArea->setChecked(false);
    actDesenharPontoReferencia->setChecked(false);
    actEditar->setChecked(true);
    actCentralizar->setChecked(false);
    actDistancia->setChecked(false);
    actDragDrop->setChecked(false);
    ligarFerramentasDesenho(true);
    visao->modoEdicao = true;
    removerPontosRota();
    iniciaRota();
}

void sMapa::centrarNaRota()
{
    // An empty route keeps the centre where it is.
    if (ultimoPontoRota) {
        servidorAtual->longitude = ultimoPontoRota->ponto::x;
        servidorAtual->latitude = ultimoPontoRota->ponto::y;
    }
    cena->setBackgroundBrush(cena->backgroundBrush());
    getMapaImagem();
}

void sMapa::getPontosRotaOk(uint16_t ticket, uint32_t)
{
    SLOG(LOG_ES, "getPontosRotaOk()");
    const stComando comando = conf->getComando(ticket);
    if (comando.solicitante != cadRota)
        return;
    SLOG(LOG_ES, "continuando");
    const QVariantList parametros = comando.dados.toList();
    if (parametros.size() < 2) {
        SLOG(LOG_ES, "erro nos parametros %d", parametros.size());
        return;
    }
    SLOG(LOG_ES, "editar()");
    const uint32_t rotoid = parametros.at(0).toUInt();
    const bool editar = parametros.at(1).toBool();
    if (editar) {
        abrirRotaParaEdicao();
        rotoidEdicao = rotoid;
        const QStringList rota = conf->getRota(rotoid);
        if (rota.size() > 4) {
            rotnomeEdicao = rota.at(1);
            rotraioEdicao = rota.at(2).toUInt();
        }
    } else {
        show();
        removerPontosRota();
        iniciaRota();
    }
    for (const QStringList& p : conf->getPontosRota()) {
        if (p.size() < 5)
            continue;
        inserirPontoRota(p.at(1), p.at(2).toUInt(), p.at(3).toDouble(), p.at(4).toDouble(), true, false);
    }
    centrarNaRota();
    if (!editar)
        rotoidEdicao = 0;
    avancarCena();
}

void sMapa::criarRotaPontos(const QList<ponto>& lstPoints)
{
    abrirRotaParaEdicao();
    rotoidEdicao = 0;
    rotnomeEdicao = tr("Rota importada");
    rotraioEdicao = 100;
    for (const ponto& p : lstPoints)
        inserirPontoRota(QString(), 100, p.y, p.x, true, false);
    centrarNaRota();
    avancarCena();
}

void sMapa::ocultarArea()
{
    if (actDesenharArea)
        actDesenharArea->setChecked(false);
}

void sMapa::ocultarPontoReferencia()
{
    if (actDesenharPontoReferencia)
        actDesenharPontoReferencia->setChecked(false);
}

void sMapa::ocultarAreaAvd()
{
    if (actDesenharAreaAvd)
        actDesenharAreaAvd->setChecked(false);
}
