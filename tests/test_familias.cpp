// Terminal-family tests of the fleet and the equipment questions about one vehicle, asked
// through the session hub as the main window and the windows ask them.
#include <QSqlQuery>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "core/cliconf.h"
#include "registrosteste.h"
#include "store/dados.h"
#include "store/dadosveiculo.h"

namespace {

// Rows fill this by position, so the member order is part of the test data: {2, 5, 0, 0, 103} is
// model 2, class 5, both serial ports 0 and new class 103.
struct veiculoFamilia {
    int modelo, classe, serial0, serial1, classeNova;
};
using frota = QList<veiculoFamilia>;
}  // namespace
// The macro specialises a Qt template and has to stand at global scope, hence the unnamed
// namespace closed and reopened around it. addColumn and QFETCH need the type registered.
Q_DECLARE_METATYPE(frota)
namespace {

struct pergunta {
    const char* nome;
    bool (cliConf::*hub)();
};

// The order matters: verdadeiras() answers in it and the lists are compared item by item, so an
// expected list names its families in this order.
const pergunta perguntas[] = {
    {"isMTC", &cliConf::isMTC},
    {"isMTC600", &cliConf::isMTC600},
    {"isMTC550", &cliConf::isMTC550},
    {"isMTC700", &cliConf::isMTC700},
    {"isMSC830", &cliConf::isMSC830},
    {"isLMUCarga", &cliConf::isLMUCarga},
    {"isRVSGSM", &cliConf::isRVSGSM},
    {"isMotos", &cliConf::isMotos},
    {"isRondavelia", &cliConf::isRondavelia},
    {"isMirabeckLight", &cliConf::isMirabeckLight},
    {"isTavrinCaminhoneiro", &cliConf::isTavrinCaminhoneiro},
    {"temTecladoTMS3", &cliConf::temTecladoTMS3},
};

struct sessao {
    cliConf conf;
    // Not owned: the presenter is handed to conf, and this pointer is good only while conf keeps
    // it.
    apresentadorGravador* caixas;
    sessao()
    {
        auto a = std::make_unique<apresentadorGravador>();
        // Taken before the move, which leaves a null.
        caixas = a.get();
        conf.setApresentador(std::move(a));
        // A non-empty text is a failure. qFatal ends the run, where a QVERIFY would only return
        // from the constructor and let the test go on.
        if (!conf.iniciarBd().isEmpty())
            qFatal("no store");
    }
    // Writes one row per vehicle straight into the store. Ids restart at 1 on each call, so a
    // second call in one session would repeat them.
    void preencher(const frota& f)
    {
        int id = 1;
        for (const veiculoFamilia& v : f) {
            QSqlQuery q(baseTeste::conexao());
            q.prepare(QStringLiteral("insert into veiculo (veioid, veiplaca, veiEquipModelo, "
                                     "veiEquipClasse, veiserial0, veiserial1, "
                                     "veiEquipClasseNova) values (?, ?, ?, ?, ?, ?, ?)"));
            // Bound by position, in the column order of the insert above; the first vehicle gets
            // id 1 and plate AAA1.
            for (const QVariant& x : {QVariant(id), QVariant(QStringLiteral("AAA%1").arg(id)),
                                      QVariant(v.modelo), QVariant(v.classe), QVariant(v.serial0),
                                      QVariant(v.serial1), QVariant(v.classeNova)})
                q.addBindValue(x);
            if (!q.exec())
                qFatal("insert");
            ++id;
        }
    }
    // Asks every question of the table, not just the expected ones, so a family wrongly answered
    // true fails the row too.
    QStringList verdadeiras()
    {
        QStringList r;
        for (const pergunta& p : perguntas) {
            // The inner parentheses are needed: a call binds tighter than .* does.
            if ((conf.*p.hub)())
                r << QString::fromLatin1(p.nome);
        }
        return r;
    }
};

}  // namespace

