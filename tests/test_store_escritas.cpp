// The store's writes of occurrences, reference points, logins and configuration lists, its
// occurrence updates and deletes, and its reads of logins, customers, drivers and groups.
#include <QtTest>
#include <functional>
#include <limits>

#include "ambienteteste.h"
#include "baseteste.h"
#include "sessaoteste.h"
#include "store/dados.h"
#include "store/dadosatuador.h"
#include "store/dadoscliente.h"
#include "store/dadosevento.h"
#include "store/dadoslogin.h"
#include "store/dadosocorrencia.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosrelatorioposicoes.h"
#include "store/listacentral.h"

namespace {

// One fixed time text serves as occurrence date, seen date and report time. What the queries below
// look at is whether a seen date is empty, not which time it holds.
const QString DATA = QStringLiteral("2024-01-15 12:00:00");

// Builds an occurrence whose seen state hangs on visto alone. Left empty, both the viewer and the
// seen date are empty; given a date, the viewer becomes "quem", so a test can tell an older
// viewing from one made by the call it checks.
dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, const QString& conf = QStringLiteral("13 S 1"),
                           uint32_t eveoid = 7, const QString& visto = QString())
{
    return dadosOcorrencia(id, veioid, conf, QStringLiteral("ev"), QStringLiteral("ac"), DATA,
                           visto.isEmpty() ? QString() : QStringLiteral("quem"), visto, eveoid,
                           QStringLiteral("macro"), QString(), 0);
}

// The second id is kept 100 above the first, so a mix-up of the two columns would show. The
// apostrophe in the description makes each insert of a point also a check that quotes in the text
// do not break the statement.
dadosPontoReferencia ponto(uint32_t id, const QString& nome, uint8_t embarcado = 0,
                           int32_t jaFoi = 0)
{
    return dadosPontoReferencia(id, id + 100, nome, QStringLiteral("d'escrição"), -23.5, -46.625,
                                -23.51, -46.615, QStringLiteral("PONTO DE CHECAGEM"), embarcado,
                                QStringLiteral("ana"), jaFoi);
}

// Leaves open the second temperature and the second battery value. The third temperature is fixed
// at "-125", the text that valoresGuardados expects to read back as empty for a temperature but
// unchanged for a battery.
dadosRelatorioPosicoes posicaoRelatorio(const QString& t2, const QString& bateria2)
{
    return dadosRelatorioPosicoes(DATA, 255, 1, 0, 1, -23.5, -46.625, QStringLiteral("SP"),
                                  QStringLiteral("São Paulo"), QStringLiteral("Rua A"),
                                  QStringLiteral("Centro"), 65535, 1, 0, 1, 3000,
                                  QStringLiteral("Ponto"), 123456, QStringLiteral("10"), t2,
                                  bateria2, QStringLiteral("1"), QStringLiteral("-125"));
}

// Each write done twice: one row when the key replaces, two otherwise.
struct escritaDupla {
    // Row name in the test output. It differs from the table where one table has two cases, as
    // with "evento id 0".
    const char* nome;
    const char* tabela;
    // Runs the insert under test. It gets 1 and then 2 in vez, so a case can change a field
    // outside the key between the two calls, as atuador and ponto_referencia do.
    std::function<void(dados&, int vez)> escrever;
    // Rows expected after both calls, counted over the whole table, so the table has to be empty
    // when the case starts.
    int linhas;
};

}  // namespace

