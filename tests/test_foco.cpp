// The keyboard in the windows the main window opens, as an operator meets it: each window is
// opened through its menu entry or shortcut against the simulator and, once loaded, takes keys
// as the window system hands them in. A letter lands in a field or moves a list's row; Space and
// Enter press no button (Enter only the one the window made its default) and close, add or
// open nothing. Under a wait's sign Space and Enter do nothing, and the keyboard comes back
// where it was once the wait ends, after a no-answer box too.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "gatilhosprincipal.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "simservidor.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/common/esperapedido.h"
#include "ui/common/focoinicial.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

namespace {

using entrega = QWindowSystemInterface::AsynchronousDelivery;

// A key as the window system hands it in to the window that has the keyboard.
void tecla(int codigo, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow* janela = QGuiApplication::focusWindow();
    QVERIFY(janela);
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyPress, codigo, mods, texto);
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyRelease, codigo, mods, texto);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

// What the operator sees of a window's fields and lists.
struct estado {
    QMap<QString, QString> campos;  // a field's text
    QMap<QString, int> linhas;      // a list's rows
    QMap<QString, int> atual;       // a list's current row
    QStringList novos;              // rows of a new, unsaved entry

    static QString chave(const QWidget* w, const QWidget* janela)
    {
        QStringList r;
        for (const QWidget* p = w; p && p != janela; p = p->parentWidget())
            r.prepend(QString::fromLatin1(p->metaObject()->className()) + QLatin1Char(':') + p->objectName());
        return r.join(QLatin1Char('/'));
    }

    static estado de(QWidget* janela)
    {
        estado e;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (w->window() != janela)
                continue;
            QString k = chave(w, janela);
            for (int n = 2; e.campos.contains(k) || e.atual.contains(k); ++n)
                k = chave(w, janela) + QLatin1Char('#') + QString::number(n);
            if (auto* l = qobject_cast<QLineEdit*>(w))
                e.campos.insert(k, l->text());
            else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
                e.campos.insert(k, t->toPlainText());
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                e.campos.insert(k, t->toPlainText());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                e.atual.insert(k, c->currentIndex());
            else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
                bool deCombo = false;
                for (QObject* o = v->parent(); o && o != janela; o = o->parent())
                    deCombo = deCombo || qobject_cast<QComboBox*>(o);
                if (deCombo)
                    continue;
                const int n = v->model()->rowCount(v->rootIndex());
                e.linhas.insert(k, n);
                e.atual.insert(k, v->currentIndex().row());
                for (int i = 0; i < n; ++i)
                    if (v->model()->index(i, 0, v->rootIndex()).data().toString().startsWith(QLatin1Char('*')))
                        e.novos << k;
            }
        }
        return e;
    }
};

// The lists of `janela` an operator can move in by a letter: the letter of a row other than
// the current one.
QStringList letrasDasListas(QWidget* janela)
{
    QStringList r{QStringLiteral("q"), QStringLiteral("7")};  // a text and a number field take these
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->window() != janela || c->isEditable())
            continue;
        const QString atual = c->currentText().left(1).toLower();
        for (int i = 0; i < c->count(); ++i) {
            const QString l = c->itemText(i).left(1).toLower();
            if (!l.isEmpty() && l.at(0).unicode() < 128 && l.at(0).isLetterOrNumber() && l != atual && !r.contains(l)) {
                r << l;
                break;
            }
        }
    }
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        if (!v->model() || !v->isVisible() || !v->isEnabled() || v->window() != janela)
            continue;
        const QString atual = v->currentIndex().sibling(v->currentIndex().row(), 0).data().toString().left(1).toLower();
        for (int i = 0; i < v->model()->rowCount(v->rootIndex()); ++i) {
            const QString l = v->model()->index(i, 0, v->rootIndex()).data().toString().left(1).toLower();
            if (!l.isEmpty() && l.at(0).unicode() < 128 && l.at(0).isLetterOrNumber() && l != atual && !r.contains(l)) {
                r << l;
                break;
            }
        }
    }
    return r;
}

QString nomeBotao(const QAbstractButton* b)
{
    return b->objectName().isEmpty() ? b->text() : b->objectName();
}

