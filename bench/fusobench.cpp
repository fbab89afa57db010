// Every benchmark fixes the process's zone before main(), as the program does at its start,
// so their figures are the program's.
#include "platform/fusoprocesso.h"

namespace {
const bool fixado = (fixarFusoDoProcesso(), true);
}
