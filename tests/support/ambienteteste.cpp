#include "ambienteteste.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdio>
#include <ctime>

#include "core/fusohorario.h"
#include "core/programa.h"
#include "platform/configuracoes.h"
#include "platform/entradaoperador.h"

namespace {
// The machine's zone for the whole program, unless TZ is given: one far from the service's
// (São Paulo, UTC-3 all year) whose date is another than the service's now, and stays so the
// longest. A test or a window that reads the machine's clock where the service's is meant then
// fails at every run, at any hour, not only at night.
QString& escolhido()
{
    static QString z;
    return z;
}

void fusoLongeDoServico()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The offsets come from the zones themselves: the service's is the program's own fusoServico().
    const QDateTime instante = QDateTime::currentDateTimeUtc();
    const qint64 kServico = fusoServico().offsetFromUtc(instante);
    const char* const candidatas[] = {"Pacific/Kiritimati", "Etc/GMT+12"};
    const qint64 agora = instante.toSecsSinceEpoch();
    const auto ateMeiaNoite = [agora](qint64 offset) { return 86400 - (agora + offset) % 86400; };
    const auto dia = [agora](qint64 offset) { return (agora + offset) / 86400; };
    const char* escolhida = candidatas[0];
    qint64 folga = -1;
    for (const char* tz : candidatas) {
        const qint64 offset = QTimeZone(tz).offsetFromUtc(instante);
        if (dia(offset) == dia(kServico))
            continue;
        const qint64 f = qMin(ateMeiaNoite(offset), ateMeiaNoite(kServico));
        if (f > folga) {
            folga = f;
            escolhida = tz;
        }
    }
    escolhido() = QString::fromLatin1(escolhida);
    qputenv("TZ", escolhida);
    tzset();
    std::fprintf(stderr, "machine zone for this run: %s\n", escolhida);
}

// What the program's start does once its application exists, for the test programs that build
// its windows without it: the operator's input told from work going on by itself.
void comoNoInicioDoPrograma() { entradaOperador::instalar(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(comoNoInicioDoPrograma)

QString ambienteTeste::preparar()
{
    // Once per program: every file of a test program asks for it before main.
    static const QString pasta = [] {
        fusoLongeDoServico();
        static QTemporaryDir dir;
        static QTemporaryDir runtime;  // made with mode 0700, as Qt wants it
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        registrarRecursos();
        return dir.path();
    }();
    return pasta;
}

QString ambienteTeste::fusoEscolhido()
{
    preparar();
    return escolhido();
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
