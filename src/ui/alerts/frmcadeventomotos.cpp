/*
 * Supplies the motorcycle line's policy row and passes it to the shared alert form, which does the
 * work.
 */
#include "ui/alerts/frmcadeventomotos.h"

// Points before areas; the actions only of letter A, after "Nenhuma".
const politicaAlerta& frmCadEventoMotos::politicaMotos()
{
    static const politicaAlerta p{
        "frmCadEventoMotos",
        QT_TRANSLATE_NOOP("frmCadEventoMotos", "Cadastro de Alertas Motos"),
        7,
        4,
        "O<Icpr",
        "A",
        politicaAlerta::todos::nenhum,
        {219},
        {517, 219},
        {},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEventoMotos", "Veí­culos com o alerta:"),
        false,
        {},
        {},
        true,
        false,
    };
    return p;
}

// The policy getter can run here, before the base is constructed, because it is static and touches
// no form state.
frmCadEventoMotos::frmCadEventoMotos(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaMotos())
{
}
