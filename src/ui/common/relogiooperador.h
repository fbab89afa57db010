#pragma once
// "Today" and "now" as every window that fills a date, a time of day or a period starts them:
// one clock, the service's calendar, in which each of those values is read when it goes out as
// the field shows it. Never the machine's: a machine in another zone may be a day ahead or behind.
// A date-time that a window converts to the service's zone as it sends (an instant shown in the
// operator's zone) starts from cliConf::dataHoraAtual instead: the same instant.
#include <QDate>
#include <QDateTime>
#include <QTime>

class relogioOperador
{
public:
    // The fields of now, untagged: a date-time field set from it shows them as they are.
    static QDateTime agora();
    static QDate hoje();
    static QTime horaAtual();
};
