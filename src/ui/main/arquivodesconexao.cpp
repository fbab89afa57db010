/*
 * Keeps one record of a session's end as a single line of seven fields joined by '|'. gravar and
 * ler both name the file through nomeArquivo, so a login finds its own record again. linha and
 * interpretar must keep the same field order. A read that fails gives a default record, not an
 * error.
 */
#include "ui/main/arquivodesconexao.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace {

constexpr int kMaxLinha = 511;
constexpr int kMaxNome = 100;

bool caractereSeguro(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
        || u == '_' || u == '-' || u == '@';
}

} // namespace

bool registroDesconexao::operator==(const registroDesconexao& o) const
{
    return usuario == o.usuario && login == o.login && comando == o.comando && evento == o.evento
        && data == o.data && motivo == o.motivo && ipLocal == o.ipLocal;
}

QString arquivoDesconexao::nomeArquivo(const QString& login)
{
    // A login is outside input: it must not reach another folder, a hidden file or a device.
    QString nome;
    for (const QChar c : login)
        nome += caractereSeguro(c) ? c : QLatin1Char('_');
    if (nome.startsWith(QLatin1Char('.')) || nome.isEmpty())
        nome.prepend(QLatin1Char('_'));
    nome.truncate(kMaxNome);
    // The hash covers the whole original login, also what truncation cut: "joao" gives "joao.log",
    // "a/b" gives "a_b_", eight hex digits and ".log".
    if (nome != login) {
        // Two logins that differ only in replaced characters keep apart.
        const QByteArray h = QCryptographicHash::hash(login.toUtf8(), QCryptographicHash::Sha1).toHex();
        nome += QLatin1Char('_') + QString::fromLatin1(h.left(8));
    }
    return nome + QStringLiteral(".log");
}

QString arquivoDesconexao::linha(const registroDesconexao& r)
{
    return QStringList{r.usuario, r.login, QString::number(r.comando), QString::number(r.evento),
                       r.data, QString::number(r.motivo), r.ipLocal}
        .join(QLatin1Char('|'));
}

registroDesconexao arquivoDesconexao::interpretar(const QString& linha)
{
    registroDesconexao r;
    const QStringList p = linha.split(QLatin1Char('|'));
    // Seven is what linha writes; with any other count no field is filled. A number that cannot be
    // read becomes 0.
    if (p.size() != 7)
        return r;
    r.usuario = p.at(0);
    r.login = p.at(1);
    r.comando = p.at(2).toUInt();
    r.evento = p.at(3).toUInt();
    r.data = p.at(4);
    r.motivo = p.at(5).toUInt();
    r.ipLocal = p.at(6);
    return r;
}

bool arquivoDesconexao::gravar(const QString& login, const registroDesconexao& r)
{
    QFile f(nomeArquivo(login));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = linha(r).toUtf8();
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    // close flushes the buffer, so a full disk may show only now, after write has accepted the
    // bytes.
    return ok && f.error() == QFileDevice::NoError;
}

registroDesconexao arquivoDesconexao::ler(const QString& login)
{
    QFile f(nomeArquivo(login));
    if (!f.open(QIODevice::ReadOnly))
        return registroDesconexao();
    // Reads no more than 512 bytes, however long the file's first line is.
    QByteArray bytes = f.readLine(kMaxLinha + 1);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return interpretar(QString::fromUtf8(bytes));
}
