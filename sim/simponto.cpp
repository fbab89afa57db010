/*
 * Answers the timekeeping requests of the simulated service from memory. The constructor ties each
 * request code to a handler, which reads the request's elements by tag, works on the session
 * account's data and replies with rows, an empty acceptance or a refusal. Absences and macros are
 * kept per driver inside the account and are made up when a driver's list is first asked for, so
 * listings and changes work on the same data. One counter in the account numbers new
 * justifications, absences and macros, while the absence types belong to the module and are shared
 * by the accounts.
 */
#include "simponto.h"

#include "simcodec.h"
#include "simfrota.h"
#include "simjornada.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

using simCampo::texto;

int tagDe(const simQuadro& q, int tag) { return q.tags.indexOf(uint8_t(tag)); }
// A missing element reads as 0, which the handlers that add records take as "no id yet". The
// decoded number is narrowed to 32 bits.
uint32_t numero(const simQuadro& q, int tag)
{
    const int i = tagDe(q, tag);
    return i < 0 ? 0 : uint32_t(simcodec::numero(q.elementos[i]));
}
QDateTime dataHora(const QString& t) { return simRelogio::lerPedido(t, QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

}  // namespace

// The registered handlers hold a pointer to this module, so it must live as long as the server can
// call them.
simPonto::simPonto(simServidor& servidor) : simModulo(servidor)
{
    // The absences made up in ausenciasDe cite ids 1 to 3, so the two places must stay in step.
    tiposAusencia << justificativa{1, QStringLiteral("Férias")} << justificativa{2, QStringLiteral("Atestado médico")}
                  << justificativa{3, QStringLiteral("Folga")} << justificativa{4, QStringLiteral("Licença")};
    srv.registrarResposta(425, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const justificativa& j : qAsConst(contaSessao().justificativas))
            linhas << construtor().u32(j.id).texto(j.nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(426, [this](const simQuadro& q) { gravarJustificativa(q); });
    srv.registrarResposta(427, [this](const simQuadro& q) { apagarJustificativa(q); });
    srv.registrarResposta(433, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const justificativa& j : qAsConst(tiposAusencia))
            linhas << construtor().u32(j.id).texto(j.nome).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(434, [this](const simQuadro& q) { gravarAusencia(q); });
    srv.registrarResposta(435, [this](const simQuadro& q) { listarAusencias(q); });
    srv.registrarResposta(428, [this](const simQuadro& q) { listarMacros(q); });
    srv.registrarResposta(429, [this](const simQuadro& q) { gravarMacro(q); });
    srv.registrarResposta(430, [this](const simQuadro& q) { apagarMacro(q); });
}

simPonto::conta& simPonto::contaSessao()
{
    // The function builds a starting account. Its justifications use ids 1 to 3, below the 100
    // where proximoId starts, so ids issued later do not clash with them.
    return daConta(m_contas, [] {
        conta c;
        c.justificativas << justificativa{1, QStringLiteral("Esquecimento")}
                         << justificativa{2, QStringLiteral("Correção de horário")}
                         << justificativa{3, QStringLiteral("Falha no terminal")};
        return c;
    });
}

// Days before today, so the filter's default week shows them.
QList<simPonto::ausencia>& simPonto::ausenciasDe(uint32_t motorista)
{
    conta& c = contaSessao();
    auto it = c.ausencias.find(motorista);
    // A list that exists is returned even when empty, so deleting a driver's last absence does not
    // bring the made-up ones back.
    if (it != c.ausencias.end())
        return *it;
    const QDate hoje = simRelogio::agora().date();
    const auto dia = [&](int d) { return hoje.addDays(d).toString(QStringLiteral("yyyy-MM-dd")); };
    // The third absence starts with a text that is not an ISO date, so listarAusencias shows it
    // whatever the period asked for.
    QList<ausencia> a{{c.proximoId++, 1, dia(-6), dia(-5)},
                      {c.proximoId++, 2, dia(-2), dia(-2)},
                      {c.proximoId++, 3, QStringLiteral("31/02/2024"), dia(-1)}};
    // Returns the stored list, not the local one, so what a caller changes lasts.
    return *c.ausencias.insert(motorista, a);
}

QList<simPonto::macro>& simPonto::macrosDe(uint32_t motorista)
{
    conta& c = contaSessao();
    auto it = c.macros.find(motorista);
    if (it != c.macros.end())
        return *it;
    const QList<simVeiculo>& frota = srv.frota().veiculos();
    // value() yields a default vehicle when the fleet has fewer than two, so this does not read
    // past its end.
    const uint32_t v1 = frota.value(0).id, v2 = frota.value(1).id;
    // Midnight five days ago at the service's offset is day 0 of the calls below: if today is the
    // 10th, day 0 is the 5th and day 2 the 7th.
    const QDateTime d0(simRelogio::agora().date().addDays(-5), QTime(0, 0), Qt::OffsetFromUTC, simRelogio::kFusoServico);
    const auto m = [&](int dia, int h, int min, int s, uint32_t tipo, uint32_t veiculo, uint32_t just = 0) {
        macro x;
        x.id = c.proximoId++;
        x.tipo = tipo;
        x.veiculo = veiculo;
        x.justificativa = just;
        x.data = d0.addDays(dia).addSecs(h * 3600 + min * 60 + s);
        // The plate is fixed when the macro is made; listarMacros sends this copy and does not ask
        // the fleet again.
        x.placa = placa(veiculo);
        return x;
    };
    // Sent newest first: the client orders them.
    QList<macro> lista{m(2, 19, 0, 0, 7, v1),
                       m(2, 17, 0, 1, 4, kVeiculoDesconhecido),
                       m(2, 10, 0, 0, 9, v1),
                       m(2, 3, 0, 0, 4, v1),
                       m(1, 20, 0, 0, 9, v2),
                       m(1, 12, 0, 0, 5, v2),
                       m(1, 8, 0, 0, 4, v2, 2),
                       m(0, 17, 0, 0, 7, v1),
                       m(0, 11, 0, 0, 5, v1),
                       m(0, 7, 0, 0, 4, v1)};
    return *c.macros.insert(motorista, lista);
}

QString simPonto::tipoTexto(uint32_t tipo) const
{
    // Without the journey module, or for a type it does not hold, the description is empty.
    if (const simJornada* j = srv.modulo<simJornada>())
        for (const simJornada::tipo& t : j->tipos)
            if (t.id == tipo)
                return t.descricao;
    return QString();
}

QString simPonto::placa(uint32_t veiculo) const
{
    for (const simVeiculo& v : srv.frota().veiculos())
        if (v.id == veiculo)
            return v.placa;
    // Ids the fleet lacks, such as kVeiculoDesconhecido, still get a plate.
    return QStringLiteral("ZZZ9Z99");
}

// The generic acceptance: an empty list.
void simPonto::aceitar(const simQuadro& q) { srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0')); }

void simPonto::gravarJustificativa(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = numero(q, 0);
    const QString nome = texto(q, 1);
    // Only the test trims; an accepted name is stored as sent, outer blanks included.
    if (nome.trimmed().isEmpty()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Justificativa inválida"));
        return;
    }
    // The counter starts at 100, so 0 is free to mean a new justification.
    if (id == 0) {
        c.justificativas << justificativa{c.proximoId++, nome};
        aceitar(q);
        return;
    }
    for (justificativa& j : c.justificativas)
        if (j.id == id) {
            j.nome = nome;
            aceitar(q);
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Justificativa não encontrada"));
}

void simPonto::apagarJustificativa(const simQuadro& q)
{
    conta& c = contaSessao();
    const uint32_t id = numero(q, 0);
    for (int i = 0; i < c.justificativas.size(); ++i)
        if (c.justificativas[i].id == id) {
            // The macros are left alone: one that cites the removed id goes on listing it.
            c.justificativas.removeAt(i);
            aceitar(q);
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Justificativa não encontrada"));
}

// An absence whose days do not read is always listed.
void simPonto::listarAusencias(const simQuadro& q)
{
    const QDate inicio = dataHora(texto(q, 1)).date(), fim = dataHora(texto(q, 2)).date();
    QList<QByteArray> linhas;
    for (const ausencia& a : qAsConst(ausenciasDe(numero(q, 0)))) {
        const QDate de = QDate::fromString(a.inicio, Qt::ISODate), ate = QDate::fromString(a.fim, Qt::ISODate);
        // Skips only what lies wholly outside the period. For the 10th to the 12th, an absence
        // from the 8th to the 10th is listed and one from the 8th to the 9th is not.
        if (de.isValid() && ate.isValid() && (ate < inicio || de > fim))
            continue;
        QString nome;
        for (const justificativa& t : qAsConst(tiposAusencia))
            if (t.id == a.tipo)
                nome = t.nome;
        linhas << construtor().u32(a.id).texto(nome).texto(a.inicio).texto(a.fim).bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// 1 adds, 2 changes, 3 deletes.
void simPonto::gravarAusencia(const simQuadro& q)
{
    const uint32_t id = numero(q, 0), tipo = numero(q, 2), operacao = numero(q, 5);
    QList<ausencia>& lista = ausenciasDe(numero(q, 1));
    // Only the day of each date-time is kept. An invalid date turns into an empty text, and
    // listarAusencias then treats the absence as unreadable and lists it.
    const ausencia nova{id, tipo, dataHora(texto(q, 3)).date().toString(Qt::ISODate),
                        dataHora(texto(q, 4)).date().toString(Qt::ISODate)};
    if (operacao == 1) {
        lista << nova;
        // The id sent is ignored when adding; the account's counter gives the real one.
        lista.last().id = contaSessao().proximoId++;
        aceitar(q);
        return;
    }
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].id == id) {
            // Operations other than 1 and 3 replace the whole record, which keeps its id because
            // nova carries the same one.
            if (operacao == 3)
                lista.removeAt(i);
            else
                lista[i] = nova;
            aceitar(q);
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Ausência não encontrada"));
}

void simPonto::listarMacros(const simQuadro& q)
{
    const QDateTime inicio = dataHora(texto(q, 1)), fim = dataHora(texto(q, 2));
    QList<QByteArray> linhas;
    for (const macro& m : qAsConst(macrosDe(numero(q, 0)))) {
        // Both limits are inclusive: a macro exactly at the start or the end is listed.
        if (m.data < inicio || m.data > fim)
            continue;
        linhas << construtor()
                      .i32(int32_t(m.origem))
                      .i32(int32_t(m.id))
                      .texto(tipoTexto(m.tipo))
                      .i32(int32_t(m.tipo))
                      .texto(m.data.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                      .i32(int32_t(m.veiculo))
                      .i32(int32_t(m.justificativa))
                      .texto(m.placa)
                      .bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// Origin and id 0 add a macro; others change the macro they name.
void simPonto::gravarMacro(const simQuadro& q)
{
    const uint32_t origem = numero(q, 0), id = numero(q, 1);
    const QDateTime data = dataHora(texto(q, 2));
    QList<macro>& lista = macrosDe(numero(q, 3));
    if (!data.isValid()) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Data inválida"));
        return;
    }
    macro novo;
    // Added macros get origin 2, while the made-up ones have the default 1. If this driver's ten
    // macros took ids 100 to 109, the first one added becomes origin 2, id 110.
    novo.origem = origem == 0 && id == 0 ? 2 : origem;
    novo.id = id == 0 ? contaSessao().proximoId++ : id;
    novo.data = data;
    novo.veiculo = numero(q, 4);
    novo.tipo = numero(q, 5);
    novo.justificativa = numero(q, 6);
    novo.placa = placa(novo.veiculo);
    if (origem == 0 && id == 0) {
        lista << novo;
        aceitar(q);
        return;
    }
    for (macro& m : lista)
        if (m.origem == origem && m.id == id) {
            // The whole macro is replaced, plate included, so elements missing from the request
            // end up as 0. Origin and id stay the same, since novo copied them from the request.
            m = novo;
            aceitar(q);
            return;
        }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Macro não encontrada"));
}

void simPonto::apagarMacro(const simQuadro& q)
{
    const uint32_t origem = numero(q, 0), id = numero(q, 1);
    // The request's driver is not read here, so the lists of all drivers held by the account are
    // searched. Ids come from one counter per account, so origin and id are enough to tell macros
    // apart.
    for (QList<macro>& lista : contaSessao().macros)
        for (int i = 0; i < lista.size(); ++i)
            if (lista[i].origem == origem && lista[i].id == id) {
                lista.removeAt(i);
                aceitar(q);
                return;
            }
    srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Macro não encontrada"));
}
