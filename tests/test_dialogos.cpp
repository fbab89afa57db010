// The login and progress dialogs and the small widget classes of the main window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QPointer>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "ui/common/focoinicial.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmprogresso.h"
#include "ui/main/scheckbox.h"
#include "ui/main/scheckcoluna.h"
#include "ui/main/scomboevento.h"
#include "ui/main/sdockwidget.h"
#include "ui/main/sframeicones.h"
#include "ui/main/stoolbar.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "net/tcpclient.h"
#include "platform/apresentadoradiado.h"
#include "ui/main/frmmain.h"
#include "ui/main/relatoriotexto.h"
#include "store/dadosveiculo.h"
#include "ui/grid/tabelamonitor.h"

// A reply slot of the main window, called with a ticket of the grid's.
using slotResposta = std::function<void(frmMain&, uint16_t)>;
Q_DECLARE_METATYPE(slotResposta)

class TestDialogos : public QObject
{
    Q_OBJECT

    // Lets `ms` of the event loop's time go by: for a check that nothing happens meanwhile.
    static bool passar(int ms)
    {
        bool passou = false;
        QTimer::singleShot(ms, [&passou] { passou = true; });
        return QTest::qWaitFor([&passou] { return passou; }, kEspera);
    }

    // Runs `dentro` on the presenter's box or dialog once it is up, from inside its own loop.
    static void naJanela(std::function<void(QDialog*)> dentro)
    {
        QTimer::singleShot(0, [dentro] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dentro(d);
        });
    }

    // Closes a box as Escape does, a dialog as its Cancel does.
    static void fechar(QDialog* d)
    {
        if (qobject_cast<QMessageBox*>(d))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->reject();
    }

    // Runs the dialog's exec() while acao answers it from inside its event loop.
    static int executar(frmLogin& d, std::function<void()> acao)
    {
        QTimer::singleShot(0, &d, [acao] { acao(); });
        return d.exec();
    }

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // A dialog that would open on a button (made before its fields) opens on its first field,
    // its text selected: typed keys and a space replace it and Enter accepts. One that puts
    // the keyboard on a list with rows keeps it there; on an empty list or a read-only field,
    // the first field takes it; one with nothing to fill keeps its button.
    void focoNoPrimeiroCampo_data()
    {
        QTest::addColumn<QString>("campos");   // made after the buttons, in order
        QTest::addColumn<QString>("foco");     // what has the keyboard once shown
        QTest::addColumn<QString>("digitado"); // the field's text after "Frota A" and Enter; "-": not typed
        QTest::newRow("texto") << "texto" << "texto" << "Frota A";
        QTest::newRow("número") << "numero texto" << "numero" << "-";
        QTest::newRow("escolha") << "escolha texto" << "escolha" << "-";
        QTest::newRow("lista com o teclado") << "linhas* texto" << "linhas" << "-";
        QTest::newRow("lista vazia com o teclado") << "lista* texto" << "texto" << "Frota A";
        QTest::newRow("campo somente leitura com o teclado") << "leitura* texto" << "texto" << "Frota A";
        QTest::newRow("só a lista com linhas") << "linhas" << "linhas" << "-";
        QTest::newRow("nada a preencher") << "" << "ok" << "-";
        QTest::newRow("campo desligado") << "texto! area" << "area" << "-";
    }
    void focoNoPrimeiroCampo()
    {
        QFETCH(QString, campos);
        QFETCH(QString, foco);
        QFETCH(QString, digitado);
        focoInicial vigia(nullptr);
        QDialog d;
        d.setWindowTitle(QStringLiteral("Inserir frota"));
        auto* ok = new QPushButton(QStringLiteral("&Ok"), &d);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(ok);
        for (QString nome : campos.split(' ', Qt::SkipEmptyParts)) {
            const bool focado = nome.endsWith('*'), desligado = nome.endsWith('!');
            nome.remove('*').remove('!');
            QWidget* w = nullptr;
            if (nome == QLatin1String("texto"))
                w = new QLineEdit(QStringLiteral("Frota 3"), &d);
            else if (nome == QLatin1String("numero"))
                w = new QSpinBox(&d);
            else if (nome == QLatin1String("escolha"))
                w = new QComboBox(&d);
            else if (nome == QLatin1String("area"))
                w = new QPlainTextEdit(&d);
            else if (nome == QLatin1String("leitura")) {
                auto* e = new QLineEdit(QStringLiteral("ana"), &d);
                e->setReadOnly(true);
                w = e;
            } else {
                auto* l = new QListWidget(&d);
                if (nome == QLatin1String("linhas"))
                    l->addItems({QStringLiteral("Frota 1"), QStringLiteral("Frota 2")});
                w = l;
            }
            w->setObjectName(nome);
            w->setEnabled(!desligado);
            layout->addWidget(w);
            if (focado)
                w->setFocus();
        }
        QString visto, texto;
        int resultado = -1;
        QTimer::singleShot(0, [&] {
            QWidget* f = d.focusWidget();
            while (f && f->parentWidget() != &d)
                f = f->parentWidget();
            visto = f ? f->objectName() : QString();
            if (digitado != QLatin1String("-")) {
                for (const char c : QByteArray("Frota A"))
                    QTest::keyClick(d.windowHandle(), c);
                texto = d.findChild<QLineEdit*>(QStringLiteral("texto"))->text();
                QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            }
            if (d.isVisible())
                d.reject();
        });
        resultado = d.exec();
        QCOMPARE(visto.isEmpty() ? QStringLiteral("ok") : visto, foco);  // Qt gives the first control at activation
        if (digitado != QLatin1String("-")) {
            QCOMPARE(texto, digitado);
            QCOMPARE(resultado, int(QDialog::Accepted));
        }
    }

    void loginEscreveNoHub()
    {
        cliConf conf;
        QWidget pai;
        frmLogin d(&pai, &conf);
        QCOMPARE(d.windowTitle(), QStringLiteral("Login"));
        QCOMPARE(d.ledtSenha->echoMode(), QLineEdit::Password);
        QVERIFY(d.btnOk->isDefault());
        QTest::keyClicks(d.ledtUsuario, "empresa");
        QTest::keyClicks(d.ledtLogin, "joao");
        QTest::keyClicks(d.ledtSenha, "s1");
        QCOMPARE(conf.getUsuario(), QStringLiteral("empresa"));
        QCOMPARE(conf.getLoginSessao(), QStringLiteral("joao"));
        QCOMPARE(conf.getSenha(), QStringLiteral("s1"));
        d.chkNaoCarregarOcorrencias->setChecked(true);
        QVERIFY(!conf.getCarregarOcorrencias());
    }

    // Configuration mode implies not loading occurrences, and locks that box.
    void modoConfiguracaoTravaOcorrencias()
    {
        cliConf conf;
        QWidget pai;
        frmLogin d(&pai, &conf);
        d.chkModoConfiguracao->setChecked(true);
        QVERIFY(conf.getLoginAdministrador());
        QVERIFY(d.chkNaoCarregarOcorrencias->isChecked());
        QVERIFY(!d.chkNaoCarregarOcorrencias->isEnabled());
        QVERIFY(!conf.getCarregarOcorrencias());
        d.chkModoConfiguracao->setChecked(false);
        QVERIFY(!conf.getLoginAdministrador());
        QVERIFY(!d.chkNaoCarregarOcorrencias->isChecked());
        QVERIFY(d.chkNaoCarregarOcorrencias->isEnabled());
        QVERIFY(conf.getCarregarOcorrencias());
    }

    // Reopening keeps user and login, empties the password in the dialog and the hub, and
    // unchecks both options; Return in any field accepts, even with empty fields.
    void reabrirEConfirmar()
    {
        cliConf conf;
        QWidget pai;
        frmLogin d(&pai, &conf);
        d.ledtUsuario->setText(QStringLiteral("empresa"));
        d.ledtLogin->setText(QStringLiteral("joao"));
        d.ledtSenha->setText(QStringLiteral("x"));
        d.chkModoConfiguracao->setChecked(true);
        bool verificado = false;
        const int r = executar(d, [&] {
            verificado = d.ledtSenha->text().isEmpty() && conf.getSenha().isEmpty()
                && !d.chkModoConfiguracao->isChecked() && !d.chkNaoCarregarOcorrencias->isChecked()
                && d.chkNaoCarregarOcorrencias->isEnabled() && conf.getCarregarOcorrencias()
                && !conf.getLoginAdministrador() && d.focusWidget() == d.ledtSenha
                && conf.getUsuario() == QStringLiteral("empresa");
            QTest::keyClick(d.ledtLogin, Qt::Key_Return);
        });
        QVERIFY(verificado);
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(executar(d, [&] { d.ledtLogin->clear(); QTest::keyClick(d.ledtSenha, Qt::Key_Return); }),
                 int(QDialog::Accepted));
    }

    // A yes/no question shows "&Sim" and "&Não" with the default it is asked with: Return
    // answers the default; Escape and the title bar's close answer "&Não", whichever is the
    // default. A question with named buttons answers its second to them.
    void perguntaSimNao_data()
    {
        QTest::addColumn<bool>("nomeados");  // asked through escolher()
        QTest::addColumn<int>("padrao");
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<bool>("sim");
        for (const int padrao : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
            const char* p = padrao == QMessageBox::Yes ? "sim" : "não";
            QTest::addRow("%s, Return", p) << false << padrao << "Return" << (padrao == QMessageBox::Yes);
            QTest::addRow("%s, Escape", p) << false << padrao << "Escape" << false;
            QTest::addRow("%s, fechar", p) << false << padrao << "fechar" << false;
        }
        QTest::newRow("nomeados, Return") << true << int(QMessageBox::Yes) << "Return" << true;
        QTest::newRow("nomeados, Escape") << true << int(QMessageBox::Yes) << "Escape" << false;
        QTest::newRow("nomeados, fechar") << true << int(QMessageBox::Yes) << "fechar" << false;
    }
    void perguntaSimNao()
    {
        QFETCH(bool, nomeados);
        QFETCH(int, padrao);
        QFETCH(QString, gesto);
        QFETCH(bool, sim);
        apresentador a;
        QStringList vistos;
        bool fechou = false;
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            for (QAbstractButton* b : caixa->buttons())
                vistos << b->text();
            vistos << caixa->defaultButton()->text();
            if (gesto == QLatin1String("fechar"))
                caixa->close();
            else
                QTest::keyClick(caixa, gesto == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
            fechou = !caixa->isVisible();
            if (!fechou)
                caixa->done(0);
        });
        const bool r = nomeados ? a.escolher(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?"),
                                             QStringLiteral("&Sim"), QStringLiteral("&Não"))
                                : a.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?"),
                                              QMessageBox::StandardButton(padrao));
        QVERIFY(fechou);
        QCOMPARE(r, sim);
        QCOMPARE(vistos, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"),
                                      padrao == QMessageBox::Yes ? QStringLiteral("&Sim") : QStringLiteral("&Não")}));
    }

    // What a box shows: a box without a title takes its window's (a grid's box, the main
    // window's); its text breaks between words, never at a soft hyphen.
    void caixaComTituloDaJanela()
    {
        QMainWindow janela;
        janela.setWindowTitle(QStringLiteral("Nelvi - 4.32.0"));
        auto* grade = new QWidget(&janela);
        janela.setCentralWidget(grade);
        QCOMPARE(apresentador::tituloDaCaixa(grade, QString()), QStringLiteral("Nelvi - 4.32.0"));
        QCOMPARE(apresentador::tituloDaCaixa(grade, QStringLiteral("Pânico teste")), QStringLiteral("Pânico teste"));
        QDialog dialogo(&janela);  // a window without a title of its own: its owner's
        QCOMPARE(apresentador::tituloDaCaixa(&dialogo, QStringLiteral(" ")), QStringLiteral("Nelvi - 4.32.0"));

        apresentador a;
        const QString texto = QStringLiteral("Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí")
                              + QChar(0xAD) + QStringLiteral("culo ABC1234?");
        QString titulo, mostrado;
        QTimer::singleShot(0, [&] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titulo = caixa->windowTitle();
                mostrado = caixa->text();
                caixa->buttons().last()->click();
            }
        });
        a.perguntar(grade, QString(), texto);
        QCOMPARE(titulo, QStringLiteral("Nelvi - 4.32.0"));
        QCOMPARE(mostrado, QString(texto).remove(QChar(0xAD)));
    }

    // A wait's bound measures the service's silence, never the operator's reading: while a box
    // or dialog of the presenter is up it stands still, past its length, and once the last one
    // closes it runs out after what it had left, not at once.
    void limiteParadoComCaixa_data()
    {
        QTest::addColumn<QString>("caixa");
        for (const char* c : {"pergunta", "informação", "texto", "aninhadas"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void limiteParadoComCaixa()
    {
        QFETCH(QString, caixa);
        constexpr int kLimiteMs = 300;
        apresentador a;
        // One bound under way before the box opens (long: it only has to stand still), one
        // started while the box is up (it must run out once the box has closed).
        limiteEspera antes(nullptr, 60000);
        limiteEspera limite(nullptr, kLimiteMs);
        QSignalSpy venceu(&limite, &limiteEspera::timeout);
        int antesAoAbrir = -1, antesAoFechar = -1, aoFechar = -1, vencidoNaCaixa = -1;
        bool parado = false, aindaParado = false, passou = true;
        QElapsedTimer desdeQueFechou;
        // Only what is seen is noted in there: a box is always closed, the checks come after.
        naJanela([&](QDialog* d) {
            parado = limiteEspera::pausado();
            antesAoAbrir = antes.restante();
            limite.start();
            passou = passar(3 * kLimiteMs);
            if (caixa == QLatin1String("aninhadas")) {
                naJanela([&](QDialog* dentro) {
                    passou = passar(kLimiteMs) && passou;
                    fechar(dentro);
                });
                a.informacao(d, QString(), QStringLiteral("Outra"));
                aindaParado = limiteEspera::pausado();  // the first box is still up
                passou = passar(kLimiteMs) && passou;
            }
            antesAoFechar = antes.restante();
            aoFechar = limite.restante();
            vencidoNaCaixa = venceu.count();
            desdeQueFechou.start();
            fechar(d);
        });
        antes.start();
        if (caixa == QLatin1String("pergunta") || caixa == QLatin1String("aninhadas"))
            a.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?"));
        else if (caixa == QStringLiteral("informação"))
            a.informacao(nullptr, QStringLiteral("nelvi"), QStringLiteral("Lido"));
        else
            a.pedirTexto(nullptr, QStringLiteral("nelvi"), QStringLiteral("Nome"), QString());
        QVERIFY(passou);
        QCOMPARE(vencidoNaCaixa, 0);
        QCOMPARE(aoFechar, kLimiteMs);
        QVERIFY(parado);
        QVERIFY(antesAoAbrir > 0);
        QCOMPARE(antesAoFechar, antesAoAbrir);
        QCOMPARE(aindaParado, caixa == QLatin1String("aninhadas"));
        QVERIFY(!limiteEspera::pausado());
        QVERIFY(limite.isActive() && antes.isActive());
        QTRY_COMPARE(venceu.count(), 1);
        QVERIFY2(desdeQueFechou.elapsed() >= kLimiteMs, qPrintable(QString::number(desdeQueFechou.elapsed())));
        QVERIFY(!limite.isActive());
    }

    // The session's end closes every chooser of the presenter on screen as cancelled, whatever
    // the operator had put in it: nothing chosen is taken. Real dialogs.
    void sessaoFechaEscolhas_data()
    {
        QTest::addColumn<QString>("escolha");
        for (const char* c : {"arquivo", "salvar", "pasta", "cor", "texto"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void sessaoFechaEscolhas()
    {
        QFETCH(QString, escolha);
        apresentador a;
        bool fechou = false;
        naJanela([&](QDialog* d) {
            if (auto* f = qobject_cast<QFileDialog*>(d))
                f->selectFile(QDir::tempPath());
            else if (auto* c = qobject_cast<QColorDialog*>(d))
                c->setCurrentColor(Qt::blue);
            else if (auto* t = qobject_cast<QInputDialog*>(d))
                t->setTextValue(QStringLiteral("Rota nova"));
            apresentador::encerrarPerguntas();
            fechou = !d->isVisible();
            if (!fechou)
                d->accept();
        });
        const QString pasta = QDir::tempPath();
        bool cancelado = false;
        if (escolha == QLatin1String("arquivo"))
            cancelado = a.abrirArquivo(nullptr, QStringLiteral("Escolha o arquivo"), pasta, QString()).isEmpty();
        else if (escolha == QLatin1String("salvar"))
            cancelado = a.salvarArquivo(nullptr, QStringLiteral("Salvar"), pasta, QString()).isEmpty();
        else if (escolha == QLatin1String("pasta"))
            cancelado = a.escolherPasta(nullptr, QStringLiteral("Pasta"), pasta).isEmpty();
        else if (escolha == QLatin1String("cor"))
            cancelado = !a.escolherCor(nullptr, Qt::red, QStringLiteral("Cor")).isValid();
        else
            cancelado = a.pedirTexto(nullptr, QStringLiteral("Nome"), QStringLiteral("Nome:"), QString()).isNull();
        QVERIFY(fechou);
        QVERIFY(cancelado);
        QCOMPARE(apresentador::caixasNaTela(), 0);
        QVERIFY(!limiteEspera::pausado());
    }

    // Whether to quit is the operator's question: the session's end leaves it up (a question
    // asked over it meanwhile goes as "Não"), and its answer is the operator's.
    void perguntaDoOperadorFica()
    {
        apresentador a;
        bool ficou = false, outraFechou = false;
        naJanela([&](QDialog* sair) {
            naJanela([&](QDialog* outra) {
                apresentador::encerrarPerguntas();
                outraFechou = !outra->isVisible();
                ficou = sair->isVisible();
                if (!outraFechou)
                    fechar(outra);
            });
            QVERIFY(!a.perguntar(sair, QStringLiteral("nelvi"), QStringLiteral("Descartar?")));
            QTest::keyClick(sair, Qt::Key_Return);  // "Sim", its default
        });
        bool sim = false;
        {
            const apresentador::doOperador doOperador;
            sim = a.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?"));
        }
        QVERIFY(outraFechou);
        QVERIFY(ficou);
        QVERIFY(sim);
        QCOMPARE(apresentador::caixasNaTela(), 0);
        // The next question is the session's again.
        naJanela([&](QDialog* d) {
            apresentador::encerrarPerguntas();
            ficou = d->isVisible();
            if (ficou)
                fechar(d);
        });
        QVERIFY(!a.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?")));
        QVERIFY(!ficou);
    }

    // The session's end closes every question of the presenter on screen as its negative answer
    // (a real box, or the tests' held one), even under another box; a box that only tells stays.
    void sessaoEncerraPerguntas_data()
    {
        QTest::addColumn<QString>("caixa");
        for (const char* c : {"pergunta", "nomeados", "informação", "pergunta sob informação", "segura"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void sessaoEncerraPerguntas()
    {
        QFETCH(QString, caixa);
        apresentador a;
        apresentadorGravador gravador;
        bool fechou = false, ficou = false;
        if (caixa == QLatin1String("segura")) {
            gravador.segurar(QStringLiteral("Sair?"), [] {
                QVERIFY(limiteEspera::pausado());
                apresentador::encerrarPerguntas();
            }, QMessageBox::Yes);
            QVERIFY(!gravador.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?")));
            QVERIFY(gravador.encerradaPelaSessao);
            QCOMPARE(apresentador::caixasNaTela(), 0);
            QVERIFY(!limiteEspera::pausado());
            return;
        }
        naJanela([&](QDialog* d) {
            QPointer<QDialog> pergunta(d);
            if (caixa == QStringLiteral("pergunta sob informação")) {
                naJanela([&](QDialog* dentro) {
                    apresentador::encerrarPerguntas();
                    ficou = dentro->isVisible();
                    fechou = pergunta && !pergunta->isVisible();
                    fechar(dentro);
                });
                a.informacao(d, QString(), QStringLiteral("Lido"));
                if (pergunta && pergunta->isVisible())
                    fechar(pergunta);
                return;
            }
            apresentador::encerrarPerguntas();
            fechou = !d->isVisible();
            ficou = d->isVisible();
            if (ficou)
                fechar(d);
        });
        bool r = false;
        if (caixa == QLatin1String("nomeados"))
            r = a.escolher(nullptr, QStringLiteral("nelvi"), QStringLiteral("Concluir?"), QStringLiteral("&Concluir"),
                           QStringLiteral("&Fechar"));
        else if (caixa == QStringLiteral("informação"))
            a.informacao(nullptr, QStringLiteral("nelvi"), QStringLiteral("Lido"));
        else
            r = a.perguntar(nullptr, QStringLiteral("nelvi"), QStringLiteral("Sair?"));
        QVERIFY(!r);
        QCOMPARE(fechou, caixa != QStringLiteral("informação"));
        QCOMPARE(ficou, caixa == QStringLiteral("informação") || caixa == QStringLiteral("pergunta sob informação"));
        QCOMPARE(apresentador::caixasNaTela(), 0);
    }

    // A box whose window is deleted while it is up (a map window the session's end deletes)
    // goes with it: the caller gets the answer of its escape, nothing is deleted twice, and no
    // modal window is left.
    void caixaDeJanelaExcluida()
    {
        apresentador a;
        auto* janela = new QWidget;
        janela->setWindowTitle(QStringLiteral("Mapa"));
        janela->show();
        bool vista = false;
        QTimer::singleShot(0, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                vista = true;
                delete janela;
            }
        });
        QVERIFY(!a.perguntar(janela, QString(), QStringLiteral("Excluir a rota?")));
        QVERIFY(vista);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A box that tells what one already up over the same window tells is not stacked over it
    // (two would look like one box that does not close): asked meanwhile, it is answered at
    // once, and the one up closes by its OK.
    void caixaIgualNaoSeEmpilha()
    {
        apresentador a;
        QWidget janela;
        janela.setWindowTitle(QStringLiteral("Cadastro de Layout AVL"));
        janela.show();
        const QString texto = QStringLiteral("O servidor não respondeu em 30 segundos. Tente novamente.");
        QStringList empilhadas;  // the boxes that came over the first one
        QTimer contar;
        connect(&contar, &QTimer::timeout, this, [&] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
            if (n < 2)
                return;
            auto* topo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            empilhadas << topo->text();
            topo->done(0);
        });
        contar.start(5);
        bool fechou = false;
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            a.aviso(&janela, QString(), texto);
            a.aviso(&janela, QString(), QStringLiteral("Outro texto: empilhada"));
            caixa->button(QMessageBox::Ok)->click();
            fechou = !caixa->isVisible();
        });
        a.aviso(&janela, QString(), texto);
        QVERIFY(fechou);
        QCOMPARE(empilhadas, QStringList{QStringLiteral("Outro texto: empilhada")});
    }

    void cancelarEscapeDaoZero()
    {
        cliConf conf;
        QWidget pai;
        frmLogin d(&pai, &conf);
        QSignalSpy fim(&d, SIGNAL(finished(int)));
        QCOMPARE(executar(d, [&] { d.btnCancelar->click(); }), int(QDialog::Rejected));
        QCOMPARE(executar(d, [&] { QTest::keyClick(&d, Qt::Key_Escape); }), int(QDialog::Rejected));
        QCOMPARE(fim.count(), 2);
        QCOMPARE(fim.at(0).at(0).toInt(), 0);
    }

    void progresso()
    {
        cliConf conf;
        QWidget pai;
        frmProgresso p(&pai, &conf);
        QCOMPARE(p.windowTitle(), QStringLiteral("Processo de login"));
        QCOMPARE(p.windowModality(), Qt::WindowModal);
    }

    void barraEDockAvisamVisibilidade()
    {
        QMainWindow janela;
        sToolBar comum(QStringLiteral("a"), &janela, false);
        sToolBar fixa(QStringLiteral("b"), &janela, true);
        QSignalSpy sc(&comum, SIGNAL(visible(bool)));
        QSignalSpy sf(&fixa, SIGNAL(visible(bool)));
        comum.setVisible(false);
        fixa.setVisible(false);
        QCOMPARE(sc.takeFirst().at(0).toBool(), false);
        QCOMPARE(sf.takeFirst().at(0).toBool(), true);
        QVERIFY(!fixa.isHidden());

        sDockWidget dock(QStringLiteral("d"), &janela);
        QSignalSpy sd(&dock, SIGNAL(visible(bool)));
        janela.show();
        dock.close();  // the dock's own close button
        QVERIFY(!sd.isEmpty());
        QCOMPARE(sd.last().at(0).toBool(), false);
    }

    void checkColunaDizQuemMudou()
    {
        QWidget pai;
        sCheckColuna c(QStringLiteral("Placa"), &pai);
        QVERIFY(c.isChecked());
        QSignalSpy s(&c, SIGNAL(statusAlterado(sCheckColuna*, int)));
        c.setChecked(false);
        QCOMPARE(s.count(), 1);
        QCOMPARE(qvariant_cast<sCheckColuna*>(s.at(0).at(0)), &c);
        QCOMPARE(s.at(0).at(1).toInt(), int(Qt::Unchecked));
    }

    void comboMostraEscolhaNaDica()
    {
        sComboEvento combo(nullptr);
        combo.addItems({QStringLiteral("curta"), QStringLiteral("uma escolha bem longa")});
        connect(&combo, &QComboBox::textActivated, &combo, &sComboEvento::setToolTip);
        emit combo.textActivated(QStringLiteral("uma escolha bem longa"));
        QCOMPARE(combo.toolTip(), QStringLiteral("uma escolha bem longa"));
    }

    // An entry longer than the box shows cut with "…": painted as a combo holding that text.
    void comboLongoComReticencias()
    {
        const QString longa = QStringLiteral("Selecione um grupo de motoristas");
        sComboEvento combo(nullptr);
        combo.addItem(longa);
        combo.resize(160, combo.sizeHint().height());
        QStyleOptionComboBox opcao;
        opcao.initFrom(&combo);
        const int largura = combo.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
        const QString cortada = combo.fontMetrics().elidedText(longa, Qt::ElideRight, largura);
        QVERIFY(cortada.endsWith(QChar(0x2026)) && cortada.size() < longa.size());
        QComboBox esperado;
        esperado.addItem(cortada);
        esperado.resize(combo.size());
        QCOMPARE(combo.grab().toImage(), esperado.grab().toImage());
    }

    void checkBoxSomenteLeitura()
    {
        SCheckBox c(QStringLiteral("x"), nullptr);
        c.show();
        c.setSomenteLeitura(1);
        QTest::mouseClick(&c, Qt::LeftButton);
        QTest::keyClick(&c, Qt::Key_Space);
        QVERIFY(!c.isChecked());
        c.setSomenteLeitura(0);
        QTest::mouseClick(&c, Qt::LeftButton);
        QVERIFY(c.isChecked());
    }

    void frameDeIcones()
    {
        SFrameIcones f(nullptr, true, 1);
        f.addItem(QString(), QPixmap());
        QCOMPARE(f.quantidadeItens(), 0);
        f.addItem(QStringLiteral("Ignição"), QPixmap());
        QCOMPARE(f.quantidadeItens(), 2);
        const auto rotulos = f.findChildren<QLabel*>();
        QVERIFY(rotulos.at(0)->isHidden());   // mode 1: captions only
        QVERIFY(!rotulos.at(0)->pixmap(Qt::ReturnByValue).isNull());  // the stand-in picture
        QCOMPARE(rotulos.at(1)->text(), QStringLiteral("Ignição"));
        f.limpar();
        QCOMPARE(f.quantidadeItens(), 0);
        QVERIFY(f.findChildren<QLabel*>().isEmpty());
    }

    // A reply slot of the main window that runs a dialog of its own, called as an answer's
    // handler calls it (inside the connection's read): the dialog comes up only once the read is
    // over, and while it is up the main connection's next answer is taken. The real dialogs.
    void respostaTomadaComODialogoAberto_data()
    {
        using slot = slotResposta;
        QTest::addColumn<slot>("chamar");
        QTest::addColumn<QString>("classe");  // of the dialog it runs; none: a text report's
        QTest::newRow("layout AVL") << slot([](frmMain& j, uint16_t t) {
            j.getLayoutAtualAvlOk(t, 5, QStringLiteral("Entregas"), {QStringLiteral("Chegada"), QStringLiteral("Saída")});
        }) << "dialogoLayoutEmbarcado";
        QTest::newRow("layout TMCD") << slot([](frmMain& j, uint16_t t) {
            j.getLayoutTMCDAtualOk(t, 5, QStringLiteral("Coleta"), QString());
        }) << "dialogoLayoutEmbarcado";
        QTest::newRow("últimas notas") << slot([](frmMain& j, uint16_t t) {
            j.getNotasOk(t, {QStringLiteral("nota um")}, {QStringLiteral("d")}, {QStringLiteral("l")});
        }) << QString();
        QTest::newRow("mensagens") << slot([](frmMain& j, uint16_t t) {
            j.relatorioMensagensOk(t, {QStringLiteral("01/01/2025 10:00:00")}, {QStringLiteral("m")}, {QStringLiteral("o")});
        }) << QString();
        QTest::newRow("operação") << slot([](frmMain& j, uint16_t t) {
            j.relatorioOperacaoOk(t, {1}, {QStringLiteral("a")}, {QStringLiteral("01/01/2025 10:00:00")},
                                  {QStringLiteral("b")}, {QStringLiteral("01/01/2025 11:00:00")}, {7}, {QStringLiteral("r")});
        }) << QString();
        QTest::newRow("logins online") << slot([](frmMain& j, uint16_t t) {
            j.relatorioLoginOnlineOk(t, {1}, {QStringLiteral("teste")}, {QStringLiteral("10.0.0.1")},
                                     {QStringLiteral("10.0.0.2")}, {QStringLiteral("01/01/2025 10:00:00")});
        }) << QString();
    }
    void respostaTomadaComODialogoAberto()
    {
        QFETCH(slotResposta, chamar);
        QFETCH(QString, classe);
        if (classe.isEmpty())
            classe = QString::fromLatin1(frmRelatorioTexto::staticMetaObject.className());
        janelaSim j(simConfig{});
        QVERIFY(j.entrar());
        tcpClient* principal = nullptr;
        for (tcpClient* c : j.janela->findChildren<tcpClient*>())
            if (c->getTipo() == tcpClient::principal)
                principal = c;
        QVERIFY(principal);
        QSignalSpy respostas(j.janela->findChild<comandos*>(), &comandos::getMacroTd50Ok);
        QObject eu;
        bool aberto = false, lendo = true, tomada = false;
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || aberto || classe != QLatin1String(d->metaObject()->className()))
                return;
            aberto = true;
            lendo = apresentadorAdiado::lendo();
            principal->getMacroTd50(&eu);
            tomada = QTest::qWaitFor([&] { return !respostas.isEmpty(); }, kEspera);
            d->reject();
        });
        vigia.start(5);
        {
            const apresentadorAdiado::leitura leitura;  // as the answer's handler runs it
            const uint32_t veioid = j.conf->getVeiculos().first().getVeioid();
            chamar(*j.janela, j.conf->novoComando(9, veioid, j.janela->findChild<tabelaMonitor*>()));
            QVERIFY(!aberto);
        }
        QTRY_VERIFY_WITH_TIMEOUT(aberto, kEspera);
        QVERIFY(!lendo);
        QVERIFY(tomada);
    }
};

QTEST_MAIN(TestDialogos)
#include "test_dialogos.moc"