// Counts every click of a button and every window shown, and closes a modal dialog a key opened.
class vigia : public QObject
{
public:
    vigia() { qApp->installEventFilter(this); }
    ~vigia() override { qApp->removeEventFilter(this); }
    void observar(QWidget* janela)
    {
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this, b] { clicados << nomeBotao(b); });
    }
    void esquecer()
    {
        clicados.clear();
        mostradas.clear();
    }
    QStringList clicados;
    QStringList mostradas;
    QPointer<QWidget> recebeu;  // the first to receive the last key

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() && !recebeu)
            recebeu = static_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!janelasTeste::ehJanela(w) || qobject_cast<QMenu*>(w))
            return false;
        mostradas << janelasTeste::nome(w);
        if (w->isModal())
            janelasTeste::fecharNaVez(w);
        return false;
    }
};

// While alive, a modal dialog that shows is closed as its loop starts.
class modaisFechados : public QObject
{
public:
    explicit modaisFechados(bool* visto) : m_visto(visto) { qApp->installEventFilter(this); }
    ~modaisFechados() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (QWidget* w = janelasTeste::modalMostrado(o, e)) {
            *m_visto = true;
            janelasTeste::fecharNaVez(w);
        }
        return false;
    }

private:
    bool* m_visto;
};

}  // namespace

class TestFoco : public QObject
{
    Q_OBJECT

    using abertura = gatilhosPrincipal::abertura;

    std::unique_ptr<janelaSim> m_j;
    QList<abertura> m_aberturas;
    bool m_modalNaAbertura = false;
    // The buttons each window made its default itself, before any opening.
    QMap<QString, QStringList> m_padroes;

    bool ocioso() { return esperarOcioso(*m_j->sim, m_j->janela.get()); }

    QList<QWidget*> visiveis() { return janelasTeste::visiveis(m_j->janela.get()); }

    void fecharJanelas()
    {
        for (QWidget* w : visiveis())
            w->close();
        QCoreApplication::processEvents();
    }

    // Every window the main window opens from its menus and shortcuts, by what it wired to them;
    // the ones that open a page or a box of their own (about, manual, globe, chat) and the modal
    // dialogs that run their own loop are left out.
    void montarAberturas()
    {
        frmMain& j = *m_j->janela;
        m_aberturas << gatilhosPrincipal::aberturas(j, false);
        // The report windows a login lists under "Relatórios", each entry.
        QList<QAction*> acoes = j.findChild<QMenu*>(QStringLiteral("menuRelatorios"))->actions();
        while (!acoes.isEmpty()) {
            QAction* a = acoes.takeFirst();
            if (a->menu())
                acoes += a->menu()->actions();
            else if (!a->isSeparator())
                m_aberturas << abertura{QStringLiteral("menuRelatorios/") + a->text().remove(QLatin1Char('&')),
                                        [a] { a->trigger(); }};
        }
    }

    QPointer<QWidget> abrir(const abertura& a)
    {
        fecharJanelas();
        ocioso();
        const QList<QWidget*> antes = visiveis();
        // A modal dialog runs a loop of its own inside the opening: closed, the row is skipped.
        m_modalNaAbertura = false;
        modaisFechados fechar(&m_modalNaAbertura);
        a.abrir();
        if (m_modalNaAbertura)
            return nullptr;
        QPointer<QWidget> janela;
        ocioso();  // some show only once their answers are in
        for (QWidget* w : visiveis())
            if (!antes.contains(w))
                janela = w;
        if (!janela)
            return nullptr;
        // Loaded, with no sign of a wait left over it.
        const auto livre = [&janela] {
            if (!janela || carregando(janela) || escolhaCarregando(janela))
                return !janela;
            if (const esperaPedido* e = esperaPedido::da(janela); e && e->ativa())
                return false;
            for (const veuCarregamento* v : janela->findChildren<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly))
                if (v->isVisible())
                    return false;
            return true;
        };
        (void)QTest::qWaitFor(livre, kEspera);
        ocioso();
        if (!QTest::qWaitFor(livre, kEspera))
            return nullptr;
        (void)QTest::qWaitFor([&] { return janela && QGuiApplication::focusWindow() == janela->windowHandle(); }, kEspera);
        return janela;
    }

