/*
 * Keeps driving-time rules and group links per account, with types, macros and sequences that all
 * accounts share, and answers the requests that list or change them. Rule requests take the
 * session's account from contaSessao() and work on it in place. Groups and drivers come from
 * simMotoristas, looked up at each request; when that module is absent, group lists are empty,
 * driver counts are 0 and linking is refused. regraDoGrupo() decides which rule a group follows,
 * and the counts, the group lists and the deletion of a rule go through it.
 */
#include "simjornada.h"

#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;

// The step through uint32_t keeps the low 32 bits, and the signed cast then brings negative values
// back: 0xFFFFFFFF becomes -1, which gruposDaRegra() takes as every rule.
int32_t inteiro(const simQuadro& q, int tag) { return int32_t(uint32_t(numero(q, tag))); }

}  // namespace

simJornada::simJornada(simServidor& servidor) : simModulo(servidor)
{
    // The seeding reads the fleet's vehicles, so the server must have its fleet before this module
    // is built.
    semear();
    srv.registrarResposta(420, [this](const simQuadro& q) { listarRegras(q, true); });
    srv.registrarResposta(442, [this](const simQuadro& q) { listarRegras(q, false); });
    srv.registrarResposta(418, [this](const simQuadro& q) { gravarRegra(q, false); });
    srv.registrarResposta(436, [this](const simQuadro& q) { gravarRegra(q, true); });
    srv.registrarResposta(465, [this](const simQuadro& q) { ativar(q); });
    srv.registrarResposta(443, [this](const simQuadro& q) { gruposDaRegra(q); });
    srv.registrarResposta(444, [this](const simQuadro& q) { gruposDaRegra(q); });
    srv.registrarResposta(445, [this](const simQuadro& q) { vincularGrupo(q); });
    srv.registrarResposta(362, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const tipo& t : qAsConst(tipos))
            linhas << construtor().texto(QString::number(t.id)).texto(t.descricao).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    // The macro list counts its arrays in 32 bits.
    srv.registrarResposta(363, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const macro& m : qAsConst(macros))
            linhas << construtor().u32(m.id).texto(m.nome).texto(m.conteudo).texto(m.texto).u32(m.tipo)
                          .u32(m.sequencia).bytes();
        const QByteArray corpo = simcodec::respostaArrays(linhas);
        // The body's first byte is the count. The cast to uint8_t keeps a count of 128 or more
        // from turning negative before it is widened; the rest follows unchanged.
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::u32(uint8_t(corpo[0])) + corpo.mid(1));
    });
    srv.registrarResposta(364, [this](const simQuadro& q) { tipoDaMacro(q); });
    srv.registrarResposta(261, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const sequencia& s : qAsConst(sequencias))
            linhas << construtor().u32(s.id).texto(s.nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
}

