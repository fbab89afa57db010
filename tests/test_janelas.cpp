// Every window on a laptop screen (1366x768) with fresh settings: its minimum fits the free
// area, it opens at least at the size its layout asks for and wide enough for its title, and
// on screen. Windows are checked as they show, whatever opened them.
#include <cstdlib>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <utility>

#include "ambienteteste.h"
#include "ocioso.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "janelasteste.h"
#include "modal.h"
#include "paginagravadora.h"
#include "platform/apresentador.h"
#include "platform/areatela.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadosveiculo.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaresposta.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/drivingtime/frmrotinasagendadas.h"
#include "ui/main/frmlogin.h"
#include "ui/main/sdockwidget.h"
#include "ui/main/stoolbar.h"
#include "ui/reports/frmrelatorio.h"
#include "ui/main/frmmain.h"
#include "ui/vehicle/frmveiculo.h"

namespace {

using namespace janelasTeste;

// What keeps a shown window from fitting the screen; empty when it fits.
QStringList faltas(const QWidget* w)
{
    QStringList f;
    const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
    if (minimo.width() > kTela.width() || minimo.height() > kTela.height())
        f << QStringLiteral("minimum %1x%2").arg(minimo.width()).arg(minimo.height());
    const QSize moldura = w->frameGeometry().size() - w->size();
    const QSize desejo = w->sizeHint().boundedTo(kTela.size() - moldura);
    if (!w->isMaximized() && (w->width() < desejo.width() || w->height() < desejo.height()))
        f << QStringLiteral("opens %1x%2 under its hint %3x%4")
                 .arg(w->width()).arg(w->height()).arg(desejo.width()).arg(desejo.height());
    if (!kTela.contains(w->frameGeometry()))
        f << QStringLiteral("off screen at %1,%2 %3x%4")
                 .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    // The title with room for the window's icon and buttons.
    const int titulo = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(w->windowTitle());
    if (!w->windowTitle().isEmpty() && w->width() < qMin(titulo + 90, kTela.width()))
        f << QStringLiteral("title \"%1\" cut at %2 px").arg(w->windowTitle()).arg(w->width());
    return f;
}

// Checks every window as it shows (after the show has settled) and closes the modal ones, so
// a dialog run with exec() returns.
class vigia : public QObject
{
public:
    vigia() { qApp->installEventFilter(this); }

    QMap<QString, QStringList> achados;
    QStringList vistas;
    QHash<QString, QRect> aoMostrar;  // each class's geometry as it was shown, before any maximising
    bool fecharModais = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!ehJanela(w))
            return false;
        aoMostrar.insert(QString::fromLatin1(w->metaObject()->className()), w->geometry());
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            if (!p || !p->isVisible())
                return;
            const QString n = nome(p), classe = QString::fromLatin1(p->metaObject()->className());
            if (!vistas.contains(classe))
                vistas << classe;
            const QStringList f = faltas(p);
            if (!f.isEmpty())
                achados[n] = f;
            if (fecharModais && p->isModal() && !doLogin(p)) {
                if (auto* d = qobject_cast<QDialog*>(p.data()))
                    d->reject();
                else
                    p->close();
            }
        });
        return false;
    }
};

// What a window shows in its lists and fields, by widget: the entries of its combos and item
// views and the texts of its line fields (those of spin boxes and combos left out). A window's
// own windows (pop-ups, dialogs) are looked at by themselves.
using conteudos = QHash<const QWidget*, QStringList>;

void textosDoModelo(const QAbstractItemModel* m, const QModelIndex& pai, QStringList& r)
{
    for (int i = 0; i < m->rowCount(pai); ++i)
        for (int c = 0; c < m->columnCount(pai); ++c) {
            const QModelIndex x = m->index(i, c, pai);
            r << x.data().toString();
            if (c == 0 && m->hasChildren(x))
                textosDoModelo(m, x, r);
        }
}

// The window an object belongs to: that of its nearest widget.
const QWidget* janelaDe(const QObject* o)
{
    while (o && !o->isWidgetType())
        o = o->parent();
    return o ? static_cast<const QWidget*>(o)->window() : nullptr;
}

