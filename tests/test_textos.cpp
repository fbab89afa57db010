// Texts shown whole and in the operator's language, on a 1366x768 screen: every window the
// menus, the grid and the vehicle open, in pt_BR, en_GB and es_AR, shows the longest text of
// each list, tree, table and combo whole (a column as wide as its widest text and its header,
// or the widest the screen allows, with the text in a tool tip), a masked field as wide as its
// mask; and in English and Spanish no text the catalogue translates is left in Portuguese.
// The windows are found as they show, whatever opened them.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QAbstractSpinBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "areatrabalhogravador.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "ocioso.h"
#include "base/cargafatiada.h"
#include "paginagravadora.h"
#include "simfrota.h"
#include "platform/areatela.h"
#include "store/dadosveiculo.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/map/smapa.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/common/textosinteiros.h"

namespace {

using namespace janelasTeste;

QString caminho(const QWidget* w)
{
    return nome(w->window()) + QStringLiteral(" > ") + nome(w);
}

bool visivel(const QWidget* w) { return w->isVisibleTo(w->window()) && w->window()->isVisible(); }

// Widgets that size their texts themselves, and the toolkit's own.
bool alheio(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->property("textosInteirosDispensa").toBool() || p->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

// "window: key: text | text" for each key that two controls shown together in `janela` take (a
// button's, or a label's that hands it to its field): pressed, it would move between them and
// press neither.
QStringList teclasRepetidas(QWidget* janela)
{
    QMap<QString, QStringList> porTecla;
    const auto anotar = [&](const QWidget* w, const QString& texto) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        if (w->window() == janela && visivel(w) && !tecla.isEmpty())
            porTecla[tecla.toString()] << texto;
    };
    for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        anotar(b, b->text());
    for (const QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy())
            anotar(l, l->text());
    QStringList r;
    for (auto i = porTecla.cbegin(); i != porTecla.cend(); ++i)
        if (i->size() > 1)
            r << nome(janela) + QStringLiteral(": ") + i.key() + QStringLiteral(": ") + i->join(QStringLiteral(" | "));
    return r;
}

// Texts cut in `janela`: each finding names the widget, what it shows and what it needs.
QStringList cortes(QWidget* janela)
{
    QStringList f;
    const int maximo = textosInteiros::larguraMaxima(janela);
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        if (!visivel(v) || alheio(v) || qobject_cast<QHeaderView*>(v))
            continue;
        QHeaderView* h = nullptr;
        if (auto* t = qobject_cast<QTableView*>(v))
            h = t->horizontalHeader();
        else if (auto* a = qobject_cast<QTreeView*>(v))
            h = a->header();
        if (!h || !v->model())
            continue;
        int ultima = -1;
        for (int c = 0; c < h->count(); ++c)
            if (!h->isSectionHidden(c) && (ultima < 0 || h->visualIndex(c) > h->visualIndex(ultima)))
                ultima = c;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
                continue;
            const int precisa = std::min(maximo, std::max(v->sizeHintForColumn(c), h->isHidden() ? 0 : h->sectionSizeHint(c)));
            // The last column of a window that has opened may end where the view does (its
            // texts cut, whole in their tool tips).
            const bool naBorda = c == ultima && h->sectionPosition(c) + h->sectionSize(c) >= v->viewport()->width()
                                 && h->sectionSize(c) >= (h->isHidden() ? 0 : h->sectionSizeHint(c));
            // Columns that fill the view share its room: the widest give way (cut, whole in
            // their tool tips), their headers whole. (Whether a view scrolls sideways is the
            // window walk's to judge, on the screens it fits.)
            const bool cheia = h->length() >= v->viewport()->width() - v->verticalScrollBar()->sizeHint().width()
                               && h->sectionSize(c) >= (h->isHidden() ? 0 : h->sectionSizeHint(c));
            if (h->sectionSize(c) < precisa && !naBorda && !cheia)
                f << QStringLiteral("%1 column %2 \"%3\": %4 < %5")
                         .arg(caminho(v))
                         .arg(c)
                         .arg(v->model()->headerData(c, Qt::Horizontal).toString())
                         .arg(h->sectionSize(c))
                         .arg(precisa);
        }
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!visivel(c) || alheio(c) || c->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
            continue;
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        const int area = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width();
        int maior = 0;
        QString texto;
        for (int i = 0; i < std::min(c->count(), 1000); ++i) {
            const int l = c->fontMetrics().horizontalAdvance(c->itemText(i))
                          + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4);
            if (l > maior)
                maior = l, texto = c->itemText(i);
        }
        if (area < maior && c->width() < maximo / 2)
            f << QStringLiteral("%1 \"%2\": %3 < %4").arg(caminho(c), texto).arg(area).arg(maior);
    }
    // A form scrolls sideways only when the screen has no room for it.
    for (QScrollArea* a : janela->findChildren<QScrollArea*>()) {
        if (!visivel(a) || alheio(a) || !a->widget())
            continue;
        const int falta = a->horizontalScrollBar()->maximum();
        if (falta > 0 && a->width() + falta <= maximo)
            f << QStringLiteral("%1 scrolls sideways by %2 px at %3 px").arg(caminho(a)).arg(falta).arg(a->width());
    }
    // A field shows what the program put in it, or its whole mask.
    for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
        const QWidget* pai = e->parentWidget();
        if (!visivel(e) || alheio(e) || e->hasFocus() || qobject_cast<const QAbstractSpinBox*>(pai)
            || qobject_cast<const QComboBox*>(pai) || (pai && qobject_cast<const QAbstractItemView*>(pai->parentWidget())))
            continue;
        QStyleOptionFrame opcao;
        opcao.initFrom(e);
        const int area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e).width()
                         - e->textMargins().left() - e->textMargins().right() - 4;
        if (e->fontMetrics().horizontalAdvance(e->displayText()) > area && e->width() < maximo * 4 / 9)
            f << QStringLiteral("%1 \"%2\": %3").arg(caminho(e), e->displayText()).arg(e->width());
    }
    return f;
}

