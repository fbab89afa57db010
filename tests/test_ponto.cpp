// Timekeeping: justifications, absences and their editor, the maintenance filter and window, the
// macro editor, their requests and answers, and the simulator's side of them.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "carregamento.h"
#include "ui/common/esperaabertura.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "registrosteste.h"
#include "simcodec.h"
#include "simponto.h"
#include "simservidor.h"
#include "store/dadosveiculo.h"
#include "ui/drivingtime/frmcadausencia.h"
#include "ui/drivingtime/frmcadjustificativapopup.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui/drivingtime/frmfiltroajustetempodirecao.h"
#include "ui/drivingtime/frmlistaausencia.h"
#include "ui/drivingtime/frmmanutencaoponto.h"
#include "ui/drivingtime/frmupdatesponto.h"
#include "ui/drivingtime/ligacoesjornada.h"
#include "ui/main/tabelaligacoes.h"

namespace {

// The driver that pontoSim puts in the store; it reappears as "7" in the requests checked below.
constexpr uint32_t kMotorista = 7;

// Finds a descendant by object name and type. A wrong name or a wrong type stops the whole run
// with the name printed, so callers can use the result without a null check.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// Runs `f` on the modal dialog of type T as soon as its loop starts; it is rejected after
// unless `f` closed it.
// (Waits for it, within the tests' bound: events may run before its loop starts.)
template <class T>
void quandoModal(std::function<void(T*)> f, QDeadlineTimer prazo = QDeadlineTimer(kEspera), int passoMs = 0)
{
    // Call this before the click that opens the dialog: that click returns only when the dialog
    // closes, and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(passoMs, [f, prazo] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        // The deadline is passed on as it stands, so retries every 10 ms do not extend the total
        // wait. A different modal dialog on top also counts as "not there yet".
        if (!d && !prazo.hasExpired())
            return quandoModal<T>(f, prazo, 10);
        if (!d)
            qFatal("no modal %s", T::staticMetaObject.className());
        f(d);
        // Without this a callback that leaves the dialog open would block the click that opened it
        // for good.
        if (d->isVisible())
            d->reject();
    });
}

// A connection to a simulator of its own, wired by the main window's own rows, with one
// driver in the store.
struct pontoSim {
    // The order of the members matters: conf refers into c, and ligacoes is given the address of
    // dono, so c and dono have to be built first and destroyed last.
    conexaoSim c;
    QObject dono;
    tabelaLigacoes ligacoes{&dono};
    cliConf& conf = c.cliente.conf;

    // A window passed in is registered under its own class name, so that the table's rows can find
    // it. All names are registered before ligar walks the rows.
    explicit pontoSim(QObject* janela = nullptr)
    {
        ligacoes.registrar("tcpClientPrincipal", c.cliente.principal);
        ligacoes.registrar("comandos", c.cliente.cmds);
        ligacoes.registrar("cliConf", &conf);
        if (janela)
            ligacoes.registrar(janela->metaObject()->className(), janela);
        ligacoes.ligar(ligacoesJornada::linhas(), ligacoesJornada::quantidade());
        // A refused command closes the load screen through this connection, made by hand beside
        // the table's rows.
        QObject::connect(c.cliente.cmds, &comandos::comandoRecusado, &conf, &cliConf::closeLoadScreen);
        conf.insMotorista(kMotorista, QStringLiteral("Silvio Prado"), QString(), QString(), QString(), QString(),
                          QString(), 1, 0, 0, QString(), QString(), QString());
    }
    // Justifications and driving-time types in the store, as the filter leaves them.
    void carregarListas()
    {
        // Both signals only start requests; the answers arrive later through the event loop, so
        // the wait ends when both lists hold something. A timeout returns from this helper alone,
        // and the calling test goes on with its own checks.
        emit conf.carregarJustificativas(&dono);
        emit conf.getTiposTempoDirecao(&dono);
        QTRY_VERIFY(!conf.getJustificativas().isEmpty() && !conf.getTiposTempoDirecao().isEmpty());
    }
    QList<simQuadro> pedidos(uint16_t codigo) const { return c.pedidos(codigo); }
    bool esperar(uint16_t codigo, int quantos) { return c.esperarPedidos(codigo, quantos); }
    // Gives the simulator's own state by reference, so a test can change what the next answer will
    // hold.
    simPonto& ponto() { return *c.sim.modulo<simPonto>(); }
};

// The values of a request as text: numbers in decimal, texts as they are.
QStringList valores(const simQuadro& q, const QString& formato)
{
    // Each letter of the format stands for one element: 's' is text and any other letter is a
    // number. Numbers are read as 32-bit signed, so 4294967295 shows as "-1". The list stops at
    // the shorter of format and request, so a missing element shows up as a shorter list.
    QStringList r;
    for (int i = 0; i < formato.size() && i < q.elementos.size(); ++i)
        r << (formato[i] == 's' ? simcodec::latin1(q.elementos[i])
                                : QString::number(int32_t(uint32_t(simcodec::numero(q.elementos[i])))));
    return r;
}

// A cell without an item reads as empty text, which lets separator rows be compared along with the
// others.
QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.texto;
    return r;
}

