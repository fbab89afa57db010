#include "acoesjanela.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

#include "ui/common/saidasjanela.h"

namespace acoesJanela {
namespace {

// The buttons that belong to a compound widget (a tab bar's arrows, a field's clear button, a
// calendar's arrows) are that widget's, not the window's actions.
bool deComposto(const QObject* o, const QWidget* janela)
{
    // The walk starts at the parent, so a list is not ruled out for being a view itself, but a
    // table's header is: QHeaderView is an item view too, with the table above it.
    for (const QObject* p = o->parent(); p && p != janela; p = p->parent())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p)
            || qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QScrollBar*>(p))
            return true;
    return false;
}

QString nomeDe(const QObject* o)
{
    QString n = o->objectName();
    if (n.isEmpty()) {
        if (auto* b = qobject_cast<const QAbstractButton*>(o))
            n = b->text();
        else if (auto* a = qobject_cast<const QAction*>(o))
            n = a->text();
        // Done for texts, not object names: "&Abrir" and "Abrir" on a plain QPushButton both give
        // "QPushButton:Abrir".
        n.remove(QLatin1Char('&'));
    }
    return QLatin1String(o->metaObject()->className()) + QLatin1Char(':') + n;
}

// Every button and entry of the window's own, shown, on or off.
QList<QObject*> todos(QWidget* janela)
{
    const QList<QAbstractButton*> saidas = saidasJanela::de(janela);
    QList<QObject*> r;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->window() == janela && b->isVisibleTo(janela) && !saidas.contains(b) && !deComposto(b, janela))
            r << b;
    for (QAction* a : janela->findChildren<QAction*>()) {
        if (a->isSeparator() || a->text().isEmpty() || !a->isVisible() || deComposto(a, janela) || a->menu())
            continue;
        // A QMenu is a window of its own, so an entry in a closed menu counts as shown, while one
        // on a widget inside the window, such as a tool bar, needs that widget visible.
        bool mostrada = false;
        for (QWidget* w : a->associatedWidgets())
            mostrada = mostrada || (w->window() == janela ? w->isVisibleTo(janela) : true);
        // An entry shown nowhere yet is a context menu's, shown on demand.
        if (mostrada || a->associatedWidgets().isEmpty())
            r << a;
    }
    return r;
}

bool ligado(const QObject* o)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->isEnabled();
    return static_cast<const QAction*>(o)->isEnabled();
}

QString chaveLista(QAbstractItemView* v, int i)
{
    // Without an object name the key rests on the place in `listas`, as in "QTableView#1", so it
    // matches between snapshots while the same lists are shown in the same order.
    return v->objectName().isEmpty() ? QStringLiteral("%1#%2").arg(QLatin1String(v->metaObject()->className())).arg(i)
                                     : v->objectName();
}

QString linha(const QAbstractItemModel* m, int r, const QModelIndex& pai)
{
    QStringList c;
    for (int k = 0; k < m->columnCount(pai); ++k)
        c << m->index(r, k, pai).data().toString();
    return c.join(QLatin1Char('|'));
}

QList<QAbstractItemView*> listas(QWidget* janela)
{
    QList<QAbstractItemView*> r;
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>())
        if (v->window() == janela && v->isVisibleTo(janela) && v->model() && !deComposto(v, janela))
            r << v;
    return r;
}

}  // namespace

QList<controle> de(QWidget* janela)
{
    QList<controle> r;
    QMap<QString, int> vistos;
    for (QObject* o : todos(janela)) {
        const QString k = nomeDe(o);
        // Controls that are off are counted too, so switching one off does not renumber its
        // namesakes: of three alike with the second off, the result holds indices 0 and 2.
        const int i = vistos[k]++;
        if (ligado(o))
            r << controle{k, i};
    }
    return r;
}

QObject* achar(QWidget* janela, const controle& c)
{
    // Counts namesakes, not all controls: i++ is reached when the name matches. Whether the
    // control is on is tested after the count, to agree with `de`.
    int i = 0;
    for (QObject* o : todos(janela))
        if (nomeDe(o) == c.chave && i++ == c.indice)
            return ligado(o) ? o : nullptr;
    return nullptr;
}

void acionar(QObject* c, bool comoOperador)
{
    // The mouse needs a button really on screen, hence isVisible and not isVisibleTo; otherwise
    // click() does the work. A null `c`, as `achar` may return, matches no branch and nothing
    // happens.
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && comoOperador && b->isVisible())
        QTest::mouseClick(b, Qt::LeftButton);
    else if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->click();
    else if (auto* a = qobject_cast<QAction*>(c))
        a->trigger();
}

