#include "ambienteteste.h"

#include <QTemporaryDir>

#include "core/programa.h"

QString ambienteTeste::preparar()
{
    static QTemporaryDir dir;
    static QTemporaryDir runtime;  // made with mode 0700, as Qt wants it
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    registrarRecursos();
    return dir.path();
}

QString ambienteTeste::executavel()
{
    return QStringLiteral(NELVI_BIN);
}
