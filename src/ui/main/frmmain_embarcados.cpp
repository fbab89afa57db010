// What the vehicles' terminals carry on board: the TMS3 keyboard layouts the service sends are
// mirrored into the store, whoever asked, so alert rows offer them; the AVD actions on board
// of a vehicle the grid asked about fill their report.
#include "core/cliconf.h"
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

// The vehicle is the one the grid asked about, not the row current when the answer comes.
void frmMain::getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t ticket, const QList<QStringList>& lstAcaoEmbarcada,
                                                  char embarqueStatus, const QString& dtEmbStatus)
{
    const stComando c = conf->getComando(ticket);
    if (!monitor || c.solicitante != monitor)
        return;
    janRelatorioAcaoEmbarcadaAvd->setVeioid(c.dados.toUInt());
    janRelatorioAcaoEmbarcadaAvd->setAcoesEmbarcadas(lstAcaoEmbarcada);
    janRelatorioAcaoEmbarcadaAvd->setStatusEmbarque(embarqueStatus, dtEmbStatus);
    janRelatorioAcaoEmbarcadaAvd->show();
}

void frmMain::getLayoutTMS3Ok(uint16_t, const QList<uint32_t>& acemoids, const QStringList& acemnomes,
                              const QStringList& acemlogins)
{
    conf->openSqliteTransaction();
    conf->apagarLayoutMacroTMS3();
    for (int i = 0; i < acemoids.size(); ++i)
        conf->inserirLayoutMacroTMS3(static_cast<int32_t>(acemoids.at(i)), acemnomes.value(i),
                                     acemlogins.value(i));
    conf->commitSqliteTransaction();
}

// The keys of the layout named by the first row replace that layout's keys; an answer
// without keys names no layout and changes nothing.
void frmMain::getDetalhesLayoutTMS3Ok(uint16_t, const QStringList& ltmdltmsoid, const QStringList& lstTecla,
                                      const QStringList& lstMacro, const QStringList& lstTextoMacros)
{
    if (ltmdltmsoid.isEmpty())
        return;
    conf->openSqliteTransaction();
    conf->apagarDetalheMacroTMS3(ltmdltmsoid.first().toInt());
    for (int i = 0; i < lstTecla.size(); ++i)
        conf->inserirDetalheMacroTMS3(ltmdltmsoid.value(i).toInt(), lstTecla.at(i).toInt(),
                                      lstMacro.value(i).toInt(), lstTextoMacros.value(i));
    conf->commitSqliteTransaction();
}
