#pragma once
// An alarm player for tests: records the files it was asked to play.
#include <QStringList>

#include "platform/tocadorsom.h"

class tocadorGravador : public tocadorSom
{
public:
    void tocar(const QString& arquivo) override { tocados << arquivo; }
    QStringList tocados;
};
