/*
 * Lists, as plain data, which signal of which object goes to which slot or signal of another for
 * the driving-time windows. Requests run from a window to tcpClientPrincipal and answers from
 * comandos back to the window; for windows built per use, cliConf stands between and passes both
 * on, so its answer rows end in a SIGNAL. Objects are given by name, and nothing is connected
 * here: linhas and quantidade hand the table out. Some answers go to several windows, so a
 * receiver has to tell its own ticket from another's.
 */
#include "ui/drivingtime/ligacoesjornada.h"

#include <QObject>
#include <iterator>

#include "ui/main/tabelaligacoes.h"

namespace {
// clang-format off
const ligacao kLinhas[] = {
    // The rules list; its requests reach slots of other names.
    {"frmCadGrupoTDParametros", SIGNAL(getRegrasTempoDirecao(QObject*)), "tcpClientPrincipal", SLOT(getTempoDirecaoRegras(QObject*))},
    {"frmCadGrupoTDParametros", SIGNAL(inserirRegraTempoDirecao(QObject*, int, stTempoDirecaoRegra*)), "tcpClientPrincipal", SLOT(insereRegraTempoDirecao(QObject*, int, stTempoDirecaoRegra*))},
    {"frmCadGrupoTDParametros", SIGNAL(updateRegraTempoDirecao(QObject*, int, stTempoDirecaoRegra*)), "tcpClientPrincipal", SLOT(alteraRegraTempoDirecao(QObject*, int, stTempoDirecaoRegra*))},
    {"frmCadGrupoTDParametros", SIGNAL(alteraRegraTempoDirecaoAtiva(QObject*, stTempoDirecaoRegra*)), "tcpClientPrincipal", SLOT(alteraRegraTempoDirecaoAtiva(QObject*, stTempoDirecaoRegra*))},
    {"comandos", SIGNAL(getRegrasTempoDirecaoOk(uint16_t, QList<stTempoDirecaoRegra>*)), "frmCadGrupoTDParametros", SLOT(getRegrasTempoDirecaoOk(uint16_t, QList<stTempoDirecaoRegra>*))},
    {"comandos", SIGNAL(inserirAtualizarRegraTempoDirecaoOK(uint16_t)), "frmCadGrupoTDParametros", SLOT(insereAtualizaRegraTempoDirecaoOK(uint16_t))},
    {"comandos", SIGNAL(atualizarRegraTempoDirecaoOK(uint16_t)), "frmCadGrupoTDParametros", SLOT(atualizaRegraTempoDirecaoOK(uint16_t))},
    {"comandos", SIGNAL(alterarRegraTempoDirecaoAtivaOK(uint16_t)), "frmCadGrupoTDParametros", SLOT(alteraRegraTempoDirecaoAtivaOK(uint16_t))},

    // Driver groups and rules, side by side and per group.
    {"frmRegrasXMotGrupo", SIGNAL(getRegrasTD(QObject*)), "tcpClientPrincipal", SLOT(getTDRegras(QObject*))},
    {"frmRegrasXMotGrupo", SIGNAL(carregarGrupoVeiculosRegra1(QObject*, int32_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculosRegra1(QObject*, int32_t))},
    {"frmRegrasXMotGrupo", SIGNAL(carregarGrupoVeiculosRegra2(QObject*, int32_t)), "tcpClientPrincipal", SLOT(carregarGrupoVeiculosRegra2(QObject*, int32_t))},
    {"frmRegrasXMotGrupo", SIGNAL(insertGrupoRegra(QObject*, int32_t, int32_t)), "tcpClientPrincipal", SLOT(insertGrupoRegra(QObject*, int32_t, int32_t))},
    {"comandos", SIGNAL(getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra>*)), "frmRegrasXMotGrupo", SLOT(getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra>*))},
    {"comandos", SIGNAL(carregarGrupoVeiculosRegra1Ok(uint16_t, const QList<QStringList>&)), "frmRegrasXMotGrupo", SLOT(carregarGrupoRegra1Ok(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(carregarGrupoVeiculosRegra2Ok(uint16_t, const QList<QStringList>&)), "frmRegrasXMotGrupo", SLOT(carregarGrupoRegra2Ok(uint16_t, const QList<QStringList>&))},
    {"comandos", SIGNAL(insertGrupoRegraOk(uint16_t)), "frmRegrasXMotGrupo", SLOT(insertGrupoRegraOk(uint16_t))},
    {"frmRegrasxMotoristas", SIGNAL(getRegrasTD(QObject*)), "tcpClientPrincipal", SLOT(getTDRegras(QObject*))},
    {"frmRegrasxMotoristas", SIGNAL(insertGrupoRegra(QObject*, int32_t, int32_t)), "tcpClientPrincipal", SLOT(insertGrupoRegra(QObject*, int32_t, int32_t))},
    {"comandos", SIGNAL(getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra>*)), "frmRegrasxMotoristas", SLOT(getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra>*))},

