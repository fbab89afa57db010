// The login's bulk load of the fleet: N vehicles and their last positions written through the
// session hub's store path (one transaction each, as the login chain does), beside plain
// prepared inserts of the same rows into the same tables on another in-memory connection.
// Prints the times and their ratio; never fails.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

namespace {

// Builds two fixed lists of rows in memory and times how long two SQLite paths take to write them.
// The table definitions are first read from a short-lived store, so that the plain path writes to
// tables with the same columns. The two paths then run in turn, each on a new in-memory database,
// and hand back a pair of times. main() keeps the lowest time of each phase and prints them with
// the store time divided by the plain time, so above 1 means the store path took longer.
const int VEICULOS = 20000;
const int RODADAS = 3;

// Rows depend only on i, so the rounds and both paths get the same data. Small moduli make values
// repeat as in a real fleet: 1 + i % 50 gives client ids 1 to 50, and vehicle 50 wraps back to 1.
QList<dadosVeiculo> frota()
{
    QList<dadosVeiculo> l;
    for (int i = 1; i <= VEICULOS; ++i) {
        // Keeps the low eight bits, so the byte fields run through 0 to 255 and start over:
        // vehicle 256 gives 0 and vehicle 300 gives 44.
        const uint8_t b = static_cast<uint8_t>(i);
        // The width of 4 is a minimum, not a cut: vehicle 7 becomes ABC0007 and vehicle 20000
        // becomes ABC20000, so plates stay distinct.
        l << dadosVeiculo(i, 1 + i % 50, QStringLiteral("ABC%1").arg(i, 4, 10, QLatin1Char('0')),
                          QStringLiteral("Marca Modelo"), QStringLiteral("Prata"),
                          QStringLiteral("Caminhão %1").arg(i), 1, 2, 3, 4, b, b, b, b, b, b, b,
                          b, b, b, b, b, b, b, b, b, b, b, b, b, 0, 1, QStringLiteral("rota"),
                          QStringLiteral("nota 1"), QStringLiteral("nota 2"),
                          QStringLiteral("descr 1"), QStringLiteral("descr 2"),
                          QStringLiteral("frota"), QStringLiteral("grupo"), 1 + i % 22, 0, 7, 0,
                          i % 11, QStringLiteral("2024-03-05 08:07:09"), 100u + i, 0);
    }
    return l;
}

// One position per vehicle, with the same ids 1 to VEICULOS that frota() uses. The coordinates
// drift by 1e-5 degrees a vehicle, so the last one is 0.2 degrees from the start on both axes.
QList<dadosVeiculo_posicao> posicoes()
{
    QList<dadosVeiculo_posicao> l;
    for (int i = 1; i <= VEICULOS; ++i) {
        // Cycles through 0, 1 and -1 for i = 1, 2 and 3, so negative sensor and actuator values
        // are stored too.
        const int16_t s = static_cast<int16_t>(i % 3 - 1);
        l << dadosVeiculo_posicao(
            i, QStringLiteral("2024-01-15 12:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')), i % 120,
            1, 0, 1, -23.5 - i * 1e-5, -46.6 + i * 1e-5, QStringLiteral("Brasil"),
            QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua %1").arg(i),
            QStringLiteral("Centro"), i % 2000, 1, 0, QStringLiteral("Ponto"), s, s, s, s, s, s, s,
            s, s, s, s, s, s, s, s, s, s, s, s, s, 3, QString::number(i * 17), 600u + i,
            QStringLiteral("1500"), QStringLiteral("-125"), QStringLiteral("21"),
            QStringLiteral("-3"), -1, 120, 90, 0, QStringLiteral("1"), QStringLiteral("12.5"), 1.5,
            2.5, 3.5, 40.25, 50.5, 60.75);
    }
    return l;
}

// Milliseconds for the two phases of one run, or the lowest of each across runs once main() has
// merged them.
struct tempos {
    double veiculos = 0, posicoes = 0;
    double total() const { return veiculos + posicoes; }
};

// Opening the database comes before the clock starts, and the row check comes after it stops. ps
// is not const: a change the load made to the list would be seen by direto() and by the later
// rounds.
tempos pelaSessao(const QList<dadosVeiculo>& vs, QList<dadosVeiculo_posicao>& ps)
{
    cliConf conf;
    conf.iniciarBd();
    QElapsedTimer t;
    tempos r;
    t.start();
    conf.openSqliteTransaction();
    for (const dadosVeiculo& v : vs)
        conf.insVeiculo(v);
    conf.commitSqliteTransaction();
    // Read after the commit, so the cost of ending the transaction belongs to the phase.
    r.veiculos = t.nsecsElapsed() / 1e6;
    t.restart();
    conf.openSqliteTransaction();
    conf.insVeiculo_posicoesCargaInicial(ps);
    conf.commitSqliteTransaction();
    r.posicoes = t.nsecsElapsed() / 1e6;
    {
        // ":memory:" is here the name of the Qt connection the store opened, not a file name. The
        // block destroys the query before finalizarBd() closes the store.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
        q.exec(QStringLiteral("select (select count(*) from veiculo) + "
                              "(select count(*) from veiculo_posicao)"));
        // Expects 20,000 + 20,000 = 40,000 rows. A mismatch prints a warning, and the times are
        // still returned.
        if (!q.next() || q.value(0).toInt() != vs.size() + ps.size())
            std::printf("  warning: the store holds %d rows of %d\n", q.value(0).toInt(),
                        vs.size() + ps.size());
    }
    conf.finalizarBd();
    return r;
}

// The same rows with plain prepared inserts into tables made from the store's own statements.
tempos direto(const QList<dadosVeiculo>& vs, const QList<dadosVeiculo_posicao>& ps,
              const QStringList& criacao)
{
    tempos r;
    {
        // A connection name of its own keeps this database apart from the store's. The enclosing
        // block ends the life of db and the queries before removeDatabase(), which needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("base"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        // SQLite applies a page size only while the database is still empty, so this has to run
        // before the tables are created.
        q.exec(QStringLiteral("PRAGMA page_size = 32768"));
        q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const QString& sql : criacao)
            q.exec(sql);

        QElapsedTimer t;
        t.start();
        db.transaction();
        // Prepared after the clock has started, so the plain time includes preparing the statement
        // once as well as the inserts.
        QSqlQuery iv(db);
        // 46 repeats plus the last one make 47 placeholders, one for each b() call below. With no
        // column list, values go in by position, so a column added to the table needs a new
        // placeholder and a bind at the same place.
        iv.prepare(QStringLiteral("INSERT INTO veiculo VALUES (%1?)").arg(QStringLiteral("?,").repeated(46)));
        for (const dadosVeiculo& v : vs) {
            int i = 0;
            // Binds to the next position at each call. The comma operator runs left to right, so
            // the order of the calls is the column order, and i starts at 0 again for each row.
            auto b = [&](const QVariant& x) { iv.bindValue(i++, x); };
            b(v.getVeioid()), b(v.getVeiclioid()), b(v.getVeiplaca()), b(v.getVeimodelo_marca());
            b(v.getVeicor()), b(v.getVeidescricao()), b(v.getPorta_panico()), b(v.getPorta_bloqueio());
            b(v.getVeiserial0()), b(v.getVeiserial1()), b(v.getVeisensor1()), b(v.getVeisensor2());
            b(v.getVeisensor3()), b(v.getVeisensor4()), b(v.getVeisensor5()), b(v.getVeisensor6());
            b(v.getVeisensor7()), b(v.getVeisensor8()), b(v.getVeisensor9()), b(v.getVeisensor10());
            b(v.getVeisensor11()), b(v.getVeisensor12()), b(v.getVeiatuador1()), b(v.getVeiatuador2());
            b(v.getVeiatuador3()), b(v.getVeiatuador4()), b(v.getVeiatuador5()), b(v.getVeiatuador6());
            b(v.getVeiatuador7()), b(v.getVeiatuador8()), b(v.getVeisatelital()), b(v.getVeioperacao());
            b(v.getVeirota()), b(v.getVeinota1()), b(v.getVeinota2()), b(v.getVeidescr1());
            b(v.getVeidescr2()), b(v.getVeifrota()), b(v.getVeigrupo()), b(v.getVeiEquipModelo());
            b(v.getVeicameras()), b(v.getVeiEquipClasse()), b(v.getMpba()), b(v.getVeiCorIcone());
            b(v.getVeivideovigilancia());
            // Bound as text in the same form frota() passes in, with a space between date and
            // time, rather than leaving the format to the driver.
            b(v.getVeidtcriacao().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            b(v.getVeiEquipClasseNova());
            iv.exec();
        }
        db.commit();
        r.veiculos = t.nsecsElapsed() / 1e6;

        t.restart();
        db.transaction();
        QSqlQuery ip(db);
        // 55 repeats plus the last one make 56 placeholders, matched by the 56 binds below under
        // the same rule of position.
        ip.prepare(QStringLiteral("INSERT INTO veiculo_posicao VALUES (%1?)").arg(QStringLiteral("?,").repeated(55)));
        for (const dadosVeiculo_posicao& p : ps) {
            int i = 0;
            auto b = [&](const QVariant& x) { ip.bindValue(i++, x); };
            b(p.getVeipveioid()), b(p.getVeipdata()), b(p.getVeipvelocidade()), b(p.getVeipignicao());
            b(p.getVeipbloqueio()), b(p.getVeipbateria()), b(p.getVeiplatitude()), b(p.getVeiplongitude());
            b(p.getVeippais()), b(p.getVeipestado()), b(p.getVeipmunicipio()), b(p.getVeiprua());
            b(p.getVeipbairro()), b(p.getVeipnumero()), b(p.getVeipsatelite()), b(p.getVeipmemoria());
            b(p.getVeipporenome()), b(p.getSensor1()), b(p.getSensor2()), b(p.getSensor3());
            b(p.getSensor4()), b(p.getSensor5()), b(p.getSensor6()), b(p.getSensor7());
            b(p.getSensor8()), b(p.getSensor9()), b(p.getSensor10()), b(p.getSensor11());
            b(p.getSensor12()), b(p.getAtuador1()), b(p.getAtuador2()), b(p.getAtuador3());
            b(p.getAtuador4()), b(p.getAtuador5()), b(p.getAtuador6()), b(p.getAtuador7());
            b(p.getAtuador8()), b(p.getGps()), b(p.getVeiphodometro()), b(p.getVeiphorimetro());
            b(p.getVeiprpm()), b(p.getVeiptemperatura1()), b(p.getVeiptemperatura2());
            b(p.getVeiptemperatura3()), b(p.getVeippontoreferencia_cod());
            b(p.getVeippontoreferencia_dist()), b(p.getVeippontoreferencia_graus());
            b(p.getVeipmotoristalogin()), b(p.getVeipGps2()), b(p.getVeipBateria2());
            b(p.getTempDig1()), b(p.getTempDig2()), b(p.getTempDig3()), b(p.getUmidDig1());
            b(p.getUmidDig2()), b(p.getUmidDig3());
            ip.exec();
        }
        db.commit();
        r.posicoes = t.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("base"));
    return r;
}

// Asks SQLite for the CREATE text it keeps for the two tables, so the plain path follows the
// store's columns without a second copy here. The filter is by object name: an index or trigger
// has its own name and is not carried over.
QStringList criacaoDaLoja()
{
    cliConf conf;
    conf.iniciarBd();
    QStringList sqls;
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
        q.exec(QStringLiteral("select sql from sqlite_master where name in ('veiculo', 'veiculo_posicao')"));
        while (q.next())
            sqls << q.value(0).toString();
    }
    conf.finalizarBd();
    return sqls;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt loads the SQLite driver as a plugin, which needs the application object to exist before a
    // database is opened.
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());  // figures only on the screen
    const QList<dadosVeiculo> vs = frota();
    QList<dadosVeiculo_posicao> ps = posicoes();
    const QStringList criacao = criacaoDaLoja();

