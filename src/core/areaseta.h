#pragma once
// One road-direction arrow of a route-guide area, in the order the service sends its values.
// The client shows and edits the speeds, the wait and the message; the rest goes back as it came.
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct areaSeta {
    uint32_t id = 0;
    QString sentido;  // "E" entry, "S" exit; at most 3 characters
    uint32_t idSeta = 0;
    double angulo = 0;
    uint32_t velocidadeSeco = 0;
    uint32_t velocidadeChuva = 0;
    uint32_t tempoEspera = 0;
    uint32_t idAudio = 0;  // 0: none; above 10000 a custom phrase
    uint32_t auxiliar1 = 0;
    uint8_t auxiliar2 = 0;
    double auxiliar3 = 0, auxiliar4 = 0, auxiliar5 = 0, auxiliar6 = 0;

    bool entrada() const { return sentido.startsWith(QLatin1Char('E')); }
    bool saida() const { return sentido.startsWith(QLatin1Char('S')); }
};

Q_DECLARE_METATYPE(areaSeta)
