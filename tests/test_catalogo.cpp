// The command catalogue: texts by code, its shape, and the compiled translations of its texts.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "ambienteteste.h"
#include "core/carregadortraducao.h"
#include "dispatch/catalogocomandos.h"
#include "pedidosdocliente.h"

namespace {
// The soft hyphen is normally invisible on screen, so the expected texts build it from this
// constant instead of hiding it inside a literal.
const QChar hifenSuave(0x00AD);

// Joins two UTF-8 pieces around the soft hyphen, the cut marking where it sits: "Comando de veí"
// (14 characters) and "culos" (5) give 20, one more than the eye sees.
QString comHifen(const char* antes, const char* depois)
{
    return QString::fromUtf8(antes) + hifenSuave + QString::fromUtf8(depois);
}

// The raw catalogue text is itself the translation key, under the context "comandos". With no
// match among the installed translators, Qt hands the source text back, so a missing entry shows
// up here as Portuguese, not as an empty string.
QString traduzir(uint16_t codigo)
{
    return QCoreApplication::translate("comandos", textoComandoCatalogoBruto(codigo));
}
}

// The lookup is checked through both its forms, the raw pointer that serves as translation key and
// the QString, first on chosen codes and then over the whole table. No session or simulator is
// involved.
class TestCatalogo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void textoPorCodigo_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto"); // null: the code has no text
        // The row is named after its code, so a failing case reads as textoPorCodigo(211).
        auto linha = [](int c, const QString& t) { QTest::addRow("%d", c) << c << t; };
        // Code 0 has a text of its own; it is not a fallback, since the codes without a text below
        // must give null and not this one.
        linha(0, QStringLiteral("Comando desconhecido"));
        linha(1, QStringLiteral("Comando de login"));
        linha(5, comHifen("Comando de veí", "culos"));
        linha(6, QString::fromUtf8("Comando last veículos"));
        linha(14, QString::fromUtf8("Comando mascaramento de saídas"));
        linha(85, QStringLiteral("Comando de solicitação de report"));
        linha(156, QString::fromUtf8("Comando de ajuste do horímetro"));
        linha(207, QString::fromUtf8("Comando de solcitação do grupo de motoristas cadastrados no sistema"));
        linha(211, QString::fromUtf8("Comando de velocidade mínima AVD"));
        linha(212, QString::fromUtf8("Comando de configurar tempo de análise para velocidade mínima AVD"));
        linha(222, QString::fromUtf8("Comando para obtenção da lista de motoristas embarcados para um veículo."));
        linha(343, QStringLiteral("Comando de alertas Mirabeck Light"));
        linha(357, QStringLiteral("Layout TMS3 Embarcado com Sucesso"));
        linha(462, QStringLiteral("Comando para inserir/alterar rota"));
        linha(466, QStringLiteral("Comando token de video de ocorrencia"));
        linha(347, QString::fromUtf8("Comando de solicitação de grupos de feriados"));
        // 65535 is the highest value the uint16_t parameter can carry, so the lookup is also tried
        // at the very top of its range.
        for (int semTexto : {35, 43, 108, 467, 600, 692, 693, 65535})
            linha(semTexto, QString());
    }
    void textoPorCodigo()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        const auto c = static_cast<uint16_t>(codigo);
        QCOMPARE(textoComandoCatalogo(c), texto);
        // QString's == treats null and empty as equal, so the comparison above would accept an
        // empty text for a code that must have none; isNull() tells them apart.
        QCOMPARE(textoComandoCatalogo(c).isNull(), texto.isNull());
        QCOMPARE(textoComandoCatalogoBruto(c) == nullptr, texto.isNull());
    }

    void codigosQueRepartemTexto()
    {
        // Each group is held to the text of its first code. As textoPorCodigo fixes the text of
        // 343, this also fixes that of 334.
        const QList<QList<uint16_t>> grupos = {
            {23, 110, 268}, {24, 267}, {327, 329}, {333, 335}, {334, 343}, {193, 196}, {48, 235}};
        for (const auto& grupo : grupos)
            for (uint16_t c : grupo)
                QCOMPARE(textoComandoCatalogo(c), textoComandoCatalogo(grupo.first()));
    }

    void formaDaTabela()
    {
        // An exact count: adding or removing a catalogue row means changing this number too.
        QCOMPARE(catalogoComandos::quantidadeLinhas(), std::size_t(389));
        QSet<uint16_t> codigos;
        QSet<uint16_t> comHifenSuave;
        for (std::size_t i = 0; i < catalogoComandos::quantidadeLinhas(); ++i) {
            const auto& l = catalogoComandos::linhas()[i];
            QVERIFY2(l.codigo < catalogoComandos::totalCodigos, qPrintable(QString::number(l.codigo)));
            QVERIFY2(!codigos.contains(l.codigo), qPrintable(QString::number(l.codigo)));
            codigos.insert(l.codigo);
            // Looking the code up must lead back to this same row's text, which ties the lookup to
            // the table it is checked against.
            QCOMPARE(textoComandoCatalogoBruto(l.codigo), l.texto);
            const QString texto = QString::fromUtf8(l.texto);
            QVERIFY(!texto.isEmpty());
            // fromUtf8 puts U+FFFD in place of bytes it can't decode, so finding one means the row
            // isn't valid UTF-8.
            QVERIFY(!texto.contains(QChar::ReplacementCharacter));
            if (texto.contains(hifenSuave))
                comHifenSuave.insert(l.codigo);
        }
        // Only these texts carry the soft hyphen; a stray one would change the translation key.
        QCOMPARE(comHifenSuave, (QSet<uint16_t>{5}));
    }

    // Every request the client sends is named in the message log: the codes are read from its
    // own sources, those a window gives as an argument included, so a request added without
    // its text fails here.
    void todoPedidoTemTexto()
    {
        const pedidosDoCliente lidos = pedidosDoCliente::ler();
        QVERIFY2(lidos.erro.isEmpty(), qPrintable(lidos.erro));
        const QMap<int, QString>& pedidos = lidos.codigos;
        // These minimums guard the test itself: if the reading found few or no requests, the loop
        // below would have little to check and would pass.
        QVERIFY2(lidos.porArgumento >= 10, qPrintable(QString::number(lidos.porArgumento)));
        // The reading above still finds the requests: the login, the holidays, the panic test.
        QVERIFY2(pedidos.size() > 300, qPrintable(QString::number(pedidos.size())));
        QCOMPARE(pedidos.value(1), QStringLiteral("login"));
        QCOMPARE(pedidos.value(347), QStringLiteral("getGruposFeriados"));
        QCOMPARE(pedidos.value(346), QStringLiteral("listVeiculosPanicoTeste"));
        QStringList semTexto;
        // Codes without a text are gathered first, so one failure lists them all, one "code name"
        // pair per line.
        for (auto i = pedidos.cbegin(); i != pedidos.cend(); ++i)
            if (!textoComandoCatalogoBruto(uint16_t(i.key())))
                semTexto << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        QVERIFY2(semTexto.isEmpty(), qPrintable(semTexto.join(QLatin1Char('\n'))));
    }

    // One loader goes through three languages in turn, so each check also shows that the previous
    // language has stopped answering.
    void traducoesCarregadas()
    {
        CarregadorTraducao carregador(QStringLiteral(":/translations/"), QStringLiteral("nelvi"), nullptr);
        carregador.carregarTraducoes(QLocale(QStringLiteral("en_GB")));
        // The key of code 5 contains the soft hyphen, so this matches only if the compiled
        // translation has it in its source text too.
        QCOMPARE(traduzir(5), QStringLiteral("Vehicles command"));
        QCOMPARE(traduzir(0), QStringLiteral("Unknown command"));
        QCOMPARE(traduzir(374), QStringLiteral("Profile saved successfully."));
        carregador.carregarTraducoes(QLocale(QStringLiteral("es_AR")));
        QCOMPARE(traduzir(5), QString::fromUtf8("Comando de vehículos"));
        QCOMPARE(traduzir(211), QString::fromUtf8("Comando de velocidad mínima AVD"));
        carregador.carregarTraducoes(QLocale(QStringLiteral("pt_BR")));
        QCOMPARE(traduzir(5), comHifen("Comando de veí", "culos"));
    }

    void todoTextoTraduzido_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_GB") << QStringLiteral("en_GB");
        QTest::newRow("es_AR") << QStringLiteral("es_AR");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR");
    }
    // Asks a translator of its own, which is never installed: QTranslator::translate returns an
    // empty string for a missing key, where the application-wide call would fall back to the
    // source text. Portuguese needs an entry for each row as well, though its texts are already in
    // that language.
    void todoTextoTraduzido()
    {
        QFETCH(QString, locale);
        QTranslator tradutor;
        QVERIFY(tradutor.load(QStringLiteral("nelvi_") + locale, QStringLiteral(":/translations/")));
        for (std::size_t i = 0; i < catalogoComandos::quantidadeLinhas(); ++i) {
            const auto& l = catalogoComandos::linhas()[i];
            QVERIFY2(!tradutor.translate("comandos", l.texto).isEmpty(),
                     qPrintable(QString::number(l.codigo)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogo)
#include "test_catalogo.moc"
