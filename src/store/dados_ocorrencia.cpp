// The store's reads of occurrences. Times are stored as the service sends them, in its zone;
// only the vehicle's occurrence list hands them out in the user's zone.
#include <QHash>
#include <algorithm>
#include <limits>
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosocorrencia.h"

namespace {

// Stores occurrences, finds them by vehicle, id or video, and keeps a running count per condition
// and event. Reads that build a dadosOcorrencia share one column list and ocorrenciaDaLinha(). The
// summary is started by contarResumoOcorrencias(0) and completed by the remaining slices in rising
// order; from then on triggers on the table keep it, so the writes at the end need no call of
// their own. Until the last slice is in, or after a failure, getOcorrenciasResumo() falls back to
// grouping the whole table.
const QString SELECT_OCORRENCIA = QStringLiteral(
    "SELECT ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
    "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
    "ocovideostatus FROM ocorrencia ");

const QString FORMATO = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// One occurrence (`linha`: new or old) added to or taken from its summary count, once the
// summary has counted it: its id at or below the mark (a NULL mark: none counted yet).
#define RESUMO_CONTADA(linha) " " linha ".ocooid <= (SELECT ate FROM resumo_ocorrencia_marca)"
// The pair is compared with IS, not =, because condition and event may be NULL, and NULL = NULL is
// not true: such occurrences would find no summary row.
#define RESUMO_ONDE(linha) \
    " WHERE conf IS " linha ".ocoeventoconf AND eveoid IS " linha ".ocoeveoid AND" RESUMO_CONTADA(linha)
// A comparison in SQLite is the number 1 or 0, so the result can be added to or taken from `novas`
// directly. A NULL date and an empty one both mean not yet seen.
#define RESUMO_NOVA(linha) " (COALESCE(" linha ".ocodt_visualizado, '') = '')"
// Two statements: the first makes a zero row for the pair if there is none, the second adds to it.
// A pair at n 4 and novas 1 becomes 5 and 2 with an unseen occurrence, 5 and 1 with a seen one.
// Both repeat the test of the mark, so an id still to be counted by a later slice changes nothing.
#define RESUMO_MAIS(linha) \
    "INSERT INTO resumo_ocorrencia SELECT " linha ".ocoeventoconf, " linha ".ocoeveoid, 0, 0 " \
    "WHERE" RESUMO_CONTADA(linha) " AND NOT EXISTS (SELECT 1 FROM resumo_ocorrencia" RESUMO_ONDE(linha) ");" \
    "UPDATE resumo_ocorrencia SET n = n + 1, novas = novas +" RESUMO_NOVA(linha) RESUMO_ONDE(linha) ";"
// The occurrence an insert is about to replace.
#define DA_SUBSTITUIDA " FROM main.ocorrencia o WHERE o.ocooid = new.ocooid"
// A pair that falls to zero keeps its row, which a later occurrence can use again; the read of the
// summary hides it with n > 0.
#define RESUMO_MENOS(linha) \
    "UPDATE resumo_ocorrencia SET n = n - 1, novas = novas -" RESUMO_NOVA(linha) RESUMO_ONDE(linha) ";"

// The summary's pass over the occurrences: this many slices, each a run of ids after the mark.
constexpr int kFatiasResumo = 8;

// `hora` turns each stored time into the text handed out.
template <typename F>
dadosOcorrencia ocorrenciaDaLinha(const leituraBd& r, F hora)
{
    // The positions are those of SELECT_OCORRENCIA. `hora` is applied to columns 5 and 7, the time
    // of the occurrence and the time it was seen; the other columns are passed as they are.
    return dadosOcorrencia(r.valor(0).toULongLong(), r.valor(1).toUInt(), r.valor(2).toString(),
                           r.valor(3).toString(), r.valor(4).toString(), hora(r.valor(5)),
                           r.valor(6).toString(), hora(r.valor(7)), r.valor(8).toUInt(),
                           r.valor(9).toString(), r.valor(10).toString(), r.valor(11).toUInt());
}

QString comoGuardada(const QVariant& v)
{
    return v.toString();
}

}  // namespace

