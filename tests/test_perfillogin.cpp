// The login timing profile: switching by environment, file naming, CSV rows and the process
// figures behind them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "platform/infoprocesso.h"

namespace {

// A null array removes the variable, while an empty but non-null one sets it to nothing. The data
// rows rely on this, with QByteArray() meaning "not set".
void definir(const char* nome, const QByteArray& valor)
{
    if (valor.isNull())
        qunsetenv(nome);
    else
        qputenv(nome, valor);
}

// Empty parts are dropped, so the newline that ends the file adds no entry and the list's size is
// the number of rows, header included. A file that cannot be opened gives an empty list.
QStringList linhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// The profile is one shared instance driven by two environment variables, so the tests set the
// variables, use the instance and read the resulting file back from disk. The order between tests
// does not matter because cleanup closes the profile and unsets both variables after each one.
class TestPerfilLogin : public QObject
{
    Q_OBJECT
private:
    // One temporary folder serves the whole class, and tests that write profiles use different
    // subfolders of it. It is removed with the test object.
    QTemporaryDir m_tmp;

private slots:
    void initTestCase() { SDebug::instancia().iniciaDebug(0, QString()); }
    // Runs after each test and each data row, including failed ones. An open profile is closed
    // first, so the next test cannot append to it; with none open, finalizar writes nothing.
    void cleanup()
    {
        perfilLogin::instancia().finalizar(QStringLiteral("fim"));
        definir("NELVI_LOGIN_PROFILE", QByteArray());
        definir("NELVI_LOGIN_PROFILE_DIR", QByteArray());
    }

    // An explicit "off", "false" or "0" wins over a folder, with case and surrounding blanks
    // ignored. Other non-blank text turns the profile on. A blank value counts as unset and leaves
    // the choice to the folder, which must itself be non-blank.
    void habilitado_data()
    {
        QTest::addColumn<QByteArray>("perfil");
        QTest::addColumn<QByteArray>("dir");
        QTest::addColumn<bool>("ligado");
        QTest::newRow("nada") << QByteArray() << QByteArray() << false;
        QTest::newRow("OFF vence o diretorio") << QByteArray("  OFF ") << QByteArray("/tmp") << false;
        QTest::newRow("false") << QByteArray("false") << QByteArray() << false;
        QTest::newRow("0") << QByteArray("0") << QByteArray() << false;
        QTest::newRow("1") << QByteArray("1") << QByteArray() << true;
        QTest::newRow("qualquer valor") << QByteArray("sim") << QByteArray() << true;
        QTest::newRow("so o diretorio") << QByteArray() << QByteArray("/tmp") << true;
        QTest::newRow("perfil vazio, diretorio") << QByteArray(" ") << QByteArray("/tmp") << true;
        QTest::newRow("diretorio em branco") << QByteArray() << QByteArray("  ") << false;
    }
    void habilitado()
    {
        QFETCH(QByteArray, perfil);
        QFETCH(QByteArray, dir);
        QFETCH(bool, ligado);
        definir("NELVI_LOGIN_PROFILE", perfil);
        definir("NELVI_LOGIN_PROFILE_DIR", dir);
        // The variables change from row to row within one process, so the answer has to come from
        // the environment at each call and cannot be remembered from the first.
        QCOMPARE(perfilLogin::habilitado(), ligado);
    }

    void rotulosECampos()
    {
        QCOMPARE(perfilLogin::sanitizarRotulo(QStringLiteral("load/occ yes")), QStringLiteral("load_occ_yes"));
        // Labels are cut to 80 characters: 100 go in and 80 come out.
        QCOMPARE(perfilLogin::sanitizarRotulo(QString(100, QLatin1Char('a'))), QString(80, QLatin1Char('a')));
        QCOMPARE(perfilLogin::sanitizarRotulo(QString()), QStringLiteral("login"));
        QCOMPARE(perfilLogin::sanitizarRotulo(QStringLiteral("a-b.c_d")), QStringLiteral("a-b.c_d"));
        // An inner quote is doubled, and the carriage return and the line feed each become a
        // space, hence the two spaces before "fim". This keeps a record on one line of the file.
        QCOMPARE(perfilLogin::csv(QStringLiteral("diz \"oi\"\r\nfim")), QStringLiteral("\"diz \"\"oi\"\"  fim\""));
    }

