#pragma once
// The service's map pictures: a PNG rendered per request for a centre, a zoom and a size, with
// the geometry the client assumes (the picture spans zoom / 89,500 degrees of longitude and
// zoom / 114,500 of latitude), so that the client's items land on the picture's features: pale
// ground, a labelled graticule and the dots and names of a fixed table of Brazilian cities.
// Answers the map picture requests 386 and 105; tests choose a faulty answer with `modo`.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

struct simCidade {
    QString nome, uf;
    double latitude = 0, longitude = 0;
};

class simMapa : public simModulo
{
public:
    enum class modo {
        normal,
        atraso,          // the answer after `atrasoMs`
        indecifravel,    // bytes that are no picture
        contagemMaior,   // a count larger than the bytes sent, then the connection closes
        grande,          // a picture of more than 64 KB
    };

    explicit simMapa(simServidor& servidor);

    modo modoResposta = modo::normal;
    int atrasoMs = 500;

    static const QList<simCidade>& cidades();
    // The picture in PNG; `ruido` makes it large (over 64 KB at 600 x 600).
    static QByteArray renderizar(double latitude, double longitude, uint64_t zoom, int largura,
                                 int altura, bool ruido = false);
    // The city nearest to the centre within the picture's span (nullptr when none).
    static const simCidade* cidadeProxima(double latitude, double longitude, uint64_t zoom);
    // The answer's body: city and state (Latin-1), the byte count, then the bytes.
    static QByteArray corpo(const QString& cidade, const QString& uf, const QByteArray& bytes,
                            uint32_t contagem);

private:
    void responder(const simQuadro& q);
};