    // The driving-time type of the TD50 macros.
    {"frmCadTipoMacroTd50", SIGNAL(getSequenciaMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getSequenciaMacroTd50(QObject*))},
    {"frmCadTipoMacroTd50", SIGNAL(getTiposTempoDirecao(QObject*)), "tcpClientPrincipal", SLOT(getTiposTempoDirecao(QObject*))},
    {"frmCadTipoMacroTd50", SIGNAL(getMacroTd50(QObject*)), "tcpClientPrincipal", SLOT(getMacroTd50(QObject*))},
    {"frmCadTipoMacroTd50", SIGNAL(setTipoTempoDirecaoMacroTd50(QObject*, int, int)), "tcpClientPrincipal", SLOT(setTipoTempoDirecaoMacroTd50(QObject*, int, int))},
    {"comandos", SIGNAL(getMacroTd50Ok(uint16_t)), "frmCadTipoMacroTd50", SLOT(getMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(getTiposTempoDirecaoOk(uint16_t)), "frmCadTipoMacroTd50", SLOT(getTiposTempoDirecaoOk(uint16_t))},
    {"comandos", SIGNAL(getSequenciaMacroTd50Ok(uint16_t)), "frmCadTipoMacroTd50", SLOT(getSequenciaMacroTd50Ok(uint16_t))},
    {"comandos", SIGNAL(comandoAceito(uint16_t, uint16_t)), "frmCadTipoMacroTd50", SLOT(comandoAceito(uint16_t, uint16_t))},
    {"comandos", SIGNAL(comandoRecusado(uint16_t, uint16_t, QString)), "frmCadTipoMacroTd50", SLOT(comandoRecusado(uint16_t, uint16_t, QString))},

    // The driver groups the per-group window reads from the store, and the holiday tables and
    // holidays, asked for at the end of the login.
    {"tabelaMonitor", SIGNAL(getGrupoMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getGrupoMotoristas(QObject*))},
    {"tabelaMonitor", SIGNAL(getGruposFeriados(QObject*)), "tcpClientPrincipal", SLOT(getGruposFeriados(QObject*))},
    {"tabelaMonitor", SIGNAL(getFeriados(QObject*)), "tcpClientPrincipal", SLOT(getFeriados(QObject*))},

    // Holiday tables.
    {"frmCadGrupoFeriado", SIGNAL(getGruposFeriados(QObject*)), "tcpClientPrincipal", SLOT(getGruposFeriados(QObject*))},
    {"frmCadGrupoFeriado", SIGNAL(getFeriados(QObject*)), "tcpClientPrincipal", SLOT(getFeriados(QObject*))},
    {"frmCadGrupoFeriado", SIGNAL(insereAtualizaGrupoFeriado(QObject*, int, int, QString, QList<stFeriado>*)), "tcpClientPrincipal", SLOT(insereAtualizaGrupoFeriado(QObject*, int, int, QString, QList<stFeriado>*))},
    {"comandos", SIGNAL(getFeriadosOk(uint16_t)), "frmCadGrupoFeriado", SLOT(getFeriadosOK(uint16_t))},
    {"comandos", SIGNAL(getGrupoFeriadosOk(uint16_t)), "frmCadGrupoFeriado", SLOT(getGrupoFeriadosOk(uint16_t))},
    {"comandos", SIGNAL(insereAtualizaGrupoFeriadoOK(uint16_t)), "frmCadGrupoFeriado", SLOT(insereAtualizaGrupoFeriadoOK(uint16_t))},

    // Monthly report routines; the driver groups and holiday tables refresh the store.
    {"frmRotinasAgendadas", SIGNAL(getGrupoMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getGrupoMotoristas(QObject*))},
    {"frmRotinasAgendadas", SIGNAL(getGruposFeriados(QObject*)), "tcpClientPrincipal", SLOT(getGruposFeriados(QObject*))},
    {"frmRotinasAgendadas", SIGNAL(getRotinasAgendadasTD(QObject*)), "tcpClientPrincipal", SLOT(getRotinasAgendadas(QObject*))},
    {"frmRotinasAgendadas", SIGNAL(inserirAtualizaRotinaAgendada(QObject*, int, stRotinaAgendada*)), "tcpClientPrincipal", SLOT(inserirAtualizaRotinaAgendada(QObject*, int, stRotinaAgendada*))},
    {"comandos", SIGNAL(getRotinasAgendadasOK(uint16_t, QList<stRotinaAgendada>*)), "frmRotinasAgendadas", SLOT(getRotinasAgendadasTDok(uint16_t, QList<stRotinaAgendada>*))},
    {"comandos", SIGNAL(inserirAtualizarRotinaAgendadaOK(uint16_t)), "frmRotinasAgendadas", SLOT(insereAtualizaRotinaAgendadaOK(uint16_t))},
    {"comandos", SIGNAL(grupoMotoristaOk(uint16_t, uint16_t)), "frmRotinasAgendadas", SLOT(grupoMotoristaOk(uint16_t, uint16_t))},
    {"comandos", SIGNAL(getGrupoFeriadosOk(uint16_t)), "frmRotinasAgendadas", SLOT(getGrupoFeriadosOk(uint16_t))},

    // The reports the monthly routines produced.
    {"frmRelatoriosTDgerados", SIGNAL(getGrupoMotoristas(QObject*)), "tcpClientPrincipal", SLOT(getGrupoMotoristas(QObject*))},
    {"frmRelatoriosTDgerados", SIGNAL(getRelatoriosTDgerados(QObject*)), "tcpClientPrincipal", SLOT(getRelatoriosTDgerados(QObject*))},
    {"frmRelatoriosTDgerados", SIGNAL(logDtDownload(QObject*, uint32_t)), "tcpClientPrincipal", SLOT(logDtDownload(QObject*, uint32_t))},
    {"comandos", SIGNAL(getRelatoriosTDgeradosOK(uint16_t, QList<stRelatoriosGerados>*)), "frmRelatoriosTDgerados", SLOT(getRelatoriosTDgeradosOK(uint16_t, QList<stRelatoriosGerados>*))},
    {"comandos", SIGNAL(grupoMotoristaOk(uint16_t, uint16_t)), "frmRelatoriosTDgerados", SLOT(grupoMotoristaOk(uint16_t, uint16_t))},

    // The driving-time types for windows that ask through the session hub.
    {"cliConf", SIGNAL(getTiposTempoDirecao(QObject*)), "tcpClientPrincipal", SLOT(getTiposTempoDirecao(QObject*))},
    {"comandos", SIGNAL(getTiposTempoDirecaoOk(uint16_t)), "cliConf", SIGNAL(getTiposTempoDirecaoOk(uint16_t))},

    // Timekeeping, absences and justifications: the windows built per use ask through the
    // session hub, which relays both ways.
    {"cliConf", SIGNAL(carregarJustificativas(QObject*)), "tcpClientPrincipal", SLOT(carregarJustificativas(QObject*))},
    {"cliConf", SIGNAL(buscaMacroAjusteTempoDirecao(QObject*, int32_t, QDateTime, QDateTime)), "tcpClientPrincipal", SLOT(buscaMacroAjusteTempoDirecao(QObject*, int32_t, QDateTime, QDateTime))},
    {"cliConf", SIGNAL(insereMacroAjuste(QObject*, QDateTime, int32_t, int32_t, int32_t, int32_t)), "tcpClientPrincipal", SLOT(insereMacroAjuste(QObject*, QDateTime, int32_t, int32_t, int32_t, int32_t))},
    {"cliConf", SIGNAL(atualizaMacroAjuste(QObject*, int32_t, int32_t, QDateTime, int32_t, int32_t, int32_t, int32_t)), "tcpClientPrincipal", SLOT(atualizaMacroAjuste(QObject*, int32_t, int32_t, QDateTime, int32_t, int32_t, int32_t, int32_t))},
    {"cliConf", SIGNAL(excluirMacroAjuste(QObject*, int32_t, int32_t, int32_t)), "tcpClientPrincipal", SLOT(excluirMacroAjuste(QObject*, int32_t, int32_t, int32_t))},
    {"cliConf", SIGNAL(getJustificativasAusencia(QObject*)), "tcpClientPrincipal", SLOT(getJustificativasAusencia(QObject*))},
    {"cliConf", SIGNAL(salvarEditarExcluirAusencia(QObject*, int32_t, int32_t, int32_t, int32_t, QDate, QDate)), "tcpClientPrincipal", SLOT(salvarEditarExcluirAusencia(QObject*, int32_t, int32_t, int32_t, int32_t, QDate, QDate))},
    {"cliConf", SIGNAL(getAusencias(QObject*, int32_t, QDate, QDate)), "tcpClientPrincipal", SLOT(getAusencias(QObject*, int32_t, QDate, QDate))},
    {"comandos", SIGNAL(getMacrosAjusteOk(uint16_t, QList<stMacroAjustes>)), "cliConf", SIGNAL(getMacrosAjusteOk(uint16_t, QList<stMacroAjustes>))},
    {"comandos", SIGNAL(getAusenciaOk(uint16_t, QList<stAusencia>)), "cliConf", SIGNAL(getAusenciaOk(uint16_t, QList<stAusencia>))},
    {"comandos", SIGNAL(getJustificativaTempoDirecaoOk(uint16_t)), "cliConf", SIGNAL(getJustificativaTempoDirecaoOk(uint16_t))},
    {"comandos", SIGNAL(getJustificativasAusenciaOk(uint16_t, QList<stJustificativa>)), "cliConf", SIGNAL(getJustificativasAusenciaOk(uint16_t, QList<stJustificativa>))},
    {"FrmCadJustificativaTempoDirecao", SIGNAL(atualizaJustificativas(QObject*, int32_t, QString)), "tcpClientPrincipal", SLOT(atualizaJustificativas(QObject*, int32_t, QString))},
    {"FrmCadJustificativaTempoDirecao", SIGNAL(apagaJustificativas(QObject*, int32_t)), "tcpClientPrincipal", SLOT(apagaJustificativas(QObject*, int32_t))},
};
// clang-format on
}  // namespace

// The first row of a constant table that lasts as long as the program; the caller must not free
// it. It has no end marker, so valid indexes run from 0 to quantidade() - 1. Signatures are text
// that Qt matches only when connecting: a misspelt name, or int where the declaration says
// int32_t, compiles and then fails at run time. Names may differ between the two ends, as
// getRotinasAgendadasTD reaching getRotinasAgendadas does, but the receiver's arguments must match
// the signal's leading ones. A pair listed twice would, with a plain connect, run its slot twice
// per emit.
const ligacao* ligacoesJornada::linhas() { return kLinhas; }
// Counted by the compiler from the array itself, so a row added to or removed from the table needs
// no change here. It has to be computed where the array is visible: linhas() gives a bare pointer,
// which no longer carries the length and which std::size does not accept. The comments between
// groups and the comma after the last row add nothing to the count.
std::size_t ligacoesJornada::quantidade() { return std::size(kLinhas); }
