// The real executables: their options, texts on standard error and exit codes.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "ambienteteste.h"
#include "simfrota.h"
#include "ui/onboard/enderecosroteamento.h"

class TestPrograma : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

    struct saida {
        int codigo;
        QByteArray erro;
        QByteArray tela;  // standard output
    };
    // A UTF-8 terminal's locale.
    static QProcessEnvironment terminalUtf8()
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return ambiente;
    }
    // A plain terminal: no display and no platform named.
    static QProcessEnvironment semTela(QProcessEnvironment ambiente = terminalUtf8())
    {
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QLatin1String(v));
        return ambiente;
    }
    saida rodar(const QStringList& args, const QString& programa = ambienteTeste::executavel(),
                const QProcessEnvironment& ambiente = terminalUtf8())
    {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start(programa, args);
        if (!p.waitForFinished(kEspera)) {
            p.kill();
            p.waitForFinished(kEspera);
            return {-100, QByteArray(), QByteArray()};
        }
        return {p.exitCode(), p.readAllStandardError(), p.readAllStandardOutput()};
    }

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // The texts in the terminal's encoding (UTF-8 here: Latin-1 bytes showed as "?"), and no
    // debug line on standard output without "-d".
    void versaoNaCodificacaoDoTerminal()
    {
        const QByteArray esperado = QStringLiteral("nelvi versão 4.32.0\n").toUtf8();
        for (const QStringList& args : {QStringList{"-v"}, QStringList{"--version"},
                                        QStringList{"--versao"}, QStringList{"-v", "-h"}}) {
            const saida s = rodar(args);
            QCOMPARE(s.codigo, 0);
            QCOMPARE(s.erro, esperado);
            QCOMPARE(s.tela, QByteArray());
        }
    }

    // Every spelling of an option is listed; the soft hyphen the text keeps for laid-out
    // texts, which a terminal would show, is left out.
    void ajuda()
    {
        const saida s = rodar({"-h"});
        QCOMPARE(s.codigo, 0);
        QVERIFY(s.erro.startsWith(
            QStringLiteral(" -h, --help\tExibe a ajuda\n -v, --versao,\n     --version\tExibe a versão\n").toUtf8()));
        QVERIFY(s.erro.contains(QStringLiteral("\t(1): Entrada e saída dos métodos e funções\n").toUtf8()));
        QVERIFY(!s.erro.contains(QStringLiteral("\u00AD").toUtf8()));
        QVERIFY(s.erro.endsWith("\t(64): Escrever na tela\n\n"));
        QCOMPARE(s.tela, QByteArray());
    }

    // Help and version answer in a plain terminal, with no display to connect to.
    void ajudaEVersaoSemTela()
    {
        const saida v = rodar({"-v"}, ambienteTeste::executavel(), semTela());
        QCOMPARE(v.codigo, 0);
        QCOMPARE(v.erro, QStringLiteral("nelvi versão 4.32.0\n").toUtf8());
        const saida h = rodar({"--help"}, ambienteTeste::executavel(), semTela());
        QCOMPARE(h.codigo, 0);
        QVERIFY(h.erro.startsWith(QStringLiteral(" -h, --help\tExibe a ajuda\n").toUtf8()));
    }

    // Under a Latin-1 locale the texts come in Latin-1, still without the soft hyphen. The
    // locale is made for the test from the system's definition of pt_BR.
    void textosNumTerminalLatin1()
    {
        const QString locais = m_tmp.filePath(QStringLiteral("locales"));
        QDir().mkpath(locais);
        QProcess gerar;
        gerar.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"),
                                                   QStringLiteral("ISO-8859-1"), locais + QStringLiteral("/pt_BR.ISO-8859-1")});
        if (!gerar.waitForFinished(kEspera) || !QFileInfo::exists(locais + QStringLiteral("/pt_BR.ISO-8859-1")))
            QSKIP("no localedef or no pt_BR locale definition (Debian package locales)");
        QProcessEnvironment latin1 = semTela();
        latin1.insert(QStringLiteral("LOCPATH"), locais);
        latin1.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.ISO-8859-1"));
        const saida v = rodar({"-v"}, ambienteTeste::executavel(), latin1);
        QCOMPARE(v.codigo, 0);
        QCOMPARE(v.erro, QByteArray("nelvi vers\xe3o 4.32.0\n"));
        const saida h = rodar({"-h"}, ambienteTeste::executavel(), latin1);
        QVERIFY(h.erro.contains("\t(1): Entrada e sa\xed" "da dos m\xe9todos e fun\xe7\xf5" "es\n"));
    }

    // A port that is none is refused at once, with the reason, never taken as port 0.
    void portaInvalida_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("valor");
        QTest::newRow("texto") << QStringList{"-p", "abc"} << "abc";
        QTest::newRow("zero") << QStringList{"-p", "0"} << "0";
        QTest::newRow("acima") << QStringList{"--porta", "65536"} << "65536";
        QTest::newRow("negativa") << QStringList{"-p", "-1"} << "-1";
        QTest::newRow("sozinho") << QStringList{"-p"} << "";
    }
    void portaInvalida()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, valor);
        const saida s = rodar(args);
        QCOMPARE(s.codigo, 1);
        QCOMPARE(QString::fromUtf8(s.erro), QStringLiteral("Porta inválida: \"%1\" (aceita de 1 a 65535).\n").arg(valor));
    }

    // The simulator refuses a rule or a family it does not know before it listens (a script
    // waiting for "listening" would otherwise take it as up), and its help names each family once.
    void simuladorRecusaOpcoes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("erro");
        QTest::newRow("atraso texto") << QStringList{"--delay", "abc"} << "invalid --delay entry \"abc\"";
        QTest::newRow("atraso sem ms") << QStringList{"--delay", "280"} << "invalid --delay entry \"280\"";
        QTest::newRow("atraso demais") << QStringList{"--delay", "280:5:6"} << "invalid --delay entry";
        QTest::newRow("recusa") << QStringList{"--refuse", "x"} << "invalid --refuse entry \"x\"";
        QTest::newRow("familia") << QStringList{"--families", "MTC,Foo"} << "unknown family \"Foo\"";
        QTest::newRow("taxa") << QStringList{"--rate", "-1"} << "invalid --rate";
    }
    void simuladorRecusaOpcoes()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, erro);
        const saida s = rodar(QStringList{"--port", "0"} + args, ambienteTeste::simulador());
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.erro.contains(erro.toUtf8()), s.erro.constData());
        QVERIFY2(!s.tela.contains("listening"), s.tela.constData());
    }
    void ajudaDoSimulador()
    {
        const saida s = rodar({"--help"}, ambienteTeste::simulador());
        QCOMPARE(s.codigo, 0);
        const QString ajuda = QString::fromUtf8(s.tela).simplified();
        const QStringList familias = simFrota::nomesFamilias();
        QVERIFY(familias.size() > 1);
        QCOMPARE(familias.size(), QSet<QString>(familias.cbegin(), familias.cend()).size());
        for (const QString& f : familias)
            QVERIFY2(ajuda.count(QRegularExpression(QStringLiteral("[ :,]%1[,.]").arg(QRegularExpression::escape(f)))) == 1,
                     qPrintable(f + QStringLiteral(" in ") + ajuda));
    }

    // Moved to another port, the simulator's routing responder goes one port above it, where
    // the client's drawing window looks for it when no address is saved.
    void roteamentoAoLadoDoServico()
    {
        quint16 porta = 0;
        for (int i = 0; i < 50 && porta == 0; ++i) {
            QTcpServer servico, rotas;
            if (servico.listen(QHostAddress::LocalHost, 0) && servico.serverPort() < 65535
                && rotas.listen(QHostAddress::LocalHost, servico.serverPort() + 1))
                porta = servico.serverPort();
        }
        QVERIFY(porta != 0);
        QProcess sim;
        sim.start(ambienteTeste::simulador(), {QStringLiteral("--port"), QString::number(porta)});
        QByteArray saidaSim;
        const QByteArray linha = "routing service on ";
        QVERIFY(QTest::qWaitFor([&] {
            saidaSim += sim.readAllStandardOutput();
            return saidaSim.contains(linha) && saidaSim.indexOf('\n', saidaSim.indexOf(linha)) > 0;
        }, kEspera));
        sim.terminate();
        QVERIFY(sim.waitForFinished(kEspera));
        const int inicio = saidaSim.indexOf(linha) + linha.size();
        const QUrl anunciado(QString::fromUtf8(saidaSim.mid(inicio, saidaSim.indexOf('\n', inicio) - inicio)));
        QCOMPARE(anunciado.port(), porta + 1);
        QCOMPARE(enderecosRoteamento::servico(0, porta), anunciado);
        QCOMPARE(enderecosRoteamento::pagina(2, porta), anunciado);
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
        QCOMPARE(s.tela, QByteArray());
    }

    // The message, then the file's error number with the file and what went wrong: never a
    // bare number on a line of its own.
    void arquivoInvalido_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("segunda");
        QTest::newRow("missing folder") << QStringList{"-a", "/nao/existe/pasta/x.log"}
                                        << "Erro 5 ao abrir \"/nao/existe/pasta/x.log\": No such file or directory";
        QTest::newRow("no name") << QStringList{"-a"} << "Erro 5 ao abrir \"\": nenhum nome de arquivo";
    }
    void arquivoInvalido()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, segunda);
        QProcessEnvironment ambiente = terminalUtf8();
        ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));  // the system's reason in English
        const saida s = rodar(args, ambienteTeste::executavel(), ambiente);
        QCOMPARE(s.codigo, 1);
        QCOMPARE(QString::fromUtf8(s.erro), QStringLiteral("Arquivo inválido.\n") + segunda + QLatin1Char('\n'));
    }

    void rodaComNivelEArquivo()
    {
        // -d 257 keeps level 1 (no screen output); with 33 the log file gets its first lines.
        const QString log = m_tmp.filePath("nelvi.log");
        QProcess p;
        p.start(ambienteTeste::executavel(), {"-d", "289", "-a", log});  // 289 % 256 = 33
        QVERIFY(p.waitForStarted(kEspera));
        const QByteArray inicio = QString::fromUtf8(
            "In\u00ed\u00adcio do debug.\n\nsrc/base/sdebug\n"
            "(0114) SDebug::operator <<                 |  iniciaDebug( )\n").toUtf8();
        // The lines reach the file one write at a time: wait for all of them, not the first.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(log).size() >= inicio.size(), kEspera);
        QVERIFY(p.state() == QProcess::Running);
        p.kill();
        QVERIFY(p.waitForFinished(kEspera));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(inicio));
    }
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"