    tempos loja, base;
    // Starts far above a real time, so the first round replaces all four values.
    loja.veiculos = loja.posicoes = base.veiculos = base.posicoes = 1e18;
    for (int i = 0; i < RODADAS; ++i) {  // the best of a few runs, each on a fresh database
        const tempos l = pelaSessao(vs, ps);
        const tempos b = direto(vs, ps, criacao);
        // Each phase takes its own minimum, so a total may join different rounds: 30 + 50 ms and
        // then 40 + 45 ms give 30 + 45 = 75 ms, less than either round took.
        loja.veiculos = std::min(loja.veiculos, l.veiculos);
        loja.posicoes = std::min(loja.posicoes, l.posicoes);
        base.veiculos = std::min(base.veiculos, b.veiculos);
        base.posicoes = std::min(base.posicoes, b.posicoes);
    }
    std::printf("bench_store: %d vehicles and last positions, best of %d runs\n", VEICULOS, RODADAS);
    std::printf("  %-12s %10s %10s %8s\n", "", "store ms", "plain ms", "ratio");
    std::printf("  %-12s %10.1f %10.1f %7.2fx\n", "vehicles", loja.veiculos, base.veiculos,
                loja.veiculos / base.veiculos);
    std::printf("  %-12s %10.1f %10.1f %7.2fx\n", "positions", loja.posicoes, base.posicoes,
                loja.posicoes / base.posicoes);
    std::printf("  %-12s %10.1f %10.1f %7.2fx\n", "total", loja.total(), base.total(),
                loja.total() / base.total());
    return 0;
}
