// Monthly driving-time report routines, holiday tables and the reports the routines produced:
// their requests and answers, the windows against the simulator and the routine editor's rules.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "conexaosim.h"
#include "ocioso.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "base/stidioma.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simagendamentos.h"
#include "simcodec.h"
#include "simservidor.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivingtime/frmcadferiados.h"
#include "ui/drivingtime/frmcadgrupoferiado.h"
#include "ui/drivingtime/frmeditarrotinatd.h"
#include "ui/drivingtime/frmrelatoriostdgerados.h"
#include "ui/drivingtime/frmrotinasagendadas.h"
#include "ui/drivingtime/ligacoesjornada.h"
#include "ui/main/tabelaligacoes.h"

namespace {

// Looks the widget up by object name and type through the whole child tree. A missing one ends the
// program at once through qFatal, so callers use the result without testing for null.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// The soft hyphen, U+00AD, which shows as nothing in most editors. Some expected texts hold it
// inside a word, as in "Perí" + SH + "odo", and leaving it out makes an exact comparison fail
// although both texts look alike.
const QString SH = QString(QChar(0x00AD));

// A main connection to a simulator of its own, with windows wired by the main window's rows.
struct agendaSim {
    // Members are destroyed in reverse order, so the wiring and its owner go before the connection
    // they refer to. `dono` must also stay above `ligacoes`, which takes its address on
    // construction.
    conexaoSim c;
    QObject dono;
    tabelaLigacoes ligacoes{&dono};
    // Not owned here: the constructor moves the recorder into the configuration and keeps this
    // pointer so that a test can read the addresses opened or make the opening fail.
    areaTrabalhoGravador* desktop;

    agendaSim()
    {
        // The raw pointer has to be taken before the move, because afterwards the unique_ptr is
        // empty.
        auto d = std::make_unique<areaTrabalhoGravador>();
        desktop = d.get();
        c.cliente.conf.setAreaTrabalho(std::move(d));
        // The session's layout letter. The routine requests are expected to carry it in tag 73,
        // and new routines are built with the same letter.
        c.cliente.conf.flagRelatorio = QStringLiteral("s");
    }
    cliConf* conf() { return &c.cliente.conf; }
    // Registers the client, the command table and the window, then applies the rows. The window
    // goes in under its own class name, so one call serves the holiday, report and routine lists
    // alike. Tests call it before show(), since showing already sends the reads whose answers the
    // window has to receive.
    void ligar(QObject* janela)
    {
        ligacoes.registrar("tcpClientPrincipal", c.cliente.principal);
        ligacoes.registrar("comandos", c.cliente.cmds);
        ligacoes.registrar(janela->metaObject()->className(), janela);
        ligacoes.ligar(ligacoesJornada::linhas(), ligacoesJornada::quantidade());
    }
    QList<simQuadro> pedidos(uint16_t codigo) const { return c.pedidos(codigo); }
    // Codes of the 'C' frames in order of arrival, with other frame types left out. Tests compare
    // the whole list, so an extra request or a changed order fails as well as a missing one.
    QList<int> codigos() const
    {
        QList<int> r;
        for (const simQuadro& q : c.sim.recebidos())
            if (q.tipo == 'C')
                r << q.codigo;
        return r;
    }
    bool esperar(uint16_t codigo, int quantos) { return c.esperarPedidos(codigo, quantos); }
    // The last request of that code, once one has come.
    simQuadro ultimo(uint16_t codigo) { return esperar(codigo, 1) ? pedidos(codigo).last() : simQuadro(); }
    // Gives tests the simulator's own module, to build answers in its format from hand-made
    // records and to read the routines it holds for the session.
    simAgendamentos& agenda() { return *c.sim.modulo<simAgendamentos>(); }
};

uint64_t valor(const simQuadro& q, int tag) { return simCampo::numero(q, tag); }

// Runs `f` on the modal dialog as soon as its loop starts; `f` must end it or it is rejected.
template <class D>
void noDialogo(std::function<void(D*)> f)
{
    // The timer fires only once an event loop runs. Call this helper before the click that opens
    // the dialog: the click blocks inside the dialog's own loop, and that loop runs the function.
    // Called after the click, it would come too late.
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d)
            qFatal("no modal dialog");
        // A failed QCOMPARE inside `f` returns from `f` alone and leaves the dialog open. The
        // reject below then ends the modal loop, so the test goes on to report the failure instead
        // of hanging.
        f(d);
        if (d->isVisible())
            d->reject();
    });
}

// Texts of one column from top to bottom. A cell without an item gives an empty string, so the
// list has as many entries as the table has rows and positions can be compared.
QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

// Joins title and text as "title|text", so that one comparison covers both, along with the number
// and order of the boxes.
QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.titulo + QLatin1Char('|') + c.texto;
    return r;
}

// The rows of a 349 array: id, name and date text.
QList<QStringList> feriadosEnviados(const simQuadro& q)
{
    // Element 3 of the request holds the array. If it can't be read, a single row saying "not an
    // array" is returned, which fails the caller's comparison with a readable reason.
    QList<QList<simcodec::elemento>> linhas;
    if (!simcodec::lerValorArray(simCampo::valor(q, 3), &linhas))
        return {{QStringLiteral("not an array")}};
    QList<QStringList> r;
    // Uses value() instead of at(), so a row with too few cells gives empty fields and a failed
    // comparison, not an out-of-range access.
    for (const auto& l : linhas)
        r << QStringList{QString::number(simcodec::numero(l.value(0).valor)), simcodec::latin1(l.value(1).valor),
                         simcodec::latin1(l.value(2).valor)};
    return r;
}

// A routine the editor accepts as it stands: name, one report and the three days.
stRotinaAgendada rotinaValida(uint32_t id, const QString& nome)
{
    // Two routines made here differ only in id and name, so the editor treats them as duplicates
    // by content. The "shared report" case depends on that; a test that wants no duplicate must
    // change a field such as the chosen reports.
    stRotinaAgendada r = stRotinaAgendada::nova(QStringLiteral("s"));
    r.id = id;
    r.nome = nome;
    r.anaPDF = 1;
    r.diaProcessamento = 5, r.diaInicial = 1, r.diaFinal = 31;
    return r;
}

}  // namespace

// Lets addColumn and QFETCH carry a function in a test's data table. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(frmEditarRotinaTD*)>)

