// The persisted settings: every key round-trips through the settings file, "resetar" skips
// one start, and the proxy password is stored only in its protected form.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QMainWindow>
#include <QDockWidget>
#include <QSpinBox>
#include <QTextBrowser>
#include <QStyleFactory>
#include <QTimeEdit>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QScopeGuard>
#include <QtTest>
#include <sys/stat.h>

#include "base/relogioparede.h"
#include "ambienteteste.h"
#include "base/sdebug.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/faixasconfiguracao.h"
#include "janelasim.h"
#include "simcodec.h"
#include "simservidor.h"
#include "ui/main/frmmain.h"
#include "base/stidioma.h"
#include "platform/chaveusuario.h"
#include "platform/configuracoes.h"
#include "platform/protecaosenha.h"
#include "platform/proxysessao.h"
#include <QAuthenticator>
#include "ui/admin/frmconfig.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/configuracoesprincipal.h"
#include "ui/main/frmlogin.h"
#include "ui/main/scheckcoluna.h"
#include "ui/map/smapa.h"
#include "ui/areas/frmcadrota.h"
#include "ui/vehicle/frmveiculo.h"

namespace {

// The parts of a main window that the settings reach, built fresh for each read or write.
struct partes {
    // Declared before janela and cfg, so it is destroyed after them: members go in reverse order,
    // and the windows and cfg were all handed a pointer to this object.
    cliConf conf;
    // Parent of the QAction and QWidget objects the constructor makes with new, which is why
    // nothing here deletes them: Qt deletes them together with janela.
    QMainWindow janela;
    frmLogin* login;
    frmConfig* dialogo;
    tabelaMonitor* monitor;
    QList<sCheckColuna*> checks;
    QAction* filtro;
    QAction* filtroColunas;
    QWidget* linhaFiltro;
    sMapa* mapa;
    frmCadEvento* cadEvento;
    frmVeiculo* veiculo;
    QString pdf, csv, kml;
    // Counts calls of the processarFiltros callback. A start-up read of an empty store is expected
    // to bring it to 1, and a start after "resetar" leaves it at 0.
    int filtrosProcessados = 0;
    QStringList avisos;  // the message-log lines of refused values
    // Filled at the end of the constructor, when every object it points to exists, and declared
    // last so that it is the first member destroyed, while those objects are still there.
    std::unique_ptr<configuracoesPrincipal> cfg;

