/*
 * Serves holiday tables, report routines and finished reports from a per-account store, which
 * contaSessao hands to the handlers and semear fills on first use. The list requests turn the
 * store into rows, while the two write requests choose add, replace or delete by the action in
 * field 0 and change the store in place. New tables, holidays and routines draw their ids from one
 * counter per account. A routine's values sit at different positions in the request and in the
 * answer, so gravarRotina and respostaRotinas hold separate maps that must be kept in step.
 */
#include "simagendamentos.h"

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;

// Both the stored holiday text and the report dates use this form, and semear also parses its
// report dates with it.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Elements in ascending tag order, as the client reads them.
QByteArray porTag(const QList<QByteArray>& valores)
{
    construtor l;
    // The position in the list becomes the tag, so inserting a value in the middle shifts the tags
    // of those after it. Tags are one byte, which leaves room for 256 values.
    for (int tag = 0; tag < valores.size(); ++tag)
        l.comTag(uint8_t(tag), valores.at(tag));
    return l.bytes();
}

// The analytic journey switches a new routine of the editor carries: fixed columns 1, 14 off.
std::array<uint8_t, 45> colunasFixas()
{
    std::array<uint8_t, 45> c{};
    c.fill(1);
    // Index 13 is switch 14, since positions count from 1.
    c[13] = 0;
    return c;
}

}  // namespace

simAgendamentos::simAgendamentos(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(347, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const tabelaFeriados& t : contaSessao().tabelas)
            linhas << construtor().u32(t.id).texto(t.descricao).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(348, [this](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const feriado& f : contaSessao().feriados)
            linhas << construtor().u32(f.id).texto(f.nome).u32(f.tabela).texto(f.data).bytes();
        srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(349, [this](const simQuadro& q) { gravarTabela(q); });
    srv.registrarResposta(367, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, respostaRotinas(contaSessao().rotinas));
    });
    srv.registrarResposta(366, [this](const simQuadro& q) { gravarRotina(q); });
    srv.registrarResposta(350, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, respostaRelatorios(contaSessao().relatorios));
    });
    srv.registrarResposta(451, [this](const simQuadro& q) {
        // The log belongs to the module and not to an account, so ids from different users end up
        // in the same list.
        downloads << uint32_t(numero(q, 0));
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));  // an empty list
    });
}

simAgendamentos::conta& simAgendamentos::contaSessao()
{
    // The result is a reference into the stored accounts, so edits made through it persist.
    // Seeding waits for the first request, when a user is known, instead of running in the
    // constructor.
    return daConta(m_contas, [this] { return semear(); });
}