void simJornada::semear()
{
    // Ids are given by position from 1 and the macros below refer to them: macro 21 has type 4,
    // the fourth name, "Início de Jornada". A name put in the middle would shift the types of the
    // macros.
    const char* const nomesTipos[] = {"Início de Direção", "Fim de Direção", "Início de Descanso",
                                      "Início de Jornada", "Fim de Jornada", "Início de Refeição",
                                      "Fim de Refeição", "Início de Espera", "Fim de Espera"};
    uint32_t id = 1;
    for (const char* t : nomesTipos)
        tipos << tipo{id++, QString::fromUtf8(t)};
    sequencias << sequencia{1, QStringLiteral("Entrega padrão"), QStringLiteral("Entregas com comprovante e assinatura")}
               << sequencia{2, QStringLiteral("Coleta")};
    // The first sequence starts on the first three TD50 or TavMDT vehicles.
    for (const simVeiculo& v : srv.frota().veiculos())
        if (sequencias.first().veiculos.size() < 3 && QList<int>{1, 8, 13, 22, 15, 18}.contains(v.equipModelo))
            sequencias.first().veiculos << v.id;
    // Neither of the first two rows says which macro is the initial one: the first is. "Fim de
    // jornada" is the logout macro; the last three belong to sequences.
    const auto m = [](uint32_t id, const char* nome, const char* texto, const char* conteudo, uint32_t tipo,
                      uint32_t sequencia, QList<std::array<uint16_t, 4>> campos) {
        // The helper takes the text with its field marks before the blank content, while macro
        // declares conteudo before texto, so the two change places here.
        return macro{id, QString::fromUtf8(nome), QString::fromLatin1(conteudo), QString::fromLatin1(texto), tipo,
                     sequencia, campos};
    };
    // A field's column counts from 0 in the content, with the line break as one character. In
    // macro 21 "PLACA " puts the first field at 6; the break is at 13 and "KM " takes 14 to 16, so
    // the second field is at 17.
    macros << m(21, "Início de jornada", "PLACA [CCCCCCC]\nKM [NNNNNN]", "PLACA        \nKM       ", 4, 0,
                {{34, 7, 6, 1}, {33, 6, 17, 1}})
           << m(22, "Fim de jornada", "FIM[especial]L", "FIM", 5, 0, {{257, 0, 4, 1}})
           << m(23, "Refeição", "[r] ALMOCO [r] JANTAR", "( ) ALMOCO ( ) JANTAR", 6, 0, {{39, 1, 1, 0}, {39, 2, 12, 0}})
           << m(24, "Fim de refeição", "FIM REFEICAO [E]", "FIM REFEICAO [ ]", 7, 0, {{38, 0, 14, 1}})
           << m(25, "Parada", "PLACA [CCCCCCC]\nMOTIVO [cccccccccc]", "PLACA        \nMOTIVO           ", 0, 0,
                {{34, 7, 6, 1}, {34, 10, 21, 0}})
           << m(26, "Chegada ao cliente", "CHEGADA [DD/DD/DD]", "CHEGADA         ", 8, 1, {{36, 0, 8, 1}})
           << m(27, "Saída do cliente", "SAIDA SENHA [SSSSS]", "SAIDA SENHA      ", 9, 1, {{32, 5, 12, 1}})
           << m(28, "Coleta concluída", "VOLUMES [NNN] PESO [FFF,FF]", "VOLUMES     PESO       ", 0, 2,
                {{33, 3, 8, 1}, {41, 26, 17, 1}});
}

QList<simJornada::regra> simJornada::regrasIniciais()
{
    // name, journey, daily and continuous driving, previous rest, stops, journeys a week, weekly
    // rest, journey change, lunch, weekly worked and driven hours, meal limit, shift change,
    // tablet overtime, waiting time, in force
    const auto r = [](int32_t id, const char* nome, std::initializer_list<int32_t> v, uint8_t ativa) {
        // x is read without a check of its length: each row must give 15 values, in the order in
        // which regra declares its fields, since the braces fill them by position.
        const int32_t* x = v.begin();
        return regra{id, QString::fromUtf8(nome), x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
                     x[10], x[11], x[12], x[13], x[14], ativa};
    };
    // Just one row ends in 1, so an account starts with a single rule in force, id 2.
    // regraDoGrupo() returns ids 0, 2 and 3 by number, so these rows must keep their ids.
    return {r(0, "Padrão", {480, 600, 330, 660, 30, 6, 2100, 60, 60, 2640, 2640, 0, 0, 120, 1}, 0),
            r(1, "Lei 13.103", {480, 600, 330, 660, 30, 6, 2100, 60, 60, 2640, 2640, 360, 0, 120, 1}, 0),
            r(2, "Turno noturno", {420, 540, 240, 660, 30, 5, 2160, 90, 60, 2520, 2400, 0, 45, 60, 0}, 1),
            r(3, "Viagem longa", {600, 600, 330, 660, 45, 6, 2100, 120, 60, 2880, 2700, 0, 0, 240, 1}, 0),
            r(4, "Entregas urbanas", {480, 420, 180, 660, 20, 6, 2100, 60, 60, 2640, 2100, 300, 0, 0, 0}, 0)};
}

simJornada::conta& simJornada::contaSessao()
{
    // A new account gets its own copy of the initial rules and no links, so each group follows the
    // rule its name leads to until it is linked.
    return daConta(m_contas, [this] { return conta{regrasIniciais(), {}}; });
}

