// Driver groups: the list and its editor, and moving drivers between groups, against the
// simulator.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTimeZone>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "base/relogioparede.h"
#include "apresentadorgravador.h"
#include "carregamento.h"
#include "janelasim.h"
#include "ui/main/frmmain.h"
#include "ambienteteste.h"
#include "conexaosim.h"
#include "base/sdebug.h"
#include "ligacaonome.h"
#include "ocioso.h"
#include "limitecurto.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "store/dadoscliente.h"
#include "ui/drivers/frmassociarmotoristasgrupos.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivers/frmcadgrupoedit.h"

namespace {

// Drives the driver-group list, its editor and the window that moves drivers between groups by
// clicking their widgets, then checks the frames a simulated server received, the recorded message
// boxes and the lists. The editor runs modally inside the click that opens it, so a test first
// queues its steps with noEditor, which polls for the active modal editor, and clicks the button
// afterwards. Some tests build a client in the member c through preparar; others log in with a
// local janelaSim. Scripted refusals, silences and box answers must be in place before the click
// that needs them.
frmCadGrupoEdit* editorAberto()
{
    // Gives null both when nothing modal is up and when the modal window is of another class, so a
    // caller can simply ask again later.
    return qobject_cast<frmCadGrupoEdit*>(QApplication::activeModalWidget());
}

// Runs `faca` on the editor the list window opens, from inside its modal run, once the editor
// is free: a delete's editor waits first on the group's drivers.
void noEditor(std::function<void(frmCadGrupoEdit*)> faca, bool livre = true)
{
    // Both live on the heap because noEditor returns before the editor exists; the timer's handler
    // releases them on its last run. Whatever `faca` captures by reference must still be alive by
    // then.
    auto* vez = new QTimer;
    auto* prazo = new QElapsedTimer;
    prazo->start();
    vez->setInterval(5);
    QObject::connect(vez, &QTimer::timeout, [vez, prazo, faca, livre] {
        frmCadGrupoEdit* e = editorAberto();
        const esperaPedido* espera = e ? esperaPedido::da(e) : nullptr;
        // With `livre`, the editor must have no active wait and its save button must be enabled;
        // an editor without an esperaPedido counts as not waiting. Without it, an open editor is
        // enough.
        const bool pronto = e && (!livre || (!(espera && espera->ativa())
                                             && e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled()));
        // Past the deadline the polling ends without calling `faca`, so a test has to check
        // something that `faca` sets or causes.
        if (!pronto && prazo->elapsed() < kEspera)
            return;
        // Stopped before `faca` runs, because `faca` may spin the event loop itself and another
        // tick would run it a second time. The timer goes by deleteLater since it is still
        // emitting the signal handled here.
        vez->stop();
        vez->deleteLater();
        delete prazo;
        if (pronto)
            faca(e);
    });
    vez->start();
}

// Collects the ids kept under Qt::UserRole of the rows not hidden. They are sorted as text, "10"
// before "9", so an expected list must be sorted as strings too.
QStringList visiveis(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->isHidden())
            r << l->item(i)->data(Qt::UserRole).toString();
    r.sort();
    return r;
}

