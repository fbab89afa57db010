// The docked map under a 20,000-vehicle fleet: the initial position load, position events per
// second, the re-placement of every item when a picture arrives (20,000 icons, 5,000 area
// polygons, 2,000 reference-point rectangles), the grid's text filter hiding and showing icons,
// and one repaint with every icon in view; each beside a plain QGraphicsScene and view doing
// the same item work in the same run. Then the central's objects on that map: 5,000 reference
// points shown from the store and removed, 5,000 answers of area vertices, and the tooltip of
// a reference point with the ten nearest of the fleet; each beside the bare store reads and
// plain items of the same work. Work a busy machine may interrupt takes the best of three. Runs on the offscreen platform with the map shown;
// prints figures, never fails.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimeZone>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/cliconf.h"
#include "core/programa.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/areas/frmcadarea.h"
#include "ui/map/geometriamapa.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {

const int VEICULOS = qEnvironmentVariableIntValue("VEICULOS") > 0 ? qEnvironmentVariableIntValue("VEICULOS") : 20000;
const int EVENTOS = 40000;
const int AREAS = 5000;
const int PONTOS = 2000;
const int OBJETOS = 5000;          // reference points shown and area answers
const uint32_t PRIMEIRO = 100001;  // their ids, apart from the re-placement's items
const int VERTICES = 8;
const double CENTRO_LAT = -25.53875, CENTRO_LON = -49.199663;
const uint64_t ZOOM = 10000000;

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

double medir(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return ms(t);
}

// The best of three runs, for work a shared machine may interrupt.
double melhor(const std::function<void()>& f)
{
    return std::min({medir(f), medir(f), medir(f)});
}

// Somewhere in the picture, so that every icon is in view.
double latitudeDe(int i, int k) { return CENTRO_LAT + ((i * 37 + k * 11) % 1000 - 500) * 0.08; }
double longitudeDe(int i, int k) { return CENTRO_LON + ((i * 53 + k * 7) % 1000 - 500) * 0.1; }

dadosVeiculo veiculo(int i)
{
    return dadosVeiculo(i, 1, QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Marca Modelo"),
                        QStringLiteral("Prata"), QStringLiteral("Caminhão %1").arg(i), 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, i % 2, 1, QStringLiteral("rota"),
                        QStringLiteral("nota 1"), QStringLiteral("nota 2"), QString(), QString(), QString(), QString(),
                        1, 0, 7, 0, uint8_t(i % 11), QStringLiteral("2024-03-05 08:07:09"), 100u + i, 0);
}

dadosVeiculo_posicao posicao(int i, int k)
{
    return dadosVeiculo_posicao(i, QStringLiteral("2024-06-01 10:%1:00").arg(k % 60, 2, 10, QLatin1Char('0')),
                                (i + k) % 120, 1, 0, 1, latitudeDe(i, k), longitudeDe(i, k), QStringLiteral("Brasil"),
                                QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua %1").arg(k % 50),
                                QStringLiteral("Centro"), i % 2000, uint8_t(k % 3), 0, QString(), 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QString(), 0, QString(), QString(),
                                QString(), QString(), 0, 0, 0, 0, QString(), QString(), -125, -125, -125, -125,
                                -125, -125);
}

int pixelX(double lon) { return geometriaMapa::pixelX(lon, CENTRO_LON, ZOOM); }
int pixelY(double lat) { return geometriaMapa::pixelY(lat, CENTRO_LAT, ZOOM); }

struct figuras {
    double carga = 0, eventos = 0, reposicionar = 0, repintar = 0, filtro = 0, pintura = 0;
};

// The central's objects: reference points shown and removed, area answers, one tooltip.
struct figurasObjetos {
    double exibir = 0, remover = 0, areas = 0, dica = 0;
    int linhasDica = 0;
};

