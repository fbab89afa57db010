#pragma once
// Shared by the benchmarks: stored areas in the simulator, and the online areas window wired
// to a connection as the main window wires it (its loads, its saves and their answers).
#include <QObject>

#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simgeografia.h"
#include "ui/areas/frmcadareaonline.h"

// Stored areas of each kind in the simulator for the import checks to look names up in.
inline void areasArmazenadasSim(simGeografia& g, int n)
{
    for (int i = 0; i < n; ++i) {
        const double d = i * 0.0001;
        g.listaAreas << simAreaPoligono{uint32_t(100000 + i), QStringLiteral("Poligono %1").arg(i), QString(),
                                        QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"), i % 7 == 0,
                                        uint32_t(i % 2)};
        g.areasAvd << simAreaAvd{uint32_t(200000 + i), QStringLiteral("Retangulo %1").arg(i), QString(), -23 - d,
                                 -46 - d, -23.01 - d, -46.01 - d, false, uint32_t(i % 2)};
        g.areasCirculares << simAreaCircular{uint32_t(300000 + i), QStringLiteral("Circulo %1").arg(i), QString(),
                                             -22 - d, -45 - d, double(100 + i % 500), false, uint32_t(i % 2)};
    }
}

// The online areas window wired to the connection `t` and the dispatcher `cmds`.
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

// Counts in `aceitos` the area saves the service accepts (each kind's save command) while `o` lives.
inline void contarSalvasAceitas(FrmCadAreaOnline& o, comandos* cmds, int& aceitos)
{
    QObject::connect(cmds, &comandos::comandoAceito, &o, [&aceitos](uint16_t codigo, uint16_t) {
        if (codigo == 416 || codigo == 417 || codigo == 191)
            ++aceitos;
    });
}