QList<dadosOcorrencia> dados::getOcorrencias(uint64_t veioid)
{
    // Without a conversion function set in m_paraUsuario the stored text is handed out unchanged.
    auto paraUsuario = [this](const QVariant& v) {
        return m_paraUsuario ? m_paraUsuario(v.toString(), FORMATO) : v.toString();
    };
    QList<dadosOcorrencia> lista;
    // Grouped by condition and, inside each, the highest id first. getIdsOcorrencias() uses the
    // same order, so positions in the two lists correspond as long as nothing is written between
    // them.
    leituraBd r = ler(SELECT_OCORRENCIA
                          + QStringLiteral("WHERE ocoveioid = :veioid "
                                           "ORDER BY ocoeventoconf, ocooid DESC"),
                      {id64(veioid)},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\n"
                                 "Detalhes: "));
    while (r.next())
        lista << ocorrenciaDaLinha(r, paraUsuario);
    return lista;
}

// The light half of a paged read: the ids give the order and the length of the list, and
// getOcorrenciasPorId() then fetches whichever part is needed, keeping the order in which the ids
// are passed.
QList<uint64_t> dados::getIdsOcorrencias(uint64_t veioid)
{
    QList<uint64_t> ids;
    leituraBd r = ler(QStringLiteral("SELECT ocooid FROM ocorrencia WHERE ocoveioid = :veioid "
                                     "ORDER BY ocoeventoconf, ocooid DESC"),
                      {id64(veioid)},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\n"
                                 "Detalhes: "));
    while (r.next())
        ids << r.valor(0).toULongLong();
    return ids;
}

int dados::contarOcorrencias(uint64_t veioid)
{
    leituraBd r = ler(QStringLiteral("SELECT COUNT(*) FROM ocorrencia WHERE ocoveioid = :veioid"), {id64(veioid)},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\n"
                                 "Detalhes: "));
    return r.next() ? r.valor(0).toInt() : 0;
}

