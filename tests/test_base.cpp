// The event loop's shared budget for sliced jobs: several jobs due in the same pass share one
// budget (each keeps at least a quarter of its own, so each finishes), a job alone keeps its
// whole budget, a nested loop's passes are passes of their own, and other threads are not counted.
// Also the two text helpers every writer and reader shares: the XML escaper and the wall clock.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QThread>
#include <QTimeZone>
#include <QSet>
#include <QVector>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>

#include "base/descartefatiado.h"
#include "base/relogioparede.h"
#include "base/textoxml.h"
#include "base/turnolaco.h"
#include "base/turnoseguinte.h"
#include "fusomaquina.h"

namespace {

constexpr qint64 kOrcamentoMs = 8;
constexpr qint64 kOrcamentoNs = kOrcamentoMs * 1000 * 1000;
constexpr qint64 kQuartoNs = kOrcamentoNs / 4;

void girar(qint64 ns)
{
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < ns) {
    }
}

// Counts the pass boundaries the dispatcher signals, so slices can be grouped by pass. The
// boundary before the last one is seen here before the budget sees the last one, whichever of
// the two was hooked first: the time since it bounds what the pass can have charged.
struct contadorPasses {
    quint64 numero = 0;
    QElapsedTimer ultima, penultima;
    QMetaObject::Connection a, b;
    contadorPasses()
    {
        auto* d = QAbstractEventDispatcher::instance();
        const auto borda = [this] {
            ++numero;
            penultima = ultima;
            ultima.start();
        };
        a = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, borda);
        b = QObject::connect(d, &QAbstractEventDispatcher::awake, borda);
    }
    // Nothing of the pass running now was spent before this.
    qint64 desdeAntesDoPasseNs() const
    {
        return penultima.isValid() ? penultima.nsecsElapsed() : std::numeric_limits<qint64>::max();
    }
    ~contadorPasses()
    {
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
};

struct fatiaVista {
    int job;
    quint64 passe;
    qint64 prazoNs;
    qint64 gastoNs;     // read just before the slice ends: no more than it charged
    qint64 gastoAteNs;  // read once it has ended: no less
    qint64 desdeAntesDoPasseNs;  // as it began
    qint64 seguiuEmNs;  // read just before the budget last let it go on (-1: never asked)
    bool ultima;        // its job's last
};

// A job of `unidades` steps of 0.1 ms, sliced on the shared budget, each slice chained to the next turn.
struct trabalho : QObject {
    int id;
    int restante;
    const contadorPasses& passes;
    QVector<fatiaVista>& vistas;
    bool pronto = false;
    trabalho(int id, int unidades, const contadorPasses& passes, QVector<fatiaVista>& vistas)
        : id(id), restante(unidades), passes(passes), vistas(vistas)
    {
    }
    void fatia()
    {
        vistas.append({id, passes.numero, 0, 0, 0, 0, -1, false});
        QElapsedTimer inteira;
        inteira.start();
        {
            fatiaVista& v = vistas.last();
            auto turno = turnoLaco::emMs(kOrcamentoMs);
            v.prazoNs = turno.prazoNs();
            v.desdeAntesDoPasseNs = passes.desdeAntesDoPasseNs();
            for (;;) {
                girar(100 * 1000);
                const qint64 agora = turno.nsecsElapsed();
                if (--restante == 0 || !turno.resta())
                    break;
                v.seguiuEmNs = agora;
            }
            v.ultima = restante == 0;
            v.gastoNs = turno.nsecsElapsed();  // the last thing before the slice reports it
        }
        vistas.last().gastoAteNs = inteira.nsecsElapsed();
        if (restante > 0)
            noTurnoSeguinte(this, [this] { fatia(); });
        else
            pronto = true;
    }
};

// Counts where and when records go: a text of its own each, like a fleet's.
struct registroContado {
    static QAtomicInt foraDoLaco;
    static int destruidos;
    static QSet<quint64> passes;
    static const contadorPasses* contador;
    QString texto;
    registroContado() = default;
    explicit registroContado(int i) : texto(QString::number(i)) {}
    registroContado(const registroContado&) = default;
    registroContado& operator=(const registroContado&) = default;
    ~registroContado()
    {
        if (texto.isNull())
            return;
        if (QThread::currentThread() != qApp->thread()) {
            foraDoLaco.ref();
            return;
        }
        ++destruidos;
        if (contador)
            passes.insert(contador->numero);
    }
};
QAtomicInt registroContado::foraDoLaco;
int registroContado::destruidos = 0;
QSet<quint64> registroContado::passes;
const contadorPasses* registroContado::contador = nullptr;

QVector<registroContado> registrosContados(int n)
{
    QVector<registroContado> r;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.append(registroContado(i));
    return r;
}

