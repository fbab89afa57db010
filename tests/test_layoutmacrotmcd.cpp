// TMCD macro layouts: the macro text both ways with its two size measures, the macro editor,
// the layout window against the simulator (list, details, edit, save, delete, embark), the
// service's answers, the fill-in form and the layout a grid vehicle carries.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ocioso.h"
#include "carregamento.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "consultasteste.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "listaperdida.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simlayoutstmcd.h"
#include "simservidor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/esperaresposta.h"
#include "ui/macros/dialogolayoutembarcado.h"
#include "ui/macros/frmcadlayoutmacro.h"
#include "ui/macros/frmenviarformulariotmcd.h"
#include "ui/macros/frmmacro.h"
#include "ui/macros/textomacrotmcd.h"
#include "ui/main/frmmain.h"

namespace {

const QString kAbastecimento =
    QStringLiteral("020301:Abastecimento:Litros: |Data * Hora |Obrigado|[0008N0310105D0800121H0500000C000]");
const QString kFicha = QStringLiteral("010301:Ficha:Nome:* Data:[0005C0510018D081]");

// Runs `acao` on the modal dialog of type T as soon as one is open.
template <class T>
void quandoModal(std::function<void(T*)> acao)
{
    // The cast gives null both when no modal dialog is open and when the open one is of another
    // type, so a dialog that is still closing does not get the action meant for the next one.
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!d) {
        // Looks again every 20 ms, with no bound of its own. The timer also fires inside the event
        // loop of a modal dialog, so this can be called before the click that opens the dialog and
        // blocks there. The action is copied into the lambda because the caller may have returned
        // by then.
        QTimer::singleShot(20, [acao] { quandoModal<T>(acao); });
        return;
    }
    acao(d);
}

// The editor on a fresh place, with a recording presenter.
struct editor {
    // Declared before the form, which takes its address: members are built in this order and
    // destroyed in reverse, so the presenter outlives the form.
    apresentadorGravador caixas;
    frmMacro f;
    explicit editor(const QString& macro = QString(), const QString& nome = QStringLiteral("M1"))
        : f(macro, nome, 1, 1, nullptr, &caixas) {}
    QTextEdit* modelo() { return filho<QTextEdit>(&f, "txtMacroEnt"); }
    QLineEdit* nome() { return filho<QLineEdit>(&f, "ledtNome"); }
    // The text of the newest box, or an empty string when none was shown, so a missing message
    // fails the comparison instead of reading past the list.
    QString ultima() const { return caixas.caixas.isEmpty() ? QString() : caixas.caixas.last().texto; }
    void ok() { filho<QPushButton>(&f, "btnOk")->click(); }
};

}  // namespace

// The tests whose names begin with "janela" run on a main window that init() builds against the
// simulator; the others create the objects they need themselves. The prefix therefore decides
// whether m_j is set, and a test that uses m_j must carry it.
class TestLayoutMacroTMCD : public QObject
{
    Q_OBJECT

private slots:
    // A settings folder of this program's own: parallel test programs must not share the server port.
    void initTestCase() { ambienteTeste::preparar(); }
    // ---- the macro text

    void codificar_data()
    {
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("macro");
        // Upper-case letters give a last digit of 1 and lower-case ones 0: [NNN] becomes N031 and
        // [dd/dd/dd] becomes D080. The line without a field still gets a descriptor, 0000C000.
        QTest::newRow("exemplo") << 2 << 3 << "Abastecimento" << "Litros: [NNN]\nData [dd/dd/dd] Hora [hh:hh]\nObrigado"
                                 << kAbastecimento;
        QTest::newRow("sem campos") << 1 << 3 << "Pernoite" << "Pernoite" << "010301:Pernoite:Pernoite|[0000C000]";
        // Three lines without fields give three fillers, and their line number stays 00 even for
        // the second and third. The empty line survives as "||".
        QTest::newRow("linha vazia") << 1 << 1 << "X" << "A\n\nB" << "010101:X:A||B|[0000C0000000C0000000C000]";
        // Only the first of the two fields leaves a "*" in the text. The second is found by its
        // column: a is 0, [CC] is 1 to 4, b is 5, so [NN] opens at 6 and the text around it simply
        // reads "bc".
        QTest::newRow("dois campos") << 1 << 1 << "X" << "a[CC]b[NN]c" << "010101:X:a*bc|[0001C0210006N021]";
        // Blanks between the brackets do not count: "[ NN ]" is a field of length 2, as "[NN]"
        // would be.
        QTest::newRow("brancos no campo") << 1 << 1 << "X" << "ab[ NN ]" << "010101:X:ab|[0002N021]";
        // A bracket whose content starts with no known field letter is dropped whole, and the
        // blanks on both sides stay, which leaves two in a row.
        QTest::newRow("nao e campo") << 1 << 1 << "X" << "Km [x] fim" << "010101:X:Km  fim|[0000C000]";
        // A date has a fixed length of 8 however few letters were typed. This row also shows F and
        // M taken from the arguments, 9 and 4.
        QTest::newRow("data de um caracter") << 9 << 4 << "X" << "[d]" << "090401:X:|[0000D080]";
    }
    void codificar()
    {
        QFETCH(int, f);
        QFETCH(int, m);
        QFETCH(QString, nome);
        QFETCH(QString, modelo);
        QFETCH(QString, macro);
        QCOMPARE(macroTMCD::codificar(f, m, nome, modelo), macro);
    }

