#pragma once
// Bound of every wait for a condition in the tests. A condition that comes is met at once;
// the bound only decides how long a loaded machine or a sanitizer build may take to get
// there, so it is well above the 5 s Qt gives QTRY_* and QSignalSpy::wait by default.
// Included into every test program by the build, after Qt Test's own definitions.
#include <QtTest/qtestcase.h>
#include <QtTest/qtestsystem.h>

constexpr int kEspera = 20000;

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kEspera)
#define QTRY_VERIFY2(expr, mensagem) QTRY_VERIFY2_WITH_TIMEOUT((expr), (mensagem), kEspera)
#define QTRY_COMPARE(expr, esperado) QTRY_COMPARE_WITH_TIMEOUT((expr), (esperado), kEspera)