// The type number decides order and duplicates in these tests; the text "tipo 4" is only filler
// derived from it. The origin is fixed at 1.
stMacroAjustes macro(int id, const QDateTime& data, int tipo, int veiculo = 1)
{
    stMacroAjustes m;
    m.origem = 1;
    m.idMacro = id;
    m.tipo = QStringLiteral("tipo %1").arg(tipo);
    m.tipo_tempo_direcao = tipo;
    m.data_macro = data;
    m.veiculo = veiculo;
    return m;
}

}  // namespace

// Most tests build a pontoSim, open a window on its configuration and press the real buttons, then
// check three things: the requests the simulator recorded, the message boxes caught by the
// recording presenter, and what the window shows after the answer. Modal editors are handled by
// arming quandoModal before the click. Answers to message boxes are queued before the click that
// raises them.
class TestPonto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Tests close their windows one after another; by default Qt would ask the application to
        // quit when the last one closes, which could end event loops that later tests need.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Macros order by date-time (a null one first), then by type id.
    void ordemDasMacros()
    {
        const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
        QList<stMacroAjustes> l{macro(1, t.addSecs(1), 1), macro(2, t, 7), macro(3, QDateTime(), 9), macro(4, t, 4)};
        std::sort(l.begin(), l.end());
        QList<int> ids;
        for (const stMacroAjustes& m : l)
            ids << m.idMacro;
        // Macro 3 has no date and comes first. Macros 2 and 4 share one time, so type 4 goes
        // before type 7, and macro 1 is a second later.
        QCOMPARE(ids, (QList<int>{3, 4, 2, 1}));
        frmManutencaoPonto::ItemDataHora celula(t, 3);
        QCOMPARE(celula.text(), QStringLiteral("05/03/2024 07:08:09"));
        QCOMPARE(celula.data(Qt::UserRole).toInt(), 3);
        QVERIFY(celula < frmManutencaoPonto::ItemDataHora(t.addSecs(1), 0));
    }

    // The answers' lists: the justifications replace the stored ones (Latin-1 names), absences
    // keep a day that does not read as a null date.
    void respostas()
    {
        pontoSim s;
        s.carregarListas();
        QCOMPARE(s.conf.getJustificativas().value(1).nome, QStringLiteral("Correção de horário"));
        QCOMPARE(s.conf.getJustificativas().size(), 3);
        // The entry is removed on the simulator's side only. After the reload the store must have
        // shrunk from 3 to 2, which shows that an answer replaces the list and is not merged into
        // it.
        s.ponto().contaSessao().justificativas.removeFirst();
        emit s.conf.carregarJustificativas(&s.dono);
        QTRY_COMPARE(s.conf.getJustificativas().size(), 2);
        QCOMPARE(s.conf.getJustificativas().first().nome, QStringLiteral("Correção de horário"));

        QList<stAusencia> recebidas;
        QObject::connect(&s.conf, &cliConf::getAusenciaOk, &s.dono,
                         [&](uint16_t, QList<stAusencia> l) { recebidas = l; });
        const QDate hoje = camposAgoraNoServico().date();
        emit s.conf.getAusencias(&s.dono, int32_t(kMotorista), hoje.addDays(-7), hoje);
        QTRY_COMPARE(recebidas.size(), 3);
        // The days are widened to whole ones: the first starts at 00:00:00 and the last ends at
        // 23:59:59. The zeros and nines in the format are not date letters, so they are copied as
        // they stand.
        QCOMPARE(valores(s.pedidos(435).at(0), "Uss"),
                 (QStringList{"7", hoje.addDays(-7).toString("yyyy-MM-dd 00:00:00"), hoje.toString("yyyy-MM-dd 23:59:59")}));
        QCOMPARE(recebidas.at(0).justificativa, QStringLiteral("Férias"));
        // Only the unreadable start is null; the same absence keeps its end date and its place in
        // the list.
        QVERIFY(recebidas.at(2).dtInicial.isNull());
        QCOMPARE(recebidas.at(2).dtFinal, hoje.addDays(-1));
    }

    // An empty refusal means that the name is accepted. "esquecimento" passes beside
    // "Esquecimento" because the check for used names minds case, and the last row shows that
    // single blanks, single underscores and digits inside a name are allowed.
    void nomesDeJustificativa_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("two blanks") << "a  b" << "Nome inválido";
        QTest::newRow("ends in underscore") << "a_" << "Nome inválido";
        QTest::newRow("accent") << "Correção" << "Nome inválido";
        QTest::newRow("empty") << "" << "Nome da justificativa não pode ser vazio";
        QTest::newRow("listed") << "Esquecimento" << "Nome da justificativa já utilizado";
        QTest::newRow("other case") << "esquecimento" << "";
        QTest::newRow("runs") << "Falha_no terminal 2" << "";
    }
    // Names as the editor takes them, beside the list that holds "Esquecimento".
    void nomesDeJustificativa()
    {
        QFETCH(QString, nome);
        QFETCH(QString, recusa);
        pontoSim s;
        FrmCadJustificativaTempoDirecao lista(nullptr, &s.conf);
        lista.mostra_janela();
        QTRY_VERIFY(carregada(&lista));
        frmCadJustificativaPopUp editor(&lista, &s.conf);
        editor.setNome(nome);
        // The editor is shown without a modal loop, so the click returns at once and the result
        // can be read on the next line.
        editor.show();
        filho<QPushButton>(&editor, "btnSalvar")->click();
        QCOMPARE(editor.result() == QDialog::Accepted, recusa.isEmpty());
        // The whole list of boxes is compared, so a refusal must give exactly one message and an
        // accepted name none.
        QCOMPARE(textos(s.c.caixas->caixas), recusa.isEmpty() ? QStringList() : QStringList{recusa});
        lista.close();
    }

    // The list loads from its own answer only; add sends 426 with id 0 then asks again; delete asks
    // first.
    void listaDeJustificativas()
    {
        pontoSim s;
        FrmCadJustificativaTempoDirecao lista(nullptr, &s.conf);
        using j = FrmCadJustificativaTempoDirecao;
        // This pontoSim was built without a window, so the window's two outgoing signals are
        // connected to the client by hand.
        QObject::connect(&lista, &j::atualizaJustificativas, s.c.cliente.principal, &tcpClient::atualizaJustificativas);
        QObject::connect(&lista, &j::apagaJustificativas, s.c.cliente.principal, &tcpClient::apagaJustificativas);
        QListWidget* l = filho<QListWidget>(&lista, "lstJornada");
        s.carregarListas();  // another requester: the window stays hidden
        QVERIFY(!lista.isVisible());
        lista.mostra_janela();
        QTRY_VERIFY(carregada(&lista));
        QCOMPARE(l->count(), 3);
        QCOMPARE(l->item(0)->text(), QStringLiteral("Correção de horário"));  // sorted
        // Editar with nothing chosen: the box under its own window's title.
        l->clearSelection();
        filho<QPushButton>(&lista, "btnEditar")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Favor selecione uma justificativa"));
        QCOMPARE(s.c.caixas->caixas.last().titulo, QStringLiteral("Cadastro de Justificativas"));

        // Armed before the button is pressed, because the click blocks until the editor closes.
        // Saving "Atraso" closes it.
        quandoModal<frmCadJustificativaPopUp>([](frmCadJustificativaPopUp* e) {
            filho<QLineEdit>(e, "ledtNome")->setText(QStringLiteral("Atraso"));
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        filho<QPushButton>(&lista, "btnAdicionar")->click();
        QVERIFY(s.esperar(426, 1));
        QCOMPARE(valores(s.pedidos(426).at(0), "Us"), (QStringList{"0", "Atraso"}));
        QTRY_COMPARE(l->count(), 4);
        // Three list requests so far: the one from carregarListas, the one for opening the window
        // and the reload after the add.
        QCOMPARE(s.pedidos(425).size(), 3);

        // A rename that keeps the name is refused; nothing is sent.
        l->setCurrentRow(0);
        QCOMPARE(l->currentItem()->text(), QStringLiteral("Atraso"));
        // The editor stays open after the refusal, so quandoModal rejects it once the callback
        // ends and the click on Editar can return.
        quandoModal<frmCadJustificativaPopUp>([](frmCadJustificativaPopUp* e) {
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        filho<QPushButton>(&lista, "btnEditar")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Nome da justificativa já utilizado"));
        QCOMPARE(s.pedidos(426).size(), 1);

        const int antes = s.pedidos(427).size();
        // The reply is queued before the click that raises the question. "No" must leave the count
        // of 427 unchanged; the later "Yes" sends the first one.
        s.c.caixas->respostas << QMessageBox::No;
        l->setCurrentRow(l->count() - 1);
        const QString nome = l->currentItem()->text();
        filho<QPushButton>(&lista, "btnExcluir")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Deseja realmente excluir a justificativa, \"%1\"?").arg(nome));
        QVERIFY(s.c.silencio());
        QCOMPARE(s.pedidos(427).size(), antes);
        s.c.caixas->respostas << QMessageBox::Yes;
        filho<QPushButton>(&lista, "btnExcluir")->click();
        QVERIFY(s.esperar(427, 1));
        QTRY_COMPARE(l->count(), 3);
        lista.close();
    }

    // The maintenance window (macros 428 and absences 435) and the absence list (435) show at
    // once, loading until their lists are in: late, they load with nothing said; never sent,
    // the bound says so once and gives the window back; closed while waiting, nothing is said
    // and the late answer does not bring the window back.
    void esperaDasJanelas_data()
    {
        // Two windows by three cases give six rows, named like "maintenance late" or "absences
        // closed".
        QTest::addColumn<bool>("manutencao");
        QTest::addColumn<int>("caso");  // 0 late, 1 never sent, 2 closed while waiting
        for (bool m : {true, false})
            for (int caso : {0, 1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(m ? "maintenance" : "absences")
                                             .arg(QStringList{"late", "silent", "closed"}.at(caso))))
                    << m << caso;
    }
    void esperaDasJanelas()
    {
        QFETCH(bool, manutencao);
        QFETCH(int, caso);
        pontoSim s;
        s.carregarListas();
        // The script is set after carregarListas, so the lists in the store have loaded normally
        // and only the window's own requests are delayed or dropped. The absence list uses just
        // 435; scripting 428 as well has no effect on it.
        for (uint16_t codigo : {428, 435}) {
            if (caso == 1)
                s.c.sim.roteiroSilenciar(codigo);
            else
                s.c.sim.roteiroAtrasar(codigo, 150);
        }
        const QDate hoje = camposAgoraNoServico().date();
        std::unique_ptr<QDialog> janela;
        if (manutencao)
            janela = std::make_unique<frmManutencaoPonto>(nullptr, int32_t(kMotorista), QDateTime(hoje.addDays(-7), QTime()),
                                                          QDateTime(hoje, QTime(23, 59)), QStringLiteral("Silvio Prado"), &s.conf);
        else
            janela = std::make_unique<frmListaAusencia>(nullptr, int32_t(kMotorista), hoje.addDays(-7), hoje,
                                                        QStringLiteral("Silvio Prado"), &s.conf);
        // Nothing has called show, so the constructor itself must have shown the window and
        // started the wait.
        QVERIFY(janela->isVisible() && carregando(janela.get()));
        if (caso == 1)
            esperaAbertura::da(janela.get())->setLimiteMs(100);  // the wait seen begin runs out from now
        auto* ausencias = filho<QTableWidget>(janela.get(), "lstAusencia");
        if (caso == 0) {
            QTRY_VERIFY(carregada(janela.get()));
            QCOMPARE(ausencias->rowCount(), 3);
            QVERIFY(s.c.caixas->caixas.isEmpty());
        } else if (caso == 1) {
            QTRY_VERIFY(!s.c.caixas->caixas.isEmpty());
            // The limit of 100 ms is reported as 1 second, so the message does not say zero. A
            // single box is expected even in the maintenance window, where two answers are
            // missing.
            QCOMPARE(textos(s.c.caixas->caixas), QStringList{"O servidor não respondeu em 1 segundos. Tente novamente."});
            QVERIFY(carregada(janela.get()));
        } else {
            // The spy is in place before the window closes, so the late answer cannot slip past
            // it. It watches the configuration, which receives the answer whether or not the
            // window is still open.
            QSignalSpy respostas(&s.conf, &cliConf::getAusenciaOk);
            janela->close();
            QTRY_VERIFY(!respostas.isEmpty());  // the late answer came to the closed window
            // Anything the answer queued gets its turn before the window is checked; otherwise a
            // late reopening or box could go unnoticed.
            QCoreApplication::processEvents();
            QVERIFY(!janela->isVisible());
            QCOMPARE(ausencias->rowCount(), 0);
            QVERIFY(s.c.caixas->caixas.isEmpty());
        }
    }

    // The period in the absences' and the maintenance's titles is written in the operator's
    // language (the program's default locale), whatever the machine's: no English month names
    // in Portuguese or Spanish.
    void periodoNoIdiomaDoOperador_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"pt_BR", "es_AR", "en_GB"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void periodoNoIdiomaDoOperador()
    {
        QFETCH(QString, idioma);
        // A default-constructed QLocale copies the current default. The guard puts it back even
        // when a failed comparison leaves the test early.
        const QLocale antes;
        const auto restaurar = qScopeGuard([antes] { QLocale::setDefault(antes); });
        QLocale::setDefault(QLocale(idioma));
        const QLocale l(idioma);
        pontoSim s;
        s.carregarListas();
        const QDate inicio(2026, 12, 1), fim(2026, 12, 17);
        const QDateTime de(inicio, QTime()), ate(fim, QTime(23, 59));
        // The absence list takes plain dates and the maintenance window takes date-times, so only
        // the second title includes the hours. Both are built after the default locale has
        // changed.
        frmListaAusencia lista(nullptr, int32_t(kMotorista), inicio, fim, QStringLiteral("Silvio Prado"), &s.conf);
        frmManutencaoPonto manutencao(nullptr, int32_t(kMotorista), de, ate, QStringLiteral("Silvio Prado"), &s.conf);
        const QString ausencias = filho<QLabel>(&lista, "lbTitulo")->text();
        QCOMPARE(ausencias, QStringLiteral("Silvio Prado de ") + l.toString(inicio, QLocale::ShortFormat)
                                + QStringLiteral(" até ") + l.toString(fim, QLocale::ShortFormat));
        const QString ponto = filho<QLabel>(&manutencao, "lbTitulo")->text();
        QCOMPARE(ponto, QStringLiteral("Silvio Prado de ") + l.toString(de, QLocale::ShortFormat) + QStringLiteral(" até ")
                            + l.toString(ate, QLocale::ShortFormat));
        // December is "Dec" in English but "dez" in Portuguese and "dic" in Spanish, so a title
        // that slipped into English month names would be caught.
        for (const QString& t : {ausencias, ponto})
            QVERIFY2(!t.contains(QStringLiteral("Dec")), qPrintable(t));
    }

    // The absence editor: the types, a day outside the search interval asked about, request
    // 434's values; the list asks again after any close.
    void ausencias()
    {
        pontoSim s;
        const QDate hoje = camposAgoraNoServico().date();
        frmListaAusencia lista(nullptr, int32_t(kMotorista), hoje.addDays(-7), hoje, QStringLiteral("Silvio Prado"),
                               &s.conf);
        QTableWidget* t = filho<QTableWidget>(&lista, "lstAusencia");
        QTRY_COMPARE(t->rowCount(), 3);
        QCOMPARE(coluna(t, 0), (QStringList{"Férias", "Atestado médico", "Folga"}));
        QCOMPARE(coluna(t, 1).at(2), QString());  // the day that does not read

        // Add: from two weeks ago asks first; "Não" keeps the editor, "Sim" sends.
        quandoModal<frmCadAusencia>([&](frmCadAusencia* e) {
            QComboBox* tipo = filho<QComboBox>(e, "cbAusencia");
            QTRY_COMPARE(tipo->count(), 5);
            // The type is left as the editor opened it, which counts as no choice, although the
            // list already holds five entries.
            filho<QPushButton>(e, "btnOK")->click();
            QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Tipo de Ausência deve ser informado!"));
            tipo->setCurrentIndex(3);
            filho<QDateTimeEdit>(e, "dtInicial")->setDate(hoje.addDays(-14));
            // Two replies are queued for the two presses of OK: the first question gets "No" and
            // keeps the editor open, the second gets "Yes" and sends.
            s.c.caixas->respostas << QMessageBox::No << QMessageBox::Yes;
            filho<QPushButton>(e, "btnOK")->click();
            QVERIFY(e->isVisible());
            QCOMPARE(s.c.caixas->caixas.last().titulo, QStringLiteral("Data fora do intervalo de busca!"));
            filho<QPushButton>(e, "btnOK")->click();
        });
        filho<QPushButton>(&lista, "btnAdicionar")->click();
        QVERIFY(s.esperar(434, 1));
        // In order: id 0 for a new absence, driver 7, type 3, first and last day, and a closing 1
        // for the add. The delete below closes with 3 instead.
        QCOMPARE(valores(s.pedidos(434).at(0), "UUUssU"),
                 (QStringList{"0", "7", "3", hoje.addDays(-14).toString("yyyy-MM-dd 00:00:00"),
                              hoje.toString("yyyy-MM-dd 23:59:59"), "1"}));
        QTRY_COMPARE(t->rowCount(), 4);

        // Delete: the absence's own type and days, nothing to change; a cancelled editor still
        // reloads.
        const int recargas = s.pedidos(435).size();
        t->selectRow(1);
        quandoModal<frmCadAusencia>([&](frmCadAusencia* e) {
            QComboBox* tipo = filho<QComboBox>(e, "cbAusencia");
            QTRY_COMPARE(tipo->currentText(), QStringLiteral("Atestado médico"));
            QVERIFY(!tipo->isEnabled() && !filho<QDateTimeEdit>(e, "dtInicial")->isEnabled());
            filho<QPushButton>(e, "btnOK")->click();
        });
        filho<QPushButton>(&lista, "btnExcluir")->click();
        QVERIFY(s.esperar(434, 2));
        // The id and the driver are skipped, and the rest must be the selected row's own type and
        // days, taken from the disabled fields.
        QCOMPARE(valores(s.pedidos(434).at(1), "UUUssU").mid(2),
                 (QStringList{"2", hoje.addDays(-2).toString("yyyy-MM-dd 00:00:00"),
                              hoje.addDays(-2).toString("yyyy-MM-dd 23:59:59"), "3"}));
        QTRY_COMPARE(t->rowCount(), 3);
        quandoModal<frmCadAusencia>([](frmCadAusencia* e) { e->reject(); });
        filho<QPushButton>(&lista, "btnAdicionar")->click();
        QVERIFY(s.esperar(435, recargas + 2));

        t->clearSelection();
        filho<QPushButton>(&lista, "btnEditar")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Favor selecione uma ausência"));
    }

    // January 1 to February 1 counts as 31 days even at 23:59, while midnight of February 2 makes
    // 32 and is refused. Within one day only the order matters: starting a single minute after the
    // end is already too late.
    void periodos_data()
    {
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        QTest::addColumn<QString>("recusa");
        const QDateTime jan(QDate(2024, 1, 1), QTime(0, 0));
        QTest::newRow("31 days") << jan << QDateTime(QDate(2024, 2, 1), QTime(23, 59)) << "";
        QTest::newRow("32 days") << jan << QDateTime(QDate(2024, 2, 2), QTime(0, 0)) << "Intervalo deve ter no máximo 31 dias!";
        QTest::newRow("same day") << jan.addSecs(3600) << jan.addSecs(7200) << "";
        QTest::newRow("a minute after") << jan.addSecs(60) << jan << "Data inicial maior que final!";
    }
    // The maintenance filter opens at once when the store holds drivers and types; its period.
    void periodos()
    {
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        QFETCH(QString, recusa);
        pontoSim s;
        s.carregarListas();
        frmFiltroAjusteTempoDirecao filtro(nullptr, &s.conf);
        QVERIFY(filtro.pronto());
        QListWidget* motoristas = filho<QListWidget>(&filtro, "lstwMotorista");
        QCOMPARE(motoristas->count(), 1);
        filho<QPushButton>(&filtro, "btnOK")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Motorista deve ser informado!"));
        // Capitals find "Silvio Prado", so the filter ignores case.
        filho<QLineEdit>(&filtro, "filtroMotorista")->setText(QStringLiteral("PRADO"));
        QVERIFY(!motoristas->item(0)->isHidden());
        motoristas->setCurrentRow(0);
        // The filter hides the driver chosen on the line before but does not undo the choice: the
        // accepted periods still open the maintenance window.
        filho<QLineEdit>(&filtro, "filtroMotorista")->setText(QStringLiteral("xyz"));
        QVERIFY(motoristas->item(0)->isHidden());
        filho<QDateTimeEdit>(&filtro, "dtDataInicio")->setDateTime(inicio);
        filho<QDateTimeEdit>(&filtro, "dtDataFim")->setDateTime(fim);
        // Drops the earlier message about the missing driver, so that only the period's own
        // refusal is left to compare.
        s.c.caixas->caixas.clear();
        bool abriu = false;
        // Armed only when the window should open, since quandoModal stops the whole run if no such
        // dialog appears. Its callback leaves the window open and quandoModal then rejects it.
        if (recusa.isEmpty())
            quandoModal<frmManutencaoPonto>([&](frmManutencaoPonto*) { abriu = true; });
        filho<QPushButton>(&filtro, "btnOK")->click();
        QCOMPARE(abriu, recusa.isEmpty());
        if (!recusa.isEmpty())
            QCOMPARE(textos(s.c.caixas->caixas), QStringList{recusa});
    }

    // Without types the filter shows at once, loading: a silenced answer gives up at the bound
    // and gives the filter back; an empty driver list, once both answers came, is said and
    // closes it.
    void esperaDoFiltro()
    {
        {
            pontoSim s;
            // carregarListas is not called here, so the store has the constructor's driver but no
            // types, and the filter has to ask for them.
            s.c.sim.roteiroSilenciar(362);
            frmFiltroAjusteTempoDirecao filtro(nullptr, &s.conf);
            QVERIFY(filtro.isVisible() && carregando(&filtro));
            QVERIFY(filho<QPushButton>(&filtro, "btnFechar")->isEnabled());
            esperaAbertura::da(&filtro)->setLimiteMs(100);  // the wait seen begin runs out from now
            QTRY_VERIFY(!s.c.caixas->caixas.isEmpty());
            QCOMPARE(textos(s.c.caixas->caixas), QStringList{"O servidor não respondeu em 1 segundos. Tente novamente."});
            QVERIFY(carregada(&filtro));
            // Giving up still leaves the filter usable. The second case below differs: the answers
            // arrive but there is no driver, so the filter closes and is not ready.
            QVERIFY(filtro.pronto());
        }
        {
            pontoSim s;
            // Removes the driver that the constructor added, so the types arrive but nobody can be
            // chosen.
            s.conf.limparMotoristas();
            frmFiltroAjusteTempoDirecao filtro(nullptr, &s.conf);
            QVERIFY(filtro.isVisible() && carregando(&filtro));
            // Ended by the answers, not the bound; its box opens once the answer's read is over.
            QTRY_VERIFY(!filtro.isVisible() && !s.c.caixas->caixas.isEmpty());
            QVERIFY(!filtro.pronto());
            QCOMPARE(s.c.caixas->caixas.last().titulo, QStringLiteral("Manutenção de Ponto"));
            QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Não há motoristas válidos ou tipos de evento cadastrados."));
        }
    }

    // The simulator's journeys: grey rows after type 7 and after a pause of more than 7 hours;
    // "Inicio de Viagem" for an unjustified type 4 that opens a journey.
    void manutencao()
    {
        pontoSim s;
        s.carregarListas();
        const QDate hoje = camposAgoraNoServico().date();
        // The odd seconds test the rounding: a start at 00:00:30 is sent as 00:00:00, and an end
        // at 23:59:00 as 23:59:59, so both border minutes are covered whole.
        const QDateTime inicio(hoje.addDays(-7), QTime(0, 0, 30)), fim(hoje, QTime(23, 59, 0));
        frmManutencaoPonto j(nullptr, int32_t(kMotorista), inicio, fim, QStringLiteral("Silvio Prado"), &s.conf);
        QTableWidget* t = filho<QTableWidget>(&j, "lstMascros");
        QTRY_COMPARE(t->rowCount(), 13);
        QCOMPARE(valores(s.pedidos(428).at(0), "Uss"),
                 (QStringList{"7", inicio.toString("yyyy-MM-dd hh:mm:00"), fim.toString("yyyy-MM-dd hh:mm:59")}));
        const QString t4 = QStringLiteral("Início de Jornada"), t5 = QStringLiteral("Fim de Jornada"),
                      t7 = QStringLiteral("Fim de Refeição"), t9 = QStringLiteral("Fim de Espera"),
                      iv = QStringLiteral("Inicio de Viagem");
        // Ten macros and three grey rows make the 13. Rows 3 and 12 follow type 7, and row 9
        // follows the long pause. Row 4 opens a journey but has a justification, so it keeps its
        // own name; row 7 is the same type in mid-journey and keeps it too.
        QCOMPARE(coluna(t, 1), (QStringList{iv, t5, t7, "", t4, t5, t9, t4, t9, "", iv, t7, ""}));
        QCOMPARE(coluna(t, 3).at(4), QStringLiteral("Correção de horário"));
        QCOMPARE(t->item(3, 0)->background().color(), QColor(Qt::gray));
        QTRY_COMPARE(filho<QTableWidget>(&j, "lstAusencia")->rowCount(), 3);

        // A grey row reached by keyboard names no macro; clicked, it disables the buttons.
        QPushButton* editar = filho<QPushButton>(&j, "btnEditar");
        QVERIFY(!editar->isEnabled());
        t->selectRow(4);
        // Selecting a row does not enable the buttons; the click signal does, so it is emitted by
        // hand.
        emit t->itemClicked(t->item(4, 1));
        QVERIFY(editar->isEnabled());
        // Only the selection moves here, as it would from the keyboard, so the button remains
        // enabled and the press has to be refused by its own check.
        t->selectRow(3);
        editar->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Favor selecione uma justificativa"));
        QCOMPARE(s.c.caixas->caixas.last().titulo, QStringLiteral("Manutenção do Ponto"));  // its own window's
        emit t->itemClicked(t->item(3, 1));
        QVERIFY(!editar->isEnabled());

        // The unknown vehicle stands in red; a change of the justification alone is sent.
        t->selectRow(10);
        emit t->itemClicked(t->item(10, 1));
        QVERIFY(editar->isEnabled());
        quandoModal<frmUpdatesPonto>([](frmUpdatesPonto* e) {
            QComboBox* placa = filho<QComboBox>(e, "cbPlaca");
            QCOMPARE(placa->currentText(), QStringLiteral("ZZZ9Z99"));
            QCOMPARE(placa->itemData(placa->currentIndex(), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
            QCOMPARE(e->windowTitle(), QStringLiteral("Editar Ponto"));
            // Entry 1 of the list is the first stored justification, which is why the request is
            // compared with at(0).
            filho<QComboBox>(e, "cbJustificativa")->setCurrentIndex(1);
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        editar->click();
        QVERIFY(s.esperar(429, 1));
        // The elements are origin, id, date-time, driver, vehicle, type and justification. The
        // type sent is still 4 although the row read "Inicio de Viagem": that name is only for
        // display.
        const QStringList v = valores(s.pedidos(429).at(0), "UUsUUUU");
        QCOMPARE(v.value(3), QStringLiteral("7"));
        QCOMPARE(v.value(4), QString::number(simPonto::kVeiculoDesconhecido));
        QCOMPARE(v.value(5), QStringLiteral("4"));
        QCOMPARE(v.value(6), QString::number(s.conf.getJustificativas().at(0).id));
        QVERIFY(s.esperar(428, 2));  // accepted: both lists again
        QTRY_COMPARE(coluna(t, 1).value(10), t4);  // justified now

        // An empty answer names the driver.
        s.c.sim.roteiroResponder(428, [](const simQuadro&) { return simcodec::respostaArrays({}); });
        s.c.caixas->caixas.clear();
        // Armed before the row is chosen; it runs once btnExcluir opens the editor. A
        // justification is all that it has to fill in.
        quandoModal<frmUpdatesPonto>([](frmUpdatesPonto* e) {
            filho<QComboBox>(e, "cbJustificativa")->setCurrentIndex(1);
            filho<QPushButton>(e, "btnSalvar")->click();
        });
        t->selectRow(0);
        emit t->itemClicked(t->item(0, 1));
        filho<QPushButton>(&j, "btnExcluir")->click();
        QVERIFY(s.esperar(430, 1));
        QTRY_COMPARE(t->rowCount(), 0);
        QTRY_COMPARE(textos(s.c.caixas->caixas), QStringList{"O motorista \"Silvio Prado\" não possui macros no período informado"});
    }

    // Marks stand at 08:00 (type 4) and 09:00 (type 7). Mode 1 adds and mode 2 edits the first
    // mark. An empty title means the change is accepted and sent.
    void refusasDoEditor_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QDateTime>("data");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        const QDateTime base(QDate(2024, 6, 10), QTime(8, 0));
        // 08:00:00.400 falls in the same second as the mark at 08:00, so times are compared to the
        // second.
        QTest::newRow("listed second") << 1 << base.addMSecs(400) << 5 << "Existe um evento nesta data e hora";
        QTest::newRow("type of the mark before") << 1 << base.addSecs(60) << 4 << "Evento duplicado";
        QTest::newRow("type of the mark after") << 1 << base.addSecs(60) << 7 << "Evento duplicado";
        QTest::newRow("another type between") << 1 << base.addSecs(60) << 5 << "";
        // The date lies inside the period from January to December, so only the vehicle's own date
        // can refuse it.
        QTest::newRow("before the vehicle") << 1 << QDateTime(QDate(2024, 3, 1), QTime(8, 0)) << 5 << "Data anterior a instalação do veículo";
        QTest::newRow("edit onto another macro") << 2 << base.addSecs(3600) << 4 << "Existe um evento nesta data e hora";
        // The macro being edited must be left out of both checks, or saving it unchanged would
        // clash with itself.
        QTest::newRow("edit keeping date and type") << 2 << base << 4 << "";
        QTest::newRow("edit to the next mark's type") << 2 << base << 7 << "Evento duplicado";
    }
    // The macro editor's checks against a small listed journey: 4 at 08:00 (the one edited),
    // 7 at 09:00, in the period of June.
    void refusasDoEditor()
    {
        QFETCH(int, modo);
        QFETCH(QDateTime, data);
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        pontoSim s;
        s.carregarListas();
        s.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("ABC1D23")));
        const QDateTime base(QDate(2024, 6, 10), QTime(8, 0));
        QList<stMacroAjustes> macros{macro(1, base, 4), macro(2, base.addSecs(3600), 7)};
        // The editor receives the dates as a separate list, so they have to match those of the
        // macros.
        QVector<QDateTime> datas{base, base.addSecs(3600)};
        QMap<QString, QString> ausentes;
        const QDateTime inicio(QDate(2024, 1, 1), QTime(0, 0)), fim(QDate(2024, 12, 31), QTime(23, 59));
        // Adding passes vehicle 0, which leaves the plate at "Selecione..."; editing passes
        // vehicle 1, which selects its plate.
        frmUpdatesPonto e(nullptr, modo, int(kMotorista), &s.conf, base, 1, 1, QStringLiteral("Início de Jornada"),
                          modo == 1 ? 0 : 1, inicio, fim, &ausentes, &datas, &macros);
        e.show();
        QComboBox* placa = filho<QComboBox>(&e, "cbPlaca");
        QCOMPARE(placa->currentText(), modo == 1 ? QStringLiteral("Selecione...") : QStringLiteral("ABC1D23"));
        placa->setCurrentIndex(1);
        filho<QDateTimeEdit>(&e, "dtData")->setDateTime(data);
        QComboBox* tipos = filho<QComboBox>(&e, "cbTipoEvento");
        // The entries carry the type id as text, so the number is converted before the search.
        tipos->setCurrentIndex(tipos->findData(QString::number(tipo)));
        filho<QComboBox>(&e, "cbJustificativa")->setCurrentIndex(2);
        filho<QPushButton>(&e, "btnSalvar")->click();
        QCOMPARE(e.result() == QDialog::Accepted, titulo.isEmpty());
        if (!titulo.isEmpty()) {
            QCOMPARE(s.c.caixas->caixas.last().titulo, titulo);
            QVERIFY(s.c.silencio());
            return;
        }
        QVERIFY(s.esperar(429, 1));
        const QStringList v = valores(s.pedidos(429).at(0), "UUsUUUU");
        // An add sends zero for origin and id even though the constructor was given 1 for both; an
        // edit sends them as given.
        QCOMPARE(v.mid(0, 3), (QStringList{modo == 1 ? "0" : "1", modo == 1 ? "0" : "1",
                                           data.toString("yyyy-MM-dd hh:mm:ss")}));
        QCOMPARE(v.mid(3), (QStringList{"7", "1", QString::number(tipo), QString::number(s.conf.getJustificativas().at(1).id)}));
    }

    // Adding with nothing chosen asks for the plate first; a delete shows and asks only for the
    // justification, and sends origin, id and justification.
    void editorObrigatoriosEExclusao()
    {
        pontoSim s;
        s.carregarListas();
        const QDateTime agora = camposAgoraNoServico();
        frmUpdatesPonto add(nullptr, 1, int(kMotorista), &s.conf, agora, 0, 0, QString(), 0, agora.addDays(-1),
                            agora.addDays(1), nullptr, nullptr, nullptr);
        // Plate, type and justification are all missing, yet just one box is expected: the check
        // stops at the first gap.
        filho<QPushButton>(&add, "btnSalvar")->click();
        QCOMPARE(textos(s.c.caixas->caixas), QStringList{"Placa deve ser informada!"});

        // The constructor takes the id (55) before the origin (3), while request 430 sends the
        // origin first. The delete goes through with all three list pointers null.
        frmUpdatesPonto exc(nullptr, 3, int(kMotorista), &s.conf, agora, 55, 3, QStringLiteral("x"), 0,
                            agora.addDays(-1), agora.addDays(1), nullptr, nullptr, nullptr);
        // The window has to be shown first, because isVisible is false for the children of a
        // hidden window and the check on the plate would then prove nothing.
        exc.show();
        QVERIFY(!filho<QComboBox>(&exc, "cbPlaca")->isVisible());
        QVERIFY(filho<QComboBox>(&exc, "cbJustificativa")->isVisible());
        filho<QPushButton>(&exc, "btnSalvar")->click();
        QCOMPARE(s.c.caixas->caixas.last().texto, QStringLiteral("Justificativa deve ser informada!"));
        filho<QComboBox>(&exc, "cbJustificativa")->setCurrentIndex(1);
        filho<QPushButton>(&exc, "btnSalvar")->click();
        QVERIFY(s.esperar(430, 1));
        QCOMPARE(valores(s.pedidos(430).at(0), "UUU"),
                 (QStringList{"3", "55", QString::number(s.conf.getJustificativas().at(0).id)}));
    }
};

QTEST_MAIN(TestPonto)
#include "test_ponto.moc"
