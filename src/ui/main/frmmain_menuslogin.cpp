// The menus a login builds: "&Cadastro" from the terminal families of the fleet, the report
// menus from the report definitions, and what configuration mode switches.
#include <QAction>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QSet>
#include <algorithm>

#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadgrupotdparametros.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/ordenacaomenu.h"

namespace {

// The families the fleet holds, asked in this order.
struct familiasFrota {
    bool mtc, mtc600, mtc550, mtc700, msc830, lmu, rvs, motos, rondavelia, mirabeck, tavrin, tms3;
    // An LMU-only fleet answers false to avd() and true to avdLmu(): it gets the driver entries
    // and "&Jornada", but not the Td50 macro and layout entries.
    bool avd() const { return mtc600 || mtc550 || mtc700 || msc830; }
    bool avdLmu() const { return avd() || lmu; }
};

familiasFrota perguntarFamilias(cliConf& c)
{
    // Value-initialised, so a family added to the struct but not asked below reads as false, not
    // as garbage.
    familiasFrota f{};
    f.mtc = c.isMTC();
    f.mtc600 = c.isMTC600();
    f.mtc550 = c.isMTC550();
    f.mtc700 = c.isMTC700();
    f.msc830 = c.isMSC830();
    f.lmu = c.isLMUCarga();
    f.rvs = c.isRVSGSM();
    f.motos = c.isMotos();
    f.rondavelia = c.isRondavelia();
    f.mirabeck = c.isMirabeckLight();
    f.tavrin = c.isTavrinCaminhoneiro();
    f.tms3 = c.temTecladoTMS3();
    return f;
}

// Reports left out of the menus of a login in configuration mode, and the driving-time ones.
const QSet<QString> kRelatoriosForaConfiguracao = {"2", "4", "5", "10", "12", "36", "43", "16", "42", "47", "48", "50"};
// These ids go to the reports submenu of "&Jornada" instead of the general report menu. Of the
// five, only 45 is missing from the configuration set above, so it is the only one a configuration
// login still gets.
const QSet<QString> kRelatoriosJornada = {"47", "48", "50", "45", "43"};
// Hidden for a gerenciadora, not left out: the actions exist and only their visibility changes. Id
// 43 is a driving-time report too, but stays visible to it.
const QSet<QString> kRelatoriosNaoGerenciadora = {"45", "47", "48", "50"};

// Widened before the shift: a plain int 1 << 31 would come out negative and, extended to 64 bits,
// would set bits 32 to 63 in the mask as well.
constexpr uint64_t kBitAreaOnline = uint64_t(1) << 31;

}  // namespace

// Submenus and a few fixed entries go straight into menuCadastro, while the family-dependent ones
// gather in acoesCadastro and are added in one go near the end. Must run before
// montarMenusRelatorio(), which fills the reports submenu created here.
void frmMain::montarMenuCadastro()
{
    QElapsedTimer relogio;
    relogio.start();
    perfilLogin::instancia().registrar(QStringLiteral("frmMain.loginVeiculosOk.begin"));
    // Comes before any building: it empties acoesCadastro and leaves the journey menu pointers
    // null, which is how they stay for a fleet without AVD or LMU.
    limparMenuCadastro();
    const familiasFrota f = perguntarFamilias(*conf);
    const bool mtc = f.mtc;
    const bool avd = f.avd();
    const bool avdLmu = f.avdLmu();

    // Each row pairs a condition with the actions it brings, and row order is insertion order. An
    // RVS-only fleet gets actAlertasRvs and actGrupoPontosEmbarcados. That second action needs
    // either MTC or RVS, so it has one row with both conditions and a mixed fleet doesn't list it
    // twice.
    const QList<QPair<bool, QList<QAction*>>> escolhas = {
        {f.rondavelia, {actAlertasRondavelia}},
        {f.mirabeck, {actAlertasMirabeckLight}},
        {f.tavrin, {actAlertasTavrinCaminhoneiro}},
        {f.tms3, {actLayoutMacroTms3}},
        {mtc, {actAlertas}},
        {avdLmu, {actAlertasAvd}},
        {f.rvs, {actAlertasRvs}},
        {f.motos, {actAlertasMotos}},
        {mtc, {actAcaoEmbarcada}},
        {mtc || f.rvs, {actGrupoPontosEmbarcados}},
        {mtc, {actLayoutAvl, actLayoutTecladoTd40, actLayoutMacroTmcd}},
        {avd, {actMacrosTd50, actLayoutMacroTd50, actAcaoEmbarcadaAvd, actLayoutAcaoEmbarcadaAvd, actGrupoAreasAvd,
               actConfiguracaoGrupoPontos, actConfiguracaoGrupoAreasAvd}},
        {mtc, {actGrupoComandos}},
        {avdLmu, {actEmbarqueMotoristas, actLayoutPontos, actMotorista, actSequenciaMacroTd50, actLayoutAreasAvd,
                  actUploadPontosReferencia, actGrupoMotoristas}},
    };
    for (const auto& e : escolhas) {
        if (e.first)
            acoesCadastro << e.second;
    }

    // Has to precede the final addActions(), because it may append actVinculoMotoristasGrupo to
    // acoesCadastro.
    if (avdLmu)
        montarMenuJornada();
    if (conf->perm_visualizacao & kBitAreaOnline)
        acoesCadastro << actDesenharAreaOnline;
    menuRotogramaFalado = menuCadastro->addMenu(QIcon(QStringLiteral(":/main/imagens/211.png")), tr("&Rotograma Falado"));
    menuRotogramaFalado->addActions({actRotogramaFalado, actFrasesPersonalizadas});
    menuCadastro->addActions({actRotaEmbarcavel, actLogins, actGruposVeiculos, actAlterarSenha});
    // These three are already in the menu from the line above. Qt moves an action added again to
    // the same widget instead of duplicating it, so they end up after the family entries.
    acoesCadastro << actLogins << actGruposVeiculos << actAlterarSenha;
    menuCadastro->addActions(acoesCadastro);

    perfilLogin::instancia().registrar(
        QStringLiteral("frmMain.loginVeiculosOk.end"),
        QStringLiteral("duration_ms=%1 actions=%2").arg(relogio.elapsed()).arg(acoesCadastro.size()));
    emit acertarFiltroColunas();
}

