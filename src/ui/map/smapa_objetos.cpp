// The central's objects on a map: reference points, areas and AVD areas shown, centred and
// removed by id, and routes of the route list shown or opened for editing.
#include <QAction>
#include <QElapsedTimer>
#include <QSet>
#include <QVariantList>
#include <algorithm>
#include <limits>

#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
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

// ---- objects shown by id over turns

int sMapa::exibicaoEmTurnos::iniciar(const QList<uint32_t>& ids, QGraphicsItem* pai)
{
    // Called while a run is under way, this replaces the list and starts again at 0 but keeps the
    // layer, so items already made by the older run come out with the new ones.
    pendentes = ids;
    proxima = 0;
    if (!emCurso) {
        emCurso = new graphicsCamada;
        emCurso->hide();
        emCurso->setParentItem(pai);
    }
    // Each start has its own number. A slice queued with number 4 finds 5 here after a second
    // start and gives up, so two chains of slices do not draw from one list.
    return ++execucao;
}

bool sMapa::exibicaoEmTurnos::fatia(int ms, const std::function<void(uint32_t)>& desenhar)
{
    auto relogio = turnoLaco::emMs(ms);
    // Tested at the end, the budget lets at least one id through per slice, so a run advances even
    // when a single item costs more than ms. An empty list leaves at once and counts as done.
    do {
        if (proxima >= pendentes.size())
            break;
        desenhar(pendentes.at(proxima++));
    } while (relogio.resta());
    if (proxima < pendentes.size())
        return false;
    // A run that put no item in the layer, for want of ids or because its items were in the scene
    // already, drops it. Otherwise the layer stays in camadas, since its items remain its
    // children.
    if (emCurso->childItems().isEmpty()) {
        delete emCurso;
    } else {
        emCurso->show();
        camadas << emCurso;
    }
    // A null layer marks the run as over, for the guards of the slices and for retirar. pendentes
    // is left to the caller, which still reads it to decide whether to centre.
    emCurso = nullptr;
    return true;
}

void sMapa::exibicaoEmTurnos::retirar(const QList<uint32_t>& ids)
{
    if (!emCurso || ids.isEmpty())
        return;
    const QSet<uint32_t> fora(ids.begin(), ids.end());
    // The ids already drawn are kept, even those being removed, so that proxima still points at
    // the next one. With {4, 7, 9, 7}, proxima 1 and 7 removed, the list becomes {4, 9} and 9
    // comes next.
    QList<uint32_t> resta = pendentes.mid(0, proxima);
    for (int i = proxima; i < pendentes.size(); ++i)
        if (!fora.contains(pendentes.at(i)))
            resta << pendentes.at(i);
    pendentes = resta;
}

void sMapa::exibicaoEmTurnos::parar()
{
    ++execucao;
    pendentes.clear();
    proxima = 0;
    delete emCurso;  // its items went before
    emCurso = nullptr;
    // Qt deletes a graphics item's children with it. The items must be deleted and unlisted before
    // this, or the lists and the maps by id would keep pointers to freed items.
    qDeleteAll(camadas);
    camadas.clear();
}

void sMapa::exibirPontoReferencia(const QList<uint32_t>& poreoids)
{
    SLOG(LOG_ES, "exibirPontoReferencia");
    // Thousands of store reads and scene items are a stall of their own: made over turns in a
    // hidden layer, shown in one step.
    latitudePontos = kLatitudePadrao;
    longitudePontos = kLongitudePadrao;
    pontoValido = false;
    const bool deUmaVez = poreoids.size() <= pontosReferenciaDeUmaVez;
    // The first slice runs in this call. A small batch gets the largest int as its budget, to be
    // finished in this turn; a larger one goes on in later turns.
    exibirFatiaPontosReferencia(exibicaoPontos.iniciar(poreoids, camadaPontosReferencia),
                                deUmaVez ? std::numeric_limits<int>::max() : fatiaPontosReferenciaMs);
}

