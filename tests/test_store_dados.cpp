// The store's writes, reads and clears, on a store of its own per test.
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtTest>
#include <functional>
#include <limits>
#include <sqlite3.h>

#include "ambienteteste.h"
#include "baseteste.h"
#include "core/cliconf.h"
#include "registrosteste.h"
#include "store/dados.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/listacentral.h"

using namespace registrosTeste;

namespace {

// One occurrence row, written as the pending-occurrence load would leave it.
void ocorrencia(uint64_t id, uint32_t veioid, const QString& conf, uint32_t tipo,
                const QString& quando, const QVariant& visto = QStringLiteral(""),
                const QVariant& video = QVariant(), int status = 0)
{
    // The fixed texts ('ev', 'ac', 'quem', 'macro') fill columns that the tests do not vary. With
    // the default `visto` the row counts as unseen through an empty text; passing QVariant()
    // stores NULL instead, the other form of unseen.
    QSqlQuery q(baseTeste::conexao());
    q.prepare(QStringLiteral("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, "
                             "ocoevento, ocoacao, ocodt_ocorrencia, ocologinvisualizador, "
                             "ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
                             "ocovideostatus) values (?, ?, ?, 'ev', 'ac', ?, 'quem', ?, ?, "
                             "'macro', ?, ?)"));
    // Values are bound by position, so this order follows the column list and not the parameters:
    // `visto` goes before `tipo`, because ocodt_visualizado stands before ocoeveoid in the insert.
    // Swapping the two would still run and would store the view time as the type.
    for (const QVariant& v : {QVariant(qulonglong(id)), QVariant(veioid), QVariant(conf),
                              QVariant(quando), visto, QVariant(tipo), video, QVariant(status)})
        q.addBindValue(v);
    // QVERIFY2 returns from this helper alone. A refused insert is recorded as a failure, but the
    // calling test goes on to its next line.
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Ids in list order as text, so that one QCOMPARE checks both which occurrences came back and
// their order.
QStringList ids(const QList<dadosOcorrencia>& lista)
{
    QStringList r;
    for (const dadosOcorrencia& o : lista)
        r << QString::number(o.getOcooid());
    return r;
}

// Plate and video flag as one text, for example "ABD/1", so a single list comparison covers the
// order and the flag each read carries.
QStringList placas(const QList<dadosVeiculo>& lista)
{
    QStringList r;
    for (const dadosVeiculo& v : lista)
        r << v.getVeiplaca() + QLatin1Char('/') + QString::number(v.getVeivideovigilancia());
    return r;
}

// The steps of SQLite's machine the store's connection runs in `f`, counted a hundred at a time:
// what a read costs, apart from how fast the machine is.
qint64 passosDe(const std::function<void()>& f)
{
    // The driver's handle is a QVariant holding a sqlite3*, so data() points at that pointer and
    // has to be dereferenced once more. It must be the store's own connection, since a progress
    // handler sees just the statements of the connection it is set on.
    auto* base = *static_cast<sqlite3* const*>(baseTeste::conexao().driver()->handle().data());
    qint64 passos = 0;
    // The callback adds one per hundred machine instructions, so a result of 30 means about 3,000.
    // It has to return 0: another value makes SQLite interrupt the running statement.
    sqlite3_progress_handler(base, 100, [](void* n) { ++*static_cast<qint64*>(n); return 0; }, &passos);
    f();
    // The handler holds the address of the local `passos`, so it must be removed before this
    // function returns; a later statement would otherwise write through a dangling pointer.
    sqlite3_progress_handler(base, 0, nullptr, nullptr);
    return passos;
}

// A clear and the tables it must leave empty.
struct limpezaEsperada {
    // Also the name of the data row, which is what a failing clear is reported under.
    const char* nome;
    // A member pointer lets one test body run whichever clear the row names. It fits clears that
    // take no argument; those that take a name or a type are tested apart in
    // limpezasComNomeOuTipo.
    void (dados::*limpar)();
    // Exact table names as the schema spells them: limpezas looks them up in the map from
    // encherTodas, and a misspelt one would make the test expect the cleared table to keep its
    // rows.
    QStringList tabelas;
};

// Shared by limpezas_data, which makes one row per entry, and limpezas, which fetches the entry by
// its index. A new clear needs just an entry here, with each table it empties, as macro_td50 lists
// both the detail and the main table.
const QList<limpezaEsperada>& tabelaLimpezas()
{
    static const QList<limpezaEsperada> lista = {
        {"relatorio_posicoes", &dados::limparRelatorioPosicoes, {"relatorio_posicoes"}},
        {"rotas", &dados::limparRotas, {"rota"}},
        {"pontos_rota", &dados::limparPontosRota, {"pontos_rota"}},
        {"areas", &dados::limparAreas, {"area"}},
        {"pontos_area", &dados::limparPontosArea, {"pontos_area"}},
        {"pontos_referencia", &dados::limparPontosReferencia, {"ponto_referencia"}},
        {"logins", &dados::limparLogins, {"login"}},
        {"login_veiculo", &dados::limparLogin_veiculo, {"login_veiculo"}},
        {"ocorrencias", &dados::limparOcorrencias, {"ocorrencia"}},
        {"grupo_comando", &dados::limparGrupoComando, {"grupo_comando"}},
        {"acao_embarcada", &dados::limparAcaoEmbarcada, {"acao_embarcada"}},
        {"macro_td50", &dados::limparMacroTd50, {"detalhe_macro_teclado_td50", "macro_teclado_td50"}},
        {"layout_td50", &dados::limparLayoutTd50, {"layout_macro_td50", "layout_teclado_td50"}},
        {"acao_mtc600", &dados::limparAcaoEmbarcadaMTC600, {"acao_embarcada_mtc600"}},
        {"layout_acao_embarcada_mtc600", &dados::limparLayoutAcaoEmbarcadaMTC600,
         {"layout_acao_embarcada_mtc600", "layout_acao_mtc600"}},
        {"layout_acao_mtc600", &dados::limparLayoutAcaoMTC600, {"layout_acao_mtc600"}},
        {"motoristas", &dados::limparMotoristas, {"motorista"}},
        {"areas_avd", &dados::limparAreasAvd, {"area_avd"}},
        {"layout_grupo_ponto", &dados::limparLayoutGrupoPonto, {"layout_grupo_ponto"}},
        {"filiais", &dados::limparFiliais, {"filial"}},
        {"grupo_motorista", &dados::limparGrupoMotorista, {"grupoMotorista"}},
        {"audio_avd", &dados::limparAudioAvd, {"audioAvd"}},
        {"pontos_embarcados_avd", &dados::limparPontosReferenciaEmbarcadosAvd,
         {"pontosReferenciaEmbarcadosAvd"}},
        {"veiculo_gerenciadora", &dados::limparVeiculoGerenciadora, {"veiculo_gerenciadora"}},
        {"sequencia_td50", &dados::limparSequenciaMacroTd50, {"sequenciamento_macros"}},
        {"justificativas", &dados::limparJustificativas, {"justificativa"}},
        {"areas_circular", &dados::limparAreasCircular, {"area_circular"}},
    };
    return lista;
}

// One row in every table (timezone is filled already).
QMap<QString, int> encherTodas()
{
    // Returns the row count of each table after filling, which the clear tests compare against
    // afterwards. Tables come from the schema itself, so one added later is covered without
    // touching this code.
    QMap<QString, int> contagem;
    // Names starting with sqlite_ belong to SQLite's own bookkeeping and cannot be filled like the
    // others.
    const QStringList tabelas = baseTeste::linhas(QStringLiteral(
        "select name from sqlite_master where type = 'table' and name not like 'sqlite_%'"));
    // Most tables accept a row made of column defaults; idioma is given explicit values. The
    // result of the insert is not checked here: limpezas fails on a count of zero, which is how a
    // table that refused its row shows up.
    for (const QString& t : tabelas) {
        if (t == QLatin1String("idioma"))
            baseTeste::executar(QStringLiteral("insert into idioma values (2, 'pt', 'Português')"));
        else if (t != QLatin1String("timezone"))
            baseTeste::executar(QStringLiteral("insert into %1 default values").arg(t));
        // Counted after the insert and not assumed to be 1, because timezone comes with rows of
        // its own.
        contagem[t] = baseTeste::contar(t);
    }
    return contagem;
}

}  // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no rows: they open their own baseTeste, change the store
// through `base->`, and check the result either through the store's reads or by plain SQL through
// baseTeste's static helpers, which bypass the store's conversions. Store errors gather as text
// until getErro is read, so an empty getErro at the end covers the calls made since the last
// reading.
class TestStoreDados : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, before the first test, so the environment is ready when the
    // first store opens.
    void initTestCase() { ambienteTeste::preparar(); }

