// The real executable: its options, texts on standard error and exit codes.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ambienteteste.h"

class TestPrograma : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

    struct saida {
        int codigo;
        QByteArray erro;
    };
    saida rodar(const QStringList& args)
    {
        QProcess p;
        p.start(ambienteTeste::executavel(), args);
        if (!p.waitForFinished(kEspera)) {
            p.kill();
            p.waitForFinished();
            return {-100, QByteArray()};
        }
        return {p.exitCode(), p.readAllStandardError()};
    }

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void versaoEmLatin1()
    {
        const QByteArray esperado("nelvi vers\xe3o 4.32.0\n");
        for (const QStringList& args : {QStringList{"-v"}, QStringList{"--version"},
                                        QStringList{"--versao"}, QStringList{"-v", "-h"}}) {
            const saida s = rodar(args);
            QCOMPARE(s.codigo, 0);
            QCOMPARE(s.erro, esperado);
        }
    }

    void ajuda()
    {
        const saida s = rodar({"-h"});
        QCOMPARE(s.codigo, 0);
        QVERIFY(s.erro.startsWith(" -h, --help\tExibe a ajuda\n -v, --versao\tExibe a vers\xe3o\n"));
        QVERIFY(s.erro.contains("\t(1): Entrada e sa\xed\xad" "da dos m\xe9todos e fun\xe7\xf5" "es\n"));
        QVERIFY(s.erro.endsWith("\t(64): Escrever na tela\n\n"));
    }

    void debugInvalido_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("0") << QStringList{"-d", "0"};
        QTest::newRow("256") << QStringList{"-d", "256"};
        QTest::newRow("abc") << QStringList{"-d", "abc"};
        QTest::newRow("sozinho") << QStringList{"-d"};
        QTest::newRow("longo") << QStringList{"--debug", "512"};
    }
    void debugInvalido()
    {
        QFETCH(QStringList, args);
        const saida s = rodar(args);
        QCOMPARE(s.codigo, 1);
        QCOMPARE(s.erro, QByteArray("Erro de sintaxe.\n"));
    }

    void arquivoInvalido()
    {
        for (const QStringList& args : {QStringList{"-a", "/nao/existe/pasta/x.log"}, QStringList{"-a"}}) {
            const saida s = rodar(args);
            QCOMPARE(s.codigo, 1);
            const QList<QByteArray> linhas = s.erro.split('\n');
            QCOMPARE(linhas.value(0), QByteArray("Arquivo inv\xe1lido."));
            bool numero = false;
            QVERIFY(linhas.value(1).toInt(&numero) > 0 && numero);
        }
    }

    void rodaComNivelEArquivo()
    {
        // -d 257 keeps level 1 (no screen output); with 33 the log file gets its first lines.
        const QString log = m_tmp.filePath("nelvi.log");
        QProcess p;
        p.start(ambienteTeste::executavel(), {"-d", "289", "-a", log});  // 289 % 256 = 33
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile(log).size() > 0, kEspera);
        QVERIFY(p.state() == QProcess::Running);
        p.kill();
        p.waitForFinished();
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(QString::fromUtf8(
            "In\u00ed\u00adcio do debug.\n\nsrc/base/sdebug\n"
            "(0114) SDebug::operator <<                 |  iniciaDebug( )\n").toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"
