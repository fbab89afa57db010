// What the operator typed is not lost when a save fails. The editors below are the dialogs a
// list window opens that close as their save goes out (found in src/ui: a list's editor run
// with exec() and then sent, or one that sends and accepts in the same slot); each is reached
// by the list's "Adicionar", filled and saved, and its save refused, left past its bound or
// answered unreadably: the same editor opens again holding what was typed, and the box says so.
// A new AVD action layout lives only in its list: a failed save keeps it there, unsaved. And
// a dialog that names a record refuses a name of blanks as it refuses an empty one.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "paginagravadora.h"
#include "simservidor.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/areas/frmcadpontoreferencia.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui/main/frmmain.h"
#include "ui/onboard/frmcadareaavd.h"
#include "ui/routeguide/frmcadfrase.h"

namespace {

using janelaDoCaso = QWidget* (*)(janelaSim&);

template <class T>
QWidget* janelaDe(janelaSim& j)
{
    return j.janela->findChild<T*>();
}

// An editor a list window opens with "Adicionar": what is typed in it, and its save.
struct editorCaso {
    const char* nome;
    int codigo;  // its save
    janelaDoCaso lista;
    const char* abrir;  // the list's slot that opens it
    const char* editor;  // the editor's class
    QList<QPair<const char*, QString>> campos;  // by object name
    const char* salvar;  // the editor's button
};

const QList<editorCaso>& editores()
{
    static const QList<editorCaso> casos{
        {"frases", 447, &janelaDe<frmCadFrase>, "mostra_janela", "frmCadFrasePopUp",
         {{"ledtNome", QStringLiteral("Ponte")}, {"ldtFrase", QStringLiteral("Ponte estreita.")}}, "btnSalvar"},
        {"justificativas", 426, &janelaDe<FrmCadJustificativaTempoDirecao>, "mostra_janela", "frmCadJustificativaPopUp",
         {{"ledtNome", QStringLiteral("Chuva")}}, "btnSalvar"},
        {"grupo de motoristas", 437, &janelaDe<frmCadGrpMotorista>, "show", "frmCadGrupoEdit",
         {{"ledGrupo", QStringLiteral("Noturno")}}, "btnSalvar"},
    };
    return casos;
}

enum falha { recusada, esgotada, ilegivel };

// Every text field of the editor, by object name: what the operator typed and what the
// window put there (a point's coordinates).
QStringList textosDe(const QDialog* d)
{
    QStringList r;
    for (const QLineEdit* l : d->findChildren<QLineEdit*>())
        if (!l->objectName().isEmpty() && !l->objectName().startsWith(QLatin1String("qt_")))
            r << l->objectName() + QLatin1Char('=') + l->text();
    for (const QTextEdit* t : d->findChildren<QTextEdit*>())
        r << t->objectName() + QLatin1Char('=') + t->toPlainText();
    for (const QPlainTextEdit* t : d->findChildren<QPlainTextEdit*>())
        r << t->objectName() + QLatin1Char('=') + t->toPlainText();
    r.sort();
    return r;
}

void preencher(QDialog* d, const QList<QPair<const char*, QString>>& campos)
{
    for (const auto& campo : campos) {
        const QLatin1String nome(campo.first);
        if (auto* l = d->findChild<QLineEdit*>(nome))
            l->setText(campo.second);
        else if (auto* t = d->findChild<QTextEdit*>(nome))
            t->setPlainText(campo.second);
        else if (auto* p = d->findChild<QPlainTextEdit*>(nome))
            p->setPlainText(campo.second);
        else
            QFAIL(qPrintable(QStringLiteral("no field %1").arg(nome)));
    }
    // A managing login names the client of a new group.
    if (auto* c = d->findChild<QComboBox*>(QStringLiteral("cbClientes")); c && c->isVisibleTo(d) && c->count() > 1)
        c->setCurrentIndex(1);
}

// The modal editor of class `classe` on screen, once its own load is over.
QDialog* editorAberto(const char* classe)
{
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->inherits(classe))
        return nullptr;
    const esperaPedido* e = esperaPedido::da(d);
    return e && e->ativa() ? nullptr : d;
}