// A few ids per statement: one prepared statement whatever the count, the last group padded
// with ids already asked.
QList<dadosOcorrencia> dados::getOcorrenciasPorId(const QList<uint64_t>& ids)
{
    // With 120 ids the loop runs three times, from 0, 50 and 100. In the last run the first 20
    // markers take ids 100 to 119 and the other 30 repeat id 119. IN ignores repeated values, so
    // the padding brings back no extra row. An empty list runs no query.
    constexpr int kPorConsulta = 50;
    static const QString sql = [] {
        QStringList marcas;
        for (int i = 0; i < kPorConsulta; ++i)
            marcas << QStringLiteral("?");
        return SELECT_OCORRENCIA + QStringLiteral("WHERE ocooid IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }();
    auto paraUsuario = [this](const QVariant& v) {
        return m_paraUsuario ? m_paraUsuario(v.toString(), FORMATO) : v.toString();
    };
    const char* mensagem = QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: ");
    QHash<uint64_t, dadosOcorrencia> lidas;
    for (int i = 0; i < ids.size(); i += kPorConsulta) {
        // A failure in any group discards what earlier groups read: the caller gets an empty list,
        // not part of one.
        QSqlQuery* q = preparada(sql, mensagem);
        if (!q)
            return {};
        for (int j = 0; j < kPorConsulta; ++j)
            q->bindValue(j, id64(ids.at(qMin(i + j, ids.size() - 1))));
        if (!q->exec()) {
            falha(mensagem, q->lastError());
            q->finish();
            return {};
        }
        leituraBd r(q);
        while (r.next()) {
            const dadosOcorrencia o = ocorrenciaDaLinha(r, paraUsuario);
            lidas.insert(o.getOcooid(), o);
        }
    }
    QList<dadosOcorrencia> lista;
    lista.reserve(lidas.size());
    // IN returns rows in whatever order the database finds them, so they are collected by id first
    // and then listed in the order asked. Ids that are no longer stored are left out, which means
    // the result can be shorter than `ids` and must not be matched to it by position.
    for (uint64_t id : ids) {
        auto i = lidas.find(id);
        if (i != lidas.end()) {
            lista << *i;
            lidas.erase(i);  // an id asked twice is listed once
        }
    }
    return lista;
}

// `sql` must start with SELECT_OCORRENCIA and have a single placeholder. The times stay as stored,
// without conversion to the user's zone. When nothing is found the result is a default-constructed
// occurrence, which the writes below also receive for an unknown id.
dadosOcorrencia dados::lerOcorrencia(const QString& sql, uint64_t chave)
{
    leituraBd r = ler(sql, {id64(chave)},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "));
    return r.next() ? ocorrenciaDaLinha(r, comoGuardada) : dadosOcorrencia();
}

dadosOcorrencia dados::getOcorrencia(uint64_t ocooid)
{
    return lerOcorrencia(SELECT_OCORRENCIA + QStringLiteral("where ocooid = :ocooid"), ocooid);
}

// The text order of "yyyy-MM-dd HH:mm:ss" is the time order.
dadosOcorrencia dados::getUltimaMacro(uint32_t veioid)
{
    return lerOcorrencia(SELECT_OCORRENCIA
                             + QStringLiteral("WHERE ocoveioid = :veioid AND " OCORRENCIA_MACRO " "
                                              "ORDER BY ocodt_ocorrencia DESC LIMIT 1"),
                         veioid);
}

// The summary is read every display frame while occurrences flood in: its counts per
// (condition, event) live in a temporary table that triggers keep, filled once after the
// login's bulk load, instead of a grouped scan of every occurrence. That fill is itself a pass
// over tens of thousands, so it goes in slices of ids between turns: the triggers keep what
// is counted (ids up to the mark) while the rest is still to come, so a change between two
// slices is counted once, by the trigger or by a later slice. An insert that replaces an
// occurrence by its key takes the old one off first (recursive triggers would do it too, at
// twice the cost of every insert). Ties keep the grouped read's order.
int dados::contarFatiasResumo()
{
    return kFatiasResumo;
}

// Runs one fixed statement of the summary's setup. A failure is logged and remembered in
// m_resumoFalhou, which makes the following slices return at once until slice 0 starts again.
bool dados::sqlResumo(const char* sql)
{
    QSqlQuery q(m_db);
    if (q.exec(QLatin1String(sql)))
        return true;
    SLOG(LOG_BD, " %s %s\n", "resumo de ocorrencias", SL1(q.lastError().text()));
    m_resumoFalhou = true;
    return false;
}

// The update trigger takes the old state off and adds the new one. Marking an unseen occurrence as
// seen thus leaves n where it was, minus one and plus one, and lowers novas by one; a changed
// condition moves the occurrence from one pair to the other.
void dados::iniciarResumoOcorrencias()
{
    // The order matters when the summary is started again on the same connection: the mark goes
    // back to NULL before the counts are emptied, so triggers left from the earlier run stop
    // counting first. In the trigger that runs before an insert, the EXISTS test is needed because
    // without an old row the subqueries give NULL, and IS would then match the pair whose
    // condition and event are both NULL.
    static const char* const sql[] = {
        "PRAGMA temp_store = MEMORY",  // see sorterEmBloco
        "CREATE TEMP TABLE IF NOT EXISTS resumo_ocorrencia (conf TEXT, eveoid INTEGER, "
        "n INTEGER, novas INTEGER)",
        "CREATE INDEX IF NOT EXISTS temp.idx_resumo_ocorrencia ON resumo_ocorrencia(conf, eveoid)",
        "CREATE TEMP TABLE IF NOT EXISTS resumo_ocorrencia_marca (ate INTEGER)",
        "DELETE FROM resumo_ocorrencia_marca",
        "INSERT INTO resumo_ocorrencia_marca VALUES (NULL)",
        "DELETE FROM resumo_ocorrencia",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_sub BEFORE INSERT ON main.ocorrencia "
        "WHEN" RESUMO_CONTADA("new") " "
        "BEGIN UPDATE resumo_ocorrencia SET n = n - 1, novas = novas - (SELECT "
        "COALESCE(o.ocodt_visualizado, '') = ''" DA_SUBSTITUIDA ") WHERE conf IS (SELECT "
        "o.ocoeventoconf" DA_SUBSTITUIDA ") AND eveoid IS (SELECT o.ocoeveoid" DA_SUBSTITUIDA
        ") AND EXISTS (SELECT 1" DA_SUBSTITUIDA "); END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_ins AFTER INSERT ON main.ocorrencia "
        "BEGIN " RESUMO_MAIS("new") " END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_del AFTER DELETE ON main.ocorrencia "
        "BEGIN " RESUMO_MENOS("old") " END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_upd AFTER UPDATE OF ocoeventoconf, "
        "ocoeveoid, ocodt_visualizado, ocooid ON main.ocorrencia "
        "BEGIN " RESUMO_MENOS("old") RESUMO_MAIS("new") " END",
    };
    // From here until the last slice the summary is read by grouping the table, as the temporary
    // counts are incomplete.
    m_resumoMantido = false;
    m_resumoFalhou = false;
    m_resumoMarca = std::numeric_limits<qint64>::min();
    m_resumoContouMarca = false;
    for (const char* s : sql)
        if (!sqlResumo(s))
            return;  // the grouped read stays
    QSqlQuery total(m_db);
    const int n = total.exec(QStringLiteral("SELECT COUNT(*) FROM main.ocorrencia")) && total.next()
                      ? total.value(0).toInt() : 0;
    // Rounded up, so that the first seven slices leave little for the eighth: 100 occurrences give
    // 13 per slice, 91 in seven slices and 9 in the last. An empty table, or a count that failed,
    // gives 1, and the last slice still takes whatever remains.
    m_resumoPorFatia = std::max(1, (n + kFatiasResumo - 1) / kFatiasResumo);
}

// Slice `fatia` (0 .. contarFatiasResumo() - 1): the next run of ids after the mark, the last
// one every id left.
void dados::contarResumoOcorrencias(int fatia)
{
    // Slice 0 resets everything, so it must come first, and the others continue from the mark the
    // previous one left. Skipping the last one leaves the summary unused.
    if (fatia == 0)
        iniciarResumoOcorrencias();
    if (m_resumoFalhou)
        return;
    const bool ultima = fatia >= kFatiasResumo - 1;
    QSqlQuery q(m_db);
    // The inner select cuts the next run of ids in rising order and the outer one groups it, with
    // the highest id of each group for the mark. The first comparison is >= because the starting
    // mark is the lowest possible id and has not been counted; after that the mark itself is
    // counted, and >= would take it twice.
    q.prepare(QStringLiteral(
                  "SELECT ocoeventoconf, ocoeveoid, COUNT(*), COUNT(CASE COALESCE(ocodt_visualizado, '') "
                  "WHEN '' THEN 1 END), MAX(ocooid) FROM (SELECT ocoeventoconf, ocoeveoid, "
                  "ocodt_visualizado, ocooid FROM main.ocorrencia WHERE ocooid %1 :de ORDER BY ocooid "
                  "LIMIT :n) GROUP BY ocoeventoconf, ocoeveoid")
                  .arg(m_resumoContouMarca ? QStringLiteral(">") : QStringLiteral(">=")));
    q.bindValue(QStringLiteral(":de"), m_resumoMarca);
    // In SQLite a negative LIMIT means no limit, so the last slice also covers occurrences that
    // arrived after the total was taken.
    q.bindValue(QStringLiteral(":n"), ultima ? -1 : m_resumoPorFatia);
    if (!q.exec()) {
        SLOG(LOG_BD, " %s %s\n", "resumo de ocorrencias", SL1(q.lastError().text()));
        m_resumoFalhou = true;
        return;
    }
    // The same two steps as the triggers: make a zero row if the pair has none, then add the
    // group's sums. A pair split over several slices adds up in one row.
    QSqlQuery novo(m_db), soma(m_db);
    novo.prepare(QStringLiteral("INSERT INTO resumo_ocorrencia SELECT :conf, :eveoid, 0, 0 WHERE NOT EXISTS "
                                "(SELECT 1 FROM resumo_ocorrencia WHERE conf IS :conf AND eveoid IS :eveoid)"));
    soma.prepare(QStringLiteral("UPDATE resumo_ocorrencia SET n = n + :n, novas = novas + :novas "
                                "WHERE conf IS :conf AND eveoid IS :eveoid"));
    qint64 marca = m_resumoMarca;
    bool contou = false;
    while (q.next()) {
        novo.bindValue(QStringLiteral(":conf"), q.value(0));
        novo.bindValue(QStringLiteral(":eveoid"), q.value(1));
        soma.bindValue(QStringLiteral(":n"), q.value(2));
        soma.bindValue(QStringLiteral(":novas"), q.value(3));
        soma.bindValue(QStringLiteral(":conf"), q.value(0));
        soma.bindValue(QStringLiteral(":eveoid"), q.value(1));
        // Some groups of this slice may already be added while the mark has not moved, so the
        // counts cannot be continued. The flag stops the later slices, and slice 0 has to rebuild
        // them.
        if (!novo.exec() || !soma.exec()) {
            SLOG(LOG_BD, " %s %s\n", "resumo de ocorrencias", SL1((novo.lastError().isValid() ? novo : soma).lastError().text()));
            m_resumoFalhou = true;
            return;
        }
        // The new mark is the highest id over all groups of the slice: groups ending at 40 and 57
        // give 57.
        marca = contou ? std::max(marca, q.value(4).toLongLong()) : q.value(4).toLongLong();
        contou = true;
    }
    q.finish();
    // After the last slice the mark is the highest possible id, so the triggers count any
    // occurrence that arrives from then on. An earlier slice that found no rows leaves the mark
    // where it was, and the next one looks from the same place.
    if (ultima)
        marca = std::numeric_limits<qint64>::max();
    else if (!contou)
        return;
    // The mark moves after the sums are in. From then on the triggers answer for the ids up to it;
    // moving it before the slice was read would let the triggers and the slice disagree over the
    // same ids.
    QSqlQuery ate(m_db);
    ate.prepare(QStringLiteral("UPDATE resumo_ocorrencia_marca SET ate = :ate"));
    ate.bindValue(QStringLiteral(":ate"), marca);
    if (!ate.exec()) {
        SLOG(LOG_BD, " %s %s\n", "resumo de ocorrencias", SL1(ate.lastError().text()));
        m_resumoFalhou = true;
        return;
    }
    m_resumoMarca = marca;
    m_resumoContouMarca = true;
    // Only the last slice lets the readers use the summary table.
    m_resumoMantido = ultima;
}

QList<QStringList> dados::getOcorrenciasResumo()
{
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: ");
    // Both branches return condition, count, event and unseen count, in that order, so a caller
    // cannot tell which one answered. Pairs that dropped to zero are filtered out because the
    // grouped read would not produce them.
    if (m_resumoMantido) {
        leituraBd r = ler(QStringLiteral("SELECT conf, n, eveoid, novas FROM resumo_ocorrencia "
                                         "WHERE n > 0 ORDER BY n DESC, conf, eveoid"),
                          {}, erro);
        return linhasTexto(r, 4);
    }
    leituraBd r = ler(
        QStringLiteral("SELECT ocoeventoconf, COUNT(ocooid) as count, ocoeveoid, "
                       "count(case COALESCE(ocodt_visualizado, '') when '' then 1 else null end) "
                       "as qtde_visualized FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
                       "ORDER BY count DESC"),
        {}, erro);
    return linhasTexto(r, 4);
}

// One row for each pair of condition and event that still has something unseen on this vehicle,
// with the highest unseen id standing for the pair. That id can be passed to atuOcorrencia() with
// 'V' to mark the older ones with it.
QList<QStringList> dados::getOcorrenciasNaoVisualizadas(uint64_t veioid)
{
    leituraBd r = ler(QStringLiteral("SELECT MAX(ocooid) AS ocooid, ocoeveoid, ocoeventoconf "
                                     "FROM ocorrencia WHERE ocoveioid = :veioid AND "
                                     "COALESCE(ocodt_visualizado, '') = '' "
                                     "GROUP BY ocoeventoconf, ocoeveoid "
                                     "ORDER BY ocoeventoconf, ocoeveoid"),
                      {id64(veioid)},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para "
                                 "getOcorrenciasNaoVisualizadas.\nDetalhes: "));
    return linhasTexto(r, 3);
}

// The vehicles that have at least one occurrence of this condition, each once, in rising id order.
// Seen and unseen occurrences count alike.
QList<uint32_t> dados::getOcorrenciasResumoFiltro(const QString& ocoeventoconf)
{
    QList<uint32_t> ids;
    leituraBd r = ler(QStringLiteral("SELECT DISTINCT ocoveioid FROM ocorrencia "
                                     "WHERE ocoeventoconf = :conf ORDER BY ocoveioid"),
                      {ocoeventoconf},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para "
                                 "getOcorrenciasResumoFiltro.\nDetalhes: "));
    while (r.next())
        ids << r.valor(0).toUInt();
    return ids;
}

bool dados::emPanico(uint32_t veioid)
{
    // Event 0 is the one looked for. The date of viewing is not tested, so an occurrence already
    // seen still counts until it is removed. False is also the answer when the read yields no row.
    leituraBd r = ler(QStringLiteral("SELECT COUNT(ocoeveoid) AS count FROM ocorrencia "
                                     "where ocoeveoid = 0 and ocoveioid = :veioid"),
                      {veioid},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para verificar se há "
                                 "pânico.\nDetalhes: "));
    return r.next() && r.valor(0).toInt() != 0;
}

