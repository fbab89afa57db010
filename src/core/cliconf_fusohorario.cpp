// The session hub's time-zone conversions.
#include "core/cliconf.h"
#include "core/fusohorario.h"

QString cliConf::deHorarioServidor(const QString& texto, const QString& formato)
{
    static const QTimeZone servidor(QByteArrayLiteral("America/Sao_Paulo"));
    return converterFusoHorario(texto, formato, servidor, getTimeZone());
}
