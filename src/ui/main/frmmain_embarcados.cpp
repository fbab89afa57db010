// What the vehicles' terminals carry on board: the TMS3 keyboard layouts the service sends are
// mirrored into the store, whoever asked, so alert rows offer them; the AVD actions on board
// of a vehicle the grid asked about fill their report; the TD50 layout of a grid vehicle opens
// its fill-in forms; the TMS3 layout of a vehicle opens its viewer.
#include <QPointer>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "core/stcomando.h"
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/macros/frmenviarformulariotd50.h"
#include "ui/macros/frmlayoutatualtms3.h"
#include "ui/macros/frmlayoutembarcado.h"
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

void frmMain::getLayoutAtualTMS3Ok(uint32_t, const QString& nomeLayout, const QList<uint32_t>& listaIdTecla,
                                   const QList<uint32_t>& listaIdMacro, const QStringList& listaTextoMacro)
{
    QPointer<frmLayoutAtualTMS3> visor = new frmLayoutAtualTMS3(this);
    visor->setLayout(nomeLayout, listaIdTecla, listaIdMacro, listaTextoMacro);
    visor->exec();
    if (visor)
        visor->deleteLater();
}

// A layout without any row is no layout: the pop-up says so. Otherwise the layout window lists
// the keys that open a macro, and the cycle of fill-in forms runs inside this delivery.
void frmMain::getLayoutAtualMacroTd50Ok(uint16_t ticketAtual, uint32_t layavloid, const QString& nome,
                                        const QList<QStringList>& lsttodas, char embStatus,
                                        const QString& embDtStatus)
{
    if (conf->getComando(ticketAtual).solicitante != monitor)
        return;
    const dadosVeiculo vei = conf->getVeiculo(layavloid);
    if (lsttodas.isEmpty()) {
        popups.enfileirarHtml(tr("Layout TD50"),
                              QStringLiteral("Nenhum layout TD50 embarcado no veículo ") + vei.getVeiplaca());
        return;
    }
    frmLayoutEmbarcado* j = janLayoutEmbarcado;
    j->setWindowTitle(vei.getVeiplaca() + QStringLiteral(" - ") + nome);
    j->setWindowFlags(j->windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    j->setTextoLayout(tr("Layout embarcado:") + QLatin1Char(' ') + nome);
    j->setVeiculo(lsttodas, vei);
    j->limparMacros();
    j->setStatusEmbarque(embStatus, embDtStatus);
    QStringList ids;
    for (const QStringList& l : lsttodas) {
        SLOG(LOG_TESTE, " oid=%s\n", SL1(l.value(3)));
        if (l.value(5).toInt() == 0 && !l.value(1).isEmpty()) {
            ids << l.value(3);
            j->adicionarMacro(l.value(8));
        }
    }
    j->setMacros(ids);
    abrirLayoutEmbarcado(lsttodas, vei);
}

void frmMain::abreLayoutEmbarcadoOk(const QList<QStringList>& lsttodas, const dadosVeiculo& vei)
{
    abrirLayoutEmbarcado(lsttodas, vei);
}

// Runs the layout window; an opened key asks the service for its macro.
void frmMain::abrirLayoutEmbarcado(const QList<QStringList>& lsttodas, const dadosVeiculo& vei)
{
    if (janLayoutEmbarcado->exec() != QDialog::Accepted)
        return;
    const uint32_t macro = static_cast<uint32_t>(janLayoutEmbarcado->getMttdoid());
    janEnviarFormularioTD50->setDadosEnvio(macro, lsttodas, vei.getVeioid());
    emit getMacroTd50Atual(this, macro, vei.getVeioid());
}

// The form is run, sent when confirmed, and replaced by a fresh one; the layout window opens
// again either way.
void frmMain::getMacroTd50AtualOk(const dadosMacroTd50& mttd, uint16_t ticket)
{
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    janEnviarFormularioTD50->setMacro(mttd);
    if (janEnviarFormularioTD50->exec() == QDialog::Accepted)
        emit enviarFormularioMacroTd50(this, vei.getVeioid(), mttd.getMttdoid(),
                                       janEnviarFormularioTD50->getOidResposta(),
                                       janEnviarFormularioTD50->criarMensagem());
    const QList<QStringList> linhas = janEnviarFormularioTD50->getListaLayout();
    const uint32_t escolhida = static_cast<uint32_t>(janLayoutEmbarcado->getMttdoid());
    janEnviarFormularioTD50->deleteLater();
    janEnviarFormularioTD50 = new frmEnviarFormularioTD50(this, conf);
    janEnviarFormularioTD50->setDadosEnvio(escolhida, linhas, vei.getVeioid());
    emit abreLayoutEmbarcado(linhas, vei);
}
