// The simulated service's areas: one line each.
#include "simmapa.h"
#include "simmodulo.h"

std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor)
{
    std::vector<std::unique_ptr<simModulo>> modulos;
    modulos.push_back(std::make_unique<simMapa>(servidor));
    return modulos;
}
