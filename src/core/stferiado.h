#pragma once
// One holiday of a holiday table. A table itself is only an id and a description.
#include <QDate>
#include <QString>
#include <cstdint>

struct stFeriado {
    int32_t id = 0;  // 0: added in the editor, not yet on the service
    QString nome;
    QDate data;
};