// The same records in each kind of container the fleet's windows hand over.
enum class recipiente { vetor, lista, tabela };

void entregar(recipiente tipo, QVector<registroContado>&& registros, bool deOutraLinha)
{
    std::function<void()> liberar;
    switch (tipo) {
    case recipiente::vetor:
        liberar = [&registros] { descarteFatiado::liberar(std::move(registros)); };
        break;
    case recipiente::lista: {
        auto l = std::make_shared<QList<registroContado>>(registros.toList());
        registros = {};
        liberar = [l] { descarteFatiado::liberar(std::move(*l)); };
        break;
    }
    case recipiente::tabela: {
        auto h = std::make_shared<QHash<int, registroContado>>();
        for (int i = 0; i < registros.size(); ++i)
            h->insert(i, registros.at(i));
        registros = {};
        liberar = [h] { descarteFatiado::liberar(std::move(*h)); };
        break;
    }
    }
    registroContado::destruidos = 0;  // the copies above are not the records handed over
    registroContado::foraDoLaco = 0;
    if (deOutraLinha) {
        std::unique_ptr<QThread> linha(QThread::create(liberar));
        linha->start();
        linha->wait();
    } else {
        liberar();
    }
}

}  // namespace

class TestBase : public QObject
{
    Q_OBJECT

private slots:
    void jobsDoMesmoPasseDividemOrcamento();
    void jobSozinhoTemOrcamentoInteiro();
    void lacoAninhadoTemPassesProprios();
    void passeMarcadoAMao();
    void descarteAosPoucosNoLaco_data();
    void descarteAosPoucosNoLaco();
    void textoParaXml_data();
    void textoParaXml();
    void relogioForaDoFusoDaMaquina();
};

// Three jobs chained on the loop: their slices meet in the same passes, where the later ones get
// what the earlier left (never under a quarter), each slice runs until its budget is out and no
// further, and all finish. What the earlier slices left is known between two readings of their
// time, however long the loaded machine stopped the program between them. (The processor time
// of the thread, once used here, is no measure on a virtual machine under load: it read 13 ms
// and 107 ms for slices of an 8 ms budget.)
void TestBase::jobsDoMesmoPasseDividemOrcamento()
{
    contadorPasses passes;
    QVector<fatiaVista> vistas;
    std::vector<std::unique_ptr<trabalho>> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.push_back(std::make_unique<trabalho>(i, 400, passes, vistas));
        trabalho* j = jobs.back().get();
        noTurnoSeguinte(j, [j] { j->fatia(); });
    }
    QTRY_VERIFY(jobs[0]->pronto && jobs[1]->pronto && jobs[2]->pronto);

    int passesDivididos = 0;
    for (int i = 0; i < vistas.size();) {
        int fim = i;
        qint64 gastoAntes = 0, gastoAntesAte = 0;
        for (; fim < vistas.size() && vistas[fim].passe == vistas[i].passe; ++fim) {
            const fatiaVista& v = vistas[fim];
            const qint64 maximo = std::max(kQuartoNs, kOrcamentoNs - gastoAntes);
            const qint64 minimo = std::max(kQuartoNs, kOrcamentoNs - gastoAntesAte);
            QVERIFY2(v.prazoNs <= maximo && v.prazoNs >= minimo,
                     qPrintable(QStringLiteral("slice %1 of pass: budget %2 ns, expected %3 to %4 ns")
                                    .arg(fim - i).arg(v.prazoNs).arg(minimo).arg(maximo)));
            QVERIFY2(v.seguiuEmNs < v.prazoNs && (v.ultima || v.gastoNs >= v.prazoNs),
                     qPrintable(QStringLiteral("slice %1 of pass: budget %2 ns, went on at %3 ns, stopped at %4 ns")
                                    .arg(fim - i).arg(v.prazoNs).arg(v.seguiuEmNs).arg(v.gastoNs)));
            gastoAntes += v.gastoNs;
            gastoAntesAte += v.gastoAteNs;
        }
        passesDivididos += fim - i > 1;
        i = fim;
    }
    QVERIFY(passesDivididos > 0);
}

