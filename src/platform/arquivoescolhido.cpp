/*
 * Checks one chosen file and, when asked, reads it into memory, turning each refusal into a reason
 * code and a translated message. Both verificar and ler go through lerAqui, which examines the
 * path, opens it, examines the open descriptor again, and then reads the bytes and decodes a
 * picture. lerAqui writes nothing to the log, so it can run on a worker; registrar logs a refusal
 * afterwards, on the thread that called. destinoGravavel is separate and looks only at the kind of
 * an existing target. No state is kept between calls.
 */
#include "platform/arquivoescolhido.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/sdebug.h"
#include "base/trabalhoparalelo.h"

namespace {

using leitura = arquivoEscolhido::leitura;
using falha = arquivoEscolhido::falha;

QString razao(int codigo)
{
    return QString::fromLocal8Bit(std::strerror(codigo));
}

// Closes the descriptor on whichever return lerAqui takes; -1 means nothing was opened. Keep it a
// local that is not copied, since each copy would close the same number.
struct descritor {
    int fd = -1;
    ~descritor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

namespace {

leitura recusa(falha motivo, const QString& mensagem)
{
    leitura r;
    r.motivo = motivo;
    r.mensagem = mensagem;
    return r;
}

// The kind of file and its size, as the path or the open descriptor shows them.
leitura conferir(const QString& caminho, const struct stat& st, const arquivoEscolhido::regra& regra)
{
    if (!S_ISREG(st.st_mode))
        return recusa(falha::naoComum,
                      arquivoEscolhido::tr("O arquivo \"%1\" não é um arquivo comum (uma pasta, um FIFO ou um "
                                           "dispositivo) e não pode ser aberto.")
                          .arg(caminho));
    // A file of exactly the limit passes: with 524288, a size of 524288 is accepted and 524289 is
    // refused.
    if (st.st_size > regra.maximo)
        return recusa(falha::grande, arquivoEscolhido::tr("O arquivo \"%1\" tem %2 bytes; o máximo é %3 bytes.")
                                         .arg(caminho)
                                         .arg(qint64(st.st_size))
                                         .arg(regra.maximo));
    return leitura();
}

// Everything but the log: it may run on a worker.
leitura lerAqui(const QString& caminho, const arquivoEscolhido::regra& regra, bool lerBytes)
{
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st {};
    // The path first: a device is never opened at all.
    if (caminho.isEmpty() || ::stat(nome.constData(), &st) != 0) {
        // An empty path skips the stat, so errno says nothing about it; ENOENT is put in its
        // place.
        const int e = caminho.isEmpty() ? ENOENT : errno;
        // ENOTDIR means a part of the path before the last is not a folder, as in "a.txt/b", so
        // the file cannot exist either.
        if (e == ENOENT || e == ENOTDIR)
            return recusa(falha::inexistente, arquivoEscolhido::tr("O arquivo \"%1\" não existe.").arg(caminho));
        return recusa(falha::ilegivel,
                      arquivoEscolhido::tr("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, razao(e)));
    }
    leitura r = conferir(caminho, st, regra);
    if (!r.ok())
        return r;
    // Never waits for a writer, even if the name became a FIFO meanwhile; what was opened is
    // checked again.
    descritor d;
    // O_NONBLOCK is what lets the open of a FIFO return at once, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs started
    // meanwhile.
    d.fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0)
        return recusa(falha::ilegivel,
                      arquivoEscolhido::tr("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, razao(errno)));
    r = conferir(caminho, st, regra);
    // verificar ends here, so it has also proved that the file can be opened for reading, not just
    // that it exists.
    if (!r.ok() || !lerBytes)
        return r;
    // Never more than the limit, whatever the size said or the file does meanwhile.
    QByteArray bytes;
    // The reservation is capped by the limit, not only by the reported size; the largest limit in
    // kTipos is 16 MiB, so the sum fits an int.
    bytes.reserve(int(qMin<qint64>(st.st_size, regra.maximo) + 1));
    constexpr int kBloco = 64 * 1024;
    for (;;) {
        const int antes = bytes.size();
        // One byte past the limit is asked for, so a file that grew after the check can be told
        // from one that just fits. With 524288, eight full blocks leave `falta` at 1; if that byte
        // arrives, the size is 524289 and the file is refused below.
        const qint64 falta = regra.maximo + 1 - antes;
        if (falta <= 0)
            break;
        bytes.resize(antes + int(qMin<qint64>(falta, kBloco)));
        const ssize_t n = ::read(d.fd, bytes.data() + antes, size_t(bytes.size() - antes));
        if (n < 0 && errno == EINTR) {
            // Takes back the room just added, so that the size again counts only bytes really read
            // before the next try.
            bytes.resize(antes);
            continue;
        }
        if (n < 0)
            return recusa(falha::ilegivel,
                          arquivoEscolhido::tr("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, razao(errno)));
        // A read may return less than asked; the unused tail is cut before the next block is
        // placed after it.
        bytes.resize(antes + int(n));
        if (n == 0)
            break;
    }
    if (bytes.size() > regra.maximo)
        return recusa(falha::grande, arquivoEscolhido::tr("O arquivo \"%1\" tem mais de %2 bytes.")
                                         .arg(caminho)
                                         .arg(regra.maximo));
    r.bytes = bytes;
    if (regra.figura.isEmpty())
        return r;
    // The header gives the dimensions: a picture too big is refused before it is decoded.
    QBuffer memoria(&r.bytes);
    memoria.open(QIODevice::ReadOnly);
    QImageReader leitor(&memoria, regra.formato);
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid())
        return recusa(falha::figuraInvalida,
                      arquivoEscolhido::tr("O arquivo \"%1\" não contém uma imagem válida.").arg(caminho));
    // Each side has its own bound and the picture is not turned to fit: against 320 x 200, a 200 x
    // 320 photo is refused for its height.
    if (tamanho.width() > regra.figura.width() || tamanho.height() > regra.figura.height())
        return recusa(falha::figuraGrande,
                      arquivoEscolhido::tr("A imagem \"%1\" mede %2 x %3 pixels; o máximo é %4 x %5.")
                          .arg(caminho)
                          .arg(tamanho.width())
                          .arg(tamanho.height())
                          .arg(regra.figura.width())
                          .arg(regra.figura.height()));
    r.figura = leitor.read();
    // A readable header does not promise readable pixels, so the decoding is checked on its own.
    if (r.figura.isNull())
        return recusa(falha::figuraInvalida,
                      arquivoEscolhido::tr("O arquivo \"%1\" não contém uma imagem válida.").arg(caminho));
    return r;
}

leitura registrar(const leitura& r, const arquivoEscolhido::regra& regra)
{
    if (!r.ok())
        SLOG(LOG_ERRO, "%s recusado: %s", SL1(QString::fromUtf8(regra.nome)), SL1(r.mensagem));
    return r;
}

}  // namespace

arquivoEscolhido::leitura arquivoEscolhido::verificar(const QString& caminho, tipo t)
{
    return registrar(lerAqui(caminho, de(t), false), de(t));
}

arquivoEscolhido::leitura arquivoEscolhido::ler(const QString& caminho, tipo t)
{
    const regra& r = de(t);
    // Without an application object this is false, and the file is read on the calling thread with
    // no log.
    const bool noLaco = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!noLaco)
        return lerAqui(caminho, r, true);  // a worker of the caller's: no log from here
    // The limit of the kind decides, not the size of the file: a tiny KML route (limit 8 MiB)
    // still goes to the worker, while a photo (2 MiB) is read here.
    if (r.maximo <= kLeituraDireta)
        return registrar(lerAqui(caminho, r, true), r);
    leitura lida;
    // The job fills `lida` by reference and the next line uses it, so this relies on executar
    // returning only after the job has ended.
    trabalhoParalelo::executar([&] { lida = lerAqui(caminho, r, true); });
    return registrar(lida, r);
}

// True does not promise that the write will work: permissions and free space are not examined, and
// a stat that fails for whatever reason also gives true. `mensagem` may be null and is left
// untouched on success.
bool arquivoEscolhido::destinoGravavel(const QString& caminho, QString* mensagem)
{
    struct stat st {};
    // An absent name is created by the writer; one it cannot create is the writer's failure.
    if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return true;
    const QString texto =
        tr("Não é possível gravar em \"%1\": não é um arquivo comum (uma pasta, um FIFO ou um dispositivo).")
            .arg(caminho);
    SLOG(LOG_ERRO, "%s", SL1(texto));
    if (mensagem)
        *mensagem = texto;
    return false;
}
