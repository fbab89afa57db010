// The simulated service's areas: one line each.
#include "simacoes.h"
#include "simservidor.h"
#include "simadministracao.h"
#include "simadmin.h"
#include "simagendamentos.h"
#include "simalertas.h"
#include "simareasonline.h"
#include "simcomandos.h"
#include "simconfiguracoes.h"
#include "simembarcados.h"
#include "simfrases.h"
#include "simgeografia.h"
#include "simimagens.h"
#include "simjornada.h"
#include "simlayoutstd40avl.h"
#include "simlayoutstmcd.h"
#include "simmacrostd50.h"
#include "simmapa.h"
#include "simmodulo.h"
#include "simmotoristas.h"
#include "simponto.h"
#include "simrelatorios.h"
#include "simrotograma.h"
#include "simrotogramasetas.h"
#include "simsequencias.h"
#include "simtms3.h"
#include "simveiculo.h"
#include "simvideo.h"

// The server passed in must already have its fleet ready, because simMotoristas, for one, reads
// srv.frota() in its constructor to seed its data. The modules register their answers while they
// are being built, so the caller has nothing more to do than keep the returned vector.
std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor)
{
    // Holding each module by unique_ptr keeps its address fixed while the vector grows and when it
    // is returned. That matters because simMotoristas hands the server handlers that capture
    // `this`, so the vector has to live as long as requests can arrive.
    std::vector<std::unique_ptr<simModulo>> modulos;
    modulos.push_back(std::make_unique<simMapa>(servidor));
    modulos.push_back(std::make_unique<simAlertas>(servidor));
    modulos.push_back(std::make_unique<simRelatorios>(servidor));
    modulos.push_back(std::make_unique<simConfiguracoes>(servidor));
    modulos.push_back(std::make_unique<simMotoristas>(servidor));
    modulos.push_back(std::make_unique<simComandos>(servidor));
    modulos.push_back(std::make_unique<simJornada>(servidor));
    modulos.push_back(std::make_unique<simMacrosTd50>(servidor));
    modulos.push_back(std::make_unique<simPonto>(servidor));
    modulos.push_back(std::make_unique<simAgendamentos>(servidor));
    modulos.push_back(std::make_unique<simVideo>(servidor));
    modulos.push_back(std::make_unique<simAdmin>(servidor));
    modulos.push_back(std::make_unique<simAdministracao>(servidor));
    modulos.push_back(std::make_unique<simTMS3>(servidor));
    modulos.push_back(std::make_unique<simLayoutsTd40Avl>(servidor));
    modulos.push_back(std::make_unique<simLayoutsTMCD>(servidor));
    modulos.push_back(std::make_unique<simSequencias>(servidor));
    modulos.push_back(std::make_unique<simAcoes>(servidor));
    modulos.push_back(std::make_unique<simJanelaVeiculo>(servidor));
    modulos.push_back(std::make_unique<simGeografia>(servidor));
    modulos.push_back(std::make_unique<simImagens>(servidor));
    modulos.push_back(std::make_unique<simRotograma>(servidor));
    modulos.push_back(std::make_unique<simFrases>(servidor));
    modulos.push_back(std::make_unique<simEmbarcados>(servidor));
    modulos.push_back(std::make_unique<simAreasOnline>(servidor));
    modulos.push_back(std::make_unique<simRotogramaSetas>(servidor));
    return modulos;
}

// Asks the server for the session's user on each call, so the key changes with the login and must
// not be cached by a module.
QString simModulo::chaveConta() const
{
    // The pointer is null before a login. The empty key returned then means that everything
    // daConta() makes without a session shares one entry.
    const simLogin* quem = srv.usuarioSessao();
    return quem ? quem->usuario : QString();
}