    // Builds the windows and hands them to configuracoesPrincipal by pointer. The callbacks
    // capture this, so the object must stay where it was built; the QMainWindow and unique_ptr
    // members already make it impossible to copy.
    partes()
    {
        login = new frmLogin(&janela, &conf);
        dialogo = new frmConfig(&janela, &conf, nullptr, nullptr, QString());
        monitor = new tabelaMonitor(&janela, &conf, nullptr);
        // One check per grid column, in column order, so that checks[3] belongs to column 3. The
        // loop needs monitor to exist first, because its column count sets the length of the list.
        for (int i = 0; i < monitor->columnCount(); ++i)
            checks << new sCheckColuna(QString::number(i), &janela);
        filtro = new QAction(&janela);
        // An action that is not checkable stays unchecked whatever setChecked is told, so a
        // restored filter state could not be seen through isChecked.
        filtro->setCheckable(true);
        filtroColunas = new QAction(&janela);
        filtroColunas->setCheckable(true);
        linhaFiltro = new QWidget(&janela);
        mapa = new sMapa(&janela, &conf);
        cadEvento = new frmCadEvento(&janela, &conf);
        veiculo = new frmVeiculo(&janela, &conf);

        alvosConfiguracoes a;
        a.conf = &conf;
        a.janela = &janela;
        a.janLogin = login;
        a.janConfig = dialogo;
        a.monitor = monitor;
        a.checkColunas = &checks;
        a.actBarraFiltro = filtro;
        a.actBarraFiltroColunas = filtroColunas;
        a.filtroColunas = linhaFiltro;
        // No filter runs here. The callback just counts, which lets a test tell how often a read
        // asks for the filters to be applied.
        a.processarFiltros = [this] { ++filtrosProcessados; };
        a.avisar = [this](const QString& t) { avisos << t; };
        a.mapa = mapa;
        // Ties the settings group of each window to the widget whose size is kept under it. The
        // cadRota window belongs to the map, so mapa must be built before this line.
        a.janelas = {{"janCadEvento", cadEvento}, {"janVeiculo", veiculo}, {"janCadRota", mapa->cadRota}};
        a.arquivosRelatorio = {{"fileNamePdf", [this] { return pdf; }, [this](const QString& s) { pdf = s; }},
                               {"fileNameCsv", [this] { return csv; }, [this](const QString& s) { csv = s; }},
                               {"fileNameKml", [this] { return kml; }, [this](const QString& s) { kml = s; }}};
        cfg = std::make_unique<configuracoesPrincipal>(a);
    }
};

// Empties the store and forces the change to disk with sync, so that a test starting after it
// finds no key, whether it goes through the settings object or reads the raw file.
void apagarConfiguracoes()
{
    auto s = abrirConfiguracoes();
    s->clear();
    s->sync();
}

// How each bounded key's value is read back once restored: every entry of the range table
// needs one here, so a key added to the table later is tried too.
struct leitorFaixa {
    // Group and key are compared by text with the entry of the range table. Both are needed, since
    // "porta" exists in janConfig and in janProxy.
    const char* grupo;
    const char* chave;
    // Gives the value in the unit of the range table, widened to qint64 so that ports, colours,
    // counts and times compare alike.
    std::function<qint64(partes&)> ler;
};
// Returns a reference to one static list. The caller takes cbegin and cend in separate calls, and
// the two iterators belong together only because both calls reach the same list.
const QList<leitorFaixa>& leitoresFaixa()
{
    // Most values are read from conf, the hub. The Google update time is read from the dialog and
    // turned into seconds since midnight, so 00:05:30 gives 330, the unit guardado() converts
    // from.
    static const QList<leitorFaixa> l = {
        {"janConfig", "porta", [](partes& p) { return qint64(p.conf.getPorta()); }},
        {"janConfig", "vlrPortaPadraoGoogle", [](partes& p) { return qint64(p.conf.getVlrPortaPadraoGoogle()); }},
        {"janConfig", "corOcorrencia", [](partes& p) { return qint64(p.conf.getCorOcorrencia()); }},
        {"janConfig", "corSemSinal", [](partes& p) { return qint64(p.conf.getCorSemSinal()); }},
        {"janConfig", "tempoAnaliseSemSinal", [](partes& p) { return qint64(p.conf.getTempoAnaliseSemSinal()); }},
        {"janConfig", "tempoUpdateGoogle",
         [](partes& p) { return qint64(p.dialogo->getTempoUpdateGoogle().msecsSinceStartOfDay() / 1000); }},
        {"janConfig", "tipoServidorMapa", [](partes& p) { return qint64(p.conf.getTipoServidorMapa()); }},
        {"janConfig", "tipoPortaGoogle", [](partes& p) { return qint64(p.conf.getTipoPortaGoogle()); }},
        {"janConfig", "numOcorrencias", [](partes& p) { return qint64(p.conf.getNumOcorrencias()); }},
        {"janConfig", "horasOcorrencias", [](partes& p) { return qint64(p.conf.getHorasOcorrencias()); }},
        {"janConfig", "ordemBuscaOcorrencia", [](partes& p) { return qint64(p.conf.getOrdemFiltro()); }},
        {"janConfig", "lookAndFeel", [](partes& p) { return qint64(p.conf.getLookAndFeel()); }},
        {"janProxy", "porta", [](partes& p) { return qint64(p.conf.getProxyPorta()); }},
        // Column 3's place: its own index unless moved.
        {"dockColunas", "colpos", [](partes& p) { return qint64(p.monitor->posicaoColuna(3)); }},
    };
    return l;
}

// The key as the file names it, with the bounds the reader applies to it.
QString nomeChave(const faixaConfiguracao& f)
{
    // The table has a single "colpos" entry, while the file numbers the key by column. Column 3
    // stands for them all here, which gives "dockColunas/colpos3"; other keys are used as the
    // table spells them.
    const QString chave = QLatin1String(f.chave) == QLatin1String("colpos") ? QStringLiteral("colpos3")
                                                                             : QLatin1String(f.chave);
    return QLatin1String(f.grupo) + QLatin1Char('/') + chave;
}
// Takes the entry by value, so the adjustments stay in the copy and the shared table keeps its own
// bounds.
faixaConfiguracao efetiva(faixaConfiguracao f)
{
    if (QLatin1String(f.chave) == QLatin1String("colpos")) {
        // A column's place is an index into the grid, so its upper bound is the column count less
        // one. Its default is the column's own index, 3 for the column used here.
        f.maximo = tabelaMonitor::kColunas - 1;
        f.padrao = 3;
    }
    return f;
}
// Puts a number in the form the file holds for that key. A time of 330 seconds becomes QTime
// 00:05:30, and other values stay numbers. QTime::addSecs wraps at midnight, so -1 would give
// 23:59:59.
QVariant guardado(const faixaConfiguracao& f, qint64 v)
{
    return f.tipo == faixaConfiguracao::tempo ? QVariant(QTime(0, 0).addSecs(int(v))) : QVariant(v);
}

// Returns the bytes on disk instead of values read through the settings object, so a test can
// check how a value is spelled in the file. The sync comes first because writes may still be held
// in memory.
QByteArray arquivoConfiguracoes()
{
    auto s = abrirConfiguracoes();
    s->sync();
    QFile f(s->fileName());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Qt Test runs the private slots as tests: initTestCase once at the start, init before each test
// and each data row, and a slot ending in _data to supply the rows for the test of the same name.
// Tests share the settings file, the user's key and the configUsuario singleton, so what one
// changes there has to be undone before the next.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first init, so the environment is ready by the time the settings are opened
    // for the first time.
    void initTestCase()
    {
        ambienteTeste::preparar();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");  // the key goes to its file, never a real keyring
    }
    // Clears what outlives a partes object. Language and time zone sit in a singleton, so emptying
    // the file is not enough: the zone set by tudoVoltaPeloArquivo would otherwise reach the tests
    // that follow.
    void init()
    {
        apagarConfiguracoes();
        configUsuario::instancia().setIdioma(stIdioma());
        configUsuario::instancia().setTimeZone(QString());
    }

    // Reads an empty store as at start-up (true) and checks the defaults in the hub, the dialog
    // and the windows.
    void lojaVaziaDaOsPadroes()
    {
        partes p;
        p.cfg->ler(true);
        QCOMPARE(p.conf.getServidor(), QStringLiteral("localhost"));
        QCOMPARE(p.conf.getPorta(), uint16_t(8515));
        // The saved default "WindowsXP" is no style here: the first one takes its place.
        QCOMPARE(p.conf.getEstiloString(), QStyleFactory::keys().first());
        // The colours are plain RGB numbers: 16777152 is 0xFFFFC0, and 11184895 below is 0xAAAAFF.
        QCOMPARE(p.conf.getCorOcorrencia(), 16777152u);
        // The hub and the dialog's copy start alike, so a first save keeps the grid's colour.
        QCOMPARE(p.conf.getCorSemSinal(), 11184895u);
        QCOMPARE(p.dialogo->getCorSemSinal(), 11184895u);
        QCOMPARE(p.conf.getTempoAnaliseSemSinal(), 30);
        QCOMPARE(p.conf.getNumOcorrencias(), 10);
        QCOMPARE(p.conf.getHorasOcorrencias(), 6);
        QCOMPARE(p.conf.getOrdemFiltro(), 0u);
        QCOMPARE(p.conf.getLookAndFeel(), uint16_t(1));
        QVERIFY(p.conf.getNotificaLf());
        QVERIFY(p.conf.getKeepAlive());
        QVERIFY(p.dialogo->getKeepAlive());
        // This text comes from the read itself. Without a start-up restore login() is empty, as
        // resetarPulaUmaVez and leituraDoLoginNaoTocaGruposDeInicio check.
        QCOMPARE(p.login->login(), QStringLiteral("login"));
        QCOMPARE(p.conf.getUsuario(), QStringLiteral("usuario"));
        QVERIFY(p.login->width() >= 300 && p.login->height() >= 200);
        // With no size remembered, the window must take more than the bare 300 by 200 in at least
        // one direction, without falling below it in the other.
        QVERIFY(p.login->size() != QSize(300, 200));
        QVERIFY(p.filtro->isChecked());
        QVERIFY(!p.filtroColunas->isChecked());
        QCOMPARE(p.filtrosProcessados, 1);
        QCOMPARE(p.conf.getJanRelatorioSize(), QSize(640, 480));
        QVERIFY(p.conf.getTimeZone().isValid());
    }

    // A remembered size the screen cannot show is cut to its available area; one that is no
    // usable size is ignored like a missing one. The same for every window that keeps one.
    void tamanhoForaDaTela_data()
    {
        // Held as a QVariant so that a row can store text where a size is expected.
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<bool>("cortado");  // false: the defaults
        QTest::newRow("enorme") << QVariant(QSize(100000, 100000)) << true;
        QTest::newRow("negativo") << QVariant(QSize(-5, 10)) << false;
        // QSize(0, 0) counts as valid in Qt, since only negative sides make a size invalid. This
        // row therefore catches a reader that tests isValid alone and would restore a window with
        // no area.
        QTest::newRow("vazio") << QVariant(QSize(0, 0)) << false;
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << false;
    }
    void tamanhoForaDaTela()
    {
        QFETCH(QVariant, guardado);
        QFETCH(bool, cortado);
        {
            // The same value goes into four groups. The first two belong to real windows, the
            // other two are sizes that conf merely remembers. The block closes the writer before
            // partes reads.
            auto s = abrirConfiguracoes();
            for (const char* grupo : {"janLogin", "janCadEvento", "janRelatorio", "janRelLoginOnline"})
                s->setValue(QStringLiteral("%1/size").arg(QLatin1String(grupo)), guardado);
            s->sync();
        }
        partes p;
        p.cfg->ler(true);
        const QSize tela = QGuiApplication::primaryScreen()->availableSize();
        // Holds for all rows: whether the stored size was cut or ignored, the window must end with
        // a positive size that fits the screen.
        for (QWidget* w : {static_cast<QWidget*>(p.login), static_cast<QWidget*>(p.cadEvento)}) {
            QVERIFY2(w->width() > 0 && w->width() <= tela.width(), w->metaObject()->className());
            QVERIFY2(w->height() > 0 && w->height() <= tela.height(), w->metaObject()->className());
        }
        // The oversized row exceeds the screen in both directions, so the cut result is exactly
        // the available area. In the other rows the report falls back to 640 by 480.
        if (cortado) {
            QCOMPARE(p.cadEvento->size(), tela);
            QCOMPARE(p.conf.getJanRelatorioSize(), tela);
            QCOMPARE(p.conf.getTamJanRelLoginOnline(), tela);
        } else {
            QVERIFY(p.login->width() >= 300 && p.login->height() >= 200);
            QCOMPARE(p.conf.getJanRelatorioSize(), QSize(640, 480));
            QCOMPARE(p.conf.getTamJanRelLoginOnline(), QSize());  // as missing: "invalid size"
        }
    }

    // A settings file that cannot be written: the save says so once, naming the file.
    void arquivoQueNaoSeGrava()
    {
        partes p;
        // conf takes ownership through the unique_ptr below. The raw pointer is kept to inspect
        // the recorded boxes and stays good as long as p keeps this presenter.
        auto* caixas = new apresentadorGravador;
        p.conf.setApresentador(std::unique_ptr<apresentador>(caixas));
        const QString arquivo = abrirConfiguracoes()->fileName();
        // The file has to go first, because mkpath cannot create a folder where a file of that
        // name exists.
        QFile::remove(arquivo);
        // A folder where the file goes: no one can write it, not even root.
        QVERIFY(QDir().mkpath(arquivo));
        // A failing QVERIFY or QCOMPARE returns from the test at once. The guard then still
        // removes the folder, which would otherwise block the settings file for the tests that
        // follow.
        const auto desfazer = qScopeGuard([&] { QDir(arquivo).removeRecursively(); });
        QVERIFY(!p.cfg->gravar());
        // The second failure must return false like the first but add no box, hence the single
        // entry expected below.
        QVERIFY(!p.cfg->gravar());
        QCOMPARE(caixas->caixas.size(), 1);
        QCOMPARE(caixas->caixas[0].icone, QMessageBox::Warning);
        QCOMPARE(caixas->caixas[0].titulo, QStringLiteral("Configurações"));
        QCOMPARE(caixas->caixas[0].texto,
                 QStringLiteral("Não foi possível salvar as configurações em %1.").arg(QDir::toNativeSeparators(arquivo)));
        // With the folder gone the same object can save again, so a failure does not stick. When
        // the guard runs afterwards the path is a file, not a folder, and removeRecursively leaves
        // it alone.
        QDir(arquivo).removeRecursively();
        QVERIFY(p.cfg->gravar());
        QCOMPARE(caixas->caixas.size(), 1);
    }

    // Changes nearly everything in one set of windows, saves it, destroys that set, then reads
    // into a fresh one. Nothing kept in the first windows can reach q, so their values must have
    // travelled through the file.
    void tudoVoltaPeloArquivo()
    {
        {
            partes p;
            // The read comes before the changes, since a start-up read after them would replace
            // them with what the store holds.
            p.cfg->ler(true);
            p.conf.setServidor(QStringLiteral("rastreio.example"));
            p.conf.setPorta(uint16_t(9100));
            p.conf.setVlrPortaPadraoGoogle(8080);
            p.conf.setEstiloString(QStringLiteral("Fusion"));
            // The two colours are set in the dialog and later checked in the hub, so the save must
            // take them from the dialog and the read must bring both sides to the same value.
            p.dialogo->setCorOcorrencia(0x102030);
            p.dialogo->setCorSemSinal(0x405060);
            p.conf.setTempoAnaliseSemSinal(45);
            // The path is set without its switch, and the panic sound's switch without a path. The
            // checks below expect the alert sound to stay disabled, so path and switch are kept
            // apart.
            p.conf.setSomAlerta(QStringLiteral("/sons/alerta.wav"));
            p.conf.setSomPanicoHabilitado(true);
            p.conf.setSomMacro(QStringLiteral("/sons/macro.wav"));
            p.dialogo->setAjustarColunas(true);
            p.dialogo->setTempoUpdateGoogle(QTime(0, 5, 30));
            p.dialogo->setEnviarLogConexao(true);
            p.conf.setMapaMapServerEnd(QStringLiteral("http://mapas.example/ms"));
            p.conf.setTipoServidorMapa(2);
            p.conf.setTipoPortaGoogle(1);
            p.conf.setNumOcorrencias(25);
            p.conf.setHorasOcorrencias(12);
            p.conf.setOrdemFiltro(1);
            p.conf.setLookAndFeel(3);
            p.conf.setNotificaLf(false);
            p.conf.setProxyHabilitado(true);
            p.conf.setProxyHost(QStringLiteral("proxy.example"));
            p.conf.setProxyPorta(3128);
            p.conf.setProxyUsuario(QStringLiteral("operador"));
            p.conf.setProxySenha(QStringLiteral("sênha secreta"));
            p.login->setLogin(QStringLiteral("maria"));
            p.login->setUsuario(QStringLiteral("empresa@example"));
            p.login->resize(420, 260);
            // Column 4 is left alone and checked below as well, which shows that the state is
            // restored per column and not for all of them at once.
            p.checks[3]->setChecked(false);
            // Column 5 goes to place 0 and column 0 takes place 5. A shift would have put column 0
            // at place 1, which the check on column 0 below would catch.
            p.monitor->moverColuna(5, 0);
            p.filtro->setChecked(false);
            p.filtroColunas->setChecked(true);
            p.linhaFiltro->setVisible(false);
            p.mapa->actVisStatusBar->setChecked(true);
            p.cadEvento->resize(500, 400);
            p.mapa->cadRota->resize(350, 250);
            p.conf.setJanRelatorioSize(QSize(800, 600));
            p.conf.setJanRelatorioMaximizado(true);
            p.conf.setTamJanRelLoginOnline(QSize(700, 300));
            // csv stays unset on purpose of the check below: an empty path must come back empty
            // and not pick up a neighbour's.
            p.pdf = QStringLiteral("/tmp/r.pdf");
            p.kml = QStringLiteral("/tmp/r.kml");
            configUsuario::instancia().setTimeZone(QStringLiteral("America/Manaus"));
            configUsuario::instancia().setIdioma(stIdioma(4, QStringLiteral("en_GB"), QString()));
            p.conf.setIdioma(QStringLiteral("en_GB"));
            p.cfg->gravar();
        }
        partes q;
        q.cfg->ler(true);
        QCOMPARE(q.conf.getServidor(), QStringLiteral("rastreio.example"));
        QCOMPARE(q.conf.getPorta(), uint16_t(9100));
        QCOMPARE(q.conf.getVlrPortaPadraoGoogle(), uint16_t(8080));
        QCOMPARE(q.conf.getEstiloString(), QStringLiteral("Fusion"));
        QCOMPARE(q.conf.getCorOcorrencia(), 0x102030u);
        QCOMPARE(q.dialogo->getCorSemSinal(), 0x405060u);
        QCOMPARE(q.conf.getCorSemSinal(), 0x405060u);
        QCOMPARE(q.conf.getTempoAnaliseSemSinal(), 45);
        QCOMPARE(q.conf.getSomAlerta(), QStringLiteral("/sons/alerta.wav"));
        QVERIFY(q.conf.getSomPanicoHabilitado());
        QVERIFY(!q.conf.getSomAlertaHabilitado());
        QCOMPARE(q.conf.getSomMacro(), QStringLiteral("/sons/macro.wav"));
        QVERIFY(q.dialogo->getAjustarColunas());
        QCOMPARE(q.dialogo->getTempoUpdateGoogle(), QTime(0, 5, 30));
        QVERIFY(q.conf.getEnviarLogConexao());
        QCOMPARE(q.conf.getMapaMapServerEnd(), QStringLiteral("http://mapas.example/ms"));
        QCOMPARE(q.conf.getTipoServidorMapa(), 2);
        QCOMPARE(q.conf.getTipoPortaGoogle(), 1);
        QCOMPARE(q.conf.getNumOcorrencias(), 25);
        QCOMPARE(q.conf.getHorasOcorrencias(), 12);
        QCOMPARE(q.conf.getOrdemFiltro(), 1u);
        QCOMPARE(q.conf.getLookAndFeel(), uint16_t(3));
        QVERIFY(!q.conf.getNotificaLf());
        QVERIFY(q.conf.getProxyHabilitado());
        QCOMPARE(q.conf.getProxyHost(), QStringLiteral("proxy.example"));
        QCOMPARE(q.conf.getProxyPorta(), uint16_t(3128));
        QCOMPARE(q.conf.getProxyUsuario(), QStringLiteral("operador"));
        QCOMPARE(q.conf.getProxySenha(), QStringLiteral("sênha secreta"));
        QCOMPARE(q.login->login(), QStringLiteral("maria"));
        QCOMPARE(q.conf.getLoginSessao(), QStringLiteral("maria"));
        QCOMPARE(q.conf.getUsuario(), QStringLiteral("empresa@example"));
        QCOMPARE(q.login->size(), QSize(420, 260));
        QVERIFY(!q.checks[3]->isChecked());
        QVERIFY(q.checks[4]->isChecked());
        QCOMPARE(q.monitor->posicaoColuna(5), 0);
        QCOMPARE(q.monitor->posicaoColuna(0), 5);  // a move swaps the two columns
        QVERIFY(!q.filtro->isChecked());
        QVERIFY(q.filtroColunas->isChecked());
        QVERIFY(q.linhaFiltro->isHidden());
        QVERIFY(q.mapa->actVisStatusBar->isChecked());
        QVERIFY(!q.mapa->actVisBotDirecao->isChecked());
        QCOMPARE(q.cadEvento->size(), QSize(500, 400));
        QCOMPARE(q.mapa->cadRota->size(), QSize(350, 250));
        // Never sized by the user: at least what its layout asks for, not the cramped default.
        QVERIFY(q.veiculo->width() > 300 && q.veiculo->height() > 200);
        QCOMPARE(q.conf.getJanRelatorioSize(), QSize(800, 600));
        QVERIFY(q.conf.getJanRelatorioMaximizado());
        QCOMPARE(q.conf.getTamJanRelLoginOnline(), QSize(700, 300));
        QCOMPARE(q.pdf, QStringLiteral("/tmp/r.pdf"));
        QCOMPARE(q.csv, QString());
        QCOMPARE(q.kml, QStringLiteral("/tmp/r.kml"));
        QCOMPARE(q.conf.getTimeZone().id(), QByteArray("America/Manaus"));
        QCOMPARE(q.conf.getIdioma(), QStringLiteral("en_GB"));
    }

    // Every number the file holds that is sent, or used as a size, count, time or index, is
    // held to the dialog's bounds: out of range, negative, huge or text gives the default and
    // one line in the message log; a value in range is taken as it is, without a line.
    void valoresForaDaFaixa_data()
    {
        // The columns are the full key, the value put in the file, the number expected after the
        // read, and whether a log line is expected.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<qint64>("lido");
        QTest::addColumn<bool>("aviso");
        // The rows come from the range table itself, eight per entry, so a new entry is tried
        // without touching this loop. It does need a reader in leitoresFaixa.
        for (const faixaConfiguracao& bruta : faixasConfiguracao::todas()) {
            const faixaConfiguracao f = efetiva(bruta);
            const QString k = nomeChave(f);
            // Starts a row named after key and case, such as "janConfig/porta: minimo", and
            // returns it so that the values can be streamed in. The temporary name is enough,
            // since newRow copies it.
            const auto linha = [&](const char* caso) -> QTestData& {
                return QTest::newRow(qPrintable(k + QStringLiteral(": ") + QLatin1String(caso)));
            };
            // Both bounds belong to the range: the minimum and the maximum are kept without a
            // warning, while one step beyond either gives the default and a warning.
            linha("minimo") << k << guardado(f, f.minimo) << f.minimo << false;
            linha("maximo") << k << guardado(f, f.maximo) << f.maximo << false;
            linha("abaixo") << k << guardado(f, f.minimo - 1) << f.padrao << true;
            linha("acima") << k << guardado(f, f.maximo + 1) << f.padrao << true;
            // Stored as text, the way a number stands in a hand-edited file. The row expects a
            // refusal for every key, so it holds as long as no range reaches down to -5.
            linha("negativo") << k << QVariant(QStringLiteral("-5")) << f.padrao << true;
            // The largest 32-bit signed number is accepted when the key's range reaches that far
            // and refused otherwise. Expected value and warning both follow from this one test.
            const bool int32Cabe = f.maximo >= 2147483647;  // a colour's
            linha("int32") << k << QVariant(QStringLiteral("2147483647")) << (int32Cabe ? 2147483647 : f.padrao)
                           << !int32Cabe;
            // Twenty nines do not fit in 64 bits, signed or unsigned, so the conversion to a
            // number fails before any bound is compared.
            linha("enorme") << k << QVariant(QStringLiteral("99999999999999999999")) << f.padrao << true;
            linha("texto") << k << QVariant(QStringLiteral("abc")) << f.padrao << true;
        }
    }
    void valoresForaDaFaixa()
    {
        QFETCH(QString, chave);
        QFETCH(QVariant, valor);
        QFETCH(qint64, lido);
        QFETCH(bool, aviso);
        {
            // Just one key is set, so the other settings take their defaults silently and any line
            // in avisos is due to this row. The exception is an accepted column place, which needs
            // its partner stored too.
            auto s = abrirConfiguracoes();
            s->setValue(chave, valor);
            // A column's place is a swap: the column it takes the place of keeps the other.
            if (chave.startsWith(QLatin1String("dockColunas/colpos")) && !aviso)
                s->setValue(QStringLiteral("dockColunas/colpos%1").arg(lido), 3);
            s->sync();
        }
        partes p;
        p.cfg->ler(true);
        p.cfg->ler(false);  // each login reads the file again: a refused value is said once
        // Splits the full key back into the table's names: "dockColunas/colpos3" gives group
        // "dockColunas" and, with the trailing digits removed, key "colpos". This undoes what
        // nomeChave did.
        const faixaConfiguracao& f = faixasConfiguracao::de(qPrintable(chave.section(QLatin1Char('/'), 0, 0)),
                                                           qPrintable(chave.section(QLatin1Char('/'), 1).remove(QRegularExpression("[0-9]+$"))));
        const auto leitor = std::find_if(leitoresFaixa().cbegin(), leitoresFaixa().cend(), [&](const leitorFaixa& l) {
            return qstrcmp(l.grupo, f.grupo) == 0 && qstrcmp(l.chave, f.chave) == 0;
        });
        // An entry without a reader fails here with a clear message, before the end iterator could
        // be used.
        QVERIFY2(leitor != leitoresFaixa().cend(), "a key of the range table the test cannot read back");
        QCOMPARE(leitor->ler(p), lido);
        // Two reads were made, so a warning repeated at the second one would give 2 here.
        QCOMPARE(p.avisos.size(), aviso ? 1 : 0);
        if (aviso)
            QVERIFY2(p.avisos.first().contains(chave.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/')
                                               + QLatin1String(f.chave)),
                     qPrintable(p.avisos.first()));
    }

    // Read at start and again at each login, a refused value is written once to the debug log,
    // as to the messages; each column's place is its own line.
    void valorRecusadoDitoUmaVez()
    {
        // Two keys refused for different causes, one out of range and one not a number, are read
        // twice. Two lines are expected: four would mean repetition, and one would mean that the
        // columns share a single warning.
        QTemporaryDir pasta;
        const QString log = pasta.filePath(QStringLiteral("debug.log"));
        SDebug::instancia().iniciaDebug(LOG_ARQUIVO | LOG_ERRO, log);
        // The debug log is a singleton that outlives the test, so it is reset on any exit. Being
        // declared after pasta, the guard runs first, while the temporary folder still exists.
        const auto desligar = qScopeGuard([] { SDebug::instancia().iniciaDebug(0, QString()); });
        {
            auto s = abrirConfiguracoes();
            s->setValue(QStringLiteral("dockColunas/colpos3"), 99);
            s->setValue(QStringLiteral("dockColunas/colpos5"), QStringLiteral("abc"));
            s->sync();
        }
        partes p;
        p.cfg->ler(true);
        p.cfg->ler(false);
        QCOMPARE(p.avisos.size(), 2);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // The text given to the operator must stand whole in the debug log, exactly once for each
        // refused key.
        for (const QString& a : qAsConst(p.avisos))
            QVERIFY2(texto.count(a) == 1, qPrintable(a + QStringLiteral(" in:\n") + texto));
    }

    // The dialog's fields take the same bounds: what it accepts is what a restart keeps.
    void dialogoUsaAsMesmasFaixas()
    {
        partes p;
        // Pairs the object name of each dialog field with its entry in the range table. A renamed
        // field makes findChild return null, which the loop reports by name.
        const QList<QPair<const char*, faixaConfiguracao>> campos = {
            {"spbTempoAnaliseSemSinal", faixasConfiguracao::de("janConfig", "tempoAnaliseSemSinal")},
            {"textMaxNumOcorrencias", faixasConfiguracao::de("janConfig", "numOcorrencias")},
            {"textMaxHorasOcorrencias", faixasConfiguracao::de("janConfig", "horasOcorrencias")},
            {"spnbPortaPadrao", faixasConfiguracao::de("janConfig", "vlrPortaPadraoGoogle")},
        };
        for (const auto& c : campos) {
            auto* campo = p.dialogo->findChild<QSpinBox*>(QLatin1String(c.first));
            QVERIFY2(campo, c.first);
            QCOMPARE(qint64(campo->minimum()), c.second.minimo);
            QCOMPARE(qint64(campo->maximum()), c.second.maximo);
        }
        // For the proxy port just the upper bound is compared with the table.
        QCOMPARE(qint64(p.dialogo->findChild<QSpinBox*>(QStringLiteral("spnbProxyPorta"))->maximum()),
                 faixasConfiguracao::de("janProxy", "porta").maximo);
        // The table keeps this range in seconds, so the editor's times are turned into seconds
        // since midnight before comparing.
        const faixaConfiguracao& tempo = faixasConfiguracao::de("janConfig", "tempoUpdateGoogle");
        auto* editor = p.dialogo->findChild<QTimeEdit*>(QStringLiteral("tmedtTempoUpdateGoogle"));
        QCOMPARE(qint64(editor->minimumTime().msecsSinceStartOfDay() / 1000), tempo.minimo);
        QCOMPARE(qint64(editor->maximumTime().msecsSinceStartOfDay() / 1000), tempo.maximo);
    }

    // A hand-edited file reaches the service in range: the pending occurrences asked at login
    // carry the default limit and a six-hour window that ends now, and the log says why.
    void foraDaFaixaNaoChegaAoServidor()
    {
        simConfig cfg;
        cfg.veiculos = 3;
        // The window is built before the bad values are written and the login comes after, so the
        // read made for the login has to find them and refuse them.
        janelaSim j(cfg);
        {
            auto s = abrirConfiguracoes();
            s->setValue(QStringLiteral("janConfig/numOcorrencias"), -1);
            s->setValue(QStringLiteral("janConfig/horasOcorrencias"), 2147483647);
            s->setValue(QStringLiteral("janConfig/ordemBuscaOcorrencia"), -5);
            s->sync();
        }
        QVERIFY(j.entrar());
        // Searches the frames the simulated service received for the request of type 'C' with code
        // 42, the one that asks for pending occurrences.
        const auto pedido = std::find_if(j.sim->recebidos().cbegin(), j.sim->recebidos().cend(),
                                         [](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 42; });
        QVERIFY(pedido != j.sim->recebidos().cend());
        // The request's fields are, in order, the sort order, the limit, the start and the end of
        // the window. The stored -5 and -1 must show up here as the defaults 0 and 10.
        QCOMPARE(simcodec::numero(pedido->elementos.value(0)), 0ull);   // the newest first
        QCOMPARE(simcodec::numero(pedido->elementos.value(1)), 10ull);  // per vehicle
        const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        const QDateTime inicio = relogioParede::ler(simcodec::latin1(pedido->elementos.value(2)), formato);
        const QDateTime fim = relogioParede::ler(simcodec::latin1(pedido->elementos.value(3)), formato);
        QVERIFY(inicio.isValid() && fim.isValid());
        // Six hours are 21600 seconds. The stored 2147483647 hours must leave no trace in the
        // window.
        QCOMPARE(inicio.secsTo(fim), qint64(6 * 3600));
        // Now on the service's clock, as the window is asked.
        const QDateTime agora = relogioParede::campos(QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo")));
        // Ten minutes of tolerance cover the time between the request and this check, yet a clock
        // in another time zone, an hour or more off, still fails.
        QVERIFY(qAbs(fim.secsTo(agora)) < 600);
        // The log as the operator reads it in its dock.
        auto* dock = j.janela->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"));
        QVERIFY(dock);
        auto* log = dock->findChild<QTextBrowser*>();
        QVERIFY(log);
        // QTRY_COMPARE keeps the event loop running until the count is 1 or its time runs out, so
        // lines that reach the dock late are still seen.
        for (const char* chave : {"janConfig/numOcorrencias", "janConfig/horasOcorrencias", "janConfig/ordemBuscaOcorrencia"})
            QTRY_COMPARE(log->toPlainText().count(QLatin1String(chave)), 1);
    }

    // The port is written as a number and read back through its text.
    void portaGravadaComoNumero()
    {
        {
            partes p;
            p.conf.setPorta(uint16_t(8515));
            p.cfg->gravar();
        }
        // Looks at the file's own text. QSettings writes number types that have no plain form as
        // an encoded @Variant, which would still read back correctly but would not match here.
        QVERIFY(arquivoConfiguracoes().contains("porta=8515"));
        auto s = abrirConfiguracoes();
        s->setValue(QStringLiteral("janConfig/porta"), QStringLiteral("abc"));
        s->sync();
        partes q;
        q.cfg->ler(true);
        QCOMPARE(q.conf.getPorta(), uint16_t(8515));  // no port: the default, said in the log
    }

    // "-p" holds for the run over the saved port, and the saved port is kept on exit.
    void portaDaLinhaDeComandoVenceESalvaFica()
    {
        auto s = abrirConfiguracoes();
        s->setValue(QStringLiteral("janConfig/porta"), 7000);
        s->sync();
        {
            partes p;
            // Set before the read, so that the restored 7000 has its chance to replace it and must
            // not.
            p.conf.fixarPortaLinhaComando(QStringLiteral("9000"));
            p.cfg->ler(true);
            QCOMPARE(p.conf.getPorta(), uint16_t(9000));
            p.cfg->gravar();
        }
        QVERIFY(arquivoConfiguracoes().contains("porta=7000"));
    }

    // A start after "resetar" restores nothing; its first save replaces the old values and
    // clears the flag, so the start after that restores again.
    void resetarPulaUmaVez()
    {
        {
            partes p;
            p.conf.setServidor(QStringLiteral("antigo.example"));
            p.login->setLogin(QStringLiteral("joao"));
            p.monitor->moverColuna(2, 7);
            // The flag is saved together with the changed values. The file therefore still holds
            // the old server, login and column order, and it is the next read that must skip them.
            p.dialogo->setResetarConfiguracoes(true);
            p.cfg->gravar();
        }
        {
            partes p;
            p.cfg->ler(true);
            QCOMPARE(p.conf.getServidor(), QStringLiteral("localhost"));
            // Empty rather than the default text "login": the skipped read does not even apply its
            // defaults. For the same reason the filters are not processed and column 2 is still at
            // its own place.
            QCOMPARE(p.login->login(), QString());
            QCOMPARE(p.monitor->posicaoColuna(2), 2);
            QCOMPARE(p.filtrosProcessados, 0);
            p.conf.setServidor(QStringLiteral("novo.example"));
            // This save writes the current state over all of the old one. The last start then
            // finds the new server, and column 2 at place 2 instead of the 7 saved in the first
            // run.
            p.cfg->gravar();
        }
        partes q;
        q.cfg->ler(true);
        QCOMPARE(q.conf.getServidor(), QStringLiteral("novo.example"));
        QCOMPARE(q.monitor->posicaoColuna(2), 2);
    }

    // The read at each login restores the layout and windows, never the login, client or proxy
    // groups, which only the start-up read restores.
    void leituraDoLoginNaoTocaGruposDeInicio()
    {
        {
            partes p;
            p.conf.setServidor(QStringLiteral("outro.example"));
            p.login->setLogin(QStringLiteral("ana"));
            p.conf.setProxyHost(QStringLiteral("proxy.example"));
            p.cadEvento->resize(510, 410);
            p.cfg->gravar();
        }
        partes q;
        // With false the read stands for the one at login. The server, login and proxy host
        // expected below are what fresh objects hold, while the event window takes its saved size.
        q.cfg->ler(false);
        QCOMPARE(q.conf.getServidor(), QStringLiteral("localhost"));
        QCOMPARE(q.login->login(), QString());
        QCOMPARE(q.conf.getProxyHost(), QString());
        QCOMPARE(q.cadEvento->size(), QSize(510, 410));
    }

    // Checks the file's raw bytes, the stored text and the key file. Base64 counts as clear text
    // here, since anyone can decode it without a key.
    void senhaDoProxyNuncaEmClaro()
    {
        // Plain ASCII, so its 11 characters are also 11 bytes. The size check below relies on
        // this: 24 + 16 + 11 = 51 bytes.
        const QString senha = QStringLiteral("Pr0xy-S3nha");
        {
            partes p;
            p.conf.setProxySenha(senha);
            p.cfg->gravar();
        }
        const QByteArray arquivo = arquivoConfiguracoes();
        QVERIFY(!arquivo.contains(senha.toUtf8()));
        QVERIFY(!arquivo.contains(senha.toUtf8().toBase64()));
        auto s = abrirConfiguracoes();
        const QString guardada = s->value(QStringLiteral("janProxy/senhaEnc")).toString();
        // nonce (24) + authentication tag (16) + the password's bytes
        QCOMPARE(QByteArray::fromBase64(guardada.toLatin1()).size(), 24 + 16 + senha.size());
        QVERIFY(!s->allKeys().contains(QStringLiteral("janProxy/senha")));

        // The first protection leaves the key file behind, so it must exist after the save. It has
        // to hold 32 bytes and be open to its owner alone.
        const QFileInfo chave(chaveUsuario::caminhoArquivo());
        QVERIFY(chave.exists());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(chave.filePath()).constData(), &st), 0);
        // The mask drops the file-type bits that st_mode also carries, leaving just the
        // permissions.
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(chave.size(), qint64(32));
    }

