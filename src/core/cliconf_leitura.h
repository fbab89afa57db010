#pragma once
// Shared by the session hub's sources only: one store read whose failure is shown in a
// critical box titled "Erro"; `semBd` when there is no store.
#include "core/cliconf.h"
#include "store/dados.h"

#define LER_BD(semBd, chamada)                                                              \
    if (!m_dados)                                                                          \
        return semBd;                                                                      \
    auto r = m_dados->chamada;                                                             \
    mostrarErroBd(QT_TRANSLATE_NOOP("cliConf", "Erro"));                                   \
    return r;
