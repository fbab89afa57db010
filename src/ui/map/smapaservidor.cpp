/*
 * Builds a picture source and lets it take over another source's geometry.
 */
#include "ui/map/smapaservidor.h"

#include "base/sdebug.h"

sMapaServidor::sMapaServidor(const QString& host, int codigoFormato, int tipo) : tipo(tipo), host(host)
{
    SLOG(LOG_ES, " > Criando objeto");
    SLOG(LOG_ES, "host=%s", host.toLatin1().constData());
    static const char* const kFormatos[] = {"GIF", "PNG", "JPG"};
    formato = QString::fromLatin1(codigoFormato >= 0 && codigoFormato < 3 ? kFormatos[codigoFormato] : "PNG");
}

// Leaves `tipo`, `formato` and `host` alone: only the view moves, and this source keeps its own
// address and format.
void sMapaServidor::copiarGeometria(const sMapaServidor& outro)
{
    longitude = outro.longitude;
    latitude = outro.latitude;
    zoom = outro.zoom;
    largura = outro.largura;
    altura = outro.altura;
}
