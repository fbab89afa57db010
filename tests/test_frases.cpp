// Custom phrases of the spoken route guide and the route-guide report filters: the requests
// and answers, the simulator's side of them, the phrase list and its editor, the embark and
// change-log filters, and both filters in the grid's report window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "ocioso.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "janelasim.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "core/cliconf.h"
#include "core/stfrase.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simfrases.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/routeguide/frmcadfrase.h"
#include "ui/routeguide/frmcadfrasepopup.h"
#include "ui/routeguide/frmrelalteracoes.h"
#include "ui/routeguide/frmrelembarquerotograma.h"

namespace {

// Bit 30 of perm_visualizacao. The 1 is widened to 64 bits before the shift, so that ~kBitFrases
// is a 64-bit mask as well and clears this bit alone, leaving the permissions above bit 31 as they
// were.
constexpr uint64_t kBitFrases = uint64_t(1) << 30;

// tags and elementos run in parallel: the position of the tag is the position of its value. A tag
// that is absent gives "?", so a comparison fails with a readable value and no index of -1 is
// used.
QByteArray elemento(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QByteArray("?") : q.elementos[i];
}

// Looks through the whole child tree by object name and type. A missing widget ends the run
// through qFatal, which is why callers use the result without a null check.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// Texts in row order. With soVisiveis the rows hidden by the filter are left out; isHidden is the
// item's own flag, so it does not depend on the window being on screen.
QStringList textos(const QListWidget* l, bool soVisiveis = false)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (!soVisiveis || !l->item(i)->isHidden())
            r << l->item(i)->text();
    return r;
}

// Selects each row with this text and does not clear what was selected before. In a list that
// allows several selections, successive calls add up in call order; a test that needs a single
// known row calls clearSelection first.
void selecionar(QListWidget* l, const QString& texto)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == texto)
            l->item(i)->setSelected(true);
}

// Runs `f` on the next modal dialog of type T, then lets the caller go on.
template <class T>
void quandoModal(std::function<void(T*)> f)
{
    // The zero timer fires when an event loop next runs, which is the loop of the dialog about to
    // open. So quandoModal must come before the click that opens the dialog. f is captured by
    // value because the parameter is gone by then.
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("no modal dialog");
        f(d);
    });
}

// Replaces both fields through the widgets, so their change signals run the editor's own handling.
void preencher(frmCadFrasePopUp* e, const QString& titulo, const QString& frase)
{
    filho<QLineEdit>(e, "ledtNome")->setText(titulo);
    filho<QTextEdit>(e, "ldtFrase")->setPlainText(frase);
}

// The phrase list without a service, opened: answers are handed to it under tickets of its
// opening.
struct listaSolta {
    // The session is declared before the window because w takes the address of s.conf; members are
    // destroyed in reverse, so the configuration outlives the window.
    sessaoTeste s;
    frmCadFrase w{nullptr, &s.conf};
    // The first call also opens the window, and bit 30 must be set by then or the opening is
    // refused. The answer carries a new ticket for 446 whose requester is the window itself unless
    // another object is given, which is how a foreign answer is imitated.
    void responder(const QList<stFrase>& frases, QObject* solicitante = nullptr)
    {
        if (!w.isVisible()) {
            s.conf.setPermVisualizacao(s.conf.perm_visualizacao | kBitFrases);
            w.mostra_janela();
        }
        w.getFraseOk(s.conf.novoComando(446, QVariant(), solicitante ? solicitante : &w), frases);
    }
    bool carregando() const { return esperaAbertura::da(&w)->aguardando(); }
};

// Ids 21 to 23 are active phrases and id 1 is a predefined name, which the list leaves out. The
// titles are chosen for the filter: "ab" begins "Abcd", ends "xAB" and sits only in the middle of
// "xaby".
const QList<stFrase> kTres{{21, "A", "Abcd", "um"}, {22, "A", "xAB", "dois"}, {23, "A", "xaby", "três"},
                           {1, "P", "Lombada", "Lombada"}};

// The phrase window of a logged-in main window, opened and filled from the simulator.
frmCadFrase* abrirFrases(janelaSim& j)
{
    auto* w = j.janela->findChild<frmCadFrase*>();
    if (!w)
        qFatal("no phrase window");
    // Frames from before are dropped here, so after this function returns the simulator holds what
    // was received from this opening on and a caller can count its requests.
    j.sim->limparRecebidos();
    w->mostra_janela();
    // Being visible is not enough: the wait of the opening must have ended too, or the list could
    // still be without its rows.
    if (!QTest::qWaitFor([w] { return w->isVisible() && !esperaAbertura::da(w)->aguardando(); }, kEspera))
        qFatal("the phrase window did not open");
    return w;
}

// Picks the frames of type 'C' with one of the given codes, in order of arrival. The result holds
// copies, so it stays valid after limparRecebidos.
QList<simQuadro> pedidos(simServidor& sim, std::initializer_list<int> codigos)
{
    QList<simQuadro> r;
    for (const simQuadro& q : sim.recebidos())
        if (q.tipo == 'C' && std::find(codigos.begin(), codigos.end(), int(q.codigo)) != codigos.end())
            r << q;
    return r;
}

