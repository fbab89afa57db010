// The simulated service's areas: one line each.
#include "simmodulo.h"

std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor)
{
    std::vector<std::unique_ptr<simModulo>> modulos;
    (void)servidor;
    return modulos;
}
