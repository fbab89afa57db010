// The service's driving-time answers: rule lists and the driver groups of a rule go straight
// to their replies; the driving-time types and the TD50 macro sequences are stored first.
#include <QStringList>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhasjornada.h"
#include "net/tcpclient.h"

namespace {
using escrita = std::function<void()>;
}  // namespace

// Shared by the two rule-list handlers, which differ in the flag given to the row object: true for
// ack_getRegrasTempoDirecao, false for ack_getRegrasTD. It turns the true of lerArrays into 0 and
// its false into 1, and on 1 the callers drop the list whatever it holds.
int comandos::lerRegras(tcpClient* conexao, bool completa, QList<stTempoDirecaoRegra>* regras)
{
    linhaRegraTempoDirecao l(completa);
    return lerArrays(conexao, l, [&] { *regras << l.registro(); }) ? 0 : 1;
}

int comandos::ack_getRegrasTempoDirecao(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRegrasTempoDirecao()");
    QList<stTempoDirecaoRegra> regras;
    if (lerRegras(conexao, true, &regras) != 0)
        return 1;
    // The reply carries the address of a local list, so a receiver must use or copy the rules
    // while the signal is being delivered; after the return the pointer is dead.
    emit getRegrasTempoDirecaoOk(nrTicket, &regras);
    return 0;
}

int comandos::ack_getRegrasTD(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRegrasTD()");
    QList<stTempoDirecaoRegra> regras;
    if (lerRegras(conexao, false, &regras) != 0)
        return 1;
    // The same lifetime rule holds here: regras ends with this handler, so no receiver may keep
    // the pointer.
    emit getRegrasTDOk(nrTicket, &regras);
    return 0;
}

// The acceptances below end with their header.
int comandos::ack_inserirAtualizarRegraTempoDirecao(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirAtualizarRegraTempoDirecao()");
    // The ticket is the one value passed on. comandoAceito is not emitted here, so a window
    // waiting for this save has to listen to this signal.
    emit inserirAtualizarRegraTempoDirecaoOK(nrTicket);
    return 0;
}

int comandos::ack_atualizarRegraTempoDirecao(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_atualizarRegraTempoDirecao()");
    emit atualizarRegraTempoDirecaoOK(nrTicket);
    return 0;
}

int comandos::ack_alterarRegraTempoDirecaoAtiva(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_alterarRegraTempoDirecaoAtiva()");
    emit alterarRegraTempoDirecaoAtivaOK(nrTicket);
    return 0;
}

int comandos::ack_insertGrupoRegraOk(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insertGrupoRegraOk()");
    emit insertGrupoRegraOk(nrTicket);
    return 0;
}

// Group names of a rule come in Latin-1.
int comandos::lerGruposRegra(tcpClient* conexao, uint16_t nrTicket,
                             void (comandos::*resposta)(uint16_t, const QList<QStringList>&))
{
    linhaGrupoVeiculos l;
    QList<QStringList> grupos;
    // A group becomes a two-column row, the id as decimal text and then the name: id 12 gives "12"
    // followed by its name. A failed read returns before the reply, so no partial list goes out.
    if (!lerArrays(conexao, l, [&] { grupos << QStringList{QString::number(l.id), l.t(l.nome)}; }))
        return 1;
    // The reply is a pointer to one of this class's signals, called like a normal member. The
    // parentheses are needed because a call binds tighter than ->*.
    emit(this->*resposta)(nrTicket, grupos);
    return 0;
}

int comandos::ack_carregarGrupoVeiculosRegra1(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarGrupoVeiculosRegra1()");
    // Both group handlers read the same row layout; the signal passed here is what keeps the
    // answer for rule 1 apart from that for rule 2.
    return lerGruposRegra(conexao, nrTicket, &comandos::carregarGrupoVeiculosRegra1Ok);
}

int comandos::ack_carregarGrupoVeiculosRegra2(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarGrupoVeiculosRegra2()");
    return lerGruposRegra(conexao, nrTicket, &comandos::carregarGrupoVeiculosRegra2Ok);
}

// A type sent again replaces the stored one; types the answer leaves out stay.
int comandos::ack_getTiposTempoDirecao(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getTiposTempoDirecao()");
    linhaTipoTempoDirecao l;
    // The first slot, where ack_getSequenciaMacroTd50 names a clearing method, is null here, and
    // no table is named either; that is how stored types survive this answer.
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> escrita {
        // The row callback writes nothing itself: it returns the write to be run later. The
        // closure holds its own copies of the id and the text, because l is reused for the
        // following row.
        return [c = m_conf, id = l.t(l.id), descricao = l.t(l.descricao)] { c->insTipoMacroTempoDirecao(id, descricao); };
    }});
    // The signal goes out on 0 alone; another result travels back unchanged to the caller.
    if (r == 0)
        emit getTiposTempoDirecaoOk(nrTicket);
    return r;
}