int preencher(QWidget* janela, const QString& texto, bool soContar)
{
    int n = 0;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (e->isVisibleTo(janela) && e->isEnabled() && !e->isReadOnly() && e->text().isEmpty()
            && !qobject_cast<QAbstractSpinBox*>(e->parent()) && !qobject_cast<QComboBox*>(e->parent())) {
            if (soContar) {
                ++n;
                continue;
            }
            e->setText(texto.left(e->maxLength()));
            // setText sends textChanged but not textEdited, which Qt keeps for typing, so the
            // signal is sent by hand, with the text the field really took.
            emit e->textEdited(e->text());
            ++n;
        }
    for (QPlainTextEdit* e : janela->findChildren<QPlainTextEdit*>())
        if (e->isVisibleTo(janela) && e->isEnabled() && !e->isReadOnly() && e->toPlainText().isEmpty()) {
            if (!soContar)
                e->setPlainText(texto);
            ++n;
        }
    for (QTextEdit* e : janela->findChildren<QTextEdit*>())
        if (e->isVisibleTo(janela) && e->isEnabled() && !e->isReadOnly() && e->toPlainText().isEmpty()) {
            if (!soContar)
                e->setPlainText(texto);
            ++n;
        }
    return n;
}

estado ler(QWidget* janela)
{
    estado r;
    const QList<QAbstractItemView*> vs = listas(janela);
    for (int i = 0; i < vs.size(); ++i) {
        QAbstractItemView* v = vs.at(i);
        const QAbstractItemModel* m = v->model();
        QStringList linhas;
        for (int l = 0; l < m->rowCount(v->rootIndex()); ++l)
            linhas << linha(m, l, v->rootIndex());
        const QString k = chaveLista(v, i);
        r.listas.insert(k, linhas);
        const QModelIndex atual = v->currentIndex();
        // A view can have a current row that is not selected, so being current alone is not taken
        // as a choice.
        if (atual.isValid() && v->selectionModel() && v->selectionModel()->isSelected(atual))
            r.escolhas.insert(k, linha(m, atual.row(), atual.parent()));
    }
    QMap<QString, int> vistos;
    for (QObject* o : todos(janela)) {
        // Adds one apostrophe per earlier namesake, so the third "QPushButton:Abrir" becomes
        // "QPushButton:Abrir''"; without it the sets would merge them.
        const QString k = nomeDe(o) + QString(vistos[nomeDe(o)]++, QLatin1Char('\''));
        if (ligado(o))
            r.ligados.insert(k);
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (b && b->isCheckable() && b->isChecked())
            r.marcados.insert(k);
    }
    return r;
}

void escolher(QWidget* janela, const estado& antes)
{
    const QList<QAbstractItemView*> vs = listas(janela);
    for (int i = 0; i < vs.size(); ++i) {
        QAbstractItemView* v = vs.at(i);
        const QString k = chaveLista(v, i);
        if (!antes.escolhas.contains(k))
            continue;
        const QAbstractItemModel* m = v->model();
        // Rows are matched by their text, not their number, since they may have moved; of equal
        // rows the first is taken.
        for (int l = 0; l < m->rowCount(v->rootIndex()); ++l)
            if (linha(m, l, v->rootIndex()) == antes.escolhas.value(k)) {
                if (v->currentIndex().row() != l)
                    v->setCurrentIndex(m->index(l, 0, v->rootIndex()));
                break;
            }
    }
}

bool escolherPrimeira(QWidget* janela)
{
    // A call that returns true has dealt with one list; once its row is selected, the next call
    // passes it over and goes on to another.
    for (QAbstractItemView* v : listas(janela)) {
        const QAbstractItemModel* m = v->model();
        if (!v->isEnabled() || m->rowCount(v->rootIndex()) == 0)
            continue;
        if (v->currentIndex().isValid() && v->selectionModel() && v->selectionModel()->hasSelection())
            continue;
        v->setCurrentIndex(m->index(0, 0, v->rootIndex()));
        return true;
    }
    return false;
}

// A row the window made and the service has not got yet ("*novo"): no list of the service's
// holds it.
bool rascunho(const QString& linha)
{
    return linha.startsWith(QLatin1Char('*'));
}

QStringList diferencas(const estado& a, const estado& b)
{
    QStringList r;
    // Keys come from both sides, so a list held by one side alone is compared with an empty one;
    // the set gives the messages no fixed order.
    QSet<QString> chaves;
    for (const QString& k : a.listas.keys())
        chaves.insert(k);
    for (const QString& k : b.listas.keys())
        chaves.insert(k);
    for (const QString& k : chaves) {
        QStringList la = a.listas.value(k), lb = b.listas.value(k);
        la.erase(std::remove_if(la.begin(), la.end(), rascunho), la.end());
        lb.erase(std::remove_if(lb.begin(), lb.end(), rascunho), lb.end());
        // Order counts: rows A, B against B, A are reported as 2 rows vs 2, with both "only in"
        // parts empty.
        if (la == lb)
            continue;
        QStringList soA, soB;
        for (const QString& s : la)
            if (!lb.contains(s))
                soA << s;
        for (const QString& s : lb)
            if (!la.contains(s))
                soB << s;
        // Quotes up to three rows a side. Both samples go in through one arg call, so a "%5"
        // inside a row's text is not taken for a place to fill.
        r << QStringLiteral("%1 (%2 rows vs %3; only in the first: [%4]; only in the second: [%5])")
                 .arg(k)
                 .arg(la.size())
                 .arg(lb.size())
                 .arg(soA.mid(0, 3).join(QStringLiteral(", ")), soB.mid(0, 3).join(QStringLiteral(", ")));
    }
    return r;
}

}  // namespace acoesJanela
