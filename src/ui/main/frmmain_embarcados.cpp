// What the vehicles' terminals carry on board: the TMS3 keyboard layouts the service sends are
// mirrored into the store, whoever asked, so alert rows offer them; the AVD actions on board
// of a vehicle the grid asked about fill their report; the TD50 layout of a grid vehicle opens
// its fill-in forms, and so does its TMCD layout; the TMS3 layout of a vehicle opens its viewer.
#include <QCoreApplication>
#include <QPointer>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentadoradiado.h"
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/common/acaooperador.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/janelaresposta.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/macros/dialogolayoutembarcado.h"
#include "ui/macros/frmenviarformulariotd50.h"
#include "ui/macros/frmenviarformulariotmcd.h"
#include "ui/macros/frmlayoutatualtms3.h"
#include "ui/macros/frmlayoutembarcado.h"
#include "ui/macros/textomacrotmcd.h"
#include "ui/main/frmmain.h"

// The vehicle is the one the grid asked about, not the row current when the answer comes.
void frmMain::getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t ticket, const QList<QStringList>& lstAcaoEmbarcada,
                                                  char embarqueStatus, const QString& dtEmbStatus)
{
    const stComando c = conf->getComando(ticket);
    esperaAbertura* espera = esperaAbertura::de(janRelatorioAcaoEmbarcadaAvd, conf);
    if (!monitor || c.solicitante != monitor || !espera->aceita(ticket))
        return;  // also a report closed while it waited, or an earlier request's
    janRelatorioAcaoEmbarcadaAvd->setVeioid(c.dados.toUInt());
    janRelatorioAcaoEmbarcadaAvd->setAcoesEmbarcadas(lstAcaoEmbarcada);
    janRelatorioAcaoEmbarcadaAvd->setStatusEmbarque(embarqueStatus, dtEmbStatus);
    espera->carregada();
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

void frmMain::getLayoutAtualTMS3Ok(uint32_t ticket, const QString& nomeLayout, const QList<uint32_t>& listaIdTecla,
                                   const QList<uint32_t>& listaIdMacro, const QStringList& listaTextoMacro)
{
    if (apresentadorAdiado::adiarSeLendo(this, [=] {
            getLayoutAtualTMS3Ok(ticket, nomeLayout, listaIdTecla, listaIdMacro, listaTextoMacro);
        }))
        return;
    // No layout (no name, no keys): its note is out already, the wait just ends.
    if (!janelaResposta::concluir(this, QStringLiteral("layoutAtualTMS3"), uint16_t(ticket))
        || (nomeLayout.isEmpty() && listaIdTecla.isEmpty()))
        return;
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
    if (conf->getComando(ticketAtual).solicitante != monitor
        || !janelaResposta::concluir(this, QStringLiteral("layoutAtualTd50"), ticketAtual))
        return;
    const dadosVeiculo vei = conf->getVeiculo(layavloid);
    if (lsttodas.isEmpty()) {
        popups.enfileirarHtml(tr("Layout TD50"),
                              tr("Nenhum layout TD50 embarcado no veículo ") + vei.getVeiplaca());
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
    apresentadorAdiado::depoisDaLeitura(this, [this, lsttodas, vei] { abrirLayoutEmbarcado(lsttodas, vei); });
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
    const acaoOperador::escopo escopo(this, {vei.getVeioid(), QCoreApplication::translate("sMenuDeFuncoes", "Layout TD50")});
    emit getMacroTd50Atual(this, macro, vei.getVeioid());
}

// The form is run, sent when confirmed, and replaced by a fresh one; the layout window opens
// again either way.
void frmMain::getMacroTd50AtualOk(const dadosMacroTd50& mttd, uint16_t ticket)
{
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this)
        return;
    if (apresentadorAdiado::adiarSeLendo(this, [this, mttd, ticket] { getMacroTd50AtualOk(mttd, ticket); }))
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    janEnviarFormularioTD50->setMacro(mttd);
    if (janEnviarFormularioTD50->exec() == QDialog::Accepted) {
        const acaoOperador::escopo escopo(this, {vei.getVeioid(), janEnviarFormularioTD50->windowTitle()});
        emit enviarFormularioMacroTd50(this, vei.getVeioid(), mttd.getMttdoid(),
                                       janEnviarFormularioTD50->getOidResposta(),
                                       janEnviarFormularioTD50->criarMensagem());
    }
    const QList<QStringList> linhas = janEnviarFormularioTD50->getListaLayout();
    const uint32_t escolhida = static_cast<uint32_t>(janLayoutEmbarcado->getMttdoid());
    janEnviarFormularioTD50->deleteLater();
    janEnviarFormularioTD50 = new frmEnviarFormularioTD50(this, conf);
    janEnviarFormularioTD50->setDadosEnvio(escolhida, linhas, vei.getVeioid());
    emit abreLayoutEmbarcado(linhas, vei);
}

// No layout (id 0): a pop-up. Otherwise one line "F<f>M<m>: name" per macro; each chosen line
// opens its fill-in form, whose message is sent, and the list comes back until it is closed.
void frmMain::getLayoutTMCDAtualOk(uint16_t ticketAtual, uint32_t oid, const QString& nome,
                                   const QString& configuracao)
{
    const stComando pedido = conf->getComando(ticketAtual);
    if (!monitor || pedido.solicitante != monitor)
        return;
    // The list and its forms run their own loops: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [=] { getLayoutTMCDAtualOk(ticketAtual, oid, nome, configuracao); }))
        return;
    if (!janelaResposta::concluir(this, QStringLiteral("layoutTMCDAtual"), ticketAtual))
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    if (oid == 0) {
        popups.enfileirarHtml(tr("Layout TMCD"), tr("Nenhum layout TMCD embarcado no veículo %1.").arg(vei.getVeiplaca()));
        return;
    }
    const QList<QString> macros = macroTMCD::desempacotar(configuracao);
    QStringList linhas;
    for (const QString& m : macros) {
        SLOG(LOG_TESTE, " sMacroTMCD=%s\n", SL1(m));
        linhas << QStringLiteral("F%1M%2: ").arg(m.left(2).toInt()).arg(m.mid(2, 2).toInt()) + macroTMCD::nomeDaMacro(m);
    }
    QPointer<dialogoLayoutEmbarcado> lista = new dialogoLayoutEmbarcado(
        this, vei.getVeiplaca() + QStringLiteral(" - ") + nome, tr("Layout embarcado") + QStringLiteral(": ") + nome,
        linhas, tr("&Abrir formulário"));
    while (lista && lista->exec() == QDialog::Accepted) {
        const int i = lista->linhaEscolhida();
        if (i < 0)
            continue;
        const QString texto = lista->textoEscolhido();
        frmEnviarFormularioTMCD formulario(vei.getVeiplaca(), texto.mid(texto.indexOf(QStringLiteral(": ")) + 2),
                                           macros.at(i), nullptr);
        if (formulario.exec() == QDialog::Accepted)
            emit enviarFormularioTMCD(lista, vei.getVeioid(), oid, formulario.mensagem);
    }
    if (lista)
        lista->deleteLater();
}
