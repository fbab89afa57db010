/*
 * Hands the base form a row of fixed code lists and loads catalogues those rows need.
 * pedirCatalogos starts a chain: the layouts are asked for in this form's name, and their answer,
 * matched by ticket in getLayoutTMS3Ok, sets off one key request per layout.
 */
#include "ui/alerts/frmcadeventotavrincaminhoneiro.h"

#include "core/cliconf.h"
#include "ui/common/referenciaguardada.h"

// Every letter read every time; only the codes of the line are offered. An administrator
// login keeps the vehicle panel.
const politicaAlerta& frmCadEventoTavrinCaminhoneiro::politicaTavrinCaminhoneiro()
{
    // The two long lists are the allowed codes, conditions first; the exclusion lists stay empty.
    static const politicaAlerta p{
        "frmCadEventoTavrinCaminhoneiro",
        QT_TRANSLATE_NOOP("frmCadEventoTavrinCaminhoneiro", "Cadastro de Alertas Tavrin Caminhoneiro"),
        10,
        3,
        "ESO<crM",
        "ESOA",
        politicaAlerta::todos::literal,
        {},
        {},
        {},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEventoTavrinCaminhoneiro", "Veí­culos com o alerta:"),
        true,
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537,
         651, 654, 673, 1000, 1001},
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 535},
        false,
        false,
    };
    return p;
}

frmCadEventoTavrinCaminhoneiro::frmCadEventoTavrinCaminhoneiro(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaTavrinCaminhoneiro())
{
}

// The TD50 messages are the hub's to store. Both are catalogues the rows offer.
void frmCadEventoTavrinCaminhoneiro::pedirCatalogos()
{
    pedirCatalogo(referenciaGuardada::naoCarregada(153), [this] { emit getMensagensTD50(conf); });
    pedirCatalogo(referenciaGuardada::naoCarregada(353), [this] { emit getLayoutTMS3(this); });
}

void frmCadEventoTavrinCaminhoneiro::getLayoutTMS3Ok(uint16_t ticket, const QList<uint32_t>& acemoids,
                                                     const QStringList& acemnomes, const QStringList&)
{
    // The ticket leads back to the requester; an answer meant for another one is dropped here.
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The lambda holds references to the slot's arguments, so it has to run before this slot
    // returns. A missing name goes out as an empty string.
    pedirCatalogo(referenciaGuardada::naoCarregada(354), [&] {
        for (int i = 0; i < acemoids.size(); ++i)
            emit getDetalhesLayoutTMS3(this, acemoids.at(i), acemnomes.value(i));
    });
}
