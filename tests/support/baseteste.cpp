/*
 * Runs a test's own SQL over a connection looked up by name, so the static helpers need no store
 * object in hand.
 */
#include "baseteste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/cliconf.h"
#include "store/dados.h"

// The converter keeps the raw pointer, so `dono` must outlive the store's use of it.
baseTeste::baseTeste(cliConf* dono)
    : m_dados(new dados(dono ? dados::conversorHorario([dono](const QString& t, const QString& f) {
                                    return dono->deHorarioServidor(t, f);
                                })
                              : dados::conversorHorario()))
{
}

baseTeste::~baseTeste()
{
    // Read before the delete, which ends the store; the connection is removed last, once the store
    // no longer uses it.
    const QString nome = m_dados->getNomeConexao();
    delete m_dados;
    QSqlDatabase::removeDatabase(nome);
}

QSqlDatabase baseTeste::conexao()
{
    return QSqlDatabase::database(QStringLiteral(":memory:"));
}

bool baseTeste::executar(const QString& sql)
{
    QSqlQuery q(conexao());
    return q.exec(sql);
}

QVariant baseTeste::valor(const QString& sql)
{
    QSqlQuery q(conexao());
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

int baseTeste::contar(const QString& tabela)
{
    // A failed statement yields an invalid QVariant, so a missing table counts 0, as an empty one
    // does.
    return valor(QStringLiteral("select count(*) from ") + tabela).toInt();
}

QStringList baseTeste::linhas(const QString& sql)
{
    QStringList resultado;
    QSqlQuery q(conexao());
    if (!q.exec(sql))
        return {QStringLiteral("ERRO: ") + q.lastError().text()};
    while (q.next()) {
        QStringList campos;
        // A null becomes empty text: 1, null, 2 reads "1||2".
        for (int i = 0; i < q.record().count(); ++i)
            campos << q.value(i).toString();
        resultado << campos.join(QLatin1Char('|'));
    }
    return resultado;
}