    // ---- Writes

    void clienteUmaLinhaENomeSemAspas()
    {
        // The second insert has the same id and must replace the first row. The apostrophe in the
        // name becomes a space ("D'Ávila" is stored as "D Ávila"), while the other two texts keep
        // theirs.
        baseTeste base;
        base->insCliente(dadosCliente(5, QStringLiteral("Antigo"), QStringLiteral("1"), QString()));
        base->insCliente(dadosCliente(5, QStringLiteral("D'Ávila"), QStringLiteral("(11) 5'5"),
                                      QStringLiteral("Rua d'Água, 1")));
        QCOMPARE(base->getErro(), QString());
        // `select *` also pins the column order of the table, since the four values are compared
        // as one joined text.
        QCOMPARE(baseTeste::linhas(QStringLiteral("select * from cliente")),
                 QStringList{QStringLiteral("5|D Ávila|(11) 5'5|Rua d'Água, 1")});
        const dadosCliente lido = base->getCliente(5);
        QCOMPARE(lido.getClinome(), QStringLiteral("D Ávila"));
        // A missing client comes back as a default object with id 0; that zero is how a caller
        // tells "not found", as no error is reported.
        QCOMPARE(base->getCliente(6).getClioid(), 0u);
    }

    void veiculoSubstituidoEInteiro()
    {
        // The second write lowers the video flag from 1 to 0 and changes the model from 1 to 22,
        // so a write that kept an old value or skipped zeros would show in the row read below.
        baseTeste base;
        base->insVeiculo(veiculo(7, QStringLiteral("AAA1111"), 1, 1));
        base->insVeiculo(veiculo(7, QStringLiteral("BBB2222"), 22, 0));
        QCOMPARE(base->getErro(), QString());
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 1);
        QCOMPARE(baseTeste::linhas(QStringLiteral(
                     "select veiplaca, veiEquipModelo, veivideovigilancia, veidtcriacao from veiculo")),
                 QStringList{QStringLiteral("BBB2222|22|0|2024-03-05 08:07:09")});
        // The opposite case of the flag: a 1 has to reach the column as 1.
        base->insVeiculo(veiculo(8, QStringLiteral("CCC3333"), 1, 1));
        QCOMPARE(baseTeste::valor(QStringLiteral("select veivideovigilancia from veiculo where veioid = 8")).toInt(), 1);

