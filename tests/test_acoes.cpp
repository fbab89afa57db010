// Embedded actions against the simulator: the AVD action list (rights, the lookups it asks
// for, delete), its rule editor (loading a stored rule and saving it back, the save checks,
// the point-group names) and the bytes of a save; the AVD layouts (save order, the boarded-
// driver rule, unsaved layouts); the on-board report; the classic four-macro form.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "modal.h"
#include "platform/apresentadoradiado.h"
#include "ambienteteste.h"
#include "carregamento.h"
#include "base/sdebug.h"
#include "ligacaonome.h"
#include "ocioso.h"
#include "sessaosim.h"
#include "simacoes.h"
#include "simembarcados.h"
#include "simcodec.h"
#include "simmotoristas.h"
#include "janelasim.h"
#include "tamanhoaopintar.h"
#include "ui/main/frmmain.h"
#include "store/dadosareaavd.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "ui/actions/frmbuscar.h"
#include "ui/actions/frmcadacaoembarcada.h"
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"
#include "ui/actions/frmcadacaoembarcadamtc600.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/actions/frmrelatorioacaoembarcadaavd.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/alerts/sframeeventoitemacaoavd.h"

// Drives the real dialogs of a logged-in client against a simulated service and checks what the
// user sees and what leaves on the wire. A test fills the simulator's data, opens a window, clicks
// by object name, waits for the frame with the expected code and decodes its elements; refusals
// are read from the captured message boxes. The session and the windows are members shared by the
// helpers, built anew for a test and torn down in cleanup(). Order matters throughout: simulator
// data goes in before the window asks for it, and received frames are cleared before the click
// whose frame is checked.
class TestAcoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoSim> s;
    // The list is built with a raw pointer to this editor, and both windows with a pointer to the
    // session's conf. The session must therefore outlive the windows, and the editor must outlive
    // the list.
    std::unique_ptr<frmCadAcaoEmbarcadaDetalheMTC600> editor;
    std::unique_ptr<frmCadAcaoEmbarcadaMTC600> lista;

    // Returns the live list, so a box opened later shows up at its end. Tests use last() for the
    // newest refusal and compare the whole list where no other box may have appeared.
    QStringList& caixas() { return s->cliente.caixas->textos; }
    simAcoes* acoes() { return s->sim.modulo<simAcoes>(); }
    QListWidget* lstw() { return lista->findChild<QListWidget*>(QStringLiteral("lstwAcoes")); }

    // A logged-in client with the list and its editor wired as the main window wires them.
    void abrir(uint64_t direitos = ~0ull)
    {
        // Assigning here destroys the session held before, which windows still open would point
        // into. cleanup() has already closed them by the time the next test gets here.
        s = std::make_unique<sessaoSim>();
        if (!s->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")))
            qFatal("login");
        // The rights are set before the windows exist, replacing those the login gave. The default
        // mask has every bit set; semDireitoNadaSai passes the same mask with one bit cleared.
        s->cliente.conf.setPermVisualizacao(direitos);
        editor = std::make_unique<frmCadAcaoEmbarcadaDetalheMTC600>(nullptr, &s->cliente.conf, 0, QString(), false);
        lista = std::make_unique<frmCadAcaoEmbarcadaMTC600>(nullptr, &s->cliente.conf, editor.get());
        ligarJanela(editor.get(), s->cliente);
        ligarJanela(lista.get(), s->cliente);
        // Drops the login traffic, so that pedidos() starts with what the windows themselves ask
        // for.
        s->sim.limparRecebidos();
    }
    // Returns once the list has rows, the lookups were asked and the client is idle. It needs at
    // least one stored action and the right to see the window, otherwise the first wait runs out.
    void mostrarLista()
    {
        lista->show();
        // A failed QVERIFY inside a helper returns from the helper alone and the calling test goes
        // on, so the first failure reported is the one to read.
        QVERIFY(QTest::qWaitFor([&] { return lista->isVisible() && lstw()->count() > 0; }, kEspera));
        // the last lookup answered too
        QVERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 210; }));
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
    }
    // Codes of the client's 'C' frames in order of arrival, repeats and keep-alives (code 0)
    // included. The count starts at the last limparRecebidos().
    QList<int> pedidos() const
    {
        QList<int> r;
        for (const simQuadro& q : s->sim.recebidos())
            if (q.tipo == 'C')
                r << q.codigo;
        return r;
    }
    // Waits for a 'C' frame with this code and copies it out through the predicate. If none comes
    // within kEspera the result is a default frame, and the failure shows in the caller's
    // comparison of its elements. Where an earlier frame of the same code could match, the caller
    // clears the received frames first.
    simQuadro ultimo(uint16_t codigo)
    {
        simQuadro achado;
        s->sim.esperarQuadro([&](const simQuadro& q) {
            if (q.tipo != 'C' || q.codigo != codigo)
                return false;
            achado = q;
            return true;
        }, kEspera);
        return achado;
    }
    // Looks for the rule rows at any depth under the named page. The page is dereferenced
    // unchecked, so the name must be that of an existing one.
    QList<sFrameEventoItemAcaoAvd*> linhas(const char* aba) const
    {
        return editor->findChild<QWidget*>(QLatin1String(aba))->findChildren<sFrameEventoItemAcaoAvd*>();
    }
    // Runs `noEditor` once the open editor has its rows, then closes it if still open.
    void comEditor(const std::function<void()>& abrirEditor, const std::function<void()>& noEditor)
    {
        bool feito = false;
        // Queued before the editor opens, because abrirEditor() is expected to return only when
        // the editor closes: the timer then fires in the editor's own event loop. The locals are
        // captured by reference, so this must finish before comEditor returns.
        QTimer::singleShot(0, this, [&] {
            (void)QTest::qWaitFor([&] { return editor->isVisible() && !linhas("tabAtuacao").isEmpty(); }, kEspera);
            // A check that fails in noEditor leaves just that function; the lines below still run
            // and close the editor, so the test ends instead of hanging in the open dialog.
            noEditor();
            feito = true;
            if (editor->isVisible())
                editor->reject();
        });
        abrirEditor();
        // Without this, an editor that never opened would let the test pass with none of its inner
        // checks run.
        QVERIFY(feito);
    }
    // The lookup needs both the object name and the widget type to match; otherwise it gives null,
    // which the callers do not expect.
    template <class W>
    W* campo(const char* nome) const { return editor->findChild<W*>(QLatin1String(nome)); }
    // Opens the stored action 5, made of the two strings, and runs `noEditor` in its editor.
    void editarGuardada(const QString& condicao, const QString& acao, const std::function<void()>& noEditor)
    {
        abrir();
        // Written straight into the simulator before the list is shown, so the answers already
        // carry it. The fields are name, activation time, condition string and action string; the
        // time stays 0.
        acoes()->acoesAvd[5] = {QStringLiteral("Alerta de porta"), 0, condicao, acao};
        mostrarLista();
        selecionar(5);
        // Selecting a row asks for the action's detail with a 169. The editor is opened after that
        // answer was handled, since it is filled from the stored strings.
        QVERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 169; }));
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        // From here on the received frames belong to the editor, which lets the tests take a 166
        // or a 139 without meeting an older one.
        s->sim.limparRecebidos();
        comEditor([&] { clicar(lista.get(), "btnEditar"); }, noEditor);
    }
    // Rows carry the action id in Qt::UserRole, so the choice does not depend on the list's order.
    // An id that is not listed leaves the current row as it was.
    void selecionar(uint32_t id)
    {
        for (int i = 0; i < lstw()->count(); ++i)
            if (lstw()->item(i)->data(Qt::UserRole).toUInt() == id)
                lstw()->setCurrentRow(i);
    }
    // click() does nothing on a disabled button, so a test must first wait for a button that a
    // pending load has disabled.
    void clicar(QWidget* j, const char* nome) { j->findChild<QPushButton*>(QLatin1String(nome))->click(); }

    std::unique_ptr<frmCadLayoutAcaoEmbarcadaMTC600> layouts;
    QListWidget* listaLayout(const char* nome) { return layouts->findChild<QListWidget*>(QLatin1String(nome)); }
    void abrirLayouts()
    {
        abrir();
        layouts = std::make_unique<frmCadLayoutAcaoEmbarcadaMTC600>(nullptr, &s->cliente.conf);
        ligarJanela(layouts.get(), s->cliente);
        layouts->show();
        QVERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 177; }));
        // An action is either free or part of the chosen layout, so the two lists together must
        // add up to the stored actions. Waiting for the sum works whatever the layout holds.
        QVERIFY(QTest::qWaitFor([&] { return listaLayout("lstwAcoes")->count() + listaLayout("lstwAcoesEmbarcadas")->count() == acoes()->acoesAvd.size(); }, kEspera));
        QVERIFY(QTest::qWaitFor([] { return !cargaFatiada::emCurso(); }, kEspera));  // the vehicle combo filled
    }
    // A TD50 terminal with the driver-login accessory and nobody boarded, or the opposite.
    int veiculo(bool comAcessorio)
    {
        auto* c = layouts->findChild<QComboBox*>(QStringLiteral("cmbVeiculos"));
        // Starts at 1 to pass over the combo's first entry, which is no vehicle. The result is a
        // combo index, not a vehicle id.
        for (int i = 1; i < c->count(); ++i) {
            const uint32_t v = c->itemData(i).toUInt();
            // The accessory follows the argument, but nobody boarded is required in both cases, so
            // the accessory alone decides whether the embark is stopped. A vehicle the simulator
            // has no boarding for counts as empty.
            if (s->cliente.conf.temAcessorioSerial(v, 224) == comAcessorio
                && s->sim.modulo<simMotoristas>()->embarques.value(v).motoristas.isEmpty())
                return i;
        }
        // No vehicle fits; embarcarLayout rejects this value before using it as an index.
        return -1;
    }

    std::unique_ptr<frmCadAcaoEmbarcada> classica;
    QListWidget* acoesClassicas() { return classica->findChild<QListWidget*>(QStringLiteral("lstwAcaoEmbarcada")); }
    // Counterpart of abrir() and mostrarLista() for the classic form: it returns with the stored
    // actions listed and the vehicle combo filled, since tests pick from both right away.
    void abrirClassica()
    {
        abrir();
        classica = std::make_unique<frmCadAcaoEmbarcada>(nullptr, &s->cliente.conf);
        ligarJanela(classica.get(), s->cliente);
        classica->show();
        QVERIFY(QTest::qWaitFor([&] { return acoesClassicas()->count() == acoes()->acoesClassicas.size(); }, kEspera));
        QVERIFY(QTest::qWaitFor([] { return !cargaFatiada::emCurso(); }, kEspera));  // the vehicle combo filled
    }
    // Takes the object name of one macro's frame, such as fraMacro3Eventos for the conditions of
    // the third macro or fraMacro1Acoes for the actions of the first.
    QList<sFrameEventoItem*> linhasMacro(const QString& quadro)
    {
        return classica->findChild<QFrame*>(quadro)->findChildren<sFrameEventoItem*>();
    }


