/*
 * Builds the text of a KML network link from a port, a path and an interval, and hands it as UTF-8
 * to arquivoPrivado to be written in its substituir mode.
 */
#include "ui/map/arquivolinkkml.h"

#include <QTime>

#include "base/textoxml.h"
#include "platform/arquivoprivado.h"

QString arquivoLinkKml::texto(uint16_t porta, const QString& caminho, uint32_t segundos)
{
    // The address is filled in before the pieces are joined and the path goes in last, so a
    // percent sign in the path can't be taken for a place marker.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                          "<NetworkLink>\n"
                          "<name>Posição dos veí\u00ADculos</name>\n"
                          "<refreshVisibility>0</refreshVisibility>\n"
                          "<flyToView>0</flyToView>\n"
                          "<Link>\n")
           + QStringLiteral("<href>http://127.0.0.1:%1%2</href>\n").arg(porta).arg(textoXml::escapar(caminho))
           + QStringLiteral("<refreshMode>onInterval</refreshMode>\n"
                            "<refreshInterval>%1</refreshInterval>\n"
                            "<viewRefreshMode>never</viewRefreshMode>\n"
                            "</Link>\n"
                            "</NetworkLink>\n"
                            "</kml>\n")
                 .arg(segundos);
}

uint32_t arquivoLinkKml::segundos(const QTime& tempo)
{
    // An invalid QTime gives -1 for each part, which would wrap to a huge unsigned number.
    if (!tempo.isValid())
        return 0;
    // Milliseconds are dropped: 00:02:30 gives 150.
    return uint32_t(tempo.hour() * 3600 + tempo.minute() * 60 + tempo.second());
}

bool arquivoLinkKml::gravar(const QString& arquivo, uint16_t porta, const QString& caminho,
                            uint32_t segundos, QString* erro)
{
    return arquivoPrivado::gravar(arquivo, texto(porta, caminho, segundos).toUtf8(),
                                  arquivoPrivado::modo::substituir, erro);
}
