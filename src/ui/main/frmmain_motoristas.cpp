// The main window's window for moving drivers between driver groups: a new one per use.
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "ui/drivers/frmassociarmotoristasgrupos.h"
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
    return janela.exec();
}