private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }
    // QTest calls this after each test and each data row, failed ones included. Windows go before
    // the session whose conf they point to, and the list goes before the editor it was given.
    void cleanup()
    {
        classica.reset();
        layouts.reset();
        lista.reset();
        editor.reset();
        s.reset();
    }

    void semDireitoNadaSai()
    {
        // Clears a single bit, 0x8000, and leaves the others set, so the refusal can come from
        // that right alone.
        abrir(~0ull & ~0x8000ull);
        lista->show();
        // The absence of frames proves something only once the client has gone idle; checked at
        // once, it could pass because nothing had been sent yet.
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        QCOMPARE(caixas(), QStringList{QStringLiteral("Restrição: Permissão negada!")});
        QVERIFY(pedidos().isEmpty());
        QVERIFY(!lista->isVisible());
    }

    // The list and every lookup of the editor, in order; the list's answer shows the window.
    void abrirPedeListaEConsultas()
    {
        abrir();
        mostrarLista();
        QList<int> p = pedidos();
        p.removeAll(0);  // keep-alives
        // Compares the first eight requests, so whatever the window asks for after its lookups
        // does not matter, while a lookup missing, added or moved among them fails.
        QCOMPARE(p.mid(0, 8), (QList<int>{168, 317, 190, 41, 184, 138, 363, 210}));
        QCOMPARE(lstw()->count(), acoes()->acoesAvd.size());
        QCOMPARE(lstw()->item(0)->text(), QStringLiteral("Corte de combustivel"));
        QCOMPARE(s->cliente.conf.getLayoutGrupoPonto().size(), 2);
        QVERIFY(caixas().isEmpty());
    }

    void salvarEnviaOsCincoTextos()
    {
        abrir();
        s->sim.limparRecebidos();
        // Emits the list's signal directly, without the editor, so the bytes depend on these five
        // arguments and the wiring alone.
        emit lista->insAcaoEmbarcadaMTC600(lista.get(), 3, QStringLiteral("A"), 600, QStringLiteral("C"), QStringLiteral("D"));
        const simQuadro q = ultimo(166);
        QByteArray esperado = QByteArray::fromHex("43a600");
        // The ticket is copied from the received frame because its value is not fixed by the test.
        // It sits after the type and code, low byte first like the code, where 166 reads a600.
        esperado += char(q.ticket & 0xff);
        esperado += char(q.ticket >> 8);
        // Numbers go low byte first: id 3 is 03000000 and the time 600, or 0x0258, is 5802. The
        // texts A, C and D appear as 41, 43 and 44.
        esperado += QByteArray::fromHex("06 00040003000000 01010041 02010000 03010043 04010044 0502005802");
        QCOMPARE(q.bytes.toHex(' '), esperado.toHex(' '));
    }

    // A stored rule opens row by row and goes back unchanged under the listed id, items the
    // editor shows no row for included; the acceptance makes the list be asked again.
    void editarCarregaESalvaDeVolta_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("modulo");
        QTest::newRow("só linhas") << 5u << QStringLiteral("47");
        QTest::newRow("com item de aba") << 3u << QStringLiteral("45");
    }
    void editarCarregaESalvaDeVolta()
    {
        QFETCH(uint, id);
        QFETCH(QString, modulo);
        abrir();
        // A copy taken before the save, so the comparison does not depend on what the simulator
        // stores when it accepts the new version.
        const simAcoes::acaoAvd guardada = acoes()->acoesAvd.value(id);
        mostrarLista();
        selecionar(id);
        QVERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 169; }));
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        s->sim.limparRecebidos();
        comEditor([&] { clicar(lista.get(), "btnEditar"); }, [&] {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Cadastro de Ações Embarcadas - AVD ") + guardada.nome);
            QCOMPARE(linhas("tabModulos").size(), 1);
            QCOMPARE(linhas("tabModulos").first()->cboEvento->currentData().toString(), modulo);
            QCOMPARE(editor->findChild<QSpinBox*>(QStringLiteral("spnTempoAtivacao"))->value(), int(guardada.tempo));
            clicar(editor.get(), "btnSalvar");
        });
        // Elements of a 166 as used in these tests: 0 is the id, 1 the name, 3 the condition
        // string, 4 the action string and 5 the activation time.
        const simQuadro q = ultimo(166);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(id));
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), guardada.condicao);
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), guardada.acao);
        QCOMPARE(simcodec::numero(q.elementos.value(5)), quint64(guardada.tempo));
        // Saving over an existing id asks first. The captured box was answered with yes, or the
        // 166 read above would not have gone out.
        QVERIFY(caixas().contains(QStringLiteral("Cadastro de Ações Embarcadas - AVD ") + guardada.nome
                                  + QStringLiteral(": Tem certeza que deseja alterar esta ação embarcada?")));
        // The received frames were cleared after the first listing, so a 168 found here was sent
        // after the editor was opened.
        QVERIFY(s->sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 168; }));
    }

    // Each check stops the save with its own message and sends nothing.
    // (An interval of 0 is "not set" and passes; the activation time must be 0 once a TD50
    // layout is chosen on the operation tab.)
    void checagensDoSalvar_data()
    {
        // campo names the one field that breaks the rule and valor what is put in it, a number for
        // a spin box and an index for a combo. Rows without a field fail on the name or on the
        // missing action.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("comAcao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("mensagem");
        // Blanks alone count as no name, although blanks around a real name are kept, as
        // novaAcaoSaiComIdZero shows.
        QTest::newRow("nome em branco") << QStringLiteral("   ") << true << QString() << 0
                                        << QStringLiteral("é neccessário digitar um nome para a ação!");
        // Two rules are broken here, no name and a GPRS interval of 5. The name's message must
        // win, which pins the order of the checks.
        QTest::newRow("nome antes do intervalo") << QString() << true << QStringLiteral("spnAcaoIgnicaoLigadaGprs") << 5
                                                 << QStringLiteral("é neccessário digitar um nome para a ação!");
        QTest::newRow("sem ação") << QStringLiteral("Nova") << false << QString() << 0
                                  << QStringLiteral("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!");
        QTest::newRow("GPRS ligada 9") << QStringLiteral("Nova") << true << QStringLiteral("spnAcaoIgnicaoLigadaGprs") << 9
                                       << QStringLiteral("O valor de ignição ligada GPRS deve ser maior ou igual a 10 segundos!");
        QTest::newRow("GPRS desligada 1") << QStringLiteral("Nova") << true << QStringLiteral("spnAcaoIgnicaoDesligadaGprs") << 1
                                          << QStringLiteral("O valor de ignição desligada GPRS deve ser maior ou igual a 10 segundos!");
        // One below the limit of 300, as 9 is for 10 and 899 is for 900, so a check that moved by
        // one would be noticed.
        QTest::newRow("satelital ligada 299") << QStringLiteral("Nova") << true << QStringLiteral("spnAcaoIgnicaoLigadaSatelital")
                                              << 299 << QStringLiteral("O valor de ignição ligada satelital deve ser maior ou igual a 300 segundos!");
        QTest::newRow("satelital desligada 899") << QStringLiteral("Nova") << true
                                                 << QStringLiteral("spnAcaoIgnicaoDesligadaSatelital") << 899
                                                 << QStringLiteral("O valor de ignição desligada satelital deve ser maior ou igual a 900 segundos!");
        QTest::newRow("tempo com layout") << QStringLiteral("Nova") << true << QStringLiteral("cmbItemLayout") << 1
                                          << QStringLiteral("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!");
    }
    void checagensDoSalvar()
    {
        QFETCH(QString, nome);
        QFETCH(bool, comAcao);
        QFETCH(QString, campo);
        QFETCH(int, valor);
        QFETCH(QString, mensagem);
        abrir();
        mostrarLista();
        s->sim.limparRecebidos();
        comEditor([&] { clicar(lista.get(), "btnAdicionar"); }, [&] {
            editor->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(nome);
            // A new action opens with a blank row on the module page and on the actuation page;
            // the test fills those instead of adding more.
            auto* modulo = linhas("tabModulos").first();
            modulo->cboEvento->setCurrentIndex(modulo->cboEvento->findData(QStringLiteral("47")));
            // setCurrentIndex() does not emit activated(), which Qt keeps for the user's own
            // choice. The row's slot is called by hand so that it reacts to the chosen code.
            modulo->cboEventoAtivado(modulo->cboEvento->currentIndex());
            if (comAcao) {
                auto* atuacao = linhas("tabAtuacao").first();
                atuacao->cboEvento->setCurrentIndex(atuacao->cboEvento->findData(QStringLiteral("45")));
                atuacao->cboEventoAtivado(atuacao->cboEvento->currentIndex());
            }
            // For a named field one of the two typed lookups finds it and the other gives null, so
            // the widget's type picks the branch.
            if (auto* spn = editor->findChild<QSpinBox*>(campo))
                spn->setValue(valor);
            if (auto* cmb = editor->findChild<QComboBox*>(campo)) {
                // The layout check refuses a time other than 0, so a time of 5 is set together
                // with the layout at index 1.
                editor->findChild<QSpinBox*>(QStringLiteral("spnTempoAtivacao"))->setValue(5);
                cmb->setCurrentIndex(valor);
                // The chosen layout's macros load first: saving waits for them.
                if (campo == QLatin1String("cmbItemLayout") && valor > 0)
                    QVERIFY(!editor->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled());
                // Clicked while still disabled, the button would ignore the click and no message
                // would appear. QTRY_VERIFY keeps the event loop running, which the pending answer
                // needs.
                QTRY_VERIFY(editor->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled());
            }
            clicar(editor.get(), "btnSalvar");
            // A refused save must leave the editor open, so that the user's entries are not lost.
            QVERIFY(editor->isVisible());
        });
        // Only the end is compared, since the box text starts with the window's title.
        QVERIFY(caixas().last().endsWith(mensagem));
        // A wrongly sent 166 gets the time to arrive before its absence is checked.
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        QVERIFY(!pedidos().contains(166));
    }

    // A new action goes out with id 0; the name keeps its blanks as typed.
    void novaAcaoSaiComIdZero()
    {
        abrir();
        mostrarLista();
        comEditor([&] { clicar(lista.get(), "btnAdicionar"); }, [&] {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Cadastro de Ações Embarcadas - AVD"));
            // The leading blank and the double blank inside would both disappear if the name were
            // trimmed or simplified on its way out.
            editor->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral(" Nova  regra"));
            auto* modulo = linhas("tabModulos").first();
            modulo->cboEvento->setCurrentIndex(modulo->cboEvento->findData(QStringLiteral("40")));
            modulo->cboEventoAtivado(modulo->cboEvento->currentIndex());
            // Index 1 on both rows leads to different strings: code 40 writes index plus one,
            // giving 40 G 2 1, while code 46 below writes the index itself, giving 46 S 1 1.
            modulo->cboOperador->setCurrentIndex(1);
            auto* atuacao = linhas("tabAtuacao").first();
            atuacao->cboEvento->setCurrentIndex(atuacao->cboEvento->findData(QStringLiteral("46")));
            atuacao->cboEventoAtivado(atuacao->cboEvento->currentIndex());
            atuacao->cboOperador->setCurrentIndex(1);
            clicar(editor.get(), "btnSalvar");
        });
        const simQuadro q = ultimo(166);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 0ull);
        QCOMPARE(simcodec::latin1(q.elementos.value(1)), QStringLiteral(" Nova  regra"));
        // a validity module counts its states from 1
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), QStringLiteral("40 G 2 1"));
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), QStringLiteral("46 S 1 1"));
        // The simulator starts with two actions, so three on both sides means that the new one was
        // stored and that the list was refreshed afterwards.
        QVERIFY(QTest::qWaitFor([&] { return acoes()->acoesAvd.size() == 3 && lstw()->count() == 3; }, kEspera));
    }

    // A count other than 15 is reported, and the stored action still loads.
    void gruposDePontosMalRecebidos()
    {
        abrir();
        QString& nomes = s->sim.modulo<simEmbarcados>()->nomesPontos;
        // Names are joined by the separator, so cutting at its last occurrence drops one. nomes is
        // a reference into the simulator, and the cut comes before mostrarLista() because the
        // names are asked for there.
        nomes = nomes.left(nomes.lastIndexOf(QStringLiteral("@|@")));
        mostrarLista();
        selecionar(5);
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        comEditor([&] { clicar(lista.get(), "btnEditar"); }, [&] {
            QCOMPARE(linhas("tabModulos").first()->cboEvento->currentData().toString(), QStringLiteral("47"));
        });
        QVERIFY(caixas().contains(QStringLiteral("Cadastro de Ações Embarcadas - AVD Alerta de porta: "
                                                 "Erro na recepção dos nomes dos grupos!")));
    }

    // The tab fields read a stored string and write it back: tab items in their fixed order
    // after the rows, values kept to the fields' ranges, items no field takes kept as they came
    // after the others (a save loses none).
    void itensDasAbasIdaEVolta_data()
    {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("condicaoSalva");
        QTest::addColumn<QString>("acaoSalva");
        // Already in the order the editor writes, with values inside the fields' ranges, so the
        // same string serves as input and as expected output.
        const QString exemplo = QStringLiteral("45 S 1 1 46 S 0 1 618 v 60 1 618 v 80 2 644 Z 2 0 621 K 1 0 617 f 1 5 "
                                               "649 U 10 0 650 U 3 0");
        QTest::newRow("odômetro e grupo de pontos") << QStringLiteral("566 U 125 0 555 r 2 3,7") << QStringLiteral("45 S 1 1")
                                                    << QStringLiteral("566 U 125 0 555 r 2 3,7") << QStringLiteral("45 S 1 1");
        QTest::newRow("ações de todas as abas") << QStringLiteral("47 E 1 0") << exemplo << QStringLiteral("47 E 1 0") << exemplo;
        // Conditions come back ordered by field, with 999, which no field takes, at the end. Among
        // the actions, 618 v 300 1 is limited to 255, 630 is written with Z though it came with S,
        // and 644 Z 7 0 is not written back. 618 v 60 5 fits no field and follows the others
        // unchanged; the extra blanks disappear.
        QTest::newRow("ordem fixa e faixas")
            << QStringLiteral("572 Z 1 0 558 K 1 0 556 @ 2 0 567 U 615 0 590 K 1 0 592 Z 3 0 999 K 1 0")
            << QStringLiteral("  618 v 300 1 644 Z 7 0 618 v 60 5 619 # 20 1 623 p 2 0 630 S 1 0 ")
            << QStringLiteral("556 @ 2 0 558 K 1 0 567 U 615 0 572 Z 1 0 590 K 1 0 592 Z 3 0 999 K 1 0")
            << QStringLiteral("618 v 255 1 619 # 20 1 623 p 2 0 630 Z 1 0 618 v 60 5");
        // Groups run from 0 to 14, matching the 15 names. One number out of range, here 20,
        // removes the whole 555 item, and the 47 after it must still be read.
        QTest::newRow("grupo acima de 14 cai") << QStringLiteral("555 r 1 4,20 47 E 1 0") << QStringLiteral("45 S 1 1")
                                               << QStringLiteral("47 E 1 0") << QStringLiteral("45 S 1 1");
    }
    void itensDasAbasIdaEVolta()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(QString, condicaoSalva);
        QFETCH(QString, acaoSalva);
        // Nothing is changed between opening and saving, so each difference between input and
        // output comes from reading the strings into the fields and writing them back.
        editarGuardada(condicao, acao, [&] { clicar(editor.get(), "btnSalvar"); });
        const simQuadro q = ultimo(166);
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), condicaoSalva);
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), acaoSalva);
    }

    // What the user sets on the new tabs becomes items; telemetry stays out of view; the camera
    // fields follow the image control.
    void abasNovasEscrevemSeusItens()
    {
        abrir();
        mostrarLista();
        comEditor([&] { clicar(lista.get(), "btnAdicionar"); }, [&] {
            auto* itens = editor->findChild<QTabWidget*>(QStringLiteral("tbwItens"));
            auto* acoesAbas = editor->findChild<QTabWidget*>(QStringLiteral("tbwAcoes"));
            QStringList abas;
            // Captions of both tab widgets go into one list, conditions first. Comparing the
            // complete list catches a hidden tab that reappears as well as one that is missing.
            for (QTabWidget* t : {itens, acoesAbas})
                for (int i = 0; i < t->count(); ++i)
                    abas << t->tabText(i);
            QCOMPARE(abas, (QStringList{"Módulos", "Operação", "Modo seguro", "Área/Ponto/Cerca", "Atuação",
                                        "Alterar configurações", "Modo seguro", "Comunicação com condutor",
                                        "Controle de cameras"}));
            QVERIFY(!campo<QComboBox>("cmbAcaoCameras")->isEnabled());
            // The two indices reach the string unchanged: 2 here and 3 for the cameras become 617
            // f 2 3. This one must be set first, as the camera combo is disabled until then.
            campo<QComboBox>("cmbAcaoControleImagem")->setCurrentIndex(2);
            QVERIFY(campo<QComboBox>("cmbAcaoCameras")->isEnabled());
            campo<QComboBox>("cmbAcaoCameras")->setCurrentIndex(3);
            campo<QLineEdit>("ledtNome")->setText(QStringLiteral("Portas"));
            campo<QRadioButton>("rbtnItemLogin")->setChecked(true);
            campo<QComboBox>("cmbItemSensorPortas")->setCurrentIndex(1);
            // 10 is the lowest value the save check accepts for this field, and it comes out as
            // 619 # 10 1.
            campo<QSpinBox>("spnAcaoIgnicaoLigadaGprs")->setValue(10);
            // No row was chosen on the module or actuation page, so the items of the tab fields
            // alone must satisfy the check that asks for both conditions and actions.
            clicar(editor.get(), "btnSalvar");
        });
        const simQuadro q = ultimo(166);
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), QStringLiteral("558 K 1 0 572 Z 1 0"));
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), QStringLiteral("619 # 10 1 617 f 2 3"));
    }

    // Stored TD50 macro items ask for their layouts' buttons and select their macros once they
    // came, each side by its own pending macro; only named main entries of a type other than 1
    // are offered.
    void macroTd50DaAcaoGuardada()
    {
        // The last number is the layout and the one before it the macro: 22 of layout 21 for the
        // condition, 26 of layout 22 for the action. Two different layouts show whether the sides
        // mix up their answers.
        editarGuardada(QStringLiteral("537 m 22 21"), QStringLiteral("45 S 1 1 605 m 26 22"), [&] {
            auto* macros = campo<QComboBox>("cmbItemMacro");
            auto* macrosAcao = campo<QComboBox>("cmbAcaoMacro");
            // Index 0 is the placeholder, so both combos above 0 means that both answers came and
            // each stored macro was found in its own.
            QVERIFY(QTest::qWaitFor([&] { return macros->currentIndex() > 0 && macrosAcao->currentIndex() > 0; }, kEspera));
            QCOMPARE(macrosAcao->currentText(), QStringLiteral("Chegada ao cliente"));
            QStringList nomes;
            for (int i = 0; i < macros->count(); ++i)
                nomes << macros->itemText(i);
            QCOMPARE(nomes, (QStringList{"Selecione...", "Fim de jornada", "Refeição", "Fim de refeição", "Parada"}));
            QCOMPARE(macros->currentText(), QStringLiteral("Fim de jornada"));
            QCOMPARE(campo<QComboBox>("cmbItemLayout")->currentText(), QStringLiteral("Operação"));
            clicar(editor.get(), "btnSalvar");
        });
        // A 139 asks for the buttons of one layout by id, and 21 is the layout of the condition
        // side.
        QCOMPARE(simcodec::numero(ultimo(139).elementos.value(0)), 21ull);
        const simQuadro q = ultimo(166);
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), QStringLiteral("537 m 22 21"));
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), QStringLiteral("45 S 1 1 605 m 26 22"));
    }

    // The picker lists the store's AVD areas and filters them ignoring case; it refuses an
    // empty search and an Ok without a row. Point groups come from the editor, with a layout
    // the combo may not hold.
    void buscaDeLugares()
    {
        abrir();
        mostrarLista();
        frmBuscar areas(nullptr, &s->cliente.conf, 0);
        auto* respostas = areas.findChild<QListWidget*>(QStringLiteral("lstwRespostas"));
        // The name searched for below is taken from row 1, so two rows are the least this test can
        // work with.
        QVERIFY(respostas->count() > 1);
        const QString nome = respostas->item(1)->text().simplified();
        // Lower case differs from the stored name, yet the row must come back spelled as stored.
        // The name was simplified first because the filtered list shows it that way.
        areas.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"))->setText(nome.toLower());
        clicar(&areas, "btnBuscar");
        QVERIFY(respostas->count() >= 1);
        QCOMPARE(respostas->item(0)->text(), nome);
        // Two blanks must count as an empty search. The Ok that follows has no row chosen, so the
        // two clicks give the two messages compared below, in that order.
        areas.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"))->setText(QStringLiteral("  "));
        clicar(&areas, "btnBuscar");
        clicar(&areas, "btnOk");
        QCOMPARE(caixas(), (QStringList{"Formulário de busca: é necessário digitar um texto!",
                                        "Formulário de busca: é necessário selecionar um item da lista!"}));

        frmBuscar grupos(nullptr, &s->cliente.conf, 2);
        grupos.setGruposPontos({{"0", "Parada no cliente"}, {"7", "Grupo 8"}});
        grupos.setLayoutSelecionado(99);
        // Queued before exec(), which blocks until the dialog closes, so the steps run inside the
        // dialog's own loop.
        QTimer::singleShot(0, this, [&] {
            auto* g = grupos.findChild<QListWidget*>(QStringLiteral("lstwRespostas"));
            // Layout 99 is not among the combo's entries, so the combo stays on its first one. The
            // search then asks for a layout and leaves both rows in place, which keeps row 1 on
            // Grupo 8.
            QCOMPARE(grupos.findChild<QComboBox*>(QStringLiteral("cmbLayoutGrupoPontos"))->currentIndex(), 0);
            QCOMPARE(g->count(), 2);
            grupos.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"))->setText(QStringLiteral("grupo"));
            clicar(&grupos, "btnBuscar");
            QCOMPARE(caixas().last(),
                     QStringLiteral("Formulário de busca: é necessário selecionar um layout de grupo de pontos!"));
            g->setCurrentRow(1);
            clicar(&grupos, "btnOk");
        });
        QCOMPARE(grupos.exec(), int(QDialog::Accepted));
        QCOMPARE(grupos.getIdSelecionado(), 7u);
        QCOMPARE(grupos.getTextoSelecionado(), QStringLiteral("Grupo 8"));
        // The id set by the caller is returned as it was given, even though the combo could not
        // show it.
        QCOMPARE(grupos.getLayoutSelecionado(), 99);
    }

    // Thousands of AVD areas or points: read in slices between turns and their items made on a
    // worker, the same rows in the same order as the whole read gives, with or without a
    // filter; closed while reading, the list stays empty.
    void buscaDeMilharesEmFatias()
    {
        abrir();
        mostrarLista();
        cliConf& conf = s->cliente.conf;
        // One transaction around the 5200 inserts; SQLite would otherwise commit each of them
        // separately, which is far slower.
        conf.openSqliteTransaction();
        // 7919 shares no factor with 2600, so the numbers 0 to 2599 each occur once, in scattered
        // order: i = 0 gives Zona 0 and i = 1 gives zona  119. Insertion order therefore cannot
        // pass for sorted order.
        for (int i = 0; i < 2600; ++i) {
            // Mixed case and inner spaces: the order is by upper case, a filtered name simplified.
            const QString nome = (i % 3 ? QStringLiteral("zona  %1") : QStringLiteral("Zona %1")).arg((i * 7919) % 2600);
            conf.insAreaAvd(uint32_t(800000 + i), nome, QString(), -23, -46, -23.1, -46.1, QStringLiteral("teste"),
                            QString(), false, 0);
            conf.insPontoReferencia(dadosPontoReferencia(uint32_t(800000 + i), 0, nome, QString(), -23, -46, -23.1,
                                                         -46.1, QString(), 0, QStringLiteral("teste"), 0));
        }
        conf.commitSqliteTransaction();
        // Type 0 stands for areas and 1 for points. A null filter means that the list is checked
        // as it loads, without a search.
        struct caso {
            uint8_t tipo;
            const char* filtro;
        };
        for (const caso& c : {caso{0, nullptr}, caso{0, "ZONA 1"}, caso{1, nullptr}, caso{1, "zona  2"}}) {
            QList<QPair<QString, uint>> esperado;
            const QRegExp filtro(QString::fromUtf8(c.filtro).simplified(), Qt::CaseInsensitive);  // as typed, simplified
            const auto incluir = [&](QString nome, uint id) {
                // Filtered area names are simplified before matching and in the result; point
                // names stay as read. As the filter becomes zona 2, a point called Zona 25 is
                // found, while zona  25 with its two blanks is not.
                if (c.filtro && c.tipo == 0)
                    nome = nome.simplified();
                if (!c.filtro || filtro.indexIn(nome) >= 0)
                    esperado << qMakePair(nome, id);
            };
            if (c.tipo == 0)
                for (const dadosAreaAvd& a : conf.getAreasAvd())
                    incluir(a.getAreavdnome(), a.getAreavdoid());
            else
                for (const dadosPontoReferencia& p : conf.getPontosReferencia(false, false))
                    incluir(p.getPorenome(), p.getPoreoid());
            // Keeps the comparison from passing on a handful of rows, where reading in slices
            // would hardly be exercised.
            QVERIFY(esperado.size() > 100);

            frmBuscar busca(nullptr, &conf, c.tipo);
            auto* respostas = busca.findChild<QListWidget*>(QStringLiteral("lstwRespostas"));
            // A timer of 0 fires once per turn of the event loop, so the counter grows only if the
            // reading lets the loop run. A reading done in one go would leave it at 0.
            int tiques = 0;
            QTimer relogio;
            connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
            relogio.start(0);
            if (c.filtro) {
                QTRY_VERIFY(!busca.carregando());
                busca.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"))->setText(QString::fromUtf8(c.filtro));
                // The first load has its own turns; the counter restarts so that the check below
                // speaks for the search alone.
                tiques = 0;
                clicar(&busca, "btnBuscar");
            }
            // Still loading right after the constructor or the click shows that the work was put
            // off and not done on the spot.
            QVERIFY(busca.carregando());
            QTRY_VERIFY(!busca.carregando());
            QVERIFY(tiques > 0);
            QList<QPair<QString, uint>> lido;
            for (int i = 0; i < respostas->count(); ++i)
                lido << qMakePair(respostas->item(i)->text(), respostas->item(i)->data(Qt::UserRole).toUInt());
            // Compares names, ids and order at once, so a slice lost, repeated or joined out of
            // place is caught.
            QCOMPARE(lido, esperado);
        }

        frmBuscar fechada(nullptr, &conf, 1);
        QVERIFY(fechada.carregando());
        // Closing must end the load at once. The turns that follow give leftover slices the chance
        // to add rows, which they must not do.
        fechada.reject();
        QVERIFY(!fechada.carregando());
        int voltas = 0;
        QTimer volta;
        connect(&volta, &QTimer::timeout, [&] { ++voltas; });
        volta.start(0);
        QTRY_VERIFY(voltas > 50);  // turns enough for every slice left
        QCOMPARE(fechada.findChild<QListWidget*>(QStringLiteral("lstwRespostas"))->count(), 0);
    }

    void excluirEnviaOIdETiraALinha()
    {
        abrir();
        mostrarLista();
        selecionar(3);
        QVERIFY(QTest::qWaitFor([&] { return !escolhaCarregando(lista.get()); }, kEspera));  // its row in
        clicar(lista.get(), "btnExcluir");
        const simQuadro q = ultimo(167);
        // The id sent is the one stored in the chosen row, not its position in the list.
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 3ull);
        QTRY_COMPARE(lstw()->count(), 1);  // once the service accepted it
        QVERIFY(QTest::qWaitFor([&] { return !acoes()->acoesAvd.contains(3); }, kEspera));
    }

    // ---- AVD layouts

    // Layout ids follow the names: Alfa (12) before Beta (7).
    void salvarLayoutNaOrdemDosNomes()
    {
        abrirLayouts();
        // The map runs by id, 7 before 12, while the names run the other way, so an order taken
        // from the ids would show in the saved text.
        acoes()->acoesAvd = {{7, {QStringLiteral("Beta"), 0, QStringLiteral("47 E 1 0"), QStringLiteral("45 S 1 1")}},
                             {12, {QStringLiteral("Alfa"), 0, QStringLiteral("47 E 1 0"), QStringLiteral("46 S 1 1")}}};
        acoes()->layoutsAvd[1].acoes.clear();
        // The stored data changed after the window had been filled. It is shown again, and the
        // wait lasts until both actions are free and the layout is empty.
        layouts->show();
        QVERIFY(QTest::qWaitFor([&] { return listaLayout("lstwAcoes")->count() == 2 && listaLayout("lstwAcoesEmbarcadas")->count() == 0; }, kEspera));
        listaLayout("lstwAcoes")->setCurrentRow(0);
        // The button moves the selected rows, not just the current one, so both are selected and a
        // single click must move the two.
        listaLayout("lstwAcoes")->item(0)->setSelected(true);
        listaLayout("lstwAcoes")->item(1)->setSelected(true);
        clicar(layouts.get(), "btnAdicionarAcao");
        QCOMPARE(listaLayout("lstwAcoesEmbarcadas")->count(), 2);
        s->sim.limparRecebidos();
        clicar(layouts.get(), "btnSalvar");
        const simQuadro q = ultimo(173);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 1ull);
        QCOMPARE(simcodec::latin1(q.elementos.value(1)), QStringLiteral("Layout carga"));
        // Each id is followed by a blank, the last one too, so the text ends in a space.
        QCOMPARE(simcodec::latin1(q.elementos.value(2)), QStringLiteral("12 7 "));
    }

    // Accessory 224 with nobody boarded stops the embark; without it the layout and vehicle
    // checked at the click go out, even if the choice changed meanwhile.
    void embarcarLayout()
    {
        abrirLayouts();
        auto* veiculos = layouts->findChild<QComboBox*>(QStringLiteral("cmbVeiculos"));
        const int comAcessorio = veiculo(true), semAcessorio = veiculo(false);
        QVERIFY(comAcessorio > 0 && semAcessorio > 0);
        veiculos->setCurrentIndex(comAcessorio);
        clicar(layouts.get(), "btnEmbarcar");
        QVERIFY(QTest::qWaitFor([&] { return caixas().contains(QStringLiteral(
            "Atenção: Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.")); }, kEspera));
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        QVERIFY(!pedidos().contains(172));

        // Read before the choice changes, because the frame must carry this vehicle and not the
        // one selected by the time it is sent.
        const uint32_t v = veiculos->itemData(semAcessorio).toUInt();
        veiculos->setCurrentIndex(semAcessorio);
        // The driver lookup goes out as a 222 and the embark follows its answer. Holding that
        // answer back leaves room to change vehicle and layout between the click and the 172.
        s->sim.roteiroAtrasar(222, 200);
        clicar(layouts.get(), "btnEmbarcar");
        veiculos->setCurrentIndex(comAcessorio);
        listaLayout("lstwLayouts")->setCurrentRow(1);
        const simQuadro q = ultimo(172);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(v));
        QCOMPARE(simcodec::numero(q.elementos.value(1)), 1ull);
    }

    void layoutNaoSalvoNaoEmbarca()
    {
        abrirLayouts();
        auto* veiculos = layouts->findChild<QComboBox*>(QStringLiteral("cmbVeiculos"));
        veiculos->setCurrentIndex(1);
        // Added to the widget alone, as third row after the two stored layouts, so it has no id
        // from the service.
        listaLayout("lstwLayouts")->addItem(QStringLiteral("Novo"));
        listaLayout("lstwLayouts")->setCurrentRow(2);
        QVERIFY(QTest::qWaitFor([&] { return listaLayout("lstwAcoes")->count() == acoes()->acoesAvd.size(); }, kEspera));
        listaLayout("lstwAcoes")->setCurrentRow(0);
        listaLayout("lstwAcoes")->item(0)->setSelected(true);
        // The layout gets an action, so that being unsaved is the reason left for refusing it.
        clicar(layouts.get(), "btnAdicionarAcao");
        clicar(layouts.get(), "btnEmbarcar");
        QVERIFY(caixas().last().endsWith(QStringLiteral("O layout deve ser salvo antes de ser embarcado.")));
        // The refusal comes before the driver lookup, so not even the 222 leaves.
        QVERIFY(!pedidos().contains(222));
    }

    // ---- the on-board report

    // The service's rows and status reach the report; Ok asks for one action's page.
    void relatorioABordo()
    {
        abrir();
        const uint32_t v = 4242;
        acoes()->aBordo[v] = {2, 'E', QStringLiteral("05/01/2026 10:00:00")};
        // The spy is connected before the request, so the answer cannot slip by unseen. Its
        // arguments are used by position: 1 the rows, 2 the status letter, 3 the date text.
        QSignalSpy resposta(s->cliente.cmds, &comandos::getLayoutAcaoEmbarcadaAtualMTC600Ok);
        s->cliente.principal->getLayoutAcaoEmbarcadaAtualMTC600(nullptr, v);
        QVERIFY(resposta.wait(kEspera));
        const auto linhas = resposta.at(0).at(1).value<QList<QStringList>>();
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(linhas.at(1).mid(1), (QStringList{QStringLiteral("5"), QStringLiteral("Alerta de porta")}));
        QCOMPARE(resposta.at(0).at(2).value<char>(), 'E');

        frmRelatorioAcaoEmbarcadaAvd r(nullptr, &s->cliente.conf);
        // the request only: the answer's viewer is modal
        connect(&r, &frmRelatorioAcaoEmbarcadaAvd::getAcaoEmbarcadaAtualMTC600, s->cliente.principal,
                &tcpClient::getAcaoEmbarcadaAtualMTC600);
        r.setVeioid(v);
        r.setAcoesEmbarcadas(linhas);
        r.setStatusEmbarque('E', resposta.at(0).at(3).toString());
        QCOMPARE(r.findChild<QLabel*>(QStringLiteral("lblStatusEmbarqueAcoesAVD"))->text(),
                 QStringLiteral("<font color='green'>Executado em 05/01/2026 10:00:00</font>"));
        // A letter without a text of its own, with no date, must replace the earlier green line
        // instead of leaving it standing.
        r.setStatusEmbarque('p', QString());
        QCOMPARE(r.findChild<QLabel*>(QStringLiteral("lblStatusEmbarqueAcoesAVD"))->text(),
                 QStringLiteral("Não há dados disponíveis sobre o status do último embarque"));
        clicar(&r, "btnOk");
        QVERIFY(caixas().last().endsWith(QStringLiteral("é necessário selecionar uma ação embarcada.")));
        // Row 1 is the action with id 5, the second of the rows checked above, and that id has to
        // appear next to the vehicle in the 170.
        r.findChild<QListWidget*>()->setCurrentRow(1);
        clicar(&r, "btnOk");
        const simQuadro q = ultimo(170);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), quint64(v));
        QCOMPARE(simcodec::numero(q.elementos.value(1)), 5ull);
    }

    // One page at a time, under the window's sign: a second Ok sends nothing and the answer
    // opens one viewer; the window closed before its answer gets none.
    void paginaDoClique()
    {
        abrir();
        const uint32_t v = 4242;
        acoes()->aBordo[v] = {2, 'E', QStringLiteral("05/01/2026 10:00:00")};
        frmRelatorioAcaoEmbarcadaAvd r(nullptr, &s->cliente.conf);
        connect(&r, &frmRelatorioAcaoEmbarcadaAvd::getAcaoEmbarcadaAtualMTC600, s->cliente.principal,
                &tcpClient::getAcaoEmbarcadaAtualMTC600);
        connect(s->cliente.cmds, &comandos::getAcaoEmbarcadaAtualMTC600Ok, &r,
                &frmRelatorioAcaoEmbarcadaAvd::getAcaoEmbarcadaAtualMTC600Ok);
        QSignalSpy paginas(s->cliente.cmds, &comandos::getAcaoEmbarcadaAtualMTC600Ok);
        r.setVeioid(v);
        // Clicks Ok while the simulator is told not to answer 170, and returns the unanswered
        // frame. The silence is lifted once the frame was caught, so soltar() can answer it at a
        // moment the test chooses.
        const auto pedirRetido = [&] {
            r.show();
            r.setAcoesEmbarcadas({{QString(), QStringLiteral("5"), QStringLiteral("Alerta de porta")}});
            r.findChild<QListWidget*>()->setCurrentRow(0);
            s->sim.roteiroSilenciar(170);
            s->sim.limparRecebidos();
            clicar(&r, "btnOk");
            const simQuadro q = ultimo(170);
            s->sim.roteiroLimpar(170);
            return q;
        };
        // Answers a held frame and waits until the answer has been announced and no deferred
        // window is still waiting to open. Without the second condition a viewer could appear
        // after the checks.
        const auto soltar = [&](const simQuadro& q) {
            const int antes = paginas.count();
            s->sim.responderEmbutido(q);
            return QTest::qWaitFor([&] { return paginas.count() > antes && apresentadorAdiado::esperando() == 0; }, kEspera);
        };
        simQuadro q = pedirRetido();
        QCOMPARE(q.codigo, uint16_t(170));
        QVERIFY(!r.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
        s->sim.limparRecebidos();
        // The button is disabled and would swallow a click, so the slot is called directly to test
        // its own guard against a second request.
        QVERIFY(QMetaObject::invokeMethod(&r, "on_btnOk_clicked"));
        QVERIFY(!s->sim.esperarQuadro([](const simQuadro& k) { return k.codigo == 170; }, 200));
        int visores = 0;
        // Counts the viewer by its object name and rejects the dialog, which would otherwise block
        // the event loop that soltar() waits in. It is set up before the answer is released.
        noModal<QDialog>([&](QDialog* d) {
            visores += d->objectName() == QLatin1String("visorRelatorioAcaoEmbarcadaAvd");
            d->reject();
        });
        QVERIFY(soltar(q));
        QCOMPARE(visores, 1);
        QVERIFY(r.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());

        q = pedirRetido();
        // Closed while its page is still pending: the answer arrives and is announced as before,
        // but no dialog may open for it.
        r.close();
        QVERIFY(soltar(q));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A new action's editor asks for the height of the pages it shows, not of its tallest; a
    // taller page scrolls in it, and showing one leaves the window's size alone.
    void editorNoTamanhoDoQueMostra()
    {
        abrir();
        mostrarLista();
        comEditor([&] { clicar(lista.get(), "btnAdicionar"); }, [&] {
            QCoreApplication::processEvents();
            const QSize antes = editor->size();
            for (auto* abas : {campo<QTabWidget>("tbwItens"), campo<QTabWidget>("tbwAcoes")}) {
                // Finds the natural height of the tallest page from the content inside its scroll
                // area, since the area itself can be smaller than what it holds.
                int maisAlta = 0;
                for (int i = 0; i < abas->count(); ++i)
                    if (auto* area = abas->widget(i)->findChild<QScrollArea*>(); area && area->widget())
                        maisAlta = std::max(maisAlta, area->widget()->sizeHint().height());
                // A tab widget sized for its tallest page would ask for at least the tab bar plus
                // that height, so a smaller hint shows that it is not.
                QVERIFY2(abas->sizeHint().height() < abas->tabBar()->sizeHint().height() + maisAlta,
                         qPrintable(abas->objectName()));
                // Visits each page, the tall ones included, and lets pending layout work run
                // before comparing, so that a late resize is seen too.
                for (int i = 0; i < abas->count(); ++i) {
                    abas->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    QCOMPARE(editor->size(), antes);
                }
            }
        });
    }

    // ---- classic actions

    // The window opens, from the main window, at the size it keeps once its list is in: a
    // change after its first paint would paint it whole again.
    void classicaAbreNoTamanhoFinal()
    {
        simConfig cfg;
        cfg.mensagemLogin.clear();
        // Uses the complete main window instead of abrir(), because the size under test is the one
        // the form gets when it is opened from there.
        janelaSim j(cfg);
        QVERIFY(j.entrar());
        auto* f = j.janela->findChild<frmCadAcaoEmbarcada*>();
        QVERIFY(f);
        // Attached before show(), as it has to catch the size at the first paint.
        tamanhoAoPintar pintada(f);
        f->show();
        QTRY_VERIFY(pintada.valido());
        auto* lista = f->findChild<QListWidget*>(QStringLiteral("lstwAcaoEmbarcada"));
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() == j.sim->modulo<simAcoes>()->acoesClassicas.size(), kEspera);
        QVERIFY(esperarOcioso(*j.sim, j.janela.get()));
        QCoreApplication::sendPostedEvents();
        // Posted layout requests are delivered and the layout is applied before the comparison, so
        // a resize still pending would be noticed.
        f->layout()->activate();
        QCOMPARE(f->size(), pintada.tamanho());
    }

    // A stored action loads row by row and goes back unchanged; a disabled macro sends 255.
    void classicaIdaEVolta()
    {
        abrirClassica();
        // Index 2 is the third macro. Two conditions and two actions make the form add rows, and
        // the wait below looks for exactly those two condition rows.
        acoes()->acoesClassicas[7].macros[2] = {9, QStringLiteral("20 E 1 43 N 0"), QStringLiteral("10 O 1 11 O 0")};
        acoesClassicas()->setCurrentRow(0);
        QVERIFY(QTest::qWaitFor([&] { return linhasMacro(QStringLiteral("fraMacro3Eventos")).size() == 2; }, kEspera));
        QCOMPARE(classica->findChild<QLineEdit*>(QStringLiteral("edtNome"))->text(), QStringLiteral("Corte por velocidade"));
        QVERIFY(classica->findChild<QCheckBox*>(QStringLiteral("chkDesativarMacro2"))->isChecked());
        s->sim.limparRecebidos();
        clicar(classica.get(), "btnSalvar");
        const simQuadro q = ultimo(86);
        QStringList textos;
        // After the id and the name come four groups of number, conditions and actions. The
        // numbers sit at 2, 5, 8 and 11, where i - 2 divides by 3; for the name, i = 1 gives -1,
        // so it is read as text.
        for (int i = 1; i < q.elementos.size(); ++i)
            textos << ((i - 2) % 3 == 0 ? QString::number(simcodec::numero(q.elementos.value(i))) : simcodec::latin1(q.elementos.value(i)));
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 7ull);
        QCOMPARE(textos, (QStringList{QStringLiteral("Corte por velocidade"),
                                      QStringLiteral("30"), QStringLiteral("21 E 1"), QStringLiteral("10 O 1"),
                                      QStringLiteral("255"), QString(), QStringLiteral(" E 0"),
                                      QStringLiteral("9"), QStringLiteral("20 E 1 43 N 0"), QStringLiteral("10 O 1 11 O 0"),
                                      QStringLiteral("1"), QString(), QStringLiteral(" E 0")}));
        // the service's acceptance rebuilds the list, the action saved chosen again and its
        // detail asked anew
        QVERIFY(QTest::qWaitFor([&] { const QList<int> p = pedidos(); return p.contains(88) && p.indexOf(89, p.indexOf(88)) > 0; }, kEspera));
        // The rebuilt list must select the saved action again, which keeps the user on the entry
        // being edited.
        QCOMPARE(acoesClassicas()->currentRow(), 0);
    }

    // A condition or action of a code the rows do not offer shows by its code and goes back
    // whole, in its place, where it used to be dropped.
    void classicaCodigoForaDoCatalogo()
    {
        abrirClassica();
        // Both strings mix an unknown code with a known one, in opposite order, so losing or
        // moving the unknown item shows on either side.
        acoes()->acoesClassicas[7].macros[0] = {30, QStringLiteral("999 E 1 21 E 1"), QStringLiteral("10 O 1 998 S 0")};
        acoesClassicas()->setCurrentRow(0);
        QVERIFY(QTest::qWaitFor([&] { return linhasMacro(QStringLiteral("fraMacro1Acoes")).size() == 2; }, kEspera));
        QCOMPARE(linhasMacro(QStringLiteral("fraMacro1Eventos")).first()->cboEvento->currentText(), QStringLiteral("999"));
        s->sim.limparRecebidos();
        clicar(classica.get(), "btnSalvar");
        const simQuadro q = ultimo(86);
        // Elements 3 and 4 are the conditions and the actions of the first macro; element 2 before
        // them is its number.
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), QStringLiteral("999 E 1 21 E 1"));
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), QStringLiteral("10 O 1 998 S 0"));
    }

    // A row left on "Selecione..." is skipped, the macro's other conditions stay.
    void classicaLinhaSemEscolha()
    {
        abrirClassica();
        clicar(classica.get(), "btnAdicionar");
        QCOMPARE(acoesClassicas()->currentItem()->text(), QStringLiteral("*novo"));
        auto* primeira = linhasMacro(QStringLiteral("fraMacro1Eventos")).first();
        // Adds a second condition row while the first stays unchosen. The choice is made in the
        // second, so the unchosen row comes before a valid one.
        primeira->btnAdd->click();
        auto* segunda = linhasMacro(QStringLiteral("fraMacro1Eventos")).last();
        segunda->cboEvento->setCurrentIndex(segunda->cboEvento->findData(QStringLiteral("43")));
        segunda->cboEventoAtivado(segunda->cboEvento->currentIndex());
        segunda->cboOperador->setCurrentIndex(1);
        auto* acao = linhasMacro(QStringLiteral("fraMacro1Acoes")).first();
        acao->cboEvento->setCurrentIndex(acao->cboEvento->findData(QStringLiteral("10")));
        acao->cboEventoAtivado(acao->cboEvento->currentIndex());
        classica->findChild<QCheckBox*>(QStringLiteral("chkDesativarMacro4"))->setChecked(true);
        s->sim.limparRecebidos();
        clicar(classica.get(), "btnSalvar");
        const simQuadro q = ultimo(86);
        QCOMPARE(simcodec::numero(q.elementos.value(0)), 0ull);
        QCOMPARE(simcodec::latin1(q.elementos.value(3)), QStringLiteral("43 N 1"));
        // The operator of this row was left at index 0, hence 10 O 0, while the condition's index
        // 1 gave 43 N 1.
        QCOMPARE(simcodec::latin1(q.elementos.value(4)), QStringLiteral("10 O 0"));
        // The fourth macro's number is element 11: two leading elements plus three groups of
        // three. 255 marks it as disabled.
        QCOMPARE(simcodec::numero(q.elementos.value(11)), 255ull);
    }

    // Unsaved entries neither embark nor reach the service on delete; the vehicle
    // placeholder unembarks nothing.
    void classicaSemIdNaoSai()
    {
        abrirClassica();
        auto* veiculos = classica->findChild<QComboBox*>(QStringLiteral("cboVeiculos"));
        // The vehicle combo is still on its placeholder, so the form must refuse with a message
        // instead of sending a request.
        clicar(classica.get(), "btnDesembarcar");
        QVERIFY(caixas().last().endsWith(QStringLiteral("Você deve selecionar um veículo para desembarcar!")));
        clicar(classica.get(), "btnAdicionar");
        if (veiculos->count() > 1) {
            veiculos->setCurrentIndex(1);
            clicar(classica.get(), "btnEmbarcar");
            QVERIFY(caixas().last().endsWith(QStringLiteral("A ação embarcada deve ser salva antes de ser embarcada.")));
        }
        // This count includes the unsaved entry, which must leave the list right after the click,
        // as there is no answer from the service to wait for.
        const int antes = acoesClassicas()->count();
        clicar(classica.get(), "btnExcluir");
        QCOMPARE(acoesClassicas()->count(), antes - 1);
        QVERIFY(esperarOcioso(s->sim, s->cliente.raiz.get()));
        QVERIFY(!pedidos().contains(87) && !pedidos().contains(92) && !pedidos().contains(91));
    }

    // The delete answer removes the entry it named, not the one current by then.
    void classicaExcluirTiraAEntradaDoPedido()
    {
        abrirClassica();
        acoesClassicas()->setCurrentRow(0);
        QVERIFY(QTest::qWaitFor([&] { return !escolhaCarregando(classica.get()); }, kEspera));  // its macros in
        // The delayed answer to the delete lets the test move to the other row while the request
        // is still on its way.
        s->sim.roteiroAtrasar(87, 200);
        clicar(classica.get(), "btnExcluir");
        acoesClassicas()->setCurrentRow(1);
        QVERIFY(QTest::qWaitFor([&] { return acoesClassicas()->count() == 1; }, kEspera));
        // Entry 8 was the current one when the answer came and must remain; the entry removed is
        // 7, the one the request was made for.
        QCOMPARE(acoesClassicas()->item(0)->data(Qt::UserRole).toUInt(), 8u);
    }
};

// Generates main() with the application object and runs the private slots. The moc output is
// included below because the Q_OBJECT class lives in this .cpp and not in a header.
QTEST_MAIN(TestAcoes)
#include "test_acoes.moc"
