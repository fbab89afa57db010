#pragma once
// What sets one terminal family's alert form apart, as one row: its family (type and request
// codes, core/familiaalerta.h), title, catalogue mask, the type letters its condition and
// action rows offer, the codes they never offer, the smallest action values and the limits of
// an alert. frmCadEventoBase runs every form from its row; a form that needs more overrides
// the base's hooks.
#include <QVector>
#include <cstdint>

#include "ui/alerts/textoalerta.h"

struct politicaAlerta {
    const char* nomeClasse;  // also the translation context of `titulo`
    const char* titulo;
    uint8_t tipo;            // the family's equipment type
    uint8_t mascara;         // catalogue entries sharing a bit with it are offered
    // Condition letters in order: 'r' only while a central area is stored, 'p' while an
    // embarkable point is; 'M' the TD40 and TMCD message entries (each while at least two
    // messages of its keyboard are stored).
    const char* letrasCondicao;
    const char* letrasAcao;   // after "Nenhuma" (and "Todos os sensores")
    bool todosSensores;       // the action entry "Todos os sensores" (code 0)
    QVector<int> excluidasCondicao;
    QVector<int> excluidasAcao;
    QVector<textoAlerta::minimo> minimos;
    int maxCondicoes;         // 0: no row limit, the condition string stays under 512 instead
    int maxAcoes;             // 0: none
    const char* rotuloDentro; // the label over the vehicles with the alert
};
