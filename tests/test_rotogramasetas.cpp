// The arrows of a route-guide area: the three requests and two answers, the simulator's side,
// the arrow window (rows, weather tabs, save, preview, page calls) and the road from the
// route-guide window to the saved list.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QUrlQuery>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "janelasim.h"
#include "modal.h"
#include "paginagravadora.h"
#include "tocadorlistagravador.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simrotogramasetas.h"
#include "simservidor.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/veucarregamento.h"
#include "ui/main/frmmain.h"
#include "ui/routeguide/frmitensanaliserotogramavelocidadearea.h"
#include "ui/routeguide/frmrotogramafalado.h"

namespace {

using janelaSetas = frmItensAnaliseRotogramaVelocidadeArea;

// Looks a widget or layout up by object name anywhere below the window. Callers use the result
// without a null check, because a missing name or a wrong type ends the whole run here.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    // qFatal rather than a failed check: QCOMPARE and QVERIFY return from the function that holds
    // them, which does not work in one that returns a pointer.
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// Reads one cell of an arrow grid. Row 0 holds the headings and arrows start at row 1; columns 0
// to 5 are number, angle, wait, speed, play button and message. An empty cell or a widget of
// another type gives null, which most callers dereference directly, so T must match the column.
template <class T = QWidget>
T* celula(QObject* janela, const char* grade, int linha, int coluna)
{
    QLayoutItem* item = filho<QGridLayout>(janela, grade)->itemAtPosition(linha, coluna);
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}

// Builds an arrow whose auxiliary values can be recognised after a round trip: auxiliar1 is 7000 +
// id and auxiliar2 the low byte of the id, so id 902 gives 7902 and 134. The fractions 1.5 and
// -2.25 are exact in binary and can be compared without tolerance.
areaSeta seta(uint32_t id, const char* sentido, uint32_t numero, double angulo, uint32_t seco, uint32_t chuva,
              uint32_t espera, uint32_t audio)
{
    areaSeta s;
    s.id = id;
    s.sentido = QString::fromLatin1(sentido);
    s.idSeta = numero;
    s.angulo = angulo;
    s.velocidadeSeco = seco;
    s.velocidadeChuva = chuva;
    s.tempoEspera = espera;
    s.idAudio = audio;
    s.auxiliar1 = 7000 + id;
    s.auxiliar2 = uint8_t(id);
    s.auxiliar3 = 1.5;
    s.auxiliar6 = -2.25;
    return s;
}

// A window over its own list and catalogues, with a recorded page and boxes.
struct fixture {
    cliConf conf;
    apresentadorGravador* caixas;
    // The texts sort differently from their ids, which shows by which of the two a combo is
    // ordered. Ids 10000 and 10001 stand on either side of the limit from which a phrase has no
    // preview.
    MapIntStr entrada{{1, QStringLiteral("Reduza a velocidade")}, {3, QStringLiteral("Atenção, área escolar")},
                      {12, QStringLiteral("Cuidado")}, {10000, QStringLiteral("Frase limite")},
                      {10001, QStringLiteral("Frase própria")}};
    // "Cuidado" is in both maps under different ids, 12 here above and 5 in this one, so a lookup
    // in the wrong map changes the saved id.
    MapIntStr saida{{0, QStringLiteral("Nenhum")}, {2, QStringLiteral("Fim do trecho urbano")},
                    {5, QStringLiteral("Cuidado")}};
    QList<areaSeta> setas;
    // Declared last so that it is destroyed first: the window holds pointers to conf, setas and
    // both message maps.
    std::unique_ptr<janelaSetas> janela;

    // Hands the window pointers to the fixture's own members, so a save shows up in setas. The
    // list, area, page address and messages are all set before carregarSetas builds the rows from
    // them.
    explicit fixture(QList<areaSeta> lista, uint32_t area = 17, int tipo = 1) : setas(std::move(lista))
    {
        auto a = std::make_unique<apresentadorGravador>();
        // The raw pointer is taken before ownership moves to conf; it serves only to read the
        // recorded boxes while conf lives.
        caixas = a.get();
        conf.setApresentador(std::move(a));
        janela = std::make_unique<janelaSetas>(nullptr, &conf);
        janela->setListaSetas(&setas);
        janela->setArea(area, tipo);
        janela->setEnderecoPagina(QStringLiteral("http://127.0.0.1:1/setas?key=k"));
        janela->setMensagens(&entrada, &saida);
        janela->carregarSetas();
    }
    // Returns the newest page created, which belongs to this fixture only as long as no other
    // window with a page has been made after it.
    paginaGravadora* pagina() const { return paginaGravadora::criadas().last(); }
    // Presses save from inside the dialog's own event loop, since exec() blocks until the dialog
    // closes. Returns the dialog's result code.
    int salvar()
    {
        QTimer::singleShot(0, janela.get(), [this] {
            filho<QPushButton>(janela.get(), "btnSalvar")->click();
            // If the save did not close the dialog, rejecting it lets exec() return, so the test
            // fails on the result code instead of hanging.
            if (janela->isVisible())
                janela->reject();
        });
        return janela->exec();
    }
};

// Row 1 is ordinary. Row 2 has a speed that is no multiple of 5, a speed of 0 and an unknown
// message id. Row 3 has a dry speed above the offered range, a rain speed inside it and no
// message.
QList<areaSeta> tresEntradas()
{
    return {seta(1, "E", 1, 45.7, 60, 40, 30, 1), seta(2, "E", 2, -10.9, 7, 0, 0, 77), seta(3, "E", 3, 0, 120, 95, 5, 0)};
}

// Keeps the order shown in the combo, so comparing the result checks the sorting as well as the
// contents.
QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Finds an element by its tag, not its position. A missing tag gives the largest 64-bit number,
// which cannot pass for an expected value such as 0 or 1.
uint64_t valor(const simQuadro& q, int tag)
{
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? ~0ull : simcodec::numero(q.elementos[i]);
}

}  // namespace

