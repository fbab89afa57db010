// The main window's window actions, log viewers, window-wide shortcuts and menu bar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/main/frmmain.h"
#include "ui/main/menusementradas.h"
#include "ui/main/ordenacaomenu.h"
#include "ui/main/tabelaligacoes.h"

namespace {

// Builds the main window's actions, shortcuts and menu bar from constant tables and connects them
// by name to the windows they open. criarAcoesJanelas turns each row into an object, stores it in
// an acoesPrincipal member and uses that member's name as its object name. criarMenus places
// actions in menus, so it needs those criarAcoesJanelas made. ligarGatilhos then walks kGatilhos,
// finds both ends of each connection through ligacoes, and marks as pending whatever has no window
// yet. It has to come after criarMenus, which creates actChatOnline and fills menuLogs.
struct linhaAcao {
    // A pointer to member, not to an object: the table stays constant, and the action reaches a
    // real window only when criarAcoesJanelas applies it with a.*l.membro.
    QAction* acoesPrincipal::*membro;
    // Becomes the action's object name, and is the same text that kGatilhos gives as the emitter.
    const char* nome;
    // QT_TRANSLATE_NOOP only marks the text for extraction under the context frmMain. The lookup
    // happens when tr runs in criarAcoesJanelas, so the context in the rows has to stay equal to
    // the class name or the translation is not found.
    const char* texto;
    // Read with fromLatin1 and not translated, so keep icon file names to plain ASCII; accented
    // text belongs in the fields that go through tr.
    const char* icone;
    const char* atalho;  // nullptr: none
    const char* dica;    // nullptr: none
};
// Yields two initializers from one word: ACAO(actAlertas) becomes &acoesPrincipal::actAlertas,
// "actAlertas". Member and object name therefore cannot drift apart within a row. The emitter
// names in kGatilhos are separate strings, so after renaming a member change them by hand; the
// compiler does not notice a mismatch.
#define ACAO(m) &acoesPrincipal::m, #m

// clang-format off
const linhaAcao kAcoesJanelas[] = {
    {ACAO(actAlertas), QT_TRANSLATE_NOOP("frmMain", "&Alertas"), "cadastro_evento.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas")},
    {ACAO(actAlertasAvd), QT_TRANSLATE_NOOP("frmMain", "&Alertas AVD"), "cadastro_evento.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas AVD")},
    {ACAO(actAlertasRvs), QT_TRANSLATE_NOOP("frmMain", "&Alertas RVS/LMU-800"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas RVS/LMU-800")},
    {ACAO(actAlertasMotos), QT_TRANSLATE_NOOP("frmMain", "&Alertas Motos"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Motos")},
    {ACAO(actAlertasRondavelia), QT_TRANSLATE_NOOP("frmMain", "&Alertas Rondavelia"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Rondavelia")},
    {ACAO(actAlertasMirabeckLight), QT_TRANSLATE_NOOP("frmMain", "&Alertas Mirabeck Light"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Mirabeck Light")},
    {ACAO(actAlertasTavrinCaminhoneiro), QT_TRANSLATE_NOOP("frmMain", "&Alertas Tavrin Caminhoneiro"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Tavrin Caminhoneiro")},
    {ACAO(actLayoutTecladoTd40), QT_TRANSLATE_NOOP("frmMain", "&Layout de Teclado TD40"), "cadastro_layout_teclado_td40.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+6"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de layout de teclado")},
    {ACAO(actLayoutMacroTmcd), QT_TRANSLATE_NOOP("frmMain", "&Layout Macro TMCD"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+7"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de macros TMCD")},
    {ACAO(actLayoutAvl), QT_TRANSLATE_NOOP("frmMain", "&Layout AVL"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+5"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout AVL")},
    {ACAO(actMacrosTd50), QT_TRANSLATE_NOOP("frmMain", "&Macros TD50"), "cadastro_layout_td50.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+8"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de macros TD50")},
    {ACAO(actLayoutMacroTd50), QT_TRANSLATE_NOOP("frmMain", "&Layout Macro TD50"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+9"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout macro TD50")},
    {ACAO(actLayoutMacroTms3), QT_TRANSLATE_NOOP("frmMain", "&Layout Macro TMS3"), "cadastro_layout_td50.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de Layout Teclado TM1")},
    {ACAO(actSequenciaMacroTd50), QT_TRANSLATE_NOOP("frmMain", "&Sequência de macro TD50/TavMDT"), "cadastro_macro_td50_upload.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+8"), QT_TRANSLATE_NOOP("frmMain", "Janela para upload de sequência de macro TD50")},
    {ACAO(actAcaoEmbarcada), QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada"), "cadastro_acao_embarcada.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+3"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de ações embarcadas")},
    {ACAO(actAcaoEmbarcadaAvd), QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada AVD"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro ação embarcada TD50")},
    {ACAO(actLayoutAcaoEmbarcadaAvd), QT_TRANSLATE_NOOP("frmMain", "&Layout de Ação Embarcada AVD"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de ação embarcada TD50")},
    {ACAO(actGrupoComandos), QT_TRANSLATE_NOOP("frmMain", "&Grupo de comandos"), "cadastro_grupo_comando.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+0"), nullptr},
    {ACAO(actGrupoPontosEmbarcados), QT_TRANSLATE_NOOP("frmMain", "&Grupo de pontos embarcados"), "cadastro_grupo_pontos_embarcados.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+4"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de pontos embarcados")},
    {ACAO(actConfiguracaoGrupoPontos), QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de Pontos"), "config_grupo_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+4"), QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de pontos")},
    {ACAO(actLayoutPontos), QT_TRANSLATE_NOOP("frmMain", "&Layout de Pontos"), "layout_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+5"), QT_TRANSLATE_NOOP("frmMain", "Janela para layout de pontos")},
    {ACAO(actGrupoAreasAvd), QT_TRANSLATE_NOOP("frmMain", "&Grupo de áreas AVD embarcadas"), "grupo_areas_avd.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+6"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de áreas AVD embarcadas")},
    {ACAO(actConfiguracaoGrupoAreasAvd), QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de áreas AVD"), "config_grupo_areas_avd.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+0"), QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de áreas AVD")},
    {ACAO(actLayoutAreasAvd), QT_TRANSLATE_NOOP("frmMain", "&Layout de Áreas AVD"), "layout_areas_avd.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para layout de áreas AVD")},
    {ACAO(actUploadPontosReferencia), QT_TRANSLATE_NOOP("frmMain", "&Upload pontos de referência"), "cadastro_ponto_referencia_upload.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+9"), QT_TRANSLATE_NOOP("frmMain", "Janela para upload de pontos de referência")},
    {ACAO(actRotaEmbarcavel), QT_TRANSLATE_NOOP("frmMain", "&Rota Embarcável"), "RotaEmbarcada/MenuCadRotaEmbarcada.png", nullptr, nullptr},
    {ACAO(actDesenharAreaOnline), QT_TRANSLATE_NOOP("frmMain", "&Desenhar Área Online"), "desenhar-area-online.png", nullptr, nullptr},
    {ACAO(actRotogramaFalado), QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado"), "232.png", nullptr, nullptr},
    {ACAO(actFrasesPersonalizadas), QT_TRANSLATE_NOOP("frmMain", "&Frases Personalizadas"), "editar.png", nullptr, nullptr},
    {ACAO(actMotorista), QT_TRANSLATE_NOOP("frmMain", "&Motorista"), "cadastro_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+7"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de motoristas")},
    {ACAO(actGrupoMotoristas), QT_TRANSLATE_NOOP("frmMain", "&Grupo de Motoristas"), "cadastro_grupo_motorista.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro grupo de motoristas")},
    {ACAO(actEmbarqueMotoristas), QT_TRANSLATE_NOOP("frmMain", "&Embarque de Motoristas"), "embarque_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+3"), QT_TRANSLATE_NOOP("frmMain", "Janela para embarque de motoristas")},
    {ACAO(actGruposVeiculos), QT_TRANSLATE_NOOP("frmMain", "&Grupos de Veículos"), "add_grupos_veiculos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de veiculos")},
    {ACAO(actConfiguracaoMacro), QT_TRANSLATE_NOOP("frmMain", "&Configuração de Macro"), "tempoDirecaoMacro.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de tempo de direção - macro TD50")},
    {ACAO(actRegras), QT_TRANSLATE_NOOP("frmMain", "&Regras"), "tempoDirecao_feriado.png", nullptr, nullptr},
    {ACAO(actVinculoRegrasGrupos), QT_TRANSLATE_NOOP("frmMain", "&Vinculo de Regras a Grupos"), "tempoDirecao_feriado.png", nullptr, nullptr},
    {ACAO(actMotoristasRegras), QT_TRANSLATE_NOOP("frmMain", "&Motoristas x regras"), "tempoDirecao_feriado.png", nullptr, nullptr},
    {ACAO(actAgendamentoMensal), QT_TRANSLATE_NOOP("frmMain", "&Agendamento Mensal"), "tempoDirecao_agendar.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para gerenciar os agendamentos do relatorio do tempo de direção")},
    {ACAO(actCadastroFeriados), QT_TRANSLATE_NOOP("frmMain", "&Cadastro de Feriados"), "tempoDirecao_feriado.png", nullptr, nullptr},
    {ACAO(actRelatoriosGerados), QT_TRANSLATE_NOOP("frmMain", "&Relatórios Gerados"), "tempoDirecao_relatorio.png", nullptr, nullptr},
    {ACAO(actJustificativas), QT_TRANSLATE_NOOP("frmMain", "Justificativas"), "justificativa_add.gif", nullptr, nullptr},
    {ACAO(actManutencaoPonto), QT_TRANSLATE_NOOP("frmMain", "Manutenção de Ponto"), "time.gif", nullptr, nullptr},
    {ACAO(actJustificativasAusencia), QT_TRANSLATE_NOOP("frmMain", "Justificativas de Ausencia"), "justif_ausencia.gif", nullptr, nullptr},
};

// A log viewer entry. It has no icon or shortcut field because criarAcoesJanelas gives these
// entries one common icon and no keys.
struct linhaLog {
    QAction* acoesPrincipal::*membro;
    const char* nome;
    const char* texto;
    const char* dica;
    // Stored as the action's data. One connection serves the whole Logs menu, so this number is
    // what tells one log from another once the action arrives at the receiving slot.
    int tipo;
};

// These actions have no rows of their own in kGatilhos; they are reached through the menuLogs row,
// whose signal passes the triggered action on. A new log therefore needs its row here and its
// place in menuLogs in criarMenus, but no new connection.
const linhaLog kAcoesLog[] = {
    {ACAO(actLogAssociacaoGruposVeiculos), QT_TRANSLATE_NOOP("frmMain", "De associação de Grupos de veículos"), QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de Grupos de veículos"), 46},
    {ACAO(actLogAssociacaoVeiculos), QT_TRANSLATE_NOOP("frmMain", "De associação de veículos"), QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de veículos"), 27},
    {ACAO(actLogErroEmbarqueAcaoAvd), QT_TRANSLATE_NOOP("frmMain", "De erro ao embarcar ação embarcada AVD"), QT_TRANSLATE_NOOP("frmMain", "Janela para log de erro ao embarcar ação embarcada AVD"), 28},
    {ACAO(actLogExpiracaoComando), QT_TRANSLATE_NOOP("frmMain", "De tempo de expiração de comando GPRS e satelital"), QT_TRANSLATE_NOOP("frmMain", "Janela para log de tempo de expiração de comando GPRS e satelital"), 29},
    {ACAO(actLogRestricaoAlertaAcao), QT_TRANSLATE_NOOP("frmMain", "De configuração de restrição de condição e ação de alerta e ação embarcada"), QT_TRANSLATE_NOOP("frmMain", "Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada"), 30},
};

// A window-wide key combination that belongs to no menu entry. It is a QShortcut rather than a
// QAction, which is why the member pointer has another type and the connections use activated()
// instead of triggered().
struct linhaAtalho {
    QShortcut* acoesPrincipal::*membro;
    const char* nome;
    const char* teclas;
    // True when the keys were marked with QT_TRANSLATE_NOOP and must go through tr; false for
    // literals that are taken exactly as written, such as Ctrl+Shift+R.
    bool traduzir;
    bool sessao;  // asks the service: disabled while logged out
};

// Of these rows only atalhoFiltro can be used without a session. It also has no row in kGatilhos,
// so ligarGatilhos neither connects it nor marks it as pending.
const linhaAtalho kAtalhos[] = {
    {ACAO(atalhoUltimosComandos), QT_TRANSLATE_NOOP("frmMain", "Ctrl+A"), true, true},
    {ACAO(atalhoUltimasPosicoes), QT_TRANSLATE_NOOP("frmMain", "Ctrl+D"), true, true},
    {ACAO(atalhoMostrarVeiculo), QT_TRANSLATE_NOOP("frmMain", "Ctrl+G"), true, true},
    {ACAO(atalhoMostrarVeiculoImagem), QT_TRANSLATE_NOOP("frmMain", "Ctrl+I"), true, true},
    {ACAO(atalhoMostrarVeiculoAlerta), QT_TRANSLATE_NOOP("frmMain", "Ctrl+H"), true, true},
    {ACAO(atalhoMostrarVeiculoTexto), QT_TRANSLATE_NOOP("frmMain", "Ctrl+J"), true, true},
    {ACAO(atalhoMostrarVeiculoMacro), QT_TRANSLATE_NOOP("frmMain", "Ctrl+K"), true, true},
    {ACAO(atalhoFiltro), QT_TRANSLATE_NOOP("frmMain", "Ctrl+F"), true, false},
    {ACAO(atalhoRequisitarImagem), "Ctrl+Shift+R", false, true},
    {ACAO(atalhoGravarImagem), "Ctrl+Shift+G", false, true},
    {ACAO(atalhoTextoLivreTd50), "Ctrl+Shift+T", false, true},
};

// What each action and shortcut opens, and the window it needs (the receiver when none is
// named). While that window is not built yet the action stays disabled.
struct gatilho {
    // Holds both ends of the connection as text, so a row can name a window that has not been
    // built, and this source needs no header for it. The price is that a misspelt object or
    // signature shows up only at run time.
    ligacao l;
    // Needed when the slot belongs to an object that exists anyway but opens something else.
    // atalhoUltimasPosicoes calls a slot of tabelaMonitor, yet depends on frmRelatorioPosicoes;
    // without this field the shortcut would stay enabled before that window exists.
    const char* janela;
};

// Each row reads emitter, signal, receiver, slot, then the window needed. Emitters are object
// names, so they must match what criarAcoesJanelas and criarMenus set. Signal and slot arguments
// have to agree as well: menuLogs sends a QAction* and its slot takes one, while the other rows
// use signals and slots without arguments.
const gatilho kGatilhos[] = {
    {{"actSobre", SIGNAL(triggered()), "frmMain", SLOT(sobre())}, nullptr},
    {{"actManual", SIGNAL(triggered()), "frmMain", SLOT(manual())}, nullptr},
    {{"actGoogleEarth", SIGNAL(triggered()), "frmMain", SLOT(chamarGoogleEarth())}, nullptr},
    {{"actConfigurarSistema", SIGNAL(triggered()), "frmConfig", SLOT(exibir())}, nullptr},
    {{"actConfigurarIconeVeiculo", SIGNAL(triggered()), "frmConfigurarIconeVeiculo", SLOT(exec())}, nullptr},
    {{"actNotificacoes", SIGNAL(triggered()), "frmNotificacaoTavrin", SLOT(show())}, nullptr},
    {{"actChatOnline", SIGNAL(triggered()), "frmChatLogin", SLOT(mostraTelaLogin())}, nullptr},
    {{"actAlertas", SIGNAL(triggered()), "frmCadEvento", SLOT(show())}, nullptr},
    {{"actAlertasAvd", SIGNAL(triggered()), "frmCadEventoMTC600", SLOT(show())}, nullptr},
    {{"actAlertasRvs", SIGNAL(triggered()), "frmCadEventoRvs", SLOT(show())}, nullptr},
    {{"actAlertasMotos", SIGNAL(triggered()), "frmCadEventoMotos", SLOT(show())}, nullptr},
    {{"actAlertasRondavelia", SIGNAL(triggered()), "frmCadEventoRondavelia", SLOT(show())}, nullptr},
    {{"actAlertasMirabeckLight", SIGNAL(triggered()), "frmCadEventoMirabeckLight", SLOT(show())}, nullptr},
    {{"actAlertasTavrinCaminhoneiro", SIGNAL(triggered()), "frmCadEventoTavrinCaminhoneiro", SLOT(show())}, nullptr},
    {{"actLayoutTecladoTd40", SIGNAL(triggered()), "frmCadLayoutTeclado", SLOT(show())}, nullptr},
    {{"actLayoutMacroTmcd", SIGNAL(triggered()), "frmCadLayoutMacro", SLOT(show())}, nullptr},
    {{"actLayoutAvl", SIGNAL(triggered()), "frmCadLayoutAvl", SLOT(show())}, nullptr},
    {{"actMacrosTd50", SIGNAL(triggered()), "frmCadMacroTd50", SLOT(show())}, nullptr},
    {{"actLayoutMacroTd50", SIGNAL(triggered()), "frmCadLayoutMacroTd50", SLOT(show())}, nullptr},
    {{"actLayoutMacroTms3", SIGNAL(triggered()), "frmCadTecladoTMS3", SLOT(show())}, nullptr},
    {{"actSequenciaMacroTd50", SIGNAL(triggered()), "frmCadSequenciaMacroTd50", SLOT(show())}, nullptr},
    {{"actAcaoEmbarcada", SIGNAL(triggered()), "frmCadAcaoEmbarcada", SLOT(show())}, nullptr},
    {{"actAcaoEmbarcadaAvd", SIGNAL(triggered()), "frmCadAcaoEmbarcadaMTC600", SLOT(show())}, nullptr},
    {{"actLayoutAcaoEmbarcadaAvd", SIGNAL(triggered()), "frmCadLayoutAcaoEmbarcadaMTC600", SLOT(show())}, nullptr},
    {{"actGrupoComandos", SIGNAL(triggered()), "frmCadGrupoComando", SLOT(show())}, nullptr},
    {{"actGrupoPontosEmbarcados", SIGNAL(triggered()), "frmCadGrupo", SLOT(show())}, nullptr},
    {{"actConfiguracaoGrupoPontos", SIGNAL(triggered()), "frmConfigGrupoPonto", SLOT(show())}, nullptr},
    {{"actLayoutPontos", SIGNAL(triggered()), "frmLayoutPonto", SLOT(show())}, nullptr},
    {{"actGrupoAreasAvd", SIGNAL(triggered()), "frmCadGrupoAreasAVD", SLOT(show())}, nullptr},
    {{"actConfiguracaoGrupoAreasAvd", SIGNAL(triggered()), "frmConfigGrupoAreasAvd", SLOT(show())}, nullptr},
    {{"actLayoutAreasAvd", SIGNAL(triggered()), "frmLayoutAreasAvd", SLOT(show())}, nullptr},
    {{"actUploadPontosReferencia", SIGNAL(triggered()), "frmCadSequenciaPontos", SLOT(show())}, nullptr},
    {{"actRotaEmbarcavel", SIGNAL(triggered()), "frmCadRotaEmbarcada", SLOT(exibir())}, nullptr},
    {{"actDesenharAreaOnline", SIGNAL(triggered()), "FrmCadAreaOnline", SLOT(exibir())}, nullptr},
    {{"actRotogramaFalado", SIGNAL(triggered()), "frmRotogramaFalado", SLOT(exibir())}, nullptr},
    {{"actFrasesPersonalizadas", SIGNAL(triggered()), "frmCadFrase", SLOT(mostra_janela())}, nullptr},
    {{"actMotorista", SIGNAL(triggered()), "frmCadMotorista", SLOT(show())}, nullptr},
    {{"actGrupoMotoristas", SIGNAL(triggered()), "frmCadGrpMotorista", SLOT(show())}, nullptr},
    {{"actVinculoMotoristasGrupo", SIGNAL(triggered()), "frmMain", SLOT(abrirJanelaAssociarMotoristas())}, "frmassociarmotoristasgrupos"},
    {{"actEmbarqueMotoristas", SIGNAL(triggered()), "frmEmbarqueMultiplosMotoristas", SLOT(show())}, nullptr},
    {{"actGruposVeiculos", SIGNAL(triggered()), "frmCadGrupoVeiculos", SLOT(show())}, nullptr},
    {{"actLogins", SIGNAL(triggered()), "frmCadLogin", SLOT(show())}, nullptr},
    {{"actAlterarSenha", SIGNAL(triggered()), "frmSenha", SLOT(show())}, nullptr},
    {{"actConfiguracaoMacro", SIGNAL(triggered()), "frmCadTipoMacroTd50", SLOT(show())}, nullptr},
    {{"actRegras", SIGNAL(triggered()), "frmMain", SLOT(regrasTempoDirecao())}, "frmCadGrupoTDParametros"},
    {{"actVinculoRegrasGrupos", SIGNAL(triggered()), "frmRegrasXMotGrupo", SLOT(mostra_janela())}, nullptr},
    {{"actMotoristasRegras", SIGNAL(triggered()), "frmRegrasxMotoristas", SLOT(show())}, nullptr},
    {{"actAgendamentoMensal", SIGNAL(triggered()), "frmRotinasAgendadas", SLOT(show())}, nullptr},
    {{"actCadastroFeriados", SIGNAL(triggered()), "frmCadGrupoFeriado", SLOT(show())}, nullptr},
    {{"actRelatoriosGerados", SIGNAL(triggered()), "frmRelatoriosTDgerados", SLOT(show())}, nullptr},
    {{"actJustificativas", SIGNAL(triggered()), "FrmCadJustificativaTempoDirecao", SLOT(mostra_janela())}, nullptr},
    {{"actManutencaoPonto", SIGNAL(triggered()), "frmMain", SLOT(abrirManutecaoPonto())}, nullptr},
    {{"actJustificativasAusencia", SIGNAL(triggered()), "frmMain", SLOT(abrirFiltroCadAusencia())}, nullptr},
    {{"menuLogs", SIGNAL(triggered(QAction*)), "frmLog", SLOT(mostrar(QAction*))}, nullptr},
    {{"atalhoUltimosComandos", SIGNAL(activated()), "tabelaMonitor", SLOT(ultimosComandos())}, nullptr},
    {{"atalhoUltimasPosicoes", SIGNAL(activated()), "tabelaMonitor", SLOT(ultimasPosicoes())}, "frmRelatorioPosicoes"},
    {{"atalhoTextoLivreTd50", SIGNAL(activated()), "tabelaMonitor", SLOT(cmdTextoLivreTD50())}, nullptr},
    {{"atalhoRequisitarImagem", SIGNAL(activated()), "tabelaMonitor", SLOT(cmdRequisitarImagem())}, nullptr},
    {{"atalhoGravarImagem", SIGNAL(activated()), "tabelaMonitor", SLOT(cmdGravarImagem())}, nullptr},
    {{"atalhoMostrarVeiculo", SIGNAL(activated()), "frmMain", SLOT(mostrarVeiculo())}, nullptr},
    {{"atalhoMostrarVeiculoImagem", SIGNAL(activated()), "frmMain", SLOT(mostrarVeiculoImagem())}, nullptr},
    {{"atalhoMostrarVeiculoAlerta", SIGNAL(activated()), "frmMain", SLOT(mostrarVeiculoAlerta())}, nullptr},
    {{"atalhoMostrarVeiculoTexto", SIGNAL(activated()), "frmMain", SLOT(mostrarVeiculoTexto())}, nullptr},
    {{"atalhoMostrarVeiculoMacro", SIGNAL(activated()), "frmMain", SLOT(mostrarVeiculoMacro())}, nullptr},
};
// clang-format on

}  // namespace

// Creates the objects of the three tables, then names the actions that were built earlier. The
// order inside each row's step matters little, but the whole method has to run before criarMenus,
// which reads the log actions, and before ligarGatilhos, which looks the names up.
void frmMain::criarAcoesJanelas()
{
    // Views this window as its acoesPrincipal part, the class the table pointers refer to, so the
    // assignments below fill the window's own members.
    acoesPrincipal& a = *this;
    for (const linhaAcao& l : kAcoesJanelas) {
        // A null shortcut or tip in the table becomes an empty QString here. For example,
        // actRotaEmbarcavel has neither and passes two empty strings, while actGrupoComandos
        // passes Ctrl+0 and an empty tip.
        QAction* acao = novaAcao(tr(l.texto), QString::fromLatin1(l.icone),
                                 l.atalho ? tr(l.atalho) : QString(), l.dica ? tr(l.dica) : QString());
        acao->setObjectName(QString::fromLatin1(l.nome));
        exigirSessao(acao);  // every window of the table asks for its lists
        a.*l.membro = acao;
    }
    for (const linhaLog& l : kAcoesLog) {
        QAction* acao = novaAcao(tr(l.texto), QStringLiteral("relatorio_ultimas_notas.png"), QString(), tr(l.dica));
        acao->setObjectName(QString::fromLatin1(l.nome));
        // Ties the log number to the action itself, so actLogAssociacaoVeiculos carries 27
        // wherever the menu signal delivers it.
        acao->setData(l.tipo);
        exigirSessao(acao);
        a.*l.membro = acao;
    }
    for (const linhaAtalho& l : kAtalhos) {
        const QString teclas = l.traduzir ? tr(l.teclas) : QString::fromLatin1(l.teclas);
        // NativeText reads the keys in the platform's notation, which lets a translation use local
        // key names. The window is the parent, so it owns the shortcut and deletes it with itself.
        auto* atalho = new QShortcut(QKeySequence(teclas, QKeySequence::NativeText), this);
        // The keys work while the main window is the active one; they do not fire from another
        // top-level window that has the focus.
        atalho->setContext(Qt::WindowShortcut);
        atalho->setObjectName(QString::fromLatin1(l.nome));
        // Filtering needs no session, so atalhoFiltro skips this and is not tied to the login
        // state.
        if (l.sessao)
            exigirSessao(atalho);
        a.*l.membro = atalho;
    }
    // The actions the main window built before these: by their member names.
    const QList<QPair<const char*, QObject*>> nomes = {
        {"actSobre", actSobre},         {"actManual", actManual},
        {"actGoogleEarth", actGoogleEarth},
        {"actConfigurarSistema", actConfigurarSistema},
        {"actConfigurarIconeVeiculo", actConfigurarIconeVeiculo},
        {"actNotificacoes", actNotificacoes}, {"actVinculoMotoristasGrupo", actVinculoMotoristasGrupo},
        {"actLogins", actLogins},       {"actAlterarSenha", actAlterarSenha}};
    // The nine actions listed must already exist, because each pointer is used without a null
    // check. Without these names their kGatilhos rows, such as actSobre, would have no matching
    // object name.
    for (const auto& n : nomes)
        n.second->setObjectName(QString::fromLatin1(n.first));
}

// Lists the table as text, one entry per row: emitter, window needed, slot signature. The window
// falls back to the receiver when none is named. The + 1 skips the digit that Qt's SLOT macro puts
// before the signature, so "1show()" is returned as "show()". It reads only the constant table, so
// the result does not depend on which windows exist.
QList<QStringList> frmMain::gatilhos()
{
    QList<QStringList> r;
    for (const gatilho& g : kGatilhos)
        r << QStringList{QString::fromLatin1(g.l.emissor), QString::fromLatin1(g.janela ? g.janela : g.l.receptor),
                         QString::fromLatin1(g.l.metodo + 1)};
    return r;
}

// Connects each action to what it opens; an action whose window is missing stays disabled.
void frmMain::ligarGatilhos()
{
    // Rows are handled independently: a missing window affects its own emitter and the loop goes
    // on. Whatever ligar returns for a row is appended to falhasLigacao, so problems are collected
    // rather than stopping the setup.
    for (const gatilho& g : kGatilhos) {
        QObject* emissor = ligacoes->objeto(g.l.emissor);
        // The window checked is not always the receiver. For actRegras the receiver is frmMain but
        // the lookup is for frmCadGrupoTDParametros, so the action is held back until that one
        // exists.
        QObject* janela = ligacoes->objeto(g.janela ? g.janela : g.l.receptor);
        // Being pending and being connected are separate matters. If the window is missing but
        // verificar returns nothing for the row, the connection is still made while the emitter
        // stays marked. If the emitter is missing too, each qobject_cast gives null and nothing is
        // marked.
        if (!janela) {
            // A menu's trigger reaches the window through every entry of the menu.
            if (auto* menu = qobject_cast<QMenu*>(emissor)) {
                // Marks the entries present at this moment, so menuLogs has to be filled before
                // this runs; an entry added later would not be marked here.
                for (QAction* a : menu->actions())
                    marcarPendente(a);
            } else if (auto* acao = qobject_cast<QAction*>(emissor)) {
                // Marked through marcarPendente rather than by plainly disabling it, the same path
                // that menu entries and shortcuts take.
                marcarPendente(acao);
            } else if (auto* atalho = qobject_cast<QShortcut*>(emissor)) {
                marcarPendente(atalho);
            }
        }
        // A missing window may lack the slot its action calls: it is not connected then.
        if (janela || ligacoes->verificar(g.l).isEmpty())
            falhasLigacao << ligacoes->ligar(&g.l, 1);
    }
}

// Builds the menus from left to right, in the order they appear on the bar. The actions used here
// must exist beforehand: sorting hands their pointers to compararAcoesMenu, and Qt does not insert
// a null action.
void frmMain::criarMenus()
{
    SLOG(LOG_TESTE, " %s\n", "criarMenus()");
    // Takes the list by value, sorts that copy and returns it. The order written between the
    // braces below therefore has no effect on the menu; compararAcoesMenu decides it. Sorting
    // happens once, when the menu is built, so a later change of an action's text does not move
    // it.
    const auto ordenadas = [](QList<QAction*> acoes) {
        std::sort(acoes.begin(), acoes.end(), compararAcoesMenu);
        return acoes;
    };
    // This menu is filled by hand and not sorted, which keeps login first and exit last, below the
    // separator.
    menuArquivo = menuBar()->addMenu(tr("&Arquivo"));
    menuArquivo->addAction(actLogin);
    menuArquivo->addSeparator();
    menuArquivo->addAction(actSair);
    menuExibir = menuBar()->addMenu(tr("&Exibir"));
    // The two groups are sorted separately, so the bar toggles stay above the separator and the
    // other entries below it. Sorting them as one list would mix the groups.
    menuExibir->addActions(ordenadas({actBarraArquivo, actBarraExibir, actBarraFerramentas, actBarraFiltro,
                                      actBarraFiltroColunas, actBarraResumos}));
    menuExibir->addSeparator();
    menuExibir->addActions(ordenadas({actMensagens, actColunas, actResumoAlertas, actResumoMensagens,
                                      actResumoMacros, actNotificacoes, actMapaMonitor}));
    menuFerramentas = menuBar()->addMenu(tr("&Ferramentas"));
    menuFerramentas->addActions(
        ordenadas({actJanelaMapa, actConfigurarSistema, actConfigurarIconeVeiculo, actGoogleEarth}));
    // Created empty to hold its place on the bar between Ferramentas and Relatórios; this method
    // adds no entries to it.
    menuCadastro = menuBar()->addMenu(tr("&Cadastro"));
    menuRelatorios = menuBar()->addMenu(tr("&Relatórios"));
    menuRelatorios->setObjectName(QStringLiteral("menuRelatorios"));
    // Runs verificarExibicaoRelatorios each time the menu is about to open, so its entries can be
    // adjusted just before they are seen. This method adds none itself.
    connect(menuRelatorios, SIGNAL(aboutToShow()), this, SLOT(verificarExibicaoRelatorios()));
    menuLogs = menuBar()->addMenu(tr("&Logs"));
    // kGatilhos uses this name as an emitter. With another name the row would not match, and the
    // log entries would be neither connected nor marked as pending.
    menuLogs->setObjectName(QStringLiteral("menuLogs"));
    menuLogs->addActions(ordenadas({actLogAssociacaoGruposVeiculos, actLogAssociacaoVeiculos,
                                    actLogErroEmbarqueAcaoAvd, actLogExpiracaoComando,
                                    actLogRestricaoAlertaAcao}));
    // An action placed straight on the bar, with no menu under it, so a click triggers it at once.
    // It is created here and not in criarAcoesJanelas, which is why its object name is set here
    // too.
    actChatOnline = menuBar()->addAction(tr("Chat-Online"));
    actChatOnline->setObjectName(QStringLiteral("actChatOnline"));
    // Starts both disabled and hidden; showing it later takes both steps, since a visible action
    // may still be disabled.
    habilitar(actChatOnline, false);
    actChatOnline->setVisible(false);
    menuBar()->addSeparator();
    menuAjuda = menuBar()->addMenu(tr("A&juda"));
    menuAjuda->addActions(ordenadas({actSobre, actManual, actSobreQt}));
    // Done last, when the entries added here are already in place. The list names the seven menus
    // of the bar; actChatOnline is left out because it is an action, not a QMenu. A new top-level
    // menu has to be added to this list by hand to be followed as well.
    for (QMenu* m : {menuArquivo, menuExibir, menuFerramentas, menuCadastro, menuRelatorios, menuLogs, menuAjuda})
        menuSemEntradas::seguir(m);
}
