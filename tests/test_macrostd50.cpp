// TD50 macros and keypad layouts: the macro text, the store's copies, the requests that send
// them from the store, the answers, the windows and the on-board display, against the
// simulator.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "limitecurto.h"
#include "modal.h"
#include "platform/apresentadoradiado.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/pedidoregistro.h"
#include "ui/common/veucarregamento.h"
#include "ocioso.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "consultasteste.h"
#include "baseteste.h"
#include "carregamento.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "dispatch/comandos.h"
#include "ui/main/limitesemjanela.h"
#include "janelasim.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simjornada.h"
#include "simmacrostd50.h"
#include "simmotoristas.h"
#include "simservidor.h"
#include "store/dados.h"
#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"
#include "store/dadosveiculo.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/macros/frmcadlayoutmacrotd50.h"
#include "ui/macros/frmcadmacrotd50.h"
#include "ui/macros/frmenviarformulariotd50.h"
#include "ui/macros/frmlayoutembarcado.h"
#include "ui/macros/frmmacrotd50.h"
#include "ui/macros/frmtextolivretd50.h"
#include "ui/macros/textomacrotd50.h"
#include "ui/main/frmmain.h"

namespace {

// The rows of an array element, each as its values joined by "|" (numbers in decimal).
QStringList linhasArray(const simQuadro& q, int tag, const QString& tipos)
{
    // A tag missing from the frame gives index -1, and value() then hands over a default element
    // instead of reading out of range.
    QList<QList<simcodec::elemento>> linhas;
    QStringList r;
    // A value that is not a readable array comes back as one marked row, so the comparison in the
    // calling test fails with that text in its output.
    if (!simcodec::lerValorArray(q.elementos.value(q.tags.indexOf(uint8_t(tag))), &linhas))
        return {QStringLiteral("<inválido>")};
    for (const auto& l : qAsConst(linhas)) {
        // Only the letter 's' in `tipos` changes anything: that column is read as Latin-1 text.
        // The other letters, and columns past the end of `tipos`, are read as numbers. With "HuHu"
        // the four columns are numbers; with "UsuUHuUu" only the second is text.
        QStringList v;
        for (int i = 0; i < l.size(); ++i)
            v << (i < tipos.size() && tipos.at(i) == QLatin1Char('s') ? simcodec::latin1(l.at(i).valor)
                                                      : QString::number(simcodec::numero(l.at(i).valor)));
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

// Flattens a layout's buttons so that one string comparison covers nine values: layout id, macro
// id, name, position, macro opened, shortcut, type, default next and send flag. A row such as
// "3|9|B|0|4|0|0|0|0" is button B of macro 9 at position 0, opening macro 4.
QStringList menus(const dadosLayoutTd50& l)
{
    QStringList r;
    for (const dadosLayoutTd50Menu& m : l.getMenus())
        r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(m.getLttmlttdoid()).arg(m.getLttmmttdoid()).arg(m.getLttmnome()).arg(m.getLttmpos())
                 .arg(m.getLttmmttdoidprox()).arg(m.getAtalho()).arg(m.getTipo()).arg(m.getProx_default())
                 .arg(m.getEnviar());
    return r;
}

// Runs `f` on the modal dialog as soon as its loop starts; `f` must end it or it is rejected.
void noModal(std::function<void(QDialog*)> f)
{
    // The zero timer fires when an event loop next runs, which is the dialog's own loop if the
    // caller opens it straight after. So this is called before the click that opens the dialog,
    // with nothing in between that handles events; otherwise the timer finds no modal window and
    // stops the program.
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("no modal dialog");
        // The dialog's exec() cannot return while this callback is still on the stack, so `d` can
        // still be asked whether it is visible after `f` has accepted or rejected it.
        f(d);
        if (d->isVisible())
            d->reject();
    });
}

QString campos(const QList<textoMacroTd50::campo>& l)
{
    // One group for each field record: type, function, column and the mandatory mark, in the order
    // the tables of textoDaMacro_data() use.
    QStringList r;
    for (const textoMacroTd50::campo& c : l)
        r << QStringLiteral("(%1,%2,%3,%4)").arg(c.tipo).arg(c.funcao).arg(c.coluna).arg(c.obrigatorio);
    return r.join(QLatin1Char(' '));
}

}  // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around each one
// and around each data row. The first tests work on a store or a bare connection and leave the
// window made by init() alone; the later ones log in through `m_j` and drive the real windows.
class TestMacrosTd50 : public QObject
{
    Q_OBJECT

private slots:
    // A settings folder of this program's own: parallel test programs must not share the server port.
    void initTestCase() { ambienteTeste::preparar(); }
    // One macro with its fields by field id, the initial macro, one layout with the buttons
    // that open a macro, one button, and the removal of a macro's menu.
    void leiturasDaBase()
    {
        baseTeste b;
        // A macro that is not stored reads back with id 0, not as an error.
        QCOMPARE(b->getMacroTd50(7).getMttdoid(), 0u);
        b->insMacroTd50Campo(7, 34, 5, 0, 1);  // fields of a macro not stored stay out of sight
        QVERIFY(b->getMacroTd50(7).getCampos().isEmpty());
        b->insMacroTd50(7, "M", "c", "[CCCCC]", 2, 0, 0);
        b->insMacroTd50Campo(7, 33, 6, 9, 0);
        QList<dadosMacroTd50Campo> campos = b->getMacroTd50(7).getCampos();
        // The field stored before its macro existed was kept and now shows with it: type 34 first,
        // then type 33 at column 9.
        QCOMPARE(campos.size(), 2);
        QCOMPARE(campos.at(0).getDttdtipo(), uint16_t(34));
        QCOMPARE(campos.at(1).getDttdcoluna(), uint16_t(9));
        QCOMPARE(b->getMacroTd50Inicial().getMttdoid(), 0u);  // flag 2 is not initial
        // Only the value 1 in the fifth argument marks the initial macro; macro 7 carries 2 there
        // and was passed over.
        b->insMacroTd50(8, "N", "", "", 1, 0, 0);
        QCOMPARE(b->getMacroTd50Inicial().getMttdnome(), QStringLiteral("N"));

        b->insLayoutTd50(3, "L", 0);
        // The arguments after the layout id are macro, name, position, macro opened, shortcut,
        // type, default next and send flag. Rows go in as macro 9, 2 and 0, to check both the
        // order of the read and what it leaves out.
        b->insLayoutTd50Menu(3, 9, "B", 0, 4, 0, 0, 0, 0);
        b->insLayoutTd50Menu(3, 2, "A", 255, 0, 7, 2, 0, 1);
        b->insLayoutTd50Menu(3, 0, "Z", 1, 0, 0, 0, 0, 0);
        b->insLayoutTd50(4, "O", 0);
        b->insLayoutTd50Menu(4, 1, "outro", 0, 2, 0, 0, 0, 0);
        // Macro 2 comes before macro 9 although it was stored later, the row whose macro id is 0
        // is not listed, and layout 4's button stays out.
        QCOMPARE(menus(b->getLayoutTd50(3)), (QStringList{"3|2|A|255|0|7|2|0|1", "3|9|B|0|4|0|0|0|0"}));
        QCOMPARE(menus(b->getLayoutTd50(5)), QStringList());
        // Button B of macro 9 is at position 0, so asking for position 1 finds nothing. The result
        // is a default menu, recognised by its layout id 0, and its type is 2, not 0.
        dadosLayoutTd50Menu nenhum = b->getLayoutTd50Menu(3, 9, 1);
        QCOMPARE(nenhum.getTipo(), uint8_t(2));
        QCOMPARE(nenhum.getLttmlttdoid(), 0u);
        // The type is kept in eight bits once read: 258 - 256 = 2. The value is written with plain
        // SQL because the store's own call takes a narrower type or may cut it before it is
        // stored.
        baseTeste::executar(QStringLiteral("update layout_macro_td50 set tipo = 258 where lttmmttdoid = 2"));
        QCOMPARE(b->getLayoutTd50Menu(3, 2, 255).getTipo(), uint8_t(2));

        // The target's own menu goes; with its parent given, the parent's key too.
        b->insLayoutTd50Menu(3, 4, "C", 1, 5, 0, 0, 0, 0);
        // With no parent given, only the rows of macro 4 itself go. Button B, which opens macro 4,
        // must still be there.
        QVERIFY(b->remLayoutTd50MacroMenu(3, 4, 0, 0));
        QCOMPARE(b->getLayoutTd50Menu(3, 9, 0).getLttmnome(), QStringLiteral("B"));
        // Here the parent is macro 9 with its key at position 0, so besides macro 2's own row
        // button B goes too and layout 3 has nothing left to list. Layout 4 must not be touched.
        QVERIFY(b->remLayoutTd50MacroMenu(3, 2, 0, 9));
        QCOMPARE(menus(b->getLayoutTd50(3)), QStringList());
        QCOMPARE(menus(b->getLayoutTd50(4)).size(), 1);
        b->remLayoutTd50Menus(4);
        QCOMPARE(menus(b->getLayoutTd50(4)), QStringList());

        QString nome = QStringLiteral("antes");
        // A vehicle macro name that is not recorded returns false and leaves the caller's string
        // as it was, so a default put there beforehand survives.
        QVERIFY(!b->getMacroTd50Atual(77, nome));
        QCOMPARE(nome, QStringLiteral("antes"));
        b->insMacroTd50Atual(77, "REF");
        // Recording a second name under the same id replaces the first.
        b->insMacroTd50Atual(77, "PAR");
        QVERIFY(b->getMacroTd50Atual(77, nome));
        QCOMPARE(nome, QStringLiteral("PAR"));
        QVERIFY(b->getErro().isEmpty());
    }

