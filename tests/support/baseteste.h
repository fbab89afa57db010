#pragma once
// A store of its own for one test, built on construction and dropped with its connection at
// the end, with a few direct looks at its tables.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class cliConf;
class dados;

class baseTeste
{
public:
    explicit baseTeste(cliConf* dono = nullptr);
    ~baseTeste();
    baseTeste(const baseTeste&) = delete;
    baseTeste& operator=(const baseTeste&) = delete;

    dados* operator->() const { return m_dados; }
    dados& operator*() const { return *m_dados; }

    // The store's own connection, for statements the store has no operation for.
    static QSqlDatabase conexao();
    static bool executar(const QString& sql);
    static QVariant valor(const QString& sql);  // first column of the first row
    static int contar(const QString& tabela);
    // Every row, columns joined by "|", rows in the statement's order.
    static QStringList linhas(const QString& sql);

private:
    dados* m_dados;
};