// The first slice of a pass has the whole budget; on another thread nothing is shared or counted.
void TestBase::jobSozinhoTemOrcamentoInteiro()
{
    contadorPasses passes;
    QVector<fatiaVista> vistas;
    trabalho job(0, 200, passes, vistas);
    noTurnoSeguinte(&job, [&job] { job.fatia(); });
    QTRY_VERIFY(job.pronto);
    QVERIFY(vistas.size() > 1);
    for (const fatiaVista& v : qAsConst(vistas))
        QCOMPARE(v.prazoNs, kOrcamentoNs);

    {
        auto ocupado = turnoLaco::emMs(kOrcamentoMs);
        girar(kOrcamentoNs);
        qint64 prazoNoTrabalhador = -1;
        qint64 gastoVisto = -1;
        std::unique_ptr<QThread> linha(QThread::create([&] {
            auto t = turnoLaco::emMs(kOrcamentoMs);
            prazoNoTrabalhador = t.prazoNs();
            girar(kOrcamentoNs);
            gastoVisto = turnoLaco::gastoNoPasse();
        }));
        linha->start();
        linha->wait();
        QCOMPARE(prazoNoTrabalhador, kOrcamentoNs);
        QCOMPARE(gastoVisto, qint64(0));
        // A slice begun inside another sees the time the outer one has run.
        auto dentro = turnoLaco::emMs(kOrcamentoMs);
        QCOMPARE(dentro.prazoNs(), kQuartoNs);
    }
}

// A slice that waits in a nested loop (a dialog, a worker's wait) does not starve the jobs
// running in that loop: each of its passes starts afresh, and so does the pass it returns to,
// charged only with what ran since the loop last woke (which a loaded machine may stretch).
void TestBase::lacoAninhadoTemPassesProprios()
{
    contadorPasses passes;
    QVector<fatiaVista> vistas;
    qint64 prazoDepois = -1;
    qint64 desdeAntesDoPasse = -1;
    bool feito = false;
    trabalho job(0, 200, passes, vistas);
    noTurnoSeguinte(&job, [&] {
        auto externa = turnoLaco::emMs(kOrcamentoMs);
        girar(kOrcamentoNs);
        QEventLoop laco;
        noTurnoSeguinte(&job, [&job] { job.fatia(); });
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
            if (job.pronto)
                laco.quit();
        });
        vigia.start(1);
        laco.exec();
        auto depois = turnoLaco::emMs(kOrcamentoMs);
        prazoDepois = depois.prazoNs();
        desdeAntesDoPasse = passes.desdeAntesDoPasseNs();
        feito = true;
    });
    QTRY_VERIFY(feito);
    QVERIFY(vistas.size() > 1);
    // Charged with the outer slice's own time, each would have a quarter of its budget.
    const auto afresco = [](qint64 prazo, qint64 desde) {
        return prazo >= kOrcamentoNs - desde
                   ? QString()
                   : QStringLiteral("budget %1 ns, %2 ns since the boundary before its pass").arg(prazo).arg(desde);
    };
    for (const fatiaVista& v : qAsConst(vistas)) {
        const QString f = afresco(v.prazoNs, v.desdeAntesDoPasseNs);
        QVERIFY2(f.isEmpty(), qPrintable(f));
    }
    const QString f = afresco(prazoDepois, desdeAntesDoPasse);
    QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("after the nested loop: ") + f));
}

// A reader that keeps its slice in a member reports what it spent; when it runs the loop's
// events by hand, what follows is a pass of its own, charged with what the reader carried into it.
void TestBase::passeMarcadoAMao()
{
    bool feito = false;
    qint64 antes = -1, depois = -1, levado = -1, seguinte = -1;
    QTimer::singleShot(0, [&] {
        turnoLaco::gastou(6 * 1000 * 1000);
        antes = turnoLaco::prazoMs(kOrcamentoMs);
        QCoreApplication::processEvents();
        depois = turnoLaco::prazoMs(kOrcamentoMs);
        turnoLaco::levarAoPasse(5 * 1000 * 1000);
        QCoreApplication::processEvents();
        levado = turnoLaco::prazoMs(kOrcamentoMs);
        QCoreApplication::processEvents();
        seguinte = turnoLaco::prazoMs(kOrcamentoMs);
        feito = true;
    });
    QTRY_VERIFY(feito);
    QCOMPARE(antes, kOrcamentoMs - 6);
    QCOMPARE(depois, kOrcamentoMs);
    QCOMPARE(levado, kOrcamentoMs - 5);
    QCOMPARE(seguinte, kOrcamentoMs);
}

void TestBase::descarteAosPoucosNoLaco_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("deOutraLinha");
    const struct {
        const char* nome;
        recipiente tipo;
    } tipos[] = {{"vector", recipiente::vetor}, {"list", recipiente::lista}, {"hash", recipiente::tabela}};
    for (const auto& t : tipos) {
        QTest::newRow(qPrintable(QStringLiteral("%1 from the GUI thread").arg(t.nome))) << int(t.tipo) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 from a worker").arg(t.nome))) << int(t.tipo) << true;
    }
}