private slots:
    void initTestCase()
    {
        simConfig cfg;
        cfg.veiculos = 12;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        m_j->janela->findChild<tabelaMonitor*>()->selectRow(0);  // the vehicle the shortcuts open
        montarAberturas();
        QVERIFY(m_aberturas.size() > 40);
        for (QWidget* w : m_j->janela->findChildren<QWidget*>())
            if (janelasTeste::ehJanela(w))
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->isDefault())
                        m_padroes[janelasTeste::nome(w)] << nomeBotao(b);
    }

    void cleanup()
    {
        fecharJanelas();
        ocioso();
        m_j->caixas->caixas.clear();
        m_j->caixas->respostas.clear();
    }

    // Every window the main window opens, loaded: a letter lands in a field or moves a list's
    // row; Space presses no button and adds, opens or closes nothing; Enter presses no button
    // but the one the window made its default itself.
    void teclasAoAbrir_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < m_aberturas.size(); ++i)
            QTest::newRow(qPrintable(m_aberturas.at(i).nome)) << i;
    }
    void teclasAoAbrir()
    {
        QFETCH(int, indice);
        QPointer<QWidget> janela = abrir(m_aberturas.at(indice));
        if (!janela)
            QSKIP("opens no window of its own, or a modal dialog with a loop of its own");
        verificarTeclas(janela);
    }

    // Ctrl+0, Adicionar, a name typed, Salvar (its mnemonic) with the save's answer held: under
    // the sign Space and Enter close nothing and send nothing more; the answer gives the keyboard
    // back to the name, where a letter lands. Past the bound, the real "não confirmou" box
    // answered, it comes back there too.
    void teclasSobOSinal_data()
    {
        QTest::addColumn<bool>("esgotada");
        QTest::newRow("answered") << false;
        QTest::newRow("past the bound") << true;
    }
    void teclasSobOSinal()
    {
        QFETCH(bool, esgotada);
        int i = 0;
        while (i < m_aberturas.size() && m_aberturas.at(i).nome != QLatin1String("actGrupoComandos"))
            ++i;
        QVERIFY(i < m_aberturas.size());
        QPointer<QWidget> janela = abrir(m_aberturas.at(i));
        QVERIFY(qobject_cast<frmCadGrupoComando*>(janela.data()));
        auto* adicionar = janela->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        auto* nome = janela->findChild<QLineEdit*>(QStringLiteral("edtNome"));
        QTest::mouseClick(adicionar, Qt::LeftButton);
        QVERIFY(ocioso());
        for (const char c : QByteArray("Frota"))
            tecla(QChar::fromLatin1(c).toUpper().unicode(), QString(QChar::fromLatin1(c)));
        QCOMPARE(nome->text(), QStringLiteral("Frota"));

        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);  // &Salvar
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        esperaPedido* e = esperaPedido::da(janela);
        QVERIFY(e);
        QTRY_VERIFY(e->comSinal());
        {
            vigia v;
            v.observar(janela);
            for (const int k : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Enter)}) {
                tecla(k, k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
                QVERIFY2(janela->isVisible() && e->ativa(), qPrintable(QStringLiteral("key %1 ended the wait").arg(k)));
            }
            QVERIFY2(v.clicados.isEmpty() && v.mostradas.isEmpty(), qPrintable(v.clicados.join(' ')));
        }
        QVERIFY(ocioso());
        QCOMPARE(m_j->pedidos(), QList<int>{127});

        std::unique_ptr<limiteCurto<esperaPedido>> curto;
        bool fechou = false;
        if (esgotada) {
            m_j->caixas->deVerdade = true;
            noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
            curto = std::make_unique<limiteCurto<esperaPedido>>(e, 40, esperaResposta::kLimiteMs);
            QTRY_VERIFY(fechou);
            m_j->caixas->deVerdade = false;
            QVERIFY(!e->ativa());
            janela->activateWindow();  // no window manager here gives it back as the box goes
            QTRY_COMPARE(QGuiApplication::focusWindow(), janela->windowHandle());
        } else {
            m_j->sim->roteiroLimpar(127);
            QList<simQuadro> r = m_j->sim->recebidos();
            for (int k = r.size() - 1; k >= 0; --k)
                if (r.at(k).codigo == 127) {
                    m_j->sim->responderEmbutido(r.at(k));
                    break;
                }
            QTRY_VERIFY(!e->ativa());
            QTRY_VERIFY(carregada(janela));
        }
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        const QString antes = nome->text();
        tecla(Qt::Key_Z, QStringLiteral("z"));
        QVERIFY2(nome->text() == antes + QLatin1Char('z'),
                 qPrintable(QStringLiteral("name \"%1\", keyboard on %2")
                                .arg(nome->text(), QApplication::focusWidget() ? estado::chave(QApplication::focusWidget(), janela) : QStringLiteral("nothing"))));
        m_j->sim->roteiroLimpar(127);
    }

    // The Logins window, whose keyboard went to "Fechar" as its first login loaded, in each
    // language the program ships.
    void loginsNosIdiomas_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"pt_BR", "en_GB", "es_AR"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void loginsNosIdiomas()
    {
        QFETCH(QString, idioma);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const auto tirar = qScopeGuard([&traducao] { QCoreApplication::removeTranslator(&traducao); });
        m_j.reset();
        m_aberturas.clear();
        simConfig cfg;
        cfg.veiculos = 12;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        montarAberturas();
        int i = 0;
        while (i < m_aberturas.size() && m_aberturas.at(i).nome != QLatin1String("actLogins"))
            ++i;
        QVERIFY(i < m_aberturas.size());
        QPointer<QWidget> janela = abrir(m_aberturas.at(i));
        QVERIFY(janela);
        QVERIFY(idioma == QLatin1String("pt_BR") || janela->windowTitle() != QLatin1String("Cadastro de Logins"));
        verificarTeclas(janela);
    }

