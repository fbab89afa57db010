#pragma once
// One source of map pictures with the geometry of the map that uses it: the tracking service,
// a map server or the outside map service. The map's geometry is that of the source in force.
#include <QString>
#include <cstdint>

class sMapaServidor
{
public:
    enum tipoServidor { geoportal = 0, servico = 1, mapServer = 2 };

    // Format codes: 0 "GIF", 1 "PNG", 2 "JPG", any other "PNG".
    sMapaServidor(const QString& host, int codigoFormato, int tipo);
    void setHost(const QString& h) { host = h; }
    // Centre, zoom and size of another source.
    void copiarGeometria(const sMapaServidor& outro);

    int32_t tipo;
    QString formato;
    QString host;
    double longitude = 0;  // centre of the picture, degrees
    double latitude = 0;
    uint64_t zoom = 0;     // extent of the picture in metres
    int32_t altura = 0;
    int32_t largura = 0;
};
