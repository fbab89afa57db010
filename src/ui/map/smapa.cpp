#include "ui/map/smapa.h"

#include <QAction>

#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/onboard/frmareaavd.h"
#include "ui/onboard/frmcadareaavd.h"

sMapa::sMapa(QWidget* parent, cliConf* conf) : QMainWindow(parent), conf(conf)
{
    setWindowFlags(Qt::Widget);  // a plain widget inside the dock, not a window of its own
    actVisBotDirecao = new QAction(tr("Visualizar botões de direção"), this);
    actVisBotDirecao->setCheckable(true);
    actVisStatusBar = new QAction(tr("Visualizar barra de status"), this);
    actVisStatusBar->setCheckable(true);
    janCadRota = new frmCadRota(this, conf);
    janCadArea = new frmCadArea(this, conf);
    janCadPontoReferencia = new frmCadPontoReferencia(this, conf);
    janPontoReferencia = new frmPontoReferencia(this, conf);
    janLocalizarEndereco = new frmLocalizarEndereco(this, conf);
    janCadAreaAvd = new frmCadAreaAvd(this, conf);
    janAreaAvd = new frmAreaAvd(this, conf);
}
