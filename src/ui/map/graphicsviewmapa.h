#pragma once
// The view in the middle of a map window: shows the scene from its top-left corner, so that
// a picture position is the view position plus the scroll values. It keeps no tool state of
// its own: the map window's checked tool actions say what the mouse does. It also makes the
// route points and the lines that join them.
#include <QGraphicsView>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;
class graphicsLinhaDistancia;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class sMapa;

class graphicsViewMapa : public QGraphicsView
{
    Q_OBJECT
public:
    graphicsViewMapa(graphicsSceneMapa* cena, cliConf* conf);
    ~graphicsViewMapa() override;
    void setMapa(sMapa* m) { mapa = m; }
    QSize sizeHint() const override;  // the whole picture

    // A route point at longitude x and latitude y, placed for the given centre and zoom, shown.
    graphicsPontoLinhas* criarPontoRota(const QString& texto, uint32_t raio, double x, double y,
                                        double centroLongitude, double centroLatitude, uint64_t zoom,
                                        bool mostrarLinha);
    // Joins a to b: a's next line (made when a has none) now ends at b, drawn between their
    // pixels and shown when either end shows lines.
    void ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double centroLongitude,
                     double centroLatitude, uint64_t zoom);
    // The hand cursor of the drag tool.
    void setModoArrastar(bool arrastar);
    // Ends a measurement: its points and lines stay in the scene, hidden.
    void limparDistancia();

    sMapa* mapa = nullptr;
    bool modoEdicao = false;  // an object is being added or edited on the map
    double latitude1 = 0, longitude1 = 0;  // first point of the segment being measured
    double distanciaTotal = 0;             // metres measured so far
    QList<graphicsPontoLinhas*> pontosDistancia;
    QList<graphicsLinhaDistancia*> linhasDistancia;

private:
    cliConf* conf;
    graphicsSceneMapa* cena;
};
