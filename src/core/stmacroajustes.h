#pragma once
// One journey macro of a driver's timekeeping.
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct stMacroAjustes {
    int32_t origem = 0;
    int32_t idMacro = 0;
    QString tipo;
    int32_t tipo_tempo_direcao = 0;
    QDateTime data_macro;
    int32_t veiculo = 0;
    int32_t justificativa = 0;
    QString placa;
};
Q_DECLARE_METATYPE(stMacroAjustes)
