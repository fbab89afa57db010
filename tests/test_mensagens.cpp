// The system-messages log and the pop-up queue of the main window.
#include <QTextCursor>
#include <QTextDocument>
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

    // The view follows by edits, published after one message or after many (some of them
    // fallen off before it saw them): always the text the whole log gives, bold where asked.
    void documentoSegueOLog()
    {
        registroMensagens r;
        QTextDocument doc, inteiro;
        int n = 0;
        for (int lote : {1, 1, 3, 40, 1, 200, 7, 500, 2}) {
            for (int i = 0; i < lote; ++i, ++n)
                r.nova(QStringLiteral("10:00:%1").arg(n % 60, 2, 10, QLatin1Char('0')),
                       n % 3 ? QStringLiteral("Nova Ocorrência: A%1<br> Alerta:x").arg(n)
                             : QStringLiteral("linha %1").arg(n),
                       n % 5 == 0);
            r.publicarEm(&doc);
            inteiro.setHtml(r.html());
            QCOMPARE(doc.toPlainText(), inteiro.toPlainText());
        }
        QVERIFY(r.html().size() <= registroMensagens::kMaxHtml + 100);
        QTextCursor c = doc.find(QStringLiteral("linha %1").arg(n - 2 - (n - 2) % 15), 0,
                                 QTextDocument::FindWholeWords);
        QVERIFY(!c.isNull());
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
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