private:
    void verificarTeclas(QPointer<QWidget> janela)
    {
        QCOMPARE(QGuiApplication::focusWindow(), janela->windowHandle());
        const QString nome = janelasTeste::nome(janela);
        const auto ondeEsta = [&janela] {
            QWidget* f = QApplication::focusWidget();
            return QStringLiteral("keyboard on %1").arg(f && janela ? estado::chave(f, janela) : QStringLiteral("nothing"));
        };
        vigia v;
        v.observar(janela);

        const estado antes = estado::de(janela);
        const QStringList letras = letrasDasListas(janela);
        const bool temAlvo = focoInicial::primeiroAlvo(janela) != nullptr;
        bool pegou = false;
        for (const QString& l : qAsConst(letras)) {
            v.recebeu.clear();
            tecla(l.at(0).toUpper().unicode(), l);  // Qt's key codes of ASCII letters and digits
            // A list whose only row is current, or a choice with one entry, has nowhere to move:
            // it took the key all the same.
            QWidget* r = v.recebeu;
            if (r && qobject_cast<QAbstractItemView*>(r->parentWidget()))
                r = r->parentWidget();  // its viewport
            if (r && r->window() == janela && focoInicial::alvo(r) && r->isEnabled()) {
                pegou = true;
                break;
            }
            QVERIFY(ocioso());
            QVERIFY2(janela && janela->isVisible(), "a letter closed it");
            const estado depois = estado::de(janela);
            if (depois.campos != antes.campos || depois.atual != antes.atual) {
                pegou = true;
                break;
            }
        }
        QVERIFY2(pegou || !temAlvo, qPrintable(QStringLiteral("the letter went nowhere, ") + ondeEsta()));
        QVERIFY2(v.clicados.isEmpty() && v.mostradas.isEmpty(), qPrintable(ondeEsta()));

        for (const int k : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
            const QString qual = k == Qt::Key_Space ? QStringLiteral("Space") : QStringLiteral("Enter");
            const QString onde = ondeEsta();
            const int novos = estado::de(janela).novos.size();
            v.esquecer();
            tecla(k, k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
            QVERIFY(ocioso());
            QStringList clicados = v.clicados;
            if (k == Qt::Key_Return)
                for (const QString& b : m_padroes.value(nome))
                    clicados.removeAll(b);
            QVERIFY2(clicados.isEmpty(),
                     qPrintable(qual + QStringLiteral(" pressed ") + clicados.join(' ') + QStringLiteral(", ") + onde));
            if (!v.clicados.isEmpty())
                return;  // the window's own default: it does what it is for
            QVERIFY2(janela && janela->isVisible(), qPrintable(qual + QStringLiteral(" closed it, ") + onde));
            QVERIFY2(estado::de(janela).novos.size() == novos, qPrintable(qual + QStringLiteral(" added an entry, ") + onde));
            QVERIFY2(v.mostradas.isEmpty(), qPrintable(qual + QStringLiteral(" opened ") + v.mostradas.join(' ') + QStringLiteral(", ") + onde));
        }
    }

};

QTEST_MAIN(TestFoco)
#include "test_foco.moc"
