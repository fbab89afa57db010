#pragma once
// The central's geography the map works with: the points of the two simulated routes (27),
// the vertex blocks of the simulated areas (36), AVD rectangles (190), the minimum area (457),
// the address search over the city table with generated streets (106, UTF-8), and the saves of
// routes, areas, reference points and AVD areas, which get new ids and are kept for the later
// answers. Saves whose raw records are not a whole number of points are refused.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

struct simPontoGeo {
    QString nome;
    int32_t raio = 0;
    double latitude = 0, longitude = 0;
};

struct simAreaAvd {
    uint32_t id = 0;
    QString nome, descricao;
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    bool regra = false;
    uint32_t classe = 0;
};

class simGeografia : public simModulo
{
public:
    explicit simGeografia(simServidor& servidor);

    uint32_t areaMinima = 10000;  // square metres
    // What was saved, by the id the service gave (routes: points in the order received).
    QHash<uint32_t, QList<simPontoGeo>> rotas;
    QHash<uint32_t, QList<simPontoGeo>> areas;
    QList<simAreaAvd> areasAvd;
    int pontosReferenciaSalvos = 0;

    static QList<simPontoGeo> pontosRota(uint32_t rotoid);

private:
    void salvarRota(const simQuadro& q);
    void salvarArea(const simQuadro& q);
    void salvarAreaAvd(const simQuadro& q);
    void responderPontosRota(const simQuadro& q);
    void responderPontosArea(const simQuadro& q);
    void responderAreasAvd(const simQuadro& q);
    void responderEnderecos(const simQuadro& q);
    uint32_t proximoId = 1000;
};
