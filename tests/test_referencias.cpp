// Editors and the lists their references are chosen from. With one list refused from the login
// on (as `nelvi-sim --refuse` does), "Editar" then "Salvar" unchanged sends the stored rule
// byte for byte, its reference kept and shown as not loaded; where the save would have to write
// a reference of that list it does not know, it is refused with one box naming the list and
// sends nothing. With the list loaded but no longer holding the reference, or a code the
// catalogue lacks, the rule goes back byte for byte too, and picking another entry in its place
// sends that one. One row per editor and list.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/familiaalerta.h"
#include "janelasim.h"
#include "ocioso.h"
#include "simacoes.h"
#include "simalertas.h"
#include "simcodec.h"
#include "simagendamentos.h"
#include "simcomandos.h"
#include "simmotoristas.h"
#include "simquadro.h"
#include "store/dadosatuador.h"
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"
#include "ui/actions/frmcadacaoembarcadamtc600.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/alerts/frmcadeventomirabecklight.h"
#include "ui/alerts/frmcadeventomotos.h"
#include "ui/alerts/frmcadeventomtc600.h"
#include "ui/alerts/frmcadeventorondavelia.h"
#include "ui/alerts/frmcadeventorvs.h"
#include "ui/alerts/frmcadeventotavrincaminhoneiro.h"
#include "ui/alerts/sframeeventoitemabstract.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/drivers/frmmotorista.h"
#include "ui/drivingtime/frmeditarrotinatd.h"
#include "ui/drivingtime/frmrotinasagendadas.h"
#include "ui/routeguide/frmitensanaliserotograma.h"
#include "modal.h"
#include "sessaoteste.h"
#include "ui/macros/frmcadlayoutmacrotd50.h"
#include "ui/main/frmmain.h"

namespace {

// The alert editors by their family's equipment type.
enum editor {
    // The numbers below acaoAvd double as data: entrar() stores the alert under this type and
    // salvarAlerta() looks up its family's update request with it. Changing one here therefore
    // changes which rule is written and which request is awaited.
    alertaClassico = 1,
    alertaAvd = 2,
    alertaRvs = 4,
    alertaMotos = 7,
    alertaRondavelia = 8,
    alertaMirabeck = 9,
    alertaCaminhoneiro = 10,
    // From here on the values are tags that choose a helper. entrar() tests `janela < acaoAvd` to
    // decide whether to store an alert, so a new alert family must stay below 100 and a new editor
    // of another kind must go above it.
    acaoAvd = 100,
    layoutTd50,
    grupoComandos,
    motorista,  // the driver record editor: its branch and group
    rotina      // the routine editor: its driver group and holiday table
};

// An id no list of the simulator holds.
constexpr uint32_t kApagado = 7707;

// An AVD action item of letter T other than 536, which the AVD form does not offer: the fleet's
// catalogue has none, the rows that take a layout of embedded actions get one.
constexpr uint16_t kLayoutEmbarcado = 990;

// Returns null when the window has no button of that object name. The callers dereference the
// result at once, so renaming a button in a form breaks the rows that use it.
QPushButton* botao(QWidget* janela, const char* nome)
{
    return janela->findChild<QPushButton*>(QLatin1String(nome));
}

// The forms are found by C++ class among the main window's descendants, so they must exist before
// they are asked for. The default branch serves alertaCaminhoneiro and would also take an unknown
// type, so a new family needs a case of its own.
frmCadEventoBase* formulario(frmMain* m, int tipo)
{
    switch (tipo) {
    case alertaClassico: return m->findChild<frmCadEvento*>();
    case alertaAvd: return m->findChild<frmCadEventoMTC600*>();
    case alertaRvs: return m->findChild<frmCadEventoRvs*>();
    case alertaMotos: return m->findChild<frmCadEventoMotos*>();
    case alertaRondavelia: return m->findChild<frmCadEventoRondavelia*>();
    case alertaMirabeck: return m->findChild<frmCadEventoMirabeckLight*>();
    default: return m->findChild<frmCadEventoTavrinCaminhoneiro*>();
    }
}

// The chooser (or, for a place of the AVD rule editor, the name field) showing `texto`.
QWidget* mostrando(QWidget* janela, const QString& texto)
{
    // Compares the entry now shown, not the whole list of choices: a label that is merely on offer
    // does not count. The choosers are searched before the name fields, so a field is returned
    // when no chooser shows the same text.
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        if (c->currentText() == texto)
            return c;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (e->text() == texto)
            return e;
    // Null means that no field shows the label. The caller turns it into a failure that prints the
    // label it looked for.
    return nullptr;
}

// Picks a code in a row's chooser as the operator would. A code that is not on offer fails the
// test here, but QVERIFY2 leaves just this function, not the test that called it.
void escolher(sFrameEventoItemAbstract* l, int codigo)
{
    const int i = l->cboEvento->findData(QString::number(codigo));
    QVERIFY2(i >= 0, qPrintable(QString::number(codigo)));
    l->cboEvento->setCurrentIndex(i);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal is
    // sent by hand. Without it, whatever the row connects to activated would not run.
    emit l->cboEvento->activated(i);
}

}  // namespace

