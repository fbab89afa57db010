// The map window: geometry, zoom and panning, the tool switches, vehicles, the positions
// report, and the picture fetched from the simulator over temporary connections of the map's
// own, in the docked map and in extra windows.
#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QHelpEvent>
#include <QToolTip>
#include <QStatusBar>
#include <QTimeZone>
#include <QTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include "ocioso.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "base/sdebug.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "dispatch/filaimagens.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "registrosteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simgeografia.h"
#include "simmapa.h"
#include "simservidor.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/common/esperapedido.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/main/stoolbar.h"
#include "ui/areas/frmcadrota.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/graphicsimagemitem.h"
#include "ui/map/graphicslinha.h"
#include "ui/map/graphicsponto.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/graphicstrajeto.h"
#include "ui/map/graphicsviewmapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"
#include "support/contadorturnos.h"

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
        janela.resize(700, 700);
        mapa->visao->setFixedSize(602, 602);
        QObject::connect(mapa, &sMapa::report, [this] { ++pedidos; });
    }
    sMapaServidor& geo() { return *mapa->servidorAtual; }
    // A positions report of `n` rows along a straight line from (-23.5, -46.6), stored in one
    // transaction.
    void relatorioEmLinha(int n, double passoLatitude = 1e-4, double passoLongitude = 0)
    {
        conf.openSqliteTransaction();
        for (int i = 0; i < n; ++i)
            conf.insRelatorioPosicoes(QStringLiteral("2024-01-15 10:00:00"), 10, 1, 0, 12, -23.5 - i * passoLatitude,
                                      -46.6 + i * passoLongitude, QString(), QString(), QString(), QString(), 1, 0, 0,
                                      1, 0, QString(), 0, QString(), QString(), QString(), QString(), QString());
        conf.commitSqliteTransaction();
    }
    void veiculo(uint32_t id)
    {
        conf.insVeiculo(registrosTeste::veiculo(id, QStringLiteral("ABC%1").arg(id)));
    }
};


// A press and a release on the map's view (the release at `soltar` when given).
void clicar(graphicsViewMapa* v, QPoint p, Qt::MouseButton b = Qt::LeftButton, QPoint soltar = QPoint(-1, -1))
{
    if (soltar.x() < 0)
        soltar = p;
    QMouseEvent press(QEvent::MouseButtonPress, p, v->viewport()->mapToGlobal(p), b, b, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &press);
    QMouseEvent solto(QEvent::MouseButtonRelease, soltar, v->viewport()->mapToGlobal(soltar), b, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &solto);
}

// A right click's context menu on the view.
void menu(graphicsViewMapa* v, QPoint p)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, v->viewport()->mapToGlobal(p));
    QApplication::sendEvent(v->viewport(), &e);
}

