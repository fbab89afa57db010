/*
 * Points an unset TZ at /etc/localtime, then makes the C library load it.
 */
#include "platform/fusoprocesso.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

void fixarFusoDoProcesso()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}
