#pragma once
// What sets one terminal family's alert form apart, as one row: its family (type and request
// codes, core/familiaalerta.h), title, catalogue mask, the type letters its condition and
// action rows offer, the codes they never (or only) offer, the grammar of its strings, the
// smallest action values and the limits of an alert. frmCadEventoBase runs every form from its
// row; a form that needs more overrides the base's hooks.
#include <QVector>
#include <cstdint>

#include "ui/alerts/textoalerta.h"

struct politicaAlerta {
    // The action entry "Todos os sensores" (code 0): none, translated, or as written.
    enum class todos { nenhum, traduzido, literal };

    const char* nomeClasse;  // also the translation context of `titulo`
    const char* titulo;
    uint8_t tipo;            // the family's equipment type
    uint8_t mascara;         // catalogue entries sharing a bit with it are offered
    // Condition letters in order. Unless `catalogoFixo`: 'r' only while a central area is
    // stored, 'p' while an embarkable point is, 'M' the TD40 and TMCD message entries (each
    // while at least two messages of its keyboard are stored).
    const char* letrasCondicao;
    const char* letrasAcao;   // after "Nenhuma" (and "Todos os sensores")
    todos todosSensores;
    QVector<int> excluidasCondicao;
    QVector<int> excluidasAcao;
    QVector<textoAlerta::minimo> minimos;
    int maxCondicoes;         // 0: no row limit, the condition string stays under 512 instead
    int maxAcoes;             // 0: none; past it the user adds no row, a save is refused
    const char* rotuloDentro; // the label over the vehicles with the alert
    bool catalogoFixo = false;            // every letter read every time
    QVector<int> permitidasCondicao = {};  // when not empty, the only codes offered
    QVector<int> permitidasAcao = {};
    bool esconderVeiculosAdministrador = true;  // an administrator login sees no vehicle panel
    bool espera = false;      // after an association: reload and wait in the wait box
    textoAlerta::gramatica gramatica = textoAlerta::gramatica::classica;
    bool ordenarCondicoes = false;        // condition entries sorted by their text
    int condicaoUnica = 0;    // a code offered only while the alert has one condition row
};
