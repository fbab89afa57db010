#pragma once
// Shared by the store's own sources only.
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// The managing-company vehicles' order (a login's two vehicle lists): client name in upper
// case, then plate, each NULL first, as one text so that its index serves reads in slices (no
// name or plate holds a control character); the index holds the same expression.
#define ORDEM_VEICULOS_GERENCIADORA \
    "(ifnull(char(2) || upper(veigclinome), char(1)) || char(1) || ifnull(char(2) || veigplaca, char(1)))"

// The macro events (a vehicle's last macro); its partial index holds the same text, so that the
// read may use it.
#define OCORRENCIA_MACRO "(ocoeveoid = 1 OR ocoeveoid = 3 OR ocoeveoid = 5)"

// The rows of one store read; the statement is reset when the reader goes away, so a kept
// prepared statement never holds the database between calls.
class leituraBd
{
public:
    explicit leituraBd(QSqlQuery* q) : m_q(q) {}
    ~leituraBd()
    {
        if (m_q)
            m_q->finish();
    }
    leituraBd(const leituraBd&) = delete;
    leituraBd& operator=(const leituraBd&) = delete;

    bool ok() const { return m_q != nullptr; }
    bool next() { return m_q && m_q->next(); }
    QVariant valor(int coluna) const { return m_q->value(coluna); }

private:
    QSqlQuery* m_q;
};

// Texts are stored as given, an empty one as '' rather than NULL.
inline QVariant texto(const QString& s)
{
    return s.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(s);
}

// A 64-bit id as the service sends it, signed: bound as an integer whatever its bits, so an id
// such as -1 stays a key (an unsigned value past the signed range would be bound as text).
inline QVariant id64(uint64_t v)
{
    return QVariant(qlonglong(v));
}

// A temperature text; -125 is the terminal's "no sensor", stored as an empty text.
inline QVariant temperatura(const QString& t)
{
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    return texto(ok && v == -125 ? QString() : t);
}

// Every row as texts, `colunas` columns each, in the statement's column order.
inline QList<QStringList> linhasTexto(leituraBd& r, int colunas)
{
    QList<QStringList> linhas;
    while (r.next()) {
        QStringList l;
        for (int i = 0; i < colunas; ++i)
            l << r.valor(i).toString();
        linhas << l;
    }
    return linhas;
}