// Apart from the route guide test, a row has a session of its own: entrar() builds the simulator
// and logs in, a salvar helper opens the editor and clicks save, and the frame the simulator
// received is compared with the expected strings. A failed check inside a helper returns from that
// helper alone, which is why several places ask currentTestFailed() before going on.
class TestReferencias : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;
    // How many boxes had been recorded just before the save was clicked. recusado() expects
    // exactly one more, so boxes shown earlier in the session do not count.
    int m_caixas = 0;
    // The session's command count just before the save. recusado() expects it unchanged, which is
    // how a row proves that nothing was sent.
    int m_tickets = 0;

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // The rows close windows and destroy the main one. By default Qt quits the application
        // when its last visible window closes, which would disturb the event loops of the rows
        // that follow.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Runs after each data row, failed ones included, so a refusal or a stored rule left in one
    // simulator cannot reach the next row.
    void cleanup() { m_j.reset(); }

    // The stored rule goes back as it came, or the save names the list and sends nothing.
    void editarESalvarSemALista_data()
    {
        // `lista` is the code of the list request to refuse. `condicao` and `acao` serve twice:
        // entrar() stores them, and the frame of the save must carry the same text.
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("lista");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("recusa");  // empty: sent byte for byte
        const QString ignicao = QStringLiteral("14 O 1"), sirene = QStringLiteral("2 I 1");
        const QString area = QStringLiteral("35 R Pátio^central,10"), ponto = QStringLiteral("36 P 3,Base^Sul");
        // Command group 5 is the last number of "534 121 5". With request 129 refused the form
        // cannot look that group up, yet the save must still send "534 121 5".
        QTest::newRow("alerta: grupo de comandos") << int(alertaClassico) << 129 << ignicao << QStringLiteral("534 121 5") << QString();
        QTest::newRow("alerta: ação embarcada") << int(alertaClassico) << 88 << ignicao << QStringLiteral("536 84 7") << QString();
        QTest::newRow("alerta: área central") << int(alertaClassico) << 410 << area << sirene << QString();
        QTest::newRow("alerta: ponto embarcado") << int(alertaClassico) << 41 << ponto << sirene << QString();
        QTest::newRow("alerta: mensagem TD40") << int(alertaClassico) << 79 << QStringLiteral("508 M Chegada^ao^cliente")
                                               << sirene << QString();
        QTest::newRow("alerta: mensagem TMCD") << int(alertaClassico) << 113 << QStringLiteral("531 M Pronto") << sirene
                                               << QString();
        QTest::newRow("AVD: grupo de comandos") << int(alertaAvd) << 129 << ignicao << QStringLiteral("534 121 5") << QString();
        // The code 990 is kLayoutEmbarcado, which entrar() adds to the catalogue. The number after
        // it, 9, is the layout that list 175 would have named.
        QTest::newRow("AVD: layout de ações embarcadas") << int(alertaAvd) << 175 << ignicao << QStringLiteral("990 9 3")
                                                         << QString();
        // A second item follows the area, so the comparison also covers what comes after a
        // reference that could not be looked up.
        QTest::newRow("AVD: área central") << int(alertaAvd) << 410 << area + QStringLiteral(" 516 > 22:00") << sirene
                                           << QString();
        QTest::newRow("AVD: ponto embarcado") << int(alertaAvd) << 219 << ponto << sirene << QString();
        QTest::newRow("AVD: mensagem TD50") << int(alertaAvd) << 153 << QStringLiteral("537 M Fim^de^jornada") << sirene
                                            << QString();
        QTest::newRow("caminhoneiro: mensagem TD50") << int(alertaCaminhoneiro) << 153
                                                     << QStringLiteral("537 M Fim^de^jornada") << QStringLiteral("240 I 1")
                                                     << QString();
        QTest::newRow("caminhoneiro: macro TMS3") << int(alertaCaminhoneiro) << 353
                                                  << QStringLiteral("673 M 4&2&17&Parada^programada")
                                                  << QStringLiteral("240 I 1") << QString();
        // The other families ask for none of these lists: a stored area, point or message is
        // all the same kept while no window loaded its list.
        QTest::newRow("RVS: área central") << int(alertaRvs) << 410 << area << sirene << QString();
        QTest::newRow("RVS: ponto embarcado") << int(alertaRvs) << 41 << ponto << sirene << QString();
        QTest::newRow("motos: ponto embarcado") << int(alertaMotos) << 41 << ponto << sirene << QString();
        QTest::newRow("Rondavelia: área central") << int(alertaRondavelia) << 410 << area << QStringLiteral("3 I 1")
                                                  << QString();
        QTest::newRow("MirabeckLight: mensagem TD50") << int(alertaMirabeck) << 153
                                                      << QStringLiteral("537 M Fim^de^jornada")
                                                      << QStringLiteral("232 I 1") << QString();
        const QString porta = QStringLiteral("47 E 1 0"), saida = QStringLiteral("45 S 1 1");
        QTest::newRow("ação AVD: motorista") << int(acaoAvd) << 317 << porta + QStringLiteral(" 557 m 12 0") << saida
                                             << QString();
        // This row and the next store the same item, "537 m 23 21", and refuse a different list:
        // 138 would name the layout, 21, and 363 the macro, 23. Losing either list must leave both
        // numbers as they were.
        QTest::newRow("ação AVD: layout TD50") << int(acaoAvd) << 138 << porta + QStringLiteral(" 537 m 23 21") << saida
                                               << QString();
        QTest::newRow("ação AVD: macro TD50") << int(acaoAvd) << 363 << porta + QStringLiteral(" 537 m 23 21") << saida
                                              << QString();
        // The reference sits in the action string here, after the output item, while the other AVD
        // action rows keep theirs in the condition.
        QTest::newRow("ação AVD: mensagem de áudio") << int(acaoAvd) << 210 << porta << saida + QStringLiteral(" 615 a 2 0")
                                                     << QString();
        QTest::newRow("ação AVD: área AVD") << int(acaoAvd) << 190 << porta + QStringLiteral(" 553 r 1 7") << saida
                                            << QString();
        // A point the grid asked for by itself is named without the list: this one it did not.
        QTest::newRow("ação AVD: ponto de referência") << int(acaoAvd) << 41 << porta + QStringLiteral(" 554 r 2 900")
                                                       << saida << QString();
        // The one row with a refusal text. Its rule strings are empty because entrar() stores
        // nothing for this editor: the helper works on a layout the simulator already has.
        QTest::newRow("layout TD50: macros") << int(layoutTd50) << 363 << QString() << QString()
                                             << QStringLiteral("Macros TD50 não carregadas");
    }
    void editarESalvarSemALista()
    {
        QFETCH(int, janela);
        QFETCH(int, lista);
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(QString, recusa);
        // The refusal has to be in force before the login asks for its lists, so entrar() does
        // both. Of the three branches below, the TD50 layout's alone uses `recusa`; the others
        // expect the stored strings back.
        entrar(uint16_t(lista), janela, condicao, acao);
        if (janela == acaoAvd)
            salvarAcaoAvd(condicao, acao);
        else if (janela == layoutTd50)
            salvarLayoutTd50(recusa);
        else
            salvarAlerta(janela, condicao, acao);
    }

    // A reference chosen anew from a list that is not loaded cannot be written: one box names
    // the list, nothing is sent and the rows stay.
    void novaReferenciaSemALista_data()
    {
        // `naAcao` tells whether `codigo` is picked in the first action row or in the first
        // condition row of a new rule.
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("lista");
        QTest::addColumn<bool>("naAcao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("alerta: grupo de comandos") << int(alertaClassico) << 129 << true << 534
                                                   << QStringLiteral("Grupos de comandos não carregados");
        QTest::newRow("AVD: área central") << int(alertaAvd) << 410 << false << 35 << QStringLiteral("Áreas não carregadas");
        QTest::newRow("caminhoneiro: macro TMS3") << int(alertaCaminhoneiro) << 353 << false << 673
                                                  << QStringLiteral("Layouts TMS3 não carregados");
    }
    void novaReferenciaSemALista()
    {
        QFETCH(int, janela);
        QFETCH(int, lista);
        QFETCH(bool, naAcao);
        QFETCH(int, codigo);
        QFETCH(QString, recusa);
        // Empty strings keep entrar() from storing an alert: this test starts from a new rule, so
        // there is no earlier reference the editor could keep.
        entrar(uint16_t(lista), janela, QString(), QString());
        frmCadEventoBase* f = abrirAlertas(janela);
        QVERIFY(f);
        f->btnAdicionar->click();
        // The new rule is ready once saving is enabled and an action row exists; picking a code
        // before that would have no row to act on.
        QTRY_VERIFY(f->btnSalvar->isEnabled() && !f->linhasAcao().isEmpty());
        sFrameEventoItemAbstract* l = naAcao ? f->linhasAcao().first() : f->linhasEvento().first();
        escolher(l, codigo);
        clicarSalvar(f->btnSalvar);
        recusado(recusa);
        // The new rule has one condition row and one action row, so a total of 2 after the refused
        // save shows that neither was dropped.
        QCOMPARE(f->linhasEvento().size() + f->linhasAcao().size(), 2);
        // Saving must still be possible, so the operator can choose something else without
        // starting the rule again.
        QVERIFY(f->btnSalvar->isEnabled());
    }

    // The list loaded, the stored reference gone from it (or a code the catalogue lacks): the
    // row shows `rotulo` and the rule goes back as stored; entry `indice` of that chooser in
    // its place sends `condicaoOutra` / `acaoOutra` (not tried where both are empty).
    void editarESalvarExcluida_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("lista");  // 0: an unknown code, no list
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("rotulo");  // empty: a tab item of the AVD rule editor, not shown
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("condicaoOutra");
        QTest::addColumn<QString>("acaoOutra");
        const QString ignicao = QStringLiteral("14 O 1"), sirene = QStringLiteral("2 I 1");
        // With kApagado at 7707 the expected label is "7707 [excluído]": a reference kept by id is
        // shown by that id, since the loaded list has no name for it.
        const QString id = QString::number(kApagado), excluido = id + QStringLiteral(" [excluído]");
        // The two kinds put the id on opposite sides of the comma: the area becomes "35 R
        // Pátio^antigo,7707" and the point "36 P 7707,Base^antiga". Both rows expect the label
        // with the id, not the stored name.
        const QString area = QStringLiteral("35 R Pátio^antigo,") + id, ponto = QStringLiteral("36 P %1,Base^antiga").arg(id);
        // These messages are stored by their text and have no id, so the label is the text itself.
        // The stored form writes a caret where the label shows a space.
        const QString mensagem = QStringLiteral("Mensagem^apagada"), apagada = QStringLiteral("Mensagem apagada [excluído]");
        // Takes the editor and the list as plain ints, so the enumerators convert here. QTest
        // checks that the type of each streamed value matches its column, which is why the first
        // table casts with int().
        const auto linha = [](const char* nome, int janela, int lista, const QString& c, const QString& a, const QString& r,
                              int i, const QString& co, const QString& ao) {
            QTest::newRow(nome) << janela << lista << c << a << r << i << co << ao;
        };
        // Stored as "534 121 7707" and shown as "7707 [excluído]". The first round must send that
        // back, and the second, with entry 0 picked, must send "534 121 5".
        linha("alerta: grupo de comandos", alertaClassico, 129, ignicao, QStringLiteral("534 121 ") + id, excluido, 0, ignicao,
              QStringLiteral("534 121 5"));
        linha("alerta: ação embarcada", alertaClassico, 88, ignicao, QStringLiteral("536 84 ") + id, excluido, 0, ignicao,
              QStringLiteral("536 84 0"));
        // Both replacement strings are empty, so this row runs the unchanged round and stops.
        linha("alerta: área central", alertaClassico, 410, area, sirene, excluido, 0, QString(), QString());
        linha("alerta: ponto embarcado", alertaClassico, 41, ponto, sirene, excluido, 0, QString(), QString());
        linha("alerta: mensagem TD40", alertaClassico, 79, QStringLiteral("508 M ") + mensagem, sirene, apagada, 0,
              QString(), QString());
        linha("alerta: mensagem TMCD", alertaClassico, 113, QStringLiteral("531 M ") + mensagem, sirene, apagada, 0,
              QString(), QString());
        // The action holds two items, the unknown 999 and then the siren. Unchanged, both go back
        // in that order; with entry 0 picked in the row showing 999, the action sent is "2 I 1"
        // alone.
        linha("alerta: código fora do catálogo", alertaClassico, 0, ignicao, QStringLiteral("999 I 1 2 I 1"),
              QStringLiteral("999"), 0, ignicao, sirene);
        linha("alerta: condição fora do catálogo", alertaClassico, 0, QStringLiteral("999 O 1 14 O 0"), sirene,
              QStringLiteral("999"), 0, QString(), QString());
        linha("AVD: grupo de comandos", alertaAvd, 129, ignicao, QStringLiteral("534 121 ") + id, excluido, 0, ignicao,
              QStringLiteral("534 121 5"));
        // Picking entry 0 sends "990 0 0": the trailing 3 belonged to the missing layout and must
        // not be carried over to the new one.
        linha("AVD: layout de ações embarcadas", alertaAvd, 175, ignicao, QStringLiteral("990 %1 3").arg(id), excluido, 0,
              ignicao, QStringLiteral("990 0 0"));
        linha("AVD: área central", alertaAvd, 410, area, sirene, excluido, 0, QString(), QString());
        linha("AVD: ponto embarcado", alertaAvd, 219, ponto, sirene, excluido, 0, QString(), QString());
        linha("AVD: mensagem TD50", alertaAvd, 153, QStringLiteral("537 M ") + mensagem, sirene, apagada, 0, QString(),
              QString());
        linha("AVD: código fora do catálogo", alertaAvd, 0, ignicao, QStringLiteral("999 I 1 2 I 1"),
              QStringLiteral("999"), 0, QString(), QString());
        linha("caminhoneiro: mensagem TD50", alertaCaminhoneiro, 153, QStringLiteral("537 M ") + mensagem,
              QStringLiteral("240 I 1"), apagada, 0, QString(), QString());
        // Here the first of the fields joined by & is the missing one, and it is shown by its id.
        // The next TMS3 row keeps that field at 4 and changes the later ones, and there the label
        // is the macro's text.
        linha("caminhoneiro: layout TMS3", alertaCaminhoneiro, 353, QStringLiteral("673 M %1&2&17&Parada^antiga").arg(id),
              QStringLiteral("240 I 1"), excluido, 0, QString(), QString());
        linha("caminhoneiro: macro TMS3", alertaCaminhoneiro, 354, QStringLiteral("673 M 4&9&99&Parada^antiga"),
              QStringLiteral("240 I 1"), QStringLiteral("Parada antiga [excluído]"), 0, QString(), QString());
        linha("RVS: área central", alertaRvs, 410, area, sirene, excluido, 0, QString(), QString());
        linha("RVS: ponto embarcado", alertaRvs, 41, ponto, sirene, excluido, 0, QString(), QString());
        linha("motos: ponto embarcado", alertaMotos, 41, ponto, sirene, excluido, 0, QString(), QString());
        linha("Rondavelia: área central", alertaRondavelia, 410, area, QStringLiteral("3 I 1"), excluido, 0, QString(),
              QString());
        // A command group has one string, kept in `acao`. The missing reference is in its second
        // item, after "533 y 1", which must come through both rounds untouched.
        linha("grupo de comandos: ação embarcada", grupoComandos, 88, QString(), QStringLiteral("533 y 1 536 84 ") + id,
              excluido, 0, QString(), QStringLiteral("533 y 1 536 84 0"));
        // Records of fields, not strings: the row's list names the field; the frame is read by
        // the helper.
        linha("motorista: filial", motorista, 206, QString(), QString(), excluido, 1, QStringLiteral("outra"), QString());
        // For the driver and routine rows "outra" is just a non-empty mark that switches the
        // second round on. It is never compared: the helpers read the expected ids from the
        // choosers.
        linha("motorista: grupo", motorista, 207, QString(), QString(), excluido, 1, QStringLiteral("outra"), QString());
        linha("rotina: grupo de motoristas", rotina, 207, QString(), QString(), excluido, 1, QStringLiteral("outra"),
              QString());
        linha("rotina: tabela de feriados", rotina, 347, QString(), QString(), excluido, 1, QStringLiteral("outra"),
              QString());
        const QString porta = QStringLiteral("47 E 1 0"), saida = QStringLiteral("45 S 1 1");
        // Entry 1 is picked here: "557 m 7707 0" goes back as stored in the first round and
        // becomes "557 m 5 0" in the second, with the action the same in both.
        linha("ação AVD: motorista", acaoAvd, 317, QStringLiteral("557 m %1 0").arg(id), saida, excluido, 1,
              QStringLiteral("557 m 5 0"), saida);
        linha("ação AVD: layout TD50", acaoAvd, 138, QStringLiteral("537 m 23 ") + id, saida, excluido, 0, QString(), QString());
        // Replacing the macro must leave the layout beside it alone: "537 m 7707 21" becomes "537
        // m 22 21".
        linha("ação AVD: macro TD50", acaoAvd, 363, QStringLiteral("537 m %1 21").arg(id), saida, excluido, 1,
              QStringLiteral("537 m 22 21"), saida);
        linha("ação AVD: mensagem de áudio", acaoAvd, 210, porta, saida + QStringLiteral(" 615 a %1 0").arg(id), excluido,
              1, porta, saida + QStringLiteral(" 615 a 1 0"));
        linha("ação AVD: área AVD", acaoAvd, 190, QStringLiteral("553 r 1 ") + id, saida, excluido, 0, QString(), QString());
        linha("ação AVD: ponto de referência", acaoAvd, 41, QStringLiteral("554 r 2 ") + id, saida, excluido, 0, QString(),
              QString());
        linha("ação AVD: módulo fora do catálogo", acaoAvd, 0, porta, QStringLiteral("999 S 1 1"), QStringLiteral("999"), 0,
              QString(), QString());
        // With an empty label there is no chooser to look for, so the row checks just that "999 X
        // 4 2" is sent back after the known item.
        linha("ação AVD: item de aba desconhecido", acaoAvd, 0, porta + QStringLiteral(" 999 X 4 2"), saida, QString(), 0,
              QString(), QString());
    }
    void editarESalvarExcluida()
    {
        QFETCH(int, janela);
        QFETCH(int, lista);
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(QString, rotulo);
        QFETCH(int, indice);
        QFETCH(QString, condicaoOutra);
        QFETCH(QString, acaoOutra);
        // The first argument is 0 so that nothing is refused: the list arrives complete and simply
        // lacks the reference. The `lista` column is used further down, to confirm that it was
        // read.
        entrar(0, janela, condicao, acao);
        const bool trocar = !condicaoOutra.isEmpty() || !acaoOutra.isEmpty();
        // Both rounds share one session. The second can look for the same label because the first
        // sends the rule back identical, so the missing reference is still in place.
        for (const bool outra : {false, true}) {
            if (outra && !trocar)
                break;
            // The kept entry is shown; in the second round the operator picks another.
            const auto antes = [&, outra](QWidget* w) {
                // Nothing to find or change; the save that follows still compares the strings.
                if (rotulo.isEmpty())
                    return;
                QWidget* m = mostrando(w, rotulo);
                QVERIFY2(m, qPrintable(rotulo));
                if (!outra)
                    return;
                // mostrando() may also return a name field, which is enough for the first round.
                // Replacing the entry needs a real chooser, so a field fails here.
                auto* c = qobject_cast<QComboBox*>(m);
                QVERIFY(c);
                c->setCurrentIndex(indice);
                // As in escolher(), setCurrentIndex alone does not count as a user's choice, so
                // activated is emitted as well.
                emit c->activated(indice);
            };
            // What this round must find in the frame: the stored strings, or the replacements once
            // another entry was picked. The driver and routine helpers get an index instead, where
            // -1 leaves the field as it is.
            const QString c = outra ? condicaoOutra : condicao, a = outra ? acaoOutra : acao;
            if (janela == acaoAvd)
                salvarAcaoAvd(c, a, antes);
            else if (janela == motorista)
                salvarMotorista(uint16_t(lista), rotulo, outra ? indice : -1);
            else if (janela == rotina)
                salvarRotina(uint16_t(lista), rotulo, outra ? indice : -1);
            else if (janela == grupoComandos)
                salvarGrupo(a, antes);
            else
                salvarAlerta(janela, c, a, antes);
            // A check that fails in a helper ends the helper alone. Stopping here keeps the second
            // round from adding failures that merely follow from the first.
            if (QTest::currentTestFailed())
                return;
        }
        // Without this a list that failed to load could pass for one that lacks the entry, and the
        // row would be testing the other case.
        if (lista != 0)
            QVERIFY(m_j->conf->listaLida(uint16_t(lista)));
        // No warning: only a save's own question or confirmation.
        for (const caixaGravada& c : m_j->caixas->caixas)
            QVERIFY2(c.icone == QMessageBox::Question || c.icone == QMessageBox::Information, qPrintable(c.texto));
    }

    // The route guide's analysis items: a spoken message its catalogue no longer holds stays
    // as stored; another one picked goes in its place.
    void mensagemDeRotaExcluida()
    {
        sessaoTeste s;
        // The catalogues map a message id to its text. 7707 is in neither, while the exit message
        // 3 is in its own, so the exit field serves as the control that must not change.
        MapIntStr entrada{{1, QStringLiteral("Entrando no trecho")}, {2, QStringLiteral("Atenção")}};
        MapIntStr saida{{3, QStringLiteral("Saindo do trecho")}};
        // -1 saves with the missing message still selected; 0 picks the first entry before saving.
        // The dialog and its data are built anew for each.
        for (const int escolha : {-1, 0}) {
            acoesEmbarcadas a;
            a.audioEntrada = kApagado;
            a.audioSaida = 3;
            // The dialog gets the address of `a`, and the result of the save is read from there.
            // No service takes part in this test.
            frmItensAnaliseRotograma d(&s.conf, nullptr, QStringLiteral("1"), &a, &entrada, &saida);
            auto* c = d.findChild<QComboBox*>(QStringLiteral("cbAudioEntrar"));
            QCOMPARE(c->currentText(), QString::number(kApagado) + QStringLiteral(" [excluído]"));
            if (escolha >= 0)
                c->setCurrentIndex(escolha);
            d.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            QCOMPARE(a.audioEntrada, escolha < 0 ? kApagado : c->itemData(escolha).toUInt());
            // An entry without data would convert to 0 and satisfy the comparison above, so zero
            // is ruled out separately.
            QVERIFY(a.audioEntrada != 0);
            QCOMPARE(a.audioSaida, 3u);
        }
    }

