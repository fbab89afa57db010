#pragma once
// The central's lists that are read in slices (cliConf::getListaDepois, leitorListaCentral): each
// in the order of its whole read.
enum class listaCentral {
    areas,             // getAreas's columns, by upper-case name
    pontosReferencia,  // getPontosReferenciaEmb's columns, by name
    rotas,             // getRotas's columns, by upper-case name
    areasAvd,          // getAreasAvd's columns, by upper-case name
    areasCirculares,   // getAreasCircular's columns, by upper-case name
    veiculosProximos,  // getVeiculosProximos's columns, by vehicle id (as that join gives them)
    pontosEmbarcadosAvd,  // getPontosReferenciaEmbarcadosAvd's columns, by row id (not by point)
    nomesAreas,        // id and name of every central area, by upper-case name
    nomesPontos,       // id and name of every reference point, by name
    nomesAreasAvd,     // id and name of every AVD area, by upper-case name
    pontosEmbarcados,  // getPontosReferenciaEmb's rows (embarked points): id on the device, name,
                       // whether it went to one; by point id
    // id, client name and plate of every managing-company vehicle (getLoginVeiculosFora's
    // columns), by upper-case client name then plate: a login's two lists are its parts
    veiculosGerenciadora,
    // getRelatorioPosicoes's rows by row id, its header first (row id 0); the key is unused
    relatorioPosicoes,
    // getPontosRota's rows, highest index first, coordinates as their shortest texts (each
    // reads back to the same double)
    pontosRota,
};
