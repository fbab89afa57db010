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

    // By date-time (a null one first), then by type id; equal in both means equivalent.
    bool operator<(stMacroAjustes b) const
    {
        if (data_macro.isNull() != b.data_macro.isNull())
            return data_macro.isNull();
        if (data_macro != b.data_macro)
            return data_macro < b.data_macro;
        return tipo_tempo_direcao < b.tipo_tempo_direcao;
    }
};
Q_DECLARE_METATYPE(stMacroAjustes)
