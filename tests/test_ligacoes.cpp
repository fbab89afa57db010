// Connections by name from rows: what connects, what is reported and why.
#include <QtTest>

#include "ui/main/tabelaligacoes.h"

// Exercises tabelaLigacoes with a small sender and receiver: rows of text name a sender, its
// signal, a receiver and its method, and `ligar` connects them and returns one text per row that
// failed. One test expects an empty list and then emits, to see that the connections really
// deliver. The other feeds one bad row at a time and checks the reason at the end of the text.
// Objects are reached either by a registered name or by class name under the owner given to the
// table.
class emissorTeste : public QObject
{
    Q_OBJECT
signals:
    void pronto(uint16_t codigo, const QString& texto);
    void vazio();
};

class receptorTeste : public QObject
{
    Q_OBJECT
public:
    QStringList recebidos;
public slots:
    void pronto(uint16_t codigo, const QString& texto) { recebidos << QString::number(codigo) + texto; }
    void soCodigo(uint16_t codigo) { recebidos << QString::number(codigo); }
    // Takes quint32 where `pronto` carries uint16_t, so a row can name two methods that exist and
    // still fail on their parameters.
    void outroTipo(quint32 codigo) { Q_UNUSED(codigo) }
signals:
    void repassado();
};

class TestLigacoes : public QObject
{
    Q_OBJECT

private slots:
    void linhasBoasLigam()
    {
        QObject dono;
        auto* e = new emissorTeste;
        e->setParent(&dono);
        // Never registered: the rows reach it by its class name, as a child of `dono`.
        auto* r = new receptorTeste;
        r->setParent(&dono);
        tabelaLigacoes t(&dono);
        t.registrar("e", e);
        // The rows cover a signature spelt with and without `const &`, a slot that takes fewer
        // arguments than the signal, and a signal forwarded to another signal.
        const ligacao linhas[] = {
            {"e", SIGNAL(pronto(uint16_t, const QString&)), "receptorTeste", SLOT(pronto(uint16_t, QString))},
            {"e", SIGNAL(pronto(uint16_t, QString)), "receptorTeste", SLOT(soCodigo(uint16_t))},
            {"e", SIGNAL(vazio()), "receptorTeste", SIGNAL(repassado())},
        };
        QCOMPARE(t.ligar(linhas), QStringList());
        QSignalSpy repassado(r, SIGNAL(repassado()));
        // One emission runs both slots: `pronto` appends "7x", `soCodigo` appends "7".
        emit e->pronto(7, QStringLiteral("x"));
        emit e->vazio();
        QCOMPARE(r->recebidos, (QStringList{"7x", "7"}));  // in the order of the rows
        QCOMPARE(repassado.count(), 1);
    }

    void falhasNomeadas_data()
    {
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<QString>("receptor");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("no sender") << "nada" << QByteArray(SIGNAL(vazio())) << "r" << QByteArray(SLOT(soCodigo(uint16_t)))
                                   << "sem objeto nada";
        QTest::newRow("ambiguous class") << "e" << QByteArray(SIGNAL(vazio())) << "QObject"
                                         << QByteArray(SLOT(deleteLater())) << "sem objeto QObject";
        QTest::newRow("no signal") << "e" << QByteArray(SIGNAL(pronto(uint32_t, QString))) << "r"
                                   << QByteArray(SLOT(pronto(uint16_t, QString)))
                                   << "e não tem o sinal pronto(uint32_t,QString)";
        QTest::newRow("no slot") << "e" << QByteArray(SIGNAL(vazio())) << "r" << QByteArray(SLOT(fim()))
                                 << "r não tem o slot fim()";
        QTest::newRow("slot is not a signal") << "e" << QByteArray(SIGNAL(vazio())) << "r"
                                              << QByteArray(SIGNAL(soCodigo(uint16_t)))
                                              << "r não tem o sinal soCodigo(uint16_t)";
        QTest::newRow("other type") << "e" << QByteArray(SIGNAL(pronto(uint16_t, QString))) << "r"
                                         << QByteArray(SLOT(outroTipo(quint32))) << "parâmetros incompatíveis";
        QTest::newRow("sender text is a slot") << "r" << QByteArray(SLOT(soCodigo(uint16_t))) << "e"
                                               << QByteArray(SIGNAL(vazio())) << "soCodigo(uint16_t) não é um sinal";
    }

    void falhasNomeadas()
    {
        QFETCH(QString, emissor);
        QFETCH(QByteArray, sinal);
        QFETCH(QString, receptor);
        QFETCH(QByteArray, metodo);
        QFETCH(QString, motivo);
        QObject dono;
        // Two plain children make the class name QObject match more than one object, which the
        // "ambiguous class" row needs.
        new QObject(&dono);
        new QObject(&dono);
        emissorTeste e;
        receptorTeste r;
        tabelaLigacoes t(&dono);
        t.registrar("e", &e);
        t.registrar("r", &r);
        // `linha` holds bare pointers into these arrays, so they must outlive the call to `ligar`.
        const QByteArray em = emissor.toLatin1(), re = receptor.toLatin1();
        const ligacao linha{em.constData(), sinal.constData(), re.constData(), metodo.constData()};
        const QStringList falhas = t.ligar(&linha, 1);
        // QCOMPARE returns from the test on a mismatch, so `first()` below is not reached with an
        // empty list.
        QCOMPARE(falhas.size(), 1);
        QVERIFY2(falhas.first().endsWith(QStringLiteral(": ") + motivo), qPrintable(falhas.first()));
    }
};

QTEST_GUILESS_MAIN(TestLigacoes)
#include "test_ligacoes.moc"
