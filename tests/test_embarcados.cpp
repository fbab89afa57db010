// What the terminals carry about places: the requests' bytes, the answers' readers, and the
// AVD-area, group, group-name, layout, point-sequence and embeddable-route windows against the
// simulator (and its routing-service responder).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <set>

#include "ocioso.h"
#include "limitecurto.h"
#include "modal.h"
#include "carregamento.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "core/coordenadas.h"
#include "dispatch/comandos.h"
#include "core/leitorfrota.h"
#include "core/leitorlistacentral.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "ligacaonome.h"
#include "registrosteste.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simembarcados.h"
#include "simgeografia.h"
#include "simroteamento.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosrotas.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/listascompletas.h"
#include "ui/onboard/enderecosroteamento.h"
#include "ui/onboard/frmareaavd.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/onboard/frmcadgrupo.h"
#include "ui/onboard/frmcadgrupoareasavd.h"
#include "ui/onboard/frmcadrotaembarcada.h"
#include "ui/onboard/frmcadrotaembarcadamapa.h"
#include "ui/onboard/frmcadsequenciapontos.h"
#include "ui/onboard/frmconfiggrupoareasavd.h"
#include "ui/onboard/frmconfiggrupoponto.h"
#include "ui/onboard/frmembarquerota.h"
#include "ui/onboard/frmlayoutareasavd.h"
#include "ui/onboard/frmlayoutponto.h"
#include "ui/onboard/frmselecaolistwidget.h"

namespace {

// Adjacent literals in the worked examples are joined before they get here, so their breaks are
// for the reader alone; fromHex turns every two digits into one byte.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A frame's bytes with its ticket replaced, so the worked examples compare whole.
QByteArray comTicket(QByteArray esperado, uint16_t ticket)
{
    // The ticket is a 16-bit number in bytes 3 and 4, low byte first: 0x0102 writes 02 and then
    // 01. Bytes 0 to 2, the type and the code, are left as they are, and the array must hold at
    // least five bytes.
    esperado[3] = char(ticket & 0xFF);
    esperado[4] = char(ticket >> 8);
    return esperado;
}

// The search goes through all levels below the given parent and matches type and object name
// together, so QAbstractButton finds push buttons, tool buttons and check boxes alike. A missing
// name ends the whole run with qFatal, so callers use the result without a null check.
template <class T>
T* filho(QObject* pai, const char* nome)
{
    T* w = pai->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no child %s", nome);
    return w;
}

// click() runs the connected slots before it returns and does nothing on a disabled button. A test
// can therefore check the outcome on the next line, but must first wait for a button that a load
// has switched off.
void clicar(QObject* pai, const char* nome) { filho<QAbstractButton>(pai, nome)->click(); }

// Rows come in list order and hidden ones are included, so comparing two results checks content
// and order together, whatever a filter is hiding at the time.
QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, feeding a slot from the one with
// the same name plus _data. Tests that need a login build `s` through entrar(); those of bytes,
// answers and map dialogs use a local conexaoSim, and the long-list test a local sessaoTeste
// without the simulator. Helpers above the slots act on `s`, so they may be used only after
// entrar().
class TestEmbarcados : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoSim> s;
    // Borrowed pointer: entrar() hands the presenter itself over to the session's configuration.
    // It is null until entrar() runs, and it must not be used after `s` is reset.
    apresentadorGravador* caixas = nullptr;

    // A logged-in client with a recording presenter; `direitos` are the window rights.
    void entrar(uint64_t direitos = ~0ull)
    {
        // The steps run in this order so that the test starts clean: the login comes first, then
        // the recording presenter and the rights are set, and last the received frames are
        // dropped, so codigos() does not begin with the login's own requests.
        simConfig cfg;
        cfg.veiculos = 80;
        s = std::make_unique<sessaoSim>(cfg);
        if (!s->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")))
            qFatal("login");
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and
        // the tests still have to read the recorded boxes and script the answers.
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        s->cliente.conf.setApresentador(std::move(a));
        s->cliente.conf.setPermVisualizacao(direitos);
        s->sim.limparRecebidos();
    }
    // The embeddable routes' window `j` wired, shown with its two routes, the first chosen,
    // and the service left silent on an embark (463); false when the routes never came.
    bool primeiraRotaSemResposta(frmCadRotaEmbarcada& j)
    {
        // The list is loaded and a route chosen while the simulator still answers everything; only
        // then is 463 silenced. The recorded boxes are cleared last, so whatever a test finds in
        // them afterwards was said by the embark.
        ligarJanela(&j, s->cliente);
        // Returning false stands in for the map dialog, so no drawing window opens and blocks the
        // test.
        j.executarMapa = [](const DadosMapa&, int) { return false; };
        j.exibir();
        QTableWidget* t = j.tabela();
        if (!QTest::qWaitFor([t] { return t->rowCount() == 2; }, kEspera))
            return false;
        t->selectRow(0);
        // selectRow() changes the selection but does not emit clicked(), so the slot that a mouse
        // click would reach is called by hand with the index of the route column.
        j.on_lstwLayoutsCadRotaEmbarcada_clicked(t->model()->index(0, frmCadRotaEmbarcada::colRota));
        s->sim.roteiroSilenciar(463);
        caixas->caixas.clear();
        return true;
    }
    // In the embark window `d`, shown as under its own loop (a hidden window's wait ends in
    // silence), its first vehicle chosen and embarked; false when it listed none.
    bool embarcarNoPrimeiro(QDialog* d)
    {
        // True means that the vehicle was listed and the clicks were made, not that the service
        // answered: the caller decides whether an answer comes and when.
        d->show();
        auto* lista = filho<QListWidget>(d, "lstwVeiculos");
        if (!QTest::qWaitFor([lista] { return lista->count() > 0; }, kEspera))
            return false;
        lista->item(0)->setSelected(true);
        clicar(d, "btnSelecionar");
        clicar(d, "btnEmbarcar");
        return true;
    }
    // The predicate copies the matching frame out, since the wait itself is used here just for its
    // effect. On a timeout nothing is copied and a default frame is returned without a failure, so
    // callers must check its code or its elements. Clear the received frames before the action
    // when an earlier request could have had the same code.
    simQuadro pedido(uint16_t codigo, int ms = kEspera)
    {
        simQuadro achado;
        s->sim.esperarQuadro([&](const simQuadro& q) {
            // Frames of other types are passed over even when their code is the same; requests
            // start with 'C', the 0x43 that opens every worked example.
            if (q.tipo != 'C' || q.codigo != codigo)
                return false;
            achado = q;
            return true;
        }, ms);
        return achado;
    }
    // Arrival order and repeats are kept, which lets the tests check both the first four requests
    // of an opening and that deleting two areas sent 192 twice.
    QList<uint16_t> codigos() const
    {
        QList<uint16_t> r;
        for (const simQuadro& q : s->sim.recebidos())
            if (q.tipo == 'C')
                r << q.codigo;
        return r;
    }
    // Nothing of that code once everything asked was answered and read.
    bool nada(uint16_t codigo)
    {
        // The wait must come first: looking at once would pass merely because the request had not
        // arrived yet. If the session never becomes idle the result is false, so a stuck exchange
        // does not count as silence.
        return esperarOcioso(s->sim, s->cliente.raiz.get()) && !codigos().contains(codigo);
    }
    // With no box recorded this gives an empty string, so a comparison with an expected text fails
    // normally instead of reading the last item of an empty list.
    QString ultimaCaixa() const { return caixas->caixas.isEmpty() ? QString() : caixas->caixas.last().texto; }
    simEmbarcados* emb() { return s->sim.modulo<simEmbarcados>(); }
    // Gives the id of the first vehicle in the store's order whose equipment model is in the list,
    // or 0 when there is none.
    uint32_t veiculoDeModelo(QList<int> modelos)
    {
        for (const dadosVeiculo& v : s->cliente.conf.getVeiculos())
            if (modelos.contains(v.getVeiEquipModelo()))
                return v.getVeioid();
        return 0;
    }
    void escolherVeiculo(QComboBox* combo, uint32_t veioid)
    {
        // findData() gives -1 for an id that is not in the chooser, and the next check demands an
        // index above 0. QVERIFY leaves this helper only: the failure is recorded, but the calling
        // test goes on with its next line.
        combo->setCurrentIndex(combo->findData(veioid));
        QVERIFY(combo->currentIndex() > 0);
    }

private slots:
    // Runs once before the first test, so the prepared environment and the debug setting are
    // shared by all of them.
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }
    // Runs after every test, failed ones included. The borrowed presenter pointer is cleared
    // before the session that owns the presenter goes, and the next entrar() starts from a new
    // simulator.
    void cleanup()
    {
        caixas = nullptr;
        s.reset();
    }

    // ---- the wire