// The Portuguese texts the catalogue gives another text in `idioma`, less those that are some
// translation as they stand (the same word in both languages elsewhere).
QSet<QString> naoTraduzidos(const QString& idioma)
{
    QFile arquivo(QStringLiteral(NELVI_SOURCE_DIR "translations/nelvi_%1.ts").arg(idioma));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("no catalogue");
    QXmlStreamReader xml(&arquivo);
    QSet<QString> fontes, traducoes;
    QString fonte;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            fonte = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString t = xml.readElementText();
            if (t != fonte && !t.isEmpty())
                fontes << fonte;
            traducoes << t;
        }
    }
    const auto limpo = [](QString t) { return t.remove(QChar(0xAD)).remove(QLatin1Char('&')).trimmed(); };
    QSet<QString> r;
    for (const QString& s : fontes)
        if (!traducoes.contains(s) && limpo(s).size() > 2)
            r << limpo(s);
    for (const QString& t : traducoes)
        r.remove(limpo(t));
    return r;
}

// The service's own words (names, catalogue entries, report parameters) as the simulator sends
// them: the texts its sources hold. They stay as the service wrote them in any language.
QSet<QString> doServico()
{
    QSet<QString> r;
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    const QDir pasta(QStringLiteral(NELVI_SOURCE_DIR "sim"));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto it = literal.globalMatch(texto); it.hasNext();)
            r << it.next().captured(1).trimmed();
    }
    return r;
}

// What a window shows as its own words: titles, labels, buttons, boxes, tabs, headers and the
// entries of lists and combos.
QStringList textosDe(QWidget* janela)
{
    QStringList r{janela->windowTitle()};
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!visivel(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            r << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            r << b->text() << b->toolTip();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            r << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                r << t->tabText(i);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < std::min(c->count(), 50); ++i)
                r << c->itemText(i);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && !qobject_cast<QHeaderView*>(w)) {
            QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                r << m->headerData(c, Qt::Horizontal).toString();
            for (int i = 0; i < std::min(m->rowCount(v->rootIndex()), 50); ++i)
                r << m->index(i, 0, v->rootIndex()).data().toString();
        }
    }
    return r;
}

// Keeps every window that shows. A modal one is checked at once and closed, so a dialog run
// with exec() returns: it may run inside a handler of the connection, so only its own loads are
// waited for. The others are checked afterwards from the test's own flow, where the connection
// reads and their loads can end.
class vigia : public QObject
{
public:
    explicit vigia(std::function<void(QWidget*, bool)> conferir) : conferir(std::move(conferir))
    {
        qApp->installEventFilter(this);
    }
    ~vigia() override { qApp->removeEventFilter(this); }

