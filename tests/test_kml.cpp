// The globe viewer's feed: the document of the fleet, the local server's answers and the
// link file that points a viewer at it.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <QXmlStreamReader>
#include <QtTest>

#include "ambienteteste.h"
#include "core/cliconf.h"
#include "platform/arquivoprivado.h"
#include "posicaoteste.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/map/arquivolinkkml.h"
#include "ui/map/documentokml.h"
#include "ui/map/miniservidor.h"
#include "ui/map/montadorkml.h"

// Checks the KML feed from the text of one balloon up to the bytes a client reads from a loopback
// socket. The string produced by documentoKml::montar() is first checked by itself, then serves as
// the reference for the sliced builder and for the server's answers. Tests that need stored data
// fill a sessaoTeste of their own, so rows don't see one another's vehicles. The current directory
// is shared, though: it is set once to a temporary folder, and veiculos.kml stays there between
// tests, so a test that checks for that file removes it first.
Q_DECLARE_METATYPE(dadosVeiculo_posicao)

namespace {

// The exact opening of a document built with "/pasta" as its folder. The folder goes into the
// icon's href, so a document built with another folder can't be compared with this constant.
const QString kCabecalho = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
    "<Document>\n<Style id=\"estilo1\">\n<IconStyle>\n<Icon>\n"
    "<href>/pasta/caminhao_laranja_24px.png</href>\n"
    "</Icon>\n</IconStyle>\n</Style>\n");

// Sends `pedido` to the local server and returns everything it answers before closing.
QByteArray pedir(quint16 porta, const QByteArray& pedido)
{
    // The server object lives in this same thread, so it can accept and answer only while the
    // event loop runs. That is why the wait below uses qWaitFor, which processes events, and not a
    // blocking read on the socket.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, porta);
    // An empty result has no blank line after its headers, so the caller's check for one fails.
    if (!s.waitForConnected(kEspera))
        return QByteArray();
    s.write(pedido);
    QByteArray resposta;
    (void)QTest::qWaitFor([&] {
        // The end of the answer is the server closing the connection. The result of the wait is
        // ignored: on a timeout the bytes received so far are returned and the caller's
        // comparisons fail on them.
        resposta += s.readAll();
        return s.state() == QAbstractSocket::UnconnectedState;
    }, kEspera);
    return resposta + s.readAll();
}

// Characters XML 1.0 forbids (a control, a lone surrogate, U+FFFF) beside markup: what a
// vehicle's, customer's, address' or point's text may hold.
QString textoHostil(const QString& base)
{
    // The lone high surrogate is followed by U+FFFF, so it can't form a valid pair. The "]]>"
    // would end a CDATA section if it went through unescaped.
    return base + QChar(0x01) + QStringLiteral("<b>&]]>") + QChar(0xD800) + QChar(0xFFFF) + QChar(0x1F);
}

// The error a reader of the whole document finds; empty when it is well-formed.
QString erroXml(const QString& documento)
{
    QXmlStreamReader r(documento.toUtf8());
    // atEnd() also becomes true at the first error, so the loop ends on malformed text as well.
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? QStringLiteral("%1 at %2:%3").arg(r.errorString()).arg(r.lineNumber()).arg(r.columnNumber())
                        : QString();
}

// QFile::permissions() reports the owner's rights and the current user's rights as separate flags,
// so a file private to the user who owns it shows both pairs. Comparing for equality also rejects
// extra bits, such as reading by group or others.
QFileDevice::Permissions soDoUsuario()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
           | QFileDevice::WriteUser;
}

}  // namespace

// QTest runs the private slots as tests and calls a slot named with the suffix _data first to fill
// the rows of its test. The temporary folder is a member because it is the current directory while
// the tests run, and it is deleted with the object.
class TestKml : public QObject
{
    Q_OBJECT
    QTemporaryDir m_pasta;

private slots:
    // Runs once before the other slots. Relative names such as veiculos.kml, and the
    // QDir::currentPath() handed to the builders, then resolve inside the temporary folder.
    void initTestCase()
    {
        ambienteTeste::preparar();
        QDir::setCurrent(m_pasta.path());  // the feed's files land here
    }