dadosPontoReferencia pontoReferencia(uint32_t id)
{
    const int i = int(id - PRIMEIRO);
    const double lat = latitudeDe(i, 5), lon = longitudeDe(i, 5);
    return dadosPontoReferencia(id, 0, QStringLiteral("Ponto %1").arg(i), QStringLiteral("Descrição %1").arg(i), lat,
                                lon, lat - 0.01, lon + 0.01, QString(), 0, QStringLiteral("teste"), 0);
}

QList<double> verticesLatitude(int a)
{
    QList<double> l;
    for (int v = 0; v < VERTICES; ++v)
        l << latitudeDe(a, 9) + (v % 2) * 0.02 + v * 0.001;
    return l;
}

QList<double> verticesLongitude(int a)
{
    QList<double> l;
    for (int v = 0; v < VERTICES; ++v)
        l << longitudeDe(a, 9) + v * 0.003;
    return l;
}

QList<uint32_t> idsObjetos()
{
    QList<uint32_t> ids;
    for (int i = 0; i < OBJETOS; ++i)
        ids << PRIMEIRO + uint32_t(i);
    return ids;
}

// The objects on the docked map with its fleet in the scene; the tooltip over the first
// reference point the view shows on top.
figurasObjetos rodarObjetos(cliConf& conf, sMapa* mapa)
{
    figurasObjetos f;
    const QList<uint32_t> ids = idsObjetos();
    mapa->actVisPontosReferencia->setChecked(true);
    mapa->actVisAreas->setChecked(true);
    f.exibir = medir([&] { mapa->exibirPontoReferencia(ids); });
    QApplication::processEvents();

    QPoint alvo(-1, -1);
    for (graphicsImagemPontoReferencia* p : mapa->pontosReferencia) {
        const QPoint v = mapa->visao->mapFromScene(p->sceneBoundingRect().center());
        if (mapa->visao->viewport()->rect().contains(v) && mapa->visao->itemAt(v) == p) {
            alvo = v;
            break;
        }
    }
    QString dica;
    f.dica = melhor([&] { dica = mapa->visao->textoToolTip(alvo); });
    f.linhasDica = dica.count(QLatin1String("km\n"));

    f.remover = medir([&] { mapa->removerPontoReferencia(ids); });
    QApplication::processEvents();

    QList<QList<double>> latitudes, longitudes;
    for (int a = 0; a < OBJETOS; ++a) {
        latitudes << verticesLatitude(a);
        longitudes << verticesLongitude(a);
    }
    QList<uint16_t> tickets;
    for (uint32_t id : ids)
        tickets << conf.novoComando(36, id, mapa->cadArea);
    mapa->areoidCentralizar = ids.last();
    f.areas = medir([&] {
        for (int a = 0; a < OBJETOS; ++a)
            mapa->getPontosAreaOk(tickets.at(a), ids.at(a), latitudes.at(a), longitudes.at(a));
    });
    QApplication::processEvents();
    mapa->removerArea(ids);
    QApplication::processEvents();
    return f;
}

// The same work bare: the store reads by id and plain rectangles made and deleted, the area
// record read and a plain polygon made per answer, the fleet's positions read.
figurasObjetos rodarObjetosPlano(cliConf& conf)
{
    figurasObjetos f;
    QGraphicsScene cena(0, 0, 600, 600);
    const QList<uint32_t> ids = idsObjetos();
    std::vector<QGraphicsRectItem*> retangulos;
    f.exibir = medir([&] {
        for (uint32_t id : ids) {
            const dadosPontoReferencia p = conf.getPontoReferencia(id);
            retangulos.push_back(cena.addRect(pixelX(p.getPorelongitude1()), pixelY(p.getPorelatitude1()), 10, 10));
        }
    });
    f.remover = medir([&] { qDeleteAll(retangulos); });
    f.dica = melhor([&] { f.linhasDica = conf.getVeiculosProximos().size(); });

    QList<QList<double>> latitudes, longitudes;
    for (int a = 0; a < OBJETOS; ++a) {
        latitudes << verticesLatitude(a);
        longitudes << verticesLongitude(a);
    }
    std::vector<QGraphicsPolygonItem*> poligonos;
    f.areas = medir([&] {
        for (int a = 0; a < OBJETOS; ++a) {
            const QStringList registro = conf.getArea(ids.at(a));
            QPolygonF pol;
            for (int v = 0; v < VERTICES; ++v)
                pol << QPointF(pixelX(longitudes.at(a).at(v)), pixelY(latitudes.at(a).at(v)));
            auto* item = cena.addPolygon(pol);
            item->setToolTip(registro.value(1));
            poligonos.push_back(item);
        }
    });
    qDeleteAll(poligonos);
    return f;
}

