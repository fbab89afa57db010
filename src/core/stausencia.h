#pragma once
// One absence of one driver, as the service lists it.
#include <QDate>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct stAusencia {
    int32_t id = 0;
    QString justificativa;
    QDate dtInicial;
    QDate dtFinal;
};
Q_DECLARE_METATYPE(stAusencia)
