/*
 * Builds the main window's secondary windows up front, empties them when a session ends and hands
 * out some of them by name. criarJanelas has to run first: limparJanelas and janelasLembradas use
 * the pointers it fills in without testing them. The windows outlive a logoff and serve the next
 * login, so limparJanelas closes what is open through fecharTodas and then clears the session's
 * data window by window. fecharTodas searches Qt's object tree instead of the members, so it also
 * reaches windows created elsewhere under the main window.
 */
#include "ui/main/janelasprincipal.h"

#include <QColorDialog>
#include <QDate>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>

#include "ui/actions/frmcadacaoembarcada.h"
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"
#include "ui/actions/frmcadacaoembarcadamtc600.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/admin/frmcadlogin.h"
#include "ui/admin/frmchatlogin.h"
#include "ui/admin/frmlog.h"
#include "ui/admin/frmnotificacaotavrin.h"
#include "ui/admin/frmsenha.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/alerts/frmcadeventomirabecklight.h"
#include "ui/alerts/frmcadeventomotos.h"
#include "ui/alerts/frmcadeventomtc600.h"
#include "ui/alerts/frmcadeventorondavelia.h"
#include "ui/alerts/frmcadeventorvs.h"
#include "ui/alerts/frmcadeventotavrincaminhoneiro.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/commands/frmcancelarcomando.h"
#include "ui/drivers/frmassociarmotoristasgrupos.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivers/frmcadgrupoedit.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmembarquemultiplosmotoristas.h"
#include "ui/drivingtime/frmcadgrupoferiado.h"
#include "ui/drivingtime/frmcadgrupotdparametros.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui/drivingtime/frmcadtipomacrotd50.h"
#include "ui/drivingtime/frmregrasxmotgrupo.h"
#include "ui/drivingtime/frmregrasxmotoristas.h"
#include "ui/drivingtime/frmrelatoriostdgerados.h"
#include "ui/drivingtime/frmrotinasagendadas.h"
#include "ui/macros/frmcadlayoutavl.h"
#include "ui/macros/frmcadlayoutmacro.h"
#include "ui/macros/frmcadlayoutmacrotd50.h"
#include "ui/macros/frmcadlayoutteclado.h"
#include "ui/macros/frmcadmacrotd50.h"
#include "ui/macros/frmcadsequenciamacrotd50.h"
#include "ui/macros/frmcadtecladotms3.h"
#include "ui/macros/frmenviarformulariotd50.h"
#include "ui/macros/frmlayoutembarcado.h"
#include "ui/onboard/frmcadgrupo.h"
#include "ui/onboard/frmcadgrupoareasavd.h"
#include "ui/onboard/frmcadrotaembarcada.h"
#include "ui/onboard/frmcadsequenciapontos.h"
#include "ui/onboard/frmconfiggrupoareasavd.h"
#include "ui/onboard/frmconfiggrupoponto.h"
#include "ui/onboard/frmlayoutareasavd.h"
#include "ui/onboard/frmlayoutponto.h"
#include "ui/reports/frmrelatorioimagens.h"
#include "ui/reports/frmrelatorioposicoes.h"
#include "ui/routeguide/frmcadfrase.h"
#include "ui/routeguide/frmrotogramafalado.h"
#include "ui/vehicle/frmveiculo.h"