    QStringList vistas;
    QList<QPointer<QWidget>> abertas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!ehJanela(w) || qobject_cast<frmMain*>(w) || doLogin(w))
            return false;
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        if (vistas.contains(classe) && !w->isModal())
            return false;
        if (!vistas.contains(classe))
            vistas << classe;
        if (!w->isModal()) {
            abertas << w;
            return false;
        }
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            if (!p || !p->isVisible())
                return;
            conferir(p, true);
            if (auto* d = qobject_cast<QDialog*>(p.data()))
                d->reject();
            else if (p)
                p->close();
        });
        return false;
    }

private:
    std::function<void(QWidget*, bool)> conferir;
};

// What a view's destruction shows: when the view's own destructor has run (from then on it is
// only a QWidget, while its children, viewport, headers and model, are still to go) and what
// its model was asked after that.
struct sondaDestruicao {
    bool vistaDestruida = false;
    int pedidosDepois = 0;
};

template <class V>
class vistaQueAvisa : public V
{
public:
    vistaQueAvisa(QWidget* pai, sondaDestruicao* sonda) : V(pai), sonda(sonda) {}
    ~vistaQueAvisa() override { sonda->vistaDestruida = true; }

private:
    sondaDestruicao* sonda;
};

// A model owned by its view that resets as it goes, as the item widgets' own models do.
class modeloQueSeLimpa : public QStandardItemModel
{
public:
    modeloQueSeLimpa(int linhas, int colunas, sondaDestruicao* sonda) : QStandardItemModel(linhas, colunas), sonda(sonda)
    {
        for (int r = 0; r < linhas; ++r)
            for (int c = 0; c < colunas; ++c)
                setItem(r, c, new QStandardItem(QStringLiteral("Transportes Rodrigues %1").arg(r * 10 + c)));
    }
    ~modeloQueSeLimpa() override
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& pai = QModelIndex()) const override
    {
        contar();
        return QStandardItemModel::rowCount(pai);
    }
    QModelIndex index(int linha, int coluna, const QModelIndex& pai = QModelIndex()) const override
    {
        contar();
        return QStandardItemModel::index(linha, coluna, pai);
    }

private:
    void contar() const
    {
        if (sonda->vistaDestruida)
            ++sonda->pedidosDepois;
    }
    sondaDestruicao* sonda;
};

}  // namespace

class TestTextos : public QObject
{
    Q_OBJECT

