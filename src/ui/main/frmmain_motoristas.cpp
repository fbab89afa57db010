// The main window's windows built per use: moving drivers between driver groups, and the
// filters of timekeeping maintenance and of absences.
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "ui/drivers/frmassociarmotoristasgrupos.h"
#include "ui/drivingtime/frmfiltroajustetempodirecao.h"
#include "ui/drivingtime/frmfiltrocadausencia.h"
#include "ui/main/frmmain.h"

int frmMain::abrirJanelaAssociarMotoristas()
{
    frmassociarmotoristasgrupos janela(this, conf);
    using j = frmassociarmotoristasgrupos;
    connect(&janela, &j::getDadosMotoristas, tcpClientPrincipal, &tcpClient::getDadosMotoristas);
    connect(&janela, &j::setGrupoMotorista, tcpClientPrincipal, &tcpClient::setGrupoMotorista);
    connect(&janela, &j::getGrupoMotoristas, tcpClientPrincipal, &tcpClient::getGrupoMotoristas);
    connect(&janela, &j::getListaMotoristas, tcpClientPrincipal, &tcpClient::getListaMotoristas);
    connect(comandosServidor, &comandos::getDadosMotoristasOk, &janela, &j::getDadosMotoristasOk);
    connect(comandosServidor, &comandos::setGrupoMotoristaOk, &janela, &j::setGrupoMotoristaOk);
    connect(comandosServidor, &comandos::getListaMotoristasOk, &janela, &j::getListaMotoristasOk);
    connect(comandosServidor, &comandos::grupoMotoristaOk, &janela, &j::grupoMotoristaOk);
    return janela.exec();
}

// A filter whose lists could not be loaded has told the operator already.
void frmMain::abrirManutecaoPonto()
{
    frmFiltroAjusteTempoDirecao filtro(this, conf);
    if (filtro.pronto())
        filtro.exec();
}

void frmMain::abrirFiltroCadAusencia()
{
    frmFiltroCadAusencia filtro(this, conf);
    filtro.exec();
}
