// The store's reads of occurrences. Times are stored as the service sends them, in its zone;
// only the vehicle's occurrence list hands them out in the user's zone.
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"
#include "store/dadosocorrencia.h"

namespace {

const QString SELECT_OCORRENCIA = QStringLiteral(
    "SELECT ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
    "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
    "ocovideostatus FROM ocorrencia ");

const QString FORMATO = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// One occurrence (`linha`: new or old) added to or taken from its summary count.
#define RESUMO_ONDE(linha) \
    " WHERE conf IS " linha ".ocoeventoconf AND eveoid IS " linha ".ocoeveoid"
#define RESUMO_NOVA(linha) " (COALESCE(" linha ".ocodt_visualizado, '') = '')"
#define RESUMO_MAIS(linha) \
    "INSERT INTO resumo_ocorrencia SELECT " linha ".ocoeventoconf, " linha ".ocoeveoid, 0, 0 " \
    "WHERE NOT EXISTS (SELECT 1 FROM resumo_ocorrencia" RESUMO_ONDE(linha) ");" \
    "UPDATE resumo_ocorrencia SET n = n + 1, novas = novas +" RESUMO_NOVA(linha) RESUMO_ONDE(linha) ";"
// The occurrence an insert is about to replace.
#define DA_SUBSTITUIDA " FROM main.ocorrencia o WHERE o.ocooid = new.ocooid"
#define RESUMO_MENOS(linha) \
    "UPDATE resumo_ocorrencia SET n = n - 1, novas = novas -" RESUMO_NOVA(linha) RESUMO_ONDE(linha) ";"

// `hora` turns each stored time into the text handed out.
template <typename F>
dadosOcorrencia ocorrenciaDaLinha(const leituraBd& r, F hora)
{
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
    auto paraUsuario = [this](const QVariant& v) {
        return m_paraUsuario ? m_paraUsuario(v.toString(), FORMATO) : v.toString();
    };
    QList<dadosOcorrencia> lista;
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
    for (uint64_t id : ids) {
        auto i = lidas.find(id);
        if (i != lidas.end()) {
            lista << *i;
            lidas.erase(i);  // an id asked twice is listed once
        }
    }
    return lista;
}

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
// login's bulk load, instead of a grouped scan of every occurrence. An insert that replaces
// an occurrence by its key takes the old one off first (recursive triggers would do it too,
// at twice the cost of every insert). Ties keep the grouped read's order.
void dados::prepararResumoOcorrencias()
{
    static const char* const sql[] = {
        "CREATE TEMP TABLE IF NOT EXISTS resumo_ocorrencia (conf TEXT, eveoid INTEGER, "
        "n INTEGER, novas INTEGER)",
        "CREATE INDEX IF NOT EXISTS temp.idx_resumo_ocorrencia ON resumo_ocorrencia(conf, eveoid)",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_sub BEFORE INSERT ON main.ocorrencia "
        "BEGIN UPDATE resumo_ocorrencia SET n = n - 1, novas = novas - (SELECT "
        "COALESCE(o.ocodt_visualizado, '') = ''" DA_SUBSTITUIDA ") WHERE conf IS (SELECT "
        "o.ocoeventoconf" DA_SUBSTITUIDA ") AND eveoid IS (SELECT o.ocoeveoid" DA_SUBSTITUIDA
        ") AND EXISTS (SELECT 1" DA_SUBSTITUIDA "); END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_ins AFTER INSERT ON main.ocorrencia "
        "BEGIN " RESUMO_MAIS("new") " END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_del AFTER DELETE ON main.ocorrencia "
        "BEGIN " RESUMO_MENOS("old") " END",
        "CREATE TEMP TRIGGER IF NOT EXISTS resumo_ocorrencia_upd AFTER UPDATE OF ocoeventoconf, "
        "ocoeveoid, ocodt_visualizado ON main.ocorrencia "
        "BEGIN " RESUMO_MENOS("old") RESUMO_MAIS("new") " END",
        "DELETE FROM resumo_ocorrencia",
        "INSERT INTO resumo_ocorrencia SELECT ocoeventoconf, ocoeveoid, COUNT(*), "
        "COUNT(CASE COALESCE(ocodt_visualizado, '') WHEN '' THEN 1 END) FROM main.ocorrencia "
        "GROUP BY ocoeventoconf, ocoeveoid",
    };
    m_resumoMantido = false;
    for (const char* s : sql) {
        QSqlQuery q(m_db);
        if (!q.exec(QLatin1String(s))) {
            SLOG(LOG_BD, " %s %s\n", "prepararResumoOcorrencias", SL1(q.lastError().text()));
            return;  // the grouped read stays
        }
    }
    m_resumoMantido = true;
}

QList<QStringList> dados::getOcorrenciasResumo()
{
    const char* erro = QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: ");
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
    leituraBd r = ler(QStringLiteral("SELECT COUNT(ocoeveoid) AS count FROM ocorrencia "
                                     "where ocoeveoid = 0 and ocoveioid = :veioid"),
                      {veioid},
                      QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para verificar se há "
                                 "pânico.\nDetalhes: "));
    return r.next() && r.valor(0).toInt() != 0;
}

QPair<QString, int32_t> dados::getUltimoVideoEventoRiscoInfo(int32_t veioid)
{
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
    leituraBd r = ler(QStringLiteral("SELECT ocoveioid, ocovideoid, COALESCE(ocovideostatus, 0) "
                                     "FROM ocorrencia WHERE ocoveioid BETWEEN :primeiro AND :ultimo "
                                     "AND ocovideoid IS NOT NULL AND ocovideoid NOT IN ('', '0') "
                                     "ORDER BY ocoveioid, ocodt_ocorrencia DESC"),
                      {qint64(primeiro), qint64(ultimo)},
                      QT_TR_NOOP("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "));
    return ultimosVideos(r);
}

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
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid"), {veioid},
             QT_TR_NOOP("Não foi possível excluir as ocorrencia do veículo.\nDetalhes: "));
}

void dados::remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo)
{
    const uint32_t veioid = getOcorrencia(ocooid).getOcoveioid();
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocooid %1 :ocooid AND ocoveioid = "
                            ":veioid AND ocoeventoconf = :conf")
                 .arg(modo == 'C' ? QStringLiteral("<=") : QStringLiteral("=")),
             {id64(ocooid), veioid, texto(ocoeventoconf)},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "));
}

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
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid AND "
                            "ocoeveoid = :eveoid"),
             {oco.getOcoveioid(), oco.getOcoeveoid()},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "));
}