class TestAgendamentos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Tests close and reopen windows. With the default setting, closing the last one would ask
        // the application to quit and could end the event loops that later waits depend on.
        QApplication::setQuitOnLastWindowClosed(false);
        // Language id 3 reaches the wire: the bytes expected in pedidoDeRotina hold it in tag 24
        // as the two bytes 03 00.
        configUsuario::instancia().setIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Español")));
    }

    // Request 366 carries every field but the consolidated switches, the session's language
    // and layout letter, the analytic CSV before the PDF and columns 27 to 30 last.
    void pedidoDeRotina()
    {
        agendaSim s;
        stRotinaAgendada r;
        r.id = 258, r.nome = QStringLiteral("Rota_1"), r.idGrupoMotorista = 101, r.idGrupoFeriado = 2;
        r.diaProcessamento = 5, r.diaInicial = 26, r.diaFinal = 25;
        r.anaCSV = 1, r.conPDF = 1, r.eventoCSV = 1, r.eventoPorMotorista = 1, r.detalhadoPDF = 1;
        // Working time per day in seconds, with -1 for the rest day: 30600 is 08:30 and 31680 is
        // 08:48 (8 x 3600 + 48 x 60). The -1 travels as ff ff ff ff in tag 13.
        r.jornadaDiaria = {30600, -1, 31680, 31680, 31680, 0, 0};
        r.gerarAjustes = 1, r.csvAna = 1, r.valorAna = 7, r.pdfCons = 1, r.assinaturaObrigatoria = 1, r.idCliente = 9;
        // Switches on every third column, so a column sent in the wrong place is likely to change
        // the bytes. Columns 1 to 26 use tags 29 to 54, column 31 starts at tag 55, and columns 27
        // to 30 take tags 75 to 78.
        for (int p = 1; p <= stRotinaAgendada::kColunasAna; ++p)
            r.setColuna(p, p % 3 == 0);
        // Filled on purpose although the request leaves these switches out; if they were sent, the
        // element count and the bytes would no longer match.
        r.colunasCons.fill(1);
        // A letter other than the session's. The expected bytes hold 73 in tag 73, which is "s",
        // so the routine's own "x" must not be what goes out.
        r.codigoLayout = QStringLiteral("x");
        s.c.cliente.principal->inserirAtualizaRotinaAgendada(nullptr, 2, &r);
        const simQuadro q = s.ultimo(366);
        // Starts with the element count, 4f for 79, then a tag byte, a two-byte little-endian
        // length and the value for each element. For example 01 0400 02010000 is tag 1, four
        // bytes, value 258, the routine's id.
        const QByteArray esperado = QByteArray::fromHex(
            "4f0001000201040002010000020600526f74615f310304006500000004040002000000050400050000000604001a0000"
            "000704001900000008010001090100000a0100000b0100010c0400887700000d0400ffffffff0e0400c07b00000f0400"
            "c07b0000100400c07b000011040000000000120400000000001301000114010000150100011601000017010001180200"
            "0300190100011a0100011b0100001c0400070000001d0100001e0100001f010001200100002101000022010001230100"
            "002401000025010001260100002701000028010001290100002a0100002b0100012c0100002d0100002e0100012f0100"
            "00300100003101000132010000330100003401000135010000360100003701000038010000390100013a0100003b0100"
            "003c0100013d0100003e0100003f01000140010000410100004201000143010000440100004501000146010001470100"
            "0048010001490100734a0400090000004b0100014c0100004d0100004e010001");
        // The first five bytes of the frame are left out and the comparison starts at the element
        // count. Comparing as hex makes a mismatch readable in the test output.
        QCOMPARE(q.bytes.mid(5).toHex(), esperado.toHex());
        // The action is stored with the pending command under the request's ticket, so it can
        // still be known when the answer arrives.
        QCOMPARE(s.conf()->getComando(q.ticket).dados.toInt(), 2);
    }

    // Request 349: the table and its holidays as "Uss" rows with ISO dates; a delete sends an
    // empty name and an empty array. The list requests carry one empty element.
    void pedidosDeFeriadosERelatorios()
    {
        agendaSim s;
        tcpClient* p = s.c.cliente.principal;
        // One holiday already stored, with id 12, and one new, with id 0. Both ids must reach the
        // array as they are.
        QList<stFeriado> lista{{12, QStringLiteral("Natal"), QDate(2024, 12, 25)},
                               {0, QStringLiteral("Tiradentes"), QDate(2025, 4, 21)}};
        p->insereAtualizaGrupoFeriado(nullptr, 1, 0, QStringLiteral("São Paulo"), &lista);
        simQuadro q = s.ultimo(349);
        QCOMPARE(q.elementos.size(), 4);
        QCOMPARE(valor(q, 0), 1ull);
        // Text goes out in Latin-1, so "ã" is the single byte e3 and not the two bytes of UTF-8.
        QCOMPARE(q.elementos.at(2), QByteArray("S\xe3o Paulo"));
        QCOMPARE(feriadosEnviados(q), (QList<QStringList>{{"12", "Natal", "2024-12-25"}, {"0", "Tiradentes", "2025-04-21"}}));
        // ultimo() is satisfied by any earlier request of the same code. Without clearing, the
        // wait below would end at once on the insert and could read that instead of the delete.
        s.c.sim.limparRecebidos();
        // A delete passes no list at all; the null pointer has to give the same bytes as an empty
        // array, not a missing element.
        p->insereAtualizaGrupoFeriado(nullptr, 3, 7, QString(), nullptr);
        q = s.ultimo(349);
        QCOMPARE(valor(q, 0), 3ull);
        QCOMPARE(valor(q, 1), 7ull);
        QCOMPARE(q.elementos.at(2), QByteArray());
        QCOMPARE(q.elementos.at(3).toHex(), QByteArray("010002000000"));
        QCOMPARE(s.conf()->getComando(q.ticket).dados.toInt(), 3);

        p->logDtDownload(nullptr, 103);
        q = s.ultimo(451);
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(103)}));
        // Each pair holds a request code and the call that should send it. The expected list has
        // one empty element, so a request with no elements at all would fail.
        for (auto pedir : std::initializer_list<std::pair<uint16_t, std::function<void()>>>{
                 {347, [p] { p->getGruposFeriados(nullptr); }}, {348, [p] { p->getFeriados(nullptr); }},
                 {350, [p] { p->getRelatoriosTDgerados(nullptr); }}, {367, [p] { p->getRotinasAgendadas(nullptr); }}}) {
            pedir.second();
            QCOMPARE(s.ultimo(pedir.first).elementos, (QList<QByteArray>{QByteArray()}));
        }
    }

    // Answer 367 is read by tag: switches the answer places out of order land where they
    // belong, consolidated switches 21 and 22 are never set; answer 350 turns its date texts
    // into dates and keeps any status letter.
    void respostasLidasPorTag()
    {
        agendaSim s;
        simAgendamentos::rotina r;
        r.id = 5, r.nome = QStringLiteral("Teste"), r.grupo = 101, r.valorAna = 77, r.cliente = 3;
        // The arrays count from zero while the column numbers count from one, so index 11 is A12.
        // These three switches are read back below through coluna(), which takes the one-based
        // number.
        r.csvAna = 1, r.colunasAna[11] = 1, r.colunasAna[38] = 1, r.colunasAna[29] = 1;  // A12, A39, A30
        r.colunasCons.fill(1);
        r.jornada = {31680, -1, 0, 0, 0, 0, 0};
        // The script replaces the simulator's usual answer to 367 with one holding just this
        // routine. It runs when the request arrives and captures by reference, so `r` must outlive
        // the exchange.
        s.c.sim.roteiroResponder(367, [&](const simQuadro&) { return s.agenda().respostaRotinas({r}); });
        QList<stRotinaAgendada> recebidas;
        QObject::connect(s.c.cliente.cmds, &comandos::getRotinasAgendadasOK, &s.dono,
                         [&](uint16_t, QList<stRotinaAgendada>* l) { recebidas = *l; });
        s.c.cliente.principal->getRotinasAgendadas(nullptr);
        QTRY_COMPARE(recebidas.size(), 1);
        const stRotinaAgendada& a = recebidas.first();
        QCOMPARE(a.nome, QStringLiteral("Teste"));
        QCOMPARE(a.valorAna, 77);
        QCOMPARE(a.idCliente, 3u);
        QCOMPARE(a.jornadaDiaria[1], -1);
        QCOMPARE(int(a.csvAna), 1);
        QCOMPARE(int(a.pdfAna), 0);
        QCOMPARE(int(a.coluna(12)), 1);
        // A neighbour of column 12 that was not set; it would show a shift by one that checking
        // the set columns alone could miss.
        QCOMPARE(int(a.coluna(13)), 0);
        QCOMPARE(int(a.coluna(39)), 1);
        QCOMPARE(int(a.coluna(30)), 1);
        QCOMPARE(int(a.colunasCons[9]), 1);   // C10, tag 107
        QCOMPARE(int(a.colunasCons[20]), 0);  // C21 and C22 are not carried
        QCOMPARE(int(a.colunasCons[21]), 0);

        // Status 'S' with no address, for a period ending on 29 February 2024, a leap day, so the
        // date conversion is checked on a less usual date too.
        simAgendamentos::relatorio g{9, 0, 1, QStringLiteral("Sem dados"), QString(), 'S', QDate(2024, 2, 1),
                                     QDate(2024, 2, 29), QDate(2024, 3, 1)};
        s.c.sim.roteiroResponder(350, [&](const simQuadro&) { return s.agenda().respostaRelatorios({g}); });
        QList<stRelatoriosGerados> relatorios;
        QObject::connect(s.c.cliente.cmds, &comandos::getRelatoriosTDgeradosOK, &s.dono,
                         [&](uint16_t, QList<stRelatoriosGerados>* l) { relatorios = *l; });
        s.c.cliente.principal->getRelatoriosTDgerados(nullptr);
        QTRY_COMPARE(relatorios.size(), 1);
        QCOMPARE(relatorios.first().status, 'S');
        QCOMPARE(relatorios.first().dtInicial, QDate(2024, 2, 1));
        QCOMPARE(relatorios.first().dtFinal, QDate(2024, 2, 29));
        QCOMPARE(relatorios.first().dtProcessamento, QDate(2024, 3, 1));
    }

    // The holiday answers fill their tables; a holiday's date reads back as a date.
    void feriadosNoArmazem()
    {
        agendaSim s;
        // The spy is created before the requests so that an early answer can't be missed. Only the
        // second answer is awaited, and the groups, asked for first, are read after it.
        QSignalSpy feriados(s.c.cliente.cmds, &comandos::getFeriadosOk);
        s.c.cliente.principal->getGruposFeriados(nullptr);
        s.c.cliente.principal->getFeriados(nullptr);
        QVERIFY(feriados.wait(kEspera));
        const QMap<int, QString> grupos = s.conf()->getGruposFeriado();
        // QMap lists its values by key, so this is the order of the ids, 1 to 3. The window test
        // expects the same three names sorted by description.
        QCOMPARE(grupos.values(), (QStringList{"Nacionais", "São Paulo", "Campinas"}));
        const QList<stFeriado> nacionais = s.conf()->getFeriadosByGrupo(1);
        QCOMPARE(nacionais.size(), 5);
        QCOMPARE(nacionais.first().data, QDate(2024, 12, 25));
    }

    // The list follows the holidays answer only, ordered by description; an edit keeps the
    // loaded ids and sends new holidays with id 0; the acceptance says so and asks again.
    void tabelasDeFeriados()
    {
        agendaSim s;
        frmCadGrupoFeriado j(nullptr, s.conf());
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twGrupos");
        // Holds back the holidays answer while the tables' answer comes in. The store then has
        // three groups, yet the list must stay empty, which shows that the groups alone don't fill
        // it.
        s.c.sim.roteiroSilenciar(348);
        j.show();
        QVERIFY(s.esperar(348, 1));
        QTRY_COMPARE(s.conf()->getGruposFeriado().size(), 3);
        // Waits until the exchange has settled, so the zero rows checked next mean that nothing
        // filled the list, not that the test looked too early.
        QVERIFY(esperarOcioso(s.c.sim, s.c.cliente.raiz.get()));
        QCOMPARE(t->rowCount(), 0);
        s.c.sim.roteiroLimpar(348);
        j.close();  // while it waits, opening it again only brings it forward
        j.show();
        QTRY_COMPARE(t->rowCount(), 3);
        QCOMPARE(coluna(t, 0), (QStringList{"Campinas", "Nacionais", "São Paulo"}));
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Tabela de Feriados"));

        // Row 1 after sorting is "Nacionais", whose id is 1; the request below must carry that id
        // and not the row number of another order.
        t->setCurrentCell(1, 0);
        s.c.sim.limparRecebidos();
        // Created after the first load, so its count covers just the reload that follows the save.
        QSignalSpy recargas(s.c.cliente.cmds, &comandos::getFeriadosOk);
        noDialogo<frmCadFeriados>([](frmCadFeriados* e) {
            QCOMPARE(e->windowTitle(), QStringLiteral("Tabela de Feriados - Nacionais"));
            QTableWidget* f = filho<QTableWidget>(e, "twFeriados");
            // By date, not by the date text.
            QCOMPARE(coluna(f, 0), (QStringList{"25/12/2024", "01/01/2025", "21/04/2025", "01/05/2025", "07/09/2025"}));
            // Drops 07/09/2025, the last row. The ids sent below then go 11, 12, 13, 15, which
            // shows that the rows left keep their own ids instead of being renumbered.
            f->removeRow(4);
            filho<QPushButton>(e, "btnAdicionar")->click();
            // Typed day first, so it is 1 February and goes out as 2026-02-01.
            f->item(4, 0)->setText(QStringLiteral("1/2/2026"));
            f->item(4, 1)->setText(QStringLiteral("Carnaval"));
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        // Blocks until the lambda above has pressed save in the dialog, so the request can be
        // awaited straight after.
        filho<QPushButton>(&j, "btnEditar")->click();
        QVERIFY(s.esperar(349, 1));
        const simQuadro q = s.pedidos(349).first();
        QCOMPARE(valor(q, 0), 2ull);
        QCOMPARE(valor(q, 1), 1ull);
        QCOMPARE(feriadosEnviados(q), (QList<QStringList>{{"11", "Natal", "2024-12-25"},
                                                           {"12", "Confraternização Universal", "2025-01-01"},
                                                           {"13", "Tiradentes", "2025-04-21"},
                                                           {"15", "Dia do Trabalho", "2025-05-01"},
                                                           {"0", "Carnaval", "2026-02-01"}}));
        QTRY_COMPARE(s.c.caixas->caixas.size(), 1);
        QCOMPARE(s.c.caixas->caixas.first().texto, QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
        QCOMPARE(s.c.caixas->caixas.first().titulo, j.windowTitle());  // named by its window
        QVERIFY(s.esperar(348, 1));
        QCOMPARE(s.pedidos(347).size(), 1);
        QTRY_COMPARE(recargas.size(), 1);
        // Still five: one of the five holidays was removed and one added, and the reload brought
        // the table back from the simulator.
        QCOMPARE(s.conf()->getFeriadosByGrupo(1).size(), 5);

        // Delete: only "&Sim" goes on.
        t->setCurrentCell(0, 0);
        // Queues the answer for the next question box. With No, the silence check shows that
        // nothing was sent.
        s.c.caixas->respostas = {QMessageBox::No};
        filho<QPushButton>(&j, "btnExcluir")->click();
        QVERIFY(s.c.silencio());
        s.c.caixas->respostas = {QMessageBox::Yes};
        filho<QPushButton>(&j, "btnExcluir")->click();
        QVERIFY(s.esperar(349, 2));
        const simQuadro d = s.pedidos(349).last();
        QCOMPARE(valor(d, 0), 3ull);
        // Row 0 is "Campinas", first by description but third by id, so this 3 is the table's id.
        // The 3 in the element before it is the delete action.
        QCOMPARE(valor(d, 1), 3ull);
        QCOMPARE(d.elementos.at(3).toHex(), QByteArray("010002000000"));
        QTRY_COMPARE(t->rowCount(), 2);
        QTRY_COMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Tabela de Feriados \"Excluí%1da\" com Sucesso!").arg(SH));

        // A refused change: nothing of this window's own, no new reads.
        s.c.sim.roteiroRecusar(349, QStringLiteral("Tabela em uso"));
        // Counted before the refused delete, so that the boxes of the earlier steps don't matter.
        const int caixas = s.c.caixas->caixas.size();
        s.c.caixas->respostas = {QMessageBox::Yes};
        t->setCurrentCell(0, 0);
        filho<QPushButton>(&j, "btnExcluir")->click();
        QVERIFY(s.esperar(349, 3));
        QVERIFY(esperarOcioso(s.c.sim, s.c.cliente.raiz.get()));
        QCOMPARE(s.c.caixas->caixas.size(), caixas + 1);  // the question only
        // One read after the edit and one after the accepted delete, counted since the last
        // clearing. The refused delete adds none.
        QCOMPARE(s.pedidos(348).size(), 2);
    }

    void celulasDoFeriado_data()
    {
        // What is typed in the date cell and what the cell must show afterwards. An empty result
        // means the text was not accepted as a date and the cell was cleared. The ISO form is
        // refused here although it is the one used on the wire.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("one-digit day and month") << "1/2/2024" << "01/02/2024";
        QTest::newRow("31 February") << "31/02/2024" << "";
        QTest::newRow("ISO") << "2024-02-01" << "";
        QTest::newRow("two-digit year") << "1/2/24" << "";
        QTest::newRow("empty") << "" << "";
    }
    void celulasDoFeriado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        agendaSim s;
        frmCadFeriados e(nullptr, s.conf(), 0, QString());
        QCOMPARE(e.windowTitle(), QStringLiteral("Tabela de Feriados - Nova Tabela de Feriados"));
        filho<QPushButton>(&e, "btnAdicionar")->click();
        QTableWidget* f = filho<QTableWidget>(&e, "twFeriados");
        // The item's change signal runs the window's rule during setText, so the corrected text
        // can be read on the next line without waiting.
        f->item(0, 0)->setText(digitado);
        QCOMPARE(f->item(0, 0)->text(), fica);
    }

    // A description over 50 characters is reported and cut; at save the description is checked
    // before the date, and the first failing row ends the save.
    void salvarTabela()
    {
        agendaSim s;
        // Id 0 and an empty name open the editor for a new table. The dialog is never run with
        // exec(): its result starts as Rejected and changes only when a save succeeds.
        frmCadFeriados e(nullptr, s.conf(), 0, QString());
        QTableWidget* f = filho<QTableWidget>(&e, "twFeriados");
        QPushButton* salvar = filho<QPushButton>(&e, "btnSalvar");
        filho<QPushButton>(&e, "btnAdicionar")->click();
        // Sixty characters against a limit of 50: the cell must keep the first 50 and one box must
        // appear, even though the cell is changed again while being cut.
        f->item(0, 1)->setText(QString(60, QLatin1Char('x')));
        QCOMPARE(f->item(0, 1)->text(), QString(50, QLatin1Char('x')));
        QCOMPARE(textos(s.c.caixas->caixas),
                 QStringList{QStringLiteral("Coluna Feriado Inválida|A Coluna Feriado não pode conter mais que 50 "
                                            "caracteres.\r\nOs caracteres excedentes serão excluí%1dos.").arg(SH)});
        s.c.caixas->caixas.clear();
        salvar->click();
        filho<QLineEdit>(&e, "leNomeGrupo")->setText(QStringLiteral("  "));  // spaces name nothing
        salvar->click();
        filho<QLineEdit>(&e, "leNomeGrupo")->setText(QStringLiteral("Nacionais"));
        salvar->click();
        // The second row is wholly empty, yet the next save still reports only row 1 for its
        // missing date. That gives the two equal date boxes expected below, one per click.
        filho<QPushButton>(&e, "btnAdicionar")->click();
        salvar->click();
        QCOMPARE(textos(s.c.caixas->caixas),
                 (QStringList{"Nome Inválido|O Nome da Tabela de Feriados deve ser preenchido.",
                              "Nome Inválido|O Nome da Tabela de Feriados deve ser preenchido.",
                              "Data Inválida|A data do feriado 1 - " + QString(50, QLatin1Char('x'))
                                  + " é inválida, corrija a mesma antes de continuar.",
                              "Data Inválida|A data do feriado 1 - " + QString(50, QLatin1Char('x'))
                                  + " é inválida, corrija a mesma antes de continuar."}));
        f->item(0, 0)->setText(QStringLiteral("01/05/2025"));
        // Now both rows have dates and only the second lacks a description, so the next save
        // passes row 1 and stops at row 2.
        f->item(1, 0)->setText(QStringLiteral("02/05/2025"));
        s.c.caixas->caixas.clear();
        salvar->click();
        QCOMPARE(textos(s.c.caixas->caixas), QStringList{"Descrição Inválida|Todos os Feriados devem ter uma descrição."});
        QCOMPARE(e.result(), int(QDialog::Rejected));
        f->item(1, 1)->setText(QStringLiteral("Dia seguinte"));
        salvar->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(e.nome, QStringLiteral("Nacionais"));
        QCOMPARE(e.feriados.size(), 2);
    }

    // Newest processing first, links only for generated reports with their names shown as
    // written; following a link sends one download log and hands the address to the desktop;
    // moving across the table sends nothing.
    void relatoriosGerados()
    {
        agendaSim s;
        frmRelatoriosTDgerados j(nullptr, s.conf());
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRelatorios");
        j.show();
        QTRY_COMPARE(t->rowCount(), 8);
        QCOMPARE(s.codigos(), (QList<int>{207, 350}));
        // The order is by date and not by text: as text, 28/01/2024 would come above 05/02/2024.
        QCOMPARE(coluna(t, 1), (QStringList{"05/02/2024", "28/01/2024", "05/01/2024", "02/01/2024", "28/12/2023",
                                            "20/12/2023", "20/12/2023", "05/12/2023"}));
        QVERIFY(t->isColumnHidden(0));
        QVERIFY(t->isColumnHidden(3));
        QCOMPARE(coluna(t, 2), (QStringList{"Agendado", "Gerado", "Gerado", "", "Erro", "Gerado", "Sem dados no período",
                                            "Gerado"}));
        const QString leves = t->item(5, 4)->text();
        QVERIFY(leves.endsWith(QLatin1String(" - LEVES")));
        QCOMPARE(t->item(0, 4)->text(), QStringLiteral("Todos os Motoristas"));
        QVERIFY(t->item(3, 4)->text().endsWith(QStringLiteral(" - ANTIGO - Grupo Excluído")));
        QCOMPARE(t->item(2, 5)->text(), QStringLiteral("01/12/2023 até 31/12/2023"));
        // Equal dates and groups: by period text.
        QCOMPARE(t->item(6, 6)->text(), QStringLiteral("Leves 2ª quinzena"));
        QVERIFY(!t->cellWidget(6, 6));
        auto* link = qobject_cast<QLabel*>(t->cellWidget(5, 6));
        QVERIFY(link);
        // The label holds HTML. Passing it through a document gives what the user sees; if the
        // name were not escaped, "<1ª quinzena>" would be taken for a tag and vanish from the
        // text.
        QTextDocument doc;
        doc.setHtml(link->text());
        QCOMPARE(doc.toPlainText(), QStringLiteral("Leves <1ª quinzena> & ajustes"));
        // With this on, QLabel would open the address by itself and linkActivated would not be
        // emitted, so the download log would not be sent.
        QVERIFY(!link->openExternalLinks());

        s.c.sim.limparRecebidos();
        t->setCurrentCell(0, 6);
        t->setCurrentCell(2, 6);
        t->setCurrentCell(5, 6);
        QVERIFY(s.c.silencio());
        // The argument is a dummy text: the address opened must come from the report in that row
        // and not from the string the signal carries.
        emit link->linkActivated(QStringLiteral("ignored"));
        QVERIFY(s.esperar(451, 1));
        QCOMPARE(valor(s.pedidos(451).first(), 0), 103ull);
        QCOMPARE(s.desktop->abertos, (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:%1/relatorios/103.pdf").arg(s.c.sim.porta()))}));
        // Return on the current cell, still row 5, follows the same link from the keyboard and
        // must send its own download log.
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(s.esperar(451, 2));
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(451).size(), 2);
        QVERIFY(s.c.caixas->caixas.isEmpty());

        // No browser: the address is named; an address that is not on the web is not opened.
        s.desktop->abreUrls = false;
        emit link->linkActivated(QString());
        QCOMPARE(textos(s.c.caixas->caixas),
                 QStringList{"Relatórios Gerados|Não foi possível abrir o endereço: <div style=\"white-space:nowrap\">"
                             + QStringLiteral("http://127.0.0.1:%1/relatorios/103.pdf").arg(s.c.sim.porta())
                             + "</div>"});
        // A generated report whose address is a local file. The window must show its box, open
        // nothing and send no download log.
        simAgendamentos::relatorio local{55, 0, 1, QStringLiteral("Local"), QStringLiteral("file:///etc/passwd"), 'G',
                                         QDate(2024, 1, 1), QDate(2024, 1, 31), QDate(2024, 2, 5)};
        s.c.sim.roteiroResponder(350, [&](const simQuadro&) { return s.agenda().respostaRelatorios({local}); });
        // Showing the window again asks for the list again; the drop from eight rows to one tells
        // that the scripted answer is in.
        j.show();
        QTRY_COMPARE(t->rowCount(), 1);
        s.c.caixas->caixas.clear();
        s.c.sim.limparRecebidos();
        emit qobject_cast<QLabel*>(t->cellWidget(0, 6))->linkActivated(QString());
        QCOMPARE(textos(s.c.caixas->caixas), QStringList{"Relatórios Gerados|Endereço de download inválido."});
        QVERIFY(s.c.silencio());
    }

    // A new routine's week and the cell rule, which rewrites a typed cell and the total at once.
    void jornadaSemanal_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("total");
        // Totals follow from the week checked in the test, 44:00 with 08:48 on each of five days.
        // Without the first day 35:12 is left, so 8 gives 43:12 and 8:5 gives 43:17. Refused text
        // and DSR both add nothing.
        QTest::newRow("hour only") << "8" << "08:00" << "43:12";
        QTest::newRow("one-digit minute") << "8:5" << "08:05" << "43:17";
        QTest::newRow("past 23") << "25" << "00:00" << "35:12";
        QTest::newRow("letters") << "abc" << "00:00" << "35:12";
        // The new week already has a DSR in its seventh column, so this makes two. The cell rule
        // allows it; the save is what objects, as verificacoesAoSalvar checks.
        QTest::newRow("dsr in small letters") << "dsr" << "DSR" << "35:12";
        QTest::newRow("emptied") << "" << "DSR" << "35:12";
    }
    void jornadaSemanal()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, total);
        agendaSim s;
        stRotinaAgendada r = stRotinaAgendada::nova(QStringLiteral("s"));
        QList<stRotinaAgendada> lista;
        frmEditarRotinaTD e(nullptr, s.conf(), &r, &lista);
        QTableWidget* t = filho<QTableWidget>(&e, "twJornadaDiaria");
        QCOMPARE(coluna(t, 0).size(), 1);
        QStringList semana;
        // Seven days and then the total in the eighth column: 5 x 08:48 is 44:00, with DSR and
        // 00:00 counting as nothing.
        for (int c = 0; c < 8; ++c)
            semana << t->item(0, c)->text();
        QCOMPARE(semana, (QStringList{"08:48", "08:48", "08:48", "08:48", "08:48", "00:00", "DSR", "44:00"}));
        QCOMPARE(e.windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Novo Agendamento"));
        t->item(0, 0)->setText(digitado);
        QCOMPARE(t->item(0, 0)->text(), fica);
        QCOMPARE(t->item(0, 7)->text(), total);
    }

    void previas_data()
    {
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("proc");
        QTest::addColumn<int>("ini");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QStringList>("previa");
        // On 15 January day 5 has passed, so processing falls in February and the period is the
        // month before it, January.
        QTest::newRow("whole month") << QDate(2026, 1, 15) << 5 << 1 << 31 << QStringList{"05/02/2026", "01/01/2026", "31/01/2026"};
        // The first day, 26, is after the last day, 25, so the period starts one month earlier,
        // here in the previous year.
        QTest::newRow("across the year") << QDate(2026, 1, 15) << 5 << 26 << 25 << QStringList{"05/02/2026", "26/12/2025", "25/01/2026"};
        // On 10 February day 30 is still ahead, but February 2026 has 28 days, so processing shows
        // as 1 March. The period still ends in January, the month before February. The -1 stands
        // for no day chosen and leaves the start blank.
        QTest::newRow("day past February") << QDate(2026, 2, 10) << 30 << -1 << 31 << QStringList{"01/03/2026", "", "31/01/2026"};
        // Without an end day the start stays blank too, although its day was given.
        QTest::newRow("no end day") << QDate(2026, 1, 15) << 5 << 1 << -1 << QStringList{"05/02/2026", "", ""};
    }
    void previas()
    {
        QFETCH(QDate, hoje);
        QFETCH(int, proc);
        QFETCH(int, ini);
        QFETCH(int, fim);
        QFETCH(QStringList, previa);
        // A static function that takes today as an argument, so these cases need neither a window
        // nor a change of clock.
        const frmEditarRotinaTD::previa p = frmEditarRotinaTD::calcularPrevia(hoje, proc, ini, fim);
        QCOMPARE((QStringList{p.processamento, p.inicio, p.fim}), previa);
    }

    // The combos drive the previews with today's date; choosing the blank day changes nothing.
    void previasNoFormulario()
    {
        agendaSim s;
        // Today's date comes from a replaceable static function shared by all editors. The old one
        // is kept and put back below, so that later tests see the real date again.
        const auto hojeDoPrograma = frmEditarRotinaTD::hoje;
        frmEditarRotinaTD::hoje = [] { return QDate(2026, 1, 15); };
        stRotinaAgendada r = stRotinaAgendada::nova(QStringLiteral("s"));
        QList<stRotinaAgendada> lista;
        frmEditarRotinaTD e(nullptr, s.conf(), &r, &lista);
        // Index 0 is the blank entry, so here the index equals the day: 5 is day 5 and 31 is day
        // 31.
        filho<QComboBox>(&e, "cbDiaProc")->setCurrentIndex(5);
        filho<QComboBox>(&e, "cbDiaFim")->setCurrentIndex(31);
        filho<QComboBox>(&e, "cbDiaIni")->setCurrentIndex(1);
        const auto previas = [&] {
            return QStringList{filho<QLabel>(&e, "lbDataProc")->text(), filho<QLabel>(&e, "lbDataIni")->text(),
                               filho<QLabel>(&e, "lbDataFim")->text()};
        };
        QCOMPARE(previas(), (QStringList{"05/02/2026", "01/01/2026", "31/01/2026"}));
        filho<QComboBox>(&e, "cbDiaProc")->setCurrentIndex(0);
        QCOMPARE(previas(), (QStringList{"05/02/2026", "01/01/2026", "31/01/2026"}));
        frmEditarRotinaTD::hoje = hojeDoPrograma;

        // The per-driver file needs a per-event format: ticked without one, it is unticked and
        // disabled at once.
        QCheckBox* porMotorista = filho<QCheckBox>(&e, "cbEventoPorMotorista");
        porMotorista->setChecked(true);
        QVERIFY(!porMotorista->isChecked());
        QVERIFY(!porMotorista->isEnabled());
        filho<QCheckBox>(&e, "cbEventoCSV")->setChecked(true);
        QVERIFY(porMotorista->isEnabled());
        porMotorista->setChecked(true);
        // Removing the last per-event format must undo a tick that was valid until then, not just
        // block new ones.
        filho<QCheckBox>(&e, "cbEventoCSV")->setChecked(false);
        QVERIFY(!porMotorista->isChecked());
        QVERIFY(!porMotorista->isEnabled());
    }

    // The save checks in order, each stopping the save with its box.
    void verificacoesAoSalvar_data()
    {
        QTest::addColumn<std::function<void(frmEditarRotinaTD*)>>("estragar");
        QTest::addColumn<QString>("caixa");
        using f = std::function<void(frmEditarRotinaTD*)>;
        // The lambda is wrapped in `f` so that the stored type is exactly the column's
        // std::function; a bare lambda has a type of its own and would not match. Each lambda
        // spoils one field of a routine that is otherwise valid.
        QTest::newRow("no name") << f([](frmEditarRotinaTD* e) { filho<QLineEdit>(e, "leNome")->clear(); })
                                 << "Nome Agendamento|O Nome do Agendamento deve ser preenchido.";
        QTest::newRow("accented name") << f([](frmEditarRotinaTD* e) { filho<QLineEdit>(e, "leNome")->setText(QStringLiteral("Março")); })
                                       << "Nome Agendamento|O Nome do Agendamento deve conter apenas letras, números, espaço ou _.";
        QTest::newRow("no report") << f([](frmEditarRotinaTD* e) { filho<QCheckBox>(e, "cbAnaPDF")->setChecked(false); })
                                   << "Relatório|Selecione ao menos um tipo de Relatório.";
        QTest::newRow("no first day") << f([](frmEditarRotinaTD* e) { filho<QComboBox>(e, "cbDiaIni")->setCurrentIndex(0); })
                                      << "Dia Inicial do Período|Selecione o Dia Inicial do Perí" + SH + "odo.";
        QTest::newRow("no last day") << f([](frmEditarRotinaTD* e) { filho<QComboBox>(e, "cbDiaFim")->setCurrentIndex(0); })
                                     << "Dia Final do Perí" + SH + "odo|Selecione o Dia Final do Perí" + SH + "odo.";
        // Column 2 becomes DSR next to the one already in the seventh column, which gives the two
        // the save refuses.
        QTest::newRow("two DSR") << f([](frmEditarRotinaTD* e) { filho<QTableWidget>(e, "twJornadaDiaria")->item(0, 2)->setText("dsr"); })
                                 << "Jornada de Trabalho Semanal|A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.";
        // The content also equals the stored routine's, so both duplicate checks would apply. Just
        // the name box is expected, which fixes the name check as the earlier one.
        QTest::newRow("name repeated in other letters") << f([](frmEditarRotinaTD* e) { filho<QLineEdit>(e, "leNome")->setText(QStringLiteral("FECHAMENTO")); })
                                                   << "Nome do Agendamento duplicado|O Nome do Agendamento já existe!";
        QTest::newRow("shared report") << f([](frmEditarRotinaTD*) {})
                                       << "Relatório duplicado|Os parametros cadastrados para o agendamento Novo são iguais ao existente no "
                                          "agendamento fechamento para o relatório Analítico PDF.\nFavor alterar os parametros do agendamento "
                                          "Novo para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a "
                                          "geração dos dados no agendamento fechamento.";
    }
    void verificacoesAoSalvar()
    {
        QFETCH(std::function<void(frmEditarRotinaTD*)>, estragar);
        QFETCH(QString, caixa);
        agendaSim s;
        // The stored routine has the same content as the edited one but another id and name. The
        // last data row changes nothing, so it passes the earlier checks and ends at the duplicate
        // report.
        QList<stRotinaAgendada> lista{rotinaValida(1, QStringLiteral("fechamento"))};
        stRotinaAgendada r = rotinaValida(2, QStringLiteral("Novo"));
        frmEditarRotinaTD e(nullptr, s.conf(), &r, &lista);
        estragar(&e);
        filho<QPushButton>(&e, "btnSave")->click();
        QCOMPARE(textos(s.c.caixas->caixas), QStringList{caixa});
        // Rejected is also the starting value of a dialog that was not run, so this shows that the
        // save did not accept it.
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }

    // Saving an unchanged stored routine does not find itself; a routine that differs in its
    // drivers, or shares no report, is no duplicate; the record holds the form.
    void salvarRotina()
    {
        agendaSim s;
        stRotinaAgendada outra = rotinaValida(1, QStringLiteral("Outra"));
        // Has a consolidated report where the edited routine has an analytic one, so with all else
        // equal they share no report and are no duplicates.
        outra.anaPDF = 0, outra.conCSV = 1;
        QList<stRotinaAgendada> lista{rotinaValida(2, QStringLiteral("Propria")), outra};
        // A value that must survive the editor: it is set on the stored routine, copied into `r`
        // and expected unchanged after the save.
        lista[0].valorAna = 9;
        stRotinaAgendada r = lista.at(0);
        {
            frmEditarRotinaTD e(nullptr, s.conf(), &r, &lista);
            QCOMPARE(e.windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Propria"));
            filho<QPushButton>(&e, "rb_marcar_todos")->click();
            // Marks everything first and then clears column 8 alone, so the zeros read back for 8
            // and 35 come from this one box, while 37 keeps its mark.
            filho<QCheckBox>(&e, "cb_espera_total_ana")->setChecked(false);
            filho<QPushButton>(&e, "btnSave")->click();
            QVERIFY(s.c.caixas->caixas.isEmpty());
            QCOMPARE(e.result(), int(QDialog::Accepted));
        }
        QCOMPARE(r.valorAna, 9);
        QCOMPARE(int(r.csvAna), 1);
        QCOMPARE(int(r.coluna(8)), 0);
        QCOMPARE(int(r.coluna(35)), 0);   // follows 8
        QCOMPARE(int(r.coluna(37)), 1);   // follows 10
        QCOMPARE(int(r.coluna(14)), 0);
        QCOMPARE(int(r.coluna(40)), 1);
        // The table's texts turned back into seconds: 08:48 is 31680, 00:00 is 0 and DSR is -1.
        QCOMPARE(r.jornadaDiaria, (std::array<int32_t, 7>{31680, 31680, 31680, 31680, 31680, 0, -1}));
        QCOMPARE(int(r.colunasCons[0]), 1);
        QCOMPARE(int(r.colunasCons[20]), 0);
    }

    // The list against the simulator: the three reads in order, rows by group then name, and a
    // delete answered with its box and a new read.
    void listaDeRotinas()
    {
        agendaSim s;
        frmRotinasAgendadas j(nullptr, s.conf());
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRotinas");
        j.show();
        QTRY_COMPARE(t->rowCount(), 4);
        // An exact list, so a read sent twice or in another order fails here too.
        QCOMPARE(s.codigos(), (QList<int>{207, 347, 367}));
        QVERIFY(t->isColumnHidden(0));
        QCOMPARE(t->horizontalHeaderItem(2)->text(), "Perí" + SH + "odo");
        const QStringList grupos = coluna(t, 1);
        // An empty group name sorts first, which puts this routine above the others; the names are
        // therefore compared from the second row on.
        QCOMPARE(grupos.first(), QString());  // the deleted group's routine
        QCOMPARE(grupos.at(1), QStringLiteral("Todos os Motoristas"));
        QCOMPARE(coluna(t, 3).mid(1), (QStringList{"Fechamento mensal", "Leves quinzena", "Pesados ciclo 26"}));
        QCOMPARE(t->item(3, 2)->text(), QStringLiteral("De 26 até 25"));

        // Groups B, A, A named z, y and x list as A/x, A/y, B/z.
        const QString b = grupos.at(3), a = grupos.at(2);
        QVERIFY(a < b);
        QList<simAgendamentos::rotina> tres;
        // Copies routines the simulator already holds, for their valid groups, and changes the
        // names. They are sent in the order z, y, x, the reverse of what the list must show.
        for (auto par : {qMakePair(2, QStringLiteral("z")), qMakePair(1, QStringLiteral("y")), qMakePair(1, QStringLiteral("x"))}) {
            simAgendamentos::rotina r = s.agenda().contaSessao().rotinas.at(par.first);
            r.nome = par.second;
            tres << r;
        }
        // The copies need ids of their own, as two of them come from the same stored routine.
        tres[0].id = 10, tres[1].id = 11, tres[2].id = 12;
        s.c.sim.roteiroResponder(367, [&](const simQuadro&) { return s.agenda().respostaRotinas(tres); });
        j.show();
        QTRY_COMPARE(t->rowCount(), 3);
        QCOMPARE(coluna(t, 1), (QStringList{a, a, b}));
        QCOMPARE(coluna(t, 3), (QStringList{"x", "y", "z"}));
        // Goes back to the simulator's own routines, so that the delete below works on its stored
        // data and the new read shows one fewer.
        s.c.sim.roteiroLimpar(367);

        // Delete the routine of the current row: the whole record goes with action 3.
        j.show();
        QTRY_COMPARE(t->rowCount(), 4);
        s.c.sim.limparRecebidos();
        // Row 3 is "Pesados ciclo 26", whose id happens to be 3 as well, so the first two elements
        // below are both 3: the action and then the id.
        t->setCurrentCell(3, 0);
        s.c.caixas->respostas = {QMessageBox::Yes};
        filho<QPushButton>(&j, "btnExcluir")->click();
        QVERIFY(s.esperar(366, 1));
        const simQuadro d = s.pedidos(366).first();
        QCOMPARE(valor(d, 0), 3ull);
        QCOMPARE(valor(d, 1), 3ull);
        QCOMPARE(simCampo::texto(d, 2), QStringLiteral("Pesados ciclo 26"));
        QVERIFY(s.esperar(367, 1));
        QTRY_COMPARE(t->rowCount(), 3);
        QTRY_COMPARE(textos(s.c.caixas->caixas),
                 (QStringList{"Remover|Deseja excluir o Agendamento: Pesados ciclo 26?",
                              "Lista de Agendamento Mensal|Agendamento Excluí" + SH + "do com Sucesso!"}));
    }

    // Adding and editing through the editor: a new routine takes the session's layout letter;
    // an edit sends back the value it received.
    void adicionarEEditarRotina()
    {
        agendaSim s;
        frmRotinasAgendadas j(nullptr, s.conf());
        s.ligar(&j);
        QTableWidget* t = filho<QTableWidget>(&j, "twRotinas");
        j.show();
        QTRY_COMPARE(t->rowCount(), 4);
        s.c.sim.limparRecebidos();
        noDialogo<frmEditarRotinaTD>([](frmEditarRotinaTD* e) {
            filho<QLineEdit>(e, "leNome")->setText(QStringLiteral("Nova rotina"));
            filho<QCheckBox>(e, "cbDetalhadoCSV")->setChecked(true);
            filho<QComboBox>(e, "cbDiaProc")->setCurrentIndex(3);
            filho<QComboBox>(e, "cbDiaIni")->setCurrentIndex(1);
            filho<QComboBox>(e, "cbDiaFim")->setCurrentIndex(31);
            // Index 2 is the table with id 2, which the request must carry in tag 4.
            filho<QComboBox>(e, "cbFeriados")->setCurrentIndex(2);
            filho<QPushButton>(e, "btnSave")->click();
        });
        filho<QPushButton>(&j, "btnAdicionar")->click();
        QVERIFY(s.esperar(366, 1));
        simQuadro q = s.pedidos(366).first();
        QCOMPARE(valor(q, 0), 1ull);
        // A new routine goes out with id 0.
        QCOMPARE(valor(q, 1), 0ull);
        QCOMPARE(valor(q, 4), 2ull);
        QCOMPARE(valor(q, 22), 1ull);
        QCOMPARE(valor(q, 73), uint64_t('s'));
        // Tag 18 is the last of the seven days, which a new routine has as DSR: -1 read as an
        // unsigned number.
        QCOMPARE(valor(q, 18), 0xFFFFFFFFull);
        QTRY_COMPARE(t->rowCount(), 5);
        QTRY_COMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Agendamento Adicionado com Sucesso!"));

        // The row is looked up by name because the routine just added may have moved the others in
        // the sorted list.
        const int linha = coluna(t, 3).indexOf(QStringLiteral("Fechamento mensal"));
        t->setCurrentCell(linha, 3);
        noDialogo<frmEditarRotinaTD>([](frmEditarRotinaTD* e) {
            QCOMPARE(filho<QLineEdit>(e, "leNome")->text(), QStringLiteral("Fechamento mensal"));
            QCOMPARE(filho<QComboBox>(e, "cbFeriados")->currentData().toInt(), 1);
            filho<QPushButton>(e, "btnSave")->click();
        });
        filho<QPushButton>(&j, "btnEditar")->click();
        QVERIFY(s.esperar(366, 2));
        q = s.pedidos(366).last();
        QCOMPARE(valor(q, 0), 2ull);
        QCOMPARE(valor(q, 1), 1ull);
        // The value the simulator first sent for this routine. It comes back unchanged although
        // the test opened and saved the form without touching it.
        QCOMPARE(valor(q, 28), 7ull);
        QVERIFY(s.esperar(367, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!esperaAbertura::da(&j)->aguardando(), kEspera);  // the list asked again is in

        // Closing the list ends an open editor as cancelled: nothing is sent.
        noDialogo<frmEditarRotinaTD>([&j](frmEditarRotinaTD*) { j.close(); });
        // Returns only once closing the list has ended the editor. The count below stays at two,
        // the add and the edit before.
        filho<QPushButton>(&j, "btnAdicionar")->click();
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(366).size(), 2);
    }
};

// Provides main() with the application object and runs the slots in order of declaration. The moc
// file is included after it because the test class, with its Q_OBJECT, is declared in this source
// and not in a header.
QTEST_MAIN(TestAgendamentos)
#include "test_agendamentos.moc"
