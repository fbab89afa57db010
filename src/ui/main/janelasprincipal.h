/*
 * Gathers the main window's secondary forms behind one struct of plain pointers, so that code
 * holding it reaches a form by its member. Pointers start null and stay so until criarJanelas has
 * run, which therefore comes before any use of a form. From then on the same objects serve one
 * session after another, with limparJanelas run between two sessions. janelasLembradas offers some
 * of them again as plain QWidget pointers keyed by settings group, while enderecoChat is static
 * and needs no instance.
 */
#pragma once
// The 59 windows of the other subsystems that the main window builds once, in a fixed order,
// and keeps for the whole run; a logoff empties and closes them, never destroys them.
#include <QHash>
#include <QList>
#include <QString>

// Pointers need only these declarations, so including this header pulls in no form's header. Code
// that calls a form, or passes one as a QWidget*, must include that form's own header: the
// compiler can't see the inheritance from here.
class QWidget;
class cliConf;
class tcpClient;
class frmassociarmotoristasgrupos;
class frmCadAcaoEmbarcada;
class frmCadAcaoEmbarcadaDetalheMTC600;
class frmCadAcaoEmbarcadaMTC600;
class FrmCadAreaOnline;
class frmCadEvento;
class frmCadEventoMirabeckLight;
class frmCadEventoMotos;
class frmCadEventoMTC600;
class frmCadEventoRondavelia;
class frmCadEventoRvs;
class frmCadEventoTavrinCaminhoneiro;
class frmCadFrase;
class frmCadGrpMotorista;
class frmCadGrupo;
class frmCadGrupoAreasAVD;
class frmCadGrupoComando;
class frmCadGrupoEdit;
class frmCadGrupoFeriado;
class frmCadGrupoTDParametros;
class frmCadGrupoVeiculos;
class FrmCadJustificativaTempoDirecao;
class frmCadLayoutAcaoEmbarcadaMTC600;
class frmCadLayoutAvl;
class frmCadLayoutMacro;
class frmCadLayoutMacroTd50;
class frmCadLayoutTeclado;
class frmCadLogin;
class frmCadMacroTd50;
class frmCadMotorista;
class frmCadRotaEmbarcada;
class frmCadSequenciaMacroTd50;
class frmCadSequenciaPontos;
class frmCadTecladoTMS3;
class frmCadTipoMacroTd50;
class frmCancelarComando;
class frmChatLogin;
class frmConfigGrupoAreasAvd;
class frmConfigGrupoPonto;
class frmConfigurarIconeVeiculo;
class frmEmbarqueMultiplosMotoristas;
class frmEnviarFormularioTD50;
class frmLayoutAreasAvd;
class frmLayoutEmbarcado;
class frmLayoutPonto;
class frmLog;
class frmNotificacaoTavrin;
class frmRegrasXMotGrupo;
class frmRegrasxMotoristas;
class frmRelatorioAcaoEmbarcadaAvd;
class frmRelatorioImagens;
class frmRelatorioPosicoes;
class frmRelatoriosTDgerados;
class frmRotinasAgendadas;
class frmRotogramaFalado;
class frmSenha;
class frmVeiculo;

