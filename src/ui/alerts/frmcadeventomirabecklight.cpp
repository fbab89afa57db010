/*
 * Supplies the fixed policy row that turns the shared alert form into the Mirabeck Light one; the
 * constructor only hands it to the base.
 */
#include "ui/alerts/frmcadeventomirabecklight.h"

// Every letter read every time; only the codes of the line are offered.
const politicaAlerta& frmCadEventoMirabeckLight::politicaMirabeckLight()
{
    // Static because the base holds its policy by reference, so the row must outlive every form.
    // Values match fields by position, so the empty lists and zeros must stay.
    static const politicaAlerta p{
        "frmCadEventoMirabeckLight",
        QT_TRANSLATE_NOOP("frmCadEventoMirabeckLight", "Cadastro de Alertas Mirabeck Light"),
        9,
        3,
        "ESO<crM",
        "ESOA",
        politicaAlerta::todos::literal,
        {},
        {},
        {},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEventoMirabeckLight", "Veí­culos com o alerta:"),
        true,
        {221, 231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 1000, 1001},
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 528, 529, 535},
        true,
        false,
    };
    return p;
}

frmCadEventoMirabeckLight::frmCadEventoMirabeckLight(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaMirabeckLight())
{
}