// The first customer's driver groups (ids as the driver module makes them: LEVES, PESADOS and
// the deleted ANTIGO), three holiday tables, three routines and reports of every status.
simAgendamentos::conta simAgendamentos::semear() const
{
    conta c;
    const QList<simCliente>& clientes = srv.frota().clientes();
    // With no customers in the fleet, customer 1 stands in, so the group ids are still well
    // formed. Customer 7 would give groups 701, 702 and 703.
    const uint32_t cliente = clientes.isEmpty() ? 1 : clientes.first().id;
    const uint32_t leves = cliente * 100 + 1, pesados = cliente * 100 + 2, antigo = cliente * 100 + 3;

    c.tabelas << tabelaFeriados{1, QStringLiteral("Nacionais")} << tabelaFeriados{2, QStringLiteral("São Paulo")}
              << tabelaFeriados{3, QStringLiteral("Campinas")};
    // The ids given here, like those of the seeded tables and routines, stay below 1000, where the
    // account's counter starts, so new entries do not collide with them.
    const auto f = [&c](uint32_t id, uint32_t tabela, const char* nome, const char* data) {
        c.feriados << feriado{id, tabela, QString::fromUtf8(nome), QString::fromLatin1(data)};
    };
    f(11, 1, "Natal", "25/12/2024");
    f(12, 1, "Confraternização Universal", "01/01/2025");
    f(13, 1, "Tiradentes", "21/04/2025");
    f(14, 1, "Independência do Brasil", "07/09/2025");
    f(15, 1, "Dia do Trabalho", "01/05/2025");
    f(21, 2, "Aniversário de São Paulo", "25/01/2025");
    f(22, 2, "Revolução Constitucionalista", "09/07/2025");
    f(23, 2, "Consciência Negra", "20/11/2025");
    f(31, 3, "Nossa Senhora da Conceição", "08/12/2025");

    // This routine is a template: the four below copy it and set what differs, so it must be
    // complete before the first copy.
    rotina r;
    r.colunasAna = colunasFixas();
    r.colunasCons.fill(1);
    // Switches 21 and 22 are off. They are also the two consolidated switches that respostaRotinas
    // leaves out of its answer.
    r.colunasCons[20] = r.colunasCons[21] = 0;
    r.assinatura = 1;
    // The elements are signed because a day can hold -1, which the answer sends as a signed value.
    r.jornada = {31680, 31680, 31680, 31680, 31680, 0, -1};
    r.letra = 's';

    rotina mensal = r;
    mensal.id = 1;
    mensal.nome = QStringLiteral("Fechamento mensal");
    // Processing on day 5 covers days 1 to 31 of the month before, as report 101 shows: December
    // 2023, processed on 05/01/2024.
    mensal.diaProcessamento = 5, mensal.diaInicial = 1, mensal.diaFinal = 31;
    mensal.feriados = 1;
    mensal.relatorios[0] = mensal.relatorios[3] = 1;  // analytic CSV, consolidated PDF
    mensal.csvAna = mensal.pdfAna = 1;
    mensal.valorAna = 7;
    rotina leve = r;
    leve.id = 2;
    leve.nome = QStringLiteral("Leves quinzena");
    leve.grupo = leves;
    // Here the period lies in the processing month itself: report 103 covers 1 to 15 December and
    // is processed on the 20th.
    leve.diaProcessamento = 20, leve.diaInicial = 1, leve.diaFinal = 15;
    leve.feriados = 2;
    leve.relatorios[4] = leve.relatorios[6] = 1;  // by event CSV, per driver
    leve.ajustes = 1;
    rotina pesada = r;
    pesada.id = 3;
    pesada.nome = QStringLiteral("Pesados ciclo 26");
    pesada.grupo = pesados;
    // The first day is greater than the last, so the period crosses a month end: report 104 runs
    // from 26/11/2023 to 25/12/2023 and is processed on 28/12/2023.
    pesada.diaProcessamento = 28, pesada.diaInicial = 26, pesada.diaFinal = 25;
    pesada.relatorios[7] = pesada.relatorios[8] = 1;  // detailed
    pesada.pdfCons = 1;
    pesada.jornada = {28800, 28800, 28800, 28800, 28800, 14400, -1};
    rotina antiga = r;
    antiga.id = 4;
    antiga.nome = QStringLiteral("Grupo antigo");
    // The routine points at the deleted group, so the list includes one whose group is no longer
    // current.
    antiga.grupo = antigo;
    antiga.diaProcessamento = 2, antiga.diaInicial = 1, antiga.diaFinal = 30;
    antiga.relatorios[1] = 1;
    c.rotinas << mensal << leve << pesada << antiga;

    const QString base = QStringLiteral("http://127.0.0.1:%1/relatorios/%2.pdf");
    // A report gets a link just when its status is G; the others carry an empty one. The port is
    // read at seeding time, and the report id names the document, as in 101.pdf for report 101.
    const auto rel = [&](uint32_t id, const char* nome, char status, uint32_t grupo, const char* inicio,
                         const char* fim, const char* processado) {
        c.relatorios << relatorio{id, grupo, cliente, QString::fromUtf8(nome),
                                  status == 'G' ? base.arg(srv.porta()).arg(id) : QString(), status,
                                  QDate::fromString(QLatin1String(inicio), kFormatoData),
                                  QDate::fromString(QLatin1String(fim), kFormatoData),
                                  QDate::fromString(QLatin1String(processado), kFormatoData)};
    };
    rel(101, "Fechamento mensal - dezembro", 'G', 0, "01/12/2023", "31/12/2023", "05/01/2024");
    rel(102, "Fechamento mensal - novembro", 'G', 0, "01/11/2023", "30/11/2023", "05/12/2023");
    rel(103, "Leves <1ª quinzena> & ajustes", 'G', leves, "01/12/2023", "15/12/2023", "20/12/2023");
    rel(104, "Pesados ciclo 26", 'E', pesados, "26/11/2023", "25/12/2023", "28/12/2023");
    rel(105, "Leves 2ª quinzena", 'S', leves, "16/11/2023", "30/11/2023", "20/12/2023");
    rel(106, "Fechamento mensal - janeiro", 'A', 0, "01/01/2024", "31/01/2024", "05/02/2024");
    rel(107, "Grupo antigo", 'X', antigo, "01/12/2023", "30/12/2023", "02/01/2024");
    rel(108, "Pesados ciclo 26 - janeiro", 'G', pesados, "26/12/2023", "25/01/2024", "28/01/2024");
    return c;
}

