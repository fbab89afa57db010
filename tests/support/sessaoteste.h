#pragma once
// A session hub with a fresh store and a presenter that records every box.
#include <QStringList>

#include "apresentadorgravador.h"
#include "core/cliconf.h"

struct sessaoTeste {
    cliConf conf;
    apresentadorGravador* caixas;
    sessaoTeste();
    QStringList titulos() const;
};