// Creates the submenus as children of menuCadastro. A gerenciadora stops halfway: it gets the
// settings and reports submenus, but no rule links, no "&Administração" and no
// actVinculoMotoristasGrupo, and menuAdministracaoJornada stays null.
void frmMain::montarMenuJornada()
{
    menuJornada = menuCadastro->addMenu(QIcon(QStringLiteral(":/main/imagens/tempoDirecao.png")), tr("&Jornada"));
    menuConfiguracoesJornada =
        menuJornada->addMenu(QIcon(QStringLiteral(":/main/imagens/settings.gif")), tr("&Configurações"));
    menuRelatoriosJornada =
        menuJornada->addMenu(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")), tr("&Relatórios"));
    menuRelatoriosJornada->setEnabled(!conf->getLoginAdministrador());
    // The menu emits this for whichever of its entries is clicked, so the slot has to sort out
    // which ones are reports. The connection dies with the menu, so rebuilding never leaves two.
    connect(menuRelatoriosJornada, SIGNAL(triggered(QAction*)), this, SLOT(checkIfRelatoriosGerados(QAction*)));
    menuConfiguracoesJornada->addActions({actAgendamentoMensal, actCadastroFeriados, actConfiguracaoMacro, actRegras});
    if (conf->isGerenciadora())
        return;
    menuConfiguracoesJornada->addActions({actVinculoRegrasGrupos, actMotoristasRegras});
    menuAdministracaoJornada = menuJornada->addMenu(
        QIcon(QStringLiteral(":/main/imagens/relatorio_login_online.png")), tr("&Administração"));
    menuAdministracaoJornada->addActions({actJustificativas, actJustificativasAusencia, actManutencaoPonto});
    acoesCadastro << actVinculoMotoristasGrupo;
}

// "&Cadastro" and its submenus start again from nothing at each vehicle load and at logoff, so
// a login never offers the windows of an earlier fleet's families.
void frmMain::limparMenuCadastro()
{
    // clear() only takes the entries out. The submenus are child objects of menuCadastro and would
    // pile up with each login if they were not deleted below.
    menuCadastro->clear();
    delete menuJornada;  // with its submenus
    delete menuRotogramaFalado;
    // The submenus under menuJornada died with it, so their pointers are reset too:
    // montarMenusRelatorio() and limparMenusRelatorio() test menuRelatoriosJornada before using
    // it.
    menuJornada = nullptr;
    menuRotogramaFalado = nullptr;
    menuConfiguracoesJornada = nullptr;
    menuRelatoriosJornada = nullptr;
    menuAdministracaoJornada = nullptr;
    acoesCadastro.clear();
}

// Rebuilds the actions from the definitions and splits them between the general menu and the
// journey submenu. Visibility is settled only after the entries are in, since that step walks the
// menus themselves.
void frmMain::montarMenusRelatorio()
{
    QElapsedTimer relogio;
    relogio.start();
    const QList<QStringList> definicoes = conf->getRelatorios();
    limparMenusRelatorio();
    const bool configuracao = conf->getLoginAdministrador();
    for (const QStringList& d : definicoes) {
        // A usable definition has exactly eight fields: 0 is the id, 1 the title, 3 the icon's
        // file name, and "1" in field 5 keeps the report out. Any other length is skipped, which
        // also makes the at() calls below valid.
        if (d.size() != 8 || d.at(5) == QLatin1String("1"))
            continue;
        if (configuracao && kRelatoriosForaConfiguracao.contains(d.at(0)))
            continue;
        auto* acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + d.at(3)), d.at(1), this);
        // The id travels with the action; exibirPorTipoDeLogin() reads it back to decide
        // visibility.
        acao->setData(d.at(0));
        acoesRelatorioCriadas << acao;
        (kRelatoriosJornada.contains(d.at(0)) ? acoesRelatoriosJornada : acoesRelatorios) << acao;
    }
    if (!configuracao)
        acoesRelatoriosJornada << actRelatoriosGerados;
    // Null when the fleet has no AVD or LMU family: the journey actions then exist but hang in no
    // menu.
    if (menuRelatoriosJornada)
        menuRelatoriosJornada->addActions(acoesRelatoriosJornada);
    // Only the general reports are sorted here. The journey ones keep the order of the
    // definitions, with actRelatoriosGerados last.
    std::sort(acoesRelatorios.begin(), acoesRelatorios.end(), compararAcoesMenu);
    menuRelatorios->addActions(acoesRelatorios);
    verificarExibicaoRelatorios();
    verificarExibicaoRelatorios_direcao();
    ordenarMenu(menuCadastro);
    // relatorios counts the definitions received, skipped ones included; relatorios_menu counts
    // only the general menu, without the journey reports.
    perfilLogin::instancia().registrar(QStringLiteral("frmMain.reportMenus.done"),
                                       QStringLiteral("duration_ms=%1 relatorios=%2 relatorios_menu=%3")
                                           .arg(relogio.elapsed())
                                           .arg(definicoes.size())
                                           .arg(acoesRelatorios.size()));
}

