#pragma once
// Shared by the benchmarks: the online areas window wired to a connection as the main window
// wires it (its loads, its saves and their answers).
#include <QObject>

#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "ui/areas/frmcadareaonline.h"

inline void ligarAreasOnline(FrmCadAreaOnline& o, tcpClient* t, comandos* cmds)
{
    QObject::connect(&o, &FrmCadAreaOnline::getAreasAvd, t, &tcpClient::getAreasAvd);
    QObject::connect(&o, &FrmCadAreaOnline::getAreas, t, &tcpClient::getAreas);
    QObject::connect(&o, &FrmCadAreaOnline::getAreaCircular, t, &tcpClient::getAreaCircular);
    QObject::connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaCircular, t, &tcpClient::inserirAtualizarAreaCircular);
    QObject::connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaAvd, t, &tcpClient::inserirAtualizarAreaAvd);
    QObject::connect(&o, &FrmCadAreaOnline::inserirAtualizarAreaComDescricao, t,
                     &tcpClient::inserirAtualizarAreaComDescricao);
    QObject::connect(cmds, &comandos::getAreasAvdOk, &o, &FrmCadAreaOnline::getAreasAvdOk);
    QObject::connect(cmds, &comandos::getAreasOk, &o, &FrmCadAreaOnline::getAreasOk);
    QObject::connect(cmds, &comandos::getAreaCircularOk, &o, &FrmCadAreaOnline::getAreaCircularOk);
}
