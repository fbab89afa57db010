// Driving time: the rules list and its editor, driver groups and rules, the driving-time type of
// the TD50 macros, their requests and answers, and the simulator's side of them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <utility>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "core/sttempodirecaoregra.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simjornada.h"
#include "simservidor.h"
#include "store/dados.h"
#include "base/cargafatiada.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/preenchimentofatiado.h"
#include "ui/drivingtime/duracaojornada.h"
#include "ui/drivingtime/frmcadgrupotdparametros.h"
#include "ui/drivingtime/frmcadtdparametros.h"
#include "ui/drivingtime/frmcadtipomacrotd50.h"
#include "ui/drivingtime/frmregrasxmotgrupo.h"
#include "ui/drivingtime/frmregrasxmotoristas.h"
#include "ui/drivingtime/ligacoesjornada.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/main/tabelaligacoes.h"

namespace {

// Looks a child up by object name and by type, at any depth below `janela`. A missing name or a
// widget of another class ends the whole run through qFatal, so callers use the result without a
// null check.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// A connection to a simulator of its own with windows wired by the main window's own rows.
struct jornadaSim {
    // Declaration order matters here: `ligacoes` takes the address of `dono` in its initialiser,
    // so `dono` has to stand above it. `dono` also serves the tests as the requester of calls they
    // send straight to the client, so that the answers belong to no window.
    conexaoSim c;
    QObject dono;
    tabelaLigacoes ligacoes{&dono};

    // Registers the objects under the names the connection rows refer to, the window under its own
    // class name, and then makes the connections. Call it before the window is shown: a window
    // asks for its data on opening, and a signal emitted before the rows are connected reaches
    // nobody.
    void ligar(QObject* janela)
    {
        ligacoes.registrar("tcpClientPrincipal", c.cliente.principal);
        ligacoes.registrar("comandos", c.cliente.cmds);
        ligacoes.registrar("cliConf", &c.cliente.conf);
        ligacoes.registrar(janela->metaObject()->className(), janela);
        ligacoes.ligar(ligacoesJornada::linhas(), ligacoesJornada::quantidade());
        // What the main window does first on a refusal, and where it takes one of an opening.
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado, &c.cliente.conf, &cliConf::closeLoadScreen);
        // The ticket `t` leads back to the stored command, whose `solicitante` is the object that
        // asked. Being connected second, this runs after closeLoadScreen for the same refusal.
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado, &c.cliente.conf,
                         [this](uint16_t, uint16_t t, const QString& e) {
                             esperaAbertura::recusado(c.cliente.conf.getComando(t).solicitante, t, e);
                         });
    }
    QList<simQuadro> pedidos(uint16_t codigo) const { return c.pedidos(codigo); }
    bool esperar(uint16_t codigo, int quantos) { return c.esperarPedidos(codigo, quantos); }
    simJornada& jornada() { return *c.sim.modulo<simJornada>(); }
};

// Reads the number that stands at the same position in `elementos` as the tag has in `tags`. An
// absent tag gives 64 set bits, which no expected value here equals. An id of -1 sent in four
// bytes reads 0xffffffff instead, so "no such tag" and "id -1" stay apart.
uint64_t valor(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? ~0ull : simcodec::numero(q.elementos[i]);
}

// Runs `f` on the rule editor as soon as its modal loop starts; `f` must end it.
void noEditor(std::function<void(frmCadTDParametros*)> f)
{
    // The zero timer fires once the dialog's own event loop turns, so this must be armed before
    // the click that opens the editor. `f` is copied into the timer's lambda. What `f` itself
    // captures by reference stays alive because the click does not return while the dialog is
    // open.
    QTimer::singleShot(0, [f] {
        auto* e = qobject_cast<frmCadTDParametros*>(QApplication::activeModalWidget());
        if (!e)
            qFatal("no rule editor");
        f(e);
        // A failed QCOMPARE or QVERIFY inside `f` returns from `f` alone and leaves the dialog
        // open. Without this reject the modal loop would go on and the test would hang instead of
        // failing.
        if (e->isVisible())
            e->reject();
    });
}

QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.texto;
    return r;
}

// A cell without an item gives an empty string, so entry n of the result is row n whatever the
// table lacks.
QStringList linhasTabela(const QTableWidget* t, int coluna = 0)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, coluna) ? t->item(i, coluna)->text() : QString());
    return r;
}