    // The detail answers replace what the store holds for the ticket's macro or layout.
    void detalhesPeloTicket()
    {
        conexaoSim c;
        cliConf& conf = c.cliente.conf;
        conf.insLayoutTd50(21, "Operação", 0);
        // The planted button belongs to a macro the simulator's layout does not have, so finding
        // it after the answer would mean the answer was added to the old rows instead of replacing
        // them.
        conf.insLayoutTd50Menu(21, 99, "velho", 0, 98, 0, 0, 0, 0);
        QObject dono;
        // The spy has to exist before the request is sent, since it counts only signals emitted
        // after its creation.
        QSignalSpy layout(c.cliente.cmds, &comandos::getDetalheLayoutTd50Ok);
        c.cliente.principal->getDetalheLayoutTd50(&dono, 21);
        QTRY_COMPARE(layout.count(), 1);
        const QStringList guardados = menus(conf.getLayoutTd50(21));
        QVERIFY(!guardados.join(',').contains(QStringLiteral("velho")));
        QVERIFY(guardados.contains(QStringLiteral("21|21|Principal|255|21|0|1|0|0")));
        QVERIFY(guardados.contains(QStringLiteral("21|21|REF|0|23|0|0|0|0")));

        // An answer without arrays leaves the layout without buttons and still tells.
        c.sim.roteiroResponder(139, [](const simQuadro&) { return QByteArray(1, '\0'); });
        c.cliente.principal->getDetalheLayoutTd50(&dono, 21);
        QTRY_COMPARE(layout.count(), 2);
        QCOMPARE(menus(conf.getLayoutTd50(21)), QStringList());

        conf.insMacroTd50(23, "Refeição", "", "", 0, 0, 0);
        // One field is stored beforehand and the simulator answers with two. Reading two
        // afterwards, not three, shows that the old one was dropped.
        conf.insMacroTd50Campo(23, 1, 1, 1, 1);
        QSignalSpy campos(c.cliente.cmds, &comandos::getDetalheMacroTd50Ok);
        c.cliente.principal->getDetalheMacroTd50(&dono, 23);
        QTRY_COMPARE(campos.count(), 1);
        const QList<dadosMacroTd50Campo> lidos = conf.getMacroTd50(23).getCampos();
        QCOMPARE(lidos.size(), 2);
        // The last field's column and function are checked as well, so an answer whose columns
        // were read in the wrong order would not pass on the count alone.
        QCOMPARE(lidos.at(1).getDttdcoluna(), uint16_t(12));
        QCOMPARE(lidos.at(1).getDttdfuncao(), uint8_t(2));
    }

    // Saves send what the store holds: a macro's fields as rows, a layout's menu with its
    // main entry first.
    void salvamentosDaBase()
    {
        conexaoSim c;
        cliConf& conf = c.cliente.conf;
        QObject dono;
        // Id 0 stands for a macro the service has not numbered yet. The third argument is the
        // blank content and the fourth the template with its marks; tag 3 of the request must
        // carry the template.
        conf.insMacroTd50(0, "Sim ou nao", "( ) SIM ( ) NAO", "[r] SIM [r] NAO", 0, 0, 0);
        conf.insMacroTd50Campo(0, 39, 1, 1, 0);
        conf.insMacroTd50Campo(0, 39, 2, 9, 0);
        QSignalSpy salvo(c.cliente.cmds, &comandos::insMacroTd50Ok);
        c.cliente.principal->insMacroTd50(&dono, 0);
        simQuadro q = c.pedido(132);
        QCOMPARE(textoTag(q, 3), QStringLiteral("[r] SIM [r] NAO"));
        QCOMPARE(linhasArray(q, 4, "HuHu"), (QStringList{"39|1|1|0", "39|2|9|0"}));
        QTRY_COMPARE(salvo.count(), 1);
        // The answer brings the number given to the new macro, which must be a fresh one above 28
        // and not the 0 it was sent with.
        QVERIFY(salvo.first().at(1).toUInt() > 28);

        conf.insMacroTd50(40, "FIM", "FIM", "FIM", 0, 0, 0);
        c.cliente.principal->insMacroTd50(&dono, 40);
        // The earlier save used the same code 132, so the id in tag 0 is what tells this request
        // from that one.
        QVERIFY(c.sim.esperarQuadro([&](const simQuadro& x) { return x.codigo == 132 && numeroTag(x, 0) == 40; }));
        QCOMPARE(c.sim.recebidos().last().tags.size(), 4);  // no fields: no array

        // Main entry rule: none, first, elsewhere; without an initial macro it opens macro 0.
        struct caso {
            QList<dadosLayoutTd50Menu> guardados;
            QStringList enviados;
        };
        const dadosLayoutTd50Menu principal(9, 5, "Principal", 255, 5, 0, 1, 0, 0);
        const dadosLayoutTd50Menu tecla(9, 7, "F", 0, 8, 0, 0, 0, 0);
        // First case: nothing stored, so a main entry is made up with macro 0. Second: the stored
        // main entry is already first and goes as it is. Third: the main entry is second, so a
        // made-up one is sent in front, button X follows, and the stored entry of macro 6 is not
        // sent.
        const QList<caso> casos = {
            {{}, {"0|Principal|255|0|0|1|0|0"}},
            {{principal, tecla}, {"5|Principal|255|5|0|1|0|0", "7|F|0|8|0|0|0|0"}},
            {{dadosLayoutTd50Menu(9, 3, "X", 0, 4, 0, 0, 0, 0), dadosLayoutTd50Menu(9, 6, "Principal", 255, 6, 0, 1, 0, 0)},
             {"0|Principal|255|0|0|1|0|0", "3|X|0|4|0|0|0|0"}},
        };
        for (const caso& k : casos) {
            // The cases reuse layout 9, so the rows of the previous case have to go first or they
            // would be sent along.
            conf.limparLayoutTd50();
            conf.insLayoutTd50(9, "L1", 0);
            for (const dadosLayoutTd50Menu& m : k.guardados)
                conf.insLayoutTd50Menu(9, m.getLttmmttdoid(), m.getLttmnome(), m.getLttmpos(), m.getLttmmttdoidprox(),
                                       m.getAtalho(), m.getTipo(), m.getProx_default(), m.getEnviar());
            // The saves of this loop look alike on the wire, so the wait is for the number of
            // received frames to grow and not for a particular code, which an earlier case would
            // already satisfy.
            const int antes = c.sim.recebidos().size();
            c.cliente.principal->insLayoutTd50(&dono, 9);
            QVERIFY(c.sim.esperarQuadro([&](const simQuadro&) { return c.sim.recebidos().size() > antes; }));
            const simQuadro l = c.sim.recebidos().last();
            QCOMPARE(textoTag(l, 1), QStringLiteral("L1"));
            // The rows sent have eight values, not the nine of menus(), because the layout's id
            // travels in its own tag.
            QCOMPARE(linhasArray(l, 2, "UsuUHuUu"), k.enviados);
        }
        // With a macro marked initial, the made-up main entry belongs to it and opens it: both the
        // first and the fourth value become 5, where the first case above had 0.
        conf.insMacroTd50(5, "Inicial", "", "", 1, 0, 0);
        conf.limparLayoutTd50();
        conf.insLayoutTd50(0, "L1", 0);
        c.cliente.principal->insLayoutTd50(&dono, 0);
        // The layouts saved in the loop were also called "L1"; id 0 is what separates this request
        // from theirs, which carried 9.
        QVERIFY(c.sim.esperarQuadro([&](const simQuadro& x) { return x.codigo == 136 && textoTag(x, 1) == "L1" && numeroTag(x, 0) == 0; }));
        QCOMPARE(linhasArray(c.sim.recebidos().last(), 2, "UsuUHuUu"), QStringList{"5|Principal|255|5|0|1|0|0"});
    }

