// The session hub's side of the store: its life, its caches, the boxes it shows and the
// change signals it emits.
#include <QTimeZone>
#include <QTranslator>
#include <QtTest>
#include <sqlite3.h>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "core/cliconf.h"
#include "core/criadorindices.h"
#include "core/fusohorario.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "store/dados.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/descartebase.h"

using namespace registrosTeste;

using sessao = sessaoTeste;

namespace {

// A deferred foreign key: inserting into "filho" (pai 42) makes the next COMMIT fail.
bool prepararCommitQueFalha()
{
    return baseTeste::executar(QStringLiteral("PRAGMA foreign_keys = ON"))
           && baseTeste::executar(QStringLiteral("create table pai (id integer primary key)"))
           && baseTeste::executar(QStringLiteral(
               "create table filho (pai integer references pai(id) deferrable initially deferred)"));
}


// Asks the schema itself, so the tests see what was really created and not what the creator
// reports. Indexes SQLite makes on its own are named sqlite_autoindex_ and do not match the
// pattern.
int indicesFeitos()
{
    return baseTeste::valor(QStringLiteral(
        "select count(*) from sqlite_master where type = 'index' and name like 'idx_%'")).toInt();
}

// Temporary triggers are listed in sqlite_temp_master and not in sqlite_master. The tests take the
// presence of one there as the sign that the occurrence summary is being kept up to date.
bool resumoMantido()
{
    return baseTeste::valor(QStringLiteral(
        "select count(*) from sqlite_temp_master where type = 'trigger'")).toInt() > 0;
}

}  // namespace