conteudos conteudoDe(const QWidget* janela)
{
    conteudos r;
    for (const QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->window() != janela || qobject_cast<const QHeaderView*>(w))  // a header shows its view's model
            continue;
        QStringList t;
        if (auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
        } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
            if (v->model())
                textosDoModelo(v->model(), v->rootIndex(), t);
        } else if (auto* l = qobject_cast<const QLineEdit*>(w)) {
            if (qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
                || qobject_cast<const QComboBox*>(w->parentWidget()))
                continue;
            t << l->text();
        } else {
            continue;
        }
        t.removeAll(QString());
        if (!t.isEmpty())
            r.insert(w, t);
    }
    return r;
}

}  // namespace

class TestJanelas : public QObject
{
    Q_OBJECT

    std::unique_ptr<simServidor> m_sim;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    apresentadorGravador* m_caixas = nullptr;
    std::unique_ptr<vigia> m_vigia;
    QMap<QString, QStringList> m_achadosLogin;
    QHash<const QWidget*, conteudos> m_comoFeitas;  // every window as built, before the login

    // Every window the main window built, by its name.
    QList<QWidget*> janelasFilhas() const { return janelasDe(m_janela.get()); }
    static QList<QWidget*> janelasDe(const QWidget* principal)
    {
        QList<QWidget*> r;
        for (QWidget* w : principal->findChildren<QWidget*>())
            if (ehJanela(w))
                r << w;
        return r;
    }