// Has no destructor and deletes nothing: the windows belong to their Qt parent. A copy of the
// struct points at the same windows. The pointers are raw, so a window destroyed early, for
// instance by Qt::WA_DeleteOnClose, would leave its member dangling at the next use.
struct janelasPrincipal {
    frmCadEvento* janCadEvento = nullptr;
    frmRelatorioPosicoes* janRelatorioPosicoes = nullptr;
    frmCadLayoutTeclado* janCadLayoutTeclado = nullptr;
    frmCadGrupo* janCadGrupo = nullptr;
    // limiteSemJanela finds this form's request (code 60) by the class name as text, through
    // inherits(), so renaming the class without its kEnvios row would drop the request to
    // limite::sessao, with no bound. When the send carries no operator action, the wait starts on
    // the next event loop turn and only if the window is no longer visible; hiding is enough, it
    // need not be destroyed.
    frmSenha* janSenha = nullptr;
    frmassociarmotoristasgrupos* janAssociarMotGrupos = nullptr;
    frmCadLogin* janCadLogin = nullptr;
    frmCadGrupoVeiculos* janCadGrupoVeiculos = nullptr;
    frmCadAcaoEmbarcada* janCadAcaoEmbarcada = nullptr;
    // Its code 70 is limite::janela, so limiteSemJanela neither blocks a repeat nor starts a timer
    // for it.
    frmCancelarComando* janCancelarComando = nullptr;
    frmCadLayoutMacro* janCadLayoutMacro = nullptr;
    frmCadLayoutAvl* janCadLayoutAvl = nullptr;
    frmCadGrupoComando* janCadGrupoComando = nullptr;
    frmVeiculo* janVeiculo = nullptr;
    frmCadMacroTd50* janCadMacroTd50 = nullptr;
    frmRotinasAgendadas* janRotinasAgendadas = nullptr;
    frmCadGrupoFeriado* janCadGrupoFeriado = nullptr;
    frmCadGrupoTDParametros* janCadGrupoTDParametros = nullptr;
    frmRelatoriosTDgerados* janRelatoriosTDgerados = nullptr;
    FrmCadJustificativaTempoDirecao* janCadJustificativaTempoDirecao = nullptr;
    // Code 445 is matched by class name, and inherits() is case sensitive: the small x must stay
    // the same in the kEnvios row.
    frmRegrasxMotoristas* janRegrasxMotoristas = nullptr;
    frmCadTipoMacroTd50* janCadTipoMacroTd50 = nullptr;
    frmCadLayoutMacroTd50* janCadLayoutMacroTd50 = nullptr;
    frmCadAcaoEmbarcadaDetalheMTC600* janCadAcaoEmbarcadaDetalheMTC600 = nullptr;
    frmCadAcaoEmbarcadaMTC600* janCadAcaoEmbarcadaMTC600 = nullptr;
    frmCadLayoutAcaoEmbarcadaMTC600* janCadLayoutAcaoEmbarcadaMTC600 = nullptr;
    frmCadEventoMTC600* janCadEventoMTC600 = nullptr;
    frmRelatorioImagens* janRelatorioImagens = nullptr;
    frmLayoutEmbarcado* janLayoutEmbarcado = nullptr;
    frmEnviarFormularioTD50* janEnviarFormularioTD50 = nullptr;
    // A second code 183 with identical bytes, for the same vehicle, is turned away by
    // admitirQuadro while the first still waits; changed values go through.
    frmConfigGrupoPonto* janConfigGrupoPonto = nullptr;
    frmLayoutPonto* janLayoutPonto = nullptr;
    frmCadGrupoAreasAVD* janCadGrupoAreasAvd = nullptr;
    frmCadMotorista* janCadMotorista = nullptr;
    frmCadSequenciaMacroTd50* janCadSequenciaMacroTd50 = nullptr;
    frmCadSequenciaPontos* janCadSequenciaPontos = nullptr;
    frmRelatorioAcaoEmbarcadaAvd* janRelatorioAcaoEmbarcadaAvd = nullptr;
    frmConfigGrupoAreasAvd* janConfigGrupoAreasAvd = nullptr;
    frmLayoutAreasAvd* janLayoutAreasAvd = nullptr;
    frmLog* janLog = nullptr;
    frmConfigurarIconeVeiculo* janConfigurarIconeVeiculo = nullptr;
    frmCadEventoRvs* janCadEventoRvs = nullptr;
    frmCadEventoMotos* janCadEventoMotos = nullptr;
    frmCadGrpMotorista* janCadGrpMotorista = nullptr;
    // Codes 437 and 438 are limite::lista: limiteSemJanela keeps no wait for them, so the list
    // window that opened this editor has to.
    frmCadGrupoEdit* janCadGrupoEdit = nullptr;
    frmCadFrase* janCadFrase = nullptr;
    frmCadRotaEmbarcada* janCadRotaEmbarcada = nullptr;
    frmChatLogin* janChatLogin = nullptr;
    frmCadTecladoTMS3* janCadTecladoTMS3 = nullptr;
    FrmCadAreaOnline* janCadAreaOnline = nullptr;
    frmRotogramaFalado* janRotogramaFalado = nullptr;
    frmEmbarqueMultiplosMotoristas* janEmbarqueMultiplosMotoristas = nullptr;
    frmRegrasXMotGrupo* janRegrasXMotGrupo = nullptr;
    frmCadEventoRondavelia* janCadEventoRondavelia = nullptr;
    frmCadEventoMirabeckLight* janCadEventoMirabeckLight = nullptr;
    frmNotificacaoTavrin* janNotificacaoTavrin = nullptr;
    frmCadEventoTavrinCaminhoneiro* janCadEventoTavrinCaminhoneiro = nullptr;

    // Builds every window with the main window as parent, in creation order.
    void criarJanelas(QWidget* janelaPrincipal, cliConf* conf, tcpClient* conexaoPrincipal);
    // A session ended: every window under `principal`, whatever built it, closes, but for
    // those of the login (`doLogin`) and the presenter's boxes, which end by themselves; then
    // each window empties what it showed of it.
    void limparJanelas(QWidget* principal, const QList<QWidget*>& doLogin);
    // The windows whose size the settings remember, by settings group.
    QHash<QString, QWidget*> janelasLembradas() const;
    // The chat page for the program's language.
    static QString enderecoChat();
};