    // The loads of `janela` over: nothing in flight (unless `local`), no list filling in it, no
    // column measured.
    static bool carregada(janelaSim& j, QWidget* janela, bool local)
    {
        if (local) {
            if (!QTest::qWaitFor([janela] { return !cargaFatiada::emCurso(janela); }, kEspera))
                return false;
        } else if (!esperarOcioso(*j.sim, j.janela.get())) {
            qWarning() << "ocioso" << j.sim->ocioso() << ocioso::clienteParado(j.janela.get()) << cargaFatiada::quantas();
            for (const tcpClient* t : j.janela->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
                qWarning() << t->objectName() << t->getTipo() << t->state() << t->bytesAvailable() << t->bytesToWrite();
            return false;
        }
        const bool ok = QTest::qWaitFor([janela] { return !textosInteiros::ajustandoEm(janela); }, kEspera);
        if (!ok)
            for (QWidget* w : janela->findChildren<QWidget*>())
                if (textosInteiros::ajustando(w))
                    qWarning() << "ajustando" << caminho(w);
        return ok;
    }

    // Opens every window of the menus, the grid's function menu for a vehicle of each kind and
    // the vehicle window; `conferir` sees each one loaded.
    static void percorrer(janelaSim& j, const std::function<void(QWidget*, bool)>& conferir, QStringList* menus)
    {
        vigia v(conferir);
        frmMain* m = j.janela.get();
        for (QAction* a : m->menuBar()->actions()) {
            QList<QAction*> acoes{a};
            while (!acoes.isEmpty()) {
                QAction* b = acoes.takeFirst();
                *menus << b->text();
                if (b->menu())
                    acoes << b->menu()->actions();
            }
        }
        // "Ferramentas", "Cadastro" and "Logs" of the menu bar.
        const QList<QAction*> barra = m->menuBar()->actions();
        QAction* globo = m->findChild<QAction*>(QStringLiteral("actGoogleEarth"));
        for (int i : {2, 3, 5}) {
            QList<QAction*> acoes = barra.at(i)->menu()->actions();
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                if (a->menu()) {
                    acoes << a->menu()->actions();
                    continue;
                }
                if (a->isSeparator() || !a->isEnabled() || a == globo)
                    continue;
                a->trigger();
                QTest::qWait(0);
            }
        }
        // The docked map's registers (the map's own actions; the rest are its tool bar's).
        for (sMapa* mapa : m->findChildren<sMapa*>())
            for (QAction* a : mapa->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
                if (a->isEnabled() && !a->menu()) {
                    a->trigger();
                    QTest::qWait(0);
                }
        auto* grade = m->findChild<tabelaMonitor*>();
        QSet<QPair<int, int>> tipos;
        for (int r = 0; r < grade->model()->rowCount() && tipos.size() < 4; ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            const dadosVeiculo veiculo = j.conf->getVeiculo(grade->getVeioidSelecionado());
            const QPair<int, int> tipo(veiculo.getVeiEquipModelo(), veiculo.getVeiEquipClasse());
            if (veiculo.getVeioid() == 0 || tipos.contains(tipo))
                continue;
            tipos << tipo;
            std::unique_ptr<sMenuDeFuncoes> funcoes(sMenuDeFuncoes::montar(grade, j.conf.get(), veiculo));
            QList<QAction*> acoes = funcoes->actions();
            while (!acoes.isEmpty()) {
                QAction* a = acoes.takeFirst();
                *menus << a->text();
                if (a->menu())
                    acoes << a->menu()->actions();
                else if (!a->isSeparator() && a->isEnabled()) {
                    a->trigger();
                    QTest::qWait(0);
                }
            }
        }
        // The vehicle window of a vehicle with alerts, its tree filled.
        const QList<simOcorrencia>& ocorrencias = j.sim->frota().ocorrencias();
        m->mostrarVeiculo(ocorrencias.isEmpty() ? j.sim->frota().veiculos().first().id : ocorrencias.first().veiculo);
        for (const QPointer<QWidget>& w : qAsConst(v.abertas))
            if (w && w->isVisible())
                conferir(w, false);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != m)
                w->close();
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        areaTela::fixar(kTela);
        paginaGravadora::usar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase()
    {
        paginaGravadora::parar();
        areaTela::fixar(QRect());
    }

    // Lists, a combo, a field and a form of one window, each with texts about as wide as the
    // screen, filled in turn: each widens only by what the window can still give, so the
    // window's least width with its frame stays within the screen, whatever filled first.
    void janelaDentroDaTela_data()
    {
        QTest::addColumn<QList<int>>("ordem");
        QTest::addColumn<bool>("oculta");  // filled before it first shows
        QTest::newRow("listas primeiro") << QList<int>{0, 1, 2, 3, 4} << false;
        QTest::newRow("combo e campo primeiro") << QList<int>{2, 3, 4, 0, 1} << false;
        QTest::newRow("cheia antes de mostrar") << QList<int>{2, 3, 0, 1, 4} << true;
    }
    void janelaDentroDaTela()
    {
        QFETCH(QList<int>, ordem);
        QFETCH(bool, oculta);
        QWidget dono;
        ajustadorJanelas ajuste(&dono);  // as the program has them
        textosInteiros vigia(&dono);
        auto* linha = new QHBoxLayout(&dono);
        auto* a = new QTableWidget(0, 1, &dono);
        auto* b = new QTableWidget(0, 1, &dono);
        auto* combo = new QComboBox(&dono);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        auto* campo = new QLineEdit(&dono);
        auto* area = new QScrollArea(&dono);
        area->setWidgetResizable(true);
        for (QWidget* w : QList<QWidget*>{a, b, combo, campo, area})
            linha->addWidget(w);
        if (!oculta) {
            dono.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
        }
        const QString longo = QStringLiteral("Transportes Rodrigues e Filhos ").repeated(5);
        const QList<std::function<void()>> encher = {
            [&] { a->setRowCount(1), a->setItem(0, 0, new QTableWidgetItem(longo)); },
            [&] { b->setRowCount(1), b->setItem(0, 0, new QTableWidgetItem(longo)); },
            [&] { combo->addItem(longo); },
            [&] { campo->setText(longo); },
            [&] {
                auto* forma = new QLabel(longo);
                area->setWidget(forma);
            },
        };
        for (int i : ordem) {
            encher.at(i)();
            QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        }
        if (oculta) {
            dono.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
            QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        }
        const int moldura = ajustadorJanelas::moldura(&dono).left() + ajustadorJanelas::moldura(&dono).right();
        const int minimo = std::max(dono.minimumSizeHint().width(), dono.minimumWidth());
        QVERIFY2(minimo + moldura <= kTela.width(), qPrintable(QString::number(minimo + moldura)));
        QVERIFY2(dono.width() + moldura <= kTela.width(), qPrintable(QString::number(dono.width() + moldura)));
    }

    // A window keeps the size it opened at: a long name that comes once it is shown (a list
    // filled, a combo's entries, a field the program writes) fits in it, cut, whole in a tool
    // tip, the field showing its start; the same texts there before it opens size it, within
    // the screen. Opened again, it opens at that size.
    void tamanhoDaAbertura_data()
    {
        QTest::addColumn<bool>("antes");  // the texts are in before it first shows
        QTest::newRow("textos depois de aberta") << false;
        QTest::newRow("textos antes de abrir") << true;
    }
    void tamanhoDaAbertura()
    {
        QFETCH(bool, antes);
        QWidget dono;
        ajustadorJanelas ajuste(&dono);
        textosInteiros vigia(&dono);
        auto* linhas = new QVBoxLayout(&dono);
        auto* tabela = new QTableWidget(0, 2, &dono);
        auto* combo = new QComboBox(&dono);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        auto* campo = new QLineEdit(&dono);
        campo->setReadOnly(true);
        for (QWidget* w : QList<QWidget*>{tabela, combo, campo})
            linhas->addWidget(w);
        const QString longo = QStringLiteral("Transportadora Rodoviária de Cargas Pesadas do Sul ").repeated(3).left(150);
        const auto encher = [&] {
            tabela->setRowCount(1);
            tabela->setItem(0, 0, new QTableWidgetItem(longo));
            tabela->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Sim")));
            combo->addItem(longo);
            campo->setText(longo);
        };
        if (antes)
            encher();
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
        QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        const QSize aberta = dono.size();
        if (!antes) {
            encher();
            QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
            QCoreApplication::processEvents();
            QCOMPARE(dono.size(), aberta);
            QCOMPARE(campo->toolTip(), longo);
            QCOMPARE(campo->cursorPosition(), 0);
            QCOMPARE(combo->toolTip(), longo);
            // The table grows only into its room: the long name is cut, the short text whole,
            // and nothing scrolls sideways.
            QTRY_COMPARE(tabela->horizontalScrollBar()->maximum(), 0);
            QVERIFY(tabela->columnWidth(1) >= static_cast<QAbstractItemView*>(tabela)->sizeHintForColumn(1));
            // The cut field that only shows ends in "…".
            const auto* sinal = campo->findChild<QLabel*>(QStringLiteral("reticencias"));
            QVERIFY(sinal && sinal->isVisible());
        } else {
            // Opened wide enough for its column, within its share of the screen.
            QVERIFY2(tabela->columnWidth(0) >= std::min(static_cast<QAbstractItemView*>(tabela)->sizeHintForColumn(0), textosInteiros::larguraMaxima(tabela)),
                     qPrintable(QString::number(tabela->columnWidth(0))));
            QVERIFY(dono.width() + ajustadorJanelas::moldura(&dono).left() + ajustadorJanelas::moldura(&dono).right() <= kTela.width());
        }
        // The operator types in a field: the text is theirs, in the order typed.
        campo->setReadOnly(false);
        campo->clear();
        QTest::keyClicks(campo, QStringLiteral("ABC"));
        QCOMPARE(campo->text(), QStringLiteral("ABC"));
        dono.hide();
        tabela->setRowCount(0);
        combo->clear();
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
        QCOMPARE(dono.size(), aberta);
    }

    // A combo's open list shows its longest entry whole, and is built only as it opens: a
    // window with a chooser in each of hundreds of rows built every popup as it opened.
    void listaDoComboAoAbrir()
    {
        QWidget dono;
        ajustadorJanelas ajuste(&dono);
        textosInteiros vigia(&dono);
        auto* linhas = new QVBoxLayout(&dono);
        const QString longo = QStringLiteral("Regra de jornada noturna com intervalo estendido");
        QList<QComboBox*> escolhas;
        for (int i = 0; i < 20; ++i) {
            escolhas << new QComboBox(&dono);
            escolhas.last()->setMaximumWidth(80);  // the entry cut in the combo itself
            escolhas.last()->addItems({QStringLiteral("Nenhuma"), longo});
            linhas->addWidget(escolhas.last());
        }
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono));
        QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        for (QComboBox* c : escolhas)
            QVERIFY(!c->findChild<QAbstractItemView*>());
        QComboBox* c = escolhas.at(3);
        QTest::mouseClick(c, Qt::LeftButton);
        QAbstractItemView* lista = c->findChild<QAbstractItemView*>();
        QVERIFY(lista);
        QTRY_VERIFY(lista->isVisible());
        const int texto = c->fontMetrics().horizontalAdvance(longo);
        QVERIFY2(lista->minimumWidth() >= texto && lista->width() >= texto,
                 qPrintable(QStringLiteral("%1, %2 < %3").arg(lista->minimumWidth()).arg(lista->width()).arg(texto)));
        c->hidePopup();
    }

    // A form in a scrolling area the window hides (parameters a kind of terminal has not) asks
    // no room as its combos widen: the window keeps the width its shown contents need.
    void areaOcultaNaoAlarga()
    {
        QWidget dono;
        ajustadorJanelas ajuste(&dono);
        textosInteiros vigia(&dono);
        auto* linhas = new QVBoxLayout(&dono);
        auto* curto = new QComboBox(&dono);
        curto->addItem(QStringLiteral("Nenhuma"));
        auto* area = new QScrollArea(&dono);
        area->setWidgetResizable(true);
        auto* forma = new QFrame;
        auto* noForma = new QVBoxLayout(forma);
        QList<QComboBox*> ocultos;
        for (int i = 0; i < 4; ++i) {
            ocultos << new QComboBox(forma);
            noForma->addWidget(ocultos.last());
        }
        area->setWidget(forma);
        linhas->addWidget(curto);
        linhas->addWidget(area);
        area->hide();
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
        QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        const int antes = dono.width();
        for (QComboBox* c : ocultos) {
            c->addItem(QStringLiteral("Tempo máximo de parada com ignição ligada (s)"));
            QTRY_VERIFY(!textosInteiros::ajustandoEm(&dono));
        }
        QCOMPARE(dono.width(), antes);
    }

    // Columns after a fill: the window's width is the least, a longer text widens its column, a
    // stretched last column gives way to a scroll bar, a text longer than the screen is capped
    // and shows whole in a tool tip, and a column the operator sized keeps its width.
    void colunasDaTabela()
    {
        QWidget dono;
        textosInteiros vigia(&dono);
        dono.resize(500, 300);
        auto* t = new QTableWidget(0, 4, &dono);
        t->resize(480, 280);
        t->setColumnWidth(0, 200);
        t->horizontalHeader()->setStretchLastSection(true);
        dono.show();
        const QString longa(3000, QLatin1Char('x'));
        const auto encher = [t](const QStringList& linha) {
            const int r = t->rowCount();
            t->setRowCount(r + 1);
            for (int c = 0; c < linha.size(); ++c)
                t->setItem(r, c, new QTableWidgetItem(linha.at(c)));
        };
        encher({QStringLiteral("curto"), QStringLiteral("Porta do motorista ATIVADO"), longa, QStringLiteral("10 segundos e um pouco mais")});
        QTRY_VERIFY(!textosInteiros::ajustando(t));
        const auto precisa = [t](int c) { return static_cast<QAbstractItemView*>(t)->sizeHintForColumn(c); };
        QCOMPARE(t->columnWidth(0), 200);
        QVERIFY(t->columnWidth(1) >= precisa(1));
        QCOMPARE(t->columnWidth(2), textosInteiros::larguraMaxima(t));
        QVERIFY(t->columnWidth(3) >= precisa(3));
        QVERIFY(!t->horizontalHeader()->stretchLastSection());

        // Tool tips: a cut text shows whole, a whole one has none. A list scrolls to a long item
        // rather than cutting it: the view's edge cuts it, and that counts.
        QListWidget lista;
        lista.resize(150, 100);
        const QString item = QStringLiteral("Porta do motorista ATIVADO e mais um pouco");
        lista.addItems({item, QStringLiteral("A")});
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista, kEspera));
        const struct {
            const char* nome;
            QAbstractItemView* vista;
            QModelIndex indice;
            QString dica;  // empty: none
        } dicas[] = {
            {"coluna cortada", t, t->model()->index(0, 2), longa},
            {"coluna inteira", t, t->model()->index(0, 1), QString()},
            {"item além da borda da lista", &lista, lista.model()->index(0, 0), item},
            {"item curto", &lista, lista.model()->index(1, 0), QString()},
        };
        for (const auto& d : dicas) {
            const QPoint ponto = d.vista->visualRect(d.indice).intersected(d.vista->viewport()->rect()).center();
            QHelpEvent dica(QEvent::ToolTip, ponto, d.vista->viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(d.vista->viewport(), &dica);
            if (d.dica.isEmpty())
                QTRY_VERIFY2(!QToolTip::isVisible(), d.nome);
            else
                QVERIFY2(QToolTip::isVisible() && QToolTip::text() == d.dica, d.nome);
        }

        // The operator narrows column 1 with the mouse: a later, longer row leaves it so.
        const QPoint borda(t->horizontalHeader()->sectionViewportPosition(1) + t->columnWidth(1) - 1, 5);
        QTest::mousePress(t->horizontalHeader()->viewport(), Qt::LeftButton, {}, borda);
        t->setColumnWidth(1, 60);
        QTest::mouseRelease(t->horizontalHeader()->viewport(), Qt::LeftButton, {}, borda - QPoint(40, 0));
        encher({QStringLiteral("um texto bem mais longo que o primeiro, na coluna 0"),
                QStringLiteral("Porta do motorista ATIVADO e mais")});
        QTRY_VERIFY(!textosInteiros::ajustando(t));
        QCOMPARE(t->columnWidth(1), 60);
        QVERIFY(t->columnWidth(0) >= precisa(0));
    }

    // A table or tree destroyed with its columns measured: its model resets on the way out,
    // after the view's own destructor has run, and nothing asks the model for the view's rows.
    void vistaDestruida_data()
    {
        QTest::addColumn<bool>("arvore");
        QTest::newRow("tabela") << false;
        QTest::newRow("arvore") << true;
    }
    void vistaDestruida()
    {
        QFETCH(bool, arvore);
        QWidget dono;
        textosInteiros vigia(&dono);
        dono.resize(500, 300);
        sondaDestruicao sonda;
        QAbstractItemView* vista = arvore ? static_cast<QAbstractItemView*>(new vistaQueAvisa<QTreeView>(&dono, &sonda))
                                          : new vistaQueAvisa<QTableView>(&dono, &sonda);
        auto* modelo = new modeloQueSeLimpa(30, 3, &sonda);
        modelo->setParent(vista);
        vista->setModel(modelo);
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono, kEspera));
        QTRY_VERIFY(!textosInteiros::ajustando(vista));
        delete vista;
        QVERIFY(sonda.vistaDestruida);
        QCOMPARE(sonda.pedidosDepois, 0);
    }

    // Every window the walk opens has a title that names it, and no title or menu entry carries a
    // soft hyphen (a stray mark in a title bar or menu). Every question the program asks
    // (the walk's, and the one a login asks when the user's language or zone differs) answers
    // "&Não" to Escape and to the title bar's close: each recorded question is asked again of
    // the program's own presenter in a real box. No box is raised past the presenter.
    void titulosEPerguntas()
    {
        simConfig cfg;
        cfg.veiculos = 30;
        janelaSim j(cfg);
        j.conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
        QVERIFY(j.entrar());
        const QStringList semNome{QString(), QStringLiteral("Dialog"), QStringLiteral("Diálogo"),
                                  QStringLiteral("Form"), QStringLiteral("MainWindow")};
        QStringList achados, menus;
        int janelas = 0;
        percorrer(j, [&](QWidget* janela, bool) {
            ++janelas;
            if (auto* caixa = qobject_cast<QMessageBox*>(janela))
                achados << QStringLiteral("box past the presenter: ") + caixa->text();
            else if (semNome.contains(janela->windowTitle().trimmed()))
                achados << nome(janela) + QStringLiteral(" titled \"") + janela->windowTitle() + '"';
            // A soft hyphen shows as a stray mark in a title bar.
            if (janela->windowTitle().contains(QChar(0x00AD)))
                achados << nome(janela) + QStringLiteral(" titled with a soft hyphen: \"") + janela->windowTitle() + '"';
        }, &menus);
        QVERIFY2(menus.size() > 30, qPrintable(QString::number(menus.size())));
        for (const QString& m : qAsConst(menus))
            if (m.contains(QChar(0x00AD)))
                achados << QStringLiteral("menu entry with a soft hyphen: \"") + m + '"';
        QVERIFY2(janelas >= 50, qPrintable(QString::number(janelas)));
        j.caixas->respostas << QMessageBox::No;  // no restart
        j.janela->tratarConfiguracoesLogin(1, QStringLiteral("Europe/London"));
        QTRY_VERIFY(!j.caixas->caixas.isEmpty()
                    && j.caixas->caixas.last().texto.startsWith(QStringLiteral("Identificamos")));

        int perguntas = 0;
        for (const caixaGravada& c : qAsConst(j.caixas->caixas)) {
            if (!ehPergunta(c))
                continue;
            ++perguntas;
            for (const bool fechar : {false, true})
                if (!escapeRespondeNao(c, fechar))
                    achados << QStringLiteral("\"%1\" does not answer no to %2").arg(c.texto, fechar ? QStringLiteral("close") : QStringLiteral("Escape"));
        }
        QVERIFY2(perguntas >= 2, qPrintable(QString::number(perguntas)));
        achados.removeDuplicates();
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join('\n')));
    }

    void janelasNosIdiomas_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"pt_BR", "en_GB", "es_AR"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }

    void janelasNosIdiomas()
    {
        QFETCH(QString, idioma);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const QSet<QString> portugues =
            idioma == QLatin1String("pt_BR") ? QSet<QString>() : naoTraduzidos(idioma).subtract(doServico());
        simConfig cfg;
        cfg.veiculos = 30;
        janelaSim j(cfg);
        j.conf->setAreaTrabalho(std::make_unique<areaTrabalhoGravador>());
        const bool logado = j.entrar();
        QStringList cortados, emPortugues, menus, repetidas;
        int janelas = 0;
        if (logado) {
            j.caixas->respostas.clear();
            // The main window's docks, each shown.
            for (QDockWidget* d : j.janela->findChildren<QDockWidget*>())
                d->show();
            if (carregada(j, j.janela.get(), false))
                cortados << cortes(j.janela.get());
            percorrer(j, [&](QWidget* janela, bool modal) {
                ++janelas;
                if (!carregada(j, janela, modal)) {
                    cortados << nome(janela) + QStringLiteral(": never done loading");
                    return;
                }
                cortados << cortes(janela);
                repetidas << teclasRepetidas(janela);
                // Each page of its tabs in turn.
                for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
                    if (!visivel(abas))
                        continue;
                    for (int i = 0; i < abas->count(); ++i) {
                        if (!abas->isTabEnabled(i))
                            continue;
                        abas->setCurrentIndex(i);
                        if (carregada(j, janela, true))
                            cortados << cortes(janela);
                        repetidas << teclasRepetidas(janela);
                    }
                }
                for (QString t : textosDe(janela)) {
                    t = t.remove(QChar(0xAD)).remove(QLatin1Char('&')).trimmed();
                    if (portugues.contains(t))
                        emPortugues << nome(janela) + QStringLiteral(": ") + t;
                }
            }, &menus);
        }
        for (QString t : qAsConst(menus)) {
            t = t.remove(QChar(0xAD)).remove(QLatin1Char('&')).trimmed();
            if (portugues.contains(t))
                emPortugues << QStringLiteral("menu: ") + t;
        }
        QCoreApplication::removeTranslator(&traducao);
        QVERIFY(logado);
        // Every box the walk raised says what it is about: none is titled only with the
        // program's name, as a box without a title is.
        QStringList semTitulo;
        for (const caixaGravada& c : qAsConst(j.caixas->caixas))
            if (c.titulo.trimmed().isEmpty())
                semTitulo << c.texto;
        QVERIFY2(semTitulo.isEmpty(), qPrintable(semTitulo.join('\n')));
        QVERIFY2(janelas >= 50, qPrintable(QString::number(janelas)));
        cortados.removeDuplicates();
        emPortugues.removeDuplicates();
        repetidas.removeDuplicates();
        QVERIFY2(repetidas.isEmpty(), qPrintable(repetidas.join('\n')));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join('\n')));
        QVERIFY2(emPortugues.isEmpty(), qPrintable(emPortugues.join('\n')));
    }
};

QTEST_MAIN(TestTextos)
#include "test_textos.moc"