    // A row gives a plate, a position, the fragments the balloon must hold and those it must not.
    // Rows change a shared posicaoTeste step by step, so a row inherits earlier changes until p is
    // assigned afresh; adding or moving a row can alter the ones after it.
    void descricao_data()
    {
        QTest::addColumn<QString>("placa");
        // A custom type can be a test column because of the metatype declaration at the top of the
        // file.
        QTest::addColumn<dadosVeiculo_posicao>("pos");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        const QString placa = QStringLiteral("ABC1234");
        posicaoTeste p;
        // The value is in minutes: 125 = 2 * 60 + 5, shown as "2 h 5 m".
        p.horimetro = 125;
        // The label holds a soft hyphen (U+00AD), invisible on screen but part of the compared
        // text. Other labels here carry one too, so a fragment retyped without it won't match.
        QTest::newRow("horimetro") << placa << p.registro()
                                   << QStringList{QStringLiteral("<br/>Horí\u00ADmetro: 2 h 5 m<br/>RPM: 1500")}
                                   << QStringList();
        p.horimetro = 59;
        QTest::newRow("horimetro abaixo de uma hora") << placa << p.registro()
                                                      << QStringList{QStringLiteral("metro: 0 h 59 m<br/>")}
                                                      << QStringList();
        p = posicaoTeste();
        // The distance is in metres and is shown in kilometres with two decimals: 1250 becomes
        // "1.25 km". 45 degrees becomes NE, and code 7 is the one descricao() gives a name to,
        // "B&B", which comes out escaped.
        p.pontoCod = 7, p.pontoDist = 1250, p.pontoGraus = 45;
        QTest::newRow("ponto conhecido") << placa << p.registro()
            << QStringList{QStringLiteral("<br/>Ponto Referência próximo: 1.25 km ao NE de B&amp;B<br/>Nota2: ")}
            << QStringList();
        // A negative code finds its name by absolute value, so -7 still gives B&B. 500 m keeps two
        // decimals, "0.50", and 90 degrees becomes E.
        p.pontoCod = -7, p.pontoDist = 500, p.pontoGraus = 90;
        QTest::newRow("codigo negativo") << placa << p.registro()
                                         << QStringList{QStringLiteral("próximo: 0.50 km ao E de B&amp;B<br/>")}
                                         << QStringList();
        // Code 8 has no name in the map, so the line about the nearest point is left out, label
        // included.
        p.pontoCod = 8;
        QTest::newRow("ponto desconhecido") << placa << p.registro()
                                            << QStringList{QStringLiteral("metro: 123 h 4 m<br/>RPM")}
                                            << QStringList{QStringLiteral("Ponto Referência próximo")};
        // Code 0 differs from an unknown code: the label stays, with nothing after it.
        p.pontoCod = 0;
        QTest::newRow("sem ponto") << placa << p.registro()
                                   << QStringList{QStringLiteral("<br/>Ponto Referência próximo: <br/>Nota2")}
                                   << QStringList();
        p = posicaoTeste();
        // With satelite at 2 the balloon marks the position as TEXTOLIVRE and puts "- -" in place
        // of the telemetry values, even though the record still carries them.
        p.satelite = 2;
        QTest::newRow("texto livre") << placa << p.registro()
            << QStringList{QStringLiteral("Velocidade: - -<br/>Ignição: - -<br/>Bloqueio: - -<br/>Bateria: - -<br/>"),
                           QStringLiteral("Satélite: Sim - TEXTOLIVRE<br/>Memória: - -<br/>Operação: - -<br/>"),
                           QStringLiteral("Odômetro: - -<br/>Horí\u00ADmetro: - -<br/>"),
                           QStringLiteral("Temperatura1: - -<br/>Temperatura2: - -<br/>Temperatura3: - -")}
            << QStringList();
        // satelite is still 2 here, yet a battery text that isn't recognised gives an empty value
        // and not "- -".
        p.bateria = QStringLiteral("n/d");
        QTest::newRow("bateria desconhecida") << placa << p.registro()
                                              << QStringList{QStringLiteral("<br/>Bateria: <br/>Latitude: ")}
                                              << QStringList();
        p = posicaoTeste();
        // Back to a position that isn't free text: speed, ignition, block and battery show their
        // values again, while 0 in satelite and "0" in gps both read "Não".
        p.satelite = 0;
        p.gps = QStringLiteral("0");
        QTest::newRow("sem satelite nem gps") << placa << p.registro()
            << QStringList{QStringLiteral("Velocidade: 80 Km/h<br/>Ignição: Sim<br/>Bloqueio: Não<br/>Bateria: 1 V"),
                           QStringLiteral("<br/>Satélite: Não<br/>"), QStringLiteral("<br/>GPS: Não<br/>")}
            << QStringList();
        // A gps text that isn't recognised leaves the value blank. The 3 alerts come from the
        // count descricao() passes for its rows.
        p.gps = QStringLiteral("n/d");
        QTest::newRow("gps desconhecido") << placa << p.registro()
                                          << QStringList{QStringLiteral("<br/>GPS: <br/>Alertas: 3")}
                                          << QStringList();
        p = posicaoTeste();
        p.municipio = QStringLiteral("São <i>&");
        // The description is placed inside a CDATA section in the document, so a raw "]]>" coming
        // from a plate would cut it short. Hence the check that the sequence is absent, besides
        // the checks on the escaped forms.
        QTest::newRow("textos do servico escapados") << QStringLiteral("<b>]]>") << p.registro()
            << QStringList{QStringLiteral("<body><b>Equipamento: &lt;b&gt;]]&gt;</b><br/><br/>Cliente: O'Neil<br/>"),
                           QStringLiteral("<br/>Municí\u00ADpio: São &lt;i&gt;&amp;<br/>")}
            << QStringList{QStringLiteral("]]>")};
    }