void frmMain::limparMenusRelatorio()
{
    // This action is not among the created ones, so the deletion below would leave it in the
    // submenu; it is taken out by hand.
    if (menuRelatoriosJornada)
        menuRelatoriosJornada->removeAction(actRelatoriosGerados);
    qDeleteAll(acoesRelatorioCriadas);  // a deleted action leaves every menu
    // The three lists hold pointers to the actions just deleted, so they must be emptied before
    // anything reads them again.
    acoesRelatorioCriadas.clear();
    acoesRelatorios.clear();
    acoesRelatoriosJornada.clear();
}

namespace {
// Sets visibility both ways, so an entry hidden for one kind of login shows again when the call is
// repeated for the other.
void exibirPorTipoDeLogin(QMenu* menu, bool gerenciadora)
{
    for (QAction* a : menu->actions()) {
        if (kRelatoriosNaoGerenciadora.contains(a->data().toString()))
            a->setVisible(!gerenciadora);
    }
}
}  // namespace

void frmMain::verificarExibicaoRelatorios()
{
    exibirPorTipoDeLogin(menuRelatorios, conf->isGerenciadora());
}

void frmMain::verificarExibicaoRelatorios_direcao()
{
    if (menuRelatoriosJornada)
        exibirPorTipoDeLogin(menuRelatoriosJornada, conf->isGerenciadora());
}

void frmMain::checkIfRelatoriosGerados(QAction* acao)
{
    // Only actions built from definitions go on to the grid; actRelatoriosGerados, in the same
    // submenu, is ignored here.
    if (acoesRelatorioCriadas.contains(acao))
        QMetaObject::invokeMethod(monitor, "montarJanRelatorio", Q_ARG(QAction*, acao));
}

void frmMain::regrasTempoDirecao()
{
    if (conf->isGerenciadora()) {
        conf->getApresentador().critico(this, tr("Atenção!"), tr("Função indisponível para Gerenciadoras"));
        return;
    }
    janCadGrupoTDParametros->show();
}

// The entries configuration mode switches besides the docks and columns.
void frmMain::acoesModoConfiguracao()
{
    // Only switches on: nothing in this method turns these entries off again.
    for (QAction* a : {actLogRestricaoAlertaAcao, actLogErroEmbarqueAcaoAvd, actUploadPontosReferencia,
                       actEmbarqueMotoristas})
        habilitar(a, true);
}
