/*
 * Sets up the in-memory SQLite store and supplies what its other operations build on: nested
 * transactions, prepared statements and the error text. Reads go through ler() or existe() to
 * executar(), which binds and runs a statement that preparada() keeps by its SQL text. Failures
 * are appended to one text that the caller collects and thereby empties. The connection, the
 * statement cache and the transaction depth are shared by all operations.
 */
#include "store/dados.h"

#include <QSqlError>
#include <QSqlQuery>

#include "base/sdebug.h"
#include "store/dados_interno.h"
#include "store/descartebase.h"

dados::dados(conversorHorario paraUsuario, QObject* parent)
    : QObject(parent), m_nomeConexao(QStringLiteral(":memory:")), m_paraUsuario(std::move(paraUsuario))
{
    SLOG(LOG_BD, " %s\n", "> Criando objeto");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_erro += tr("O driver sqlite não está disponível.\nDetalhes: ")
                  + m_db.lastError().text();
        return;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeConexao);
    m_db.setDatabaseName(m_nomeConexao);
    if (!m_db.isOpen() && !m_db.open()) {
        m_erro += tr("Erro ao tentar abrir a base em memória.\nDetalhes: ")
                  + m_db.lastError().text();
        return;
    }
    {
        QSqlQuery versao(m_db);
        const bool ok = versao.exec(QStringLiteral("SELECT sqlite_version()")) && versao.next();
        const QString texto = ok ? versao.value(0).toString() : QString();
        SLOG(LOG_BD, " %s - %s\n", "> Versao SQLITE", SL1(texto));
    }
    // The page size takes effect only while the database is still empty, so it precedes the
    // tables.
    pragma("PRAGMA page_size = 32768");
    // A database in memory has no disk to wait for.
    pragma("PRAGMA synchronous = OFF");
    pragma("PRAGMA temp_store = MEMORY");  // the summary's counts are written per occurrence
    criarTabelas();
    popularTabelas();
}

dados::~dados()
{
    SLOG(LOG_BD, " %s\n", "> Destruindo objeto");
    // The kept statements go first: the session hub removes the connection right after.
    m_preparadas.clear();
    // Freeing a fleet's pages takes longer than a turn of the event loop.
    descarteBase::descartar(m_db);
}

QString dados::getErro()
{
    // The swap hands over the text and leaves the member empty, so a failure is reported once.
    QString erro;
    erro.swap(m_erro);
    return erro;
}

void dados::pragma(const char* sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(QLatin1String(sql)))
        falha(QT_TR_NOOP("Erro\nDetalhes: "), q.lastError());
}

void dados::openSqliteTransaction()
{
    // The first level is a real transaction; the second opens savepoint "nivel1", the third
    // "nivel2".
    const bool ok = m_transacoes == 0 ? m_db.transaction() : savepoint("SAVEPOINT");
    // Counted even when opening failed, so the caller's matching commit or rollback still closes
    // the right level.
    ++m_transacoes;
    if (ok)
        SLOG(LOG_BD, " %s %d\n", "transacao iniciada", m_transacoes);
    else if (m_transacoes == 1)  // a savepoint logs its own failure
        SLOG(LOG_BD, " %s\n", SL1(m_db.lastError().text()));
}

bool dados::commitSqliteTransaction()
{
    if (m_transacoes > 1) {
        // Lowered first because savepoint names use the current depth: at depth 2 this releases
        // "nivel1", the name it was opened with.
        --m_transacoes;
        QSqlError erro;
        if (savepoint("RELEASE", &erro))
            return true;
        // The rollback lowers the depth itself, so it is put back first; otherwise the rollback
        // would hit the level outside this one.
        ++m_transacoes;
        rollbackSqliteTransaction();
        falha(QT_TR_NOOP("Erro ao gravar a transação na base local.\nDetalhes: "), erro);
        return false;
    }
    m_transacoes = 0;
    if (m_db.commit()) {
        SLOG(LOG_BD, " %s\n", "transacao finalizada");
        return true;
    }
    // The rows of a failed load are gone: that is a failure to report, not only to log.
    const QSqlError erro = m_db.lastError();
    // The error was copied beforehand because the rollback may replace the connection's last
    // error.
    m_db.rollback();
    falha(QT_TR_NOOP("Erro ao gravar a transação na base local.\nDetalhes: "), erro);
    return false;
}