int comandos::ack_getSequenciaMacroTd50(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getSequenciaMacroTd50()");
    linhaSequenciaMacroTd50 l;
    // The clearing method is handed over, not called here, so lerListaArmazenada decides when the
    // old sequences go. Calling it before the read would lose them on a bad answer.
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparSequenciaMacroTd50, [&]() -> escrita {
        // sqmoid is stored as the number it came as, while the driving-time types above pass their
        // id through l.t as text.
        return [c = m_conf, id = l.sqmoid, nome = l.t(l.nome)] { c->insSequenciaMacroTd50(id, nome); };
    }});
    if (r == 0)
        emit getSequenciaMacroTd50Ok(nrTicket);
    return r;
}

// The whole list replaces the stored one before anyone hears of it.
int comandos::ack_getJustificativaTempoDirecao(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getJustificativaTempoDirecao()");
    linhaJustificativa l;
    // Two parallel lists: position i in both belongs to the same row, so each row must add to
    // both.
    QList<QVariant> ids, nomes;
    if (!lerArrays(conexao, l, [&] {
            ids << l.id;
            nomes << l.t(l.nome);
        }))
        return 1;
    // Reached only after the whole answer was read; a failed read leaves the stored justifications
    // as they were.
    m_conf->insJustificativas(ids, nomes);
    emit getJustificativaTempoDirecaoOk(nrTicket);
    // This answer is announced twice, by its own signal and by the general acceptance, which is
    // why nrComando is named here and not in most handlers nearby.
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getJustificativasAusencia(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getJustificativasAusencia()");
    linhaJustificativa l;
    QList<stJustificativa> tipos;
    // The rows have the same layout as in ack_getJustificativaTempoDirecao, but these go to the
    // reply by value and m_conf is not touched.
    if (!lerArrays(conexao, l, [&] { tipos << l.registro(); }))
        return 1;
    emit getJustificativasAusenciaOk(nrTicket, tipos);
    return 0;
}

int comandos::ack_getAusencias(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getAusencias()");
    linhaAusencia l;
    QList<stAusencia> ausencias;
    if (!lerArrays(conexao, l, [&] { ausencias << l.registro(); }))
        return 1;
    emit getAusenciaOk(nrTicket, ausencias);
    return 0;
}

int comandos::ack_getMacrosAjuste(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMacrosAjuste()");
    linhaMacroAjuste l;
    QList<stMacroAjustes> macros;
    if (!lerArrays(conexao, l, [&] { macros << l.registro(); }))
        return 1;
    // The macros go out before the general acceptance, so a directly connected window has them
    // when it learns that the command ended.
    emit getMacrosAjusteOk(nrTicket, macros);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Routines and generated reports go to their replies only; the lists die with the handler.
int comandos::ack_getRotinasAgendadas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRotinasAgendadas()");
    linhaRotinaAgendada l;
    QList<stRotinaAgendada> rotinas;
    if (!lerArrays(conexao, l, [&] { rotinas << l.registro(); }))
        return 1;
    emit getRotinasAgendadasOK(nrTicket, &rotinas);
    return 0;
}

int comandos::ack_inserirAtualizarRotinaAgendada(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirAtualizarRotinaAgendada()");
    emit inserirAtualizarRotinaAgendadaOK(nrTicket);
    return 0;
}

int comandos::ack_getRelatoriosTDgerados(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRelatoriosTDgerados()");
    linhaRelatorioGerado l;
    QList<stRelatoriosGerados> relatorios;
    if (!lerArrays(conexao, l, [&] { relatorios << l.registro(); }))
        return 1;
    emit getRelatoriosTDgeradosOK(nrTicket, &relatorios);
    return 0;
}

// Both holiday answers replace their table, emptied only once the count has been read.
int comandos::ack_getGrupoFeriados(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getGrupoFeriados()");
    linhaGrupoFeriado l;
    // No clearing method is given; the table to empty is named in the last slot instead, and
    // lerListaArmazenada does the emptying.
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> escrita {
        return [c = m_conf, id = QString::number(l.fegoid), descricao = l.t(l.descricao)] { c->insGrupoFeriado(id, descricao); };
    }, false, "feriado_grupo"});
    if (r == 0)
        emit getGrupoFeriadosOk(nrTicket);
    return r;
}

int comandos::ack_getFeriados(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getFeriados()");
    linhaFeriado l;
    // The group id travels with each holiday as text, in the same form that ack_getGrupoFeriados
    // stores it, so the two tables can be matched on it.
    const int r = lerListaArmazenada(conexao, l, {nullptr, [&]() -> escrita {
        return [c = m_conf, id = QString::number(l.feroid), grupo = QString::number(l.fegoid), nome = l.t(l.nome),
                data = l.t(l.data)] { c->insFeriado(id, grupo, nome, data); };
    }, false, "feriado"});
    if (r == 0)
        emit getFeriadosOk(nrTicket);
    return r;
}

int comandos::ack_insereAtualizaGrupoFeriado(tcpClient*, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_insereAtualizaGrupoFeriado()");
    emit insereAtualizaGrupoFeriadoOK(nrTicket);
    return 0;
}
