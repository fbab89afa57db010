#pragma once
// Test set-up shared by every test program: a private settings folder and the resources.
#include <QString>

namespace ambienteTeste {
// Points XDG_CONFIG_HOME at a fresh temporary folder for this process; returns it.
QString preparar();
// The nelvi executable built beside the tests.
QString executavel();
}