QPair<QString, int32_t> dados::getUltimoVideoEventoRiscoInfo(int32_t veioid)
{
    // Occurrences whose video id is NULL, empty or '0' are passed over, so a newer occurrence
    // without a video does not hide an older one that has it. Without any video the result is an
    // empty id and status 0.
    leituraBd r = ler(QStringLiteral("SELECT COALESCE(ocovideoid, ''), COALESCE(ocovideostatus, 0) "
                                     "FROM ocorrencia WHERE ocoveioid = :veioid AND "
                                     "(ocovideoid IS NOT NULL AND ocovideoid NOT IN ('', '0')) "
                                     "ORDER BY ocodt_ocorrencia DESC LIMIT 1"),
                      {veioid},
                      QT_TR_NOOP("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "));
    if (!r.next())
        return qMakePair(QString(), 0);
    return qMakePair(r.valor(0).toString(), r.valor(1).toInt());
}

namespace {

// Rows by vehicle, the newest first: the first row of each vehicle is the one kept.
QHash<uint32_t, QPair<QString, int32_t>> ultimosVideos(leituraBd& r)
{
    // The rule depends on the order by of both callers: vehicle first, then time descending. If a
    // query lost that order, the first row met would be an arbitrary video, with no error to show
    // it.
    QHash<uint32_t, QPair<QString, int32_t>> videos;
    while (r.next()) {
        const uint32_t veioid = r.valor(0).toUInt();
        if (!videos.contains(veioid))
            videos.insert(veioid, qMakePair(r.valor(1).toString(), r.valor(2).toInt()));
    }
    return videos;
}

}  // namespace

