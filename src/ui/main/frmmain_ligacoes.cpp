// The connections between the objects of a run, one row each. A row joins the table when both
// of its ends exist; the wiring test fails on any row that does not connect.
#include <QAbstractSocket>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "ui/grid/filteredtablewidget.h"
#include "ui/commands/ligacoescomandos.h"
#include "ui/drivingtime/ligacoesjornada.h"
#include "ui/macros/ligacoesmacros.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/abridorvideo.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/main/tabelaligacoes.h"
#include "ui/admin/frmconfig.h"
#include "ui/areas/frmcadarea.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/areas/frmcadrota.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/smapa.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/routeguide/ligacoesrotograma.h"
#include "ui/onboard/ligacoesembarcados.h"

namespace {

// clang-format off
const ligacao kLigacoes[] = {
    // The column filter row.
    {"FilteredTableWidget", SIGNAL(filtrarColunas()), "tabelaMonitor", SLOT(filtrarColunas())},
    {"frmMain", SIGNAL(acertarFiltroColunas()), "FilteredTableWidget", SLOT(invalidateAlignedLayout())},

    // The notifications window: the dispatcher's notifications carry no ticket.
    {"frmNotificacaoTavrin", SIGNAL(atualizarNotificacoes(uint32_t)), "frmMain", SLOT(atualizarNotificacoes(uint32_t))},
    {"frmMain", SIGNAL(clearNotificacoes()), "frmNotificacaoTavrin", SLOT(clearNotificacoes())},
    {"comandos", SIGNAL(insereNotificacaoTavrin(notificacaoTavrin)), "frmNotificacaoTavrin", SLOT(insereNotificacaoTavrin(notificacaoTavrin))},
    {"comandos", SIGNAL(insereNotificacoesTavrin(QList<notificacaoTavrin>)), "frmNotificacaoTavrin", SLOT(insereNotificacoesTavrin(QList<notificacaoTavrin>))},
    {"comandos", SIGNAL(removeNotificacaoTavrin(notificacaoTavrin)), "frmNotificacaoTavrin", SLOT(removeNotificacaoTavrin(notificacaoTavrin))},
    {"comandos", SIGNAL(getNotificacaoTavrinOk(notificacaoTavrin)), "frmNotificacaoTavrin", SLOT(getNotificacaoTavrinOk(notificacaoTavrin))},

    // The chat page and the passwords.
    {"tabelaMonitor", SIGNAL(mostraTelaChatLogin(const QString&)), "frmChatLogin", SLOT(mostraTelaLogin(const QString&))},
    {"frmSenha", SIGNAL(alterarSenha(QObject*, const QString&, const QString&)), "tcpClientPrincipal", SLOT(alterarSenha(QObject*, const QString&, const QString&))},
    {"comandos", SIGNAL(comandoAceito(uint16_t, uint16_t)), "frmSenha", SLOT(comandoAceito(uint16_t, uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmSenha", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},

    // The grid and the filter field.
    {"tcpClientPrincipal", SIGNAL(disableUpdateGrid()), "tabelaMonitor", SLOT(disableUpdateGrid())},
    {"comandos", SIGNAL(enableUpdateGrid()), "tabelaMonitor", SLOT(enableUpdateGrid())},
    {"frmConfig", SIGNAL(repintarTabela()), "tabelaMonitor", SLOT(repintarTabela())},
    {"frmConfig", SIGNAL(ajustarTamColunas(bool)), "tabelaMonitor", SLOT(ajustarTamColunas(bool))},
    {"frmConfig", SIGNAL(ajustarTamLinhas(bool)), "tabelaMonitor", SLOT(ajustarTamLinhas(bool))},
    {"tabelaMonitor", SIGNAL(filtroDefinido(const QString&)), "frmMain", SLOT(mostrarFiltro(const QString&))},
    {"atalhoFiltro", SIGNAL(activated()), "edtFiltro", SLOT(selectAll())},
    {"atalhoFiltro", SIGNAL(activated()), "edtFiltro", SLOT(setFocus())},
    {"tabelaMonitor", SIGNAL(videoSolicitado(const QString&)), "videoGrade", SLOT(abrir(const QString&))},

    // Login chain and connection errors.
    {"frmLogin", SIGNAL(finished(int)), "frmMain", SLOT(iniciarLogin(int))},
    {"btnConfigurar", SIGNAL(clicked()), "frmConfig", SLOT(exec())},
    {"comandos", SIGNAL(loginAceito(uint16_t, const QString&)), "frmMain", SLOT(loginAceito(uint16_t, const QString&))},
    {"comandos", SIGNAL(loginRecusado(const QString&)), "frmMain", SLOT(loginRecusado(const QString&))},
    {"comandos", SIGNAL(loginInterrompido(QString, QString)), "frmMain", SLOT(loginInterrompido(QString, QString))},
    {"comandos", SIGNAL(loginProgresso(int, int, const QString&)), "frmMain", SLOT(loginProgresso(int, int, const QString&))},
    {"comandos", SIGNAL(loginVeiculosOk(QObject*)), "frmMain", SLOT(loginVeiculosOk(QObject*))},
    {"comandos", SIGNAL(iniciarSegundaConexao()), "frmMain", SLOT(iniciarSegundaConexao())},
    {"comandos", SIGNAL(loginFinalizado(bool)), "frmMain", SLOT(loginFinalizado(bool))},
    {"comandos", SIGNAL(habilitarChat(bool)), "frmMain", SLOT(habilitaChat(bool))},
    {"comandos", SIGNAL(tratarConfiguracoesLogin(uint16_t, QString)), "frmMain", SLOT(tratarConfiguracoesLogin(uint16_t, QString))},
    {"frmMain", SIGNAL(registraLogout(QObject*)), "tcpClientPrincipal", SLOT(registraLogout(QObject*))},
    {"frmMain", SIGNAL(logDesconexao(QObject*, const QString&, const QString&, uint32_t, uint32_t, const QString&, uint8_t, const QString&)), "tcpClientPrincipal", SLOT(logDesconexao(QObject*, QString, QString, uint32_t, uint32_t, QString, uint8_t, QString))},
    {"tcpClientPrincipal", SIGNAL(errorOccurred(QAbstractSocket::SocketError)), "frmMain", SLOT(loginErro(QAbstractSocket::SocketError))},
    {"tcpClientEventos", SIGNAL(errorOccurred(QAbstractSocket::SocketError)), "frmMain", SLOT(loginErroRec(QAbstractSocket::SocketError))},
    {"frmMain", SIGNAL(closeLoadScreen()), "cliConf", SIGNAL(closeLoadScreen())},
    {"comandos", SIGNAL(tratarLookAndFeel(uint16_t)), "frmConfig", SLOT(tratarLookAndFeel(uint16_t))},
    {"comandos", SIGNAL(getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t)), "frmConfig", SLOT(getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t))},
    {"comandos", SIGNAL(notificarLookAndFeel()), "frmMain", SLOT(notificarLookAndFeel())},

    // Outcomes of commands and server events.
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmMain", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},
    {"comandos", SIGNAL(respostaIlegivel(uint16_t, uint16_t, const QString&, bool*)), "frmMain", SLOT(respostaIlegivel(uint16_t, uint16_t, const QString&, bool*))},
    {"comandos", SIGNAL(comandoComErro(uint16_t, uint16_t, const QString&)), "frmMain", SLOT(comandoComErro(uint16_t, uint16_t, const QString&))},
    {"comandos", SIGNAL(comandoAceito(uint16_t, uint16_t)), "frmMain", SLOT(comandoAceito(uint16_t, uint16_t))},
    {"comandos", SIGNAL(progresso(uint16_t, uint16_t, const QString&)), "frmMain", SLOT(progresso(uint16_t, uint16_t, const QString&))},
    {"comandos", SIGNAL(novoEvento(uint16_t, const QList<QVariant>&)), "frmMain", SLOT(novoEvento(uint16_t, const QList<QVariant>&))},
    {"comandos", SIGNAL(getMensagensTD40Ok(uint16_t, const QStringList&)), "cliConf", SLOT(getMensagensTD40Ok(uint16_t, const QStringList&))},
    {"comandos", SIGNAL(getMensagensTMCDOk(uint16_t, const QStringList&)), "cliConf", SLOT(getMensagensTMCDOk(uint16_t, const QStringList&))},
    {"comandos", SIGNAL(getMotoristasOk(uint16_t, QList<QStringList>)), "cliConf", SLOT(getMotoristasOk(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(getMotoristasOk(uint16_t, QList<QStringList>)), "tabelaMonitor", SLOT(recarregarMotoristas())},
    {"tcpClientEventos", SIGNAL(novoEvento(uint16_t, const QList<QVariant>&)), "frmMain", SLOT(novoEvento(uint16_t, const QList<QVariant>&))},
    {"tcpClientPrincipal", SIGNAL(novoEvento(uint16_t, const QList<QVariant>&)), "frmMain", SLOT(novoEvento(uint16_t, const QList<QVariant>&))},

    // Changes announced by the session hub; the grid hears of an occurrence before the summaries.
    {"cliConf", SIGNAL(sigInsVeiculo(dadosVeiculo&)), "tabelaMonitor", SLOT(insVeiculo(dadosVeiculo&))},
    {"cliConf", SIGNAL(sigInsVeiculo_posicao(const dadosVeiculo_posicao&)), "tabelaMonitor", SLOT(insVeiculo_posicao(const dadosVeiculo_posicao&))},
    {"cliConf", SIGNAL(removerVeiculo(uint32_t)), "tabelaMonitor", SLOT(removerVeiculo(uint32_t))},
    {"cliConf", SIGNAL(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&)), "tabelaMonitor", SLOT(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&))},
    {"cliConf", SIGNAL(disableUpdateGrid()), "tabelaMonitor", SLOT(disableUpdateGrid())},
    {"cliConf", SIGNAL(enableUpdateGrid()), "tabelaMonitor", SLOT(enableUpdateGrid())},
    {"cliConf", SIGNAL(sigInsOcorrencia(const dadosOcorrencia&)), "tabelaMonitor", SLOT(insOcorrencia(const dadosOcorrencia&))},
    {"cliConf", SIGNAL(sigInsOcorrencia(const dadosOcorrencia&)), "frmMain", SLOT(atualizarOcorrencia(const dadosOcorrencia&))},
    {"cliConf", SIGNAL(sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia>)), "tabelaMonitor", SLOT(insOcorrenciasCargaInicial(QList<dadosOcorrencia>))},
    {"cliConf", SIGNAL(sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia>)), "frmMain", SLOT(atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>))},
    {"cliConf", SIGNAL(atualizarOcorrencia(dadosOcorrencia&)), "tabelaMonitor", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    {"cliConf", SIGNAL(atualizarOcorrencia(dadosOcorrencia&)), "frmMain", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    {"cliConf", SIGNAL(removerOcorrencia(dadosOcorrencia&)), "tabelaMonitor", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    {"cliConf", SIGNAL(removerOcorrencia(dadosOcorrencia&)), "frmMain", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    {"cliConf", SIGNAL(sigMostrarVeiculo(uint32_t, const QList<uint32_t>&)), "frmMain", SLOT(mostrarVeiculo(uint32_t, const QList<uint32_t>&))},

    // Alerts of the classic terminals: the form's requests, the answers the hub applies, and
    // the association list that shows the form. The grid asks for the alerts at login's end.
    {"frmCadEvento", SIGNAL(inserirEvento(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEvento(QObject*, QString, QString))},
    {"frmCadEvento", SIGNAL(excluirEvento(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEvento", SIGNAL(atualizarEvento(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEvento(QObject*, uint32_t, QString, QString))},
    {"frmCadEvento", SIGNAL(associarEventoVeiculos(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculos(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEvento", SIGNAL(getEventosEntidade(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidade(QObject*))},
    {"frmCadEvento", SIGNAL(getAssociacaoEventoVeiculo(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculo(QObject*))},
    {"frmCadEvento", SIGNAL(getMensagensTD40(QObject*)), "tcpClientPrincipal", SLOT(getMensagensTD40(QObject*))},
    {"frmCadEvento", SIGNAL(getMensagensTMCD(QObject*)), "tcpClientPrincipal", SLOT(getMensagensTMCD(QObject*))},
    {"frmCadEvento", SIGNAL(getAreas(QObject*)), "tcpClientPrincipal", SLOT(getAreas(QObject*))},
    {"frmCadEvento", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmCadEvento", SIGNAL(getGrupoComando(QObject*, QVariant)), "tcpClientPrincipal", SLOT(getGrupoComando(QObject*, QVariant))},
    {"frmCadEvento", SIGNAL(getAcaoEmbarcada(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcada(QObject*))},
    {"comandos", SIGNAL(inserirEventoOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(excluirEventoOk(uint16_t)), "cliConf", SLOT(excluirEventoOk(uint16_t))},
    {"comandos", SIGNAL(atualizarEventoOk(uint16_t)), "cliConf", SLOT(atualizarEventoOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoOk(uint16_t))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoOk(uint16_t)), "frmCadEvento", SLOT(getAssociacaoEventoVeiculoOk(uint16_t))},
    {"comandos", SIGNAL(getEventosEntidadeOk(uint16_t)), "cliConf", SIGNAL(getEventosEntidadeOk(uint16_t))},
    {"tabelaMonitor", SIGNAL(getEventosEntidade(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidade(QObject*))},
    {"tabelaMonitor", SIGNAL(getEventosEntidadeMTC600(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeMTC600(QObject*))},
    {"tabelaMonitor", SIGNAL(getEventosEntidadeRvs(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeRvs(QObject*))},

    // The other families' alert forms: their requests (the deletes of all but the AVD form go
    // out as the classic one), the answers the hub applies, the association list that shows
    // each form, and what ends the wait of the forms that wait after an association.
    {"frmCadEventoMTC600", SIGNAL(inserirEventoMTC600(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoMTC600(QObject*, QString, QString))},
    {"frmCadEventoMTC600", SIGNAL(excluirEventoMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEventoMTC600(QObject*, uint32_t))},
    {"frmCadEventoMTC600", SIGNAL(atualizarEventoMTC600(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoMTC600(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoMTC600", SIGNAL(associarEventoVeiculosMTC600(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosMTC600(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoMTC600", SIGNAL(getEventosEntidadeMTC600(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeMTC600(QObject*))},
    {"frmCadEventoMTC600", SIGNAL(getAssociacaoEventoVeiculoMTC600(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoMTC600(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoMTC600Ok(uint16_t)), "frmCadEventoMTC600", SLOT(getAssociacaoEventoVeiculoMTC600Ok(uint16_t))},
    {"frmCadEventoRvs", SIGNAL(inserirEventoRvs(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoRvs(QObject*, QString, QString))},
    {"frmCadEventoRvs", SIGNAL(excluirEventoRvs(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEventoRvs", SIGNAL(atualizarEventoRvs(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoRvs(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoRvs", SIGNAL(associarEventoVeiculosRvs(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosRvs(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoRvs", SIGNAL(getEventosEntidadeRvs(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeRvs(QObject*))},
    {"frmCadEventoRvs", SIGNAL(getAssociacaoEventoVeiculoRvs(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoRvs(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoRvsOk(uint16_t)), "frmCadEventoRvs", SLOT(getAssociacaoEventoVeiculoRvsOk(uint16_t))},
    {"comandos", SIGNAL(inserirEventoRvsOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoRvsOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(excluirEventoRvsOk(uint16_t)), "cliConf", SLOT(excluirEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(excluirEventoMotosOk(uint16_t)), "cliConf", SLOT(excluirEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(excluirEventoRondaveliaOk(uint16_t)), "cliConf", SLOT(excluirEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(excluirEventoMirabeckLightOk(uint16_t)), "cliConf", SLOT(excluirEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(excluirEventoTavrinCaminhoneiroOk(uint16_t)), "cliConf", SLOT(excluirEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(atualizarEventoRvsOk(uint16_t)), "cliConf", SLOT(atualizarEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoRvsOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoRvsOk(uint16_t))},
    {"frmCadEventoMotos", SIGNAL(inserirEventoMotos(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoMotos(QObject*, QString, QString))},
    {"frmCadEventoMotos", SIGNAL(excluirEventoMotos(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEventoMotos", SIGNAL(atualizarEventoMotos(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoMotos(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoMotos", SIGNAL(associarEventoVeiculosMotos(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosMotos(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoMotos", SIGNAL(getEventosEntidadeMotos(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeMotos(QObject*))},
    {"frmCadEventoMotos", SIGNAL(getAssociacaoEventoVeiculoMotos(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoMotos(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoMotosOk(uint16_t)), "frmCadEventoMotos", SLOT(getAssociacaoEventoVeiculoMotosOk(uint16_t))},
    {"comandos", SIGNAL(inserirEventoMotosOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoRvsOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(atualizarEventoMotosOk(uint16_t)), "cliConf", SLOT(atualizarEventoRvsOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoMotosOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoRvsOk(uint16_t))},
    {"frmCadEventoRondavelia", SIGNAL(inserirEventoRondavelia(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoRondavelia(QObject*, QString, QString))},
    {"frmCadEventoRondavelia", SIGNAL(excluirEventoRondavelia(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEventoRondavelia", SIGNAL(atualizarEventoRondavelia(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoRondavelia(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoRondavelia", SIGNAL(associarEventoVeiculosRondavelia(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosRondavelia(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoRondavelia", SIGNAL(getEventosEntidadeRondavelia(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeRondavelia(QObject*))},
    {"frmCadEventoRondavelia", SIGNAL(getAssociacaoEventoVeiculoRondavelia(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoRondavelia(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoRondaveliaOk(uint16_t)), "frmCadEventoRondavelia", SLOT(getAssociacaoEventoVeiculoRondaveliaOk(uint16_t))},
    {"comandos", SIGNAL(inserirEventoRondaveliaOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoRondaveliaOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(atualizarEventoRondaveliaOk(uint16_t)), "cliConf", SLOT(atualizarEventoRondaveliaOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoRondaveliaOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoRvsOk(uint16_t))},
    {"frmCadEventoMirabeckLight", SIGNAL(inserirEventoMirabeckLight(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoMirabeckLight(QObject*, QString, QString))},
    {"frmCadEventoMirabeckLight", SIGNAL(excluirEventoMirabeckLight(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEventoMirabeckLight", SIGNAL(atualizarEventoMirabeckLight(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoMirabeckLight(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoMirabeckLight", SIGNAL(associarEventoVeiculosMirabeckLight(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosMirabeckLight(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoMirabeckLight", SIGNAL(getEventosEntidadeMirabeckLight(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeMirabeckLight(QObject*))},
    {"frmCadEventoMirabeckLight", SIGNAL(getAssociacaoEventoVeiculoMirabeckLight(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoMirabeckLight(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoMirabeckLightOk(uint16_t)), "frmCadEventoMirabeckLight", SLOT(getAssociacaoEventoVeiculoMirabeckLightOk(uint16_t))},
    {"comandos", SIGNAL(inserirEventoMirabeckLightOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoMirabeckLightOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(atualizarEventoMirabeckLightOk(uint16_t)), "cliConf", SLOT(atualizarEventoMirabeckLightOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoMirabeckLightOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoRvsOk(uint16_t))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(inserirEventoTavrinCaminhoneiro(QObject*, QString, QString)), "tcpClientPrincipal", SLOT(inserirEventoTavrinCaminhoneiro(QObject*, QString, QString))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(excluirEventoTavrinCaminhoneiro(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirEvento(QObject*, uint32_t))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(atualizarEventoTavrinCaminhoneiro(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(atualizarEventoTavrinCaminhoneiro(QObject*, uint32_t, QString, QString))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(associarEventoVeiculosTavrinCaminhoneiro(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(associarEventoVeiculosTavrinCaminhoneiro(QObject*, uint32_t, QList<uint32_t>))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(getEventosEntidadeTavrinCaminhoneiro(QObject*)), "tcpClientPrincipal", SLOT(getEventosEntidadeTavrinCaminhoneiro(QObject*))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(getAssociacaoEventoVeiculoTavrinCaminhoneiro(QObject*)), "tcpClientPrincipal", SLOT(getAssociacaoEventoVeiculoTavrinCaminhoneiro(QObject*))},
    {"comandos", SIGNAL(getAssociacaoEventoVeiculoTavrinCaminhoneiroOk(uint16_t)), "frmCadEventoTavrinCaminhoneiro", SLOT(getAssociacaoEventoVeiculoTavrinCaminhoneiroOk(uint16_t))},
    {"comandos", SIGNAL(inserirEventoTavrinCaminhoneiroOk(uint32_t, uint16_t)), "cliConf", SLOT(inserirEventoTavrinCaminhoneiroOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(atualizarEventoTavrinCaminhoneiroOk(uint16_t)), "cliConf", SLOT(atualizarEventoTavrinCaminhoneiroOk(uint16_t))},
    {"comandos", SIGNAL(associarEventoVeiculoTavrinCaminhoneiroOk(uint16_t)), "cliConf", SLOT(associarEventoVeiculoRvsOk(uint16_t))},
    {"frmCadEventoMTC600", SIGNAL(getMensagensTD50(QObject*)), "tcpClientPrincipal", SLOT(getMensagensTD50(QObject*))},
    {"frmCadEventoMTC600", SIGNAL(getAreasMTC600(QObject*)), "tcpClientPrincipal", SLOT(getAreas(QObject*))},
    {"frmCadEventoMTC600", SIGNAL(getPontosReferenciaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmCadEventoMTC600", SIGNAL(getPontosReferenciaEmbarcadosAvd(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferenciaEmbarcadosAvd(QObject*))},
    {"frmCadEventoMTC600", SIGNAL(getGrupoComandoMTC600(QObject*, QVariant)), "tcpClientPrincipal", SLOT(getGrupoComando(QObject*, QVariant))},
    {"frmCadEventoMTC600", SIGNAL(getLayoutAcaoEmbarcadaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getLayoutAcaoEmbarcadaMTC600(QObject*))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(getMensagensTD50(QObject*)), "tcpClientPrincipal", SLOT(getMensagensTD50(QObject*))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(getLayoutTMS3(QObject*)), "tcpClientPrincipal", SLOT(getLayoutTMS3(QObject*))},
    {"frmCadEventoTavrinCaminhoneiro", SIGNAL(getDetalhesLayoutTMS3(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(getDetalhesLayoutTMS3(QObject*, uint32_t, QString))},
    {"comandos", SIGNAL(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmCadEventoTavrinCaminhoneiro", SLOT(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)), "frmMain", SLOT(getLayoutTMS3Ok(uint16_t, QList<uint32_t>, QStringList, QStringList))},
    {"comandos", SIGNAL(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)), "frmMain", SLOT(getDetalhesLayoutTMS3Ok(uint16_t, QStringList, QStringList, QStringList, QStringList))},
    {"comandos", SIGNAL(getMensagensTD50Ok(uint16_t, const QStringList&)), "cliConf", SLOT(getMensagensTD50Ok(uint16_t, const QStringList&))},
    {"tcpClientEventos", SIGNAL(fecharJanelaAguardeAVD()), "frmCadEventoMTC600", SLOT(fecharJanelaAguardeAVD())},
    {"tcpClientPrincipal", SIGNAL(fecharJanelaAguardeAVD()), "frmCadEventoMTC600", SLOT(fecharJanelaAguardeAVD())},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmCadEventoMTC600", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},
    {"tcpClientEventos", SIGNAL(fecharJanelaAguardeRVS()), "frmCadEventoRvs", SLOT(fecharJanelaAguardeRVS())},
    {"tcpClientPrincipal", SIGNAL(fecharJanelaAguardeRVS()), "frmCadEventoRvs", SLOT(fecharJanelaAguardeRVS())},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmCadEventoRvs", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},

    // AVD embedded actions: the list, its rule editor and their lookups.
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(insAcaoEmbarcadaMTC600(QObject*, uint32_t, QString, uint16_t, QString, QString)), "tcpClientPrincipal", SLOT(insAcaoEmbarcadaMTC600(QObject*, uint32_t, QString, uint16_t, QString, QString))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(excluirAcaoEmbarcadaMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirAcaoEmbarcadaMTC600(QObject*, uint32_t))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getAcaoEmbarcadaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcadaMTC600(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getAcaoEmbarcadaDetalheMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getAcaoEmbarcadaDetalheMTC600(QObject*, uint32_t))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getMotoristas(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getPontosReferencia(QObject*)), "tcpClientPrincipal", SLOT(getPontosReferencia(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getLayoutsGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getLayoutsGrupoPonto(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getLayoutTd50(QObject*)), "tcpClientPrincipal", SLOT(getLayoutTd50(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getMacroTd50(QObject*))},
    {"frmCadAcaoEmbarcadaMTC600", SIGNAL(getMensagemAudioAvd(QObject*)), "tcpClientPrincipal", SLOT(getMensagemAudioAvd(QObject*))},
    {"comandos", SIGNAL(insAcaoEmbarcadaMTC600Ok(uint16_t, uint32_t)), "frmCadAcaoEmbarcadaMTC600", SLOT(insAcaoEmbarcadaMTC600Ok(uint16_t, uint32_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaMTC600Ok(uint16_t)), "frmCadAcaoEmbarcadaMTC600", SLOT(getAcaoEmbarcadaMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaDetalheMTC600Ok(uint16_t)), "frmCadAcaoEmbarcadaMTC600", SLOT(getAcaoEmbarcadaDetalheMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>)), "frmCadAcaoEmbarcadaMTC600", SLOT(getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>))},
    {"frmCadAcaoEmbarcadaDetalheMTC600", SIGNAL(getConfigGrupoPonto(QObject*)), "tcpClientPrincipal", SLOT(getConfigGrupoPonto(QObject*))},
    {"comandos", SIGNAL(getConfigGrupoPontoOk(uint16_t, QStringList)), "frmCadAcaoEmbarcadaDetalheMTC600", SLOT(getConfigGrupoPontoOk(uint16_t, QStringList))},
    {"frmCadAcaoEmbarcadaDetalheMTC600", SIGNAL(getDetalheLayoutTd50(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalheLayoutTd50(QObject*, uint32_t))},
    {"comandos", SIGNAL(getDetalheLayoutTd50Ok(uint16_t)), "frmCadAcaoEmbarcadaDetalheMTC600", SLOT(getDetalheLayoutTd50Ok(uint16_t))},

    // AVD action layouts, and the report of what a vehicle carries.
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(getLayoutAcaoEmbarcadaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getLayoutAcaoEmbarcadaMTC600(QObject*))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(getAcaoEmbarcadaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcadaMTC600(QObject*))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(getLayoutAcaoEmbarcadaDetalheMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutAcaoEmbarcadaDetalheMTC600(QObject*, uint32_t))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(insLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(insLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t, QString, QString))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(excluirLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(getMotoristasEmbarcados(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getMotoristasEmbarcados(QObject*, uint32_t))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(embarcarLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t, uint32_t))},
    {"frmCadLayoutAcaoEmbarcadaMTC600", SIGNAL(desembarcarLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarLayoutAcaoEmbarcadaMTC600(QObject*, uint32_t))},
    {"comandos", SIGNAL(getLayoutAcaoEmbarcadaMTC600Ok(uint16_t)), "frmCadLayoutAcaoEmbarcadaMTC600", SLOT(getLayoutAcaoEmbarcadaMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(getLayoutAcaoEmbarcadaDetalheMTC600Ok(uint16_t)), "frmCadLayoutAcaoEmbarcadaMTC600", SLOT(getLayoutAcaoEmbarcadaDetalheMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaMTC600Ok(uint16_t)), "frmCadLayoutAcaoEmbarcadaMTC600", SLOT(getAcaoEmbarcadaMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString)), "frmCadLayoutAcaoEmbarcadaMTC600", SLOT(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString))},
    {"comandos", SIGNAL(getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t, QList<QStringList>, char, QString)), "frmMain", SLOT(getLayoutAcaoEmbarcadaAtualMTC600Ok(uint16_t, QList<QStringList>, char, QString))},
    {"frmRelatorioAcaoEmbarcadaAvd", SIGNAL(getAcaoEmbarcadaAtualMTC600(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getAcaoEmbarcadaAtualMTC600(QObject*, uint32_t, uint32_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaAtualMTC600Ok(uint16_t, QString)), "frmRelatorioAcaoEmbarcadaAvd", SLOT(getAcaoEmbarcadaAtualMTC600Ok(uint16_t, QString))},

    // Classic embedded actions.
    {"frmCadAcaoEmbarcada", SIGNAL(getAcaoEmbarcada(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcada(QObject*))},
    {"frmCadAcaoEmbarcada", SIGNAL(getDetalhesAcaoEmbarcada(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDetalhesAcaoEmbarcada(QObject*, uint32_t))},
    {"frmCadAcaoEmbarcada", SIGNAL(insAcaoEmbarcada(QObject*, uint32_t, QString, int, QString, QString, int, QString, QString, int, QString, QString, int, QString, QString)), "tcpClientPrincipal", SLOT(insAcaoEmbarcada(QObject*, uint32_t, QString, int, QString, QString, int, QString, QString, int, QString, QString, int, QString, QString))},
    {"frmCadAcaoEmbarcada", SIGNAL(excluirAcaoEmbarcada(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirAcaoEmbarcada(QObject*, uint32_t))},
    {"frmCadAcaoEmbarcada", SIGNAL(embarcarAcaoEmbarcada(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(embarcarAcaoEmbarcada(QObject*, uint32_t, uint32_t))},
    {"frmCadAcaoEmbarcada", SIGNAL(desembarcarAcaoEmbarcada(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desembarcarAcaoEmbarcada(QObject*, uint32_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaOk(uint16_t)), "frmCadAcaoEmbarcada", SLOT(getAcaoEmbarcadaOk(uint16_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int, QString, QString, int, QString, QString, int, QString, QString)), "frmCadAcaoEmbarcada", SLOT(getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int, QString, QString, int, QString, QString, int, QString, QString))},
    {"comandos", SIGNAL(insAcaoEmbarcadaOk(uint16_t, uint32_t)), "frmCadAcaoEmbarcada", SLOT(insAcaoEmbarcadaOk(uint16_t, uint32_t))},
    {"comandos", SIGNAL(excluirAcaoEmbarcadaOk(uint16_t)), "frmCadAcaoEmbarcada", SLOT(excluirAcaoEmbarcadaOk(uint16_t))},

    // Requests relayed to the main connection.
    {"cliConf", SIGNAL(enviarRastreabilidade(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(enviarRastreabilidade(QObject*, uint32_t, QString))},
    {"cliConf", SIGNAL(sigGetTokenVideoOcorrencia(QObject*)), "tcpClientPrincipal", SLOT(getTokenVideoOcorrencia(QObject*))},
    {"comandos", SIGNAL(getNotificacaoTavrinNaoConcluidas(QObject*)), "tcpClientPrincipal", SLOT(getNotificacaoTavrinNaoConcluidas(QObject*))},
    // Reports: the grid's requests, the temporary connection of its download, the report menu.
    {"menuRelatorios", SIGNAL(triggered(QAction*)), "tabelaMonitor", SLOT(montarJanRelatorio(QAction*))},
    {"tabelaMonitor", SIGNAL(report(QObject*)), "frmMain", SLOT(report(QObject*))},
    {"comandos", SIGNAL(reportOk(uint16_t, tcpClient*)), "tabelaMonitor", SLOT(reportOk(uint16_t, tcpClient*))},
    {"tabelaMonitor", SIGNAL(executarComando(QObject*, uint16_t, uint32_t)), "tcpClientPrincipal", SLOT(executarComando(QObject*, uint16_t, uint32_t))},
    {"tabelaMonitor", SIGNAL(getLayoutGruposPontoAtual(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLayoutGruposPontoAtual(QObject*, uint32_t))},
    {"tabelaMonitor", SIGNAL(getMotoristasEmbarcados(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getMotoristasEmbarcados(QObject*, uint32_t))},
    {"comandos", SIGNAL(videoSolicitado(const QString&)), "videoGrade", SLOT(abrir(const QString&))},
    {"cliConf", SIGNAL(getLogins(QObject*)), "tcpClientPrincipal", SLOT(getLogins(QObject*))},
    {"cliConf", SIGNAL(carregarGrupoVeiculos(QObject*, uint64_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculos(QObject*, uint64_t))},
    {"comandos", SIGNAL(getLoginsOk(uint16_t)), "cliConf", SLOT(emit_getLoginsOk(uint16_t))},
    {"comandos", SIGNAL(carregarGrupoVeiculosOk(uint16_t, const QList<QStringList>&)), "cliConf", SLOT(emit_carregarGrupoVeiculosOk(uint16_t, const QList<QStringList>&))},

    // The grid's vehicle commands: answers the grid, the main window or a command window shows.
    {"comandos", SIGNAL(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>)), "tabelaMonitor", SLOT(getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>))},
    {"comandos", SIGNAL(getPontoReferenciaOk(uint16_t, const QString&)), "tabelaMonitor", SLOT(getPontoReferenciaOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, const QList<uint32_t>&, const QStringList&, const QStringList&)), "tabelaMonitor", SLOT(getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, const QList<uint32_t>&, const QStringList&, const QStringList&))},
    {"comandos", SIGNAL(getSequenciaMacroTd50Ok(uint16_t)), "tabelaMonitor", SLOT(getSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getRotasOk(uint16_t)), "tabelaMonitor", SLOT(getRotasOk(uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "tabelaMonitor", SLOT(comandoRecusado(uint16_t, uint16_t))},
    {"comandos", SIGNAL(getNotasOk(uint16_t, const QStringList&, const QStringList&, const QStringList&)), "frmMain", SLOT(getNotasOk(uint16_t, const QStringList&, const QStringList&, const QStringList&))},
    {"comandos", SIGNAL(relatorioMensagensOk(uint16_t, const QStringList&, const QStringList&, const QStringList&)), "frmMain", SLOT(relatorioMensagensOk(uint16_t, const QStringList&, const QStringList&, const QStringList&))},
    {"comandos", SIGNAL(relatorioOperacaoOk(uint16_t, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&, const QList<uint32_t>&, const QStringList&)), "frmMain", SLOT(relatorioOperacaoOk(uint16_t, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&, const QList<uint32_t>&, const QStringList&))},
    {"comandos", SIGNAL(relatorioLoginOnlineOk(uint16_t, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&)), "frmMain", SLOT(relatorioLoginOnlineOk(uint16_t, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&))},
    {"tabelaMonitor", SIGNAL(getRelatorioImagens(uint32_t)), "frmMain", SLOT(getRelatorioImagens(uint32_t))},
    // The positions report keeps the vehicle of the request; the camera-image report asks
    // everything on the main connection.
    {"tabelaMonitor", SIGNAL(relatorioPosicoes(QObject*, uint32_t, QString, QString, uint16_t)), "frmRelatorioPosicoes", SLOT(iniciaRelatorioPosicoes(QObject*, uint32_t, const QString&, const QString&, uint16_t))},
    {"frmRelatorioImagens", SIGNAL(getListaPosImagem(QObject*, uint32_t, const QString&, const QString&, uint32_t)), "tcpClientPrincipal", SLOT(getListaPosImagem(QObject*, uint32_t, const QString&, const QString&, uint32_t))},
    {"frmRelatorioImagens", SIGNAL(getUltimaImagem(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getUltimaImagem(QObject*, uint32_t, uint32_t))},
    {"frmRelatorioImagens", SIGNAL(requisitarImagem(QObject*, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t)), "tcpClientPrincipal", SLOT(requisitarImagem(QObject*, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t))},
    {"frmRelatorioImagens", SIGNAL(getPontoReferencia(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontoReferencia(QObject*, uint32_t))},
    {"comandos", SIGNAL(getListaPosImagemOk(uint16_t, const QString&)), "frmRelatorioImagens", SLOT(getListaPosImagemOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(getUltimaImagemOk(uint16_t, QString, QPixmap)), "frmRelatorioImagens", SLOT(getUltimaImagemOk(uint16_t, const QString&, const QPixmap&))},
    {"comandos", SIGNAL(requisistarImagemOk(uint16_t, uint8_t, uint32_t)), "frmRelatorioImagens", SLOT(requisistarImagemOk(uint16_t, uint8_t, uint32_t))},
    {"comandos", SIGNAL(requisistarImagemOk(uint16_t, uint8_t, uint32_t)), "frmMain", SLOT(imagemRequisitada(uint16_t, uint8_t, uint32_t))},
    {"comandos", SIGNAL(getPontoReferenciaOk(uint16_t, const QString&)), "frmRelatorioImagens", SLOT(getPontoReferenciaOk(uint16_t, const QString&))},
    // Pending commands and command groups.
    {"comandos", SIGNAL(getComandosPendentesOk(uint16_t, const QList<uint64_t>&, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&)), "frmCancelarComando", SLOT(getComandosPendentesOk(uint16_t, const QList<uint64_t>&, const QList<uint32_t>&, const QStringList&, const QStringList&, const QStringList&, const QStringList&))},
    {"comandos", SIGNAL(cancelarComandoOk(uint16_t, uint64_t)), "frmCancelarComando", SLOT(cancelarComandoOk(uint16_t, uint64_t))},
    {"frmCancelarComando", SIGNAL(cancelarComando(QObject*, uint64_t, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(cancelarComando(QObject*, uint64_t, uint32_t, uint32_t))},
    // Online areas: the three lists, deletes, credentials, a polygon's vertices and the saves.
    {"FrmCadAreaOnline", SIGNAL(getAreasAvd(QObject*)), "tcpClientPrincipal", SLOT(getAreasAvd(QObject*))},
    {"FrmCadAreaOnline", SIGNAL(getAreas(QObject*)), "tcpClientPrincipal", SLOT(getAreas(QObject*))},
    {"FrmCadAreaOnline", SIGNAL(getAreaCircular(QObject*)), "tcpClientPrincipal", SLOT(getAreaCircular(QObject*))},
    {"FrmCadAreaOnline", SIGNAL(excluirArea(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirArea(QObject*, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(excluirAreaAvd(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirAreaAvd(QObject*, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(excluirAreaCircular(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirAreaCircular(QObject*, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(autenticacaoAreaOnline(QObject*)), "tcpClientPrincipal", SLOT(autenticacaoAreaOnline(QObject*))},
    {"FrmCadAreaOnline", SIGNAL(getPontosArea(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getPontosArea(QObject*, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(inserirAtualizarAreaCircular(QObject*, uint32_t, QString, QString, double, double, uint32_t, bool, uint32_t)), "tcpClientPrincipal", SLOT(inserirAtualizarAreaCircular(QObject*, uint32_t, QString, QString, double, double, uint32_t, bool, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(inserirAtualizarAreaAvd(QObject*, uint32_t, QString, QString, double, double, double, double, bool, uint32_t)), "tcpClientPrincipal", SLOT(inserirAtualizarAreaAvd(QObject*, uint32_t, QString, QString, double, double, double, double, bool, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(inserirAtualizarAreaComDescricao(QObject*, uint32_t, QString, QString, QList<ponto>, bool, uint32_t)), "tcpClientPrincipal", SLOT(inserirAtualizarAreaComDescricao(QObject*, uint32_t, QString, QString, QList<ponto>, bool, uint32_t))},
    {"FrmCadAreaOnline", SIGNAL(novoEvento(uint16_t, QList<QVariant>)), "frmMain", SLOT(novoEvento(uint16_t, QList<QVariant>))},
    {"FrmCadAreaOnline", SIGNAL(mensagemSistema(QString)), "frmMain", SLOT(mensagemNova(QString))},
    {"comandos", SIGNAL(getAreasAvdOk(uint16_t)), "FrmCadAreaOnline", SLOT(getAreasAvdOk(uint16_t))},
    {"comandos", SIGNAL(getAreasOk(uint16_t)), "FrmCadAreaOnline", SLOT(getAreasOk(uint16_t))},
    {"comandos", SIGNAL(getAreaCircularOk(uint16_t)), "FrmCadAreaOnline", SLOT(getAreaCircularOk(uint16_t))},
    {"comandos", SIGNAL(autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString)), "FrmCadAreaOnline", SLOT(autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString))},
    {"comandos", SIGNAL(getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>)), "FrmCadAreaOnline", SLOT(getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "FrmCadAreaOnline", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},
    {"frmCadGrupoComando", SIGNAL(getGrupoComando(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getGrupoComando(QObject*, uint32_t))},
    {"frmCadGrupoComando", SIGNAL(getAcaoEmbarcada(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcada(QObject*))},
    {"frmCadGrupoComando", SIGNAL(inserirGrupoComando(QObject*, uint32_t, QString, QString)), "tcpClientPrincipal", SLOT(inserirGrupoComando(QObject*, uint32_t, QString, QString))},
    {"frmCadGrupoComando", SIGNAL(excluirGrupoComando(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirGrupoComando(QObject*, uint32_t))},
    {"frmCadGrupoComando", SIGNAL(aplicarGrupoComando(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(aplicarGrupoComando(QObject*, uint32_t, uint32_t))},
    {"comandos", SIGNAL(getGrupoComandoOk(uint16_t)), "frmCadGrupoComando", SLOT(getGrupoComandoOk(uint16_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaOk(uint16_t)), "frmCadGrupoComando", SLOT(getAcaoEmbarcadaOk(uint16_t))},
    {"comandos", SIGNAL(inserirGrupoComandoOk(uint16_t, uint32_t)), "frmCadGrupoComando", SLOT(inserirGrupoComandoOk(uint16_t, uint32_t))},

    // The settings dialog and the main window's own signals.
    {"frmConfig", SIGNAL(getConfTempoExp(QObject*)), "tcpClientPrincipal", SLOT(getConfTempoExp(QObject*))},
    {"frmConfig", SIGNAL(setConfTempoExp(QObject*, uint32_t, uint32_t, uint8_t)), "tcpClientPrincipal", SLOT(setConfTempoExp(QObject*, uint32_t, uint32_t, uint8_t))},
    {"frmConfig", SIGNAL(enviarRastreabilidade(QObject*, uint32_t, QString)), "tcpClientPrincipal", SLOT(enviarRastreabilidade(QObject*, uint32_t, QString))},
    {"frmConfig", SIGNAL(signalExibirEscolhaReiniciarNelviIdioma(char)), "frmMain", SLOT(slotExibirEscolhaReiniciarNelviIdioma(char))},
    {"frmMain", SIGNAL(signalExibirEscolhaReiniciarNelviIdioma(char)), "frmMain", SLOT(slotExibirEscolhaReiniciarNelviIdioma(char))},
    {"frmConfig", SIGNAL(signalProxyAlterado()), "frmMain", SLOT(slotProxyAlterado())},
    {"frmMain", SIGNAL(signalWriteSettings()), "frmMain", SLOT(slotWriteSettings())},
    {"frmConfig", SIGNAL(signalEnviarUserConfigs()), "frmMain", SLOT(slotEnviarUserConfigs())},
    {"frmMain", SIGNAL(signalEnviarUserConfigs()), "frmMain", SLOT(slotEnviarUserConfigs())},

    // Vehicle icon colours.
    {"frmConfigurarIconeVeiculo", SIGNAL(configurarCorIconeVeiculos(QObject*, uint8_t, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(configurarCorIconeVeiculos(QObject*, uint8_t, const QList<uint32_t>&))},
    {"comandos", SIGNAL(configurarCorIconeVeiculosOk(uint16_t)), "frmConfigurarIconeVeiculo", SLOT(configurarCorIconeVeiculosOk(uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmConfigurarIconeVeiculo", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},

    // The vehicle window: it opens on the hub's inhibited-devices answer; its requests go to
    // the main connection, its map picture to a temporary connection of its own.
    {"cliConf", SIGNAL(sigGetDispositivosInibidos(QObject*, uint32_t)), "frmVeiculo", SLOT(abrirVeiculo(QObject*, uint32_t))},
    {"comandos", SIGNAL(getDispositivosInibidosOk(uint16_t, QList<uint32_t>)), "cliConf", SLOT(getDispositivosInibidosOk(uint16_t, const QList<uint32_t>&))},
    {"comandos", SIGNAL(getUltimaImagemOk(uint16_t, QString, QPixmap)), "frmMain", SLOT(getUltimaImagemOk(uint16_t, const QString&, const QPixmap&))},
    {"comandos", SIGNAL(sig_relatorioVeiculosPanicoTeste(uint16_t, QString)), "frmMain", SLOT(relatorioVeiculosPanicoTeste(uint16_t, const QString&))},
    {"frmVeiculo", SIGNAL(getDispositivosInibidos(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getDispositivosInibidos(QObject*, uint32_t))},
    {"frmVeiculo", SIGNAL(senhaOffline(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(senhaOffline(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(report(QObject*)), "frmMain", SLOT(report(QObject*))},
    {"frmVeiculo", SIGNAL(decodificaSenha(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(decodificaSenha(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(decodificaSenhaTAVMDT(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(decodificaSenhaTAVMDT(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(gerarContraSenhaTAVMDT(QObject*, uint32_t, QString, uint32_t, QVector<int32_t>, QVector<int32_t>)), "tcpClientPrincipal", SLOT(gerarContraSenhaTAVMDT(QObject*, uint32_t, QString, uint32_t, QVector<int32_t>, QVector<int32_t>))},
    {"frmVeiculo", SIGNAL(decodificaSenhaMSC830(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(decodificaSenhaMSC830(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(gerarContraSenhaMSC830(QObject*, uint32_t, QString, uint32_t, QVector<int32_t>, QVector<int32_t>)), "tcpClientPrincipal", SLOT(gerarContraSenhaMSC830(QObject*, uint32_t, QString, uint32_t, QVector<int32_t>, QVector<int32_t>))},
    {"frmVeiculo", SIGNAL(decodificaSenhaTMS3(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(decodificaSenhaTMS3(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(getContraSenhaMTC600(QObject*, uint32_t, uint8_t, uint8_t, uint8_t, QString)), "tcpClientPrincipal", SLOT(getContraSenhaMTC600(QObject*, uint32_t, uint8_t, uint8_t, uint8_t, QString))},
    {"frmVeiculo", SIGNAL(getSenhaMotoPadrao(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getSenhaMotoPadrao(QObject*, uint32_t, uint32_t))},
    {"frmVeiculo", SIGNAL(getMotorista(QObject*, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(getMotorista(QObject*, uint32_t, uint32_t))},
    {"frmVeiculo", SIGNAL(atualizarOcorrencias(QObject*, uint64_t, uint32_t, uint32_t, uint8_t, const QString&)), "tcpClientPrincipal", SLOT(atualizarOcorrencias(QObject*, uint64_t, uint32_t, uint32_t, uint8_t, const QString&))},
    {"frmVeiculo", SIGNAL(getOcorrenciasPendentes(QObject*)), "tcpClientPrincipal", SLOT(getOcorrenciasPendentes(QObject*))},
    {"frmVeiculo", SIGNAL(getOcoPendVeiooid(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getOcoPendVeiooid(QObject*, uint32_t))},
    {"frmVeiculo", SIGNAL(inserirPontoRefEvento(QObject*, uint64_t, const QString&, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(inserirPontoRefEvento(QObject*, uint64_t, const QString&, uint32_t, uint32_t))},
    {"frmVeiculo", SIGNAL(textoLivreTeclado(QObject*, uint32_t, const QString&)), "tcpClientPrincipal", SLOT(textoLivreTeclado(QObject*, uint32_t, const QString&))},
    {"frmVeiculo", SIGNAL(atuPanicoTeste(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(atuPanicoTeste(QObject*, uint32_t))},
    {"comandos", SIGNAL(getDispositivosInibidosOk(uint16_t, QList<uint32_t>)), "frmVeiculo", SLOT(getDispositivosInibidosOk(uint16_t, const QList<uint32_t>&))},
    {"comandos", SIGNAL(reportOk(uint16_t, tcpClient*)), "frmVeiculo", SLOT(reportOk(uint16_t, tcpClient*))},
    {"comandos", SIGNAL(getMapaImagemOk(uint16_t, QString, QString, QPixmap)), "frmVeiculo", SLOT(getMapaImagemOk(uint16_t, QString, QString, QPixmap))},
    {"comandos", SIGNAL(getMotoristaOk(uint16_t, QString)), "frmVeiculo", SLOT(getMotoristaOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(senhaOfflineOk(uint16_t, QString)), "frmVeiculo", SLOT(senhaOfflineOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(decodificaSenhaOk(uint16_t, double, double, uint8_t, QString, uint8_t, uint8_t, uint8_t)), "frmVeiculo", SLOT(decodificaSenhaOk(uint16_t, double, double, uint8_t, const QString&, uint8_t, uint8_t, uint8_t))},
    {"comandos", SIGNAL(contraSenhaOk(uint16_t, QString)), "frmVeiculo", SLOT(contraSenhaOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(getSenhaMotoristaPadraoOk(uint16_t, QList<uint32_t>&, QList<uint32_t>&)), "frmVeiculo", SLOT(getSenhaMotoristaPadraoOk(uint16_t, QList<uint32_t>&, QList<uint32_t>&))},
    {"comandos", SIGNAL(decodificaSenhaTMS3Ok(uint32_t, QString, uint32_t, QString, double, double, uint32_t)), "frmVeiculo", SLOT(decodificaSenhaTMS3Ok(uint32_t, const QString&, uint32_t, const QString&, double, double, uint32_t))},
    {"comandos", SIGNAL(decodificaSenhaTAVMDTOk(uint16_t, uint8_t, QString, double, double, QVector<int32_t>, QVector<int32_t>, uint8_t)), "frmVeiculo", SLOT(decodificaSenhaTAVMDTOk(uint16_t, uint8_t, const QString&, double, double, QVector<int32_t>, QVector<int32_t>, uint8_t))},
    {"comandos", SIGNAL(gerarContraSenhaTAVMDTOk(uint16_t, QString)), "frmVeiculo", SLOT(gerarContraSenhaTAVMDTOk(uint16_t, const QString&))},
    {"comandos", SIGNAL(decodificaSenhaMSC830Ok(uint16_t, uint8_t, QString, double, double, QVector<int32_t>, QVector<int32_t>, uint8_t)), "frmVeiculo", SLOT(decodificaSenhaMSC830Ok(uint16_t, uint8_t, const QString&, double, double, QVector<int32_t>, QVector<int32_t>, uint8_t))},
    {"comandos", SIGNAL(gerarContraSenhaMSC830Ok(uint16_t, QString)), "frmVeiculo", SLOT(gerarContraSenhaMSC830Ok(uint16_t, const QString&))},
    {"comandos", SIGNAL(sig_estadoVeiculoPanicoTeste(uint32_t, uint8_t)), "frmVeiculo", SLOT(slot_estadoVeiculoPanicoTeste(uint32_t, uint8_t))},
    {"comandos", SIGNAL(requestUpdateOccurrences()), "frmVeiculo", SLOT(requestUpdateOccurrences())},
    {"cliConf", SIGNAL(sigInsVeiculo_posicao(const dadosVeiculo_posicao&)), "frmVeiculo", SLOT(insVeiculo_posicao(const dadosVeiculo_posicao&))},
    {"cliConf", SIGNAL(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&)), "frmVeiculo", SLOT(insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&))},
    {"cliConf", SIGNAL(sigInsOcorrencia(const dadosOcorrencia&)), "frmVeiculo", SLOT(insOcorrencia(const dadosOcorrencia&))},
    {"cliConf", SIGNAL(sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia>)), "frmVeiculo", SLOT(insOcorrenciasCargaInicial(QList<dadosOcorrencia>))},
    {"cliConf", SIGNAL(atualizarOcorrencia(dadosOcorrencia&)), "frmVeiculo", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    {"cliConf", SIGNAL(removerOcorrencia(dadosOcorrencia&)), "frmVeiculo", SLOT(atualizarOcorrencia(dadosOcorrencia&))},
    // The driver register.
    {"frmCadMotorista", SIGNAL(getFiliais(QObject*)), "tcpClientPrincipal", SLOT(getFiliais(QObject*))},
    {"frmCadMotorista", SIGNAL(getGrupoMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getGrupoMotoristas(QObject*))},
    {"frmCadMotorista", SIGNAL(getListaMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getListaMotoristas(QObject*))},
    {"frmCadMotorista", SIGNAL(getMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getMotoristas(QObject*))},
    {"frmCadMotorista", SIGNAL(getDetalheMotorista(QObject*, uint32_t, bool)), "tcpClientPrincipal", SLOT(getDetalheMotorista(QObject*, uint32_t, bool))},
    {"frmCadMotorista", SIGNAL(excluirCadastroMotorista(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirCadastroMotorista(QObject*, uint32_t))},
    {"frmCadMotorista", SIGNAL(exibirSenhaMotorista(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(exibirSenhaMotorista(QObject*, uint32_t))},
    {"frmCadMotorista", SIGNAL(inserirAtualizarMotorista(QObject*, uint32_t, QString, uint8_t, QString, uint8_t, QString, QString, QString, QString, QString, uint32_t, uint32_t, uint64_t, uint32_t, uint32_t, uint32_t, QByteArray, uint8_t, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(inserirAtualizarMotorista(QObject*, uint32_t, QString, uint8_t, QString, uint8_t, QString, QString, QString, QString, QString, uint32_t, uint32_t, uint64_t, uint32_t, uint32_t, uint32_t, QByteArray, uint8_t, uint32_t, uint32_t))},
    {"comandos", SIGNAL(getListaMotoristasOk(QList<QStringList>, uint16_t)), "frmCadMotorista", SLOT(getListaMotoristasOk(QList<QStringList>, uint16_t))},
    {"comandos", SIGNAL(inserirAtualizarMotoristaOk(uint32_t, uint16_t)), "frmCadMotorista", SLOT(inserirAtualizarMotoristaOk(uint32_t, uint16_t))},
    {"comandos", SIGNAL(comandoAceito(uint16_t, uint16_t)), "frmCadMotorista", SLOT(comandoAceito(uint16_t, uint16_t))},
    {"comandos", SIGNAL(grupoMotoristaOk(uint16_t, uint16_t)), "frmCadMotorista", SLOT(grupoMotoristaOk(uint16_t, uint16_t))},
    {"comandos", SIGNAL(getDetalheMotoristaOk(uint16_t, QString, QString, QString, QString, QString, QString, QString, QString, QString, uint32_t, uint32_t, uint64_t, uint32_t, uint32_t, QPixmap, bool, uint32_t, QString)), "frmCadMotorista", SLOT(getDetalheMotoristaOk(uint16_t, QString, QString, QString, QString, QString, QString, QString, QString, QString, uint32_t, uint32_t, uint64_t, uint32_t, uint32_t, QPixmap, bool, uint32_t, QString))},

    // Boarding drivers on vehicles; the drivers' answer also replaces the store's register.
    {"frmEmbarqueMultiplosMotoristas", SIGNAL(getMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getMotoristas(QObject*))},
    {"frmEmbarqueMultiplosMotoristas", SIGNAL(getMotoristasEmbarcados(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getMotoristasEmbarcados(QObject*, uint32_t))},
    {"frmEmbarqueMultiplosMotoristas", SIGNAL(associarMotoristasVeiculo(QObject*, uint32_t, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(associarMotoristasVeiculo(QObject*, uint32_t, const QList<uint32_t>&))},
    {"frmEmbarqueMultiplosMotoristas", SIGNAL(desassociarMotoristasVeiculo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(desassociarMotoristasVeiculo(QObject*, uint32_t))},
    {"comandos", SIGNAL(getMotoristasOk(uint16_t, QList<QStringList>)), "frmEmbarqueMultiplosMotoristas", SLOT(getMotoristasOk(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString)), "frmEmbarqueMultiplosMotoristas", SLOT(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString))},
    {"comandos", SIGNAL(comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t, uint32_t)), "frmEmbarqueMultiplosMotoristas", SLOT(comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t, uint32_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)), "frmEmbarqueMultiplosMotoristas", SLOT(comandoRecusado(uint16_t, uint16_t, const QString&))},
    {"frmEmbarqueMultiplosMotoristas", SIGNAL(recuperaRelatorioMotoristasEmbarcados(uint32_t)), "tabelaMonitor", SLOT(recuperaRelatorioMotoristasEmbarcados(uint32_t))},
    {"comandos", SIGNAL(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString)), "tabelaMonitor", SLOT(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString))},

    // Driver groups: the list, and its editors' requests relayed by the session hub.
    {"frmCadGrpMotorista", SIGNAL(getGrupoMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getGrupoMotoristas(QObject*))},
    {"comandos", SIGNAL(grupoMotoristaOk(uint16_t, uint16_t)), "frmCadGrpMotorista", SLOT(getListaGrpMotoristas(uint16_t, uint16_t))},
    {"cliConf", SIGNAL(salvarEditarGrupoMotorista(QObject*, int32_t, int32_t, QString, QDateTime)), "tcpClientPrincipal", SLOT(salvarEditarGrupoMotorista(QObject*, int32_t, int32_t, QString, QDateTime))},
    {"cliConf", SIGNAL(excluirGrupoMotorista(QObject*, int32_t, int32_t, QDateTime)), "tcpClientPrincipal", SLOT(excluirGrupoMotorista(QObject*, int32_t, int32_t, QDateTime))},
    {"cliConf", SIGNAL(getMotoristaGrupo(QObject*, int32_t, int32_t)), "tcpClientPrincipal", SLOT(getMotoristaGrupo(QObject*, int32_t, int32_t))},

    // Vehicle groups.
    {"frmCadGrupoVeiculos", SIGNAL(inserirGrupoVeiculos(QObject*, const QString&, uint64_t)), "tcpClientPrincipal", SLOT(inserirGrupoVeiculos(QObject*, const QString&, uint64_t))},
    {"frmCadGrupoVeiculos", SIGNAL(atualizarGrupoVeiculos(QObject*, const QString&, uint64_t)), "tcpClientPrincipal", SLOT(atualizarGrupoVeiculos(QObject*, const QString&, uint64_t))},
    {"frmCadGrupoVeiculos", SIGNAL(excluirGrupoVeiculos(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirGrupoVeiculos(QObject*, uint32_t))},
    {"frmCadGrupoVeiculos", SIGNAL(checkLoginsAntesDeExcluir(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(checkLoginsAntesDeExcluir(QObject*, uint32_t))},
    {"frmCadGrupoVeiculos", SIGNAL(carregarVeiculosGruposVeiculos(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(carregarVeiculosGruposVeiculos(QObject*, uint32_t))},
    {"frmCadGrupoVeiculos", SIGNAL(carregarVeiculosGruposVeiculosSelecionados(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(carregarVeiculosGruposVeiculosSelecionados(QObject*, uint32_t))},
    {"frmCadGrupoVeiculos", SIGNAL(carregarGrupoVeiculos(QObject*, uint64_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculos(QObject*, uint64_t))},
    {"frmCadGrupoVeiculos", SIGNAL(associarVeiculosGruposVeiculos(QObject*, uint32_t, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(associarVeiculosGruposVeiculos(QObject*, uint32_t, const QList<uint32_t>&))},
    {"comandos", SIGNAL(carregarGrupoVeiculosOk(uint16_t, const QList<QStringList>&)), "frmCadGrupoVeiculos", SLOT(carregarGrupoVeiculosOk(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(carregarVeiculosGruposVeiculosOk(uint16_t, const QList<QStringList>&)), "frmCadGrupoVeiculos", SLOT(carregarVeiculosGruposVeiculosOk(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t, const QList<QStringList>&)), "frmCadGrupoVeiculos", SLOT(carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(checkloginsOk(uint32_t)), "frmCadGrupoVeiculos", SLOT(checkloginsOk(uint32_t))},

    // Logins, the vehicles and vehicle groups each one sees.
    {"frmCadLogin", SIGNAL(getLogins(QObject*)), "tcpClientPrincipal", SLOT(getLogins(QObject*))},
    {"frmCadLogin", SIGNAL(inserirLogin(QObject*, QString, QString, QString, QString, uint64_t, uint64_t, uint64_t)), "tcpClientPrincipal", SLOT(inserirLogin(QObject*, QString, QString, QString, QString, uint64_t, uint64_t, uint64_t))},
    {"frmCadLogin", SIGNAL(atualizarLogin(QObject*, uint32_t, QString, QString, QString, uint64_t, uint64_t, uint64_t)), "tcpClientPrincipal", SLOT(atualizarLogin(QObject*, uint32_t, QString, QString, QString, uint64_t, uint64_t, uint64_t))},
    {"frmCadLogin", SIGNAL(excluirLogin(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(excluirLogin(QObject*, uint32_t))},
    {"frmCadLogin", SIGNAL(getVeiculosGerenciadora(QObject*)), "tcpClientPrincipal", SLOT(getVeiculosGerenciadora(QObject*))},
    {"frmCadLogin", SIGNAL(getAssociacaoLoginVeiculo(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getAssociacaoLoginVeiculo(QObject*, uint32_t))},
    {"frmCadLogin", SIGNAL(associarLoginVeiculos(QObject*, uint32_t, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(associarLoginVeiculos(QObject*, uint32_t, const QList<uint32_t>&))},
    {"frmCadLogin", SIGNAL(carregarGrupoVeiculosLogin(QObject*, uint64_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculosLogin(QObject*, uint64_t))},
    {"frmCadLogin", SIGNAL(carregarGrupoVeiculosSelecionadosLogin(QObject*, uint64_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculosSelecionadosLogin(QObject*, uint64_t))},
    {"frmCadLogin", SIGNAL(carregarFilhosGruposVeiculos(QObject*, uint32_t, uint32_t, uint32_t)), "tcpClientPrincipal", SLOT(carregarFilhosGruposVeiculos(QObject*, uint32_t, uint32_t, uint32_t))},
    {"frmCadLogin", SIGNAL(associarGruposVeiculosLogin(QObject*, uint32_t, const QList<uint32_t>&)), "tcpClientPrincipal", SLOT(associarGruposVeiculosLogin(QObject*, uint32_t, const QList<uint32_t>&))},
    {"comandos", SIGNAL(getLoginsOk(uint16_t)), "frmCadLogin", SLOT(getLoginsOk(uint16_t))},
    {"comandos", SIGNAL(getVeiculosGerenciadoraOk(uint16_t)), "frmCadLogin", SLOT(getVeiculosGerenciadoraOk(uint16_t))},
    {"comandos", SIGNAL(getAssociacaoLoginVeiculoOk(uint16_t, uint32_t)), "frmCadLogin", SLOT(getAssociacaoLoginVeiculoOk(uint16_t, uint32_t))},
    {"comandos", SIGNAL(carregarGrupoVeiculosLoginOk(uint16_t, QList<QStringList>)), "frmCadLogin", SLOT(carregarGrupoVeiculosLoginOk(uint16_t, QList<QStringList>))},
    {"comandos", SIGNAL(carregarGrupoVeiculosSelecionadosLoginOk(uint16_t, QList<QStringList>)), "frmCadLogin", SLOT(carregarGrupoVeiculosSelecionadosLoginOk(uint16_t, QList<QStringList>))},
    {"comandos", SIGNAL(carregarFilhosGruposVeiculosOk(uint16_t, QList<QStringList>, uint32_t, uint32_t)), "frmCadLogin", SLOT(carregarFilhosGruposVeiculosOk(uint16_t, QList<QStringList>, uint32_t, uint32_t))},
    {"frmCadLogin", SIGNAL(showCadGruposVeiculos()), "frmCadGrupoVeiculos", SLOT(show())},
    {"frmCadGrupoVeiculos", SIGNAL(showCadLogin()), "frmCadLogin", SLOT(show())},

    // Audit logs: the filter's lists, its temporary connection and the report on it.
    {"frmLog", SIGNAL(getLogins(QObject*)), "tcpClientPrincipal", SLOT(getLogins(QObject*))},
    {"frmLog", SIGNAL(getAcaoEmbarcadaMTC600(QObject*)), "tcpClientPrincipal", SLOT(getAcaoEmbarcadaMTC600(QObject*))},
    {"frmLog", SIGNAL(report(QObject*)), "frmMain", SLOT(report(QObject*))},
    {"comandos", SIGNAL(getLoginsOk(uint16_t)), "frmLog", SLOT(getLoginsOk(uint16_t))},
    {"comandos", SIGNAL(getAcaoEmbarcadaMTC600Ok(uint16_t)), "frmLog", SLOT(getAcaoEmbarcadaMTC600Ok(uint16_t))},
    {"comandos", SIGNAL(reportOk(uint16_t, tcpClient*)), "frmLog", SLOT(reportOk(uint16_t, tcpClient*))},

    // IP-restriction profiles of the settings dialog.
    {"frmConfig", SIGNAL(getPerfilRestricao(QObject*)), "tcpClientPrincipal", SLOT(getPerfilRestricao(QObject*))},
    {"frmConfig", SIGNAL(getIpsRestricao(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getIpsRestricao(QObject*, uint32_t))},
    {"frmConfig", SIGNAL(getLoginsRestricao(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(getLoginsRestricao(QObject*, uint32_t))},
    {"frmConfig", SIGNAL(insertUpdatePerfilRestracaoIP(QObject*, uint32_t, QString, QList<QString>)), "tcpClientPrincipal", SLOT(insertUpdatePerfilRestracaoIP(QObject*, uint32_t, QString, QList<QString>))},
    {"frmConfig", SIGNAL(setLoginsRestricao(QObject*, uint32_t, QList<uint32_t>)), "tcpClientPrincipal", SLOT(setLoginsRestricao(QObject*, uint32_t, QList<uint32_t>))},
    {"frmConfig", SIGNAL(removePerfilRestricao(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(removePerfilRestricao(QObject*, uint32_t))},
    {"comandos", SIGNAL(getPerfilRestricaoOk(uint16_t, QList<QStringList>)), "frmConfig", SLOT(getPerfilRestricaoOk(uint16_t, QList<QStringList>))},
    {"comandos", SIGNAL(getIpsRestricaoOk(uint16_t, QList<QStringList>)), "frmConfig", SLOT(getIpsRestricaoOk(uint16_t, QList<QStringList>))},
    {"comandos", SIGNAL(getLoginsRestricaoOk(uint16_t, QList<QStringList>)), "frmConfig", SLOT(getLoginsRestricaoOk(uint16_t, QList<QStringList>))},

    // Timers, keep-alive.
    {"timerPopup", SIGNAL(timeout()), "frmMain", SLOT(mostrarPopup())},
    {"timerKeepAlive", SIGNAL(timeout()), "frmMain", SLOT(estouroKeep())},
    {"frmMain", SIGNAL(sgnKeepAlive(QObject*)), "tcpClientPrincipal", SLOT(keepAlive(QObject*))},
    {"frmConfig", SIGNAL(keepCLicked(bool)), "frmMain", SLOT(keepCLicked(bool))},
};
// clang-format on

}  // namespace

// Turns the static rows of signal, slot and two role names into live Qt connections. The method
// first gives each role name its object, then passes kLigacoes and the tables of the command,
// driving-time, route-guide, macro and on-board modules through the same registry, so a row in one
// table can name a role that another table uses too. Whatever each step reports gathers in
// falhasLigacao. The main window's widgets, the login window, the map with its dialogs, both
// connections and the timers must be built before the call, because their pointers are read here,
// some through janLogin and mapa.
void frmMain::ligarObjetos()
{
    // Assigning a new table destroys the one held before, if there was one, along with the roles
    // registered in it. falhasLigacao is not cleared here, so a second call would add its results
    // to those of the first.
    ligacoes = std::make_unique<tabelaLigacoes>(this);
    // The text is the only link between a row and an object, so it must match the row's name
    // letter for letter. For the row from "timerPopup" to "frmMain", the sender is the timerPopup
    // pointer and the receiver is this window. The list holds the pointers as they are now: an
    // object replaced later does not change its entry. Converting them to QObject* needs each
    // class's full definition, so headers such as QTimer or frmcadrota.h matter here. kLigacoes
    // never names the map or its five dialogs, but other tables share these names, so search those
    // too before removing an entry.
    const QList<QPair<const char*, QObject*>> papeis = {
        {"frmMain", this},
        {"cliConf", conf},
        {"comandos", comandosServidor},
        {"tcpClientPrincipal", tcpClientPrincipal},
        {"tcpClientEventos", tcpClientEventos},
        {"tabelaMonitor", monitor},
        {"FilteredTableWidget", filtroColunas},
        {"frmLogin", janLogin},
        {"btnConfigurar", janLogin->btnConfigurar},
        {"frmConfig", janConfig},
        {"sMapa", mapa},
        {"frmCadRota", mapa->cadRota},
        {"frmCadArea", mapa->cadArea},
        {"frmCadPontoReferencia", mapa->cadPontoReferencia},
        {"frmLocalizarEndereco", mapa->localizarEndereco},
        {"frmCadAreaAvd", mapa->cadAreaAvd},
        {"timerPopup", timerPopup},
        {"timerKeepAlive", timerKeepAlive},
        {"edtFiltro", edtFiltro},
        {"videoGrade", videoGrade},
    };
    // All the roles go in before the first table is handed over, so their order in the list does
    // not matter to the rows. The names are string literals, which outlive the local list, so a
    // pointer to one stays valid after this method returns.
    for (const auto& p : papeis)
        ligacoes->registrar(p.first, p.second);
    // The array goes in without a count, so a new row needs no other change. SIGNAL and SLOT are
    // plain text to the compiler: a wrong signature still builds and only shows when the
    // connection is tried, which is why the result is kept. Qt runs the direct slots of one signal
    // in the order they were connected, so the place of a row can matter: sigInsOcorrencia names
    // tabelaMonitor before frmMain, and atalhoFiltro selects the field's text before giving it the
    // focus. A slot may also take fewer arguments than its signal, as tabelaMonitor's
    // comandoRecusado does with two of three.
    falhasLigacao << ligacoes->ligar(kLigacoes);
    // From here each module supplies its own rows as a pointer and a count, and both must come
    // from the same module, or the loop over the rows would stop short or run past their end.
    // These tables follow kLigacoes, so if one of them adds a slot to a signal already connected
    // above, the earlier slot is called first for direct connections.
    falhasLigacao << ligacoes->ligar(ligacoesComandos::linhas(), ligacoesComandos::quantidade());
    falhasLigacao << ligacoes->ligar(ligacoesJornada::linhas(), ligacoesJornada::quantidade());
    falhasLigacao << ligacoes->ligar(ligacoesRotograma::linhas(), ligacoesRotograma::quantidade());
    falhasLigacao << ligacoes->ligar(ligacoesMacros::linhas(), ligacoesMacros::quantidade());
    falhasLigacao << ligacoes->ligar(ligacoesEmbarcados::linhas(), ligacoesEmbarcados::quantidade());
    // The map's connections are made by a function that is given the map itself rather than by
    // rows handed over here. Its result joins the same list, so a reader of falhasLigacao sees the
    // map's entries after those of the tables.
    falhasLigacao << ligarMapa(mapa, true);
    // Comes last, so it runs with the roles registered and the tables and the map already handled.
    // Nothing it returns is added to falhasLigacao here, unlike the steps above.
    ligarGatilhos();
}
