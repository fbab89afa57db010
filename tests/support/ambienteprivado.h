#pragma once
// Each test program keeps its settings in a folder of its own, made afresh before its main
// runs: programs run side by side never read each other's simulator port, and no run touches
// the user's own settings. Included into every test program by the build.
#include "ambienteteste.h"

[[maybe_unused]] static const bool kAmbientePrivado = (ambienteTeste::preparar(), true);
