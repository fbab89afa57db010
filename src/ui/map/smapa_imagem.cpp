// The map's picture: asked for on a temporary connection of the map's own, received with the
// city and state it shows, and the choice of its source.
#include <QLabel>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "ui/map/graphicsscenemapa.h"
#include "ui/map/smapa.h"
#include "ui/map/smapaservidor.h"

namespace {
constexpr uint16_t kComandoImagem = 386;
}  // namespace

void sMapa::getMapaImagem()
{
    mostrarMensagem(tr("Solicitando mapa..."), 0);
    const int32_t tipo = conf->getTipoServidorMapa();
    if (tipo == 1 || tipo == 2) {
        downloadFile();
        return;
    }
    emit report(this);
}

void sMapa::downloadFile()
{
    SLOG(LOG_ES, "downloadFile()");
}

void sMapa::reportOk(uint16_t ticket, tcpClient* tcpcTemp)
{
    SLOG(LOG_ES, "reportOk()");
    if (conf->getComando(ticket).solicitante != this || !tcpcTemp)
        return;
    SLOG(LOG_ES, "continuando");
    const sMapaServidor& s = *servidorAtual;
    tcpcTemp->getMapaImagem(this, s.latitude, s.longitude, s.zoom, s.largura, s.altura);
}

void sMapa::getMapaImagemOk(uint16_t ticket, const QString& cidade, const QString& uf, const QPixmap& pixImg)
{
    SLOG(LOG_ES, "getMapaImagemOk()");
    if (conf->getComando(ticket).solicitante != this)
        return;
    SLOG(LOG_ES, "continuando");
    lblCidadeUf->setText(cidade.left(48) + QLatin1Char('-') + uf.left(16));
    imagem = pixImg;
    // The new picture and the items at their new places appear together.
    setUpdatesEnabled(false);
    cena->setBackgroundBrush(QBrush(imagem));
    setUpdatesEnabled(true);
    mostrarMensagem(tr("Imagem recebida."), 2000);
}

// The picture stays as it was; the status line no longer says it is on its way.
void sMapa::pedidoRecusado(uint16_t comando, uint16_t ticket)
{
    if (comando == kComandoImagem && conf->getComando(ticket).solicitante == this)
        mostrarMensagem(tr("Imagem do mapa não carregada."), 0);
}

void sMapa::configServMapa()
{
    SLOG(LOG_ES, "configServMapa()");
    const int32_t tipo = conf->getTipoServidorMapa();
    sMapaServidor* novo = servidorServico.get();
    if (tipo == 1 && (conf->classe_local & 1)) {
        novo = servidorMapServer.get();
        novo->setHost(conf->getMapaMapServerEnd() + QStringLiteral(":8080"));
    } else if (tipo == 2 && (conf->classe_local & 2)) {
        novo = servidorGeoportal.get();
        novo->setHost(conf->getMapaGeoportalEnd());
    } else {
        conf->setTipoServidorMapa(0);
    }
    if (novo != servidorAtual)
        novo->copiarGeometria(*servidorAtual);
    servidorAtual = novo;
}