    // The worked bytes of the requests that differ from the plain pattern.
    void bytesDosPedidos()
    {
        // A bare connection is enough, as the calls are made directly on the client with a null
        // requester. The class's other byte checks on elements rest on the layout that these
        // examples fix.
        conexaoSim c;
        tcpClient* t = c.cliente.principal;
        struct caso {
            std::function<void()> pedir;
            QByteArray esperado;
        };
        // Read the first example as 43 for 'C', bb00 for code 187 low byte first, two ticket
        // bytes, then 02 for the number of elements. An element is a tag, a 16-bit length and a
        // value: 00 0400 04000000 is tag 0, four bytes, number 4. The call passed 9 and then 4,
        // yet 4 travels first, so the argument order is not the wire order.
        const QList<caso> casos = {
            {[&] { t->embarcarLayoutGrupoPonto(nullptr, 9, 4); },
             hex("43bb00020002" "00040004000000" "01040009000000")},
            {[&] { t->manipularGrupoPontoAlvo(nullptr, 3, QStringLiteral("G"), {10, 11}, 1); },
             hex("436f00070004" "00040003000000" "01010047" "02010001" "03040008000000" "0a0000000b000000")},
            {[&] { t->insLayoutGrupoPonto(nullptr, 0, QStringLiteral("L"), {5, 6}, {1, 2}); },
             hex("43b900040003" "00040000000000" "0101004c" "022400" "010002000200"
                 "020004000500000001040001000000" "020004000600000001040002000000")},
            {[&] { t->embarcarGrupoPontosMulti(nullptr, 3, {21, 22}); },
             hex("43eb00080002" "00040003000000" "011600" "010002000200" "0100040015000000" "0100040016000000")},
            {[&] { t->embarcarGrupoAreasAvd(nullptr, 9, 4); }, hex("43c5000000" "02" "00040009000000" "01040004000000")},
            {[&] { t->embarcarLayoutGrupoAreasAvd(nullptr, 9, 4); }, hex("43e8000000" "02" "00040004000000" "01040009000000")},
            {[&] { t->embarcarSequenciaPontosAvd(nullptr, 0, QByteArray("abc"), 0); },
             hex("43dd000000" "03" "00040000000000" "01040003000000" "02040000000000" "616263")},
            {[&] { t->insLayoutGrupoAreasAvd(nullptr, 7, QStringLiteral("A"), {9}, {15}); },
             hex("43e7000000" "03" "00040007000000" "01010041" "021500" "010002000100" "02000400090000000104000f000000")},
        };
        // List arguments travel in two ways. Points 10 and 11 in code 111 are packed as eight
        // plain bytes under tag 3. A layout uses an array: six bytes of header holding the row
        // count, then 15 bytes a row for one id and its group. Ids 5 and 6 with groups 1 and 2
        // make 6 + 2 x 15 = 36, the 2400 after tag 2.
        for (const caso& k : casos) {
            // Dropping the earlier frames makes the next one read belong to this call, since the
            // cases share one connection.
            c.sim.limparRecebidos();
            k.pedir();
            const simQuadro q = c.pedido();
            // The ticket is copied from the received frame into the expected one, so its value is
            // not under test, while every other byte is. Comparing hex text keeps a failure
            // readable.
            QCOMPARE(q.bytes.toHex(), comTicket(k.esperado, q.ticket).toHex());
        }
        // Lists ask with one empty element.
        for (uint16_t codigo : {46, 182, 184, 193, 226, 228}) {
            c.sim.limparRecebidos();
            // The getters are called by name through the meta-object, so they must stay invokable
            // and keep these names. A name that is not found sends no frame, which the code
            // comparison below then reports.
            QMetaObject::invokeMethod(t, codigo == 46 ? "getGrupo" : codigo == 182 ? "getConfigGrupoPonto"
                                         : codigo == 184 ? "getLayoutsGrupoPonto" : codigo == 193 ? "getGrupoAreasAvd"
                                         : codigo == 226 ? "getConfigGrupoAreasAvd" : "getLayoutsGrupoAreasAvd",
                                      Q_ARG(QObject*, nullptr));
            const simQuadro q = c.pedido();
            QCOMPARE(q.codigo, codigo);
            // Skipping five bytes drops type, code and ticket. What is left is 01 for one element,
            // 00 for its tag and 0000 for its length, with no value behind it.
            QCOMPARE(q.bytes.mid(5).toHex(), QByteArray("01000000"));
        }
    }

    // Route names go as Windows-1252 bytes; the list answer puts tag 5 in the managing company
    // and tag 6 in the client, and a result answer passes the first row of its last array.
    void respostasDasRotas()
    {
        conexaoSim c;
        // In Windows-1252 the ã is the single byte e3, where UTF-8 would use two. The check on
        // element 1 therefore shows that the bytes passed in were sent without another conversion.
        c.cliente.principal->setRotasEmbarcadas(nullptr, 0, frmCadRotaEmbarcada::paraCp1252(QStringLiteral("Rota São")),
                                                250, 0x11, 0);
        QCOMPARE(c.pedido().elementos.value(1), QByteArray("Rota S\xe3o"));

        QList<DadosRotas> rotas;
        connect(c.cliente.cmds, &comandos::getRotasEmbarcadasOk, this, [&](QList<DadosRotas>* l) { rotas = *l; });
        // The name is longer than the field that receives it: 600 characters arrive and 511 remain
        // before the terminator, so an overlong name is cut and still ends properly.
        const QByteArray longo(600, 'x');
        c.sim.roteiroResponder(460, [&](const simQuadro&) {
            // Tags follow the order of the calls: id 5 is tag 0, the name tag 1, 300 tag 2, the
            // two single bytes tags 3 and 4, then 7 is tag 5 and 9 is tag 6. Using different
            // numbers for the last two exposes a swap between them.
            return simcodec::respostaArrays({simcodec::construtor().u32(5).valor(longo).u32(300).u8(3).u8(1).u32(7).u32(9).bytes()});
        });
        c.cliente.principal->getRotasEmbarcadas(nullptr, 0);
        QTRY_COMPARE(rotas.size(), 1);
        QCOMPARE(rotas[0].geroid, 7u);
        QCOMPARE(rotas[0].clioid, 9u);
        QCOMPARE(int(strlen(rotas[0].rtenome)), 511);

        // 99 appears in none of the answer's rows, so the wait cannot succeed before the handler
        // has stored a value.
        uint32_t valor = 99;
        connect(c.cliente.cmds, &comandos::delRotasEmbarcadasOk, this, [&](uint32_t& v) { valor = v; });
        c.sim.roteiroResponder(461, [](const simQuadro&) {
            // The body is assembled by hand because it holds two arrays under one count byte, here
            // 2. Each lista() call writes a count of its own, which mid(1) removes before the
            // element is appended. The rows are 5 and 15, then 6 and 16; only the first row of the
            // last array gives the expected 6.
            QByteArray corpo(1, '\2');
            for (uint32_t v : {5u, 6u}) {
                const QByteArray a = simcodec::valorArray({simcodec::construtor().u32(v).bytes(),
                                                           simcodec::construtor().u32(v + 10).bytes()});
                corpo += simcodec::lista({qMakePair(uint8_t(0), a)}).mid(1);
            }
            return corpo;
        });
        c.cliente.principal->delRotasEmbarcadas(nullptr, 1);
        QTRY_COMPARE(valor, 6u);
    }

    // Group names keep empty parts; AVD-area layouts come name first, point layouts id first.
    void respostasDeNomesELayouts()
    {
        // The first half scripts an answer to reach an edge case; the second uses the simulator's
        // own layouts.
        conexaoSim c;
        QStringList nomes;
        connect(c.cliente.cmds, &comandos::getConfigGrupoAreasAvdOk, this,
                [&](uint16_t, const QStringList& l) { nomes = l; });
        // The separator is "@|@", so "A@|@@|@B" reads as A, separator, nothing, separator, B.
        // Dropping the empty part would shift every later name to the wrong group, as the position
        // is what ties a name to its group.
        c.sim.roteiroResponder(226, [](const simQuadro&) { return simcodec::construtor().texto(QStringLiteral("A@|@@|@B")).bytes(); });
        c.cliente.principal->getConfigGrupoAreasAvd(nullptr);
        QTRY_COMPARE(nomes, (QStringList{"A", "", "B"}));

        QStringList layouts;
        QList<uint32_t> ids;
        connect(c.cliente.cmds, &comandos::getLayoutsGrupoAreasAvdOk, this,
                [&](uint16_t, const QStringList& n, const QList<uint32_t>& i) { layouts = n, ids = i; });
        c.cliente.principal->getLayoutsGrupoAreasAvd(nullptr);
        QTRY_COMPARE(layouts, (QStringList{"Risco zona sul", "CCD Guarulhos"}));
        // Names and ids arrive as two parallel lists matched by index: 61 belongs to "Risco zona
        // sul" and 62 to "CCD Guarulhos".
        QCOMPARE(ids, (QList<uint32_t>{61, 62}));
    }

    // ---- AVD areas on the map

    void editorAreaAvd_data()
    {
        // The area drawn by default measures 50369 m². The first row sets the minimum to the same
        // number, which must pass, so the comparison refuses an area only when it is below the
        // minimum.
        QTest::addColumn<double>("minima");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("equal passes") << 50369.0 << QString();
        QTest::newRow("bigger minimum") << 60000.0 << "A área deve ser maior que 60000 m².\nA área desenhada possui 50369 m²";
        // The message writes numbers with six significant digits: 60000 stays plain, while 1000000
        // turns into 1e+06.
        QTest::newRow("a million") << 1000000.0 << "A área deve ser maior que 1e+06 m².\nA área desenhada possui 50369 m²";
    }
    void editorAreaAvd()
    {
        // Nothing is typed or drawn, so the dialog is judged with its default name and area; the
        // minimum is the one thing that varies. An empty message in the row stands for acceptance,
        // and then no box may have been recorded either.
        QFETCH(double, minima);
        QFETCH(QString, mensagem);
        conexaoSim c;
        frmAreaAvd d(nullptr, &c.cliente.conf);
        QCOMPARE(d.getNome(), QStringLiteral("Nova area AVD"));
        d.setAreaMinima(minima);
        QCOMPARE(d.verificarDados(), mensagem.isEmpty());
        QCOMPARE(c.caixas->caixas.isEmpty() ? QString() : c.caixas->caixas.last().texto, mensagem);
    }

    // A southern, western centre: the corners are the datum shift of the signed centre.
    void cantosDoCentro()
    {
        conexaoSim c;
        frmAreaAvd d(nullptr, &c.cliente.conf);
        // The minus sign stands on the degrees alone but covers the whole value: -23 and 30
        // minutes mean -23.5, not -22.5. In the same way -46, 36 minutes and 36 seconds mean -(46
        // + 0.6 + 0.01) = -46.61.
        d.setLatCentralGrau(QStringLiteral("-23"));
        d.setLatCentralMinuto(QStringLiteral("30"));
        d.setLatCentralSegundo(QStringLiteral("0.00"));
        d.setLongCentralGrau(QStringLiteral("-46"));
        d.setLongCentralMinuto(QStringLiteral("36"));
        d.setLongCentralSegundo(QStringLiteral("36.00"));
        // Height and width are in metres and the centre lies in the middle, so 1000 puts the upper
        // and lower edges 500 m away, and 2000 puts the sides 1000 m away.
        d.setAltura(1000);
        d.setLargura(2000);
        double lat = 0, lon = 0;
        // The centre is converted between datums first and the distances are added afterwards, in
        // degrees. Doing it in the other order would convert four corners separately and give
        // slightly different numbers.
        c.cliente.conf.wgs84ParaSad69(-23.5, -(46 + 36 / 60.0 + 36 / 3600.0), &lat, &lon);
        // The expected corner goes through text with six decimals and back because the dialog's
        // corners carry that precision; the unrounded sum would not compare equal.
        QCOMPARE(d.getLatSupEsq(), QString::number(lat + metrosParaGraus(500), 'f', 6).toDouble());
        QCOMPARE(d.getLatInfDir(), QString::number(lat - metrosParaGraus(500), 'f', 6).toDouble());
        QCOMPARE(d.getLongSupEsq(), QString::number(lon - metrosParaGraus(1000), 'f', 6).toDouble());
        QCOMPARE(d.getLongInfDir(), QString::number(lon + metrosParaGraus(1000), 'f', 6).toDouble());
        // Typed degrees are clamped or refused; emptying them keeps the corners.
        auto* grau = filho<QLineEdit>(&d, "ledtLatCentralGrau");
        // Keys are sent one by one so that the field's own input checks run, which setText() might
        // not trigger in the same way. 95 becomes 90, the highest latitude, while letters never
        // enter the field.
        grau->clear();
        QTest::keyClicks(grau, QStringLiteral("95"));
        QCOMPARE(grau->text(), QStringLiteral("90"));
        // This corner is remembered to show that clearing the field, or typing letters into it,
        // does not recalculate the area from an empty latitude. The dialog still refuses to accept
        // that state, as the check further down shows.
        const double em90 = d.getLatSupEsq();
        QVERIFY(em90 > 89);
        grau->clear();
        QTest::keyClicks(grau, QStringLiteral("abc"));
        QCOMPARE(grau->text(), QString());
        QCOMPARE(d.getLatSupEsq(), em90);
        QVERIFY(!d.verificarDados());
        QCOMPARE(c.caixas->caixas.last().texto, QStringLiteral("Latitude inválida!"));
    }