// Light vehicles' drivers follow the long-trip rule and heavy ones the rule in force at first;
// other groups the default rule.
int32_t simJornada::regraDoGrupo(const conta& c, uint32_t grupo, const QString& nome) const
{
    // An explicit link wins over the name, even when it points to rule 0: a group ending in " -
    // LEVES" and linked to 0 follows 0, not 3.
    const auto it = c.regraDoGrupo.constFind(grupo);
    if (it != c.regraDoGrupo.constEnd())
        return *it;
    if (nome.endsWith(QStringLiteral(" - LEVES")))
        return 3;
    if (nome.endsWith(QStringLiteral(" - PESADOS")))
        return 2;
    return 0;
}

int simJornada::motoristasVinculados(const conta& c, int32_t regraId) const
{
    const simMotoristas* mot = srv.modulo<simMotoristas>();
    if (!mot)
        return 0;
    int n = 0;
    for (const simMotoristas::motorista& m : mot->motoristas)
        for (const simMotoristas::grupoMotoristas& g : mot->grupos)
            if (g.id == m.grupo && !g.excluido && regraDoGrupo(c, g.id, g.nome) == regraId)
                ++n;
    return n;
}

// The pointer leads into c.regras and holds only until a rule is added or removed. Null means that
// no rule has the id.
simJornada::regra* simJornada::procurar(conta& c, int32_t id)
{
    for (regra& r : c.regras)
        if (r.id == id)
            return &r;
    return nullptr;
}

// 420 carries the change of shift, the linked drivers and the waiting time; 442 does not.
void simJornada::listarRegras(const simQuadro& q, bool completa)
{
    const conta& c = contaSessao();
    QList<QByteArray> linhas;
    for (const regra& r : c.regras) {
        construtor l;
        l.i32(r.id).texto(r.nome);
        for (int32_t v : {r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior, r.paradas,
                          r.jornadasSemana, r.descansoSemana, r.trocaJornada, r.almoco})
            l.i32(v);
        // The flag goes between the ninth and tenth numbers, not at the end as in regra. Both
        // replies share the order up to here and differ after it.
        l.u8(r.ativa).i32(r.hrsTrabSemana).i32(r.hrsDirSemana).i32(r.limJornada);
        if (completa)
            l.i32(r.trocaTurno).i32(motoristasVinculados(c, r.id)).i32(r.hrExPermTbt).i32(r.tempoEspera);
        else
            l.i32(r.hrExPermTbt);
        linhas << l.bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// Acceptances of a change carry nothing after the header.
void simJornada::aceitarSemCorpo(const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, QByteArray()); }

// 418: action 1 adds (a new id), 3 deletes (its groups go back to the default rule);
// 436: action 2 changes everything but the rule in force.
void simJornada::gravarRegra(const simQuadro& q, bool atualizacao)
{
    conta& c = contaSessao();
    const int acao = int(numero(q, 0));
    const int32_t id = inteiro(q, 1);
    const QString nome = texto(q, 2);
    if (acao == 3) {
        regra* r = procurar(c, id);
        // Rule 0 is what groups fall back on, and one rule has to stay in force, so neither can be
        // deleted.
        if (!r || id == 0 || r->ativa) {
            srv.recusar(q.conexao, q.codigo, q.ticket,
                        r ? QStringLiteral("Regra não pode ser excluída") : QStringLiteral("Regra não encontrada"));
            return;
        }
        for (int i = 0; i < c.regras.size(); ++i)
            if (c.regras[i].id == id)
                c.regras.removeAt(i--);
        // The groups get an explicit 0 instead of just losing their entry: a group ending in " -
        // PESADOS" would otherwise still lead to rule 2 after its deletion. A freed highest id can
        // also go to a later rule, which old links would then follow.
        if (const simMotoristas* mot = srv.modulo<simMotoristas>())
            for (const simMotoristas::grupoMotoristas& g : mot->grupos)
                if (regraDoGrupo(c, g.id, g.nome) == id)
                    c.regraDoGrupo.insert(g.id, 0);
        aceitarSemCorpo(q);
        return;
    }
    if (acao != (atualizacao ? 2 : 1) || nome.trimmed().isEmpty()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Regra inválida"));
        return;
    }
    // The comparison is exact, case and spaces included. An update skips its own row, so a rule
    // can keep its name.
    for (const regra& r : qAsConst(c.regras))
        if (r.nome == nome && (!atualizacao || r.id != id)) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Já existe uma regra com este nome"));
            return;
        }
    regra nova;
    if (atualizacao) {
        regra* r = procurar(c, id);
        if (!r || id == 0 || id == 1) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Regra não pode ser alterada"));
            return;
        }
        // Starting from the stored rule keeps its id and its flag, which the fields read below do
        // not touch.
        nova = *r;
    } else {
        // The new id is one above the highest in use: rules 0 to 4 give 5.
        for (const regra& r : qAsConst(c.regras))
            nova.id = qMax(nova.id, r.id + 1);
    }
    nova.nome = nome;
    int32_t* campos[] = {&nova.jornada, &nova.conducaoDiaria, &nova.conducaoContinua, &nova.descansoAnterior,
                         &nova.paradas, &nova.jornadasSemana, &nova.descansoSemana, &nova.trocaJornada,
                         &nova.almoco};
    // The nine numbers are tags 3 to 11. An addition has the flag at 12 and the last six numbers
    // at 13 to 18; an update has no flag, so they are at 12 to 17. Both pointer lists must keep
    // the request's order.
    int tag = 3;
    for (int32_t* v : campos)
        *v = inteiro(q, tag++);
    if (!atualizacao)
        ++tag;  // the flag of the rule in force: a new rule is never in force
    for (int32_t* v : {&nova.hrsTrabSemana, &nova.hrsDirSemana, &nova.limJornada, &nova.trocaTurno,
                       &nova.hrExPermTbt, &nova.tempoEspera})
        *v = inteiro(q, tag++);
    if (atualizacao)
        *procurar(c, id) = nova;
    else
        c.regras << nova;
    aceitarSemCorpo(q);
}

