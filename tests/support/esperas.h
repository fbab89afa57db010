#pragma once
// Bound of every wait for a condition in the tests: the one place it is set. A condition that
// comes is met at once; the bound only decides how long a loaded machine may take to get
// there: a sanitizer build with the suite run sixteen programs at a time beside busy loops on
// every core (one program took 33 s for a wait a quiet machine does in 2). It also bounds
// the simulator's frame waits (simServidor::esperarQuadro without a bound). Waits for nothing
// to come (a silence) are not bounds and keep their short windows.
// Included into every test program by the build, after Qt Test's own definitions.
#include <QtTest/qtestcase.h>
#include <QtTest/qtestsystem.h>

constexpr int kEspera = 120000;

#if __has_include("simservidor.h")
#include "simservidor.h"
// Set in each program that includes this, before its main runs.
[[maybe_unused]] static const bool kEsperaNoSimulador = (simServidor::definirEsperaPadrao(kEspera), true);
#endif

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kEspera)
#define QTRY_VERIFY2(expr, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((expr), (mensagem), kEspera)
#define QTRY_COMPARE(expr, esperado) QTRY_COMPARE_WITH_TIMEOUT((expr), (esperado), kEspera)