// Builds 111 values per routine, tags 0 to 110, with the push order as the layout. The language
// and the letter a routine stores are not part of it.
QByteArray simAgendamentos::respostaRotinas(const QList<rotina>& rotinas) const
{
    using namespace simcodec;
    QList<QByteArray> linhas;
    for (const rotina& r : rotinas) {
        // These seven values take tags 0 to 6. The first four report switches follow at 7 to 10,
        // the seven journey values at 11 to 17 and the other five switches at 18 to 22.
        QList<QByteArray> v{u32(r.id), texto(r.nome), u32(r.grupo), u32(r.feriados), u32(r.diaProcessamento),
                            u32(r.diaInicial), u32(r.diaFinal)};
        for (int i = 0; i < 4; ++i)
            v << u8(r.relatorios[size_t(i)]);
        for (int32_t s : r.jornada)
            v << i32(s);
        for (int i = 4; i < 9; ++i)
            v << u8(r.relatorios[size_t(i)]);
        // The PDF flag goes before the CSV flag here, while the request of gravarRotina brings CSV
        // first. These four values end at tag 26.
        v << u8(r.ajustes) << u8(r.pdfAna) << u8(r.csvAna) << u32(r.valorAna);
        // Both helpers take inclusive positions counted from 1 and subtract 1 for the array index.
        const auto ana = [&](int de, int ate) {
            for (int p = de; p <= ate; ++p)
                v << u8(r.colunasAna[size_t(p - 1)]);
        };
        const auto cons = [&](int de, int ate) {
            for (int p = de; p <= ate; ++p)
                v << u8(r.colunasCons[size_t(p - 1)]);
        };
        // The analytic switches are not sent in one run: these 37 fill tags 27 to 63, positions
        // 12, 13, 39 and 40 come at 67 to 70, and 27 to 30 at 72 to 75. Together they make up the
        // 45.
        ana(1, 11), ana(14, 26), ana(31, 38), ana(41, 45);
        v << u8(r.pdfCons) << u8(r.csvCons) << u8(r.assinatura);
        ana(12, 13), ana(39, 40);
        v << u32(r.cliente);
        ana(27, 30);
        // The 35 consolidated switches close the row at tags 76 to 110, with positions 10, 11, 31
        // and 32 moved to the end.
        cons(1, 9), cons(12, 20), cons(23, 30), cons(33, 37), cons(10, 11), cons(31, 32);
        linhas << porTag(v);
    }
    return respostaArrays(linhas);
}

QByteArray simAgendamentos::respostaRelatorios(const QList<relatorio>& relatorios) const
{
    // The status letter travels as its byte value, and an invalid date becomes an empty text.
    QList<QByteArray> linhas;
    for (const relatorio& r : relatorios)
        linhas << construtor().u32(r.id).texto(r.nome).u32(r.grupo).u8(uint8_t(r.status))
                      .texto(r.inicio.toString(kFormatoData)).texto(r.fim.toString(kFormatoData))
                      .texto(r.processamento.toString(kFormatoData)).texto(r.url).u32(r.cliente).bytes();
    return simcodec::respostaArrays(linhas);
}

// Action 1 adds the table with a new id, 2 replaces its description and holidays, 3 deletes it
// with its holidays. Holidays sent with id 0 get new ids.
void simAgendamentos::gravarTabela(const simQuadro& q)
{
    conta& c = contaSessao();
    const int acao = int(numero(q, 0));
    uint32_t id = uint32_t(numero(q, 1));
    // Gives a list index, or -1 when the id is unknown. The index holds only until the list
    // changes.
    const auto tabela = [&c](uint32_t id) {
        for (int i = 0; i < c.tabelas.size(); ++i)
            if (c.tabelas[i].id == id)
                return i;
        return -1;
    };
    const auto apagarFeriados = [&c](uint32_t id) {
        // Going backwards keeps the indexes still to be visited valid after a removal; going
        // forwards would skip the entry that moves into the gap.
        for (int i = c.feriados.size() - 1; i >= 0; --i)
            if (c.feriados[i].tabela == id)
                c.feriados.removeAt(i);
    };
    // The id is checked just for replace and delete, because an add ignores the id that was sent.
    if ((acao == 2 || acao == 3) && tabela(id) < 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Tabela de feriados não encontrada"));
        return;
    }
    // Deletion is settled before the holiday array is read, so it works without one.
    if (acao == 3) {
        c.tabelas.removeAt(tabela(id));
        apagarFeriados(id);
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray());
        return;
    }
    QList<QList<simcodec::elemento>> linhas;
    // The array is parsed before the store is touched, so a malformed one is refused with the old
    // table and its holidays intact.
    if ((acao != 1 && acao != 2) || !simcodec::lerValorArray(simCampo::valor(q, 3), &linhas)) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Tabela de feriados inválida"));
        return;
    }
    if (acao == 1) {
        // The new id must be set before the loop below, which links each holiday to its table
        // through it.
        id = c.proximoId++;
        c.tabelas << tabelaFeriados{id, texto(q, 2)};
    } else {
        c.tabelas[tabela(id)].descricao = texto(q, 2);
        // The holidays sent replace the old set completely, so one left out of the request is
        // gone.
        apagarFeriados(id);
    }
    for (const QList<simcodec::elemento>& l : qAsConst(linhas)) {
        feriado f{0, id, QString(), QString()};
        // Elements are matched by tag, so their order is free and a missing one keeps its default.
        // The date changes form on the way in, from 2025-12-25 to 25/12/2025, and one that does
        // not parse is stored as empty text.
        for (const simcodec::elemento& e : l) {
            if (e.tag == 0)
                f.id = uint32_t(simcodec::numero(e.valor));
            else if (e.tag == 1)
                f.nome = simcodec::latin1(e.valor);
            else if (e.tag == 2)
                f.data = QDate::fromString(simcodec::latin1(e.valor), QStringLiteral("yyyy-MM-dd")).toString(kFormatoData);
        }
        // A holiday sent with its own id keeps it across a replace. A row without tag 0 counts as
        // new too.
        if (f.id == 0)
            f.id = c.proximoId++;
        c.feriados << f;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray());
}

