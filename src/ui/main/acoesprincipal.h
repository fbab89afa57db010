#pragma once
// The main window's window actions, log viewers, window-wide shortcuts and the menus and
// action lists that a login builds from the fleet and the report definitions.
#include <QList>

class QAction;
class QMenu;
class QShortcut;

struct acoesPrincipal {
    // Alerts of each terminal family.
    QAction* actAlertas = nullptr;
    QAction* actAlertasAvd = nullptr;
    QAction* actAlertasRvs = nullptr;
    QAction* actAlertasMotos = nullptr;
    QAction* actAlertasRondavelia = nullptr;
    QAction* actAlertasMirabeckLight = nullptr;
    QAction* actAlertasTavrinCaminhoneiro = nullptr;
    // Terminal layouts and macros.
    QAction* actLayoutTecladoTd40 = nullptr;
    QAction* actLayoutMacroTmcd = nullptr;
    QAction* actLayoutAvl = nullptr;
    QAction* actMacrosTd50 = nullptr;
    QAction* actLayoutMacroTd50 = nullptr;
    QAction* actLayoutMacroTms3 = nullptr;
    QAction* actSequenciaMacroTd50 = nullptr;
    // Embedded actions and command groups.
    QAction* actAcaoEmbarcada = nullptr;
    QAction* actAcaoEmbarcadaAvd = nullptr;
    QAction* actLayoutAcaoEmbarcadaAvd = nullptr;
    QAction* actGrupoComandos = nullptr;
    // On-board points, areas and routes.
    QAction* actGrupoPontosEmbarcados = nullptr;
    QAction* actConfiguracaoGrupoPontos = nullptr;
    QAction* actLayoutPontos = nullptr;
    QAction* actGrupoAreasAvd = nullptr;
    QAction* actConfiguracaoGrupoAreasAvd = nullptr;
    QAction* actLayoutAreasAvd = nullptr;
    QAction* actUploadPontosReferencia = nullptr;
    QAction* actRotaEmbarcavel = nullptr;
    // Online areas and the spoken route guide.
    QAction* actDesenharAreaOnline = nullptr;
    QAction* actRotogramaFalado = nullptr;
    QAction* actFrasesPersonalizadas = nullptr;
    // Drivers and vehicle groups (logins and the password are the window's own members).
    QAction* actMotorista = nullptr;
    QAction* actGrupoMotoristas = nullptr;
    QAction* actEmbarqueMotoristas = nullptr;
    QAction* actGruposVeiculos = nullptr;
    // Driving time.
    QAction* actConfiguracaoMacro = nullptr;
    QAction* actRegras = nullptr;
    QAction* actVinculoRegrasGrupos = nullptr;
    QAction* actMotoristasRegras = nullptr;
    QAction* actAgendamentoMensal = nullptr;
    QAction* actCadastroFeriados = nullptr;
    QAction* actRelatoriosGerados = nullptr;
    QAction* actJustificativas = nullptr;
    QAction* actManutencaoPonto = nullptr;
    QAction* actJustificativasAusencia = nullptr;

    // Log viewers; the log kind is the action's data.
    QAction* actLogAssociacaoGruposVeiculos = nullptr;
    QAction* actLogAssociacaoVeiculos = nullptr;
    QAction* actLogErroEmbarqueAcaoAvd = nullptr;
    QAction* actLogExpiracaoComando = nullptr;
    QAction* actLogRestricaoAlertaAcao = nullptr;
    QMenu* menuLogs = nullptr;

    // Window-wide shortcuts.
    QShortcut* atalhoUltimosComandos = nullptr;
    QShortcut* atalhoUltimasPosicoes = nullptr;
    QShortcut* atalhoMostrarVeiculo = nullptr;
    QShortcut* atalhoMostrarVeiculoImagem = nullptr;
    QShortcut* atalhoMostrarVeiculoAlerta = nullptr;
    QShortcut* atalhoMostrarVeiculoTexto = nullptr;
    QShortcut* atalhoMostrarVeiculoMacro = nullptr;
    QShortcut* atalhoFiltro = nullptr;
    QShortcut* atalhoRequisitarImagem = nullptr;
    QShortcut* atalhoGravarImagem = nullptr;
    QShortcut* atalhoTextoLivreTd50 = nullptr;

    // Built by a login: the driving-time and route-guide submenus of "&Cadastro" and the
    // report actions.
    QMenu* menuJornada = nullptr;
    QMenu* menuConfiguracoesJornada = nullptr;
    QMenu* menuAdministracaoJornada = nullptr;
    QMenu* menuRotogramaFalado = nullptr;
    QList<QAction*> acoesRelatorios;
    QList<QAction*> acoesRelatoriosJornada;
};
