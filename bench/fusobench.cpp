// Every benchmark starts as the program does, so their figures are the program's: the
// process's zone fixed before main(), and the operator's input told from work going on by
// itself once the application exists.
#include <QCoreApplication>

#include "platform/entradaoperador.h"
#include "platform/fusoprocesso.h"

namespace {
const bool fixado = (fixarFusoDoProcesso(), true);

void comoNoInicioDoPrograma() { entradaOperador::instalar(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(comoNoInicioDoPrograma)
