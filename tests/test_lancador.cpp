// How the client starts outside programs (platform/lancador, platform/areatrabalho): real
// processes, started without a shell and without copying the client, what they say back, and
// the desktop's program for a file run from its desktop entry.
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktopteste.h"
#include "platform/areatrabalho.h"
#include "platform/associacoesmime.h"
#include "platform/lancador.h"
#include "platform/motorweb.h"

namespace {

struct desfecho {
    QList<lancador::inicio> inicios;
    QList<lancador::fim> fins;
};

// Starts `p` and records what it says, in order.
void iniciar(const lancador::pedido& p, QObject* contexto, desfecho* d)
{
    lancador::iniciar(
        p, contexto, [d](const lancador::inicio& i) { d->inicios << i; },
        [d](const lancador::fim& f) {
            QVERIFY2(d->inicios.size() == 1, "the end came before the start");
            d->fins << f;
        });
}

long faltasDePagina()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

}  // namespace

class TestLancador : public QObject
{
    Q_OBJECT

private slots:
    // The arguments reach the program as given, each whole: nothing a shell would read in
    // them (blanks, quotes, $, ;, globs, an empty one) changes them.
    void argumentosComoDados()
    {
        const QStringList argumentos{QStringLiteral("a b"),        QStringLiteral("$HOME"),
                                     QStringLiteral("`id`"),       QStringLiteral("x; echo injetado"),
                                     QStringLiteral("*"),          QStringLiteral("'simples' \"duplas\""),
                                     QString(),                    QStringLiteral("ação\tàs")};
        lancador::pedido p;
        p.programa = QStringLiteral("printf");
        p.argumentos = QStringList{QStringLiteral("%s\\0")} + argumentos;
        p.modo = lancador::saida::capturada;
        QObject contexto;
        desfecho d;
        iniciar(p, &contexto, &d);
        QTRY_COMPARE(d.fins.size(), 1);
        QVERIFY(d.inicios[0].iniciou);
        QVERIFY(d.inicios[0].pid > 0);
        QVERIFY(d.fins[0].ok());
        QList<QByteArray> lidos = d.fins[0].saida.split('\0');
        QCOMPARE(lidos.takeLast(), QByteArray());
        QStringList recebidos;
        for (const QByteArray& b : lidos)
            recebidos << QString::fromLocal8Bit(b);
        QCOMPARE(recebidos, argumentos);
        QCOMPARE(lancador::emExecucao(), 0);
    }

