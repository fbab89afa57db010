// Date-time, time-zone and coordinate helpers.
#include <QtTest>

#include "ambienteteste.h"
#include "fusomaquina.h"
#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "core/textodecimal.h"
#include "ui/drivers/filtromotoristas.h"
#include "ui/drivingtime/frmeditarrotinatd.h"
#include "core/fusohorario.h"

namespace {
// Text in this format carries no zone, so it names an instant only together with the zone passed
// beside it. Without an AP marker, hh is the 24-hour clock.
const QString F = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// An id missing from the system's zone database gives an invalid QTimeZone, so the expected values
// below depend on that data being installed.
QTimeZone zona(const char* id) { return QTimeZone(QByteArray(id)); }
}  // namespace

// Checks the date-time, zone, compass, coordinate and decimal-text helpers, either against fixed
// expected values or against a slower reference such as Qt's own formatting or the one-off zone
// conversion. QtTest runs initTestCase first and then each remaining slot; a slot with a twin
// ending in _data runs once per row of that twin. The slots keep no state in the class: each
// builds its own cliConf, filter or converter, so they do not depend on each other's order.
class TestAuxiliares : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void offset_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("brasilia") << -10800 << "-03";
        QTest::newRow("india") << 19800 << "+05:30";
        // The whole-hour part is 0 here, so the sign has to come from the seconds: -1800 / 3600
        // truncates to 0 and loses it.
        QTest::newRow("meia hora a oeste") << -1800 << "-00:30";
        QTest::newRow("zero") << 0 << "+00";
        QTest::newRow("nepal") << 20700 << "+05:45";
        // The minutes are split from the magnitude, 2 h 30 min; rounding the hours down would
        // start from -3.
        QTest::newRow("duas e meia a oeste") << -9000 << "-02:30";
        QTest::newRow("kiribati") << 50400 << "+14";
    }
    void offset()
    {
        QFETCH(int, segundos);
        QFETCH(QString, texto);
        QCOMPARE(formatarOffset(segundos), texto);
    }

    void textosDeZona()
    {
        cliConf conf;
        QCOMPARE(conf.textoOffsetUtc(zona("America/Sao_Paulo")), QStringLiteral("UTC-03"));
        // London's standard offset whatever the season; its full offset in July.
        QCOMPARE(conf.textoOffsetUtc(zona("Europe/London")), QStringLiteral("UTC+00"));
        // A fixed instant inside British Summer Time, so the result does not change with the day
        // the test runs.
        const QDateTime julho(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(textoOffsetUtcEm(julho, zona("Europe/London")), QStringLiteral("UTC+01"));
        // From here on, the calls that take no zone answer for Kolkata.
        conf.setTimeZone(zona("Asia/Kolkata"));
        QCOMPARE(conf.textoOffsetUtcEm(julho), QStringLiteral("UTC+05:30"));
        QCOMPARE(conf.textoFusoHorario(), QStringLiteral("UTC+05:30"));  // no summer time there
        QCOMPARE(conf.nomeFusoHorario(zona("Asia/Kolkata")), QStringLiteral("Asia/Kolkata"));
    }

    void horarioDoServidor()
    {
        cliConf conf;
        conf.setTimeZone(zona("Europe/Lisbon"));
        // In January Lisbon is at UTC+0 and the service at UTC-3: 13:00 in Lisbon is 13:00 UTC, so
        // 10:00 there.
        QCOMPARE(conf.paraHorarioServidor(QStringLiteral("2024-01-15 13:00:00"), F),
                 QStringLiteral("2024-01-15 10:00:00"));
        // In July Lisbon is at UTC+1, so 14:00 is 13:00 UTC and again 10:00 for the service. The
        // pair fails if one fixed offset is used all year.
        QCOMPARE(conf.paraHorarioServidor(QStringLiteral("2024-07-15 14:00:00"), F),
                 QStringLiteral("2024-07-15 10:00:00"));
        // The converted wall clock, in fields tagged UTC.
        QCOMPARE(conf.paraUtc(QDateTime(QDate(2024, 7, 15), QTime(14, 0, 5))),
                 QDateTime(QDate(2024, 7, 15), QTime(13, 0, 5), Qt::UTC));
        QCOMPARE(conf.deUtc(QDateTime(QDate(2024, 1, 15), QTime(13, 0))),
                 QDateTime(QDate(2024, 1, 15), QTime(13, 0), Qt::UTC));

        // What does not parse gives nothing.
        for (const QString& t : {QString(), QStringLiteral("15/01/2024 10:00")})
            QVERIFY(conf.paraHorarioServidor(t, F).isEmpty());
        // An invalid date-time must stay invalid through both directions instead of turning into
        // some default date.
        QVERIFY(!conf.paraUtc(QDateTime()).isValid());
        QVERIFY(!conf.deUtc(QDateTime()).isValid());
    }

    void instantes()
    {
        QCOMPARE(dataHoraParaUtcMs(QStringLiteral("2024-01-15 10:00:00"), F,
                                   zona("America/Sao_Paulo")),
                 QDateTime(QDate(2024, 1, 15), QTime(13, 0), Qt::UTC).toMSecsSinceEpoch());
        // Read before the call under test, so it is a lower bound for agoraMs().
        const qint64 antes = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(agoraMs() >= antes);

        // A zone without id stands for the system's zone.
        const QDateTime semZona = dataHoraAtualNoFuso(QTimeZone());
        QCOMPARE(semZona.timeZone(), QTimeZone::systemTimeZone());
        const QDateTime india = dataHoraAtualNoFuso(zona("Asia/Kolkata"));
        QCOMPARE(india.timeZone(), zona("Asia/Kolkata"));
        // Milliseconds since the epoch do not depend on the zone, so both sides should differ only
        // by the time between the two readings. Shifting the instant by Kolkata's offset would
        // miss by 19,800,000 ms, far over the 5000 allowed.
        QVERIFY(qAbs(india.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }

    // The test programs run where the machine's date is not the service's, so a date a window
    // fills from the machine's clock where the service's is meant fails at every run; the
    // program's own "today"s read the service's.
    void hojeDoServicoNaoDaMaquina()
    {
        if (ambienteTeste::fusoEscolhido().isEmpty())
            QSKIP("TZ given from outside: the run keeps it");
        const QDate servico = camposAgoraNoServico().date();
        // A precondition for the rest of the slot: if both dates were equal, the checks below
        // would pass whichever clock the program read.
        QVERIFY2(QDate::currentDate() != servico, qPrintable(ambienteTeste::fusoEscolhido()));
        QCOMPARE(frmEditarRotinaTD::hoje(), servico);
        filtroMotoristas f;
        f.tempoContratacao = 1;  // hired in the last three months, both ends counted
        // Builds one row as the filter takes it, with the hire date as ISO text in the fourth
        // column.
        const auto admitido = [&](const QDate& d) {
            return QStringList{"1", "Ana", "", d.toString(QStringLiteral("yyyy-MM-dd")), "", "", ""};
        };
        // With the service's today as the upper end, today passes and tomorrow does not. A machine
        // date one day behind would reject this row; one a day ahead would let the next one
        // through.
        QCOMPARE(f.aplicar({admitido(servico)}).size(), 1);
        QCOMPARE(f.aplicar({admitido(servico.addDays(1))}).size(), 0);
    }

    // The service's wall clock in the hour the machine's zone skips (Lisbon, 31 March 2024) or
    // repeats (27 October) is the instant it names in São Paulo, in every format and helper.
    void horarioNoBuracoDoFusoDaMaquina_data()
    {
        QTest::addColumn<QDateTime>("parede");  // São Paulo's wall clock, fields tagged UTC
        // Lisbon's clocks jump from 01:00 to 02:00 that night, so 01:30:05 does not exist there.
        QTest::newRow("hora pulada") << QDateTime(QDate(2024, 3, 31), QTime(1, 30, 5), Qt::UTC);
        // Lisbon's clocks go back from 02:00 to 01:00, so 01:30:05 happens twice there.
        QTest::newRow("hora repetida") << QDateTime(QDate(2024, 10, 27), QTime(1, 30, 5), Qt::UTC);
    }
    void horarioNoBuracoDoFusoDaMaquina()
    {
        QFETCH(QDateTime, parede);
        // Needs a name: an unnamed temporary would be destroyed at the end of this statement,
        // before the checks run.
        const fusoMaquina lisboa("Europe/Lisbon");
        // 01:30:05 in São Paulo becomes 04:30:05 UTC.
        const QDateTime instante = parede.addSecs(3 * 3600);  // UTC-3 all year since 2019
        const QTimeZone sp = zona("America/Sao_Paulo");
        for (const QString& f : {F, QStringLiteral("dd/MM/yyyy hh:mm:ss")}) {
            // The fields are tagged UTC, so they print as they stand; as local time in Lisbon, the
            // skipped hour could not be held.
            const QString texto = parede.toString(f);
            QCOMPARE(dataHoraParaUtcMs(texto, f, sp), instante.toMSecsSinceEpoch());
            QCOMPARE(instanteNoFuso(texto, f, sp), instante);
            QCOMPARE(converterFusoHorario(texto, f, sp, QTimeZone::utc()), instante.toString(f));
            conversorFusoHorario conversor;
            // The target is the very zone with the change: 04:30:05 UTC reads 05:30:05 in Lisbon
            // on the March date and 04:30:05 on the October one.
            QCOMPARE(conversor.converter(texto, f, sp, zona("Europe/Lisbon")),
                     instante.toTimeZone(zona("Europe/Lisbon")).toString(f));
        }
        cliConf conf;
        conf.setTimeZone(zona("UTC"));
        QCOMPARE(conf.deHorarioServidor(parede.toString(F), F), instante.toString(F));
        QCOMPARE(conf.paraHorarioServidor(instante.toString(F), F), parede.toString(F));
        // With the configured zone now São Paulo, paraUtc must add the three hours and deUtc take
        // them off, both returning fields tagged UTC.
        conf.setTimeZone(sp);
        QCOMPARE(conf.paraUtc(parede), instante);
        QCOMPARE(conf.deUtc(instante), parede);
    }

    // The converter that keeps each zone's offset span gives what the one-off conversion
    // gives, minute by minute across daylight-saving changes of either zone, back and forth.
    void conversorIgualAoAvulso()
    {
        const QList<QPair<const char*, const char*>> pares = {
            {"America/Sao_Paulo", "Europe/Lisbon"},   // Sao Paulo still had summer time in 2018
            {"America/New_York", "America/Sao_Paulo"},
            {"America/Sao_Paulo", "Australia/Lord_Howe"},  // a half-hour change
            {"UTC", "America/Sao_Paulo"}};
        // Each start lies some hours before a change in one of the zones, so the 20 hours walked
        // from it cross that change. The last one is for Lord Howe, early on 6 October.
        const QList<QDateTime> inicios = {QDateTime(QDate(2018, 11, 3), QTime(20, 0), Qt::UTC),
                                          QDateTime(QDate(2019, 2, 16), QTime(20, 0), Qt::UTC),
                                          QDateTime(QDate(2024, 3, 9), QTime(20, 0), Qt::UTC),
                                          QDateTime(QDate(2024, 3, 30), QTime(20, 0), Qt::UTC),
                                          QDateTime(QDate(2024, 11, 2), QTime(20, 0), Qt::UTC),
                                          QDateTime(QDate(2024, 10, 5), QTime(10, 0), Qt::UTC)};
        for (const auto& par : pares) {
            // One converter serves all the starts and both directions of a pair, so an offset span
            // kept from an earlier date would show up as a wrong result later.
            conversorFusoHorario conversor;
            const QTimeZone de = zona(par.first), para = zona(par.second);
            for (const QDateTime& inicio : inicios) {
                // Going backwards too makes the converter leave a kept span through its beginning
                // as well as its end.
                for (int sentido : {1, -1}) {
                    // Steps of 7 minutes reach 19 h 57 min; the 13 seconds added below check that
                    // seconds survive.
                    for (int m = 0; m < 20 * 60; m += 7) {
                        const QString t = inicio.addSecs(sentido * m * 60 + 13).toString(F);
                        QCOMPARE(conversor.converter(t, F, de, para), converterFusoHorario(t, F, de, para));
                    }
                }
            }
            // Text that does not match the format gives an empty string even after many good
            // conversions, not the last result.
            QCOMPARE(conversor.converter(QStringLiteral("15/01/2024"), F, de, para), QString());
            // The same converter must accept another format in a later call.
            QCOMPARE(conversor.converter(QStringLiteral("15/01/2024 10:00:00"), QStringLiteral("dd/MM/yyyy hh:mm:ss"), de, para),
                     converterFusoHorario(QStringLiteral("15/01/2024 10:00:00"), QStringLiteral("dd/MM/yyyy hh:mm:ss"), de, para));
        }
    }

    void direcao_data()
    {
        QTest::addColumn<uint>("graus");
        QTest::addColumn<QString>("texto");
        // Eight sectors of 45 degrees, each centred on its direction, so the borders fall at 22.5,
        // 67.5 and so on: 22 is still N and 23 is NE. Values from 360 up wrap, 405 being 45. West
        // is written O.
        const QList<QPair<uint, const char*>> casos = {
            {0, "N"},   {22, "N"},   {23, "NE"},  {67, "NE"},  {68, "E"},  {157, "SE"},
            {202, "S"}, {203, "SO"}, {292, "O"},  {337, "NO"}, {338, "N"}, {359, "N"},
            {360, "N"}, {405, "NE"}};
        for (const auto& c : casos)
            QTest::newRow(QByteArray::number(c.first)) << c.first << QString::fromLatin1(c.second);
    }
    void direcao()
    {
        QFETCH(uint, graus);
        QFETCH(QString, texto);
        QCOMPARE(direcaoCardeal(graus), texto);
    }

    void grausMinutosSegundos()
    {
        // The inputs are exact in binary, so no rounding blurs the result: 0.625 degrees is 37.5
        // minutes, hence 37' 30.00\" in the next check. The sign goes only into the letter.
        QCOMPARE(formatarLatitudeGms(-23.5), QStringLiteral("23\u00B0 30' 0.00\" S"));
        QCOMPARE(formatarLongitudeGms(-46.625), QStringLiteral("46\u00B0 37' 30.00\" W"));
        QCOMPARE(formatarLatitudeGms(0), QStringLiteral("0\u00B0 00' 0.00\" N"));
        // Negative zero is not less than zero, so it takes the letter of the positive side.
        QCOMPARE(formatarLongitudeGms(-0.0), QStringLiteral("0\u00B0 00' 0.00\" E"));
    }

    // Against Qt's own conversions over many values: ties, values just around them, negative
    // values and negative zero, large values and the general fallback.
    void decimaisComoOQt()
    {
        QList<double> valores = {0.125, 0.375, 2.5, 0.5, 0.005, 0.045, 2.675, -0.001, -0.0, 0.0,
                                 -0.125, -2.5, 59.995, 59.996, 99.995, 1e14 + 0.5, 1e15 + 0.5,
                                 123456789.125, -40.25, 200.01, 1e-300, -1e-300};
        // A fixed seed gives the same values at every run, so a failure can be repeated.
        quint64 semente = 3;
        for (int i = 0; i < 200000; ++i) {
            // The unsigned product wraps modulo 2^64, which the language defines; the generator
            // relies on it.
            semente = semente * 6364136223846793005ull + 1442695040888963407ull;
            // Keeps the top 53 bits, as many as a double holds exactly, giving a value from 0 up
            // to but not including 1.
            const double base = double(semente >> 11) / double(1ull << 53);
            switch (i % 4) {
            case 0: valores << base * 60; break;                             // seconds
            case 1: valores << (base - 0.5) * 400; break;                    // temperatures
            case 2: valores << std::round(base * 1e6) / 1000 + 0.0005; break;  // near ties
            default: valores << (base - 0.5) * 1e12; break;
            }
        }
        for (double v : valores)
            for (int casas = 0; casas <= 2; ++casas)
                QCOMPARE(textoDecimal(v, casas), QString::number(v, 'f', casas));
    }

    // The fast writing of degrees, minutes and seconds gives what Qt's printf gave.
    void grausMinutosSegundosComoOPrintf()
    {
        quint64 semente = 5;
        for (int i = 0; i < 100000; ++i) {
            semente = semente * 6364136223846793005ull + 1442695040888963407ull;
            // Spans -180 to 180, so the latitude formatter is also exercised beyond 90 degrees.
            const double v = (double(semente >> 11) / double(1ull << 53) - 0.5) * 360;
            const double a = std::fabs(v);
            const int d = int(a);
            const int m = int((a - d) * 60);
            const double s = ((a - d) * 60 - m) * 60;
            // The degree sign is spelled as its two UTF-8 bytes because asprintf reads the format
            // as UTF-8. Seconds are rounded without carrying: 59.996 prints as 60.00 with the
            // minutes unchanged, and the formatter must match that.
            const QString esperado = QString::asprintf("%d\xC2\xB0 %02d' %02.2f\" %s", d, m, s,
                                                       v < 0 ? "S" : "N");
            QCOMPARE(formatarLatitudeGms(v), esperado);
        }
    }

    void metros()
    {
        QCOMPARE(metrosParaGraus(111212.37993707867), 1.0);
        // 500 / 111212.38 is about 0.0044959; the margin covers the digits left out of that
        // constant.
        QVERIFY(qAbs(metrosParaGraus(500) - 0.0044959) < 1e-7);
    }

    void datumSad69_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("latSad");
        QTest::addColumn<double>("lonSad");
        QTest::newRow("sao paulo") << -23.5 << -46.625 << -23.499508 << -46.624554;
        QTest::newRow("origem") << 0.0 << 0.0 << 0.000348 << -0.000039;
        // Beyond 90 degrees of longitude the point keeps its quadrant.
        QTest::newRow("leste") << 0.0 << 100.0 << 0.000348 << 99.999415;
        // An arctangent of a plain quotient covers only -90 to 90 degrees and would bring -100
        // back as 80.
        QTest::newRow("oeste") << 0.0 << -100.0 << 0.000348 << -99.999402;
    }
    void datumSad69()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, latSad);
        QFETCH(double, lonSad);
        cliConf conf;
        double la = 0, lo = 0;
        conf.wgs84ParaSad69(lat, lon, &la, &lo);
        // The expected values have six decimals, so the margin is two units of the last one, about
        // 0.2 m on the ground. The message prints seven to show how far off a failure is.
        QVERIFY2(qAbs(la - latSad) < 2e-6, qPrintable(QString::number(la, 'f', 7)));
        QVERIFY2(qAbs(lo - lonSad) < 2e-6, qPrintable(QString::number(lo, 'f', 7)));
    }
};

// Starts a QCoreApplication with no GUI, so the slots may use static functions and plain values
// from the ui headers but must not create widgets.
QTEST_GUILESS_MAIN(TestAuxiliares)
#include "test_auxiliares.moc"
