// The map window: geometry, zoom and panning, the tool switches, vehicles, the positions
// report, and the picture fetched from the simulator over temporary connections of the map's
// own, in the docked map and in extra windows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimeZone>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "registrosteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmapa.h"
#include "simservidor.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/main/stoolbar.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {

const QString SH = QString(QChar(0x00AD));

// A position with the fields the map reads.
dadosVeiculo_posicao posicao(uint32_t veioid, double latitude, double longitude, uint8_t satelite = 0,
                             uint8_t memoria = 0)
{
    return dadosVeiculo_posicao(veioid, QStringLiteral("2024-01-15 10:00:00"), 80, 1, 0, 1, latitude, longitude,
                                QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"),
                                QStringLiteral("Rua A"), QStringLiteral("Centro"), 123, satelite, memoria,
                                QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                QString(), 0, QString(), QString(), QString(), QString(), 0, 0, 0, 0,
                                QString(), QString(), -125, -125, -125, -125, -125, -125);
}

// A map of its own on a session hub with a store; counts the pictures it asks for.
struct mapaSolto {
    cliConf conf;
    apresentadorGravador* caixas;
    QWidget janela;
    sMapa* mapa;
    int pedidos = 0;

    mapaSolto()
    {
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        conf.setApresentador(std::move(a));
        if (!conf.iniciarBd().isEmpty())
            qFatal("no store");
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        mapa = new sMapa(&janela, &conf);
        QObject::connect(mapa, &sMapa::report, [this] { ++pedidos; });
    }
    sMapaServidor& geo() { return *mapa->servidorAtual; }
    void veiculo(uint32_t id)
    {
        conf.insVeiculo(registrosTeste::veiculo(id, QStringLiteral("ABC%1").arg(id)));
    }
};

}  // namespace

class TestMapa : public QObject
{
    Q_OBJECT

    std::unique_ptr<simServidor> m_sim;
    std::unique_ptr<cliConf> m_conf;
    apresentadorGravador* m_caixas = nullptr;

