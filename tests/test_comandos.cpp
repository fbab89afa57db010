// Vehicle commands from the grid: the function menu a right click builds from the vehicle's
// equipment, and the commands its entries send, checked byte for byte at the simulator.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeZone>
#include <QTimer>
#include <QLocale>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "fusomaquina.h"
#include "ocioso.h"
#include "carregamento.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "sessaosim.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/commands/dialogoinicioperacao.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/commands/frmcancelarcomando.h"
#include "ui/commands/ligacoescomandos.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/commands/tabelascomandos.h"
#include "ui/common/focoinicial.h"
#include "ui/grid/colunasmonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/relatoriotexto.h"
#include "ui/main/tabelaligacoes.h"

namespace {

// The layout of the position dates. posicao() writes it and bloqueio() parses it back, so both
// have to use the same constant: a date that does not match the layout parses to an invalid
// QDateTime, and the expected box text would come out empty.
const char* const kFormato = "yyyy-MM-dd HH:mm:ss";
// 815 is 3 * 256 + 47, hence 2F first and 03 second. quadroEstados(), quadroInibicao() and the
// literal frames in the data tables spell these four bytes out, so the number cannot change
// without changing them too.
constexpr uint32_t kVeiculo = 815;  // 2F 03 00 00 on the wire

// A vehicle's equipment; everything else of its record is fixed.
struct equipamento {
    // A bare equipamento() is a model 1, class 0 vehicle without outputs, sensors or accessories.
    // A test sets just the fields its rule depends on and leaves the rest at these values.
    uint8_t modelo = 1, classe = 0, porta = 0, mpba = 0, serial0 = 0, serial1 = 0, satelital = 0,
            operacao = 0;
    // Eight output slots and twelve sensor slots, each holding a device code such as 240 for the
    // siren; a slot left at 0 adds no entry in the menus expected below. The sizes bound what a
    // config line of entradasPorVeiculo_data() may list.
    std::array<uint8_t, 8> atu{};
    std::array<uint8_t, 12> sen{};
    QString frota;

    // The record's constructor takes a long row of positional arguments, many of one type, so two
    // swapped values still compile and show up just as a wrong menu or frame. `classe` goes in at
    // two places, and `v` is the empty text for the fields no test looks at.
    dadosVeiculo registro(uint32_t id, const QString& placa) const
    {
        const QString v;
        return dadosVeiculo(id, 1, placa, QStringLiteral("Volvo FH"), QStringLiteral("Prata"), v, 4, porta,
                            serial0, serial1, sen[0], sen[1], sen[2], sen[3], sen[4], sen[5], sen[6],
                            sen[7], sen[8], sen[9], sen[10], sen[11], atu[0], atu[1], atu[2], atu[3],
                            atu[4], atu[5], atu[6], atu[7], satelital, operacao, v, v, v, v, v, frota, v,
                            modelo, 0, classe, mpba, 0, QStringLiteral("2024-01-01 00:00:00"), classe, 0);
    }
};

// The last position `idade` seconds before now, at `velocidade` km/h.
dadosVeiculo_posicao posicao(uint32_t id, uint8_t velocidade, qint64 idade, uint8_t ignicao = 1,
                             double latitude = -23.55, double longitude = -46.63)
{
    // The text carries no zone, so it has to be written on the São Paulo wall clock that the tests
    // expect the program to read it in. With São Paulo at UTC-3, an `idade` of 60 at 12:00:00 UTC
    // gives 08:59:00.
    const QString data = QDateTime::currentDateTimeUtc()
                             .addSecs(-idade)
                             .toTimeZone(QTimeZone("America/Sao_Paulo"))
                             .toString(QString::fromLatin1(kFormato));
    // One empty text for the string fields of the record. As in equipamento::registro(), the
    // arguments below go by position, so the speed, ignition and coordinates must keep their
    // places among the zeros.
    const QString t;
    return dadosVeiculo_posicao(id, data, velocidade, ignicao, 0, 1, latitude, longitude, t, t, t, t, t, 0, 1,
                                0, t, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, t,
                                0, t, t, t, t, 0, 0, 0, 0, t, t, 0, 0, 0, 0, 0, 0);
}

// Records every box, and may run something while one is open (the box's modal loop).
class caixasComAcao : public apresentadorGravador
{
public:
    // Set by a test just before the command that asks a question. It is spent by the first box, so
    // a second box in the same test needs it set again.
    std::function<void()> durante;
    QMessageBox::StandardButton mensagem(QMessageBox::Icon i, QWidget* p, const QString& t, const QString& x,
                                         QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
    {
        // std::exchange empties the member before the call, so a box opened by the action itself
        // does not run it again. The action comes before the base class supplies the answer, which
        // is how perguntaEVeiculo() removes a row while the question is still unanswered.
        if (durante)
            std::exchange(durante, nullptr)();
        return apresentadorGravador::mensagem(i, p, t, x, b, d);
    }
};

// A grid of a later issue: the report builder and one command slot exist.
class gradeCompleta : public tabelaMonitor
{
    Q_OBJECT
public:
    using tabelaMonitor::tabelaMonitor;
    // Pairs of report id and vehicle id in the order the calls came. The id is the text kept in
    // the action's data, so a test sees both which entry was chosen and for which vehicle.
    QList<QPair<QString, uint32_t>> relatorios;
    int mapas = 0;
public slots:
    // The slot's name and parameter types are its contract: the grid's code can reach it by
    // signature, and this derived class is the one that offers it. Renaming it would leave
    // entradasDeRelatorio() with an empty list.
    void montarJanRelatorio(QAction* acao, uint32_t veioid) { relatorios << qMakePair(acao->data().toString(), veioid); }
    // Counts instead of setting a flag, so that an entry connected twice shows as 2 rather than
    // passing unnoticed.
    void cmdVerMapa() { ++mapas; }
};

// The frame in hex, with "tt tt" for the ticket.
QString hexPedido(const simQuadro& q)
{
    // toHex(' ') spends three characters on a byte, so byte n starts at character 3n. Bytes 3 and
    // 4 are the ticket: they start at character 9 and fill five characters, "xx yy". Replacing
    // them by five others keeps the rest in place, and a whole frame can be compared without
    // knowing its ticket.
    QByteArray b = q.bytes.toHex(' ');
    b.replace(9, 5, "tt tt");
    return QString::fromLatin1(b);
}

// The grid with vehicles of the session hub, optionally logged in to a simulator whose main
// connection receives the grid's requests as the main window connects them.
struct bancada {
    // Set just for bancada(true). executar() works without it, but enviados() and unico() go
    // through it, so a test that checks frames has to ask for the simulator. Being declared ahead
    // of the window, it and `proprio` are destroyed after the window and the children it owns.
    std::unique_ptr<sessaoSim> sessao;
    // The configuration of a bench without a simulator. Exactly one of `sessao` and `proprio` is
    // filled by the constructor.
    std::unique_ptr<cliConf> proprio;
    // Borrowed from whichever of the two owners above exists; the rest of the bench and the tests
    // use this pointer and need not know which one it is.
    cliConf* conf;
    // The presenter belongs to `conf` once setApresentador() has taken it; this is a plain view of
    // it. Tests queue answers in `respostas` and read the boxes shown from `caixas`.
    caixasComAcao* caixas;
    QWidget janela;
    QList<QLineEdit*> edits;
    tabelaMonitor* grade;
    // Declared after the window it is given, so it is destroyed before it.
    std::unique_ptr<tabelaLigacoes> ligacoes;

    // `simulador` logs in to a simulator and wires the grid's requests to it; `completa` picks the
    // grid that also has the map and report slots. Menu tests that send nothing leave both off.
    explicit bancada(bool simulador = false, bool completa = false)
    {
        if (simulador) {
            simConfig cfg;
            // The occurrences are set to zero and the fleet is kept small, so that the session
            // starts with little besides what the test itself inserts.
            cfg.veiculos = 3;
            cfg.ocorrenciasPendentes = 0;
            sessao = std::make_unique<sessaoSim>(cfg);
            // qFatal ends the program, whereas a QVERIFY here would merely leave the constructor
            // and the test would go on with a half-built bench.
            if (!sessao->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")))
                qFatal("login at the simulator failed");
            conf = &sessao->cliente.conf;
        } else {
            // Without a simulator the configuration still needs its store, since veiculo() inserts
            // into it. iniciarBd() returns a text, and anything but an empty one is taken as
            // failure.
            proprio = std::make_unique<cliConf>();
            conf = proprio.get();
            if (!conf->iniciarBd().isEmpty())
                qFatal("no store");
        }
        // The raw pointer has to be taken before the move: afterwards `a` is null and the bench
        // would have no way to reach the recorded boxes.
        auto a = std::make_unique<caixasComAcao>();
        caixas = a.get();
        conf->setApresentador(std::move(a));
        // The same zone posicao() writes its dates in. The block tests switch to UTC afterwards to
        // tell a converted time from one shown as stored.
        conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        // All 64 bits set, so that a command is not refused in a test that is about something
        // else. Tests of rights replace the mask after building the bench.
        conf->setPermComando(~0ull);
        // One edit per grid column, owned by the window. They are created before the grid because
        // its constructor is handed the list.
        for (int i = 0; i < tabelaMonitor::kColunas; ++i)
            edits << new QLineEdit(&janela);
        grade = completa ? new gradeCompleta(&janela, conf, &edits) : new tabelaMonitor(&janela, conf, &edits);
        // Vehicles reach the grid through these signals: veiculo() writes to `conf`, and the
        // signal adds the row. A connection does not replay earlier signals, so it has to stand
        // before the first insertion.
        QObject::connect(conf, &cliConf::sigInsVeiculo, grade, &tabelaMonitor::insVeiculo);
        QObject::connect(conf, &cliConf::sigInsVeiculo_posicao, grade, &tabelaMonitor::insVeiculo_posicao);
        // Set before any vehicle is inserted, so the rows of a test arrive at a grid that already
        // counts the login as finished.
        grade->setLoginFinalizado(true);
        conf->insCliente(1, QStringLiteral("Transportes Sul"), QString(), QString());
        if (simulador) {
            // The same connection table the program uses, by object name. Both ends are registered
            // before ligar() so that its rows can find them, and the list it returns names the
            // rows that failed. One failure ends the run, because a command without its connection
            // would look like a command that sends nothing.
            ligacoes = std::make_unique<tabelaLigacoes>(&janela);
            ligacoes->registrar("tabelaMonitor", grade);
            ligacoes->registrar("tcpClientPrincipal", sessao->cliente.principal);
            const QStringList falhas = ligacoes->ligar(ligacoesComandos::linhas(), ligacoesComandos::quantidade());
            if (!falhas.isEmpty())
                qFatal("%s", qPrintable(falhas.join('\n')));
        }
    }

    // Inserting an id again replaces its equipment: entradasDeRelatorio() and camposRecusados()
    // rely on that to turn one vehicle into several kinds in turn.
    void veiculo(uint32_t id, const equipamento& e = equipamento(), const QString& placa = QStringLiteral("ABC1D23"))
    {
        conf->insVeiculo(e.registro(id, placa));
    }
    // Finds the row by making one after another current and asking the grid which vehicle that is,
    // so it does not depend on the sort order. The rows it passes on the way become current for a
    // moment, too.
    void selecionar(uint32_t id)
    {
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            const QModelIndex i = grade->model()->index(r, colunaMonitor::Placa);
            grade->setCurrentIndex(i);
            if (grade->getVeioidSelecionado() == id)
                return;
        }
        // No row has this id: the current row is cleared, so that a command does not run on
        // whichever row was tried last.
        grade->setCurrentIndex(QModelIndex());
    }
    // One vehicle, selected.
    void pronto(const equipamento& e = equipamento())
    {
        // The vehicle must be in the grid before it can be selected, and the record of received
        // frames is cleared last, so that the login and the selection do not count among the
        // requests of the test.
        veiculo(kVeiculo, e);
        selecionar(kVeiculo);
        if (sessao)
            sessao->sim.limparRecebidos();
    }
    // The slot is looked up by name, and an unknown name makes invokeMethod return false and fails
    // the test. The grid lives in this thread, so the call is direct and returns after the slot is
    // done, including any modal dialog it ran. That is why a dialog's handler has to be armed
    // beforehand.
    void executar(const char* slot) { QVERIFY(QMetaObject::invokeMethod(grade, slot)); }