// Call this once: a second call would replace each pointer without deleting the window it held.
// `pai` should be the widget later given to limparJanelas as `principal`, because the closing
// there looks only at that widget's descendants. A window added here that keeps data of the
// session also needs its line in limparJanelas.
void janelasPrincipal::criarJanelas(QWidget* pai, cliConf* conf, tcpClient* conexaoPrincipal)
{
    janCadEvento = new frmCadEvento(pai, conf);
    janRelatorioPosicoes = new frmRelatorioPosicoes(pai, conf);
    janCadLayoutTeclado = new frmCadLayoutTeclado(pai, conf);
    janCadGrupo = new frmCadGrupo(pai, conf);
    janSenha = new frmSenha(pai, conf);
    janAssociarMotGrupos = new frmassociarmotoristasgrupos(pai, conf);
    janCadLogin = new frmCadLogin(pai, conf);
    janCadGrupoVeiculos = new frmCadGrupoVeiculos(pai, conf);
    janCadAcaoEmbarcada = new frmCadAcaoEmbarcada(pai, conf);
    janCancelarComando = new frmCancelarComando(pai, conf);
    janCadLayoutMacro = new frmCadLayoutMacro(pai, conf);
    janCadLayoutAvl = new frmCadLayoutAvl(pai, conf);
    janCadGrupoComando = new frmCadGrupoComando(pai, conf);
    janVeiculo = new frmVeiculo(pai, conf);
    janCadMacroTd50 = new frmCadMacroTd50(pai, conf);
    janRotinasAgendadas = new frmRotinasAgendadas(pai, conf);
    janCadGrupoFeriado = new frmCadGrupoFeriado(pai, conf);
    janCadGrupoTDParametros = new frmCadGrupoTDParametros(pai, conf);
    janRelatoriosTDgerados = new frmRelatoriosTDgerados(pai, conf);
    janCadJustificativaTempoDirecao = new FrmCadJustificativaTempoDirecao(pai, conf);
    janRegrasxMotoristas = new frmRegrasxMotoristas(pai, conf);
    janCadTipoMacroTd50 = new frmCadTipoMacroTd50(pai, conf);
    janCadLayoutMacroTd50 = new frmCadLayoutMacroTd50(pai, conf);
    // The detail window is built before janCadAcaoEmbarcadaMTC600 because its pointer is an
    // argument of that constructor. Swapping the two lines would pass on a pointer that has not
    // been set yet.
    janCadAcaoEmbarcadaDetalheMTC600 = new frmCadAcaoEmbarcadaDetalheMTC600(pai, conf, 0, QString(), false);
    janCadAcaoEmbarcadaMTC600 = new frmCadAcaoEmbarcadaMTC600(pai, conf, janCadAcaoEmbarcadaDetalheMTC600);
    janCadLayoutAcaoEmbarcadaMTC600 = new frmCadLayoutAcaoEmbarcadaMTC600(pai, conf);
    janCadEventoMTC600 = new frmCadEventoMTC600(pai, conf);
    janRelatorioImagens = new frmRelatorioImagens(pai, conf);
    janLayoutEmbarcado = new frmLayoutEmbarcado(pai, conf);
    janEnviarFormularioTD50 = new frmEnviarFormularioTD50(pai, conf);
    janConfigGrupoPonto = new frmConfigGrupoPonto(pai, conf);
    janLayoutPonto = new frmLayoutPonto(pai, conf);
    janCadGrupoAreasAvd = new frmCadGrupoAreasAVD(pai, conf);
    janCadMotorista = new frmCadMotorista(pai, conf);
    janCadSequenciaMacroTd50 = new frmCadSequenciaMacroTd50(pai, conf);
    janCadSequenciaPontos = new frmCadSequenciaPontos(pai, conf);
    janRelatorioAcaoEmbarcadaAvd = new frmRelatorioAcaoEmbarcadaAvd(pai, conf);
    janConfigGrupoAreasAvd = new frmConfigGrupoAreasAvd(pai, conf);
    janLayoutAreasAvd = new frmLayoutAreasAvd(pai, conf);
    janLog = new frmLog(pai, conf);
    janConfigurarIconeVeiculo = new frmConfigurarIconeVeiculo(pai, conf);
    janCadEventoRvs = new frmCadEventoRvs(pai, conf);
    janCadEventoMotos = new frmCadEventoMotos(pai, conf);
    janCadGrpMotorista = new frmCadGrpMotorista(pai, conf);
    janCadGrupoEdit = new frmCadGrupoEdit(pai, conf, 0, QString(), QString());
    janCadFrase = new frmCadFrase(pai, conf);
    janCadRotaEmbarcada = new frmCadRotaEmbarcada(pai, conf);
    // The address is worked out once, here, from the default locale at this moment. A
    // QLocale::setDefault made after this line does not change the address the window was given,
    // so the program's language has to be in force before the windows are created.
    janChatLogin = new frmChatLogin(pai, enderecoChat(), conf);
    janCadTecladoTMS3 = new frmCadTecladoTMS3(pai, conf);
    janCadAreaOnline = new FrmCadAreaOnline(pai, conf);
    janRotogramaFalado = new frmRotogramaFalado(pai, conf);
    janEmbarqueMultiplosMotoristas = new frmEmbarqueMultiplosMotoristas(pai, conf);
    janRegrasXMotGrupo = new frmRegrasXMotGrupo(pai, conf);
    janCadEventoRondavelia = new frmCadEventoRondavelia(pai, conf);
    janCadEventoMirabeckLight = new frmCadEventoMirabeckLight(pai, conf);
    // The one window here that is also handed the main connection, so conexaoPrincipal must
    // already exist when criarJanelas is called.
    janNotificacaoTavrin = new frmNotificacaoTavrin(pai, conf, conexaoPrincipal);
    janCadEventoTavrinCaminhoneiro = new frmCadEventoTavrinCaminhoneiro(pai, conf);
}