        // Every field comes back as written.
        const dadosVeiculo escrito = veiculo(9, QStringLiteral("DDD4444"), 15, 1, 3);
        // `campos` turns a vehicle into a list of texts, so the round trip compares the fields it
        // lists at once and a difference shows which position changed.
        base->insVeiculo(escrito);
        QCOMPARE(campos(base->getVeiculo(9)), campos(escrito));
    }

    // An inner transaction is a savepoint: its rollback undoes its own writes alone, its commit
    // joins the outer one, and reads inside see every write so far.
    void transacoesAninhadas()
    {
        baseTeste base;
        // Reads by plain SQL on the store's connection, so it also sees writes not committed yet.
        // Inside this test the name hides the helper `placas` above.
        const auto placas = [] { return baseTeste::linhas(QStringLiteral("select veiplaca from veiculo order by veioid")); };
        // Level one, holding AAA. The level opened next holds BBB and is rolled back, which must
        // leave AAA pending and the outer transaction open.
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(1, QStringLiteral("AAA")));
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(2, QStringLiteral("BBB")));
        QCOMPARE(base->getVeiculo(2).getVeiplaca(), QStringLiteral("BBB"));
        base->rollbackSqliteTransaction();
        QCOMPARE(placas(), QStringList{"AAA"});
        // Two more levels are opened here, CCC and then DDD inside it, so three commits follow:
        // the first closes DDD's level, the second CCC's, and the third writes the outer
        // transaction. One commit too few would leave the transaction open for the next part.
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(3, QStringLiteral("CCC")));
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(4, QStringLiteral("DDD")));
        QVERIFY(base->commitSqliteTransaction());
        QVERIFY(base->commitSqliteTransaction());
        QVERIFY(base->commitSqliteTransaction());
        QCOMPARE(placas(), (QStringList{"AAA", "CCC", "DDD"}));
        QCOMPARE(base->getErro(), QString());

        // The outer commit failing takes the inner, committed writes with it, and says so once;
        // the next transaction starts from the outermost level again.
        QVERIFY(baseTeste::executar(QStringLiteral("PRAGMA foreign_keys = ON")));
        // The foreign key switch above has no effect inside a transaction, so it is set before one
        // is opened. The constraint on `filho` is deferred: a row without a parent is accepted on
        // insert and refused when the transaction commits, which gives a commit that fails on
        // demand.
        QVERIFY(baseTeste::executar(QStringLiteral("create table pai (id integer primary key)")));
        QVERIFY(baseTeste::executar(QStringLiteral(
            "create table filho (pai integer references pai(id) deferrable initially deferred)")));
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(5, QStringLiteral("EEE")));
        base->openSqliteTransaction();
        // No row 42 exists in `pai`. The inner commit still succeeds, because closing a nested
        // savepoint does not check deferred keys; the outer commit does, and returns false.
        QVERIFY(baseTeste::executar(QStringLiteral("insert into filho values (42)")));
        QVERIFY(base->commitSqliteTransaction());
        QVERIFY(!base->commitSqliteTransaction());
        // SQLite leaves the transaction open after a commit refused for a deferred key, so EEE is
        // gone only if the store also rolls back. Without that, the next open would be taken for
        // an inner level and FFF would not be written for good.
        QCOMPARE(placas(), (QStringList{"AAA", "CCC", "DDD"}));
        QVERIFY(base->getErro().startsWith(QStringLiteral("Erro ao gravar a transação na base local.")));
        base->openSqliteTransaction();
        base->insVeiculo(veiculo(6, QStringLiteral("FFF")));
        QVERIFY(base->commitSqliteTransaction());
        QCOMPARE(placas(), (QStringList{"AAA", "CCC", "DDD", "FFF"}));
        QCOMPARE(base->getErro(), QString());
    }

    // A vehicle has one position row: the second write for vehicle 7 replaces the first, so three
    // inserts leave two rows.
    void ultimaPosicaoUmaLinhaPorVeiculo()
    {
        baseTeste base;
        base->insVeiculo_posicao(posicao(7, QStringLiteral("2024-01-01 10:00:00")));
        const QString t;
        // A position whose values are empty or zero apart from the vehicle id. Written over a full
        // one, it exposes a column that keeps its old value when the new one is empty.
        const dadosVeiculo_posicao vazia(7, t, 0, 0, 0, 0, 0.0, 0.0, t, t, t, t, t, 0, 0, 0, t,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // sensors
                                         0, 0, 0, 0, 0, 0, 0, 0,              // actuators
                                         0, t, 0, t, t, t, t, 0, 0, 0, 0, t, t,
                                         0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        base->insVeiculo_posicao(vazia);
        base->insVeiculo_posicao(posicao(8));
        QCOMPARE(base->getErro(), QString());
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo_posicao")), 2);
        // Every other column overwritten, also with empty and zero values.
        QStringList esperado = campos(vazia);
        esperado[38] = QStringLiteral("0.0");  // the odometer, converted
        QCOMPARE(campos(base->getVeiculo_posicao(7)), esperado);
        // Comparing with '' in SQL proves that the null strings were stored as empty text: on NULL
        // the comparison would not be true and the count would be 0.
        QCOMPARE(baseTeste::valor(QStringLiteral(
                     "select count(*) from veiculo_posicao where veipveioid = 7 and veipdata = '' "
                     "and veiprua = '' and sensor1 = 0 and veiplatitude = 0")).toInt(), 1);

        // Field by field, with the narrow values read back at their width and sign.
        dadosVeiculo_posicao lida = base->getVeiculo_posicao(8);
        // The expected values start from what was written and change in two places: index 38, the
        // odometer, which is stored in tenths, and index 42, the temperature. A field added to
        // `campos` before these would shift both numbers.
        QStringList escrito = campos(posicao(8));
        escrito[38] = QStringLiteral("1234.5");
        escrito[42] = QString();  // -125 stands for "no sensor"
        QCOMPARE(campos(lida), escrito);
        // The extremes of 16 bits: -1 must not return as 65535 in a signed field, nor 65535 as -1
        // in an unsigned one. The SQL check below shows that the sensor is negative in the table
        // too, not just after the read.
        QCOMPARE(lida.getSensor1(), int16_t(-1));
        QCOMPARE(lida.getVeipnumero(), uint16_t(65535));
        QCOMPARE(baseTeste::valor(QStringLiteral("select sensor1 from veiculo_posicao where veipveioid = 8")).toInt(), -1);
        // A vehicle without a position reads as a default object.
        QCOMPARE(campos(base->getVeiculo_posicao(99)), campos(dadosVeiculo_posicao()));
    }

    void conversoesDaPosicao_data()
    {
        // Each row pairs a text given to the position with the text expected in its column:
        // odometer first, then temperature.
        QTest::addColumn<QString>("hodometro");
        QTest::addColumn<QString>("hodometroGuardado");
        QTest::addColumn<QString>("temperatura");
        QTest::addColumn<QString>("temperaturaGuardada");
        // The odometer arrives in tenths and is stored with one decimal: "12345" becomes "1234.5"
        // and "7" becomes "0.7". Text that is empty or not a number gives "0.0". A temperature of
        // "-125" means no sensor and is stored empty.
        QTest::newRow("dezenas") << "12345" << "1234.5" << "-125" << "";
        QTest::newRow("um digito") << "7" << "0.7" << "-12" << "-12";
        QTest::newRow("nao numero") << "abc" << "0.0" << "" << "";
        QTest::newRow("vazio") << "" << "0.0" << "25" << "25";
        // -125.5 must be kept: the marker is matched on its full value, not after cutting the
        // decimals or on its first characters.
        QTest::newRow("quase -125") << "0" << "0.0" << "-125.5" << "-125.5";
    }
    void conversoesDaPosicao()
    {
        QFETCH(QString, hodometro);
        QFETCH(QString, hodometroGuardado);
        QFETCH(QString, temperatura);
        QFETCH(QString, temperaturaGuardada);
        baseTeste base;
        base->insVeiculo_posicao(posicao(1, QStringLiteral("2024-01-01 00:00:00"), hodometro, temperatura));
        // typeof pins the stored type: the temperature has to be text even when empty, so the
        // first row reads "1234.5||text". A NULL would end in "null" instead.
        QCOMPARE(baseTeste::linhas(QStringLiteral(
                     "select veiphodometro, veiptemperatura1, typeof(veiptemperatura1) "
                     "from veiculo_posicao")),
                 QStringList{hodometroGuardado + QLatin1Char('|') + temperaturaGuardada + QStringLiteral("|text")});
    }

    void listaDePosicoes()
    {
        baseTeste base;
        // An empty list is a valid call that must neither write nor report an error.
        base->insVeiculos_posicao({});
        QCOMPARE(base->getErro(), QString());

        // The trigger makes the insert of vehicle 3 fail in the middle of the list, without
        // depending on a rule of the schema.
        QVERIFY(baseTeste::executar(QStringLiteral(
            "create trigger recusa before insert on veiculo_posicao when new.veipveioid = 3 "
            "begin select raise(abort, 'recusado'); end")));
        base->insVeiculos_posicao({posicao(1), posicao(2), posicao(3), posicao(4), posicao(5)});
        // The list stops at the first refusal: 1 and 2 stay written, 3 is refused, and 4 and 5 are
        // not tried. What was written before the failure is not undone.
        QCOMPARE(baseTeste::linhas(QStringLiteral("select veipveioid from veiculo_posicao order by 1")),
                 (QStringList{"1", "2"}));
        const QString erro = base->getErro();
        QVERIFY(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ")));
        QVERIFY(erro.contains(QStringLiteral("recusado")));
        // One message for the whole list; going on after the failure could add more.
        QCOMPARE(erro.count(QStringLiteral("Erro ao inserir")), 1);
    }

    // ---- Vehicle reads

    void leiturasDeVeiculos()
    {
        baseTeste base;
        // Arguments are id, plate, model, video flag and client. Models 1 and 13 fall under the
        // Td50 read, 18 and 15 under the Tavmdt read. Client 20 has vehicles but no row in
        // cliente, and vehicles 2 and 4 get no position; the joined reads below depend on both
        // gaps.
        base->insVeiculo(veiculo(1, QStringLiteral("abc"), 1, 0, 10));
        base->insVeiculo(veiculo(2, QStringLiteral("ABD"), 13, 1, 10));
        base->insVeiculo(veiculo(3, QStringLiteral("XYZ"), 18, 0, 20));
        base->insVeiculo(veiculo(4, QStringLiteral("MMM"), 15, 0, 20));
        // Written by SQL to get a flag other than 0 or 1 into the table. The reads must give it
        // back as 1.
        baseTeste::executar(QStringLiteral("update veiculo set veivideovigilancia = 2 where veioid = 4"));
        base->insCliente(dadosCliente(10, QStringLiteral("Cliente Dez"), QString(), QString()));
        base->insVeiculo_posicao(posicao(1));
        base->insVeiculo_posicao(posicao(3));

        // Plates sort by character code, capitals before small letters, which is why "abc" comes
        // last.
        QCOMPARE(placas(base->getVeiculos()), (QStringList{"ABD/1", "MMM/1", "XYZ/0", "abc/0"}));
        // The Td50 and Tavmdt reads do not carry the video flag: ABD and MMM show 1 in the full
        // list and 0 here.
        QCOMPARE(placas(base->getVeiculosTd50()), (QStringList{"ABD/0", "abc/0"}));
        QCOMPARE(placas(base->getVeiculosTavmdt()), (QStringList{"MMM/0", "XYZ/0"}));
        QCOMPARE(base->getVeiculo(4).getVeivideovigilancia(), uint8_t(1));
        QVERIFY(base->isVeiculoVideovigilancia(2));
        QVERIFY(!base->isVeiculoVideovigilancia(1));
        QVERIFY(!base->isVeiculoVideovigilancia(99));
        QCOMPARE(base->getPlacaVeiculo(3), QStringLiteral("XYZ"));
        QCOMPARE(base->getPlacaVeiculo(99), QString());
        // This read and the ids read below are sorted before comparing, so the test does not fix
        // an order for them.
        QStringList doCliente = base->getVeiculosCliente(20);
        doCliente.sort();
        QCOMPARE(doCliente, (QStringList{"3", "4"}));
        QList<uint32_t> todos = base->getIdsVeiculos();
        std::sort(todos.begin(), todos.end());
        QCOMPARE(todos, (QList<uint32_t>{1, 2, 3, 4}));

        QStringList proximos;
        for (const QStringList& l : base->getVeiculosProximos())
            proximos << l.join(QLatin1Char('|'));
        proximos.sort();
        // Only vehicles 1 and 3 have a position. The coordinates come back as short text, without
        // trailing digits.
        QCOMPARE(proximos, (QStringList{"XYZ|-23.5505|-46.6333", "abc|-23.5505|-46.6333"}));

        // Only vehicles with a position and a client; what is not an id never reaches SQL.
        const QList<QStringList> panico =
            base->getRelatorioVeiculosPanicoTeste(QStringLiteral("1,2,3) or (1=1,x"));
        // Split at the commas, the text gives 1, 2 and two parts that are not ids. Vehicle 2 has
        // no position, and vehicle 3 would be left out in either case since client 20 has no row,
        // so one line remains, for vehicle 1.
        QCOMPARE(panico.size(), 1);
        QCOMPARE(panico.first(), (QStringList{"Cliente Dez", "abc", "2024-01-15 12:00:00", "88", "1",
                                              "SP", "São Paulo", "Rua A"}));
        // An empty list of ids gives an empty report and no SQL error, as the getErro check below
        // confirms.
        QVERIFY(base->getRelatorioVeiculosPanicoTeste(QString()).isEmpty());
        QCOMPARE(base->getErro(), QString());

        const dadosVeiculo ausente = base->getVeiculo(99);
        QCOMPARE(campos(ausente), campos(dadosVeiculo()));
        QVERIFY(ausente.getVeidtcriacao().isNull());
        // A creation date that is NULL, or in a layout other than the stored one (year first),
        // reads as a null date. The vehicle is still returned and no error is reported.
        baseTeste::executar(QStringLiteral("update veiculo set veidtcriacao = NULL where veioid = 1"));
        baseTeste::executar(QStringLiteral("update veiculo set veidtcriacao = '05/03/2024 08:07:09' where veioid = 2"));
        QVERIFY(base->getVeiculo(1).getVeidtcriacao().isNull());
        QVERIFY(base->getVeiculo(2).getVeidtcriacao().isNull());
        QCOMPARE(base->getErro(), QString());
    }

    void falhaDeLeituraDaOValorVazio()
    {
        baseTeste base;
        base->insVeiculo(veiculo(1, QStringLiteral("abc")));
        // Dropping the table makes the next reads fail in SQL, the simplest way to reach their
        // error path. They must return an empty list or a default vehicle rather than fail
        // further.
        baseTeste::executar(QStringLiteral("drop table veiculo"));
        QVERIFY(base->getVeiculos().isEmpty());
        QCOMPARE(base->getVeiculo(1).getVeioid(), 0u);
        const QString erro = base->getErro();
        QVERIFY(erro.startsWith(QStringLiteral("Erro ao obter dados da tabela veiculo.\nDetalhes: ")));
        // Two reads failed and both messages are there: errors are added one after another until
        // getErro hands them out. Reading empties the text, so the last check of this test sees
        // just what getIdsVeiculos adds.
        QCOMPARE(erro.count(QStringLiteral("Erro ao obter")), 2);
        QVERIFY(base->getIdsVeiculos().isEmpty());  // reports nothing
        QCOMPARE(base->getErro(), QString());
    }

    void nomeDoMotoristaPeloLogin()
    {
        baseTeste base;
        // Vehicle 1 belongs to client 10 and vehicle 2 to client 20; the lookup goes from the
        // vehicle to its client and from there to the driver.
        base->insVeiculo(veiculo(1, QStringLiteral("AAA"), 1, 0, 10));
        base->insVeiculo(veiculo(2, QStringLiteral("BBB"), 1, 0, 20));
        baseTeste::executar(QStringLiteral("insert into motorista (motoid, motonome, motoclioid, "
                                           "motologin, motogenerico) values (1, 'Geral', 99, 500, 1), "
                                           "(2, 'Proprio', 10, 600, 0)"));
        // A generic driver is found by login alone, even for a vehicle that does not exist. A
        // driver of client 10 is found for vehicle 1 but not for vehicle 2, although the login is
        // the same. An unknown login gives an empty name, not an error.
        QCOMPARE(base->getNomeMotoristaBylogin(500, 12345), QStringLiteral("Geral"));
        QCOMPARE(base->getNomeMotoristaBylogin(600, 1), QStringLiteral("Proprio"));
        QCOMPARE(base->getNomeMotoristaBylogin(600, 2), QString());
        QCOMPARE(base->getNomeMotoristaBylogin(700, 1), QString());
        QCOMPARE(base->getErro(), QString());
    }

    // ---- Occurrence reads

    void ocorrenciasNaZonaDoUsuario()
    {
        // Declared before the store that receives its address, so it is destroyed after it.
        cliConf conf;
        baseTeste base(&conf);
        // Id 9 is older than id 5 but has the higher id, and id 7 has the latest date but another
        // condition. These rows tell an order by date from the one expected: condition first, then
        // id from high to low, which gives 7, 9, 5. Id 8 belongs to another vehicle.
        ocorrencia(5, 1, QStringLiteral("B"), 7, QStringLiteral("2024-01-15 12:00:00"));
        ocorrencia(9, 1, QStringLiteral("B"), 7, QStringLiteral("2024-01-15 11:00:00"),
                   QStringLiteral("2024-01-15 12:30:00"));
        ocorrencia(7, 1, QStringLiteral("A"), 7, QStringLiteral("2024-07-15 12:00:00"), QVariant());
        ocorrencia(8, 2, QStringLiteral("A"), 7, QStringLiteral("2024-01-15 12:00:00"));

        // The stored times are in São Paulo's zone, so with that zone set the list returns them
        // unchanged.
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QList<dadosOcorrencia> lista = base->getOcorrencias(1);
        QCOMPARE(ids(lista), (QStringList{"7", "9", "5"}));
        QCOMPARE(lista.at(2).getOcodt_ocorrencia(), QStringLiteral("2024-01-15 12:00:00"));

        // The zone is applied when reading: 12:00 in São Paulo, three hours behind UTC, comes back
        // as 15:00, and the view time 12:30 as 15:30. The same rows are read again without being
        // rewritten.
        conf.setTimeZone(QTimeZone("UTC"));
        lista = base->getOcorrencias(1);
        QCOMPARE(lista.at(0).getOcodt_ocorrencia(), QStringLiteral("2024-07-15 15:00:00"));
        QCOMPARE(lista.at(0).getOcodt_visualizado(), QString());  // unseen stays unseen
        QCOMPARE(lista.at(1).getOcodt_visualizado(), QStringLiteral("2024-01-15 15:30:00"));
        QCOMPARE(lista.at(2).getOcodt_ocorrencia(), QStringLiteral("2024-01-15 15:00:00"));
        QCOMPARE(lista.at(2).getOcoeventoconf(), QStringLiteral("B"));
        QCOMPARE(lista.at(2).getOcotextomacro(), QStringLiteral("macro"));

        // The single reads hand the stored text out as it is.
        QCOMPARE(base->getOcorrencia(5).getOcodt_ocorrencia(), QStringLiteral("2024-01-15 12:00:00"));
        // An id that is not in the table gives a default occurrence, recognised by vehicle 0.
        QCOMPARE(base->getOcorrencia(404).getOcoveioid(), 0u);
        QVERIFY(base->getOcorrencias(3).isEmpty());
        QCOMPARE(base->getErro(), QString());
    }

    // The list read in pieces: its ids in its order, then rows by id in the ids' order (past
    // one statement's worth), each as the whole read gives it; a removed id is left out and
    // one asked twice listed once.
    void ocorrenciasEmPartes()
    {
        cliConf conf;
        baseTeste base(&conf);
        conf.setTimeZone(QTimeZone("UTC"));
        // 120 rows over seven conditions, so ids are interleaved between groups; those divisible
        // by 5 are already seen, to cover view times being converted in both reads.
        for (int i = 1; i <= 120; ++i)
            ocorrencia(uint64_t(i), 1, QStringLiteral("C%1").arg(i % 7), 7,
                       QStringLiteral("2024-01-15 12:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                       i % 5 ? QVariant(QStringLiteral("")) : QVariant(QStringLiteral("2024-01-15 13:00:00")));
        // A row of another vehicle, which neither the whole list nor the ids may include.
        ocorrencia(500, 2, QStringLiteral("C1"), 7, QStringLiteral("2024-01-15 12:00:00"));
        const QList<dadosOcorrencia> inteira = base->getOcorrencias(1);
        const QList<uint64_t> chaves = base->getIdsOcorrencias(1);
        QStringList texto;
        for (uint64_t c : chaves)
            texto << QString::number(c);
        // The ids must be in the order of the whole list, because callers cut pieces out of them
        // by position, as done below.
        QCOMPARE(texto, ids(inteira));
        // The fields compared between the two reads, with both dates, so that a piece converted to
        // another zone than the whole list would differ. Here the name hides the `campos` of
        // registrosTeste.
        auto campos = [](const QList<dadosOcorrencia>& l) {
            QStringList r;
            for (const dadosOcorrencia& o : l)
                r << QStringLiteral("%1|%2|%3|%4").arg(o.getOcooid()).arg(o.getOcoeventoconf(), o.getOcodt_ocorrencia(), o.getOcodt_visualizado());
            return r;
        };
        QCOMPARE(campos(base->getOcorrenciasPorId(chaves)), campos(inteira));
        // Position 60 of the ids is position 5 of the piece that starts at 55, which is why
        // removeAt(5) takes it out of the expected rows.
        baseTeste::executar(QStringLiteral("delete from ocorrencia where ocooid = %1").arg(chaves.at(60)));
        QList<uint64_t> parte = chaves.mid(55, 10);
        // Repeats the second id of the piece. Eleven ids are asked for; with one deleted and one
        // repeated, nine rows come back, the repeated one at its first place.
        parte << chaves.at(56);
        QList<dadosOcorrencia> esperadas = inteira.mid(55, 10);
        esperadas.removeAt(5);
        QCOMPARE(campos(base->getOcorrenciasPorId(parte)), campos(esperadas));
        QVERIFY(base->getOcorrenciasPorId({}).isEmpty());
        QCOMPARE(base->getErro(), QString());
    }

    void resumosEVistos()
    {
        baseTeste base;
        // Vehicle 1 has two unseen rows, one with an empty view time and one with NULL; vehicle 2
        // has a seen one. The apostrophe in the last condition checks that such text is handled as
        // plain data.
        ocorrencia(10, 1, QStringLiteral("Alerta"), 7, QStringLiteral("2024-01-15 10:00:00"));
        ocorrencia(12, 1, QStringLiteral("Alerta"), 7, QStringLiteral("2024-01-15 11:00:00"), QVariant());
        ocorrencia(13, 2, QStringLiteral("Alerta"), 7, QStringLiteral("2024-01-15 11:00:00"),
                   QStringLiteral("2024-01-15 11:30:00"));
        ocorrencia(20, 3, QStringLiteral("P'anico"), 0, QStringLiteral("2024-01-15 11:00:00"));

        // Columns are condition, count, type and unseen count, with the largest count first. Of
        // the three "Alerta" rows, 10 and 12 are unseen and 13 is seen, hence 3 and 2.
        QCOMPARE(base->getOcorrenciasResumo(),
                 (QList<QStringList>{{"Alerta", "3", "7", "2"}, {"P'anico", "1", "0", "1"}}));
        // One line per condition and type, carrying the highest unseen id: 12 and not 10. Once 12
        // has a view time, whatever its text, 10 takes its place.
        QCOMPARE(base->getOcorrenciasNaoVisualizadas(1), (QList<QStringList>{{"12", "7", "Alerta"}}));
        baseTeste::executar(QStringLiteral("update ocorrencia set ocodt_visualizado = 'x' where ocooid = 12"));
        QCOMPARE(base->getOcorrenciasNaoVisualizadas(1), (QList<QStringList>{{"10", "7", "Alerta"}}));
        QVERIFY(base->getOcorrenciasNaoVisualizadas(9).isEmpty());

        // Vehicles are listed once: vehicle 1 has two such occurrences.
        QCOMPARE(base->getOcorrenciasResumoFiltro(QStringLiteral("Alerta")), (QList<uint32_t>{1, 2}));
        QCOMPARE(base->getOcorrenciasResumoFiltro(QStringLiteral("P'anico")), (QList<uint32_t>{3}));
        // The condition is compared as a whole text, so quotes and SQL words in it simply match no
        // row.
        QVERIFY(base->getOcorrenciasResumoFiltro(QStringLiteral("' or 1=1 --")).isEmpty());
        QCOMPARE(base->getErro(), QString());
    }

    // After the indexes a vehicle's ids and its unseen marks read as a plain scan of the table
    // reads them (case, accents and blanks of the conditions, empty and null view times), also
    // once some are seen, some no longer and some gone.
    void leiturasDoVeiculoComIndices()
    {
        baseTeste base;
        // Conditions that a looser comparison would merge or order differently: capitals against
        // small letters, an accented letter and an empty text.
        const QStringList confs{"B", "a", "A", "", "Ç", "b"};
        const QVariant vistos[] = {QStringLiteral(""), QVariant(), QStringLiteral("2024-01-15 13:00:00")};
        // 97 is prime, so i * 7 % 97 gives 90 different ids in scattered order (7, 14, ... 91, 1,
        // 8), and the insertion order cannot pass for the id order.
        for (int i = 1; i <= 90; ++i)
            ocorrencia(uint64_t(i * 7 % 97), 1 + i % 2, confs.at(i % 6), uint32_t(i % 4),
                       QStringLiteral("2024-01-15 10:00:00"), vistos[i % 3]);
        base->criarIndices();
        // The reference for getIdsOcorrencias. NOT INDEXED makes SQLite read the table itself, so
        // a wrong or stale index cannot affect both sides of the comparison.
        auto ids = [](uint32_t veioid) {
            QList<uint64_t> r;
            QSqlQuery q(baseTeste::conexao());
            q.prepare(QStringLiteral("SELECT ocooid FROM ocorrencia NOT INDEXED WHERE ocoveioid = ? "
                                     "ORDER BY ocoeventoconf, ocooid DESC"));
            q.addBindValue(veioid);
            q.exec();
            while (q.next())
                r << q.value(0).toULongLong();
            return r;
        };
        // The reference for getOcorrenciasNaoVisualizadas. COALESCE treats NULL and empty view
        // times alike, as both mean unseen. The lists are compared with their order, so the store
        // must also return the groups in this order.
        auto naoVistas = [](uint32_t veioid) {
            QList<QStringList> r;
            QSqlQuery q(baseTeste::conexao());
            q.prepare(QStringLiteral("SELECT MAX(ocooid), ocoeveoid, ocoeventoconf FROM ocorrencia NOT INDEXED "
                                     "WHERE ocoveioid = ? AND COALESCE(ocodt_visualizado, '') = '' "
                                     "GROUP BY ocoeventoconf, ocoeveoid"));
            q.addBindValue(veioid);
            q.exec();
            while (q.next())
                r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
            return r;
        };
        // The first entry changes nothing, so the reads are compared right after the indexes are
        // made. The others build on one another: marking as seen, unmarking, moving rows to
        // another condition and type, deleting.
        const char* const mudancas[] = {
            nullptr,
            "update ocorrencia set ocodt_visualizado = 'x' where ocooid % 3 = 0",
            "update ocorrencia set ocodt_visualizado = NULL where ocooid % 5 = 0",
            "update ocorrencia set ocoeventoconf = 'a', ocoeveoid = 9 where ocooid % 7 = 0",
            "delete from ocorrencia where ocooid % 4 = 1",
        };
        for (const char* sql : mudancas) {
            if (sql)
                baseTeste::executar(QLatin1String(sql));
            for (uint32_t v : {1u, 2u}) {
                QCOMPARE(base->getIdsOcorrencias(v), ids(v));
                QCOMPARE(base->getOcorrenciasNaoVisualizadas(v), naoVistas(v));
            }
        }
        // Guards the comparisons above: two empty lists would also be equal, so some unseen groups
        // must be left at the end.
        QVERIFY(naoVistas(1).size() > 3);
        QCOMPARE(base->getErro(), QString());
    }

    // After the indexes the summary's counts are kept as occurrences come, change and go:
    // always what a grouped read of the table gives, in the same order (ties included).
    void resumoMantidoIgualAoAgrupado()
    {
        baseTeste base;
        // The reference for getOcorrenciasResumo, run afresh on the table each time. It sorts by
        // count alone, so groups with equal counts keep the order the grouping gives them, and the
        // store must match that too.
        const QString agrupado = QStringLiteral(
            "SELECT ocoeventoconf, COUNT(ocooid), ocoeveoid, count(case COALESCE(ocodt_visualizado, "
            "'') when '' then 1 else null end) FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
            "ORDER BY 2 DESC");
        const auto lido = [&agrupado] {
            QList<QStringList> r;
            QSqlQuery q(baseTeste::conexao());
            q.exec(agrupado);
            while (q.next())
                r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString()};
            return r;
        };
        const QStringList confs{"B", "A", "", "C", "Ç"};
        // Five conditions and three types make 15 groups of two or three rows, so ties in the
        // count are plentiful.
        for (int i = 1; i <= 40; ++i)
            ocorrencia(uint64_t(i), 1, confs.at(i % 5), uint32_t(i % 3), QStringLiteral("2024-01-15 10:00:00"),
                       i % 4 ? QVariant(QStringLiteral("")) : QVariant(QStringLiteral("visto")));
        base->criarIndices();
        // Shows that criarIndices left the kept summary in the temporary schema. Without this
        // check the comparisons below could pass with a plain grouped read.
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from sqlite_temp_master "
                                                 "where name = 'resumo_ocorrencia'")).toInt(), 1);
        const QList<QStringList> inicial = lido();
        QCOMPARE(base->getOcorrenciasResumo(), inicial);
        const char* const mudancas[] = {
            nullptr,  // new occurrences, some replacing by their key
            "update ocorrencia set ocodt_visualizado = 'x' where ocooid % 3 = 0",
            "update ocorrencia set ocoeventoconf = 'A', ocoeveoid = 2 where ocooid % 7 = 0",
            "update ocorrencia set ocodt_visualizado = NULL where ocooid % 5 = 0",
            "delete from ocorrencia where ocooid % 4 = 1",
            "delete from ocorrencia",
        };
        for (const char* sql : mudancas) {
            if (sql) {
                baseTeste::executar(QLatin1String(sql));
            } else {
                // Ids 30 to 40 exist already and 41 to 60 are new. The helper uses a plain insert,
                // so replacing comes from the table's own key rule. SQLite does not fire delete
                // triggers for rows replaced this way unless recursive triggers are on, so the old
                // row's group needs its count lowered all the same.
                for (int i = 30; i <= 60; ++i)
                    ocorrencia(uint64_t(i), 2, confs.at(i % 4), uint32_t(i % 2),
                               QStringLiteral("2024-01-15 11:00:00"));
            }
            QCOMPARE(base->getOcorrenciasResumo(), lido());
        }
        // The last change deletes everything: groups that fall to zero must disappear from the
        // summary, not stay as lines with a count of 0.
        QVERIFY(base->getOcorrenciasResumo().isEmpty());
        QCOMPARE(base->getErro(), QString());
    }

    // The summary is counted in slices of ids between turns: whatever changes between two
    // slices (new ids below and above the counted ones, a replaced key, seen marks, a changed
    // condition, deletions) is counted once, and the end reads as the grouped read.
    void resumoEmFatiasComMudancasEntreElas()
    {
        baseTeste base;
        // Unlike the test above, ties are settled by condition and type, so the result does not
        // depend on the order in which the slices met the groups.
        const QString agrupado = QStringLiteral(
            "SELECT ocoeventoconf, COUNT(ocooid), ocoeveoid, count(case COALESCE(ocodt_visualizado, "
            "'') when '' then 1 else null end) FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
            "ORDER BY 2 DESC, 1, 3");
        const auto resumo = [&base] {
            QStringList r;
            for (const QStringList& l : base->getOcorrenciasResumo())
                r << l.join(QLatin1Char('|'));
            return r;
        };
        const QStringList confs{"B", "A", "", "C"};
        // Ids run from 10 to 1600 in tens, which leaves gaps for the ids 205 and 1205 inserted
        // between slices, while 200 and 1200 hit existing rows.
        for (int i = 1; i <= 160; ++i)
            ocorrencia(uint64_t(i * 10), 1 + i % 3, confs.at(i % 4), uint32_t(i % 3),
                       QStringLiteral("2024-01-15 10:00:00"));
        // An id past the signed range is stored negative: the first of all.
        QVERIFY(baseTeste::executar(QStringLiteral(
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
            "values (-5, 1, 'B', 1, '')")));
        // Run between steps, in turn: each touches ids already counted and ids still to come.
        const char* const mudancas[] = {
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
            "select max(ocooid) + 1, 1, 'N', 4, '' from ocorrencia",
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
            "select min(ocooid) - 1, 2, 'A', 1, '' from ocorrencia",
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
            "values (205, 1, 'N', 4, ''), (1205, 1, 'B', 1, 'visto')",
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, ocodt_visualizado) "
            "values (200, 2, 'A', 2, 'visto'), (1200, 2, 'N', 4, '')",
            "update ocorrencia set ocodt_visualizado = 'x' where ocooid % 70 = 0",
            "update ocorrencia set ocoeventoconf = 'C', ocoeveoid = 2 where ocooid % 90 = 0",
            "delete from ocorrencia where ocooid % 110 = 0",
            "update ocorrencia set ocodt_visualizado = NULL where ocooid % 130 = 0",
        };
        int m = 0;
        // Steps run in ascending order, as the store's caller would do between turns, with two
        // changes after each. The changes start over after the eighth, so the inserts at fixed ids
        // later replace their own rows.
        for (int i = 0; i < dados::contarIndices(); ++i) {
            base->criarIndice(i);
            baseTeste::executar(QLatin1String(mudancas[m++ % std::size(mudancas)]));
            baseTeste::executar(QLatin1String(mudancas[m++ % std::size(mudancas)]));
        }
        // Has to follow the last step: the summary is checked just after this call.
        base->concluirIndices();
        QCOMPARE(base->getErro(), QString());
        // The triggers that keep the summary live in the temporary schema, four of them. Fewer
        // would mean that one kind of change is not followed.
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from sqlite_temp_master "
                                                 "where type = 'trigger'")).toInt(), 4);
        QCOMPARE(resumo(), baseTeste::linhas(agrupado));
        for (const char* sql : mudancas) {  // kept as they come after the last slice
            baseTeste::executar(QLatin1String(sql));
            QCOMPARE(resumo(), baseTeste::linhas(agrupado));
        }
    }

    void panicoMacroEVideo()
    {
        baseTeste base;
        // Type 0 marks panic: vehicle 2 has such an occurrence, vehicle 1 has one of another type,
        // and vehicle 3 has none at all.
        ocorrencia(1, 1, QStringLiteral("t"), 9, QStringLiteral("2024-01-15 10:00:00"));
        ocorrencia(2, 2, QStringLiteral("p"), 0, QStringLiteral("2024-01-15 10:00:00"));
        QVERIFY(!base->emPanico(1));
        QVERIFY(base->emPanico(2));
        QVERIFY(!base->emPanico(3));

        // The types that count as macros are 1, 3 and 5. The later rows of types 8 and 2 are
        // passed over, so the last macro is id 4, at 11:00, and not id 6, at 13:00.
        ocorrencia(3, 1, QStringLiteral("m"), 3, QStringLiteral("2024-01-15 10:00:00"));
        ocorrencia(4, 1, QStringLiteral("m"), 1, QStringLiteral("2024-01-15 11:00:00"));
        ocorrencia(5, 1, QStringLiteral("m"), 8, QStringLiteral("2024-01-15 12:00:00"));
        ocorrencia(6, 1, QStringLiteral("m"), 2, QStringLiteral("2024-01-15 13:00:00"));
        QCOMPARE(base->getUltimaMacro(1).getOcooid(), 4u);
        QCOMPARE(base->getUltimaMacro(2).getOcooid(), 0u);

        // The two later occurrences have no usable video, one with the text "0" and one with NULL,
        // so the search goes back to "vid-7" and returns that row's status, 2. With no video at
        // all the answer is an empty id and 0.
        ocorrencia(7, 5, QStringLiteral("v"), 7, QStringLiteral("2024-01-15 10:00:00"), QString(),
                   QStringLiteral("vid-7"), 2);
        ocorrencia(8, 5, QStringLiteral("v"), 7, QStringLiteral("2024-01-15 11:00:00"), QString(),
                   QStringLiteral("0"), 1);
        ocorrencia(9, 5, QStringLiteral("v"), 7, QStringLiteral("2024-01-15 12:00:00"), QString(),
                   QVariant(), 1);
        QCOMPARE(base->getUltimoVideoEventoRiscoInfo(5), qMakePair(QStringLiteral("vid-7"), 2));
        QCOMPARE(base->getUltimoVideoEventoRisco(5), QStringLiteral("vid-7"));
        QCOMPARE(base->getUltimoVideoEventoRiscoInfo(1), qMakePair(QString(), 0));
        QCOMPARE(base->getErro(), QString());
    }

    // A vehicle's count, last macro, last video and panic answer the same with the indexes, and read them
    // without a pass over every occurrence of the vehicle (a live change of a vehicle with tens
    // of thousands must not stall the grid); one AVD area or route by id is a seek too.
    void leiturasPeloIndice()
    {
        baseTeste base;
        ocorrencia(1, 1, QStringLiteral("m"), 3, QStringLiteral("2024-01-15 10:00:00"));
        ocorrencia(2, 1, QStringLiteral("m"), 5, QStringLiteral("2024-01-15 12:00:00"));
        ocorrencia(3, 1, QStringLiteral("m"), 1, QStringLiteral("2024-01-15 11:00:00"));
        ocorrencia(4, 1, QStringLiteral("a"), 7, QStringLiteral("2024-01-15 13:00:00"));
        ocorrencia(5, 2, QStringLiteral("a"), 7, QStringLiteral("2024-01-15 14:00:00"), QString(), QStringLiteral("v5"));
        ocorrencia(6, 2, QStringLiteral("m"), 8, QStringLiteral("2024-01-15 15:00:00"), QString(), QStringLiteral("0"));
        ocorrencia(7, 2, QStringLiteral("a"), 7, QStringLiteral("2024-01-15 13:00:00"), QString(), QStringLiteral("v7"));
        ocorrencia(8, 2, QStringLiteral("p"), 0, QStringLiteral("2024-01-15 09:00:00"));
        // One line per vehicle: count, size of the list, id of the last macro, last video and
        // panic. Count and size come from different calls and have to agree.
        const auto ler = [&] {
            QStringList r;
            for (uint32_t v : {1u, 2u, 3u})
                r << QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(base->contarOcorrencias(v))
                         .arg(base->getOcorrencias(v).size())
                         .arg(base->getUltimaMacro(v).getOcooid())
                         .arg(base->getUltimoVideoEventoRisco(int32_t(v)))
                         .arg(int(base->emPanico(v)));
            return r;
        };
        // Vehicle 1: the last macro is id 2, at 12:00, since id 3 is older though inserted later.
        // Vehicle 2: no macro; the video is v5 because the newer row has "0"; panic is on. Vehicle
        // 3 has no rows and gives zeros and empty text.
        const QStringList esperado{QStringLiteral("4:4:2::0"), QStringLiteral("4:4:0:v5:1"),
                                   QStringLiteral("0:0:0::0")};
        // Run before the indexes are made and again after them, so the expected answers hold on
        // both paths.
        QCOMPARE(ler(), esperado);
        base->criarIndices();
        QCOMPARE(base->getErro(), QString());
        QCOMPARE(ler(), esperado);
        // Each statement goes with a text its query plan must contain. COVERING INDEX means the
        // count is answered from the index without reading the table's rows.
        const struct {
            const char* sql;
            const char* indice;
        } consultas[] = {
            {"select count(*) from ocorrencia where ocoveioid = 1", "COVERING INDEX"},
            {"select * from ocorrencia where ocoveioid = 1 and (ocoeveoid = 1 or ocoeveoid = 3 or ocoeveoid = 5) "
             "order by ocodt_ocorrencia desc limit 1",
             "idx_ocorrencia_macros"},
            {"select coalesce(ocovideoid, ''), coalesce(ocovideostatus, 0) from ocorrencia where ocoveioid = 1 "
             "and (ocovideoid is not null and ocovideoid not in ('', '0')) order by ocodt_ocorrencia desc limit 1",
             "idx_ocorrencia_videos"},
            {"select count(ocoeveoid) as count from ocorrencia where ocoeveoid = 0 and ocoveioid = 1",
             "idx_ocorrencia_panico"},
            {"select * from area_avd where areavdoid = 1", "idx_area_avd_areavdoid"},
            {"select * from rota where rotoid = 1", "idx_rota_rotoid"},
        };
        for (const auto& c : consultas) {
            const QString plano = baseTeste::linhas(QStringLiteral("explain query plan ") + QLatin1String(c.sql))
                                      .join(QLatin1Char('\n'));
            QVERIFY2(plano.contains(QLatin1String(c.indice)), qPrintable(plano));
            // A TEMP B-TREE in the plan is a sort made for ORDER BY, which would read the
            // vehicle's matching rows before LIMIT 1 could apply. Without it the index supplies
            // the order and the read stops at the first row.
            QVERIFY2(!plano.contains(QLatin1String("TEMP B-TREE")), qPrintable(plano));
        }
    }

    // ---- Clears

    // A slice of a central list costs what its rows cost, however long the list: it starts at
    // its key through the order's index, never with a pass over the table and a sort of it (a
    // route of 100,000 points read a slice a turn would take minutes).
    void fatiaNaoPercorreALista()
    {
        // Rows `:de` to `:ate` of each list's tables, with names in no order.
        const QString n = QStringLiteral("with recursive n(i) as (select :de union all select i + 1 from n where i < :ate) ");
        // Scatters the names: i = 1 gives N7919, i = 2 gives N15838 and i = 13 gives N2944. Name
        // order thus differs from insertion order, and a read that leaned on the latter would be
        // found out.
        const QString nome = QStringLiteral("'N' || (i * 7919 % 100003)");
        // The statements that fill each list's source. veiculosProximos needs two, because a
        // vehicle counts there once it has a position. The lists of embarked points draw on rows
        // of which half carry the flag.
        const struct {
            listaCentral lista;
            QStringList encher;
        } casos[] = {
            {listaCentral::areas, {"insert into area (areoid, arenome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::nomesAreas, {"insert into area (areoid, arenome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::rotas, {"insert into rota (rotoid, rotnome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::pontosReferencia,
             {"insert into ponto_referencia (poreoid, porenome, poreembarcado) " + n + "select i, " + nome + ", i % 2 from n"}},
            {listaCentral::nomesPontos,
             {"insert into ponto_referencia (poreoid, porenome, poreembarcado) " + n + "select i, " + nome + ", i % 2 from n"}},
            {listaCentral::pontosEmbarcados,
             {"insert into ponto_referencia (poreoid, porenome, poreembarcado) " + n + "select i, " + nome + ", i % 2 from n"}},
            {listaCentral::areasAvd, {"insert into area_avd (areavdoid, areavdnome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::nomesAreasAvd,
             {"insert into area_avd (areavdoid, areavdnome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::areasCirculares,
             {"insert into area_circular (id_area, nome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::pontosEmbarcadosAvd,
             {"insert into pontosReferenciaEmbarcadosAvd (lgpdporeoid, porenome) " + n + "select i, " + nome + " from n"}},
            {listaCentral::veiculosGerenciadora,
             {"insert into veiculo_gerenciadora (veigoid, veigplaca, veigclinome) " + n + "select i, " + nome + ", "
              "'C' || (i % 97) from n"}},
            {listaCentral::veiculosProximos,
             {"insert into veiculo (veioid, veiplaca) " + n + "select i, " + nome + " from n",
              "insert into veiculo_posicao (veipveioid) " + n + "select i from n"}},
            // Indexes of 16 bits, as the service sends them: a long route repeats them.
            {listaCentral::pontosRota,
             {"insert into pontos_rota (ponindice, ponnome) " + n + "select (i * 7) % 65536, " + nome + " from n"}},
        };
        // Slow lists are gathered and reported together, so one failure does not hide the rest.
        QStringList caras;
        for (const auto& c : casos) {
            baseTeste base;
            base->criarIndices();
            QCOMPARE(base->getErro(), QString());
            // Rows inserted so far. The second call adds rows 2,001 to 40,000 to the same store,
            // so both measurements use the same indexes.
            int linhas = 0;
            // One slice of 50 from the middle of the list, at `total` rows.
            const auto fatiaNoMeio = [&](int total) {
                for (const QString& sql : c.encher) {
                    QSqlQuery q(baseTeste::conexao());
                    q.prepare(sql);
                    q.bindValue(QStringLiteral(":de"), linhas + 1);
                    q.bindValue(QStringLiteral(":ate"), total);
                    if (!q.exec())
                        qWarning() << sql << q.lastError().text();
                }
                linhas = total;
                // The start of the list: an empty but not null text, with the lowest possible row
                // number. A null text would be bound as NULL, and a comparison with NULL matches
                // no row.
                QString chave = QLatin1String("");
                qint64 linha = std::numeric_limits<qint64>::min();
                // Walks a quarter of `total` in slices of 500: one slice at 2,000 rows, twenty at
                // 40,000. A quarter also leaves rows to read in the lists that hold half of the
                // rows inserted.
                for (int lidas = 0; lidas < total / 4;) {
                    const QList<QStringList> f = base->getListaDepois(c.lista, chave, linha, 500);
                    if (f.isEmpty())
                        break;
                    lidas += f.size();
                    // The last two columns of a slice are its position: the order key and then the
                    // row number. Both are passed on because keys may repeat, as the 16-bit
                    // indexes of route points do; the key alone would skip or repeat rows.
                    chave = f.last().value(f.last().size() - 2);
                    linha = f.last().last().toLongLong();
                }
                int lidas = 0;
                const qint64 passos = passosDe([&] { lidas = base->getListaDepois(c.lista, chave, linha, 50).size(); });
                // A slice that is not full counts as a failure: reading nothing would be the
                // cheapest of all and would pass the comparison.
                return lidas == 50 ? passos : -1;
            };
            // The two calls must run in this order, since the second one adds to the rows of the
            // first.
            const qint64 curta = fatiaNoMeio(2000), longa = fatiaNoMeio(40000);
            // Twenty times the rows may at most double the cost, plus 50 counts, about 5,000
            // instructions, for small variations. A pass over the table would grow close to
            // twentyfold.
            if (curta <= 0 || longa <= 0 || longa > 2 * curta + 50)
                caras << QStringLiteral("list %1: a slice at 2,000 rows took %2, at 40,000 %3")
                             .arg(int(c.lista)).arg(curta).arg(longa);
        }
        QVERIFY2(caras.isEmpty(), qPrintable(caras.join(QLatin1Char('\n'))));
    }

    // One row per clear. Just the index travels through the test data, because the entry holds a
    // member pointer and its type is not known to Qt's meta-object system.
    void limpezas_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < tabelaLimpezas().size(); ++i)
            QTest::newRow(tabelaLimpezas().at(i).nome) << i;
    }
    void limpezas()
    {
        QFETCH(int, indice);
        const limpezaEsperada& l = tabelaLimpezas().at(indice);
        baseTeste base;
        const QMap<QString, int> antes = encherTodas();
        ((*base).*(l.limpar))();
        QCOMPARE(base->getErro(), QString());
        // Checks both directions: the tables listed for this clear must be empty, and the others
        // must keep the count they had. A clear that reaches one table too many therefore fails as
        // well.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            const int esperado = l.tabelas.contains(it.key()) ? 0 : it.value();
            // An empty table would prove nothing about a clear, so each one must have had a row
            // beforehand.
            QVERIFY(it.value() > 0);
            QCOMPARE(baseTeste::contar(it.key()), esperado);
        }
    }

    void limpezasComNomeOuTipo()
    {
        baseTeste base;
        const QMap<QString, int> antes = encherTodas();
        // One message for each type, besides the row of defaults from encherTodas; the query below
        // leaves out rows whose type is NULL.
        for (int tipo : {0, 1, 2})
            baseTeste::executar(QStringLiteral("insert into mensagem_teclado values ('m', %1)").arg(tipo));
        base->limparMensagem_teclado(1);
        QCOMPARE(baseTeste::linhas(QStringLiteral(
                     "select menttipo from mensagem_teclado where menttipo is not null order by 1")),
                 (QStringList{"0", "2"}));

        base->limparTabela(QStringLiteral("feriado"));
        // The name is given with a capital and still empties the table `veiculo`: case does not
        // matter when it is looked up.
        base->apagarTabela(QStringLiteral("Veiculo"));
        QCOMPARE(base->getErro(), QString());
        QCOMPARE(baseTeste::contar(QStringLiteral("feriado")), 0);
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 0);
        // Tables whose names begin with the cleared one's keep their rows, so the name is matched
        // whole.
        QCOMPARE(baseTeste::contar(QStringLiteral("feriado_grupo")), antes.value("feriado_grupo"));
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo_posicao")), antes.value("veiculo_posicao"));

        // Only schema tables reach a statement.
        base->limparTabela(QStringLiteral("cliente; drop table login"));
        // The refused name is quoted in the message as it was given. An empty name is refused in
        // the same way, and neither call touches the rows of cliente or login.
        QCOMPARE(base->getErro(), QStringLiteral("Erro ao limpar a tabela cliente; drop table login.\n"
                                                 "Detalhes: Tabela desconhecida."));
        base->apagarTabela(QString());
        QVERIFY(base->getErro().startsWith(QStringLiteral("Erro ao limpar a tabela .\nDetalhes: ")));
        QCOMPARE(baseTeste::contar(QStringLiteral("cliente")), antes.value("cliente"));
        QCOMPARE(baseTeste::contar(QStringLiteral("login")), antes.value("login"));
    }

    void limpezaDeDuasTabelasNaoParaNaPrimeira()
    {
        baseTeste base;
        encherTodas();
        // The first table of each pair is removed, so the first delete of both clears fails and
        // shows whether the second one still runs.
        baseTeste::executar(QStringLiteral("drop table detalhe_macro_teclado_td50"));
        baseTeste::executar(QStringLiteral("drop table layout_acao_embarcada_mtc600"));
        base->limparMacroTd50();
        base->limparLayoutAcaoEmbarcadaMTC600();
        // The second table is emptied in spite of the failure before it. Stopping at the first
        // error would leave old rows there.
        QCOMPARE(baseTeste::contar(QStringLiteral("macro_teclado_td50")), 0);
        QCOMPARE(baseTeste::contar(QStringLiteral("layout_acao_mtc600")), 0);
        const QString erro = base->getErro();
        QVERIFY(erro.startsWith(QStringLiteral("Não foi possível excluir de detalhe_macro_teclado_td50.\nDetalhes: ")));
        QVERIFY(erro.contains(QStringLiteral("Não foi possível excluir de layout_acao_embarcada_mtc600.\nDetalhes: ")));
        // One message per failed table, in the order of the calls; the deletes that worked add
        // none.
        QCOMPARE(erro.count(QStringLiteral("Não foi possível")), 2);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed; a test that used widgets would
// not work under this macro.
QTEST_GUILESS_MAIN(TestStoreDados)
#include "test_store_dados.moc"