QHash<uint32_t, QPair<QString, int32_t>> dados::getUltimosVideosEventoRisco()
{
    leituraBd r = ler(QStringLiteral("SELECT ocoveioid, ocovideoid, COALESCE(ocovideostatus, 0) "
                                     "FROM ocorrencia WHERE ocovideoid IS NOT NULL AND "
                                     "ocovideoid NOT IN ('', '0') "
                                     "ORDER BY ocoveioid, ocodt_ocorrencia DESC"),
                      {}, QT_TR_NOOP("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "));
    return ultimosVideos(r);
}

QHash<uint32_t, QPair<QString, int32_t>> dados::getUltimosVideosEventoRisco(uint32_t primeiro,
                                                                             uint32_t ultimo)
{
    // Both ends are included, so consecutive blocks must not share an id: 1 to 100, then 101 to
    // 200. A range with no video in it gives an empty hash, as vehicles without one are absent.
    leituraBd r = ler(QStringLiteral("SELECT ocoveioid, ocovideoid, COALESCE(ocovideostatus, 0) "
                                     "FROM ocorrencia WHERE ocoveioid BETWEEN :primeiro AND :ultimo "
                                     "AND ocovideoid IS NOT NULL AND ocovideoid NOT IN ('', '0') "
                                     "ORDER BY ocoveioid, ocodt_ocorrencia DESC"),
                      {qint64(primeiro), qint64(ultimo)},
                      QT_TR_NOOP("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "));
    return ultimosVideos(r);
}