    // Every entry of the menus that open windows, as the operator would choose it.
    void acionarMenus()
    {
        for (QMenu* menu : {m_janela->menuCadastro, m_janela->menuFerramentas, m_janela->menuLogs}) {
            QList<QAction*> acoes = menu->actions();
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                if (a->menu()) {
                    acoes << a->menu()->actions();
                    continue;
                }
                if (a->isSeparator() || !a->isEnabled() || a == m_janela->actGoogleEarth)
                    continue;
                a->trigger();
                QTest::qWait(0);
            }
        }
    }

    // Every window open at once: those of the menus with what they asked for, then the others.
    QStringList abrirTodas()
    {
        acionarMenus();
        // The wait box shows when its owner waits, never by itself.
        for (QWidget* w : janelasFilhas())
            if (!w->isVisible() && !qobject_cast<frmLogin*>(w) && !w->inherits("frmProgresso")
                && !w->inherits("EmbarqueAguarde"))
                w->show();
        QStringList abertas;
        for (QWidget* w : janelasFilhas())
            if (w->isVisible())
                abertas << nome(w);
        return abertas;
    }

    bool entrarDeNovo()
    {
        QTimer::singleShot(0, m_janela->janLogin, [d = m_janela->janLogin] {
            d->ledtUsuario->setText(QStringLiteral("teste"));
            d->ledtLogin->setText(QStringLiteral("teste"));
            d->ledtSenha->setText(QStringLiteral("teste"));
            d->btnOk->click();
        });
        m_caixas->respostas << QMessageBox::Ok;
        m_janela->logar();
        // Over either way: a login that ended without completing says how, at once.
        QTest::qWaitFor([&] { return m_janela->getEstadoLogin() != 2; }, kEspera);
        const bool ok = m_janela->getEstadoLogin() == 1 && esperarOcioso(*m_sim, m_janela.get());
        if (!ok) {
            for (const caixaGravada& c : m_caixas->caixas)
                qInfo() << "caixa:" << c.titulo << c.texto;
            m_janela->publicarMensagens();
            qInfo().noquote() << "state" << m_janela->getEstadoLogin() << "messages:"
                              << m_janela->txtMensagensSistema->toPlainText().right(400);
        }
        m_caixas->caixas.clear();
        m_caixas->respostas.clear();
        return ok;
    }

    // After a logoff: the windows on screen, what they keep that they did not hold as built,
    // and the timers they still run.
    QStringList sobrasDaSessao(bool conteudo) const
    {
        QStringList r;
        for (QWidget* w : janelasFilhas()) {
            if (w->isVisible())
                r << nome(w) + (w->parentWidget() ? QStringLiteral(" de ") + nome(w->parentWidget()->window()) : QString())
                         + QStringLiteral(": aberta");
            for (const QTimer* t : w->findChildren<QTimer*>())
                if (t->isActive() && janelaDe(t) == w)
                    r << nome(w) + QStringLiteral(": relógio ") + t->objectName() + QLatin1Char(' ')
                             + QString::number(t->interval());
            // The login's own dialog keeps what was typed, and the settings are this
            // computer's, shown logged out too.
            if (!conteudo || qobject_cast<frmLogin*>(w) || w->inherits("frmConfig"))
                continue;
            const conteudos feita = m_comoFeitas.value(w);
            const conteudos agora = conteudoDe(w);
            for (auto it = agora.begin(); it != agora.end(); ++it) {
                QStringList resto;
                for (const QString& t : it.value())
                    if (!feita.value(it.key()).contains(t))
                        resto << t;
                if (!resto.isEmpty())
                    r << nome(w) + QLatin1Char('/') + it.key()->objectName() + QStringLiteral(": ")
                             + resto.mid(0, 3).join(QStringLiteral(" | "));
            }
        }
        return r;
    }

    void mostrar(QWidget* w)
    {
        // The login's own windows were seen during the login: closing them would end it.
        if (w->isVisible() || qobject_cast<frmLogin*>(w) || w->inherits("frmProgresso"))
            return;
        w->show();
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        QTest::qWaitFor([&] { return m_vigia->vistas.contains(classe); }, kEspera);
        w->close();
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        areaTela::fixar(kTela);
        paginaGravadora::usar();
        QApplication::setQuitOnLastWindowClosed(false);
        m_vigia = std::make_unique<vigia>();
        simConfig cfg;
        cfg.veiculos = 20;
        m_sim = std::make_unique<simServidor>(cfg);
        QVERIFY(m_sim->escutar(0));
        ambienteTeste::apontarPara(m_sim->porta());
        m_conf = std::make_unique<cliConf>();
        auto caixas = std::make_unique<apresentadorGravador>();
        m_caixas = caixas.get();
        m_caixas->respostas << QMessageBox::Ok;
        m_conf->setApresentador(std::move(caixas));
        m_conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
        // The login dialog runs inside the main window's constructor.
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLogin*>(w);
                if (!d || !d->isVisible())
                    continue;
                // Every window is built by now, and nothing of a session is in them yet.
                if (auto* principal = qobject_cast<QWidget*>(d->parent()))
                    for (QWidget* j : janelasDe(principal))
                        m_comoFeitas.insert(j, conteudoDe(j));
                QTimer::singleShot(0, d, [d] {
                    d->ledtUsuario->setText(QStringLiteral("teste"));
                    d->ledtLogin->setText(QStringLiteral("teste"));
                    d->ledtSenha->setText(QStringLiteral("teste"));
                    d->btnOk->click();
                });
            }
        });
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QVERIFY(QTest::qWaitFor([&] { return m_janela->getEstadoLogin() == 1; }, kEspera));
        m_caixas->caixas.clear();
        m_vigia->fecharModais = true;
        m_achadosLogin = m_vigia->achados;
    }

    void cleanupTestCase()
    {
        m_janela.reset();
        paginaGravadora::parar();
        areaTela::fixar(QRect());
    }

    // The main window takes the whole free area and the map dock a usable share of it.
    void janelaPrincipal()
    {
        QVERIFY(m_janela->isVisible());
        const QSize minimo = m_janela->minimumSizeHint().expandedTo(m_janela->minimumSize());
        QVERIFY2(minimo.width() <= kTela.width() && minimo.height() <= kTela.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
        // Maximised; the size it keeps for a restore where nothing maximises (no window manager)
        // is smaller than the free area and centred on it (its frame is: the title bar lies above
        // what is measured here), so a restore shows as one.
        QVERIFY(kTela.contains(m_janela->frameGeometry()));
        const QRect normal = m_vigia->aoMostrar.value(QStringLiteral("frmMain"));
        const QPoint desvio = normal.center() - kTela.center();
        QVERIFY2(kTela.contains(normal) && normal.width() < kTela.width() && normal.height() < kTela.height()
                     && normal.width() >= kTela.width() * 3 / 4 && normal.height() >= kTela.height() * 3 / 4
                     && std::abs(desvio.x()) <= 2 && std::abs(desvio.y()) <= 32,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(normal.x()).arg(normal.y()).arg(normal.width()).arg(normal.height())));
        QVERIFY2(m_janela->dockMapa->height() >= 200 && m_janela->dockMapa->width() >= 300,
                 qPrintable(QStringLiteral("%1x%2").arg(m_janela->dockMapa->width()).arg(m_janela->dockMapa->height())));
    }

    // The login dialog and the progress box of the login.
    void janelasDoLogin()
    {
        QVERIFY(m_vigia->vistas.contains(QStringLiteral("frmLogin")));
        QVERIFY(m_vigia->vistas.contains(QStringLiteral("frmProgresso")));
        QVERIFY2(m_achadosLogin.isEmpty(), qPrintable(relatorio(m_achadosLogin)));
    }

    // The report boxes' remembered sizes start invalid, so they open at their own size.
    void tamanhosDosRelatorios()
    {
        QVERIFY(!m_conf->getTamJanRelUltimosComandos().isValid());
        QVERIFY(!m_conf->getTamJanRelLoginOnline().isValid());
    }

    // The grid's data columns are sized to their content on a first start, up to a column's
    // widest (a longer text is cut and shows whole in its tool tip).
    void colunasDaGrade()
    {
        tabelaMonitor* grade = m_janela->monitor;
        QVERIFY(grade->model()->rowCount() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(grade->isVisible(), kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(!grade->ajustandoColunas(), kEspera);
        QStringList cortadas;
        for (int c = 0; c < grade->model()->columnCount(); ++c) {
            if (grade->isColumnHidden(c) || grade->horizontalHeader()->sectionSize(c) == 0)
                continue;
            const int precisa = qMin(qMax(static_cast<QAbstractItemView*>(grade)->sizeHintForColumn(c),
                                          grade->horizontalHeader()->sectionSizeHint(c)),
                                     grade->larguraMaximaColuna(c));
            if (grade->columnWidth(c) < precisa)
                cortadas << QStringLiteral("%1 (%2 < %3)")
                                .arg(grade->model()->headerData(c, Qt::Horizontal).toString())
                                .arg(grade->columnWidth(c)).arg(precisa);
        }
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral(", "))));
    }

    // "Ver posição no mapa" filters the grid to one vehicle: the filter field shows it.
    void filtroDoMapaVisivel()
    {
        tabelaMonitor* grade = m_janela->monitor;
        m_janela->actBarraFiltro->setChecked(false);
        m_janela->processarFiltros();
        QVERIFY(!m_janela->toolBarFiltro->isVisible());
        grade->setCurrentIndex(grade->model()->index(0, colunaMonitor::Placa));
        const QString placa = m_conf->getVeiculo(grade->getVeioidSelecionado()).getVeiplaca();
        QVERIFY(!placa.isEmpty());
        const int todas = grade->model()->rowCount();
        QVERIFY(QMetaObject::invokeMethod(grade, "cmdVerMapa"));
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->edtFiltro->text(), placa, kEspera);
        QVERIFY(grade->model()->rowCount() < todas);
        QVERIFY(m_janela->toolBarFiltro->isVisible());
        QVERIFY(m_janela->edtFiltro->isVisible());
        m_janela->btnMostrarTudo->click();
        QCOMPARE(grade->model()->rowCount(), todas);
    }

    // The vehicle window with a vehicle of the fleet.
    void janelaDoVeiculo()
    {
        m_vigia->achados.clear();
        m_vigia->vistas.removeAll(QStringLiteral("frmVeiculo"));
        const uint32_t veioid = m_sim->frota().veiculos().first().id;
        m_janela->mostrarVeiculo(veioid);
        QTRY_VERIFY_WITH_TIMEOUT(m_vigia->vistas.contains(QStringLiteral("frmVeiculo")), kEspera);
        QVERIFY2(m_vigia->achados.isEmpty(), qPrintable(relatorio(m_vigia->achados)));
        m_janela->janVeiculo->close();
    }

    // The parameter dialogs of the function menu, for a vehicle of each kind of terminal.
    void dialogosDoMenuDeFuncoes()
    {
        m_vigia->achados.clear();
        tabelaMonitor* grade = m_janela->monitor;
        QSet<QPair<int, int>> tipos;
        int menus = 0;
        for (int r = 0; r < grade->model()->rowCount() && menus < 4; ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            const uint32_t veioid = grade->getVeioidSelecionado();
            const dadosVeiculo v = m_conf->getVeiculo(veioid);
            const QPair<int, int> tipo(v.getVeiEquipModelo(), v.getVeiEquipClasse());
            if (veioid == 0 || tipos.contains(tipo))
                continue;
            tipos << tipo;
            ++menus;
            std::unique_ptr<sMenuDeFuncoes> menu(sMenuDeFuncoes::montar(grade, m_conf.get(), v));
            QList<QAction*> acoes = menu->actions();
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                if (a->menu()) {
                    acoes << a->menu()->actions();
                    continue;
                }
                if (a->isSeparator() || !a->isEnabled())
                    continue;
                a->trigger();
                QTest::qWait(0);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w != m_janela.get() && w->windowType() == Qt::Dialog && !w->isModal())
                        w->close();
            }
        }
        QVERIFY(menus > 0);
        QVERIFY2(m_vigia->achados.isEmpty(), qPrintable(relatorio(m_vigia->achados)));
    }

    // Every window the main window keeps, as the menus open them.
    void janelasDosMenus()
    {
        m_vigia->achados.clear();
        acionarMenus();
        for (QWidget* w : janelasFilhas())
            mostrar(w);
        // The routine editor, from "Agendamento Mensal".
        QVERIFY(QMetaObject::invokeMethod(m_janela->janRotinasAgendadas, "on_btnAdicionar_clicked"));
        QVERIFY(m_vigia->vistas.contains(QStringLiteral("frmEditarRotinaTD")));
        for (QWidget* w : janelasFilhas())
            if (w->isVisible() && w != m_janela.get())
                w->close();
        QVERIFY2(m_vigia->vistas.size() >= 60, qPrintable(m_vigia->vistas.join(' ')));
        QVERIFY2(m_vigia->achados.isEmpty(), qPrintable(relatorio(m_vigia->achados)));
    }

    // The paged report viewer opens centred on the main window.
    void visorDeRelatorio()
    {
        m_vigia->achados.clear();
        // As the dispatcher opens a report: over the main window, at the remembered size.
        const QByteArray pagina("<html><body>x</body></html>", 28);
        auto* visor = new frmRelatorio(pagina, pagina.size(), m_janela.get(), m_conf.get(), 1);
        visor->setAttribute(Qt::WA_DeleteOnClose);
        if (m_conf->getJanRelatorioSize().isValid())
            visor->resize(m_conf->getJanRelatorioSize());
        visor->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_vigia->vistas.contains(QStringLiteral("frmRelatorio")), kEspera);
        // Maximised, the main window is the screen's free area.
        const QRect principal = m_janela->isMaximized() ? kTela : m_janela->frameGeometry();
        QVERIFY(qAbs(visor->frameGeometry().center().x() - principal.center().x()) < 20);
        QVERIFY2(m_vigia->achados.isEmpty(), qPrintable(relatorio(m_vigia->achados)));
        visor->close();
    }

    // A logoff leaves nothing of the session: every window the main window keeps, opened
    // from its menus with the session's lists in and its filters typed in, closes; its lists and fields hold no more
    // than when it was built, so opened again for the next login it shows nothing of this one
    // until its own lists come; nothing of it still ticks.
    void logoffFechaEEsvazia()
    {
        m_vigia->fecharModais = true;
        // The wait boxes the tests above showed by hand, which no owner takes down.
        for (QWidget* w : janelasFilhas())
            if (auto* aguarde = qobject_cast<EmbarqueAguarde*>(w)) {
                aguarde->setPodeFechar(true);
                aguarde->close();
            }
        const QStringList abertas = abrirTodas();
        QVERIFY2(abertas.size() >= 40, qPrintable(abertas.join(' ')));
        QVERIFY(esperarOcioso(*m_sim, m_janela.get()));
        // What the operator typed in a window's filter is the session's too.
        QStringList filtros;
        for (QWidget* w : janelasFilhas())
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                if (f->objectName().contains(QLatin1String("iltro"), Qt::CaseInsensitive) && f->isVisible()
                    && f->isEnabled() && !f->isReadOnly()) {
                    QTest::keyClicks(f, QStringLiteral("zq"));
                    filtros << f->objectName();
                }
        QVERIFY2(filtros.contains(QStringLiteral("ledFiltroNome")), qPrintable(filtros.join(' ')));
        QVERIFY(esperarOcioso(*m_sim, m_janela.get()));
        m_caixas->caixas.clear();
        m_caixas->respostas << QMessageBox::Yes;
        m_janela->logar();
        QCOMPARE(m_janela->getEstadoLogin(), 0);
        QVERIFY(esperarOcioso(*m_sim, m_janela.get()));
        const QStringList sobras = sobrasDaSessao(true);
        for (const QString& sobra : sobras)
            qInfo().noquote() << sobra;
        QVERIFY(sobras.isEmpty());
        QCOMPARE(m_caixas->caixas.size(), 1);  // the question, and nothing a window says
    }

    // A logoff while every window still waits for what it asked ends every wait in silence:
    // no box, nothing left ticking toward a "no answer", no window back.
    void logoffDuranteAsEsperas()
    {
        QVERIFY(entrarDeNovo());
        for (uint16_t codigo = 2; codigo < 693; ++codigo)
            if (codigo != 85)  // the temporary connections' own login
                m_sim->roteiroSilenciar(codigo);
        const QStringList abertas = abrirTodas();
        QVERIFY2(abertas.size() >= 40, qPrintable(abertas.join(' ')));
        m_caixas->caixas.clear();
        m_caixas->respostas << QMessageBox::Yes;
        m_janela->logar();
        QCOMPARE(m_janela->getEstadoLogin(), 0);
        QVERIFY(esperarOcioso(*m_sim, m_janela.get()));
        for (uint16_t codigo = 2; codigo < 693; ++codigo)
            m_sim->roteiroLimpar(codigo);
        const QStringList sobras = sobrasDaSessao(false);
        for (const QString& sobra : sobras)
            qInfo().noquote() << sobra;
        QVERIFY(sobras.isEmpty());
        QStringList caixas;
        for (const caixaGravada& c : m_caixas->caixas)
            caixas << c.titulo + QStringLiteral(": ") + c.texto;
        QVERIFY2(caixas.size() == 1, qPrintable(caixas.join('\n')));
    }

    // Titled boxes the presenter shows for real: the title is not cut.
    void caixasComTitulo()
    {
        m_vigia->achados.clear();
        apresentador real;
        real.sobre(m_janela.get(), QStringLiteral("Sobre o NELVI"), QStringLiteral("<h3>NELVI</h3>Versão 4.32.0"));
        real.informacao(m_janela.get(), QStringLiteral("Relatório de ação embarcada AVD"), QStringLiteral("Ok."));
        QVERIFY2(m_vigia->achados.isEmpty(), qPrintable(relatorio(m_vigia->achados)));
    }

    // Every wait box the windows hold is modal to its own window alone: while it is up that
    // window takes no input, while the main window (its menus, its logoff) and every other
    // window still do. The box is named after the window that waits.
    void esperasModaisSoNaJanela()
    {
        QList<esperaResposta*> esperas;
        for (QWidget* w : janelasFilhas())
            esperas << w->findChildren<esperaResposta*>(QString(), Qt::FindDirectChildrenOnly);
        // The windows that still wait behind a box of their own (the settings dialog now opens
        // under the opening wait, test_aberturas).
        QVERIFY2(esperas.size() >= 4, qPrintable(QString::number(esperas.size())));
        QPushButton naPrincipal(QStringLiteral("sonda"), m_janela->centralWidget());
        naPrincipal.show();
        naPrincipal.raise();
        QSignalSpy cliquesPrincipal(&naPrincipal, &QPushButton::clicked);
        QStringList falhas;
        for (esperaResposta* e : esperas) {
            QWidget* janela = static_cast<QWidget*>(e->parent())->window();
            const QString n = nome(janela);
            janela->show();
            QPushButton naJanela(QStringLiteral("sonda"), janela);
            naJanela.show();
            naJanela.raise();
            QSignalSpy cliquesJanela(&naJanela, &QPushButton::clicked);
            cliquesPrincipal.clear();
            e->iniciar();
            const EmbarqueAguarde* caixa = e->caixa();
            if (!caixa->isVisible())
                falhas << n + QStringLiteral(": no box");
            if (caixa->windowTitle().isEmpty() || caixa->windowTitle() != janela->windowTitle())
                falhas << n + QStringLiteral(": box titled \"") + caixa->windowTitle() + QLatin1Char('"');
            QTest::mouseClick(&naPrincipal, Qt::LeftButton);
            QTest::mouseClick(&naJanela, Qt::LeftButton);
            if (cliquesPrincipal.count() != 1)
                falhas << n + QStringLiteral(": the main window took no input");
            if (cliquesJanela.count() != 0)
                falhas << n + QStringLiteral(": its own window took input");
            // The main window made active stays so; the waiting one hands it to its box.
            QApplication::setActiveWindow(m_janela.get());
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (QApplication::activeWindow() != m_janela.get())
                falhas << n + QStringLiteral(": the main window lost its activation to the box");
            QApplication::setActiveWindow(janela);
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == caixa; }, kEspera))
                falhas << n + QStringLiteral(": its box was not made active");
            e->terminar();
            if (caixa->isVisible())
                falhas << n + QStringLiteral(": the box stayed");
            janela->close();
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // A box over a window whose wait box is up (its refusal, its bound's message) keeps the
    // activation when that window is made active under it (a click on it, a tool that reads the
    // windows): the wait box, blocked by the box, does not take it, and the box closes by Enter.
    void caixaSobreEsperaFicaAtiva()
    {
        esperaResposta* e = nullptr;
        for (QWidget* w : janelasFilhas())
            if (!e)
                e = w->findChild<esperaResposta*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(e);
        QWidget* janela = static_cast<QWidget*>(e->parent())->window();
        janela->show();
        e->iniciar();
        QVERIFY(e->caixa()->isVisible());
        const bool fecharModais = std::exchange(m_vigia->fecharModais, false);  // this box is answered here
        const auto restaurar = qScopeGuard([&] { m_vigia->fecharModais = fecharModais; });
        QString visto;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            bool tomada = false;
            const auto vigia = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                       [&tomada, janela](QWindow* w) { tomada = tomada || w == janela->windowHandle(); });
            janela->activateWindow();
            const bool devolvida = QTest::qWaitFor([&tomada, caixa] { return tomada && QApplication::activeWindow() == caixa; },
                                                   kEspera);
            disconnect(vigia);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
            const bool fechou = QTest::qWaitFor([caixa] { return !caixa->isVisible(); }, kEspera);
            visto = QStringLiteral("active again %1, closed %2").arg(devolvida).arg(fechou);
            if (!fechou)
                caixa->done(QMessageBox::Ok);
        });
        apresentador().aviso(janela, QString(), QStringLiteral("Recusado pelo teste"));
        e->terminar();
        janela->close();
        QCOMPARE(visto, QStringLiteral("active again 1, closed 1"));
    }
};

QTEST_MAIN(TestJanelas)
#include "test_janelas.moc"
