#include "ambienteteste.h"

#include <QTemporaryDir>

#include "core/programa.h"
#include "platform/configuracoes.h"

QString ambienteTeste::preparar()
{
    // Once per program: every file of a test program asks for it before main.
    static const QString pasta = [] {
        static QTemporaryDir dir;
        static QTemporaryDir runtime;  // made with mode 0700, as Qt wants it
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        registrarRecursos();
        return dir.path();
    }();
    return pasta;
}

QString ambienteTeste::executavel()
{
    return QStringLiteral(NELVI_BIN);
}

QString ambienteTeste::simulador()
{
    return QStringLiteral(NELVI_SIM_BIN);
}

void ambienteTeste::apontarPara(quint16 porta)
{
    auto s = abrirConfiguracoes();
    s->clear();
    s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s->setValue(QStringLiteral("janConfig/porta"), porta);
    s->sync();
}
