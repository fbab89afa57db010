/*
 * Writes a content to a file of mode 0600 and reports a failure in the system's words. The
 * overload for one block wraps it as a single piece and calls the other, which opens the file,
 * narrows its mode, writes the pieces in order and closes it. The first error is kept in `falha`,
 * which turns the remaining writes into no-ops while the close still happens.
 */
#include "platform/arquivoprivado.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString razao(int codigo)
{
    return QString::fromLocal8Bit(std::strerror(codigo));
}
}  // namespace

bool arquivoPrivado::gravar(const QString& caminho, const QByteArray& conteudo, modo m,
                            QString* erro)
{
    return gravar(caminho, {qMakePair(conteudo.constData(), conteudo.size())}, m, erro);
}

bool arquivoPrivado::gravar(const QString& caminho, const QVector<QPair<const char*, int>>& partes, modo m,
                            QString* erro)
{
    const QByteArray nome = QFile::encodeName(caminho);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW
                      | (m == modo::novo ? O_EXCL : O_TRUNC);
    const int fd = ::open(nome.constData(), flags, 0600);
    if (fd < 0) {
        if (erro)
            *erro = razao(errno);
        return false;
    }
    // The mode given to open counts only for a file it creates; an existing one is narrowed here,
    // before any content is written.
    int falha = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    const auto escrever = [&](const char* p, qint64 falta) {
        while (!falha && falta > 0) {
            const ssize_t n = ::write(fd, p, size_t(falta));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                falha = errno;
                break;
            }
            // A write may take only part of the bytes, so the loop goes on from where it stopped.
            p += n;
            falta -= n;
        }
    };
    // Small pieces go through a buffer, so a content of many pieces takes few system calls.
    constexpr int kLote = 1 << 20;
    qint64 total = 0;
    for (const auto& parte : partes)
        total += parte.second;
    QByteArray lote;
    for (const auto& parte : partes) {
        // Sends the batch before it would pass 1 MiB: after a piece of 600000 bytes, one of 500000
        // makes 1100000, so the first goes out alone. This also leaves the batch empty before a
        // large piece is written directly, which keeps the order.
        if (lote.size() + parte.second > kLote) {
            escrever(lote.constData(), lote.size());
            lote.resize(0);
        }
        if (parte.second >= kLote) {
            escrever(parte.first, parte.second);
        } else {
            if (lote.isEmpty())
                lote.reserve(int(qMin<qint64>(kLote, total)));
            lote.append(parte.first, parte.second);
        }
    }
    escrever(lote.constData(), lote.size());
    // Some write errors are reported only by close; an earlier error is kept, being the first
    // cause.
    if (::close(fd) != 0 && !falha)
        falha = errno;
    if (!falha)
        return true;
    // With `substituir` the file stays, though its former content is already gone.
    if (m == modo::novo)
        ::unlink(nome.constData());
    if (erro)
        *erro = razao(falha);
    return false;
}