    void protecaoDaSenha_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::newRow("vazia") << QString();
        QTest::newRow("ascii") << QStringLiteral("abc123");
        // These letters take several bytes each in UTF-8, and the euro sign does not exist in
        // Latin-1, so a conversion through Latin-1 would lose it.
        QTest::newRow("acentos") << QStringLiteral("çãoÁé€");
        QTest::newRow("longa") << QString(300, QLatin1Char('x'));
    }
    void protecaoDaSenha()
    {
        QFETCH(QString, senha);
        const QString guardada = criptografarSenhaProxy(senha);
        // An empty password must give an empty text, not an encrypted nothing, so the file shows
        // no value when none is set.
        QCOMPARE(guardada.isEmpty(), senha.isEmpty());
        QCOMPARE(descriptografarSenhaProxy(guardada), senha);
        // A fresh nonce each time: the same password never gives the same text.
        if (!senha.isEmpty())
            QVERIFY(criptografarSenhaProxy(senha) != guardada);
    }

    // Texts that are not a protection of this user's key read as empty, with the warning.
    void textoInvalidoDaVazioComAviso()
    {
        // The first two texts carry no data at all and must read as empty. No warning is announced
        // for them, unlike for the cases below.
        QCOMPARE(descriptografarSenhaProxy(QString()), QString());
        QCOMPARE(descriptografarSenhaProxy(QStringLiteral("!!!")), QString());  // decodes to nothing
        // ignoreMessage has to come before the call that warns. It also makes the warning
        // mandatory, since the test fails if the expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy"));
        // Decodes to three bytes, far short of the 40 that nonce and tag take up, so there is
        // nothing that could be opened.
        QCOMPARE(descriptografarSenhaProxy(QStringLiteral("AAAA")), QString());
        const QString guardada = criptografarSenhaProxy(QStringLiteral("segredo"));
        QByteArray blob = QByteArray::fromBase64(guardada.toLatin1());
        // Flips one bit of the last byte. The length stays right, so the authentication check
        // alone can reveal the change.
        blob[blob.size() - 1] = static_cast<char>(blob.at(blob.size() - 1) ^ 1);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy"));
        QCOMPARE(descriptografarSenhaProxy(QString::fromLatin1(blob.toBase64())), QString());

        // Another user's key cannot open it either.
        chaveUsuario::definirFonte([] { return QByteArray(32, '\x07'); });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[ProxyCrypto\\] Falha ao descriptografar senha do proxy"));
        QCOMPARE(descriptografarSenhaProxy(guardada), QString());
        // An empty function brings back the normal key source. The source is global, so it must be
        // restored before the next test; the line below also shows that the failed attempts left
        // the user's own key intact.
        chaveUsuario::definirFonte({});
        QCOMPARE(descriptografarSenhaProxy(guardada), QStringLiteral("segredo"));
    }

    // Without a key the password is not kept at all, never kept in clear.
    void semChaveNaoGuardaNada()
    {
        // An empty key stands for a key that cannot be had. The result must be an empty text plus
        // a warning, and the source is put back at the end for the tests that follow.
        chaveUsuario::definirFonte([] { return QByteArray(); });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[ProxyCrypto\\] Falha ao criptografar senha do proxy"));
        QCOMPARE(criptografarSenhaProxy(QStringLiteral("segredo")), QString());
        chaveUsuario::definirFonte({});
    }

    void proxyDaSessao_data()
    {
        QTest::addColumn<bool>("ligado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("porta");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("tipo");
        // A proxy is used when it is switched on and has a host; missing either gives NoProxy. A
        // missing user or a port of 0 does not prevent it.
        QTest::newRow("desligado") << false << "proxy.example" << 3128 << "u" << int(QNetworkProxy::NoProxy);
        QTest::newRow("sem host") << true << "" << 3128 << "u" << int(QNetworkProxy::NoProxy);
        QTest::newRow("sem usuario") << true << "proxy.example" << 3128 << "" << int(QNetworkProxy::HttpProxy);
        QTest::newRow("porta zero") << true << "proxy.example" << 0 << "u" << int(QNetworkProxy::HttpProxy);
    }
    void proxyDaSessao()
    {
        QFETCH(bool, ligado);
        QFETCH(QString, host);
        QFETCH(int, porta);
        QFETCH(QString, usuario);
        QFETCH(int, tipo);
        // Needs the configuration object alone, with no window and no settings file, since the
        // proxy is built from conf's values.
        cliConf conf;
        conf.setProxyHabilitado(ligado);
        conf.setProxyHost(host);
        conf.setProxyPorta(static_cast<uint16_t>(porta));
        conf.setProxyUsuario(usuario);
        conf.setProxySenha(QStringLiteral("segredo"));
        const QNetworkProxy p = proxySessao::montar(conf.getValoresProxy());
        QCOMPARE(int(p.type()), tipo);
        if (p.type() == QNetworkProxy::HttpProxy) {
            QCOMPARE(p.port(), quint16(porta));
            QCOMPARE(p.user(), usuario);
            // Without a user the password is left out too, although conf holds one.
            QCOMPARE(p.password(), usuario.isEmpty() ? QString() : QStringLiteral("segredo"));
        }
        // A challenge is answered only when a user is set.
        QAuthenticator a;
        // A name set beforehand shows whether the authenticator was touched. With an empty user it
        // must still be there afterwards. In the "desligado" row it is replaced, so the answer
        // depends on the user and not on the switch.
        a.setUser(QStringLiteral("antes"));
        proxySessao::preencherAutenticacao(conf.getValoresProxy(), &a);
        QCOMPARE(a.user(), usuario.isEmpty() ? QStringLiteral("antes") : usuario);
    }

    // The key file is reused across processes and tightened when its mode was widened.
    void arquivoDaChaveReutilizado()
    {
        // Drops the key held in memory, so the next obter has to go to the file as a new process
        // would.
        chaveUsuario::esquecer();
        const QByteArray primeira = chaveUsuario::obter();
        QCOMPARE(primeira.size(), 32);
        const QByteArray caminho = QFile::encodeName(chaveUsuario::caminhoArquivo());
        ::chmod(caminho.constData(), 0644);
        chaveUsuario::esquecer();
        // The same bytes after forgetting mean that the key was read back and not made anew. A new
        // key would leave the stored proxy password unreadable.
        QCOMPARE(chaveUsuario::obter(), primeira);
        struct stat st {};
        ::stat(caminho.constData(), &st);
        // The mode was widened to 0644 above, so finding 0600 here means that obter itself
        // tightened it while reading.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }
};

// Supplies main with a QApplication, which the widgets in these tests need. The class is declared
// in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
