#include "ui/alerts/frmcadevento.h"

#include "core/cliconf.h"
#include "ui/common/referenciaguardada.h"

const politicaAlerta& frmCadEvento::politicaClassica()
{
    static const politicaAlerta p{
        "frmCadEvento",
        QT_TRANSLATE_NOOP("frmCadEvento", "Cadastro de Alertas"),
        1,
        1,
        "ESO<IcrpM",
        "ESAyT",
        politicaAlerta::todos::traduzido,
        {219},
        {517, 219, 529},
        {{515, 120,
          QT_TRANSLATE_NOOP("frmCadEvento", "O valor mínimo é de 120 segundos (2 minutos) para a "
                                            "ação Tempo de Envio de Posições")},
         {528, 5,
          QT_TRANSLATE_NOOP("frmCadEvento", "O valor mínimo é de 5 minutos para ação Intervalo "
                                            "de Posições Satelital")}},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEvento", "Veí­culos com o alerta:"),
    };
    return p;
}

frmCadEvento::frmCadEvento(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaClassica())
{
}

// The keyboard messages are the hub's to store; the other lists are stored by whoever asks.
// Each is a catalogue the rows offer or name: the form does not fail for want of one.
void frmCadEvento::pedirCatalogos()
{
    pedirCatalogo(referenciaGuardada::naoCarregada(79), [this] {
        emit getMensagensTD40(conf);
        emit getMensagensTMCD(conf);
    });
    pedirCatalogo(referenciaGuardada::naoCarregada(410), [this] { emit getAreas(this); });
    pedirCatalogo(referenciaGuardada::naoCarregada(41), [this] { emit getPontosReferencia(this); });
    pedirCatalogo(referenciaGuardada::naoCarregada(129),
                  [this] { emit getGrupoComando(this, conf->getGrupoComandoUltimo()); });
    pedirCatalogo(referenciaGuardada::naoCarregada(88), [this] { emit getAcaoEmbarcada(this); });
}