// A fleet's worth of records is freed on the GUI thread over several passes, never all in one
// turn; handed over by a worker, none of it is freed there.
void TestBase::descarteAosPoucosNoLaco()
{
    QFETCH(int, tipo);
    QFETCH(bool, deOutraLinha);
    constexpr int kRegistros = 200000;
    contadorPasses passes;
    QVector<registroContado> registros = registrosContados(kRegistros);
    registroContado::passes.clear();
    registroContado::contador = &passes;
    entregar(recipiente(tipo), std::move(registros), deOutraLinha);
    if (!deOutraLinha)
        QVERIFY(registroContado::destruidos < kRegistros);
    QVERIFY(registros.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(registroContado::destruidos, kRegistros, kEspera);
    QCOMPARE(int(registroContado::foraDoLaco), 0);
    QVERIFY2(registroContado::passes.size() >= 2, qPrintable(QString::number(registroContado::passes.size())));

    registroContado::contador = nullptr;
    if (deOutraLinha || recipiente(tipo) != recipiente::vetor)
        return;
    // Still shared with another holder: nothing is copied or freed here, the holder keeps them whole.
    QVector<registroContado> compartilhados = registrosContados(1000);
    QVector<registroContado> copia = compartilhados;
    registroContado::destruidos = 0;
    descarteFatiado::liberar(std::move(compartilhados));
    QCOMPARE(copia.size(), 1000);
    QCOMPARE(copia.at(999).texto, QStringLiteral("999"));
    QCOMPARE(registroContado::destruidos, 0);
}

// What XML 1.0 forbids is dropped wherever it stands, markup is escaped only where asked, and
// what may stand (tab, line ends, pairs of surrogates, the rest of the planes) is kept.
void TestBase::textoParaXml_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escapado");
    QTest::addColumn<QString>("limpo");
    const QString par = QString::fromUtf8("\xF0\x9F\x9A\x9A");  // U+1F69A, a surrogate pair
    QTest::newRow("comum") << QStringLiteral("Placa ABC-1234 ç") << QStringLiteral("Placa ABC-1234 ç")
                           << QStringLiteral("Placa ABC-1234 ç");
    QTest::newRow("marcacao") << QStringLiteral("<b>&\"'") << QStringLiteral("&lt;b&gt;&amp;&quot;'")
                              << QStringLiteral("<b>&\"'");
    const QString controles = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x08) + QStringLiteral("c")
                              + QChar(0x0B) + QChar(0x0C) + QChar(0x1F) + QChar(0x7F);
    QTest::newRow("controles") << controles << QStringLiteral("abc") + QChar(0x7F) << QStringLiteral("abc") + QChar(0x7F);
    QTest::newRow("permitidos") << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd")
                                << QStringLiteral("a\tb\nc\rd");
    QTest::newRow("nulo") << QString(QChar(0)) + QStringLiteral("x") << QStringLiteral("x") << QStringLiteral("x");
    QTest::newRow("surrogates") << QStringLiteral("a") + QChar(0xD800) + par + QChar(0xDC00) + QStringLiteral("b")
                                << QStringLiteral("a") + par + QStringLiteral("b")
                                << QStringLiteral("a") + par + QStringLiteral("b");
    QTest::newRow("nao caracteres") << QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xFFFD)
                                    << QStringLiteral("x") + QChar(0xFFFD) << QStringLiteral("x") + QChar(0xFFFD);
    QTest::newRow("vazio") << QString() << QString() << QString();
}

void TestBase::textoParaXml()
{
    QFETCH(QString, texto);
    QFETCH(QString, escapado);
    QFETCH(QString, limpo);
    QCOMPARE(textoXml::escapar(texto), escapado);
    QCOMPARE(textoXml::limpar(texto), limpo);
}

// A wall clock in the hour the machine's zone skips (Lisbon, last Sunday of March) or repeats
// (last Sunday of October) reads as written, whatever format it comes in.
void TestBase::relogioForaDoFusoDaMaquina()
{
    const fusoMaquina lisboa("Europe/Lisbon");
    for (const QDateTime& d : {QDateTime(QDate(2024, 3, 31), QTime(1, 30, 5), Qt::UTC),
                               QDateTime(QDate(2024, 10, 27), QTime(1, 30, 5), Qt::UTC)}) {
        for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy hh:mm:ss", "dd-MM-yyyy HH:mm:ss"}) {
            const QString f = QString::fromLatin1(formato);
            QCOMPARE(relogioParede::ler(d.toString(f), f), d);
        }
        QCOMPARE(relogioParede::lerIso(d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))), d);
        QCOMPARE(relogioParede::campos(QDateTime(d.date(), d.time(), QTimeZone("America/Sao_Paulo"))), d);
    }
    QVERIFY(!relogioParede::ler(QStringLiteral("2024-02-30 10:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    QVERIFY(!relogioParede::ler(QStringLiteral("31/03/2024"), QStringLiteral("dd/MM/yyyy hh:mm:ss")).isValid());
    QVERIFY(!relogioParede::ler(QString(), QStringLiteral("dd/MM/yyyy")).isValid());
}

QTEST_MAIN(TestBase)
#include "test_base.moc"