// The map as the main window has it: docked, shown, fed by the session hub's store.
figuras rodarMapa(cliConf& conf, figurasObjetos* objetos)
{
    figuras f;
    QWidget janela;
    janela.resize(720, 820);
    auto* mapa = new sMapa(&janela, &conf);
    mapa->resize(janela.size());
    janela.show();
    QApplication::processEvents();

    QList<dadosVeiculo_posicao> carga;
    for (int i = 1; i <= VEICULOS; ++i)
        carga << posicao(i, 0);
    f.carga = medir([&] {
        mapa->insVeiculo_posicao_carga_inicial(carga);
        QApplication::processEvents();
    });

    QElapsedTimer t;
    t.start();
    for (int k = 1; k <= EVENTOS; ++k) {
        mapa->insVeiculo_posicao(posicao(1 + int((k * 7919LL) % VEICULOS), k));
        if (k % 200 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    f.eventos = EVENTOS / (t.nsecsElapsed() / 1e9);

    // The central's objects of a large customer.
    for (int a = 0; a < AREAS; ++a) {
        auto* area = new graphicsImagemArea(mapa->cena, mapa->visao);
        area->areoid = uint32_t(a + 1);
        for (int v = 0; v < 6; ++v)
            area->pontos << ponto(longitudeDe(a, v) + v * 0.3, latitudeDe(a, v) + (v % 2) * 0.3);
        area->ajustarPosicao(CENTRO_LON, CENTRO_LAT, ZOOM);
        mapa->cena->addItem(area);
        mapa->areas << area;
    }
    for (int p = 0; p < PONTOS; ++p) {
        auto* r = new graphicsImagemPontoReferencia(mapa->cena, mapa->visao);
        const double lat = latitudeDe(p, 3), lon = longitudeDe(p, 3);
        r->pontoReferencia = dadosPontoReferencia(uint32_t(p + 1), 0, QString(), QString(), lat, lon, lat - 0.2,
                                                  lon + 0.2, QString(), 0, QString(), 0);
        mapa->cena->addItem(r);
        mapa->pontosReferencia << r;
    }
    QApplication::processEvents();
    f.reposicionar = f.repintar = 1e9;
    for (int vez = 0; vez < 3; ++vez) {
        mapa->servidorAtual->longitude += 0.5;  // a new picture, half a degree east
        f.reposicionar = std::min(f.reposicionar, medir([&] {
            mapa->cena->setBackgroundBrush(mapa->cena->backgroundBrush());
        }));
        f.repintar = std::min(f.repintar, medir([&] { QApplication::processEvents(); }));
    }
    for (graphicsImagemArea* a : mapa->areas)
        a->hide();
    for (graphicsImagemPontoReferencia* p : mapa->pontosReferencia)
        p->hide();

    // The grid's text filter: everything hidden, then each kept row shown again.
    f.filtro = medir([&] {
        mapa->setVeiculoHidden(0, true);
        for (int i = 1; i <= VEICULOS; i += 2)
            mapa->setVeiculoHidden(uint32_t(i), false);
        QApplication::processEvents();
    });
    mapa->setVeiculoHidden(0, false);
    QApplication::processEvents();
    f.pintura = melhor([&] { mapa->visao->viewport()->repaint(); });
    *objetos = rodarObjetos(conf, mapa);
    return f;
}

// The same item work on a plain scene and view (no index, repainting the rectangle around
// what changed, as the map's; Qt's default render hints): pixmap icons moved with setPos,
// polygons and rectangles of the map's sizes, pens and pattern brushes set again, visibility
// switched, one repaint.
figuras rodarPlano()
{
    figuras f;
    QGraphicsScene cena(0, 0, 600, 600);
    cena.setItemIndexMethod(QGraphicsScene::NoIndex);
    QGraphicsView visao(&cena);
    visao.setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    visao.resize(604, 604);
    visao.show();
    QApplication::processEvents();
    const QPixmap icone = pixmapVeiculo(0);
    std::vector<QGraphicsPixmapItem*> icones;
    f.carga = medir([&] {
        for (int i = 1; i <= VEICULOS; ++i) {
            auto* p = new QGraphicsPixmapItem(icone);
            p->setPos(pixelX(longitudeDe(i, 0)), pixelY(latitudeDe(i, 0)));
            cena.addItem(p);
            icones.push_back(p);
        }
        QApplication::processEvents();
    });
    QElapsedTimer t;
    t.start();
    for (int k = 1; k <= EVENTOS; ++k) {
        const int i = 1 + int((k * 7919LL) % VEICULOS);
        icones[size_t(i - 1)]->setPos(pixelX(longitudeDe(i, k)), pixelY(latitudeDe(i, k)));
        if (k % 200 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    f.eventos = EVENTOS / (t.nsecsElapsed() / 1e9);

    std::vector<std::pair<QGraphicsPolygonItem*, QPolygonF>> poligonos;
    for (int a = 0; a < AREAS; ++a) {
        QPolygonF pol;
        for (int v = 0; v < 6; ++v)
            pol << QPointF(pixelX(longitudeDe(a, v) + v * 0.3), pixelY(latitudeDe(a, v) + (v % 2) * 0.3));
        poligonos.emplace_back(cena.addPolygon(pol, QPen(), QBrush(Qt::red, Qt::DiagCrossPattern)), pol);
    }
    // The map's rectangles: corner 1 and the size between its two corners.
    std::vector<std::pair<QGraphicsRectItem*, QRectF>> retangulos;
    for (int p = 0; p < PONTOS; ++p) {
        const double lat = latitudeDe(p, 3), lon = longitudeDe(p, 3);
        const int x1 = pixelX(lon), y1 = pixelY(lat);
        const QRectF r(x1, y1, std::abs(x1 - pixelX(lon + 0.2)), std::abs(y1 - pixelY(lat - 0.2)));
        retangulos.emplace_back(cena.addRect(r, QPen(), QBrush(Qt::blue, Qt::Dense4Pattern)), r);
    }
    QApplication::processEvents();
    f.reposicionar = f.repintar = 1e9;
    for (int vez = 1; vez <= 3; ++vez) {
        const QPointF passo(vez, 0);
        f.reposicionar = std::min(f.reposicionar, medir([&] {
            for (int i = 1; i <= VEICULOS; ++i)
                icones[size_t(i - 1)]->setPos(pixelX(longitudeDe(i, vez)), pixelY(latitudeDe(i, vez)));
            for (auto& p : poligonos)
                p.first->setPolygon(p.second.translated(passo));
            for (auto& r : retangulos)
                r.first->setRect(r.second.translated(passo));
        }));
        f.repintar = std::min(f.repintar, medir([&] { QApplication::processEvents(); }));
    }
    for (auto& p : poligonos)
        p.first->hide();
    for (auto& r : retangulos)
        r.first->hide();
    f.filtro = medir([&] {
        for (QGraphicsPixmapItem* p : icones)
            p->setVisible(false);
        for (int i = 1; i <= VEICULOS; i += 2)
            icones[size_t(i - 1)]->setVisible(true);
        QApplication::processEvents();
    });
    for (QGraphicsPixmapItem* p : icones)
        p->setVisible(true);
    QApplication::processEvents();
    f.pintura = melhor([&] { visao.viewport()->repaint(); });
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());  // figures only on the screen
    registrarRecursos();

    cliConf conf;
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    conf.openSqliteTransaction();
    for (int i = 1; i <= VEICULOS; ++i)
        conf.insVeiculo(veiculo(i));
    conf.commitSqliteTransaction();  // which also fills the hub's vehicle cache, as a login does
    // The central's objects and the fleet's last positions, for the tooltip's nearest vehicles.
    conf.openSqliteTransaction();
    for (const uint32_t id : idsObjetos()) {
        conf.insPontoReferencia(pontoReferencia(id));
        conf.insArea(id, QStringLiteral("Área %1").arg(id), VERTICES, QStringLiteral("teste"),
                     QStringLiteral("2024-03-05 08:07:09"), 0, 0);
    }
    QList<dadosVeiculo_posicao> posicoes;
    for (int i = 1; i <= VEICULOS; ++i)
        posicoes << posicao(i, 0);
    conf.insVeiculo_posicoesCargaInicial(posicoes);
    conf.commitSqliteTransaction();
    conf.criarIndices();  // as the end of a login does

    const figuras plano = rodarPlano();
    const figurasObjetos objetosPlano = rodarObjetosPlano(conf);
    figurasObjetos objetos;
    const figuras mapa = rodarMapa(conf, &objetos);
    std::printf("map of %d vehicles (%d events, %d polygons, %d rectangles), beside a plain QGraphicsScene\n",
                VEICULOS, EVENTOS, AREAS, PONTOS);
    std::printf("  load of the positions:  map %8.1f ms   plain %8.1f ms   ratio %.2f   (goal <= 1000 ms)\n",
                mapa.carga, plano.carga, mapa.carga / plano.carga);
    std::printf("  position events:        map %8.0f /s   plain %8.0f /s   ratio %.2f   (goal >= 10000 /s)\n",
                mapa.eventos, plano.eventos, plano.eventos / mapa.eventos);
    std::printf("  re-placement of all:    map %8.1f ms   plain %8.1f ms   ratio %.2f   (goal <= 150 ms)\n",
                mapa.reposicionar, plano.reposicionar, mapa.reposicionar / plano.reposicionar);
    std::printf("    and the repaint after: map %7.1f ms   plain %8.1f ms   ratio %.2f\n", mapa.repintar,
                plano.repintar, mapa.repintar / plano.repintar);
    std::printf("  grid's text filter:     map %8.1f ms   plain %8.1f ms   ratio %.2f   (goal <= 200 ms)\n",
                mapa.filtro, plano.filtro, mapa.filtro / plano.filtro);
    std::printf("  one repaint, all shown: map %8.1f ms   plain %8.1f ms   ratio %.2f   (goal <= 100 ms)\n",
                mapa.pintura, plano.pintura, mapa.pintura / plano.pintura);
    std::printf("central's objects on that map, beside the bare store reads and plain items\n");
    std::printf("  %d reference points shown:   map %8.1f ms   plain %8.1f ms   ratio %.2f\n", OBJETOS,
                objetos.exibir, objetosPlano.exibir, objetos.exibir / objetosPlano.exibir);
    std::printf("  and removed:                   map %8.1f ms   plain %8.1f ms   ratio %.2f\n", objetos.remover,
                objetosPlano.remover, objetos.remover / objetosPlano.remover);
    std::printf("  %d area answers (%d vertices): map %8.1f ms   plain %8.1f ms   ratio %.2f\n", OBJETOS, VERTICES,
                objetos.areas, objetosPlano.areas, objetos.areas / objetosPlano.areas);
    std::printf("  tooltip, ten nearest of %d:  map %8.1f ms   store read %4.1f ms   ratio %.2f   (goal <= 50 ms; "
                "%d lines of %d rows)\n",
                VEICULOS, objetos.dica, objetosPlano.dica, objetos.dica / objetosPlano.dica, objetos.linhasDica,
                objetosPlano.linhasDica);
    conf.finalizarBd();
    return 0;
}
