#pragma once
// The view in the middle of a map window: shows the scene from its top-left corner, so that
// a picture position is the view position plus the scroll values. It keeps no tool state of
// its own: the map window's checked tool actions say what the mouse does (centre, measure,
// grab and move, insert a route point, pan, zoom by selection; the wheel zooms with every
// tool). It also makes the route points and the lines that join them, the tooltips and the
// context menus.
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QAction;
class QHelpEvent;
class QMenu;
class cliConf;
class leitorListaCentral;
class graphicsLinhaDistancia;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class sMapa;
class sMenuArea;
class sMenuAreaAvd;
class sMenuMapa;
class sMenuPontoReferencia;

class graphicsViewMapa : public QGraphicsView
{
    Q_OBJECT
public:
    graphicsViewMapa(graphicsSceneMapa* cena, cliConf* conf);
    ~graphicsViewMapa() override;
    void setMapa(sMapa* m) { mapa = m; }
    QSize sizeHint() const override;  // the whole picture

    // A route point at longitude x and latitude y, placed for the given centre and zoom, shown;
    // in the scene unless `naCena` is false (a long chain the map draws by its track).
    graphicsPontoLinhas* criarPontoRota(const QString& texto, uint32_t raio, double x, double y,
                                        double centroLongitude, double centroLatitude, uint64_t zoom,
                                        bool mostrarLinha, bool naCena = true);
    // Joins a to b: a's next line (made when a has none, in a's scene) now ends at b, drawn
    // between their pixels and shown when either end shows lines.
    void ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude,
                     double centroLatitude, uint64_t zoom);
    // The hand cursor of the drag tool.
    void setModoArrastar(bool arrastar);
    // Ends a measurement: its points and lines stay in the scene, hidden.
    void limparDistancia();
    // Finishes the newest measured segment: its text, the total, the line drawn.
    void distancia();

    // Great-circle distance in metres on a sphere of 6,372,000 m.
    static double calcularDistancia(double latitude1, double longitude1, double latitude2, double longitude2);
    // "<prefixo>10000 metros" up to 10 km, "<prefixo>10.00 km" beyond.
    static QString textoDistancia(const QString& prefixo, double metros);
    // The selection rectangle from the press to `fim` (view positions), in picture pixels.
    static QRect retanguloSelecao(const QPoint& inicio, const QPoint& fim, int h, int v);
    // The picture pixel in the middle of that selection.
    static QPoint centroSelecao(const QPoint& inicio, const QPoint& fim, int h, int v);
    // The nearest-vehicle lines for a point: the ten nearest of `veiculos` ([plate, latitude,
    // longitude] texts), nearest first, ties in list order; `sufixo` ends each line.
    static QString veiculosProximos(double latitude, double longitude, const QList<QStringList>& veiculos,
                                    const QString& sufixo);
    // The tooltip text of the item at a view position (empty for none). Over a reference point
    // or an AVD area the fleet's positions are read in slices: a null text while they are read,
    // and the tooltip is shown once they are in unless another came or the mouse left.
    QString textoToolTip(const QPoint& posicaoVista);
    bool lendoProximos() const;
    // The item under a view position, as itemAt, but an item of a chain drawn by the map's
    // track rather than the track's layer.
    QGraphicsItem* itemEm(const QPoint& posicaoVista) const;
    // The picture pixel of a view position.
    QPoint posicaoImagem(const QPoint& posicaoVista) const;

    // Runs a context menu; a test replaces it to pick an action without a nested loop.
    std::function<QAction*(QMenu*, const QPoint&)> executarMenu;

    sMapa* mapa = nullptr;
    bool modoEdicao = false;  // an object is being added or edited on the map
    double latitude1 = 0, longitude1 = 0;  // first point of the segment being measured
    double latitude2 = 0, longitude2 = 0;  // second point of the segment being measured
    bool temPrimeiroPonto = false;         // a measurement has its first point
    double distanciaTotal = 0;             // metres measured so far
    QString textoDistanciaTotal;
    graphicsLinhaDistancia* linhaDistancia = nullptr;  // newest measured segment
    QList<graphicsPontoLinhas*> pontosDistancia;
    QList<graphicsLinhaDistancia*> linhasDistancia;
    graphicsPontoLinhas* pontoMovido = nullptr;  // route point grabbed in edit mode
    QGraphicsItem* itemMovido = nullptr;         // item grabbed in edit mode
    QPoint ultimaPosicao;
    QPointF posicaoAgarrada;  // of pontoMovido when grabbed
    QPoint inicioArrasto;
    QPoint inicioSelecao;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void eventoToolTip(const QPoint& posicaoVista, const QPoint& global);
    // The fleet's [plate, latitude, longitude] when read; false while the read goes on.
    bool frotaProxima(QList<QStringList>& frota);
    void proximosLidos();
    void tomarPontoDistancia(const QPoint& p);
    void moverItem(const QPoint& posicao);
    void soltar(const QPoint& p);
    void apagarPontoRota(graphicsPontoLinhas* ponto);
    void inserirPontoNaLinha(QGraphicsItem* item, const QPoint& posicao);

    cliConf* conf;
    graphicsSceneMapa* cena;
    sMenuPontoReferencia* menuPontoReferencia = nullptr;
    sMenuArea* menuArea = nullptr;
    sMenuMapa* menuMapa = nullptr;
    sMenuAreaAvd* menuAreaAvd = nullptr;
    leitorListaCentral* leitorProximos = nullptr;
    bool lendoNaChamada = false;  // its first slices are read inside ler()
    bool temLidos = false;
    QList<QStringList> lidos;  // the read just finished, for the tooltip made again
    bool dicaPendente = false;
    QPoint dicaVista, dicaGlobal;
};