// Clients 1 "Alfa" (vehicles 15 and 7), 2 "Beta" (vehicle 30) and 3 "Alfa" (vehicle 40).
void frota(cliConf& c, bool gerenciadora)
{
    c.setGerenciadora(gerenciadora);
    c.insCliente(1, QStringLiteral("Alfa"), QString(), QString());
    c.insCliente(2, QStringLiteral("Beta"), QString(), QString());
    c.insCliente(3, QStringLiteral("Alfa"), QString(), QString());
    // The last argument is the owning client. Vehicle 15 goes in before 7 on purpose: by plate the
    // order is AAA0707, AAA1515, so a list that kept the order of insertion would be noticed.
    c.insVeiculo(registrosTeste::veiculo(15, QStringLiteral("AAA1515"), 1, 0, 1));
    c.insVeiculo(registrosTeste::veiculo(7, QStringLiteral("AAA0707"), 1, 0, 1));
    c.insVeiculo(registrosTeste::veiculo(30, QStringLiteral("BBB3030"), 1, 0, 2));
    c.insVeiculo(registrosTeste::veiculo(40, QStringLiteral("CCC4040"), 1, 0, 3));
}

// Member order matters: the window needs the session, and the spy needs the window. The spy exists
// before the constructor body runs, so it records the layout request that inicializar sends.
struct filtroEmbarque {
    sessaoTeste s;
    frmRelEmbarqueRotograma w{nullptr, &s.conf};
    QSignalSpy pedidos{&w, &frmRelEmbarqueRotograma::getLayoutRotograma};
    explicit filtroEmbarque(bool gerenciadora)
    {
        // The clients, vehicles and kind of login must be in place before inicializar, which fills
        // the filter from them.
        frota(s.conf, gerenciadora);
        w.inicializar();
    }
    QComboBox* clientes() { return filho<QComboBox>(&w, "comboBox_usuario"); }
    QListWidget* veiculos() { return filho<QListWidget>(&w, "listWidget_veiculos"); }
    QListWidget* layouts() { return filho<QListWidget>(&w, "listWidget_layouts"); }
};

}  // namespace