    // Decoding gives the placeholders back, drops white space at the end and keeps a name
    // with "*" as typed.
    void decodificar_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("modelo");
        QTest::newRow("exemplo") << kAbastecimento << "Abastecimento"
                                 << "Litros: [NNN]\nData [dd/dd/dd] Hora [hh:hh]\nObrigado";
        // The second field has no mark in the text, so the decoder must use column 6 to put it
        // back between b and c.
        QTest::newRow("dois campos") << "010101:X:a*bc|[0001C0210006N021]" << "X" << "a[CC]b[NN]c";
        // Without a descriptor block the text lines are still read, each "|" turning back into a
        // line break.
        QTest::newRow("sem descritores") << "010101:X:abc|def|" << "X" << "abc\ndef";
        // The first letter gives the type and the count gives the length, so [Cxyz] is stored as C
        // with 4 and returns as [CCCC]. What was typed after the first letter is lost, and so are
        // the two line breaks at the end.
        QTest::newRow("texto reaberto") << macroTMCD::codificar(1, 1, "X", "[Cxyz]\n\n") << "X" << "[CCCC]";
        // A single d comes back as the full date mask, because the stored length is 8 and not 1.
        QTest::newRow("data") << macroTMCD::codificar(1, 1, "X", "[d]") << "X" << "[dd/dd/dd]";
        // The "*" in the name must not be taken for a field mark. The text part is "x*y", where
        // the mark belongs to [cc], while [nn] is placed by its column.
        QTest::newRow("nome com asterisco") << macroTMCD::codificar(1, 2, "a*b", "x[cc]y[nn]") << "a*b" << "x[cc]y[nn]";
    }
    void decodificar()
    {
        QFETCH(QString, macro);
        QFETCH(QString, nome);
        QFETCH(QString, modelo);
        const macroTMCD::decodificada d = macroTMCD::decodificar(macro);
        QCOMPARE(d.nome, nome);
        QCOMPARE(d.modelo, modelo);
        // F and M come from the first four characters, two digits for each, so the rows check them
        // against the macro itself and need no columns of their own.
        QCOMPARE(d.numeroF, macro.left(2).toInt());
        QCOMPARE(d.numeroM, macro.mid(2, 2).toInt());
    }

    void layoutText()
    {
        QList<QString> lugares;
        for (int i = 0; i < macroTMCD::kLugares; ++i)
            lugares << QString();
        // With no place filled the packed text is a pair of braces and not an empty string.
        QCOMPARE(macroTMCD::empacotar(lugares), QStringLiteral("{ }"));
        lugares[0] = QStringLiteral("010101:Inicio de viagem:Inicio de viagem|[0000C000]");
        lugares[1] = QStringLiteral("010201:Fim de viagem:Fim de viagem|[0000C000]");
        const QString t = macroTMCD::empacotar(lugares);
        QCOMPARE(t, QStringLiteral("{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } "
                                   "{ 010201:Fim de viagem:Fim de viagem|[0000C000] } }"));
        // Empty places are skipped when packing, so unpacking gives back two macros and not
        // kLugares of them. The position is not stored apart: it has to be read from each macro's
        // own digits.
        QCOMPARE(macroTMCD::desempacotar(t), (QList<QString>{lugares[0], lugares[1]}));
        QVERIFY(macroTMCD::desempacotar(QStringLiteral("{ }")).isEmpty());
        // Leading garbage, a group of blanks and a group that is not closed are all passed over,
        // and the one whole macro among them is still found.
        QCOMPARE(macroTMCD::desempacotar(QStringLiteral("lixo { {   } { 0102:a:b } {sem fim")),
                 QList<QString>{QStringLiteral("0102:a:b")});
        // Places count from 0 with four M to each F: F2 M3 is (2 - 1) * 4 + (3 - 1) = 6.
        QCOMPARE(macroTMCD::lugar(kAbastecimento), 6);
        // F10 is out of range, and so is M5 in the next check; both give -1, which a caller must
        // test before using the result as an index.
        QCOMPARE(macroTMCD::lugar(QStringLiteral("1003:X:|[0000C000]")), -1);
        QCOMPARE(macroTMCD::lugar(QStringLiteral("0105:X:|[0000C000]")), -1);
        // The name needs a colon on each side. With the second one absent the answer is empty, not
        // "Coleta".
        QCOMPARE(macroTMCD::nomeDaMacro(QStringLiteral("0102:Coleta")), QString());
    }

    // ---- the editor

    // Ten fields that count 170 while typed measure 180 when accepted.
    void editorTamanhos()
    {
        editor e(QString(), QStringLiteral("Entrega 01"));
        const QString campo = QStringLiteral("[CCCCCCCCCCCCCCCC]");
        QStringList linhas;
        for (int i = 0; i < 5; ++i)
            linhas << campo + campo;
        // The template passes while typed because 170 is within 174; the second measure, taken
        // when accepting, is what refuses it. Two fields side by side also stay within the 40
        // characters of a line, so no wrapping alters the template that is compared at the end.
        e.modelo()->setPlainText(linhas.join(QLatin1Char('\n')));
        QCOMPARE(filho<QLabel>(&e.f, "lblContador")->text(), QStringLiteral("Caracteres: 170"));
        e.ok();
        QCOMPARE(e.ultima(), QStringLiteral("O tamanho máximo da macro deve ser de 174 caracteres. Esta macro está com 180 caracteres."));
        QCOMPARE(e.caixas.caixas.last().titulo, QStringLiteral("Erro"));
        // Rejected is also the result of a dialog that has not been closed, so this shows that the
        // refused accept did not go through.
        QCOMPARE(e.f.result(), int(QDialog::Rejected));

        // Over the limit while typing: the last accepted template comes back.
        e.modelo()->setPlainText(e.modelo()->toPlainText() + QStringLiteral("\n[CCCCC]"));
        QCOMPARE(e.ultima(), QStringLiteral("Limite de 174 caracteres excedido!"));
        QCOMPARE(e.modelo()->toPlainText(), linhas.join(QLatin1Char('\n')));
    }

    // Typing cleans and wraps; the macro text follows every change.
    void editorDigitacao()
    {
        // Without a stored macro the name field starts as the name of the place, here M1, and the
        // count is 0.
        editor e;
        QCOMPARE(e.nome()->text(), QStringLiteral("M1"));
        QCOMPARE(filho<QLabel>(&e.f, "lblContador")->text(), QStringLiteral("Caracteres: 0"));
        e.ok();
        QCOMPARE(e.ultima(), QStringLiteral("A macro não pode ficar em branco!"));

        // "*", "|" and "{" have a meaning in the stored text, as field mark, line end and start of
        // a packed macro, so they must not come in through the template. The accented letter is
        // dropped too.
        e.modelo()->setPlainText(QStringLiteral("a*b|c{é*d"));
        QCOMPARE(e.modelo()->toPlainText(), QStringLiteral("abcd"));
        // The limit is 40 characters a line: of the 41 typed, the last moves to a new line.
        e.modelo()->setPlainText(QString(41, QLatin1Char('x')));
        QCOMPARE(e.modelo()->toPlainText(), QString(40, QLatin1Char('x')) + QStringLiteral("\nx"));

        e.nome()->setText(QStringLiteral("Abastecimento"));
        e.modelo()->setPlainText(QStringLiteral("Litros: "));
        QTextCursor c = e.modelo()->textCursor();
        // setPlainText leaves the cursor at the start, and the field goes in at the cursor.
        // Without this move the button would put it before "Litros: ".
        c.movePosition(QTextCursor::End);
        e.modelo()->setTextCursor(c);
        // With the box checked the button writes upper-case letters, [NN], which is what gives the
        // descriptor its last digit of 1.
        filho<QCheckBox>(&e.f, "chkObrig")->setChecked(true);
        filho<QPushButton>(&e.f, "btnCampoNum")->click();
        QCOMPARE(e.modelo()->toPlainText(), QStringLiteral("Litros: [NN]"));
        QCOMPARE(e.f.getMacro(), QStringLiteral("010101:Abastecimento:Litros: |[0008N021]"));
    }

    void editorValidacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("erro");
        // Ten line breaks between a and b make eleven lines, one more than the limit.
        QTest::newRow("onze linhas") << "X" << QString(10, QLatin1Char('\n')).prepend(QLatin1Char('a')).append('b')
                                     << "Número máximo de linhas igual a: 10";
        // The message counts lines from 1, while descriptors count them from 0.
        QTest::newRow("campo aberto") << "X" << "ok\nab [CC" << "Campo mal formado na linha 2. Faltando caracter ']' ";
        QTest::newRow("nome em branco") << "   " << "abc" << "Nome inválido!";
    }
    void editorValidacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, modelo);
        QFETCH(QString, erro);
        editor e;
        e.nome()->setText(nome);
        e.modelo()->setPlainText(modelo);
        e.ok();
        QCOMPARE(e.ultima(), erro);
        QVERIFY(e.f.isVisible() || e.f.result() != QDialog::Accepted);
    }

    // "&Remover" closes with name and macro empty; a stored macro reopens as written.
    void editorRemoverEReabrir()
    {
        // The editor is built here for F1 M1, as every `editor` is, but the stored macro is F2 M3.
        // Its digits and its name win over the arguments, or getMacro() below could not return it
        // unchanged.
        editor e(kAbastecimento, QStringLiteral("M3"));
        QCOMPARE(e.nome()->text(), QStringLiteral("Abastecimento"));
        QCOMPARE(e.modelo()->toPlainText(), QStringLiteral("Litros: [NNN]\nData [dd/dd/dd] Hora [hh:hh]\nObrigado"));
        QCOMPARE(e.f.getMacro(), kAbastecimento);
        e.ok();
        QCOMPARE(e.f.result(), int(QDialog::Accepted));
        // Accepted first, so that the result is seen to change. Rejected alone does not tell a
        // removal from a dialog merely left, hence the name and macro that must both be empty.
        filho<QPushButton>(&e.f, "btnRemover")->click();
        QCOMPARE(e.f.result(), int(QDialog::Rejected));
        QVERIFY(e.f.getNome().isEmpty() && e.f.getMacro().isEmpty());
    }

    // ---- the fill-in form

    void formulario_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("mensagem");
        // The filler descriptor counts as one blank value, so a macro of plain text still sends a
        // single "|".
        QTest::newRow("padrao") << "010101:Inicio de viagem:Inicio de viagem|[0000C000]" << "010101:Inicio de viagem:|";
        QTest::newRow("sem descritores") << "010201:Fim de viagem:Fim|de viagem|" << "010201:Fim de viagem:";
        QTest::newRow("linha inexistente") << "010201:X:a|b|c|[0505C051]" << "010201:X:";
        // An unknown type letter is ignored in the same way, so the message ends right after the
        // name.
        QTest::newRow("tipo desconhecido") << "010201:X:a|[0001Z051]" << "010201:X:";
    }
    void formulario()
    {
        QFETCH(QString, macro);
        QFETCH(QString, mensagem);
        // The second argument is the macro's name, cut out between its first and second colons.
        frmEnviarFormularioTMCD f(QStringLiteral("ABC1234"), macro.section(QLatin1Char(':'), 1, 1), macro, nullptr);
        filho<QPushButton>(&f, "btnEnviar")->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.mensagem, mensagem);
    }

    // The labels and fields in screen order; values by kind; the all-blank box.
    void formularioCampos()
    {
        frmEnviarFormularioTMCD f(QStringLiteral("ABC1234"), QStringLiteral("Ficha"), kFicha, nullptr);
        QCOMPARE(f.windowTitle(), QStringLiteral("ABC1234 - Ficha"));
        // findChildren lists direct children in the order they were added, so this compares the
        // order in which the form lays out its labels. The blank before "Data:" is kept from the
        // macro's text.
        QList<QLabel*> rotulos = f.findChildren<QLabel*>();
        QStringList r;
        for (QLabel* l : rotulos)
            r << l->text();
        QCOMPARE(r, (QStringList{"Nome:", " Data:"}));
        auto* nome = f.findChild<QLineEdit*>();
        nome->setText(QStringLiteral("Ana"));
        f.findChild<QDateEdit*>()->setDate(QDate(2026, 12, 25));
        filho<QPushButton>(&f, "btnEnviar")->click();
        // Each value is closed by "|", the last one included, and the date goes with a two-digit
        // year.
        QCOMPARE(f.mensagem, QStringLiteral("010301:Ficha:Ana|25/12/26|"));

        frmEnviarFormularioTMCD g(QStringLiteral("P"), QStringLiteral("N"),
                                  QStringLiteral("010101:N:Km * Hora|[0003N0410006H051]"), nullptr);
        g.findChild<QLineEdit*>()->setText(QStringLiteral("0070"));
        QVERIFY(!g.findChild<QLineEdit*>()->hasAcceptableInput() || g.findChild<QLineEdit*>()->text() == "0070");
        g.findChild<QTimeEdit*>()->setTime(QTime(17, 5));
        filho<QPushButton>(&g, "btnEnviar")->click();
        // Leading zeros are dropped when the message is built, so 0070 goes as 70, while the time
        // keeps two digits on each side: 17:05.
        QCOMPARE(g.mensagem, QStringLiteral("010101:N:70|17:05|"));

        frmEnviarFormularioTMCD h(QStringLiteral("P"), QStringLiteral("Ficha"), kFicha, nullptr);
        auto* todos = filho<QCheckBox>(&h, "chkTodosEmBranco");
        todos->setChecked(true);
        QVERIFY(!h.findChild<QLineEdit*>()->isEnabled() && !h.findChild<QDateEdit*>()->isEnabled());
        filho<QPushButton>(&h, "btnEnviar")->click();
        // Blank fields still send their "|", one for each, so the number of values in the message
        // stays that of the macro.
        QCOMPARE(h.mensagem, QStringLiteral("010301:Ficha:||"));
        todos->setChecked(false);
        QVERIFY(h.findChild<QLineEdit*>()->isEnabled());
    }

    // ---- the service's answers and the requests' bytes, on a bare connection

    void respostas()
    {
        conexaoSim c;
        comandos* cmds = c.cliente.cmds;
        QObject dono;
        // The spies are made before the requests go out, so an answer cannot arrive unseen.
        QSignalSpy salvo(cmds, &comandos::insLayoutMacroOk);
        QSignalSpy aceito(cmds, &comandos::comandoAceito);
        QSignalSpy detalhe(cmds, &comandos::getLayoutMacroDetalheOk);
        QSignalSpy atual(cmds, &comandos::getLayoutTMCDAtualOk);

        // Id 0 asks for a new layout; the same call with another id would name an existing one.
        c.cliente.principal->insLayoutMacro(&dono, 0, QStringLiteral("Novo"), QStringLiteral("{ }"));
        QVERIFY(salvo.wait(kEspera));
        QCOMPARE(salvo.first().at(1).toUInt(), 200u);
        QCOMPARE(aceito.first().at(0).toUInt(), 97u);
        const simQuadro ins = c.pedido(97);
        QCOMPARE(textoTag(ins, 1), QStringLiteral("Novo"));
        QCOMPARE(textoTag(ins, 2), QStringLiteral("{ }"));

        // The name stays in the ticket; a long text comes whole.
        const QString longo = QStringLiteral("{ ") + QString(65531, QLatin1Char('x')) + QStringLiteral(" }");
        // The scripted text has 2 + 65531 + 2 = 65535 characters, the greatest number 16 bits can
        // hold, so a length cut or wrapped on the way would show in the size below.
        c.sim.roteiroResponder(100, [longo](const simQuadro&) { return simcodec::construtor().texto(longo).bytes(); });
        c.cliente.principal->getDetalhesLayoutMacro(&dono, 21, QStringLiteral("Entregas"));
        QVERIFY(detalhe.wait(kEspera));
        QCOMPARE(detalhe.first().at(1).toString().size(), 65535);
        const simQuadro det = c.pedido(100);
        // The request carries the id and nothing else. The name given to the call does not travel.
        QCOMPARE(det.tags.size(), 1);
        QCOMPARE(numeroTag(det, 0), 21ull);

        c.cliente.principal->enviarFormularioTMCD(&dono, 7, 21, QStringLiteral("010301:Ficha:Ana|"));
        const simQuadro form = c.pedido(102);
        QCOMPARE(numeroTag(form, 0), 7ull);
        QCOMPARE(numeroTag(form, 1), 21ull);
        QCOMPARE(textoTag(form, 2), QStringLiteral("010301:Ficha:Ana|"));

        // A vehicle without a layout: id 0; an answer short of a value is no answer.
        c.cliente.principal->getLayoutTMCDAtual(&dono, 999999);
        QVERIFY(atual.wait(kEspera));
        QCOMPARE(atual.first().at(1).toUInt(), 0u);
        // Two values where the client needs more: the answer must be dropped whole, not reported
        // with the id 5 it does contain.
        c.sim.roteiroResponder(103, [](const simQuadro&) { return simcodec::construtor().u32(5).texto("X").bytes(); });
        c.cliente.principal->getLayoutTMCDAtual(&dono, 1);
        // Two, because the vehicle without a layout already sent one 103. Waiting for the second
        // makes the 300 ms of silence start after the service has the request.
        QVERIFY(c.esperarPedidos(103, 2));
        QVERIFY(!atual.wait(300));
    }

    // ---- the window, in the main window against the simulator

    void init()
    {
        // Qt Test calls init() before each test function and each data row, so every window test
        // starts with a fresh window, simulator and settings, and the text tests do not pay for
        // them.
        if (QByteArray(QTest::currentTestFunction()).startsWith("janela"))
            m_j = std::make_unique<janelaSim>(configSim());
    }

    void cleanup()
    {
        // The boxes are printed before the reset below, which destroys the window and the
        // presenter that recorded them.
        if (m_j && QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // On a fleet of several slices the TMCD vehicles come between turns, as the store lists them
    // (by id); until then the chooser and the embark buttons are off. A window closed while its
    // read is under way is left alone.
    void janelaVeiculosEmFatias()
    {
        QVERIFY(m_j->entrar());
        cliConf* conf = m_j->conf.get();
        // One transaction around the 1500 inserts, so they are committed together and not one by
        // one.
        conf->openSqliteTransaction();
        for (uint32_t id = 1; id <= 1500; ++id) {
            // 7919 shares no factor with 1500, so the plates are all different and out of step
            // with the ids: id 1 gets T0419, id 2 T0838 and id 4 T0176. A list sorted by plate
            // would thus not pass for one sorted by id.
            const QString placa = QStringLiteral("T%1").arg((id * 7919) % 1500, 4, 10, QLatin1Char('0'));
            conf->insVeiculo(dadosVeiculo(300000 + id, 1, placa, QString(), QString(), QString(), 0, 0,
                                          uint8_t(id % 3 ? 0 : 238), uint8_t(id % 5 ? 0 : 238), 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                                          QString(), QString(), QString(), QString(), QString(), 3, 0,
                                          uint8_t(id % 7 ? 41 : 24), 0, 0, QString(), 0, 0));
        }
        conf->commitSqliteTransaction();
        // Each expected entry is written as "text=data". The first one has no vehicle behind it,
        // so nothing follows its "=".
        QStringList esperadas{QStringLiteral("Selecione...=")};
        for (const QStringList& v : conf->getVeiculosTMCD())
            esperadas << v.value(2) + QLatin1Char('=') + v.value(0);
        // Makes sure the list is long enough to be worth slicing; with a handful of vehicles the
        // comparison below would prove little.
        QVERIFY(esperadas.size() > 400);
        delete new frmCadLayoutMacro(nullptr, conf);  // its read dropped mid-way
        auto* f = m_j->janela->findChild<frmCadLayoutMacro*>();
        f->show();
        auto* combo = filho<QComboBox>(f, "cboVeiculos");
        // Checked before anything turns the event loop: the vehicles are read between turns, so at
        // this point the chooser can hold only its first entry.
        QCOMPARE(combo->count(), 1);
        for (const char* w : {"cboVeiculos", "btnEmbarcar", "btnDesembarcar"})
            QVERIFY2(!filho<QWidget>(f, w)->isEnabled(), w);
        QTRY_VERIFY(combo->isEnabled());
        QStringList lidas;
        for (int i = 0; i < combo->count(); ++i)
            lidas << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        QCOMPARE(lidas, esperadas);
        QVERIFY(filho<QPushButton>(f, "btnEmbarcar")->isEnabled() && filho<QPushButton>(f, "btnDesembarcar")->isEnabled());
        f->reject();
    }

    // A refused list gives the window back at once; a list that never comes, after the
    // wait's bound, with a message.
    void janelaRecusaOuSilencio_data()
    {
        QTest::addColumn<bool>("recusa");
        QTest::newRow("refused") << true;
        QTest::newRow("never answered") << false;
    }
    void janelaRecusaOuSilencio()
    {
        QFETCH(bool, recusa);
        // 99 is the code of the list request, the one this window sends when it is shown.
        verificarListaRecusadaOuPerdida<frmCadLayoutMacro>(*m_j, 99, recusa);
    }

    // Loading until the list comes (a slow answer keeps it so); a layout shows exactly its own
    // macros; a new one starts from the defaults; blank names and repeated macro names are
    // refused; a save sends the packed text and the list comes back with it.
    void janelaListaESalvar()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacro*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "lstwLayoutMacro");
        // Set before show(), which is what sends the request; set later, the answer could already
        // be on its way.
        m_j->sim->roteiroAtrasar(99, 600);
        f->show();
        QVERIFY(f->isVisible() && carregando(f));
        // The request reached the service, its answer not yet: still waiting.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 99; }));
        QVERIFY(carregando(f));
        QTRY_VERIFY(carregada(f));
        QCOMPARE(itens(lista), (QStringList{"teste: Entregas", "admin: Coletas", "teste: Viagem longa"}));
        auto* combo = filho<QComboBox>(f, "cboVeiculos");
        QCOMPARE(combo->itemText(0), QStringLiteral("Selecione..."));
        QVERIFY(combo->count() > 1);
        // The macro buttons stay off until a layout is chosen and its details have come.
        QVERIFY(!filho<QTabWidget>(f, "tabMacros")->isEnabled());

        lista->setCurrentRow(2);
        QTRY_VERIFY(filho<QTabWidget>(f, "tabMacros")->isEnabled());
        QCOMPARE(botao(f, 1, 1)->text(), QStringLiteral("Partida"));
        QCOMPARE(botao(f, 1, 2)->text(), QStringLiteral("M2"));  // no default where the layout has none
        QCOMPARE(botao(f, 9, 4)->text(), QStringLiteral("Socorro"));
        QCOMPARE(f->findChildren<QLineEdit*>().first()->text(), QStringLiteral("Viagem longa"));

        filho<QPushButton>(f, "btnAdicionar")->click();
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("*novo"));
        // The earlier layout has no F1 M2 and has "Socorro" at F9 M4. The new one shows the
        // default in the first and the bare place name in the second, so nothing of the earlier
        // layout is carried over.
        QCOMPARE(botao(f, 1, 2)->text(), QStringLiteral("Fim de viagem"));
        QCOMPARE(botao(f, 9, 4)->text(), QStringLiteral("M4"));
        QLineEdit* nome = f->findChildren<QLineEdit*>().first();
        QCOMPARE(nome->text(), QStringLiteral("novo"));

        // Emptied here so that the later check for the absence of a 97 speaks of this part of the
        // test only.
        m_j->sim->limparRecebidos();
        nome->setText(QStringLiteral("   "));
        filho<QPushButton>(f, "btnSalvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Nome inválido!"));
        nome->setText(QStringLiteral("Rota  sul "));
        // Text and macro are set together, by hand, as both belong to the same place: the text is
        // what the button shows and the macro is what gets saved.
        botao(f, 2, 1)->setText(QStringLiteral("Km"));
        botao(f, 2, 1)->macro = macroTMCD::codificar(2, 1, QStringLiteral("Km"), QStringLiteral("[NNN]"));
        // Differs from "Km" in case and in outer blanks, yet counts as the same name, and the
        // message shows it as "KM".
        botao(f, 3, 4)->setText(QStringLiteral(" km "));
        botao(f, 3, 4)->macro = macroTMCD::codificar(3, 4, QStringLiteral(" km "), QStringLiteral("[NN]"));
        filho<QPushButton>(f, "btnSalvar")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Macro com nome repetido: \"KM\"."));
        QVERIFY(!m_j->pedidos().contains(97));

        // The place's editor: the second "km" renamed; F1 M1 removed.
        quandoModal<frmMacro>([](frmMacro* e) {
            // Prepared before the click, because the click opens a modal editor and does not
            // return until that editor is closed.
            filho<QLineEdit>(e, "ledtNome")->setText(QStringLiteral("Hodometro"));
            filho<QPushButton>(e, "btnOk")->click();
        });
        // The right button opens the editor just as the left one does further down.
        QTest::mouseClick(botao(f, 3, 4), Qt::RightButton);
        QCOMPARE(botao(f, 3, 4)->text(), QStringLiteral("Hodometro"));
        QCOMPARE(botao(f, 3, 4)->macro, QStringLiteral("030401:Hodometro:|[0000N021]"));
        quandoModal<frmMacro>([](frmMacro* e) { filho<QPushButton>(e, "btnRemover")->click(); });
        QTest::mouseClick(botao(f, 1, 1), Qt::LeftButton);
        // A removal gives the place its bare name back, not the default macro that a new layout
        // had there.
        QCOMPARE(botao(f, 1, 1)->text(), QStringLiteral("M1"));
        QVERIFY(botao(f, 1, 1)->macro.isEmpty());

        filho<QPushButton>(f, "btnSalvar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 97; }));
        const simQuadro salvo = m_j->sim->recebidos().last();
        QCOMPARE(numeroTag(salvo, 0), 0ull);
        // Typed as "Rota  sul ": the run of blanks becomes one and the blank at the end goes.
        QCOMPARE(textoTag(salvo, 1), QStringLiteral("Rota sul"));
        // Macros go in the order of their places. F1 M1 was removed and is simply absent, the
        // three other defaults of F1 are sent as any macro would be, and the empty places leave no
        // trace.
        QCOMPARE(textoTag(salvo, 2),
                 QStringLiteral("{ { 010201:Fim de viagem:Fim de viagem|[0000C000] } { 010301:Pernoite:Pernoite|[0000C000] } "
                                "{ 010401:Reinicio de viagem:Reinicio de viagem|[0000C000] } { 020101:Km:|[0000N031] } "
                                "{ 030401:Hodometro:|[0000N021] } }"));
        QTRY_COMPARE(itens(lista).last(), QStringLiteral("teste: Rota sul"));
        QCOMPARE(itens(lista).size(), 4);

        // Reloaded, the removed default stays out.
        lista->setCurrentRow(3);
        // The details are asked for again when the row is chosen, so this needs a wait; the two
        // checks after it then look at the same answer.
        QTRY_COMPARE(botao(f, 3, 4)->text(), QStringLiteral("Hodometro"));
        QCOMPARE(botao(f, 1, 1)->text(), QStringLiteral("M1"));
        QCOMPARE(botao(f, 1, 2)->text(), QStringLiteral("Fim de viagem"));
    }

    // A delete leaves the list at once; embarking needs a layout and a vehicle, removing a
    // vehicle; a refused embark reaches the dock and changes nothing here.
    void janelaExcluirEmbarcar()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacro*>();
        auto* lista = filho<QListWidget>(f, "lstwLayoutMacro");
        auto* combo = filho<QComboBox>(f, "cboVeiculos");
        f->show();
        QTRY_VERIFY(carregada(f));
        m_j->caixas->caixas.clear();
        // With neither a layout nor a vehicle chosen, each button gives its own message and no
        // question is asked.
        filho<QPushButton>(f, "btnEmbarcar")->click();
        filho<QPushButton>(f, "btnDesembarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), (QStringList{"Você deve selecionar um layout e um veículo para embarcar!",
                                                           "Você deve selecionar um veículo para desembarcar!"}));

        lista->setCurrentRow(0);
        QTRY_VERIFY(filho<QTabWidget>(f, "tabMacros")->isEnabled());  // the details reset the selector
        // Index 0 is "Selecione...", so 1 is the first real vehicle.
        combo->setCurrentIndex(1);
        const uint32_t veioid = combo->currentData().toUInt();
        simLayoutsTMCD* servico = m_j->sim->modulo<simLayoutsTMCD>();
        // Cleared first, so that the 21 found later can only come from this embark.
        servico->embarcados.remove(veioid);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnEmbarcar")->click();
        // Only the question is shown. The recorder has no answer queued here and the embark still
        // goes ahead, so its default is to accept.
        QCOMPARE(textos(m_j->caixas->caixas),
                 QStringList{"Tem certeza que deseja embarcar \"teste: Entregas\" no veículo " + combo->currentText() + "?"});
        QCOMPARE(m_j->caixas->caixas.first().botoes, (QStringList{"&Sim", "&Não"}));
        QTRY_COMPARE(servico->embarcados.value(veioid), 21u);
        // The service has it before the client has its answer: until then the window is under its
        // sign and Desembarcar is off.
        QTRY_VERIFY(filho<QPushButton>(f, "btnDesembarcar")->isEnabled());

        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnDesembarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas),
                 QStringList{"Tem certeza que deseja desembarcar a macro do veículo " + combo->currentText() + "?"});
        QTRY_VERIFY(!servico->embarcados.contains(veioid));

        // "*novo" embarks the id 0, which the service refuses.
        QSignalSpy recusa(m_j->janela->findChild<comandos*>(), &comandos::comandoRecusado);
        QTRY_VERIFY(filho<QPushButton>(f, "btnAdicionar")->isEnabled());  // once the unembark is answered
        filho<QPushButton>(f, "btnAdicionar")->click();
        // The vehicle is chosen again after adding, since changing the layout resets the selector.
        combo->setCurrentIndex(1);
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QVERIFY(recusa.wait(kEspera));
        QCOMPARE(recusa.first().at(0).toUInt(), 101u);
        QCOMPARE(itens(lista).last(), QStringLiteral("*novo"));

        lista->setCurrentRow(1);
        QTRY_VERIFY(!escolhaCarregando(f));  // nothing of a layout is deleted while it loads
        // One queued answer serves one question: the first delete is refused by it, and the second
        // falls back to the default and goes ahead.
        m_j->caixas->respostas << QMessageBox::No;
        filho<QPushButton>(f, "btnExcluir")->click();
        QCOMPARE(itens(lista).size(), 4);
        // The answer is held back so that the time between request and answer can be looked at;
        // otherwise the row might be gone before the check.
        m_j->sim->roteiroSilenciar(98);
        filho<QPushButton>(f, "btnExcluir")->click();
        QCOMPARE(textos(m_j->caixas->caixas).last(), QStringLiteral("Tem certeza que deseja excluir este layout?"));
        simQuadro excluido;
        // The comma keeps the matching frame and then yields true. The frame is needed below, to
        // be answered by hand.
        QVERIFY(m_j->sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == 98 && (excluido = q, true); }));
        QCOMPARE(numeroTag(excluido, 0), 22ull);
        QCOMPARE(itens(lista).size(), 4);  // the row leaves on the service's word only
        m_j->sim->roteiroLimpar(98);
        // The script is removed first, then the simulator's own handling answers the frame kept
        // above, as if it had just come in.
        m_j->sim->responderEmbutido(excluido);
        QTRY_COMPARE(itens(lista), (QStringList{"teste: Entregas", "teste: Viagem longa", "*novo"}));
    }

    // Without the window right nothing is asked; reopened, the earlier list is gone at once.
    void janelaDireitoEReabrir()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacro*>();
        auto* lista = filho<QListWidget>(f, "lstwLayoutMacro");
        f->show();
        QTRY_COMPARE(lista->count(), 3);
        f->close();
        // Silenced before reopening, so that an empty list can only mean the window dropped the
        // earlier rows, not that a new answer replaced them.
        m_j->sim->roteiroSilenciar(99);
        m_j->sim->limparRecebidos();
        f->show();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 99; }));
        QCOMPARE(lista->count(), 0);
        QVERIFY(carregando(f));
        // Ending the session also closes the window while its list is still awaited.
        f->esvaziarSessao();
        QVERIFY(!f->isVisible());

        m_j->sim->limparRecebidos();
        // The cast comes before the "~" so that the mask has 64 bits: one bit is cleared and the
        // others keep their value.
        m_j->conf->perm_visualizacao &= ~uint64_t(0x200);
        m_j->caixas->caixas.clear();
        f->show();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Permissão negada!"});
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Restrição"));
        QVERIFY(!f->isVisible());
        // That something was not sent can only be judged once the traffic has settled; checked at
        // once, a late request would be missed.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(!m_j->pedidos().contains(99));
    }

    // The grid's "layout on board": none gives the pop-up; a layout lists its macros, the chosen
    // one is filled in and sent, and the list comes back until it is closed.
    void janelaLayoutEmbarcado()
    {
        QVERIFY(m_j->entrar());
        const QList<QStringList> tmcd = m_j->conf->getVeiculosTMCD();
        QVERIFY(tmcd.size() >= 2);
        // Two different vehicles: `com` will carry a layout and `sem` will not. Column 0 of each
        // row is the id, and column 2 is the name shown in titles and messages.
        const uint32_t com = tmcd.at(0).value(0).toUInt(), sem = tmcd.at(1).value(0).toUInt();
        simLayoutsTMCD* servico = m_j->sim->modulo<simLayoutsTMCD>();
        servico->embarcados.insert(com, 21);
        servico->embarcados.remove(sem);
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();

        m_j->caixas->caixas.clear();
        // Emits the grid's own signal, so the path from the main window to the service and back is
        // covered without a menu.
        emit grade->getLayoutTMCDAtual(grade, sem);
        QTRY_COMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Layout TMCD"));
        QVERIFY(m_j->caixas->caixas.first().texto.contains(
            QStringLiteral("Nenhum layout TMCD embarcado no veículo %1.").arg(tmcd.at(1).value(2))));

        QStringList linhas;
        QString titulo;
        bool fechado = false;
        // Each step sets up the wait for the next dialog after its own click, and the list is
        // expected twice: once to choose and once more after the form is sent, to be closed. The
        // names captured by reference live until the wait on `fechado` ends.
        quandoModal<dialogoLayoutEmbarcado>([&](dialogoLayoutEmbarcado* d) {
            titulo = d->windowTitle();
            auto* l = filho<QListWidget>(d, "lstLinhas");
            linhas = itens(l);
            // Row 2 is "F1M3: Ficha", the macro with a text and a date to fill in.
            l->setCurrentRow(2);
            filho<QPushButton>(d, "btnAceitar")->click();
            quandoModal<frmEnviarFormularioTMCD>([&](frmEnviarFormularioTMCD* form) {
                form->findChild<QLineEdit*>()->setText(QStringLiteral("Ana"));
                form->findChild<QDateEdit*>()->setDate(QDate(2026, 12, 25));
                filho<QPushButton>(form, "btnEnviar")->click();
                quandoModal<dialogoLayoutEmbarcado>([&](dialogoLayoutEmbarcado* de) {
                    filho<QPushButton>(de, "btnFechar")->click();
                    fechado = true;
                });
            });
        });
        emit grade->getLayoutTMCDAtual(grade, com);
        QTRY_VERIFY(fechado);
        QCOMPARE(titulo, tmcd.at(0).value(2) + QStringLiteral(" - Entregas"));
        // The lines follow the order of the places, with those that hold no macro left out.
        QCOMPARE(linhas, (QStringList{"F1M1: Inicio de viagem", "F1M2: Fim de viagem", "F1M3: Ficha", "F2M3: Abastecimento"}));
        QTRY_COMPARE(servico->formularios.size(), 1);
        QCOMPARE(servico->formularios.first().veiculo, com);
        QCOMPARE(servico->formularios.first().layout, 21u);
        // The same message the form gives when used alone, now seen as it reached the service,
        // with the vehicle and the layout beside it.
        QCOMPARE(servico->formularios.first().texto, QStringLiteral("010301:Ficha:Ana|25/12/26|"));
    }

private:
    // Finds a place's button by its object name: F3 M4 is "btnMacroF3M4". The numbers start at 1,
    // as in the macro text.
    static sButtonMacro* botao(QObject* f, int numeroF, int numeroM)
    {
        return filho<sButtonMacro>(f, QStringLiteral("btnMacroF%1M%2").arg(numeroF).arg(numeroM));
    }

    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 120;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    // Empty outside the window tests, which is why cleanup() checks it before use.
    std::unique_ptr<janelaSim> m_j;
};

QTEST_MAIN(TestLayoutMacroTMCD)
#include "test_layoutmacrotmcd.moc"
