#include "ui/main/janelasprincipal.h"

#include <QDate>
#include <QLocale>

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
    janChatLogin = new frmChatLogin(pai, enderecoChat(), conf);
    janCadTecladoTMS3 = new frmCadTecladoTMS3(pai, conf);
    janCadAreaOnline = new FrmCadAreaOnline(pai, conf);
    janRotogramaFalado = new frmRotogramaFalado(pai, conf);
    janEmbarqueMultiplosMotoristas = new frmEmbarqueMultiplosMotoristas(pai, conf);
    janRegrasXMotGrupo = new frmRegrasXMotGrupo(pai, conf);
    janCadEventoRondavelia = new frmCadEventoRondavelia(pai, conf);
    janCadEventoMirabeckLight = new frmCadEventoMirabeckLight(pai, conf);
    janNotificacaoTavrin = new frmNotificacaoTavrin(pai, conf, conexaoPrincipal);
    janCadEventoTavrinCaminhoneiro = new frmCadEventoTavrinCaminhoneiro(pai, conf);
}

namespace {

template <typename J>
void limparFechar(J* janela)
{
    janela->limpar();
    janela->close();
}

} // namespace

void janelasPrincipal::limparJanelas()
{
    limparFechar(janEmbarqueMultiplosMotoristas);
    limparFechar(janCadGrpMotorista);
    limparFechar(janCadGrupoVeiculos);
    janCadEventoRondavelia->esvaziarSessao();
    janCadTecladoTMS3->limpar(true);
    janCadTecladoTMS3->close();
    janCadEventoMotos->esvaziarSessao();
    limparFechar(janCadGrupoAreasAvd);
    janConfigGrupoPonto->close();
    janConfigGrupoAreasAvd->close();
    janLayoutPonto->esvaziarSessao();
    janCadMotorista->close();
    janLayoutAreasAvd->esvaziarSessao();
    janRotinasAgendadas->close();
    janCadGrupoFeriado->close();
    janRelatoriosTDgerados->close();
    limparFechar(janCadAcaoEmbarcada);
    janCadEvento->esvaziarSessao();
    janCadEventoMTC600->esvaziarSessao();
    janCadEventoRvs->esvaziarSessao();
    janCadEventoMirabeckLight->esvaziarSessao();
    janCadEventoTavrinCaminhoneiro->esvaziarSessao();
    limparFechar(janCadGrupo);
    limparFechar(janCadLayoutAvl);
    janCadLayoutAvl->esvaziarSessao();  // the next login lists its own layouts
    janCadLayoutMacro->esvaziarSessao();
    limparFechar(janCadLayoutTeclado);
    janCadLayoutTeclado->esvaziarSessao();  // the next login lists its own layouts
    limparFechar(janAssociarMotGrupos);
    limparFechar(janCadLogin);
    limparFechar(janCadGrupoComando);
    limparFechar(janCadMacroTd50);  // no row of this login may act on the next one
    janCadTipoMacroTd50->close();
    janCadJustificativaTempoDirecao->close();  // the next opening loads the new account's list
    limparFechar(janCadLayoutMacroTd50);
    limparFechar(janCadAcaoEmbarcadaMTC600);
    limparFechar(janCadLayoutAcaoEmbarcadaMTC600);
    limparFechar(janCadSequenciaMacroTd50);
    limparFechar(janCadSequenciaPontos);
    limparFechar(janCancelarComando);
    janRelatorioPosicoes->close();
    limparFechar(janRelatorioImagens);
    janRelatorioAcaoEmbarcadaAvd->limpar();
    janRelatorioAcaoEmbarcadaAvd->close();  // its own close, which clears again
    limparFechar(janSenha);
    janVeiculo->close();
    limparFechar(janConfigurarIconeVeiculo);
    limparFechar(janRotogramaFalado);
    limparFechar(janCadFrase);
    limparFechar(janCadAreaOnline);
    janCadRotaEmbarcada->close();
}

QHash<QString, QWidget*> janelasPrincipal::janelasLembradas() const
{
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

QString janelasPrincipal::enderecoChat()
{
    // The service's chat page, one for the Spanish locale and one for the others; the host is
    // the deployment's, like the server's.
    return QLocale().language() == QLocale::Spanish ? QStringLiteral("https://localhost/nelvi/spanish/")
                                                    : QStringLiteral("https://localhost/nelvi/brazil/");
}