// A vehicle with no occurrences has no entry, whereas contarOcorrencias() answers 0 for it.
QHash<uint32_t, int> dados::getContagemOcorrencias()
{
    QHash<uint32_t, int> contagem;
    leituraBd r = ler(QStringLiteral("SELECT ocoveioid, COUNT(*) FROM ocorrencia GROUP BY ocoveioid"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "));
    while (r.next())
        contagem.insert(r.valor(0).toUInt(), r.valor(1).toInt());
    return contagem;
}

QString dados::getUltimoVideoEventoRisco(int32_t veioid)
{
    return getUltimoVideoEventoRiscoInfo(veioid).first;
}

// ---- Writes

// The key replaces: an occurrence sent again is stored whole again.
void dados::insOcorrencia(const dadosOcorrencia& oco)
{
    // Since the row is replaced whole, the viewer, the time seen and the video come from `oco`
    // too, and whatever was stored there before is lost. The summary's trigger that runs before
    // the insert takes the old row off its pair, and the one after it adds the new row.
    executar(QStringLiteral(
                 "INSERT INTO ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, "
                 "ocodt_ocorrencia, ocologinvisualizador, ocodt_visualizado, ocoeveoid, "
                 "ocotextomacro, ocovideoid, ocovideostatus) VALUES (:ocooid, :ocoveioid, "
                 ":ocoeventoconf, :ocoevento, :ocoacao, :ocodt_ocorrencia, "
                 ":ocologinvisualizador, :ocodt_visualizado, :ocoeveoid, :ocotextomacro, "
                 ":ocovideoid, :ocovideostatus);"),
             {id64(oco.getOcooid()), oco.getOcoveioid(), texto(oco.getOcoeventoconf()),
              texto(oco.getOcoevento()), texto(oco.getOcoacao()),
              texto(oco.getOcodt_ocorrencia()), texto(oco.getOcologinvisualizador()),
              texto(oco.getOcodt_visualizado()), oco.getOcoeveoid(),
              texto(oco.getOcotextomacro()), texto(oco.getOcovideoid()),
              oco.getOcovideostatus()},
             QT_TR_NOOP("Erro ao inserir dados na tabela ocorrencia.\nDetalhes: "));
}

// Marks unseen occurrences of the same vehicle and configured event as seen: with 'V' every
// one up to `ocooid`, with any other letter that one only. The first marking wins.
void dados::atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf,
                          const QString& ocologinvisualizador, const QString& ocodt_visualizado,
                          char modo)
{
    // The vehicle is taken from the stored occurrence, so that row has to exist when this is
    // called. With unseen ids 10, 12 and 15 of one vehicle and condition, 'V' and id 12 mark 10
    // and 12; another letter marks 12 alone. An empty time leaves the rows unseen, since that
    // column is what decides it.
    const uint32_t veioid = getOcorrencia(ocooid).getOcoveioid();
    const QString comparacao = modo == 'V' ? QStringLiteral("<=") : QStringLiteral("=");
    executar(QStringLiteral("UPDATE ocorrencia SET ocologinvisualizador = :login, "
                            "ocodt_visualizado = :quando WHERE ocooid %1 :ocooid AND "
                            "ocoveioid = :veioid AND ocoeventoconf = :conf AND "
                            "length(COALESCE(ocodt_visualizado, '')) == 0")
                 .arg(comparacao),
             {texto(ocologinvisualizador), texto(ocodt_visualizado), id64(ocooid), veioid,
              texto(ocoeventoconf)},
             QT_TR_NOOP("Não foi possível atualizar a ocorrência.\nDetalhes: "));
}

void dados::atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus)
{
    // The video columns are not among those the update trigger watches, so this write leaves the
    // summary's counts alone.
    executar(QStringLiteral("UPDATE ocorrencia SET ocovideoid = :video, ocovideostatus = :status "
                            "WHERE ocooid = :ocooid"),
             {texto(ocovideoid), ocovideostatus, id64(ocooid)},
             QT_TR_NOOP("Nao foi possivel atualizar o status de video da ocorrencia.\n"
                        "Detalhes: "));
}