void sMapa::exibirFatiaPontosReferencia(int execucao, int ms)
{
    exibicaoEmTurnos& e = exibicaoPontos;
    // A run replaced or stopped since this slice was queued has another number; one that is over
    // has no layer to put items in.
    if (execucao != e.execucao || !e.emCurso)
        return;
    const sMapaServidor& s = *servidorAtual;
    const bool feito = e.fatia(ms, [&](uint32_t id) {
        const dadosPontoReferencia p = conf->getPontoReferencia(id);
        const double lat = p.getPorelatitude1(), lon = p.getPorelongitude1();
        // Written as what is accepted, so that a NaN, which fails each comparison, goes to the
        // warning. Exactly 0, 0 counts as no position, while a point on the equator at longitude
        // -50 passes. The last one accepted gives the centre.
        if (lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180 && !(lat == 0 && lon == 0)) {
            latitudePontos = lat;
            longitudePontos = lon;
            pontoValido = true;
        } else {
            SLOG(LOG_ES, "AVISO [KOVA-15494]: Ponto de referencia ignorado (coordenada invalida) poreoid=%u lat=%s lon=%s",
                 id, qPrintable(QString::number(lat, 'g', QLocale::FloatingPointShortest)),
                 qPrintable(QString::number(lon, 'g', QLocale::FloatingPointShortest)));
        }
        // The reference is to the id's own slot, added empty for a new id, so assigning item also
        // registers it. A repeated id finds the first one's item and refreshes it.
        graphicsImagemPontoReferencia*& item = pontosReferenciaPorId[id];
        if (!item) {
            item = new graphicsImagemPontoReferencia(cena, visao);
            pontosReferencia << item;
        }
        item->pontoReferencia = p;
        item->ajustarPosicao(s.longitude, s.latitude, s.zoom);
        // Items already in the scene keep their layer; moved to the hidden one, they would vanish
        // until the run ends.
        if (!item->scene())
            item->setParentItem(e.emCurso);
        // Qt leaves a child hidden by its own call hidden when the parent is shown, so an
        // unchecked action still holds after fatia shows the layer.
        item->setVisible(actVisPontosReferencia->isChecked());
    });
    if (!feito) {
        noTurnoSeguinte(this, [this, execucao] { exibirFatiaPontosReferencia(execucao, fatiaPontosReferenciaMs); });
        return;
    }
    // With no ids asked for, the map stays where it is. Otherwise the centre moves once, after the
    // whole batch, not at each slice.
    if (!e.pendentes.isEmpty()) {
        if (!pontoValido)
            SLOG(LOG_ES, "AVISO [KOVA-15494]: Nenhum ponto de referencia com coordenada valida encontrado. "
                         "Usando coordenada padrao (centro do Brasil).");
        servidorAtual->latitude = latitudePontos;
        servidorAtual->longitude = longitudePontos;
        servidorAtual->zoom = kZoomObjetos;
        getMapaImagem();
    }
    e.pendentes.clear();
    avancarCena();
}

// ---- removing, areas, AVD areas

namespace {
// Deletes the first item of each id (ids without one are skipped).
template <class Item, class Id>
void removerItens(QList<Item*>& itens, const QList<uint32_t>& ids, Id idDe)
{
    // Filled from the end, so that the lowest index of an id is what remains: with items of ids
    // {5, 8, 5}, 5 maps to 0 and the item at 2 stays.
    QHash<uint32_t, int> posicao;
    for (int i = itens.size() - 1; i >= 0; --i)
        posicao.insert(idDe(itens.at(i)), i);
    QList<int> apagar;
    for (uint32_t id : ids) {
        const auto it = posicao.find(id);
        if (it == posicao.end())
            continue;
        apagar << it.value();
        // A repeated id in ids finds nothing the second time. Listed twice, its index would make
        // takeAt remove a neighbour as well.
        posicao.erase(it);
    }
    std::sort(apagar.begin(), apagar.end());
    // From the highest index down, since takeAt shifts what follows: for {0, 2}, taking 0 first
    // would move the item at 2 to 1.
    for (int i = apagar.size() - 1; i >= 0; --i)
        delete itens.takeAt(apagar.at(i));
}
}  // namespace

void sMapa::removerPontoReferencia(const QList<uint32_t>& poreoids)
{
    SLOG(LOG_ES, "removerPontoReferencia");
    for (uint32_t id : poreoids)
        pontosReferenciaPorId.remove(id);
    // Takes the ids out of a run under way too; a later slice would otherwise make their items
    // again after this removal.
    exibicaoPontos.retirar(poreoids);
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
    exibicaoAreasAvd.retirar(areavdoids);
    removerItens(areasAvd, areavdoids, [](graphicsImagemAreaAvd* a) { return a->areaAvd.getAreavdoid(); });
    emit enviarRastreabilidade(this, 103, QStringLiteral("REMOVER DO MAPA"));
    avancarCena();
}