    // The list loads from its own answer, keeps its areas when the reload is refused, filters,
    // edits one area only and deletes each selected area.
    void listaAreasAvd()
    {
        // The steps build on each other: a first load, a refused reload, a good reload, then
        // filtering, editing and deleting on the rows that are left. Moving one of them changes
        // what the later ones start from.
        entrar();
        frmCadAreaAvd j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        // Watches for the edit request, so the test can show that two selected areas produce the
        // box and no signal.
        QSignalSpy editar(&j, &frmCadAreaAvd::editarAreaAvd);
        j.show();
        QVERIFY(carregando(&j));
        auto* lista = filho<QListWidget>(&j, "lstwAreaAvd");
        QTRY_VERIFY(carregada(&j));
        // The expected number is read from the simulator's own table, so adding areas there does
        // not break the test.
        const int total = s->sim.modulo<simGeografia>()->areasAvd.size();
        QCOMPARE(lista->count(), total);
        QVERIFY(textos(lista).contains(QStringLiteral("teste: Garagem Norte")));

        // The refusal goes to the opening as the main window takes it there: one box naming the
        // window, and the window given back with what it held.
        const auto recusa = connect(s->cliente.cmds, &comandos::comandoRecusado, [this](uint16_t, uint16_t t, const QString& e) {
            esperaAbertura::recusado(s->cliente.conf.getComando(t).solicitante, t, e);
        });
        s->sim.roteiroRecusar(190, QStringLiteral("Indisponível"));
        j.show();
        QTRY_VERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 190; }));
        // The refusal must have been read as well as sent before the boxes and the list are looked
        // at; waiting for the session to become idle covers both directions.
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        QTRY_VERIFY(carregada(&j));
        QVERIFY(ultimaCaixa().contains(j.windowTitle()) && ultimaCaixa().endsWith(QStringLiteral("Indisponível")));
        disconnect(recusa);
        QCOMPARE(lista->count(), total);
        QCOMPARE(s->cliente.conf.getAreasAvd().size(), total);
        // Until the scripted refusal is taken away, every later request for the areas would be
        // refused too.
        s->sim.roteiroLimpar(190);
        j.show();
        QTRY_VERIFY(carregada(&j));

        QTest::keyClicks(filho<QLineEdit>(&j, "edtFiltro"), QStringLiteral("doca"));
        int visiveis = 0;
        // The filter hides rows and leaves them in the list, so count() cannot show its effect.
        // Requiring more than none and fewer than all proves that it both keeps and hides
        // something.
        for (int i = 0; i < lista->count(); ++i)
            visiveis += lista->item(i)->isHidden() ? 0 : 1;
        QVERIFY(visiveis > 0 && visiveis < total);
        lista->item(0)->setSelected(true);
        lista->item(1)->setSelected(true);
        clicar(&j, "btnEditar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Selecione somente uma área AVD para editar!"));
        QCOMPARE(editar.size(), 0);

        s->sim.limparRecebidos();
        // NoUpdate moves the current row without touching the selection. With the default
        // behaviour the current row could replace the selection, and one area would be deleted
        // instead of two.
        lista->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        QStringList restantes = textos(lista);
        // The higher index goes first; removing row 0 before it would shift the rows and take away
        // the wrong text.
        restantes.removeAt(1);
        restantes.removeAt(0);
        clicar(&j, "btnExcluir");
        // One request is sent per area, hence two frames with code 192. The rows are compared by
        // waiting, because they leave the list when the answers arrive and not at the click.
        QTRY_COMPARE(codigos().count(192), 2);
        QTRY_COMPARE(textos(lista), restantes);  // once the service accepted them
    }

    // ---- AVD-area groups

    void gruposAreasAvd()
    {
        // One group goes through the whole life of the window: members read and saved, areas moved
        // in both directions, the limit on their number, and at last the embark. The group chosen
        // in row 1 stays current from the moves to the embark.
        entrar();
        frmCadGrupoAreasAVD j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        j.show();
        auto* grupos = filho<QListWidget>(&j, "lstwGrupoAreasAvd");
        auto* dentro = filho<QListWidget>(&j, "lstwAreaAvdDentro");
        auto* fora = filho<QListWidget>(&j, "lstwAreaAvdFora");
        QTRY_COMPARE(grupos->count(), 2);
        QTRY_VERIFY(!s->cliente.conf.getAreasAvd().isEmpty());

        // A member the store lacks stays inside under the service's name, and is saved again.
        emb()->gruposAreas[0].itens << 999;
        // The unknown id was added to the simulator after the group list had come, and still shows
        // up, because choosing a row is what asks the service for the members.
        grupos->setCurrentRow(0);
        QTRY_COMPARE(dentro->count(), 6);
        QVERIFY(textos(dentro).contains(QStringLiteral("Área 999")));
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        const simQuadro q = pedido(194);
        QVERIFY(pedido(193).codigo == 193);  // the save's answer reloads the groups
        QList<QList<simcodec::elemento>> linhas;
        // Element 2 of the save is an array with one row per area and the id in column 0. The
        // added 999 was the last member, so it must be the last row; losing it would silently take
        // the area out of the group at the service.
        QVERIFY(simcodec::lerValorArray(q.elementos.value(2), &linhas));
        QCOMPARE(simcodec::numero(linhas.last().at(0).valor), 999ull);

        // 801 inside: refused, nothing sent.
        QTRY_COMPARE(grupos->count(), 2);
        // The save reloaded the group list, so the group has to be chosen again before its members
        // can be moved.
        grupos->setCurrentRow(1);
        QTRY_VERIFY(dentro->count() > 0);
        // Several chosen at once move across and back; the rest stay where they were.
        QTRY_VERIFY(fora->count() >= 3 && filho<QPushButton>(&j, "btnAreaAdi")->isEnabled());
        const QStringList foraAntes = textos(fora), dentroAntes = textos(dentro);
        // Rows 0 and 2 leave a gap between them, which shows that row 1 stays where it was and
        // that the moved items keep their relative order.
        const QStringList movidos{fora->item(0)->text(), fora->item(2)->text()};
        fora->clearSelection();
        fora->item(0)->setSelected(true);
        fora->item(2)->setSelected(true);
        clicar(&j, "btnAreaAdi");
        QStringList esperado = foraAntes;
        // Row 2 is taken before row 0 so that the first removal does not shift the second.
        esperado.removeAt(2);
        esperado.removeAt(0);
        QCOMPARE(textos(fora), esperado);
        QCOMPARE(textos(dentro), dentroAntes + movidos);
        // The areas just moved were appended behind the old members, so the rows from
        // dentroAntes.size() on are exactly those. Setting every row explicitly also clears
        // whatever selection the first move left.
        for (int i = 0; i < dentro->count(); ++i)
            dentro->item(i)->setSelected(i >= dentroAntes.size());
        clicar(&j, "btnAreaExc");
        QCOMPARE(textos(dentro), dentroAntes);
        // Coming back, the areas are placed at the end of the outside list and not at their old
        // rows, so the expected order is the rest followed by the moved ones.
        QCOMPARE(textos(fora), esperado + movidos);
        // A whole list at once keeps every item's text, id and tip, in the same order.
        const auto itens = [](QListWidget* l) {
            // Text alone would not show a lost id or tip, and the id in Qt::UserRole is what a
            // save needs. The three values are compared as one entry per row.
            QList<QVariantList> r;
            for (int i = 0; i < l->count(); ++i)
                r << QVariantList{l->item(i)->text(), l->item(i)->data(Qt::UserRole), l->item(i)->toolTip()};
            return r;
        };
        // Both snapshots are taken before the move. The outside list is appended to the inside one
        // and then everything goes back into an empty list, so the original inside areas come
        // first in both comparisons.
        const QList<QVariantList> todosFora = itens(fora), todosDentro = itens(dentro);
        fora->selectAll();
        clicar(&j, "btnAreaAdi");
        QCOMPARE(fora->count(), 0);
        QCOMPARE(itens(dentro), todosDentro + todosFora);
        dentro->selectAll();
        clicar(&j, "btnAreaExc");
        QCOMPARE(dentro->count(), 0);
        QCOMPARE(itens(fora), todosDentro + todosFora);
        // The loop goes on while the count is at most kMaxAreas, so it stops one above: 801 rows
        // for a limit of 800. The rows are added to the widget directly and carry no id, which is
        // enough since the count is refused before anything is sent.
        for (int i = 0; dentro->count() <= frmCadGrupoAreasAVD::kMaxAreas; ++i)
            dentro->addItem(QStringLiteral("x%1").arg(i));
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Número máximo de áreas AVD: 800\nRemova algumas áreas AVD."));
        QVERIFY(nada(194));

        // Embarking: vehicle first, then the group.
        Q_UNUSED(fora)
        auto* combo = filho<QComboBox>(&j, "cbmVeiculos");
        clicar(&j, "btnEmbarcar");
        // The expected text carries a soft hyphen after the í. It is written as an escape because
        // it is invisible on screen, and leaving it out would make the comparison fail.
        QCOMPARE(ultimaCaixa(), QString::fromUtf8("Veí\u00adculo deve ser selecionado para a embarcação"));
        escolherVeiculo(combo, veiculoDeModelo({1, 8, 13, 22}));
        clicar(&j, "btnEmbarcar");
        const simQuadro e = pedido(197);
        QCOMPARE(simcodec::numero(e.elementos.value(0)), quint64(combo->currentData().toUInt()));
        // Element 0 is the vehicle and element 1 the group, here the id of the group still chosen
        // in row 1. The refused save did not change that choice.
        QCOMPARE(simcodec::numero(e.elementos.value(1)), 42ull);
    }

    // ---- group names

    void nomesDosGrupos()
    {
        // Both windows send their 15 names as one text joined with "@|@", so the number of parts
        // and their order matter as much as the words.
        entrar();
        frmConfigGrupoPonto pontos(nullptr, &s->cliente.conf);
        ligarJanela(&pontos, s->cliente);
        pontos.show();
        QTRY_VERIFY(carregada(&pontos));
        clicar(&pontos, "btnSalvar");
        QStringList esperado = {"PONTO PARADA NO CLIENTE", "PONTO DE CHECAGEM", "", "", ""};
        // Numbers are padded to two digits, so 6 gives "Pontos 06" and 15 gives "Pontos 15".
        // Together with the two real names and the three blanks this makes 15 entries; the blanks
        // are sent as blanks for point groups.
        for (int i = 6; i <= 15; ++i)
            esperado << QStringLiteral("Pontos %1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(simcodec::latin1(pedido(183).elementos.value(0)), esperado.join(QStringLiteral("@|@")));

        frmConfigGrupoAreasAvd areas(nullptr, &s->cliente.conf);
        ligarJanela(&areas, s->cliente);
        areas.show();
        QTRY_VERIFY(carregada(&areas));
        // edit() counts from 1 while the list sent counts from 0, so field 8 is checked at index
        // 7. Unlike the point groups, a blank AVD-area name is not sent empty: "GrupoAreasAvd08"
        // takes its place.
        areas.edit(8)->clear();
        clicar(&areas, "btnSalvar");
        const QStringList enviados = simcodec::latin1(pedido(227).elementos.value(0)).split(QStringLiteral("@|@"));
        QCOMPARE(enviados.size(), 15);
        QCOMPARE(enviados.at(7), QStringLiteral("GrupoAreasAvd08"));
        QCOMPARE(enviados.at(2), QStringLiteral("GrupoAreasAvd03"));

        // A wrong count: the box, and the window opens with what it held.
        s->sim.roteiroResponder(226, [](const simQuadro&) { return simcodec::construtor().texto(QString()).bytes(); });
        areas.show();
        QTRY_VERIFY(carregada(&areas));
        QTRY_COMPARE(ultimaCaixa(), QStringLiteral("Erro na recepção dos nomes dos grupos de áreas!"));

        // Without the right nothing is asked.
        s->cliente.conf.setPermVisualizacao(0);
        // The window is closed and the received frames dropped before it is shown again, so a 226
        // left over from the earlier openings cannot be mistaken for a new request.
        areas.close();
        s->sim.limparRecebidos();
        areas.show();
        QCOMPARE(caixas->caixas.last().titulo + caixas->caixas.last().texto, QStringLiteral("Restrição de acessoPermissão negada!"));
        QVERIFY(nada(226));
    }

    // ---- layouts

    void layoutAreasAvd()
    {
        // The session's layout 61 is followed from the opening through editing, copying and saving
        // to the embark. The window has two tabs of groups, and the list names carry the layout
        // side and the group number.
        entrar();
        frmLayoutAreasAvd j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        j.show();
        QTRY_VERIFY(j.isVisible());
        QTRY_VERIFY(codigos().size() >= 4);
        // Just the first four codes are compared, as more requests may follow: the areas, their
        // groups, the group names and then the layouts.
        QCOMPARE(codigos().mid(0, 4), (QList<uint16_t>{190, 193, 226, 228}));
        auto* grupo1 = filho<QListWidget>(&j, "lstwAreasAvd1_01");
        QTRY_COMPARE(grupo1->count(), 3);
        QCOMPARE(filho<QToolBox>(&j, "tab1to5")->itemText(0), QStringLiteral("ÁREA DE RISCO"));
        QCOMPARE(filho<QListWidget>(&j, "lstwAreasAvd2_02")->count(), 3);

        // Removing the selected areas takes only those, not every area of the same name.
        clicar(&j, "btnEditar");
        QTRY_COMPARE(grupo1->count(), 3);
        // Two rows are given the same text on purpose. Removal by text would leave one of the
        // three areas; removal by selection leaves two.
        grupo1->item(1)->setText(grupo1->item(0)->text());
        grupo1->item(0)->setSelected(true);
        clicar(&j, "btnExcluirAreaAvd");
        QCOMPARE(grupo1->count(), 2);

        // Copying a group whose areas are partly in: "Mover" takes the area from its group.
        caixas->respostas = {QMessageBox::No, QMessageBox::No, QMessageBox::No, QMessageBox::No};
        // The handler is installed first, since the click that opens the pick list does not return
        // until the list has been closed.
        noModal<frmSelecaoListWidget>([](frmSelecaoListWidget* d) {
            d->lista()->item(0)->setSelected(true);
            d->accept();
        });
        s->sim.limparRecebidos();
        filho<QTabWidget>(&j, "tabWidget")->setCurrentIndex(1);
        clicar(&j, "btnCopiarAreaAvd");
        // The copy needs the group's members from the service, so the test waits for request 195
        // and then for the second tab's list to grow; neither is there when the click returns.
        QTRY_VERIFY(codigos().contains(195));
        QTRY_COMPARE(filho<QListWidget>(&j, "lstwAreasAvd2_01")->count(), 5);

        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        const simQuadro q = pedido(231);
        // Element 0 of the save is the layout's id. The existing layout keeps 61, where a new one
        // would be sent with 0.
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 61ull);
        // The save reloads the layouts under the veil: its actions are off until they are in.
        QVERIFY(carregando(&j));
        // The check follows the save at once, without letting the loop run in between, to catch
        // the window while the reload is still under way.
        QVERIFY(!filho<QAbstractButton>(&j, "btnDesembarcar")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(carregada(&j), kEspera);

        // Disembarking without a vehicle sends nothing; embarking sends layout, vehicle.
        clicar(&j, "btnDesembarcar");
        QCOMPARE(ultimaCaixa(), QString::fromUtf8("Você deve selecionar um veí\u00adculo para desembarcar!"));
        QVERIFY(nada(233));
        QTRY_VERIFY(filho<QListWidget>(&j, "lstwLayoutsAreasAvd")->count() > 0);
        // The reload rebuilt the list of layouts, so one is chosen again before embarking; row 0
        // is layout 61, as the frame below confirms.
        filho<QListWidget>(&j, "lstwLayoutsAreasAvd")->setCurrentRow(0);
        const uint32_t veioid = veiculoDeModelo({1, 8, 13, 22});
        escolherVeiculo(filho<QComboBox>(&j, "cmbVeiculos"), veioid);
        clicar(&j, "btnEmbarcar");
        const simQuadro e = pedido(232);
        QCOMPARE(simcodec::numero(e.elementos.value(0)), 61ull);
        QCOMPARE(simcodec::numero(e.elementos.value(1)), quint64(veioid));
    }

    void layoutPontos()
    {
        // Running with all rights removed shows that this window has no permission check of its
        // own, unlike the group-name window.
        entrar(0);  // no right is needed
        frmLayoutPonto j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        j.show();
        QTRY_VERIFY(j.isVisible());
        QTRY_VERIFY(codigos().size() >= 4);
        QCOMPARE(codigos().mid(0, 4), (QList<uint16_t>{41, 46, 182, 184}));
        QTRY_COMPARE(filho<QListWidget>(&j, "lstwPontos1_01")->count(), 2);

        // A new layout composed from the pick list: only embarkable points, none twice.
        clicar(&j, "btnAdicionar");
        // A new layout starts with a placeholder name, and the save further down sends that same
        // name because nobody changes it.
        QCOMPARE(filho<QLineEdit>(&j, "edtNome")->text(), QStringLiteral("*novo"));
        int oferecidos = 0;
        noModal<frmSelecaoListWidget>([&](frmSelecaoListWidget* d) {
            // The offered rows are counted inside the dialog but compared after it closes, so that
            // a mismatch fails the test itself and not just this handler.
            oferecidos = d->lista()->count();
            d->lista()->item(0)->setSelected(true);
            d->lista()->item(1)->setSelected(true);
            d->accept();
        });
        clicar(&j, "btnAdicionarPonto");
        QCOMPARE(oferecidos, s->cliente.conf.getPontosReferencia(true, false).size());
        QCOMPARE(filho<QListWidget>(&j, "lstwPontos1_01")->count(), 2);
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        const simQuadro q = pedido(185);
        // Id 0 tells the service to create a layout. The simulator's two layouts and the new one
        // make the three rows expected after the reload.
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 0ull);
        QCOMPARE(simcodec::latin1(q.elementos.value(1)), QStringLiteral("*novo"));
        QTRY_COMPARE(filho<QListWidget>(&j, "lstwLayouts")->count(), 3);

        // Nothing to save: the box, nothing sent.
        clicar(&j, "btnAdicionar");
        // The second new layout has no point at all, so the window must refuse it before building
        // a request; nada() then confirms that no 185 went out.
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Por favor, selecione pelo menos um ponto antes de salvar!"));
        QVERIFY(nada(185));
    }

    // At logoff both layout windows lose the login's layouts; opened again they wait disabled
    // for their own list, and a list that never comes frees them after the wait's bound.
    void layoutsNoLogoff_data()
    {
        QTest::addColumn<bool>("pontos");
        QTest::newRow("points") << true;
        QTest::newRow("AVD areas") << false;
    }
    void layoutsNoLogoff()
    {
        QFETCH(bool, pontos);
        entrar();
        // Both windows share the base class layoutGrupos, which lets one test body drive either of
        // them. What differs is the code of the list request and some widget names.
        std::unique_ptr<layoutGrupos> j;
        if (pontos)
            j = std::make_unique<frmLayoutPonto>(nullptr, &s->cliente.conf);
        else
            j = std::make_unique<frmLayoutAreasAvd>(nullptr, &s->cliente.conf);
        ligarJanela(j.get(), s->cliente);
        const uint16_t lista = pontos ? 184 : 228;
        auto* layouts = filho<QListWidget>(j.get(), pontos ? "lstwLayouts" : "lstwLayoutsAreasAvd");
        // show() is called by name because the lookup starts at the object's own class.
        // QWidget::show is not virtual, so a call through the base pointer could miss a show()
        // that the concrete window declares itself.
        QMetaObject::invokeMethod(j.get(), "show");
        QTRY_VERIFY(j->isVisible() && layouts->count() > 0);
        QVERIFY(j->isEnabled());

        // Emptying the session must also hide the window and clear its vehicles, since both belong
        // to the login that ended.
        j->esvaziarSessao();
        QVERIFY(!j->isVisible());
        QCOMPARE(layouts->count(), 0);
        QCOMPARE(filho<QComboBox>(j.get(), pontos ? "cbVeiculos" : "cmbVeiculos")->count(), 0);

        // The list is silenced before the window is shown again; a later call could lose the race
        // against the simulator's answer.
        s->sim.roteiroSilenciar(lista);
        caixas->caixas.clear();
        s->sim.limparRecebidos();
        QMetaObject::invokeMethod(j.get(), "show");
        QVERIFY(j->isVisible() && carregando(j.get()));
        QCOMPARE(layouts->count(), 0);
        // The silenced list went out: from now on the opening's wait runs out.
        QVERIFY(s->sim.esperarQuadro([lista](const simQuadro& q) { return q.tipo == 'C' && q.codigo == lista; }));
        // The bound is shortened only after the request has been seen leaving, so it is the
        // missing answer that uses up the second. 1000 ms is what the box below reports as "1
        // segundos".
        esperaAbertura::da(j.get())->setLimiteMs(1000);
        QTRY_VERIFY_WITH_TIMEOUT(!carregando(j.get()), kEspera);
        // Said a turn after the wait ended.
        QTRY_COMPARE(ultimaCaixa(), QStringLiteral("O servidor não respondeu em 1 segundos. Tente novamente."));
        s->sim.roteiroLimpar(lista);
    }

    // ---- point groups

    void gruposPontos()
    {
        // The test mirrors the one for AVD-area groups, with three differences to keep in mind:
        // points travel packed, the group has a target flag, and the name is checked before the
        // number of points.
        entrar();
        frmCadGrupo j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        j.show();
        auto* grupos = filho<QListWidget>(&j, "lstGrupos");
        auto* dentro = filho<QListWidget>(&j, "lstDentro");
        QTRY_COMPARE(grupos->count(), 3);
        QTRY_VERIFY(!s->cliente.conf.getPontosReferencia(true, false).isEmpty());

        // A member the store does not offer is kept inside and saved with the group.
        emb()->gruposPontos[0].itens << 424242;
        grupos->setCurrentRow(0);
        // The expected count is taken from the simulator after the extra member was added, so it
        // includes the point that the store does not know.
        QTRY_COMPARE(dentro->count(), emb()->gruposPontos[0].itens.size());
        QVERIFY(filho<QCheckBox>(&j, "chkAlvo")->isChecked());
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        const simQuadro q = pedido(111);
        // The ids are packed at the end of the frame, four bytes each with the low byte first.
        // 424242 is 0x67932, which gives 32 79 06 00, so the last four bytes are the member added
        // above.
        QCOMPARE(q.bruto.right(4), hex("32790600"));
        // Element 2 is the target flag; it must go out as 1 because the group was loaded with its
        // box ticked.
        QCOMPARE(simcodec::numero(q.elementos.value(2)), 1ull);

        // Saving checks: a blank name, then the 801st point. The list comes again, none chosen.
        QTRY_VERIFY(grupos->count() == 3 && !grupos->currentItem());
        grupos->setCurrentRow(1);
        // Between the choice of a group and the arrival of its members, a save would send an
        // incomplete list, so the button has to be off at this very moment.
        QVERIFY(!filho<QPushButton>(&j, "btnSalvar")->isEnabled());
        QTRY_VERIFY(filho<QPushButton>(&j, "btnSalvar")->isEnabled());  // the group's members in
        // Three spaces are not empty text, so this also shows that the name is trimmed before it
        // is tested. A good name is put back afterwards, because otherwise the count would never
        // be reached.
        filho<QLineEdit>(&j, "edtNome")->setText(QStringLiteral("   "));
        clicar(&j, "btnSalvar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Nome inválido!"));
        filho<QLineEdit>(&j, "edtNome")->setText(QStringLiteral("Postos"));
        // The loop ends at kMaxPontos + 1 rows, the first number that is refused; the members
        // already loaded count towards it.
        while (dentro->count() <= frmCadGrupo::kMaxPontos)
            dentro->addItem(QStringLiteral("p"));
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Número máximo de pontos de referência: 800\nRemova alguns pontos."));
        QVERIFY(nada(111));
    }

    // Long lists come from the store in slices between turns, in the whole read's order; the
    // moves and the save (the whole window for the AVD areas list) stay off until they are in,
    // then a group's members move inside; a logoff mid-read leaves nothing behind.
    void listasLongasEmFatias()
    {
        // The test works on a local store without the simulator, calls the answer slots itself and
        // so controls exactly when each load begins. Three windows go through the same cycle, and
        // the two pick lists follow at the end.
        sessaoTeste t;
        t.conf.setPermVisualizacao(~0ull);
        constexpr int kN = 12000;
        // All rows go in under one transaction, as 24000 separate SQLite commits would take far
        // too long.
        t.conf.openSqliteTransaction();
        for (int i = 0; i < kN; ++i) {
            const uint32_t id = uint32_t(i + 1);
            // 7919 has no common factor with 12000, so the 12000 names are all different and come
            // out of order: "Item 0000", "Item 7919", "Item 3838" for the first three. The store
            // has to sort them, and a slice delivered in insertion order would show.
            const QString nome = QStringLiteral("Item %1").arg((i * 7919) % kN, 4, 10, QLatin1Char('0'));
            t.conf.insAreaAvd(id, nome, QStringLiteral("d%1").arg(i), -23, -46, -23.1, -46.1,
                              QStringLiteral("l%1").arg(i % 3), QStringLiteral("2024-01-01"), false, 0);
            t.conf.insPontoReferencia(dadosPontoReferencia(id, 0, nome, QStringLiteral("d%1").arg(i), -23, -46, -23.1,
                                                           -46.1, QString(), i % 3 == 0 ? 1 : 0, QStringLiteral("l"), 0));
        }
        t.conf.commitSqliteTransaction();
        // The expected lists come from reading the store whole, in its own order. The area list
        // prefixes the login to the name, while the group windows show the bare name, hence two
        // versions for areas.
        QStringList avd, avdComLogin, pontos;
        for (const dadosAreaAvd& a : t.conf.getAreasAvd()) {
            avd << a.getAreavdnome();
            avdComLogin << a.getAreavdlogin() + QStringLiteral(": ") + a.getAreavdnome();
        }
        for (const dadosPontoReferencia& p : t.conf.getPontosReferencia(true, false))
            pontos << p.getPorenome();
        // Takes one entry out and keeps the order of the rest. As the names are unique, this gives
        // the outside list once a member has moved inside.
        const auto sem = [](QStringList l, const QString& nome) {
            l.removeOne(nome);
            return l;
        };
        // Area 5 was made with i = 4, so its name is 4 x 7919 modulo 12000, "Item 7676". It lies
        // well inside the sorted list and not at an end.
        const QString area5 = t.conf.getAreaAvd(5).getAreavdnome();
        const QString ponto1 = t.conf.getPontoReferencia(1).getPorenome();

        frmCadAreaAvd areas(nullptr, &t.conf);
        frmCadGrupoAreasAVD grupoAreas(nullptr, &t.conf);
        frmCadGrupo grupoPontos(nullptr, &t.conf);
        // The groups' requests take their tickets as the connection would; the test answers
        // them: the store's list and the groups, then each choice's members.
        uint16_t areasAvd = 0, gruposAreas = 0, membrosAreas = 0, pontosRef = 0, gruposPontosRef = 0, membrosPontos = 0;
        connect(&grupoAreas, &frmCadGrupoAreasAVD::getAreasAvd, [&](QObject* q) { areasAvd = t.conf.novoComando(190, {}, q); });
        connect(&grupoAreas, &frmCadGrupoAreasAVD::getGrupoAreasAvd,
                [&](QObject* q) { gruposAreas = t.conf.novoComando(195, {}, q); });
        connect(&grupoAreas, &frmCadGrupoAreasAVD::getAreasAvdGrupo,
                [&](QObject* q, uint32_t) { membrosAreas = t.conf.novoComando(196, {}, q); });
        connect(&grupoPontos, &frmCadGrupo::getPontosReferencia, [&](QObject* q) { pontosRef = t.conf.novoComando(41, {}, q); });
        connect(&grupoPontos, &frmCadGrupo::getGrupo, [&](QObject* q) { gruposPontosRef = t.conf.novoComando(109, {}, q); });
        connect(&grupoPontos, &frmCadGrupo::getPontosGrupo,
                [&](QObject* q, uint32_t) { membrosPontos = t.conf.novoComando(110, {}, q); });
        // Going to row -1 first makes the next call a real change. Without it, a second read with
        // row 0 still current would emit nothing, and the members would not be asked for again.
        const auto escolherGrupo = [](QDialog* janela, const char* lista) {
            auto* grupos = filho<QListWidget>(janela, lista);
            grupos->setCurrentRow(-1);
            grupos->setCurrentRow(0);
        };
        // `dentro` and `salvar` are null for the plain list, which has no second list or save
        // button; the loop tests them before use. `ler` starts a load and `limpar` does what a
        // logoff does to that window.
        struct caso {
            const char* nome;
            QDialog* janela;
            const char *fora, *dentro, *salvar;
            std::function<void()> ler, limpar;
            std::function<bool()> carregando;
            QStringList foraEsperada, dentroEsperada;
        };
        // The lambdas capture the ticket variables by reference and read them when they run, after
        // the windows have asked. In the groups, id 5 or 1 comes with the service name "x" yet
        // must show the store's name; 999999 is unknown to the store and keeps the service's.
        const QList<caso> casos = {
            {"AVD areas list", &areas, "lstwAreaAvd", nullptr, nullptr,
             [&] {
                 areas.show();
                 areas.getAreasAvdOk(t.conf.novoComando(190, QVariant(), &areas));
             },
             [&] {
                 areas.limpar();
                 esperaAbertura::sessaoEncerrada();
             },
             [&] { return areas.carregando(); }, avdComLogin, {}},
            {"AVD area group", &grupoAreas, "lstwAreaAvdFora", "lstwAreaAvdDentro", "btnSalvar",
             [&] {
                 if (!grupoAreas.isVisible()) {
                     grupoAreas.show();
                     grupoAreas.getAreasAvdOk(areasAvd);
                 }
                 grupoAreas.getGrupoAreasAvdOk(gruposAreas, {1}, {QStringLiteral("G")});
                 escolherGrupo(&grupoAreas, "lstwGrupoAreasAvd");
                 grupoAreas.getAreasAvdGrupoOk(membrosAreas, {5, 999999},
                                               {QStringLiteral("x"), QStringLiteral("Área 999999")}, {});
             },
             [&] {
                 grupoAreas.limpar();
                 listasCompletas::sessaoEncerrada();
             },
             [&] { return grupoAreas.carregando(); }, sem(avd, area5),
             {area5, QStringLiteral("Área 999999")}},
            {"point group", &grupoPontos, "lstFora", "lstDentro", "btnSalvar",
             [&] {
                 if (!grupoPontos.isVisible()) {
                     grupoPontos.show();
                     grupoPontos.getPontosReferenciaOk(pontosRef);
                 }
                 grupoPontos.getGrupoOk(gruposPontosRef, {1}, {QStringLiteral("G")}, {0});
                 escolherGrupo(&grupoPontos, "lstGrupos");
                 grupoPontos.getPontosGrupoOk(membrosPontos, {1, 999999},
                                              {QStringLiteral("x"), QStringLiteral("Ponto 999999")}, {}, {});
             },
             [&] {
                 grupoPontos.limpar();
                 listasCompletas::sessaoEncerrada();
             },
             [&] { return grupoPontos.carregando(); }, sem(pontos, ponto1),
             {ponto1, QStringLiteral("Ponto 999999")}},
        };
        // A timer that ticks whenever the loop turns: the read must let it run between slices.
        int voltas = 0;
        // With an interval of 0 the timer fires once per turn of the event loop, so `voltas`
        // serves as a clock that stands still while code blocks the loop.
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] { ++voltas; });
        tique.start();
        for (const caso& c : casos) {
            auto* fora = filho<QListWidget>(c.janela, c.fora);
            auto* leitor = c.janela->findChild<leitorListaCentral*>();
            QVERIFY2(leitor, c.nome);
            // What "off" means depends on the window: groups disable their save button, while the
            // plain list puts the whole window under the loading veil.
            const auto desligado = [&] {
                return c.salvar ? !filho<QPushButton>(c.janela, c.salvar)->isEnabled() : carregando(c.janela);
            };
            // The set stores the turn in which each slice arrived. Slices delivered within one
            // turn collapse into a single entry, so three or more entries prove that the read gave
            // the loop back at least twice.
            std::set<int> voltasDasFatias;
            const QMetaObject::Connection aoAvancar =
                connect(leitor, &leitorListaCentral::avancou, [&] { voltasDasFatias.insert(voltas); });
            c.ler();
            // Checked before the loop turns again: the load must have begun and the actions must
            // already be off, or an early click could act on a partial list.
            QVERIFY2(c.carregando() && desligado(), c.nome);
            QTRY_VERIFY(!c.carregando());
            QVERIFY2(!desligado(), c.nome);
            QCOMPARE(textos(fora), c.foraEsperada);
            if (c.dentro)
                QCOMPARE(textos(filho<QListWidget>(c.janela, c.dentro)), c.dentroEsperada);
            QVERIFY2(voltasDasFatias.size() >= 3, c.nome);
            // The connected lambda refers to the set declared in this pass of the loop, so it has
            // to be cut before the second read emits more slices.
            disconnect(aoAvancar);
            // Logoff mid-read: the list stays empty while another read of the same list ends.
            c.ler();
            // The read is caught in the middle on purpose, for clearing a window whose load had
            // already ended would prove nothing.
            QVERIFY2(c.carregando(), c.nome);
            c.limpar();
            // A group's save stays off: no group's lists are in after the logoff.
            QVERIFY2(!c.carregando() && desligado() == bool(c.salvar), c.nome);
            // A full read by an independent reader keeps the loop turning for as long as the
            // cancelled one would have needed. A slice that survived the logoff would land in the
            // list in that time and be caught by the last check.
            leitorListaCentral outro(nullptr, &t.conf, listaCentral::areasAvd);
            QSignalSpy outroPronto(&outro, &leitorListaCentral::pronto);
            outro.ler();
            QTRY_COMPARE(outroPronto.count(), 1);
            QCOMPARE(fora->count(), 0);
        }

        // The layouts' pick lists: open at once, "Selecionar" off until every item the layout
        // does not hold is in, in the store's order.
        frmLayoutAreasAvd layoutAreas(nullptr, &t.conf);
        // These windows are neither shown nor connected to a service; the pick list needs nothing
        // but the local store.
        frmLayoutPonto layoutPontos(nullptr, &t.conf);
        const struct {
            layoutGrupos* janela;
            const char* botao;
            QStringList esperados;
        } escolhas[] = {{&layoutAreas, "btnAdicionarAreaAvd", avd}, {&layoutPontos, "btnAdicionarPonto", pontos}};
        for (const auto& e : escolhas) {
            // Starts an empty layout, so the first pick list has nothing to leave out and must
            // offer the whole store.
            clicar(e.janela, "btnAdicionar");
            bool desligadoAoAbrir = false;
            QStringList oferecidos;
            noModal<frmSelecaoListWidget>([&](frmSelecaoListWidget* d) {
                auto* selecionar = filho<QPushButton>(d, "btnSelecionar");
                // Taken as the first step in the dialog, before the loop runs again, to show that
                // it opens without waiting for the list and cannot be confirmed yet.
                desligadoAoAbrir = d->carregando() && !selecionar->isEnabled();
                (void)QTest::qWaitFor([&] { return selecionar->isEnabled(); }, kEspera);  // what it offers is checked
                oferecidos = textos(d->lista());
                d->lista()->item(0)->setSelected(true);
                d->accept();
            });
            clicar(e.janela, e.botao);
            QVERIFY(desligadoAoAbrir);
            QCOMPARE(oferecidos, e.esperados);
            // Accepting with one row selected puts that item alone into group 1, the first in the
            // store's order.
            QCOMPARE(textos(e.janela->listaGrupo(1)), QStringList{e.esperados.first()});
            // Asked again, the item already in the layout is not offered.
            noModal<frmSelecaoListWidget>([&](frmSelecaoListWidget* d) {
                (void)QTest::qWaitFor([&] { return !d->carregando(); }, kEspera);  // what it offers is checked
                oferecidos = textos(d->lista());
                d->reject();
            });
            clicar(e.janela, e.botao);
            // With the first item already held by the layout, the offer is everything from index 1
            // on. This also shows that leaving an item out does not disturb the order of the
            // others.
            QCOMPARE(oferecidos, e.esperados.mid(1));
        }
    }

    // ---- point sequence

    void sequenciaDePontos()
    {
        entrar();
        QTemporaryDir pasta;
        // Writes a file into the temporary folder and returns its path. The QFile is closed when
        // the helper ends, so the content is on disk before the window opens it; the folder is
        // removed with `pasta`.
        auto arquivo = [&](const QString& nome, const QByteArray& conteudo) {
            QFile f(pasta.filePath(nome));
            f.open(QIODevice::WriteOnly);
            f.write(conteudo);
            return f.fileName();
        };
        frmCadSequenciaPontos j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        j.show();
        QTRY_COMPARE(filho<QComboBox>(&j, "cmbLayoutPontos")->count(), 3);

        // One byte above the limit of 524288 is refused and leaves no file loaded; the next file
        // has exactly the limit and is accepted. Each path is queued before the click because the
        // file dialog's answer is taken from that queue.
        caixas->arquivos << arquivo(QStringLiteral("grande.csv"), QByteArray(524289, 'x'));
        clicar(&j, "tbtnArquivo");
        QCOMPARE(ultimaCaixa(), QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!"));
        QVERIFY(j.arquivo().isEmpty());
        caixas->arquivos << arquivo(QStringLiteral("limite.csv"), QByteArray(524288, 'x'));
        clicar(&j, "tbtnArquivo");
        QCOMPARE(j.arquivo().size(), 524288);

        // Choosing another file replaces the large one, and three bytes are short enough to
        // compare the whole request below.
        caixas->arquivos << arquivo(QStringLiteral("p.csv"), QByteArray("abc"));
        clicar(&j, "tbtnArquivo");
        filho<QCheckBox>(&j, "chbSomenteUpload")->click();
        QCOMPARE(filho<QPushButton>(&j, "btnEmbarcar")->text(), QStringLiteral("&Upload"));
        s->sim.limparRecebidos();
        clicar(&j, "btnEmbarcar");
        // This is read straight after the click, while the question is still the last box. The
        // success text replaces it once the simulator's answer has been handled.
        QCOMPARE(ultimaCaixa(), QStringLiteral("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?"));
        const simQuadro q = pedido(221);
        // Behind the ticket stand three elements: 0 for no vehicle, 3 for the file's length, and
        // 0. The file's bytes follow raw and are not counted as an element, so the length in
        // element 1 is what tells where they end.
        QCOMPARE(q.bytes.mid(5).toHex(), (hex("03" "00040000000000" "01040003000000" "02040000000000") + "abc").toHex());
        QTRY_COMPARE(ultimaCaixa(), QStringLiteral("Sequência de pontos de referência embarcado com sucesso!"));
        QVERIFY(j.arquivo().isEmpty());

        // No file: the validation message, nothing sent.
        s->sim.limparRecebidos();
        // The successful upload dropped the file, so the same click now meets the validation and
        // no longer the question.
        clicar(&j, "btnEmbarcar");
        QCOMPARE(ultimaCaixa(), QString::fromUtf8("Você deve selecionar um arquivo e um veí\u00adculo para embarcar a sequência de pontos!"));
        QVERIFY(nada(221));
    }

    // On a fleet of more than one slice the vehicle chooser comes between turns: the TD50 family
    // by plate, then the TavMDT terminals by plate, as the store lists them, its entries made
    // after the turn that ends the read; off with the embark button until then, and left off
    // when "only upload" was ticked meanwhile. Closed while the fleet is read or while its
    // entries are made, nothing of that load comes; opened again, the chooser is whole once.
    void sequenciaDePontosEmFatias()
    {
        // The order of the phases matters: a first load held back and restarted, a close while
        // reading, a close between the end of the read and the making of the entries, and a final
        // clean load.
        entrar();
        cliConf& conf = s->cliente.conf;
        const uint8_t modelos[] = {1, 8, 13, 22, 15, 18, 0, 3};
        conf.openSqliteTransaction();
        // 1600 vehicles are spread evenly over eight models, 200 each. The plates use a factor
        // that shares no divisor with 1600, so they are unique and out of order: id 1 gets S1519.
        for (uint32_t id = 1; id <= 1600; ++id)
            conf.insVeiculo(registrosTeste::veiculo(
                100000 + id, QStringLiteral("S%1").arg((id * 7919) % 1600, 4, 10, QLatin1Char('0')), modelos[id % 8]));
        conf.commitSqliteTransaction();
        // Plate and id are joined as "plate=id" so that one comparison covers text, data and
        // order. The first entry is the prompt, which has no vehicle behind it.
        QStringList esperadas{QStringLiteral("Selecione...")};
        for (const QList<dadosVeiculo>& grupo : {conf.getVeiculosTd50(), conf.getVeiculosTavmdt()})
            for (const dadosVeiculo& v : grupo)
                esperadas << v.getVeiplaca() + QLatin1Char('=') + QString::number(v.getVeioid());

        // Covers a window that is destroyed without ever being shown, when its reader has nothing
        // running.
        delete new frmCadSequenciaPontos(nullptr, &conf);
        frmCadSequenciaPontos j(nullptr, &conf);
        ligarJanela(&j, s->cliente);
        j.show();
        auto* veiculos = filho<QComboBox>(&j, "cmbVeiculoEmbarcar");
        auto* leitor = j.findChild<leitorFrota*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(leitor);
        // -1 marks that the end of the read was never seen. The value 1 expected later means the
        // chooser still held just its prompt at that moment, so the entries are made afterwards.
        int noFimDaLeitura = -1;
        const QMetaObject::Connection aoFim =
            connect(leitor, &leitorFrota::pronto, this, [&] { noFimDaLeitura = veiculos->count(); });
        QVERIFY(j.carregando());
        QCOMPARE(veiculos->count(), 1);
        QVERIFY(!veiculos->isEnabled());
        QVERIFY(!filho<QPushButton>(&j, "btnEmbarcar")->isEnabled());
        // Under the loading veil "only upload" is off too. The fleet read held back until the
        // veil lifts lets it be ticked while the chooser still loads.
        auto* somenteUpload = filho<QCheckBox>(&j, "chbSomenteUpload");
        QVERIFY(carregando(&j) && !somenteUpload->isEnabled());
        // Stopping the reader before the veil lifts and starting it again afterwards separates two
        // loads that would otherwise overlap, which makes the state "veil gone, fleet still
        // loading" certain and not a matter of timing.
        leitor->parar();
        QTRY_VERIFY_WITH_TIMEOUT(carregada(&j), kEspera);
        leitor->ler();
        QVERIFY(j.carregando() && somenteUpload->isEnabled());
        somenteUpload->click();
        QVERIFY(somenteUpload->isChecked());
        QVERIFY(!veiculos->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        QStringList lidas{veiculos->itemText(0)};
        for (int i = 1; i < veiculos->count(); ++i)
            lidas << veiculos->itemText(i) + QLatin1Char('=') + QString::number(veiculos->itemData(i).toUInt());
        QCOMPARE(lidas, esperadas);
        QCOMPARE(noFimDaLeitura, 1);
        disconnect(aoFim);
        // The end of the load must not switch the chooser on by itself: with "only upload" ticked,
        // no vehicle is needed. The embark button is back, and unticking the box then gives the
        // chooser back too, on its prompt.
        QVERIFY(!veiculos->isEnabled());
        QVERIFY(filho<QPushButton>(&j, "btnEmbarcar")->isEnabled());
        filho<QCheckBox>(&j, "chbSomenteUpload")->click();
        QVERIFY(veiculos->isEnabled());
        QCOMPARE(veiculos->currentIndex(), 0);

        const auto entradas = [&] {
            QStringList r{veiculos->itemText(0)};
            for (int i = 1; i < veiculos->count(); ++i)
                r << veiculos->itemText(i) + QLatin1Char('=') + QString::number(veiculos->itemData(i).toUInt());
            return r;
        };
        // Closed mid-read: the read stops; another read of the fleet ends and the chooser stays empty.
        j.show();
        QVERIFY(leitor->lendo());
        j.reject();
        QVERIFY(!j.carregando() && !leitor->lendo());
        // Another complete read gives the loop plenty of turns, so anything the stopped read had
        // still queued would have reached the chooser before the count is checked.
        leitorFrota outro(nullptr, &conf);
        QSignalSpy outroPronto(&outro, &leitorFrota::pronto);
        outro.ler();
        QTRY_COMPARE(outroPronto.count(), 1);
        QCOMPARE(veiculos->count(), 1);
        // Closed while the entries are made, then opened again: only the new load, whole.
        const QMetaObject::Connection fechar = connect(leitor, &leitorFrota::pronto, &j, &QDialog::reject);
        j.show();
        QTRY_VERIFY(!j.isVisible());
        QVERIFY(!j.carregando());
        QCOMPARE(veiculos->count(), 1);
        disconnect(fechar);
        j.show();
        QTRY_VERIFY_WITH_TIMEOUT(!j.carregando(), kEspera);
        // Comparing the whole list, and not its size alone, would reveal entries left by the
        // abandoned loads as duplicates.
        QCOMPARE(entradas(), esperadas);
        QVERIFY(filho<QPushButton>(&j, "btnEmbarcar")->isEnabled());
    }

    // ---- embeddable routes

    void rotasEmbarcaveis()
    {
        entrar();
        frmCadRotaEmbarcada j(nullptr, &s->cliente.conf);
        ligarJanela(&j, s->cliente);
        connect(s->cliente.cmds, &comandos::comandoRecusado, &j, &frmCadRotaEmbarcada::embarqueOK);
        QList<DadosMapa> mapas;
        // Records what would be drawn and reports that no path was made, so the test can inspect
        // the route without the map window.
        j.executarMapa = [&](const DadosMapa& d, int) {
            mapas << d;
            return false;
        };
        j.exibir();
        QTableWidget* t = j.tabela();
        QTRY_COMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, frmCadRotaEmbarcada::colRota)->text(), QStringLiteral("Anhanguera - Campinas"));
        QVERIFY(t->cellWidget(0, frmCadRotaEmbarcada::colMapa) != nullptr);
        QCOMPARE(t->item(1, frmCadRotaEmbarcada::colRota)->text(), QStringLiteral("Dutra - São José"));

        // Fills the form for a new route. It presses "Adicionar" first, because the fields belong
        // to the adding state; later steps change single fields and rely on the rest still being
        // filled in.
        auto preencher = [&](const QString& nome, const QString& tolerancia) {
            clicar(&j, "btnAdicionar");
            filho<QLineEdit>(&j, "edtCadNome")->setText(nome);
            filho<QLineEdit>(&j, "lineEditTolerancia")->setText(tolerancia);
            filho<QCheckBox>(&j, "checkBoxSirene")->setChecked(true);
        };
        // 199 is the highest tolerance below the allowed range of 200 to 9999, so it checks the
        // lower edge.
        preencher(QStringLiteral("Nova"), QStringLiteral("199"));
        s->sim.limparRecebidos();
        clicar(&j, "btnSalvar");
        QCOMPARE(ultimaCaixa(), QStringLiteral("Valores permitidos para Tolerância entre 200(mts) e 9999(mts)!"));
        QVERIFY(nada(462));

        // A refused route leaves the window adding.
        s->sim.roteiroRecusar(462, QStringLiteral("Nome repetido"));
        // A leading zero is typed to show that the text is read as a decimal number: element 2
        // goes out as 250.
        filho<QLineEdit>(&j, "lineEditTolerancia")->setText(QStringLiteral("0250"));
        clicar(&j, "btnSalvar");
        QCOMPARE(simcodec::numero(pedido(462).elementos.value(2)), 250ull);
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        // An enabled save button after the refusal means the operator can correct the name and try
        // again without retyping; the next step does just that. No map may have opened for a route
        // that was not stored.
        QVERIFY(filho<QPushButton>(&j, "btnSalvar")->isEnabled());
        QVERIFY(mapas.isEmpty());

        // Accepted: the question comes with the reloaded list, and "&Sim" opens the new route's map.
        s->sim.roteiroLimpar(462);
        // Two spaces are typed between the words and one comes back in the route handed to the
        // map, so runs of spaces are reduced on the way.
        filho<QLineEdit>(&j, "edtCadNome")->setText(QStringLiteral("Via  Anchieta"));
        caixas->respostas.clear();
        clicar(&j, "btnSalvar");
        QTRY_COMPARE(mapas.size(), 1);
        QCOMPARE(QString::fromLatin1(mapas[0].rtenome), QStringLiteral("Via Anchieta"));
        QCOMPARE(mapas[0].rtetolerancia, 250u);
        QVERIFY(caixas->caixas.last().texto.contains(QStringLiteral("Deseja cadastrar o trajeto?")));

        // The embark window offers the eligible classes only, filtered or not.
        int linhaRota = -1;
        // The row is looked up by name, because the new route was added to the reloaded table and
        // positions may have shifted.
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, frmCadRotaEmbarcada::colRota)->text() == QLatin1String("Anhanguera - Campinas"))
                linhaRota = i;
        t->clearSelection();
        t->selectRow(linhaRota);
        j.on_lstwLayoutsCadRotaEmbarcada_clicked(t->model()->index(linhaRota, frmCadRotaEmbarcada::colRota));
        QStringList placas, filtradas;
        // Takes the place of the dialog's own loop and works on the window directly. A failed
        // check inside leaves this lambda only, so the results are collected in outer variables
        // and compared after the click.
        j.executarEmbarque = [&](QDialog* d) {
            auto* lista = filho<QListWidget>(d, "lstwVeiculos");
            for (int i = 0; i < lista->count(); ++i)
                placas << lista->item(i)->text().section(QLatin1Char(' '), 0, 0);
            // Filtering with no text entered must leave the list as it was, which is why both sets
            // of plates are compared later. The plate is the part of each row before the first
            // space.
            clicar(d, "btnFiltrar");
            for (int i = 0; i < lista->count(); ++i)
                filtradas << lista->item(i)->text().section(QLatin1Char(' '), 0, 0);
            lista->item(0)->setSelected(true);
            clicar(d, "btnSelecionar");
            clicar(d, "btnEmbarcar");
            // The button goes off at the click and comes back with the answer, which keeps one
            // embark from being sent twice.
            QVERIFY(!filho<QPushButton>(d, "btnEmbarcar")->isEnabled());
            QTRY_VERIFY(filho<QPushButton>(d, "btnEmbarcar")->isEnabled());
        };
        clicar(&j, "btnEmbarcar");
        QVERIFY(!placas.isEmpty());
        QCOMPARE(filtradas, placas);
        for (const dadosVeiculo& v : s->cliente.conf.getVeiculos())
            if (placas.contains(v.getVeiplaca()))
                QVERIFY(frmEmbarqueRota::kClassesElegiveis.contains(v.getVeiEquipClasse()));
        // Element 0 is the route's id; 71 belongs to the route found by name above.
        QCOMPARE(simcodec::numero(pedido(463).elementos.value(0)), 71ull);
        QTRY_COMPARE(ultimaCaixa(), QStringLiteral("Comando para embarque de rota enviado com sucesso!"));
    }

    // An embark the service does not confirm within the bound: the real box says it may still
    // be carried out, never to try again; its confirmation, when it comes, is told once, in a
    // real box, instead of the plain success.
    void embarqueDeRotaNaoConfirmado()
    {
        entrar();
        frmCadRotaEmbarcada j(nullptr, &s->cliente.conf);
        QVERIFY(primeiraRotaSemResposta(j));
        QStringList ditas;
        // Set on the lambda's last line. A failing QVERIFY inside it returns from the lambda only,
        // so this flag is how the test notices that the lambda did not run to its end.
        bool enviado = false;
        j.executarEmbarque = [&](QDialog* d) {
            QVERIFY(embarcarNoPrimeiro(d));
            const simQuadro q = pedido(463);
            QCOMPARE(q.codigo, uint16_t(463));
            auto* espera = d->findChild<esperaResposta*>();
            QVERIFY(espera && espera->ativa());
            caixas->deVerdade = true;
            // Real message boxes are needed for the wait's texts. The guard turns recording back
            // on however the lambda is left, including through a failed check.
            const auto restaurar = qScopeGuard([this] { caixas->deVerdade = false; });
            bool fechou = false;
            // The handler is installed before the limit runs out, since the box opens from the
            // event loop; the text is stored and the box closed, so the wait can go on.
            noModal<QMessageBox>([&](QMessageBox* c) {
                ditas << c->text();
                fechou = clicarOk(c);
            });
            {
                // The wait is cut to 40 ms inside this block alone; the helper object ends with
                // it, before the late answer is played.
                const limiteCurto<esperaResposta> curto(espera, 40, esperaResposta::kLimiteMs);
                QTRY_VERIFY(fechou);
            }
            QVERIFY(espera->semConfirmacao());
            QVERIFY(filho<QPushButton>(d, "btnEmbarcar")->isEnabled());  // given back to the operator
            fechou = false;
            noModal<QMessageBox>([&](QMessageBox* c) {
                ditas << c->text();
                fechou = clicarOk(c);
            });
            // The silence is lifted and the original frame answered again, so the reply carries
            // the ticket of the embark that ran out. That is what lets the window recognise it as
            // the late confirmation.
            s->sim.roteiroLimpar(463);
            s->sim.responderEmbutido(q);
            QTRY_VERIFY(fechou);
            QVERIFY(!espera->semConfirmacao());
            QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
            enviado = true;
        };
        clicar(&j, "btnEmbarcar");
        QVERIFY(enviado);
        // Exactly two texts in this order: the unconfirmed notice for one vehicle, then the late
        // confirmation. A repeated notice would make the list longer and fail.
        QCOMPARE(ditas, (QStringList{esperaResposta::textoNaoConfirmado(1), esperaResposta::textoConfirmadoTarde()}));
        QVERIFY(!ditas.first().contains(QStringLiteral("Tente novamente")));
        for (const caixaGravada& c : caixas->caixas)
            QVERIFY(c.texto != QLatin1String("Comando para embarque de rota enviado com sucesso!"));
    }

    // The embark window closed while its embark waits ("Fechar"): its wait ends with it, and
    // the answer that comes later shows no success box over the list of routes.
    void embarqueFechadoNaEspera()
    {
        entrar();
        frmCadRotaEmbarcada j(nullptr, &s->cliente.conf);
        QVERIFY(primeiraRotaSemResposta(j));
        // Declared outside the lambda because the answer is sent after the embark window has
        // closed, using the frame caught while it was open.
        simQuadro q;
        j.executarEmbarque = [&](QDialog* d) {
            QVERIFY(embarcarNoPrimeiro(d));
            q = pedido(463);
            clicar(d, "btnFechar");
            QVERIFY(!d->isVisible());
        };
        clicar(&j, "btnEmbarcar");
        // Checked out here so that a request that never came fails the test itself; a default
        // frame would have no matching code.
        QCOMPARE(q.codigo, uint16_t(463));
        s->sim.roteiroLimpar(463);
        s->sim.responderEmbutido(q);
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        // One more turn of the loop, so that a box queued for later would show up before the check
        // that none did.
        QCoreApplication::processEvents();
        QVERIFY(j.isVisible());
        // The text argument may be evaluated even when the check passes, so it tests for an empty
        // list before asking for the last box.
        QVERIFY2(caixas->caixas.isEmpty(), qPrintable(caixas->caixas.isEmpty() ? QString() : caixas->caixas.last().texto));
    }

    // The drawing window against the routing responder: the token body, the page address, and
    // each outcome of the route check.
    void desenhoDaRota()
    {
        // Each block builds its own dialog against the same local responder and sets the
        // responder's behaviour first. The final block stops the responder, so it has to remain
        // the last.
        conexaoSim c;
        simRoteamento rotas;
        // Port 0 lets the system choose a free one, which is why the address is put together
        // afterwards from porta().
        QVERIFY(rotas.escutar(0));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(rotas.porta());
        enderecosRoteamento::gravar(base, base);
        // Without the browser the dialog still asks for its token, builds the page address and
        // checks the route, which is all that is tested here.
        frmCadRotaEmbarcadaMapa::usarNavegador = false;
        // Spanish for Argentina is set to show that just the language part, "es", goes into the
        // body, the page address and the header.
        configUsuario::instancia().setIdioma(stIdioma(2, QStringLiteral("es_AR"), QString::fromUtf8("Español")));
        DadosMapa d;
        d.idRota = 71;
        d.clioid = 9;
        d.geroid = 7;
        d.rtetolerancia = 500;
        // The name is held as single-byte text, e3 for ã and e9 for é. The JSON check below
        // expects proper characters, so the dialog has to convert them before building the body.
        std::strcpy(d.rtenome, "Dutra - S\xe3o Jos\xe9");

        {
            frmCadRotaEmbarcadaMapa m(nullptr, d, 2, &c.cliente.conf);
            // The request is already there when the constructor returns, so the token is asked
            // for, and waited for, while the dialog is being built.
            const QJsonObject o = QJsonDocument::fromJson(rotas.pedidos.first().corpo).object();
            QCOMPARE(o.size(), 7);
            // isDouble() is how Qt says that a JSON value is a number; ids sent as text would fail
            // here.
            QVERIFY(o.value(QStringLiteral("identify")).isDouble() && o.value(QStringLiteral("tolerance")).isDouble());
            QCOMPARE(o.value(QStringLiteral("idClient")).toInt(), 9);
            QCOMPARE(o.value(QStringLiteral("idRiskManager")).toInt(), 7);
            QCOMPARE(o.value(QStringLiteral("name")).toString(), QStringLiteral("Dutra - São José"));
            QCOMPARE(o.value(QStringLiteral("language")).toString(), QStringLiteral("es"));
            // The token's "+/=" travel encoded.
            QVERIFY(m.enderecoPagina().toString(QUrl::FullyEncoded).contains(QStringLiteral("%2B%2F%3D&language=es")));
            // Closing is what triggers the route check, so the last request belongs to it and must
            // carry the token and the language. No path is registered for this token, hence the
            // "no route" box and the false result.
            m.close();
            QCOMPARE(rotas.pedidos.last().cabecalhos.value("authorization"), ("token " + m.token() + " language es").toUtf8());
            QVERIFY(!m.RetAssociaMapa());
            QCOMPARE(c.caixas->caixas.last().titulo + c.caixas->caixas.last().texto, QStringLiteral("AvisoNenhum trajeto foi associado!"));
        }
        {
            frmCadRotaEmbarcadaMapa m(nullptr, d, 2, &c.cliente.conf);
            // The responder keeps paths by token, so the path can be registered only once the
            // dialog has received its own.
            rotas.caminhos.insert(m.token(), QStringLiteral("[[1,2],[3,4]]"));
            m.reject();  // Escape checks too
            QVERIFY(m.RetAssociaMapa());
        }
        {
            // An HTTP error at the check: the status box, then the reason's.
            c.caixas->caixas.clear();
            // The rule touches the route check alone; the token still arrives, so the dialog opens
            // normally and the error comes at closing.
            rotas.regras.insert("/router", 500);
            frmCadRotaEmbarcadaMapa m(nullptr, d, 2, &c.cliente.conf);
            m.close();
            QCOMPARE(c.caixas->caixas.size(), 2);
            QCOMPARE(c.caixas->caixas.at(0).texto, QStringLiteral("Erro(500), ao associar o Mapa!"));
            QVERIFY(c.caixas->caixas.at(1).texto.startsWith(QStringLiteral("Erro ao associar Mapa! - ")));
            QVERIFY(!m.RetAssociaMapa());
            rotas.regras.remove("/router");
        }
        {
            // The connection cut at the check: no status (0), then the reason.
            c.caixas->caixas.clear();
            rotas.regras.insert("/router", -1);
            frmCadRotaEmbarcadaMapa m(nullptr, d, 2, &c.cliente.conf);
            m.close();
            QCOMPARE(c.caixas->caixas.size(), 2);
            QCOMPARE(c.caixas->caixas.at(0).titulo + c.caixas->caixas.at(0).texto,
                     QStringLiteral("Rotas EmbarcadasErro(0), ao associar o Mapa!"));
            QVERIFY(c.caixas->caixas.at(1).texto.startsWith(QStringLiteral("Erro ao associar Mapa! - ")));
            // The fixed beginning of the message has 25 characters, so anything longer proves that
            // a reason follows it.
            QVERIFY(c.caixas->caixas.at(1).texto.size() > 25);
            rotas.regras.remove("/router");
        }
        {
            // The service down: the token's one box, and no route check.
            c.caixas->caixas.clear();
            // With the responder stopped the dialog gets no token. exec() then gives Rejected
            // instead of waiting for the operator, and closing adds neither a second box nor a
            // request, as there is no token to check with.
            rotas.parar();
            const int antes = rotas.pedidos.size();
            frmCadRotaEmbarcadaMapa m(nullptr, d, 2, &c.cliente.conf);
            QCOMPARE(m.exec(), int(QDialog::Rejected));
            m.close();
            QCOMPARE(c.caixas->caixas.size(), 1);
            QCOMPARE(c.caixas->caixas.last().titulo, QStringLiteral("Erro"));
            QCOMPARE(rotas.pedidos.size(), antes);
        }
        // The language lives in a process-wide object and outlasts this test, so the default is
        // put back.
        configUsuario::instancia().setIdioma(stIdioma());
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included behind it; without that the slots would not be found and the program would not
// link.
QTEST_MAIN(TestEmbarcados)
#include "test_embarcados.moc"
