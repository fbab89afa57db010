// Replays a fuzz corpus (files or folders given as arguments) through the fuzz target, for
// builds without libFuzzer; a crash or a sanitizer report fails the run.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

namespace {
int reproduzir(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(caminho));
        return 1;
    }
    const QByteArray b = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), static_cast<size_t>(b.size()));
    return 0;
}
}

int main(int argc, char** argv)
{
    int arquivos = 0;
    int erros = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                erros += reproduzir(it.next());
                ++arquivos;
            }
        } else {
            erros += reproduzir(arg);
            ++arquivos;
        }
    }
    std::printf("%d inputs replayed\n", arquivos);
    return erros == 0 && arquivos > 0 ? 0 : 1;
}
