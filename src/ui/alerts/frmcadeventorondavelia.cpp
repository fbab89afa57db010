/*
 * Builds the one policy row that sets this family apart and hands it to frmCadEventoBase, which
 * runs the form from it.
 */
#include "ui/alerts/frmcadeventorondavelia.h"

// Points before areas; the actions only of letter A, after "Nenhuma".
const politicaAlerta& frmCadEventoRondavelia::politicaRondavelia()
{
    // The values go by position, in politicaAlerta's field order; the two zeros leave condition
    // and action rows uncounted.
    static const politicaAlerta p{
        "frmCadEventoRondavelia",
        QT_TRANSLATE_NOOP("frmCadEventoRondavelia", "Cadastro de Alertas Rondavelia"),
        8,
        4,
        "O<Icpr",
        "A",
        politicaAlerta::todos::nenhum,
        {219, 500},
        {517, 219},
        {},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEventoRondavelia", "Veí­culos com o alerta:"),
        false,
        {},
        {},
        true,
        false,
    };
    return p;
}

frmCadEventoRondavelia::frmCadEventoRondavelia(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaRondavelia())
{
}