QStringList itens(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList itens(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The rules window's fill is over: each row has its chooser, holding `regras` entries. The
// choosers come a slice per turn, within a time budget a loaded machine spends on one row.
bool escolhasProntas(const frmRegrasxMotoristas& j, int regras)
{
    // Ready means that the window is no longer loading and that no row lacks its chooser or holds
    // a partly filled one. A table without rows passes as ready, so a caller that needs rows
    // checks their number as well.
    const auto* t = j.findChild<QTableWidget*>(QStringLiteral("twRegras"));
    if (!t || j.carregando())
        return false;
    for (int i = 0; i < t->rowCount(); ++i) {
        const auto* escolha = qobject_cast<const QComboBox*>(t->cellWidget(i, 1));
        if (!escolha || escolha->count() != regras)
            return false;
    }
    return true;
}

}  // namespace

// Each test that needs a session or a simulator builds its own, so requests and boxes are counted
// from zero every time. The slice settings of preenchimentoFatiado are the exception: they are not
// tied to a window, and the test that changes them puts them back.
class TestJornada : public QObject
{
    Q_OBJECT

private slots:
    // Windows open and close throughout the tests. With Qt's default, closing the last visible one
    // would ask the application to quit while later tests still need its event loop.
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The rows sit on the edges of the format: 59 to 60 carries into the hour, and 5999 to 6000
    // passes from two hour digits to three (100 * 60 = 6000), so the hour part is padded to two
    // digits but not cut to them.
    void duracoes_data()
    {
        QTest::addColumn<int>("minutos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("60") << 60 << "01:00";
        QTest::newRow("5999") << 5999 << "99:59";
        QTest::newRow("6000") << 6000 << "100:00";
    }
    // Each row is checked both ways, so the text made from a number of minutes has to read back as
    // that number.
    void duracoes()
    {
        QFETCH(int, minutos);
        QFETCH(QString, texto);
        QCOMPARE(duracaoJornada::texto(minutos), texto);
        QCOMPARE(duracaoJornada::minutos(texto), minutos);
    }

    // Texts a half-filled field can hold. Either part may lack a digit: "07:5" and "7:05" both
    // give 7 * 60 + 5 = 425. Parts that are missing or not numeric count as 0, and whatever
    // follows a second colon is ignored, so "01:02:03" is 62.
    void textosDeDuracao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("minutos");
        QTest::newRow("minute digit missing") << "07:5" << 425;
        QTest::newRow("hour digit missing") << "7:05" << 425;
        QTest::newRow("cleared field") << ":" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not numbers") << "ab:cd" << 0;
        QTest::newRow("a further colon") << "01:02:03" << 62;
    }
    void textosDeDuracao()
    {
        QFETCH(QString, texto);
        QFETCH(int, minutos);
        QCOMPARE(duracaoJornada::minutos(texto), minutos);
    }

    // The rules list against the simulator: opening, add, edit, delete and the rule in force,
    // each reloading the list after its own acceptance only.
    void regrasPeloSimulador()
    {
        jornadaSim s;
        frmCadGrupoTDParametros j(nullptr, &s.c.cliente.conf);
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRegras");
        QPushButton* editar = filho<QPushButton>(&j, "btnEditar");
        QPushButton* excluir = filho<QPushButton>(&j, "btnExcluir");
        QLineEdit* ativa = filho<QLineEdit>(&j, "lndRegraAtiva");

        // Showing the window sends the first request 420. The counts of 420 further down start
        // from this one and grow by one with each accepted change.
        j.show();
        QTRY_COMPARE(t->rowCount(), 5);
        QCOMPARE(linhasTabela(t), (QStringList{"Padrão", "Lei 13.103", "Turno noturno", "Viagem longa", "Entregas urbanas"}));
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Regras"));
        QCOMPARE(ativa->text(), QStringLiteral("Turno noturno"));
        QVERIFY(!ativa->isEnabled());
        // In the simulator's list the row equals the rule's id, and rule 2 is the one in force.
        // The window selects that row by itself once the list is in.
        QCOMPARE(t->currentRow(), 2);
        QVERIFY(!j.carregando());
        QVERIFY(editar->isEnabled() && excluir->isEnabled());
        QCOMPARE(editar->text(), QStringLiteral("Editar"));

        // Add: action 1, id with every bit set, not in force.
        noEditor([](frmCadTDParametros* e) {
            filho<QLineEdit>(e, "edtNome")->setText(QStringLiteral("Madrugada"));
            filho<QLineEdit>(e, "edtJornada")->setText(QStringLiteral("07:30"));
            filho<QLineEdit>(e, "edtJornadasSemana")->setText(QStringLiteral("5"));
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        // This click returns only after the editor has closed. The function armed above fills in
        // the fields and saves in the meantime, and the request goes out on acceptance.
        filho<QPushButton>(&j, "btnAdicionar")->click();
        QVERIFY(s.esperar(418, 1));
        const simQuadro ins = s.pedidos(418).at(0);
        QCOMPARE(ins.tags.size(), 19);
        QCOMPARE(valor(ins, 0), 1ull);
        // A new rule has id -1, which travels as four bytes of 0xff.
        QCOMPARE(ins.elementos.at(1), QByteArray("\xff\xff\xff\xff", 4));
        QCOMPARE(simcodec::latin1(ins.elementos.at(2)), QStringLiteral("Madrugada"));
        // Durations go out in minutes: 07:30 is 7 * 60 + 30 = 450.
        QCOMPARE(valor(ins, 3), 450ull);
        QCOMPARE(valor(ins, 8), 5ull);
        QCOMPARE(valor(ins, 12), 0ull);  // not in force
        QTRY_COMPARE(t->rowCount(), 6);
        // Two requests for the list so far: the opening and the reload after the accepted add.
        QCOMPARE(s.pedidos(420).size(), 2);

        // Edit: action 2 and no flag of the rule in force.
        t->setCurrentCell(3, 0);
        noEditor([](frmCadTDParametros* e) {
            QCOMPARE(filho<QLineEdit>(e, "edtJornada")->text(), QStringLiteral("10:00"));
            filho<QLineEdit>(e, "edtNome")->setText(QStringLiteral("Viagem muito longa"));
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        editar->click();
        QVERIFY(s.esperar(436, 1));
        const simQuadro atu = s.pedidos(436).at(0);
        // One tag fewer than the insert, because the flag of the rule in force is left out. The
        // fields behind it move up by one, so tag 12, which was the flag in the insert, carries
        // the weekly hours here: 2880 minutes, or 48 hours.
        QCOMPARE(atu.tags.size(), 18);
        QCOMPARE(valor(atu, 0), 2ull);
        QCOMPARE(valor(atu, 1), 3ull);
        QCOMPARE(valor(atu, 3), 600ull);
        QCOMPARE(valor(atu, 12), 2880ull);  // the weekly hours follow the lunch at once
        // value(3) gives an empty string when the list is shorter, so polling in the middle of a
        // reload cannot run past its end.
        QTRY_COMPARE(linhasTabela(t).value(3), QStringLiteral("Viagem muito longa"));
        QCOMPARE(s.pedidos(420).size(), 3);

        // Delete: the insert request with action 3 and the whole record.
        t->setCurrentCell(4, 0);
        // The answer has to be queued before the click, since the question is asked and answered
        // inside it. The recorder's last box can therefore be read right after.
        s.c.caixas->respostas << QMessageBox::Yes;
        excluir->click();
        QCOMPARE(s.c.caixas->caixas.last().titulo, QStringLiteral("Remover regra"));
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Deseja realmente excluir a regra: 'Entregas urbanas'?"));
        // The add already used code 418 once, so the deletion is the second request of that code
        // and sits at index 1.
        QVERIFY(s.esperar(418, 2));
        const simQuadro exc = s.pedidos(418).at(1);
        QCOMPARE(exc.tags.size(), 19);
        QCOMPARE(valor(exc, 0), 3ull);
        QCOMPARE(valor(exc, 1), 4ull);
        QCOMPARE(valor(exc, 15), 300ull);  // the meal limit
        QTRY_COMPARE(t->rowCount(), 5);

        // Another rule in force: its name at once, the id alone, and the new state once reloaded.
        s.c.caixas->respostas << QMessageBox::Yes;
        // The row count stays at 5 through the next reload and cannot show that one took place.
        // The mark can: a reload puts new items into the table, and their data under this role is
        // not valid.
        t->item(1, 0)->setData(Qt::UserRole + 1, true);  // gone once the table is reloaded
        emit t->itemPressed(t->item(1, 0));
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Deseja alterar Regra Ativa para a regra: 'Lei 13.103'?"));
        // The name changes as soon as the question is answered, before the simulator has replied
        // to request 465.
        QCOMPARE(ativa->text(), QStringLiteral("Lei 13.103"));
        QVERIFY(s.esperar(465, 1));
        QCOMPARE(s.pedidos(465).at(0).tags.size(), 1);
        QCOMPARE(valor(s.pedidos(465).at(0), 0), 1ull);
        // Five requests in all: the opening, then one each after the add, the edit, the deletion
        // and the change of the rule in force.
        QTRY_COMPARE(s.pedidos(420).size(), 5);
        QTRY_VERIFY(!t->item(1, 0)->data(Qt::UserRole + 1).isValid());
        QCOMPARE(t->currentRow(), 1);
        // Row 1 is now both the rule in force and the one rule that can only be viewed, so the
        // edit button offers "Consultar" and deletion is off.
        QCOMPARE(editar->text(), QStringLiteral("Consultar"));
        QVERIFY(!excluir->isEnabled());

        // The rule in force asks nothing; "Não" changes nothing.
        const int caixas = s.c.caixas->caixas.size();
        // Emitting the signal stands in for a press on the row. The number of boxes is compared,
        // not their text, because a question about the rule already in force would add one.
        emit t->itemPressed(t->item(1, 0));
        QCOMPARE(s.c.caixas->caixas.size(), caixas);
        s.c.caixas->respostas << QMessageBox::No;
        emit t->itemPressed(t->item(3, 0));
        QCOMPARE(ativa->text(), QStringLiteral("Lei 13.103"));
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(465).size(), 1);

        // Another window's acceptance reloads nothing.
        QObject outra;
        // A valid ticket for the same code, but held by another object. The acceptance signal
        // reaches every window connected to it, so the rules list has to compare the requester
        // with itself before reloading. The count of 420 staying at 5 shows that it does.
        const uint16_t alheio = s.c.cliente.conf.novoComando(418, 1, &outra);
        emit s.c.cliente.cmds->inserirAtualizarRegraTempoDirecaoOK(alheio);
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(420).size(), 5);
    }

    // Deleting rule 0 or the rule in force is refused before anything is asked or sent; a rule
    // with drivers asks with their warning; rule 1 is only viewed.
    void exclusoesRecusadasEConsulta()
    {
        jornadaSim s;
        frmCadGrupoTDParametros j(nullptr, &s.c.cliente.conf);
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRegras");
        QPushButton* excluir = filho<QPushButton>(&j, "btnExcluir");
        j.show();
        QTRY_COMPARE(t->rowCount(), 5);

        // Calls the slot by name because click() does nothing on a disabled button, and the
        // refusal has to hold even then. The boxes are cleared after the row is chosen, so the
        // single box counted is the one the slot showed.
        const auto recusa = [&](int linha, const QString& texto) {
            t->setCurrentCell(linha, 0);
            s.c.caixas->caixas.clear();
            QMetaObject::invokeMethod(&j, "on_btnExcluir_clicked");
            QCOMPARE(s.c.caixas->caixas.size(), 1);
            QCOMPARE(s.c.caixas->caixas.at(0).titulo, QStringLiteral("Acesso Negado"));
            QCOMPARE(s.c.caixas->caixas.at(0).texto, texto);
        };
        recusa(0, QStringLiteral("A regra 'Padrão' não pode ser removida."));
        recusa(2, QStringLiteral("Não é permitido excluir uma regra ativa!"));

        // A precondition of the next check: the warning about drivers appears only for a rule that
        // has some, so the simulator must have linked at least one to rule 3.
        QVERIFY(s.jornada().motoristasVinculados(s.jornada().contaSessao(), 3) > 0);
        t->setCurrentCell(3, 0);
        QVERIFY(excluir->isEnabled());
        s.c.caixas->respostas << QMessageBox::No;
        excluir->click();
        QCOMPARE(s.c.caixas->caixas.last().texto,
                 QStringLiteral("Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei "
                                "13.103). Tem certeza que deseja excluir esta jornada?"));
        QVERIFY(s.c.silencio());
        QVERIFY(s.pedidos(418).isEmpty());

        t->setCurrentCell(1, 0);
        // Pressing a rule that is not in force asks whether to put it in force. "Não" is queued so
        // that rule 1 stays a mere selection and the window's state comes from the row alone.
        s.c.caixas->respostas << QMessageBox::No;
        emit t->itemPressed(t->item(1, 0));
        QCOMPARE(filho<QPushButton>(&j, "btnEditar")->text(), QStringLiteral("Consultar"));
        QVERIFY(!excluir->isEnabled());
        // Starts as true, the value the check below rejects, so the test also fails if the
        // editor's function never gets to read the button.
        bool salvarHabilitado = true;
        QString jornada;
        noEditor([&](frmCadTDParametros* e) {
            salvarHabilitado = filho<QPushButton>(e, "btnSalvar")->isEnabled();
            jornada = filho<QLineEdit>(e, "edtJornada")->text();
            QVERIFY(!filho<QLineEdit>(e, "edtNome")->isEnabled());
            QVERIFY(filho<QCheckBox>(e, "chkDescsRefeicao")->isChecked());
            e->reject();
        });
        filho<QPushButton>(&j, "btnEditar")->click();
        QVERIFY(!salvarHabilitado);
        QCOMPARE(jornada, QStringLiteral("08:00"));
        QVERIFY(s.c.silencio());
        QVERIFY(s.pedidos(436).isEmpty());
    }

    // The picture stays up while the list is awaited and a refusal of any request closes it.
    void carregamentoERecusa()
    {
        jornadaSim s;
        // The silence has to be set before the window is shown. Otherwise the simulator might
        // answer the opening's request, and the loading state would be over before it could be
        // checked.
        s.c.sim.roteiroSilenciar(420);
        frmCadGrupoTDParametros j(nullptr, &s.c.cliente.conf);
        s.ligar(&j);
        j.show();
        QVERIFY(s.esperar(420, 1));
        QVERIFY(j.carregando());
        QVERIFY(!filho<QPushButton>(&j, "btnEditar")->isEnabled());
        QVERIFY(!filho<QPushButton>(&j, "btnExcluir")->isEnabled());
        // The refusal is sent by hand to the connection that asked and with the ticket of its
        // request, since the ticket is what ties a refusal to the window waiting for it.
        s.c.sim.recusar(s.c.sim.recebidos().last().conexao, 420, s.pedidos(420).at(0).ticket,
                        QStringLiteral("Sem regras"));
        QTRY_VERIFY(!j.carregando());
        QCOMPARE(filho<QTableWidget>(&j, "twRegras")->rowCount(), 0);
        QCOMPARE(filho<QPushButton>(&j, "btnEditar")->text(), QStringLiteral("Editar"));
        QVERIFY(!filho<QPushButton>(&j, "btnEditar")->isEnabled());
    }

    // A managing company is refused; closing the list ends an open editor unaccepted.
    void gerenciadoraEFechamento()
    {
        sessaoTeste s;
        frmCadGrupoTDParametros j(nullptr, &s.conf);
        // There is no simulator in this test. Requests are signals of the window, so a spy shows
        // whether one would have been sent.
        QSignalSpy pedidos(&j, &frmCadGrupoTDParametros::getRegrasTempoDirecao);
        s.conf.setGerenciadora(true);
        j.show();
        QVERIFY(!j.isVisible());
        QCOMPARE(pedidos.count(), 0);
        QCOMPARE(s.caixas->caixas.size(), 1);
        QCOMPARE(s.caixas->caixas.at(0).titulo, QStringLiteral("Acesso Negado"));
        QCOMPARE(s.caixas->caixas.at(0).texto, QStringLiteral("Opção válida somente para usuários do tipo 'Cliente'."));

        s.conf.setGerenciadora(false);
        QSignalSpy insercoes(&j, &frmCadGrupoTDParametros::inserirRegraTempoDirecao);
        // The list is closed from within the editor's modal loop. The name is already filled in,
        // so a save would have passed the name check; no insertion may follow because the editor
        // ends as rejected.
        noEditor([&](frmCadTDParametros* e) {
            filho<QLineEdit>(e, "edtNome")->setText(QStringLiteral("Nova"));
            j.close();
            QVERIFY(!e->isVisible());
        });
        filho<QPushButton>(&j, "btnAdicionar")->click();
        QCOMPARE(insercoes.count(), 0);
    }

    // Every check runs with its own box, in order; the focus ends on the last field refused.
    void verificacoesDoEditor_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("limite");     // empty: meal exemption off
        QTest::addColumn<QString>("turno");      // empty: shift change off
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QString>("foco");
        // What the meal limit reads after the save. A limit that is not below the journey is put
        // back to 00:00, while a cleared one keeps its bare colon.
        QTest::addColumn<QString>("limiteDepois");
        const QString nome = QStringLiteral("O campo Nome não pode ser vazio.");
        const QString maior = QStringLiteral("Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!");
        const QString turno = QStringLiteral("Limite de Troca de Turno deve ser maior que 00:00!");
        const QString menor = QStringLiteral("Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!");
        const QString extra = QStringLiteral("O máximo de Hora Extra Permitida(somente tablet) é de 12h!");
        // Each value lies on the last one allowed: 07:59 is one minute below the journey of 08:00,
        // and 12:00 is exactly the most overtime. The rows further down step over these edges with
        // 08:00 and 12:01.
        QTest::newRow("valid") << "A" << "07:59" << "00:30" << "12:00" << QStringList() << "" << "07:59";
        QTest::newRow("no name") << "" << "" << "" << "00:00" << QStringList{nome} << "edtNome" << "00:00";
        QTest::newRow("meal limit zero") << "A" << "00:00" << "" << "00:00" << QStringList{maior} << "edtLimJornada" << "00:00";
        // A bare colon counts as 0 minutes, so a cleared limit gets the same box as 00:00.
        QTest::newRow("meal limit cleared") << "A" << ":" << "" << "00:00" << QStringList{maior} << "edtLimJornada" << ":";
        QTest::newRow("meal limit = journey") << "A" << "08:00" << "" << "00:00" << QStringList{menor} << "edtLimJornada" << "00:00";
        QTest::newRow("meal limit over journey") << "A" << "09:10" << "" << "00:00" << QStringList{menor} << "edtLimJornada" << "00:00";
        QTest::newRow("shift change cleared") << "A" << "" << ":" << "00:00" << QStringList{turno} << "edtTrocaTurno" << "00:00";
        QTest::newRow("overtime 12:01") << "A" << "" << "" << "12:01" << QStringList{extra} << "editHrExPermTbt" << "00:00";
        // Four boxes and not five: a meal limit of 00:00 fails "greater than zero" but is below
        // the journey, so the comparison with the journey has nothing to report.
        QTest::newRow("every check") << "" << "00:00" << "00:00" << "13:00" << QStringList{nome, maior, turno, extra}
                                     << "editHrExPermTbt" << "00:00";
    }
    void verificacoesDoEditor()
    {
        QFETCH(QString, nome);
        QFETCH(QString, limite);
        QFETCH(QString, turno);
        QFETCH(QString, extra);
        QFETCH(QStringList, caixas);
        QFETCH(QString, foco);
        QFETCH(QString, limiteDepois);
        sessaoTeste s;
        // The editor works on the caller's record through the pointer and writes the fields into
        // it on acceptance, which is why the saved values are read from `r` below.
        stTempoDirecaoRegra r = stTempoDirecaoRegra::nova();
        frmCadTDParametros e(nullptr, &s.conf, &r, {});
        filho<QLineEdit>(&e, "edtNome")->setText(nome);
        filho<QLineEdit>(&e, "edtJornada")->setText(QStringLiteral("08:00"));
        // An empty column leaves the option off and its field untouched. Otherwise the click turns
        // the option on first and the text is put in afterwards.
        if (!limite.isEmpty()) {
            filho<QCheckBox>(&e, "chkDescsRefeicao")->click();
            filho<QLineEdit>(&e, "edtLimJornada")->setText(limite);
        }
        if (!turno.isEmpty()) {
            filho<QCheckBox>(&e, "chkHabTrocaTurno")->click();
            filho<QLineEdit>(&e, "edtTrocaTurno")->setText(turno);
        }
        filho<QLineEdit>(&e, "editHrExPermTbt")->setText(extra);
        filho<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(textos(s.caixas->caixas), caixas);
        for (const caixaGravada& c : s.caixas->caixas)
            QCOMPARE(c.titulo, QStringLiteral("Erro"));
        // The dialog is not executed here, and a fresh QDialog has the result Rejected. Accepted
        // can therefore come only from a save that passed every check.
        QCOMPARE(e.result() == QDialog::Accepted, caixas.isEmpty());
        // focusWidget() names the child that last took the focus within this window, and works
        // even though the window is not shown or active.
        if (!foco.isEmpty())
            QCOMPARE(e.focusWidget() ? e.focusWidget()->objectName() : QString(), foco);
        QCOMPARE(filho<QLineEdit>(&e, "edtLimJornada")->text(), limiteDepois);
        if (caixas.isEmpty()) {
            QCOMPARE(r.nome, QStringLiteral("A"));
            // The accepted texts in minutes: 08:00 is 480, 07:59 is 479, 00:30 is 30 and 12:00 is
            // 720. The id is still -1, which marks the rule as new.
            QCOMPARE(r.jornada, 480);
            QCOMPARE(r.limJornada, 479);
            QCOMPARE(r.trocaTurno, 30);
            QCOMPARE(r.hrExPermTbt, 720);
            QCOMPARE(r.id, -1);
        }
    }

    // Another listed rule's name is refused; one's own name, or another case, is not.
    void nomeUnico_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceito");
        // The comparison is exact: letter case counts and blanks are not trimmed, so "padrão" and
        // "Padrão " pass beside "Padrão".
        QTest::newRow("another rule's") << "Padrão" << false;
        QTest::newRow("its own") << "Turno" << true;
        QTest::newRow("another case") << "padrão" << true;
        QTest::newRow("a blank more") << "Padrão " << true;
    }
    void nomeUnico()
    {
        QFETCH(QString, nome);
        QFETCH(bool, aceito);
        sessaoTeste s;
        stTempoDirecaoRegra r;
        r.id = 7;
        r.nome = QStringLiteral("Turno");
        r.jornada = 480;
        r.ativa = 1;
        r.motoristasVinculados = 3;
        // The list of names holds the edited rule's own name too, as the rules window would pass
        // it. The editor must leave that one out of the check, or saving an unchanged name would
        // be refused.
        frmCadTDParametros e(nullptr, &s.conf, &r, {QStringLiteral("Padrão"), QStringLiteral("Turno")});
        filho<QLineEdit>(&e, "edtNome")->setText(nome);
        filho<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(e.result() == QDialog::Accepted, aceito);
        if (!aceito)
            QCOMPARE(textos(s.caixas->caixas), QStringList{"A regra com nome Padrão já existe!"});
        else
            QCOMPARE(r.ativa, uint8_t(1));  // what the editor never changes
        QCOMPARE(r.motoristasVinculados, 3);
    }

    // Minutes of 60 or more read 59 at once, typed or set; the check boxes clear their field.
    void minutosECaixas()
    {
        sessaoTeste s;
        stTempoDirecaoRegra r;
        r.id = 5;
        r.nome = QStringLiteral("R");
        // The options have no flag of their own to start from. A meal limit above 0 ticks its box,
        // the waiting time of 1 ticks another, and the shift change, left at its default, starts
        // unticked.
        r.limJornada = 300;
        r.tempoEspera = 1;
        frmCadTDParametros e(nullptr, &s.conf, &r, {});
        QLineEdit* jornada = filho<QLineEdit>(&e, "edtJornada");
        // The cursor goes to the start so that the four digits replace the field's text from the
        // first hour digit on. They are typed without a colon, which the field supplies: 1, 2, 7,
        // 5 make 12:75, cut to 12:59.
        jornada->setFocus();
        jornada->home(false);
        QTest::keyClicks(jornada, QStringLiteral("1275"));
        QCOMPARE(jornada->text(), QStringLiteral("12:59"));
        // A text set by code goes through the same limit as a typed one, so 03:99 becomes 03:59.
        // This is the journey saved below: 3 * 60 + 59 = 239.
        jornada->setText(QStringLiteral("03:99"));
        QCOMPARE(jornada->text(), QStringLiteral("03:59"));

        QLineEdit* limite = filho<QLineEdit>(&e, "edtLimJornada");
        QCheckBox* refeicao = filho<QCheckBox>(&e, "chkDescsRefeicao");
        QVERIFY(refeicao->isChecked() && limite->isEnabled());
        QCOMPARE(limite->text(), QStringLiteral("05:00"));
        QVERIFY(!filho<QCheckBox>(&e, "chkHabTrocaTurno")->isChecked());
        QVERIFY(!filho<QLineEdit>(&e, "edtTrocaTurno")->isEnabled());
        QVERIFY(filho<QCheckBox>(&e, "chkHabTempoEspera")->isChecked());
        // Turning the exemption off also lets the save through: with it on, the limit of 05:00
        // would not be below the journey of 03:59 and would be refused.
        refeicao->click();
        QCOMPARE(limite->text(), QStringLiteral("00:00"));
        QVERIFY(!limite->isEnabled());
        filho<QCheckBox>(&e, "chkHabTempoEspera")->click();
        filho<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(r.jornada, 239);
        QCOMPARE(r.limJornada, 0);
        QCOMPARE(r.tempoEspera, 0);
    }

    // Both sides start on "Todos" with every group; ">>" links each selected group to the
    // right rule, and both lists are asked again after each acceptance.
    void gruposLadoALado()
    {
        jornadaSim s;
        frmRegrasXMotGrupo j(nullptr, &s.c.cliente.conf);
        s.ligar(&j);
        QComboBox* esquerda = filho<QComboBox>(&j, "cbRegras");
        QComboBox* direita = filho<QComboBox>(&j, "cbRegrasTo");
        QListWidget* lista1 = filho<QListWidget>(&j, "tbwGruposRegra1");
        QListWidget* lista2 = filho<QListWidget>(&j, "tbwGruposRegra2");
        QPushButton* adicionar = filho<QPushButton>(&j, "btnVincularAdicionando");
        QPushButton* substituir = filho<QPushButton>(&j, "btnVincularSubstituindo");

        // Every list asked for has come back.
        QSignalSpy pedidos1(&j, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra1);
        QSignalSpy pedidos2(&j, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra2);
        QSignalSpy respostas1(s.c.cliente.cmds, &comandos::carregarGrupoVeiculosRegra1Ok);
        QSignalSpy respostas2(s.c.cliente.cmds, &comandos::carregarGrupoVeiculosRegra2Ok);
        // Settled means that each side has had as many answers as it sent requests. The four spies
        // must exist before the window opens, or the opening's requests would be missing from the
        // counts.
        const auto assentado = [&] {
            return respostas1.count() == pedidos1.count() && respostas2.count() == pedidos2.count();
        };
        j.mostra_janela();
        QVERIFY(s.esperar(442, 1));
        QVERIFY(s.esperar(443, 1) && s.esperar(444, 1));
        QCOMPARE(s.pedidos(443).at(0).elementos.at(0), QByteArray("\xff\xff\xff\xff", 4));
        QTRY_VERIFY(lista1->count() > 0 && lista2->count() > 0);
        QCOMPARE(esquerda->currentText(), QStringLiteral("Todos"));
        QCOMPARE(direita->currentText(), QStringLiteral("Todos"));
        QCOMPARE(itens(esquerda).mid(1), (QStringList{"Padrão", "Lei 13.103", "Turno noturno", "Viagem longa", "Entregas urbanas"}));
        QVERIFY(!adicionar->isEnabled() && !substituir->isEnabled());
        QCOMPARE(itens(lista1), itens(lista2));
        QCOMPARE(lista1->selectedItems().size(), 0);
        // The size of the full list, kept to tell it from the shorter list of a single rule later
        // on.
        const int todos = lista1->count();

        // Buttons by the rules chosen: ">>" needs a right rule other than the left one; both wait
        // for the lists of the rules chosen.
        const struct { int l, r; bool add, sub; } casos[] = {{3, 3, false, false}, {3, 0, false, true}, {0, 3, true, false}, {2, 3, true, true}};
        for (const auto& c : casos) {
            esquerda->setCurrentIndex(c.l);
            direita->setCurrentIndex(c.r);
            QVERIFY(!adicionar->isEnabled() && !substituir->isEnabled());
            QTRY_VERIFY(assentado());
            QCOMPARE(adicionar->isEnabled(), c.add);
            QCOMPARE(substituir->isEnabled(), c.sub);
        }

        // Left "Todos", right "Viagem longa": nothing selected sends nothing.
        esquerda->setCurrentIndex(0);
        direita->setCurrentIndex(4);
        QTRY_VERIFY(assentado());
        QCOMPARE(lista1->count(), todos);
        QVERIFY(lista2->count() < todos);
        // The counts are taken once the lists have settled, so the requests caused by the links
        // can be told from those of the cases above.
        const int pedidos443 = s.pedidos(443).size(), pedidos444 = s.pedidos(444).size();
        adicionar->click();
        QVERIFY(s.c.silencio());
        QVERIFY(s.pedidos(445).isEmpty());

        QStringList levados;
        // Picks two groups that the right side does not have yet. Only then does finding them
        // there after the reload prove that the links were made.
        for (int i = 0; i < lista1->count() && levados.size() < 2; ++i)
            if (!itens(lista2).contains(lista1->item(i)->text())) {
                lista1->item(i)->setSelected(true);
                levados << lista1->item(i)->text();
            }
        QCOMPARE(levados.size(), 2);
        adicionar->click();
        QVERIFY(s.esperar(445, 2));
        for (const simQuadro& q : s.pedidos(445)) {
            QCOMPARE(q.tags.size(), 2);
            QCOMPARE(valor(q, 0), 3ull);
        }
        // Two groups give two link requests and two acceptances, and each acceptance asks both
        // sides again, so both counts rise by 2.
        QVERIFY(s.esperar(443, pedidos443 + 2) && s.esperar(444, pedidos444 + 2));
        QCOMPARE(valor(s.pedidos(443).last(), 0), 0xffffffffull);
        QCOMPARE(valor(s.pedidos(444).last(), 0), 3ull);
        QTRY_VERIFY(itens(lista2).contains(levados.at(0)) && itens(lista2).contains(levados.at(1)));

        // A refused link leaves both lists as they are.
        s.c.sim.roteiroRecusar(445, QStringLiteral("Grupo bloqueado"));
        // Kept before the refused link. An acceptance would have led to new requests; after the
        // refusal the simulator stays quiet and the right list reads as it did.
        const QStringList antes = itens(lista2);
        lista1->clearSelection();
        lista1->item(0)->setSelected(true);
        adicionar->click();
        QVERIFY(s.esperar(445, 3));
        QVERIFY(s.c.silencio(300));
        QCOMPARE(itens(lista2), antes);
    }

    // One row per group of the store with a chooser of the rules; saving links the rows the
    // user changed, one request each, and closes.
    void gruposPorLinha()
    {
        jornadaSim s;
        cliConf& conf = s.c.cliente.conf;
        conf.insGrupoMotorista(101, QStringLiteral("LEVES"), 1, 0);
        conf.insGrupoMotorista(102, QStringLiteral("PESADOS"), 1, 0);
        conf.insGrupoMotorista(103, QStringLiteral("ANTIGO"), 1, 1);
        // Inserted last but listed first, since the rows follow the names and not the order of
        // insertion. "ANTIGO", stored with 1 as its last argument, gets no row.
        conf.insGrupoMotorista(104, QStringLiteral("AGREGADOS"), 1, 0);
        frmRegrasxMotoristas j(nullptr, &conf);
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRegras");
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Motoristas x regras"));  // named by its menu entry
        // The names can be read right after the window is shown because they come from the local
        // store. The choosers have to wait for the simulator's rules.
        QCOMPARE(linhasTabela(t), (QStringList{"AGREGADOS", "LEVES", "PESADOS"}));
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Grupo de Motoristas"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Regra"));
        const auto escolha = [&](int linha) { return qobject_cast<QComboBox*>(t->cellWidget(linha, 1)); };
        QTRY_VERIFY(escolhasProntas(j, 6));
        QCOMPARE(itens(escolha(1)), (QStringList{"", "Padrão", "Lei 13.103", "Turno noturno", "Viagem longa", "Entregas urbanas"}));
        QCOMPARE(escolha(0)->currentIndex(), 0);
        // Each chooser's popup list is made when it first opens, not with the row: hundreds
        // of rows made theirs at once and froze the opening.
        for (int i = 0; i < t->rowCount(); ++i)
            QVERIFY(!escolha(i)->findChild<QAbstractItemView*>());
        // view() creates the popup list when there is none, so this must come after the loop that
        // checks that no chooser has one. The six entries are the blank one and five rules.
        QCOMPARE(escolha(1)->view()->model()->rowCount(), 6);

        escolha(1)->setCurrentIndex(4);  // LEVES to "Viagem longa"
        escolha(2)->setCurrentIndex(2);  // PESADOS to "Lei 13.103"
        // A row put back to its first choice counts as unchanged. Only LEVES is sent, with rule 3
        // (position 4, behind the blank and counted from 0) and group 101.
        escolha(2)->setCurrentIndex(0);  // and back
        filho<QPushButton>(&j, "btnSalvar")->click();
        QVERIFY(!j.isVisible());
        QVERIFY(s.esperar(445, 1));
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(445).size(), 1);
        QCOMPARE(valor(s.pedidos(445).at(0), 0), 3ull);
        QCOMPARE(valor(s.pedidos(445).at(0), 1), 101ull);

        // No groups: an empty table of two columns.
        s.c.cliente.conf.limparGrupoMotorista();
        j.show();
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->columnCount(), 2);
    }

    // Many groups: the choosers come between turns, "Salvar" off until each row has its chooser
    // with every rule; then the same table and the same save. Deleted mid-way, nothing is left.
    void gruposPorLinhaEmFatias()
    {
        jornadaSim s;
        cliConf& conf = s.c.cliente.conf;
        QStringList nomes;
        // The number in the name is padded to four digits so that sorting by name keeps the order
        // of the ids. Row 599 is then "G0599" with id 1599, the group expected in the one request
        // at the end.
        for (int g = 0; g < 600; ++g) {
            nomes << QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0'));
            conf.insGrupoMotorista(uint32_t(1000 + g), nomes.last(), 1, 0);
        }
        {
            auto* apagada = new frmRegrasxMotoristas(nullptr, &conf);
            s.ligar(apagada);
            apagada->show();
            QVERIFY(apagada->carregando());
            // Deleted while its load is under way. The rest of the test then runs on the same
            // connection, so work or an answer left over from this window would have to come to
            // nothing for it to pass.
            delete apagada;
        }
        frmRegrasxMotoristas j(nullptr, &conf);
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRegras");
        auto* salvar = filho<QPushButton>(&j, "btnSalvar");
        j.show();
        QVERIFY(j.carregando());
        QVERIFY(!salvar->isEnabled());
        QTRY_VERIFY(escolhasProntas(j, 6) && salvar->isEnabled());
        QCOMPARE(linhasTabela(t), nomes);
        const QStringList regras{"", "Padrão", "Lei 13.103", "Turno noturno", "Viagem longa", "Entregas urbanas"};
        for (int i = 0; i < t->rowCount(); ++i) {
            auto* escolha = qobject_cast<QComboBox*>(t->cellWidget(i, 1));
            QVERIFY(escolha);
            QCOMPARE(itens(escolha), regras);
        }
        // The last row is the one filled last, so changing it also shows that a chooser made in a
        // late slice is watched for changes like the first ones.
        qobject_cast<QComboBox*>(t->cellWidget(599, 1))->setCurrentIndex(4);
        salvar->click();
        QVERIFY(s.esperar(445, 1));
        // Frames arrive in order: once a request sent after the click is in, so is every 445
        // the click wrote.
        const int antes = s.pedidos(442).size();
        s.c.cliente.principal->getTDRegras(&s.dono);
        QVERIFY(s.esperar(442, antes + 1));
        QCOMPARE(s.pedidos(445).size(), 1);
        QCOMPARE(valor(s.pedidos(445).at(0), 1), 1599ull);
    }

    // The choosers in small slices end as the same table as made in one go; "Salvar" and the
    // load count stay on until the last row. Opened again while it fills, the window only comes
    // forward; closed, no row is made afterwards. What the window holds mid-fill is read right
    // after it took the rules, in the same turn.
    void regrasEmFatias()
    {
        jornadaSim s;
        cliConf& conf = s.c.cliente.conf;
        // The names run backwards, F59 for id 2000 down to F00 for id 2059. A table left in the
        // order of insertion would start with F59 and fail the check on the first three rows.
        for (int g = 0; g < 60; ++g)
            conf.insGrupoMotorista(uint32_t(2000 + g), QStringLiteral("F%1").arg(59 - g, 2, 10, QLatin1Char('0')), 1, 0);
        frmRegrasxMotoristas j(nullptr, &conf);
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRegras");
        auto* salvar = filho<QPushButton>(&j, "btnSalvar");
        const auto escolha = [&](int linha) { return qobject_cast<QComboBox*>(t->cellWidget(linha, 1)); };
        // Counts the rows whose chooser exists and has entries. A chooser that is made but still
        // empty does not count.
        const auto cheias = [&] {
            int n = 0;
            for (int i = 0; i < t->rowCount(); ++i)
                n += escolha(i) && escolha(i)->count() > 0;
            return n;
        };
        // A snapshot that can be compared whole: first the names, then one text per row with the
        // chooser's entries joined, or "-" where there is no chooser.
        const auto tabela = [&] {
            QStringList r = linhasTabela(t);
            for (int i = 0; i < t->rowCount(); ++i)
                r << (escolha(i) ? itens(escolha(i)).join('|') : QStringLiteral("-"));
            return r;
        };
        std::function<void()> aoReceber;
        // Connected after the window's own rows, so it runs after the window has handled the same
        // signal. exchange() empties the hook before calling it: it runs for one answer only, and
        // an empty `aoReceber` tells the waits below that it has run.
        QObject::connect(s.c.cliente.cmds, &comandos::getRegrasTDOk, &j, [&] {
            if (aoReceber)
                std::exchange(aoReceber, nullptr)();
        });

        preenchimentoFatiado::deUmaVez(true);
        j.show();
        QVERIFY(s.esperar(442, 1));
        QTRY_VERIFY(cheias() == 60 && !j.carregando());
        const QStringList deUmaVez = tabela();
        QCOMPARE(deUmaVez.mid(0, 3), (QStringList{"F00", "F01", "F02"}));
        preenchimentoFatiado::deUmaVez(false);
        j.close();

        // Three rows per slice in place of a time budget, so the state after the first slice is
        // the same on a fast and on a loaded machine: exactly 3 of the 60 choosers are filled.
        preenchimentoFatiado::limitarPorFatia(3);
        bool meio = false;
        aoReceber = [&] {
            // The result is stored and checked later, because a failing check macro in here would
            // leave only the lambda and the test would go on.
            meio = cheias() == 3 && j.carregando() && cargaFatiada::emCurso(&j) && !salvar->isEnabled();
            j.show();  // again, mid-fill
        };
        j.show();
        QVERIFY(s.esperar(442, 2));
        QTRY_VERIFY(!aoReceber && !j.carregando());
        QVERIFY(meio);
        QVERIFY(salvar->isEnabled() && !cargaFatiada::emCurso(&j));
        QCOMPARE(tabela(), deUmaVez);
        s.c.cliente.principal->getTDRegras(&s.dono);  // in order behind whatever the second show sent
        QVERIFY(s.esperar(442, 3));
        QVERIFY(s.c.silencio());
        // One request for each of the two openings and the one sent by hand. A request caused by
        // the second show would have arrived ahead of that last one and made four.
        QCOMPARE(s.pedidos(442).size(), 3);

        // Closed mid-fill: the rest is dropped, cleanly, and nothing comes later; the closed
        // window's choosers are freed, a slice per turn.
        const auto nenhuma = [&] {
            for (int i = 0; i < t->rowCount(); ++i)
                if (t->cellWidget(i, 1))
                    return false;
            return true;
        };
        j.close();
        QTRY_VERIFY(nenhuma() && !cargaFatiada::emCurso(&j));
        // -1 cannot come from the count, so the comparison with 3 also shows that the hook ran.
        int depois = -1;
        aoReceber = [&] {
            j.close();
            // Still 3 right after closing: close() stops the fill at once, but the choosers
            // already made are freed in later turns. That is why the check for an empty table
            // below has to wait.
            depois = cheias();
        };
        j.show();
        QVERIFY(s.esperar(442, 4));
        QTRY_VERIFY(!aoReceber);
        QCOMPARE(depois, 3);
        QVERIFY(!j.carregando());
        QTRY_VERIFY(nenhuma() && !cargaFatiada::emCurso(&j));
        QVERIFY(s.c.silencio());
        QVERIFY(nenhuma());
        // The limit is not tied to this window, so it is put back before the next test fills one.
        preenchimentoFatiado::limitarPorFatia(0);
    }

    // The TD50 macros with the type each marks: the refusal without right 12, the lists, a
    // save with its confirmation for its own acceptance only, and the row chosen again.
    void tiposDasMacros()
    {
        jornadaSim s;
        cliConf& conf = s.c.cliente.conf;
        frmCadTipoMacroTd50 j(nullptr, &conf);
        s.ligar(&j);
        // Every right except number 12. The opening below has right 12 alone, so the two together
        // show that this right, and no other, decides whether the window opens.
        conf.perm_visualizacao = ~0ull & ~(1ull << 12);
        j.show();
        QVERIFY(!j.isVisible());
        QCOMPARE(s.c.caixas->caixas.size(), 1);
        QCOMPARE(s.c.caixas->caixas.at(0).titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.c.caixas->caixas.at(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(s.c.silencio());

        conf.perm_visualizacao = 1ull << 12;
        j.show();
        QVERIFY(j.isVisible());
        QVERIFY(s.esperar(363, 1));
        // The whole record of what the simulator received, so the comparison fixes the order and
        // also proves that nothing else was sent, by the refused opening included. The sequence
        // names and the types go first because the macro rows quote the one and select the other.
        QList<uint16_t> ordem;
        for (const simQuadro& q : s.c.sim.recebidos())
            ordem << q.codigo;
        QCOMPARE(ordem, (QList<uint16_t>{261, 362, 363}));
        QListWidget* lista = filho<QListWidget>(&j, "lstwLista_2");
        QComboBox* tipo = filho<QComboBox>(&j, "comboBox");
        QTRY_COMPARE(lista->count(), 8);
        QCOMPARE(itens(lista).mid(4, 4), (QStringList{"Parada", "Chegada ao cliente (Entrega padrão)",
                                                       "Saída do cliente (Entrega padrão)", "Coleta concluída (Coleta)"}));
        QTRY_COMPARE(tipo->count(), 10);
        QCOMPARE(tipo->itemText(0), QStringLiteral("Selecione"));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(tipo->currentText(), QStringLiteral("Início de Jornada"));
        // "Parada" is stored without a type, and that shows as the first entry, "Selecione".
        lista->setCurrentRow(4);
        QCOMPARE(tipo->currentText(), QStringLiteral("Selecione"));

        // "Parada" becomes a start of rest: the type, then the list asked again.
        s.c.caixas->caixas.clear();
        tipo->setCurrentIndex(3);
        filho<QPushButton>(&j, "btnSalvar")->click();
        QVERIFY(s.esperar(363, 2));
        const QList<simQuadro> pedidos = s.c.sim.recebidos();
        // The save is the last request but one and the list request follows it directly. Since
        // requests are answered in order, the new list already holds the type just saved, and the
        // store takes it from there.
        QCOMPARE(pedidos.at(pedidos.size() - 2).codigo, uint16_t(364));
        const simQuadro tipoMacro = s.pedidos(364).at(0);
        QCOMPARE(valor(tipoMacro, 0), 25ull);
        QCOMPARE(valor(tipoMacro, 1), 3ull);
        QTRY_COMPARE(s.c.caixas->caixas.size(), 1);
        QCOMPARE(s.c.caixas->caixas.at(0).titulo, QStringLiteral("Confirmação"));
        QCOMPARE(s.c.caixas->caixas.at(0).texto, QStringLiteral("Tipo salvo com sucesso!"));
        QTRY_COMPARE(conf.getTipoMacroTd50(25), 3);
        QCOMPARE(lista->currentRow(), 4);
        QCOMPARE(tipo->currentText(), QStringLiteral("Início de Descanso"));

        // Reopened, the same row again; "Selecione" sends 0; a refusal shows no confirmation.
        j.close();
        // The list is moved to row 0 while closed, so finding row 4 after reopening means that the
        // window restored its choice and did not just keep what the list had.
        lista->setCurrentRow(0);
        j.show();
        QVERIFY(s.esperar(363, 3));
        QTRY_COMPARE(lista->currentRow(), 4);
        s.c.sim.roteiroRecusar(364, QStringLiteral("Macro bloqueada"));
        s.c.caixas->caixas.clear();
        tipo->setCurrentIndex(0);
        filho<QPushButton>(&j, "btnSalvar")->click();
        QVERIFY(s.esperar(364, 2));
        QCOMPARE(valor(s.pedidos(364).at(1), 1), 0ull);
        // The list is asked again after a refused save as well. It brings back the type the
        // simulator still has, so the store keeps 3 for macro 25.
        QVERIFY(s.esperar(363, 4));
        QVERIFY(s.c.silencio(300));
        QVERIFY(s.c.caixas->caixas.isEmpty());
        QCOMPARE(conf.getTipoMacroTd50(25), 3);

        // Another window's acceptance of 364 shows nothing.
        QObject outra;
        // The acceptance is handed to the window directly, with a ticket registered for another
        // object, so the requester is all that tells it apart from the window's own.
        j.comandoAceito(364, conf.novoComando(364, QVariant(), &outra));
        QVERIFY(s.c.caixas->caixas.isEmpty());
    }

    // A stored type the chooser lacks selects nothing and saving sends nothing; a sequence the
    // store does not know leaves empty parentheses.
    void tipoDesconhecido()
    {
        sessaoTeste s;
        s.conf.perm_visualizacao = 1ull << 12;
        frmCadTipoMacroTd50 j(nullptr, &s.conf);
        QSignalSpy pedidos(&j, &frmCadTipoMacroTd50::getMacroTd50);
        QSignalSpy tipos(&j, &frmCadTipoMacroTd50::setTipoTempoDirecaoMacroTd50);
        // Each request of the opening gets a ticket of its own, answered below.
        uint16_t sequencias = 0, tiposPedido = 0, macros = 0;
        connect(&j, &frmCadTipoMacroTd50::getSequenciaMacroTd50, &j,
                [&](QObject* quem) { sequencias = s.conf.novoComando(261, QVariant(), quem); });
        connect(&j, &frmCadTipoMacroTd50::getTiposTempoDirecao, &j,
                [&](QObject* quem) { tiposPedido = s.conf.novoComando(362, QVariant(), quem); });
        connect(&j, &frmCadTipoMacroTd50::getMacroTd50, &j,
                [&](QObject* quem) { macros = s.conf.novoComando(363, QVariant(), quem); });
        // Showing the window emits its three requests at once, so the lambdas above have filled in
        // the tickets when this line is done. Each ticket names the window as requester, without
        // which it would take the answers below for another's.
        j.show();
        QCOMPARE(pedidos.count(), 1);
        s.conf.insTipoMacroTempoDirecao(QStringLiteral("1"), QStringLiteral("Início de Direção"));
        // The sixth argument is the type and the seventh the sequence; neither 77 nor 9 is in the
        // store. The rows go in before the answers are announced because the handlers read them
        // from the store.
        s.conf.insMacroTd50(30, QStringLiteral("Sem tipo conhecido"), QString(), QString(), true, 77, 9);
        j.getSequenciaMacroTd50Ok(sequencias);
        j.getTiposTempoDirecaoOk(tiposPedido);
        j.getMacroTd50Ok(macros);
        QListWidget* lista = filho<QListWidget>(&j, "lstwLista_2");
        QCOMPARE(itens(lista), QStringList{"Sem tipo conhecido ()"});
        QCOMPARE(filho<QComboBox>(&j, "comboBox")->currentIndex(), -1);
        filho<QPushButton>(&j, "btnSalvar")->click();
        QCOMPARE(tipos.count(), 0);
        QCOMPARE(pedidos.count(), 1);
    }

    // The answers' readers: the short list fills the overtime from tag 15 and nothing after it;
    // the types replace their ids without emptying the table; the sequences replace it.
    void respostas()
    {
        jornadaSim s;
        QSignalSpy curta(s.c.cliente.cmds, &comandos::getRegrasTDOk);
        QList<stTempoDirecaoRegra> lidas;
        // The list arrives by pointer and is copied inside the signal, so the checks below do not
        // depend on how long the pointer stays valid.
        QObject::connect(s.c.cliente.cmds, &comandos::getRegrasTDOk, &s.dono,
                         [&](uint16_t, QList<stTempoDirecaoRegra>* r) { lidas = *r; });
        s.c.cliente.principal->getTDRegras(&s.dono);
        QTRY_COMPARE(curta.count(), 1);
        QCOMPARE(lidas.size(), 5);
        QCOMPARE(lidas.at(2).nome, QStringLiteral("Turno noturno"));
        QCOMPARE(lidas.at(2).ativa, uint8_t(1));
        QCOMPARE(lidas.at(2).hrExPermTbt, 60);
        // The shift change and the waiting time are not in the short list, so they keep 0 here. A
        // zero in such a record says nothing about the rule itself.
        QCOMPARE(lidas.at(2).trocaTurno, 0);
        QCOMPARE(lidas.at(2).tempoEspera, 0);
        QCOMPARE(lidas.at(3).hrsDirSemana, 2700);

        cliConf& conf = s.c.cliente.conf;
        // Two earlier entries with different fates: the simulator sends no type 42, so it stays,
        // while type 4 gets the name sent. With nine types received that makes 10 entries, not 11.
        conf.insTipoMacroTempoDirecao(QStringLiteral("42"), QStringLiteral("Antigo"));
        conf.insTipoMacroTempoDirecao(QStringLiteral("4"), QStringLiteral("Errado"));
        QSignalSpy tipos(s.c.cliente.cmds, &comandos::getTiposTempoDirecaoOk);
        s.c.cliente.principal->getTiposTempoDirecao(&s.dono);
        QTRY_COMPARE(tipos.count(), 1);
        const QList<QStringList> guardados = conf.getTiposTempoDirecao();
        QCOMPARE(guardados.size(), 10);
        QVERIFY(guardados.contains(QStringList{"42", "Antigo"}));
        QVERIFY(guardados.contains(QStringList{"4", "Início de Jornada"}));
        QVERIFY(!guardados.contains(QStringList{"4", "Errado"}));

        conf.insSequenciaMacroTd50(99, QStringLiteral("Velha"));
        QSignalSpy sequencias(s.c.cliente.cmds, &comandos::getSequenciaMacroTd50Ok);
        s.c.cliente.principal->getSequenciaMacroTd50(&s.dono);
        QTRY_COMPARE(sequencias.count(), 1);
        QCOMPARE(conf.getSeqnomeBySqmoid(1), QStringLiteral("Entrega padrão"));
        QCOMPARE(conf.getSeqnomeBySqmoid(99), QString());

        // A cut rule list announces nothing and is reported as an unexpected answer.
        QSignalSpy completa(s.c.cliente.cmds, &comandos::getRegrasTempoDirecaoOk);
        QSignalSpy relatadas(s.c.cliente.principal, &tcpClient::novoEvento);
        QSignalSpy perdida(s.c.cliente.principal, &QAbstractSocket::errorOccurred);
        // A single byte is too short for a rule list. The reader waits for the rest, and the wait
        // is cut to 200 on the next line so that the test need not sit through the usual one.
        s.c.sim.roteiroResponder(420, [](const simQuadro&) { return QByteArray(1, '\x01'); });
        s.c.cliente.principal->setEsperaMaximaLeitura(200);
        s.c.cliente.principal->getTempoDirecaoRegras(&s.dono);
        QVERIFY(s.esperar(420, 1));
        // The failed read may show up as a reported event or as a socket error, and either one
        // will do. The check after it is meaningful only once that read is over.
        QTRY_VERIFY(relatadas.count() + perdida.count() > 0);  // the cut answer's read ended
        QCOMPARE(completa.count(), 0);
    }

    // Store reads of the types and macros, and a type whose id is not a number.
    void leiturasDaBase()
    {
        baseTeste b;
        b->insTipoMacroTempoDirecao(QStringLiteral("3"), QStringLiteral("Jornada"));
        // The same id again replaces the name instead of adding a row, and the apostrophe has to
        // come through the SQL unharmed.
        b->insTipoMacroTempoDirecao(QStringLiteral("3"), QStringLiteral("Jornada d'água"));
        QCOMPARE(b->getTiposTempoDirecao(), (QList<QStringList>{{"3", "Jornada d'água"}}));
        QVERIFY(b->getErro().isEmpty());
        b->insTipoMacroTempoDirecao(QString(), QStringLiteral("Sem id"));
        QVERIFY(b->getErro().startsWith(QStringLiteral("Erro ao inserir dados na tabela tipo_macro_tempo_direcao.")));
        QCOMPARE(b->getTiposTempoDirecao().size(), 1);

        b->insMacroTd50(7, QStringLiteral("M"), QStringLiteral("c"), QStringLiteral("x"), 1, 5, 2);
        // Written by plain SQL to leave the other columns null, which the store's own insert would
        // fill. They read back as empty strings, and the missing type as 0.
        baseTeste::executar(QStringLiteral("insert into macro_teclado_td50 (mttdoid, mttdnome) values (8, 'N')"));
        QCOMPARE(b->getMacroTd50(), (QList<QStringList>{{"7", "M", "c", "x", "1", "2"}, {"8", "N", "", "", "", ""}}));
        QCOMPARE(b->getTipoMacroTd50(7), 5);
        QCOMPARE(b->getTipoMacroTd50(8), 0);
        // No macro has id 9, and the answer is 0 too, so a caller cannot tell a macro without a
        // type from one that does not exist.
        QCOMPARE(b->getTipoMacroTd50(9), 0);
        b->insSequenciaMacroTd50(2, QStringLiteral("Rota norte"));
        QCOMPARE(b->getSeqnomeBySqmoid(2), QStringLiteral("Rota norte"));
        QCOMPARE(b->getSeqnomeBySqmoid(3), QString());
        // The failed insert above had left an error text. It is empty again here, so the error
        // describes recent work and does not pile up.
        QVERIFY(b->getErro().isEmpty());
    }

    // Through the main window: the entries of "&Jornada" open the windows, wired to the
    // simulator; a refused rule list closes the loading picture.
    void pelaJanelaPrincipal()
    {
        simConfig cfg;
        cfg.familias = QStringList{QStringLiteral("MTC600")};
        cfg.veiculos = 10;
        simServidor sim(cfg);
        // Port 0 lets the system choose a free one. The number chosen is read back from the
        // simulator and written to the settings below, which is where the client looks for the
        // server.
        QVERIFY(sim.escutar(0));
        auto ajustes = abrirConfiguracoes();
        ajustes->clear();
        ajustes->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        ajustes->setValue(QStringLiteral("janConfig/porta"), sim.porta());
        ajustes->sync();
        cliConf conf;
        auto gravador = std::make_unique<apresentadorGravador>();
        // The configuration takes ownership of the recorder, so a plain pointer is kept to read
        // it. It is good for as long as `conf` lives, which is to the end of this test.
        apresentadorGravador* caixas = gravador.get();
        conf.setApresentador(std::move(gravador));
        // Queued before the main window is built, so that it runs once an event loop turns and the
        // login window is up. Login windows that are not visible are passed over.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmLogin*>(w); d && d->isVisible()) {
                    d->ledtUsuario->setText(QStringLiteral("teste"));
                    d->ledtLogin->setText(QStringLiteral("teste"));
                    d->ledtSenha->setText(QStringLiteral("teste"));
                    d->btnOk->click();
                }
        });
        frmMain j(&conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(j.getEstadoLogin(), 1, kEspera);
        QCOMPARE(j.getFalhasLigacao(), QStringList());

        // trigger() does nothing on a disabled action, and a later wait would merely time out.
        // Stopping here names the menu entry at fault.
        const auto acao = [&](const char* nome) {
            QAction* a = j.findChild<QAction*>(QLatin1String(nome));
            if (!a || !a->isEnabled())
                qFatal("action %s missing or disabled", nome);
            return a;
        };
        auto* regras = j.findChild<frmCadGrupoTDParametros*>();
        sim.roteiroSilenciar(420);
        acao("actRegras")->trigger();
        QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 420; }));
        QVERIFY(regras->isVisible() && regras->carregando());
        simQuadro pedido;
        // Goes through all frames and keeps the last 420, whose connection and ticket the refusal
        // has to carry to find its way back to the rules window.
        for (const simQuadro& q : sim.recebidos())
            if (q.codigo == 420)
                pedido = q;
        sim.recusar(pedido.conexao, 420, pedido.ticket, QStringLiteral("Serviço indisponível"));
        QTRY_VERIFY(!regras->carregando());
        // The opening's one box, once the refusal's read is over.
        QTRY_VERIFY(!caixas->caixas.isEmpty() && caixas->caixas.last().titulo == regras->windowTitle());
        QVERIFY(caixas->caixas.last().texto.endsWith(QStringLiteral("Serviço indisponível")));
        // Lifts the silence set for 420. Without this the second opening would wait for a list
        // that never comes.
        sim.roteiroLimpar(420);
        regras->close();
        acao("actRegras")->trigger();
        QTRY_COMPARE(filho<QTableWidget>(regras, "twRegras")->rowCount(), 5);

        acao("actVinculoRegrasGrupos")->trigger();
        auto* lado = j.findChild<frmRegrasXMotGrupo*>();
        QTRY_VERIFY(filho<QListWidget>(lado, "tbwGruposRegra1")->count() > 0);
        QTRY_VERIFY(filho<QListWidget>(lado, "tbwGruposRegra2")->count() > 0);

        acao("actMotoristasRegras")->trigger();
        auto* porLinha = j.findChild<frmRegrasxMotoristas*>();
        QVERIFY(porLinha->isVisible());
        // Waited for before the choosers are checked, because escolhasProntas accepts a table
        // without rows.
        QTRY_VERIFY(filho<QTableWidget>(porLinha, "twRegras")->rowCount() > 0);
        QTRY_VERIFY(escolhasProntas(*porLinha, 6));

        acao("actConfiguracaoMacro")->trigger();
        auto* tipos = j.findChild<frmCadTipoMacroTd50*>();
        QTRY_COMPARE(filho<QListWidget>(tipos, "lstwLista_2")->count(), 8);
        QTRY_COMPARE(filho<QComboBox>(tipos, "comboBox")->count(), 10);
        for (QDialog* d : std::initializer_list<QDialog*>{regras, lado, porLinha, tipos})
            d->close();
        // Queued for the question that comes with logging off; logar() on a session already logged
        // in ends it.
        caixas->respostas << QMessageBox::Yes;
        j.logar();  // logoff
    }
};

// Supplies a main() with a QApplication, which the widgets need. The .moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestJornada)
#include "test_jornada.moc"
