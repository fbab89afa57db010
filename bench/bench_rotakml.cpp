// A KML route imported onto the map ("Importar e plotar") from a file at the KML kind's byte
// limit: the time and the peak memory the import adds, beside a plain XML read of the same
// bytes. Two files: one route of the most points a route keeps in order, 64 bytes a line
// (half the limit); and the limit filled with short lines, a route past the bound. Each case runs in a process of its own, so each peak is its own. Then each import
// again, as in a session that has imported before, and the resident memory it keeps once over
// (glibc then takes blocks that big from its heap, which keeps them when freed). Prints
// figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "platform/arquivoescolhido.h"
#include "platform/memorialivre.h"
#include "rotakmlbench.h"
#include "ui/areas/frmcadrota.h"

namespace {

struct apresentadorArquivo : apresentadorMudo {
    QString arquivo;
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override { return arquivo; }
};

long kb(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(int(std::strlen(campo))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The peak resident memory `f` adds to what the process held before it, in MiB, and its time;
// what it still holds once it has ended and any give-back it started is over, and what it holds
// with every free block of the heap given back (malloc_trim), the least.
struct pico {
    double mib;
    double ms;
    double mantida = 0, aparada = 0;
};
pico medir(const std::function<void()>& f)
{
    QFile zerar(QStringLiteral("/proc/self/clear_refs"));  // "5": the peak starts again from here
    if (zerar.open(QIODevice::WriteOnly))
        zerar.write("5");
    zerar.close();
    const long antes = kb("VmRSS:");
    QElapsedTimer t;
    t.start();
    f();
    const double ms = t.nsecsElapsed() / 1e6;
    pico p{(kb("VmHWM:") - antes) / 1024.0, ms};
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    clienteHeadless::esperar([] { return !memoriaLivre::devolvendo(); }, 60000);
    p.mantida = (kb("VmRSS:") - antes) / 1024.0;
    malloc_trim(0);
    p.aparada = (kb("VmRSS:") - antes) / 1024.0;
    return p;
}

void caso(int argc, char** argv, const char* nome, const QString& caminho)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());
    cliConf conf;
    auto* caixas = new apresentadorArquivo;
    conf.setApresentador(std::unique_ptr<apresentador>(caixas));
    conf.iniciarBd();
    caixas->arquivo = caminho;
    QByteArray bytes;
    {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    const auto lerXml = [&] {
        QXmlStreamReader x(bytes);
        int n = 0;
        while (!x.atEnd())
            n += x.readNext() == QXmlStreamReader::Characters;
    };
    const pico base = medir(lerXml);
    // Done again, the heap now keeps blocks as big as the first run's (glibc raises its bound
    // for blocks of their own at each such block freed), as in a session that imported before.
    const pico baseDeNovo = medir(lerXml);
    bytes.clear();
    bytes.squeeze();
    frmCadRota rotas(nullptr, &conf);
    int pontos = -1;
    QObject::connect(&rotas, &frmCadRota::criarRotaPontos, [&](const QList<ponto>& p) { pontos = p.size(); });
    const pico importacao = medir([&] { rotas.importar(); });
    const pico deNovo = medir([&] { rotas.importar(); });
    std::printf("  %-42s %8.1f ms %7.1f MiB   plain XML read %6.1f ms %6.1f MiB   ratio %.2f / %.2f\n", nome,
                importacao.ms, importacao.mib, base.ms, base.mib, importacao.ms / base.ms,
                importacao.mib / qMax(base.mib, 0.1));
    std::printf("  %-42s again, kept once over %5.1f MiB (%.1f with the free heap given back)   plain XML read again %.1f "
                "(%.1f)\n", "", deNovo.mantida, deNovo.aparada, baseDeNovo.mantida, baseDeNovo.aparada);
    std::printf("  %-42s %s\n", "", qPrintable(pontos >= 0 ? QStringLiteral("%1 points on the map").arg(pontos)
                                                          : caixas->textos.value(0)));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    struct arquivo {
        const char* nome;
        int pontos;
        int largura;
    };
    const arquivo arquivos[] = {
        {"one route at the bound", tcpClient::kMaxPontosRota, int(arquivoEscolhido::kBytesLinhaKml)},
        {"the limit in short lines (past the bound)", INT_MAX, 26},
    };
    std::printf("KML route import, file at the kind's limit (%lld bytes); peak memory added\n",
                qint64(arquivoEscolhido::de(arquivoEscolhido::tipo::rotaKml).maximo));
    for (const arquivo& a : arquivos) {
        const QString caminho = pasta.filePath(QStringLiteral("rota.kml"));
        {
            QFile f(caminho);
            f.open(QIODevice::WriteOnly);
            const QByteArray k = arquivoKml(a.pontos, a.largura);
            f.write(k);
            std::printf("  %s: %d bytes\n", a.nome, k.size());
        }
        std::fflush(stdout);
        const pid_t filho = fork();
        if (filho == 0) {
            caso(argc, argv, a.nome, caminho);
            std::_Exit(0);
        }
        int estado = 0;
        waitpid(filho, &estado, 0);
    }
    return 0;
}