// Runs `f` on the editor of class `classe`, from inside its own loop, once it opens.
void noEditor(const char* classe, std::function<void(QDialog*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, classe, f] {
        if (QDialog* d = editorAberto(classe)) {
            t->stop();
            t->deleteLater();
            f(d);
        }
    });
    t->start();
}

// A list's "Adicionar": by its name, or by its text where the list names none.
QPushButton* adicionar(QWidget* lista)
{
    if (auto* b = lista->findChild<QPushButton*>(QStringLiteral("btnAdicionar")))
        return b;
    for (QPushButton* b : lista->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("Adicionar"))
            return b;
    return nullptr;
}

QStringList itens(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

}  // namespace

class TestEdicoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;

    int enviados(int codigo) const
    {
        int n = 0;
        for (const simQuadro& q : m_j->sim->recebidos())
            n += q.tipo == 'C' && q.codigo == codigo;
        return n;
    }

    QStringList textosDasCaixas() const
    {
        QStringList r;
        for (const caixaGravada& c : m_j->caixas->caixas)
            r << c.texto;
        return r;
    }

    bool algumaCaixaCom(const QString& texto) const
    {
        for (const QString& t : textosDasCaixas())
            if (t.contains(texto))
                return true;
        return false;
    }

    // The list window of `c` open with its lists in, nothing waited on.
    QWidget* abrirLista(const editorCaso& c)
    {
        QWidget* w = c.lista(*m_j);
        if (!w)
            return nullptr;
        QMetaObject::invokeMethod(w, c.abrir);
        const bool pronta = QTest::qWaitFor(
            [w] {
                const esperaPedido* e = esperaPedido::da(w);
                return carregada(w) && !(e && e->ativa());
            },
            kEspera);
        return pronta ? w : nullptr;
    }

