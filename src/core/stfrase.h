#pragma once
// One custom phrase of the spoken route guide.
#include <QMetaType>
#include <QString>
#include <cstdint>

struct stFrase {
    int32_t id = 0;
    QString situacao;  // "A" active, "I" inactive, "P" predefined audio
    QString titulo;
    QString frase;
};
Q_DECLARE_METATYPE(stFrase)