class TestFamilias : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void familias_data()
    {
        QTest::addColumn<frota>("veiculos");
        QTest::addColumn<QStringList>("esperadas");
        const auto l = [](const char* s) { return QString::fromLatin1(s).split(' ', Qt::SkipEmptyParts); };
        QTest::newRow("vazia") << frota{} << QStringList();
        // A vehicle of all zeros still counts, as model 0; only the fleet with no rows has no
        // family.
        QTest::newRow("mtc") << frota{{0, 0, 0, 0, 0}} << l("isMTC");
        QTest::newRow("mtc600 only") << frota{{1, 0, 0, 0, 0}} << l("isMTC600");
        QTest::newRow("mtc550") << frota{{8, 0, 0, 0, 0}} << l("isMTC550");
        QTest::newRow("mtc700") << frota{{13, 0, 0, 0, 0}} << l("isMTC700");
        QTest::newRow("msc830 22") << frota{{22, 0, 0, 0, 0}} << l("isMSC830");
        QTest::newRow("msc830 87") << frota{{87, 0, 0, 0, 0}} << l("isMSC830");
        QTest::newRow("lmu 15 and 18") << frota{{15, 0, 0, 0, 0}, {18, 0, 0, 0, 0}} << l("isLMUCarga");
        QTest::newRow("model 3 class 100") << frota{{3, 100, 0, 0, 0}} << QStringList();
        QTest::newRow("rvs is rondavelia too") << frota{{3, 34, 0, 0, 0}} << l("isRVSGSM isRondavelia");
        QTest::newRow("rvs class 255") << frota{{23, 255, 0, 0, 0}} << l("isRVSGSM");
        QTest::newRow("motos") << frota{{2, 103, 0, 0, 0}} << l("isMotos");
        // 103 is the class that makes "motos" above, here put in veiEquipClasseNova alone.
        QTest::newRow("new class is not read") << frota{{2, 5, 0, 0, 103}} << QStringList();
        QTest::newRow("rondavelia") << frota{{2, 106, 0, 0, 0}} << l("isRondavelia");
        QTest::newRow("mirabeck") << frota{{2, 108, 0, 0, 0}} << l("isMirabeckLight");
        QTest::newRow("tavrin") << frota{{2, 116, 0, 0, 0}, {2, 117, 0, 0, 0}} << l("isTavrinCaminhoneiro");
        // 203 on either port is enough, as this row and the next show; 235 on both is not.
        QTest::newRow("tms3 port 1") << frota{{2, 0, 0, 203, 0}} << l("temTecladoTMS3");
        QTest::newRow("tms3 port 0") << frota{{2, 0, 203, 0, 0}} << l("temTecladoTMS3");
        QTest::newRow("td40 is not tms3") << frota{{2, 0, 235, 235, 0}} << QStringList();
        // Two vehicles of one family still give its name once, since each question is asked once
        // for the whole fleet.
        QTest::newRow("many") << frota{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 41, 0, 0, 0}}
                              << l("isMTC isMTC600");
    }

    void familias()
    {
        QFETCH(frota, veiculos);
        QFETCH(QStringList, esperadas);
        sessao s;
        s.preencher(veiculos);
        QCOMPARE(s.verdadeiras(), esperadas);
        // A question answered false must not show a box either.
        QVERIFY(s.caixas->caixas.isEmpty());
    }

    // TmCAN is a store question no window asks.
    void tmCan()
    {
        baseTeste b;
        // Only the id and the class are given, so class 173 has to be enough by itself.
        QVERIFY(baseTeste::executar(
            QStringLiteral("insert into veiculo (veioid, veiEquipClasse) values (1, 173)")));
        QVERIFY(b->isTmCAN());
        QVERIFY(!b->isMotos());
    }

    // A failing family query answers false and leaves its text for the next method that shows.
    void falhaFicaParaOProximo()
    {
        sessao s;
        QVERIFY(baseTeste::executar(QStringLiteral("drop table veiculo")));
        // All the questions fail here, yet none shows a box.
        QCOMPARE(s.verdadeiras(), QStringList());
        QVERIFY(s.caixas->caixas.isEmpty());
        s.conf.getRelatorios();
        // One box for all the failed questions, shown by a method that asks about reports; its
        // text still names veiculo.
        QCOMPARE(s.caixas->caixas.size(), 1);
        QVERIFY(s.caixas->caixas.at(0).texto.startsWith(
            QStringLiteral("Erro ao obter dados da tabela veiculo.\nDetalhes: ")));
    }

    void relatorios()
    {
        sessao s;
        QVERIFY(baseTeste::executar(QStringLiteral(
            "insert into relatorio (reloid, relnome, relparametros, relicone, reltipo, relmenu, "
            "relcomando, reldispositivos) values (7, 'Posições', 'p', 'r.png', 3, 1, 15, NULL)")));
        const QList<QStringList> r = s.conf.getRelatorios();
        QCOMPARE(r.size(), 1);
        // Every column comes back as text in the insert's order, and the NULL reldispositivos as
        // an empty string.
        QCOMPARE(r.at(0), (QStringList{"7", "Posições", "p", "r.png", "3", "1", "15", ""}));
    }

    void equipamento()
    {
        sessao s;
        // Serial ports 3 and 4, sensors 11 to 21 and 255, actuators 31 to 38.
        s.conf.insVeiculo(registrosTeste::veiculo(9, QStringLiteral("ABC1234")));
        QVERIFY(s.conf.temAcessorioSerial(9, 3));
        QVERIFY(s.conf.temAcessorioSerial(9, 4));
        // 259 has 3 as its low byte, so a code cut to 8 bits would wrongly match port 3.
        QVERIFY(!s.conf.temAcessorioSerial(9, 3 + 256));
        // 11 is fitted, but as a sensor: the kinds are not mixed.
        QVERIFY(!s.conf.temAcessorioSerial(9, 11));
        // Counted from 1, slot n holds sensor 10 + n, so 18 is the last one found.
        QVERIFY(s.conf.temSensor(9, 18));   // slot 8
        QVERIFY(!s.conf.temSensor(9, 19));  // slot 9 is not looked at
        QVERIFY(s.conf.temAtuador(9, 31));
        QVERIFY(s.conf.temAtuador(9, 38));
        // One past the last actuator, 38.
        QVERIFY(!s.conf.temAtuador(9, 39));
        // An unknown vehicle is the empty record.
        QVERIFY(!s.conf.temAcessorioSerial(10, 3));
        // Vehicle 9 answered true for 18 and 31, so a false here comes from the vehicle, not the
        // code.
        QVERIFY(!s.conf.temSensor(10, 18));
        QVERIFY(!s.conf.temAtuador(10, 31));
    }
};

// Runs on a QCoreApplication, so no test here may create a widget; messages are read from the
// recording presenter.
QTEST_GUILESS_MAIN(TestFamilias)
#include "test_familias.moc"