// With 'C' the occurrence and every older one of the same vehicle and event; otherwise that
// one only.
void dados::remOcorrenciaVeiculo(uint32_t veioid)
{
    // The delete trigger runs for each row removed, so the summary drops by exactly the
    // occurrences it had counted for this vehicle.
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid"), {veioid},
             QT_TR_NOOP("Não foi possível excluir as ocorrencia do veículo.\nDetalhes: "));
}

void dados::remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo)
{
    // The vehicle must be looked up before the delete, while the row is still there. With ids 10,
    // 12 and 15 of the same vehicle and condition, 'C' and id 12 remove 10 and 12, and any other
    // letter removes 12. If the stored condition differs from the one given, nothing is removed.
    const uint32_t veioid = getOcorrencia(ocooid).getOcoveioid();
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocooid %1 :ocooid AND ocoveioid = "
                            ":veioid AND ocoeventoconf = :conf")
                 .arg(modo == 'C' ? QStringLiteral("<=") : QStringLiteral("=")),
             {id64(ocooid), veioid, texto(ocoeventoconf)},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "));
}

// The same removal keyed by the event's number instead of the condition's text; the type of the
// second argument picks the overload. Occurrences of one event go together here even if their
// conditions differ.
void dados::remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo)
{
    const uint32_t veioid = getOcorrencia(ocooid).getOcoveioid();
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocooid %1 :ocooid AND ocoveioid = "
                            ":veioid AND ocoeveoid = :eveoid")
                 .arg(modo == 'C' ? QStringLiteral("<=") : QStringLiteral("=")),
             {id64(ocooid), veioid, id64(ocoeveoid)},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "));
}

// Every occurrence of that vehicle and event, whatever its id.
void dados::remOcorrenciasComandoExpirado(dadosOcorrencia oco)
{
    // Vehicle and event are read from `oco` itself, not looked up by id, so the occurrence it
    // describes need not be stored any more.
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid AND "
                            "ocoeveoid = :eveoid"),
             {oco.getOcoveioid(), oco.getOcoeveoid()},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "));
}