void dados::rollbackSqliteTransaction()
{
    if (m_transacoes > 1) {
        --m_transacoes;
        // ROLLBACK TO undoes the writes but leaves the savepoint open; the RELEASE after it
        // removes it.
        savepoint("ROLLBACK TO");
        savepoint("RELEASE");
        return;
    }
    m_transacoes = 0;
    m_db.rollback();
}

bool dados::savepoint(const char* verbo, QSqlError* erro)
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("%1 nivel%2").arg(QLatin1String(verbo)).arg(m_transacoes)))
        return true;
    SLOG(LOG_BD, " %s\n", SL1(q.lastError().text()));
    if (erro)
        *erro = q.lastError();
    return false;
}

QString dados::getNomeMotoristaBylogin(int motologin, int veioid)
{
    // A generic driver matches with any vehicle; another must belong to the customer that owns
    // `veioid`. No match and a failed read both give an empty name.
    leituraBd r = ler(QStringLiteral(
                          "select m.motonome from motorista m where m.motologin = :motologin "
                          "and (m.motogenerico IS TRUE or exists (select 1 from veiculo v "
                          "where v.veiclioid = m.motoclioid and v.veioid = :veioid))"),
                      {motologin, veioid},
                      QT_TR_NOOP("Erro ao obter dados da tabela motorista.\nDetalhes: "));
    return r.next() ? r.valor(0).toString() : QString();
}

// The returned pointer stays owned by the cache. A statement that fails to prepare is not kept, so
// the next call tries again.
QSqlQuery* dados::preparada(const QString& sql, const char* mensagem)
{
    auto it = m_preparadas.constFind(sql);
    if (it != m_preparadas.constEnd())
        return it.value().get();
    auto q = std::make_shared<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        falha(mensagem, q->lastError());
        return nullptr;
    }
    m_preparadas.insert(sql, q);
    return q.get();
}

// Equal SQL text means the same query object: running it again discards rows still being read from
// the earlier run, so finish one read before repeating its statement.
QSqlQuery* dados::executar(const QString& sql, std::initializer_list<QVariant> valores,
                           const char* mensagem)
{
    QSqlQuery* q = preparada(sql, mensagem);
    if (!q)
        return nullptr;
    int i = 0;
    for (const QVariant& v : valores)
        q->bindValue(i++, v);
    if (!q->exec()) {
        falha(mensagem, q->lastError());
        // Resets the kept statement so that it can be bound and run again after the failure.
        q->finish();
        return nullptr;
    }
    return q;
}

leituraBd dados::ler(const QString& sql, std::initializer_list<QVariant> valores,
                     const char* mensagem)
{
    return leituraBd(executar(sql, valores, mensagem));
}

bool dados::existe(const QString& sql, std::initializer_list<QVariant> valores,
                   const char* mensagem)
{
    // A failed statement also answers false; only the error text tells it from no row.
    leituraBd r = ler(sql, valores, mensagem);
    return r.next();
}

void dados::falha(const char* mensagem, const QSqlError& erro)
{
    if (mensagem)
        falhaTexto(tr(mensagem) + erro.text());
    else  // the few operations that only log
        SLOG(LOG_BD, " %s\n", SL1(erro.text()));
}

void dados::falhaTexto(const QString& entrada)
{
    // Appends, so several failures before one getErro() arrive together, and each log line repeats
    // the earlier ones.
    m_erro += entrada;
    SLOG(LOG_BD, " %s%s\n", "erro=", SL1(m_erro));
}