namespace {

// The presenter's boxes and dialogs: each tells or asks one thing and ends by itself.
bool caixaDoApresentador(const QWidget* w)
{
    // qobject_cast accepts subclasses too, so a class derived from QMessageBox counts as a box.
    // QPrintDialog is matched by its class name, which spares this file the print support header.
    // A QProgressDialog such as frmProgresso matches none of these: if it sits under the main
    // window, only the doLogin list keeps it from being closed.
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w)
           || qobject_cast<const QInputDialog*>(w) || qobject_cast<const QColorDialog*>(w)
           || w->inherits("QPrintDialog");
}

// Every window under `principal` still open, but the login's and the presenter's: a window
// left open over a logoff would go on showing, and acting on, the session that ended.
// Floating docks and pop-ups are no windows of their own here.
void fecharTodas(QWidget* principal, const QList<QWidget*>& doLogin)
{
    // The windows are gathered before the first one closes, since a close handler may create or
    // delete widgets while the loop runs. QPointer turns null when its widget is deleted, which
    // the test before close() relies on; plain pointers would dangle. A window opened by another's
    // closing is not in the list and stays open.
    QList<QPointer<QWidget>> janelas;
    // findChildren goes down through all levels, so a dialog opened by another dialog is found as
    // well. `principal` is not among its own children and is therefore never closed here.
    for (QWidget* w : principal->findChildren<QWidget*>()) {
        // windowType() leaves out the hint flags, so the type can be compared for equality. A bit
        // test would not do: Qt::Tool and Qt::Popup contain the Qt::Window bit too, and floating
        // docks and menus would be closed with the rest.
        const Qt::WindowType tipo = w->windowType();
        if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog) && !doLogin.contains(w)
            && !caixaDoApresentador(w))
            janelas << w;
    }
    // Visibility is read at closing time, not when the list was made: a window that an earlier
    // close has hidden gets no second closeEvent. A minimised window still counts as visible to Qt
    // and is closed.
    for (const QPointer<QWidget>& w : janelas)  // closing one may take others with it
        if (w && w->isVisible())
            w->close();
}

} // namespace

// `doLogin` lists the windows to leave open, and it protects them from the closing only: the
// clearing below goes by member and does not consult it. No window is deleted here, so pointers to
// them held elsewhere stay valid after a logoff.
void janelasPrincipal::limparJanelas(QWidget* principal, const QList<QWidget*>& doLogin)
{
    // Every window closes; then what each shows of the session goes, one line a window
    // (limpar where that is all of it), after whatever their closing filled in.
    fecharTodas(principal, doLogin);
    // From here on the calls do not ask whether a window was open: a hidden one may still hold
    // rows or lists of the account that is leaving. They must stay after fecharTodas, because a
    // closeEvent that ran later could fill in fields already cleared.
    janEmbarqueMultiplosMotoristas->esvaziarSessao();
    janCadGrpMotorista->limpar();
    janCadGrupoVeiculos->limpar();
    janCadEventoRondavelia->esvaziarSessao();
    janCadTecladoTMS3->esvaziarSessao();
    janCadEventoMotos->esvaziarSessao();
    janCadGrupoAreasAvd->esvaziarSessao();
    janConfigGrupoPonto->esvaziarSessao();
    janConfigGrupoAreasAvd->esvaziarSessao();
    janLayoutPonto->esvaziarSessao();
    janCadMotorista->esvaziarSessao();
    janLayoutAreasAvd->esvaziarSessao();
    janRotinasAgendadas->esvaziarSessao();
    janCadGrupoFeriado->esvaziarSessao();
    janCadGrupoTDParametros->esvaziarSessao();
    janRelatoriosTDgerados->esvaziarSessao();
    janRegrasxMotoristas->esvaziarSessao();
    janRegrasXMotGrupo->esvaziarSessao();
    janCadAcaoEmbarcada->esvaziarSessao();
    janCadEvento->esvaziarSessao();
    janCadEventoMTC600->esvaziarSessao();
    janCadEventoRvs->esvaziarSessao();
    janCadEventoMirabeckLight->esvaziarSessao();
    janCadEventoTavrinCaminhoneiro->esvaziarSessao();
    janCadGrupo->limpar();
    // This window and janCadLayoutTeclado take both calls, as limpar alone leaves their layout
    // lists in place; the other windows cleared here need just one.
    janCadLayoutAvl->limpar();
    janCadLayoutAvl->esvaziarSessao();  // the next login lists its own layouts
    janCadLayoutMacro->esvaziarSessao();
    janCadLayoutTeclado->limpar();
    janCadLayoutTeclado->esvaziarSessao();  // the next login lists its own layouts
    janAssociarMotGrupos->limpar();
    janCadLogin->esvaziarSessao();
    janCadGrupoComando->esvaziarSessao();
    janCadMacroTd50->limpar();  // no row of this login may act on the next one
    janCadTipoMacroTd50->esvaziarSessao();
    janCadJustificativaTempoDirecao->esvaziarSessao();  // the next opening loads the new account's list
    janCadLayoutMacroTd50->limpar();
    janCadAcaoEmbarcadaMTC600->limpar();
    janCadAcaoEmbarcadaDetalheMTC600->esvaziarSessao();
    janCadLayoutAcaoEmbarcadaMTC600->limpar();
    janCadSequenciaMacroTd50->esvaziarSessao();
    janCadSequenciaPontos->esvaziarSessao();
    janCancelarComando->limpar();
    janRelatorioImagens->limpar();
    janRelatorioAcaoEmbarcadaAvd->limpar();
    janSenha->limpar();
    janVeiculo->esvaziarSessao();
    janConfigurarIconeVeiculo->esvaziarSessao();
    janRotogramaFalado->limpar();
    janCadFrase->limpar();
    janCadAreaOnline->limpar();
    janCadRotaEmbarcada->esvaziarSessao();
    janLog->esvaziarSessao();
}

