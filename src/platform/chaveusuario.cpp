/*
 * Supplies one 32-byte key per process through a cache filled by the first successful obter(). The
 * default source tries the keyring, then the key file, and only when neither holds a key of the
 * right size does it draw a random one. A new key is returned only after the keyring or the file
 * has stored it; otherwise the result is empty.
 */
#include "platform/chaveusuario.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/sdebug.h"
#include "platform/chaveiro.h"
#include "platform/configuracoes.h"

namespace {

const QString kServico = QStringLiteral("nelvi");
const QString kNomeChave = QStringLiteral("chave-protecao");

chaveUsuario::fonte& fonteAtual()
{
    static chaveUsuario::fonte f;
    return f;
}

QByteArray& chaveEmCache()
{
    static QByteArray chave;
    return chave;
}

// The key file's bytes when it is a regular file of the right size; its mode is narrowed to
// 0600 when someone widened it.
QByteArray lerArquivo(const QString& caminho)
{
    // O_NOFOLLOW refuses a symbolic link at the path, and the checks below use the open
    // descriptor, so they describe the very file that is read.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray dados;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && st.st_size == chaveUsuario::kTamanho) {
        if ((st.st_mode & 077) != 0)
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        dados.resize(chaveUsuario::kTamanho);
        // A short read gives an empty array, which obterPadrao rejects by its size.
        if (::read(fd, dados.data(), static_cast<size_t>(dados.size())) != dados.size())
            dados.clear();
    }
    ::close(fd);
    return dados;
}

bool gravarArquivo(const QString& caminho, const QByteArray& chave)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    const QByteArray nome = QFile::encodeName(caminho);
    ::unlink(nome.constData());  // a damaged or foreign file is replaced, never written through
    // O_EXCL makes the open fail if something reappears at the path after the unlink.
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        SLOG(LOG_ERRO, " nao foi possivel criar o arquivo da chave: %s\n", strerror(errno));
        return false;
    }
    // Success needs every byte written and synced; a partial file is removed below.
    const bool ok = ::write(fd, chave.constData(), static_cast<size_t>(chave.size())) == chave.size()
        && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(nome.constData());
    return ok;
}

} // namespace

QByteArray chaveUsuario::obter()
{
    QByteArray& cache = chaveEmCache();
    // An empty result counts as not cached, so the next call asks the source again.
    if (cache.isEmpty())
        cache = fonteAtual() ? fonteAtual()() : obterPadrao();
    return cache;
}

void chaveUsuario::definirFonte(fonte f)
{
    // The cached key came from the previous source, so it goes too.
    fonteAtual() = std::move(f);
    esquecer();
}

void chaveUsuario::esquecer()
{
    QByteArray& cache = chaveEmCache();
    if (!cache.isEmpty())
        sodium_memzero(cache.data(), static_cast<size_t>(cache.size()));
    cache.clear();
}

QString chaveUsuario::caminhoArquivo()
{
    return QFileInfo(abrirConfiguracoes()->fileName()).absolutePath() + QStringLiteral("/nelvi.chave");
}

QByteArray chaveUsuario::obterPadrao()
{
    if (sodium_init() < 0)
        return QByteArray();
    QByteArray chave;
    const chaveiro::resultado lido = chaveiro::ler(kServico, kNomeChave, kEsperaChaveiroMs, chave);
    if (lido == chaveiro::resultado::ok && chave.size() == kTamanho)
        return chave;
    // Read even when the keyring answered without a key: one saved earlier in the file stays in
    // use.
    chave = lerArquivo(caminhoArquivo());
    if (chave.size() == kTamanho)
        return chave;

    chave.resize(kTamanho);
    randombytes_buf(chave.data(), static_cast<size_t>(chave.size()));
    // A keyring that was unavailable for the read is not asked to write, which spares a second
    // wait of up to 3000 ms.
    if (lido != chaveiro::resultado::indisponivel
        && chaveiro::gravar(kServico, kNomeChave, kEsperaChaveiroMs, chave) == chaveiro::resultado::ok)
        return chave;
    if (gravarArquivo(caminhoArquivo(), chave))
        return chave;
    return QByteArray();
}