void sMapa::exibirArea(const QList<uint32_t>& areoids)
{
    SLOG(LOG_ES, "exibirArea()");
    for (uint32_t id : areoids) {
        // This asks for the points; the area is made when getPontosAreaOk gets them. After the
        // loop the last id is the one to centre on, so {3, 8} ends with 8.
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
        // The loop below appends, so an area shown again must start empty or its old outline would
        // stay joined to the new one.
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
    // The map goes to the first vertex of the last area asked for; without points there is no
    // first vertex and the centre stays.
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
    exibirFatiaAreasAvd(exibicaoAreasAvd.iniciar(areavdoids, camadaAreasAvd));
}

void sMapa::exibirFatiaAreasAvd(int execucao)
{
    exibicaoEmTurnos& e = exibicaoAreasAvd;
    if (execucao != e.execucao || !e.emCurso)
        return;
    const sMapaServidor& s = *servidorAtual;
    const bool feito = e.fatia(fatiaAreasAvdMs, [&](uint32_t id) {
        graphicsImagemAreaAvd*& item = areasAvdPorId[id];
        if (!item) {
            item = new graphicsImagemAreaAvd(cena, visao);
            areasAvd << item;
        }
        item->areaAvd = conf->getAreaAvd(id);
        item->ajustarPosicao(s.longitude, s.latitude, s.zoom);
        // Unlike the reference points, a new item gets no parent here while the action is
        // unchecked. If the layer ends up empty for that, fatia deletes it.
        if (actVisAreasAvd->isChecked()) {
            item->show();
            if (!item->scene())
                item->setParentItem(e.emCurso);
        } else {
            item->hide();
        }
    });
    if (!feito) {
        noTurnoSeguinte(this, [this, execucao] { exibirFatiaAreasAvd(execucao); });
        return;
    }
    if (!e.pendentes.isEmpty()) {
        const dadosAreaAvd ultimo = conf->getAreaAvd(e.pendentes.last());
        servidorAtual->latitude = ultimo.getAreavdlatitude1();
        servidorAtual->longitude = ultimo.getAreavdlongitude1();
        servidorAtual->zoom = kZoomObjetos;
        getMapaImagem();
    }
    e.pendentes.clear();
    avancarCena();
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
    rotaPedida = rotoid;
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
    // With 0, salvar_rota inserts a new route instead of updating a stored one.
    if (!editar)
        rotoidEdicao = 0;
    // Read a slice a turn: a long route's texts take a while.
    if (!leitorRota) {
        // Small reads: a turn's budget is checked between them.
        leitorRota = new leitorListaCentral(this, conf, listaCentral::pontosRota, 256);
        connect(leitorRota, &leitorListaCentral::pronto, this, &sMapa::rotaLida);
    }
    // Drops an older reading or load first, so that rows of one route do not join the chain of
    // another.
    pararRota();
    leitorRota->ler();
}

void sMapa::rotaLida()
{
    const QList<QStringList> linhas = leitorRota->tomar();
    // Past the bound two points share an index and the chain would be scrambled: such a route
    // is neither drawn nor left to be saved so.
    if (linhas.size() > tcpClient::kMaxPontosRota) {
        const QStringList rota = conf->getRota(rotaPedida);
        SLOG(LOG_ES, "rota %u com %d pontos recusada", rotaPedida, int(linhas.size()));
        // What is drawn after the refusal is then saved as a new route, not over the refused one.
        rotoidEdicao = 0;
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("A rota \"%1\" tem %2 pontos; o máximo é %3 pontos.")
                                            .arg(rota.value(1))
                                            .arg(linhas.size())
                                            .arg(tcpClient::kMaxPontosRota));
        return;
    }
    // The rows are captured by value, because a long route asks for them in later turns, after
    // this method has returned.
    carregarRota(linhas.size(), [linhas](int i) {
        const QStringList& p = linhas.at(i);
        return pontoDeRota{p.value(1), p.value(2).toUInt(), p.value(3).toDouble(), p.value(4).toDouble()};
    });
}

void sMapa::criarRotaPontos(const QList<ponto>& lstPoints)
{
    abrirRotaParaEdicao();
    rotoidEdicao = 0;
    rotnomeEdicao = tr("Rota importada");
    rotraioEdicao = 100;
    carregarRota(lstPoints.size(), [lstPoints](int i) {
        const ponto& p = lstPoints.at(i);
        return pontoDeRota{QString(), 100, p.y, p.x};
    });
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
