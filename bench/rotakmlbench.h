#pragma once
// Shared by the benchmarks of KML routes: a route file as My Maps writes it, at the KML kind's
// byte limit.
#include <QByteArray>

#include "platform/arquivoescolhido.h"

// Lines of `largura` bytes (the line feed included), padded with the indent My Maps writes,
// as many as fit the kind's limit or `pontos`, whichever comes first. `pasta`: the line string
// inside a named folder, as "Importar várias" takes it.
inline QByteArray arquivoKml(int pontos, int largura, bool pasta = false)
{
    const QByteArray inicio = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                                         "<Document><name>Rota</name>")
                              + (pasta ? "<Folder><name>Rota longa</name>" : "")
                              + "<Placemark><name>Linha</name><LineString><tessellate>1</tessellate><coordinates>\n";
    const QByteArray fim = QByteArray("</coordinates></LineString></Placemark>") + (pasta ? "</Folder>" : "")
                           + "</Document></kml>\n";
    const qint64 limite = arquivoEscolhido::de(arquivoEscolhido::tipo::rotaKml).maximo;
    QByteArray k = inicio;
    k.reserve(int(limite));
    for (int i = 0; i < pontos && k.size() + largura + fim.size() <= limite; ++i) {
        const QByteArray tupla = QByteArray::number(-46.6 + i * 1e-6, 'f', 6) + ","
                                 + QByteArray::number(-23.5 - i * 1e-6, 'f', 6) + ",0\n";
        k += QByteArray(qMax(0, largura - tupla.size()), ' ') + tupla;
    }
    return k + fim;
}