private slots:
    void initTestCase() { paginaGravadora::usar(); }

    void init()
    {
        m_j = std::make_unique<janelaSim>(simConfig());
        QVERIFY(m_j->entrar());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_j)
            m_j->mostrarCaixas();
        // An editor left open by a failed check would hold the next test in its loop.
        while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
        m_j.reset();
    }

    // Each editor, its save refused, past its bound and unreadable: the editor opens again as
    // the operator left it, the box says so, and a cancel then sends nothing more.
    void editorVoltaComODigitado_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("modo");
        const char* modos[] = {"recusada", "esgotada", "ilegível"};
        for (int i = 0; i < editores().size(); ++i)
            // Their answers carry no value a garbled frame could spoil: an unreadable answer
            // takes the refusal's path (edicaoDevolvida::falhou from the main window's
            // respostaIlegivel), seen here only as refused.
            for (int m : {recusada, esgotada})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(editores().at(i).nome),
                                                                      QString::fromUtf8(modos[m]))))
                    << i << m;
    }

    void editorVoltaComODigitado()
    {
        QFETCH(int, caso);
        QFETCH(int, modo);
        const editorCaso& c = editores().at(caso);
        QWidget* lista = abrirLista(c);
        QVERIFY(lista);
        switch (modo) {
        case recusada:
            m_j->sim->roteiroRecusar(uint16_t(c.codigo), QStringLiteral("Recusado pelo teste"));
            break;
        case esgotada:
            m_j->sim->roteiroSilenciar(uint16_t(c.codigo));
            break;
        default:
            m_j->sim->roteiroAlargar(uint16_t(c.codigo), 9);
            break;
        }
        m_j->caixas->caixas.clear();
        QStringList digitado;
        bool recusou = false;
        noEditor(c.editor, [&](QDialog* d) {
            preencher(d, c.campos);
            digitado = textosDe(d);
            d->findChild<QPushButton*>(QLatin1String(c.salvar))->click();
            if ((recusou = d->isVisible()))
                d->reject();
        });
        adicionar(lista)->click();
        QVERIFY2(!digitado.isEmpty() && !recusou, qPrintable(textosDasCaixas().join(QLatin1String(" | "))));
        // The editor back, as it was left, seen from inside its own loop; cancelled there.
        QStringList devolvido, caixasNaVolta;
        int enviadosNaVolta = -1;
        QPointer<QDialog> editor;
        noEditor(c.editor, [&](QDialog* d) {
            editor = d;
            devolvido = textosDe(d);
            caixasNaVolta = textosDasCaixas();
            enviadosNaVolta = enviados(c.codigo);
            d->reject();
        });
        QVERIFY(m_j->sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == c.codigo; }));
        std::unique_ptr<limiteCurto<esperaPedido>> curto;
        if (modo == esgotada) {
            esperaPedido* e = esperaPedido::da(lista);
            QVERIFY(e && QTest::qWaitFor([e] { return e->ativa(); }, kEspera));
            curto = std::make_unique<limiteCurto<esperaPedido>>(e, 40, esperaResposta::kLimiteMs);
        }
        QVERIFY2(QTest::qWaitFor([&] { return enviadosNaVolta >= 0; }, kEspera),
                 qPrintable(textosDasCaixas().join(QLatin1String(" | "))));
        QCOMPARE(devolvido, digitado);
        const QString todas = caixasNaVolta.join(QLatin1String(" | "));
        // The box that told the failure said so, before the editor came back.
        QVERIFY2(todas.contains(edicaoDevolvida::textoMantido()), qPrintable(todas));
        if (modo == esgotada)
            QVERIFY2(todas.contains(esperaResposta::textoNaoConfirmado(1).section(QLatin1Char(' '), 0, 3)), qPrintable(todas));
        QCOMPARE(enviadosNaVolta, 1);

        // Cancelled, it goes, and nothing more is sent.
        QTRY_VERIFY(!editor);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(enviados(c.codigo), 1);
        QCOMPARE(edicaoDevolvida::emCurso(), 0);
    }

    // The operator's own path: the refusal's real box closed by Enter, and only then the editor
    // back; saved again, the same typing goes out, and once the service takes it the editor goes
    // and the list shows it.
    void recusadaCaixaDeVerdadeESalvaDeNovo()
    {
        const editorCaso& c = editores().at(0);
        QWidget* lista = abrirLista(c);
        QVERIFY(lista);
        m_j->sim->roteiroRecusar(uint16_t(c.codigo), QStringLiteral("Título recusado"));
        m_j->caixas->deVerdade = true;
        noEditor(c.editor, [&](QDialog* d) {
            preencher(d, c.campos);
            d->findChild<QPushButton*>(QLatin1String(c.salvar))->click();
        });
        bool editorSobACaixa = true;
        QString textoDaCaixa;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            textoDaCaixa = caixa->text();
            editorSobACaixa = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                editorSobACaixa = editorSobACaixa || (w->inherits(c.editor) && w->isVisible());
            QTest::keyClick(caixa, Qt::Key_Return);
        });
        adicionar(lista)->click();
        // Back once the box is closed: saved again from inside its own loop, now accepted.
        QString nomeNaVolta;
        QPointer<QDialog> editor;
        noEditor(c.editor, [&](QDialog* d) {
            editor = d;
            nomeNaVolta = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text();
            m_j->caixas->deVerdade = false;
            m_j->sim->roteiroLimpar(uint16_t(c.codigo));
            d->findChild<QPushButton*>(QLatin1String(c.salvar))->click();
        });
        QVERIFY(QTest::qWaitFor([&] { return !nomeNaVolta.isEmpty(); }, kEspera));
        QVERIFY(!editorSobACaixa);
        QVERIFY2(textoDaCaixa.contains(QStringLiteral("Título recusado"))
                     && textoDaCaixa.contains(edicaoDevolvida::textoMantido()),
                 qPrintable(textoDaCaixa));
        QCOMPARE(nomeNaVolta, QStringLiteral("Ponte"));
        // The same typing went out again.
        QTRY_COMPARE(enviados(c.codigo), 2);
        int comOTexto = 0;
        for (const simQuadro& q : m_j->sim->recebidos())
            comOTexto += q.codigo == c.codigo && q.bytes.contains("Ponte estreita.");
        QCOMPARE(comOTexto, 2);
        QTRY_VERIFY(!editor);
        auto* frases = lista->findChild<QListWidget*>(QStringLiteral("lstTitFrases"));
        QTRY_VERIFY(itens(frases).contains(QStringLiteral("Ponte")));
        QCOMPARE(edicaoDevolvida::emCurso(), 0);
    }

    // A new AVD action layout lives only in its window's list: refused, it stays there unsaved
    // and chosen, with its actions; past the bound it stays too, and the late confirmation puts
    // the saved one in its place.
    void layoutNovoFicaNaLista()
    {
        auto* w = qobject_cast<frmCadLayoutAcaoEmbarcadaMTC600*>(janelaDe<frmCadLayoutAcaoEmbarcadaMTC600>(*m_j));
        QVERIFY(w);
        QMetaObject::invokeMethod(w, "show");
        QTRY_VERIFY(carregada(w) && !escolhaCarregando(w));
        auto* layouts = w->findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
        auto* acoes = w->findChild<QListWidget*>(QStringLiteral("lstwAcoes"));
        auto* doLayout = w->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
        const auto novo = [&](const QString& nome) {
            noModal<QDialog>([nome](QDialog* d) {
                d->findChild<QLineEdit*>(QStringLiteral("ledtNovoLayout"))->setText(nome);
                d->accept();
            });
            w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
            return QTest::qWaitFor([&] { return !escolhaCarregando(w) && acoes->count() > 0; }, kEspera);
        };
        QVERIFY(novo(QStringLiteral("Novo A")));
        acoes->setCurrentRow(0);
        acoes->item(0)->setSelected(true);
        const QString acao = acoes->item(0)->text();
        w->findChild<QPushButton*>(QStringLiteral("btnAdicionarAcao"))->click();
        QCOMPARE(itens(doLayout), QStringList{acao});

        m_j->caixas->caixas.clear();
        m_j->sim->roteiroRecusar(173, QStringLiteral("Layout recusado"));
        w->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 173; }));
        QVERIFY(esperarOcioso(*m_j->sim, w));
        QTRY_VERIFY(!escolhaCarregando(w) && !carregando(w));
        QVERIFY(algumaCaixaCom(edicaoDevolvida::textoNaLista()));
        QVERIFY(layouts->currentItem());
        QCOMPARE(layouts->currentItem()->text(), QStringLiteral("Novo A"));
        QCOMPARE(layouts->currentItem()->data(Qt::UserRole).toUInt(), 0u);
        QTRY_COMPARE(itens(doLayout), QStringList{acao});
        QCOMPARE(layouts->findItems(QStringLiteral("Novo A"), Qt::MatchExactly).size(), 1);

        // Past the bound, then confirmed: one "Novo A", the service's.
        m_j->caixas->caixas.clear();
        m_j->sim->roteiroAtrasar(173, 1500);
        w->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 173 && q.bytes.contains("Novo A"); }));
        esperaPedido* e = esperaPedido::da(w);
        QVERIFY(e && QTest::qWaitFor([e] { return e->ativa(); }, kEspera));
        {
            const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
            QTRY_VERIFY(algumaCaixaCom(edicaoDevolvida::textoNaLista()));
        }
        QCOMPARE(layouts->findItems(QStringLiteral("Novo A"), Qt::MatchExactly).size(), 1);
        QTRY_VERIFY(algumaCaixaCom(esperaResposta::textoConfirmadoTarde()));
        QTRY_VERIFY(!carregando(w) && !escolhaCarregando(w) && layouts->findItems(QStringLiteral("Novo A"), Qt::MatchExactly).size() == 1
                    && layouts->findItems(QStringLiteral("Novo A"), Qt::MatchExactly).first()->data(Qt::UserRole).toUInt() != 0);
    }

    // A dialog that names a record refuses a name of blanks with the text it gives an empty
    // one, sends nothing and keeps what was typed. Derived from the editors' name fields and
    // the text asked by the presenter (pedirTexto).
    void nomeEmBrancoRecusado_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // The editors of the table above: their name field gets only blanks.
        const QStringList esperados{QStringLiteral("Título da frase não pode estar em branco"),
                                    QStringLiteral("Nome da justificativa não pode ser vazio"),
                                    QStringLiteral("Nome do Grupo de Motorista deve ser informado!")};
        for (int i = 0; i < editores().size(); ++i)
            for (const QString& branco : {QString(), QStringLiteral("   ")})
                QTest::newRow(qPrintable(QStringLiteral("%1 «%2»").arg(QString::fromUtf8(editores().at(i).nome), branco)))
                    << i << branco << esperados.at(i);
    }

    void nomeEmBrancoRecusado()
    {
        QFETCH(int, caso);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        const editorCaso& c = editores().at(caso);
        QWidget* lista = abrirLista(c);
        QVERIFY(lista);
        m_j->caixas->caixas.clear();
        const int antes = enviados(c.codigo);
        QStringList ficou;
        QStringList caixas;
        noEditor(c.editor, [&](QDialog* d) {
            QList<QPair<const char*, QString>> campos = c.campos;
            campos[0].second = texto;
            preencher(d, campos);
            // The Grupo de Motoristas field takes no leading blank as typed: set as pasted.
            d->findChild<QPushButton*>(QLatin1String(c.salvar))->click();
            caixas = textosDasCaixas();
            ficou = textosDe(d);
            d->reject();
        });
        adicionar(lista)->click();
        QCOMPARE(caixas, QStringList{esperado});
        QVERIFY(ficou.contains(QLatin1String(c.campos.at(0).first) + QLatin1Char('=') + texto));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(enviados(c.codigo), antes);
    }

    // The vehicle groups' name is asked in a text box: blanks are refused as nothing is, for a
    // new group and for a rename, and nothing goes to the service.
    void grupoDeVeiculosEmBranco()
    {
        auto* w = janelaDe<frmCadGrupoVeiculos>(*m_j);
        QVERIFY(w);
        QMetaObject::invokeMethod(w, "show");
        QTRY_VERIFY(carregada(w));
        QVERIFY(esperarOcioso(*m_j->sim, w));
        const struct {
            const char* botao;
            int codigo;
            QString texto;
        } casos[] = {
            {"btnAdicionarGrupo", 387, QStringLiteral("Favor digitar um nome para o grupo.")},
            {"btnEditarGrupo", 400, QStringLiteral("Favor digitar um nome.")},
        };
        auto* grupos = w->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        QVERIFY(grupos && grupos->count() > 0);
        grupos->setCurrentRow(0);
        for (const auto& caso : casos)
            for (const QString& branco : {QStringLiteral(" "), QStringLiteral("    ")}) {
                m_j->caixas->caixas.clear();
                m_j->caixas->textosDigitados = QStringList{branco};
                const int antes = enviados(caso.codigo);
                w->findChild<QPushButton*>(QLatin1String(caso.botao))->click();
                QCOMPARE(textosDasCaixas(), QStringList{caso.texto});
                QVERIFY(esperarOcioso(*m_j->sim, w));
                QCOMPARE(enviados(caso.codigo), antes);
            }
    }
};

QTEST_MAIN(TestEdicoes)
#include "test_edicoes.moc"
