// The client core: logger, session hub, tickets, languages, host text and the restart loop.
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <QWidget>
#include <ctime>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/carregadortraducao.h"
#include "core/cliconf.h"
#include "core/infosistema.h"
#include "core/programa.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "base/turnoseguinte.h"
#include "platform/configuracoes.h"
#include "platform/fusoprocesso.h"
#include "support/contadorturnos.h"

// Exercises the program's core pieces without a main window or a server: each private slot is a
// test that Qt Test runs in declaration order, and a slot ending in _data fills the table its
// namesake is run against, row by row. Most tests build their own hub or logger, act on it and
// read the result back through getters, signals or the written log. What they share is
// process-wide: the temporary directory, the stored settings, the installed translations and the
// TZ variable. A test that changes one of these either uses a name of its own, puts the old value
// back, or leaves it for the tests after it.
class TestCore : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    // A file that cannot be opened reads as an empty string, so a missing log fails the comparison
    // that expects text instead of stopping the run.
    QString lerArquivo(const QString& nome)
    {
        QFile f(nome);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private slots:
    // Qt Test calls this once, before the first test, so the environment is ready before any hub
    // or settings object exists.
    void initTestCase() { ambienteTeste::preparar(); }

    void logArquivoNivel33()
    {
        const QString nome = m_tmp.filePath("nivel33.log");
        SDebug d;
        // 33 is 32 + 1: bit 5 sends the log to a file, bit 0 lets entry and exit lines through.
        // The name goes in with spaces around it, yet the file is looked up without them, so the
        // logger has to trim it.
        d.iniciaDebug(33, QStringLiteral("  ") + nome + QStringLiteral(" "));
        // The opening line carries no source header. After it the source path appears once, and
        // each line below has a four-digit line number and the function name padded to a fixed
        // column.
        const QString esperado = QString::fromUtf8("In\u00ed\u00adcio do debug.\n")
            + "\nsrc/base/sdebug\n"
              "(0114) SDebug::operator <<                 |  iniciaDebug( )\n"
              "(0114) SDebug::operator <<                 |  Debug bit  0(1)  ativo: Entrada e sa"
            + QString::fromUtf8("\u00ed\u00adda dos m\u00e9todos e fun\u00e7\u00f5es\n")
            + "(0114) SDebug::operator <<                 |  Debug bit 5(32)  ativo: Escrever em arquivo\n";
        QCOMPARE(lerArquivo(nome), esperado);
    }

    void logFiltraNivelDoArquivo()
    {
        const QString nome = m_tmp.filePath("rede.log");
        SDebug d;
        d.iniciaDebug(32 + 16, nome);
        QVERIFY(!lerArquivo(nome).contains(QStringLiteral("Início")));
        // The logger's own setup lines are written at this level too, which proves that the file
        // was opened.
        QVERIFY(lerArquivo(nome).contains(QStringLiteral("iniciaDebug( )")));
        SDebug::log(d, "src/net/x", "tcpClient::f", 7, LOG_ES, "entrada");
        // Five digits outgrow the four-digit zero padding and must come out whole, as (12345).
        SDebug::log(d, "src/net/x", "tcpClient::f", 12345, LOG_REDE, "rede %d", 5);
        // The text already ends in a line break; the expected tail has no blank line after it, so
        // a second one must not be added.
        SDebug::log(d, "src/net/x", "abc", 8, LOG_REDE, "de novo\n");
        // A name of 40 characters is wider than the column: it pushes the bar to the right and is
        // not cut.
        SDebug::log(d, "src/net/y", std::string(40, 'f').c_str(), 9, LOG_REDE, "outro");
        // Going back to an earlier source file prints its header again, because the header follows
        // each change of file, not the first sight of one.
        SDebug::log(d, "src/net/x", "abc", 10, LOG_REDE, "volta");
        const QString texto = lerArquivo(nome);
        QVERIFY(!texto.contains("entrada"));
        // the filtered entry line still counts as the last file logged
        const QString fim = "em arquivo\n(12345) tcpClient::f                        | rede 5\n"
                            "(0008) abc                                 | de novo\n"
                            "\nsrc/net/y\n(0009) " + QString(40, 'f') + " | outro\n"
                            "\nsrc/net/x\n(0010) abc                                 | volta\n";
        // Only the tail is compared. It begins inside the last setup line, so an extra line or
        // header between that and the first network line would break the match.
        QCOMPARE(texto.right(fim.size()), fim);
    }

    // The program's texts (UTF-8) and the values put into them, Latin-1 or UTF-8, all read
    // as written; a byte that is no UTF-8 sequence is Latin-1.
    void logComAcentos()
    {
        const QString nome = m_tmp.filePath("acentos.log");
        SDebug d;
        d.iniciaDebug(32 + 16, nome);
        SDebug::log(d, "src/net/x", "leitorLista::recusar", 1, LOG_REDE, " parâmetro %d com largura que o campo não admite", 3);
        // The same words go in once as Latin-1 and once as UTF-8, in one call: the encoding has to
        // be worked out per value, not per line.
        SDebug::log(d, "src/net/x", "f", 2, LOG_REDE, " %s e %s", QStringLiteral("Ação São").toLatin1().constData(),
                    QStringLiteral("Ação São").toUtf8().constData());
        // C3 would open a two-byte sequence, but 28 is "(" and cannot continue it, so C3 alone
        // becomes "Ã". Each E9 likewise becomes "é", while F0 9F 98 80 is a whole sequence and
        // becomes U+1F600.
        SDebug::log(d, "src/net/x", "f", 3, LOG_REDE, " %s", "\xC3\x28 \xE9t\xE9 \xF0\x9F\x98\x80");
        const QStringList linhas = lerArquivo(nome).split(QLatin1Char('\n'));
        QVERIFY(linhas.contains(QStringLiteral("(0001) leitorLista::recusar                | "
                                               " parâmetro 3 com largura que o campo não admite")));
        QVERIFY(linhas.contains(QStringLiteral("(0002) f                                   |  Ação São e Ação São")));
        QVERIFY(linhas.contains(QStringLiteral("(0003) f                                   |  Ã( été ") + QString::fromUcs4(U"\U0001F600", 1)));
    }

    void logDesligadoNaoEscreve()
    {
        const QString nome = m_tmp.filePath("zero.log");
        SDebug d;
        d.iniciaDebug(32, QString());  // file bit without a name: no file
        SDebug::log(d, "src/a", "f", 1, LOG_ES, "x");
        QVERIFY(!QFile::exists(nome));
        d.iniciaDebug(0, nome);
        // The mask has all eight low bits set, yet level 0 shares none with it; a file name alone
        // does not open a log.
        SDebug::log(d, "src/a", "f", 1, 0xFF, "x");
        QVERIFY(!QFile::exists(nome));
    }

    void nomesDoLog()
    {
        // The build's source directory and the extension are both dropped, which leaves the short
        // path the log headers show.
        QCOMPARE(SDebug::arquivoFonte(NELVI_SOURCE_DIR "src/core/cliconf.cpp"), QByteArray("src/core/cliconf"));
        QCOMPARE(SDebug::funcaoQualificada("uint16_t cliConf::novoComando(int32_t, QVariant, QObject*)"),
                 QByteArray("cliConf::novoComando"));
        // The return type holds a space, a comma and a "::" of its own, so cutting at the first of
        // any of these would give the wrong name.
        QCOMPARE(SDebug::funcaoQualificada("QList<std::pair<int, int> > dados::ler(int)"), QByteArray("dados::ler"));
        QCOMPARE(SDebug::funcaoQualificada("const QString& a::b() const"), QByteArray("a::b"));
    }

    void valoresIniciaisDoHub()
    {
        cliConf c;
        QCOMPARE(c.getPorta(), uint16_t(8515));
        QCOMPARE(c.getServidor(), QStringLiteral("localhost"));
        QCOMPARE(c.getOrdemFiltro(), 1u);
        QVERIFY(c.getCarregarOcorrencias());
        QVERIFY(c.getVideoNaGrade());
        QVERIFY(c.fusoHorarioSistema.ativo);
        QVERIFY(!c.getKeepAlive() && !c.getLoginAdministrador() && !c.getProxyHabilitado());
        QVERIFY(!c.getOcorrenciasCarregadas() && !c.getSomOcorrenciasLiberado() && !c.isGerenciadora());
        QVERIFY(!c.getTimeZone().isValid());
        c.setNaoCarregarOcorrencias(true);
        QVERIFY(!c.getCarregarOcorrencias());
        // The value is wider than the field: only the low 32 bits stay, so 0x123456789 is kept as
        // 0x23456789.
        c.setClasseLocal(0x1'2345'6789ull);
        QCOMPARE(c.classe_local, int32_t(0x2345'6789));
    }

    void portaComoTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("porta");
        QTest::newRow("9000") << "9000" << 9000;
        // Above 65535 the port becomes 0. Plain truncation to 16 bits would give 4464, a port that
        // looks valid.
        QTest::newRow("70000") << "70000" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("vazio") << "" << 0;
        // Truncated, -1 would turn into 65535; it has to be refused as 0 like any text that is no
        // port.
        QTest::newRow("-1") << "-1" << 0;
    }
    void portaComoTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, porta);
        cliConf c;
        c.setPorta(texto);
        QCOMPARE(int(c.getPorta()), porta);
    }

    // A ticket is the number under which the hub keeps a command, its data and who asked. Numbers
    // run from 0 to 65534, then start over.
    void ticketsDaVoltaCompleta()
    {
        cliConf c;
        QObject janela;
        QCOMPARE(c.novoComando(10, QVariant(), &janela), uint16_t(0));
        QCOMPARE(c.novoComando(11, 5, nullptr), uint16_t(1));
        stComando r = c.getComando(0);
        QCOMPARE(r.comando, 10);
        QCOMPARE(r.solicitante, &janela);
        QCOMPARE(c.getComando(1).dados.toInt(), 5);
        // A ticket not handed out yet gives an empty record, not an error: command 0, no
        // requester, invalid data.
        r = c.getComando(700);
        QCOMPARE(r.comando, 0);
        QVERIFY(r.solicitante == nullptr && !r.dados.isValid());
        // Two tickets are out already, so starting at 2 makes each command equal to its ticket and
        // fills the lap to 65535 entries.
        for (int i = 2; i < 65535; ++i)
            c.novoComando(i, QVariant(), nullptr);
        QCOMPARE(c.quantidadeComandos(), 65535);
        QCOMPARE(c.getComando(65534).comando, 65534);
        QCOMPARE(c.novoComando(99, QVariant(), &janela), uint16_t(0));  // the wrap
        // Starting over empties the whole table: ticket 5 held command 5 a moment ago and now
        // reads as never issued.
        QCOMPARE(c.getComando(5).comando, 0);
        QCOMPARE(c.getComando(0).comando, 99);
    }

    void somenteOSolicitanteAge()
    {
        cliConf c;
        QObject a, b;
        const uint16_t t = c.novoComando(3, QVariant(), &b);
        int agiram = 0;
        // Plays an answer that reaches both windows: each compares the ticket's requester with
        // itself, and just the one that asked may act.
        for (QObject* janela : {&a, &b})
            if (c.getComando(t).solicitante == janela)
                ++agiram;
        QCOMPARE(agiram, 1);
    }

    void sinaisQueOHubRepassa()
    {
        cliConf c;
        QSignalSpy inibidos(&c, &cliConf::sigGetDispositivosInibidos);
        QSignalSpy grupos(&c, &cliConf::carregarGrupoVeiculos);
        c.solicitarDispositivosInibidos(77);
        c.solicitarGrupoVeiculos(this);
        // The hub names itself as the requester in this signal, with the vehicle number passed on
        // as it came.
        QCOMPARE(inibidos.at(0).at(0).value<QObject*>(), &c);
        QCOMPARE(inibidos.at(0).at(1).value<uint32_t>(), 77u);
        QCOMPARE(grupos.at(0).at(1).value<uint64_t>(), 1ull);
    }

    // The last camera image of a vehicle: replaced, never doubled, and gone with the session.
    void imagensDosVeiculos()
    {
        cliConf conf;
        conf.iniciarBd();
        // The two pictures differ in size, so the size alone tells which one comes back.
        QPixmap primeira(4, 4), segunda(8, 8);
        primeira.fill(Qt::red);
        segunda.fill(Qt::blue);
        conf.setVeiImagem(10, primeira, QStringLiteral("15/01/2024 10:00:00"));
        conf.setVeiImagem(10, segunda, QStringLiteral("15/01/2024 11:00:00"));
        QCOMPARE(conf.getVeiImagem(10).size(), QSize(8, 8));
        QCOMPARE(conf.getVeiImagemData(10), QStringLiteral("15/01/2024 11:00:00"));
        QVERIFY(conf.getVeiImagem(11).isNull());
        QVERIFY(conf.getVeiImagemData(11).isEmpty());
        conf.finalizarBd();  // logoff
        // After the logoff the getters answer as they do for a vehicle that never had an image: a
        // null picture and an empty date.
        QVERIFY(conf.getVeiImagem(10).isNull());
        QVERIFY(conf.getVeiImagemData(10).isEmpty());
    }

    void normalizarLocale_data()
    {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("para");
        QTest::newRow("en_US") << "en_US" << "en_GB";
        QTest::newRow("es_MX") << "es_MX" << "es_AR";
        // A language with no translation of its own falls back to pt_BR, and pt_PT goes there too.
        QTest::newRow("fr_FR") << "fr_FR" << "pt_BR";
        QTest::newRow("pt_PT") << "pt_PT" << "pt_BR";
    }
    void normalizarLocale()
    {
        QFETCH(QString, de);
        QFETCH(QString, para);
        QCOMPARE(CarregadorTraducao::normalizarLocale(QLocale(de)).name(), para);
    }

    void traducoesCompiladas()
    {
        CarregadorTraducao c(QStringLiteral(":/translations/"), QStringLiteral("nelvi"), nullptr);
        c.carregarTraducoes(QLocale(QStringLiteral("es_AR")));
        QCOMPARE(QApplication::tr("Erro de sintaxe."), QStringLiteral("Error de sintaxis."));
        c.carregarTraducoes(QLocale(QStringLiteral("en_GB")));
        QCOMPARE(QApplication::tr("Erro de sintaxe."), QStringLiteral("Syntax error."));
        // The texts in the code are Portuguese, so going back to pt_BR must also undo the English
        // loaded just before, or "Syntax error." would remain.
        c.carregarTraducoes(QLocale(QStringLiteral("pt_BR")));
        QCOMPARE(QApplication::tr("Erro de sintaxe."), QStringLiteral("Erro de sintaxe."));
        QCOMPARE(cliConf::traduzir(QStringLiteral("texto que ninguém traduziu")),
                 QStringLiteral("texto que ninguém traduziu"));
    }

    void idiomaEfetivo()
    {
        QCOMPARE(stIdioma(3, "es_AR", "Español").getIdEfetivo(), uint16_t(3));
        // Id 1 resolves to a concrete language that depends on the machine, hence a range from 2
        // to 4 and not one value.
        const uint16_t sistema = stIdioma(1, "", "").getIdEfetivo();
        QVERIFY(sistema >= 2 && sistema <= 4);
        configUsuario::instancia().setTimeZone("America/Sao_Paulo");
        QCOMPARE(configUsuario::instancia().getTimeZone(), QStringLiteral("America/Sao_Paulo"));
    }

    void infoSistemaEmJson()
    {
        const QString t = infoSistemaJson();
        // Checked on the raw text because parsing would hide the key order and the spacing.
        QVERIFY(t.startsWith(QStringLiteral("{\"os_info\":\"")));
        QVERIFY(t.contains(QStringLiteral("\",\"os_arch\":\"")));
        const QJsonObject o = QJsonDocument::fromJson(t.toUtf8()).object();
        QCOMPARE(o.value("os_arch").toString(), QSysInfo::currentCpuArchitecture());
        QCOMPARE(textoJson(QStringLiteral("a\"b\\c\nd\x01")), QStringLiteral("a\\\"b\\\\c\\nd\\u0001"));
        // textoJson gives only the escaped content, so the surrounding quotes have to come from
        // the template.
        const QString com = QStringLiteral("{\"v\":\"%1\"}").arg(textoJson("Linux \"x\" 1"));
        QCOMPARE(QJsonDocument::fromJson(com.toUtf8()).object().value("v").toString(), QStringLiteral("Linux \"x\" 1"));
    }

    void reinicioMantemOHub()
    {
        {
            // The inner block lets go of the settings object before the loop below reads the
            // language.
            auto s = abrirConfiguracoes();
            s->setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("es_AR"));
        }
        cliConf conf;
        conf.setServidor(QStringLiteral("servidor.exemplo"));
        int janelas = 0;
        QList<QString> idiomasVistos;
        // The first run of the loop ends with the restart code and so leads to a second window;
        // the 7 ends the second run and is returned.
        QList<int> codigos{kCodigoReinicio, 7};
        auto criar = [&](cliConf* c, QApplication*) {
            ++janelas;
            idiomasVistos << c->getIdioma();
            c->setIdioma(QStringLiteral("en_GB"));  // as a language change before a restart
            return new QWidget;
        };
        // The last argument takes the place of the event loop and hands out one code per run. A
        // third run would find the list empty.
        const int codigo = cicloReinicio(conf, *qApp, criar, [&] { return codigos.takeFirst(); });
        QCOMPARE(codigo, 7);
        QCOMPARE(janelas, 2);
        QCOMPARE(idiomasVistos, (QList<QString>{"es_AR", "en_GB"}));  // not read again
        QCOMPARE(conf.getServidor(), QStringLiteral("servidor.exemplo"));
        QCOMPARE(QApplication::tr("Erro de sintaxe."), QStringLiteral("Syntax error."));
    }

    void linhaDeComandoNoProcesso_data()
    {
        // In the fim column -1 means the start goes on, and 1 is the exit code of a start that
        // ends there.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("fim");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("porta");
        QTest::newRow("nada") << QStringList{"nelvi"} << -1 << 0 << 8515;
        // Only the low eight bits of the level count: 257 is 256 + 1, so 1 is left.
        QTest::newRow("-d 257") << QStringList{"nelvi", "-d", "257"} << -1 << 1 << 8515;
        QTest::newRow("--debug 96") << QStringList{"nelvi", "--debug", "96"} << -1 << 96 << 8515;
        QTest::newRow("-p 9000") << QStringList{"nelvi", "-p", "9000"} << -1 << 0 << 9000;
        // A port that is none ends the start (its message: test_programa); the hub keeps its own.
        QTest::newRow("-p abc") << QStringList{"nelvi", "-p", "abc"} << 1 << 0 << 8515;
        QTest::newRow("-p 0") << QStringList{"nelvi", "-p", "0"} << 1 << 0 << 8515;
        QTest::newRow("-p 65535") << QStringList{"nelvi", "-p", "65535"} << -1 << 0 << 65535;
        QTest::newRow("-V") << QStringList{"nelvi", "-V"} << -1 << 0 << 8515;
        // The value must be an argument of its own; glued to the option it is ignored and the
        // level stays 0.
        QTest::newRow("-d7 colado") << QStringList{"nelvi", "-d7"} << -1 << 0 << 8515;
        QTest::newRow("-d 0") << QStringList{"nelvi", "-d", "0"} << 1 << 0 << 8515;
        // The first argument is the program's name and is skipped, even when it looks like an
        // option.
        QTest::newRow("programa -v") << QStringList{"-v"} << -1 << 0 << 8515;
    }
    void linhaDeComandoNoProcesso()
    {
        QFETCH(QStringList, args);
        QFETCH(int, fim);
        QFETCH(int, nivel);
        QFETCH(int, porta);
        cliConf c;
        opcoesPrograma o;
        QCOMPARE(lerLinhaComando(args, c, o), fim);
        QCOMPARE(int(o.nivelDebug), nivel);
        QCOMPARE(int(c.getPorta()), porta);
    }

    void proxyDaWebEngine()
    {
        auto s = abrirConfiguracoes();
        s->setValue("janProxy/habilitado", true);
        s->setValue("janProxy/host", "proxy.local");
        s->setValue("janProxy/porta", "0");
        // flagsProxyWebEngine() is given no settings object, so the values have to be written out
        // before it looks them up.
        s->sync();
        QVERIFY(flagsProxyWebEngine().isEmpty());
        s->setValue("janProxy/porta", "3128");
        s->sync();
        QCOMPARE(flagsProxyWebEngine(), QByteArray("--proxy-server=proxy.local:3128"));
        s->setValue("janProxy/host", "");
        s->sync();
        QVERIFY(flagsProxyWebEngine().isEmpty());
        // Clears the whole group, so that no later test starts with a proxy configured.
        s->remove("janProxy");
    }

    // The zone the process fixes at start is the system's own: the same offsets, summer and
    // winter; a TZ the user set, even empty (UTC), is kept.
    void fusoDoProcesso()
    {
        const QByteArray antes = qgetenv("TZ");
        // An empty TZ means UTC and an unset one the system's zone, but both read as an empty
        // value; this flag keeps them apart for the restore at the end.
        const bool havia = qEnvironmentVariableIsSet("TZ");
        const auto offsets = [] {
            // One date in January and one in July, so that a zone with summer time shows both its
            // offsets in either hemisphere.
            return QList<int>{QDateTime(QDate(2025, 1, 15), QTime(12, 0)).offsetFromUtc(),
                              QDateTime(QDate(2025, 7, 15), QTime(12, 0)).offsetFromUtc()};
        };
        qunsetenv("TZ");
        // The C library keeps the zone it last worked out; without this call the reference offsets
        // could still come from the old TZ.
        tzset();
        const QList<int> doSistema = offsets();
        fixarFusoDoProcesso();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QCOMPARE(offsets(), doSistema);
        for (const QByteArray& proprio : {QByteArray("America/Manaus"), QByteArray()}) {
            qputenv("TZ", proprio);
            fixarFusoDoProcesso();
            // Needed beside the comparison below, which an unset TZ would also pass in the empty
            // case.
            QVERIFY(qEnvironmentVariableIsSet("TZ"));
            QCOMPARE(qgetenv("TZ"), proprio);
        }
        if (havia)
            qputenv("TZ", antes);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Slices of a long job chained to the next turn leave room for the other timers between
    // them (a clock, a keep-alive, the stall meter): posted calls would run back to back.
    void fatiasDeixamOsTimersCorrer()
    {
        contadorTurnos tiques;
        // Waits for a first tick, so the counter is known to be running before the first slice
        // notes it.
        QTRY_VERIFY(tiques > 0);
        constexpr int kFatias = 12;
        QList<int> tiquesAntes;
        QObject dono;
        // A std::function rather than auto, because the slice chains itself by name. It and the
        // locals it captures by reference must outlive the chain, which the wait below sees to.
        std::function<void()> fatia = [&] {
            tiquesAntes << tiques;
            QElapsedTimer ocupado;
            ocupado.start();
            // Holds the thread for 2 ms, so that a timer has time to come due before the next
            // slice.
            while (ocupado.nsecsElapsed() < 2000000) {
            }
            // The twelfth slice notes its count and chains nothing more, which ends the job at
            // exactly kFatias entries.
            if (tiquesAntes.size() < kFatias)
                noTurnoSeguinte(&dono, fatia);
        };
        noTurnoSeguinte(&dono, fatia);
        QTRY_COMPARE(tiquesAntes.size(), kFatias);
        // Each slice must have seen more ticks than the one before; two equal counts would mean
        // that they ran back to back.
        for (int i = 1; i < kFatias; ++i)
            QVERIFY2(tiquesAntes.at(i) > tiquesAntes.at(i - 1), qPrintable(QString::number(i)));
    }
};

// With Qt Widgets this macro creates a QApplication, which the pixmaps, the widgets and qApp in
// the tests depend on.
QTEST_MAIN(TestCore)
#include "test_core.moc"