// Each test opens its own baseTeste, calls the store through it, and then looks at the tables with
// plain SQL through the static helpers of baseTeste. Row counts and lists are compared in full, so
// a test relies on starting with empty tables. Store errors pile up until getErro takes them,
// which is why one check at the end of a test covers the writes before it.
class TestStoreEscritas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // Qt Test calls this before chaveOuLinhaNova and then runs that method once per row added
    // here.
    void chaveOuLinhaNova_data()
    {
        // The row carries an index and not the case itself, so escritaDupla needs no metatype.
        // Both methods must then see the same list in the same order, which the static list in
        // casos() gives them.
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casos().size(); ++i)
            QTest::newRow(casos().at(i).nome) << i;
    }
    void chaveOuLinhaNova()
    {
        QFETCH(int, caso);
        const escritaDupla& c = casos().at(caso);
        baseTeste b;
        c.escrever(*b, 1);
        c.escrever(*b, 2);
        // This has to be checked beside the count. A second insert that was refused would also
        // leave one row, and one row is what the replacing tables expect.
        QCOMPARE(b->getErro(), QString());
        QCOMPARE(baseTeste::contar(QLatin1String(c.tabela)), c.linhas);
    }

    // Uses values at the edge of their types, or with quotes in them, and reads them back to show
    // that nothing is cut, rounded or escaped wrongly on the way.
    void valoresGuardados()
    {
        baseTeste b;
        // The id is 2 to the power of 32, one more than 32 bits can hold. Cut to 32 bits it would
        // become 0, and the lookups below would not find the row.
        b->insOcorrencia(dadosOcorrencia(4294967296ull, 7, QStringLiteral("c"), QString(), QString(),
                                         DATA, QString(), QString(), 3, QString(), QStringLiteral("v'1"), 3));
        QCOMPARE(b->getOcorrencia(4294967296ull).getOcooid(), 4294967296ull);
        QCOMPARE(b->getOcorrencia(4294967296ull).getOcovideostatus(), 3u);
        QCOMPARE(b->getOcorrencia(4294967296ull).getOcovideoid(), QStringLiteral("v'1"));

        // The -1 goes to porejafoiembarcado and has to come back negative, so this field cannot be
        // handled as unsigned.
        b->insPontoReferencia(ponto(5, QStringLiteral("P"), 1, -1));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select poreembarcado, porejafoiembarcado, "
                                                  "poredescricao from ponto_referencia")),
                 QStringList{"1|-1|d'escrição"});

        // "-125" goes in as the second temperature, the second battery and, through the helper,
        // the third temperature. The row read next shows the two temperatures blank and the
        // battery still "-125", so the blanking belongs to the temperature columns and not to the
        // value wherever it appears.
        b->insRelatorioPosicoes(posicaoRelatorio(QStringLiteral("-125"), QStringLiteral("-125")));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select temperatura1, temperatura2, bateria2, "
                                                  "temperatura3, hodometro, velocidade, numero "
                                                  "from relatorio_posicoes")),
                 QStringList{"10||-125||123456|255|65535"});
        // Tells an empty text from a NULL: typeof would give "null" if the blanked temperature had
        // been stored as no value.
        QCOMPARE(baseTeste::valor(QStringLiteral("select typeof(temperatura2) from "
                                                 "relatorio_posicoes")).toString(),
                 QStringLiteral("text"));

        // Coordinates keep every digit.
        b->insPontosRota(1, QStringLiteral("p"), 50, -23.5, -46.625);
        // QCOMPARE lets doubles differ by about one part in a million million, which is much finer
        // than the ninth decimal. A latitude written with six decimals, as -23.123457, would
        // therefore fail.
        b->insPontosArea(1, -23.123456789, -46.625);
        QCOMPARE(baseTeste::valor(QStringLiteral("select ponlatitude from pontos_area")).toDouble(),
                 -23.123456789);
        QCOMPARE(baseTeste::valor(QStringLiteral("select ponlongitude from pontos_rota")).toDouble(),
                 -46.625);

        // 255 and 65535 are the largest values of 8 and 16 bits, and -1 checks that the last
        // argument keeps its sign.
        b->insRelatorio(1, QStringLiteral("Rel"), QString(), QString(), 255, 1, 65535, QString(), -1);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select reltipo, relcomando, equipamento from "
                                                  "relatorio")),
                 QStringList{"255|65535|-1"});
        // The point count comes third in the call and the rule sixth, but the query reads the rule
        // first, hence "1|65535".
        b->insArea(1, QStringLiteral("A"), 65535, QString(), QString(), 1, 2);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select areregra, arequantpontos from area")),
                 QStringList{"1|65535"});
        QCOMPARE(b->getErro(), QString());
    }

    // A report's positions stored many at once make the very rows, types included, of the
    // one-row insert given only time and place.
    void posicoesEmLoteComoUmaAUma()
    {
        // The rows go in one at a time, are read as text, then cleared and written again as a
        // batch. Both readings must be equal.
        baseTeste b;
        // The typeof columns catch differences that the printed values may hide, such as NULL
        // against an empty text or an integer against a real. Ordering by rowid makes the order of
        // insertion part of the comparison.
        const QString colunas = QStringLiteral(
            "select data, velocidade, ignicao, bloqueio, bateria, latitude, longitude, estado, municipio, rua, "
            "bairro, numero, satelite, memoria, gps, rpm, ponto_referencia, hodometro, temperatura1, "
            "temperatura2, bateria2, gps2, temperatura3, typeof(data), typeof(velocidade), typeof(estado), "
            "typeof(latitude), typeof(temperatura1), typeof(hodometro) from relatorio_posicoes order by rowid");
        // The zeros and empty texts spell out what the batch insert has to fill in by itself, as
        // it is given no more than time, latitude and longitude.
        b->insRelatorioPosicoes(dadosRelatorioPosicoes(DATA, 0, 0, 0, 0, -23.123456789, -46.5, QString(), QString(),
                                                       QString(), QString(), 0, 0, 0, 0, 0, QString(), 0,
                                                       QString(), QString(), QString(), QString(), QString()));
        // The second row covers a null time and whole-number coordinates. The latitude column is
        // REAL, so SQLite keeps 1 as 1.0 and typeof says real.
        b->insRelatorioPosicoes(dadosRelatorioPosicoes(QString(), 0, 0, 0, 0, 1, 2, QString(), QString(), QString(),
                                                       QString(), 0, 0, 0, 0, 0, QString(), 0, QString(),
                                                       QString(), QString(), QString(), QString()));
        // Has to be read before the table is cleared, since the batch goes into the same table.
        const QStringList umaAUma = baseTeste::linhas(colunas);
        b->limparRelatorioPosicoes();
        QVERIFY(b->insPosicoesRelatorio({{DATA, -23.123456789, -46.5}, {QString(), 1, 2}}));
        QCOMPARE(baseTeste::linhas(colunas), umaAUma);
        // Without this, two empty lists would also count as equal and the comparison above would
        // prove nothing.
        QCOMPARE(umaAUma.size(), 2);
        // An empty batch counts as success and leaves no error behind.
        QVERIFY(b->insPosicoesRelatorio({}));
        QCOMPARE(b->getErro(), QString());
    }

    // Permission masks use all 64 bits, while an SQLite integer is signed and ends at
    // 9223372036854775807. The columns are therefore TEXT, and this test follows the top values
    // out and back through the store.
    void mascarasDeLogin()
    {
        baseTeste b;
        b->insLogin(dadosLogin(3, QStringLiteral("ana"), QStringLiteral("Ana d'Ávila"),
                               QStringLiteral("a@x"), QStringLiteral("s"), 0, 1,
                               std::numeric_limits<uint64_t>::max()));
        // Bit 63 alone is 9223372036854775808, one more than a signed 64-bit integer can hold, so
        // a detour through a signed type would show.
        b->insLogin(dadosLogin(4, QStringLiteral("Bia"), QString(), QString(), QString(),
                               1ull << 63, 0, 0));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select logpermissao_visualizacao, "
                                                  "logpermissao_comando, logpermissao_especial "
                                                  "from login where logoid = 3")),
                 QStringList{"0|1|18446744073709551615"});
        const dadosLogin l = b->getLogin(3);
        QCOMPARE(l.getLognome(), QStringLiteral("Ana d'Ávila"));
        QCOMPARE(l.getPermEspecial(), std::numeric_limits<uint64_t>::max());
        QCOMPARE(b->getLogin(4).getPermVisualizacao(), 1ull << 63);
        // An unknown id gives back a login with id 0, which is how a caller can tell that nothing
        // was found.
        QCOMPARE(b->getLogin(99).getLogoid(), 0u);

        // Puts text that is no number into a mask, past the store. It must read as 0, that is, as
        // no permission bits.
        baseTeste::executar(QStringLiteral("update login set logpermissao_comando = 'x' where logoid = 4"));
        QCOMPARE(b->getLogin(4).getPermComando(), 0ull);

        // The first row holds the column names, so two logins make three rows.
        const QList<QStringList> logins = b->getLogins();
        QCOMPARE(logins.size(), 3);
        QCOMPARE(logins.at(0).first(), QStringLiteral("logoid"));
        // In byte order "Bia" would come first, because B is 66 and a is 97. Compared in upper
        // case, ANA comes before BIA.
        QCOMPARE(logins.at(1).at(1), QStringLiteral("ana"));  // by upper(loglogin)
        // Index 7 is the eighth column of the login table, logpermissao_especial.
        QCOMPARE(logins.at(1).at(7), QStringLiteral("18446744073709551615"));
    }

    // The evento table has no key of its own, so it is insEvento that has to turn the second
    // insert of id 9 into a rewrite. Id 0 is treated otherwise: the case "evento id 0" in casos()
    // expects two rows.
    void alertaAtualizado()
    {
        baseTeste b;
        b->insEvento(dadosEvento(9, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), 1, QString()));
        b->insEvento(dadosEvento(9, QStringLiteral("x'"), QStringLiteral("y"), QStringLiteral("z"), 2, QStringLiteral("UTC")));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select eveoid, eveevento, evetpequipamento, "
                                                  "evetimezone from evento")),
                 QStringList{"9|x'|2|UTC"});
    }

    // Walks the keyboard tables in turn: macros, their fields, layouts, and the menu entries of a
    // layout, with the rule each follows when something is inserted twice.
    void td50()
    {
        baseTeste b;
        b->insMacroTd50(1, QStringLiteral("m"), QString(), QString(), 1, 0, 0);
        b->insMacroTd50Campo(1, 2, 3, 4, 1);
        b->insMacroTd50Campo(1, 2, 3, 5, 0);
        // Rewrites macro 1 after its fields exist. The field ids read below are still 1 and 2, so
        // rewriting a macro must not touch its fields.
        b->insMacroTd50(1, QStringLiteral("m2"), QString(), QString(), 0, -1, 3);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select mttdnome, mttdtmttoid from macro_teclado_td50")),
                 QStringList{"m2|-1"});
        // The extra parentheses are needed because QCOMPARE is a macro and would take the comma
        // inside the braces as the start of another argument.
        QCOMPARE(baseTeste::linhas(QStringLiteral("select dttdoid from detalhe_macro_teclado_td50")),
                 (QStringList{"1", "2"}));
        // The id column is AUTOINCREMENT, so SQLite remembers the highest id it gave even when the
        // table is empty. After 1 and 2 the next field gets 3 and not 1.
        baseTeste::executar(QStringLiteral("delete from detalhe_macro_teclado_td50"));
        b->insMacroTd50Campo(1, 2, 3, 4, 1);
        QCOMPARE(baseTeste::valor(QStringLiteral("select dttdoid from detalhe_macro_teclado_td50")).toInt(), 3);

        // The second call rewrites the name and the locked flag. The login column is not filled by
        // this insert, so "lttdlogin is null" gives the last 1.
        b->insLayoutTd50(4, QStringLiteral("L"), 0);
        b->insLayoutTd50(4, QStringLiteral("L2"), 1);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select lttdnome, lttdtravado, lttdlogin is null "
                                                  "from layout_teclado_td50")),
                 QStringList{"L2|1|1"});

        // Same place and type: rewritten; another type: a second row beside it.
        b->insLayoutTd50Menu(4, 1, QStringLiteral("a"), 2, 0, 0, 1, 0, 0);
        // Place and type are the same as in the call above: layout 4, position 2, type 1, the type
        // being the seventh argument. The other values replace the old ones, which gives
        // "b|7|8|9|1".
        b->insLayoutTd50Menu(4, 1, QStringLiteral("b"), 2, 7, 8, 1, 9, 1);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select lttmnome, lttmmttdoidprox, atalho, "
                                                  "prox_default, enviar from layout_macro_td50")),
                 QStringList{"b|7|8|9|1"});
        // Differs from the entry above in its type, now 0, so the count rises to two.
        b->insLayoutTd50Menu(4, 1, QStringLiteral("c"), 2, 0, 0, 0, 0, 0);
        QCOMPARE(baseTeste::contar(QStringLiteral("layout_macro_td50")), 2);
        // Zeros and a null name make a valid entry too, and it is stored as a third row.
        b->insLayoutTd50Menu(0, 0, QString(), 0, 0, 0, 2, 0, 0);
        QCOMPARE(baseTeste::contar(QStringLiteral("layout_macro_td50")), 3);
        QCOMPARE(b->getErro(), QString());
    }

    // One call writes to two tables that follow different rules: the action is rewritten by its
    // id, while the link between layout and action is added afresh.
    void acoesAvd()
    {
        baseTeste b;
        b->insAcaoEmbarcadaMTC600(5, 10, QStringLiteral("a"), 1, QStringLiteral("c"), QStringLiteral("x"));
        b->insAcaoEmbarcadaMTC600(5, 10, QStringLiteral("b"), 2, QStringLiteral("d"), QStringLiteral("y"));
        // Layout 0 means no link. Action 11 is stored, but the link table shows nothing for it.
        b->insAcaoEmbarcadaMTC600(0, 11, QStringLiteral("e"), 3, QString(), QString());
        QCOMPARE(baseTeste::linhas(QStringLiteral("select aemoid, aemnome, aemtempo from "
                                                  "acao_embarcada_mtc600 order by aemoid")),
                 (QStringList{"10|b|2", "11|e|3"}));
        // The pair appears twice because action 10 was inserted twice under layout 5. Links are
        // not checked for duplicates.
        QCOMPARE(baseTeste::linhas(QStringLiteral("select lamlaemoid, lamaemoid from layout_acao_mtc600")),
                 (QStringList{"5|10", "5|10"}));
    }

    // 90, 95 and 100 unseen, 92 seen, 101 unseen, all of vehicle 7 and one configured event.
    void marcarVisto_data()
    {
        QTest::addColumn<char>("modo");
        // Expected pairs of id and viewer, for the occurrences that have a seen date after the
        // call.
        QTest::addColumn<QStringList>("vistos");
        // Mode 'V' marks the given occurrence and the earlier unseen ones like it, here 90, 95 and
        // 100. 92 keeps its viewer "quem", and 101 stays unseen because its id is greater than
        // 100.
        QTest::newRow("V") << 'V' << QStringList{"90|ana", "92|quem", "95|ana", "100|ana"};
        // The other modes mark occurrence 100 alone. The small 'v' is among them to show that the
        // mode is case-sensitive.
        for (char m : {'I', 'C', 'O', 'v'})
            QTest::newRow(QByteArray(1, m)) << m << QStringList{"92|quem", "100|ana"};
    }
    void marcarVisto()
    {
        QFETCH(char, modo);
        QFETCH(QStringList, vistos);
        baseTeste b;
        for (uint64_t id : {90, 95, 100, 101})
            b->insOcorrencia(ocorrencia(id, 7));
        // Already seen, so mode 'V' must pass over it and leave its viewer as it was.
        b->insOcorrencia(ocorrencia(92, 7, QStringLiteral("13 S 1"), 7, DATA));
        // This one and the next have ids below 100 and are unseen, so what keeps them out of mode
        // 'V' is the other vehicle in 80 and the other configured event in 81.
        b->insOcorrencia(ocorrencia(80, 8));
        b->insOcorrencia(ocorrencia(81, 7, QStringLiteral("outro")));
        b->atuOcorrencia(100, QStringLiteral("13 S 1"), QStringLiteral("ana"), DATA, modo);
        // The condition leaves out NULL dates as well as empty ones, since comparing NULL gives no
        // true result. Ids sort as numbers, so 90 comes before 100.
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid, ocologinvisualizador from "
                                                  "ocorrencia where ocodt_visualizado <> '' "
                                                  "order by ocooid")),
                 vistos);
        QCOMPARE(b->getErro(), QString());
    }

    // Marking with an empty date must not count as a viewing: the later call by "bia", with a real
    // date, has to take effect over "ana".
    void marcarComDataVaziaDeixaNaoVisto()
    {
        baseTeste b;
        b->insOcorrencia(ocorrencia(1, 7));
        b->atuOcorrencia(1, QStringLiteral("13 S 1"), QStringLiteral("ana"), QString(), 'I');
        b->atuOcorrencia(1, QStringLiteral("13 S 1"), QStringLiteral("bia"), DATA, 'I');
        QCOMPARE(b->getOcorrencia(1).getOcologinvisualizador(), QStringLiteral("bia"));
        // Unknown id: vehicle 0, nothing changes, nothing reported.
        b->atuOcorrencia(55, QStringLiteral("13 S 1"), QStringLiteral("x"), DATA, 'V');
        // 4294967295 is the largest 32-bit unsigned value and would come back as -1 through a
        // signed type. The quote checks the text of the video id.
        b->atuOcorrenciaVideo(1, QStringLiteral("vid'eo"), 4294967295u);
        QCOMPARE(b->getOcorrencia(1).getOcovideoid(), QStringLiteral("vid'eo"));
        QCOMPARE(b->getOcorrencia(1).getOcovideostatus(), 4294967295u);
        QCOMPARE(b->getErro(), QString());
    }

    void apagarOcorrencias_data()
    {
        QTest::addColumn<char>("modo");
        QTest::addColumn<QStringList>("restam");
        // Mode 'C' removes the given occurrence and the earlier ones of the same vehicle and
        // event, so 8 and 10 go. 11 has another event, 12 a later id and 20 another vehicle.
        QTest::newRow("C") << 'C' << QStringList{"11", "12", "20"};
        QTest::newRow("O") << 'O' << QStringList{"8", "11", "12", "20"};
        // The small 'c' behaves like 'O' and removes just occurrence 10.
        QTest::newRow("c") << 'c' << QStringList{"8", "11", "12", "20"};
    }
    // Vehicle 7: 8 and 10 of event 4, 11 of event 5, 12 of event 4; 20 is vehicle 9's.
    void apagarOcorrencias()
    {
        QFETCH(char, modo);
        QFETCH(QStringList, restam);
        baseTeste b;
        // The first element names the tuple type and the braces after it convert to that type.
        for (auto [id, vei, eve] : {std::tuple{8, 7, 4}, {10, 7, 4}, {11, 7, 5}, {12, 7, 4}, {20, 9, 4}})
            b->insOcorrencia(ocorrencia(id, vei, QStringLiteral("x"), eve));
        // The cast picks the form of remOcorrencia that takes an event number. Another form takes
        // a text in the same place and is used in the next test.
        b->remOcorrencia(10, uint64_t(4), modo);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid from ocorrencia order by ocooid")), restam);
    }

    // Unlike mode 'C', this ignores the order of ids: 12 goes together with 8 and 10. The
    // configured event is "x" in all five rows, so it is the event number that spares 11.
    void comandoExpiradoApagaTodasDoVeiculo()
    {
        baseTeste b;
        for (auto [id, vei, eve] : {std::tuple{8, 7, 4}, {10, 7, 4}, {11, 7, 5}, {12, 7, 4}, {20, 9, 4}})
            b->insOcorrencia(ocorrencia(id, vei, QStringLiteral("x"), eve));
        // The occurrence is read first and handed over whole, so vehicle and event come from it
        // and not from separate arguments.
        b->remOcorrenciasComandoExpirado(b->getOcorrencia(10));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid from ocorrencia order by ocooid")),
                 (QStringList{"11", "20"}));
        b->remOcorrencia(11, QStringLiteral("x"), 'O');
        QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 1);
    }

    // Dropping the tables makes both inserts fail. The calls return nothing, so the failures can
    // be seen only in the text that getErro gives.
    void falhasDeEscrita()
    {
        baseTeste b;
        baseTeste::executar(QStringLiteral("drop table ocorrencia"));
        baseTeste::executar(QStringLiteral("drop table atuador"));
        b->insOcorrencia(ocorrencia(1, 1));
        b->insAtuador(dadosAtuador(1, QStringLiteral("a"), 'A', 1));
        // Kept in a variable because getErro empties the text as it returns it, and two checks
        // need it.
        const QString erro = b->getErro();
        // The wording is matched exactly, and the two messages differ: the one for ocorrencia has
        // a full stop before the line break, the one for atuador has none.
        QVERIFY(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ")));
        QVERIFY(erro.contains(QStringLiteral("Erro ao inserir dados na tabela atuador\nDetalhes: ")));
    }

    void leiturasDeCadastros()
    {
        baseTeste b;
        // Rows are put in with plain SQL, so the reads are tested without leaning on the store's
        // own inserts. On failure, QVERIFY2 prints the statement that was refused.
        for (const char* sql : {
                 "insert into cliente values (1, 'aurora', 't', 'e')",
                 "insert into cliente values (2, 'Zeta', 't', 'e')",
                 "insert into filial values (1, 'Matriz', 1)",
                 "insert into filial values (2, 'beta', 2)",
                 "insert into motorista (motoid, motonome, motoclioid, motologin, motogenerico, "
                 "motodt_invalidacao, mototp_doc, moto_doc) values "
                 "(1, 'Ana', 1, 100, 0, NULL, 'C', '123'), (2, 'bruno', 1, 0, 1, '', 'C', '456'), "
                 "(3, 'Caio', 1, NULL, 0, '2024-01-01', 'R', '789'), (4, 'Dora', 2, 100, 0, NULL, 'C', '123')",
                 "insert into grupoMotorista values (1, 'g1', 1, 0), (2, 'G2', 1, 1), (3, 'g3', 2, 0)",
                 "insert into veiculo_gerenciadora values (1, 'AAA', 'b'), (2, 'BBB', 'a')",
                 "insert into login_veiculo values (5, 2)"})
            QVERIFY2(baseTeste::executar(QLatin1String(sql)), sql);

        QStringList nomes;
        for (const dadosCliente& c : b->getClientes())
            nomes << c.getClinome();
        QCOMPARE(nomes, (QStringList{"Zeta", "aurora"}));  // byte order
        // cadClientes starts with a row of column titles, while getClientes gives just the
        // customers.
        QCOMPARE(b->cadClientes().first(), (QStringList{"Nome", "Telefone", "Endereço"}));

        // Zero or a negative number asks for the branches of everyone: one header row and two
        // branches.
        QCOMPARE(b->getFiliais(0).size(), 3);
        QCOMPARE(b->getFiliais(-5), b->getFiliais(0));
        // The argument is a driver's id. Driver 4 belongs to customer 2, whose one branch is
        // "beta". Driver 77 does not exist, so the header is all that comes back below.
        QCOMPARE(b->getFiliais(4), (QList<QStringList>{{"filioid", "filinome"}, {"2", "beta"}}));
        QCOMPARE(b->getFiliais(77).size(), 1);

        QCOMPARE(b->getMotoristas(false).size(), 4);
        QCOMPARE(b->getMotoristas(true).size(), 3);
        // There is no header row here: index 1 is the second driver, given as id, name, customer,
        // login and generic flag.
        QCOMPARE(b->getMotoristas(false).at(1), (QStringList{"2", "bruno", "1", "0", "1"}));
        QCOMPARE(b->getMotoristasLoginCache().size(), 2);
        // The name is found although this driver has an invalidation date.
        QCOMPARE(b->getNomeMotorista(3), QStringLiteral("Caio"));

        // Group 2 is left out because its mogrexcluido is 1.
        QCOMPARE(b->getGrupoMotorista(), (QList<QStringList>{{"mogroid", "mogrnome"}, {"1", "g1"}, {"3", "g3"}}));
        QCOMPARE(b->getGrupoMotoristaFilioid(1), (QList<QStringList>{{"mogroid", "mogrnome"}, {"1", "g1"}}));
        QCOMPARE(b->getGrupoMotoristaFilioid(9).size(), 1);
        // The form by customer gives no header row, unlike the two above.
        QCOMPARE(b->getGrupoMotoristaClioid(2), (QList<QStringList>{{"3", "g3"}}));
        // A removed group can still be named when the second argument is 1, and the name then says
        // that it was removed. With 0 the same group gives an empty name.
        QCOMPARE(b->getNomeGrupoMotorista(2, 1), QStringLiteral("G2 - Grupo Excluído"));
        QCOMPARE(b->getNomeGrupoMotorista(2, 0), QString());

        // The columns come as id, customer name and plate, although the table declares the plate
        // before the name.
        QCOMPARE(b->getLoginVeiculosFora(5), (QList<QStringList>{{"1", "b", "AAA"}}));
        QCOMPARE(b->getLoginVeiculosDentro(5), (QList<QStringList>{{"2", "a", "BBB"}}));
        QCOMPARE(b->getLogin_veiculo(5), QStringList{"2"});

        // Another driver of the branch's customer: login, document, both; never itself.
        QCOMPARE(b->validaMotorista(QStringLiteral("999"), QStringLiteral("C"), 100, 0, 1),
                 (QStringList{"Ana", "LOGIN"}));
        // Login and document both match Ana, so both reasons are listed after her name. Dora has
        // the same login and document but belongs to customer 2 and does not count for branch 1.
        QCOMPARE(b->validaMotorista(QStringLiteral("123"), QStringLiteral("C"), 100, 0, 1),
                 (QStringList{"Ana", "LOGIN", "DOCUMENTO"}));
        QCOMPARE(b->validaMotorista(QStringLiteral("456"), QStringLiteral("C"), 7, 0, 1),
                 (QStringList{"bruno", "DOCUMENTO"}));
        // The fourth argument is the driver being checked. With 1, Ana is left out of the search,
        // and no other driver of customer 1 has this login or document.
        QCOMPARE(b->validaMotorista(QStringLiteral("123"), QStringLiteral("C"), 100, 1, 1), QStringList());
        QCOMPARE(b->validaMotorista(QStringLiteral("x'"), QStringLiteral("C"), 5, 0, 2), QStringList());
        QCOMPARE(b->getErro(), QString());
    }

    // A login's two vehicle lists: the same rows in the same order once the indexes are made,
    // and no index built on the fly for them then (it was built again on every read).
    void veiculosDoLoginComIndices()
    {
        // The same reads are done before and after criarIndices, by two different routes, and the
        // four results must agree.
        baseTeste b;
        for (const char* sql : {
                 "insert into veiculo_gerenciadora values (1, 'AAA', 'beta'), (2, 'BBB', 'Alfa'), "
                 "(3, 'CCC', 'alfa'), (4, 'AAB', 'ALFA'), (5, 'ZZZ', 'gama'), (6, 'ABC', ''), (7, 'X', NULL)",
                 "insert into login_veiculo values (5, 2), (5, 4), (5, 4), (5, 99), (6, 1), (6, 7), (7, 3)"})
            QVERIFY2(baseTeste::executar(QLatin1String(sql)), sql);
        // Puts two lists per login into the result, so login 5 has its outside list at position 0
        // and its inside list at 1. Login 8 has no vehicles and covers the case where the inside
        // list is empty.
        const auto ler = [&] {
            QList<QList<QStringList>> r;
            for (uint32_t login : {5u, 6u, 7u, 8u})
                r << b->getLoginVeiculosFora(login) << b->getLoginVeiculosDentro(login);
            return r;
        };
        const QList<QList<QStringList>> semIndices = ler();
        // SQLite sorts NULL before an empty text, so vehicle 7 leads and 6 follows. The rest go by
        // upper-case name.
        QCOMPARE(semIndices.at(0), (QList<QStringList>{{"7", "", "X"}, {"6", "", "ABC"}, {"3", "alfa", "CCC"},
                                                       {"1", "beta", "AAA"}, {"5", "gama", "ZZZ"}}));
        // Three equal names once in upper case, so the plate decides: AAB before BBB. Vehicle 4
        // comes twice because it is linked twice, and the link to 99 vanishes because no such
        // vehicle exists.
        QCOMPARE(semIndices.at(1), (QList<QStringList>{{"4", "ALFA", "AAB"}, {"4", "ALFA", "AAB"}, {"2", "Alfa", "BBB"}}));
        // The whole company read in slices of two, split by each login's vehicles, gives both
        // lists row for row: NULL names and plates, equal names and repeated vehicles included.
        const auto emFatias = [&] {
            QList<QStringList> todas;
            QString chave = QLatin1String("");
            // The smallest 64-bit number puts the starting point before any row, so the first
            // slice cannot skip one.
            qint64 linha = std::numeric_limits<qint64>::min();
            // Asks for at most two rows after the last position until a slice comes back empty.
            // Seven vehicles give slices of 2, 2, 2 and 1, and a fifth call ends the loop.
            for (QList<QStringList> f; !(f = b->getListaDepois(listaCentral::veiculosGerenciadora, chave, linha, 2))
                                            .isEmpty();) {
                // Columns 3 and 4 of the last row hold the sort key and the row number, and both
                // go into the next call. The row number keeps rows with equal keys apart; without
                // moving on, the loop would not end.
                chave = f.last().value(3);
                linha = f.last().value(4).toLongLong();
                // Drops the two position columns, so the rows have the same shape as those from
                // ler().
                for (const QStringList& l : f)
                    todas << l.mid(0, 3);
            }
            QList<QList<QStringList>> r;
            for (uint32_t login : {5u, 6u, 7u, 8u}) {
                const QStringList ids = b->getLogin_veiculo(login);
                QList<QStringList> fora, dentro;
                for (const QStringList& v : todas) {
                    // Counts links and not just presence: vehicle 4 is linked twice to login 5 and
                    // must appear twice inside. A linked id with no vehicle, like 99, is not met
                    // here at all.
                    const int vezes = ids.count(v.value(0));
                    if (vezes == 0)
                        fora << v;
                    for (int i = 0; i < vezes; ++i)
                        dentro << v;
                }
                r << fora << dentro;
            }
            return r;
        };
        QCOMPARE(emFatias(), semIndices);
        b->criarIndices();
        QCOMPARE(b->getErro(), QString());
        QCOMPARE(ler(), semIndices);
        QCOMPARE(emFatias(), semIndices);

        // The plan is taken from these texts and not from the store's calls, so a change to the
        // store's two queries has to be copied here to keep the check meaningful.
        for (const char* sql : {
                 "select veigoid, veigclinome, veigplaca from veiculo_gerenciadora where veigoid not in "
                 "(select logvveioid from login_veiculo where logvlogoid = 5) order by upper(veigclinome), veigplaca",
                 "select veigoid, veigclinome, veigplaca from login_veiculo, veiculo_gerenciadora where "
                 "logvveioid = veigoid and logvlogoid = 5 order by upper(veigclinome), veigplaca"}) {
            const QString plano = baseTeste::linhas(QStringLiteral("explain query plan ") + QLatin1String(sql))
                                      .join(QLatin1Char('\n'));
            // SQLite writes AUTOMATIC in the plan when it builds a temporary index for one query.
            // The plan is also the failure message, so a changed choice can be read in the test
            // output.
            QVERIFY2(!plano.contains(QLatin1String("AUTOMATIC")), qPrintable(plano));
            QVERIFY2(plano.contains(QLatin1String("idx_login_veiculo_logvlogoid")), qPrintable(plano));
        }
    }

private:
    // The list is built at the first call and lives until the program ends, so the reference that
    // chaveOuLinhaNova keeps into it stays valid.
    static const QList<escritaDupla>& casos()
    {
        // A case expects 1 row where a key or the store's insert rewrites the old one, and 2 where
        // the insert just adds. A new store insert belongs here with the count its table should
        // give.
        static const QList<escritaDupla> lista = {
            {"atuador", "atuador", [](dados& d, int v) { d.insAtuador(dadosAtuador(1, QString::number(v), 'A', 1)); }, 1},
            {"ocorrencia", "ocorrencia", [](dados& d, int) { d.insOcorrencia(ocorrencia(1, 1)); }, 1},
            {"ponto_referencia", "ponto_referencia", [](dados& d, int v) { d.insPontoReferencia(ponto(1, QString::number(v))); }, 1},
            {"evento", "evento", [](dados& d, int) { d.insEvento(dadosEvento(3, "a", "b", "c", 1, "")); }, 1},
            {"evento id 0", "evento", [](dados& d, int) { d.insEvento(dadosEvento(0, "a", "b", "c", 1, "")); }, 2},
            {"evento_veiculo", "evento_veiculo", [](dados& d, int) { d.insEvento_veiculo(1, 2); }, 2},
            {"rota", "rota", [](dados& d, int) { d.insRota(1, "r", 2, 3, 4, "l"); }, 2},
            {"pontos_rota", "pontos_rota", [](dados& d, int) { d.insPontosRota(1, "p", 2, 1.0, 2.0); }, 2},
            {"area", "area", [](dados& d, int) { d.insArea(1, "a", 2, "l", DATA, 1, 3); }, 2},
            {"pontos_area", "pontos_area", [](dados& d, int) { d.insPontosArea(1, 1.0, 2.0); }, 2},
            {"login", "login", [](dados& d, int) { d.insLogin(dadosLogin(1, "l", "n", "e", "s", 1, 2, 3)); }, 2},
            {"login_veiculo", "login_veiculo", [](dados& d, int) { d.insLogin_veiculo(1, 2); }, 2},
            {"relatorio_posicoes", "relatorio_posicoes", [](dados& d, int) { d.insRelatorioPosicoes(posicaoRelatorio("1", "2")); }, 2},
            {"mensagem_teclado", "mensagem_teclado", [](dados& d, int) { d.insMensagem_teclado("m'", 2); }, 2},
            {"relatorio", "relatorio", [](dados& d, int) { d.insRelatorio(1, "r", "p", "i", 1, 2, 3, "d", 4); }, 2},
            {"grupo_comando", "grupo_comando", [](dados& d, int) { d.insGrupoComando(1, "g", "c"); }, 2},
            {"acao_embarcada", "acao_embarcada", [](dados& d, int) { d.insAcaoEmbarcada(1, "a", "l"); }, 2},
            {"macro_teclado_td50", "macro_teclado_td50", [](dados& d, int) { d.insMacroTd50(1, "m", "c", "x", 1, 0, 0); }, 1},
            {"layout_teclado_td50", "layout_teclado_td50", [](dados& d, int) { d.insLayoutTd50(1, "l", 1); }, 1},
            {"layout_acao_embarcada_mtc600", "layout_acao_embarcada_mtc600", [](dados& d, int) { d.insLayoutAcaoEmbarcadaMTC600(1, "l"); }, 2},
        };
        return lista;
    }
};

// Makes a main that runs the tests with a QCoreApplication, so no display is needed. The moc file
// is included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestStoreEscritas)
#include "test_store_escritas.moc"