// A selection of the windows, not all of them: janChatLogin and janLog, for example, are left out.
// The hash carries the pointers as they are at the time of the call, so one taken before
// criarJanelas is of no use. It owns nothing, and a QHash has no fixed order, so callers should
// not depend on the sequence below.
QHash<QString, QWidget*> janelasPrincipal::janelasLembradas() const
{
    // Each key spells its member's name, but as a plain string: renaming a member leaves the key
    // as it was, and changing a key breaks any lookup that uses the old text. Keys must stay
    // distinct, since a repeated one would keep only a single window. Storing the pointers as
    // QWidget* needs the full class definitions, hence the includes above.
    return {
        {QStringLiteral("janCadEvento"), janCadEvento},
        {QStringLiteral("janCadEventoMTC600"), janCadEventoMTC600},
        {QStringLiteral("janCadEventoRvs"), janCadEventoRvs},
        {QStringLiteral("janRelatorioPosicoes"), janRelatorioPosicoes},
        {QStringLiteral("janCadLayoutTeclado"), janCadLayoutTeclado},
        {QStringLiteral("janCadGrupo"), janCadGrupo},
        {QStringLiteral("janSenha"), janSenha},
        {QStringLiteral("janAssociarMotGrupos"), janAssociarMotGrupos},
        {QStringLiteral("janCadLogin"), janCadLogin},
        {QStringLiteral("janCadAcaoEmbarcada"), janCadAcaoEmbarcada},
        {QStringLiteral("janCadLayoutMacro"), janCadLayoutMacro},
        {QStringLiteral("janCancelarComando"), janCancelarComando},
        {QStringLiteral("janCadLayoutAvl"), janCadLayoutAvl},
        {QStringLiteral("janCadGrupoComando"), janCadGrupoComando},
        {QStringLiteral("janCadMacroTd50"), janCadMacroTd50},
        {QStringLiteral("janCadTipoMacroTd50"), janCadTipoMacroTd50},
        {QStringLiteral("janCadGrupoFeriado"), janCadGrupoFeriado},
        {QStringLiteral("janRotinasAgendadas"), janRotinasAgendadas},
        {QStringLiteral("janRelatoriosTDgerados"), janRelatoriosTDgerados},
        {QStringLiteral("janCadLayoutMacroTd50"), janCadLayoutMacroTd50},
        {QStringLiteral("janCadAcaoEmbarcadaMTC600"), janCadAcaoEmbarcadaMTC600},
        {QStringLiteral("janCadLayoutAcaoEmbarcadaMTC600"), janCadLayoutAcaoEmbarcadaMTC600},
        {QStringLiteral("janVeiculo"), janVeiculo},
        {QStringLiteral("janCadGrupoAreasAvd"), janCadGrupoAreasAvd},
        {QStringLiteral("janCadMotorista"), janCadMotorista},
        {QStringLiteral("janCadSequenciaMacroTd50"), janCadSequenciaMacroTd50},
        {QStringLiteral("janCadSequenciaPontos"), janCadSequenciaPontos},
        {QStringLiteral("janConfigurarIconeVeiculo"), janConfigurarIconeVeiculo},
    };
}

// Only the language counts, not the country: es_MX and es_ES both get the Spanish page, while
// en_US gets the same page as pt_BR. QLocale() is the default set by the program, or the system's
// locale if none was set.
QString janelasPrincipal::enderecoChat()
{
    // The service's chat page, one for the Spanish locale and one for the others; the host is
    // the deployment's, like the server's.
    return QLocale().language() == QLocale::Spanish ? QStringLiteral("https://localhost/nelvi/spanish/")
                                                    : QStringLiteral("https://localhost/nelvi/brazil/");
}