void simJornada::ativar(const simQuadro& q)
{
    conta& c = contaSessao();
    const int32_t id = inteiro(q, 0);
    // Tested before the loop below, which for an unknown id would clear the flag of every rule and
    // leave none in force.
    if (!procurar(c, id)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Regra não encontrada"));
        return;
    }
    for (regra& r : c.regras)
        r.ativa = r.id == id ? 1 : 0;
    aceitarSemCorpo(q);
}

// Rule -1: the groups of every rule.
void simJornada::gruposDaRegra(const simQuadro& q)
{
    const conta& c = contaSessao();
    const int32_t id = inteiro(q, 0);
    QList<QByteArray> linhas;
    if (const simMotoristas* mot = srv.modulo<simMotoristas>())
        for (const simMotoristas::grupoMotoristas& g : mot->grupos)
            if (!g.excluido && (id == -1 || regraDoGrupo(c, g.id, g.nome) == id))
                linhas << construtor().u32(g.id).texto(g.nome).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simJornada::vincularGrupo(const simQuadro& q)
{
    conta& c = contaSessao();
    const int32_t id = inteiro(q, 0);
    const uint32_t grupo = uint32_t(inteiro(q, 1));
    bool existe = false;
    if (const simMotoristas* mot = srv.modulo<simMotoristas>())
        for (const simMotoristas::grupoMotoristas& g : mot->grupos)
            existe = existe || (g.id == grupo && !g.excluido);
    if (!procurar(c, id) || !existe) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Regra ou grupo não encontrado"));
        return;
    }
    // insert() replaces an earlier link, so a group follows one rule at a time.
    c.regraDoGrupo.insert(grupo, id);
    aceitarSemCorpo(q);
}

// The acceptance is the generic one: an empty list.
void simJornada::tipoDaMacro(const simQuadro& q)
{
    // Unlike a rule, a macro has no copy per account, so the new type shows in 363 for all users.
    const uint32_t id = uint32_t(numero(q, 0)), novo = uint32_t(numero(q, 1));
    for (macro& m : macros)
        if (m.id == id) {
            m.tipo = novo;
            srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Macro não encontrada"));
}
