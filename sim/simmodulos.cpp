// The simulated service's areas: one line each.
#include "simmodulo.h"

std::unique_ptr<simModulo> criarSimConfiguracoes(simServidor& s);

std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor)
{
    std::vector<std::unique_ptr<simModulo>> modulos;
    modulos.push_back(criarSimConfiguracoes(servidor));
    return modulos;
}
