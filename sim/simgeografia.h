#pragma once
// The central's geography: the route list (26) with the points of each route (27), polygon
// areas (410) with their vertex blocks (36), reference points (41, seeded from the fleet), AVD
// rectangles (190), circular areas (411), the minimum area (457), the address search over the
// city table with generated streets (106, UTF-8), and the saves and deletes of all of them
// (268/267, 25; 32, 416, 34; 38, 39, 40; 191, 192; 417, 412), which the next list shows. New
// items get new ids. Saves whose raw records are not a whole number of points are refused.
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <cstdint>

#include "simfrota.h"
#include "simmodulo.h"

struct simQuadro;

struct simPontoGeo {
    QString nome;
    int32_t raio = 0;
    double latitude = 0, longitude = 0;
};

struct simRotaSim {
    uint32_t id = 0;
    QString nome, login;
    int32_t raio = 0;
    uint16_t veiculos = 0;
};

struct simAreaPoligono {
    uint32_t id = 0;
    QString nome, descricao, login, alteracao;
    bool regra = false;
    uint32_t classe = 0;
};

struct simAreaCircular {
    uint32_t id = 0;
    QString nome, descricao;
    double latitude = 0, longitude = 0, raio = 0;
    bool regra = false;
    uint32_t classe = 0;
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

    // The large polygon areas seeded with simConfig::rotogramaGrande: ids from kAreaGrande,
    // each of kVerticesAreaGrande vertices (a vertex block still fits one answer).
    static constexpr uint32_t kAreaGrande = 13;
    static constexpr int kAreasGrandes = 3, kVerticesAreaGrande = 3700;

    uint32_t areaMinima = 10000;  // square metres
    // What was saved, by the id the service gave (routes: points in the order received).
    QHash<uint32_t, QList<simPontoGeo>> rotas;
    QHash<uint32_t, QList<simPontoGeo>> areas;
    QList<simAreaAvd> areasAvd;
    QList<simRotaSim> listaRotas;
    QList<simAreaPoligono> listaAreas;
    QList<simAreaCircular> areasCirculares;
    int pontosReferenciaSalvos = 0;
    // Saves and deletes of reference points over the fleet's seeded ones.
    QList<simPontoReferencia> pontosNovos;
    QSet<uint32_t> pontosExcluidos;

    // A polygon area saved with its vertices (416 and the online page); its id.
    uint32_t salvarPoligono(uint32_t id, const QString& nome, const QString& descricao,
                            const QList<simPontoGeo>& vertices, bool regra, uint32_t classe);

    static QList<simPontoGeo> pontosRota(uint32_t rotoid);

private:
    void salvarRota(const simQuadro& q);
    void salvarArea(const simQuadro& q);
    void salvarAreaAvd(const simQuadro& q);
    void responderPontosRota(const simQuadro& q);
    void responderPontosArea(const simQuadro& q);
    void responderAreasAvd(const simQuadro& q);
    void responderPontosReferencia(const simQuadro& q);
    void salvarPontoReferencia(const simQuadro& q);
    void salvarAreaComDescricao(const simQuadro& q);
    void salvarAreaCircular(const simQuadro& q);
    void excluir(const simQuadro& q);
    void responderEnderecos(const simQuadro& q);
    uint32_t proximoId = 1000;
};
