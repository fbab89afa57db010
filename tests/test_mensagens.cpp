// The system-messages log and the pop-up queue of the main window.
#include <QVariant>
#include <QtTest>

#include "apresentadorgravador.h"
#include "ui/main/filapopup.h"
#include "ui/main/registromensagens.h"

namespace {
// A presenter that queues one more pop-up while the first box is open.
class apresentadorQueEnfileira : public apresentadorGravador
{
public:
    filaPopup* fila = nullptr;
    QMessageBox::StandardButton mensagem(QMessageBox::Icon i, QWidget* p, const QString& t,
                                         const QString& x, QMessageBox::StandardButtons b,
                                         QMessageBox::StandardButton d) override
    {
        const QString titulo = t, texto = x;  // a box keeps its own texts, as QMessageBox does
        if (caixas.isEmpty())
            fila->enfileirar(QStringLiteral("C"), QStringLiteral("terceiro"));
        return apresentadorGravador::mensagem(i, p, titulo, texto, b, d);
    }
};
}  // namespace

class TestMensagens : public QObject
{
    Q_OBJECT

private slots:
    void linhasNovasEmCima()
    {
        registroMensagens r;
        r.nova(QStringLiteral("10:00:01"), QStringLiteral("um"), false);
        r.nova(QStringLiteral("10:00:02"), QStringLiteral("dois"), true);
        r.nova(QStringLiteral("10:00:03"), QStringLiteral("três"), false);
        QCOMPARE(r.html(), QStringLiteral("10:00:03 três<br>10:00:02 <b>dois</b><br>10:00:01 um<br>"));
    }

    // The log keeps whole lines within its bound; the newest stay.
    void limiteGuardaAsMaisNovas()
    {
        registroMensagens r;
        for (int i = 0; i < 2000; ++i)
            r.nova(QStringLiteral("10:00:00"), QStringLiteral("linha %1").arg(i), i % 2);
        QVERIFY(r.html().size() <= registroMensagens::kMaxHtml + 100);
        QVERIFY(r.html().startsWith(QStringLiteral("10:00:00 <b>linha 1999</b><br>")));
        QVERIFY(r.html().endsWith(QStringLiteral("<br>")));
        QCOMPARE(r.html().count(QStringLiteral("<b>")), r.html().count(QStringLiteral("</b>")));
    }

    void textoDoPopup()
    {
        filaPopup f;
        f.enfileirar(QStringLiteral("Pop-up"), QStringLiteral("um^dois|três"));
        QCOMPARE(f.titulos(), QStringList{"Pop-up"});
        QCOMPARE(f.textos(), QStringList{"<html><body><font size=\"4\">um dois<br>três</font></body></html>"});
    }

    // Oldest first, one box each; one queued while a box is open comes in the same run.
    void ordemDeChegada()
    {
        filaPopup f;
        apresentadorQueEnfileira a;
        a.fila = &f;
        f.enfileirar(QStringLiteral("A"), QStringLiteral("primeiro"));
        f.enfileirar(QString(), QString());  // an empty pop-up is still shown
        f.mostrar(a, nullptr);
        QVERIFY(f.vazia());
        QCOMPARE(a.caixas.size(), 3);
        QCOMPARE(a.caixas.at(0).titulo, QStringLiteral("A"));
        QCOMPARE(a.caixas.at(0).icone, QMessageBox::Information);
        QCOMPARE(a.caixas.at(1).titulo, QString());
        QCOMPARE(a.caixas.at(2).titulo, QStringLiteral("C"));
        QVERIFY(a.caixas.at(2).texto.contains(QStringLiteral("terceiro")));
    }
};

QTEST_GUILESS_MAIN(TestMensagens)
#include "test_mensagens.moc"
