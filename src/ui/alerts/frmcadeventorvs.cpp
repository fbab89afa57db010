/*
 * Describes the RVS/LMU-800 form as one policy row, built on first use and passed to the base
 * constructor.
 */
#include "ui/alerts/frmcadeventorvs.h"

// Points before areas; no keyboard messages.
const politicaAlerta& frmCadEventoRvs::politicaRvs()
{
    // Filled by position: the two 3s are maxCondicoes and maxAcoes, and the final true turns on
    // espera.
    static const politicaAlerta p{
        "frmCadEventoRvs",
        QT_TRANSLATE_NOOP("frmCadEventoRvs", "Cadastro de Alertas RVS/LMU-800"),
        4,
        4,
        "ESO<Icpr",
        "ESA",
        politicaAlerta::todos::traduzido,
        {219},
        {517, 219},
        {},
        3,
        3,
        QT_TRANSLATE_NOOP("frmCadEventoRvs", "Veículos com o alerta:"),
        false,
        {},
        {},
        true,
        true,
    };
    return p;
}

frmCadEventoRvs::frmCadEventoRvs(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaRvs())
{
}