// Each test builds its own sessao, drives the hub through s.conf and reads the recorded boxes from
// s.caixas. baseTeste runs SQL on the same store without passing through the hub. That is how a
// test breaks a table, or changes rows the caches do not know about, and then watches what the hub
// answers, shows and emits.
class TestStoreFachada : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { ambienteTeste::preparar(); }

    // Dropping the table underneath the hub makes the insert fail for certain. The failure must
    // come out as one critical box, and the position signal must stay silent because nothing was
    // stored.
    void falhaMostradaUmaVezComoErro()
    {
        sessao s;
        int posicoes = 0;
        QObject::connect(&s.conf, &cliConf::sigInsVeiculo_posicao, [&] { ++posicoes; });
        baseTeste::executar(QStringLiteral("drop table veiculo_posicao"));
        s.conf.insVeiculo_posicao(posicao(1));
        QCOMPARE(s.caixas->caixas.size(), 1);
        const caixaGravada& caixa = s.caixas->caixas.first();
        QCOMPARE(caixa.icone, QMessageBox::Critical);
        QCOMPARE(caixa.titulo, QStringLiteral("Erro"));
        QVERIFY(caixa.texto.startsWith(
            QStringLiteral("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ")));
        QVERIFY(caixa.texto.contains(QStringLiteral("veiculo_posicao"), Qt::CaseInsensitive));
        QCOMPARE(posicoes, 0);

        // The text was taken: a call that works shows nothing more.
        s.conf.insVeiculo(veiculo(1, QStringLiteral("AAA")));
        QCOMPARE(s.caixas->caixas.size(), 1);
    }

    // These two calls put their own titles on the box instead of the plain "Erro". Each needs its
    // own table gone in order to fail, and the titles are compared in the order of the calls.
    void titulosProprios()
    {
        sessao s;
        baseTeste::executar(QStringLiteral("drop table filial"));
        baseTeste::executar(QStringLiteral("drop table motorista"));
        s.conf.limparFiliais();
        s.conf.getNomeMotoristaBylogin(1, 1);
        QCOMPARE(s.titulos(), (QStringList{"Erro limparFiliais", "Erro ao recuperar o nome do motorista"}));
    }

    // A method that only forwards leaves its failure to the next one that shows.
    void repasseDeixaOErroParaOProximo()
    {
        sessao s;
        // No table has this name, so this call and the next both fail. getIdsVeiculos then works,
        // and it does not show the waiting text either, so the box count is still zero.
        s.conf.apagarTabela(QStringLiteral("nada"));
        s.conf.limparTabela(QStringLiteral("nada"));
        s.conf.getIdsVeiculos();
        QCOMPARE(s.caixas->caixas.size(), 0);
        baseTeste::executar(QStringLiteral("drop table rota"));
        s.conf.limparRotas();
        QCOMPARE(s.caixas->caixas.size(), 1);
        const QString texto = s.caixas->caixas.first().texto;
        QVERIFY(texto.startsWith(QStringLiteral("Erro ao limpar a tabela nada.\nDetalhes: ")));
        // Waiting failures are joined and not overwritten. apagarTabela and limparTabela each left
        // the same sentence, hence two, and the rota failure that finally opened the box is in the
        // same text.
        QCOMPARE(texto.count(QStringLiteral("Erro ao limpar a tabela nada.")), 2);
        QVERIFY(texto.contains(QStringLiteral("Erro ao limpar a tabela rota.\nDetalhes: ")));
    }

    // The store's message is translated, the driver's text after it never.
    void mensagemTraduzida()
    {
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/translations/nelvi_en_GB.qm")));
        QCoreApplication::installTranslator(&ingles);
        sessao s;
        baseTeste::executar(QStringLiteral("drop table rota"));
        s.conf.limparRotas();
        // The box text was composed while limparRotas ran, so removing the translator here does
        // not change what is compared below, and later tests run untranslated.
        QCoreApplication::removeTranslator(&ingles);
        QCOMPARE(s.titulos(), QStringList{"Error"});
        const QString texto = s.caixas->caixas.first().texto;
        QVERIFY2(texto.startsWith(QStringLiteral("Error clearing the rota table.\nDetails: no such table")),
                 qPrintable(texto));
    }

    // Rows are changed by direct SQL throughout, so that an answer from the cache and an answer
    // from the store differ and each check can tell which one was given.
    void cacheDeVeiculos()
    {
        sessao s;
        QStringList inseridos;
        QObject::connect(&s.conf, &cliConf::sigInsVeiculo,
                         [&](dadosVeiculo& v) { inseridos << v.getVeiplaca(); });
        s.conf.insVeiculo(veiculo(7, QStringLiteral("AAA1111")));
        QCOMPARE(inseridos, QStringList{"AAA1111"});

        // A hit never reaches the store.
        baseTeste::executar(QStringLiteral("delete from veiculo"));
        // The row is gone from the table, so this plate can only come from the cache that
        // insVeiculo filled.
        QCOMPARE(s.conf.getVeiculo(7).getVeiplaca(), QStringLiteral("AAA1111"));

        // A miss is not remembered.
        QCOMPARE(s.conf.getVeiculo(8).getVeioid(), 0u);
        baseTeste::executar(QStringLiteral("insert into veiculo (veioid, veiplaca) values (8, 'BBB')"));
        // Had the failed lookup above been cached as a default record, this would still return id
        // 0 although the row now exists.
        QCOMPARE(s.conf.getVeiculo(8).getVeiplaca(), QStringLiteral("BBB"));

        // Clearing an unrelated table must leave the vehicle cache alone: vehicle 7 is still
        // answered although its row was deleted earlier.
        s.conf.apagarTabela(QStringLiteral("idioma"));
        QCOMPARE(s.conf.getVeiculo(7).getVeioid(), 7u);
        // The capital V is deliberate: the name has to match whatever its case, or the cache would
        // outlive its table. Both cached vehicles go, the inserted 7 and the 8 that was read in.
        s.conf.apagarTabela(QStringLiteral("Veiculo"));
        QCOMPARE(s.conf.getVeiculo(7).getVeioid(), 0u);
        QCOMPARE(s.conf.getVeiculo(8).getVeioid(), 0u);
        QCOMPARE(s.caixas->caixas.size(), 0);

        // A failed write leaves the cache and says nothing to the listeners.
        s.conf.insVeiculo(veiculo(9, QStringLiteral("CCC")));
        baseTeste::executar(QStringLiteral("drop table veiculo"));
        s.conf.insVeiculo(veiculo(9, QStringLiteral("DDD")));
        QCOMPARE(inseridos, (QStringList{"AAA1111", "CCC"}));
        QCOMPARE(s.titulos(), QStringList{"Erro"});
        // With the table dropped only the cache can answer, so "CCC" proves that the failed write
        // of "DDD" did not replace the record. The titles are checked first, so that a box from
        // this read could not blur the count.
        QCOMPARE(s.conf.getVeiculo(9).getVeiplaca(), QStringLiteral("CCC"));
    }

    void cacheDeClientes()
    {
        sessao s;
        // The apostrophe must come back unchanged, neither breaking the insert nor returning in a
        // form escaped for SQL.
        s.conf.insCliente(3, QStringLiteral("O'Neil"), QString(), QString());
        baseTeste::executar(QStringLiteral("delete from cliente"));
        QCOMPARE(s.conf.getCliente(3).getClinome(), QStringLiteral("O'Neil"));  // the record given
        QCOMPARE(s.conf.getCliente(4).getClioid(), 0u);
        // As with the vehicles, the table name is matched without regard to case when the cache is
        // dropped.
        s.conf.apagarTabela(QStringLiteral("CLIENTE"));
        QCOMPARE(s.conf.getCliente(3).getClioid(), 0u);
    }

    // Logoff and a cancelled login drop the store; what the caches held goes with it.
    void novaSessaoComecaVazia()
    {
        sessao s;
        s.conf.insCliente(3, QStringLiteral("Cliente"), QString(), QString());
        s.conf.insVeiculo(veiculo(7, QStringLiteral("AAA")));
        s.conf.finalizarBd();
        // The second call finds no store open and has to be harmless.
        s.conf.finalizarBd();
        QCOMPARE(s.conf.getVeiculo(7).getVeioid(), 0u);  // no store: defaults, no crash
        QVERIFY(s.conf.getVeiculos().isEmpty());
        // iniciarBd returns the error text, so an empty string means the store opened.
        QCOMPARE(s.conf.iniciarBd(), QString());
        QCOMPARE(s.conf.iniciarBd(), QString());  // a second call replaces the store cleanly
        QCOMPARE(s.conf.getVeiculo(7).getVeioid(), 0u);
        QCOMPARE(s.conf.getCliente(3).getClioid(), 0u);
        QVERIFY(s.conf.getVeiculos().isEmpty());
        // A new store is not wholly empty: starting it fills the timezone table, while vehicles
        // and clients begin with nothing.
        QVERIFY(baseTeste::contar(QStringLiteral("timezone")) > 0);
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // A finished store is closed on a worker, also when the hub itself goes (the program
    // ending) before the close is over: every page is freed, Qt sees no connection in use.
    void baseFechadaAParte()
    {
        // Stores of earlier tests may still be closing. Waiting for them first keeps their memory
        // and their closes out of the two baselines taken next.
        descarteBase::esperar();
        const sqlite3_int64 antes = sqlite3_memory_used();
        const int fechadas = descarteBase::fechadas();
        // The handler below has to convert to a plain function pointer, so its lambda can capture
        // nothing and whatever it uses must be static. A static list outlives the call, hence the
        // clear.
        static QStringList avisos;
        avisos.clear();
        static QtMessageHandler anterior = nullptr;
        anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto) {
            // Debug and info messages are only passed on. Warnings and worse are kept as well,
            // which is where Qt's complaint about a connection still in use would land.
            if (tipo != QtDebugMsg && tipo != QtInfoMsg)
                avisos << texto;
            anterior(tipo, ctx, texto);
        });
        // About 20 MB of rows.
        const QString encher = QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n limit 50000) "
            "insert into ocorrencia (ocooid, ocoveioid, ocoevento) select i, i % 2000, hex(randomblob(200)) from n");
        {
            sessao s;
            QVERIFY(baseTeste::executar(encher));
            // Each row holds 200 random bytes as 400 hex characters, so 50,000 rows carry about 20
            // million bytes. Passing 10 MB shows that the rows really sit in SQLite's memory;
            // otherwise the check for freed memory at the end would prove nothing.
            QVERIFY(sqlite3_memory_used() > antes + 10 * 1024 * 1024);
            s.conf.finalizarBd();
            QCOMPARE(s.conf.iniciarBd(), QString());
            QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 0);  // a fresh store at once
            QVERIFY(baseTeste::executar(encher));
            QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 50000);
        }  // the hub goes with its second store full
        // This must come before the old handler is put back, so that warnings raised during the
        // close on the worker are still collected.
        descarteBase::esperar();
        // Restored ahead of the checks, because a failing QCOMPARE returns from the method at once
        // and would leave the handler installed for the tests that follow.
        qInstallMessageHandler(anterior);
        QCOMPARE(descarteBase::pendentes(), 0);
        // Two stores were closed: the one given up by finalizarBd and the one still open when the
        // hub was destroyed.
        QCOMPARE(descarteBase::fechadas(), fechadas + 2);
        // The comparison leaves 1 MB of slack over the baseline, far less than the 20 MB that
        // either store would hold if it were not freed.
        QVERIFY2(sqlite3_memory_used() < antes + 1024 * 1024,
                 qPrintable(QString::number(sqlite3_memory_used() - antes)));
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join('\n')));
    }

    // A single insert announces the record as the store would return it, while the bulk load
    // announces only its list. Both signals are recorded separately so that neither can stand in
    // for the other.
    void sinaisDasPosicoes()
    {
        sessao s;
        QList<dadosVeiculo_posicao> uma;
        QList<int> carga;
        QObject::connect(&s.conf, &cliConf::sigInsVeiculo_posicao,
                         [&](const dadosVeiculo_posicao& p) { uma << p; });
        QObject::connect(&s.conf, &cliConf::insVeiculo_posicao_carga_inicial,
                         [&](QList<dadosVeiculo_posicao>& l) { carga << l.size(); });
        s.conf.insVeiculo_posicao(posicao(5));
        QCOMPARE(uma.size(), 1);
        const dadosVeiculo_posicao lida = uma.first();
        QCOMPARE(lida.getVeiphodometro(), QStringLiteral("1234.5"));  // as stored
        QCOMPARE(lida.getVeiptemperatura2(), QString());
        // Computed, not read back: it must be what a read gives, field by field.
        QCOMPARE(campos(lida), campos(s.conf.getVeiculo_posicao(5)));
        // Position 5 again, now with a text that is no number and a negative value. The announced
        // record must go through the same conversion as the stored one, also for input like this.
        s.conf.insVeiculo_posicao(posicao(5, "2024-01-15 12:00:00", "abc", "-125"));
        QCOMPARE(campos(uma.last()), campos(s.conf.getVeiculo_posicao(5)));

        QList<dadosVeiculo_posicao> lista{posicao(6), posicao(7)};
        s.conf.openSqliteTransaction();
        s.conf.insVeiculo_posicoesCargaInicial(lista);
        s.conf.commitSqliteTransaction();
        QCOMPARE(carga, QList<int>{2});
        QCOMPARE(uma.size(), 2);  // the bulk load announces the list only
        // Three rows after four inserts: the second position 5 replaced the first, then 6 and 7
        // were added.
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo_posicao")), 3);
        QList<dadosVeiculo_posicao> vazia;
        // An empty load is still announced, with a list of size 0, so that listeners learn the
        // load is over.
        s.conf.insVeiculo_posicoesCargaInicial(vazia);
        QCOMPARE(carga, (QList<int>{2, 0}));
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // A load whose commit fails leaves nothing behind and says so.
    void commitQueFalha()
    {
        sessao s;
        QVERIFY(prepararCommitQueFalha());
        s.conf.openSqliteTransaction();
        s.conf.insVeiculo(veiculo(1, QStringLiteral("AAA")));
        QVERIFY(baseTeste::executar(QStringLiteral("insert into filho values (42)")));
        s.conf.commitSqliteTransaction();
        // When a deferred key stops a COMMIT, SQLite leaves the transaction open with its rows
        // still visible on this connection. A count of zero therefore shows that the hub rolled it
        // back.
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 0);
        QCOMPARE(s.caixas->caixas.size(), 1);
        QVERIFY(s.caixas->caixas.first().texto.startsWith(
            QStringLiteral("Erro ao gravar a transação na base local.\nDetalhes: ")));
    }

    // The reading loop's transaction: handlers' own transactions nest in it; only its failed
    // commit is shown; a store replaced meanwhile is left alone.
    void loteDaLeitura()
    {
        sessao s;
        QVERIFY(prepararCommitQueFalha());
        // A QPointer turns null by itself if the object behind the batch is destroyed, so the
        // handle can be kept across a change of store without dangling.
        QPointer<QObject> lote = s.conf.abrirLoteBd();
        s.conf.insVeiculo(veiculo(1, QStringLiteral("AAA")));
        // SQLite refuses a BEGIN inside a transaction. The inner pair must therefore be absorbed
        // by the batch, and the empty box list further down confirms that no such error came up.
        s.conf.openSqliteTransaction();
        s.conf.insVeiculo(veiculo(2, QStringLiteral("BBB")));
        s.conf.commitSqliteTransaction();
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 2);
        s.conf.concluirLoteBd(lote);
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 2);
        QCOMPARE(s.caixas->caixas.size(), 0);

        lote = s.conf.abrirLoteBd();
        s.conf.insVeiculo(veiculo(3, QStringLiteral("CCC")));
        QVERIFY(baseTeste::executar(QStringLiteral("insert into filho values (42)")));
        s.conf.concluirLoteBd(lote);
        // Vehicle 3 went with the failed batch, while 1 and 2 had been committed by the batch
        // before it.
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 2);
        QCOMPARE(s.titulos(), QStringList{"Erro"});

        lote = s.conf.abrirLoteBd();
        s.conf.finalizarBd();
        QVERIFY(s.conf.iniciarBd().isEmpty());
        // The handle belongs to the store that was just replaced. Ending it must neither show a
        // box nor disturb the new store, whose own transaction then commits vehicle 4 as its only
        // row.
        s.conf.concluirLoteBd(lote);
        s.conf.openSqliteTransaction();
        s.conf.insVeiculo(veiculo(4, QStringLiteral("DDD")));
        s.conf.commitSqliteTransaction();
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 1);
        QCOMPARE(s.titulos(), QStringList{"Erro"});
    }

    void indicesUmaVez()
    {
        sessao s;
        QVERIFY(s.conf.criarIndices());
        // The indexes exist by now, so creating them again is an error and not a silent success.
        QVERIFY(!s.conf.criarIndices());
        QCOMPARE(s.titulos(), QStringList{"Erro"});
    }

    // The walk makes one statement per turn when each one uses up the turn: a timer ticking
    // in between sees them come one by one, the summary's triggers only after the last.
    void indicesEntreTurnos()
    {
        sessao s;
        criadorIndices criador(nullptr, &s.conf, 0);
        QSignalSpy fim(&criador, &criadorIndices::concluido);
        QList<int> vistos;
        bool resumoAntesDoFim = false;  // the summary and the end never share a turn
        QTimer vez;
        vez.setInterval(0);
        // Each tick records how many indexes exist at that moment. The flag stays set once a tick
        // has found the summary's triggers while the end signal was still to come.
        QObject::connect(&vez, &QTimer::timeout, [&] {
            vistos << indicesFeitos();
            resumoAntesDoFim |= fim.isEmpty() && resumoMantido();
        });
        vez.start();
        criador.iniciar();
        QCOMPARE(indicesFeitos(), 0);  // nothing in the call itself
        // The wait runs the event loop, which lets the ticks and the steps of the walk alternate.
        QVERIFY(fim.wait(kEspera));
        QVERIFY(resumoAntesDoFim);
        QCOMPARE(fim.size(), 1);
        QCOMPARE(fim.first().first().toBool(), true);
        // contarIndices also counts the slices that build the summary. They create no index, so
        // they are taken off before comparing with the schema.
        const int indices = s.conf.contarIndices() - dados::contarFatiasResumo();
        QCOMPARE(indicesFeitos(), indices);
        QVERIFY(resumoMantido());
        // If two statements had shared a turn, the count between them would never have been seen.
        // With 4 indexes, for instance, the ticks must have met 1, 2 and 3; the full number is
        // checked above.
        for (int n = 1; n < indices; ++n)
            QVERIFY2(vistos.contains(n), qPrintable(QStringLiteral("%1 never seen").arg(n)));
        QVERIFY(!criador.criando());
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // Statements that fail (the indexes are there already) end the walk with one box.
    void indicesEntreTurnosComFalha()
    {
        sessao s;
        // Makes everything beforehand, so that the walk's own statements collide with indexes that
        // are already there.
        QVERIFY(s.conf.criarIndices());
        criadorIndices criador(nullptr, &s.conf, 0);
        QSignalSpy fim(&criador, &criadorIndices::concluido);
        criador.iniciar();
        QVERIFY(fim.wait(kEspera));
        QCOMPARE(fim.first().first().toBool(), false);
        QCOMPARE(s.titulos(), QStringList{"Erro"});
        QVERIFY(s.caixas->caixas.first().texto.startsWith(
            QStringLiteral("Erro ao criar indices na base local.\nDetalhes: ")));
        // The walk moves temporary storage to file for its sorts and back, which drops the
        // temporary objects: the summary's are made again after it, in memory.
        QVERIFY(resumoMantido());
        // 2 is SQLite's value for keeping temporary storage in memory.
        QCOMPARE(baseTeste::valor(QStringLiteral("PRAGMA temp_store")).toInt(), 2);
        // Reading the summary has to work on the rebuilt objects. With no occurrences it gives an
        // empty list, and the box count after it shows that the read did not fail.
        QCOMPARE(s.conf.getOcorrenciasResumo(), QList<QStringList>());
        QCOMPARE(s.caixas->caixas.size(), 1);
    }

    // Stopped, or its store replaced, after its first turn: nothing more is made, nothing fires.
    void indicesInterrompidos_data()
    {
        // Qt Test pairs this with the test of the same name and runs that test once for each row.
        QTest::addColumn<bool>("novaBase");
        QTest::newRow("stopped") << false;
        QTest::newRow("store replaced") << true;
    }
    void indicesInterrompidos()
    {
        QFETCH(bool, novaBase);
        sessao s;
        criadorIndices criador(nullptr, &s.conf, 0);
        QSignalSpy fim(&criador, &criadorIndices::concluido);
        // -1 means the interruption has not happened yet; from then on it holds the number of
        // indexes present just after it.
        int feitos = -1;
        int voltas = 0;
        QTimer vez;
        vez.setInterval(0);
        QObject::connect(&vez, &QTimer::timeout, [&] {
            ++voltas;
            // The first tick that finds an index does the interruption. Later ticks only count
            // turns, so the walk is broken off exactly once and after it has really begun.
            if (feitos >= 0 || indicesFeitos() == 0)
                return;
            if (novaBase)
                QVERIFY(s.conf.iniciarBd().isEmpty());
            else
                criador.parar();
            // Counted after the interruption, so a replaced store gives 0 and a stopped walk gives
            // the part it had made. The turn counter restarts here because only turns after this
            // point show that nothing continues.
            feitos = indicesFeitos();
            voltas = 0;
        });
        vez.start();
        criador.iniciar();
        // Turns enough for the whole walk go by after the interruption.
        QTRY_VERIFY_WITH_TIMEOUT(feitos >= 0 && voltas > 2 * s.conf.contarIndices(), kEspera);
        QVERIFY(novaBase ? feitos == 0 : feitos < s.conf.contarIndices());
        QCOMPARE(fim.size(), 0);
        QVERIFY(!criador.criando());
        // The number must not have moved during all those turns: a stopped walk adds nothing, and
        // a replaced one does not carry on in the new store.
        QCOMPARE(indicesFeitos(), novaBase ? 0 : feitos);
        QVERIFY(!resumoMantido());
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // Server times are read as Sao Paulo time, three hours behind UTC in 2024. 10:00 is thus 13:00
    // in Lisbon in January and 14:00 in July, when Lisbon is an hour ahead of UTC. On 2024-03-31
    // Lisbon moved its clocks forward at 01:00, so 03:30 there is already summer time and gives
    // 02:30 UTC.
    void fusoDoUsuario()
    {
        sessao s;
        const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        s.conf.setTimeZone(QTimeZone("Europe/Lisbon"));
        QCOMPARE(s.conf.deHorarioServidor(QStringLiteral("2024-01-15 10:00:00"), formato),
                 QStringLiteral("2024-01-15 13:00:00"));
        QCOMPARE(s.conf.deHorarioServidor(QStringLiteral("2024-07-15 10:00:00"), formato),
                 QStringLiteral("2024-07-15 14:00:00"));
        s.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QCOMPARE(s.conf.deHorarioServidor(QStringLiteral("2024-01-15 10:00:00"), formato),
                 QStringLiteral("2024-01-15 10:00:00"));
        QCOMPARE(s.conf.deHorarioServidor(QString(), formato), QString());
        // A text that does not fit the format gives an empty string, just as empty input does, and
        // not some invented time.
        QCOMPARE(s.conf.deHorarioServidor(QStringLiteral("15/01/2024"), formato), QString());
        // Across a daylight-saving change of the source zone.
        QCOMPARE(converterFusoHorario(QStringLiteral("2024-03-31 03:30:00"), formato,
                                      QTimeZone("Europe/Lisbon"), QTimeZone("UTC")),
                 QStringLiteral("2024-03-31 02:30:00"));

        s.conf.fusoHorarioSistema.ativo = false;
        QCOMPARE(s.conf.getTimeZoneById().id(), QByteArray("America/Sao_Paulo"));
    }

    void ocorrenciasPelaSessao()
    {
        sessao s;
        s.conf.setTimeZone(QTimeZone("UTC"));
        // The occurrence id (1) and the vehicle id (2) differ on purpose, so a query that mixed
        // the two columns would show up below.
        QVERIFY(baseTeste::executar(QStringLiteral(
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocodt_ocorrencia, ocoeveoid) "
            "values (1, 2, 'A', '2024-01-15 12:00:00', 0)")));
        const QList<dadosOcorrencia> lista = s.conf.getOcorrencias(2);
        QCOMPARE(lista.size(), 1);
        // The stored 12:00 is server time, three hours behind the UTC chosen for the user, so the
        // reader sees 15:00.
        QCOMPARE(lista.first().getOcodt_ocorrencia(), QStringLiteral("2024-01-15 15:00:00"));
        QVERIFY(s.conf.emPanico(2));
        QCOMPARE(s.conf.getOcorrenciasResumoFiltro(QStringLiteral("A")), QList<uint32_t>{2});
    }

    // The third of five fails: all five are tried, one box, no announcement.
    void cargaInicialDeOcorrenciasComFalha()
    {
        sessao s;
        int anuncios = 0;
        QObject::connect(&s.conf, &cliConf::sigInsOcorrenciasCargaInicial, [&] { ++anuncios; });
        QObject::connect(&s.conf, &cliConf::sigInsOcorrencia, [&] { ++anuncios; });
        // raise(abort) undoes only the statement that fired it, so refusing id 3 leaves the rows
        // before it in place and lets the ones after it go in: four of five.
        QVERIFY(baseTeste::executar(QStringLiteral(
            "create trigger recusa before insert on ocorrencia when new.ocooid = 3 "
            "begin select raise(abort, 'recusada'); end")));
        QList<dadosOcorrencia> lista;
        for (uint64_t id = 1; id <= 5; ++id)
            lista << dadosOcorrencia(id, 1, "c", "e", "a", "d", "", "", 2, "", "", 0);
        s.conf.insOcorrenciasCargaInicial(lista);
        QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 4);
        QCOMPARE(s.titulos(), QStringList{"Erro"});
        QVERIFY(s.caixas->caixas.first().texto.contains(QStringLiteral("recusada")));
        QCOMPARE(anuncios, 0);

        // Starts with one default record in it, so that an announced empty list can be told apart
        // from no announcement at all.
        QList<dadosOcorrencia> anunciada{dadosOcorrencia()};
        QObject::connect(&s.conf, &cliConf::sigInsOcorrenciasCargaInicial,
                         [&](QList<dadosOcorrencia> l) { anunciada = l; });
        s.conf.insOcorrenciasCargaInicial({});
        QVERIFY(anunciada.isEmpty());
        QCOMPARE(s.caixas->caixas.size(), 1);
    }

    void ocorrenciasAtualizadasEApagadas()
    {
        sessao s;
        QList<uint64_t> atualizadas, removidas;
        QObject::connect(&s.conf, &cliConf::atualizarOcorrencia,
                         [&](dadosOcorrencia& o) { atualizadas << o.getOcooid(); });
        QObject::connect(&s.conf, &cliConf::removerOcorrencia,
                         [&](dadosOcorrencia& o) { removidas << o.getOcooid(); });
        s.conf.insOcorrencia(dadosOcorrencia(7, 1, "c", "e", "a", "d", "", "", 4, "", "", 0));
        s.conf.atuOcorrenciaVideo(7, "v", 2);
        s.conf.atuOcorrencia(7, "c", "ana", "2024-01-15 12:00:00", 'I');
        // The video update and the handling update each announce the occurrence once.
        QCOMPARE(atualizadas, (QList<uint64_t>{7, 7}));
        QCOMPARE(s.conf.getOcorrencia(7).getOcologinvisualizador(), QStringLiteral("ana"));
        // An id the store does not hold: the default record is announced.
        s.conf.remOcorrencia(99, uint64_t(4), 'O');
        s.conf.remOcorrenciasComandoExpirado(7);
        // The 0 is the default record announced for the unknown id 99; the 7 is the occurrence
        // that was really there.
        QCOMPARE(removidas, (QList<uint64_t>{0, 7}));
        QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 0);

        // A failed update: the re-read shows it once, the (default) row is still announced.
        baseTeste::executar(QStringLiteral("drop table ocorrencia"));
        s.conf.atuOcorrencia(7, "c", "ana", "2024-01-15 12:00:00", 'V');
        QCOMPARE(s.titulos(), QStringList{"Erro"});
        QCOMPARE(atualizadas.size(), 3);
    }

    // Vehicles 1 and 2 belong to client 5 and vehicle 3 to client 6. Removing a client announces
    // the removal of its vehicles but keeps their rows, whereas removing a vehicle takes it out of
    // both the cache and the store.
    void clienteEVeiculoRemovidos()
    {
        sessao s;
        QList<uint32_t> removidos;
        QObject::connect(&s.conf, &cliConf::removerVeiculo, [&](uint32_t id) { removidos << id; });
        s.conf.insCliente(5, "Cliente", "t", "e");
        s.conf.insVeiculo(veiculo(1, QStringLiteral("AAA"), 1, 0, 5));
        s.conf.insVeiculo(veiculo(2, QStringLiteral("BBB"), 1, 0, 5));
        s.conf.insVeiculo(veiculo(3, QStringLiteral("CCC"), 1, 0, 6));
        s.conf.remCliente(5);
        QCOMPARE(removidos, (QList<uint32_t>{1, 2}));
        QCOMPARE(s.conf.getCliente(5).getClioid(), 0u);
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 3);  // the vehicles stay
        s.conf.remVeiculo(3);
        QCOMPARE(removidos.last(), 3u);
        // A cache miss falls through to the store, so id 0 here means that neither of them still
        // holds the vehicle.
        QCOMPARE(s.conf.getVeiculo(3).getVeioid(), 0u);
        QVERIFY(s.caixas->caixas.isEmpty());
    }
};

// Supplies main and runs the slots above. The class with Q_OBJECT is declared in a .cpp file, so
// the moc output has to be included by hand after it.
QTEST_MAIN(TestStoreFachada)
#include "test_store_fachada.moc"
