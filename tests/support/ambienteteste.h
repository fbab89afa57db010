#pragma once
// Test set-up shared by every test program: a private settings folder and the resources.
#include <QString>
#include <QtGlobal>

namespace ambienteTeste {
// The machine zone (TZ) this program chose to run in, far from the service's; empty when TZ was
// given from outside.
QString fusoEscolhido();
// Points XDG_CONFIG_HOME at a fresh temporary folder for this process, once; returns it.
QString preparar();
// Settings, written afresh, that point the next main window at the simulator on this port.
void apontarPara(quint16 porta);
// The nelvi executable built beside the tests.
QString executavel();
// The nelvi-sim executable built beside them.
QString simulador();
}