    // How it ended is told: its exit status, or the signal that ended it; standard error is
    // kept only when asked for.
    void comoTerminou_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("normal");
        QTest::addColumn<int>("valor");  // exit status or signal
        QTest::addColumn<QByteArray>("saida");
        QTest::newRow("exit 0") << "echo fora; echo erro >&2" << int(lancador::saida::capturada) << true << 0
                                << QByteArray("fora\n");
        QTest::newRow("exit 7, with errors") << "echo erro >&2; exit 7" << int(lancador::saida::comErros) << true << 7
                                             << QByteArray("erro\n");
        QTest::newRow("killed") << "kill -TERM $$" << int(lancador::saida::capturada) << false << int(SIGTERM)
                                << QByteArray();
    }
    void comoTerminou()
    {
        QFETCH(QString, script);
        QFETCH(int, modo);
        QFETCH(bool, normal);
        QFETCH(int, valor);
        QFETCH(QByteArray, saida);
        lancador::pedido p;
        p.programa = QStringLiteral("/bin/sh");
        p.argumentos = QStringList{QStringLiteral("-c"), script};
        p.modo = lancador::saida(modo);
        QObject contexto;
        desfecho d;
        iniciar(p, &contexto, &d);
        QTRY_COMPARE(d.fins.size(), 1);
        QCOMPARE(d.fins[0].normal, normal);
        QCOMPARE(normal ? d.fins[0].codigo : d.fins[0].sinal, valor);
        QCOMPARE(d.fins[0].saida, saida);
    }

    // A program that is not there, or cannot be run, is said at once, with the reason;
    // nothing is started and no end follows.
    void programaQueNaoInicia_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<int>("erro");
        QTest::newRow("not in PATH") << "programa-que-nao-existe-nelvi" << ENOENT;
        QTest::newRow("no such path") << "/nao/existe/abridor" << ENOENT;
        QTest::newRow("not executable") << "/dev/null" << EACCES;
    }
    void programaQueNaoInicia()
    {
        QFETCH(QString, programa);
        QFETCH(int, erro);
        lancador::pedido p;
        p.programa = programa;
        QObject contexto;
        desfecho d;
        iniciar(p, &contexto, &d);
        QTRY_COMPARE(d.inicios.size(), 1);
        QVERIFY(!d.inicios[0].iniciou);
        QCOMPARE(d.inicios[0].erro, erro);
        QVERIFY(!d.inicios[0].texto().isEmpty());
        QCOMPARE(lancador::emExecucao(), 0);
        QVERIFY(d.fins.isEmpty());
    }

    // Nothing of the client is copied for the program: while it runs, the client writes to
    // its own memory without a single copy-on-write fault per page. What is measured is the
    // page faults of this process writing 64 MiB (in 4 KiB pages) while the child lives; the
    // same measure after a plain fork shows one fault a page, which is what a forking start
    // made the client pay (its map and grid stalled for seconds at fleet scale).
    void nadaCopiado()
    {
        constexpr size_t kBytes = 64u << 20;
        constexpr long kPaginas = long(kBytes / 4096);
        auto* memoria = static_cast<char*>(mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        QVERIFY(memoria != MAP_FAILED);
        madvise(memoria, kBytes, MADV_NOHUGEPAGE);
        const auto escrever = [&](char valor) {
            const long antes = faltasDePagina();
            for (size_t i = 0; i < kBytes; i += 4096)
                memoria[i] = valor;
            return faltasDePagina() - antes;
        };
        escrever(1);  // every page is ours now

        // The measure sees a fork's copy.
        const pid_t filho = fork();
        if (filho == 0) {
            pause();
            _exit(0);
        }
        QVERIFY(filho > 0);
        const long comFork = escrever(2);
        kill(filho, SIGKILL);
        waitpid(filho, nullptr, 0);
        escrever(3);

        lancador::pedido p;
        p.programa = QStringLiteral("sleep");
        p.argumentos = QStringList{QStringLiteral("600")};
        QObject contexto;
        desfecho d;
        iniciar(p, &contexto, &d);
        QTRY_COMPARE(d.inicios.size(), 1);
        QVERIFY(d.inicios[0].iniciou);
        const long comLancador = escrever(4);
        QVERIFY(lancador::encerrar(d.inicios[0].pid));
        QTRY_COMPARE(d.fins.size(), 1);
        QCOMPARE(d.fins[0].sinal, SIGKILL);
        munmap(memoria, kBytes);
        qInfo("page faults writing %ld pages: %ld after a fork, %ld with the program started here", kPaginas, comFork,
              comLancador);
        QVERIFY2(comFork >= kPaginas * 9 / 10, "the measure does not see a fork's copy here");
        QVERIFY2(comLancador < kPaginas / 20, "the client's pages were copied for the program");
    }

    // The web engine's switches: what the environment gave is kept, the proxy's replaces a
    // switch of the same name, the sandbox goes off for root only, and nothing comes twice.
    void switchesDoMotor_data()
    {
        QTest::addColumn<QByteArray>("ambiente");
        QTest::addColumn<QByteArray>("proxy");
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("switches");
        QTest::newRow("nothing, a user") << QByteArray() << QByteArray() << false << QByteArray();
        QTest::newRow("nothing, root") << QByteArray() << QByteArray() << true << QByteArray("--no-sandbox");
        QTest::newRow("the proxy, root") << QByteArray() << QByteArray("--proxy-server=p:3128") << true
                                         << QByteArray("--proxy-server=p:3128 --no-sandbox");
        QTest::newRow("the environment's kept") << QByteArray("  --disable-gpu   --lang=pt ") << QByteArray() << false
                                                << QByteArray("--disable-gpu --lang=pt");
        QTest::newRow("the proxy replaces the environment's")
            << QByteArray("--proxy-server=velho:1 --disable-gpu") << QByteArray("--proxy-server=novo:2") << false
            << QByteArray("--disable-gpu --proxy-server=novo:2");
        QTest::newRow("already off, root") << QByteArray("--no-sandbox") << QByteArray() << true
                                           << QByteArray("--no-sandbox");
    }
    void switchesDoMotor()
    {
        QFETCH(QByteArray, ambiente);
        QFETCH(QByteArray, proxy);
        QFETCH(bool, root);
        QFETCH(QByteArray, switches);
        QCOMPARE(motorWeb::switches(ambiente, proxy, root), switches);
    }

    // The command of a desktop entry: its Exec line as desktop entries quote it, the file in
    // its field (after the rest when it has none), and nothing a shell would read.
    void linhaExec_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("comando");
        const QString a = QStringLiteral("/tmp/a b/$x;`id`.kml");
        QTest::newRow("the file's field") << "globo %f" << QStringList{"globo", a};
        QTest::newRow("an address's field, in an argument") << "globo --abrir=%u" << QStringList{"globo", "--abrir=" + a};
        QTest::newRow("no field: the file last") << "globo -n" << QStringList{"globo", "-n", a};
        QTest::newRow("a quoted path") << "\"/opt/Google Earth/globo\" %F"
                                       << QStringList{"/opt/Google Earth/globo", a};
        QTest::newRow("escapes inside quotes") << "globo \"x \\\\\"y\\\\\" \\\\$z\" %U"
                                               << QStringList{"globo", "x \"y\" $z", a};
        QTest::newRow("icon, name, entry; old fields dropped")
            << "globo %i %c %k %d %m %f" << QStringList{"globo", "--icon", "globo-icone", "Globo", "/e/globo.desktop", a};
        QTest::newRow("a percent sign") << "globo 100%% %f" << QStringList{"globo", "100%", a};
        QTest::newRow("a quote left open") << "globo \"%f" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void linhaExec()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, comando);
        QCOMPARE(associacoesMime::comandoExec(exec, QStringLiteral("/tmp/a b/$x;`id`.kml"), QStringLiteral("globo-icone"),
                                              QStringLiteral("Globo"), QStringLiteral("/e/globo.desktop")),
                 comando);
    }

    // A file opened by the desktop's program for its type: that program's own command runs
    // with the file, and how it ends says how the opening went, at once: a program that fails
    // is said as it fails (xdg-open would go on trying every browser it knows, for up to a
    // minute), one still running at the bound has the file.
    void programaDoArquivo_data()
    {
        QTest::addColumn<QString>("corpo");  // the opener's script; empty: no program for .kml
        QTest::addColumn<int>("esperado");
        QTest::newRow("opens and ends") << "exit 0" << int(areaTrabalho::abertura::aberta);
        QTest::newRow("fails") << "exit 3" << int(areaTrabalho::abertura::falhou);
        QTest::newRow("still running at the bound") << "while [ ! -f \"$(dirname \"$1\")/solta\" ]; do sleep 0.05; done"
                                                    << int(areaTrabalho::abertura::aberta);
        QTest::newRow("no program for the type") << QString() << int(areaTrabalho::abertura::semPrograma);
        QTest::newRow("its program is not installed") << "-" << int(areaTrabalho::abertura::falhou);
    }
    void programaDoArquivo()
    {
        QFETCH(QString, corpo);
        QFETCH(int, esperado);
        desktopDeTeste desktop;
        const QString abridor = desktop.caminho(QStringLiteral("abridor"));
        const QString recebido = desktop.caminho(QStringLiteral("recebido"));
        if (corpo == QLatin1String("-"))
            QVERIFY(desktop.programaKml(QStringLiteral("/nao/existe/globo %f")));
        else if (!corpo.isEmpty())
            QVERIFY(escreverPrograma(abridor, QStringLiteral("printf '%s' \"$1\" > '%1'\n%2\n").arg(recebido, corpo))
                    && desktop.programaKml(QStringLiteral("\"%1\" %f").arg(abridor)));
        QDir().mkpath(desktop.caminho(QStringLiteral("a b")));
        const QString arquivo = desktop.caminho(QStringLiteral("a b/posicao_veiculos.kml"));
        areaTrabalho area;
        area.setEsperaAbridorMs(corpo.startsWith(QLatin1String("while")) ? 300 : kEspera);
        QObject contexto;
        QList<int> fins;
        area.abrir(QUrl::fromLocalFile(arquivo), &contexto, [&](areaTrabalho::abertura a) { fins << int(a); });
        QTRY_COMPARE(fins.size(), 1);
        QCOMPARE(fins[0], esperado);
        if (!corpo.isEmpty() && corpo != QLatin1String("-")) {
            QFile f(recebido);
            QTRY_VERIFY(f.exists() && f.size() > 0);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLocal8Bit(f.readAll()), arquivo);
        }
        QFile(desktop.caminho(QStringLiteral("a b/solta"))).open(QIODevice::WriteOnly);
        QTRY_COMPARE(lancador::emExecucao(), 0);
        QCOMPARE(fins.size(), 1);
    }
};

QTEST_MAIN(TestLancador)
#include "test_lancador.moc"