// The groups window shown and loaded, its second group chosen; null when it did not load.
frmCadGrpMotorista* gruposComEscolha(janelaSim& j)
{
    auto* g = j.janela->findChild<frmCadGrpMotorista*>();
    g->show();
    auto* lista = g->findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
    // Two rows are required because row 1, counted from 0, is chosen next.
    if (!QTest::qWaitFor([&] { return carregada(g) && lista->count() > 1; }, kEspera))
        return nullptr;
    lista->setCurrentRow(1);
    return g;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a `_data` slot exists. Tests that
// use `c` or `reg()` must call preparar first; the others leave `c` null.
class TestGruposMotoristas : public QObject
{
    Q_OBJECT

    std::unique_ptr<conexaoSim> c;
    // The simulator's own live records, which the windows are compared against. Saves and moves
    // change them, so the moment they are read matters.
    simMotoristas* reg() { return c->sim.modulo<simMotoristas>(); }

    // A client whose store holds the fleet's clients, wired like the main window: the editors'
    // requests go through the hub's relays.
    void preparar(bool gerenciadora)
    {
        c = std::make_unique<conexaoSim>();
        cliConf& conf = c->cliente.conf;
        conf.setGerenciadora(gerenciadora);
        // The ids are taken from the simulator's fleet, so a client id sent by a window can be
        // compared with the one a simulated group carries.
        for (const simCliente& k : c->sim.frota().clientes())
            conf.insCliente(k.id, k.nome, k.telefone, k.endereco);
        ligarPorNome(&conf, c->cliente.principal);
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }
    // Runs after each test and each data row, even when a failed check returned early. Windows
    // local to a test are gone by then, which matters because they point at the configuration
    // inside `c`.
    void cleanup() { c.reset(); }

    // The rows pin the rule: the group is what follows the last " - " with its spaces. "A - B -
    // Pesados" gives "Pesados", while the bare hyphen of "Frota-Leste" separates nothing and the
    // whole name comes back.
    void parteDoGrupo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("parte");
        QTest::newRow("client and group") << "Transportes X - LEVES" << "LEVES";
        QTest::newRow("two separators") << "A - B - Pesados" << "Pesados";
        QTest::newRow("hyphen inside a part") << "Norte-Sul - Frota" << "Frota";
        QTest::newRow("no separator") << "Frota-Leste" << "Frota-Leste";
    }
    void parteDoGrupo()
    {
        QFETCH(QString, nome);
        QFETCH(QString, parte);
        QCOMPARE(frmCadGrupoEdit::parteDoGrupo(nome), parte);
    }

    // The list shows the stored groups not deleted; any group answer redraws it; editing and
    // deleting need a group; a new group of an ordinary login goes for the first client.
    void listaENovo()
    {
        preparar(false);
        frmCadGrpMotorista j(nullptr, &c->cliente.conf);
        ligarJanela(&j, c->cliente);
        // The cast picks the overload that takes the two numbers of the signal.
        connect(c->cliente.cmds, &comandos::grupoMotoristaOk, &j,
                static_cast<void (frmCadGrpMotorista::*)(uint16_t, uint16_t)>(&frmCadGrpMotorista::getListaGrpMotoristas));
        j.show();
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
        // Deleted groups stay in the simulator's records with `excluido` set, so they are left out
        // of the count. It is taken before the add, which lets the end of the test expect exactly
        // one row more.
        const int ativos = int(std::count_if(reg()->grupos.begin(), reg()->grupos.end(),
                                             [](const simMotoristas::grupoMotoristas& g) { return g.excluido == 0; }));
        QVERIFY(QTest::qWaitFor([&] { return lista->count() == ativos; }, kEspera));

        // No row is chosen yet, so each click must end in one recorded box. No editor steps are
        // queued, as none should open.
        j.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        j.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QCOMPARE(c->caixas->caixas.size(), 2);
        QCOMPARE(c->caixas->caixas[0].titulo + c->caixas->caixas[0].texto,
                 QStringLiteral("Grupo não selecionadoGrupo deve ser informado para edição!"));
        QCOMPARE(c->caixas->caixas[1].texto, QStringLiteral("Grupo deve ser informado para Exclusão!"));

        bool clienteOculto = false;
        noEditor([&](frmCadGrupoEdit* e) {
            clienteOculto = e->findChild<QComboBox*>(QStringLiteral("cbClientes"))->isHidden();
            // Typed key by key so that the field's limits on typing apply: "Zona-Leste" reaches
            // the server as "ZonaLeste". Setting the text directly would not exercise them.
            QTest::keyClicks(e->findChild<QLineEdit*>(QStringLiteral("ledGrupo")), QStringLiteral("Zona-Leste"));
            e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        });
        // The group's time goes as the service's clock shows it.
        const QDateTime antes = relogioParede::campos(QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo")));
        j.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        const simQuadro q = c->pedido(437);
        QVERIFY(clienteOculto);
        QCOMPARE(simcodec::numero(q.elementos[0]), quint64(c->cliente.conf.getClientes().value(0).getClioid()));
        // Group id 0 marks a group that does not exist yet; an edit sends the stored id here, as
        // gerenciadora() checks.
        QCOMPARE(simcodec::numero(q.elementos[1]), 0ull);
        QCOMPARE(simcodec::latin1(q.elementos[2]), QStringLiteral("ZonaLeste"));  // "-" cannot be typed
        const QString data = simcodec::latin1(q.elementos[3]);
        QVERIFY(data.endsWith(QStringLiteral(":00")));
        // The seconds are sent as 00, which alone can account for 59 seconds: `antes` at 14:05:47
        // against a sent 14:05:00 differs by 47. The rest of the 120 allows for the time the test
        // takes.
        QVERIFY(qAbs(relogioParede::ler(data, QStringLiteral("yyyy-MM-dd hh:mm:ss")).secsTo(antes)) < 120);
        QVERIFY(QTest::qWaitFor([&] { return lista->count() == ativos + 1; }, kEspera));
    }

    // A managing company must choose the client of a new group; editing and deleting send the
    // group's own client; deleting asks for the group's drivers at once and "&Não" sends no
    // deletion; the editor starts from the stored name's group part.
    void gerenciadora()
    {
        preparar(true);
        cliConf& conf = c->cliente.conf;
        frmCadGrpMotorista j(nullptr, &conf);
        ligarJanela(&j, c->cliente);
        connect(c->cliente.cmds, &comandos::grupoMotoristaOk, &j,
                static_cast<void (frmCadGrpMotorista::*)(uint16_t, uint16_t)>(&frmCadGrpMotorista::getListaGrpMotoristas));
        j.show();
        auto* lista = j.findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
        QVERIFY(QTest::qWaitFor([&] { return lista->count() > 0; }, kEspera));

        noEditor([&](frmCadGrupoEdit* e) {
            e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->setText(QStringLiteral("Novo"));
            e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            // The save is refused for want of a client and the editor stays up; without this the
            // click that opened it would not return.
            e->reject();
        });
        j.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(c->caixas->caixas.last().texto, QStringLiteral("Cliente deve ser informado!"));

        // A group of a client other than the first one in name order, once the list is in again.
        QVERIFY(QTest::qWaitFor([&] { return carregada(&j) && lista->count() > 0; }, kEspera));
        // A group of another client is needed because a window that wrongly sent the first client
        // for everything would otherwise pass.
        const uint32_t primeiro = conf.getClientes().value(0).getClioid();
        int ultimo = -1;
        uint32_t grupo = 0, cliente = 0;
        // Despite its name, `ultimo` becomes the first listed row whose group belongs to another
        // client: the outer loop stops once it is no longer -1.
        for (int i = 0; i < lista->count() && ultimo < 0; ++i)
            for (const simMotoristas::grupoMotoristas& g : reg()->grupos)
                if (g.id == lista->item(i)->data(Qt::UserRole).toUInt() && g.cliente != primeiro) {
                    ultimo = i;
                    grupo = g.id;
                    cliente = g.cliente;
                }
        QVERIFY(ultimo >= 0);
        lista->setCurrentRow(ultimo);
        QString inicial;
        noEditor([&](frmCadGrupoEdit* e) {
            inicial = e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->text();
            e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        });
        j.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        const simQuadro editado = c->pedido(437);
        // Read after the save, which changed nothing in the name. parteDoGrupo drops any client
        // part, and simplified() matches the whitespace as the editor shows it.
        QString nomeGuardado;
        for (const simMotoristas::grupoMotoristas& g : reg()->grupos)
            if (g.id == grupo)
                nomeGuardado = g.nome;
        QCOMPARE(inicial, frmCadGrupoEdit::parteDoGrupo(nomeGuardado).simplified());
        QCOMPARE(simcodec::numero(editado.elementos[0]), quint64(cliente));
        QCOMPARE(simcodec::numero(editado.elementos[1]), quint64(grupo));

        // The saved edit loads the list again, so the row is chosen anew once the list is in and
        // long enough to hold it.
        QVERIFY(QTest::qWaitFor([&] { return carregada(&j) && lista->count() > ultimo; }, kEspera));
        lista->setCurrentRow(ultimo);
        // Emptied so that the checks on 439, 207 and 438 see only what the deletion sends, not
        // frames left from the edit.
        c->sim.limparRecebidos();
        // Queued before the click because the question comes up while the click is still running.
        c->caixas->respostas << QMessageBox::No;
        noEditor([&](frmCadGrupoEdit* e) { e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        j.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        const simQuadro grupoPedido = c->pedido(439);
        QCOMPARE(simcodec::numero(grupoPedido.elementos[1]), quint64(cliente));
        QCOMPARE(c->caixas->caixas.last().titulo + c->caixas->caixas.last().texto,
                 QStringLiteral("Excluir Grupo de MotoristaTem certeza que deseja excluir o grupo de motorista?"));
        QCOMPARE(c->pedido(207).codigo, uint16_t(207));  // the list reloads
        QVERIFY(c->pedidos(438).isEmpty());  // recorded in order: not before the reload
    }

    // A change the editor sends is refused: the box is the list window's, titled and worded as
    // every window's refusal (the editor that sent it is gone by then), and the list stays.
    void recusaNomeiaAJanela_data()
    {
        // `codigo` is the request each button ends in: 438 for a deletion, 437 for both a new and
        // a renamed group. It also decides whether an editor is expected back.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("codigo");
        QTest::newRow("delete") << "btnExcluir" << 438;
        QTest::newRow("add") << "btnAdicionar" << 437;
        QTest::newRow("rename") << "btnEditar" << 437;
    }
    void recusaNomeiaAJanela()
    {
        QFETCH(QString, botao);
        QFETCH(int, codigo);
        janelaSim j{simConfig()};
        QVERIFY(j.entrar());
        auto* g = gruposComEscolha(j);
        QVERIFY(g);
        auto* lista = g->findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
        const int linhas = lista->count();
        j.sim->roteiroRecusar(uint16_t(codigo), QStringLiteral("Grupo em uso"));
        // Drops the boxes recorded so far, so the search below finds only this refusal.
        j.caixas->caixas.clear();
        j.caixas->respostas << QMessageBox::Yes;
        noEditor([](frmCadGrupoEdit* e) {
            auto* nome = e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"));
            // One set of steps serves all three buttons: the name is changed only where the field
            // accepts it, and a client is chosen only where the editor offers the choice.
            if (nome->isEnabled())
                nome->setText(QStringLiteral("Outro"));
            if (auto* cliente = e->findChild<QComboBox*>(QStringLiteral("cbClientes")); cliente->isVisibleTo(e))
                cliente->setCurrentIndex(1);
            e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            // If the save did not close the editor, this does, so the opening click returns and
            // the test fails on the missing frame instead of hanging.
            if (e->isVisible())
                e->reject();
        });
        g->findChild<QPushButton*>(botao)->click();
        QVERIFY(j.sim->esperarQuadro([codigo](const simQuadro& q) { return q.codigo == codigo; }));
        // A refused save brings its editor back with what was typed: closed here.
        QString devolvido;
        if (codigo == 437)
            noEditor([&](frmCadGrupoEdit* e) {
                devolvido = e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->text();
                e->reject();
            });
        // Searches the recorded boxes anew on each call, since the refusal arrives later. An empty
        // text means it has not come yet.
        const auto recusa = [&] {
            for (const caixaGravada& c : j.caixas->caixas)
                if (c.texto.contains(QStringLiteral("Grupo em uso")))
                    return c;
            return caixaGravada();
        };
        QTRY_VERIFY(!recusa().texto.isEmpty());
        QCOMPARE(recusa().titulo, g->windowTitle());
        // For 437 the box also says that the typed text was kept; a deletion has nothing to give
        // back, so its text ends with the server's words.
        QCOMPARE(recusa().texto, QStringLiteral("\"%1\": o servidor recusou o pedido.\nGrupo em uso").arg(g->windowTitle())
                                     + (codigo == 437 ? QStringLiteral("\n\n") + edicaoDevolvida::textoMantido() : QString()));
        if (codigo == 437)
            QTRY_COMPARE(devolvido, QStringLiteral("Outro"));
        QTRY_VERIFY(carregada(g));
        QCOMPARE(lista->count(), linhas);
    }

    // The delete's editor waits on the group's drivers it asks as it shows: under its sign,
    // Excluir off and Space or Enter doing nothing, so no delete goes out beside the load; the
    // answer frees Excluir.
    void excluirEsperaOsMotoristasDoGrupo()
    {
        janelaSim j{simConfig()};
        QVERIFY(j.entrar());
        auto* g = gruposComEscolha(j);
        QVERIFY(g);
        // Withholding the answer keeps the editor in its wait for as long as the checks below
        // need.
        j.sim->roteiroSilenciar(439);
        j.sim->limparRecebidos();
        j.caixas->caixas.clear();
        const auto pedidos = [&j](uint16_t codigo) {
            QList<simQuadro> r;
            for (const simQuadro& q : j.sim->recebidos())
                if (q.tipo == 'C' && q.codigo == codigo)
                    r << q;
            return r;
        };
        bool visto = false;
        noEditor(
            [&](frmCadGrupoEdit* e) {
                // QVERIFY returns from this lambda on failure; the guard still closes the editor,
                // so the modal run ends and the test goes on to fail on `visto`.
                const auto fechar = qScopeGuard([e] { e->reject(); });
                auto* excluir = e->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
                QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 439; }));
                esperaPedido* espera = esperaPedido::da(e);
                QVERIFY(espera && espera->ativa());
                QTRY_VERIFY(espera->comSinal() && espera->veu() && espera->veu()->isVisible());
                QVERIFY(!excluir->isEnabled());
                QTest::mouseClick(excluir, Qt::LeftButton);
                for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
                    // Keys go to the focused widget, or to the editor when none has focus. Enter
                    // matters because a dialog can press its default button from any field.
                    QWidget* foco = e->focusWidget() ? e->focusWidget() : e;
                    QTest::keyClick(foco, k);
                    QVERIFY2(e->isVisible(), qPrintable(QStringLiteral("key %1 closed the editor").arg(int(k))));
                }
                // Lets anything the click and keys might have set off reach the simulator first;
                // an empty record checked at once would prove little.
                QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
                QVERIFY(j.caixas->caixas.isEmpty());
                QVERIFY(pedidos(438).isEmpty());

                // Lifting the silence covers later requests; the one already held is answered by
                // hand with the simulator's built-in answer.
                j.sim->roteiroLimpar(439);
                for (const simQuadro& q : pedidos(439))
                    j.sim->responderEmbutido(q);
                QTRY_VERIFY(!espera->ativa() && excluir->isEnabled());
                QVERIFY(!espera->veu()->isVisible());
                // Exactly one request: neither the keys nor the late answer made the editor ask
                // again.
                QCOMPARE(pedidos(439).size(), 1);
                visto = true;
            },
            false);
        g->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(visto);
        QVERIFY(pedidos(438).isEmpty());
    }

    // A group added or renamed and not confirmed within the bound: "não confirmou", the list as
    // the operator saw it and the window free; the late confirmation is told and the list then
    // shows the service's word.
    void salvarEsgotadoMantemALista_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("add") << "btnAdicionar";
        QTest::newRow("rename") << "btnEditar";
    }
    void salvarEsgotadoMantemALista()
    {
        QFETCH(QString, botao);
        janelaSim j{simConfig()};
        QVERIFY(j.entrar());
        auto* g = gruposComEscolha(j);
        QVERIFY(g);
        auto* lista = g->findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
        // Reads the displayed texts in order, so the comparison with `antes` also catches a
        // renamed or moved row that a count would miss.
        const auto linhas = [lista] {
            QStringList r;
            const QAbstractItemModel* m = lista->model();
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->index(i, 0).data().toString();
            return r;
        };
        const QStringList antes = linhas();
        j.sim->roteiroSilenciar(437);
        j.caixas->caixas.clear();
        noEditor([](frmCadGrupoEdit* e) {
            e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->setText(QStringLiteral("NOTURNO"));
            if (auto* cliente = e->findChild<QComboBox*>(QStringLiteral("cbClientes")); cliente->isVisibleTo(e))
                cliente->setCurrentIndex(1);
            e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        });
        g->findChild<QPushButton*>(botao)->click();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 437; }));
        // Not confirmed, the editor comes back with what was typed: closed here.
        QString devolvido;
        // Queued before the wait is made to run out, because that is what brings the editor back.
        noEditor([&devolvido](frmCadGrupoEdit* e) {
            devolvido = e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->text();
            e->reject();
        });
        esperaPedido* e = esperaPedido::da(g);
        QVERIFY(e && e->ativa());
        // Ends the wait at its bound now, so the test need not sit through the real time.
        QVERIFY(esgotarNaHora(e));
        QTRY_COMPARE(j.caixas->caixas.size(), 1);
        QCOMPARE(j.caixas->caixas[0].texto,
                 esperaResposta::textoNaoConfirmado(0) + QStringLiteral("\n\n") + edicaoDevolvida::textoMantido());
        QTRY_COMPARE(devolvido, QStringLiteral("NOTURNO"));
        QCOMPARE(linhas(), antes);
        QVERIFY(lista->isEnabled() && g->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->isEnabled());
        // Emptied so that the single box expected at the end can only be the one about the late
        // confirmation.
        j.caixas->caixas.clear();
        j.sim->roteiroLimpar(437);
        // Answers the withheld saves, which makes the simulator's confirmation arrive after the
        // client has given up on it.
        for (const simQuadro& q : j.sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 437)
                j.sim->responderEmbutido(q);
        const auto salvo = [&] {
            const QStringList l = linhas();
            // Compares the end of the row only, since a client's name may stand before the
            // group's.
            return std::any_of(l.cbegin(), l.cend(), [](const QString& t) { return t.endsWith(QStringLiteral("NOTURNO")); });
        };
        QTRY_VERIFY(salvo() && carregada(g));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCOMPARE(j.caixas->caixas.size(), 1);
        QCOMPARE(j.caixas->caixas[0].texto, esperaResposta::textoConfirmadoTarde());
    }

    // The panes and the moves wait for the drivers' groups: a move names the group a driver
    // leaves, which only that answer tells.
    void moverEsperaOsGruposDosMotoristas()
    {
        preparar(false);
        frmassociarmotoristasgrupos j(nullptr, &c->cliente.conf);
        ligarJanela(&j, c->cliente);
        c->sim.roteiroSilenciar(440);
        auto* painel = j.findChild<QListWidget*>(QStringLiteral("listWidget"));
        auto* esquerda = j.findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* direita = j.findChild<QComboBox*>(QStringLiteral("comboBox_3"));
        bool esperou = false, veio = false;
        // Runs inside the exec() below, once its event loop starts. `j.done(0)` is reached on
        // every path, so a missing request leaves both flags false instead of blocking the test.
        QTimer::singleShot(0, &j, [&] {
            // Waiting for the request and then for quiet means the other answers are in, so empty
            // panes can only be due to the withheld 440.
            if (c->esperarPedidos(440, 1) && esperarOcioso(c->sim, c->cliente.raiz.get())) {
                esperou = painel->count() == 0 && esquerda->count() == 0;
                c->sim.roteiroLimpar(440);
                c->sim.responderEmbutido(c->pedidos(440).value(0));
                veio = QTest::qWaitFor([&] { return painel->count() > 0; }, kEspera);
                esquerda->setCurrentIndex(2);
                direita->setCurrentIndex(1);
                veio = veio && j.findChild<QPushButton*>(QStringLiteral("pushButton"))->isEnabled();
            }
            j.done(0);
        });
        j.exec();
        QVERIFY(esperou);
        QVERIFY(veio);
    }

    // Two panes over the memberships: the buttons follow the two groups; a move asks per driver
    // not already there, and the answer moves the driver on screen.
    void moverEntreGrupos()
    {
        preparar(false);
        cliConf& conf = c->cliente.conf;
        frmassociarmotoristasgrupos j(nullptr, &conf);
        ligarJanela(&j, c->cliente);
        // The modal run serves only to load the data. After it closes, the window's widgets still
        // exist, and the rest of the test works on them directly.
        QTimer::singleShot(0, &j, [&] {
            if (!QTest::qWaitFor([&] { return j.findChild<QListWidget*>(QStringLiteral("listWidget"))->count() > 0; }, kEspera))
                qWarning("no drivers arrived");
            j.done(0);
        });
        j.exec();
        auto* esquerda = j.findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* direita = j.findChild<QComboBox*>(QStringLiteral("comboBox_3"));
        // The left pane is `comboBox` with `listWidget_2`, the right one `comboBox_3` with
        // `listWidget`. `maior` moves from left to right and `menor` from right to left.
        auto* listaE = j.findChild<QListWidget*>(QStringLiteral("listWidget_2"));
        auto* listaD = j.findChild<QListWidget*>(QStringLiteral("listWidget"));
        auto* maior = j.findChild<QPushButton*>(QStringLiteral("pushButton_2"));
        auto* menor = j.findChild<QPushButton*>(QStringLiteral("pushButton"));
        QCOMPARE(listaE->count(), reg()->motoristas.size());
        QCOMPARE(esquerda->itemText(0) + esquerda->itemText(1), QStringLiteral("TodosSem Grupo"));
        QCOMPARE(esquerda->itemText(2), QStringLiteral("LEVES"));  // stored as "client - LEVES"
        QVERIFY(!maior->isEnabled() && !menor->isEnabled());

        // Left: group 101 (the first client's LEVES); right: no group.
        const QString leves = QString::number(reg()->motoristas[0].grupo);
        esquerda->setCurrentIndex(esquerda->findData(leves));
        direita->setCurrentIndex(direita->findData(QStringLiteral("0")));
        QVERIFY(maior->isEnabled() && menor->isEnabled());
        QStringList doGrupo;
        for (const simMotoristas::motorista& m : reg()->motoristas)
            if (QString::number(m.grupo) == leves)
                doGrupo << QString::number(m.id);
        doGrupo.sort();
        QCOMPARE(visiveis(listaE), doGrupo);

        // Changing a pane's group clears that pane's selection only.
        listaD->item(0)->setSelected(true);
        listaE->item(0)->setSelected(true);
        // Goes to another entry and back because setting the index already current would signal no
        // change, and nothing would be cleared.
        esquerda->setCurrentIndex(esquerda->findData(QStringLiteral("-1")));
        esquerda->setCurrentIndex(esquerda->findData(leves));
        QCOMPARE(listaE->selectedItems().size(), 0);
        QCOMPARE(listaD->selectedItems().size(), 1);
        listaD->clearSelection();
        // Hidden rows are deselected explicitly, so the move covers just the drivers in `doGrupo`.
        for (int i = 0; i < listaE->count(); ++i)
            listaE->item(i)->setSelected(!listaE->item(i)->isHidden());
        c->sim.limparRecebidos();
        maior->click();
        const simQuadro q = c->pedido(441);
        // The frame carries the driver, the group left and the group entered, here 0. Which driver
        // goes first is not fixed, so only membership is checked.
        QVERIFY(doGrupo.contains(QString::number(simcodec::numero(q.elementos[0]))));
        QCOMPARE(simcodec::numero(q.elementos[1]), quint64(leves.toUInt()));
        QCOMPARE(simcodec::numero(q.elementos[2]), 0ull);
        // The rows leave the left pane only as the answers arrive, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return visiveis(listaE).isEmpty(); }, kEspera));
        QVERIFY(visiveis(listaD).contains(QString::number(reg()->motoristas[0].id)));

        // A driver already in the target group sends nothing.
        c->sim.limparRecebidos();
        for (int i = 0; i < listaD->count(); ++i)
            listaD->item(i)->setSelected(listaD->item(i)->data(Qt::UserRole).toString() == QString::number(reg()->motoristas[0].id));
        direita->setCurrentIndex(direita->findData(QStringLiteral("0")));
        esquerda->setCurrentIndex(esquerda->findData(QStringLiteral("-1")));
        QVERIFY(!menor->isEnabled());
        QVERIFY(maior->isEnabled());
        // Selected after the left pane's group was changed, since that change clears its
        // selection. This driver entered group 0 in the move above, so source and target are the
        // same.
        for (int i = 0; i < listaE->count(); ++i)
            listaE->item(i)->setSelected(listaE->item(i)->data(Qt::UserRole).toString() == QString::number(reg()->motoristas[0].id));
        maior->click();
        QVERIFY(c->silencio());
    }
};

QTEST_MAIN(TestGruposMotoristas)
#include "test_grupos_motoristas.moc"
