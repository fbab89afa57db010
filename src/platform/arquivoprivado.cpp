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
    const QByteArray nome = QFile::encodeName(caminho);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW
                      | (m == modo::novo ? O_EXCL : O_TRUNC);
    const int fd = ::open(nome.constData(), flags, 0600);
    if (fd < 0) {
        if (erro)
            *erro = razao(errno);
        return false;
    }
    int falha = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    const char* p = conteudo.constData();
    qint64 falta = conteudo.size();
    while (!falha && falta > 0) {
        const ssize_t n = ::write(fd, p, size_t(falta));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            falha = errno;
            break;
        }
        p += n;
        falta -= n;
    }
    if (::close(fd) != 0 && !falha)
        falha = errno;
    if (!falha)
        return true;
    if (m == modo::novo)
        ::unlink(nome.constData());
    if (erro)
        *erro = razao(falha);
    return false;
}