    // The main window logged in at a simulator of `veiculos` vehicles.
    std::unique_ptr<frmMain> logado(int veiculos = 20)
    {
        simConfig cfg;
        cfg.veiculos = veiculos;
        cfg.mensagemLogin.clear();
        m_sim = std::make_unique<simServidor>(cfg);
        if (!m_sim->escutar(0))
            qFatal("no simulator");
        auto s = abrirConfiguracoes();
        s->clear();
        s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("janConfig/porta"), m_sim->porta());
        s->sync();
        m_caixas->respostas << QMessageBox::No;  // a restart for the user's stored zone
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmLogin*>(w); d && d->isVisible()) {
                    d->ledtUsuario->setText(QStringLiteral("teste"));
                    d->ledtLogin->setText(QStringLiteral("teste"));
                    d->ledtSenha->setText(QStringLiteral("teste"));
                    d->btnOk->click();
                }
        });
        auto j = std::make_unique<frmMain>(m_conf.get(), qApp);
        if (!QTest::qWaitFor([&] { return j->getEstadoLogin() == 1; }, 15000))
            qWarning("the login did not finish");
        // The reference points the login draws move the map before its first request leaves:
        // one picture, of their place.
        if (!QTest::qWaitFor([&] { return !j->mapa->imagem.isNull(); }, 5000))
            qWarning("the map got no picture after the login");
        m_caixas->respostas.clear();
        return j;
    }

    // 386 requests the simulator received, in order.
    QList<simQuadro> pedidosImagem() const
    {
        QList<simQuadro> r;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 386)
                r << q;
        return r;
    }
    static bool recebeuImagem(sMapa* m)
    {
        return QTest::qWaitFor([m] { return !m->imagem.isNull(); }, 5000);
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_conf->setApresentador(std::move(caixas));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_caixas)
            for (const caixaGravada& c : m_caixas->caixas)
                qInfo() << "caixa:" << c.titulo << c.texto;
        m_sim.reset();
    }

    // ---- geometry, zoom and panning

    void grauParaPixel_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<qulonglong>("zoom");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("centro") << -25.53875 << -49.199663 << 9765ull << 300 << 300;
        QTest::newRow("sudeste") << -25.54875 << -49.189663 << 9765ull << 354 << 370;
        QTest::newRow("meio vão a leste") << -25.53875 << -49.199663 + 10000000.0 / 89500 / 2 << 10000000ull << 600 << 300;
        QTest::newRow("longe demais satura") << 89.0 << 179.0 << 1ull << 1000000300 << -999999700;
    }
    void grauParaPixel()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(qulonglong, zoom);
        int cx = 0, cy = 0;
        sMapa::grauParaPixel(latitude, longitude, -49.199663, -25.53875, zoom, &cx, &cy);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(cx, x);
        QCOMPARE(cy, y);
    }

    // Pixels back to degrees for the current centre; column or row 0 changes nothing.
    void pixelParaGrauECoordenadas()
    {
        mapaSolto m;
        m.geo().zoom = 9765;
        double lat = 1, lon = 2;
        m.mapa->pixelParaGrau(354, 370, 600, 600, 89500, 114500, &lat, &lon);
        QVERIFY(qAbs(lat - -25.54875) < 0.0002 && qAbs(lon - -49.189663) < 0.0002);
        m.mapa->pixelParaGrau(0, 370, 600, 600, 89500, 114500, &lat, &lon);
        QVERIFY(qAbs(lat - -25.54875) < 0.0002);
        m.mapa->mostrarCoordenadas(300, 300);
        QCOMPARE(m.mapa->lblCoordenadas->text(), QStringLiteral("25° 32' 19.50\" S 49° 11' 58.79\" W"));
        m.mapa->mostrarCoordenadas(300, 0);
        QVERIFY(m.mapa->lblCoordenadas->text().startsWith(QStringLiteral("25° 32'")));
        m.mapa->centralizarEm(0, 10);
        QCOMPARE(m.pedidos, 0);
    }

    // The ladder, the combo box and their limits: whether a picture is asked for.
    void escadaDeZoom_data()
    {
        QTest::addColumn<qulonglong>("inicio");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<qulonglong>("fim");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("aproximar") << 39062ull << "in" << 9765ull << 1;
        QTest::newRow("afastar") << 39062ull << "out" << 625000ull << 1;
        QTest::newRow("aproximar no fim") << 610ull << "in" << 610ull << 0;
        QTest::newRow("afastar no fim") << 10000000ull << "out" << 10000000ull << 0;
        QTest::newRow("fora da escada, aproximar") << 19531ull << "in" << 19531ull << 0;
        QTest::newRow("fora da escada, afastar") << 19531ull << "out" << 19531ull << 0;
        QTest::newRow("roda: passo sem imagem") << 2441ull << "roda" << 1220ull << 0;
        QTest::newRow("combo: Rua") << 19531ull << "0" << 610ull << 1;
        QTest::newRow("combo: o mesmo") << 9765ull << "3" << 9765ull << 0;
        QTest::newRow("combo: fora") << 9765ull << "8" << 9765ull << 0;
    }
    void escadaDeZoom()
    {
        QFETCH(QString, acao);
        QFETCH(qulonglong, inicio);
        QFETCH(qulonglong, fim);
        QFETCH(int, pedidos);
        mapaSolto m;
        m.geo().zoom = inicio;
        if (acao == QLatin1String("in"))
            m.mapa->actZoomIn->trigger();
        else if (acao == QLatin1String("out"))
            m.mapa->actZoomOut->trigger();
        else if (acao == QLatin1String("roda"))
            m.mapa->zoomIn(false);
        else
            m.mapa->setZoom(acao.toInt());
        QCOMPARE(m.geo().zoom, fim);
        QCOMPARE(m.pedidos, pedidos);
    }

    void deslocamentos()
    {
        mapaSolto m;
        QCOMPARE(m.geo().zoom, 10000000ull);
        m.mapa->deslocarN();
        QVERIFY(qAbs(m.geo().latitude - (-25.53875 + 43.668122)) < 1e-6);
        QCOMPARE(m.geo().longitude, -49.199663);
        QCOMPARE(m.pedidos, 1);
        m.geo().zoom = 89500;
        m.mapa->deslocarSO();
        QVERIFY(qAbs(m.geo().longitude - (-49.199663 - 0.5)) < 1e-9);
        QCOMPARE(m.pedidos, 2);
    }

    // Zoom by selection: half the width halves the zoom; a selection that keeps the zoom or is
    // empty still moves the centre and asks for its picture; the rectangle hides.
    void zoomPorSelecao()
    {
        mapaSolto m;
        m.geo().zoom = 9765;
        m.mapa->setRectZoomSelecao(10, 10, 300, 300);
        m.mapa->setRectZoomSelecao(10, 10, 300, 300);
        QVERIFY(m.mapa->retanguloZoomSelecao->isVisible());
        m.mapa->calcularZoomSelecao(300, 300, 300);
        QCOMPARE(m.geo().zoom, 4882ull);
        QCOMPARE(m.pedidos, 1);
        QVERIFY(!m.mapa->retanguloZoomSelecao->isVisible());
        const double latitude = m.geo().latitude;
        m.mapa->calcularZoomSelecao(300, 100, 0);
        QCOMPARE(m.geo().zoom, 4882ull);
        QVERIFY(m.geo().latitude > latitude);
        QCOMPARE(m.pedidos, 2);
        m.mapa->calcularZoomSelecao(0, 0, 600);
        QCOMPARE(m.pedidos, 2);
    }

    // ---- the tool and visibility switches

    void ferramentas()
    {
        mapaSolto m;
        sMapa* p = m.mapa;
        // A fresh map.
        for (QAction* a : {p->actCentralizar, p->actVisVeiculos, p->actVisAreas, p->actVisAreasAvd,
                           p->actVisBotDirecao, p->actVisStatusBar})
            QVERIFY2(a->isChecked(), qPrintable(a->text()));
        QVERIFY(!p->actVisAreas->isEnabled());
        QVERIFY(!p->actVisPontosReferencia->isChecked() && p->actVisPontosReferencia->isEnabled());
        QCOMPARE(p->cbxNivelZoom->currentText(), QStringLiteral("Máximo"));
        QCOMPARE(p->barraFerramentas->windowTitle(), QStringLiteral("Ferramentas de mapa"));

        // Zoom selection leaves the drag mode; unchecking it returns to centring.
        p->actDragDrop->setChecked(true);
        QVERIFY(!p->actCentralizar->isChecked());
        QCOMPARE(p->visao->dragMode(), QGraphicsView::ScrollHandDrag);
        p->actZoomSelecao->setChecked(true);
        QVERIFY(!p->actDragDrop->isChecked());
        QCOMPARE(p->visao->dragMode(), QGraphicsView::NoDrag);
        p->setRectZoomSelecao(1, 1, 5, 5);
        p->setRectZoomSelecao(1, 1, 5, 5);
        p->actZoomSelecao->setChecked(false);
        QVERIFY(!p->retanguloZoomSelecao->isVisible());
        QVERIFY(p->actCentralizar->isChecked());

        // A drawing tool goes with the edit mode alone; unchecking it resets everything.
        p->actDistancia->setChecked(true);
        p->actDesenharArea->setChecked(true);
        QVERIFY(p->actEditar->isChecked() && p->visao->modoEdicao);
        for (QAction* a : {p->actCentralizar, p->actDistancia, p->actDragDrop, p->actDesenharRota,
                           p->actDesenharPontoReferencia, p->actDesenharAreaAvd})
            QVERIFY2(!a->isChecked(), qPrintable(a->text()));
        p->actDesenharAreaAvd->setChecked(true);
        QVERIFY(!p->actDesenharArea->isChecked() && p->actEditar->isChecked());
        p->actDesenharAreaAvd->setChecked(false);
        QVERIFY(!p->visao->modoEdicao && !p->actEditar->isChecked() && p->actCentralizar->isChecked());

        // Centring unchecks every other tool; the status bar and the direction buttons follow.
        p->actEditar->setChecked(true);
        p->actCentralizar->setChecked(true);
        QVERIFY(!p->actEditar->isChecked());
        m.janela.show();
        p->actVisStatusBar->setChecked(false);
        QVERIFY(!p->barraStatus->isVisible());
        p->actVisBotDirecao->setChecked(false);
        for (QPushButton* b : p->findChildren<QPushButton*>())
            QVERIFY(!b->isVisible());
        // The tool bar cannot be hidden.
        p->barraFerramentas->setVisible(false);
        QVERIFY(p->barraFerramentas->isVisible());
    }

    // Hiding the map drops the route being drawn; the positions report stays.
    void ocultarDescartaRota()
    {
        mapaSolto m;
        m.janela.show();
        m.mapa->inserirPontoRota(QStringLiteral("a"), 0, -25.5, -49.2);
        m.mapa->inserirPontoRota(QStringLiteral("b"), 0, -25.6, -49.3);
        QCOMPARE(m.mapa->cena->items().size(), 3);  // two points and their line
        m.mapa->setVisible(false);
        QVERIFY(!m.mapa->ultimoPontoRota);
        QCOMPARE(m.mapa->cena->items().size(), 0);
    }

    // ---- vehicles

    // One icon per vehicle at its pixel; later positions move the same icon and rewrite its
    // text; a colour change replaces the picture; removing takes it off the scene.
    void veiculosNoMapa()
    {
        mapaSolto m;
        m.geo().zoom = 9765;
        for (uint32_t id : {1u, 2u})
            m.veiculo(id);
        QList<dadosVeiculo_posicao> carga = {posicao(1, -25.53875, -49.199663), posicao(2, -25.54875, -49.189663)};
        m.mapa->insVeiculo_posicao_carga_inicial(carga);
        QCOMPARE(m.mapa->veiculos.size(), 2);
        graphicsImagemVeiculo* v1 = m.mapa->veiculosPorId.value(1);
        QCOMPARE(v1->pos(), QPointF(300, 300));
        QCOMPARE(m.mapa->veiculosPorId.value(2)->pos(), QPointF(354, 370));
        QCOMPARE(v1->scene(), m.mapa->cena);
        QCOMPARE(v1->pixmap().size(), QSize(19, 14));
        QCOMPARE(v1->corIcone, uint8_t(9));

        m.mapa->insVeiculo_posicao(posicao(1, -25.54875, -49.189663));
        QCOMPARE(m.mapa->veiculos.size(), 2);
        QCOMPARE(m.mapa->veiculosPorId.value(1), v1);
        QCOMPARE(v1->pos(), QPointF(354, 370));
        QCOMPARE(v1->ponto::y, -25.54875);

        // No vehicle in the store: empty texts, colour 0.
        m.mapa->insVeiculo_posicao(posicao(77, -25.53875, -49.199663));
        QCOMPARE(m.mapa->veiculosPorId.value(77)->corIcone, uint8_t(0));
        QVERIFY(m.mapa->veiculosPorId.value(77)->descricao.startsWith(QStringLiteral("\n  -  - \n")));

        m.mapa->removerVeiculo(1);
        m.mapa->removerVeiculo(1);
        QCOMPARE(m.mapa->veiculos.size(), 2);
        QVERIFY(!m.mapa->veiculosPorId.contains(1));
        QCOMPARE(m.mapa->cena->items().size(), 2);
    }

    void textoDoVeiculo_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<int>("memoria");
        QTest::addColumn<QStringList>("linhas");
        const QString cabeca = QStringLiteral("ABC1|Marca Modelo Prata - Descrição d'água - nota 1");
        const QString local = QStringLiteral("2024-01-15 10:00:00|SP São Paulo Centro - Rua A, 123");
        QTest::newRow("gprs") << 0 << 0
                              << (cabeca + QStringLiteral("|Fora de operação|H\u00ed") + SH + QStringLiteral("brido|")
                                  + local + QStringLiteral("|80 km/h|||Ligado|Desbloqueado"))
                                     .split(QLatin1Char('|'));
        QTest::newRow("memória via satélite") << 1 << 1
                              << (cabeca + QStringLiteral("|Fora de operação|H\u00ed") + SH + QStringLiteral("brido|")
                                  + local + QStringLiteral("|80 km/h|Posição de memória|Posição satelital|Ligado|Desbloqueado"))
                                     .split(QLatin1Char('|'));
        QTest::newRow("texto livre via satélite") << 2 << 1
                              << (cabeca + QStringLiteral("|- -|H\u00ed") + SH + QStringLiteral("brido|") + local
                                  + QStringLiteral("|- -|- -|Posição satelital - TEXTOLIVRE|- -|- -"))
                                     .split(QLatin1Char('|'));
    }
    void textoDoVeiculo()
    {
        QFETCH(int, satelite);
        QFETCH(int, memoria);
        QFETCH(QStringList, linhas);
        mapaSolto m;
        m.veiculo(1);
        m.mapa->insVeiculo_posicao(posicao(1, -23.5, -46.6, uint8_t(satelite), uint8_t(memoria)));
        QCOMPARE(m.mapa->veiculosPorId.value(1)->descricao.split(QLatin1Char('\n')), linhas);
    }

    // The grid's filter and the visibility action.
    void ocultarVeiculos()
    {
        mapaSolto m;
        for (uint32_t id : {1u, 2u, 3u})
            m.veiculo(id);
        QList<dadosVeiculo_posicao> carga = {posicao(1, -23.5, -46.6), posicao(2, -23.5, -46.6), posicao(3, -23.5, -46.6)};
        m.mapa->insVeiculo_posicao_carga_inicial(carga);
        const auto visiveis = [&] {
            QList<uint32_t> r;
            for (graphicsImagemVeiculo* v : m.mapa->veiculos)
                if (v->isVisible() && v->scene())
                    r << v->veioid;
            return r;
        };
        m.mapa->setVeiculoHidden(0, true);
        m.mapa->setVeiculoHidden(2, false);
        QCOMPARE(visiveis(), QList<uint32_t>{2});
        // A position of a filtered vehicle moves it and keeps it hidden.
        m.mapa->insVeiculo_posicao(posicao(1, -23.6, -46.7));
        QCOMPARE(visiveis(), QList<uint32_t>{2});
        m.mapa->actVisVeiculos->setChecked(false);
        QCOMPARE(visiveis(), QList<uint32_t>());
        m.mapa->actVisVeiculos->setChecked(true);
        QCOMPARE(visiveis(), (QList<uint32_t>{1, 2, 3}));
        m.mapa->setVeiculoHidden(0, false);
        // With the action off a new vehicle's icon is made but stays out of the scene.
        m.mapa->actVisVeiculos->setChecked(false);
        m.veiculo(4);
        m.mapa->insVeiculo_posicao(posicao(4, -23.5, -46.6));
        QVERIFY(!m.mapa->veiculosPorId.value(4)->scene());
        m.mapa->actVisVeiculos->setChecked(true);
        m.mapa->insVeiculo_posicao(posicao(4, -23.5, -46.6));
        QCOMPARE(m.mapa->veiculosPorId.value(4)->scene(), m.mapa->cena);
    }

    // Centring only ever zooms in.
    void verMapa()
    {
        mapaSolto m;
        m.geo().zoom = 625000;
        m.mapa->verMapa(-23.5, -46.6, true);
        QCOMPARE(m.geo().zoom, 1220ull);
        QCOMPARE(m.geo().latitude, -23.5);
        QCOMPARE(m.pedidos, 1);
        m.geo().zoom = 610;
        m.mapa->verMapa(-23.4, -46.5, false);
        QCOMPARE(m.geo().zoom, 610ull);
        QCOMPARE(m.geo().longitude, -46.5);
    }

    // ---- positions report

    // Coloured by kind of position, joined in blue, at zoom 625,000; a route being drawn stays;
    // with the map not shown the "Alerta" box follows; a second report replaces the first.
    void relatorioDePosicoes()
    {
        mapaSolto m;
        const struct {
            const char* data;
            double lat, lon;
            uint8_t satelite, memoria;
        } linhas[] = {{"2024-01-15 10:00:00", -23.50, -46.60, 2, 0},
                      {"2024-01-15T10:05:00", -23.51, -46.61, 0, 1},
                      {"2024-01-15 10:10:00", -23.52, -46.62, 0, 0}};
        for (const auto& l : linhas)
            m.conf.insRelatorioPosicoes(QString::fromLatin1(l.data), 10, 1, 0, 12, l.lat, l.lon, QStringLiteral("SP"),
                                        QString(), QString(), QString(), 1, l.satelite, l.memoria, 1, 0, QString(), 0,
                                        QString(), QString(), QString(), QString(), QString());
        m.mapa->inserirPontoRota(QStringLiteral("rota"), 5, -20, -40);
        graphicsPontoLinhas* rota = m.mapa->ultimoPontoRota;

        m.mapa->carregarRelatorioPosicoes();
        QCOMPARE(m.mapa->ultimoPontoRota, rota);
        QCOMPARE(m.geo().zoom, 625000ull);
        QCOMPARE(m.geo().latitude, -23.52);
        QCOMPARE(m.pedidos, 1);
        QList<QColor> cores;
        QStringList datas;
        graphicsPontoLinhas* p = m.mapa->ultimoPontoRelatorio;
        QCOMPARE(p->linhaAnterior->pen().color(), QColor(Qt::blue));
        for (; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
            cores.prepend(p->brush().color());
            datas.prepend(p->texto);
        }
        QCOMPARE(cores, (QList<QColor>{Qt::green, Qt::cyan, Qt::blue}));
        QCOMPARE(datas, (QStringList{"15-01-2024 10:00:00", "15-01-2024 10:05:00", "15-01-2024 10:10:00"}));
        QCOMPARE(m.caixas->caixas.size(), 1);
        QCOMPARE(m.caixas->caixas.at(0).titulo, QStringLiteral("Alerta"));

        m.janela.show();
        m.mapa->carregarRelatorioPosicoes();
        QCOMPARE(m.caixas->caixas.size(), 1);
        // Three points and two lines of the report, and the one route point.
        QCOMPARE(m.mapa->cena->items().size(), 6);
        // Logoff takes the report along; the route goes with the route list's removal.
        m.mapa->limpar();
        QCOMPARE(m.mapa->cena->items().size(), 1);
        QVERIFY(!m.mapa->ultimoPontoRelatorio);
        m.mapa->removerRota();
        QCOMPARE(m.mapa->cena->items().size(), 0);
    }

    // Reference points from the store: all drawn, hidden while their action is off; the map
    // centres on the last usable corner at zoom 9,765, or on the middle of Brazil.
    void pontosDeReferencia()
    {
        mapaSolto m;
        const auto ponto = [&](uint32_t id, double lat, double lon) {
            m.conf.insPontoReferencia(dadosPontoReferencia(id, 0, QStringLiteral("P%1").arg(id), QString(), lat, lon,
                                                           lat - 0.01, lon + 0.01, QString(), 0, QString(), 0));
        };
        ponto(1, 0, 0);
        ponto(2, -23.5, -46.6);
        ponto(3, 95, 10);
        m.mapa->exibirPontoReferencia({});
        QCOMPARE(m.pedidos, 0);
        m.mapa->exibirPontoReferencia({1, 2});
        QCOMPARE(m.mapa->pontosReferencia.size(), 2);
        QCOMPARE(m.geo().latitude, -23.5);
        QCOMPARE(m.geo().zoom, 9765ull);
        QCOMPARE(m.pedidos, 1);
        QVERIFY(!m.mapa->pontosReferencia.at(1)->isVisible());
        m.mapa->actVisPontosReferencia->setChecked(true);
        m.mapa->exibirPontoReferencia({3, 1});
        QCOMPARE(m.mapa->pontosReferencia.size(), 3);
        QCOMPARE(m.geo().latitude, -14.235);
        QCOMPARE(m.geo().longitude, -51.925);
        QVERIFY(m.mapa->pontosReferencia.first()->isVisible());
        QCOMPARE(m.mapa->cena->items().size(), 3);
    }

    // ---- against the simulator

    // After a login the docked map asks on a connection of its own (its first request, for the
    // start geometry, is overtaken by the one for the reference points the login draws), shows
    // the picture, and places every vehicle; an event moves the same icon.
    void loginMostraImagemEVeiculos()
    {
        auto j = logado(1000);
        sMapa* mapa = j->mapa;
        const QList<simQuadro> pedidos = pedidosImagem();
        QCOMPARE(pedidos.size(), 1);
        const simQuadro& q = pedidos.first();
        QVERIFY(q.conexao != m_sim->conexaoPrincipal() && q.conexao != m_sim->conexaoEventos());
        QList<simQuadro> daConexao;
        for (const simQuadro& r : m_sim->recebidos())
            if (r.conexao == q.conexao)
                daConexao << r;
        QCOMPARE(daConexao.first().tipo, 'R');
        QCOMPARE(daConexao.first().bytes.size(), 23);
        QCOMPARE(q.elementos.at(2).size(), 8);
        QCOMPARE(simcodec::numero(q.elementos.at(3)), 600ull);
        QCOMPARE(simcodec::numero(q.elementos.at(4)), 600ull);
        QCOMPARE(QString::fromUtf8(q.elementos.at(5)), QStringLiteral("teste"));

        // The login's reference points, drawn hidden, moved the map to the last one by name.
        const sMapaServidor& geo = *mapa->servidorAtual;
        QCOMPARE(geo.zoom, 9765ull);
        QCOMPARE(simcodec::real(q.elementos.at(0)), geo.latitude);
        QCOMPARE(simcodec::real(q.elementos.at(1)), geo.longitude);
        QCOMPARE(simcodec::numero(q.elementos.at(2)), 9765ull);
        QVERIFY(!mapa->pontosReferencia.isEmpty() && !mapa->pontosReferencia.first()->isVisible());
        QVERIFY(mapa->actVisPontosReferencia->isEnabled() && !mapa->actVisPontosReferencia->isChecked());
        const simCidade* cidade = simMapa::cidadeProxima(geo.latitude, geo.longitude, geo.zoom);
        QTRY_COMPARE(mapa->lblCidadeUf->text(), cidade ? cidade->nome + QLatin1Char('-') + cidade->uf : QStringLiteral("-"));
        QCOMPARE(mapa->imagem.size(), QSize(600, 600));
        QCOMPARE(mapa->barraStatus->currentMessage(), QStringLiteral("Imagem recebida."));

        QCOMPARE(mapa->veiculos.size(), 1000);
        const simPosicao& sp = m_sim->frota().posicoes().at(7);
        graphicsImagemVeiculo* v = mapa->veiculosPorId.value(sp.veiculo);
        int x = 0, y = 0;
        sMapa::grauParaPixel(sp.latitude, sp.longitude, geo.longitude, geo.latitude, geo.zoom, &x, &y);
        QCOMPARE(v->pos(), QPointF(x, y));
        m_sim->enviarEvento(m_sim->conexaoEventos(), 5, 900,
                            simFrota::linhaPosicao(m_sim->frota().mover(7, QDateTime::currentDateTimeUtc())));
        const simPosicao& movida = m_sim->frota().posicoes().at(7);
        sMapa::grauParaPixel(movida.latitude, movida.longitude, geo.longitude, geo.latitude, geo.zoom, &x, &y);
        QTRY_COMPARE(v->ponto::y, movida.latitude);
        QCOMPARE(v->pos(), QPointF(x, y));
        QCOMPARE(mapa->veiculosPorId.value(sp.veiculo), v);
        QCOMPARE(mapa->veiculos.size(), 1000);

        // The grid's show-on-map command centres the docked map.
        emit j->monitor->verMapa(-23.55, -46.63, true);
        QTRY_COMPARE(pedidosImagem().size(), 2);
        QCOMPARE(mapa->servidorAtual->zoom, 1220ull);
    }

    // Two maps asking at once both get their pictures, each on its own connection; a burst of
    // pans of one map ends in its last picture.
    void doisMapasAoMesmoTempo()
    {
        auto j = logado();
        QVERIFY(recebeuImagem(j->mapa));
        j->novaJanelaMapa();
        sMapa* extra = j->janelasMapa.last()->findChild<sMapa*>();
        j->mapa->imagem = QPixmap();
        m_sim->limparRecebidos();
        j->mapa->deslocarN();
        extra->deslocarS();
        QVERIFY(recebeuImagem(j->mapa));
        QVERIFY(recebeuImagem(extra));
        const QList<simQuadro> pedidos = pedidosImagem();
        QCOMPARE(pedidos.size(), 2);
        QVERIFY(pedidos.at(0).conexao != pedidos.at(1).conexao);

        j->mapa->imagem = QPixmap();
        m_sim->limparRecebidos();
        for (int i = 0; i < 3; ++i)
            j->mapa->deslocarL();
        QVERIFY(recebeuImagem(j->mapa));
        QTest::qWait(100);
        const QList<simQuadro> rajada = pedidosImagem();
        QCOMPARE(rajada.size(), 1);
        QCOMPARE(simcodec::real(rajada.last().elementos.at(1)), j->mapa->servidorAtual->longitude);

        // A pan while the last picture is on its way: that picture never arrives.
        m_sim->modulo<simMapa>()->modoResposta = simMapa::modo::atraso;
        m_sim->modulo<simMapa>()->atrasoMs = 300;
        QSignalSpy imagens(j->comandosServidor, &comandos::getMapaImagemOk);
        m_sim->limparRecebidos();
        j->mapa->deslocarN();
        QTRY_COMPARE(pedidosImagem().size(), 1);
        j->mapa->deslocarN();
        QTRY_COMPARE(pedidosImagem().size(), 2);
        QTRY_COMPARE(imagens.size(), 1);
        QTest::qWait(400);
        QCOMPARE(imagens.size(), 1);
    }

    // Faulty answers: undecodable bytes keep the old picture with the box; a count larger
    // than the bytes with a close, and an over-size picture, are unexpected answers; a
    // refusal leaves the map asking; a picture over 64 KB is shown.
    void respostasComDefeito()
    {
        auto j = logado();
        sMapa* mapa = j->mapa;
        QVERIFY(recebeuImagem(mapa));
        const QPixmap antiga = mapa->imagem;
        const auto inesperadas = [this] {
            int n = 0;
            for (const caixaGravada& c : m_caixas->caixas)
                n += c.titulo == QLatin1String("Resposta inesperada do servidor");
            return n;
        };
        QSignalSpy recusas(j->comandosServidor, &comandos::comandoRecusado);
        simMapa* sm = m_sim->modulo<simMapa>();

        sm->modoResposta = simMapa::modo::indecifravel;
        m_caixas->caixas.clear();
        mapa->deslocarN();
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Imagem do mapa"));
        QCOMPARE(m_caixas->caixas.at(0).texto, QStringLiteral("Erro ao obter imagem do mapa."));
        QCOMPARE(mapa->imagem.cacheKey(), antiga.cacheKey());

        sm->modoResposta = simMapa::modo::grande;
        mapa->imagem = QPixmap();
        mapa->deslocarS();
        QVERIFY(recebeuImagem(mapa));

        sm->modoResposta = simMapa::modo::contagemMaior;
        mapa->deslocarS();
        QTRY_COMPARE(inesperadas(), 1);

        m_sim->roteiroResponder(386, [](const simQuadro&) {
            return simcodec::construtor().texto(QStringLiteral("X")).texto(QStringLiteral("Y")).u32(17u << 20).bytes()
                   + QByteArray(17 << 20, 'x');
        });
        mapa->imagem = QPixmap();
        mapa->deslocarS();
        QTRY_COMPARE_WITH_TIMEOUT(inesperadas(), 2, 10000);
        QVERIFY(mapa->imagem.isNull());

        m_sim->roteiroRecusar(386, QStringLiteral("sem mapa"));
        mapa->deslocarS();
        QTRY_COMPARE(recusas.size(), 1);
        QCOMPARE(recusas.at(0).at(0).toInt(), 386);
        QCOMPARE(mapa->barraStatus->currentMessage(), QStringLiteral("Solicitando mapa..."));
    }

    // Ctrl+N opens "Mapa" with its own picture and no vehicles; closed windows go at the next
    // one; logoff deletes them and empties the docked map.
    void janelasExtras()
    {
        auto j = logado();
        QVERIFY(!j->mapa->veiculos.isEmpty());
        for (int i = 0; i < 3; ++i)
            j->actJanelaMapa->trigger();
        QCOMPARE(j->janelasMapa.size(), 3);
        QMainWindow* janela = j->janelasMapa.at(1);
        QCOMPARE(janela->windowTitle(), QStringLiteral("Mapa"));
        sMapa* extra = janela->findChild<sMapa*>();
        QVERIFY(recebeuImagem(extra));
        QVERIFY(extra->veiculos.isEmpty());
        // A new map asks for the start geometry and shows the simulator's "Curitiba-PR".
        const simQuadro q = pedidosImagem().at(2);
        QCOMPARE(simcodec::real(q.elementos.at(0)), -25.53875);
        QCOMPARE(simcodec::real(q.elementos.at(1)), -49.199663);
        QCOMPARE(simcodec::numero(q.elementos.at(2)), 10000000ull);
        QCOMPARE(extra->lblCidadeUf->text(), QStringLiteral("Curitiba-PR"));
        QCOMPARE(extra->barraFerramentas->parentWidget(), janela);
        m_sim->enviarEvento(m_sim->conexaoEventos(), 5, 901,
                            simFrota::linhaPosicao(m_sim->frota().mover(0, QDateTime::currentDateTimeUtc())));
        QTest::qWait(100);
        QVERIFY(extra->veiculos.isEmpty());

        janela->close();
        QPointer<QMainWindow> fechada(janela);
        j->novaJanelaMapa();
        QVERIFY(!fechada);
        QCOMPARE(j->janelasMapa.size(), 3);

        QPointer<QMainWindow> aberta(j->janelasMapa.first());
        m_caixas->respostas << QMessageBox::Yes;
        j->logar();
        QVERIFY(!aberta);
        QVERIFY(j->janelasMapa.isEmpty());
        QVERIFY(j->mapa->veiculos.isEmpty() && j->mapa->veiculosPorId.isEmpty());
        QCOMPARE(j->mapa->cena->items().size(), 0);
    }

    // The city and state as received, cut to 48 and 16 characters; answers for another map
    // change nothing.
    void cidadeEUf()
    {
        mapaSolto m;
        const uint16_t meu = m.conf.novoComando(386, QVariant(), m.mapa);
        const uint16_t outro = m.conf.novoComando(386, QVariant(), &m.janela);
        QPixmap figura(600, 600);
        figura.fill(Qt::white);
        m.mapa->getMapaImagemOk(outro, QStringLiteral("X"), QStringLiteral("Y"), figura);
        QCOMPARE(m.mapa->lblCidadeUf->text(), QStringLiteral(" UF-Cidade "));
        m.mapa->getMapaImagemOk(meu, QString(60, QLatin1Char('c')), QString(20, QLatin1Char('u')), figura);
        QCOMPARE(m.mapa->lblCidadeUf->text(), QString(48, QLatin1Char('c')) + QLatin1Char('-') + QString(16, QLatin1Char('u')));
        m.mapa->getMapaImagemOk(meu, QString(), QString(), figura);
        QCOMPARE(m.mapa->lblCidadeUf->text(), QStringLiteral("-"));
        QCOMPARE(m.mapa->cena->backgroundBrush().texture().size(), QSize(600, 600));
    }

    // The source: a map server or the outside service only when the login allows it; those
    // fetch nothing.
    void servidorDoMapa()
    {
        mapaSolto m;
        m.conf.setTipoServidorMapa(1);
        m.mapa->configServMapa();
        QCOMPARE(m.conf.getTipoServidorMapa(), 0);
        QCOMPARE(m.mapa->servidorAtual, m.mapa->servidorServico.get());
        m.conf.setTipoServidorMapa(2);
        m.conf.setClasseLocal(2);
        m.conf.setMapaGeoportalEnd(QStringLiteral("geo.local"));
        m.mapa->deslocarN();
        m.mapa->configServMapa();
        QCOMPARE(m.mapa->servidorAtual, m.mapa->servidorGeoportal.get());
        QCOMPARE(m.mapa->servidorAtual->host, QStringLiteral("geo.local"));
        QCOMPARE(m.mapa->servidorAtual->latitude, m.mapa->servidorServico->latitude);
        const int pedidos = m.pedidos;
        m.mapa->getMapaImagem();
        QCOMPARE(m.pedidos, pedidos);
        QCOMPARE(m.mapa->barraStatus->currentMessage(), QStringLiteral("Solicitando mapa..."));
    }
};

QTEST_MAIN(TestMapa)
#include "test_mapa.moc"
