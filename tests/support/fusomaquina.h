#pragma once
// The machine's zone (TZ) for the life of one object, given back after it: a test puts the
// machine where daylight saving skips or repeats the hour it reads.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class fusoMaquina
{
public:
    explicit fusoMaquina(const QByteArray& tz) : m_antes(qgetenv("TZ")), m_havia(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~fusoMaquina()
    {
        if (m_havia)
            qputenv("TZ", m_antes);
        else
            qunsetenv("TZ");
        tzset();
    }
    fusoMaquina(const fusoMaquina&) = delete;
    fusoMaquina& operator=(const fusoMaquina&) = delete;

private:
    QByteArray m_antes;
    bool m_havia;
};
