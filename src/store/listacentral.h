#pragma once
// The central's lists that are read in slices (cliConf::getListaDepois, leitorListaCentral): each
// in the order of its whole read.
enum class listaCentral {
    areas,             // getAreas's columns, by upper-case name
    pontosReferencia,  // getPontosReferenciaEmb's columns, by name
    rotas,             // getRotas's columns, by upper-case name
    areasAvd,          // getAreasAvd's columns, by upper-case name
    areasCirculares,   // getAreasCircular's columns, by upper-case name
    // getRelatorioPosicoes's rows by row id, its header first (row id 0); the key is unused
    relatorioPosicoes,
};
