/*
 * Converts between whole minutes and their text: 125 gives "02:05", while "2:90" is accepted and
 * reads as 210.
 */
#include "ui/drivingtime/duracaojornada.h"

#include <QStringList>

QString duracaoJornada::texto(int minutos)
{
    return QString::asprintf("%02d:%02d", minutos / 60, minutos % 60);
}

int duracaoJornada::minutos(const QString& texto)
{
    const QStringList partes = texto.split(QLatin1Char(':'));
    const int horas = partes.value(0).trimmed().toInt();
    const int resto = partes.value(1).trimmed().toInt();
    return horas * 60 + resto;
}