    void arquivoDeUmLogin()
    {
        // The "perfis" folder does not exist yet, so iniciar has to create it.
        definir("NELVI_LOGIN_PROFILE_DIR", m_tmp.filePath("perfis").toLocal8Bit());
        perfilLogin& p = perfilLogin::instancia();
        p.iniciar(QStringLiteral("load/occ yes"));
        QVERIFY(p.ativo());
        const QString caminho = p.caminho();
        // The name holds date, time, milliseconds, process id and the sanitised label. The label
        // turns "load/occ yes" into "load_occ_yes" here, while the first row's detail keeps the
        // original text.
        QVERIFY(QRegularExpression(QStringLiteral("/perfis/nelvi_login_\\d{8}_\\d{6}_\\d{3}_pid%1_load_occ_yes\\.csv$")
                                       .arg(QCoreApplication::applicationPid()))
                    .match(caminho)
                    .hasMatch());
        // A count of -1 means there is none and leaves the field empty; the 13 goes to the bytes
        // column.
        p.registrar(QStringLiteral("tcp.getClientes.sent"), QStringLiteral("a\"b\nc"), -1, 13);
        p.finalizar(QStringLiteral("login.ready"));
        QVERIFY(!p.ativo());
        p.finalizar(QStringLiteral("login.failed"));  // nothing open: nothing written

        const QStringList l = linhas(caminho);
        // Four lines are the header, profile.start, the row registered above and login.ready. The
        // second finalizar would have made a fifth.
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0], QStringLiteral("wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,working_set_kb,"
                                      "private_kb,user_cpu_ms,kernel_cpu_ms,thread_id"));
        const QStringList inicio = l[1].split(QLatin1Char(','));
        QCOMPARE(inicio.size(), 12);
        QVERIFY(QRegularExpression(QStringLiteral("^\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z\"$"))
                    .match(inicio[0]).hasMatch());
        QCOMPARE(inicio[2], QStringLiteral("0"));  // first row: no delta
        QCOMPARE(inicio[3], QStringLiteral("\"profile.start\""));
        QCOMPARE(inicio[4], QStringLiteral("\"load/occ yes\""));
        QCOMPARE(inicio[5], QString());
        QVERIFY(inicio[7].toLongLong() > 0);  // resident memory of this process
        QCOMPARE(inicio[11].toULongLong(), infoProcesso::threadAtual());
        const QStringList enviado = l[2].split(QLatin1Char(','));
        QCOMPARE(enviado[3], QStringLiteral("\"tcp.getClientes.sent\""));
        QCOMPARE(enviado[4], QStringLiteral("\"a\"\"b c\""));
        QCOMPARE(enviado[5], QString());
        QCOMPARE(enviado[6], QStringLiteral("13"));
        QVERIFY(l[3].contains(QStringLiteral("\"login.ready\"")));
    }

    void linhaSemPerfilAbreArquivoLazy()
    {
        perfilLogin& p = perfilLogin::instancia();
        p.registrar(QStringLiteral("x"));  // off: nothing
        QVERIFY(!p.ativo());
        definir("NELVI_LOGIN_PROFILE_DIR", m_tmp.filePath("lazy").toLocal8Bit());
        p.registrar(QStringLiteral("tcp.algo.begin"));
        QVERIFY(p.ativo());
        QVERIFY(p.caminho().endsWith(QStringLiteral("_lazy.csv")));
        // The file is read while the profile is still open, so rows must reach the disk as they
        // are registered. The first registered row opened the file, which puts profile.start ahead
        // of it.
        const QStringList l = linhas(p.caminho());
        QCOMPARE(l.size(), 3);
        QVERIFY(l[1].contains(QStringLiteral("\"profile.start\",\"lazy\"")));
        QVERIFY(l[2].contains(QStringLiteral("\"tcp.algo.begin\"")));
    }

    void pastaPadraoAoLadoDoPrograma()
    {
        const QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("login-profile"));
        QDir(pasta).removeRecursively();
        definir("NELVI_LOGIN_PROFILE", "1");
        perfilLogin::instancia().iniciar(QStringLiteral("x"));
        QVERIFY(QFile::exists(perfilLogin::instancia().caminho()));
        QVERIFY(perfilLogin::instancia().caminho().startsWith(pasta));
        // The profile is closed before its folder is removed, so no open file is left in it.
        perfilLogin::instancia().finalizar(QStringLiteral("fim"));
        QDir(pasta).removeRecursively();
    }

    void diretorioImpossivelDeixaInativo()
    {
        QFile arquivo(m_tmp.filePath("arquivo"));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        // A regular file stands where the parent folder would be, so creating "sub" fails whatever
        // the user's permissions. The profile must then stay inactive.
        definir("NELVI_LOGIN_PROFILE_DIR", m_tmp.filePath("arquivo/sub").toLocal8Bit());
        perfilLogin::instancia().iniciar(QStringLiteral("x"));
        QVERIFY(!perfilLogin::instancia().ativo());
    }

    void figurasDoProcesso()
    {
        const QString status = m_tmp.filePath("status");
        QFile f(status);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The sample mixes tabs, padding blanks and unrelated lines, so the reader must find its
        // two entries by name and skip the spacing. It holds no processor times, which is why
        // those are only checked as not negative.
        f.write("Name:\tnelvi\nVmRSS:\t   20480 kB\nRssAnon:\t    8192 kB\nThreads:\t1\n");
        f.close();
        const estatisticasProcesso e = infoProcesso::ler(status);
        QCOMPARE(e.workingSetKb, int64_t(20480));
        QCOMPARE(e.privadoKb, int64_t(8192));
        QVERIFY(e.cpuUsuarioMs >= 0);
        QVERIFY(e.cpuNucleoMs >= 0);
        const estatisticasProcesso ilegivel = infoProcesso::ler(m_tmp.filePath("nao-existe"));
        // An unreadable file gives -1, which cannot be confused with a real size of zero.
        QCOMPARE(ilegivel.workingSetKb, int64_t(-1));
        QCOMPARE(ilegivel.privadoKb, int64_t(-1));
        QVERIFY(infoProcesso::ler().privadoKb > 0);
    }
};

QTEST_GUILESS_MAIN(TestPerfilLogin)
#include "test_perfillogin.moc"