// Qt Test runs the private slots as tests, with initTestCase first; a slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class TestRotogramaSetas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Tests close their windows one after another; without this, closing the last visible one
        // would ask the application to quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Has to come before the first window is built, because the tests find each window's page
        // through paginaGravadora::criadas().
        paginaGravadora::usar();
    }

    // 452 carries the area and its kind in one byte; 453 the kind in four, the count and one
    // 14-value row per arrow with the direction as a byte and the angle last; 455 one empty
    // element.
    void pedidos()
    {
        conexaoSim c;
        tcpClient* p = c.cliente.principal;
        p->getAreaSetas(nullptr, 40, 2);
        simQuadro q = c.pedido(452);
        // Five leading bytes are skipped by mid(5), leaving 12. Area 40 appears as 28 00 00 00,
        // low byte first, and kind 2 is the single last byte.
        QCOMPARE(q.bytes.size(), 17);
        QCOMPARE(q.bytes.mid(5).toHex(), QByteArray("0200040028000000010100" "02"));

        p->autenticacaoAreaSetas(nullptr);
        q = c.pedido(455);
        QCOMPARE(q.bytes.mid(5).toHex(), QByteArray("01000000"));

        // The second arrow has the number 258, which does not fit in a byte, and the third a
        // direction that is neither "E" nor "S", to show what the encoder does with both.
        QList<areaSeta> setas{seta(901, "E", 1, 45.5, 60, 40, 30, 1), seta(902, "S", 258, 225.25, 120, 0, 15, 2),
                              seta(903, "x", 3, 0, 0, 0, 0, 0)};
        p->inserirAtualizarSeta(nullptr, 10, 1, setas);
        q = c.pedido(453);
        // The size grows by 110 bytes per arrow: 67 bytes of values, as the sizes checked below
        // add up to, and 43 of framing. Three arrows make 366.
        QCOMPARE(q.bytes.size(), 36 + 110 * 3);
        QCOMPARE(q.tags, QList<uint8_t>({0, 1, 2, 3}));
        QCOMPARE(q.elementos[1].size(), 4);  // the kind in four bytes
        QCOMPARE(valor(q, 1), 1ull);
        QCOMPARE(valor(q, 2), 3ull);
        QList<QList<simcodec::elemento>> linhas;
        QVERIFY(simcodec::lerValorArray(q.elementos[3], &linhas));
        QCOMPARE(linhas.size(), 3);
        QList<int> tamanhos;
        for (const auto& e : linhas[1])
            tamanhos << e.valor.size();
        // Only the direction, the arrow number and auxiliar2 take one byte; the angle and the four
        // auxiliaries that are real numbers take eight each.
        QCOMPARE(tamanhos, QList<int>({4, 1, 1, 4, 4, 4, 4, 4, 1, 8, 8, 8, 8, 8}));
        const auto n = [&](int l, int i) { return simcodec::numero(linhas[l][i].valor); };
        QCOMPARE(n(0, 1), 0ull);   // "E"
        QCOMPARE(n(1, 1), 1ull);   // "S"
        QCOMPARE(n(2, 1), 1ull);   // anything else
        QCOMPARE(n(1, 2), 2ull);   // 258 in one byte
        QCOMPARE(n(1, 0), 902ull);
        QCOMPARE(n(1, 3), 120ull);
        QCOMPARE(n(1, 5), 15ull);
        // Values 7 to 12 are the six auxiliaries in order, so index 7 is auxiliar1 (7000 + 902),
        // index 9 auxiliar3 and index 12 auxiliar6.
        QCOMPARE(n(1, 7), 7902ull);
        QCOMPARE(simcodec::real(linhas[1][9].valor), 1.5);
        QCOMPARE(simcodec::real(linhas[1][12].valor), -2.25);
        QCOMPARE(simcodec::real(linhas[1][13].valor), 225.25);
    }

    // The simulator's answers read back: every field of an arrow, an area without arrows, the
    // credentials; a short credentials answer delivers nothing.
    void respostas()
    {
        conexaoSim c;
        QList<QList<areaSeta>> recebidas;
        QList<QStringList> credenciais;
        // Both handlers are connected before any request goes out, so no answer can arrive
        // unheard.
        QObject::connect(c.cliente.cmds, &comandos::getAreaSetasOK, [&](uint16_t, QList<areaSeta>& l) { recebidas << l; });
        QObject::connect(c.cliente.cmds, &comandos::autenticacaoAreaSetasOk,
                         [&](uint16_t, uint32_t login, const QString& chave, const QString& url) {
                             credenciais << QStringList{QString::number(login), chave, url};
                         });
        tcpClient* p = c.cliente.principal;
        p->getAreaSetas(nullptr, 10, 0);
        // The answer comes over a socket, so the check is retried while events are processed.
        QTRY_COMPARE(recebidas.size(), 1);
        const QList<areaSeta>& l = recebidas[0];
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[2].id, 903u);
        QCOMPARE(l[2].sentido, QStringLiteral("S"));
        QCOMPARE(l[2].idSeta, 3u);
        QCOMPARE(l[2].angulo, 225.9);
        QCOMPARE(l[2].velocidadeSeco, 120u);
        QCOMPARE(l[2].velocidadeChuva, 80u);
        QCOMPARE(l[2].tempoEspera, 15u);
        QCOMPARE(l[2].idAudio, 2u);
        QCOMPARE(l[2].auxiliar1, 1903u);
        // The id 903 does not fit in a byte; its low byte is 135.
        QCOMPARE(l[2].auxiliar2, uint8_t(903 & 0xFF));
        QCOMPARE(l[2].auxiliar5, -23.51);
        // Speed 7 and message 77 are values the arrow window does not offer. They must still
        // arrive unchanged, since choosing what can be shown is left to the window.
        QCOMPARE(l[1].velocidadeSeco, 7u);
        QCOMPARE(l[1].idAudio, 77u);

        p->getAreaSetas(nullptr, 702, 2);
        // An empty area still emits the signal, with an empty list; a caller waiting for the
        // answer depends on that.
        QTRY_COMPARE(recebidas.size(), 2);
        QVERIFY(recebidas[1].isEmpty());

        p->autenticacaoAreaSetas(nullptr);
        QTRY_COMPARE(credenciais.size(), 1);
        auto* m = c.sim.modulo<simRotogramaSetas>();
        QCOMPARE(credenciais[0], QStringList({"88", m->ultimaChave, m->enderecoPagina()}));
        QVERIFY(credenciais[0][2].startsWith(QLatin1String("http://127.0.0.1:")));

        // Replaces the answer to 455 with one that has a login and a key but no address.
        c.sim.roteiroResponder(455, [](const simQuadro&) { return simcodec::construtor().u32(1).texto("k").bytes(); });
        p->autenticacaoAreaSetas(nullptr);
        // The script may be removed only once the second request has reached the simulator;
        // removed earlier, that request could get the normal answer.
        QVERIFY(c.esperarPedidos(455, 2));
        c.sim.roteiroLimpar(455);
        p->autenticacaoAreaSetas(nullptr);  // read after the short answer, which delivered nothing
        // Answers arrive in order, so once the third is read the short one has been read too. The
        // count of 2 and the full key, not "k", show that it delivered nothing.
        QTRY_COMPARE(credenciais.size(), 2);
        QCOMPARE(credenciais[1][1], m->ultimaChave);
    }

    // The simulator stores a saved list whole and refuses one whose count does not match.
    void simGuarda()
    {
        conexaoSim c;
        QList<areaSeta> setas{seta(1, "E", 1, 10, 35, 25, 12, 3)};
        c.cliente.principal->inserirAtualizarSeta(nullptr, 10, 0, setas);
        QVERIFY(c.esperarPedidos(453, 1));
        auto* m = c.sim.modulo<simRotogramaSetas>();
        // Area 10 of kind 0 starts with four arrows, so a size of 1 shows that the saved list
        // replaced them and was not added to them. Retried because the request may be received
        // before it is stored.
        QTRY_COMPARE(m->setas(0, 10).size(), 1);
        QCOMPARE(m->setas(0, 10)[0].velocidadeSeco, 35u);
        QCOMPARE(m->setas(0, 10)[0].angulo, 10.0);
        // The arrow's auxiliar6 is the simulator's auxiliar[3], because its array of real numbers
        // starts at auxiliar3.
        QCOMPARE(m->setas(0, 10)[0].auxiliar[3], -2.25);
    }

    // Rows of an area with entry arrows only: numbers, angles, waits, speeds and messages.
    void linhas()
    {
        fixture f(tresEntradas());
        janelaSetas* w = f.janela.get();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velocidades da área"));
        // Masking with all three button hints also proves that the minimise button is absent, not
        // only that the other two are present.
        QCOMPARE(int(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)),
                 int(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
        for (const char* t : {"tabWidget", "tabWidget_2", "tabWidget_3"})
            QCOMPARE(filho<QTabWidget>(w, t)->currentIndex(), 0);
        // A direction without arrows puts this label in row 0, in place of the headings.
        for (const char* g : {"gridLayoutSairSeco", "gridLayoutSairChuva"})
            QCOMPARE(celula<QLabel>(w, g, 0, 0)->text(), QStringLiteral("Nenhuma seta cadastrada"));
        QStringList cabecalhos;
        for (int c = 0; c < 6; ++c)
            cabecalhos << celula<QLabel>(w, "gridLayoutEntrarChuva", 0, c)->text();
        QCOMPARE(cabecalhos, QStringList({"Seta", "Ângulo", "Espera", "Velocidade", "Audio", "Descrição do audio"}));

        QCOMPARE(celula<QPushButton>(w, "gridLayoutEntrarSeco", 2, 0)->text(), QStringLiteral("2"));
        QVERIFY(!celula<QPushButton>(w, "gridLayoutEntrarSeco", 2, 0)->isEnabled());
        // The angle loses its fraction towards zero: 45.7 shows 45 and -10.9 shows -10, where
        // rounding would give 46 and -11.
        QCOMPARE(celula<QLineEdit>(w, "gridLayoutEntrarSeco", 1, 1)->text(), QStringLiteral("45º"));
        QCOMPARE(celula<QLineEdit>(w, "gridLayoutEntrarSeco", 2, 1)->text(), QStringLiteral("-10º"));
        QCOMPARE(celula<QLineEdit>(w, "gridLayoutEntrarChuva", 1, 2)->text(), QStringLiteral("30 seg"));

        auto* velocidade = celula<QComboBox>(w, "gridLayoutEntrarSeco", 1, 3);
        // The speeds run from 100 down to 5 in steps of 5, which makes 20 entries.
        QCOMPARE(velocidade->count(), 20);
        QCOMPARE(velocidade->itemText(0), QStringLiteral("100"));
        QCOMPARE(velocidade->itemText(19), QStringLiteral("5"));
        QCOMPARE(velocidade->currentText(), QStringLiteral("60"));
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 3)->currentText(), QStringLiteral("40"));
        // 7, 0 and 120 are not offered: nothing is chosen.
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarSeco", 2, 3)->currentIndex(), -1);
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarChuva", 2, 3)->currentIndex(), -1);
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarSeco", 3, 3)->currentIndex(), -1);

        auto* mensagem = celula<QComboBox>(w, "gridLayoutEntrarSeco", 1, 5);
        // Sorted by text: by id, "Reduza a velocidade" (1) would come first.
        QCOMPARE(textos(mensagem), QStringList({"Atenção, área escolar", "Cuidado", "Frase limite", "Frase própria",
                                                "Reduza a velocidade"}));
        QCOMPARE(mensagem->currentText(), QStringLiteral("Reduza a velocidade"));
        // A message the list lacks, or none, shows nothing.
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarSeco", 2, 5)->currentIndex(), -1);
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarChuva", 3, 5)->currentIndex(), -1);
        auto* tocar = celula<QPushButton>(w, "gridLayoutEntrarChuva", 3, 4);
        // The button carries its arrow's number, direction and weather as properties, which tell
        // apart the buttons of different rows and grids.
        QCOMPARE(tocar->property("idSeta").toUInt(), 3u);
        QVERIFY(tocar->property("isEntrada").toBool());
        QVERIFY(!tocar->property("isSeco").toBool());
    }

    // Exit arrows read the exit list (id 0 left out) and keep apart from an entry arrow of
    // the same number.
    void saidas()
    {
        // Both arrows have the number 1 but go to different grids, each in row 1. An edit matched
        // by number alone would reach the wrong one.
        fixture f({seta(1, "E", 1, 0, 50, 50, 10, 12), seta(2, "S", 1, 0, 30, 30, 20, 2)});
        janelaSetas* w = f.janela.get();
        auto* mensagem = celula<QComboBox>(w, "gridLayoutSairSeco", 1, 5);
        QCOMPARE(textos(mensagem), QStringList({"Cuidado", "Fim do trecho urbano"}));
        QCOMPARE(mensagem->currentText(), QStringLiteral("Fim do trecho urbano"));
        celula<QLineEdit>(w, "gridLayoutSairSeco", 1, 2)->setText(QStringLiteral("25 seg"));
        celula<QComboBox>(w, "gridLayoutSairSeco", 1, 3)->setCurrentText(QStringLiteral("35"));
        mensagem->setCurrentText(QStringLiteral("Cuidado"));
        QCOMPARE(f.salvar(), int(QDialog::Accepted));
        // The entry arrow keeps its wait, speed and message although only the exit row of the same
        // number was edited.
        QCOMPARE(f.setas[0].tempoEspera, 10u);
        QCOMPARE(f.setas[0].velocidadeSeco, 50u);
        QCOMPARE(f.setas[0].idAudio, 12u);
        QCOMPARE(f.setas[1].tempoEspera, 25u);
        QCOMPARE(f.setas[1].velocidadeSeco, 35u);
        QCOMPARE(f.setas[1].idAudio, 5u);  // the exit list's id, not the entry list's 12
    }

    // The wait is free text, and the save takes its first run of digits: "1 minuto e 30" gives 1,
    // not 130 or 30. Text without digits gives 0, and so does a number too large for 32 bits,
    // without wrapping round.
    void esperaSalva_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<uint32_t>("salvo");
        QTest::newRow("com sufixo") << "45 seg" << 45u;
        QTest::newRow("sem dígitos") << "muito" << 0u;
        QTest::newRow("primeiros dígitos") << "1 minuto e 30" << 1u;
        QTest::newRow("grande demais") << "99999999999 seg" << 0u;
    }

    void esperaSalva()
    {
        QFETCH(QString, texto);
        QFETCH(uint32_t, salvo);
        fixture f(tresEntradas());
        // The dry tab is the one shown when the window opens, so the wait typed in its grid is the
        // one saved.
        celula<QLineEdit>(f.janela.get(), "gridLayoutEntrarSeco", 1, 2)->setText(texto);
        QCOMPARE(f.salvar(), int(QDialog::Accepted));
        QCOMPARE(f.setas[0].tempoEspera, salvo);
    }

    // Speeds not offered save 0; a message never chosen keeps its id; one chosen replaces it;
    // what the window does not edit goes back unchanged.
    void salvar()
    {
        QList<areaSeta> lista = tresEntradas();
        // Direction "X" is neither entry nor exit, so this arrow gets no row in any grid; it must
        // survive the save all the same.
        lista << seta(4, "X", 9, 1, 33, 33, 33, 33);
        fixture f(lista);
        janelaSetas* w = f.janela.get();
        // The rain speed is edited while the dry tab is shown: unlike the wait and the message,
        // each speed is saved from its own grid.
        celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 3)->setCurrentText(QStringLiteral("25"));
        celula<QComboBox>(w, "gridLayoutEntrarSeco", 3, 5)->setCurrentText(QStringLiteral("Atenção, área escolar"));
        QCOMPARE(f.salvar(), int(QDialog::Accepted));
        QCOMPARE(f.setas[0].velocidadeSeco, 60u);
        QCOMPARE(f.setas[0].velocidadeChuva, 25u);
        QCOMPARE(f.setas[0].idAudio, 1u);
        // The stored 7 matched no entry, so the combo had no choice and the save writes 0 over it.
        // The message in the same state keeps its id, 77.
        QCOMPARE(f.setas[1].velocidadeSeco, 0u);
        QCOMPARE(f.setas[1].velocidadeChuva, 0u);
        QCOMPARE(f.setas[1].idAudio, 77u);
        QCOMPARE(f.setas[2].velocidadeSeco, 0u);   // 120 was stored
        QCOMPARE(f.setas[2].velocidadeChuva, 95u);
        QCOMPARE(f.setas[2].idAudio, 3u);
        QCOMPARE(f.setas[2].auxiliar1, 7003u);
        QCOMPARE(f.setas[2].auxiliar6, -2.25);
        QCOMPARE(f.setas[3].velocidadeSeco, 33u);  // no row: unchanged
        QVERIFY(f.caixas->caixas.isEmpty());

        // Cancelling leaves the list alone.
        fixture g(tresEntradas());
        celula<QLineEdit>(g.janela.get(), "gridLayoutEntrarSeco", 1, 2)->setText(QStringLiteral("5"));
        // Queued before exec() so that the click happens inside the dialog's loop.
        QTimer::singleShot(0, g.janela.get(), [&g] { filho<QPushButton>(g.janela.get(), "btnFechar")->click(); });
        QCOMPARE(g.janela->exec(), int(QDialog::Rejected));
        QCOMPARE(g.setas[0].tempoEspera, 30u);
    }

    // The wait and message of the weather tab shown are saved; switching tabs copies them
    // (never the speeds).
    void climas()
    {
        fixture f(tresEntradas());
        janelaSetas* w = f.janela.get();
        auto* abas = filho<QTabWidget>(w, "tabWidget_3");
        // The tab is changed before the edit: changing it afterwards would copy the dry values
        // over what was typed in the rain grid.
        abas->setCurrentIndex(1);
        celula<QLineEdit>(w, "gridLayoutEntrarChuva", 1, 2)->setText(QStringLiteral("50 seg"));
        celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 5)->setCurrentText(QStringLiteral("Cuidado"));
        QCOMPARE(f.salvar(), int(QDialog::Accepted));
        QCOMPARE(f.setas[0].tempoEspera, 50u);
        QCOMPARE(f.setas[0].idAudio, 12u);

        fixture g(tresEntradas());
        w = g.janela.get();
        abas = filho<QTabWidget>(w, "tabWidget_3");
        celula<QLineEdit>(w, "gridLayoutEntrarSeco", 1, 2)->setText(QStringLiteral("8 seg"));
        // Dry and rain speeds must differ after this edit, 15 against 40, so that a copied speed
        // would be noticed when the tab changes.
        celula<QComboBox>(w, "gridLayoutEntrarSeco", 1, 3)->setCurrentText(QStringLiteral("15"));
        abas->setCurrentIndex(1);
        QCOMPARE(celula<QLineEdit>(w, "gridLayoutEntrarChuva", 1, 2)->text(), QStringLiteral("8 seg"));
        QCOMPARE(celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 3)->currentText(), QStringLiteral("40"));
        celula<QLineEdit>(w, "gridLayoutEntrarChuva", 1, 2)->setText(QStringLiteral("9 seg"));
        // Going back copies the other way, so the last edit, 9, replaces the earlier 8 in the dry
        // grid as well.
        abas->setCurrentIndex(0);
        QCOMPARE(celula<QLineEdit>(w, "gridLayoutEntrarSeco", 1, 2)->text(), QStringLiteral("9 seg"));
        QCOMPARE(g.salvar(), int(QDialog::Accepted));
        QCOMPARE(g.setas[0].tempoEspera, 9u);
        QCOMPARE(g.setas[0].velocidadeSeco, 15u);
    }

    // The preview: message then speed from the language's folder; custom phrases only tell.
    void previa_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("velocidade");
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<bool>("disponivel");
        QTest::addColumn<QString>("caixa");
        // A message plays from its id and a speed from "v_" plus its number, so "Cuidado" at 60
        // gives 12.mp3 and then v_60.mp3.
        const QString pasta = QDir::currentPath() + QStringLiteral("/audios/en_GB/");
        QTest::newRow("mensagem e velocidade") << "Cuidado" << "60" << QStringList{pasta + "12.mp3", pasta + "v_60.mp3"} << true << QString();
        QTest::newRow("só velocidade") << QString() << "25" << QStringList{pasta + "v_25.mp3"} << true << QString();
        QTest::newRow("10000 ainda tem prévia") << "Frase limite" << QString() << QStringList{pasta + "10000.mp3"} << true << QString();
        QTest::newRow("nada") << QString() << QString() << QStringList() << true << QString();
        // The phrase has id 10001, above the limit. The whole preview is dropped, including the
        // speed, and the box is shown instead.
        QTest::newRow("frase") << "Frase própria" << "60" << QStringList() << true << "A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.";
        QTest::newRow("sem serviço de mídia") << "Cuidado" << "60" << QStringList() << false << "A prévia de áudio não está disponível neste computador.";
    }

    void previa()
    {
        QFETCH(QString, mensagem);
        QFETCH(QString, velocidade);
        QFETCH(QStringList, arquivos);
        QFETCH(bool, disponivel);
        QFETCH(QString, caixa);
        gravacaoPrevias previas;
        previas.disponivel = disponivel;
        // An en_US locale leads to the en_GB folder expected by the rows.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Speed 0 and message 0 leave both combos without a choice, so a row whose text is empty
        // really plays without that part: setting an empty text finds no entry and changes
        // nothing.
        fixture f({seta(1, "E", 1, 0, 0, 0, 0, 0)});
        janelaSetas* w = f.janela.get();
        celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 5)->setCurrentText(mensagem);
        celula<QComboBox>(w, "gridLayoutEntrarChuva", 1, 3)->setCurrentText(velocidade);
        auto* tocar = celula<QPushButton>(w, "gridLayoutEntrarChuva", 1, 4);
        tocar->click();
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the changed locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        // value(0) gives an empty list when nothing was played, so the rows that expect silence
        // need no separate check.
        QCOMPARE(previas.tocadas.value(0), arquivos);
        QCOMPARE(f.caixas->caixas.isEmpty() ? QString() : f.caixas->caixas[0].texto, caixa);
        // Each press plays on a player of its own; the buttons stay usable.
        QVERIFY(tocar->isEnabled());
        if (!arquivos.isEmpty()) {
            tocar->click();
            QCOMPARE(previas.tocadas.size(), 2);
        }
    }

    // Kinds 0, 1 and 2 each have their own call to add the area; any other kind, such as 5, only
    // starts the map. The area call comes before initMap.
    void chamadasPagina_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("chamadas");
        QTest::newRow("área") << 0 << QStringList{"add_area(17);", "initMap();"};
        QTest::newRow("AVD") << 1 << QStringList{"add_area_avd(17);", "initMap();"};
        QTest::newRow("circular") << 2 << QStringList{"add_circular(17);", "initMap();"};
        QTest::newRow("outra") << 5 << QStringList{"initMap();"};
    }

    void chamadasPagina()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, chamadas);
        QCOMPARE(janelaSetas::chamadasPagina(17, tipo), chamadas);
    }

    // The page gets its address and, after every load, good or not, its calls.
    void pagina()
    {
        fixture f(tresEntradas(), 17, 1);
        paginaGravadora* p = f.pagina();
        QCOMPARE(p->widget()->objectName(), QStringLiteral("wvAreasOnline"));
        QCOMPARE(p->carregados, QList<QUrl>({QUrl(QStringLiteral("http://127.0.0.1:1/setas?key=k"))}));
        // No call may go out before the page has finished loading.
        QVERIFY(p->scripts.isEmpty());
        p->concluir(false);
        QCOMPARE(p->scripts, QStringList({"add_area_avd(17);", "initMap();"}));
        p->concluir(true);
        // Two calls follow each finished load, so the second load brings the total to 4.
        QCOMPARE(p->scripts.size(), 4);
    }

    // From the route-guide window: a point or no item is refused; an area asks 455 then 452,
    // opens its arrows with the page's address, and a save sends 453 that the simulator keeps;
    // an area without arrows says so.
    void caminho()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* w = j.janela->findChild<frmRotogramaFalado*>();
        QVERIFY(w);
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        // The window is ready once it is visible, its opening wait is over and a layout is chosen.
        // The wait object is tested for null before it is asked, since it may not exist yet.
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible() && esperaAbertura::da(w) && !esperaAbertura::da(w)->aguardando()
                                     && filho<QListWidget>(w, "lstwLayouts")->currentRow() >= 0, kEspera);
        auto* botao = filho<QPushButton>(w, "btnVelocidadeAreaGrupo");
        QVERIFY(botao->isVisible());
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        tb->setCurrentIndex(0);
        auto* pagina0 = qobject_cast<QListWidget*>(tb->widget(0));
        j.caixas->caixas.clear();
        // Row -1 clears the selection, which brings up the first of the two messages; the point
        // brings up the second.
        pagina0->setCurrentRow(-1);
        botao->click();
        pagina0->setCurrentRow(0);  // a reference point
        botao->click();
        QCOMPARE(j.caixas->caixas.size(), 2);
        QCOMPARE(j.caixas->caixas[0].texto, QStringLiteral("Favor selecionar uma área com setas"));
        QCOMPARE(j.caixas->caixas[1].texto, QStringLiteral("O item selecionado é um ponto e não uma área!"));

        tb->setCurrentIndex(1);  // the rule group: its polygon, then its circle
        auto* pagina1 = qobject_cast<QListWidget*>(tb->widget(1));
        pagina1->setCurrentRow(0);
        // Earlier requests are dropped so that the order checked below covers this click alone.
        j.sim->limparRecebidos();
        QUrl endereco;
        // Registered before the click, because the editor is modal and has to be filled in and
        // closed from inside its own loop.
        noModal<janelaSetas>([&endereco](janelaSetas* s) {
            endereco = paginaGravadora::criadas().last()->carregados.value(0);
            // The first exit row is the third arrow of area 10, the one with direction "S", which
            // is why the stored list is checked at index 2.
            celula<QLineEdit>(s, "gridLayoutSairSeco", 1, 2)->setText(QStringLiteral("44 seg"));
            filho<QPushButton>(s, "btnSalvar")->click();
        });
        botao->click();
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& q) { return q.tipo == 'C' && q.codigo == 453; }, kEspera));
        QList<int> codigos;
        for (const simQuadro& q : j.sim->recebidos())
            if (q.tipo == 'C' && (q.codigo == 455 || q.codigo == 452 || q.codigo == 453))
                codigos << q.codigo;
        // Comparing the whole list proves the order and also that each request was sent only once.
        QCOMPARE(codigos, QList<int>({455, 452, 453}));
        auto* m = j.sim->modulo<simRotogramaSetas>();
        const QUrlQuery consulta(endereco);
        QCOMPARE(endereco.toString(QUrl::RemoveQuery), m->enderecoPagina());
        QStringList chaves;
        for (const auto& par : consulta.queryItems())
            chaves << par.first;
        QCOMPARE(chaves, QStringList({"nelvi", "locale", "login", "key", "areaSeta"}));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("nelvi")), QStringLiteral("true"));
        // Decoded fully because a country name may contain spaces, which are encoded in the
        // address.
        QCOMPARE(consulta.queryItemValue(QStringLiteral("locale"), QUrl::FullyDecoded),
                 QLocale::countryToString(QLocale::system().country()));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("login")), QStringLiteral("88"));
        QCOMPARE(consulta.queryItemValue(QStringLiteral("key")), m->ultimaChave);
        // value(2) gives a default arrow if the list is too short, so retrying cannot read past
        // its end.
        QTRY_COMPARE(m->setas(0, 10).value(2).tempoEspera, 44u);
        QCOMPARE(m->setas(0, 10).size(), 4);

        QTRY_VERIFY(botao->isEnabled());  // the window is the operator's once the save is answered
        j.caixas->caixas.clear();
        pagina1->setCurrentRow(1);
        botao->click();
        QTRY_COMPARE(j.caixas->caixas.size(), 1);
        QCOMPARE(j.caixas->caixas[0].texto, QStringLiteral("Erro zero setas"));
        w->close();
    }

    // The arrows of the area clicked: while 455 and then 452 are out the window is under its
    // sign and a second click sends nothing; the editor opens on that area, though another is
    // chosen by then, and its save goes for it. Closed before the answer: no 452, no editor.
    void setasDoClique()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* w = j.janela->findChild<frmRotogramaFalado*>();
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible() && esperaAbertura::da(w) && !esperaAbertura::da(w)->aguardando()
                                     && filho<QListWidget>(w, "lstwLayouts")->currentRow() >= 0, kEspera);
        auto* botao = filho<QPushButton>(w, "btnVelocidadeAreaGrupo");
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        tb->setCurrentIndex(1);
        auto* pagina = qobject_cast<QListWidget*>(tb->widget(1));
        // Starts a click on the first area and keeps its 455 unanswered. The script is cleared
        // once the frame is caught, and the frame is returned so that the test decides when to
        // answer it.
        const auto pedirRetido = [&] {
            j.sim->roteiroSilenciar(455);
            j.sim->limparRecebidos();
            pagina->setCurrentRow(0);
            botao->click();
            simQuadro q;
            // The frame is copied inside the condition, only after type and code have matched. If
            // none arrives, q stays at its default and the check on its code fails.
            j.sim->esperarQuadro([&](const simQuadro& r) { return r.tipo == 'C' && r.codigo == 455 && (q = r, true); });
            j.sim->roteiroLimpar(455);
            return q;
        };
        simQuadro q = pedirRetido();
        QCOMPARE(q.codigo, uint16_t(455));
        auto* veu = w->findChild<veuCarregamento*>(QStringLiteral("veuEspera"));
        QVERIFY(veu && veu->isVisible() && !botao->isEnabled() && !pagina->isEnabled());
        pagina->setCurrentRow(1);  // another area, chosen behind the sign
        j.sim->limparRecebidos();
        // The slot is invoked directly because a disabled button ignores click(); this tests the
        // slot's own refusal of a second request.
        QVERIFY(QMetaObject::invokeMethod(w, "on_btnVelocidadeAreaGrupo_clicked"));
        // An absence can only be checked by waiting, here for 200 ms.
        QVERIFY(!j.sim->esperarQuadro([](const simQuadro& r) { return r.tipo == 'C' && r.codigo == 455; }, 200));

        int editores = 0;
        noModal<janelaSetas>([&](janelaSetas* s) {
            ++editores;
            celula<QLineEdit>(s, "gridLayoutSairSeco", 1, 2)->setText(QStringLiteral("45 seg"));
            filho<QPushButton>(s, "btnSalvar")->click();
        });
        // Releases the answer held since the click, while the second area is the one selected.
        j.sim->responderEmbutido(q);
        QVERIFY(j.sim->esperarQuadro([](const simQuadro& r) { return r.tipo == 'C' && r.codigo == 453; }, kEspera));
        QCOMPARE(editores, 1);
        auto* m = j.sim->modulo<simRotogramaSetas>();
        QTRY_COMPARE(m->setas(0, 10).value(2).tempoEspera, 45u);  // the area of the click
        QTRY_VERIFY(!veu->isVisible() && botao->isEnabled());  // once the save is answered too

        // Closed while 455 is out: nothing follows its answer.
        QSignalSpy credenciais(j.janela->findChild<comandos*>(), &comandos::autenticacaoAreaSetasOk);
        q = pedirRetido();
        w->close();
        j.sim->limparRecebidos();
        j.sim->responderEmbutido(q);
        // The client must have handled the 455 answer before the check that no 452 follows;
        // otherwise that check would pass merely by being early.
        QVERIFY(credenciais.wait(kEspera));
        QVERIFY(!j.sim->esperarQuadro([](const simQuadro& r) { return r.tipo == 'C' && r.codigo == 452; }, 200));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A key with delimiters cannot add parameters to the page's address.
    void enderecoCodificado()
    {
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        auto* w = j.janela->findChild<frmRotogramaFalado*>();
        QTimer::singleShot(0, w, &frmRotogramaFalado::exibir);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible() && esperaAbertura::da(w) && !esperaAbertura::da(w)->aguardando()
                                     && filho<QListWidget>(w, "lstwLayouts")->currentRow() >= 0, kEspera);
        // Unencoded, the "&" in this key would start a second login parameter, the "#" would cut
        // off the rest of the address and the "+" could be read as a space.
        j.sim->roteiroResponder(455, [](const simQuadro&) {
            return simcodec::construtor().u32(5).texto("a+b&login=1#x").texto("http://127.0.0.1:9/setas").bytes();
        });
        auto* tb = filho<QToolBox>(w, "tbGrupos");
        tb->setCurrentIndex(1);
        qobject_cast<QListWidget*>(tb->widget(1))->setCurrentRow(0);
        QUrl endereco;
        noModal<janelaSetas>([&endereco](janelaSetas* s) {
            endereco = paginaGravadora::criadas().last()->carregados.value(0);
            // Only the address matters here, so the editor is closed without saving.
            s->reject();
        });
        filho<QPushButton>(w, "btnVelocidadeAreaGrupo")->click();
        QTRY_VERIFY(!endereco.isEmpty());
        // The fully encoded form is compared, since a decoded one would hide whether the
        // delimiters were escaped.
        const QString texto = endereco.toString(QUrl::FullyEncoded);
        QVERIFY2(texto.endsWith(QLatin1String("&login=5&key=a%2Bb%26login%3D1%23x&areaSeta=true")), qPrintable(texto));
        w->close();
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the moc
// code, necessary because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestRotogramaSetas)
#include "test_rotogramasetas.moc"