// The items the map draws: the scene's (the layers that only hold others left out) and, in
// place of the track's two layers, the items of the chain they draw.
int itensDesenhados(const sMapa* mapa)
{
    int n = mapa->trajeto->pontos() + mapa->trajeto->linhas() + mapa->trajetoRota->pontos() +
            mapa->trajetoRota->linhas();
    for (const QGraphicsItem* i : mapa->cena->items())
        n += !(i->flags() & QGraphicsItem::ItemHasNoContents) && i->type() != graphicsTrajetoCamada::Type;
    return n;
}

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
        if (!QTest::qWaitFor([&] { return j->getEstadoLogin() == 1; }, kEspera))
            qWarning("the login did not finish");
        // The reference points the login draws move the map before its first request leaves:
        // one picture, of their place.
        if (!QTest::qWaitFor([&] { return !j->mapa->imagem.isNull(); }, kEspera))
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
        return QTest::qWaitFor([m] { return !m->imagem.isNull(); }, kEspera);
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
        QCOMPARE(itensDesenhados(m.mapa), 3);  // two points and their line
        m.mapa->setVisible(false);
        QVERIFY(!m.mapa->ultimoPontoRota);
        QCOMPARE(itensDesenhados(m.mapa), 0);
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
        QTRY_COMPARE(v1->pos(), QPointF(354, 370));  // moves are placed once per map frame
        QCOMPARE(v1->ponto::y, -25.54875);

        // No vehicle in the store: empty texts, colour 0.
        m.mapa->insVeiculo_posicao(posicao(77, -25.53875, -49.199663));
        QCOMPARE(m.mapa->veiculosPorId.value(77)->corIcone, uint8_t(0));
        QVERIFY(m.mapa->textoVeiculo(m.mapa->veiculosPorId.value(77)).startsWith(QStringLiteral("\n  -  - \n")));

        m.mapa->removerVeiculo(1);
        m.mapa->removerVeiculo(1);
        QCOMPARE(m.mapa->veiculos.size(), 2);
        QVERIFY(!m.mapa->veiculosPorId.contains(1));
        QCOMPARE(itensDesenhados(m.mapa), 2);
    }

    // A large fleet's icons leave at logoff over turns of the event loop, undrawn from the
    // start, and the empty track takes no picture; the next session's icons are drawn at once, beneath the central's objects.
    void logoffDeFrotaGrandeEmTurnos()
    {
        mapaSolto m;
        QList<dadosVeiculo_posicao> carga;
        for (uint32_t id = 1; id <= uint32_t(sMapa::kDescarteEmTurnos); ++id)
            carga << posicao(id, -25.53875, -49.199663);
        m.mapa->insVeiculo_posicao_carga_inicial(carga);
        QCOMPARE(itensDesenhados(m.mapa), sMapa::kDescarteEmTurnos);
        const QGraphicsItem* camada = m.mapa->camadaVeiculos;
        m.mapa->limpar();
        QVERIFY(m.mapa->veiculos.isEmpty());
        QVERIFY(m.mapa->veiculosPorId.isEmpty());
        QVERIFY(m.mapa->camadaVeiculos != camada);
        // With no report to draw, the track's layers make no view-sized blank picture.
        for (const graphicsTrajeto* t : {m.mapa->trajeto, m.mapa->trajetoRota})
            for (const graphicsTrajetoCamada* c : {t->camadaLinhas, t->camadaPontos})
                QVERIFY(c->imagem.isNull());
        QVERIFY(itensDesenhados(m.mapa) > 0);  // still in the scene, no longer drawn
        m.mapa->insVeiculo_posicao(posicao(7, -25.53875, -49.199663));
        QTRY_COMPARE(itensDesenhados(m.mapa), 1);
        QCOMPARE(m.mapa->veiculosPorId.value(7)->parentItem(), m.mapa->camadaVeiculos);
        for (const QGraphicsItem* outra : {m.mapa->camadaAreas, m.mapa->camadaAreasAvd, m.mapa->camadaPontosReferencia})
            QVERIFY(m.mapa->camadaVeiculos->zValue() < outra->zValue());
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
        QCOMPARE(m.mapa->textoVeiculo(m.mapa->veiculosPorId.value(1)).split(QLatin1Char('\n')), linhas);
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
        QCOMPARE(itensDesenhados(m.mapa), 6);
        // Logoff takes the report along; the route goes with the route list's removal.
        m.mapa->limpar();
        QCOMPARE(itensDesenhados(m.mapa), 1);
        QVERIFY(!m.mapa->ultimoPontoRelatorio);
        m.mapa->removerRota();
        QCOMPARE(itensDesenhados(m.mapa), 0);
    }

    // A long report goes on the map a read of rows per turn, with the event loop turning in
    // between, and ends as the one-turn plot did: the chain of points in the store's order
    // with their texts, places and colours, blue lines, the route being drawn left alone.
    void relatorioEmFatias()
    {
        mapaSolto m;
        const int n = 3000;
        const QDateTime inicio(QDate(2024, 1, 15), QTime(10, 0));
        QStringList datas;
        QList<QColor> cores;
        m.conf.openSqliteTransaction();
        for (int i = 0; i < n; ++i) {
            const uint8_t satelite = i % 7 == 0 ? 1 : i % 11 == 0 ? 2 : 0;
            const uint8_t memoria = i % 5 == 0;
            m.conf.insRelatorioPosicoes(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 10, 1,
                                        0, 12, -23.5 - i * 1e-4, -46.6 + i * 1e-4, QStringLiteral("SP"), QString(),
                                        QString(), QString(), 1, satelite, memoria, 1, 0, QString(), 0, QString(),
                                        QString(), QString(), QString(), QString());
            datas << inicio.addSecs(i * 30).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
            cores << (satelite ? QColor(Qt::green) : memoria ? QColor(Qt::cyan) : QColor(Qt::blue));
        }
        m.conf.commitSqliteTransaction();
        m.mapa->inserirPontoRota(QStringLiteral("rota"), 5, -20, -40);
        graphicsPontoLinhas* rota = m.mapa->ultimoPontoRota;
        m.mapa->fatiaRelatorioMs = 0;
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        contadorTurnos batidas;

        m.mapa->carregarRelatorioPosicoes();
        QVERIFY(m.mapa->plotandoRelatorio());
        QCOMPARE(m.mapa->ultimoPontoRota, rota);  // a click meanwhile adds to the route, not the report
        QVERIFY(!m.mapa->ultimoPontoRelatorio);
        QTRY_COMPARE_WITH_TIMEOUT(plotado.size(), 1, kEspera);
        QVERIFY2(batidas >= n / 64, qPrintable(QString::number(batidas)));
        QCOMPARE(m.mapa->ultimoPontoRota, rota);
        QCOMPARE(m.geo().zoom, 625000ull);
        QCOMPARE(m.caixas->caixas.size(), 1);  // the map is not shown: "Alerta"

        QStringList textos;
        QList<QColor> brochas;
        int linhasAzuis = 0;
        graphicsPontoLinhas* p = m.mapa->ultimoPontoRelatorio;
        QCOMPARE(p->ponto::y, -23.5 - (n - 1) * 1e-4);
        QCOMPARE(p->ponto::x, -46.6 + (n - 1) * 1e-4);
        for (; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
            textos.prepend(p->texto);
            brochas.prepend(p->brush().color());
            if (p->linhaAnterior) {
                const QPen pena = p->linhaAnterior->pen();
                linhasAzuis += pena.color() == QColor(Qt::blue) && pena.width() == 4
                               && pena.brush().style() == Qt::Dense4Pattern;
            }
        }
        QCOMPARE(textos, datas);
        QCOMPARE(brochas, cores);
        QCOMPARE(linhasAzuis, n - 1);
        QCOMPARE(itensDesenhados(m.mapa), 2 * n - 1 + 1);
    }

    // A new report mid-way starts over and draws only itself; the logoff stops the plot and
    // takes what was drawn of it.
    void relatorioInterrompido()
    {
        mapaSolto m;
        const int n = 2000;
        m.relatorioEmLinha(n);
        m.mapa->fatiaRelatorioMs = 0;
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_VERIFY_WITH_TIMEOUT(itensDesenhados(m.mapa) > 1024, kEspera);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE_WITH_TIMEOUT(plotado.size(), 1, kEspera);
        QCOMPARE(itensDesenhados(m.mapa), 2 * n - 1);

        m.mapa->carregarRelatorioPosicoes();
        QTRY_VERIFY_WITH_TIMEOUT(itensDesenhados(m.mapa) > 1024, kEspera);
        m.mapa->limpar();
        QVERIFY(!m.mapa->plotandoRelatorio());
        QCoreApplication::processEvents();
        QCOMPARE(itensDesenhados(m.mapa), 0);
        QVERIFY(!m.mapa->ultimoPontoRelatorio);
        QCOMPARE(plotado.size(), 1);
    }

    // The report drawn by the track looks as its chain of scene items did: the same pixels
    // as the plot made point by point in the scene, as plotted and after the picture re-places
    // them (a chain long enough to be drawn on the worker), in a view that shows the whole
    // scene and in one scrolled to its middle.
    void relatorioComoAntes_data()
    {
        QTest::addColumn<int>("lado");
        QTest::addColumn<int>("pontos");
        QTest::newRow("vista inteira") << 602 << 300;
        QTest::newRow("vista rolada") << 451 << 300;
        QTest::newRow("em turnos e no trabalhador") << 602 << graphicsTrajeto::kNoLugar + 500;
    }
    void relatorioComoAntes()
    {
        QFETCH(int, lado);
        QFETCH(int, pontos);
        mapaSolto m;  // one store a process
        QWidget janelaAntes;
        auto* antes = new sMapa(&janelaAntes, &m.conf);
        janelaAntes.resize(700, 700);
        struct linha {
            double lat, lon;
            uint8_t satelite, memoria;
        };
        QList<linha> linhas;
        for (int i = 0; i < pontos; ++i)
            linhas.append({-23.5 + 0.2 * std::sin(i * 0.7), -46.6 + 0.2 * std::cos(i * 1.3), uint8_t(i % 7 == 0),
                           uint8_t(i % 5 == 0)});
        m.conf.openSqliteTransaction();
        for (const linha& l : linhas)
            m.conf.insRelatorioPosicoes(QStringLiteral("2024-01-15 10:00:00"), 10, 1, 0, 12, l.lat, l.lon,
                                        QString(), QString(), QString(), QString(), 1, l.satelite, l.memoria, 1, 0,
                                        QString(), 0, QString(), QString(), QString(), QString(), QString());
        m.conf.commitSqliteTransaction();
        QPixmap fundo(600, 600);
        fundo.fill(QColor(200, 180, 120));
        m.janela.show();
        janelaAntes.show();
        for (sMapa* x : {m.mapa, antes}) {
            x->visao->setFixedSize(lado, lado);
            x->servidorAtual->zoom = 50000;
            x->cena->setBackgroundBrush(QBrush(fundo));
        }
        QVERIFY(QTest::qWaitForWindowExposed(&m.janela, kEspera));
        // The plot as it was: a route point per row in the scene, coloured, joined in blue.
        const QPen azul(QBrush(Qt::blue, Qt::Dense4Pattern), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        for (const linha& l : linhas) {
            antes->inserirPontoRota(QString(), 0, l.lat, l.lon);
            graphicsPontoLinhas* p = antes->ultimoPontoRota;
            p->setBrush(l.satelite ? Qt::green : l.memoria ? Qt::cyan : Qt::blue);
            if (p->linhaAnterior)
                p->linhaAnterior->setPen(azul);
        }
        antes->servidorAtual->zoom = 625000;
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE(plotado.size(), 1);
        QCOMPARE(m.geo().latitude, antes->servidorAtual->latitude);
        const auto mesmaImagem = [&](const char* quando) {
            QCoreApplication::processEvents();
            const QImage a = antes->visao->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage b = m.mapa->visao->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(a.size(), b.size());
            int diferentes = 0, maior = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    const int d = std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                            std::abs(qBlue(pa) - qBlue(pb))});
                    diferentes += d > 0;
                    maior = std::max(maior, d);
                }
            // Blending a layer's picture onto the view rounds apart from blending each item onto
            // it: a few units on the edges where many of them overlap, none a colour changes.
            QVERIFY2(maior <= 8, qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3")
                                                .arg(QLatin1String(quando)).arg(diferentes).arg(maior)));
        };
        mesmaImagem("plotted");
        QSignalSpy desenhado(m.mapa->trajeto, &graphicsTrajeto::desenhado);
        for (sMapa* x : {m.mapa, antes})
            x->cena->setBackgroundBrush(QBrush(fundo));  // a picture at the new zoom
        if (2 * pontos - 1 > graphicsTrajeto::kNoLugar) {
            QVERIFY(m.mapa->trajeto->desenhando());
            QTRY_COMPARE(desenhado.size(), 1);
        }
        QVERIFY(!m.mapa->trajeto->desenhando());
        mesmaImagem("re-placed");
    }

    // A map without a report or a route makes no pictures for its tracks when a picture comes,
    // however large its view: only a chain's points need them.
    void trajetosVaziosSemFiguras()
    {
        mapaSolto m;
        m.mapa->visao->setFixedSize(1800, 1200);
        m.janela.resize(1900, 1300);
        m.janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.janela, kEspera));
        m.mapa->cena->setBackgroundBrush(QBrush(Qt::white));
        for (graphicsTrajeto* t : {m.mapa->trajeto, m.mapa->trajetoRota})
            for (graphicsTrajetoCamada* c : {t->camadaLinhas, t->camadaPontos})
                QVERIFY(c->imagem.isNull());
        // One point: its layer alone.
        m.relatorioEmLinha(1);
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE(plotado.size(), 1);
        m.mapa->cena->setBackgroundBrush(QBrush(Qt::white));
        QVERIFY(!m.mapa->trajeto->camadaPontos->imagem.isNull());
        QVERIFY(m.mapa->trajeto->camadaLinhas->imagem.isNull());
    }

    // A long report re-placed over turns stops at the logoff, and the next report is drawn
    // alone; a viewport grown past the scene gets the track drawn over it.
    void relatorioRecolocadoInterrompido()
    {
        mapaSolto m;
        const int n = graphicsTrajeto::kNoLugar + 500;
        m.relatorioEmLinha(n);
        m.mapa->fatiaRelatorioMs = 0;
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        QSignalSpy desenhado(m.mapa->trajeto, &graphicsTrajeto::desenhado);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE(plotado.size(), 1);
        m.mapa->cena->setBackgroundBrush(QBrush(Qt::white));
        QVERIFY(m.mapa->trajeto->desenhando());
        m.mapa->limpar();
        QVERIFY(!m.mapa->trajeto->desenhando());
        QCOMPARE(itensDesenhados(m.mapa), 0);

        m.conf.limparRelatorioPosicoes();
        m.relatorioEmLinha(1);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE(plotado.size(), 2);
        QTRY_COMPARE(itensDesenhados(m.mapa), 1);
        QCOMPARE(desenhado.size(), 0);

        m.mapa->visao->setFixedSize(900, 700);
        m.janela.resize(1000, 800);
        m.janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.janela, kEspera));
        QTRY_VERIFY(m.mapa->trajeto->cobre(m.mapa->visao->viewport()->size()));
        QCOMPARE(m.mapa->trajeto->camadaPontos->imagem.width(), m.mapa->visao->viewport()->width());
    }

    // The report's points and lines are found under the mouse as the scene's items were: the
    // newest point on top with its tooltip, a line hiding what lies under it; a point dragged
    // in edit mode is drawn where it went; made into the route, they are the scene's again.
    void relatorioSobOMouse()
    {
        mapaSolto m;
        m.janela.show();
        for (int i = 0; i < 3; ++i)
            m.conf.insRelatorioPosicoes(QStringLiteral("2024-01-15 10:0%1:00").arg(i), 10, 1, 0, 12, -23.5,
                                        -46.6 + (i == 2 ? 0.5 : 0.0), QString(), QString(), QString(), QString(), 1,
                                        0, 0, 1, 0, QString(), 0, QString(), QString(), QString(), QString(),
                                        QString());
        m.mapa->carregarRelatorioPosicoes();
        m.mapa->cena->setBackgroundBrush(QBrush(Qt::white));  // the picture: re-placed at zoom 625,000
        graphicsViewMapa* v = m.mapa->visao;
        graphicsPontoLinhas* ultimo = m.mapa->ultimoPontoRelatorio;
        graphicsPontoLinhas* segundo = ultimo->linhaAnterior->pontoInicial;
        QVERIFY(!ultimo->scene() && !segundo->scene());
        const QPoint emCima = v->mapFromScene(segundo->pos() + QPointF(4, 4));
        // The first two points share a place: the newer one answers.
        QCOMPARE(v->itemEm(emCima), static_cast<QGraphicsItem*>(segundo));
        QVERIFY(v->textoToolTip(emCima).startsWith(QStringLiteral("15-01-2024 10:01:00\n")));
        // Half-way along the line to the last point: the line, no tooltip.
        const QPoint meio = v->mapFromScene((segundo->pos() + ultimo->pos()) / 2 + QPointF(4, 4));
        QCOMPARE(v->itemEm(meio), static_cast<QGraphicsItem*>(ultimo->linhaAnterior));
        QVERIFY(v->textoToolTip(meio).isNull());
        QVERIFY(!v->itemEm(meio + QPoint(0, 30)));

        // Dragged in edit mode: its coordinates, its place and the picture follow.
        m.mapa->actCentralizar->setChecked(false);
        m.mapa->actEditar->setChecked(true);
        const QPoint deOnde = v->mapFromScene(ultimo->pos() + QPointF(4, 4));
        QMouseEvent aperto(QEvent::MouseButtonPress, deOnde, v->viewport()->mapToGlobal(deOnde), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &aperto);
        QCOMPARE(v->pontoMovido, ultimo);
        const QPoint praOnde = deOnde + QPoint(-20, 40);
        QMouseEvent movido(QEvent::MouseMove, praOnde, v->viewport()->mapToGlobal(praOnde), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &movido);
        QCOMPARE(v->itemEm(praOnde), static_cast<QGraphicsItem*>(ultimo));
        QVERIFY(!v->itemEm(deOnde));
        QVERIFY(ultimo->ponto::y < -23.5);
        QVERIFY((ultimo->linhaAnterior->line().p2() - ultimo->pos() - QPointF(4, 4)).manhattanLength() <= 2);
        const QImage imagem = m.mapa->trajeto->camadaPontos->imagem;
        QCOMPARE(imagem.pixelColor((ultimo->pos() + QPointF(4, 4)).toPoint()), QColor(Qt::blue));
        QCOMPARE(imagem.pixelColor(deOnde).alpha(), 0);

        // Made into the route being drawn: red, drawn by the route's own track, found and dragged
        // as before; a point added by hand joins it.
        m.mapa->actCriarRotaComPontos->trigger();
        QCOMPARE(m.mapa->ultimoPontoRota, ultimo);
        QCOMPARE(m.mapa->trajeto->pontos(), 0);
        QCOMPARE(m.mapa->trajetoRota->pontos(), 3);
        for (graphicsPontoLinhas* p = ultimo; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr) {
            QVERIFY(!p->scene());
            QCOMPARE(p->brush().color(), QColor(Qt::red));
            if (p->linhaAnterior)
                QCOMPARE(p->linhaAnterior->pen().color(), QColor(Qt::red));
        }
        QCOMPARE(itensDesenhados(m.mapa), 5);
        QCOMPARE(v->itemEm(praOnde), static_cast<QGraphicsItem*>(ultimo));
        QVERIFY(v->textoToolTip(praOnde).startsWith(QStringLiteral("15-01-2024 10:02:00\n")));
        QCOMPARE(m.mapa->trajetoRota->camadaPontos->imagem.pixelColor((ultimo->pos() + QPointF(4, 4)).toPoint()),
                 QColor(Qt::red));
        QMouseEvent aperto2(QEvent::MouseButtonPress, praOnde, v->viewport()->mapToGlobal(praOnde), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &aperto2);
        QCOMPARE(v->pontoMovido, ultimo);
        const QPoint denovo = praOnde + QPoint(30, 0);
        QMouseEvent movido2(QEvent::MouseMove, denovo, v->viewport()->mapToGlobal(denovo), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &movido2);
        QCOMPARE(v->itemEm(denovo), static_cast<QGraphicsItem*>(ultimo));
        QMouseEvent solto(QEvent::MouseButtonRelease, denovo, v->viewport()->mapToGlobal(denovo), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &solto);
        m.mapa->insPontoRota();
        QCOMPARE(m.mapa->ultimoPontoRota->linhaAnterior->pontoInicial, ultimo);
        QCOMPARE(m.mapa->trajetoRota->linhas(), 3);  // the line to the new point is the track's
        QCOMPARE(itensDesenhados(m.mapa), 7);
        // Removed: the hand-made point at once, the rest as the report's chains go.
        m.mapa->removerPontosRota();
        QVERIFY(!m.mapa->ultimoPontoRota);
        QCOMPARE(itensDesenhados(m.mapa), 0);
    }

    // A route made from a long report keeps the map turning: the report's items stay out of
    // the scene, gone over and drawn between turns; its points are the report's in order, and
    // saving sends them all, newest first.
    void rotaDeRelatorioLongo()
    {
        mapaSolto m;
        const int n = 3 * graphicsTrajeto::kNoLugar;
        m.relatorioEmLinha(n, 1e-5, 1e-5);
        m.janela.show();
        m.mapa->fatiaRelatorioMs = 0;
        QSignalSpy plotado(m.mapa, &sMapa::relatorioPosicoesPlotado);
        m.mapa->carregarRelatorioPosicoes();
        QTRY_COMPARE_WITH_TIMEOUT(plotado.size(), 1, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(!m.mapa->trajeto->desenhando(), kEspera);
        const int naCena = m.mapa->cena->items().size();

        contadorTurnos batidas;
        QSignalSpy desenhado(m.mapa->trajetoRota, &graphicsTrajeto::desenhado);
        m.mapa->actCriarRotaComPontos->trigger();
        QCOMPARE(m.mapa->cena->items().size(), naCena);
        QVERIFY(m.mapa->trajetoRota->desenhando());
        QTRY_COMPARE_WITH_TIMEOUT(desenhado.size(), 1, kEspera);
        QVERIFY2(batidas >= 1, qPrintable(QString::number(batidas)));
        QCOMPARE(m.mapa->trajetoRota->pontos(), n);
        QCOMPARE(m.mapa->trajetoRota->linhas(), n - 1);

        m.conf.setPermVisualizacao(~0ull);
        m.mapa->executarDialogo = [](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(QStringLiteral("Longa"));
            return int(QDialog::Accepted);
        };
        QList<ponto> rota;
        QObject::connect(m.mapa, &sMapa::inserirRota,
                         [&](QObject*, const QString&, uint32_t, const QList<ponto>& p, bool) { rota = p; });
        m.mapa->actSalvar->trigger();
        QCOMPARE(rota.size(), n);
        bool emOrdem = true;
        for (int i = 0; i < n && emOrdem; ++i)
            emOrdem = qFuzzyCompare(rota.at(i).y, -23.5 - (n - 1 - i) * 1e-5) &&
                      qFuzzyCompare(rota.at(i).x, -46.6 + (n - 1 - i) * 1e-5);
        QVERIFY(emOrdem);
    }

    // A stored route of 20,000 points opened for editing keeps the map turning: its points are
    // made out of the scene a slice a turn and become the route in one step, drawn by the
    // route's track; the chain is the store's in order (the lowest index last) with texts and
    // radii, and saving sends them all. Removed or asked for again mid-way, nothing of the old
    // one is left.
    void rotaGuardadaEmTurnos()
    {
        mapaSolto m;
        m.janela.show();
        const int n = 20000;
        m.conf.openSqliteTransaction();
        for (int i = 0; i < n; ++i)
            m.conf.insPontosRota(uint16_t(i), QStringLiteral("P%1").arg(i), uint32_t(i % 300), -23.5 - i * 1e-5,
                                 -46.6 + i * 1e-5);
        m.conf.commitSqliteTransaction();
        m.mapa->fatiaRotaMs = 0;
        const auto abrir = [&](bool editar) {
            m.mapa->getPontosRotaOk(m.conf.novoComando(0, QVariantList{7u, editar}, m.mapa->cadRota), 7);
        };
        const int naCena = m.mapa->cena->items().size();
        contadorTurnos batidas;

        abrir(true);
        QVERIFY(m.mapa->carregandoRota());
        QVERIFY(!m.mapa->ultimoPontoRota);
        QTRY_VERIFY_WITH_TIMEOUT(batidas >= 2, kEspera);
        m.mapa->removerPontosRota();  // the map hidden, a new drawing: the load goes
        QVERIFY(!m.mapa->carregandoRota());
        QTRY_VERIFY_WITH_TIMEOUT(batidas >= 4, kEspera);
        QVERIFY(!m.mapa->ultimoPontoRota);

        abrir(false);
        QTRY_VERIFY_WITH_TIMEOUT(batidas >= 6, kEspera);
        batidas = 0;
        abrir(true);  // asked again mid-way: only the second one
        QSignalSpy desenhado(m.mapa->trajetoRota, &graphicsTrajeto::desenhado);
        QTRY_VERIFY_WITH_TIMEOUT(!m.mapa->carregandoRota(), kEspera);
        QVERIFY2(batidas >= n / 1000, qPrintable(QString::number(batidas)));
        QCOMPARE(m.mapa->cena->items().size(), naCena);
        QTRY_COMPARE_WITH_TIMEOUT(desenhado.size(), 1, kEspera);
        QCOMPARE(m.mapa->trajetoRota->pontos(), n);
        QCOMPARE(m.mapa->trajetoRota->linhas(), n - 1);
        QCOMPARE(m.mapa->rotoidEdicao, 7u);
        QVERIFY(m.mapa->actDesenharRota->isChecked() && m.mapa->visao->modoEdicao);
        QCOMPARE(m.geo().latitude, -23.5);  // centred on its last point, the lowest index

        m.conf.setPermVisualizacao(~0ull);
        m.mapa->executarDialogo = [](QDialog*) { return int(QDialog::Accepted); };
        QList<ponto> rota;
        QObject::connect(m.mapa, &sMapa::atualizarRota,
                         [&](QObject*, uint32_t, const QString&, uint32_t, const QList<ponto>& p) { rota = p; });
        m.mapa->actSalvar->trigger();
        QCOMPARE(rota.size(), n);
        bool emOrdem = true;
        for (int i = 0; i < n && emOrdem; ++i)
            emOrdem = rota.at(i).descricao == QStringLiteral("P%1").arg(i) && rota.at(i).raio == uint32_t(i % 300)
                      && qFuzzyCompare(rota.at(i).y, -23.5 - i * 1e-5);
        QVERIFY(emOrdem);
        m.mapa->removerPontosRota();
        QTRY_COMPARE(itensDesenhados(m.mapa), 0);
    }

    // The map sends no route or area longer than the service gives back in order: one at the
    // bound goes whole, one point or vertex more is refused by its count and nothing is sent.
    void salvarNoLimite()
    {
        mapaSolto m;
        m.conf.setPermVisualizacao(~0ull);
        m.mapa->executarDialogo = [](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(QStringLiteral("Limite"));
            return int(QDialog::Accepted);
        };
        QList<int> rotas, areas;
        QObject::connect(m.mapa, &sMapa::inserirRota,
                         [&](QObject*, const QString&, uint32_t, const QList<ponto>& p, bool) { rotas << p.size(); });
        QObject::connect(m.mapa, &sMapa::inserirArea,
                         [&](QObject*, const QString&, const QList<ponto>& p, bool, uint32_t) { areas << p.size(); });
        const auto textos = [&m] {
            QStringList r;
            for (const caixaGravada& c : m.caixas->caixas)
                r << c.texto;
            return r;
        };

        const int maxRota = tcpClient::kMaxPontosRota;
        QCOMPARE(maxRota, 65535);
        QList<ponto> pontos;
        for (int i = 0; i < maxRota; ++i)
            pontos << ponto(-46.6 + i * 1e-6, -23.5);
        m.mapa->criarRotaPontos(pontos);
        QTRY_VERIFY_WITH_TIMEOUT(!m.mapa->carregandoRota(), kEspera);
        m.mapa->actSalvar->trigger();
        QCOMPARE(rotas, QList<int>{maxRota});
        m.mapa->insPontoRota();  // one more by hand
        m.mapa->actSalvar->trigger();
        QCOMPARE(rotas, QList<int>{maxRota});
        QCOMPARE(textos(), QStringList{QStringLiteral("A rota tem 65536 pontos; o máximo é 65535 pontos.")});

        m.caixas->caixas.clear();
        const int maxArea = tcpClient::kMaxVerticesArea;
        m.mapa->adicionarArea();
        QVERIFY(m.mapa->itemArea);
        for (int i = 0; i <= maxArea; ++i)
            m.mapa->itemArea->pontos << ponto(-46.6 + 0.01 * std::cos(i * 2 * M_PI / (maxArea + 1)),
                                              -23.5 + 0.01 * std::sin(i * 2 * M_PI / (maxArea + 1)));
        m.mapa->actSalvar->trigger();
        QVERIFY(areas.isEmpty());
        QCOMPARE(textos(), QStringList{QStringLiteral("A área tem 65536 vértices; o máximo é 65535 vértices.")});
        m.mapa->itemArea->pontos.removeLast();
        m.mapa->actSalvar->trigger();
        QCOMPARE(areas, QList<int>{maxArea});
        QCOMPARE(m.caixas->caixas.size(), 1);
    }

    // An imported route drawn by its track looks as its points in the scene did, at a length
    // drawn on the worker.
    void rotaImportadaComoAntes()
    {
        mapaSolto m;
        QWidget janelaAntes;
        auto* antes = new sMapa(&janelaAntes, &m.conf);
        janelaAntes.resize(700, 700);
        QList<ponto> pontos;
        for (int i = 0; i < graphicsTrajeto::kNoLugar + 500; ++i)
            pontos << ponto(-46.6 + 0.05 * std::cos(i * 1.3), -23.5 + 0.05 * std::sin(i * 0.7));
        QPixmap fundo(600, 600);
        fundo.fill(QColor(200, 180, 120));
        m.janela.show();
        janelaAntes.show();
        for (sMapa* x : {m.mapa, antes}) {
            x->visao->setFixedSize(602, 602);
            x->servidorAtual->zoom = 50000;
            x->cena->setBackgroundBrush(QBrush(fundo));
        }
        QVERIFY(QTest::qWaitForWindowExposed(&m.janela, kEspera));
        // As the import drew it: a route point per point in the scene, then centred.
        for (const ponto& p : pontos)
            antes->inserirPontoRota(QString(), 100, p.y, p.x, true, false);
        antes->cena->setBackgroundBrush(QBrush(fundo));
        QSignalSpy desenhado(m.mapa->trajetoRota, &graphicsTrajeto::desenhado);
        m.mapa->criarRotaPontos(pontos);
        QTRY_VERIFY(!m.mapa->carregandoRota());
        QTRY_COMPARE(desenhado.size(), 1);
        m.mapa->cena->setBackgroundBrush(QBrush(fundo));
        QTRY_COMPARE(desenhado.size(), 2);
        QCOMPARE(m.geo().latitude, antes->servidorAtual->latitude);
        QCOMPARE(m.geo().longitude, antes->servidorAtual->longitude);
        QCOMPARE(m.mapa->rotnomeEdicao, QStringLiteral("Rota importada"));
        QCOMPARE(m.mapa->ultimoPontoRota->raio, 100u);
        QCoreApplication::processEvents();
        const QImage a = antes->visao->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = m.mapa->visao->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(a.size(), b.size());
        int maior = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                maior = std::max({maior, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                  std::abs(qBlue(pa) - qBlue(pb))});
            }
        QVERIFY2(maior <= 8, qPrintable(QString::number(maior)));
    }

    // Many reference points are drawn over turns (here one a turn) in a hidden layer shown at
    // the end, and the map centred once, on the last usable one: a second "Exibir" mid-run
    // doubles none, a point removed mid-run is not drawn after, a logoff drops the run.
    void pontosDeReferenciaEmTurnos()
    {
        mapaSolto m;
        QList<uint32_t> ids;
        for (uint32_t i = 0; i < 6; ++i) {
            ids << 100 + i;
            m.conf.insPontoReferencia(dadosPontoReferencia(100 + i, 0, QStringLiteral("P%1").arg(i), QString(),
                                                           -20 - 0.1 * i, -45 - 0.1 * i, -20.05 - 0.1 * i,
                                                           -45.05 - 0.1 * i, QString(), 0, QString(), 0));
        }
        m.mapa->actVisPontosReferencia->setChecked(true);
        m.mapa->fatiaPontosReferenciaMs = 0;
        m.mapa->pontosReferenciaDeUmaVez = 0;
        m.mapa->exibirPontoReferencia(ids);
        QVERIFY(m.mapa->exibindoPontosReferencia());
        QVERIFY(m.mapa->pontosReferencia.size() < 6);
        for (graphicsImagemPontoReferencia* p : m.mapa->pontosReferencia)
            QVERIFY(!p->isVisible());
        m.mapa->exibirPontoReferencia(ids);
        QTRY_VERIFY(!m.mapa->exibindoPontosReferencia());
        QCOMPARE(m.mapa->pontosReferencia.size(), 6);
        QCOMPARE(m.pedidos, 1);
        QCOMPARE(m.geo().latitude, -20.5);
        QCOMPARE(m.geo().longitude, -45.5);
        QCOMPARE(m.geo().zoom, 9765ull);
        for (uint32_t id : ids) {
            graphicsImagemPontoReferencia* p = m.mapa->pontosReferenciaPorId.value(id);
            QVERIFY(p && p->isVisible());
            QCOMPARE(p->pontoReferencia.getPorenome(), m.conf.getPontoReferencia(id).getPorenome());
            graphicsImagemPontoReferencia referencia(m.mapa->cena, m.mapa->visao);
            referencia.pontoReferencia = m.conf.getPontoReferencia(id);
            referencia.ajustarPosicao(m.geo().longitude, m.geo().latitude, m.geo().zoom);
            p->ajustarPosicao(m.geo().longitude, m.geo().latitude, m.geo().zoom);
            QCOMPARE(p->rect(), referencia.rect());
        }
        QCOMPARE(itensDesenhados(m.mapa), 6);

        m.mapa->removerPontoReferencia(ids);
        m.mapa->exibirPontoReferencia(ids);
        m.mapa->removerPontoReferencia({ids.at(4)});
        QTRY_VERIFY(!m.mapa->exibindoPontosReferencia());
        QCOMPARE(m.mapa->pontosReferencia.size(), 5);
        QVERIFY(!m.mapa->pontosReferenciaPorId.contains(ids.at(4)));
        QCOMPARE(itensDesenhados(m.mapa), 5);

        m.mapa->exibirPontoReferencia({ids.at(4), ids.at(5)});
        m.mapa->limpar();
        QVERIFY(!m.mapa->exibindoPontosReferencia());
        QVERIFY(m.mapa->pontosReferencia.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(itensDesenhados(m.mapa), 0);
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
        QCOMPARE(itensDesenhados(m.mapa), 3);
    }

    // ---- mouse tools, tooltips and menus

    void distancias_data()
    {
        QTest::addColumn<double>("metros");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole metres up to 10 km") << 10000.0 << QStringLiteral("Distância = 10000 metros");
        QTest::newRow("kilometres beyond") << 10000.5 << QStringLiteral("Distância = 10.00 km");
        QTest::newRow("metres truncated") << 999.9 << QStringLiteral("Distância = 999 metros");
    }
    void distancias()
    {
        QFETCH(double, metros);
        QFETCH(QString, texto);
        QCOMPARE(graphicsViewMapa::textoDistancia(QStringLiteral("Distância = "), metros), texto);
        // Two clicks on one spot measure nothing, not NaN; one degree of latitude is R·π/180.
        QCOMPARE(graphicsViewMapa::calcularDistancia(-23.123456789, -46.5, -23.123456789, -46.5), 0.0);
        QVERIFY(qAbs(graphicsViewMapa::calcularDistancia(0, 10, 1, 10) - 6372000.0 * M_PI / 180) < 1e-6);
    }

    // A chain of clicks: the first only keeps its point (also half a degree south of the
    // equator), each later one draws a green segment with its text and adds to the total.
    void medirDistancia()
    {
        mapaSolto m;
        m.geo().latitude = -0.5;
        m.geo().longitude = -47.0;
        m.geo().zoom = 9765;
        m.mapa->actDistancia->setChecked(true);
        graphicsViewMapa* v = m.mapa->visao;
        clicar(v, QPoint(300, 300));
        QCOMPARE(v->latitude1, -0.5);
        QVERIFY(v->linhasDistancia.isEmpty());
        clicar(v, QPoint(400, 300));
        QCOMPARE(v->linhasDistancia.size(), 1);
        double lat2 = 0, lon2 = 0;
        m.mapa->pixelParaGrau(400, 300, 600, 600, 89500, 114500, &lat2, &lon2);
        const double d = graphicsViewMapa::calcularDistancia(-0.5, -47.0, lat2, lon2);
        QCOMPARE(v->linhasDistancia.first()->textoDistancia, graphicsViewMapa::textoDistancia(QStringLiteral("Distância = "), d));
        QVERIFY(v->linhasDistancia.first()->isVisible());
        clicar(v, QPoint(400, 400));
        QCOMPARE(v->linhasDistancia.size(), 2);
        double lat3 = 0, lon3 = 0;
        m.mapa->pixelParaGrau(400, 400, 600, 600, 89500, 114500, &lat3, &lon3);
        const double total = d + graphicsViewMapa::calcularDistancia(lat2, lon2, lat3, lon3);
        QCOMPARE(v->textoDistanciaTotal, graphicsViewMapa::textoDistancia(QStringLiteral("Distância Total = "), total));
        QCOMPARE(v->textoToolTip(QPoint(400, 400)), v->textoDistanciaTotal);
        graphicsLinhaDistancia* primeira = v->linhasDistancia.first();
        m.mapa->actCentralizar->setChecked(true);  // the tool off ends the measurement
        QVERIFY(!primeira->isVisible() && v->linhasDistancia.isEmpty() && v->distanciaTotal == 0);
        QCOMPARE(m.pedidos, 0);
    }

    // Centre by click, the wheel steps the zoom and re-centres, the hand pans (a drag back to
    // where it started asks for nothing).
    void ferramentasDoMouse()
    {
        mapaSolto m;
        graphicsViewMapa* v = m.mapa->visao;
        m.geo().zoom = 9765;
        double lat = 0, lon = 0;
        m.mapa->pixelParaGrau(150, 450, 600, 600, 89500, 114500, &lat, &lon);
        clicar(v, QPoint(150, 450));
        QCOMPARE(m.geo().latitude, lat);
        QCOMPARE(m.geo().longitude, lon);
        QCOMPARE(m.pedidos, 1);
        clicar(v, QPoint(300, 300), Qt::RightButton);
        QCOMPARE(m.pedidos, 1);

        QWheelEvent roda(QPointF(300, 300), v->viewport()->mapToGlobal(QPoint(300, 300)), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->viewport(), &roda);
        QCOMPARE(m.geo().zoom, 2441ull);
        QCOMPARE(m.pedidos, 2);

        m.mapa->actDragDrop->setChecked(true);
        const double antes = m.geo().longitude;
        clicar(v, QPoint(300, 300), Qt::LeftButton, QPoint(200, 300));
        QCOMPARE(m.geo().longitude, antes + (2441.0 / 89500) * (100 / 600.0));
        QCOMPARE(m.pedidos, 3);
        clicar(v, QPoint(250, 250));
        QCOMPARE(m.pedidos, 3);
    }

    void selecaoDeZoom_data()
    {
        QTest::addColumn<QPoint>("inicio");
        QTest::addColumn<QPoint>("fim");
        QTest::addColumn<int>("rolagem");
        QTest::addColumn<QRect>("retangulo");
        QTest::addColumn<QPoint>("centro");
        QTest::newRow("down and right") << QPoint(10, 20) << QPoint(110, 70) << 0 << QRect(10, 20, 101, 51) << QPoint(60, 45);
        QTest::newRow("scrolled") << QPoint(10, 20) << QPoint(111, 71) << 5 << QRect(15, 25, 102, 52) << QPoint(65, 50);
    }
    void selecaoDeZoom()
    {
        QFETCH(QPoint, inicio);
        QFETCH(QPoint, fim);
        QFETCH(int, rolagem);
        QFETCH(QRect, retangulo);
        QFETCH(QPoint, centro);
        QCOMPARE(graphicsViewMapa::retanguloSelecao(inicio, fim, rolagem, rolagem), retangulo);
        QCOMPARE(graphicsViewMapa::centroSelecao(inicio, fim, rolagem, rolagem), centro);
    }

    // The ten nearest of the fleet, nearest first, equal distances in the store's order;
    // entries without coordinates are skipped.
    void veiculosProximos()
    {
        QList<QStringList> frota;
        for (int i = 12; i >= 1; --i)
            frota << QStringList{QStringLiteral("V%1").arg(i), QString::number(-23.0 - i * 0.01), QStringLiteral("-46")};
        frota.insert(3, QStringList{QStringLiteral("EMPATE"), QString::number(-23.0 - 2 * 0.01), QStringLiteral("-46")});
        frota.insert(0, QStringList{QStringLiteral("CURTO"), QStringLiteral("-23")});
        const QStringList linhas =
            graphicsViewMapa::veiculosProximos(-23.0, -46.0, frota, QStringLiteral("km\n")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 10);
        QVERIFY(linhas.at(0).startsWith(QStringLiteral("V1 ")));
        QVERIFY(linhas.at(1).startsWith(QStringLiteral("EMPATE ")));  // first in the list of the two
        QVERIFY(linhas.at(2).startsWith(QStringLiteral("V2 ")));
        QVERIFY(linhas.at(9).startsWith(QStringLiteral("V9 ")));
        QCOMPARE(linhas.at(0), QStringLiteral("V1 %1km").arg(graphicsViewMapa::calcularDistancia(-23, -46, -23.01, -46) / 1000));

        mapaSolto m;
        m.mapa->exibirPontoReferencia({});
        auto* item = new graphicsImagemPontoReferencia(m.mapa->cena, m.mapa->visao);
        item->pontoReferencia = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Pátio"), -23.0,
                                                     -46.0, -23.1, -45.9, QString(), 0, QString(), 0);
        item->setRect(100, 100, 50, 50);
        m.mapa->cena->addItem(item);
        QCOMPARE(m.mapa->visao->textoToolTip(QPoint(120, 120)),
                 QStringLiteral("Base\nPátio\n\nVe") + QStringLiteral("í") + SH + QStringLiteral("culos Próximos:\n"));
    }

    // A fleet of several slices: the tooltip over a point or an AVD area comes once the
    // positions are read between turns, with the text the whole read gives (ties in the store's
    // order); a newer tooltip or the mouse leaving drops the one waiting.
    void dicaDeFrotaGrandeLidaEmFatias()
    {
        mapaSolto m;
        m.conf.openSqliteTransaction();
        for (uint32_t id = 2600; id >= 1; --id) {  // stored out of id order
            m.conf.insVeiculo(registrosTeste::veiculo(id, QStringLiteral("P%1").arg(id)));
            const double d = id % 7 == 0 ? 0.0 : (id % 50) * 0.01;  // every seventh on the point: ties
            m.conf.insVeiculo_posicao(dadosVeiculo_posicao(
                id, QStringLiteral("2024-01-15 12:00:00"), 88, 1, 0, 1, -23.05 - d, -45.95 + d,
                QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua A"),
                QStringLiteral("Centro"), 65535, 1, 0, QStringLiteral("Ponto"), -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                12, 21, 22, 23, 24, 25, 26, 27, -32768, 3, QStringLiteral("1"), 4000000000u, QStringLiteral("1500"),
                QStringLiteral("1"), QStringLiteral("-125"), QString(), -7, 1200, 359, 4242, QStringLiteral("1"),
                QStringLiteral("12.5"), 1.5, 2.5, 3.5, 40.25, 50.5, 60.75));
        }
        m.conf.commitSqliteTransaction();
        m.mapa->exibirPontoReferencia({});
        auto* ponto = new graphicsImagemPontoReferencia(m.mapa->cena, m.mapa->visao);
        ponto->pontoReferencia = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Pátio"), -23.0,
                                                      -46.0, -23.1, -45.9, QString(), 0, QString(), 0);
        ponto->setRect(100, 100, 50, 50);
        m.mapa->cena->addItem(ponto);
        m.janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.janela, kEspera));
        graphicsViewMapa* v = m.mapa->visao;
        const QString esperado = QStringLiteral("Base\nPátio\n\nVe") + QStringLiteral("í") + SH
                                 + QStringLiteral("culos Próximos:\n")
                                 + graphicsViewMapa::veiculosProximos(-23.05, -45.95, m.conf.getVeiculosProximos(),
                                                                      QStringLiteral("km\n"));
        QCOMPARE(esperado.count(QLatin1Char('\n')), 14);

        const auto dica = [&](QEvent::Type tipo) {
            QHelpEvent e(tipo, QPoint(120, 120), v->viewport()->mapToGlobal(QPoint(120, 120)));
            QApplication::sendEvent(v->viewport(), &e);
        };
        struct caso {
            const char* nome;
            bool sair;  // the mouse leaves before the positions are in
        };
        for (const caso& c : {caso{"shown once read", false}, caso{"dropped on leaving", true}}) {
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            int tiques = 0;
            QTimer relogio;
            QObject::connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
            relogio.start(0);
            dica(QEvent::ToolTip);
            QVERIFY2(v->lendoProximos(), c.nome);
            QVERIFY(!QToolTip::isVisible());
            if (c.sair) {
                QEvent saida(QEvent::Leave);
                QApplication::sendEvent(v->viewport(), &saida);
            }
            QTRY_VERIFY(!v->lendoProximos());
            QVERIFY2(tiques > 0, c.nome);  // the event loop ran while the positions were read
            if (c.sair) {
                QVERIFY2(!QToolTip::isVisible(), c.nome);  // the read's end shows nothing
            } else {
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), esperado);
            }
        }
    }

    // "Ocultar" hides an object; the map's "Centralizar" centres on the clicked pixel; a right
    // click on an inner route point in route editing drops it, an end point stays.
    void menusDeContexto()
    {
        mapaSolto m;
        m.mapa->setEnabled(true);
        graphicsViewMapa* v = m.mapa->visao;
        QString escolha;
        QStringList titulos;
        v->executarMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            titulos << menu->title();
            for (QAction* a : menu->actions())
                if (a->text() == escolha) {
                    a->trigger();
                    return a;
                }
            return nullptr;
        };
        auto* item = new graphicsImagemAreaAvd(m.mapa->cena, v);
        item->setRect(100, 100, 50, 50);
        m.mapa->cena->addItem(item);
        escolha = QStringLiteral("Ocultar");
        menu(v, QPoint(120, 120));
        QVERIFY(!item->isVisible());
        escolha = QStringLiteral("Centralizar");
        double lat = 0, lon = 0;
        m.mapa->pixelParaGrau(120, 120, 600, 600, 89500, 114500, &lat, &lon);
        menu(v, QPoint(120, 120));
        QCOMPARE(titulos, QStringList({QStringLiteral("Menu da área AVD"), QStringLiteral("Menu do mapa")}));
        QCOMPARE(m.geo().latitude, lat);
        QCOMPARE(m.pedidos, 1);

        m.geo().zoom = 9765;
        m.mapa->adicionarRota();
        m.geo().longitude += 0.01;
        m.mapa->insPontoRota();
        m.geo().longitude += 0.01;
        m.mapa->insPontoRota();
        graphicsPontoLinhas* ultimo = m.mapa->ultimoPontoRota;
        graphicsPontoLinhas* meio = ultimo->linhaAnterior->pontoInicial;
        graphicsPontoLinhas* primeiro = meio->linhaAnterior->pontoInicial;
        m.mapa->cena->setBackgroundBrush(m.mapa->cena->backgroundBrush());
        menu(v, ultimo->sceneBoundingRect().center().toPoint());
        QVERIFY(ultimo->linhaAnterior);
        menu(v, meio->sceneBoundingRect().center().toPoint());
        QCOMPARE(ultimo->linhaAnterior->pontoInicial, primeiro);
        QCOMPARE(primeiro->linhaProxima, ultimo->linhaAnterior);
    }

    // Starting each drawing sets the tools as a new object of that kind needs.
    void ferramentasAoDesenhar_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("marcadas");
        QTest::newRow("route") << 0 << QStringLiteral("rota editar");
        QTest::newRow("area") << 1 << QStringLiteral("area editar");
        QTest::newRow("reference point") << 2 << QStringLiteral("ponto editar");
        QTest::newRow("AVD area") << 3 << QStringLiteral("avd editar");
    }
    void ferramentasAoDesenhar()
    {
        QFETCH(int, tipo);
        QFETCH(QString, marcadas);
        mapaSolto m;
        m.mapa->actDistancia->setChecked(true);
        switch (tipo) {
        case 0: m.mapa->adicionarRota(); break;
        case 1: m.mapa->adicionarArea(); break;
        case 2: m.mapa->adicionarPontoReferencia(true); break;
        default: m.mapa->adicionarAreaAvd(true); break;
        }
        const QList<QPair<QString, QAction*>> acoes = {
            {QStringLiteral("rota"), m.mapa->actDesenharRota}, {QStringLiteral("area"), m.mapa->actDesenharArea},
            {QStringLiteral("ponto"), m.mapa->actDesenharPontoReferencia}, {QStringLiteral("avd"), m.mapa->actDesenharAreaAvd},
            {QStringLiteral("editar"), m.mapa->actEditar}, {QStringLiteral("centralizar"), m.mapa->actCentralizar},
            {QStringLiteral("distancia"), m.mapa->actDistancia}, {QStringLiteral("arrastar"), m.mapa->actDragDrop}};
        QStringList ligadas;
        for (const auto& a : acoes)
            if (a.second->isChecked())
                ligadas << a.first;
        QCOMPARE(ligadas.join(QLatin1Char(' ')), marcadas);
        QVERIFY(m.mapa->visao->modoEdicao);
        QCOMPARE(m.mapa->ultimoPontoRota != nullptr, tipo == 0);
    }

    // The rectangle tools: a reference point starts as a 20-pixel square named "novo" and its
    // second corner follows later clicks; an AVD square grows until it reaches the minimum
    // area; the picture's first column adds nothing.
    void retangulosDesenhados()
    {
        mapaSolto m;
        m.geo().zoom = 9765;
        m.mapa->adicionarPontoReferencia(true);
        m.mapa->setPontoReferencia(QPoint(0, 100));
        QVERIFY(m.mapa->itemPontoReferencia->pontoReferencia.getPorenome().isEmpty());
        m.mapa->setPontoReferencia(QPoint(100, 100));
        const dadosPontoReferencia& r = m.mapa->itemPontoReferencia->pontoReferencia;
        QCOMPARE(r.getPorenome(), QStringLiteral("novo"));
        QCOMPARE(m.mapa->itemPontoReferencia->rect(), QRectF(100, 100, 20, 20));
        double lat = 0, lon = 0;
        m.mapa->pixelParaGrau(120, 120, 600, 600, 89500, 114500, &lat, &lon);
        QCOMPARE(r.getPorelatitude2(), lat);
        m.mapa->setPontoReferencia(QPoint(50, 60));
        QCOMPARE(m.mapa->itemPontoReferencia->rect(), QRectF(100, 100, 50, 40));
        m.mapa->pixelParaGrau(50, 60, 600, 600, 89500, 114500, &lat, &lon);
        QCOMPARE(m.mapa->itemPontoReferencia->pontoReferencia.getPorelongitude2(), lon);

        m.mapa->adicionarAreaAvd(true);
        QVERIFY(!m.mapa->itemPontoReferencia);
        m.mapa->setAreaAvd(QPoint(100, 100));
        QCOMPARE(m.mapa->itemAreaAvd->rect(), QRectF(100, 100, 40, 40));
        m.mapa->getAreaMinimaOk(10000000);
        m.mapa->adicionarAreaAvd(true);
        m.mapa->setAreaAvd(QPoint(100, 100));
        const double lado = m.mapa->itemAreaAvd->rect().width();
        QVERIFY(lado > 40);
        QVERIFY(sMapa::calcularAreaAvd(m.mapa->itemAreaAvd->areaAvd) >= 10000000);
        double la2 = 0, lo2 = 0;
        m.mapa->pixelParaGrau(100 + int(lado) - 1, 100 + int(lado) - 1, 600, 600, 89500, 114500, &la2, &lo2);
        const dadosAreaAvd& a = m.mapa->itemAreaAvd->areaAvd;
        QVERIFY(sMapa::calcularAreaAvd(dadosAreaAvd(0, QString(), QString(), a.getAreavdlatitude1(), a.getAreavdlongitude1(),
                                                    la2, lo2, QString(), QString(), false, 0)) < 10000000);
    }

    // A concave polygon counts only its inside; a centre coordinate keeps its sign on "-0".
    void areaECentro()
    {
        const double u = 0.001;
        const QList<ponto> dardo = {ponto(0, 0), ponto(2 * u, u), ponto(0, 2 * u), ponto(u, u)};
        const double metro = 6372000.0 * M_PI / 180 * u;
        QVERIFY(qAbs(sMapa::calcularAreaPoligono(dardo) / (metro * metro) - 1.0) < 0.01);
        const QList<ponto> quadrado = {ponto(0, 0), ponto(u, 0), ponto(u, u), ponto(0, u)};
        QVERIFY(qAbs(sMapa::calcularAreaPoligono(quadrado) / (metro * metro) - 1.0) < 0.01);
        QCOMPARE(sMapa::grausMinutosSegundos(0.5, false), QStringList({"0", "30", "0.00"}));
        QCOMPARE(sMapa::grausMinutosSegundos(-0.5, false), QStringList({"-0", "30", "0.00"}));
        QCOMPARE(sMapa::grausMinutosSegundos(-23.5125, true), QStringList({"-23", "30", "45.00"}));
    }

    // Every refusal shows its box and sends nothing.
    void salvarRecusado_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        const QString negada = QStringLiteral("Permissão negada!");
        QTest::newRow("route right") << 0 << QStringLiteral("Restrição") << negada;
        QTest::newRow("area right") << 1 << QStringLiteral("Restrição") << negada;
        QTest::newRow("reference point right") << 2 << QStringLiteral("Restrição") << negada;
        QTest::newRow("AVD right") << 3 << QStringLiteral("Restrição de acesso") << negada;
        QTest::newRow("one route point") << 4 << QStringLiteral("Erro")
                                         << QStringLiteral("A rota deve possuir no mí") + SH + QStringLiteral("nimo dois pontos!");
        QTest::newRow("two vertices") << 5 << QStringLiteral("Erro") << QStringLiteral("Uma área deve ter ao menos três pontos!");
        QTest::newRow("small area") << 6 << QStringLiteral("Erro") << QStringLiteral("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²");
        QTest::newRow("small AVD area") << 7 << QStringLiteral("Erro") << QStringLiteral("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²");
        QTest::newRow("blank route name") << 8 << QStringLiteral("Erro") << QStringLiteral("Nome inválido!");
    }
    void salvarRecusado()
    {
        QFETCH(int, caso);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        mapaSolto m;
        m.geo().zoom = 9765;
        m.conf.setPermVisualizacao(caso < 4 ? ~(0x100ull | 0x80 | 0x40 | 0x20000) : ~0ull);
        int enviados = 0;
        QObject::connect(m.mapa, &sMapa::inserirRota, [&] { ++enviados; });
        QObject::connect(m.mapa, &sMapa::inserirArea, [&] { ++enviados; });
        QObject::connect(m.mapa, &sMapa::inserirPontoReferencia, [&] { ++enviados; });
        QObject::connect(m.mapa, &sMapa::inserirAtualizarAreaAvd, [&] { ++enviados; });
        int dialogos = 0;
        m.mapa->executarDialogo = [&](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(caso == 8 ? QStringLiteral("   ") : QStringLiteral("Rota"));
            return ++dialogos == 1 ? QDialog::Accepted : QDialog::Rejected;
        };
        const int tipo = caso < 4 ? caso : caso == 4 || caso == 8 ? 0 : caso == 7 ? 3 : 1;
        switch (tipo) {
        case 0:
            m.mapa->adicionarRota();
            if (caso != 4) {
                m.geo().latitude += 0.01;
                m.mapa->insPontoRota();
            }
            break;
        case 1:
            m.mapa->adicionarArea();
            m.mapa->insPontoArea(QPoint(100, 100));
            m.mapa->insPontoArea(QPoint(110, 100));
            if (caso != 5)
                m.mapa->insPontoArea(QPoint(105, 110));
            break;
        case 2:
            m.mapa->adicionarPontoReferencia(true);
            m.mapa->setPontoReferencia(QPoint(100, 100));
            break;
        default:
            m.mapa->adicionarAreaAvd(true);
            m.mapa->setAreaAvd(QPoint(100, 100));
            break;
        }
        m.mapa->getAreaMinimaOk(100000000);
        m.mapa->actSalvar->trigger();
        QCOMPARE(enviados, 0);
        QVERIFY(!m.caixas->caixas.isEmpty());
        const caixaGravada& c = m.caixas->caixas.last();
        QCOMPARE(c.titulo, titulo);
        if (caso == 6 || caso == 7) {
            QVERIFY(c.texto.startsWith(QStringLiteral("A área deve ser maior que 100000000 m².\nA área desenhada possui ")));
            const qint64 desenhada = c.texto.section(QLatin1Char(' '), -2, -2).toLongLong();
            QVERIFY(desenhada > 0 && desenhada < 100000000);
        } else {
            QCOMPARE(c.texto, texto);
        }
        QCOMPARE(dialogos, caso == 8 ? 2 : caso == 4 ? 1 : 0);  // a blank route name opens it again
    }

    // What is sent: a route newest point first with its radius, an area's vertices in click
    // order, a reference point's corners from its dialog, a moved stored AVD area with its own
    // rule and class.
    void salvarEnvia()
    {
        mapaSolto m;
        m.geo().zoom = 9765;
        m.conf.setPermVisualizacao(~0ull);
        m.mapa->executarDialogo = [](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(QStringLiteral("Rota  A"));
            return int(QDialog::Accepted);
        };
        QList<ponto> rota;
        QObject::connect(m.mapa, &sMapa::inserirRota,
                         [&](QObject*, const QString& nome, uint32_t raio, const QList<ponto>& p, bool forcar) {
                             QCOMPARE(nome, QStringLiteral("Rota A"));
                             QCOMPARE(raio, 200u);
                             QVERIFY(!forcar);
                             rota = p;
                         });
        m.mapa->adicionarRota();
        const double primeira = m.geo().longitude;
        m.geo().longitude += 0.01;
        m.mapa->insPontoRota();
        m.mapa->actSalvar->trigger();
        QCOMPARE(rota.size(), 2);
        QCOMPARE(rota.at(0).x, primeira + 0.01);
        QCOMPARE(rota.at(1).x, primeira);

        QList<ponto> area;
        QObject::connect(m.mapa, &sMapa::inserirArea,
                         [&](QObject*, const QString&, const QList<ponto>& p, bool, uint32_t) { area = p; });
        m.mapa->adicionarArea();
        for (const QPoint& p : {QPoint(100, 100), QPoint(200, 100), QPoint(150, 200)})
            m.mapa->insPontoArea(p);
        m.mapa->actSalvar->trigger();
        QCOMPARE(area.size(), 3);
        double lat = 0, lon = 0;
        m.mapa->pixelParaGrau(200, 100, 600, 600, 89500, 114500, &lat, &lon);
        QCOMPARE(area.at(1).x, lon);

        QVariantList avd;
        QObject::connect(m.mapa, &sMapa::inserirAtualizarAreaAvd,
                         [&](QObject*, uint32_t id, QString nome, QString, double, double, double, double, bool regra,
                             uint32_t classe) { avd = {id, nome, regra, classe}; });
        m.mapa->executarDialogo = [](QDialog*) { return int(QDialog::Accepted); };
        dadosAreaAvd guardada(77, QStringLiteral("Doca"), QString(), -23.5, -46.6, -23.51, -46.59, QString(), QString(),
                              true, 4);
        m.mapa->adicionarAreaAvd(true);
        m.mapa->itemAreaAvd->areaAvd = guardada;
        m.mapa->setAreaAvd(QPoint(300, 300));
        m.mapa->actSalvar->trigger();
        QCOMPARE(avd, QVariantList({77u, QStringLiteral("Doca"), true, 4u}));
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
        QTRY_COMPARE(v->pos(), QPointF(x, y));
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
        QVERIFY(esperarOcioso(*m_sim, j.get()));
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
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(imagens.size(), 1);
    }

    // Faulty answers: undecodable bytes keep the old picture with the box; a count larger
    // than the bytes with a close, and a picture that stops coming half-way, are told as the
    // answer that stopped (its temporary connection lost, and why), in one box; an over-size
    // picture is an unexpected answer; a refusal says on the status line that the picture was
    // not loaded, in the docked map and in a map window of its own (Ctrl+N); a picture over
    // 64 KB is shown.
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

        const QString pedido = QStringLiteral("<br>Comando de solicitação da imagem do mapa por coordenadas");
        sm->modoResposta = simMapa::modo::contagemMaior;
        m_caixas->caixas.clear();
        mapa->deslocarS();
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Falha na conexão"));
        QVERIFY2(m_caixas->caixas.at(0).texto.contains(QStringLiteral("Conexão encerrada pelo servidor.") + pedido),
                 qPrintable(m_caixas->caixas.at(0).texto));

        // Cut after its city's name, the connection left open: its bound, shortened as the
        // request reaches the service, ends it. Not once the cut is seen: the client may be
        // reading the answer by then, and that read waits inside this test's own wait, holding
        // the test until the bound the read began with has ended it.
        sm->modoResposta = simMapa::modo::normal;
        m_sim->roteiroCortar(386, 20);
        m_caixas->caixas.clear();
        const int antes = pedidosImagem().size();
        const int cortesAntes = m_sim->cortes().size();
        int encurtadas = 0;
        frmMain* janela = j.get();
        const auto encurtarAoPedir = [&encurtadas, janela](const simQuadro& q) {
            if (q.tipo != 'C' || q.codigo != 386)
                return;
            for (tcpClient* t : janela->findChildren<tcpClient*>())
                if (t->getTipo() == tcpClient::temporaria && t->state() == QAbstractSocket::ConnectedState)
                    t->setEsperaMaximaLeitura(300), ++encurtadas;
        };
        const QMetaObject::Connection encurtar =
            connect(m_sim.get(), &simServidor::quadroRecebido, this, encurtarAoPedir);
        const auto desarmar = qScopeGuard([encurtar] { disconnect(encurtar); });
        mapa->deslocarS();
        QTRY_COMPARE_WITH_TIMEOUT(m_caixas->caixas.size(), 1, kEspera);
        disconnect(encurtar);  // the large pictures below keep their bound
        QVERIFY(encurtadas > 0);
        QCOMPARE(pedidosImagem().size(), antes + 1);
        QCOMPARE(m_sim->cortes().size(), cortesAntes + 1);
        QVERIFY(m_sim->cortes().last().cortou());
        QCOMPARE(m_caixas->caixas.at(0).titulo, QStringLiteral("Falha na conexão"));
        QVERIFY2(m_caixas->caixas.at(0).texto.contains(QStringLiteral("O programa encerrou a conexão: uma resposta do "
                                                                      "servidor parou no meio e o resto não chegou em 1 "
                                                                      "segundos.") + pedido),
                 qPrintable(m_caixas->caixas.at(0).texto));
        m_sim->roteiroLimpar(386);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(inesperadas(), 0);

        m_sim->roteiroResponder(386, [](const simQuadro&) {
            return simcodec::construtor().texto(QStringLiteral("X")).texto(QStringLiteral("Y")).u32(17u << 20).bytes()
                   + QByteArray(17 << 20, 'x');
        });
        mapa->imagem = QPixmap();
        mapa->deslocarS();
        QTRY_COMPARE_WITH_TIMEOUT(inesperadas(), 1, kEspera);
        QVERIFY(mapa->imagem.isNull());

        m_sim->roteiroRecusar(386, QStringLiteral("sem mapa"));
        mapa->deslocarS();
        QTRY_COMPARE(recusas.size(), 1);
        QCOMPARE(recusas.at(0).at(0).toInt(), 386);
        QTRY_COMPARE(mapa->barraStatus->currentMessage(), QStringLiteral("Imagem do mapa não carregada."));
        j->novaJanelaMapa();
        sMapa* extra = j->janelasMapa.last()->findChild<sMapa*>();
        QCOMPARE(extra->barraStatus->currentMessage(), QStringLiteral("Solicitando mapa..."));
        QTRY_COMPARE(recusas.size(), 2);
        QTRY_COMPARE(extra->barraStatus->currentMessage(), QStringLiteral("Imagem do mapa não carregada."));
        QVERIFY(extra->imagem.isNull());
    }

    // Ctrl+N opens "Mapa" with its own picture and no vehicles; closed windows go at the next
    // one; Escape closes one; logoff deletes them and empties the docked map.
    // A connection the client closes itself says nothing: a picture replaced while its answer
    // is half come, and a logoff with one half come, give no box and no line at the log's
    // error level; the newer picture comes.
    void fechadaPeloProgramaEmSilencio()
    {
        auto j = logado();
        sMapa* mapa = j->mapa;
        QVERIFY(recebeuImagem(mapa));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("erros.log"));
        SDebug::instancia().iniciaDebug(LOG_ARQUIVO | LOG_ERRO, arquivo);
        const auto desligar = qScopeGuard([] { SDebug::instancia().iniciaDebug(0, QString()); });
        const qint64 cabecalhoLog = QFileInfo(arquivo).size();  // its own lines of start
        frmMain* janela = j.get();
        const auto meioQuadro = [janela] {
            for (tcpClient* t : janela->findChildren<tcpClient*>())
                if (t->getTipo() == tcpClient::temporaria && t->quadroPelaMetade())
                    return true;
            return false;
        };
        m_sim->roteiroCortar(386, 40);
        m_caixas->caixas.clear();
        mapa->deslocarS();
        QTRY_VERIFY_WITH_TIMEOUT(meioQuadro(), kEspera);
        m_sim->roteiroLimpar(386);
        mapa->imagem = QPixmap();
        mapa->deslocarN();
        QVERIFY(recebeuImagem(mapa));
        QVERIFY(esperarOcioso(*m_sim, j.get()));

        m_sim->roteiroCortar(386, 40);
        mapa->deslocarS();
        QTRY_VERIFY_WITH_TIMEOUT(meioQuadro(), kEspera);
        m_caixas->respostas = {QMessageBox::Yes};
        j->logar();
        QCOMPARE(j->getEstadoLogin(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!meioQuadro(), kEspera);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList titulos;
        for (const caixaGravada& c : m_caixas->caixas)
            titulos << c.titulo;
        QCOMPARE(titulos.size(), 1);  // the logoff's own question
        QVERIFY2(m_caixas->caixas.at(0).texto.contains(QStringLiteral("logoff")), qPrintable(titulos.join('\n')));
        SDebug::instancia().iniciaDebug(0, QString());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString erros = QString::fromUtf8(f.readAll().mid(int(cabecalhoLog)));
        QVERIFY2(erros.trimmed().isEmpty(), qPrintable(erros));
    }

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
        QCOMPARE(esperaPedido::janelaDe(extra), nullptr);  // as the docked map, it waits on nothing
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
        // The client took the position (its acknowledgement came), then a silence for the maps.
        QVERIFY(m_sim->esperarQuadro([this](const simQuadro& a) {
            return a.conexao == m_sim->conexaoEventos() && a.tipo == 'A' && a.codigo == 5 && a.ticket == 901;
        }));
        QTest::qWait(100);
        QVERIFY(extra->veiculos.isEmpty());

        // Escape closes it, as every window of the program.
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela));
        QTest::keyClick(janela, Qt::Key_Escape);
        QVERIFY(!janela->isVisible());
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
        QCOMPARE(itensDesenhados(j->mapa), 0);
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

    // ---- the map's tools against the simulator

    // The frames of one request code the simulator received.
    QList<simQuadro> pedidos(uint16_t codigo) const
    {
        QList<simQuadro> r;
        for (const simQuadro& q : m_sim->recebidos())
            if (q.tipo == 'C' && q.codigo == codigo)
                r << q;
        return r;
    }

    // Each kind saved from the docked map reaches the service with its bytes; the answers to
    // areas, reference points and AVD areas switch their tools off; the minimum area comes
    // once after the login.
    void salvarNoServico()
    {
        auto j = logado();
        sMapa* mapa = j->mapa;
        QTRY_COMPARE(mapa->areaMinima, 10000u);
        QCOMPARE(pedidos(457).size(), 1);
        mapa->executarDialogo = [](QDialog* d) {
            if (auto* nome = d->findChild<QLineEdit*>())
                nome->setText(QStringLiteral("Entrega"));
            return int(QDialog::Accepted);
        };
        mapa->adicionarRota();
        mapa->servidorAtual->longitude += 0.02;
        mapa->insPontoRota();
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(268).size(), 1);
        const simQuadro rota = pedidos(268).first();
        QCOMPARE(simcodec::latin1(rota.elementos.at(0)), QStringLiteral("Entrega"));
        QCOMPARE(simcodec::numero(rota.elementos.at(1)), 200ull);
        QCOMPARE(simcodec::numero(rota.elementos.at(2)), 0ull);
        QCOMPARE(simcodec::numero(rota.elementos.at(3)), 1064ull);
        QCOMPARE(rota.bruto.size(), 1064);
        simGeografia* geo = m_sim->modulo<simGeografia>();
        QTRY_COMPARE(geo->rotas.size(), 1);
        const QList<simPontoGeo> pontos = geo->rotas.begin().value();
        QCOMPARE(pontos.at(0).longitude, mapa->servidorAtual->longitude);
        QCOMPARE(pontos.at(1).longitude, mapa->servidorAtual->longitude - 0.02);
        QVERIFY(mapa->actDesenharRota->isChecked());  // a saved route stays drawn

        mapa->adicionarArea();
        for (const QPoint& p : {QPoint(100, 100), QPoint(400, 100), QPoint(250, 400)})
            mapa->insPontoArea(p);
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(32).size(), 1);
        QCOMPARE(pedidos(32).first().bruto.size(), 48);
        QTRY_VERIFY(!mapa->actDesenharArea->isChecked());
        QVERIFY(!mapa->itemArea);

        mapa->adicionarPontoReferencia(true);
        mapa->setPontoReferencia(QPoint(100, 100));
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(38).size(), 1);
        QCOMPARE(simcodec::latin1(pedidos(38).first().elementos.at(0)), QStringLiteral("Entrega"));
        QTRY_VERIFY(!mapa->actDesenharPontoReferencia->isChecked());

        mapa->adicionarAreaAvd(true);
        mapa->setAreaAvd(QPoint(100, 100));
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(191).size(), 1);
        QTRY_VERIFY(!mapa->actDesenharAreaAvd->isChecked());
        QCOMPARE(geo->areasAvd.size(), 43);

        // A refusal of the service leaves the drawing as it was, and brings its name dialog back
        // with what was typed: the operator closes it there.
        m_sim->roteiroRecusar(32, QStringLiteral("Nome repetido"));
        const auto limpar = qScopeGuard([this] { m_sim->roteiroLimpar(32); });
        int dialogos = 0;
        QString devolvido;
        mapa->executarDialogo = [&dialogos, &devolvido](QDialog* d) {
            auto* nome = d->findChild<QLineEdit*>();
            if (++dialogos == 1) {
                nome->setText(QStringLiteral("Entrega"));
                return int(QDialog::Accepted);
            }
            devolvido = nome->text();
            return int(QDialog::Rejected);
        };
        mapa->adicionarArea();
        for (const QPoint& p : {QPoint(100, 100), QPoint(400, 100), QPoint(250, 400)})
            mapa->insPontoArea(p);
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(32).size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(dialogos, 2, kEspera);
        QCOMPARE(devolvido, QStringLiteral("Entrega"));
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(pedidos(32).size(), 2);
        QVERIFY(mapa->actDesenharArea->isChecked() && mapa->itemArea);
    }

    // Many AVD areas are drawn over turns (here one a turn) in a hidden layer shown at the
    // end: the same items as a one-step draw, none doubled by a second "Exibir" mid-run, none
    // drawn after its removal or after a logoff.
    void areasAvdEmTurnos()
    {
        auto j = logado();
        sMapa* mapa = j->mapa;
        QList<uint32_t> ids;
        for (uint32_t i = 0; i < 6; ++i) {
            ids << 9100 + i;
            m_conf->insAreaAvd(9100 + i, QStringLiteral("T%1").arg(i), QString(), -20 - 0.1 * i, -45 - 0.1 * i,
                               -20.05 - 0.1 * i, -45.05 - 0.1 * i, QStringLiteral("l"), QStringLiteral("2024-01-01"),
                               false, 0);
        }
        const int antes = mapa->areasAvd.size();
        mapa->fatiaAreasAvdMs = 0;
        mapa->exibirAreaAvd(ids);
        QVERIFY(mapa->exibindoAreasAvd());
        QVERIFY(mapa->areasAvd.size() < antes + 6);
        for (graphicsImagemAreaAvd* a : mapa->areasAvd)
            if (ids.contains(a->areaAvd.getAreavdoid()))
                QVERIFY(!a->isVisible());
        mapa->exibirAreaAvd(ids);
        QTRY_VERIFY(!mapa->exibindoAreasAvd());
        QCOMPARE(mapa->areasAvd.size(), antes + 6);
        const sMapaServidor& s = *mapa->servidorAtual;
        QCOMPARE(s.latitude, -20.5);
        QCOMPARE(s.longitude, -45.5);
        for (uint32_t id : ids) {
            graphicsImagemAreaAvd* a = mapa->areasAvdPorId.value(id);
            QVERIFY(a && a->isVisible());
            QCOMPARE(a->areaAvd.getAreavdnome(), m_conf->getAreaAvd(id).getAreavdnome());
            graphicsImagemAreaAvd referencia(mapa->cena, mapa->visao);
            referencia.areaAvd = m_conf->getAreaAvd(id);
            referencia.ajustarPosicao(s.longitude, s.latitude, s.zoom);
            a->ajustarPosicao(s.longitude, s.latitude, s.zoom);
            QCOMPARE(a->rect(), referencia.rect());
        }

        mapa->removerAreaAvd(ids);
        mapa->exibirAreaAvd(ids);
        mapa->removerAreaAvd({ids.at(4)});
        QTRY_VERIFY(!mapa->exibindoAreasAvd());
        QCOMPARE(mapa->areasAvd.size(), antes + 5);
        QVERIFY(!mapa->areasAvdPorId.contains(ids.at(4)));

        mapa->exibirAreaAvd({ids.at(4), ids.at(5)});
        mapa->limpar();
        QVERIFY(!mapa->exibindoAreasAvd());
        QVERIFY(mapa->areasAvd.isEmpty());
        mapa->fatiaAreasAvdMs = 8;
        mapa->exibirAreaAvd({ids.at(0)});
        QVERIFY(!mapa->exibindoAreasAvd());
        QCOMPARE(mapa->areasAvd.size(), 1);
        QVERIFY(mapa->areasAvd.first()->isVisible());
    }

    // Areas asked for by the area list are drawn when their vertices come and the map centres
    // on the last one asked; AVD areas come from the store; a route opened for editing takes a
    // point by double click, loses it by right click and goes back with its id.
    void objetosCentrais()
    {
        auto j = logado();
        sMapa* mapa = j->mapa;
        mapa->exibirArea({10, 11});
        QTRY_COMPARE(mapa->areas.size(), 2);
        QCOMPARE(pedidos(36).size(), 2);
        QCOMPARE(mapa->areasPorId.value(10)->pontos.size(), 4);
        QCOMPARE(mapa->areasPorId.value(11)->nome, QStringLiteral("Porto de Santos"));
        QTRY_COMPARE(mapa->servidorAtual->latitude, -23.95);
        QCOMPARE(mapa->servidorAtual->zoom, 9765ull);
        QVERIFY(mapa->actVisAreas->isEnabled());
        mapa->exibirArea({10});
        QTRY_COMPARE(pedidos(36).size(), 3);
        QVERIFY(esperarOcioso(*m_sim, j.get()));
        QCOMPARE(mapa->areas.size(), 2);
        mapa->removerArea({10, 99});
        QCOMPARE(mapa->areas.size(), 1);

        emit mapa->getAreasAvd(mapa);
        QTRY_COMPARE(m_conf->getAreaAvd(501).getAreavdnome(), QStringLiteral("Garagem Norte"));
        mapa->exibirAreaAvd({501, 502});
        QCOMPARE(mapa->areasAvd.size(), 2);
        QCOMPARE(mapa->servidorAtual->latitude, -23.60);
        mapa->removerAreaAvd({501});
        QCOMPARE(mapa->areasAvd.size(), 1);

        mapa->executarDialogo = [](QDialog*) { return int(QDialog::Accepted); };
        mapa->actVisVeiculos->setChecked(false);
        mapa->removerArea({11});
        mapa->removerAreaAvd({502});
        m_conf->limparPontosRota();
        emit mapa->cadRota->getPontosRota(mapa->cadRota, 1, true);
        QTRY_VERIFY(mapa->ultimoPontoRota);
        QVERIFY(mapa->actDesenharRota->isChecked() && mapa->actEditar->isChecked());
        QVERIFY(!mapa->actCentralizar->isChecked() && !mapa->actDesenharArea->isChecked());
        QCOMPARE(mapa->rotoidEdicao, 1u);
        QCOMPARE(mapa->rotnomeEdicao, QStringLiteral("Rota Anhanguera"));
        QCOMPARE(mapa->ultimoPontoRota->texto, QStringLiteral("Ponto 1"));  // the lowest index last
        mapa->cena->setBackgroundBrush(mapa->cena->backgroundBrush());
        graphicsLinhaPontos* linha = mapa->ultimoPontoRota->linhaAnterior;
        const QPoint meio = mapa->visao->mapFromScene(linha->line().center());
        QMouseEvent duplo(QEvent::MouseButtonDblClick, meio, mapa->visao->viewport()->mapToGlobal(meio), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mapa->visao->viewport(), &duplo);
        graphicsPontoLinhas* novo = mapa->ultimoPontoRota->linhaAnterior->pontoInicial;
        QVERIFY(novo->texto.isEmpty());
        QCOMPARE(novo->linhaAnterior, linha);
        menu(mapa->visao, mapa->visao->mapFromScene(novo->sceneBoundingRect().center()));
        QCOMPARE(mapa->ultimoPontoRota->linhaAnterior, linha);
        mapa->actSalvar->trigger();
        QTRY_COMPARE(pedidos(267).size(), 1);
        QCOMPARE(simcodec::numero(pedidos(267).first().elementos.at(0)), 1ull);
        QCOMPARE(pedidos(267).first().bruto.size(), 12 * 532);
    }

    // The address search: UF and city are required; the places found list five columns and
    // one of them is shown on the map, never zooming out.
    void pesquisaDeEndereco()
    {
        auto j = logado();
        frmLocalizarEndereco* d = j->mapa->localizarEndereco;
        d->show();
        d->edtCidade->setText(QStringLiteral("São Paulo"));
        d->edtUf->setText(QStringLiteral("  "));
        d->btnPesquisar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Os campos UF e Cidade são obrigatórios!"));
        d->edtUf->setText(QStringLiteral("SP"));
        d->btnPesquisar->click();
        QTRY_COMPARE(d->tbwResultado->rowCount(), 5);
        QCOMPARE(d->tbwResultado->columnCount(), 5);
        QCOMPARE(QString::fromUtf8(pedidos(106).first().elementos.at(1)), QStringLiteral("São Paulo"));
        QVERIFY(pedidos(106).first().conexao != m_sim->conexaoPrincipal());
        QCOMPARE(d->tbwResultado->item(0, 1)->text(), QStringLiteral("São Paulo"));
        j->mapa->servidorAtual->zoom = 610;
        d->tbwResultado->setCurrentCell(2, 0);
        d->btnVerMapa->click();
        const double latitude = d->tbwResultado->item(2, 4)->data(Qt::UserRole).toDouble();
        QCOMPARE(j->mapa->servidorAtual->latitude, latitude);
        QCOMPARE(j->mapa->servidorAtual->zoom, 610ull);
        d->show();
        QCOMPARE(d->tbwResultado->rowCount(), 0);
        QCOMPARE(d->edtUf->text(), QStringLiteral("SP"));
    }

    // Pictures are decoded on workers: a big one that came first still reaches the map before a
    // small one after it, bytes that are no picture give a null one in their turn, and a queue
    // whose owner goes with work under way drops it.
    void imagensNaOrdemDeChegada()
    {
        const auto png = [](int lado, QRgb cor) {
            QImage i(lado, lado, QImage::Format_RGB32);
            for (int y = 0; y < lado; ++y)
                for (int x = 0; x < lado; ++x)
                    i.setPixel(x, y, qRgb((x * 7 + y) & 0xff, (x ^ y) & 0xff, cor & 0xff));
            QByteArray b;
            QBuffer buffer(&b);
            buffer.open(QIODevice::WriteOnly);
            i.save(&buffer, "PNG");
            return b;
        };
        QObject dono;
        filaImagens* fila = filaImagens::de(&dono);
        QCOMPARE(filaImagens::de(&dono), fila);
        QList<int> lados;
        const auto guardar = [&](QImage i) { lados << (i.isNull() ? 0 : i.width()); };
        fila->decodificar(png(2500, 1), guardar);
        fila->decodificar(QByteArray("nada disso"), guardar);
        fila->decodificar(png(4, 2), guardar);
        QTRY_COMPARE_WITH_TIMEOUT(lados.size(), 3, kEspera);
        QCOMPARE(lados, (QList<int>{2500, 0, 4}));
        QVERIFY(fila->vazia());

        bool chamado = false;
        {
            QObject outro;
            filaImagens::de(&outro)->decodificar(png(1500, 3), [&](QImage) { chamado = true; });
        }
        QObject espera;
        filaImagens::de(&espera)->decodificar(png(1500, 4), [](QImage) {});
        QTRY_VERIFY_WITH_TIMEOUT(filaImagens::de(&espera)->vazia(), kEspera);
        QVERIFY(!chamado);
    }
};

QTEST_MAIN(TestMapa)
#include "test_mapa.moc"