    // One vehicle's balloon, row by row.
    void descricao()
    {
        QFETCH(QString, placa);
        QFETCH(dadosVeiculo_posicao, pos);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        // The only named point is 7; the rows with codes 7, -7, 8 and 0 depend on that.
        const QMap<uint32_t, QString> nomes{{7, QStringLiteral("B&B")}};
        // linha() joins the vehicle, the customer's name, the position and the alert count into
        // one row, and descricao() turns that row into the balloon's HTML. No store is needed for
        // this.
        const QString d = documentoKml::descricao(
            documentoKml::linha(registrosTeste::veiculo(1, placa), QStringLiteral("O'Neil"), pos, 3), nomes);
        for (const QString& t : presentes)
            QVERIFY2(d.contains(t), qPrintable(d));
        for (const QString& t : ausentes)
            QVERIFY2(!d.contains(t), qPrintable(d));
        // Holds for all rows: whatever the position says, fleet and group close the text.
        QVERIFY(d.endsWith(QStringLiteral("<br/>Frota: frota<br/>Grupo: grupo")));
    }

    void documentoDaFrota()
    {
        sessaoTeste s;
        // With no vehicles the document is just the header and the closing tags, still a complete
        // KML file.
        QCOMPARE(documentoKml::montar(&s.conf, QStringLiteral("/pasta")),
                 kCabecalho + QStringLiteral("</Document>\n</kml>\n"));

        s.conf.insCliente(1, QStringLiteral("Transportes São João"), QString(), QString());
        // Stored in reverse order of plate and of id, so the order checked below must come from
        // sorting and not from insertion.
        s.conf.insVeiculo(registrosTeste::veiculo(2, QStringLiteral("ZZZ9999")));
        s.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("AAA0001")));
        posicaoTeste p;
        p.veioid = 2;
        // Six significant digits reach the document, longitude first as KML requires: -49.199734
        // and -25.538812 become "-49.1997,-25.5388".
        p.latitude = -25.538812, p.longitude = -49.199734;
        s.conf.insVeiculo_posicao(p.registro());
        // Two alerts with different ids for vehicle 2, which must read "Alertas: 2" while vehicle
        // 1 stays at 0.
        for (uint64_t id : {10, 11})
            s.conf.insOcorrencia(dadosOcorrencia(id, 2, QStringLiteral("1"), QString(), QString(),
                                                 QStringLiteral("2024-01-15 10:00:00"), QString(),
                                                 QString(), 5, QString(), QString(), 0));
        const QString kml = documentoKml::montar(&s.conf, QStringLiteral("/pasta"));
        QVERIFY(kml.startsWith(kCabecalho + QStringLiteral("<Placemark>\n<description> <![CDATA[<body><b>Equipamento: AAA0001")));
        // ZZZ9999 sorts last, so the document ends with the coordinates of the vehicle that has a
        // position.
        QVERIFY(kml.endsWith(QStringLiteral("<br/>]]> </description>\n<name></name>\n<visibility>1</visibility>\n"
                                            "<styleUrl>#estilo1</styleUrl>\n<Point>\n"
                                            "<altitudeMode>clampToGround</altitudeMode>"
                                            "<coordinates>-49.1997,-25.5388</coordinates>\n"
                                            "</Point>\n</Placemark>\n</Document>\n</kml>\n")));
        QCOMPARE(kml.count(QStringLiteral("<Placemark>")), 2);
        QVERIFY(kml.indexOf(QStringLiteral("AAA0001")) < kml.indexOf(QStringLiteral("ZZZ9999")));
        // The vehicle without a position stands at 0,0 with no alerts.
        QVERIFY(kml.contains(QStringLiteral("<br/>Alertas: 0<br/>")));
        QVERIFY(kml.contains(QStringLiteral("<coordinates>0,0</coordinates>")));
        QVERIFY(kml.contains(QStringLiteral("<br/>Alertas: 2<br/>")));
        // Both vehicles belong to the one stored customer, so the name appears twice, with its
        // accents intact.
        QCOMPARE(kml.count(QStringLiteral("Cliente: Transportes São João<br/>")), 2);
    }

    // A text of the service holding characters XML forbids leaves the document readable: the
    // viewer would show no vehicle at all. Markup is escaped, the forbidden characters dropped.
    void documentoComCaracteresProibidos()
    {
        sessaoTeste s;
        s.conf.insCliente(1, textoHostil(QStringLiteral("Cliente")), QString(), QString());
        dadosVeiculo v = registrosTeste::veiculo(1, textoHostil(QStringLiteral("ABC")));
        s.conf.insVeiculo(v);
        posicaoTeste p;
        p.municipio = textoHostil(QStringLiteral("Campinas"));
        p.rua = textoHostil(QStringLiteral("Rua"));
        p.ponto = textoHostil(QStringLiteral("Garagem"));
        p.pontoCod = 7;
        s.conf.insVeiculo_posicao(p.registro());
        s.conf.nomesPontosReferencia.insert(7, textoHostil(QStringLiteral("Base")));
        // The folder is hostile as well, because it is written into the icon's href and needs the
        // same treatment as the service's texts.
        const QString kml = documentoKml::montar(&s.conf, textoHostil(QStringLiteral("/pasta")));
        QVERIFY2(erroXml(kml).isEmpty(), qPrintable(erroXml(kml)));
        QVERIFY(kml.contains(QStringLiteral("Equipamento: ABC&lt;b&gt;&amp;]]&gt;")));
        QVERIFY(kml.contains(QStringLiteral("Municí\u00ADpio: Campinas&lt;b&gt;")));
        // erroXml() would already report these characters; checking the string itself shows that
        // they were dropped and not carried over in some form the reader accepts.
        for (QChar c : {QChar(0x01), QChar(0x1F), QChar(0xFFFF)})
            QVERIFY(!kml.contains(c));
        QVERIFY(kml.contains(QStringLiteral("km ao N de Base&lt;b&gt;")));
        QCOMPARE(kml.count(QStringLiteral("]]>")), 1);  // the placemark's own CDATA end

        // The link file puts its path in an href, so the same escaping and dropping must apply to
        // it.
        const QString link = arquivoLinkKml::texto(4321, textoHostil(QStringLiteral("/ab")), 60);
        QVERIFY2(erroXml(link).isEmpty(), qPrintable(erroXml(link)));
        QVERIFY(link.contains(QStringLiteral("<href>http://127.0.0.1:4321/ab&lt;b&gt;&amp;]]&gt;</href>")));
    }

    // The document read in slices (only the shown fields, joined) and written on a worker is,
    // byte for byte, the one built from whole records: every vehicle once, by plate, with its
    // position, customer, nearest point and alerts, whatever the slice size, with texts that
    // need escaping or are not Latin-1 in every field the placemark shows.
    void documentoEmFatias_data()
    {
        QTest::addColumn<int>("porFatia");
        // The fleet below has 9 vehicles: slices of 1 make nine, slices of 3 fit exactly, slices
        // of 4 give 4 + 4 + 1, and 500 takes them in a single slice.
        QTest::newRow("uma por vez") << 1;
        QTest::newRow("fatia exata") << 3;
        QTest::newRow("fatia incompleta") << 4;
        QTest::newRow("fatia maior que a frota") << 500;
    }

    void documentoEmFatias()
    {
        QFETCH(int, porFatia);
        sessaoTeste s;
        s.conf.insCliente(1, QStringLiteral("Transportes São João"), QString(), QString());
        // The truck lies outside the 16-bit range: a surrogate pair in QString and four bytes in
        // UTF-8. A conversion done unit by unit would break it.
        s.conf.insCliente(2, QStringLiteral("A&B <Cargas> ]]> \"Ltda\" \U0001F69A"), QString(), QString());
        s.conf.nomesPontosReferencia = {{7, QStringLiteral("Posto <7> & Cia")}};
        // Chosen to strain the sort and the escaping: AAA0001 appears twice, so both builders must
        // break the tie alike; there are lower case, accented and empty plates, and one that
        // already holds "&amp;" and must be escaped again.
        const QStringList placas{QStringLiteral("ZZZ9999"), QStringLiteral("AAA0001"), QStringLiteral("Ção1"),
                                 QStringLiteral("MMM5555"), QStringLiteral("AAA0001"), QStringLiteral("b00"),
                                 QStringLiteral("<b>]]>&amp;"), QStringLiteral("Ñandú \U0001F69A"), QString()};
        for (int i = 0; i < placas.size(); ++i) {
            const uint32_t id = uint32_t(10 + i);
            // Customers 1, 2 and one never stored; one vehicle in operation with odd texts.
            s.conf.insVeiculo(i == 6 ? dadosVeiculo(id, 2, placas[i], QStringLiteral("Modelo <X>"),
                                                    QStringLiteral("Cor & cor"), QStringLiteral("Desc ]]>"), 0, 0,
                                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 1, QStringLiteral("rota <r>"),
                                                    QStringLiteral("nota & 1"), QStringLiteral("nota 2 ]]>"),
                                                    QStringLiteral("descr' 1"), QStringLiteral("descr\" 2"),
                                                    QStringLiteral("frota ç"), QStringLiteral("grupo \U0001F69A"),
                                                    0, 0, 0, 0, 0, QString(), 0, 0)
                                     : registrosTeste::veiculo(id, placas[i], 1, 0, uint32_t(1 + i % 3)));
            posicaoTeste p;
            p.veioid = id;
            // Coordinates differ for each vehicle, such as -25 and -45 for i = 5, so a position
            // joined to the wrong vehicle changes the document.
            p.latitude = -20 - i, p.longitude = -40 - i;
            // Vehicles 1, 3, 5, 6 and 7 get a position. In the branches with continue the
            // insertion after the switch is skipped, because continue belongs to the for loop:
            // case 3 has already stored its own record, and the default stores none.
            switch (i) {
            case 1:
                break;
            case 3:  // the nearest point named, by the code's absolute value
                s.conf.insVeiculo_posicao(registrosTeste::posicao(id));
                continue;
            case 5:
                p.satelite = 2, p.bateria = QStringLiteral("n/d"), p.gps = QStringLiteral("n/d");
                break;
            case 6:
                // Point 8 has no name in this session, so this placemark goes without the nearest
                // point line.
                p.municipio = QStringLiteral("São <i>&"), p.pontoCod = 8, p.pontoDist = 10;
                break;
            case 7:
                p.pontoCod = 7, p.pontoDist = 1250, p.pontoGraus = 45, p.satelite = 0;
                p.gps = QStringLiteral("0");
                break;
            default:
                continue;  // no position
            }
            s.conf.insVeiculo_posicao(p.registro());
        }
        uint64_t ocooid = 100;
        // Ids are 10 + i, so 13 is the vehicle of case 3 and is the one with three alerts; 11, 15
        // and 17 have one. ocooid grows with each insertion to keep the alert ids distinct.
        for (uint32_t v : {11, 13, 13, 13, 15, 17})
            s.conf.insOcorrencia(dadosOcorrencia(ocooid++, v,
                                                 QStringLiteral("1"), QString(), QString(),
                                                 QStringLiteral("2024-01-15 10:00:00"), QString(), QString(), 5,
                                                 QString(), QString(), 0));
        // A file left by an earlier row would be equal to this one's, and the comparison at the
        // end would pass without anything having been written.
        QFile::remove(QStringLiteral("veiculos.kml"));
        montadorKml montador(nullptr, &s.conf, porFatia);
        QSignalSpy pronto(&montador, &montadorKml::pronto);
        // Starts the build and returns before it ends; the result arrives later through pronto,
        // once the event loop runs.
        montador.montar(QDir::currentPath());
        QVERIFY(montador.montando());
        QCOMPARE(pronto.count(), 0);  // never inside the call
        // Asking again during a build must not start a second one, hence the single signal counted
        // below.
        montador.montar(QDir::currentPath());  // one build at a time
        QVERIFY(pronto.wait(kEspera));
        QCOMPARE(pronto.count(), 1);
        QVERIFY(!montador.montando());
        const QByteArray documento = pronto[0][0].toByteArray();
        // The folder must be the one given to the builder, since it is part of the document.
        // Comparing bytes also covers the UTF-8 conversion.
        QCOMPARE(documento, documentoKml::montar(&s.conf, QDir::currentPath()).toUtf8());
        QCOMPARE(documento.count("<Placemark>"), placas.size());
        // The fixture reaches what it means to: customers, points, alerts, escaped texts.
        for (const char* t : {"Cliente: A&amp;B &lt;Cargas&gt; ]]&gt; &quot;Ltda&quot; \xf0\x9f\x9a\x9a<br/>",
                              "Cliente: Transportes S\xc3\xa3o Jo\xc3\xa3o<br/>", "Cliente: <br/>",
                              "ao NE de Posto &lt;7&gt; &amp; Cia<br/>", "<br/>Alertas: 3<br/>",
                              "Opera\xc3\xa7\xc3\xa3o: Sim<br/>Rota: rota &lt;r&gt;<br/>",
                              "Equipamento: &lt;b&gt;]]&gt;&amp;amp;</b>", "Sat\xc3\xa9lite: Sim - TEXTOLIVRE"})
            QVERIFY2(documento.contains(t), t);
        // Read with no further wait: the feed file must already be complete when pronto is
        // delivered.
        QFile feed(QStringLiteral("veiculos.kml"));
        QVERIFY(feed.open(QIODevice::ReadOnly));
        QCOMPARE(feed.readAll(), documento);
    }

    // The feed file written from its pieces in order, small ones gathered and large ones
    // alone, is their concatenation.
    void arquivoEmPartes()
    {
        QByteArray esperado;
        QVector<QByteArray> pecas;
        // Each piece is filled with its own letter, 'a' to 'k', so a swapped, repeated or lost
        // piece shows in the comparison. The sizes run from 0 to 1500000, and 300000 + 700000 +
        // 48576 add up to exactly 1048576.
        for (int tamanho : {10, 300000, 700000, 48576, 1, 1500000, 0, 999999, 2, 1048576, 7})
            pecas << QByteArray(tamanho, char('a' + pecas.size()));
        QVector<QPair<const char*, int>> partes;
        for (const QByteArray& p : qAsConst(pecas)) {
            // Holds pointers into pecas and copies nothing, so pecas must stay alive and unchanged
            // until gravar() returns. That is why it is filled completely before this loop starts.
            partes << qMakePair(p.constData(), p.size());
            esperado += p;
        }
        const QString arquivo = QDir::current().filePath(QStringLiteral("partes.kml"));
        QString erro;
        QVERIFY(arquivoPrivado::gravar(arquivo, partes, arquivoPrivado::modo::substituir, &erro));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), esperado);
        QCOMPARE(f.permissions(), soDoUsuario());
    }

    // Requests that come while a build runs are all answered; a builder that goes away in the
    // middle of a build leaves nothing behind.
    void pedidosDuranteMontagem()
    {
        sessaoTeste s;
        for (uint32_t i = 1; i <= 40; ++i)
            s.conf.insVeiculo(registrosTeste::veiculo(i, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'))));
        miniServidor srv(nullptr, &s.conf);
        QVERIFY(srv.escutando());
        QList<QTcpSocket*> clientes;
        for (int i = 0; i < 3; ++i) {
            // Owned by the test object, so the sockets are still freed if a check below returns
            // early.
            auto* c = new QTcpSocket(this);
            c->connectToHost(QHostAddress::LocalHost, srv.getPorta());
            QVERIFY(c->waitForConnected(kEspera));
            // waitForConnected() doesn't run the event loop, so the server handles nothing yet.
            // The three requests wait for it until qWaitFor starts.
            c->write("GET " + srv.caminho().toLatin1() + " HTTP/1.1\r\n\r\n");
            clientes << c;
        }
        QByteArray respostas[3];
        QVERIFY(QTest::qWaitFor([&] {
            bool todos = true;
            for (int i = 0; i < 3; ++i) {
                // The read comes before the state test, so the three sockets are drained on every
                // pass, even when an earlier one is still open.
                respostas[i] += clientes[i]->readAll();
                todos = todos && clientes[i]->state() == QAbstractSocket::UnconnectedState;
            }
            return todos;
        }, kEspera));
        for (const QByteArray& r : respostas) {
            QVERIFY(r.startsWith("HTTP/1.1 200 OK\r\n"));
            // Exactly 40 rules out an answer taken from a half-built document as well as one sent
            // twice on the same connection.
            QCOMPARE(r.count("<Placemark>"), 40);
        }
        qDeleteAll(clientes);
        QVERIFY(s.caixas->caixas.isEmpty());

        // Gone while its slices are read, and while its worker writes.
        for (int porFatia : {1, 500}) {
            auto* breve = new montadorKml(nullptr, &s.conf, porFatia);
            breve->montar(QDir::currentPath());
            QVERIFY(breve->montando());
            // No events are processed between montar() and this line, so the destructor itself
            // meets an unfinished build. The session outlives the builder and is used again by the
            // next pass.
            delete breve;
        }
    }

    // A document of megabytes is handed to the socket a piece at a time, never whole in the
    // turn it is ready, and arrives as built; a viewer that leaves in the middle of its answer
    // is let go without a word, and the others are still served.
    void respostaGrandeEmPedacos()
    {
        sessaoTeste s;
        // A single transaction around the 1500 insertions spares SQLite a commit for each one.
        s.conf.openSqliteTransaction();
        for (uint32_t i = 1; i <= 1500; ++i)
            s.conf.insVeiculo(registrosTeste::veiculo(i, QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'))));
        s.conf.commitSqliteTransaction();
        miniServidor srv(nullptr, &s.conf);
        QVERIFY(srv.escutando());
        // The server's builder is its child object, which lets the test listen to the same signal
        // without a special accessor.
        auto* montador = srv.findChild<montadorKml*>();
        QVERIFY(montador);
        qint64 noSocket = 0;  // the most a socket held as the document was handed over
        // Takes the largest amount queued on any of the server's sockets at the moment the
        // document is ready. The later check that it is above zero confirms that the server had
        // already started writing by then.
        connect(montador, &montadorKml::pronto, this, [&] {
            for (QTcpSocket* t : srv.findChildren<QTcpSocket*>())
                noSocket = std::max(noSocket, t->bytesToWrite());
        });
        const QByteArray pedido = "GET " + srv.caminho().toLatin1() + " HTTP/1.1\r\n\r\n";
        QTcpSocket leitor, desistente;
        for (QTcpSocket* c : {&leitor, &desistente}) {
            c->connectToHost(QHostAddress::LocalHost, srv.getPorta());
            QVERIFY(c->waitForConnected(kEspera));
            c->write(pedido);
        }
        QByteArray resposta;
        QVERIFY(QTest::qWaitFor([&] {
            // Waits for the first bytes so that the connection is dropped with the answer under
            // way and not before it. After abort() the state is no longer connected, so this
            // happens once.
            if (desistente.state() == QAbstractSocket::ConnectedState && desistente.bytesAvailable() > 0)
                desistente.abort();
            resposta += leitor.readAll();
            return leitor.state() == QAbstractSocket::UnconnectedState;
        }, kEspera));
        resposta += leitor.readAll();
        const QByteArray documento = documentoKml::montar(&s.conf, QDir::currentPath()).toUtf8();
        // Ensures the fixture is large enough: a document that fitted in one piece would make the
        // limit checked next meaningless.
        QVERIFY(documento.size() > 3 * miniServidor::kPedacoResposta);
        // The 512 bytes leave room for the response headers sent along with the first piece.
        QVERIFY2(noSocket > 0 && noSocket <= miniServidor::kPedacoResposta + 512, qPrintable(QString::number(noSocket)));
        const int fim = resposta.indexOf("\r\n\r\n");
        QVERIFY(resposta.left(fim).contains("Content-Length: " + QByteArray::number(documento.size()) + "\r\n"));
        QVERIFY(resposta.mid(fim + 4) == documento);
        QVERIFY(s.caixas->caixas.isEmpty());
    }

    // "%1" stands for the server's private path, which servidor() fills in because it isn't known
    // until the server exists.
    void servidor_data()
    {
        QTest::addColumn<QByteArray>("pedido");
        QTest::addColumn<bool>("serve");
        QTest::newRow("caminho do link") << QByteArray("GET %1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << true;
        // The query is ignored when matching the path, so a viewer may append its own parameters.
        QTest::newRow("com consulta") << QByteArray("GET %1?BBOX=1,2,3,4 HTTP/1.1\r\n\r\n") << true;
        QTest::newRow("raiz") << QByteArray("GET / HTTP/1.1\r\n\r\n") << false;
        // One extra character is enough to be refused: the path is compared whole and not as a
        // prefix.
        QTest::newRow("outro caminho") << QByteArray("GET %1x HTTP/1.1\r\n\r\n") << false;
        QTest::newRow("outro metodo") << QByteArray("POST %1 HTTP/1.1\r\n\r\n") << false;
        QTest::newRow("lixo") << QByteArray("\x01\x02 lixo\r\n\r\n") << false;
        // Has the right path but no blank line to end its headers, so the server must refuse it on
        // size, without waiting for the rest.
        QTest::newRow("cabecalho grande demais") << QByteArray("GET %1 HTTP/1.1\r\nX: ") + QByteArray(9000, 'a') << false;
    }

    // Only the link's private path gets the feed, with its length in bytes; the answer also
    // rewrites the feed file, readable by the user alone.
    void servidor()
    {
        QFETCH(QByteArray, pedido);
        QFETCH(bool, serve);
        sessaoTeste s;
        s.conf.insCliente(1, QStringLiteral("Transportes São João"), QString(), QString());
        s.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("AAA0001")));
        miniServidor srv(nullptr, &s.conf);
        QVERIFY(srv.escutando());
        QVERIFY(srv.caminho().size() > 20);
        // Makes the file's presence or absence below depend on this request alone.
        QFile::remove(QStringLiteral("veiculos.kml"));

        const QByteArray resposta = pedir(srv.getPorta(), pedido.replace("%1", srv.caminho().toLatin1()));
        const int fim = resposta.indexOf("\r\n\r\n");
        QVERIFY2(fim > 0, resposta.constData());
        // Splitting on '\n' leaves the '\r' on the lines, except on the last: the cut at fim
        // removes its ending. That is why the Content-type line is compared without one.
        const QList<QByteArray> linhas = resposta.left(fim).split('\n');
        const QByteArray corpo = resposta.mid(fim + 4);
        QCOMPARE(linhas.value(0), serve ? QByteArray("HTTP/1.1 200 OK\r") : QByteArray("HTTP/1.1 404 Not Found\r"));
        QVERIFY(QRegularExpression(QStringLiteral("^Date: [A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} GMT\r$"))
                    .match(QString::fromLatin1(linhas.value(1))).hasMatch());
        QCOMPARE(linhas.value(2), QByteArray("Server: nelvi/2.2.4\r"));
        // Counts bytes and not characters, which differ here because of the accents in the
        // customer's name. For a refused request it is 0.
        QCOMPARE(linhas.value(3), "Content-Length: " + QByteArray::number(corpo.size()) + '\r');
        // A refused request must have no side effect: no body and no feed file written.
        if (!serve) {
            QVERIFY(corpo.isEmpty());
            QVERIFY(!QFile::exists(QStringLiteral("veiculos.kml")));
            return;
        }
        QCOMPARE(linhas.value(4), QByteArray("Connection: Keep-Alive\r"));
        QCOMPARE(linhas.value(5), QByteArray("Content-type: text/kml"));
        QCOMPARE(linhas.size(), 6);
        QCOMPARE(corpo, documentoKml::montar(&s.conf, QDir::currentPath()).toUtf8());
        QVERIFY(corpo.contains("Cliente: Transportes S\xc3\xa3o Jo\xc3\xa3o"));  // UTF-8 bytes
        QFile feed(QStringLiteral("veiculos.kml"));
        QVERIFY(feed.open(QIODevice::ReadOnly));
        QCOMPARE(feed.readAll(), corpo);
        QCOMPARE(feed.permissions(), soDoUsuario());
        // The icon the document refers to must be in the same folder as the feed, as an image that
        // loads.
        QVERIFY(!QImage(QStringLiteral("caminhao_laranja_24px.png")).isNull());
    }

    // A fixed port already taken: the box, and no port to point a link at.
    void portaFixaOcupada()
    {
        QTcpServer ocupante;
        // Port 0 lets the system pick a free one. This listener stays open during the test, so the
        // server's attempt on the same port has to fail.
        QVERIFY(ocupante.listen(QHostAddress::LocalHost, 0));
        sessaoTeste s;
        s.conf.setTipoPortaGoogle(1);
        s.conf.setVlrPortaPadraoGoogle(ocupante.serverPort());
        miniServidor srv(nullptr, &s.conf);
        QVERIFY(!srv.escutando());
        QCOMPARE(srv.getPorta(), uint16_t(0));
        QCOMPARE(s.caixas->caixas.size(), 1);
        QCOMPARE(s.caixas->caixas[0].titulo, QStringLiteral("MINI SERVER"));
        QCOMPARE(s.caixas->caixas[0].texto,
                 QStringLiteral("Servidor Interno não pode ser inicializado. Informe outra porta."));
    }

    void arquivoLink()
    {
        // Hours, minutes and seconds are added up: 1 * 60 + 30 = 90, and 2 * 3600 + 1 = 7201. An
        // invalid QTime gives 0, the same as midnight.
        QCOMPARE(arquivoLinkKml::segundos(QTime(0, 1, 30)), 90u);
        QCOMPARE(arquivoLinkKml::segundos(QTime(2, 0, 1)), 7201u);
        QCOMPARE(arquivoLinkKml::segundos(QTime(0, 0, 0)), 0u);
        QCOMPARE(arquivoLinkKml::segundos(QTime()), 0u);

        const QString arquivo = QDir::current().filePath(QLatin1String(arquivoLinkKml::kNome));
        QFile velho(arquivo);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        // The old file is longer than the new text and readable by others. Overwriting it in place
        // would leave a tail of 'x' and the loose permissions, and the checks below would catch
        // either one.
        velho.write(QByteArray(4096, 'x'));
        velho.close();
        velho.setPermissions(velho.permissions() | QFileDevice::ReadOther);
        QString erro;
        QVERIFY(arquivoLinkKml::gravar(arquivo, 4321, QStringLiteral("/ab12"), 90, &erro));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The whole text is compared, so port, path and interval must each land in their own tag:
        // 4321 and "/ab12" in the href, 90 in refreshInterval.
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                                "<NetworkLink>\n"
                                "<name>Posição dos veí\u00ADculos</name>\n"
                                "<refreshVisibility>0</refreshVisibility>\n"
                                "<flyToView>0</flyToView>\n"
                                "<Link>\n"
                                "<href>http://127.0.0.1:4321/ab12</href>\n"
                                "<refreshMode>onInterval</refreshMode>\n"
                                "<refreshInterval>90</refreshInterval>\n"
                                "<viewRefreshMode>never</viewRefreshMode>\n"
                                "</Link>\n"
                                "</NetworkLink>\n"
                                "</kml>\n"));
        QCOMPARE(f.permissions(), soDoUsuario());
    }
};

// Creates the application object whose event loop the waits in these tests run. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKml)
#include "test_kml.moc"