    // The requests the main connection sent since the last call: a marker request goes out
    // last, so everything before it has arrived when it does.
    QList<simQuadro> enviados()
    {
        simServidor& sim = sessao->sim;
        // The marker is an ordinary automatic pause request for a vehicle id no test uses. It goes
        // out by the grid's own signal and so down the same connection as the commands; bytes keep
        // their order there, which is what makes "everything before it has arrived" true.
        emit grade->pausaAutomatica(grade, 0xFFFFFFFF, 7);
        // Recognised by all three: type 'C', code 424 and a first element of four FF bytes, the id
        // 0xFFFFFFFF. The pause requests that semDireitoNaGrade() checks share the code but carry
        // the id of a real vehicle.
        const auto marcador = [](const simQuadro& q) {
            return q.tipo == 'C' && q.codigo == 424 && q.elementos.value(0) == QByteArray(4, '\xFF');
        };
        // Without the marker the list could be short for the wrong reason, and a check that
        // nothing was sent would pass by accident, so the run ends here.
        if (!sim.esperarQuadro(marcador))
            qFatal("the marker request did not arrive");
        QList<simQuadro> pedidos;
        // Copies up to the marker and drops frames of another type, so that traffic of the
        // connection itself does not count as a command.
        for (const simQuadro& q : sim.recebidos()) {
            if (marcador(q))
                break;
            if (q.tipo == 'C')
                pedidos << q;
        }
        // Takes the marker away as well, so the next call starts from an empty record. A test that
        // calls this twice sees each request once.
        sim.limparRecebidos();
        return pedidos;
    }
    // The one request a slot sends, in hex; otherwise how many it sent.
    QString unico(const char* slot)
    {
        // Runs the slot and demands a single request. For any other number the text reads like "0
        // pedidos", which can equal no frame, so the QCOMPARE of the caller fails and its message
        // shows the count.
        executar(slot);
        const QList<simQuadro> f = enviados();
        return f.size() == 1 ? hexPedido(f[0]) : QStringLiteral("%1 pedidos").arg(f.size());
    }
    // The titles in the order the boxes were asked. Comparing the whole list checks at once that
    // no further box came up.
    QStringList titulos() const
    {
        QStringList t;
        for (const caixaGravada& c : caixas->caixas)
            t << c.titulo;
        return t;
    }
};

// The low byte as two lower-case digits: 240 gives "f0" and 1 gives "01". The padding matters
// because the frames are compared as text.
QString hex8(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')); }
// Low byte first, as the frames carry their numbers: 215 gives "d7 00" and 424 gives "a8 01".
QString le16(int v) { return hex8(v) + ' ' + hex8(v >> 8); }

// Requests 9, 214 and 215: the vehicle and one (id, state) row.
QString quadroEstados(int codigo, int id, int estado)
{
    // %1 is the request code, %2 the device id and %3 the state; 2f 03 00 00 is kVeiculo, so this
    // fits requests for that vehicle alone. quadroEstados(9, 240, 0) gives the frame written out
    // in full at the end of atuadores().
    return QStringLiteral("43 %1 tt tt 02 00 04 00 2f 03 00 00 01 0f 00 01 00 02 00 01 00 02 00 01 00 %2 01 01 00 %3")
        .arg(le16(codigo), hex8(id), hex8(estado));
}

QString quadroInibicao(int sensor, int inibir)
{
    // The code 107 (6b) is fixed. The inhibit flag comes before the sensor although the parameters
    // are the other way round, and the sensor takes two bytes: (231, 1) ends in "02 01 00 01 03 02
    // 00 e7 00". Sensor 0 stands for all sensors.
    return QStringLiteral("43 6b 00 tt tt 04 00 04 00 2f 03 00 00 01 01 00 00 02 01 00 %1 03 02 00 %2")
        .arg(hex8(inibir), le16(sensor));
}

// Menu entries as texts: "-" for a separator, "[x]" for a disabled entry, "(x)" for a hidden
// one; a submenu is its title.
QStringList entradas(const QMenu* m)
{
    QStringList t;
    if (!m)
        return t;
    for (QAction* a : m->actions()) {
        QString x = a->isSeparator() ? QStringLiteral("-") : a->text();
        // Disabled is marked first and hidden around it, so an entry that is both reads "([x])". A
        // plain text in an expected list therefore also states that the entry is enabled and
        // visible.
        if (!a->isEnabled())
            x = '[' + x + ']';
        if (!a->isVisible())
            x = '(' + x + ')';
        t << x;
    }
    return t;
}

// The first entry with exactly this text in this menu; submenus are not searched. It returns null
// when there is none, so callers that use the result straight away depend on the entry being
// there.
QAction* acaoDe(const QMenu* m, const QString& texto)
{
    for (QAction* a : m ? m->actions() : QList<QAction*>())
        if (a->text() == texto)
            return a;
    return nullptr;
}

// Runs `f` on the dialog or popup menu that opens next, from inside its modal loop, while
// the returned timer lives; `visto` tells whether one opened.
template <class W>
std::unique_ptr<QTimer> quandoAbrir(std::function<void(W*)> f, bool* visto = nullptr)
{
    // Cleared when armed and not when fired, so a flag left true by an earlier handler cannot pass
    // for a dialog that never opened. The flag is held by pointer and has to outlive the timer.
    if (visto)
        *visto = false;
    auto t = std::make_unique<QTimer>();
    // One shot: it acts on what is open at the first turn of the event loop. When a slot opens its
    // dialog directly, that first turn is the dialog's own modal loop. A dialog that waits for an
    // answer from the simulator needs quandoAparecer() instead.
    t->setSingleShot(true);
    QObject::connect(t.get(), &QTimer::timeout, [f, visto] {
        // A menu is a popup and not a modal widget, so Qt reports the two through different calls.
        // The cast then drops a window of another class, in which case neither `f` nor the flag is
        // touched.
        W* w = qobject_cast<W*>(std::is_same<W, QMenu>::value ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget());
        if (!w)
            return;
        if (visto)
            *visto = true;
        f(w);
    });
    // An interval of 0 still waits for the event loop, so `f` does not run inside this call. The
    // caller must keep the returned timer: destroying it disarms the handler, and the dialog would
    // then stay open with nobody to close it.
    t->start(0);
    return t;
}

// quandoAbrir() with the class fixed, so that a plain lambda can be passed without naming the
// template argument.
std::unique_ptr<QTimer> noDialogo(std::function<void(QDialog*)> f, bool* visto = nullptr)
{
    return quandoAbrir<QDialog>(std::move(f), visto);
}

void clicar(QDialog* d, const char* botao)
{
    // Finds the button by object name, so the name must exist in the dialog. click() does nothing
    // on a disabled button; a test that depends on the press has to see that the button is enabled
    // or check the outcome.
    d->findChild<QPushButton*>(QLatin1String(botao))->click();
}

// Runs `f` on the first modal dialog that opens while the returned timer lives, however late
// it opens (answers of the simulator open some).
std::unique_ptr<QTimer> quandoAparecer(std::function<void(QDialog*)> f, bool* visto)
{
    *visto = false;
    auto t = std::make_unique<QTimer>();
    // Looks every 10 ms instead of once, because the dialog may follow several answers from the
    // simulator. It runs until a dialog has been seen or the caller drops the timer.
    t->setInterval(10);
    QTimer* timer = t.get();
    QObject::connect(timer, &QTimer::timeout, [f, visto, timer] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || *visto)
            return;
        *visto = true;
        // The flag is set and the timer stopped before `f` runs: `f` may turn the event loop
        // again, and a further tick would otherwise act a second time on the same dialog.
        timer->stop();
        f(d);
    });
    t->start();
    return t;
}

// Types a text key by key, letters outside ASCII included (QTest::keyClicks takes ASCII only).
void teclar(QWidget* w, const QString& texto)
{
    // The character travels as the event's text with an unknown key code, and a line edit inserts
    // that text if its mask and validator allow it. This is how a test can offer "é" to a field
    // and see it refused.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The text of element `tag` of a request.
QString elementoTexto(const simQuadro& q, int tag)
{
    // `tags` and `elementos` run side by side, so the position of the tag is the position of its
    // bytes. An absent tag gives a null text instead of reading outside the list.
    const int i = q.tags.indexOf(uint8_t(tag));
    return i < 0 ? QString() : QString::fromLatin1(q.elementos[i]);
}

QList<int> codigos(const QList<simQuadro>& f)
{
    // Keeps the order of sending, so comparing the list checks the sequence of the requests as
    // well as their number.
    QList<int> c;
    for (const simQuadro& q : f)
        c << q.codigo;
    return c;
}

}  // namespace

// Tests that need a grid build their own bancada, so vehicles, rights and recorded boxes do not
// carry over. What does belong to the whole process is the message handler, the translators, the
// default locale and the machine's time zone; tests that change one of the last three do so for
// their own duration.
class TestComandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes before anything else here, so the environment is prepared before the first bench
        // opens a store or a session.
        ambienteTeste::preparar();
        // The offscreen platform complains of every popup and dialog it cannot raise or size.
        static QtMessageHandler anterior = nullptr;
        // The handler has to be a plain function pointer, so the lambda cannot capture and reaches
        // the previous handler through the static variable. Messages other than the platform's
        // complaint are passed on, so warnings from the program still show up in the test's
        // output.
        anterior = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            if (!m.startsWith(QLatin1String("This plugin does not support")))
                anterior(t, c, m);
        });
        // QSignalSpy finds argument types by the names written in the signal's signature. These
        // aliases have to be known under exactly those names, or spies such as the one in
        // recusaDoServico() could not store the codes and tickets.
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    // ---- the menu

    void tiposDeMenu_data()
    {
        // The columns are plain ints because an enum would need a registered type to travel
        // through QFETCH; tiposDeMenu() converts on both sides.
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("tipo");
        using t = sMenuDeFuncoes::tipoMenu;
        // Neither number decides alone. Class 179 gives soBloqueio with model 14 but reduzido with
        // model 3, and model 0 gives completo with class 0 but reduzido with class 24. A change to
        // the rule has to keep both directions.
        const struct { int m, c; t tipo; } casos[] = {
            {1, 0, t::completo}, {10, 113, t::completo}, {0, 0, t::completo}, {0, 24, t::reduzido},
            {14, 34, t::completo}, {3, 41, t::atuacaoInibicao}, {12, 47, t::atuacaoInibicao},
            {14, 179, t::soBloqueio}, {25, 180, t::soBloqueio}, {3, 179, t::reduzido},
            {24, 0, t::reduzido}, {2, 103, t::reduzido},
        };
        // The row name, such as "M14 C179", names the pair, so a failing case can be run by
        // itself.
        for (const auto& c : casos)
            QTest::addRow("M%d C%d", c.m, c.c) << c.m << c.c << int(c.tipo);
    }
    void tiposDeMenu()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(int, tipo);
        QCOMPARE(int(sMenuDeFuncoes::tipoDoMenu(uint8_t(modelo), uint8_t(classe))), tipo);
    }

    // Model 1, class 0, a siren, no block: the whole layout.
    void menuCompletoComSirene()
    {
        bancada b;
        equipamento e;
        // Code 240 brings the siren's entries into "Atuação", while porta stays 0 and so brings no
        // block entries. That is why the submenu is expected to hold the siren pair alone.
        e.atu[0] = 240;
        b.pronto(e);
        // Built straight from the factory, without a click, so no modal loop is involved. The
        // pointer is declared after the bench, so the menu is destroyed while the grid and `conf`
        // still exist.
        std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
        // Entries whose window or request comes with a later part of the program stay disabled.
        const QStringList semSlot = {"Ver posição no mapa", "Início de operação", "Cancelar comando",
                                     "Layout TD50", "Imagens", "Ver última imagem",
                                     "Criar ponto de referência", "Chat-Online"};
        // The expected texts have no brackets, and entradas() puts brackets around disabled
        // entries: the comparison therefore requires these to be enabled as well as present and in
        // this order.
        QCOMPARE(entradas(m.get()), QStringList({"ABC1D23", "-", "Comandos", "Relatórios", "Informações"}) + semSlot);
        QCOMPARE(entradas(m->getMenuComandos()),
                 (QStringList{"Teste Pânico", "Atuação", "Inibição", "Pausa automática", "Modo Seguro Atuadores",
                              "Modo Seguro Sensores", "Tempo de envio de posições",
                              "Tempo de envio de posições ign desligada", "Requisitar posição",
                              "Velocidade mínima", "Tempo de análise de velocidade mínima",
                              "Velocidade máxima", "Tempo de análise de velocidade máxima", "Ajuste de Fuso Horário",
                              "Disparo de áudio AVD", "Ajuste de Horímetro", "Ajuste de Odômetro",
                              "Setar Senha de Coação", "Reset Alarme Limpando o Perfil de Segurança",
                              "Reset Alarme Mantendo Perfil de Segurança"}));
        QCOMPARE(entradas(m->getMenuAtuacao()), (QStringList{"Ativar sirene", "Desativar sirene"}));
        QCOMPARE(entradas(m->getMenuInibicao()), (QStringList{"Inibir todos os sensores", "Desinibir todos os sensores"}));
        QCOMPARE(entradas(m->getMenuPausaAutomatica()), (QStringList{"Ativar pausa automática", "Desativar pausa automática"}));
        // The pair for all outputs stands first and the siren's follows from the same slot that
        // filled "Atuação". The sensor menu below has just its pair for all inputs, because no
        // sensor is fitted.
        QCOMPARE(entradas(m->getMenuModoSeguroAtuadores()),
                 (QStringList{"Ativar todas as saídas", "Desativar todas as saídas", "Ativar sirene", "Desativar sirene"}));
        QCOMPARE(entradas(m->getMenuModoSeguroSensores()), (QStringList{"Ativar todas as entradas", "Desativar todas as entradas"}));
        QCOMPARE(entradas(m->getMenuRelatorios()), (QStringList{"De imagens", "De ação embarcada AVD"}));
        QCOMPARE(entradas(m->getMenuInformacoes()),
                 (QStringList{"Inserir nota 1", "Inserir nota 2", "Inserir descrição 1", "Inserir descrição 2",
                              "Inserir frota", "Inserir grupo"}));
        QCOMPARE(entradas(m->getMenuImagens()), (QStringList{"Requisitar Imagem", "Gravar Imagem"}));
        // Switching on shows the code's image, switching off its negative.
        QVERIFY(!QIcon(":/main/imagens/-240.png").pixmap(16).isNull());
        // Pixels are compared, not names. The check just above is what gives this one its meaning:
        // a missing resource gives a null pixmap, and two null images compare equal.
        QCOMPARE(acaoDe(m->getMenuAtuacao(), "Desativar sirene")->icon().pixmap(16).toImage(),
                 QIcon(":/main/imagens/-240.png").pixmap(16).toImage());
    }

    // One case per rule of the tree: the vehicle, a submenu ("" the menu itself) and its entries
    // without the disabled ones' brackets.
    void entradasPorVeiculo_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QStringList>("esperado");
        // config: "M C porta mpba serial0 serial1 satelital operacao | atuadores | sensores"
        QTest::newRow("modelo 0 sem nada")
            << QByteArray("0 0 0 0 0 0 0 0||") << "Comandos"
            << QStringList{"Teste Pânico", "Inibição", "Pausa automática", "Tempo de envio de posições",
                           "Requisitar posição", "Ativar análise de referência", "Desativar análise de referência",
                           "Disparo de áudio AVD", "Ajuste de Horímetro", "Ajuste de Odômetro"};
        // The siren in the outputs adds nothing here, not even the "Atuação" submenu. The odometer
        // stands before the hour meter, the reverse of the other models' order, so the lists
        // cannot be sorted before comparing.
        QTest::newRow("modelo 24") << QByteArray("24 0 1 0 0 0 0 0|240|") << "Comandos"
                                   << QStringList{"Pausa automática", "Requisitar posição", "Ajuste de Odômetro",
                                                  "Ajuste de Horímetro"};
        QTest::newRow("modelo 24 topo") << QByteArray("24 0 1 0 0 0 0 0||") << ""
                                        << QStringList{"ABC1D23", "-", "Comandos", "Relatórios", "Informações", "Chat-Online"};
        QTest::newRow("modelo 24 informações") << QByteArray("24 0 1 0 0 0 0 0||") << "Informações"
                                               << QStringList{"Inserir nota 1", "Inserir nota 2"};
        // porta 1 gives the vehicle a block and mpba 1 makes its entries speak of a progressive
        // one. The next case has the same two values and expects the plain wording, because model
        // 14 with class 179 gets the soBloqueio menu.
        QTest::newRow("bloqueio progressivo") << QByteArray("1 0 1 1 0 0 0 0||") << "Atuação"
                                              << QStringList{"Ativar bloqueio progressivo", "Desativar bloqueio progressivo"};
        QTest::newRow("só bloqueio ignora mpba") << QByteArray("14 179 1 1 0 0 0 0||") << "Atuação"
                                                 << QStringList{"Ativar bloqueio", "Desativar bloqueio"};
        QTest::newRow("só bloqueio comandos") << QByteArray("14 179 1 0 0 0 0 0|240|") << "Comandos"
                                              << QStringList{"Teste Pânico", "Atuação", "Pausa automática",
                                                             "Tempo de envio de posições", "Requisitar posição"};
        // Sensor 196 adds its own pair after the one for all sensors. The case after this one
        // reads "Atuação" of the same vehicle, where mpba 1 again leaves the wording of the block
        // plain.
        QTest::newRow("atuação e inibição") << QByteArray("3 41 1 1 0 0 0 0|240|196") << "Inibição"
                                            << QStringList{"Inibir todos os sensores", "Desinibir todos os sensores",
                                                           "Inibir desengate bitrem", "Desinibir desengate bitrem"};
        QTest::newRow("atuação e inibição atuação") << QByteArray("3 41 1 1 0 0 0 0|240|196") << "Atuação"
                                                    << QStringList{"Ativar bloqueio", "Desativar bloqueio",
                                                                   "Ativar sirene", "Desativar sirene"};
        // The submenu is there but empty although porta is 1: class 34 withholds the block entries
        // with this model. The next case, with porta 0 and no outputs, has no submenu at all.
        QTest::newRow("classe 34 sem bloqueio") << QByteArray("6 34 1 0 0 0 0 0||") << "Atuação" << QStringList{};
        QTest::newRow("sem atuação") << QByteArray("1 0 0 0 0 0 0 0||") << "Atuação" << QStringList{"<none>"};
        // The trailer brake alone creates "Atuação" but puts nothing in it: its two entries stand
        // in "Comandos", as the next case shows. A vehicle with just code 228 is the one that
        // shows this split.
        QTest::newRow("só freio da carreta") << QByteArray("13 0 0 0 0 0 0 0|228|") << "Atuação" << QStringList{};
        QTest::newRow("freio da carreta em comandos")
            << QByteArray("13 0 0 0 0 0 0 0|228|") << "Comandos"
            << QStringList{"Teste Pânico", "Atuação", "Inibição", "Pausa automática", "Ativar bloqueio de freio da carreta",
                           "Desativar bloqueio de freio da carreta", "Modo Seguro Atuadores",
                           "Modo Seguro Sensores", "Tempo de envio de posições", "Tempo de envio de posições ign desligada",
                           "Requisitar posição", "Velocidade mínima", "Tempo de análise de velocidade mínima",
                           "Velocidade máxima", "Tempo de análise de velocidade máxima", "Ajuste de Fuso Horário",
                           "Disparo de áudio AVD", "Ajuste de Horímetro", "Ajuste de Odômetro", "Setar Senha de Coação",
                           "Reset Alarme Limpando o Perfil de Segurança", "Reset Alarme Mantendo Perfil de Segurança"};
        // Code 245 offers the release and no entry to lock, the one output in these cases with a
        // single entry instead of a pair.
        QTest::newRow("quinta roda só destrava") << QByteArray("1 0 0 0 0 0 0 0|245|") << "Atuação"
                                                 << QStringList{"Destravar quinta roda"};
        // The slots hold 240, 232, 240. The repeated siren gives one pair, and the buzzer comes
        // first although its slot is second, so the order is the menu's and not the slots'.
        QTest::newRow("mesmo id duas vezes") << QByteArray("1 0 0 0 0 0 0 0|240 232 240|") << "Atuação"
                                             << QStringList{"Ativar buzzer", "Desativar buzzer", "Ativar sirene", "Desativar sirene"};
        // With operacao 1 the menu offers "Fim de operação" in the place of "Início de operação".
        // Model 8 also lacks the two image entries that model 1 has.
        QTest::newRow("em operação") << QByteArray("8 0 0 0 0 0 0 1||") << ""
                                     << QStringList{"ABC1D23", "-", "Comandos", "Relatórios", "Informações",
                                                    "Ver posição no mapa", "Fim de operação", "Cancelar comando",
                                                    "Layout TD50", "Criar ponto de referência", "Chat-Online"};
        // The route change is appended to "Comandos" for a vehicle in operation. Comparing the
        // last entry checks that without repeating the whole list.
        QTest::newRow("troca de rota em operação") << QByteArray("8 0 0 0 0 0 0 1||") << "Comandos:last"
                                                   << QStringList{"Trocar rota de veículo em operação"};
        // Outputs 240 and 198, sensors 246, 240 and 230: the siren's pair is all that joins the
        // one for all outputs. Code 198 adds nothing, and the 240 in a sensor slot does not add
        // the siren a second time.
        QTest::newRow("modo seguro pela ordem dos slots")
            << QByteArray("1 0 0 0 0 0 0 0|240 198|246 240 230") << "Modo Seguro Atuadores"
            << QStringList{"Ativar todas as saídas", "Desativar todas as saídas", "Ativar sirene", "Desativar sirene"};
        // Sensor 246 adds its pair, while the 240 beside it, an output's code in a sensor slot,
        // adds none.
        QTest::newRow("modo seguro sensores")
            << QByteArray("1 0 0 0 0 0 0 0|240|246 240") << "Modo Seguro Sensores"
            << QStringList{"Ativar todas as entradas", "Desativar todas as entradas", "Ativar sensor portas",
                           "Desativar sensor portas"};
        // Class 107 drops the safe-mode submenu of the sensors even with one fitted. The next case
        // shows that the submenu of the outputs stays, where 233 adds a pair and 246 does not.
        QTest::newRow("classe 107 sem sensores em modo seguro")
            << QByteArray("1 107 0 0 0 0 0 0|246|246") << "Modo Seguro Sensores" << QStringList{"<none>"};
        QTest::newRow("classe 107 atuadores em modo seguro")
            << QByteArray("1 107 0 0 0 0 0 0|246 233|") << "Modo Seguro Atuadores"
            << QStringList{"Ativar todas as saídas", "Desativar todas as saídas", "Ativar pisca", "Desativar pisca"};
        // Both serial ports are filled and satelital is 1, which together bring the three layout
        // entries that the plain model 1 menu lacks. The rest of the list equals that menu, in the
        // same order.
        QTest::newRow("acessórios e satélite")
            << QByteArray("1 0 0 0 235 203 1 0||") << ""
            << QStringList{"ABC1D23", "-", "Comandos", "Relatórios", "Informações", "Ver posição no mapa",
                           "Início de operação", "Layout de teclado atual", "Layout AVL atual",
                           "Layout de teclado atual TMS3", "Cancelar comando", "Layout TD50", "Imagens",
                           "Ver última imagem", "Criar ponto de referência", "Chat-Online"};
        // Compared with the plain model 1 list, the accessories 224 and 202 add the two free texts
        // and satelital 1 adds the satellite interval. "Atuação" is absent because the vehicle has
        // neither a block nor outputs.
        QTest::newRow("satélite em comandos") << QByteArray("1 0 0 0 224 202 1 0||") << "Comandos"
                                              << QStringList{"Teste Pânico", "Inibição", "Pausa automática",
                                                             "Modo Seguro Atuadores", "Modo Seguro Sensores",
                                                             "Texto Livre TD50", "Texto Livre TAVMDT",
                                                             "Tempo de envio de posições",
                                                             "Tempo de envio de posições ign desligada",
                                                             "Requisitar posição", "Velocidade mínima",
                                                             "Tempo de análise de velocidade mínima",
                                                             "Velocidade máxima", "Tempo de análise de velocidade máxima",
                                                             "Ajuste de Fuso Horário", "Disparo de áudio AVD",
                                                             "Ajuste de Horímetro", "Ajuste de Odômetro",
                                                             "Intervalo de Posições Satelital", "Setar Senha de Coação",
                                                             "Reset Alarme Limpando o Perfil de Segurança",
                                                             "Reset Alarme Mantendo Perfil de Segurança"};
        // operacao is 1 here, yet no route change ends the list as it does for model 8: this
        // model's menu leaves the entry out.
        QTest::newRow("modelo 10") << QByteArray("10 113 1 0 0 0 0 1||") << "Comandos"
                                   << QStringList{"Teste Pânico", "Atuação", "Inibição", "Pausa automática",
                                                  "Requisitar posição", "Disparo de áudio AVD",
                                                  "Ajuste de Fuso Horário do TMS3", "Ajuste de Horímetro",
                                                  "Ajuste de Odômetro"};
        // Here "Cancelar comando" comes before "Início de operação", the other way round from the
        // full menu.
        QTest::newRow("moto") << QByteArray("2 103 0 0 0 0 0 0||") << ""
                              << QStringList{"ABC1D23", "-", "Comandos", "Relatórios", "Informações", "Ver posição no mapa",
                                             "Cancelar comando", "Início de operação", "Criar ponto de referência",
                                             "Chat-Online"};
        QTest::newRow("moto comandos") << QByteArray("2 103 0 0 0 0 0 0||") << "Comandos"
                                       << QStringList{"Teste Pânico", "Pausa automática", "Requisitar posição"};
        // The siren is fitted and porta is 1, but model 0 with class 24 gets neither "Atuação" nor
        // "Inibição". This is the same pair of numbers that tiposDeMenu_data() lists as reduzido.
        QTest::newRow("modelo 0 classe 24") << QByteArray("0 24 1 0 0 0 0 0|240|") << "Comandos"
                                            << QStringList{"Teste Pânico", "Pausa automática"};
    }
    void entradasPorVeiculo()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, submenu);
        QFETCH(QStringList, esperado);
        const QList<QByteArray> partes = config.split('|');
        const QList<QByteArray> n = partes[0].split(' ');
        equipamento e;
        // The pointers follow the order of the eight numbers in the config text; the two have to
        // be changed together.
        uint8_t* campos[] = {&e.modelo, &e.classe, &e.porta, &e.mpba, &e.serial0, &e.serial1, &e.satelital, &e.operacao};
        for (int i = 0; i < 8; ++i)
            *campos[i] = uint8_t(n[i].toInt());
        int i = 0;
        // Splitting an empty text still gives one empty item, which is skipped so that the slot
        // stays 0. The index moves on for real codes alone, so codes fill the slots from the first
        // one without gaps.
        for (const QByteArray& a : partes[1].split(' '))
            if (!a.isEmpty())
                e.atu[size_t(i++)] = uint8_t(a.toInt());
        i = 0;
        for (const QByteArray& s : partes[2].split(' '))
            if (!s.isEmpty())
                e.sen[size_t(i++)] = uint8_t(s.toInt());
        bancada b;
        b.pronto(e);
        std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
        // The suffix is taken off before the titles are compared, since no submenu has it in its
        // title.
        const bool ultimo = submenu.endsWith(QStringLiteral(":last"));
        submenu.remove(QStringLiteral(":last"));
        // An empty title means the menu itself. Otherwise the target stays null until a submenu
        // with that title is found, and a getter may return null for a submenu this vehicle does
        // not have.
        const QMenu* alvo = submenu.isEmpty() ? m.get() : nullptr;
        const QList<const QMenu*> todos = {m->getMenuComandos(), m->getMenuRelatorios(), m->getMenuInformacoes(),
                                           m->getMenuAtuacao(), m->getMenuInibicao(), m->getMenuImagens(),
                                           m->getMenuModoSeguroAtuadores(), m->getMenuModoSeguroSensores()};
        for (const QMenu* s : todos)
            if (s && s->title() == submenu)
                alvo = s;
        // Stands for a submenu that was not found. It is cleared as soon as there is a target, so
        // an existing but empty submenu ends as an empty list and the two stay apart.
        QStringList obtido = QStringList{"<none>"};
        if (alvo) {
            obtido.clear();
            // Strips the outer brackets of disabled entries, because these cases are about which
            // entries exist. The parentheses of a hidden entry are left on, so a hidden entry does
            // not match its plain text.
            for (QString x : entradas(alvo))
                obtido << x.remove(QRegularExpression(QStringLiteral("^\\[|\\]$")));
        }
        if (ultimo)
            obtido = obtido.mid(obtido.size() - 1);
        QCOMPARE(obtido, esperado);
    }

    // Configuration mode: no commands, no chat, no AVD embedded-action report; the other
    // entries keep what their slots give them.
    void loginAdministrador()
    {
        {
            bancada b;
            b.pronto();
            // Set before the menu is built: the entries take their state from the flag at that
            // moment, which is also why the second half of the test builds a new menu for each
            // setting.
            b.conf->setLoginAdministrador(true);
            std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
            QVERIFY(!m->getMenuComandos()->menuAction()->isEnabled());
            QVERIFY(!acaoDe(m.get(), "Chat-Online")->isVisible());
            QVERIFY(!acaoDe(m->getMenuRelatorios(), "De ação embarcada AVD")->isVisible());
            QVERIFY(!m->getMenuImagens()->menuAction()->isEnabled());
            QVERIFY(m->getMenuInformacoes()->menuAction()->isEnabled());
        }
        bancada c(false, true);  // a grid that has the map's slot
        c.pronto();
        c.conf->setLoginAdministrador(true);
        std::unique_ptr<sMenuDeFuncoes> admin(sMenuDeFuncoes::montar(c.grade, c.conf, c.conf->getVeiculo(kVeiculo)));
        QVERIFY(!acaoDe(admin.get(), "Ver posição no mapa")->isEnabled());
        c.conf->setLoginAdministrador(false);
        // The same grid and vehicle with the flag off again. The entry being enabled now shows
        // that the mode disabled it before, and not a slot the grid lacks.
        std::unique_ptr<sMenuDeFuncoes> normal(sMenuDeFuncoes::montar(c.grade, c.conf, c.conf->getVeiculo(kVeiculo)));
        QVERIFY(acaoDe(normal.get(), "Ver posição no mapa")->isEnabled());
        QVERIFY(acaoDe(normal.get(), "Chat-Online")->isVisible());
    }

    // An entry whose slot the grid lacks stands disabled and unconnected; once the grid has the
    // slot the same entry is enabled and runs it once.
    void entradaEsperaSeuSlot()
    {
        bancada b(false, true);
        b.pronto();
        // Valid because the bench was built with `completa`; for the other grid this cast would
        // point at an object that is not there.
        auto* grade = static_cast<gradeCompleta*>(b.grade);
        std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
        QAction* mapa = acaoDe(m.get(), "Ver posição no mapa");
        QVERIFY(mapa->isEnabled());
        mapa->trigger();
        // Exactly 1: a second connection of the same entry would make it 2.
        QCOMPARE(grade->mapas, 1);
        QAction* layout = acaoDe(m.get(), "Layout TD50");  // its window exists: no longer waits
        QVERIFY(layout->isEnabled());
    }

    // A right click builds the menu of the row's vehicle and replaces the previous one; the
    // entries live only as long as their menu.
    void cliqueDireito()
    {
        bancada b(false, true);
        equipamento e;
        e.atu[0] = 240;
        b.pronto(e);
        // A second row, so that the title read below shows the menu belongs to the selected
        // vehicle and not to just any one.
        b.veiculo(816, equipamento(), QStringLiteral("XYZ9Z99"));
        // Sends the event and reports whether the grid accepted it. The handler is armed first,
        // because the menu runs its own loop inside sendEvent() and the call would not return
        // until somebody closes it.
        const auto clicar = [&b](std::function<void(QMenu*)> f) {
            const auto guarda = quandoAbrir<QMenu>([f](QMenu* m) {
                f(m);
                m->close();
            });
            QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), b.grade->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(b.grade->viewport(), &ev);
            return ev.isAccepted();
        };
        QString titulo;
        QVERIFY(clicar([&](QMenu* m) { titulo = m->title(); }));
        QCOMPARE(titulo, QStringLiteral("ABC1D23"));
        // Counted after the first click, when one menu already exists. A hundred more clicks must
        // leave the number as it is: if old menus or their actions stayed with the grid, it would
        // grow with each click.
        const int acoes = b.grade->findChildren<QAction*>().size();
        for (int i = 0; i < 100; ++i)
            clicar([](QMenu*) {});
        QCOMPARE(b.grade->findChildren<QAction*>().size(), acoes);
        QCOMPARE(b.grade->findChildren<sMenuDeFuncoes*>().size(), 1);

        // Without a current row the event is left unaccepted and no menu opens. The flag is set by
        // the handler, so it staying false confirms that nothing popped up.
        b.grade->setCurrentIndex(QModelIndex());
        bool aberto = false;
        QVERIFY(!clicar([&](QMenu*) { aberto = true; }));
        QVERIFY(!aberto);
    }

    // Report entries by model and class, each carrying its report id; the one chosen goes to
    // the report builder with the vehicle of the click.
    void entradasDeRelatorio()
    {
        bancada b(false, true);
        // Eight reports are stored, and number 24 differs by a 0 where the others have a 1. It
        // appears in none of the lists expected below, whatever the model and class.
        for (uint32_t id : {1, 11, 13, 20, 24, 25, 43, 53})
            b.conf->insRelatorio(int32_t(id), QStringLiteral("Relatório %1").arg(id), QString(),
                                 QStringLiteral("rel.png"), 1, id == 24 ? 0 : 1, 0, QString(), 0);
        // Sets the mode on every call, so a call without the second argument also undoes an
        // earlier administrator one. The vehicle is inserted again under the same id, which
        // replaces its equipment before the menu is built.
        const auto relatorios = [&b](const equipamento& e, bool admin = false) {
            b.conf->setLoginAdministrador(admin);
            b.veiculo(kVeiculo, e);
            std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
            QStringList ids;
            for (QAction* a : m->getAcoesRelatorio())
                ids << a->data().toString();
            return ids;
        };
        equipamento e;
        e.modelo = 0;
        e.classe = 24;
        // One thing changes at a time from here. Class 24 to 25 adds 1, 20 and 53; administrator
        // mode leaves 13 and 25; model 24 drops 20 and 53; model 8 with class 107 adds 43; and a
        // sensor with code 56 brings 53 back.
        QCOMPARE(relatorios(e), (QStringList{"11", "13", "25"}));
        e.classe = 25;
        QCOMPARE(relatorios(e), (QStringList{"1", "11", "13", "20", "25", "53"}));
        QCOMPARE(relatorios(e, true), (QStringList{"13", "25"}));
        e.modelo = 24;
        QCOMPARE(relatorios(e), (QStringList{"1", "11", "13", "25"}));
        e.modelo = 8;
        e.classe = 107;
        QCOMPARE(relatorios(e), (QStringList{"1", "11", "13", "25", "43"}));
        e.sen[3] = 56;
        QCOMPARE(relatorios(e), (QStringList{"1", "11", "13", "25", "43", "53"}));

        b.selecionar(kVeiculo);
        // Walks the menu by keyboard as an operator would: the submenu's entry is made active,
        // Right opens it and Return runs the chosen entry. Index 1 is report 11, the second of the
        // last list above, and that is the id the grid has to receive.
        const auto guarda = quandoAbrir<QMenu>([](QMenu* popup) {
            auto* m = qobject_cast<sMenuDeFuncoes*>(popup);
            m->setActiveAction(m->getMenuRelatorios()->menuAction());
            QTest::keyClick(m, Qt::Key_Right);
            m->getMenuRelatorios()->setActiveAction(m->getAcoesRelatorio().value(1));
            QTest::keyClick(m->getMenuRelatorios(), Qt::Key_Return);

        });
        QContextMenuEvent ev(QContextMenuEvent::Keyboard, QPoint(5, 5), b.grade->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(b.grade->viewport(), &ev);
        QCOMPARE(static_cast<gradeCompleta*>(b.grade)->relatorios, (QList<QPair<QString, uint32_t>>{{"11", kVeiculo}}));
    }

    // ---- what the commands send

    // One row per output: the question and the frame of request 9.
    void atuadores()
    {
        // The order counts: each row asks one question, so the row number is the index of its box.
        // Box 1 is the siren off, 4 the trailer brake on, 13 the rear door off and 18 the flashing
        // light on.
        const struct { const char* slot; int id, estado; } linhas[] = {
            {"cmdSireneOn", 240, 1}, {"cmdSireneOff", 240, 0}, {"cmdBloqueioMasterOn", 197, 1},
            {"cmdBloqueioMasterOff", 197, 0}, {"cmdBloqueioFreioCarretaOn", 228, 1},
            {"cmdBloqueioFreioCarretaOff", 228, 0}, {"cmdTrava5RodaOn", 245, 1}, {"cmdTrava5RodaOff", 245, 0},
            {"cmdTravaBauOn", 252, 1}, {"cmdTravaBauOff", 252, 0}, {"cmdTravaBauLateralOn", 253, 1},
            {"cmdTravaBauLateralOff", 253, 0}, {"cmdTravaBauTraseiroOn", 254, 1},
            {"cmdTravaBauTraseiroOff", 254, 0}, {"cmdBuzzerOn", 232, 1}, {"cmdBuzzerOff", 232, 0},
            {"cmdBuzzer2On", 211, 1}, {"cmdBuzzer2Off", 211, 0}, {"cmdPiscaOn", 233, 1}, {"cmdPiscaOff", 233, 0},
        };
        bancada b(true);
        b.pronto();
        for (const auto& l : linhas)
            QCOMPARE(b.unico(l.slot), quadroEstados(9, l.id, l.estado));
        // One box for each row shows that no command skips its question and none asks twice. No
        // answers are queued, so the presenter's own default is what lets the commands through.
        QCOMPARE(b.caixas->caixas.size(), int(std::size(linhas)));
        QCOMPARE(b.caixas->caixas[1].titulo, QStringLiteral("Envio de comando"));
        QCOMPARE(b.caixas->caixas[1].texto, QStringLiteral("Tem certeza que deseja desativar sirene?"));
        QCOMPARE(b.caixas->caixas[4].texto, QStringLiteral("Tem certeza que deseja ativar bloqueio de freio da Carreta?"));
        QCOMPARE(b.caixas->caixas[13].texto, QStringLiteral("Tem certeza que deseja desativar trava baú traseiro?"));
        QCOMPARE(b.caixas->caixas[18].texto, QStringLiteral("Tem certeza que deseja ativar Pisca?"));
        // The issue's example, whole.
        QCOMPARE(b.unico("cmdSireneOff"),
                 QStringLiteral("43 09 00 tt tt 02 00 04 00 2f 03 00 00 01 0f 00 01 00 02 00 01 00 02 00 01 00 f0 01 01 00 00"));
    }

    void inibicao()
    {
        // Each sensor has a pair, inhibit first, and sensor 0 stands for all of them. The box
        // indexes checked below count these rows from 0: 26 is the rear door's first command and
        // 31 the last row.
        const struct { const char* slot; int sensor, inibir; } linhas[] = {
            {"cmdInibirTodosSensores", 0, 1}, {"cmdDesinibirTodosSensores", 0, 0},
            {"cmdViolacaoPainelInib", 231, 1}, {"cmdViolacaoPainelDesinib", 231, 0},
            {"cmdSensorCapoInib", 243, 1}, {"cmdSensorCapoDesinib", 243, 0},
            {"cmdBracoArticuladoInib", 242, 1}, {"cmdBracoArticuladoDesinib", 242, 0},
            {"cmdDesengateInib", 241, 1}, {"cmdDesengateDesinib", 241, 0},
            {"cmdDesengateBitremInib", 196, 1}, {"cmdDesengateBitremDesinib", 196, 0},
            {"cmdDesengateCarretaInib", 227, 1}, {"cmdDesengateCarretaDesinib", 227, 0},
            {"cmdSensorViolacaoInib", 229, 1}, {"cmdSensorViolacaoDesinib", 229, 0},
            {"cmdSensorPortasInib", 246, 1}, {"cmdSensorPortasDesinib", 246, 0},
            {"cmdSensorPortaMotoristaInib", 247, 1}, {"cmdSensorPortaMotoristaDesinib", 247, 0},
            {"cmdSensorPortaCaronaInib", 248, 1}, {"cmdSensorPortaCaronaDesinib", 248, 0},
            {"cmdSensorBauInib", 249, 1}, {"cmdSensorBauDesinib", 249, 0},
            {"cmdSensorBauLateralInib", 250, 1}, {"cmdSensorBauLateralDesinib", 250, 0},
            {"cmdSensorBauTraseiroInib", 251, 1}, {"cmdSensorBauTraseiroDesinib", 251, 0},
            {"cmdSensorJanelasInib", 207, 1}, {"cmdSensorJanelasDesinib", 207, 0},
            {"cmdSensorTampaCombustivelInib", 206, 1}, {"cmdSensorTampaCombustivelDesinib", 206, 0},
        };
        bancada b(true);
        b.pronto();
        for (const auto& l : linhas)
            QCOMPARE(b.unico(l.slot), quadroInibicao(l.sensor, l.inibir));
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Tem certeza que deseja inibir todos os sensores?"));
        QCOMPARE(b.caixas->caixas[26].texto, QStringLiteral("Tem certeza que deseja inibir sensor bau traseiro?"));
        QCOMPARE(b.caixas->caixas[31].texto, "Tem certeza que deseja desinibir tampa combustí\u00advel?");
        QCOMPARE(b.unico("cmdInibirTodosSensores"),
                 QStringLiteral("43 6b 00 tt tt 04 00 04 00 2f 03 00 00 01 01 00 00 02 01 00 01 03 02 00 00 00"));
    }

    void modoSeguro()
    {
        // Outputs go as request 215 and sensors as 214 with the same frame layout, and id 1 stands
        // for all of either kind. The last row, for example, is quadroEstados(214, 1, 0). The box
        // indexes below count the rows from 0, so inserting a row moves them.
        const struct { const char* slot; int codigo, id, estado; } linhas[] = {
            {"cmdSireneModoSeguroOn", 215, 240, 1}, {"cmdSireneModoSeguroOff", 215, 240, 0},
            {"cmdBloqueioMasterModoSeguroOn", 215, 197, 1}, {"cmdBloqueioMasterModoSeguroOff", 215, 197, 0},
            {"cmdBloqueioFreioCarretaModoSeguroOn", 215, 228, 1}, {"cmdBloqueioFreioCarretaModoSeguroOff", 215, 228, 0},
            {"cmdTrava5RodaModoSeguroOn", 215, 245, 1}, {"cmdTrava5RodaModoSeguroOff", 215, 245, 0},
            {"cmdTravaBauModoSeguroOn", 215, 252, 1}, {"cmdTravaBauModoSeguroOff", 215, 252, 0},
            {"cmdTravaBauLateralModoSeguroOn", 215, 253, 1}, {"cmdTravaBauLateralModoSeguroOff", 215, 253, 0},
            {"cmdTravaBauTraseiroModoSeguroOn", 215, 254, 1}, {"cmdTravaBauTraseiroModoSeguroOff", 215, 254, 0},
            {"cmdBuzzerModoSeguroOn", 215, 232, 1}, {"cmdBuzzerModoSeguroOff", 215, 232, 0},
            {"cmdPiscaModoSeguroOn", 215, 233, 1}, {"cmdPiscaModoSeguroOff", 215, 233, 0},
            {"cmdTodasSaidasModoSeguroOn", 215, 1, 1}, {"cmdTodasSaidasModoSeguroOff", 215, 1, 0},
            {"cmdViolacaoPainelModoSeguroOn", 214, 231, 1}, {"cmdViolacaoPainelModoSeguroOff", 214, 231, 0},
            {"cmdSensorCapoModoSeguroOn", 214, 243, 1}, {"cmdSensorCapoModoSeguroOff", 214, 243, 0},
            {"cmdBracoArticuladoModoSeguroOn", 214, 242, 1}, {"cmdBracoArticuladoModoSeguroOff", 214, 242, 0},
            {"cmdDesengateModoSeguroOn", 214, 241, 1}, {"cmdDesengateModoSeguroOff", 214, 241, 0},
            {"cmdDesengateBitremModoSeguroOn", 214, 196, 1}, {"cmdDesengateBitremModoSeguroOff", 214, 196, 0},
            {"cmdDesengateCarretaModoSeguroOn", 214, 227, 1}, {"cmdDesengateCarretaModoSeguroOff", 214, 227, 0},
            {"cmdSensorViolacaoModoSeguroOn", 214, 229, 1}, {"cmdSensorViolacaoModoSeguroOff", 214, 229, 0},
            {"cmdSensorPortasModoSeguroOn", 214, 246, 1}, {"cmdSensorPortasModoSeguroOff", 214, 246, 0},
            {"cmdSensorPortaMotoristaModoSeguroOn", 214, 247, 1}, {"cmdSensorPortaMotoristaModoSeguroOff", 214, 247, 0},
            {"cmdSensorPortaCaronaModoSeguroOn", 214, 248, 1}, {"cmdSensorPortaCaronaModoSeguroOff", 214, 248, 0},
            {"cmdSensorBauModoSeguroOn", 214, 249, 1}, {"cmdSensorBauModoSeguroOff", 214, 249, 0},
            {"cmdSensorBauLateralModoSeguroOn", 214, 250, 1}, {"cmdSensorBauLateralModoSeguroOff", 214, 250, 0},
            {"cmdSensorBauTraseiroModoSeguroOn", 214, 251, 1}, {"cmdSensorBauTraseiroModoSeguroOff", 214, 251, 0},
            {"cmdSensorJanelasModoSeguroOn", 214, 207, 1}, {"cmdSensorJanelasModoSeguroOff", 214, 207, 0},
            {"cmdSensorTampaCombustivelModoSeguroOn", 214, 206, 1},
            {"cmdSensorTampaCombustivelModoSeguroOff", 214, 206, 0},
            {"cmdTodasEntradasModoSeguroOn", 214, 1, 1}, {"cmdTodasEntradasModoSeguroOff", 214, 1, 0},
        };
        bancada b(true);
        b.pronto();
        for (const auto& l : linhas)
            QCOMPARE(b.unico(l.slot), quadroEstados(l.codigo, l.id, l.estado));
        QCOMPARE(b.caixas->caixas[2].texto, QStringLiteral("Tem certeza que deseja ativar o modo seguro do bloqueio master?"));
        QCOMPARE(b.caixas->caixas[46].texto, QStringLiteral("Tem certeza que deseja ativar sensor janelas em modo seguro?"));
        QCOMPARE(b.caixas->caixas[48].texto,
                 QStringLiteral("Tem certeza que deseja ativar sensor tampa combustível em modo seguro?"));
    }

    // Every device entry of a fully equipped vehicle runs its own slot once.
    void entradasDoMenuEnviam()
    {
        bancada b(true);
        equipamento e;
        // All eight output slots and all twelve sensor slots are filled with different codes, so
        // that each submenu is as long as one vehicle allows.
        e.atu = {240, 197, 228, 245, 252, 253, 232, 211};
        e.sen = {243, 242, 231, 241, 196, 227, 229, 246, 247, 248, 249, 207};
        b.pronto(e);
        std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
        // Each submenu with the one request code its entries may send. An entry connected to the
        // slot of another group would be caught by the code even if it sends a single request.
        const struct { QMenu* menu; int codigo; } grupos[] = {
            {m->getMenuAtuacao(), 9}, {m->getMenuInibicao(), 107},
            {m->getMenuModoSeguroAtuadores(), 215}, {m->getMenuModoSeguroSensores(), 214},
        };
        int total = 0;
        for (const auto& g : grupos) {
            for (QAction* a : g.menu->actions()) {
                a->trigger();
                const QList<simQuadro> f = b.enviados();
                QVERIFY2(f.size() == 1 && f[0].codigo == g.codigo, qPrintable(a->text()));
                // The wanted state is read from the entry's text: "Ativar", "Inibir" and
                // "Destravar" switch on, and the other texts off. An entry connected to its
                // opposite then sends the wrong byte.
                const bool liga = a->text().startsWith(QLatin1String("Ativar")) || a->text().startsWith(QLatin1String("Inibir"))
                                  || a->text().startsWith(QLatin1String("Destravar"));
                // In request 107 the flag is an element of its own, index 2; in the other three it
                // is the last byte of the row in element 1.
                const QByteArray estado = g.codigo == 107 ? f[0].elementos[2] : f[0].elementos[1].right(1);
                QCOMPARE(estado, QByteArray(1, char(liga)));
                ++total;
            }
        }
        // Actions: six outputs with a pair and the single release of 245 make 13, while 228 is not
        // listed there. Inhibition: twelve sensors and the pair for all make 26. Safe mode: seven
        // outputs, 211 having no entry, and the pair for all make 16, and the sensors 26 again.
        QCOMPARE(total, 13 + 26 + 16 + 26);
        // The trailer brake pair stands in "Comandos".
        acaoDe(m->getMenuComandos(), "Desativar bloqueio de freio da carreta")->trigger();
        QCOMPARE(hexPedido(b.enviados().value(0)), quadroEstados(9, 228, 0));
    }

    // Every question a command of the function menu asks before it sends (the device entries,
    // the alarm resets, the panic test, the end of operation...) answers "&Não" to Escape and to
    // the title bar's close, with the default it was asked with: each one recorded is asked
    // again of the program's presenter in a real box. The dialogs some commands open first
    // are cancelled.
    void perguntasRespondemNaoAoEscape()
    {
        bancada b(true);
        equipamento e;
        e.atu = {240, 197, 228, 245, 252, 253, 232, 211};
        e.sen = {243, 242, 231, 241, 196, 227, 229, 246, 247, 248, 249, 207};
        b.pronto(e);
        // A set, since a slot may appear in both tables and needs to run once. The panic test is
        // put in by name so that it is covered whatever the tables list.
        QSet<QByteArray> comandos{"cmdPanicoTeste"};
        for (const acaoComando& a : tabelasComandos::acoes())
            comandos << a.slot;
        for (const comandoDispositivo& d : tabelasComandos::dispositivos())
            comandos << d.slot;
        // Repeats for the whole walk, unlike noDialogo(), because it is not known which of the
        // slots open a dialog first. Without it the first such command would wait in its modal
        // loop for ever.
        QTimer cancelar;  // a dialog before the question (its values) is cancelled
        QObject::connect(&cancelar, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        cancelar.start(0);
        QStringList naoRespondem;
        int perguntas = 0;
        for (const QByteArray& slot : qAsConst(comandos)) {
            // A slot this grid does not have is passed over, since executar() would fail on it.
            if (b.grade->metaObject()->indexOfSlot(slot + "()") < 0)
                continue;
            // The record starts empty for each slot, so a question is put down to the command that
            // asked it. Two refusals are queued so that a command asking twice is answered both
            // times.
            b.caixas->caixas.clear();
            b.caixas->respostas = {QMessageBox::No, QMessageBox::No};
            b.selecionar(kVeiculo);
            b.executar(slot.constData());
            for (const caixaGravada& c : qAsConst(b.caixas->caixas)) {
                if (!ehPergunta(c))
                    continue;
                ++perguntas;
                // Looks at questions with the standard buttons only: their default must be the
                // affirmative one. Problems are collected and not asserted at once, so one run
                // names all the commands concerned.
                if (c.padrao != QMessageBox::Yes && c.botoes.isEmpty())
                    naoRespondem << QStringLiteral("%1: default %2").arg(QString::fromLatin1(slot)).arg(c.padrao);
                // Escape and the title bar's close are two separate ways out of a box, so the same
                // recorded question is shown once for each.
                for (const bool fechar : {false, true})
                    if (!escapeRespondeNao(c, fechar))
                        naoRespondem << QStringLiteral("%1 (%2): %3")
                                            .arg(QString::fromLatin1(slot), fechar ? QStringLiteral("close") : QStringLiteral("Escape"), c.texto);
            }
        }
        // A floor on the number of questions. Without it the test would pass if the tables came
        // back empty or the commands stopped asking.
        QVERIFY2(perguntas >= 80, qPrintable(QString::number(perguntas)));
        QVERIFY2(naoRespondem.isEmpty(), qPrintable(naoRespondem.join('\n')));
    }

    // Every dialog of the function menu that asks for a text or a number opens with the
    // keyboard on its first field, as the main window's dialogs do: keys typed at the window, a
    // space among them, land in the field, Enter accepts, and the request carries what was
    // typed (the frame the same value set in the field sends). Walked over every command slot;
    // a dialog of another kind (a choice, a date) has the keyboard on its first field too.
    void dialogosDigitados()
    {
        bancada b(true);
        // Declared here so that it lives through all the dialogs of the walk. Its static
        // primeiroCampo() is also what the handler below uses to decide which field counts as the
        // first.
        focoInicial foco(nullptr);
        equipamento e;
        // The accessory and the satellite unit are fitted so that the commands depending on them
        // open their dialogs too.
        e.serial0 = 235;
        e.satelital = 1;
        b.pronto(e);
        QSet<QByteArray> comandos;
        for (const acaoComando& a : tabelasComandos::acoes())
            comandos << a.slot;
        // What one run of a slot found. `alvo` is what should have arrived in the field and
        // `digitado` what the field shows; `falha` says why the run was cut short. A null
        // `digitado` means there is nothing to compare.
        struct resultado {
            QString titulo, falha, digitado, alvo;
            bool visto = false;
            bool campo = false;  // a text or number field came first
        };
        // Types at the window, or (`valor` given) sets the first field and presses "Ok".
        const auto rodar = [&b](const QByteArray& slot, const QString& valor, resultado* r) {
            // Ticks again and again, so it also catches a dialog that is not the first thing to
            // happen, and `visto` limits it to the first one. It is local to the run, so it stops
            // before the next slot starts.
            QTimer olhar;
            QObject::connect(&olhar, &QTimer::timeout, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d || r->visto)
                    return;
                r->visto = true;
                r->titulo = d->windowTitle();
                QWidget* campo = focoInicial::primeiroCampo(d);
                auto* texto = qobject_cast<QLineEdit*>(campo);
                auto* numero = qobject_cast<QSpinBox*>(campo);
                auto* area = qobject_cast<QTextEdit*>(campo);
                r->campo = texto || numero || area;
                // Presses the default button the way Enter would, and falls back to accept() when
                // no default button is enabled, so that the modal loop ends in either case.
                const auto aceitar = [d] {
                    for (QPushButton* b : d->findChildren<QPushButton*>())
                        if (b->isDefault() && b->isEnabled())
                            return b->click();
                    d->accept();
                };
                // Null means "type it", while an empty text that is not null is a value to set.
                // This keeps the control run for an emptied field possible.
                if (!valor.isNull()) {
                    if (texto)
                        texto->setText(valor);
                    else if (numero)
                        numero->setValue(valor.toInt());
                    else if (area)
                        area->setPlainText(valor);
                    aceitar();
                    return;
                }
                if (!campo) {  // nothing to fill: a list, a picture
                    d->reject();
                    return;
                }
                // The keyboard may rest on a part inside the field and not on the field itself, so
                // a descendant counts too. Anything else is the failure this test looks for.
                QWidget* foco = d->focusWidget();
                if (foco != campo && !campo->isAncestorOf(foco)) {
                    r->falha = QStringLiteral("o teclado em %1").arg(foco ? QString::fromLatin1(foco->metaObject()->className()) + ' ' + foco->objectName() : QStringLiteral("nada"));
                    d->reject();
                    return;
                }
                QString digitos;
                // A spin box whose line is read-only ignores digits, so its value is changed with
                // an arrow. Down is used when it already stands at the maximum, where Up would
                // change nothing and the check would prove little.
                if (numero && numero->findChild<QLineEdit*>()->isReadOnly()) {  // chosen with the arrows
                    const int antes = numero->value();
                    QTest::keyClick(d->windowHandle(), antes < numero->maximum() ? Qt::Key_Up : Qt::Key_Down);
                    r->alvo = QString::number(antes < numero->maximum() ? antes + 1 : antes - 1);
                } else if (texto && (!texto->inputMask().isEmpty() || texto->validator()))
                    digitos = QStringLiteral("1234");  // a number's field
                else if (texto || area)
                    digitos = QStringLiteral("Frota A");
                else if (numero)
                    digitos = QString::number(numero->maximum() != numero->value() ? numero->maximum() : numero->minimum());
                if (!digitos.isEmpty())
                    r->alvo = digitos;
                // Keys go to the window and not to the field, so that it is the dialog's focus
                // that decides where they land. Sent to the widget, they would arrive whatever has
                // the keyboard.
                for (const QChar c : qAsConst(digitos))
                    QTest::keyClick(d->windowHandle(), c.toLatin1());
                r->digitado = texto ? texto->text() : numero ? numero->cleanText() : area ? area->toPlainText() : QString();
                // A space that lands on a button presses it, and the dialog would be gone before
                // Enter.
                if (!d->isVisible()) {
                    r->falha = QStringLiteral("fechado ao digitar");
                    return;
                }
                const QList<QPushButton*> botoes = d->findChildren<QPushButton*>();
                // clear() leaves a null text, which the loop below takes as "nothing to compare".
                // The field did receive the keys, but no request can follow while the button is
                // off.
                if (std::none_of(botoes.begin(), botoes.end(), [](QPushButton* b) { return b->isDefault() && b->isEnabled(); })) {
                    r->digitado.clear();  // "Ok" waits for a list this session does not have
                    d->reject();
                    return;
                }
                if (area)
                    aceitar();  // Enter breaks the line there
                else
                    QTest::keyClick(d->windowHandle(), Qt::Key_Return);
                // Still open after Enter: it is noted and the dialog rejected, because executar()
                // would otherwise not return.
                if (d->isVisible()) {
                    r->falha = QStringLiteral("Enter não aceitou");
                    d->reject();
                }
            });
            olhar.start(0);
            b.selecionar(kVeiculo);
            // Two acceptances, queued anew on each run, for commands that ask again after their
            // dialog.
            b.caixas->respostas = {QMessageBox::Yes, QMessageBox::Yes};  // a dialog's confirmation
            b.executar(slot.constData());
            QStringList f;
            // Frames as text with the ticket masked, so the typed run and the control run can be
            // compared although their tickets differ.
            for (const simQuadro& q : b.enviados())
                f << hexPedido(q);
            return f;
        };
        QStringList falhas, digitados, outros;
        for (const QByteArray& slot : qAsConst(comandos)) {
            if (b.grade->metaObject()->indexOfSlot(slot + "()") < 0)
                continue;
            resultado r;
            const QStringList quadros = rodar(slot, QString(), &r);
            // No dialog came up, so this slot has nothing to type into. What it may have sent was
            // already taken by enviados() inside the run.
            if (!r.visto)
                continue;
            const QString nome = QString::fromLatin1(slot) + QStringLiteral(" (") + r.titulo + ')';
            if (!r.falha.isEmpty()) {
                falhas << nome + QStringLiteral(": ") + r.falha;
                continue;
            }
            if (!r.campo) {
                outros << nome;
                continue;
            }
            const QString esperado = r.digitado;
            if (esperado.isNull())
                continue;
            // A masked field adds separators to what was typed: "1.234" is not "1234", but without
            // its non-digits it starts with it. Plain texts have to match exactly.
            if (esperado != r.alvo && !QString(esperado).remove(QRegularExpression(QStringLiteral("\\D"))).startsWith(r.alvo))
                falhas << nome + QStringLiteral(": o campo tem \"") + esperado + '"';
            // What the request opened (a report's window) goes: the same request again asks anew.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &b.janela && w->isVisible())
                    w->close();
            // The control run: the same command with the field's text put in by program. Equal
            // frames mean the typed keys did what setting the value does. An empty list fails as
            // well, since two runs that send nothing would also be equal.
            resultado controle;
            const QStringList padrao = rodar(slot, esperado, &controle);
            if (quadros != padrao || quadros.isEmpty())
                falhas << nome + QStringLiteral(": enviou ") + quadros.join('|') + QStringLiteral(" em vez de ") + padrao.join('|');
            // The slot's name, then a space. The search below includes that space, so a longer
            // name beginning the same way does not count as a match.
            digitados << nome + '=' + esperado;
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join('\n')));
        // The six information dialogs, the notes' count and the number commands at least.
        for (const char* s : {"cmdInserirNota1", "cmdInserirNota2", "cmdInserirDescr1", "cmdInserirDescr2",
                              "cmdInserirFrota", "cmdInserirGrupo", "cmdGetNotas", "cmdTempoParado", "cmdAjusteHorimetro",
                              "cmdTextoLivreTD50", "cmdAjusteHodometro", "cmdTempoReportSatelital"})
            QVERIFY2(digitados.filter(QLatin1String(s) + ' ').size() == 1, qPrintable(digitados.join('\n')));
        // Makes sure the walk also met dialogs of the other kind, whose focus was checked although
        // nothing further was compared.
        QVERIFY2(!outros.isEmpty(), qPrintable(digitados.join('\n')));
    }

    // The information dialog of the issue: "Frota A" typed over "Frota 3" goes out in 114.
    void informacaoDigitada()
    {
        bancada b(true);
        equipamento e;
        e.frota = QStringLiteral("Frota 3");
        b.pronto(e);
        bool visto = false;
        QString antes;
        // Typing without clearing first is deliberate: if the old text were not selected on
        // opening, the field would end with both texts and the request would not carry "Frota A"
        // alone.
        const auto guarda = noDialogo([&antes](QDialog* d) {
            antes = d->findChild<QLineEdit*>(QStringLiteral("texto"))->text();
            for (const char c : QByteArray("Frota A"))
                QTest::keyClick(d->windowHandle(), c);
            QTest::keyClick(d->windowHandle(), Qt::Key_Return);
            // Enter should have closed the dialog. If it did not, rejecting it lets the slot
            // return and the checks below report the failure.
            if (d->isVisible())
                d->reject();
        }, &visto);
        b.executar("cmdInserirFrota");
        QVERIFY(visto);
        QCOMPARE(antes, QStringLiteral("Frota 3"));
        const QList<simQuadro> f = b.enviados();
        // 114 is 72 in the hex frames of valoresDoVeiculo_data(). The new text travels in element
        // 2.
        QCOMPARE(codigos(f), QList<int>{114});
        QCOMPARE(elementoTexto(f[0], 2), QStringLiteral("Frota A"));
    }

    // The notes' count dialog is titled as its menu entry; cancelled, it sends nothing.
    void tituloDasNotas()
    {
        bancada b(true);
        b.pronto(equipamento());
        bool visto = false;
        QString titulo;
        const auto guarda = noDialogo([&titulo](QDialog* d) {
            titulo = d->windowTitle();
            d->reject();
        }, &visto);
        b.executar("cmdGetNotas");
        QVERIFY(visto);
        QCOMPARE(titulo, QStringLiteral("últimas notas"));
        // The marker of enviados() has made the round trip, so an empty list means nothing was
        // sent, not that it is still on its way.
        QVERIFY(b.enviados().isEmpty());
    }

    // Rights: without the bit the refusal box and nothing else; a bit of the high 32 grants
    // nothing; the bit alone is enough.
    void direitos_data()
    {
        // One bit for each slot. Blocking and unblocking share bit 0, and the commands that set a
        // position interval share 0x40, except the satellite one, which has its own.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<qulonglong>("mascara");
        const struct { const char* slot; qulonglong mascara; } casos[] = {
            {"cmdSireneOn", 0x10}, {"cmdSensorCapoInib", 0x800}, {"cmdTodasEntradasModoSeguroOff", 0x8000},
            {"cmdBloqueioOn", 0x1}, {"cmdBloqueioOff", 0x1},
            {"cmdTempoEnvioPosicoes", 0x40}, {"cmdTempoEnvioPosicoesIgnDesligada", 0x40},
            {"cmdTempoEnvioPosicoesPanico", 0x40}, {"cmdTempoReportSatelital", 0x2000},
            {"cmdVelMaxAvd", 0x200}, {"cmdVelMinAvd", 0x20000}, {"cmdTempoVelMaxAvd", 0x40000},
            {"cmdTempoVelMinAvd", 0x80000}, {"cmdTempoParado", 0x100}, {"cmdVelMax", 0x200},
        };
        for (const auto& c : casos)
            QTest::newRow(c.slot) << QByteArray(c.slot) << c.mascara;
    }
    void direitos()
    {
        QFETCH(QByteArray, slot);
        QFETCH(qulonglong, mascara);
        bancada b(true);
        b.pronto();
        // Standing still and 30 seconds old, so that cmdBloqueioOn is not turned down for a moving
        // vehicle and a refusal can come from the rights alone.
        b.conf->insVeiculo_posicao(posicao(kVeiculo, 0, 30));
        // First every right except this one, then the high half alone. For a mask of 0x10 the
        // first is ...FFEF and catches a command that tests another bit; the second catches a mask
        // cut or folded to 32 bits.
        for (uint64_t sem : {~uint64_t(mascara), uint64_t(0xFFFFFFFF00000000ull)}) {
            b.conf->setPermComando(sem);
            bool dialogo = false;
            const auto guarda = noDialogo([](QDialog* d) { d->reject(); }, &dialogo);
            b.executar(slot.constData());
            QCOMPARE(b.titulos(), QStringList{"Restrição"});
            QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Permissão negada!"));
            QVERIFY(!dialogo);
            QCOMPARE(b.enviados().size(), 0);
            // The record is emptied so that the list of titles for the second mask again holds a
            // single box.
            b.caixas->caixas.clear();
        }
        b.conf->setPermComando(mascara);
        // For the commands that open a dialog. For the others the timer finds none and does
        // nothing; their question is accepted by the presenter's default.
        const auto aceitar = noDialogo([](QDialog* d) { clicar(d, "ok"); });
        b.executar(slot.constData());
        QCOMPARE(b.enviados().size(), 1);
        QVERIFY(!b.titulos().contains(QStringLiteral("Restrição")));
    }

    // "&Não" sends nothing; a row gone while the question is open sends nothing, even though a
    // neighbouring row becomes current; no current row asks and sends nothing.
    void perguntaEVeiculo()
    {
        bancada b(true);
        b.veiculo(814, equipamento(), QStringLiteral("AAA0A00"));
        b.pronto();
        b.caixas->respostas << QMessageBox::No;
        b.executar("cmdSireneOn");
        QCOMPARE(b.enviados().size(), 0);
        // Runs while the question is open. The answer that follows is an acceptance, so the one
        // thing that can hold the request back is that the vehicle is no longer there.
        b.caixas->durante = [&b] { b.grade->removerVeiculo(kVeiculo); };
        b.executar("cmdSireneOn");
        // The neighbour is current by now, so a command that read the selection again after the
        // answer would have switched on the siren of vehicle 814.
        QCOMPARE(b.grade->getVeioidSelecionado(), 814u);
        QCOMPARE(b.enviados().size(), 0);
        b.grade->setCurrentIndex(QModelIndex());
        b.caixas->caixas.clear();
        b.executar("cmdSireneOn");
        // The question comes up even without a vehicle; the request is what is left out.
        QCOMPARE(b.titulos(), QStringList{"Envio de comando"});
        QCOMPARE(b.enviados().size(), 0);
        // Twice confirmed, twice sent.
        b.selecionar(814);
        // The same command twice in a row must give two requests: neither the grid nor the
        // connection may merge equal ones.
        b.executar("cmdPiscaOn");
        b.executar("cmdPiscaOn");
        QCOMPARE(b.enviados().size(), 2);
    }

    // The block judged from the last position: moving, recent, progressive.
    void bloqueio_data()
    {
        // The cases sit on both sides of two limits. 6 km/h counts as moving and 5 does not; a
        // position of 299 seconds is recent and one of 301 is not. A moving vehicle with a recent
        // position is refused when mpba is 0 and asked about when it is 1.
        QTest::addColumn<int>("velocidade");
        QTest::addColumn<int>("idade");  // seconds; -1 no position
        QTest::addColumn<int>("mpba");
        QTest::addColumn<QString>("caixa");  // "title|text", empty: the confirmation
        QTest::addColumn<bool>("envia");
        const QString movendo = "ABC1D23 - Envio de comando|O veículo encontra-se em movimento. Deseja realmente enviar o "
                                "comando de bloqueio progressivo para o equipamento?";
        const QString parado = "ABC1D23 - Envio de comando|Não foi detectado o veículo em movimento. Deseja realmente "
                               "enviar o comando de bloqueio para o equipamento?";
        // The text holds soft hyphens inside two of its words, written as escapes because they do
        // not show on screen.
        QTest::newRow("seco em movimento") << 6 << 60 << 0
                                           << "Envio de Comando|Não é possí\u00advel enviar um comando de bloqueio para um veí\u00adculo em movimento com bloqueio do tipo seco (haltvolter)!"
                                           << false;
        QTest::newRow("progressivo em movimento") << 6 << 60 << 1 << movendo << true;
        QTest::newRow("5 km/h") << 5 << 60 << 0 << QString() << true;
        QTest::newRow("em movimento antiga") << 6 << 301 << 0 << QString() << true;
        QTest::newRow("parado antiga") << 0 << 600 << 0 << parado << true;
        QTest::newRow("sem posição") << 0 << -1 << 1 << parado << true;
        // This row gives a word instead of a whole box. bloqueio() knows it by value and then
        // checks that the text contains it and that the icon is a warning.
        QTest::newRow("299 s, recente") << 6 << 299 << 0 << QString("haltvolter") << false;
    }
    void bloqueio()
    {
        QFETCH(int, velocidade);
        QFETCH(int, idade);
        QFETCH(int, mpba);
        QFETCH(QString, caixa);
        QFETCH(bool, envia);
        bancada b(true);
        equipamento e;
        e.porta = 1;
        e.mpba = uint8_t(mpba);
        b.pronto(e);
        // Set after the bench chose São Paulo, so that the shown time differs from the stored one
        // by three hours and a missing conversion would be seen.
        b.conf->setTimeZone(QTimeZone("UTC"));
        // Kept in a variable even when it is not inserted, because the expected text below is
        // worked out from its date.
        const dadosVeiculo_posicao p = posicao(kVeiculo, uint8_t(velocidade), idade);
        if (idade >= 0)
            b.conf->insVeiculo_posicao(p);
        b.executar("cmdBloqueioOn");
        QCOMPARE(b.caixas->caixas.size(), 1);
        const caixaGravada c = b.caixas->caixas[0];
        if (caixa.isEmpty()) {
            // The stored wall clock plus three hours: 09:00:00 in the record has to appear as
            // 12:00:00. The date is parsed without a zone here, which is fine for adding a fixed
            // number of seconds.
            const QString emUtc = QDateTime::fromString(p.getVeipdata(), QString::fromLatin1(kFormato))
                                      .addSecs(3 * 3600)
                                      .toString(QString::fromLatin1(kFormato));
            QCOMPARE(c.titulo, QStringLiteral("ABC1D23 - Envio de comando"));
            QCOMPARE(c.texto, QStringLiteral("Tem certeza que deseja bloquear este veículo?\n\nVelocidade: %1km/h\n"
                                             "Ignição: Ligada\nData da última posição: %2").arg(velocidade).arg(emUtc));
        } else if (caixa == QLatin1String("haltvolter")) {
            QVERIFY(c.texto.contains(caixa));
            QCOMPARE(c.icone, QMessageBox::Warning);
        } else {
            QCOMPARE(c.titulo + '|' + c.texto, caixa);
        }
        const QList<simQuadro> f = b.enviados();
        // Each case shows one box; whether a request follows depends on whether that box was a
        // question or a refusal.
        QCOMPARE(f.size(), envia ? 1 : 0);
        if (envia)
            QCOMPARE(hexPedido(f[0]), QStringLiteral("43 02 00 tt tt 01 00 04 00 2f 03 00 00"));
    }

    // A fresh position whose São Paulo time the machine's zone skips (daylight saving starts at
    // that very hour here) is still fresh: a moving dry-contact vehicle is refused, not taken
    // for one with an old position and offered the ordinary confirmation.
    void bloqueioComPosicaoNaHoraPuladaDaMaquina()
    {
        // The zone text is in POSIX form: standard time at UTC, summer time at UTC+2, then the
        // start and end as zero-based day and hour. For a position at 14:20 on 10 March of a
        // common year, day 69, it reads "XST0XDT-2,68/14,249/0": at 14:00 the clock jumps to
        // 16:00, so 14:20 does not exist.
        const QDateTime parede = QDateTime::currentDateTimeUtc().addSecs(-60).toTimeZone(QTimeZone("America/Sao_Paulo"));
        // Summer time starts on that day at that hour and skips two: the position's wall clock
        // does not exist on this machine.
        const QByteArray tz = QStringLiteral("XST0XDT-2,%1/%2,%3/0")
                                  .arg(parede.date().dayOfYear() - 1)
                                  .arg(parede.time().hour())
                                  .arg((parede.date().dayOfYear() + 180) % 365)
                                  .toLatin1();
        // Has to stand before the bench, so that everything in it sees this zone, and it lasts
        // until the test ends.
        const fusoMaquina maquina(tz);
        // Checks the set-up itself. If the hour existed here, the rest of the test would pass
        // without showing anything.
        QVERIFY(!QDateTime(parede.date(), parede.time()).isValid());  // the hour this machine skips
        bancada b(true);
        equipamento e;
        e.porta = 1;
        b.pronto(e);
        b.conf->setTimeZone(QTimeZone("UTC"));
        // Made a moment later than `parede`, so it may fall into the next hour. The jump of two
        // hours covers that case too.
        b.conf->insVeiculo_posicao(posicao(kVeiculo, 60, 60));
        b.executar("cmdBloqueioOn");
        QCOMPARE(b.caixas->caixas.size(), 1);
        QVERIFY2(b.caixas->caixas[0].texto.contains(QStringLiteral("haltvolter")), qPrintable(b.caixas->caixas[0].texto));
        QVERIFY(b.enviados().isEmpty());
    }

    // Unblock asks without looking at the position; the gradual block shows the time as stored
    // and needs the block's right.
    void desbloqueioEBloqueioGradual()
    {
        bancada b(true);
        b.pronto();
        b.conf->setTimeZone(QTimeZone("UTC"));
        // The speed of 70 and the ignition off appear again in the gradual block's text. The
        // unblock question shows neither, although the position is there.
        const dadosVeiculo_posicao p = posicao(kVeiculo, 70, 10, 0);
        b.conf->insVeiculo_posicao(p);
        // All rights but bit 0, the bit direitos_data() gives for cmdBloqueioOn.
        b.conf->setPermComando(~0ull & ~1ull);
        b.executar("cmdBloqueioGradualOn");
        QCOMPARE(b.caixas->caixas.size(), 1);
        // takeFirst() removes the refusal from the record as well, so that the two questions below
        // are boxes 0 and 1.
        QCOMPARE(b.caixas->caixas.takeFirst().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(b.enviados().isEmpty());
        b.conf->setPermComando(~0ull);
        b.executar("cmdBloqueioOff");
        b.executar("cmdBloqueioGradualOn");
        QCOMPARE(b.caixas->caixas[0].titulo, QStringLiteral("Envio de comando"));
        QCOMPARE(b.caixas->caixas[0].texto, "Tem certeza que deseja desbloquear este veí\u00adculo?");
        QCOMPARE(b.caixas->caixas[1].titulo, QStringLiteral("ABC1D23 - Envio de comando"));
        // The date is the stored text as it is, although `conf` is on UTC now. cmdBloqueioOn
        // converts it, as bloqueio() shows, so the two texts must not be built the same way.
        QCOMPARE(b.caixas->caixas[1].texto, "Tem certeza que deseja bloquear este veí\u00adculo?\n\nVelocidade: 70km/h\nIgnição: Desligada\nData da última posição: "
                                                + p.getVeipdata());
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 2);
        QCOMPARE(hexPedido(f[0]), QStringLiteral("43 03 00 tt tt 01 00 04 00 2f 03 00 00"));
        QCOMPARE(hexPedido(f[1]), QStringLiteral("43 9e 00 tt tt 01 00 04 00 2f 03 00 00"));
    }

    // Parameter dialogs: what each holds for the vehicle, and what accepting it sends.
    void dialogos_data()
    {
        // Each row reads the dialog as it opens, does the steps of `acao` and compares the one
        // frame that follows. The first number after "de" is therefore the dialog's own starting
        // value.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("faixa");  // title|min-max from initial|hint
        QTest::addColumn<QString>("acao");   // "", "valor N", "desativar", "tipo N", "cancelar", "digitar"
        QTest::addColumn<QString>("quadro"); // hex, empty: nothing sent
        // Filled by one arg() call with two texts: %1 is the request code, low byte first, and %2
        // the length and bytes of the value. It serves the requests with a single value; the
        // others are written out.
        const QString v = QStringLiteral("43 %1 tt tt 02 00 04 00 2f 03 00 00 01 %2");
        // The untouched dialog sends its starting value: 120 is 78 hex, two bytes. This model
        // starts at 30 and has no hint, where model 1 starts at 10 and has one.
        QTest::newRow("posições modelo 15") << QByteArray("cmdTempoEnvioPosicoes") << 15
                                            << "Tempo de envio de posições|30-3600 de 120|" << ""
                                            << v.arg("0c 00", "02 00 78 00");
        QTest::newRow("posições modelo 1") << QByteArray("cmdTempoEnvioPosicoes") << 1
                                           << "Tempo de envio de posições|10-3600 de 120|Tempo em segundos de 10 a 3600"
                                           << "valor 10" << v.arg("0c 00", "02 00 0a 00");
        // Model 0 has its own range, up to 255, and accepts 0. The value still goes out in two
        // bytes.
        QTest::newRow("posições modelo 0 até zero") << QByteArray("cmdTempoEnvioPosicoes") << 0
                                                    << "Tempo de envio de posições|0-255 de 120|Tempo em segundos de 0 a 255"
                                                    << "valor 0" << v.arg("0c 00", "02 00 00 00");
        // 600 is 2 * 256 + 88, so it goes as 58 02. The next case shows model 12 with another
        // range and starting value, and that cancelling sends nothing.
        QTest::newRow("ign desligada modelo 15") << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 15
                                                 << "Tempo de envio de posições ign desligada|10-3600 de 600|Tempo em segundos de 10 a 3600"
                                                 << "" << v.arg("9a 00", "02 00 58 02");
        QTest::newRow("ign desligada modelo 12") << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 12
                                                 << "Tempo de envio de posições ign desligada|0-255 de 120|Tempo em segundos de 0 a 255"
                                                 << "cancelar" << "";
        QTest::newRow("pânico") << QByteArray("cmdTempoEnvioPosicoesPanico") << 18
                                << "Tempo de envio de posições em pânico|10-3600 de 120|Tempo em segundos de 10 a 3600"
                                << "" << v.arg("9b 00", "02 00 78 00");
        // The field is in minutes and the request in seconds: 30 * 60 is 1800, or 0708 hex, sent
        // as 08 07 00 00. The typed "9" must leave the 30 as it was, since the frame is that of
        // the untouched value.
        QTest::newRow("satelital") << QByteArray("cmdTempoReportSatelital") << 1
                                   << "Intervalo de Posições Satelital|5-60 de 30|Tempo de 5 a 60 min" << "digitar"
                                   << v.arg("6d 00", "04 00 08 07 00 00");
        // 60 minutes are 3600 seconds, 0E10 hex, hence 10 0e 00 00.
        QTest::newRow("satelital no máximo") << QByteArray("cmdTempoReportSatelital") << 1
                                             << "Intervalo de Posições Satelital|5-60 de 30|Tempo de 5 a 60 min" << "valor 60"
                                             << v.arg("6d 00", "04 00 10 0e 00 00");
        QTest::newRow("máxima AVD") << QByteArray("cmdVelMaxAvd") << 1 << "Velocidade máxima|1-254 de 10|" << ""
                                    << QStringLiteral("43 d0 00 tt tt 03 00 04 00 2f 03 00 00 01 01 00 0a 02 01 00 00");
        // Choosing type 2 and then deactivating sends ff as the speed and still sends the type.
        // The range ends at 254, which keeps 255 free for this meaning.
        QTest::newRow("máxima AVD desativada") << QByteArray("cmdVelMaxAvd") << 1 << "Velocidade máxima|1-254 de 10|"
                                               << "tipo 2 desativar"
                                               << QStringLiteral("43 d0 00 tt tt 03 00 04 00 2f 03 00 00 01 01 00 ff 02 01 00 02");
        QTest::newRow("mínima AVD") << QByteArray("cmdVelMinAvd") << 1 << "Velocidade mínima|1-254 de 10|" << ""
                                    << v.arg("d3 00", "01 00 0a");
        QTest::newRow("mínima AVD desativada") << QByteArray("cmdVelMinAvd") << 1 << "Velocidade mínima|1-254 de 10|"
                                               << "desativar" << v.arg("d3 00", "01 00 ff");
        QTest::newRow("tempo máxima AVD") << QByteArray("cmdTempoVelMaxAvd") << 1
                                          << "Tempo de análise de velocidade máxima|0-65535 de 0|" << ""
                                          << v.arg("d1 00", "04 00 00 00 00 00");
        // The top of the range fills the low two of the four bytes: ff ff 00 00.
        QTest::newRow("tempo mínima AVD") << QByteArray("cmdTempoVelMinAvd") << 1
                                          << "Tempo de análise de velocidade mínima|0-65535 de 0|" << "valor 65535"
                                          << v.arg("d4 00", "04 00 ff ff 00 00");
        QTest::newRow("tempo parado") << QByteArray("cmdTempoParado") << 1
                                      << "Tempo parado|1-65535 de 10|Tempo em segundos de 1 a 65.535" << ""
                                      << v.arg("48 00", "02 00 0a 00");
        // Deactivating is a request of its own here, 73 instead of 72, and carries the vehicle
        // alone. The same holds for the two cases of cmdVelMax, 74 and 75, which is why 255 is an
        // ordinary speed there.
        QTest::newRow("tempo parado desativado") << QByteArray("cmdTempoParado") << 1
                                                 << "Tempo parado|1-65535 de 10|Tempo em segundos de 1 a 65.535" << "desativar"
                                                 << QStringLiteral("43 49 00 tt tt 01 00 04 00 2f 03 00 00");
        QTest::newRow("velocidade máxima") << QByteArray("cmdVelMax") << 1 << "Velocidade máxima|1-255 de 10|" << "valor 255"
                                           << v.arg("4a 00", "01 00 ff");
        QTest::newRow("velocidade máxima desativada") << QByteArray("cmdVelMax") << 1 << "Velocidade máxima|1-255 de 10|"
                                                      << "desativar" << QStringLiteral("43 4b 00 tt tt 01 00 04 00 2f 03 00 00");
    }
    void dialogos()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, modelo);
        QFETCH(QString, faixa);
        QFETCH(QString, acao);
        QFETCH(QString, quadro);
        bancada b(true);
        equipamento e;
        e.modelo = uint8_t(modelo);
        b.pronto(e);
        QString visto;
        const auto guarda = noDialogo([&](QDialog* d) {
            auto* caixa = d->findChild<QSpinBox*>(QStringLiteral("valor"));
            // Read before any step, so that it describes the dialog as it opened and not after the
            // test has changed it.
            visto = QStringLiteral("%1|%2-%3 de %4|%5")
                        .arg(d->windowTitle())
                        .arg(caixa->minimum())
                        .arg(caixa->maximum())
                        .arg(caixa->value())
                        .arg(caixa->toolTip());
            // The steps are words separated by spaces. A number is a value when the text starts
            // with "valor" and an index of the type list otherwise, as in "tipo 2 desativar".
            // Words without a branch of their own, such as "tipo" and "cancelar", do nothing here.
            for (const QString& passo : acao.split(' ', Qt::SkipEmptyParts)) {
                if (passo == QLatin1String("desativar")) {
                    d->findChild<QCheckBox*>(QStringLiteral("desativar"))->setChecked(true);
                    // The value makes no sense while the parameter is switched off, so the field
                    // has to be locked.
                    QVERIFY(!caixa->isEnabled());
                } else if (passo == QLatin1String("digitar")) {
                    QTest::keyClicks(caixa, "9");
                } else if (passo == QLatin1String("valor")) {
                } else if (passo.at(0).isDigit() && acao.startsWith(QLatin1String("valor"))) {
                    caixa->setValue(passo.toInt());
                } else if (passo.at(0).isDigit()) {
                    d->findChild<QComboBox*>(QStringLiteral("tipo"))->setCurrentIndex(passo.toInt());
                }
            }
            clicar(d, acao == QLatin1String("cancelar") ? "cancelar" : "ok");
        });
        b.executar(slot.constData());
        QCOMPARE(visto, faixa);
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), quadro.isEmpty() ? 0 : 1);
        if (!quadro.isEmpty())
            QCOMPARE(hexPedido(f[0]), quadro);
        // These dialogs stand in for the question: neither accepting nor cancelling may bring up a
        // box as well.
        QVERIFY(b.caixas->caixas.isEmpty());
    }

    // The road types, and a vehicle removed while a dialog is open.
    void dialogoSemVeiculo()
    {
        bancada b(true);
        b.pronto();
        QStringList tipos;
        const auto guarda = noDialogo([&](QDialog* d) {
            auto* c = d->findChild<QComboBox*>(QStringLiteral("tipo"));
            for (int i = 0; i < c->count(); ++i)
                tipos << c->itemText(i);
            // The vehicle goes while the dialog is open, and the dialog is then accepted. The
            // request must not go out for a vehicle the grid no longer has.
            b.grade->removerVeiculo(kVeiculo);
            clicar(d, "ok");
        });
        b.executar("cmdVelMaxAvd");
        QCOMPARE(tipos, (QStringList{"Rodoviária", "Rodoviária na chuva", "Urbana", "Urbana na chuva"}));
        QCOMPARE(b.enviados().size(), 0);
        // No vehicle: the maximum speed shows no dialog; the satellite interval shows it and sends nothing.
        bool dialogo = true;
        {
            // The inner block ends the timer's life before the next handler is armed. Arming sets
            // the flag to false, so the true it started with cannot be taken for a result.
            const auto semDialogo = noDialogo([](QDialog* d) { clicar(d, "ok"); }, &dialogo);
            b.executar("cmdVelMaxAvd");
        }
        QVERIFY(!dialogo);
        const auto satelital = noDialogo([](QDialog* d) { clicar(d, "ok"); }, &dialogo);
        b.executar("cmdTempoReportSatelital");
        QVERIFY(dialogo);
        QCOMPARE(b.enviados().size(), 0);
    }

    // Commands without a right of their own on the grid: the automatic pause, the GPRS pause,
    // the reference analysis (whose right the server link tests) and masking (nothing leaves).
    void semDireitoNaGrade()
    {
        bancada b(true);
        b.pronto();
        // No right at all, so whatever goes out below does so without the grid testing one.
        b.conf->setPermComando(0);
        b.executar("cmdPausaAutomaticaAtivar");
        b.executar("cmdPausaAutomaticaDesativar");
        b.executar("cmdPausarGprs");
        b.executar("cmdMascaramentoEntradas");
        b.executar("cmdMascaramentoSaidas");
        b.executar("cmdPanicoOff");
        // Refused with the mask at 0, which accounts for the single "Restrição" title at the end
        // of the list. The panic command before it neither asks nor sends.
        b.executar("cmdAtiAnaliseRef");
        QStringList f;
        for (const simQuadro& q : b.enviados())
            f << hexPedido(q);
        // Three requests from seven commands: the automatic pause on and off, and the GPRS pause.
        // The two maskings ask but send nothing. The pause on and off differ in the first byte of
        // their value alone.
        QCOMPARE(f, (QStringList{"43 a8 01 tt tt 02 00 04 00 2f 03 00 00 01 04 00 01 00 00 00",
                                 "43 a8 01 tt tt 02 00 04 00 2f 03 00 00 01 04 00 00 00 00 00",
                                 "43 0a 00 tt tt 01 00 04 00 2f 03 00 00"}));
        QCOMPARE(b.titulos(), (QStringList{"Envio de comando", "Envio de comando", "Envio de comando", "Restrição"}));
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Tem certeza que deseja pausar conexão GPRS?"));
        QCOMPARE(b.caixas->caixas[2].texto, QStringLiteral("Tem certeza que deseja mascarar saídas?"));
        // The single bit that lets the reference analysis through. Code 77 is 4d in the frame.
        b.conf->setPermComando(0x400);
        b.executar("cmdDesAnaliseRef");
        QCOMPARE(hexPedido(b.enviados().value(0)), QStringLiteral("43 4d 00 tt tt 01 00 04 00 2f 03 00 00"));
    }

    // Entries no menu places still run their slots (codes 3, 4, 7, 8, 18, 19, 43, 44).
    void entradasForaDoMenu()
    {
        bancada b(true);
        equipamento e;
        e.modelo = 15;  // no AVD maximum speed of its own: the first "Velocidade máxima" is code 19's
        e.porta = 1;
        b.pronto(e);
        std::unique_ptr<sMenuDeFuncoes> m(sMenuDeFuncoes::montar(b.grade, b.conf, b.conf->getVeiculo(kVeiculo)));
        const QStringList dentro = entradas(m->getMenuComandos()) + entradas(m->getMenuAtuacao());
        // A code of -1 marks an entry that runs its slot without sending a request. 72 and 74 are
        // the codes the dialogs of cmdTempoParado and cmdVelMax send in dialogos_data().
        const struct { const char* texto; int codigo; } fora[] = {
            {"Pausar conexão GPRS", 10}, {"Desativar Pânico", -1}, {"Mascaramento de entradas", -1},
            {"Mascaramento de saídas", -1}, {"Tempo parado", 72}, {"Velocidade máxima", 74},
            {"Tempo de envio de posições em pânico", 155}, {"Ativar Bloqueio Gradual", 158},
        };
        for (const auto& f : fora) {
            const QString texto = QString::fromUtf8(f.texto);
            QVERIFY2(!dentro.contains(texto), f.texto);
            QAction* a = nullptr;
            // The entries belong to the menu object without being placed in a visible list, so
            // they are searched among its children. The first match wins, which matters where two
            // entries share a text.
            for (QAction* x : m->findChildren<QAction*>())
                if (x->text() == texto && !a)
                    a = x;
            QVERIFY2(a && a->isEnabled(), f.texto);
            // Some of these commands open a dialog with their value; it is accepted as it stands.
            // For the rest the handler finds nothing.
            const auto guarda = noDialogo([](QDialog* d) { clicar(d, "ok"); });
            a->trigger();
            const QList<simQuadro> q = b.enviados();
            QCOMPARE(q.size(), f.codigo < 0 ? 0 : 1);
            if (f.codigo > 0)
                QCOMPARE(int(q[0].codigo), f.codigo);
        }
    }

    // The duress password: what the dialog lets through, what the grid refuses after it, and
    // the boxes of each step. "pergunta" answers the confirmation.
    void senhaCoacao_data()
    {
        // The refusals come at two points. Empty and zero input is stopped by the dialog, before
        // the question; a number that is too large is stopped after the question has been
        // accepted, so its row has two boxes.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<QStringList>("caixas");  // "title: text"
        QTest::addColumn<QString>("quadro");      // hex, empty: nothing sent
        QTest::addColumn<QString>("campo");       // what the field holds when the dialog is left
        const QString pergunta = "Setar senha de coação: Deseja mesmo setar a senha de coação para o veículo placa ABC1D23?";
        const QString q = QStringLiteral("43 e1 00 tt tt 02 00 04 00 2f 03 00 00 01 02 00 %1");
        // Leading zeros do not count: 42 is 2a, sent as two bytes. The field itself keeps what was
        // typed.
        QTest::newRow("zeros à esquerda") << "00042" << true << QStringList{pergunta} << q.arg("2a 00") << "00042";
        QTest::newRow("o maior") << "65535" << true << QStringList{pergunta} << q.arg("ff ff") << "65535";
        // 65536 is one more than two bytes can hold. Cut to 16 bits it would go out as 0, so it
        // has to be refused and not shortened.
        QTest::newRow("acima de 16 bits")
            << "65536" << true << QStringList{pergunta, "Atenção!: O valor máximo para a senha de coação é 65535."}
            << "" << "65536";
        // The comma makes it no whole number, and the answer is the same as for zero. In both
        // cases the field is emptied, while a refused "65536" stays in it.
        QTest::newRow("com vírgula") << "1,5" << true
                                     << QStringList{"Setar senha de coação: Senha de coação não pode ser zero!"} << "" << "";
        QTest::newRow("zeros") << "000" << true
                               << QStringList{"Setar senha de coação: Senha de coação não pode ser zero!"} << "" << "";
        // The letters do not get into the field, so the press finds it empty, and the message
        // differs from the one for zero.
        QTest::newRow("letras não entram") << "ab" << true
                                           << QStringList{"Setar senha de coação: Você deve informar uma senha de coação!"}
                                           << "" << "";
        QTest::newRow("não confirmada") << "42" << false << QStringList{pergunta} << "" << "42";
    }
    void senhaCoacao()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, confirmar);
        QFETCH(QStringList, caixas);
        QFETCH(QString, quadro);
        QFETCH(QString, campo);
        bancada b(true);
        b.pronto();
        // The answer to the confirmation. The other boxes here are notices, and rows that stop
        // before the question leave it unused.
        b.caixas->respostas << (confirmar ? QMessageBox::Yes : QMessageBox::No);
        QString deixado;
        bool dialogo = false;
        const auto guarda = noDialogo([&](QDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao"));
            QTest::keyClicks(edit, digitado);
            clicar(d, "btnOk");
            // Read straight after the press, while the dialog object still exists, whether or not
            // it was accepted.
            deixado = edit->text();
            // Refused input leaves the dialog open. It is cancelled so that the slot returns;
            // otherwise the test would wait in the modal loop.
            if (d->isVisible())
                clicar(d, "btnCancelar");
        }, &dialogo);
        b.executar("cmdSetarSenhaCoacao");
        QVERIFY(dialogo);
        QStringList vistas;
        for (const caixaGravada& c : b.caixas->caixas)
            vistas << c.titulo + QStringLiteral(": ") + c.texto;
        QCOMPARE(vistas, caixas);
        QCOMPARE(deixado, campo);
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), quadro.isEmpty() ? 0 : 1);
        if (!quadro.isEmpty())
            QCOMPARE(hexPedido(f[0]), quadro);
    }

    // Without command bit 21 the refusal alone: no dialog, nothing sent; the bit alone is enough.
    void senhaCoacaoSemDireito()
    {
        bancada b(true);
        b.pronto();
        // 0x200000 is 1 shifted left by 21. All the other rights are on, so the refusal can come
        // from this bit alone.
        b.conf->setPermComando(~uint64_t(0x200000));
        bool dialogo = false;
        {
            // If the dialog did open, it would be closed and the flag would show it. The block
            // ends this handler before the one for the second half is armed.
            const auto guarda = noDialogo([](QDialog* d) { clicar(d, "btnCancelar"); }, &dialogo);
            b.executar("cmdSetarSenhaCoacao");
        }
        QVERIFY(!dialogo);
        QCOMPARE(b.titulos(), QStringList{"Restrição"});
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Permissão negada!"));
        b.conf->setPermComando(0x200000);
        const auto guarda = noDialogo([](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao")), "7");
            clicar(d, "btnOk");
        }, &dialogo);
        b.executar("cmdSetarSenhaCoacao");
        QVERIFY(dialogo);
        QCOMPARE(b.enviados().size(), 1);
    }

    // The service's refusal of a command reaches the dispatcher's generic refusal.
    void recusaDoServico()
    {
        bancada b(true);
        b.pronto();
        b.sessao->sim.roteiroRecusar(9, QStringLiteral("Veículo sem sirene"));
        // Created before the command runs, since a spy records just what is emitted after it
        // exists. The signature is text and has to match the signal's declaration.
        QSignalSpy recusas(b.sessao->cliente.cmds, SIGNAL(comandoRecusado(uint16_t, uint16_t, const QString&)));
        b.executar("cmdSireneOn");
        QVERIFY(recusas.wait(kEspera));
        // Argument 0 is the code of the refused request and argument 2 the service's text,
        // unchanged, accent included.
        QCOMPARE(recusas[0][0].value<uint16_t>(), uint16_t(9));
        QCOMPARE(recusas[0][2].toString(), QStringLiteral("Veículo sem sirene"));
    }

    // Dialogs that send one value: the register fields, the time zone, the counters and the
    // keypad text, byte for byte.
    void valoresDoVeiculo_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("digitar");  // into the dialog's field; empty: untouched
        QTest::addColumn<QString>("quadro");
        // The last seven bytes are "Frota A" in Latin-1, preceded by their length. The byte 04
        // names the fleet field, while the group in the next row has 05.
        QTest::newRow("frota") << QByteArray("cmdInserirFrota") << 1 << "Frota A"
                               << "43 72 00 tt tt 03 00 04 00 2f 03 00 00 01 01 00 04 02 07 00 46 72 6f 74 61 20 41";
        // Spaces alone are trimmed away, and the empty result is still sent, with length 0, which
        // is how the field is cleared.
        QTest::newRow("grupo vazio") << QByteArray("cmdInserirGrupo") << 1 << "   "
                                     << "43 72 00 tt tt 03 00 04 00 2f 03 00 00 01 01 00 05 02 00 00";
        // The untouched dialog stands on its first zone, -12. As a signed 32-bit number, low byte
        // first, that is f4 ff ff ff. The TMS3 row below sends the same value under another code.
        QTest::newRow("fuso GMT-12") << QByteArray("cmdAjusteFusoHorarioTD50") << 1 << ""
                                     << "43 9f 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 f4 ff ff ff";
        QTest::newRow("fuso TMS3") << QByteArray("cmdAjusteFusoHorarioTMS3") << 1 << ""
                                   << "43 67 01 tt tt 02 00 04 00 2f 03 00 00 01 04 00 f4 ff ff ff";
        QTest::newRow("horímetro intocado") << QByteArray("cmdAjusteHorimetro") << 1 << ""
                                            << "43 9c 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 00 00 00 00";
        // Model 8 counts in tenths, so seven digits are typed. They go out as one whole number,
        // 123456, which is 0001E240 hex and so 40 e2 01 00. Model 0 below has six digits and sends
        // the same bytes.
        QTest::newRow("odômetro modelo 8") << QByteArray("cmdAjusteHodometro") << 8 << "0123456"
                                           << "43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 40 e2 01 00";
        QTest::newRow("odômetro modelo 0") << QByteArray("cmdAjusteHodometro") << 0 << "123456"
                                           << "43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 40 e2 01 00";
        QTest::newRow("odômetro modelo 8 intocado") << QByteArray("cmdAjusteHodometro") << 8 << ""
                                                    << "43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 00 00 00 00";
        // The separator in "1.234" is dropped and the value is 1234, or 04D2 hex. It is not read
        // as a decimal point.
        QTest::newRow("odômetro modelo 2") << QByteArray("cmdAjusteHodometro") << 2 << "1.234"
                                           << "43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 d2 04 00 00";
        // Of "Ola, é" four characters arrive, "Ola" and the space: neither the comma nor the
        // accented letter is part of the text sent.
        QTest::newRow("texto teclado") << QByteArray("cmdTextoLivreTeclado") << 1 << "Ola, é"
                                       << "43 0b 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 4f 6c 61 20";
    }
    void valoresDoVeiculo()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, modelo);
        QFETCH(QString, digitar);
        QFETCH(QString, quadro);
        bancada b(true);
        equipamento e;
        e.modelo = uint8_t(modelo);
        b.pronto(e);
        const auto guarda = noDialogo([&](QDialog* d) {
            if (!digitar.isEmpty()) {
                auto* campo = d->findChild<QLineEdit*>();
                // A plain field is selected whole, so that typing replaces what it holds. In a
                // masked field the digits fill the places from the cursor on, so it has to start
                // at 0.
                if (campo->inputMask().isEmpty())
                    campo->selectAll();
                else
                    campo->setCursorPosition(0);
                teclar(campo, digitar);
            }
            clicar(d, "ok");
        });
        b.executar(slot.constData());
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 1);
        QCOMPARE(hexPedido(f[0]), quadro);
        QVERIFY(b.caixas->caixas.isEmpty());
    }

    // The keypad field follows accessory 235 on either port and its counter; an odometer text
    // that is no number of 32 bits is refused and keeps the dialog open.
    void camposRecusados()
    {
        bancada b(true);
        equipamento e;
        e.serial1 = 235;
        b.pronto(e);
        QString limite, contador;
        auto guarda = noDialogo([&](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("texto"));
            limite = QStringLiteral("%1 %2").arg(campo->maxLength()).arg(campo->toolTip());
            teclar(campo, QStringLiteral("abcé"));
            // One key back after "abcé" leaves a counter of 2. Had the "é" been let in, three
            // characters would remain, so this also shows that it was refused.
            QTest::keyClick(campo, Qt::Key_Backspace);
            contador = d->findChild<QLabel*>(QStringLiteral("contador"))->text();
            clicar(d, "cancelar");
        });
        b.executar("cmdTextoLivreTeclado");
        QCOMPARE(limite, QStringLiteral("160 Máximo de 160 caracteres"));
        QCOMPARE(contador, QStringLiteral("Caracteres: 2"));

        equipamento dois;
        dois.modelo = 2;
        // The same vehicle turned into model 2, whose odometer field has no mask, so any text can
        // be put into it.
        b.pronto(dois);
        int recusas = 0;
        // Assigning a new timer destroys the one of the first dialog.
        guarda = noDialogo([&](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("valor"));
            // No number, one more than 32 bits hold, nothing at all, and then the largest value
            // that fits. The first three keep the dialog open and are counted; the last closes it,
            // so the loop must end with it.
            for (const char* t : {"abc", "4294967296", "", "4294967295"}) {
                campo->setText(QString::fromLatin1(t));
                clicar(d, "ok");
                recusas += d->isVisible() ? 1 : 0;
            }
        });
        b.executar("cmdAjusteHodometro");
        QCOMPARE(recusas, 3);
        QCOMPARE(b.caixas->caixas.size(), 3);
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Valor de odômetro inválido."));
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 1);
        QCOMPARE(hexPedido(f[0]), QStringLiteral("43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 ff ff ff ff"));
    }

    // The free texts' character counters speak the operator's language from the dialog's first
    // show and at every key.
    void contadoresNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("prefixo");
        // Two dialogs in two languages. Only the prefix of the counter depends on the language;
        // the number after it does not.
        for (const char* slot : {"cmdTextoLivreTeclado", "cmdTextoLivreTD50"}) {
            QTest::newRow(qPrintable(QStringLiteral("en_GB %1").arg(QLatin1String(slot))))
                << "en_GB" << QByteArray(slot) << "Characters: ";
            QTest::newRow(qPrintable(QStringLiteral("pt_BR %1").arg(QLatin1String(slot))))
                << "pt_BR" << QByteArray(slot) << "Caracteres: ";
        }
    }
    void contadoresNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QByteArray, slot);
        QFETCH(QString, prefixo);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        // Runs on every way out, a failed check included, so that the translation does not leak
        // into later tests. It is declared after the translator and so acts before that object is
        // destroyed.
        const auto remover = qScopeGuard([&] { QCoreApplication::removeTranslator(&traducao); });
        bancada b(true);
        equipamento e;
        e.serial1 = 235;
        b.pronto(e);
        QStringList lidos;
        const auto guarda = noDialogo([&](QDialog* d) {
            // The two dialogs name their counter and their field differently, and one has a line
            // edit where the other has a text edit, so both names are tried.
            QLabel* contador = d->findChild<QLabel*>(QStringLiteral("contador"));
            if (!contador)
                contador = d->findChild<QLabel*>(QStringLiteral("lblContador"));
            QWidget* campo = d->findChild<QLineEdit*>(QStringLiteral("texto"));
            if (!campo)
                campo = d->findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
            // Leaves the dialog without readings. The list stays empty and the comparison fails,
            // instead of a null pointer ending the program.
            if (!contador || !campo) {
                d->reject();
                return;
            }
            // Read before the first key, to see that the opening text is already translated and
            // not just the one set while typing.
            lidos << contador->text();
            QTest::keyClicks(campo, QStringLiteral("ab"));
            lidos << contador->text();
            d->reject();
        });
        b.executar(slot.constData());
        QCOMPARE(lidos, (QStringList{prefixo + QStringLiteral("0"), prefixo + QStringLiteral("2")}));
    }

    // A point made at a vehicle less than one degree south or west of zero keeps its sign.
    void pontoPertoDoEquador()
    {
        bancada b;
        b.pronto();
        // Half a degree south and a quarter of a degree west: the whole degrees are 0 in both, so
        // the sign has to be kept apart from the number or it is lost.
        b.conf->insVeiculo_posicao(posicao(kVeiculo, 0, 30, 1, -0.5, -0.25));
        QStringList graus;
        double lat = 0, lon = 0;
        const auto guarda = quandoAbrir<frmPontoReferencia>([&](frmPontoReferencia* e) {
            for (const char* nome : {"ledtLatCentralGrau", "ledtLongCentralGrau"})
                graus << e->findChild<QLineEdit*>(QLatin1String(nome))->text();
            // The middle of the two edges is the point's own latitude, -0.5. For the longitude the
            // sign of one edge is enough.
            lat = (e->getLatSupEsq() + e->getLatInfDir()) / 2;
            lon = e->getLongSupEsq();
            e->reject();
        });
        b.executar("cmdCriarPontoReferencia");
        QCOMPARE(graus, QStringList({"-0", "-0"}));
        QVERIFY(std::abs(lat + 0.5) < 1e-5);
        QVERIFY(lon < 0);
    }

    // A masked odometer field counts only when every digit place is filled: cleared, partly
    // typed or with a minus sign, it is refused like the bare field and nothing goes out.
    // (On the tenths models the field's validator already keeps the mask whole while typing.)
    void odometroMascaradoIncompleto_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("completo");
        QTest::addColumn<QString>("quadro");
        QTest::newRow("modelo 0") << 0 << "000042" << "43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 2a 00 00 00";
    }
    void odometroMascaradoIncompleto()
    {
        QFETCH(int, modelo);
        QFETCH(QString, completo);
        QFETCH(QString, quadro);
        bancada b(true);
        equipamento e;
        e.modelo = uint8_t(modelo);
        b.pronto(e);
        int recusas = 0;
        const auto guarda = noDialogo([&](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("valor"));
            // Empty, five digits out of six, a minus sign, and the complete number, in this order.
            // Three refusals have to leave the dialog open for the next try, and the last one
            // closes it.
            for (const QString& t : {QString(), QStringLiteral("12345"), QStringLiteral("-5"), completo}) {
                campo->selectAll();  // as the user clears it
                QTest::keyClick(campo, Qt::Key_Backspace);
                // After the field is cleared the cursor goes back to the first place, so the
                // digits fill the mask from the left.
                campo->setCursorPosition(0);
                teclar(campo, t);
                clicar(d, "ok");
                recusas += d->isVisible() ? 1 : 0;
            }
        });
        b.executar("cmdAjusteHodometro");
        QCOMPARE(recusas, 3);
        QCOMPARE(b.caixas->caixas.size(), 3);
        for (const caixaGravada& c : b.caixas->caixas)
            QCOMPARE(c.texto, QStringLiteral("Valor de odômetro inválido."));
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 1);
        QCOMPARE(hexPedido(f[0]), quadro);
    }

    // The odometer field takes the language's separators (the label writes its largest value
    // with them) and shows its whole mask inside the dialog; the digits typed are the value
    // sent in any language.
    void odometroNosIdiomas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("digitar");  // both send 123456
        // The mask has the separator of the thousands at index 3 and, on the model with tenths,
        // the decimal one at index 7. The checks below pick the separators from these two places.
        QTest::newRow("pt_BR décimos") << "pt_BR" << 8 << "000.000,0" << "0123456";
        QTest::newRow("en_GB décimos") << "en_GB" << 8 << "000,000.0" << "0123456";
        QTest::newRow("es_AR décimos") << "es_AR" << 8 << "000.000,0" << "0123456";
        QTest::newRow("pt_BR km") << "pt_BR" << 0 << "000.000" << "123456";
        QTest::newRow("en_GB km") << "en_GB" << 0 << "000,000" << "123456";
    }
    void odometroNosIdiomas()
    {
        QFETCH(QString, idioma);
        QFETCH(int, modelo);
        QFETCH(QString, mascara);
        QFETCH(QString, digitar);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const QLocale antes;
        // This setting belongs to the whole process. It is put back right after the command and
        // before the first comparison, because a failed QCOMPARE leaves the function at once.
        QLocale::setDefault(QLocale(idioma));  // as the program sets it for the chosen language
        bancada b(true);
        equipamento e;
        e.modelo = uint8_t(modelo);
        b.pronto(e);
        QString lida, rotulo, mostrado, cortes;
        const auto guarda = noDialogo([&](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("valor"));
            // An input mask may end in ';' and the character for blanks. Only the part before it
            // is compared.
            lida = campo->inputMask().section(QLatin1Char(';'), 0, 0);
            for (QLabel* l : d->findChildren<QLabel*>())
                rotulo += l->text();
            campo->setCursorPosition(0);
            teclar(campo, digitar);
            // The text as it is drawn, with the separators, and not the bare digits.
            mostrado = campo->displayText();
            QStyleOptionFrame opcao;
            opcao.initFrom(campo);
            // The width left for text inside the frame, less the margins set on the field and four
            // pixels more. A text wider than this would be cut off on screen.
            const int area = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo).width()
                             - campo->textMargins().left() - campo->textMargins().right() - 4;
            if (campo->fontMetrics().horizontalAdvance(mostrado) > area)
                cortes += QStringLiteral("text %1 px in %2 px; ").arg(campo->fontMetrics().horizontalAdvance(mostrado)).arg(area);
            // The field's rectangle in the dialog's coordinates, to catch a field that is wide
            // enough itself but reaches beyond the window.
            const QRect noDialogo(campo->mapTo(d, QPoint(0, 0)), campo->size());
            if (!d->rect().contains(noDialogo))
                cortes += QStringLiteral("field at %1,%2 %3x%4 in a dialog %5 px wide")
                              .arg(noDialogo.x()).arg(noDialogo.y()).arg(noDialogo.width()).arg(noDialogo.height())
                              .arg(d->width());
            // Accepted even when something was cut off: the findings are only noted here and
            // checked after the dialog has gone, so that it cannot be left open.
            clicar(d, "ok");
        });
        b.executar("cmdAjusteHodometro");
        QLocale::setDefault(antes);
        QCoreApplication::removeTranslator(&traducao);
        QCOMPARE(lida, mascara);
        QVERIFY2(cortes.isEmpty(), qPrintable(cortes));
        // The label's largest value in the same separators.
        const QString maior = modelo == 0 ? QStringLiteral("100") + mascara.at(3) + QStringLiteral("000")
                                          : QString(mascara).replace(QLatin1Char('0'), QLatin1Char('9'));
        QVERIFY2(rotulo.contains(maior), qPrintable(rotulo));
        // Rebuilds the shown text from the digits: "0123456" becomes "012.3456" and then
        // "012.345,6". For model 0 the mask ends at index 6, so the second separator must not be
        // read, and the conditional avoids it.
        QCOMPARE(mostrado, QString(digitar).insert(3, mascara.at(3)).insert(7, modelo == 0 ? QString() : QString(mascara.at(7))));
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 1);
        // One frame for all languages and both models. If a separator changed the value, the bytes
        // would differ.
        QCOMPARE(hexPedido(f[0]), QStringLiteral("43 9d 00 tt tt 02 00 04 00 2f 03 00 00 01 04 00 40 e2 01 00"));
    }

    // Queries and camera requests of the selected vehicle; what only some vehicles send.
    void consultas_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("satelital");
        QTest::addColumn<int>("camera");  // the camera entry chosen; -1: no dialog
        QTest::addColumn<QString>("quadro");
        // One slot, two requests: accessory 238 gets code 103 and accessory 235 in the next row
        // code 64, so the fitted accessory selects the request.
        QTest::newRow("layout TMCD") << QByteArray("cmdGetLayoutAtual") << 238 << 0 << -1
                                     << "43 67 00 tt tt 01 00 04 00 2f 03 00 00";
        QTest::newRow("layout") << QByteArray("cmdGetLayoutAtual") << 235 << 0 << -1
                                << "43 40 00 tt tt 01 00 04 00 2f 03 00 00";
        // Without the satellite unit the query sends nothing and opens nothing. The next row
        // differs in satelital alone.
        QTest::newRow("AVL sem satélite") << QByteArray("cmdGetLayoutAtualAvl") << 0 << 0 << -1 << "";
        QTest::newRow("AVL") << QByteArray("cmdGetLayoutAtualAvl") << 0 << 1 << -1
                             << "43 79 00 tt tt 01 00 04 00 2f 03 00 00";
        QTest::newRow("posição") << QByteArray("cmdLast") << 0 << 0 << -1 << "43 07 00 tt tt 01 00 04 00 2f 03 00 00";
        // The first entry of the camera list goes as 05 in element 5. The save request below has
        // the same code with camera 3 in that place, and its last byte is 00 where this one has
        // 01.
        QTest::newRow("imagem todas") << QByteArray("cmdRequisitarImagem") << 0 << 0 << 0
                                      << "43 91 00 tt tt 07 00 04 00 2f 03 00 00 01 04 00 00 00 00 00 02 01 00 01 "
                                         "03 01 00 01 04 01 00 01 05 01 00 05 06 01 00 01";
        QTest::newRow("gravar câmera 3") << QByteArray("cmdGravarImagem") << 0 << 0 << 3
                                         << "43 91 00 tt tt 07 00 04 00 2f 03 00 00 01 04 00 00 00 00 00 02 01 00 01 "
                                            "03 01 00 01 04 01 00 01 05 01 00 03 06 01 00 00";
    }
    void consultas()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, serial0);
        QFETCH(int, satelital);
        QFETCH(int, camera);
        QFETCH(QString, quadro);
        bancada b(true);
        equipamento e;
        e.serial0 = uint8_t(serial0);
        e.satelital = uint8_t(satelital);
        b.pronto(e);
        bool dialogo = false;
        const auto guarda = noDialogo([&](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("camera"))->setCurrentIndex(camera);
            clicar(d, "ok");
        }, &dialogo);
        b.executar(slot.constData());
        // Checks both ways: a dialog where a camera is to be chosen, and none for the plain
        // queries.
        QCOMPARE(dialogo, camera >= 0);
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), quadro.isEmpty() ? 0 : 1);
        if (!quadro.isEmpty())
            QCOMPARE(hexPedido(f[0]), quadro);
    }

    // Ctrl+D: ten positions of the last three months, without a dialog.
    void ultimasPosicoes()
    {
        bancada b(true);
        b.pronto();
        b.executar("ultimasPosicoes");
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(codigos(f), QList<int>{15});
        // The start is compared with the end found in the same frame and not with a clock of the
        // test, so it does not matter if the minute changes in between. Both dates have to carry
        // three months by the calendar, as addMonths() counts them.
        const QDateTime fim = QDateTime::fromString(elementoTexto(f[0], 2), QStringLiteral("yyyy-MM-dd hh:mm"));
        QCOMPARE(QDateTime::fromString(elementoTexto(f[0], 1), QStringLiteral("yyyy-MM-dd hh:mm")), fim.addMonths(-3));
        // The number of positions, 10, as two bytes with the low one first.
        QCOMPARE(f[0].elementos.value(3), QByteArray("\x0a\x00", 2));
    }

    // The messages and operation reports go as their fields show them: the end field starts at
    // the service's now, whatever the machine's zone (17 hours ahead of the service here).
    void periodoDosCamposNoRelogioDoServico_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("codigo");
        QTest::newRow("mensagens") << QByteArray("cmdRelatorioMensagens") << 78;
        QTest::newRow("operação") << QByteArray("cmdRelatorioOperacao") << 80;
    }
    void periodoDosCamposNoRelogioDoServico()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, codigo);
        // Set before the bench is built. A field filled from the machine's clock would be 17 hours
        // late, far outside the minute or so that the checks below allow.
        const fusoMaquina kiritimati("Pacific/Kiritimati");
        // Cut to the minute like the field. In this layout the order of the texts is the order of
        // the times, so they can be compared as they are.
        const auto agoraNoServico = [] {
            return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo")).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        };
        bancada b(true);
        b.pronto();
        // Taken before the command and again after it, so the field's time must lie between the
        // two and a change of the minute does no harm.
        const QString antes = agoraNoServico();
        const auto aceitar = noDialogo([](QDialog* d) { clicar(d, "ok"); });
        b.executar(slot.constData());
        const QString depois = agoraNoServico();
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(codigos(f), QList<int>{codigo});
        QCOMPARE(elementoTexto(f[0], 2), QStringLiteral("2000-01-01 00:00"));  // the start field's own first value
        const QString fim = elementoTexto(f[0], 3);
        QVERIFY2(fim >= antes && fim <= depois, qPrintable(fim + QStringLiteral(", agora no serviço entre ") + antes
                                                           + QStringLiteral(" e ") + depois));
    }

    // The pending commands of a vehicle: the whole 64-bit id goes out, and its acceptance
    // takes away only that row, even with two rows of one description.
    void comandosPendentes()
    {
        bancada b(true);
        b.pronto();
        // Two rows with one description and ids of 2^32 + 3 and 2^32 + 2. Cut to 32 bits they
        // would be 3 and 2, so the frame checked at the end shows whether the upper half survived.
        b.sessao->sim.roteiroResponder(71, [](const simQuadro&) {
            using simcodec::construtor;
            return simcodec::respostaArrays(
                {construtor().u64(4294967299ull).u32(7).texto(QStringLiteral("admin")).texto(QStringLiteral("Comando de bloqueio"))
                     .texto(QStringLiteral("2024-05-20 10:00:00")).texto(QString()).bytes(),
                 construtor().u64(4294967298ull).u32(5).texto(QStringLiteral("teste")).texto(QStringLiteral("Comando de bloqueio"))
                     .texto(QStringLiteral("2024-05-20 11:00:00")).texto(QString()).bytes()});
        });
        b.sessao->sim.roteiroResponder(70, [](const simQuadro&) { return QByteArray(1, '\0'); });
        // The window is made by the test and wired by hand to the dispatcher and the connection,
        // so the command goes from the grid to the simulator and back to this window.
        frmCancelarComando janela(&b.janela, b.conf);
        comandos* cmds = b.sessao->cliente.cmds;
        QObject::connect(cmds, &comandos::getComandosPendentesOk, &janela, &frmCancelarComando::getComandosPendentesOk);
        QObject::connect(cmds, &comandos::cancelarComandoOk, &janela, &frmCancelarComando::cancelarComandoOk);
        QObject::connect(&janela, &frmCancelarComando::cancelarComando, b.sessao->cliente.principal, &tcpClient::cancelarComando);
        b.executar("cmdCancelarComando");
        QTRY_VERIFY(janela.isVisible());
        auto* tabela = janela.findChild<QTableWidget*>(QStringLiteral("tbComandos"));
        QTRY_COMPARE(tabela->rowCount(), 2);  // shown at once, loading, then the list
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cancelar Comando - ABC1D23"));
        QVERIFY(tabela->item(0, 3)->text().endsWith(QStringLiteral(" UTC-03")));
        // The rows may be sorted either way, so the one to cancel is found by the id kept in its
        // second column.
        int linha = tabela->item(0, 1)->data(Qt::UserRole).toULongLong() == 4294967298ull ? 0 : 1;
        tabela->setCurrentCell(linha, 0);
        // Has to exist before the press, or a quick answer could be missed.
        QSignalSpy aceitos(cmds, SIGNAL(comandoAceito(uint16_t, uint16_t)));
        janela.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        QVERIFY(aceitos.wait(kEspera));
        // The other row remains although its description is the same, so rows have to be removed
        // by id and not by text.
        QCOMPARE(tabela->rowCount(), 1);
        QCOMPARE(tabela->item(0, 1)->data(Qt::UserRole).toULongLong(), 4294967299ull);
        const QList<simQuadro> f = b.enviados();
        // Request 0 is the one for the list, so the cancellation is at index 1. Its first element
        // is the whole 64-bit id, 02 00 00 00 01 00 00 00; then come the 5 that the simulator gave
        // for that row and the vehicle.
        QCOMPARE(hexPedido(f.value(1)), QStringLiteral("43 46 00 tt tt 03 00 08 00 02 00 00 00 01 00 00 00 01 04 00 05 00 00 00 "
                                                       "02 04 00 2f 03 00 00"));
    }

    // The panic test's answer is a plain acceptance: nothing waits on it. (The report of the
    // vehicles in test is a request of its own, from the reports menu.)
    void panicoTesteNadaEspera()
    {
        bancada b(true);
        comandos* cmds = b.sessao->cliente.cmds;
        b.pronto();
        b.caixas->respostas = {QMessageBox::Yes};
        QSignalSpy aceitos(cmds, SIGNAL(comandoAceito(uint16_t, uint16_t)));
        b.executar("cmdPanicoTeste");
        QVERIFY(aceitos.wait(kEspera));
        QCOMPARE(aceitos.first().at(0).toUInt(), 337u);
        const QString relatorio = relatorioTexto::tituloPanicoTeste();
        // Looks for a window of the report's title among all children of the bench's window. The
        // check runs after the acceptance has arrived, since that is when one would open.
        for (QWidget* w : b.janela.findChildren<QWidget*>())
            QVERIFY2(!w->isWindow() || w->windowTitle() != relatorio, qPrintable(w->windowTitle()));
    }

    // The operation start: the keypad accessory needs a boarded driver; otherwise the three
    // lists and the dialog for the vehicle the start was chosen on, whatever row is current
    // when they arrive.
    void inicioOperacao()
    {
        bancada b(true);
        comandos* cmds = b.sessao->cliente.cmds;
        // Text signatures are checked when the program runs and connect() returns false on a
        // mismatch, so the two calls are wrapped in QVERIFY. Without these links the start would
        // wait for an answer that never reaches the grid.
        QVERIFY(QObject::connect(cmds, SIGNAL(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString)),
                                 b.grade, SLOT(getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, const QStringList&, QList<uint32_t>, const QStringList&, const QStringList&, const char, const QString))));
        QVERIFY(QObject::connect(b.grade, SIGNAL(getMotoristasEmbarcados(QObject*, uint32_t)), b.sessao->cliente.principal,
                                 SLOT(getMotoristasEmbarcados(QObject*, uint32_t))));
        QObject::connect(cmds, &comandos::getGrupoOk, b.grade, &tabelaMonitor::getGrupoOk);
        QObject::connect(cmds, &comandos::getSequenciaMacroTd50Ok, b.grade, &tabelaMonitor::getSequenciaMacroTd50Ok);
        QObject::connect(cmds, &comandos::getRotasOk, b.grade, &tabelaMonitor::getRotasOk);
        // The lambda passes on the code and the ticket and leaves out the signal's text. It is
        // what tells the grid that a list it waits for is not coming.
        QObject::connect(cmds, &comandos::comandoRecusado, b.grade, [&b](uint16_t c, uint16_t t) { b.grade->comandoRecusado(c, t); });
        equipamento teclado;
        teclado.modelo = 2;
        teclado.serial1 = 224;
        b.pronto(teclado);
        b.executar("cmdIniOperacao");
        // The box depends on an answer from the simulator, so it has to be waited for; a plain
        // comparison right after the command would come too early.
        QTRY_COMPARE(b.caixas->caixas.size(), 1);
        QCOMPARE(b.caixas->caixas[0].titulo, QStringLiteral("Atenção!"));
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Para Início de Operação é necessário embarcar motorista."));
        // Only the question about boarded drivers went out. The lists are not asked for once the
        // start has been stopped.
        QCOMPARE(codigos(b.enviados()), QList<int>{222});

        equipamento v5;
        v5.modelo = 2;
        b.pronto(v5);
        b.veiculo(816, v5, QStringLiteral("XYZ9K87"));
        QString titulo;
        bool visto = false;
        // Armed for as long as it takes, because the dialog opens after the last list has arrived
        // and not inside executar().
        const auto guarda = quandoAparecer([&](QDialog* d) {
            titulo = d->windowTitle();
            clicar(d, "ok");
        }, &visto);
        b.executar("cmdIniOperacao");
        // The current row changes while the answers are on their way. The title below must still
        // show the first plate, and the frame the id of that vehicle.
        b.selecionar(816);
        QTRY_VERIFY(visto);
        QCOMPARE(titulo, QStringLiteral("ABC1D23 - Início de operação"));
        const QList<simQuadro> f = b.enviados();
        // The order is fixed: the drivers, the three lists one after another, and the start itself
        // last, after the dialog was accepted.
        QCOMPARE(codigos(f), (QList<int>{222, 46, 26, 261, 50}));
        QVERIFY(hexPedido(f[4]).startsWith(QStringLiteral("43 32 00 tt tt 04 00 04 00 2f 03 00 00 01 04 00 00 00 00 00 "
                                                          "02 04 00 00 00 00 00")));
        QCOMPARE(elementoTexto(f[4], 3), QStringLiteral("515 I 120 509 O 0 530 I 60 521 O 0 502 < 60"));

        // A refused sequence list ends the start: no dialog comes later.
        b.selecionar(kVeiculo);
        b.sessao->sim.roteiroRecusar(261, QStringLiteral("Indisponível"));
        // Arming it sets the flag to false again, after the first dialog had left it true.
        const auto nenhum = quandoAparecer([](QDialog* d) { d->reject(); }, &visto);
        b.executar("cmdIniOperacao");
        QTRY_COMPARE(codigos(b.sessao->sim.recebidos()).count(261), 1);
        // That no dialog comes can be checked only once nothing is under way any more: first the
        // refused request is seen at the simulator, then both sides are left to come to rest.
        QVERIFY(esperarOcioso(b.sessao->sim, b.sessao->cliente.raiz.get()));
        QVERIFY(!visto);
    }

    // A long route list comes from the store while its dialog is up: "&Ok" stays off until
    // every route is in, in the store's order, and the chosen one goes; cancelled mid-read,
    // nothing goes.
    void rotasLongasEmFatias()
    {
        bancada b(true);
        b.pronto();
        // Long enough for the reading to be still going on when the dialog gets its first turn,
        // which the first pass below depends on.
        constexpr int kN = 12000;
        b.conf->openSqliteTransaction();
        // 7919 and 12000 have no common factor, so the remainders run through all the numbers
        // once: "07919" follows "00000", then "03838". The names are distinct and inserted out of
        // order, so a list in insertion order would not pass.
        for (int i = 0; i < kN; ++i)
            b.conf->insRota(100000 + i, QStringLiteral("Rota %1").arg((i * 7919) % kN, 5, 10, QLatin1Char('0')), 100, 0,
                            4, QStringLiteral("teste"));
        b.conf->commitSqliteTransaction();
        QStringList nomes;
        QList<uint32_t> ids;
        // Row 0 is not a route and is skipped. The rest gives the order the dialogs have to show,
        // with the ids at the same places.
        const QList<QStringList> todas = b.conf->getRotas();
        for (int i = 1; i < todas.size(); ++i) {
            nomes << todas[i].value(1);
            ids << todas[i].value(0).toUInt();
        }
        uint32_t escolhida = 0;
        // `abrir` blocks until its dialog is closed, so the handler has to be armed before it is
        // called. The two cases differ in the name of their list and in what comes before the
        // routes.
        struct caso {
            const char* nome;
            const char* combo;
            int antes;  // entries before the routes
            std::function<void()> abrir;
        };
        const QList<caso> casos = {
            {"route change", "escolha", 0, [&] { b.executar("cmdTrocarRotaVeiculoOperacao"); }},
            {"operation start", "rota", 1,
             [&] {
                 dialogoInicioOperacao d(*b.grade, b.conf, b.conf->getVeiculo(kVeiculo), {}, {}, {});
                 if (d.exec() == QDialog::Accepted)
                     escolhida = d.rotoid();
             }},
        };
        for (const caso& c : casos) {
            bool noMeio = false;
            {
                // Acts at the first turn of the dialog's loop: the reader must be at work and the
                // button off. It then cancels, which leaves the reading unfinished.
                const auto cancelar = quandoAbrir<QDialog>([&](QDialog* d) {
                    auto* leitor = d->findChild<leitorListaCentral*>();
                    noMeio = leitor && leitor->lendo() && !d->findChild<QPushButton*>(QStringLiteral("ok"))->isEnabled();
                    clicar(d, "cancelar");
                });
                c.abrir();
            }
            QVERIFY2(noMeio, c.nome);
            QStringList vistas;
            {
                const auto escolher = quandoAbrir<QDialog>([&](QDialog* d) {
                    auto* ok = d->findChild<QPushButton*>(QStringLiteral("ok"));
                    (void)QTest::qWaitFor([&] { return ok->isEnabled(); }, kEspera);  // what it lists is checked
                    auto* combo = d->findChild<QComboBox*>(QLatin1String(c.combo));
                    for (int i = c.antes; i < combo->count(); ++i)
                        vistas << combo->itemText(i);
                    // The eighth route, past the entries that are no routes. It is ids.at(7) in
                    // both dialogs, although the index in the list is 7 in one and 8 in the other.
                    combo->setCurrentIndex(c.antes + 7);
                    ok->click();
                });
                c.abrir();
            }
            QCOMPARE(vistas, nomes);
        }
        QCOMPARE(escolhida, ids.at(7));
        const QList<simQuadro> f = b.enviados();
        // One route change from two openings: the cancelled one sent none. The operation dialog
        // runs outside the grid's command here and gives its choice through `escolhida`.
        QCOMPARE(codigos(f).count(266), 1);
        for (const simQuadro& q : f)
            if (q.codigo == 266) {
                QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(kVeiculo));
                QCOMPARE(simcodec::numero(q.elementos.value(1)), quint64(ids.at(7)));
            }
    }

    // A big fleet fills the vehicle combo between turns: "Aplicar" waits, then only classic
    // terminals but class 24 follow "Selecione...", in plate order.
    void grupoDeComandosFrotaGrande()
    {
        bancada b;
        QStringList placas;
        b.conf->openSqliteTransaction();
        for (uint32_t id = 1; id <= 1500; ++id) {
            equipamento e;
            // Two separate rules leave vehicles out: id 3 is model 1 and id 7 is class 24, while
            // id 1 stays. The plates are spread as in the route test, id 1 getting "Q0419", so the
            // sorted list differs from the order of insertion.
            e.modelo = id % 3 == 0 ? 1 : 0;
            e.classe = id % 7 == 0 ? 24 : 5;
            const QString placa = QStringLiteral("Q%1").arg((id * 7919) % 1500, 4, 10, QLatin1Char('0'));
            b.veiculo(id, e, placa);
            if (e.modelo == 0 && e.classe != 24)
                placas << placa;
        }
        b.conf->commitSqliteTransaction();
        placas.sort();
        frmCadGrupoComando janela(&b.janela, b.conf);
        auto* aplicar = janela.findChild<QPushButton*>(QStringLiteral("btnAplicar"));
        auto* veiculos = janela.findChild<QComboBox*>(QStringLiteral("cboVeiculos"));
        janela.limpar();  // what a new group's row does first: the combo filled again
        // Checked before the event loop has turned, so the filling cannot have finished: just the
        // first entry is there, and neither the list nor the button can be used yet.
        QVERIFY(!aplicar->isEnabled());
        QVERIFY(!veiculos->isEnabled());
        QCOMPARE(veiculos->count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(aplicar->isEnabled(), kEspera);
        QVERIFY(veiculos->isEnabled());
        QStringList lidas;
        for (int i = 1; i < veiculos->count(); ++i)
            lidas << veiculos->itemText(i);
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(lidas, placas);
        // The entry's data has to be the id of the vehicle it shows. Index 5 belongs to
        // placas.at(4) because "Selecione..." takes index 0.
        QCOMPARE(b.conf->getVeiculo(veiculos->itemData(5).toUInt()).getVeiplaca(), placas.at(4));
    }

    // The command groups: a new group with every row on "Nenhuma" keeps only the header; the
    // embedded-action row "Desembarcar" goes as "536 84 0"; a group never saved is deleted
    // without a request; applying sends the vehicle before the group.
    void gruposDeComandos()
    {
        bancada b(true);
        b.pronto();
        // The group is applied to a classic vehicle, model 0, since grupoDeComandosFrotaGrande()
        // shows that others are not offered in the list. 817 is 0331 hex, so its id goes as 31 03
        // 00 00.
        equipamento classico;
        classico.modelo = 0;
        b.veiculo(817, classico, QStringLiteral("CLA0S00"));
        frmCadGrupoComando janela(&b.janela, b.conf);
        tcpClient* cli = b.sessao->cliente.principal;
        comandos* cmds = b.sessao->cliente.cmds;
        // The connection has more than one getGrupoComando(), so the parameters must be named for
        // the compiler to pick one.
        QObject::connect(&janela, &frmCadGrupoComando::getGrupoComando, cli, qOverload<QObject*, uint32_t>(&tcpClient::getGrupoComando));
        QObject::connect(&janela, &frmCadGrupoComando::getAcaoEmbarcada, cli, &tcpClient::getAcaoEmbarcada);
        QObject::connect(&janela, &frmCadGrupoComando::inserirGrupoComando, cli, &tcpClient::inserirGrupoComando);
        QObject::connect(&janela, &frmCadGrupoComando::excluirGrupoComando, cli, &tcpClient::excluirGrupoComando);
        QObject::connect(&janela, &frmCadGrupoComando::aplicarGrupoComando, cli, &tcpClient::aplicarGrupoComando);
        QObject::connect(cmds, &comandos::getGrupoComandoOk, &janela, &frmCadGrupoComando::getGrupoComandoOk);
        QObject::connect(cmds, &comandos::getAcaoEmbarcadaOk, &janela, &frmCadGrupoComando::getAcaoEmbarcadaOk);
        QObject::connect(cmds, &comandos::inserirGrupoComandoOk, &janela, &frmCadGrupoComando::inserirGrupoComandoOk);
        const auto botao = [&](const char* nome) { janela.findChild<QPushButton*>(QLatin1String(nome))->click(); };
        // Counts the rows that show within the window. Rows that are hidden but still exist as
        // children would otherwise be taken for part of the new group.
        const auto linhas = [&] {
            QList<sFrameEventoItem*> r;
            for (sFrameEventoItem* l : janela.findChildren<sFrameEventoItem*>())
                if (l->isVisibleTo(&janela))
                    r << l;
            return r;
        };
        auto* lista = janela.findChild<QListWidget*>(QStringLiteral("lstwGrupoComando"));

        janela.show();
        // Both states are checked: the window reports that it is loading as soon as it is shown,
        // and the list is looked at just after that has ended.
        QVERIFY(carregando(&janela));
        QTRY_VERIFY(carregada(&janela));
        QCOMPARE(lista->count(), 2);
        // Nothing chosen: Salvar and Excluir are off.
        auto* salvar = janela.findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        auto* excluir = janela.findChild<QPushButton*>(QStringLiteral("btnExcluir"));
        QVERIFY(!lista->currentItem() && !salvar->isEnabled() && !excluir->isEnabled());

        // "*novo" loads the configuration of a new group: its first row is "Desembarcar".
        for (const bool desembarcar : {true, false}) {
            botao("btnAdicionar");
            QCOMPARE(lista->currentItem()->text(), QStringLiteral("*novo"));
            QTRY_COMPARE(linhas().size(), 8);  // new rows show from the event loop
            const QList<sFrameEventoItem*> l = linhas();
            for (int i = desembarcar ? 1 : 0; i < l.size(); ++i) {
                // Setting the index from code does not emit the signal a choice by the user does,
                // so the row's handler is called by hand.
                l[i]->cboEvento->setCurrentIndex(0);
                l[i]->cboEventoAtivado(0);
            }
            b.sessao->sim.limparRecebidos();
            botao("btnSalvar");
            // Waits for request 129, which follows the saving of the group, before the list and
            // the frames are looked at.
            QVERIFY(b.sessao->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 129; }));
            QTRY_COMPARE(lista->count(), desembarcar ? 3 : 4);
            const QList<simQuadro> f = b.enviados();
            QCOMPARE(codigos(f), (QList<int>{127, 129}));
            QCOMPARE(elementoTexto(f[0], 1), QStringLiteral("*novo"));
            // The embedded-action row adds "536 84 0" to the header. With all rows empty the
            // header remains, including the space at its end.
            QCOMPARE(elementoTexto(f[0], 2), desembarcar ? QStringLiteral("533 y 1 536 84 0") : QStringLiteral("533 y 1 "));
        }

        // No current group: nothing to save or delete.
        lista->setCurrentRow(0);
        QVERIFY(salvar->isEnabled() && excluir->isEnabled());
        lista->setCurrentItem(nullptr);
        QVERIFY(!salvar->isEnabled() && !excluir->isEnabled());

        // Adding puts an entry in the list and deleting takes it out again, back to 4. The service
        // never knew this group, so it must not hear of it.
        botao("btnAdicionar");
        botao("btnExcluir");
        QCOMPARE(lista->count(), 4);
        QVERIFY(b.enviados().isEmpty());

        lista->setCurrentRow(0);
        auto* veiculos = janela.findChild<QComboBox*>(QStringLiteral("cboVeiculos"));
        // The list of vehicles is filled in the background. Looking for the plate before that has
        // finished would find nothing and apply the group to no vehicle.
        QVERIFY(QTest::qWaitFor([] { return !cargaFatiada::emCurso(); }, kEspera));  // the vehicle combo filled
        veiculos->setCurrentIndex(veiculos->findText(QStringLiteral("CLA0S00")));
        botao("btnAplicar");
        const QList<simQuadro> f = b.enviados();
        QCOMPARE(f.size(), 1);
        // The group's id is taken from the list entry, since the simulator chose it. The frame has
        // room for its low byte only and expects the other three to be 0.
        QCOMPARE(hexPedido(f[0]), QStringLiteral("43 82 00 tt tt 02 00 04 00 31 03 00 00 01 04 00 %1 00 00 00")
                                      .arg(hex8(lista->item(0)->data(Qt::UserRole).toInt())));

        // Items the rows do not offer (530 of the new group's configuration) show by their
        // code and are saved back as they came.
        botao("btnAdicionar");
        QTRY_COMPARE(linhas().size(), 8);
        QStringList codigos530;
        for (sFrameEventoItem* l : linhas())
            if (l->cboEvento->currentData().toString() == QLatin1String("530"))
                codigos530 << l->cboEvento->currentText();
        QCOMPARE(codigos530, QStringList{"530"});
        botao("btnSalvar");
        const QList<simQuadro> g = b.enviados();
        QCOMPARE(g.value(0).codigo, 127);
        // The saved text equals the configuration a new group starts with, except that the T of
        // item 536 is written as its character code, 84. The unknown item 530 has to come back
        // unchanged.
        QCOMPARE(elementoTexto(g[0], 2), QString(frmCadGrupoComando::kConfiguracaoNova).replace("536 T 0", "536 84 0"));
    }
};

// Supplies main() with the application object the widgets need and runs the private slots of the
// class. The generated file included after it is needed because classes with Q_OBJECT are defined
// in this source file and not in a header.
QTEST_MAIN(TestComandos)
#include "test_comandos.moc"