    // The layout on board: status row, buttons as rows of nine texts, the names of the macros
    // the keys open recorded; one macro of it; the lock.
    void layoutDoVeiculo()
    {
        conexaoSim c;
        cliConf& conf = c.cliente.conf;
        QObject dono;
        QSignalSpy atual(c.cliente.cmds, &comandos::getLayoutAtualMacroTd50Ok);
        c.cliente.principal->getLayoutAtualTd50(&dono, 1234);
        QTRY_COMPARE(atual.count(), 1);
        QList<QVariant> a = atual.first();
        QCOMPARE(a.at(1).toUInt(), 1234u);
        QCOMPARE(a.at(2).toString(), QStringLiteral("Operação"));
        // The ninth text is the caption for the list: the key, the button's text and the macro's
        // name. The eight before it are the menu's values as decimal text.
        const auto linhas = a.at(3).value<QList<QStringList>>();
        QVERIFY(linhas.contains(QStringList{"21", "REF", "0", "23", "0", "0", "0", "0", "F0 REF - Refeição"}));
        QCOMPARE(a.at(4).value<char>(), 'E');
        QString nome;
        // Reading the layout on board also records, by macro id, the text of the key that opens
        // each macro. Key PAR opens macro 25, so 25 gives "PAR" here without a further request.
        QVERIFY(conf.getMacroTd50Atual(25, nome));
        QCOMPARE(nome, QStringLiteral("PAR"));

        // Nothing on board: the status row alone.
        c.sim.modulo<simMacrosTd50>()->aBordo.insert(1234, simMacrosTd50::bordo{0, 'N', QString()});
        c.cliente.principal->getLayoutAtualTd50(&dono, 1234);
        QTRY_COMPARE(atual.count(), 2);
        QVERIFY(atual.last().at(3).value<QList<QStringList>>().isEmpty());
        QCOMPARE(atual.last().at(2).toString(), QString());

        QSignalSpy macro(c.cliente.cmds, &comandos::getMacroTd50AtualOk);
        c.cliente.principal->getMacroTd50Atual(&dono, 21, 1234);
        QTRY_COMPARE(macro.count(), 1);
        // The macro travels inside the signal, so the test reads its template from there and not
        // from the store.
        const dadosMacroTd50 m = macro.first().at(0).value<dadosMacroTd50>();
        QCOMPARE(m.getMttdmacro(), QStringLiteral("PLACA [CCCCCCC]\nKM [NNNNNN]"));
        // The request has to name the vehicle in its second tag, because the macro asked for is
        // the one on board there.
        QCOMPARE(numeroTag(c.pedido(165), 1), 1234ull);

        // An answer without a row opens no form: an unexpected answer.
        c.sim.roteiroResponder(165, [](const simQuadro&) { return simcodec::respostaArrays({}); });
        // The spy is made only now, so an event from the earlier requests cannot satisfy the wait
        // below.
        QSignalSpy inesperada(c.cliente.principal, &tcpClient::novoEvento);
        c.cliente.principal->getMacroTd50Atual(&dono, 21, 1234);
        QTRY_VERIFY(!inesperada.isEmpty());
        // Still the one signal of the first answer: the empty one was turned away before any
        // listener for macros heard of it.
        QCOMPARE(macro.count(), 1);

        QSignalSpy trava(c.cliente.cmds, &comandos::blockLayoutTd50Ok);
        c.cliente.principal->blockLayoutTD50(&dono, 23, 1);
        QTRY_COMPARE(trava.count(), 1);
        // The lock is checked in the simulator's own data, so the request must have carried both
        // the right layout and the value 1.
        QCOMPARE(c.sim.modulo<simMacrosTd50>()->layouts.value(23).travado, uint8_t(1));
    }
    // The template's content and field records (a logout macro ends with its logout record).
    void textoDaMacro_data()
    {
        // Each row gives a template, whether it is a logout macro, the text left after the marks
        // are blanked, and the field records as (type,function,column,mandatory). Columns count
        // from 0 over the blanked content, not over the template.
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("logout");
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<QString>("campos");
        // The brackets disappear from the content and the five marks become five blanks. The
        // function holds the length, 5, and capital letters make the field mandatory.
        QTest::newRow("texto") << "[CCCCC]" << false << "     " << "(34,5,0,1)";
        // A check mark keeps its brackets in the content, so the recorded column is the blank
        // between them: "AB[" takes 0 to 2, and the mark is at 3.
        QTest::newRow("checagem") << "AB[e]CD" << false << "AB[ ]CD" << "(38,0,3,0)";
        // Selection marks turn into round brackets. The blanks to be marked are at columns 1 and 9
        // of "( ) SIM ( ) NAO", and the function numbers the options 1 and 2.
        QTest::newRow("selecao") << "[r] SIM [r] NAO" << false << "( ) SIM ( ) NAO" << "(39,1,1,0) (39,2,9,0)";
        // The line break counts as one character: "KM " takes 0 to 2, the six digits 3 to 8 and
        // the break 9, so the date on the second line starts at column 10. The small letters make
        // the first field optional, the capitals make the date mandatory.
        QTest::newRow("duas linhas") << "KM [nnnnnn]\n[DD/DD/DD]" << false << "KM       \n        "
                                     << "(33,6,3,0) (36,0,10,1)";
        // The logout record sits one past the end of the content: "FIM" has 3 characters, and the
        // column is 3 + 1 = 4.
        QTest::newRow("logout") << "FIM" << true << "FIM" << "(257,0,4,1)";
        // A decimal packs both lengths into the function: places before the comma times 8 plus
        // places after it, so 3 * 8 + 2 = 26. The comma takes one blank in the content, hence six
        // blanks for "FFF,FF".
        QTest::newRow("decimal") << "[FFF,FF]" << false << "      " << "(41,26,0,1)";
        // By the same sum 1 * 8 + 1 = 9. This packing is also why the limits are 31 places before
        // the comma and 7 after: 31 * 8 + 7 = 255, the most a byte holds.
        QTest::newRow("decimal curto") << "[f,f]" << false << "   " << "(41,9,0,0)";
        // Brackets around letters that form no known mark still leave blanks of the same width,
        // but give no field record.
        QTest::newRow("sem tipo") << "[abc]" << false << "   " << "";
        // The two fields touch once the brackets are gone: the login takes columns 0 to 5, so the
        // password starts at 6, and the content is eleven blanks.
        QTest::newRow("login e senha") << "[LLLLLL][sssss]" << false << "           " << "(256,6,0,1) (32,5,6,0)";
    }
    void textoDaMacro()
    {
        QFETCH(QString, modelo);
        QFETCH(bool, logout);
        QFETCH(QString, conteudo);
        QFETCH(QString, campos);
        QCOMPARE(textoMacroTd50::conteudo(modelo), conteudo);
        // The leading "::" is needed: the fetched column has the same name as the helper and would
        // hide it.
        QCOMPARE(::campos(textoMacroTd50::tratarMacro(modelo, logout)), campos);
    }