// Action 1 adds the routine with a new id, 2 replaces it, 3 deletes it.
void simAgendamentos::gravarRotina(const simQuadro& q)
{
    conta& c = contaSessao();
    const int acao = int(numero(q, 0));
    // A replace starts from a blank routine and not from the stored one, so no old value carries
    // over.
    rotina r;
    r.id = uint32_t(numero(q, 1));
    int pos = -1;
    for (int i = 0; i < c.rotinas.size(); ++i)
        if (c.rotinas[i].id == r.id)
            pos = i;
    if ((acao == 2 || acao == 3) && pos < 0) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Agendamento não encontrado"));
        return;
    }
    // Delete needs just the position, so it returns before the remaining fields are read.
    if (acao == 3) {
        c.rotinas.removeAt(pos);
        srv.responder(q.conexao, q.codigo, q.ticket, QByteArray());
        return;
    }
    r.nome = texto(q, 2);
    if (acao != 1 && acao != 2) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Agendamento inválido"));
        return;
    }
    r.grupo = uint32_t(numero(q, 3)), r.feriados = uint32_t(numero(q, 4));
    r.diaProcessamento = uint32_t(numero(q, 5)), r.diaInicial = uint32_t(numero(q, 6)), r.diaFinal = uint32_t(numero(q, 7));
    // Switches 0 to 3 come from fields 8 to 11 and switches 4 to 8 from fields 19 to 23, with the
    // seven journey values at 12 to 18 between them.
    for (int i = 0; i < 4; ++i)
        r.relatorios[size_t(i)] = uint8_t(numero(q, 8 + i));
    // Going through the unsigned type first turns 4294967295 back into -1.
    for (int i = 0; i < 7; ++i)
        r.jornada[size_t(i)] = int32_t(uint32_t(numero(q, 12 + i)));
    for (int i = 4; i < 9; ++i)
        r.relatorios[size_t(i)] = uint8_t(numero(q, 15 + i));
    r.idioma = uint16_t(numero(q, 24));
    r.ajustes = uint8_t(numero(q, 25)), r.csvAna = uint8_t(numero(q, 26)), r.pdfAna = uint8_t(numero(q, 27));
    r.valorAna = uint32_t(numero(q, 28));
    // Positions 1 to 26 come from fields 29 to 54.
    for (int p = 1; p <= 26; ++p)
        r.colunasAna[size_t(p - 1)] = uint8_t(numero(q, 28 + p));
    // Positions 31 to 45 follow directly at fields 55 to 69. The gap at 27 to 30 is filled further
    // down.
    for (int p = 31; p <= 45; ++p)
        r.colunasAna[size_t(p - 1)] = uint8_t(numero(q, 24 + p));
    r.pdfCons = uint8_t(numero(q, 70)), r.csvCons = uint8_t(numero(q, 71)), r.assinatura = uint8_t(numero(q, 72));
    r.letra = uint8_t(numero(q, 73));
    r.cliente = uint32_t(numero(q, 74));
    // The last four analytic switches sit at fields 75 to 78, after the customer.
    for (int p = 27; p <= 30; ++p)
        r.colunasAna[size_t(p - 1)] = uint8_t(numero(q, 48 + p));
    // The consolidated switches are not taken from the request. They get the same fixed values as
    // in semear, so a replace resets them.
    r.colunasCons.fill(1);
    r.colunasCons[20] = r.colunasCons[21] = 0;
    if (acao == 1) {
        // The new id overrides whatever id came in field 1.
        r.id = c.proximoId++;
        c.rotinas << r;
    } else {
        // Writing to the same position keeps the routine's place in the list.
        c.rotinas[pos] = r;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray());
}