// Each test slot builds its own connection, session or window, so no state passes from one to the
// next and one can be run alone. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestFrases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Several tests close their only window. With Qt's default that could ask the application
        // to quit and cut short the event loops that later waits depend on.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // ---- requests and answers against the simulated service

    // The list of one state with the predefined names, a save (id 0 adds, a known id changes
    // text and state), a delete; each frame as the slot packs it.
    void frasesNoServico()
    {
        conexaoSim c;
        tcpClient* p = c.cliente.principal;
        QSignalSpy listas(c.cliente.cmds, &comandos::getFraseOk);
        QSignalSpy aceitos(c.cliente.cmds, &comandos::comandoAceito);
        const auto listar = [&](const QString& situacao) {
            // The count taken before the request covers an answer that arrives before wait starts
            // listening: wait sees only new signals, so a false result counts as failure only if
            // the size did not grow either.
            const int antes = listas.size();
            p->carregaFrases(nullptr, situacao);
            if (!listas.wait(kEspera) && listas.size() == antes)
                return QList<stFrase>();
            // Argument 0 of getFraseOk is the ticket and argument 1 the phrases; the last signal
            // belongs to the request just made.
            return listas.last().at(1).value<QList<stFrase>>();
        };
        // An answer mixes predefined names, state "P", with the phrases of the state asked for, so
        // each check has to pick its state first.
        const auto titulos = [](const QList<stFrase>& l, const QString& situacao) {
            QStringList r;
            for (const stFrase& f : l)
                if (f.situacao == situacao)
                    r << f.titulo;
            return r;
        };

        QList<stFrase> l = listar(QStringLiteral("A"));
        simQuadro q = c.pedido(446);
        QCOMPARE(q.tags, QList<uint8_t>{0});
        QCOMPARE(elemento(q, 0), QByteArray("A"));
        QCOMPARE(titulos(l, QStringLiteral("P")), simFrases::preDefinidos());
        QCOMPARE(titulos(l, QStringLiteral("A")).size(), 4);
        QVERIFY(titulos(l, QStringLiteral("I")).isEmpty());
        QCOMPARE(l.last().frase, QStringLiteral("Mantenha-se na faixa da direita neste trecho."));
        QVERIFY(!aceitos.isEmpty());
        QCOMPARE(aceitos.last().at(0).value<uint16_t>(), uint16_t(446));
        // The acceptance and the list must carry the same ticket, since that is what ties an
        // answer to its request.
        QCOMPARE(aceitos.last().at(1), listas.last().at(0));
        QCOMPARE(titulos(listar(QStringLiteral("I")), QStringLiteral("I")),
                 (QStringList{"Obras na pista", "Neblina"}));

        p->atualizaFrases(nullptr, 0, QStringLiteral("A"), QStringLiteral("Ponte"), QStringLiteral("Ponte estreita à frente."));
        q = c.pedido(447);
        QCOMPARE(q.tags, (QList<uint8_t>{0, 1, 2, 3}));
        // The text travels in Latin-1, where "à" is the single byte E0; in UTF-8 it would take two
        // and the element would differ.
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(0), "A", "Ponte", QStringLiteral("Ponte estreita à frente.").toLatin1()}));
        l = listar(QStringLiteral("A"));
        QVERIFY(titulos(l, QStringLiteral("A")).contains(QStringLiteral("Ponte")));
        // The service gives the new phrase its id, so it is looked up by title for the later
        // calls. Dereferencing the result is sound because the check above has already returned
        // from the test if "Ponte" is not there.
        const stFrase ponte = *std::find_if(l.cbegin(), l.cend(), [](const stFrase& f) { return f.titulo == QLatin1String("Ponte"); });
        QCOMPARE(ponte.frase, QStringLiteral("Ponte estreita à frente."));

        p->atualizaFrases(nullptr, ponte.id, QStringLiteral("I"), QStringLiteral("Ponte"), QStringLiteral("Outro texto"));
        // Waits for the second 447 of this connection, the first being the one that added the
        // phrase, so the lists below are asked for after the change was received.
        QVERIFY(c.esperarPedidos(447, 2));
        QVERIFY(!titulos(listar(QStringLiteral("A")), QStringLiteral("A")).contains(QStringLiteral("Ponte")));
        QVERIFY(titulos(listar(QStringLiteral("I")), QStringLiteral("I")).contains(QStringLiteral("Ponte")));

        p->apagaFrases(nullptr, ponte.id);
        q = c.pedido(448);
        QCOMPARE(q.elementos, QList<QByteArray>{simcodec::u32(uint32_t(ponte.id))});
        QVERIFY(!titulos(listar(QStringLiteral("I")), QStringLiteral("I")).contains(QStringLiteral("Ponte")));

        // Unknown ids are refused; an answer without its array count delivers nothing.
        QSignalSpy recusas(c.cliente.cmds, &comandos::comandoRecusado);
        // No phrase has id 999. The refusal must name the code of the refused command, 448.
        p->apagaFrases(nullptr, 999);
        QVERIFY(recusas.wait(kEspera));
        QCOMPARE(recusas.last().at(0).value<uint16_t>(), uint16_t(448));
        c.sim.roteiroResponder(446, [](const simQuadro&) { return QByteArray(); });
        const int antes = listas.size();
        p->carregaFrases(nullptr, QStringLiteral("A"));
        // Seven is the count of 446 requests since the connection began: six through listar ("A",
        // "I", "A", "A", "I", "I") and the one just sent. Another listar call above changes this
        // number.
        QVERIFY(c.esperarPedidos(446, 7));
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // its answer read
        QCOMPARE(listas.size(), antes);
    }

    // Layouts of every client (1, 0) or of one (0, id), in id order, without a ticket.
    void layoutsDosClientes()
    {
        conexaoSim c;
        QList<MapIntStr> respostas;
        // The signal passes the map by reference, so the lambda stores a copy for the checks that
        // follow.
        QObject::connect(c.cliente.cmds, &comandos::getLayoutRotogramaOK, [&](MapIntStr& m) { respostas << m; });
        c.cliente.principal->getLayoutRotograma(nullptr, 1, 0);
        QVERIFY(clienteHeadless::esperar([&] { return respostas.size() == 1; }, kEspera));
        simQuadro q = c.pedido(459);
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(1), simcodec::u32(0)}));
        QCOMPARE(respostas.last().keys(), (QList<uint32_t>{1, 2, 3}));
        QCOMPARE(respostas.last().value(1), QStringLiteral("Rodovia Anhanguera"));

        // The id is taken from the simulator's fleet and not written as a number; the layout
        // expected for this client is number 2.
        const uint32_t segundo = c.sim.frota().clientes().at(1).id;
        c.cliente.principal->getLayoutRotograma(nullptr, 0, int32_t(segundo));
        QVERIFY(clienteHeadless::esperar([&] { return respostas.size() == 2; }, kEspera));
        QCOMPARE(respostas.last().keys(), QList<uint32_t>{2});

        c.sim.roteiroResponder(459, [](const simQuadro&) { return QByteArray(); });
        c.cliente.principal->getLayoutRotograma(nullptr, 1, 0);
        QVERIFY(c.esperarPedidos(459, 3));
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // its answer read
        // Still two answers after three requests: the empty answer must not reach the receivers as
        // an empty map.
        QCOMPARE(respostas.size(), 2);
    }

    // ---- the phrase list

    // Without bit 30 nothing is asked; with it "A" goes out and the answer shows the window,
    // listing every phrase but the predefined names, sorted by title.
    void listaDireitoECarga()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* w = j.janela->findChild<frmCadFrase*>();
        QVERIFY(w);
        const uint64_t todos = j.conf->perm_visualizacao;
        // Only bit 30 is taken away, so a refusal can come from no other missing permission; the
        // full value is put back below.
        j.conf->setPermVisualizacao(todos & ~kBitFrases);
        j.sim->limparRecebidos();
        w->mostra_janela();
        // That nothing was sent can be checked only once the connection is idle; checked at once,
        // a request still on its way would go unnoticed.
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QVERIFY(!w->isVisible());
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Restrição de acesso"));
        QCOMPARE(j.caixas->caixas.last().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!j.pedidos().contains(446));

        j.conf->setPermVisualizacao(todos);
        abrirFrases(j);
        QCOMPARE(pedidos(*j.sim, {446}).size(), 1);
        QCOMPARE(elemento(pedidos(*j.sim, {446}).first(), 0), QByteArray("A"));
        auto* lista = filho<QListWidget>(w, "lstTitFrases");
        QCOMPARE(textos(lista), (QStringList{"Atenção motorista", "Descanso", "Faixa da direita", "Pedágio"}));
        // The row carries the phrase's id in Qt::UserRole, which editing and deleting read back.
        // The simulator's custom phrases have ids above 10000.
        QVERIFY(lista->item(0)->data(Qt::UserRole).toInt() > 10000);

        // "Inativos" lists the inactive ones; a list asked by someone else changes nothing.
        filho<QLineEdit>(w, "lndFiltro")->setText(QStringLiteral("zz"));
        filho<QRadioButton>(w, "rdbInativos")->click();
        QTRY_COMPARE(textos(lista), (QStringList{"Neblina", "Obras na pista"}));
        QCOMPARE(textos(lista, true).size(), 2);  // the filter waits for its text to change
        QCOMPARE(filho<QLineEdit>(w, "lndFiltro")->text(), QStringLiteral("zz"));
        // The spy sits on the configuration and not on the window: it proves that the answer to
        // the null requester did arrive, so an unchanged list means that the window ignored it.
        QSignalSpy listas(j.conf.get(), &cliConf::getFraseOk);
        emit j.conf->carregaFrases(nullptr, QStringLiteral("A"));
        QVERIFY(listas.wait(kEspera));
        QCOMPARE(textos(lista), (QStringList{"Neblina", "Obras na pista"}));
        w->close();
    }

    void filtro_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("visiveis");
        QTest::newRow("inicio ou fim") << "ab" << QStringList{"Abcd", "xAB"};
        QTest::newRow("maiusculas") << "AB" << QStringList{"Abcd", "xAB"};
        // Only "xAB" ends in b. "Abcd" has it second and "xaby" third, and a match in the middle
        // does not count.
        QTest::newRow("so no meio") << "b" << QStringList{"xAB"};
        QTest::newRow("fim") << "y" << QStringList{"xaby"};
        QTest::newRow("vazio") << "" << QStringList{"Abcd", "xAB", "xaby"};
        QTest::newRow("nenhum") << "q" << QStringList{};
    }

    void filtro()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, visiveis);
        listaSolta l;
        l.responder(kTres);
        auto* edit = filho<QLineEdit>(&l.w, "lndFiltro");
        // The filter runs when the text changes. Going through "x" first makes the empty row a
        // real change: setText("") on an empty field emits nothing, and the test would then pass
        // without the filter having run.
        edit->setText(QStringLiteral("x"));
        edit->setText(filtro);
        QCOMPARE(textos(filho<QListWidget>(&l.w, "lstTitFrases"), true), visiveis);
    }

    // An answer of predefined names only lists nothing; another requester's answer is ignored
    // (the window goes on loading).
    void respostasDaLista()
    {
        listaSolta l;
        auto* lista = filho<QListWidget>(&l.w, "lstTitFrases");
        QObject outro;
        // This first call opens the window but answers for another object, so the window must keep
        // waiting for its own answer.
        l.responder(kTres, &outro);
        QCOMPARE(lista->count(), 0);
        QVERIFY(l.carregando());
        l.responder({{1, "P", "Lombada", ""}, {2, "P", "Curva", ""}});
        QCOMPARE(lista->count(), 0);
        QVERIFY(l.w.isVisible() && !l.carregando());
        // The editor refuses a predefined name of that answer.
        quandoModal<frmCadFrasePopUp>([](frmCadFrasePopUp* e) {
            preencher(e, QStringLiteral("Curva"), QStringLiteral("x"));
            filho<QPushButton>(e, "btnSalvar")->click();
            // The refused save leaves the editor open. It has to be closed here, or the click on
            // btnAdicionar that opened it would never return.
            e->reject();
        });
        filho<QPushButton>(&l.w, "btnAdicionar")->click();
        QCOMPARE(l.s.caixas->caixas.last().icone, QMessageBox::Critical);
        QCOMPARE(l.s.caixas->caixas.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(l.s.caixas->caixas.last().texto, QStringLiteral("Existe um áudio pré-definido com o mesmo nome: \"Curva\" !"));
        l.w.close();
    }

    // Adding sends 447 (0, "A", title, text) then 446; editing sends the id and the state;
    // deleting asks first and sends 448 with the id, then 446.
    void adicionarEditarExcluir()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        frmCadFrase* w = abrirFrases(j);
        auto* lista = filho<QListWidget>(w, "lstTitFrases");
        // A filter is left in place to show that a successful addition clears it; otherwise the
        // new title could be in the list and yet hidden.
        filho<QLineEdit>(w, "lndFiltro")->setText(QStringLiteral("D"));

        j.sim->limparRecebidos();
        quandoModal<frmCadFrasePopUp>([](frmCadFrasePopUp* e) {
            preencher(e, QStringLiteral("Ponte"), QStringLiteral("Ponte estreita."));
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        filho<QPushButton>(w, "btnAdicionar")->click();
        QList<simQuadro> enviados = pedidos(*j.sim, {446, 447, 448});
        QTRY_COMPARE((pedidos(*j.sim, {446, 447, 448}).size()), 2);
        enviados = pedidos(*j.sim, {446, 447, 448});
        // The save must go out before the reload: asked the other way round, the list could come
        // back without the new phrase.
        QCOMPARE(enviados.at(0).codigo, uint16_t(447));
        QCOMPARE(enviados.at(0).elementos, (QList<QByteArray>{simcodec::u32(0), "A", "Ponte", "Ponte estreita."}));
        QCOMPARE(enviados.at(1).codigo, uint16_t(446));
        QCOMPARE(elemento(enviados.at(1), 0), QByteArray("A"));
        QTRY_VERIFY(textos(lista).contains(QStringLiteral("Ponte")));
        QVERIFY(filho<QLineEdit>(w, "lndFiltro")->text().isEmpty());

        // Editing shows the phrase; made inactive it leaves the active list.
        j.sim->limparRecebidos();
        // selecionar only adds to the selection, so it is cleared first to leave exactly one row
        // for the editor.
        lista->clearSelection();
        selecionar(lista, QStringLiteral("Ponte"));
        const int id = lista->selectedItems().first()->data(Qt::UserRole).toInt();
        quandoModal<frmCadFrasePopUp>([](frmCadFrasePopUp* e) {
            QCOMPARE(e->getTitulo(), QStringLiteral("Ponte"));
            QCOMPARE(e->getFrase(), QStringLiteral("Ponte estreita."));
            QCOMPARE(e->getSituacao(), QStringLiteral("A"));
            filho<QCheckBox>(e, "chkInativo")->setChecked(true);
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        filho<QPushButton>(w, "btnEditar")->click();
        QTRY_COMPARE((pedidos(*j.sim, {446, 447}).size()), 2);
        enviados = pedidos(*j.sim, {446, 447});
        // The same id as the selected row means a change and not an addition, where the id is 0.
        // The ticked box turns the state from "A" to "I"; title and text go along unchanged.
        QCOMPARE(enviados.at(0).elementos, (QList<QByteArray>{simcodec::u32(uint32_t(id)), "I", "Ponte", "Ponte estreita."}));
        QTRY_VERIFY(!textos(lista).contains(QStringLiteral("Ponte")));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));  // the list emptied at once: its reload is in

        // Deleting: declined sends nothing; confirmed sends the id.
        j.sim->limparRecebidos();
        lista->clearSelection();
        selecionar(lista, QStringLiteral("Pedágio"));
        const int pedagio = lista->selectedItems().first()->data(Qt::UserRole).toInt();
        // Answers are used up in order: the first click on btnExcluir gets No, the second Yes.
        j.caixas->respostas << QMessageBox::No << QMessageBox::Yes;
        filho<QPushButton>(w, "btnExcluir")->click();
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Excluir Frase"));
        QCOMPARE(j.caixas->caixas.last().texto, QStringLiteral("Deseja realmente excluir a frase, \"Pedágio\"?"));
        // Waiting until idle gives a wrongly sent 448 time to arrive before the check that nothing
        // was sent.
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QVERIFY(pedidos(*j.sim, {446, 448}).isEmpty());
        filho<QPushButton>(w, "btnExcluir")->click();
        QTRY_COMPARE((pedidos(*j.sim, {446, 448}).size()), 2);
        enviados = pedidos(*j.sim, {446, 448});
        QCOMPARE(enviados.at(0).codigo, uint16_t(448));
        QCOMPARE(enviados.at(0).elementos, QList<QByteArray>{simcodec::u32(uint32_t(pedagio))});
        QCOMPARE(enviados.at(1).codigo, uint16_t(446));
        QTRY_VERIFY(!textos(lista).contains(QStringLiteral("Pedágio")));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));  // the list emptied at once: its reload is in

        // Nothing selected: a box, nothing sent.
        lista->clearSelection();
        // Cleared after the reload above has been read, so the final check sees only what these
        // two clicks might send.
        j.sim->limparRecebidos();
        filho<QPushButton>(w, "btnEditar")->click();
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Editar Frase"));
        QCOMPARE(j.caixas->caixas.last().texto, QStringLiteral("Favor selecionar uma frase"));
        filho<QPushButton>(w, "btnExcluir")->click();
        QCOMPARE(j.caixas->caixas.last().titulo, QStringLiteral("Excluir Frase"));
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QVERIFY(pedidos(*j.sim, {446, 447, 448}).isEmpty());
        w->close();
    }

    // ---- the phrase editor

    void editorVerificacoes_data()
    {
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("recusa");  // empty: accepted
        QTest::newRow("titulo vazio") << false << "" << "x" << "Título da frase não pode estar em branco";
        QTest::newRow("frase vazia") << false << "Novo" << "" << "Frase não pode estar em branco.";
        // The title must match exactly to count as used: "xaby" is refused here, while "XABY" in
        // the next row is accepted.
        QTest::newRow("titulo listado") << false << "xaby" << "x" << "Título da frase já utilizado";
        QTest::newRow("outra caixa") << false << "XABY" << "x" << "";
        QTest::newRow("so espacos") << false << "  " << "x" << "Título da frase não pode estar em branco";
        // The trailing space is enough to count as a changed title: "Abcd " is compared as typed
        // with the stored "Abcd".
        QTest::newRow("titulo alterado") << true << "Abcd " << "x" << "Título da frase não pode ser alterado";
        QTest::newRow("mesmo titulo") << true << "Abcd" << "novo texto" << "";
    }

    // Each failed check shows its box and keeps the editor open with what was typed.
    void editorVerificacoes()
    {
        QFETCH(bool, editando);
        QFETCH(QString, titulo);
        QFETCH(QString, frase);
        QFETCH(QString, recusa);
        listaSolta l;
        l.responder(kTres);
        QSignalSpy salvos(&l.w, &frmCadFrase::atualizaFrases);
        auto* lista = filho<QListWidget>(&l.w, "lstTitFrases");
        // Editing needs a selected row. It is selected before the filter is set, and "A" keeps
        // "Abcd" visible because the title begins with it.
        selecionar(lista, QStringLiteral("Abcd"));
        filho<QLineEdit>(&l.w, "lndFiltro")->setText(QStringLiteral("A"));  // xaby hidden, still a title
        bool aberto = false;
        quandoModal<frmCadFrasePopUp>([&](frmCadFrasePopUp* e) {
            preencher(e, titulo, frase);
            filho<QPushButton>(e, "btnSalvar")->click();
            // The save button closes the editor at once when all checks pass, so visibility right
            // after the click tells acceptance from refusal.
            aberto = e->isVisible();
            if (aberto) {
                QCOMPARE(e->getTitulo(), titulo);
                e->reject();
            }
        });
        filho<QPushButton>(&l.w, editando ? "btnEditar" : "btnAdicionar")->click();
        QCOMPARE(aberto, !recusa.isEmpty());
        QCOMPARE(salvos.size(), recusa.isEmpty() ? 1 : 0);
        if (recusa.isEmpty()) {
            // Argument 1 is the id: 21 is the id of "Abcd" in kTres, and 0 stands for a new
            // phrase. Argument 3 is the title.
            QCOMPARE(salvos.first().at(1).toInt(), editando ? 21 : 0);
            QCOMPARE(salvos.first().at(3).toString(), titulo);
        } else {
            QCOMPARE(l.s.caixas->caixas.last().titulo, QStringLiteral("Frase"));
            QCOMPARE(l.s.caixas->caixas.last().texto, recusa);
        }
    }

    // 25 pasted title characters give one box and leave 20; the text stops at 100.
    void editorLimites()
    {
        listaSolta l;
        frmCadFrasePopUp e(&l.w, {});
        auto* titulo = filho<QLineEdit>(&e, "ledtNome");
        // The cut from 25 to 20 characters changes the text again, and that second change must not
        // raise another box; hence the count of exactly one.
        titulo->setText(QString(25, QLatin1Char('t')));
        QCOMPARE(l.s.caixas->caixas.size(), 1);
        QCOMPARE(l.s.caixas->caixas.last().titulo, QStringLiteral("Frase"));
        QCOMPARE(l.s.caixas->caixas.last().texto, QStringLiteral("Tamanho máximo do titulo: 20 caracteres."));
        QCOMPARE(titulo->text(), QString(20, QLatin1Char('t')));
        QCOMPARE(filho<QLabel>(&e, "carTitulo")->text(), QStringLiteral("20 caracteres"));

        e.setFrase(QString(105, QLatin1Char('f')));
        QCOMPARE(l.s.caixas->caixas.size(), 2);
        QCOMPARE(l.s.caixas->caixas.last().texto, QStringLiteral("Tamanho máximo da frase: 100 caracteres."));
        QCOMPARE(e.getFrase().size(), 100);
        QCOMPARE(filho<QLabel>(&e, "carFrase")->text(), QStringLiteral("100 caracteres"));
        e.setFrase(QStringLiteral("abc"));
        QCOMPARE(filho<QLabel>(&e, "carFrase")->text(), QStringLiteral("3 caracteres"));
        // A text within the limit updates the counter without a box, so the total stays at the two
        // from above.
        QCOMPARE(l.s.caixas->caixas.size(), 2);
    }

    // Cancel closes at once with an empty title, otherwise only once confirmed.
    void editorCancelar()
    {
        listaSolta l;
        // The editor is shown directly and not run as a modal dialog, so the clicks below return
        // at once and no quandoModal is needed.
        frmCadFrasePopUp e(&l.w, {});
        e.show();
        filho<QPushButton>(&e, "btnCancelar")->click();
        QVERIFY(!e.isVisible());
        QVERIFY(l.s.caixas->caixas.isEmpty());

        e.show();
        e.setTitulo(QStringLiteral("T"));
        // The first cancel is declined and must leave the editor open; the second is confirmed and
        // closes it.
        l.s.caixas->respostas << QMessageBox::No << QMessageBox::Yes;
        filho<QPushButton>(&e, "btnCancelar")->click();
        QVERIFY(e.isVisible());
        QCOMPARE(l.s.caixas->caixas.last().titulo, QStringLiteral("Cancelar"));
        QCOMPARE(l.s.caixas->caixas.last().texto, QStringLiteral("Confirma o cancelamento ? (as alterações serão perdidas)"));
        filho<QPushButton>(&e, "btnCancelar")->click();
        QVERIFY(!e.isVisible());
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }

    // ---- the embark report filter

    // A managing company starts on an empty item: every vehicle, layouts of every client, "0".
    void embarqueGerenciadora()
    {
        filtroEmbarque f(true);
        // Three clients and the empty item in front make four.
        QCOMPARE(f.clientes()->count(), 4);
        QVERIFY(f.clientes()->itemText(0).isEmpty());
        QCOMPARE(f.veiculos()->count(), 4);
        QCOMPARE(f.pedidos.size(), 1);
        // Argument 1 is 1 to ask for the layouts of every client, with 0 as the client id in
        // argument 2; for a single client it is 0 with that client's id.
        QCOMPARE(f.pedidos.first().at(1).toInt(), 1);
        QCOMPARE(f.pedidos.first().at(2).toInt(), 0);
        QCOMPARE(f.pedidos.first().at(0).value<QObject*>(), &f.w);
        QCOMPARE(f.w.getUsuarioSelecionado(), QStringLiteral("0"));
        QVERIFY(f.veiculos()->selectedItems().isEmpty());
    }

    // Any other login starts on its first client; of two clients named alike the chosen one
    // lists its own vehicles and asks for its own layouts.
    void embarqueCliente()
    {
        filtroEmbarque f(false);
        QCOMPARE(f.clientes()->count(), 3);
        QCOMPARE(f.clientes()->currentIndex(), 0);
        QCOMPARE(textos(f.veiculos()), (QStringList{"AAA0707", "AAA1515"}));
        QCOMPARE(f.pedidos.size(), 1);
        QCOMPARE(f.pedidos.last().at(1).toInt(), 0);
        QCOMPARE(f.pedidos.last().at(2).toInt(), 1);
        // The first row reads as "0" here too, although client 1 is current and the layouts were
        // asked for id 1. The id itself appears only after another row is chosen, as below.
        QCOMPARE(f.w.getUsuarioSelecionado(), QStringLiteral("0"));

        // The client is found by its id, since findText would stop at the first "Alfa". An index
        // above 0 also makes the next call a real change from row 0, which is what sends the
        // request.
        const int segundoAlfa = f.clientes()->findData(3u);
        QVERIFY(segundoAlfa > 0);
        f.clientes()->setCurrentIndex(segundoAlfa);
        QCOMPARE(textos(f.veiculos()), QStringList{"CCC4040"});
        QCOMPARE(f.pedidos.last().at(2).toInt(), 3);
        QCOMPARE(f.w.getUsuarioSelecionado(), QStringLiteral("3"));
    }

    void embarqueSelecao_data()
    {
        QTest::addColumn<QStringList>("placas");
        QTest::addColumn<QString>("texto");
        // The ids follow the order of selection, not of the rows: the list shows AAA0707 first,
        // but AAA1515 was chosen first, so the text is "15;7".
        QTest::newRow("duas na ordem escolhida") << QStringList{"AAA1515", "AAA0707"} << "15;7";
        QTest::newRow("uma") << QStringList{"AAA0707"} << "7";
        QTest::newRow("nenhuma") << QStringList{} << "";
    }

    void embarqueSelecao()
    {
        QFETCH(QStringList, placas);
        QFETCH(QString, texto);
        filtroEmbarque f(false);
        for (const QString& p : placas)
            selecionar(f.veiculos(), p);
        QCOMPARE(f.w.getVeiculosSelecionados(), texto);
    }

    // Layouts list in id order; every answer replaces the list and its selection.
    void embarqueLayouts()
    {
        filtroEmbarque f(false);
        // The keys are written out of order, yet the rows must come as 2, 5, 9. Selecting "Nove"
        // and then "Dois" gives "9;2", again the order of selection.
        MapIntStr m{{9, QStringLiteral("Nove")}, {2, QStringLiteral("Dois")}, {5, QStringLiteral("Cinco")}};
        f.w.getLayoutRotogramaOk(m);
        QCOMPARE(textos(f.layouts()), (QStringList{"Dois", "Cinco", "Nove"}));
        QCOMPARE(f.w.getLayoutsSelecionados(), QString());
        selecionar(f.layouts(), QStringLiteral("Nove"));
        selecionar(f.layouts(), QStringLiteral("Dois"));
        QCOMPARE(f.w.getLayoutsSelecionados(), QStringLiteral("9;2"));
        f.clientes()->setCurrentIndex(1);
        QCOMPARE(f.layouts()->count(), 0);  // the other client's: none drawn under the veil
        MapIntStr outro{{4, QStringLiteral("Quatro")}};
        f.w.getLayoutRotogramaOk(outro);
        QCOMPARE(textos(f.layouts()), QStringList{"Quatro"});
        QCOMPARE(f.w.getLayoutsSelecionados(), QString());
    }

    // ---- the change-log report filter

    void alteracoes()
    {
        sessaoTeste s;
        frota(s.conf, false);
        frmRelAlteracoes f(nullptr, &s.conf);
        f.inicializar();
        auto* registro = filho<QComboBox>(&f, "comboBox_registro");
        auto* empresa = filho<QComboBox>(&f, "comboBox_empresa");
        // Eighteen kinds, numbered 0 to 17; the number and not the text is what getTipoRegistro
        // returns.
        QCOMPARE(registro->count(), 18);
        QCOMPARE(f.getTipoRegistro(), QStringLiteral("0"));
        QCOMPARE(f.getEmpresa(), QStringLiteral("0"));
        registro->setCurrentIndex(registro->findText(QStringLiteral("Exclusão de setas")));
        QCOMPARE(f.getTipoRegistro(), QStringLiteral("17"));
        empresa->setCurrentIndex(1);
        QCOMPARE(f.getEmpresa(), QStringLiteral("3"));  // the second "Alfa", by name order

        sessaoTeste g;
        frota(g.conf, true);
        frmRelAlteracoes fg(nullptr, &g.conf);
        fg.inicializar();
        QVERIFY(filho<QComboBox>(&fg, "comboBox_empresa")->itemText(0).isEmpty());
        QCOMPARE(fg.getEmpresa(), QStringLiteral("0"));
    }

    void alteracoesTraduzidas_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("ultimo");
        QTest::newRow("en_GB") << "en_GB" << "Arrow deletion";
        QTest::newRow("es_AR") << "es_AR" << "Eliminación de flechas";
    }

    void alteracoesTraduzidas()
    {
        QFETCH(QString, locale);
        QFETCH(QString, ultimo);
        QTranslator tradutor;
        QVERIFY(tradutor.load(QStringLiteral("nelvi_") + locale, QStringLiteral(":/translations/")));
        // The translator must be installed before the window is built and filled, as the texts are
        // fetched then. It is removed before the first check on the list, so a failure there
        // cannot leave later tests in another language.
        QCoreApplication::installTranslator(&tradutor);
        sessaoTeste s;
        frmRelAlteracoes f(nullptr, &s.conf);
        f.inicializar();
        QCoreApplication::removeTranslator(&tradutor);
        auto* registro = filho<QComboBox>(&f, "comboBox_registro");
        QCOMPARE(registro->itemText(17), ultimo);
        // The number behind each row must be its position in every language, because the request
        // carries that number and not the translated text.
        for (int i = 0; i < registro->count(); ++i)
            QCOMPARE(registro->itemData(i).toInt(), i);
        QVERIFY(registro->itemText(1) != QStringLiteral("Criação de layout"));
    }

    // ---- both filters in the grid's report window

    // Reports of type 10 and 11 from the report menu: the embark filter is filled from the
    // simulator (clients, vehicles, layouts) and the request carries the filters' texts as
    // "s" values, in order.
    void pelaJanelaDeRelatorios()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        QMenu* menu = j.janela->findChild<QMenu*>(QStringLiteral("menuRelatorios"));
        QVERIFY(menu);
        const auto acao = [menu](const char* reloid) {
            for (QAction* a : menu->actions())
                if (a->data().toString() == QLatin1String(reloid))
                    return a;
            // The cast gives both returns the type QAction*, without which the lambda's return
            // type could not be deduced.
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(acao("49") && acao("52"));

        QString usuario, veiculos, layouts, primeiroLayout;
        QTimer vigia;
        // Polls for the report window while it is open, because its layouts arrive later from the
        // simulator. A pass that finds no dialog, no known filter or no layouts yet returns and
        // leaves the work to the next one.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            if (auto* f = d->findChild<frmRelEmbarqueRotograma*>()) {
                auto* lista = f->findChild<QListWidget*>(QStringLiteral("listWidget_layouts"));
                if (lista->count() == 0)
                    return;  // the layouts are on their way
                lista->item(0)->setSelected(true);
                primeiroLayout = QString::number(lista->item(0)->data(Qt::UserRole).toUInt());
                f->findChild<QListWidget*>(QStringLiteral("listWidget_veiculos"))->item(1)->setSelected(true);
                // The texts are read before btnOk is clicked, while the filter still exists, and
                // are compared with the frame afterwards.
                usuario = f->getUsuarioSelecionado();
                veiculos = f->getVeiculosSelecionados();
                layouts = f->getLayoutsSelecionados();
            } else if (auto* a = d->findChild<frmRelAlteracoes*>()) {
                auto* registro = a->findChild<QComboBox*>(QStringLiteral("comboBox_registro"));
                registro->setCurrentIndex(17);
            } else {
                return;
            }
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        vigia.start(5);
        j.sim->limparRecebidos();
        acao("49")->trigger();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 124; }, kEspera));
        QCOMPARE(pedidos(*j.sim, {459}).size(), 1);
        QCOMPARE(layouts, primeiroLayout);
        QCOMPARE(usuario, QStringLiteral("0"));
        // One vehicle was selected, so the text must be a single id without a separator.
        QVERIFY(!veiculos.isEmpty() && !veiculos.contains(';'));
        simQuadro q;
        for (const simQuadro& x : j.sim->recebidos())
            if (x.codigo == 124)
                q = x;
        QCOMPARE(q.elementos.at(0), simcodec::u32(49));
        // Element 0 is the report's id and the filter's texts start at element 5: client, vehicles
        // and layouts, in that order.
        QCOMPARE(q.elementos.mid(5, 3), (QList<QByteArray>{usuario.toLatin1(), veiculos.toLatin1(), layouts.toLatin1()}));

        // Without this the frame of report 49 would still be there and would satisfy the next wait
        // at once.
        j.sim->limparRecebidos();
        acao("52")->trigger();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& x) { return x.codigo == 124; }, kEspera));
        for (const simQuadro& x : j.sim->recebidos())
            if (x.codigo == 124)
                q = x;
        vigia.stop();
        QCOMPARE(q.elementos.at(0), simcodec::u32(52));
        // The change-log filter fills two elements: company "0", as none was chosen, and kind
        // "17", the row set by the timer.
        QCOMPARE(q.elementos.mid(5, 2), (QList<QByteArray>{"0", "17"}));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFrases)
#include "test_frases.moc"
