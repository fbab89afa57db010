#include "ui/alerts/frmcadevento.h"

#include "core/cliconf.h"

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
    pedirCatalogo(tr("Mensagens de teclado não carregadas"), [this] {
        emit getMensagensTD40(conf);
        emit getMensagensTMCD(conf);
    });
    pedirCatalogo(tr("Áreas não carregadas"), [this] { emit getAreas(this); });
    pedirCatalogo(tr("Pontos de referência não carregados"), [this] { emit getPontosReferencia(this); });
    pedirCatalogo(tr("Grupos de comandos não carregados"),
                  [this] { emit getGrupoComando(this, conf->getGrupoComandoUltimo()); });
    pedirCatalogo(tr("Ações embarcadas não carregadas"), [this] { emit getAcaoEmbarcada(this); });
}
