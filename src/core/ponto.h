#pragma once
// A point of a route or an area: a text, the longitude (x) and latitude (y) in degrees, a
// radius and a second text. Lists of points go from the map and the area and route windows to
// the request encoders.
#include <QString>
#include <cstdint>

struct ponto {
    ponto() = default;
    ponto(double x, double y) : x(x), y(y) {}

    QString descricao;  // sent with each route point; a vehicle icon keeps its text here
    double x = 0;       // longitude
    double y = 0;       // latitude
    uint32_t raio = 0;  // radius of a route point
    QString textoAuxiliar;
};