private:
    // The driver (the simulator's first) opened from the register and saved; `indice` >= 0
    // picks that entry in the chooser of the field of `lista` first.
    void salvarMotorista(uint16_t lista, const QString& rotulo, int indice)
    {
        // A reference to the simulator's own record, changed after the login and before the editor
        // asks for it. The missing id is set again on each call, so the second round starts from
        // it whatever the first one saved.
        simMotoristas::motorista& m = m_j->sim->modulo<simMotoristas>()->motoristas[0];
        if (lista == 206)
            m.filial = kApagado;
        else
            m.grupo = kApagado;
        // Copies, because `m` refers to the live record and the save may rewrite it before the
        // comparison.
        const uint32_t filial = m.filial, grupo = m.grupo;
        auto* cad = m_j->janela->findChild<frmCadMotorista*>();
        cad->show();
        auto* lista_ = cad->findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        // The driver is picked by exact name, so the window must have finished opening and the
        // name must be in the list before the selection is made.
        QTRY_VERIFY(!esperaAbertura::da(cad)->aguardando() && !lista_->findItems(m.nome, Qt::MatchExactly).isEmpty());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        lista_->setCurrentItem(lista_->findItems(m.nome, Qt::MatchExactly).value(0));
        QString visto;
        bool aberto = false, aceito = false;
        uint32_t esperadoFilial = filial, esperadoGrupo = grupo;
        // Must be set before btnEditar is clicked, since it acts on the editor that click opens.
        // It stores its findings in the locals above, and they are checked after the editor has
        // closed.
        noModal<frmMotorista>([&](frmMotorista* ed) {
            auto* c = ed->findChild<QComboBox*>(QLatin1String(lista == 206 ? "cmbFilial" : "cmbGrupo"));
            visto = c->itemText(c->currentIndex());
            if (indice >= 0) {
                c->setCurrentIndex(indice);
                // Both choosers are read after the pick, so the expected values follow the form
                // even if choosing a branch changes the group. With no pick, the expectation stays
                // at the stored ids.
                esperadoFilial = ed->findChild<QComboBox*>(QStringLiteral("cmbFilial"))->currentData().toUInt();
                esperadoGrupo = ed->findChild<QComboBox*>(QStringLiteral("cmbGrupo"))->currentData().toUInt();
            }
            // Emptied right before the save, so the 314 frame found later is the save's own.
            m_j->sim->limparRecebidos();
            m_caixas = m_j->caixas->caixas.size();
            ed->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            // An editor that closed accepted the save. One still open is rejected, so that its
            // modal loop ends and the failure can be reported with the text of the last box.
            aceito = !ed->isVisible();
            if (!aceito)
                ed->reject();
            // Set last, so the wait below ends once the whole handler has run and not as soon as
            // the editor appears.
            aberto = true;
        });
        // The editor opens once the service's record is read.
        m_j->sim->limparRecebidos();
        cad->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QTRY_VERIFY(aberto);
        QVERIFY2(aceito, qPrintable(m_j->caixas->caixas.value(m_j->caixas->caixas.size() - 1).texto));
        simQuadro q;
        QVERIFY(quadro(314, &q));
        QCOMPARE(visto, rotulo);
        // In the 314 frame element 0 is the driver, 10 the branch and 11 the group. Both
        // references are compared, so changing one must not disturb the other.
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(m.id));
        QCOMPARE(simcodec::numero(q.elementos.value(10)), quint64(esperadoFilial));
        QCOMPARE(simcodec::numero(q.elementos.value(11)), quint64(esperadoGrupo));
        // Proves that the pick took effect: if the chooser had stayed on the missing entry, the
        // comparisons above would still agree with each other.
        if (indice >= 0)
            QVERIFY((lista == 206 ? esperadoFilial : esperadoGrupo) != kApagado);
        cad->close();
    }

    // The first routine of the account opened from the routines window and saved, as above.
    void salvarRotina(uint16_t lista, const QString& rotulo, int indice)
    {
        // Changed in the simulator before the window is opened, and set again on each call, as for
        // the driver. List 347 stands for the holiday table; any other value takes the driver
        // group.
        simAgendamentos::rotina& r = m_j->sim->modulo<simAgendamentos>()->contaSessao().rotinas[0];
        if (lista == 347)
            r.feriados = kApagado;
        else
            r.grupo = kApagado;
        const uint32_t grupo = r.grupo, feriados = r.feriados;
        auto* j = m_j->janela->findChild<frmRotinasAgendadas*>();
        j->show();
        auto* t = j->findChild<QTableWidget*>(QStringLiteral("twRotinas"));
        QTRY_VERIFY(!esperaAbertura::da(j)->aguardando() && t->rowCount() > 0);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // The row is found by the routine's name in whatever column it is shown, so the test does
        // not depend on the column order. -1 means the name was not found.
        int linha = -1;
        for (int i = 0; i < t->rowCount(); ++i)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(i, c) && t->item(i, c)->text() == r.nome)
                    linha = i;
        QVERIFY(linha >= 0);
        t->setCurrentCell(linha, 0);
        QString visto;
        bool aberto = false, aceito = false;
        uint32_t esperadoGrupo = grupo, esperadoFeriados = feriados;
        noModal<frmEditarRotinaTD>([&](frmEditarRotinaTD* ed) {
            auto* c = ed->findChild<QComboBox*>(QLatin1String(lista == 347 ? "cbFeriados" : "cbMotoGrupos"));
            visto = c->currentText();
            if (indice >= 0) {
                c->setCurrentIndex(indice);
                // As for the driver, both fields are read back after the pick to form the expected
                // values of the frame.
                esperadoGrupo = ed->findChild<QComboBox*>(QStringLiteral("cbMotoGrupos"))->currentData().toUInt();
                esperadoFeriados = ed->findChild<QComboBox*>(QStringLiteral("cbFeriados"))->currentData().toUInt();
            }
            m_j->sim->limparRecebidos();
            m_caixas = m_j->caixas->caixas.size();
            ed->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
            aceito = !ed->isVisible();
            if (!aceito)
                ed->reject();
            aberto = true;
        });
        j->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QTRY_VERIFY(aberto);
        QVERIFY2(aceito, qPrintable(m_j->caixas->caixas.value(m_j->caixas->caixas.size() - 1).texto));
        QCOMPARE(visto, rotulo);
        simQuadro q;
        QVERIFY(quadro(366, &q));
        // Field 3 of the 366 frame is the driver group and field 4 the holiday table; the one that
        // was not edited must keep its stored id.
        QCOMPARE(simCampo::numero(q, 3), quint64(esperadoGrupo));
        QCOMPARE(simCampo::numero(q, 4), quint64(esperadoFeriados));
        if (indice >= 0)
            QVERIFY((lista == 347 ? esperadoFeriados : esperadoGrupo) != kApagado);
        QTRY_VERIFY(!esperaAbertura::da(j)->aguardando());
        j->close();
    }

    // The list refused from the login on (none when 0), the stored rule in the simulator,
    // logged in.
    void entrar(uint16_t lista, int janela, const QString& condicao, const QString& acao)
    {
        simConfig cfg;
        cfg.veiculos = 40;
        cfg.mensagemLogin.clear();
        // The order matters: the simulator is created, the refusal and the stored rule are put
        // into it, and the login comes last, because the login is when the lists are asked for.
        m_j = std::make_unique<janelaSim>(cfg);
        if (lista != 0)
            m_j->sim->roteiroRecusar(lista, QStringLiteral("Recusado pelo teste"));
        m_idAlerta = 0;
        // The id 50 is shared with salvarAcaoAvd() and salvarGrupo(), which look for it in their
        // lists, so it must change in all three places together. An alert gets its id from
        // guardar() instead. The driver, routine and TD50 layout editors store nothing here.
        if (janela == acaoAvd)
            m_j->sim->modulo<simAcoes>()->acoesAvd[50] = {QStringLiteral("Regra com referências"), 0, condicao, acao};
        else if (janela == grupoComandos)
            m_j->sim->modulo<simComandos>()->guardarGrupo({50, QStringLiteral("Grupo com referências"), acao});
        else if (janela < acaoAvd && !condicao.isEmpty())
            m_idAlerta = m_j->sim->modulo<simAlertas>()->guardar(
                uint8_t(janela), {condicao, acao, QStringLiteral("teste"), QStringLiteral("America/Sao_Paulo")});
        QVERIFY(m_j->entrar());
        // Confirms that the login really went without the list; otherwise a row could pass with
        // the list loaded.
        if (lista != 0)
            QVERIFY(!m_j->conf->listaLida(lista));
        // Added after the login and before a helper opens an editor, so the rows that store 990
        // find it in the catalogue. Otherwise it would be an unknown code, like the 999 of other
        // rows.
        m_j->conf->insAtuador(dadosAtuador(kLayoutEmbarcado, QStringLiteral("Layout de ação embarcada"), 'T', 2));
    }

    // The stored group 50 selected and saved.
    void salvarGrupo(const QString& configuracao, const std::function<void(QWidget*)>& antes)
    {
        auto* f = m_j->janela->findChild<frmCadGrupoComando*>();
        f->show();
        auto* grupos = f->findChild<QListWidget*>(QStringLiteral("lstwGrupoComando"));
        QTRY_VERIFY(!esperaAbertura::da(f)->aguardando() && grupos->count() > 0);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // Found by the id kept in the item's data, not by position, so the simulator's other
        // groups do not matter.
        for (int i = 0; i < grupos->count(); ++i)
            if (grupos->item(i)->data(Qt::UserRole).toUInt() == 50)
                grupos->setCurrentRow(i);
        QVERIFY(grupos->currentItem());
        // The selection is left to settle before `antes` looks for the label, since the fields may
        // still be filling.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        antes(f);
        if (QTest::currentTestFailed())
            return;
        clicarSalvar(botao(f, "btnSalvar"));
        simQuadro q;
        QVERIFY(quadro(127, &q));
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(50));
        // Element 0 of the 127 frame is the group's id and element 2 its configuration, compared
        // as one string so that order and spacing count too.
        QCOMPARE(simcodec::latin1(q.elementos.value(2)), configuracao);
    }

    // Returns the form once its lists and vehicles have loaded and traffic has stopped. Null means
    // that the wait ran out or the window did not stay open, and the callers check for it.
    frmCadEventoBase* abrirAlertas(int tipo)
    {
        frmCadEventoBase* f = formulario(m_j->janela.get(), tipo);
        f->show();
        if (!QTest::qWaitFor([f] { return !esperaAbertura::da(f)->aguardando() && !f->carregandoVeiculos(); }, kEspera)
            || !esperarOcioso(*m_j->sim, m_j->janela.get()))
            return nullptr;
        return f->isVisible() ? f : nullptr;
    }

    // Without `antes` the rule is saved just as it loaded. With it, the caller can inspect or
    // change the form between loading and saving, and a failure there skips the save.
    void salvarAlerta(int tipo, const QString& condicao, const QString& acao,
                      const std::function<void(QWidget*)>& antes = {})
    {
        frmCadEventoBase* f = abrirAlertas(tipo);
        QVERIFY(f);
        // Selects the alert entrar() stored, by its id. If the form does not list it, the check
        // below fails unless some other row was already current.
        for (int i = 0; i < f->lstEventos->count(); ++i)
            if (f->lstEventos->item(i)->data(Qt::UserRole).toUInt() == m_idAlerta)
                f->lstEventos->setCurrentRow(i);
        QVERIFY(f->lstEventos->currentItem());
        f->btnEditar->click();
        QTRY_VERIFY(f->btnSalvar->isEnabled());
        if (antes) {
            antes(f);
            if (QTest::currentTestFailed())
                return;
        }
        clicarSalvar(f->btnSalvar);
        simQuadro q;
        // Each alert family has an update request of its own, so the code to wait for comes from
        // the family's table. Elements 0, 1 and 2 are the id, the condition and the action.
        QVERIFY(quadro(familiasAlerta::porTipo(uint8_t(tipo))->atualizar, &q));
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(m_idAlerta));
        QCOMPARE(simcodec::latin1(q.elementos.value(1)), condicao);
        QCOMPARE(simcodec::latin1(q.elementos.value(2)), acao);
    }

    // The stored action 50 opened in its modal editor and saved as it loaded.
    void salvarAcaoAvd(const QString& condicao, const QString& acao, const std::function<void(QWidget*)>& antes = {})
    {
        // Both windows are looked up before either is shown: the detail editor already exists
        // under the main window and is opened from the list.
        auto* lista = m_j->janela->findChild<frmCadAcaoEmbarcadaMTC600*>();
        auto* editor = m_j->janela->findChild<frmCadAcaoEmbarcadaDetalheMTC600*>();
        auto* acoes = lista->findChild<QListWidget*>(QStringLiteral("lstwAcoes"));
        lista->show();
        QTRY_VERIFY(acoes->count() > 0);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        for (int i = 0; i < acoes->count(); ++i)
            if (acoes->item(i)->data(Qt::UserRole).toUInt() == 50)
                acoes->setCurrentRow(i);
        QTRY_VERIFY(botao(lista, "btnEditar")->isEnabled());
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        bool salvo = false;
        // The click on btnEditar further down does not return while the modal editor is open, so
        // the work is queued first and runs inside the editor's own event loop. It can use the
        // locals by reference because this function is still waiting in that click.
        QTimer::singleShot(0, this, [&] {
            QPushButton* salvar = botao(editor, "btnSalvar");
            // The TD50 layout's macros load as a choice of their own.
            if (QTest::qWaitFor([&] { return editor->isVisible() && salvar->isEnabled(); }, kEspera)
                && esperarOcioso(*m_j->sim, m_j->janela.get())) {
                if (antes)
                    antes(editor);
                m_caixas = m_j->caixas->caixas.size();
                m_j->sim->limparRecebidos();
                // If `antes` failed, nothing is saved and `salvo` stays false; the editor is still
                // closed below so that the click can return.
                if (!QTest::currentTestFailed()) {
                    salvar->click();
                    salvo = true;
                }
            }
            // Ends the modal loop if the save did not close the editor, or if it was never
            // reached; otherwise the test would hang in the click.
            if (editor->isVisible())
                editor->reject();
        });
        botao(lista, "btnEditar")->click();
        QVERIFY(salvo);
        simQuadro q;
        QVERIFY(quadro(166, &q));
        // In the 166 frame the condition is element 3 and the action element 4.
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), condicao);
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), acao);
    }

    // Uses whichever layout is current once the window has opened, and expects the save to be
    // refused because its macros were not loaded.
    void salvarLayoutTd50(const QString& recusa)
    {
        auto* f = m_j->janela->findChild<frmCadLayoutMacroTd50*>();
        f->show();
        auto* layouts = f->findChild<QListWidget*>(QStringLiteral("lstwLayoutMacroTd50"));
        QTRY_VERIFY(layouts->currentItem());
        // The save waits until a frame of code 139 has reached the simulator and traffic has
        // stopped, so an incomplete form is not what gets refused.
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 139; }, kEspera));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(botao(f, "btnSalvar")->isEnabled());
        clicarSalvar(botao(f, "btnSalvar"));
        recusado(recusa);
    }

    // The wait comes before the counts are taken: a box or a request still arriving from the
    // opening would otherwise be charged to the save. The recorded frames are emptied last, so
    // quadro() finds what the click itself sent.
    void clicarSalvar(QPushButton* salvar)
    {
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_caixas = m_j->caixas->caixas.size();
        m_tickets = m_j->conf->quantidadeComandos();
        m_j->sim->limparRecebidos();
        salvar->click();
    }

    // One box, the list's name, and no request.
    void recusado(const QString& texto)
    {
        // There is no wait here: the refusal is decided in the form, so the box must be there when
        // the click returns. With 2 boxes before the save, the count must now be 3.
        QCOMPARE(m_j->caixas->caixas.size(), m_caixas + 1);
        QCOMPARE(m_j->caixas->caixas.last().texto, texto);
        QCOMPARE(m_j->conf->quantidadeComandos(), m_tickets);
    }

    // The last request `codigo` sent since the recording was emptied.
    bool quadro(uint16_t codigo, simQuadro* achado)
    {
        // Copies the matching frame into `achado` and returns true. If none arrives within
        // kEspera, `achado` is left as it was and false is returned, so callers check the result
        // before reading elements.
        const bool chegou = m_j->sim->esperarQuadro(
            [&](const simQuadro& q) {
                // The code alone is not enough, because frames of other types are recorded too;
                // the requests are those of type 'C'.
                if (q.tipo != 'C' || q.codigo != codigo)
                    return false;
                *achado = q;
                return true;
            },
            kEspera);
        // When no request came, a box usually tells why the editor held it back, so the recorded
        // boxes are shown along with the failure.
        if (!chegou)
            m_j->mostrarCaixas();
        return chegou;
    }

    // The id the simulator gave the stored alert. 0 means this row stored none; entrar() resets
    // it, so an id from an earlier row is not reused.
    uint32_t m_idAlerta = 0;
};

// Builds the QApplication the widgets need and runs the slots above. The moc include after it is
// required because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestReferencias)
#include "test_referencias.moc"