    // The first failing check names what is wrong; a valid macro passes.
    void validacao_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("erro");
        // One character over the 40 allowed in a line.
        const QString linha41(41, QLatin1Char('A'));
        QTest::newRow("valida") << "PLACA [CCCCCCC]" << "AB" << "";
        QTest::newRow("sem titulo") << "X" << "" << "A macro não pode ficar sem título!";
        QTest::newRow("em branco") << "  \n " << "AB" << "A macro não pode ficar em branco!";
        // 24 line breaks make 25 lines, one over the limit.
        QTest::newRow("25 linhas") << QString(24, QLatin1Char('\n')) + "A" << "AB" << "Número máximo de linhas igual a: 24";
        // The two short lines in front show that the message counts lines from 1.
        QTest::newRow("coluna") << "A\nB\n" + linha41 << "AB" << "A linha 3 excede o número de colunas. Máximo de: 40";
        // The blank at the end of the expected message belongs to the text and is compared with
        // it.
        QTest::newRow("sem colchete") << "[cc" << "AB" << "Campo mal formado na linha 1. Faltando caracter ']' ";
        QTest::newRow("checagem") << "[ee]" << "AB" << "Campo checagem mal formado na linha 1.";
        QTest::newRow("selecao") << "X\n[rr]" << "AB" << "Campo seleção mal formado na linha 2.";
        QTest::newRow("sem virgula") << "[f]" << "AB" << "Campo decimal deve ter vírgula.";
        QTest::newRow("decimal x") << "[f,x]" << "AB" << "Campo decimal inválido.";
        // 32 places before the comma, one more than the five bits of the packed length can hold.
        QTest::newRow("decimal longo") << "[" + QString(32, QLatin1Char('F')) + ",F]" << "AB"
                                       << "Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.";
        // A title made only of blanks gets a message of its own, different from the one for an
        // empty title.
        QTest::newRow("nome em branco") << "X" << "   " << "Nome inválido!";
        // Each line is exactly 40 columns and there are 24 of them, so only the size check can
        // fail. The brackets are not counted: 24 * 38 = 912 characters plus 23 breaks is 935, and
        // 3 more give the 938 of the message.
        QTest::newRow("tamanho") << QVector<QString>(24, "[" + QString(38, QLatin1Char('c')) + "]").toList().join('\n') << "AB"
                                 << "O tamanho máximo da macro deve ser de 900 caracteres. Esta macro está com 938 caracteres.";
    }
    void validacao()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, nome);
        QFETCH(QString, erro);
        QCOMPARE(textoMacroTd50::verificarMacro(modelo, nome), erro);
        // The same 3 on top of the field's own length: 10 + 3 = 13, with a title of two
        // characters. It does not depend on the data row and is simply repeated with each one.
        QCOMPARE(textoMacroTd50::medidaTamanho(QStringLiteral("[CCCCCCCCCC]"), QStringLiteral("AB")), 13);
    }

    // The fill-in form reads every field as "[" letter "," three digits "]".
    void marcadoresDoFormulario()
    {
        // The number of marks becomes the three digits: five marks give 005, two give 002.
        QCOMPARE(textoMacroTd50::normalizarMarcadores("PLACA [CCCCC] [CC]"), QStringLiteral("PLACA [C,005] [C,002]"));
        // The comma counts in a decimal's length, so "F,F" gives 003 and "FFF,FF" gives 006. The
        // time mark passes unchanged, and the date shrinks to one letter with 000.
        QCOMPARE(textoMacroTd50::normalizarMarcadores("[F,F][FFF,FF][hh:hh][DD/DD/DD]"),
                 QStringLiteral("[F,003][F,006][hh:hh][D,000]"));
        // The ending that marks a logout macro is cut off, so the form does not take it for a
        // field.
        QCOMPARE(textoMacroTd50::normalizarMarcadores("ABC[especial]L"), QStringLiteral("ABC"));
        // Selection and check marks have no length and carry 000; the case of the letter is kept,
        // since it tells a mandatory field from an optional one.
        QCOMPARE(textoMacroTd50::normalizarMarcadores("[r] A [LLLLLL] [sssss] [e]"),
                 QStringLiteral("[r,000] A [L,006] [s,005] [e,000]"));
    }

    // A fleet of more than a slice: answers that come while it is read during the opening do
    // not start the read over, the chooser gets the same vehicles; closed mid-read, the read
    // stops and nothing comes.
    void veiculosDaAbertura()
    {
        sessaoTeste s;
        s.conf.setPermVisualizacao(~0ull);
        const uint8_t modelos[] = {1, 8, 13, 22, 15, 0};
        s.conf.openSqliteTransaction();
        // 7919 is prime and shares no factor with 1800, so each vehicle gets a different number
        // and the plates do not follow the ids: 1 gives T0719, 2 gives T1438, 3 gives T0357. A
        // list in id order could therefore not pass for one in plate order. The models go round in
        // turn, so 1200 of the 1800 vehicles belong in the chooser.
        for (uint32_t id = 1; id <= 1800; ++id)
            s.conf.insVeiculo(registrosTeste::veiculo(
                id, QStringLiteral("T%1").arg((id * 7919) % 1800, 4, 10, QLatin1Char('0')), modelos[id % 6]));
        s.conf.commitSqliteTransaction();
        // The expected list is built from the store's own vehicle order, with the models 15 and 0
        // left out.
        QStringList esperadas{QStringLiteral("Selecione...")};
        for (const dadosVeiculo& v : s.conf.getVeiculos())
            if (QList<int>{1, 8, 13, 22}.contains(v.getVeiEquipModelo()))
                esperadas << v.getVeiplaca() + QLatin1Char('=') + QString::number(v.getVeioid());
        frmCadLayoutMacroTd50 j(nullptr, &s.conf);
        auto* veiculos = filho<QComboBox>(&j, "cmbVeiculos");
        const auto entradas = [&] {
            // The first entry is a prompt and has no vehicle id, so it is compared by its text
            // alone.
            QStringList r{veiculos->itemText(0)};
            for (int i = 1; i < veiculos->count(); ++i)
                r << veiculos->itemText(i) + QLatin1Char('=') + QString::number(veiculos->itemData(i).toUInt());
            return r;
        };
        auto* leitor = veiculos->findChild<leitorFrota*>();
        QVERIFY(leitor);
        j.show();
        // Still reading just after show() returns means that the fleet did not fit in the first
        // slice, which the rest of the test depends on.
        QVERIFY(leitor->lendo());
        QSignalSpy recomecos(leitor, &leitorFrota::avancou);
        // The answer's slot is called directly, so the test decides that it arrives in the middle
        // of the read. No event is handled between this call and the count below.
        j.getLayoutTd50Ok(s.conf.novoComando(133, QVariant(), &j));
        QCOMPARE(recomecos.count(), 0);  // a start reads its first slice within the call
        // The chooser stays disabled until its last slice is in, so being enabled is the sign that
        // the list is whole.
        QTRY_VERIFY(veiculos->isEnabled());
        QCOMPARE(entradas(), esperadas);

        j.close();
        // Showing the window again starts a new read, which the close that follows must cut short.
        j.show();
        QVERIFY(leitor->lendo());
        j.close();
        QVERIFY(!leitor->lendo());
        // A second reader goes over the same fleet to its end. By the time it is done a first
        // reader that had not really stopped would have added its slices too, so the single entry
        // left in the chooser proves the stop.
        leitorFrota outro(nullptr, &s.conf);
        QSignalSpy outroPronto(&outro, &leitorFrota::pronto);
        outro.ler();
        QTRY_COMPARE(outroPronto.count(), 1);
        QCOMPARE(veiculos->count(), 1);
    }

    // ---- the windows, in the main window against the simulator

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        // The recorded boxes go with the window, so on a failure they have to be printed before
        // the reset below.
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // The list (macros of a sequence left out), a macro added in the editor, a logout macro,
    // the field limit, a delete; nothing of an earlier answer before this one.
    void listaDeMacros()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadMacroTd50*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "lstwLista");
        // A row left over on purpose: show() must clear it at once, before the new list arrives.
        lista->addItem(QStringLiteral("de outro login"));
        m_j->sim->limparRecebidos();
        f->show();
        // No event has been handled since show(), so an empty list here is the window's own doing
        // and not the answer's.
        QCOMPARE(lista->count(), 0);
        QVERIFY(!filho<QPushButton>(f, "btnEditar")->isEnabled());
        QTRY_COMPARE(itens(lista), (QStringList{"Início de jornada", "Fim de jornada", "Refeição", "Fim de refeição", "Parada"}));
        QVERIFY(filho<QPushButton>(f, "btnEditar")->isEnabled());

        // The script is queued first because the click below does not return until the editor is
        // closed.
        noModal([](QDialog* d) {
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Sim ou nao"));
            filho<QTextEdit>(d, "tedtMacroEntrada")->setPlainText(QStringLiteral("[r] SIM [r] NAO"));
            filho<QPushButton>(d, "btnOk")->click();
        });
        filho<QPushButton>(f, "btnAdicionar")->click();
        // The new macro waits in the store under id 0. Its content was worked out from the
        // template typed in the editor, with round brackets in place of the selection marks.
        const dadosMacroTd50 salva = m_j->conf->getMacroTd50(0);
        QCOMPARE(salva.getMttdconteudo(), QStringLiteral("( ) SIM ( ) NAO"));
        QCOMPARE(salva.getCampos().size(), 2);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 132; }));
        QTRY_VERIFY(itens(lista).contains(QStringLiteral("Sim ou nao")));

        // A logout macro as the service keeps it; then the 30-field limit keeps the editor open.
        noModal([this](QDialog* d) {
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Sair"));
            filho<QTextEdit>(d, "tedtMacroEntrada")->setPlainText(QStringLiteral("FIM"));
            filho<QCheckBox>(d, "chkLogout")->setChecked(true);
            filho<QPushButton>(d, "btnOk")->click();
        });
        filho<QPushButton>(f, "btnAdicionar")->click();
        // The logout box is stored as an ending on the template, and its field record sits at
        // column 4, one past the three characters of "FIM".
        QCOMPARE(m_j->conf->getMacroTd50(0).getMttdmacro(), QStringLiteral("FIM[especial]L"));
        QCOMPARE(m_j->conf->getMacroTd50(0).getCampos().first().getDttdcoluna(), uint16_t(4));

        m_j->caixas->caixas.clear();
        bool aberto = false;
        noModal([&aberto](QDialog* d) {
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Muitos"));
            // 11 + 11 + 9 makes 31 fields, one over the limit. Spread over three lines, the widest
            // has 33 columns, so neither the width nor the line count gets in the way.
            const QString linha = QString(QStringLiteral("[e]")).repeated(11);
            filho<QTextEdit>(d, "tedtMacroEntrada")->setPlainText(linha + '\n' + linha + '\n' + QStringLiteral("[e]").repeated(9));
            filho<QPushButton>(d, "btnOk")->click();
            // Visibility is noted inside the script, because noModal() rejects whatever dialog is
            // still up right after it.
            aberto = d->isVisible();
        });
        const int antes = lista->count();
        filho<QPushButton>(f, "btnAdicionar")->click();
        QVERIFY(aberto);
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Limite de 30 campos excedido!"});
        QCOMPARE(lista->count(), antes);  // the cancelled "*novo" is gone

        // A delete asks first; the answer takes the row out. The window is the operator's once
        // what it sent before is answered.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // The row is looked up only after the wait, since answers still on their way could rebuild
        // the list and move the choice.
        lista->setCurrentRow(itens(lista).indexOf(QStringLiteral("Parada")));
        filho<QPushButton>(f, "btnExcluir")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 133; }));
        QTRY_VERIFY(!itens(lista).contains(QStringLiteral("Parada")));

        f->limpar();
        QCOMPARE(lista->count(), 0);
        // Without the permission the window must refuse to load: one box, and no request sent to
        // the service.
        m_j->conf->setPermVisualizacao(0);
        m_j->caixas->caixas.clear();
        m_j->sim->limparRecebidos();
        f->show();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Permissão negada!"});
        QVERIFY(m_j->pedidos().isEmpty());
    }

    // Editar on a stored macro: the editor runs once the read of the answer that brought it is
    // over. While it is up its own box shows over it (a real box, closed by its OK) and nothing
    // is saved, and the connection's next answer is taken.
    void editorForaDaLeitura()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadMacroTd50*>();
        QVERIFY(f);
        auto* lista = filho<QListWidget>(f, "lstwLista");
        f->show();
        QTRY_VERIFY(itens(lista).contains(QStringLiteral("Início de jornada")));
        lista->setCurrentRow(itens(lista).indexOf(QStringLiteral("Início de jornada")));
        QSignalSpy listas(m_j->janela->findChild<comandos*>(), &comandos::getMacroTd50Ok);
        // The recorder shows real message boxes from here on, so a nested loop runs as it would
        // for an operator. It is switched back once the editor is done.
        m_j->caixas->deVerdade = true;
        bool aberto = false, caixaSobreOEditor = false, respondida = false;
        QString caixa;
        // The requests are copied while the box is up, to prove that no save had gone out before
        // the operator answered it.
        QList<int> antesDaCaixa;
        ::noModal<frmMacroTd50>([&](frmMacroTd50* e) {
            aberto = true;
            auto* entrada = filho<QTextEdit>(e, "tedtMacroEntrada");
            // The added line has an opening bracket without its closing one, which the check made
            // on OK refuses with a box.
            entrada->setPlainText(entrada->toPlainText() + QStringLiteral("\nX [cc"));
            m_j->sim->limparRecebidos();
            QTimer olhar;
            // The click on OK does not return while the box is open, so a timer running inside the
            // box's loop has to find it and close it. The null test on the text keeps the first
            // box's readings from being overwritten.
            QObject::connect(&olhar, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && caixa.isNull()) {
                        caixa = b->text();
                        caixaSobreOEditor = e->isVisible();
                        antesDaCaixa = m_j->pedidos();
                        clicarOk(b);
                    }
            });
            olhar.start(5);
            filho<QPushButton>(e, "btnOk")->click();
            olhar.stop();
            if (e->isVisible()) {
                const int antes = listas.count();
                // With the editor still up, a new list is requested. Its answer can be handled
                // only if the read that led to the editor has already ended; otherwise this wait
                // runs out.
                emit f->getMacroTd50(f);
                respondida = QTest::qWaitFor([&] { return listas.count() > antes; }, kEspera);
            }
            e->reject();
        });
        filho<QPushButton>(f, "btnEditar")->click();
        // The editor opens later than the click, after the answer with the macro, so the test has
        // to wait for the script to have run.
        QTRY_VERIFY(aberto);
        m_j->caixas->deVerdade = false;
        QVERIFY2(caixaSobreOEditor, qPrintable(caixa));
        QVERIFY(!caixa.isEmpty());
        QVERIFY(!antesDaCaixa.contains(132));
        QVERIFY(respondida);
        // The list of requests was cleared inside the script, so this covers the time from the
        // first OK to the editor's rejection.
        QVERIFY(!m_j->pedidos().contains(132));
    }

    // Editar asks for the macro of the click under the list's sign: the list and its actions
    // off, a second click sends nothing, and the answer opens one editor on that macro though
    // another is chosen by then. Closed before its answer, the window gets no editor; past the
    // bound its box says to try again and a late answer opens nothing.
    void editarNoPedido()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadMacroTd50*>();
        auto* lista = filho<QListWidget>(f, "lstwLista");
        f->show();
        QTRY_VERIFY(carregada(f) && itens(lista).contains(QStringLiteral("Refeição")));
        QSignalSpy detalhes(m_j->janela->findChild<comandos*>(), &comandos::getDetalheMacroTd50Ok);
        // Chooses a macro and clicks Editar while the simulator holds back answer 135, then
        // returns the request so that soltar() can answer it later. If no request arrives, the
        // returned frame keeps its default code.
        const auto pedirRetido = [&](const QString& macro) {
            m_j->sim->roteiroSilenciar(135);
            m_j->sim->limparRecebidos();
            lista->setCurrentRow(itens(lista).indexOf(macro));
            filho<QPushButton>(f, "btnEditar")->click();
            simQuadro q;
            // The comma expression copies the matching frame out of the search and then counts as
            // true, so the wait ends with `q` filled in.
            m_j->sim->esperarQuadro([&](const simQuadro& r) { return r.codigo == 135 && (q = r, true); });
            return q;
        };
        // Answers a held request with the simulator's normal reply. It waits for the signal and
        // also for the deferred dialogs to be worked off, so a check that nothing opened does not
        // run too early.
        const auto soltar = [&](const simQuadro& q) {
            const int antes = detalhes.count();
            m_j->sim->roteiroLimpar(135);
            m_j->sim->responderEmbutido(q);
            return QTest::qWaitFor([&] { return detalhes.count() > antes && apresentadorAdiado::esperando() == 0; }, kEspera);
        };
        // The waiting state as a whole: the sign is shown, and the list and its three buttons are
        // off. A missing part makes it false, so its negation alone does not prove that all of
        // them are back.
        const auto sobOSinal = [&] {
            auto* veu = f->findChild<veuCarregamento*>(QStringLiteral("veuEspera"));
            return veu && veu->isVisible() && !lista->isEnabled() && !filho<QPushButton>(f, "btnEditar")->isEnabled()
                && !filho<QPushButton>(f, "btnExcluir")->isEnabled() && !filho<QPushButton>(f, "btnAdicionar")->isEnabled();
        };

        simQuadro q = pedirRetido(QStringLiteral("Início de jornada"));
        QVERIFY(q.codigo == 135);
        QVERIFY(sobOSinal());
        lista->setCurrentRow(itens(lista).indexOf(QStringLiteral("Refeição")));
        m_j->sim->limparRecebidos();
        // A disabled button ignores click(), so the slot is called by name to show that the
        // handler itself turns away a second request.
        QVERIFY(QMetaObject::invokeMethod(f, "on_btnEditar_clicked"));
        // The wait is short because it is expected to run out: no second request may come in that
        // time.
        QVERIFY(!m_j->sim->esperarQuadro([](const simQuadro& r) { return r.codigo == 135; }, 200));
        int editores = 0;
        QString nome;
        ::noModal<frmMacroTd50>([&](frmMacroTd50* e) {
            ++editores;
            nome = filho<QLineEdit>(e, "ledtNome")->text();
            e->reject();
        });
        QVERIFY(soltar(q));
        QTRY_COMPARE(editores, 1);
        // The editor holds the macro of the first click, although Refeição was chosen while the
        // answer was held.
        QCOMPARE(nome, QStringLiteral("Início de jornada"));
        QVERIFY(!sobOSinal() && filho<QPushButton>(f, "btnEditar")->isEnabled());

        // Closed while it waits: the answer opens nothing, says nothing.
        m_j->caixas->caixas.clear();
        q = pedirRetido(QStringLiteral("Refeição"));
        f->close();
        QVERIFY(soltar(q));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!f->isVisible());
        QVERIFY(m_j->caixas->caixas.isEmpty());

        // Past the bound: its box; the late answer opens nothing.
        f->show();
        QTRY_VERIFY(carregada(f) && itens(lista).contains(QStringLiteral("Refeição")));
        q = pedirRetido(QStringLiteral("Refeição"));
        // The wait belongs to the request object tied to this window, so its bound can be changed
        // without touching other windows.
        esperaResposta* espera = pedidoRegistro::de(f, m_j->conf.get())->espera();
        QVERIFY(espera->ativa());
        {
            // A bound of 40 ms stands in for the normal one so that the test need not sit through
            // it; the object lives only in this block.
            const limiteCurto<esperaResposta> curto(espera, 40, esperaResposta::kLimiteMs);
            QTRY_VERIFY(!espera->ativa());
        }
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{esperaResposta::textoEsgotado(1)});
        QVERIFY(!sobOSinal());
        QVERIFY(soltar(q));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The editor keeps to the admitted characters and 40 columns, inserts field tokens, loads
    // a logout macro, and the logout box asks before it marks the macro.
    void editorDeMacro()
    {
        QVERIFY(m_j->entrar());
        // The ending of the template is split off while loading: it ticks the logout box and does
        // not appear in the text.
        frmMacroTd50 e(m_j->janela.get(), m_j->conf.get(), 0, QStringLiteral("Fim"), QStringLiteral("FIM[especial]L"));
        auto* entrada = filho<QTextEdit>(&e, "tedtMacroEntrada");
        QVERIFY(filho<QCheckBox>(&e, "chkLogout")->isChecked());
        QCOMPARE(entrada->toPlainText(), QStringLiteral("FIM"));
        // "@" and "Ç" are not admitted and drop out, which leaves 2 + 40 = 42 characters. The line
        // is broken at 40, so two of the x's move to the next one.
        entrada->setPlainText(QStringLiteral("AB@Ç") + QString(40, QLatin1Char('x')));
        QCOMPARE(entrada->toPlainText(), QStringLiteral("AB") + QString(38, QLatin1Char('x')) + "\nxx");
        entrada->clear();
        // With the mandatory box ticked, the date button inserts the token in capitals.
        filho<QCheckBox>(&e, "chkObrigatorio")->setChecked(true);
        filho<QPushButton>(&e, "btnData")->click();
        QCOMPARE(entrada->toPlainText(), QStringLiteral("[DD/DD/DD]"));
        QVERIFY(!filho<QPushButton>(&e, "btnOculto")->isVisible());
        entrada->setPlainText(QStringLiteral("[cccccccccc]"));
        QVERIFY(filho<QTextEdit>(&e, "tedtMacroFinal")->toHtml().contains(QStringLiteral("cccccccccc")));

        auto* logout = filho<QCheckBox>(&e, "chkLogout");
        // setChecked() does not emit clicked(), whereas click() does, so the question is tested
        // only by the clicks below.
        logout->setChecked(false);
        // The queued No answers the first question and leaves the box clear. The second click gets
        // the recorder's default reply, and only then is the macro marked.
        m_j->caixas->respostas << QMessageBox::No;
        logout->click();
        QVERIFY(!logout->isChecked());
        logout->click();  // "&Sim"
        QVERIFY(logout->isChecked());
        QCOMPARE(entrada->toPlainText(), QStringLiteral("[cccccccccc]\n"));
    }

    // Layouts listed and shown on the keypad, walked with Ir and BACK; a screen's own shortcut
    // stays, another's is refused; a new layout saved; a lock asked and sent.
    void editorDeLayout()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        QVERIFY(f);
        auto* layouts = filho<QListWidget>(f, "lstwLayoutMacroTd50");
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f, kEspera));
        const QSize aberta = f->size();
        QTRY_COMPARE(itens(layouts), (QStringList{"Operação", "Jornada", "Rota"}));
        auto* f0 = filho<QPushButton>(f, "btnF0");
        QTRY_COMPARE(f0->text(), QStringLiteral("REF"));
        // The layout shown keeps the window's size: a change would paint it all again.
        QVERIFY(!filho<QLabel>(f, "lblNomeMacroAtual")->text().isEmpty());
        // Pending layout requests are carried out now; without that the size could still change
        // after the comparison and the check would prove nothing.
        QCoreApplication::sendPostedEvents();
        f->layout()->activate();
        QCOMPARE(f->size(), aberta);
        QCOMPARE(filho<QPushButton>(f, "btnF1")->text(), QStringLiteral("PAR"));
        // The roots are the macros from which a walk through the keypad can start; the other
        // macros are reached through keys.
        QCOMPARE(itens(filho<QListWidget>(f, "lstwRaizes")), (QStringList{"Principal", "Encerrar"}));
        QVERIFY(filho<QPushButton>(f, "btnIr0")->isEnabled());
        QVERIFY(!filho<QPushButton>(f, "btnF7")->isEnabled());

        // Ir follows what key F0 opens, so the screen becomes that of Refeição and the same key
        // now shows that screen's own button.
        filho<QPushButton>(f, "btnIr0")->click();
        QCOMPARE(filho<QLabel>(f, "lblNomeMacroAtual")->text(), QStringLiteral("Refeição"));
        QCOMPARE(f0->text(), QStringLiteral("FIM"));
        QVERIFY(filho<QPushButton>(f, "btnBack")->isEnabled());
        auto* atalho = filho<QLineEdit>(f, "ledtAtalho");
        QCOMPARE(atalho->text(), QStringLiteral("3"));
        m_j->caixas->caixas.clear();
        // Setting the text from code does not emit this signal, so the test emits it as if the
        // operator had left the field.
        emit atalho->editingFinished();
        QVERIFY(m_j->caixas->caixas.isEmpty());
        // Shortcut 5 already belongs to another screen of the layout. It is refused with a box,
        // and the field is emptied instead of getting the old value back.
        atalho->setText(QStringLiteral("5"));
        emit atalho->editingFinished();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Atalho existente neste layout."});
        QVERIFY(atalho->text().isEmpty());
        filho<QPushButton>(f, "btnBack")->click();
        QCOMPARE(f0->text(), QStringLiteral("REF"));

        // A key given a macro on a new layout, then the layout saved with its main entry.
        filho<QPushButton>(f, "btnAdicionar")->click();
        QCOMPARE(layouts->currentItem()->text(), QStringLiteral("*novo"));
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("novo"));
        // The dialog for a key is used through its only parts that matter here, the macro list and
        // the button's text, and must be scripted before the click on F2 that opens it.
        noModal([](QDialog* d) {
            auto* l = d->findChild<QListWidget*>();
            l->setCurrentItem(l->findItems(QStringLiteral("Parada"), Qt::MatchExactly).value(0));
            d->findChild<QLineEdit*>()->setText(QStringLiteral("PAR"));
            d->accept();
        });
        filho<QPushButton>(f, "btnF2")->click();
        QCOMPARE(filho<QPushButton>(f, "btnF2")->text(), QStringLiteral("PAR"));
        filho<QLineEdit>(f, "ledtNome")->setText(QStringLiteral("L1"));
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnSalvar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 136; }));
        simQuadro salvo;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 136)
                salvo = q;
        QCOMPARE(textoTag(salvo, 1), QStringLiteral("L1"));
        // Three rows come out of one key: the main entry of macro 21, the key at position 2 that
        // opens macro 25, and a row for macro 25 itself at position 255, which opens nothing and
        // has the send flag set.
        QCOMPARE(linhasArray(salvo, 2, "UsuUHuUu"),
                 (QStringList{"21|Principal|255|21|0|1|0|0", "21|PAR|2|25|0|0|0|0", "25||255|0|0|0|0|1"}));
        // The three layouts of the service plus the new one; the "*novo" row must not remain
        // beside it.
        QTRY_COMPARE(layouts->count(), 4);
        // The saved layout stays chosen, its keys read back from the service.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(!escolhaCarregando(f));
        QCOMPARE(layouts->currentItem()->text(), QStringLiteral("L1"));
        QCOMPARE(filho<QPushButton>(f, "btnF2")->text(), QStringLiteral("PAR"));

        // Locking asks with the layout's name; the answer redraws it locked.
        layouts->setCurrentRow(itens(layouts).indexOf(QStringLiteral("Rota")));
        QTRY_VERIFY(!escolhaCarregando(f));  // its keys in: it can be locked
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), QStringLiteral("Rota"));
        m_j->caixas->caixas.clear();
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnbloquearedicao")->click();
        // The question is the first box recorded after the clearing, and it names the layout so
        // that the operator sees which one will be closed to changes.
        QCOMPARE(m_j->caixas->caixas.value(0).texto,
                 QStringLiteral("Deseja BLOQUEAR o layout \"Rota\"?\nEsta ação IMPEDIRÁ qualquer alteração no layout"));
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 458; }));
        QCOMPARE(simcodec::numero(m_j->sim->recebidos().last().elementos.value(1)), 1ull);
        QTRY_COMPARE(filho<QPushButton>(f, "btnbloquearedicao")->text(), QStringLiteral("Desbloquear"));
        // A locked layout can no longer be edited or saved, but it can still be put on board a
        // vehicle.
        QVERIFY(!filho<QPushButton>(f, "btnF0")->isEnabled());
        QVERIFY(!filho<QPushButton>(f, "btnSalvar")->isEnabled());
        QVERIFY(filho<QPushButton>(f, "btnEmbarcar")->isEnabled());
    }

    // "Conteúdo macro" shows a macro only once a layout's keys are in: not before the list
    // comes, not while another layout loads, not after that load ran out; the loaded one's
    // root shows its own.
    void conteudoSoDeLayoutCarregado()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        auto* layouts = filho<QListWidget>(f, "lstwLayoutMacroTd50");
        auto* conteudo = filho<QTextEdit>(f, "txtMacroFinal");
        // The silence is set before the window is shown, because showing it sends the request for
        // the list.
        m_j->sim->roteiroSilenciar(138);
        f->show();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 138; }));
        QCOMPARE(conteudo->toPlainText(), QString());
        m_j->sim->roteiroLimpar(138);
        simQuadro lista;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 138)
                lista = q;
        // The held request is given its normal answer, so the list arrives at a moment chosen by
        // the test.
        m_j->sim->responderEmbutido(lista);
        QTRY_COMPARE(itens(layouts), (QStringList{"Operação", "Jornada", "Rota"}));
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(!conteudo->toPlainText().isEmpty());

        // Now the keys of the second layout are held, which keeps the window between two layouts:
        // the first one's text must be gone, and nothing may take its place.
        m_j->sim->roteiroSilenciar(139);
        m_j->sim->limparRecebidos();
        layouts->setCurrentRow(1);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 139; }));
        QVERIFY(escolhaCarregando(f));
        QCOMPARE(conteudo->toPlainText(), QString());
        {
            // The opening's wait is cut to 300 ms within this block, so that the load runs out
            // while the test watches.
            const limiteCurto<esperaAbertura> curto(esperaAbertura::da(f), 300, -1);
            QTRY_VERIFY_WITH_TIMEOUT(!escolhaCarregando(f), kEspera);
        }
        QTRY_VERIFY(!m_j->caixas->caixas.isEmpty());
        QCOMPARE(conteudo->toPlainText(), QString());
        QCOMPARE(filho<QLabel>(f, "lblNomeMacroAtual")->text(), QString());
    }

    // A delete or a save confirmed on time, or late (after the box saying it was not
    // confirmed): the list shows the service's layouts, and the layout chosen afterwards is
    // loaded with its own keys, roots and "Conteúdo macro", alike in both. A delete chooses
    // the next layout, and deleting the last one leaves nothing of it shown; a save keeps the
    // saved one chosen.
    void depoisDaConfirmacao_data()
    {
        QTest::addColumn<QStringList>("servico");  // the layouts the service holds
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QStringList>("teclas");  // F0 to F6
        QTest::addColumn<QStringList>("raizes");
        const QStringList todos{"Operação", "Jornada", "Rota"};
        // A key with no button shows its own name, with "&" in front of the digit as Qt's mnemonic
        // sign. Jornada uses only F0, Rota only F2.
        const QStringList jornada{"REF", "F&1", "F&2", "F&3", "F&4", "F&5", "F&6"};
        const QStringList rota{"F&0", "F&1", "PAR", "F&3", "F&4", "F&5", "F&6"};
        const QStringList nenhuma{"F&0", "F&1", "F&2", "F&3", "F&4", "F&5", "F&6"};
        // Both rounds expect the same final state; only the moment of the confirmation and the
        // boxes shown differ. Three actions by two moments make six rows.
        for (bool tarde : {false, true}) {
            const QString quando = tarde ? QStringLiteral("tarde") : QStringLiteral("a tempo");
            QTest::newRow(qPrintable(QStringLiteral("exclusão %1").arg(quando)))
                << todos << "Operação" << "btnExcluir" << tarde << QStringList{"Jornada", "Rota"} << "Jornada"
                << jornada << QStringList{"Principal", "Chegada"};
            // The service holds a single layout, so after the delete there is no next one to
            // choose and the keys, roots and texts must all be empty.
            QTest::newRow(qPrintable(QStringLiteral("exclusão do último %1").arg(quando)))
                << QStringList{"Rota"} << "Rota" << "btnExcluir" << tarde << QStringList() << QString() << nenhuma
                << QStringList();
            QTest::newRow(qPrintable(QStringLiteral("salvamento %1").arg(quando)))
                << todos << "Rota" << "btnSalvar" << tarde << todos << "Rota" << rota << QStringList{"Principal"};
        }
    }

    void depoisDaConfirmacao()
    {
        QFETCH(QStringList, servico);
        QFETCH(QString, layout);
        QFETCH(QString, botao);
        QFETCH(bool, tarde);
        QFETCH(QStringList, linhas);
        QFETCH(QString, escolhida);
        QFETCH(QStringList, teclas);
        QFETCH(QStringList, raizes);
        QVERIFY(m_j->entrar());
        auto& guardados = m_j->sim->modulo<simMacrosTd50>()->layouts;
        // The simulator's layouts are cut down before the window asks for them. keys() returns a
        // list of its own, so removing entries inside the loop does not disturb it.
        for (const uint32_t id : guardados.keys())
            if (!servico.contains(guardados.value(id).nome))
                guardados.remove(id);
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        auto* layouts = filho<QListWidget>(f, "lstwLayoutMacroTd50");
        auto* conteudo = filho<QTextEdit>(f, "txtMacroFinal");
        auto* macro = filho<QLabel>(f, "lblNomeMacroAtual");
        f->show();
        QTRY_COMPARE(itens(layouts), servico);
        QTRY_VERIFY(!escolhaCarregando(f));
        const QRect linha = layouts->visualItemRect(layouts->findItems(layout, Qt::MatchExactly).value(0));
        // A real click on the row is used instead of setting the current row, so the choice takes
        // the operator's path.
        QTest::mouseClick(layouts->viewport(), Qt::LeftButton, {}, linha.center());
        QTRY_VERIFY(!escolhaCarregando(f));
        QCOMPARE(layouts->currentItem()->text(), layout);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(!conteudo->toPlainText().isEmpty());

        // 137 is the delete and 136 the save; the silence, the search and the later answer below
        // all use this one number.
        const uint16_t codigo = botao == QLatin1String("btnExcluir") ? 137 : 136;
        m_j->sim->roteiroSilenciar(codigo);
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        m_j->caixas->respostas << QMessageBox::Yes;
        filho<QPushButton>(f, botao)->click();
        QVERIFY(m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.codigo == codigo; }));
        // The request is kept because its answer is given by hand further down, on time or after
        // the wait has run out.
        simQuadro pedido;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == codigo)
                pedido = q;
        esperaPedido* e = esperaPedido::da(f);
        QVERIFY(e);
        // The waiting sign comes up a little after the request, so its presence is waited for and
        // not compared at once.
        QTRY_VERIFY(e->comSinal());
        m_j->caixas->caixas.clear();  // the delete's question
        if (tarde) {
            // Makes the wait run out while the request is still unanswered; the box must then say
            // that the action was not confirmed, not that it failed.
            QVERIFY(esgotarNaHora(e));
            QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{esperaResposta::textoNaoConfirmado(0)});
            // Given back as it was, the layout still listed and chosen, until the service's word.
            QCOMPARE(itens(layouts), servico);
            QCOMPARE(layouts->currentItem()->text(), layout);
            m_j->caixas->caixas.clear();
        }
        m_j->sim->roteiroLimpar(codigo);
        m_j->sim->responderEmbutido(pedido);
        // The answer, the list it reads again and the chosen layout's keys, all handled.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(!e->ativa());
        QVERIFY(!escolhaCarregando(f));
        QCOMPARE(itens(layouts), linhas);
        // After the last layout is deleted there is no current row, which is read as an empty name
        // to match the table.
        QCOMPARE(layouts->currentItem() ? layouts->currentItem()->text() : QString(), escolhida);
        QStringList f0a6;
        for (int i = 0; i < 7; ++i)
            f0a6 << filho<QPushButton>(f, QStringLiteral("btnF%1").arg(i))->text();
        QCOMPARE(f0a6, teclas);
        QCOMPARE(itens(filho<QListWidget>(f, "lstwRaizes")), raizes);
        // The layouts in the table start at macro 21, so its name and template must be on show.
        // With no layout left, a default macro supplies the empty texts to compare with.
        const dadosMacroTd50 principal = escolhida.isEmpty() ? dadosMacroTd50() : m_j->conf->getMacroTd50(21);
        QCOMPARE(macro->text(), principal.getMttdnome());
        QCOMPARE(conteudo->toPlainText(), principal.getMttdmacro());
        QCOMPARE(filho<QLineEdit>(f, "ledtNome")->text(), escolhida);
        // In the late case the earlier box was cleared, so what is left is only the notice that
        // the confirmation came after all.
        QCOMPARE(textos(m_j->caixas->caixas),
                 tarde ? QStringList{esperaResposta::textoConfirmadoTarde()} : QStringList());
    }

    // A save answered in step with a number the client cannot read: one box names the window
    // (no "unexpected answer" box besides), the list is read again (the service may have kept
    // the layout), and the message log says the answer could not be read.
    void salvarIlegivel()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        QVERIFY(f);
        auto* layouts = filho<QListWidget>(f, "lstwLayoutMacroTd50");
        f->show();
        QTRY_COMPARE(itens(layouts), (QStringList{"Operação", "Jornada", "Rota"}));
        // Rota is chosen and fully loaded first, so the requests seen after the clearing below
        // come from the save alone.
        layouts->setCurrentRow(itens(layouts).indexOf(QStringLiteral("Rota")));
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_j->caixas->caixas.clear();
        m_j->sim->limparRecebidos();
        // From here the simulator alters its answer to the save so that its number cannot be read,
        // though the answer still arrives in its turn.
        m_j->sim->roteiroAlargar(136, 9);
        filho<QPushButton>(f, "btnSalvar")->click();
        // The clearing above removed the opening's own list request, so this one is the list being
        // read again after the unreadable answer.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 138; }));
        QTRY_COMPARE(layouts->count(), 3);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QMetaObject::invokeMethod(m_j->janela.get(), "mostrarPopup");
        QStringList caixas;
        for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
            caixas << c.titulo + QLatin1Char('|') + c.texto;
        // Title and text are joined so that one comparison covers both, and a list of one proves
        // that no second box came up.
        QCOMPARE(caixas, QStringList{f->windowTitle() + QStringLiteral("|\"") + f->windowTitle()
                                     + QStringLiteral("\": ") + limiteSemJanela::motivoIlegivel(136, QStringLiteral("a resposta do servidor não pôde ser lida."))});
        m_j->janela->publicarMensagens();
        auto* log = qobject_cast<QTextBrowser*>(
            m_j->janela->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        QVERIFY(log);
        QVERIFY2(log->toPlainText().contains(QStringLiteral("Resposta do servidor que não pôde ser lida:")),
                 qPrintable(log->toPlainText()));
        // The other kind of log entry must be absent, or the same answer would be reported twice.
        QVERIFY(!log->toPlainText().contains(QStringLiteral("Resposta inesperada")));
    }

    // A vehicle whose display needs a driver gets no layout without one; the same layout on
    // the same vehicle twice is refused.
    void embarqueDeLayout()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        f->show();
        auto* layouts = filho<QListWidget>(f, "lstwLayoutMacroTd50");
        QTRY_COMPARE(layouts->count(), 3);
        // The vehicle combo fills in slices, and again when the layouts come: read it once whole.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        auto* veiculos = filho<QComboBox>(f, "cmbVeiculos");
        QVERIFY(veiculos->isEnabled());
        // -1 means not found. The loop starts at 1 to skip the prompt, and keeps the last vehicle
        // of each kind: with the accessory 224, which here goes with the demand for a driver, and
        // without it.
        int comMotorista = -1, semExigencia = -1;
        for (int i = 1; i < veiculos->count(); ++i) {
            const bool exige = m_j->conf->temAcessorioSerial(veiculos->itemData(i).toUInt(), 224);
            (exige ? comMotorista : semExigencia) = i;
        }
        QVERIFY(comMotorista > 0 && semExigencia > 0);
        veiculos->setCurrentIndex(comMotorista);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));  // the window's loads are over
        m_j->caixas->caixas.clear();
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnEmbarcar")->click();
        // The refusal is waited for, not compared at once, and the check after it makes sure that
        // no layout request 140 had gone out.
        QTRY_COMPARE_WITH_TIMEOUT(textos(m_j->caixas->caixas),
                                  QStringList{"Para Embarque de Layout de Macros é necessário embarcar motorista."}, kEspera);
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Atenção"));
        QVERIFY(!m_j->pedidos().contains(140));

        veiculos->setCurrentIndex(semExigencia);
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 140; }));
        const uint32_t veioid = veiculos->itemData(semExigencia).toUInt();
        // The layout is now pending on that vehicle in the simulator's data, which is the state
        // the second attempt runs into.
        QTRY_COMPARE(m_j->sim->modulo<simMacrosTd50>()->aBordo.value(veioid).status, 'P');
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));  // the embark's answer in
        m_j->caixas->caixas.clear();
        filho<QPushButton>(f, "btnEmbarcar")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"É preciso alterar o layout para embarcar neste veículo novamente!"});
    }

    // From the grid: no layout on board is a pop-up; otherwise the layout window, a key's
    // form checked and sent, and the layout window again until it is cancelled.
    void layoutABordo()
    {
        QVERIFY(m_j->entrar());
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        const dadosVeiculo v = m_j->conf->getVeiculos().first();
        // Layout 0 with status 'N' is the simulator's way of having nothing on board, as in the
        // test of the bare connection.
        m_j->sim->modulo<simMacrosTd50>()->aBordo.insert(v.getVeioid(), simMacrosTd50::bordo{0, 'N', QString()});
        m_j->caixas->caixas.clear();
        emit grade->getLayoutAtualTd50(grade, v.getVeioid());
        QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{"Nenhum layout TD50 embarcado no veículo " + v.getVeiplaca()});
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Layout TD50"));

        // Without the entry put in by hand the simulator answers with its normal layout for the
        // vehicle again.
        m_j->sim->modulo<simMacrosTd50>()->aBordo.remove(v.getVeioid());
        m_j->caixas->caixas.clear();
        m_j->sim->limparRecebidos();
        int rodadas = 0;
        QString status;
        QStringList entradas;
        // Plays the operator across several dialogs: it looks at the modal window on top, acts on
        // it, and sets its own timer again. It refers to variables of this test, so it must stop
        // before the test ends; the second layout window is where it does.
        std::function<void()> aoAbrir = [&] {
            auto* d = QApplication::activeModalWidget();
            if (auto* l = qobject_cast<frmLayoutEmbarcado*>(d)) {
                if (++rodadas == 1) {
                    status = filho<QLabel>(l, "lblStatusEmbarqueLayout")->text();
                    entradas = itens(filho<QListWidget>(l, "lstwMacros"));
                    auto* lista = filho<QListWidget>(l, "lstwMacros");
                    lista->setCurrentRow(entradas.indexOf(QStringLiteral("F1 PAR - Parada")));
                    filho<QPushButton>(l, "btnAbrir")->click();
                } else {
                    l->reject();
                    return;
                }
            } else if (auto* form = qobject_cast<frmEnviarFormularioTD50*>(d)) {
                // The first OK leaves the mandatory field empty on purpose. It brings the box
                // checked at the end, and the form stays open to be filled in.
                filho<QPushButton>(form, "btnOk")->click();  // PLACA is mandatory
                const QList<QLineEdit*> edicoes = form->findChildren<QLineEdit*>();
                edicoes.value(0)->setText(QStringLiteral("ABC1234"));
                filho<QComboBox>(form, "cmbResposta")->setCurrentIndex(1);
                filho<QPushButton>(form, "btnOk")->click();
            }
            QTimer::singleShot(20, aoAbrir);
        };
        QTimer::singleShot(0, aoAbrir);
        emit grade->getLayoutAtualTd50(grade, v.getVeioid());
        // Two rounds mean that the layout window came back after the form was sent.
        QTRY_COMPARE_WITH_TIMEOUT(rodadas, 2, kEspera);
        QCOMPARE(status, QStringLiteral("<font color='green'>Executado em 10/12/26 14:30</font>"));
        QCOMPARE(entradas.size(), 3);
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 143; }));
        simQuadro enviado;
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.codigo == 143)
                enviado = q;
        QCOMPARE(numeroTag(enviado, 0), quint64(v.getVeioid()));
        QCOMPARE(numeroTag(enviado, 2), quint64(0xFFFFFFFFu));
        // "^" ends each value, so this is one filled field followed by one left empty.
        QCOMPARE(textoTag(enviado, 3), QStringLiteral("ABC1234^^"));
        QCOMPARE(textos(m_j->caixas->caixas).value(0), QStringLiteral("O campo texto é obrigatório, por favor preencha-o."));
    }

    // The dialogs an answer opens run once that answer's read is over: the layout on board
    // (answer 142), a key's form (answer 165) and a stored macro's editor (answer 362). While
    // each is up, the connection's next answer is taken.
    void respostasComODialogoAberto()
    {
        QVERIFY(m_j->entrar());
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        auto* cadastro = m_j->janela->findChild<frmCadMacroTd50*>();
        const dadosVeiculo v = m_j->conf->getVeiculos().first();
        QSignalSpy listas(m_j->janela->findChild<comandos*>(), &comandos::getMacroTd50Ok);
        // Sends a list request and waits for its signal while a dialog is up. It returns false if
        // the answer is not handled in time, as would happen if the connection were still inside
        // the read that opened the dialog.
        const auto tomada = [&] {
            const int antes = listas.count();
            emit cadastro->getMacroTd50(cadastro);
            return QTest::qWaitFor([&] { return listas.count() > antes; }, kEspera);
        };
        QStringList tomadas;
        int rodadas = 0;
        std::function<void()> aoAbrir = [&] {
            auto* d = QApplication::activeModalWidget();
            if (auto* l = qobject_cast<frmLayoutEmbarcado*>(d)) {
                // The second layout window comes after the form is rejected. It ends the chain,
                // which is why no timer is set on this path.
                if (++rodadas > 1) {
                    l->reject();
                    return;
                }
                if (tomada())
                    tomadas << QStringLiteral("layout");
                auto* lista = filho<QListWidget>(l, "lstwMacros");
                lista->setCurrentRow(itens(lista).indexOf(QStringLiteral("F1 PAR - Parada")));
                filho<QPushButton>(l, "btnAbrir")->click();
            } else if (auto* form = qobject_cast<frmEnviarFormularioTD50*>(d)) {
                if (tomada())
                    tomadas << QStringLiteral("formulário");
                form->reject();
            } else if (auto* e = qobject_cast<frmMacroTd50*>(d)) {
                if (tomada())
                    tomadas << QStringLiteral("editor");
                e->reject();
                return;
            }
            // With no known dialog up, the function only sets its timer again, so it can be
            // started before the dialog exists.
            QTimer::singleShot(20, aoAbrir);
        };
        QTimer::singleShot(0, aoAbrir);
        emit grade->getLayoutAtualTd50(grade, v.getVeioid());
        QTRY_COMPARE_WITH_TIMEOUT(rodadas, 2, kEspera);

        cadastro->show();
        auto* macros = filho<QListWidget>(cadastro, "lstwLista");
        QTRY_VERIFY(itens(macros).contains(QStringLiteral("Parada")));
        macros->setCurrentRow(itens(macros).indexOf(QStringLiteral("Parada")));
        // The first chain ended with the second layout window, so a new one is started to catch
        // the editor.
        QTimer::singleShot(0, aoAbrir);
        filho<QPushButton>(cadastro, "btnEditar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tomadas.size(), 3, kEspera);
        QCOMPARE(tomadas, (QStringList{"layout", "formulário", "editor"}));
    }

    // The form's values and marks, the password masked, no sending for model 22.
    void formularioPreenchido()
    {
        QVERIFY(m_j->entrar());
        dadosVeiculo modelo22, outro;
        // Keeps the last vehicle of model 22 and the last of the others; both are needed to see
        // the button switch off and on again.
        for (const dadosVeiculo& v : m_j->conf->getVeiculos())
            (v.getVeiEquipModelo() == 22 ? modelo22 : outro) = v;
        QVERIFY(modelo22.getVeioid() != 0);
        frmEnviarFormularioTD50 f(m_j->janela.get(), m_j->conf.get());
        const QList<QStringList> linhas{{"21", "REF", "0", "23", "0", "0", "0", "0", "REF"},
                                        {"23", "", "255", "0", "0", "0", "0", "1", ""}};
        // The second row has no text of its own, so the name recorded for macro 23 on board is
        // stored first.
        m_j->conf->insMacroTd50Atual(23, QStringLiteral("REF"));
        f.setDadosEnvio(21, linhas, modelo22.getVeioid());
        QVERIFY(!filho<QPushButton>(&f, "btnOk")->isEnabled());
        // The same form is given a vehicle of another model, which must bring the button back
        // after model 22 had turned it off.
        f.setDadosEnvio(21, linhas, outro.getVeioid());
        QVERIFY(filho<QPushButton>(&f, "btnOk")->isEnabled());
        auto* resposta = filho<QComboBox>(&f, "cmbResposta");
        QCOMPARE(resposta->count(), 3);
        resposta->setCurrentIndex(2);
        // The reply chosen is translated into the id of the macro that answers, here 23 for the
        // last entry.
        QCOMPARE(f.getOidResposta(), 23u);
        f.setMacro(dadosMacroTd50(5, "M", "", "[r] SIM\n[r] NAO\n[SSSSS][e]", 0));
        QList<QRadioButton*> radios = f.findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 2);
        // The two options are on different lines, yet choosing the second must clear the first:
        // they form one group across the whole form.
        radios.at(0)->setChecked(true);
        radios.at(1)->setChecked(true);
        QVERIFY(!radios.at(0)->isChecked());
        auto* senha = f.findChildren<QLineEdit*>().last();
        QCOMPARE(senha->echoMode(), QLineEdit::Password);
        senha->setText(QStringLiteral("12345"));
        // Values go in the template's order, each ended by "^": the unchosen option as 0x8F, the
        // chosen one as 0x90, the password as typed, the unticked box as 0x8D. The password is
        // masked on the screen only.
        QCOMPARE(f.criarMensagem(), QString(QChar(0x8F)) + "^" + QChar(0x90) + "^12345^" + QChar(0x8D) + "^");
        // Each mark has to fit in one Latin-1 byte; a character outside that set would be replaced
        // when the text is converted for sending.
        QCOMPARE(f.criarMensagem().toLatin1().left(4), QByteArray("\x8F\x5E\x90\x5E"));
    }

    // The free text: a break becomes U+0001; the character past the maximum is undone.
    void textoLivre()
    {
        QVERIFY(m_j->entrar());
        frmTextoLivreTD50 t(m_j->janela.get(), 900, m_j->conf.get());
        auto* texto = filho<QTextEdit>(&t, "tedtTextoLivre");
        texto->setPlainText(QStringLiteral("AB\nCD"));
        // The text is taken when the dialog is accepted, and getTexto() returns it with the break
        // already changed.
        t.accept();
        QCOMPARE(t.getTexto(), QStringLiteral("AB") + QChar(0x0001) + QStringLiteral("CD"));
        QCOMPARE(t.getTexto().toLatin1(), QByteArray("\x41\x42\x01\x43\x44"));
        // 22 lines of 39 letters and a break are 880 characters, and 20 more make exactly the 900
        // allowed, which must be accepted without a box.
        const QString cheio = (QString(39, QLatin1Char('a')) + '\n').repeated(22) + QString(20, QLatin1Char('b'));
        texto->setPlainText(cheio);
        QCOMPARE(texto->toPlainText().size(), 900);
        m_j->caixas->caixas.clear();
        // The cursor goes to the end so that the extra letter is character 901; undoing it must
        // give back exactly the text there was before.
        texto->moveCursor(QTextCursor::End);
        texto->insertPlainText(QStringLiteral("c"));
        QCOMPARE(texto->toPlainText(), cheio);
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Limite de 900 caracteres excedido!"});
        QCOMPARE(m_j->caixas->caixas.first().titulo, QStringLiteral("Texto Livre"));
    }

private:
    static simConfig configSim()
    {
        // A fleet of 120 gives the tests vehicles of the kinds they search for: with and without
        // the driver's accessory, and of model 22 as well as others.
        simConfig cfg;
        cfg.veiculos = 120;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    // Owns the window, its store, the simulator and the box recorder for one test. It is made new
    // by init() and dropped by cleanup(), so pointers taken from it are good only within that
    // test.
    std::unique_ptr<janelaSim> m_j;
};

// Supplies a main() with a QApplication, which the windows need. The include after it brings in
// the meta-object code, required because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestMacrosTd50)
#include "test_macrostd50.moc"
