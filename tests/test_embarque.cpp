// Boarding drivers on vehicles: the drivers' filter, the multi-vehicle window against the
// simulator (load screen, clients and plates, the four actions, verdicts), the single-vehicle
// window and the boarded-drivers report.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "base/cargafatiada.h"

#include "ambienteteste.h"
#include "carregamento.h"
#include "base/sdebug.h"
#include "ligacaonome.h"
#include "ocioso.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/colunabotao.h"
#include "ui/drivers/filtromotoristas.h"
#include "ui/drivers/frmembarquemotorista.h"
#include "ui/drivers/frmembarquemultiplosmotoristas.h"
#include "ui/drivers/frmrelatoriomotoristasembarcados.h"

namespace {

// Builds one driver row in the column order the windows and the filter read: 0 id, 1 name, 2
// licence, 3 hiring date, 4 type, 6 branch. Column 10 stays empty here, and umVeiculo fills it to
// make a driver inactive, so the positions must not shift.
QStringList motorista(const QString& id, const QString& nome, const QString& carteira, const QString& admissao,
                      const QString& tipo = QStringLiteral("Agregado"), const QString& filial = QStringLiteral("Matriz"))
{
    return {id, nome, carteira, admissao, tipo, QString(), filial, QStringLiteral("2"), QStringLiteral("1001"),
            QStringLiteral("0"), QString(), QStringLiteral("F"), QStringLiteral("1")};
}

// Keeps the rows' order, so comparing the result checks both which drivers passed and how they are
// sorted.
QStringList ids(const QList<QStringList>& linhas)
{
    QStringList r;
    for (const QStringList& l : linhas)
        r << l.value(0);
    return r;
}

// Decodes an array element of a captured frame and keeps the number in the first field of each of
// its rows, so tests can compare sent driver lists as plain ids.
QList<uint32_t> idsArray(const QByteArray& valor)
{
    QList<QList<simcodec::elemento>> linhas;
    QList<uint32_t> r;
    simcodec::lerValorArray(valor, &linhas);
    for (const auto& l : linhas)
        r << uint32_t(simcodec::numero(l.value(0).valor));
    return r;
}

// Only id, client, plate, brand and terminal model vary; the rest is zero or empty. The
// constructor takes its arguments by position, and the model is the first number after the last
// run of strings.
dadosVeiculo veiculo(uint32_t id, uint32_t cliente, const QString& placa, uint8_t modelo,
                     const QString& marca = QString())
{
    return dadosVeiculo(id, cliente, placa, marca, QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                        QString(), QString(), modelo, 0, 0, 0, 0, QString(), 0, 0);
}

// A multi-vehicle window's widgets by object name.
struct janela {
    // Not owned: copying a janela copies only this pointer, so each copy drives the same window
    // and none may be used once the test has destroyed it.
    frmEmbarqueMultiplosMotoristas* j;
    // findChild matches both type and object name and gives null when either differs. Callers use
    // the result at once, so names and types here must follow the window's own.
    template <class T>
    T* w(const char* nome) const { return j->findChild<T*>(QLatin1String(nome)); }
    QTableWidget* motoristas() const { return w<QTableWidget>("tbwMotoristas"); }
    QTableView* placas() const { return w<QTableView>("tbwPlaca"); }
    // Runs the connected slots before it returns. Qt ignores click() on a disabled button, so a
    // window still loading would simply not react.
    void clicar(const char* nome) const { w<QPushButton>(nome)->click(); }
    // Clicks the report button of a vehicle row, as the mouse would.
    void relatorio(int linha) const
    {
        // The report button has no widget of its own. The column object found under the view gives
        // the button's rectangle for a row, and the click goes to the viewport at its centre.
        auto* coluna = placas()->findChild<colunaBotao*>();
        // Scrolling comes before the rectangle is asked for, since a row far down a long list lies
        // outside the viewport and could not be hit.
        placas()->scrollTo(placas()->model()->index(linha, 3));
        QTest::mouseClick(placas()->viewport(), Qt::LeftButton, {}, coluna->botao(linha).center());
    }
    void cliente(uint32_t id) const
    {
        // Setting the index from code does not emit activated, which Qt keeps for the user's own
        // choice, so the slot is invoked by name afterwards. An id missing from the combo gives
        // index -1.
        auto* c = w<QComboBox>("cbCliente");
        c->setCurrentIndex(c->findData(id));
        QMetaObject::invokeMethod(j, "on_cbCliente_activated", Q_ARG(int, c->currentIndex()));
    }
    static void escolher(QAbstractItemView* t, const QList<uint32_t>& ids)
    {
        // Replaces the selection rather than adding to it. Rows are matched by the id in column 0;
        // ids not listed are skipped, and an empty list just clears, as the last step of remove()
        // needs.
        t->clearSelection();
        for (int r = 0; r < t->model()->rowCount(); ++r)
            if (ids.contains(t->model()->index(r, 0).data().toString().toUInt()))
                t->selectionModel()->select(t->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList coluna(QAbstractItemView* t, int c) const
    {
        // Reads through the model, so it serves the table widget and the plain view alike and also
        // covers hidden columns and rows scrolled out of sight.
        QStringList r;
        for (int i = 0; i < t->model()->rowCount(); ++i)
            r << t->model()->index(i, c).data().toString();
        return r;
    }
    static QColor cor(QAbstractItemView* t, int linha, int c)
    {
        // A cell without a foreground brush yields a default QBrush, whose colour is black, so an
        // unpainted cell and one painted black again read the same.
        return t->model()->index(linha, c).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    // True only when the whole row is selected, not just one of its cells.
    static bool escolhida(QAbstractItemView* t, int linha) { return t->selectionModel()->isRowSelected(linha, {}); }
};

}  // namespace

// Two kinds of test live here. Those starting with abrir() run a logged-in client against the
// simulator and check the frames it receives; frotaGrande, relatorio and umVeiculo build a local
// session and call the windows' answer slots themselves. QtTest runs private slots that return
// void and take no arguments, which is why preparar can sit among them without being run as a
// test.
class TestEmbarque : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoSim> s;
    // Declared after the session so that it is destroyed first: the window holds a pointer to the
    // session's conf.
    std::unique_ptr<frmEmbarqueMultiplosMotoristas> j;
    // Records the message boxes so tests can read their texts; valid only while the session
    // exists.
    apresentadorMudo* caixas() { return s->cliente.caixas; }

    // A logged-in client with the window wired as the main window wires it.
    janela abrir(uint64_t direitos = ~0ull)
    {
        // The order matters: session, login, rights, window, wiring. The rights are in place
        // before the window is built, so it finds the test's value whenever it reads them.
        s = std::make_unique<sessaoSim>();
        // QVERIFY returns without a value and cannot be used in a function that returns one, so a
        // failed login aborts the whole run.
        if (!s->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")))
            qFatal("login");
        s->cliente.conf.setPermVisualizacao(direitos);
        j = std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, &s->cliente.conf);
        ligarJanela(j.get(), s->cliente);
        return janela{j.get()};
    }
    // The simulator's own driver records. Tests change them directly to decide what the service
    // will answer, and read them to see what a command did.
    simMotoristas* reg() { return s->sim.modulo<simMotoristas>(); }
    // The first vehicle of a boarding terminal, with its client.
    dadosVeiculo veiculoApto()
    {
        // Takes the first vehicle whose model is in the list and which is not the one the
        // simulator keeps as in use by a login. frotaGrande repeats the same model list, so the
        // two must change together.
        for (const dadosVeiculo& v : s->cliente.conf.getVeiculos())
            if (QList<uint8_t>{1, 8, 13, 22, 18, 15}.contains(v.getVeiEquipModelo()) && v.getVeioid() != reg()->veiculoLoginEmUso)
                return v;
        return dadosVeiculo();
    }
    // Nothing asked of the service (of `codigo` alone, when given) since the records were
    // cleared: whatever the client wrote has been read first.
    bool nadaPedido(uint16_t codigo = 0)
    {
        // Waiting comes first, because a request still on its way would be missed and the check
        // would pass wrongly. If things never settle the answer is false, so a timeout cannot pass
        // for silence.
        if (!esperarOcioso(s->sim, s->cliente.raiz.get()))
            return false;
        // Only frames of type 'C' count. With codigo 317, for example, a 222 request does not
        // matter; with 0 a single request of whatever code gives false.
        for (const simQuadro& q : s->sim.recebidos())
            if (q.tipo == 'C' && (codigo == 0 || q.codigo == codigo))
                return false;
        return true;
    }
    simQuadro esperar(uint16_t codigo)
    {
        // The predicate copies the matching frame out. On a timeout the default-constructed frame
        // is returned, and it is left to the caller's comparison to notice.
        simQuadro achado;
        s->sim.esperarQuadro([&](const simQuadro& q) {
            if (q.tipo != 'C' || q.codigo != codigo)
                return false;
            achado = q;
            return true;
        }, kEspera);
        return achado;
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }
    void cleanup()
    {
        // The window goes before the session it points into. QtTest calls this after every test
        // and data row, failed ones included, so abrir() starts with no window left over from an
        // earlier session.
        j.reset();
        s.reset();
    }

    // Hiring windows count both ends back from today; name and branch match any part in any
    // case; licence and type match exactly.
    void filtroMotoristas_data()
    {
        // Column names and types must match the QFETCH lines. In carteira 0 means no licence
        // filter and 1 filters by "A"; tempo is the hiring option's number, where 0 lets every
        // date pass.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("carteira");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QStringList>("passam");
        // With today at 2024-08-31 the window runs from 2024-02-29 to 2024-05-31: "6m" and "3m"
        // sit exactly on its ends and pass, while "2m" (2024-06-30) is too recent.
        QTest::newRow("6 months") << "" << 0 << 2 << QStringList{"3m", "6m"};
        QTest::newRow("3 months") << "" << 0 << 1 << QStringList{"2m", "3m"};
        // Exactly five years (2019-08-31) already counts. The row whose date cannot be read passes
        // here, though the two bounded windows above leave it out.
        QTest::newRow("over 5 years") << "" << 0 << 12 << QStringList{"5a", "sem data"};
        QTest::newRow("name in any case") << "silva" << 0 << 0 << QStringList{"2m"};
        QTest::newRow("licence A, not AB") << "" << 1 << 0 << QStringList{"3m"};
    }
    void filtroMotoristas()
    {
        QFETCH(QString, nome);
        QFETCH(int, carteira);
        QFETCH(int, tempo);
        QFETCH(QStringList, passam);
        // A set date is handed to the filter in place of the clock's, so results do not change
        // from day to day. A 31st also exercises short months: six months back is 29 February, two
        // months back 30 June.
        const QDate hoje(2024, 8, 31);
        const auto d = [&](const QDate& x) { return x.toString(QStringLiteral("yyyy-MM-dd")); };
        const QList<QStringList> linhas = {
            motorista("2m", "JOAO SILVA", "AB", d(hoje.addMonths(-2))),
            motorista("3m", "Ana", "A", d(hoje.addMonths(-3))),
            motorista("6m", "Bia", "E", d(hoje.addMonths(-6))),
            motorista("5a", "Caio", "E", d(hoje.addYears(-5))),
            motorista("sem data", "Duda", "E", QStringLiteral("?")),
        };
        ::filtroMotoristas f;
        f.nome = nome;
        // The licence below is set in every row; this flag alone decides whether it is used. That
        // is why "AB" can pass in the rows where carteira is 0.
        f.porCarteira = carteira > 0;
        f.carteira = QStringLiteral("A");
        f.tempoContratacao = tempo;
        QCOMPARE(ids(f.aplicar(linhas, hoje)), passam);
    }

    void semDireito()
    {
        // Every right except bit 14, the one whose absence makes this window refuse to open.
        janela e = abrir(~(1ull << 14));
        // Drops the login traffic, so the check below sees only what showing the window caused.
        s->sim.limparRecebidos();
        e.j->show();
        QCOMPARE(caixas()->textos, QStringList{"Restrição: Permissão negada!"});
        QVERIFY(nadaPedido(317));
        QVERIFY(!e.j->isVisible());
    }

    // The window loads until the drivers come; inactive drivers are left out; without a
    // client no vehicle is listed and one driver at a time can be chosen; a driver's row then
    // chooses its client.
    void abreEEscolheCliente()
    {
        janela e = abrir();
        // Holds the drivers' answer back so that the loading state lasts long enough to be seen.
        s->sim.roteiroAtrasar(317, 300);
        e.j->show();
        QVERIFY(e.j->isVisible() && carregando(e.j));
        QVERIFY(QTest::qWaitFor([&] { return carregada(e.j); }, kEspera));
        // One less than the simulator holds: the driver at index 4 is inactive.
        QCOMPARE(e.motoristas()->rowCount(), reg()->motoristas.size() - 1);
        QVERIFY(!e.coluna(e.motoristas(), 1).contains(reg()->motoristas[4].nome));
        QCOMPARE(e.placas()->model()->rowCount(), 0);
        QCOMPARE(e.placas()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Placa"));  // empty, yet named
        QCOMPARE(e.motoristas()->selectionMode(), QAbstractItemView::SingleSelection);
        // The empty status strip is not shown.
        QVERIFY(!e.w<QLabel>("label_alert")->isVisible());

        // The table need not follow the simulator's order, so the row is found by id.
        const int linha = e.coluna(e.motoristas(), 0).indexOf(QString::number(reg()->motoristas[2].id));
        QMetaObject::invokeMethod(e.j, "on_tbwMotoristas_clicked", Q_ARG(QModelIndex, e.motoristas()->model()->index(linha, 1)));
        const uint32_t cliente = reg()->motoristas[2].cliente;
        QCOMPARE(e.w<QComboBox>("cbCliente")->currentData().toUInt(), cliente);
        QCOMPARE(e.motoristas()->selectionMode(), QAbstractItemView::MultiSelection);
        // Column 8 holds the driver's client. Drivers of client 1 may stay listed beside those of
        // the chosen client, whereas the vehicles below must all belong to the chosen one.
        for (const QString& c : e.coluna(e.motoristas(), 8))
            QVERIFY(c.toUInt() == cliente || c.toUInt() == 1);
        for (const QString& v : e.coluna(e.placas(), 0))
            QCOMPARE(s->cliente.conf.getVeiculo(v.toUInt()).getVeiclioid(), cliente);
    }

    // Opens the window with drivers 5 and 9 belonging to the vehicle's client and the vehicle
    // carrying `embarcados`; chooses that client, the vehicle and the drivers `escolhidos`.
    janela preparar(const dadosVeiculo& v, const QList<uint32_t>& embarcados, const QList<uint32_t>& escolhidos, janela e)
    {
        // Driver n is stored at index n - 1, so id 5 is index 4, the driver that starts out
        // inactive; clearing invalidacao gets him listed. This has to happen before show(), which
        // loads the drivers.
        for (uint32_t id : {5u, 9u}) {
            reg()->motoristas[int(id) - 1].cliente = v.getVeiclioid();
            reg()->motoristas[int(id) - 1].invalidacao.clear();
        }
        // Starts from a fresh record, then boards the given drivers under "teste", the same user
        // abrir() logs in with.
        reg()->embarques[v.getVeioid()] = simMotoristas::embarque();
        for (uint32_t id : embarcados)
            reg()->embarques[v.getVeioid()].motoristas << simMotoristas::embarcado{id, QStringLiteral("teste")};
        e.j->show();
        if (!QTest::qWaitFor([&] { return carregada(e.j); }, kEspera))
            qFatal("the window did not open");
        // The client comes first: the vehicle list is empty until one is chosen, and only then
        // does the driver table accept several rows.
        e.cliente(v.getVeiclioid());
        janela::escolher(e.placas(), {v.getVeioid()});
        janela::escolher(e.motoristas(), escolhidos);
        // Cleared last, so a test sees only the frames and boxes its own clicks cause.
        s->sim.limparRecebidos();
        caixas()->textos.clear();
        return e;
    }

    // Adding reads the vehicle's list and sends it grown; the same add again is refused; a
    // replace with the same choice goes; a reopened window accepts the add again.
    void adicionaSubstitui()
    {
        janela e = abrir();
        const dadosVeiculo v = veiculoApto();
        // The returned copy can be dropped, since e already points at the same window.
        preparar(v, {5}, {5, 9}, e);
        QCOMPARE(e.motoristas()->selectionModel()->selectedRows().size(), 2);
        e.clicar("btnEmbarcarAdicionando");
        // Adding takes two steps: 222 asks for the drivers now on the vehicle, and its answer
        // leads to 180 with the complete list. Here {5} on board plus {5, 9} chosen gives {5, 9},
        // with 5 sent once.
        const simQuadro pedido = esperar(222);
        QCOMPARE(simcodec::numero(pedido.elementos.value(0)), quint64(v.getVeioid()));
        const simQuadro envio = esperar(180);
        QCOMPARE(simcodec::numero(envio.elementos.value(0)), quint64(v.getVeioid()));
        QCOMPARE(idsArray(envio.elementos.value(1)), (QList<uint32_t>{5, 9}));
        // These two are compared in their encoded form, not as decoded numbers.
        QCOMPARE(envio.elementos.value(2), simcodec::u8(0));
        QCOMPARE(envio.elementos.value(3), simcodec::u32(0));
        // The status line fills only when the service's answer arrives, so it has to be waited
        // for.
        QVERIFY(QTest::qWaitFor([&] { return !e.w<QLabel>("label_alert")->text().isEmpty(); }, kEspera));
        QCOMPARE(e.w<QLabel>("label_alert")->text(), QStringLiteral("- Comando enviado com sucesso.<br/>"));

        s->sim.limparRecebidos();
        e.clicar("btnEmbarcarAdicionando");
        QCOMPARE(caixas()->textos.last(),
                 QStringLiteral("Embarque de Motoristas: Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!"));
        // The refusal comes before the first step: not even the 222 read goes out.
        QVERIFY(nadaPedido());

        // The refusal covers a repeated add only; a replace goes out even though its list equals
        // the one just sent.
        e.clicar("btnEmbarcarSubistituindo");
        QCOMPARE(idsArray(esperar(180).elementos.value(1)), (QList<uint32_t>{5, 9}));

        e.j->reject();  // closing forgets the last send
        s->sim.limparRecebidos();
        // click() also works on a hidden window, and the earlier choices still stand, so the add
        // refused above now begins again with its 222 read.
        e.clicar("btnEmbarcarAdicionando");
        QCOMPARE(esperar(222).codigo, uint16_t(222));
    }

    // Removing the chosen drivers sends the list without them; removing all empties it.
    void remove()
    {
        janela e = abrir();
        const dadosVeiculo v = veiculoApto();
        preparar(v, {5, 9}, {9}, e);
        e.clicar("btnDesembarcarMotoristaSel");
        // The frame carries the drivers who stay, not those who leave: {5, 9} without the chosen 9
        // is {5}.
        QCOMPARE(idsArray(esperar(180).elementos.value(1)), QList<uint32_t>{5});
        e.clicar("btnDesembarcarTodos");
        // Removing all has its own command, 181, which names the vehicle, rather than a 180 with
        // an empty list.
        QCOMPARE(simcodec::numero(esperar(181).elementos.value(0)), quint64(v.getVeioid()));
        // Receiving the frame is not the end of it; this waits until the simulator has emptied the
        // vehicle's list.
        QVERIFY(QTest::qWaitFor([&] { return reg()->embarques[v.getVeioid()].motoristas.isEmpty(); }, kEspera));

        janela::escolher(e.placas(), {});
        e.clicar("btnDesembarcarTodos");
        QCOMPARE(caixas()->textos.last(), QStringLiteral("Embarque de Motoristas: Selecione pelo menos um veículo para desembarcar!"));
    }

    // A boarded-driver answer nobody in this window waits for is left alone.
    void respostaAlheiaIgnorada()
    {
        janela e = abrir();
        e.j->show();
        QVERIFY(QTest::qWaitFor([&] { return carregada(e.j); }, kEspera));
        s->sim.limparRecebidos();
        QObject outro;
        // One ticket belongs to another object and one to this window, but no add is under way for
        // either. Treating such an answer as the first step of an add would send a 180 nobody
        // asked for.
        const uint16_t alheio = s->cliente.conf.novoComando(222, 7u, &outro);
        const uint16_t meu = s->cliente.conf.novoComando(222, 7u, e.j);
        for (uint16_t t : {alheio, meu})
            e.j->getMotoristasEmbarcadosOk(t, {1}, {}, {}, {}, {}, 'E', QString());
        QVERIFY(nadaPedido());
    }

    // Verdicts gather in the status line; a refusal paints its vehicle and drops its selection;
    // the report button asks for that vehicle's report.
    void veredictoERelatorio()
    {
        janela e = abrir();
        const dadosVeiculo v = veiculoApto();
        e.j->show();
        QVERIFY(QTest::qWaitFor([&] { return carregada(e.j); }, kEspera));
        e.cliente(v.getVeiclioid());
        janela::escolher(e.placas(), {v.getVeioid()});
        QLabel* alerta = e.w<QLabel>("label_alert");
        // The slot is called directly, without the simulator. The last argument is the verdict: 0
        // accepted, 1 partly carried out, 2 refused. Each call appends its line, so the texts are
        // expected in call order.
        e.j->comandoAceitoEmbarqueMotoristaMultiplo(180, 0, 0);
        e.j->comandoAceitoEmbarqueMotoristaMultiplo(180, 0, 1);
        const QString m0 = QStringLiteral("- Comando enviado com sucesso.<br/>");
        const QString m1 = QStringLiteral("- Existem motoristas que não puderam ser removidos pois foram embarcados por "
                                          "outro usuário (Consulte o relatório).<br/>");
        QCOMPARE(alerta->text(), m0 + m1);
        QVERIFY(alerta->isVisible());
        // The ticket stores the vehicle's id, which lets a refusal find the row to paint and
        // deselect.
        const uint16_t t = s->cliente.conf.novoComando(180, v.getVeioid(), e.j);
        e.j->comandoAceitoEmbarqueMotoristaMultiplo(180, t, 2);
        QVERIFY(alerta->text().startsWith(m0 + m1 + QStringLiteral("<font color=\"red\">- Falha no embarque")));
        const int linha = e.coluna(e.placas(), 0).indexOf(QString::number(v.getVeioid()));
        QCOMPARE(janela::cor(e.placas(), linha, 1), QColor(250, 128, 114));
        QCOMPARE(janela::cor(e.placas(), linha, 2), QColor(250, 128, 114));
        QVERIFY(!janela::escolhida(e.placas(), linha));

        // The row lost its selection to the refusal, yet its button must still report this
        // vehicle: the request follows the row clicked, not the selection.
        QSignalSpy relatorio(e.j, &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados);
        e.relatorio(linha);
        QCOMPARE(relatorio.size(), 1);
        QCOMPARE(relatorio[0][0].toUInt(), v.getVeioid());
        e.clicar("btnLimpar");  // the next action restores black and empties the line
        QCOMPARE(janela::cor(e.placas(), linha, 1), QColor(Qt::black));
        QVERIFY(alerta->text().isEmpty());
    }

    // A fleet of thousands, one client owning most of it. Closed while the fleet is read, the
    // window drops it; opened again, it offers the boarding terminals' vehicles once, in plate
    // order. The client's vehicles are rows of a view with no widget per row: the same ids,
    // plates and models in the same order; a row's report button asks for that row's vehicle
    // and leaves the selection alone, which the actions then send; a refusal paints its row.
    void frotaGrande()
    {
        // Declared before the window, so it outlives it. The window is not wired to a service
        // here; the test supplies the drivers' answer and the verdict.
        sessaoTeste t;
        t.conf.setPermVisualizacao(~0ull);
        t.conf.insCliente(1, QStringLiteral("Abc Transportes"), QString(), QString());
        t.conf.insCliente(2, QStringLiteral("Logística"), QString(), QString());
        const uint8_t modelos[] = {0, 1, 8, 13, 18, 22, 15, 3};
        // One transaction around the 2400 inserts spares SQLite a commit for each of them.
        t.conf.openSqliteTransaction();
        // Multiples of 5 go to client 1 and the other 1920 vehicles to client 2. As 7919 and 2400
        // share no factor, plates are unique but out of id order: id 1 gets P0719, id 2 P1438, id
        // 4 P0476. Six of the eight models can board.
        for (uint32_t id = 1; id <= 2400; ++id)
            t.conf.insVeiculo(veiculo(id, id % 5 ? 2 : 1, QStringLiteral("P%1").arg((id * 7919) % 2400, 4, 10, QLatin1Char('0')),
                                      modelos[id % 8], QStringLiteral("Marca %1").arg(id)));
        t.conf.commitSqliteTransaction();
        QStringList todas, placas, ids, marcas;
        for (const dadosVeiculo& v : t.conf.getVeiculos()) {  // by plate
            if (!QList<uint8_t>{1, 8, 13, 22, 18, 15}.contains(v.getVeiEquipModelo()))
                continue;
            // Plates, ids and brands grow together, so one index means the same vehicle in all
            // three lists.
            todas << v.getVeiplaca();
            if (v.getVeiclioid() == 2)
                placas << v.getVeiplaca(), ids << QString::number(v.getVeioid()), marcas << v.getVeimodelo_marca();
        }
        // Guards the test's own data: client 2 should have 1440 boarding vehicles, enough for a
        // long list.
        QVERIFY(placas.size() > 1000);

        frmEmbarqueMultiplosMotoristas j(nullptr, &t.conf);
        janela e{&j};
        QSignalSpy carregados(&j, &frmEmbarqueMultiplosMotoristas::veiculosCarregados);
        auto* combo = e.w<QComboBox>("cbPlaca");
        // Skips entry 0, which is not a vehicle; it is the one entry left after an abandoned load.
        const auto entradas = [combo] {
            QStringList r;
            for (int i = 1; i < combo->count(); ++i)
                r << combo->itemText(i);
            return r;
        };
        j.show();
        QVERIFY(j.carregando());
        // Closing in mid-load must stop the work: no vehicles stay in the combo and
        // veiculosCarregados is not emitted.
        j.reject();
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QCOMPARE(combo->count(), 1);
        QCOMPARE(carregados.size(), 0);

        j.show();
        // An empty drivers' answer, given by hand under a ticket of this window, stands for the
        // service's reply.
        j.getMotoristasOk(t.conf.novoComando(317, QVariant(), &j), {});
        QTRY_COMPARE_WITH_TIMEOUT(carregados.size(), 1, kEspera);
        QCOMPARE(entradas(), todas);
        for (const char* w : {"cbPlaca", "tbwPlaca", "btnEmbarcarAdicionando", "btnDesembarcarTodos"})
            QVERIFY2(e.w<QWidget>(w)->isEnabled(), w);

        e.cliente(2);
        QCOMPARE(e.coluna(e.placas(), 0), ids);
        QCOMPARE(e.coluna(e.placas(), 1), placas);
        QCOMPARE(e.coluna(e.placas(), 2), marcas);
        QVERIFY(e.placas()->isColumnHidden(0));
        // No tool button exists under the view, which shows that the report buttons are not a
        // widget per row.
        QVERIFY(e.placas()->findChildren<QToolButton*>().isEmpty());
        // The plate combo is refilled over time after a client is chosen and is enabled again when
        // complete; reading it sooner could give a partial list.
        QTRY_VERIFY_WITH_TIMEOUT(combo->isEnabled(), kEspera);
        QCOMPARE(entradas(), placas);

        // The last row but one: far enough down to need scrolling, and with a row after it to
        // prove the click selected no neighbour.
        const int longe = placas.size() - 2;
        janela::escolher(e.placas(), {ids[3].toUInt(), ids[longe].toUInt()});
        QSignalSpy relatorio(&j, &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados);
        e.relatorio(longe);
        QCOMPARE(relatorio.size(), 1);
        QCOMPARE(relatorio[0][0].toString(), ids[longe]);
        QVERIFY(janela::escolhida(e.placas(), 3) && janela::escolhida(e.placas(), longe));
        QVERIFY(!janela::escolhida(e.placas(), longe + 1));

        const uint16_t recusado = t.conf.novoComando(180, ids[longe].toUInt(), &j);
        j.comandoAceitoEmbarqueMotoristaMultiplo(180, recusado, 2);
        QCOMPARE(janela::cor(e.placas(), longe, 1), QColor(250, 128, 114));
        QVERIFY(!janela::escolhida(e.placas(), longe));
        QSignalSpy desembarcar(&j, &frmEmbarqueMultiplosMotoristas::desassociarMotoristasVeiculo);
        // The answer to the confirmation is queued before the click, because the box is answered
        // while click() runs.
        t.caixas->respostas << QMessageBox::Yes;
        e.clicar("btnDesembarcarTodos");
        // Two vehicles were chosen and the refusal dropped one, so a single removal goes out, for
        // the vehicle in row 3.
        QCOMPARE(desembarcar.size(), 1);
        QCOMPARE(desembarcar[0][1].toString(), ids[3]);
    }

    // The boarded-drivers report: who boarded each driver and the last boarding's state.
    void relatorio_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("linha");
        QTest::newRow("executed") << 'E' << "<font color='green'>Executado em 2024-05-20 14:32:10</font>";
        QTest::newRow("pending") << 'P' << "Pendente desde 2024-05-20 14:32:10";
        QTest::newRow("failed") << 'C'
                                << "<font color='red'>Falha no embarque/desembarque. Por favor, realize a operação "
                                   "novamente.</font>";
        QTest::newRow("none") << 'N' << "Não há dados disponíveis sobre o status do último embarque";
    }
    void relatorio()
    {
        QFETCH(char, status);
        QFETCH(QString, linha);
        sessaoTeste t;
        // The window receives only the vehicle's id, so the vehicle must be in the session for its
        // plate to appear in the heading.
        t.conf.insVeiculo(dadosVeiculo(3, 1, QStringLiteral("ABC1D23"), QString(), QString(), QString(), 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                                       QString(), QString(), QString(), QString(), QString(), 1, 0, 0, 0, 0, QString(), 0, 0));
        // Allocated with new and not deleted here, because the window deletes itself on closing;
        // the QPointer turns null when that happens.
        auto* r = new frmRelatorioMotoristasEmbarcados(nullptr, &t.conf);
        QPointer<frmRelatorioMotoristasEmbarcados> vivo(r);
        // The lists run in parallel, one position per driver. Driver 5 has both a client user and
        // a central one and the client's is shown; driver 9 has only the central one; driver 11
        // has neither, so his cell has no item at all.
        r->exibirMotoristasEmbarcados(3, {5, 9, 11}, {"Ana", "Bia", "Caio"}, {1005, 1009, 1011},
                                      {"teste", "", ""}, {"gerente", "central", ""}, status,
                                      QStringLiteral("2024-05-20 14:32:10"));
        QCOMPARE(r->findChild<QLabel*>(QStringLiteral("lblStatusEmbarque"))->text(), linha);
        // The comparison is exact, down to the soft hyphen (U+00AD) after the accented i, which
        // the label's text has to contain too.
        QCOMPARE(r->findChild<QLabel*>(QStringLiteral("lblMotoristas"))->text(),
                 QStringLiteral("Motoristas embarcados no ve\u00ed\u00adculo ABC1D23:"));
        auto* tabela = r->findChild<QTableWidget*>(QStringLiteral("tblwMotoristas"));
        QCOMPARE(tabela->rowCount(), 3);
        QVERIFY(tabela->isColumnHidden(0));
        QCOMPARE(tabela->item(0, 3)->text(), QStringLiteral("(Cliente) teste"));
        QCOMPARE(tabela->item(1, 3)->text(), QStringLiteral("(Gerenciadora) central"));
        QVERIFY(!tabela->item(2, 3));
        QCOMPARE(tabela->item(1, 2)->text(), QStringLiteral("1009"));
        QVERIFY(r->isMaximized() || r->isVisible());
        r->close();
        // Deletion may be deferred to the event loop, which this macro keeps running while it
        // waits.
        QTRY_VERIFY(vivo.isNull());  // deleted when closed
    }

    // The single-vehicle window: drivers moved into the boarding list leave the table; the
    // filter looks only at what is left; a vehicle must be chosen before anything is sent.
    void umVeiculo()
    {
        sessaoTeste t;
        t.conf.setPermVisualizacao(~0ull);
        t.conf.insVeiculo(dadosVeiculo(3, 1, QStringLiteral("ABC1D23"), QString(), QString(), QString(), 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                                       QString(), QString(), QString(), QString(), QString(), 8, 0, 0, 0, 0, QString(), 0, 0));
        frmEmbarqueMotorista u(nullptr, &t.conf);
        QSignalSpy embarcar(&u, &frmEmbarqueMotorista::associarMotoristasVeiculo);
        QSignalSpy desembarcar(&u, &frmEmbarqueMotorista::desassociarMotoristasVeiculo);
        u.show();
        const uint16_t ticket = t.conf.novoComando(317, QVariant(), &u);
        QList<QStringList> linhas = {motorista("5", "Ana", "A", "2020-01-01"), motorista("9", "Bia", "B", "2020-01-01"),
                                     motorista("11", "Caio", "A", "2020-01-01")};
        // Column 10 marks Caio as inactive. The multi-vehicle window would leave him out, but all
        // three rows are expected here.
        linhas[2][10] = QStringLiteral("2023-01-01");  // inactive drivers are listed here
        u.getMotoristasOk(ticket, linhas);
        auto* tabela = u.findChild<QTableWidget*>(QStringLiteral("tbwMotoristas"));
        auto* lista = u.findChild<QListWidget*>(QStringLiteral("lswMotoristas"));
        QCOMPARE(tabela->rowCount(), 3);

        // The add button works on the current row, here Ana's, and moves her from the table to the
        // list.
        tabela->setCurrentCell(0, 1);
        u.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(lista->count(), 1);
        QCOMPARE(tabela->rowCount(), 2);
        // Ana and Caio both hold licence A, but Ana has already been moved to the list, so one row
        // is left.
        u.findChild<QComboBox*>(QStringLiteral("cbCarteira"))->setCurrentText(QStringLiteral("A"));
        u.findChild<QPushButton*>(QStringLiteral("btnPesquisar"))->click();
        QCOMPARE(tabela->rowCount(), 1);  // Ana is in the list, not back through the filter
        QCOMPARE(tabela->item(0, 1)->text(), QStringLiteral("Caio"));

        u.findChild<QPushButton*>(QStringLiteral("btnDesembarcar"))->click();
        QCOMPARE(t.caixas->caixas.last().texto, QStringLiteral("Selecione pelo menos um veículo para desembarcar!"));
        QCOMPARE(desembarcar.size(), 0);

        auto* veiculos = u.findChild<QComboBox*>(QStringLiteral("cbVeiculos"));
        // Vehicles are loaded in slices, so until the load ends index 1 may not exist yet. Index 0
        // is not a vehicle.
        QVERIFY(QTest::qWaitFor([] { return !cargaFatiada::emCurso(); }, kEspera));  // the vehicle combo filled
        veiculos->setCurrentIndex(1);
        t.caixas->respostas << QMessageBox::Yes;
        u.findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->click();
        QCOMPARE(t.caixas->caixas.last().texto,
                 QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa ABC1D23?"));
        QCOMPARE(embarcar.size(), 1);
        // Argument 1 is the vehicle and argument 2 the driver ids. Only 5 goes, since the list
        // decides who boards and not the rows in the table.
        QCOMPARE(embarcar[0][1].toUInt(), 3u);
        QCOMPARE(embarcar[0][2].value<QList<uint32_t>>(), QList<uint32_t>{5});

        // Emptying the list brings back every driver, Bia with licence B included, although the
        // test never changed the licence choice from A.
        u.findChild<QPushButton*>(QStringLiteral("btnLimparLista"))->click();
        QCOMPARE(lista->count(), 0);
        QCOMPARE(tabela->rowCount(), 3);
    }
};

// Creates the application object the widgets need and runs the class's tests. The .moc include
// must follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEmbarque)
#include "test_embarque.moc"
