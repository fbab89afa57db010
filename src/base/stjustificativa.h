#pragma once
// One absence type or timekeeping justification: an id and its name.
#include <QMetaType>
#include <QString>
#include <cstdint>

struct stJustificativa {
    int32_t id = 0;
    QString nome;
};
Q_DECLARE_METATYPE(stJustificativa)
