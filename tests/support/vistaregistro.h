#pragma once
// What the parts of a window show, widget by widget, keyed by the widget's place (its and its
// parents' names): fields', labels' and buttons' texts, whether a label shows a picture, check states,
// combos' entries, every cell of lists, tables and trees, group titles and tab titles. Two of
// them compared tell what a window still shows of a record it showed before.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

#include "ui/common/veucarregamento.h"

namespace vistaRegistro {

inline QString lugar(const QWidget* w, const QWidget* janela)
{
    QStringList r;
    for (const QWidget* p = w; p && p != janela; p = p->parentWidget())
        r.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return r.join(QLatin1Char('/'));
}

inline QString celulas(const QAbstractItemModel* m)
{
    QStringList r;
    std::function<void(const QModelIndex&)> ler = [&](const QModelIndex& pai) {
        for (int i = 0; i < m->rowCount(pai); ++i)
            for (int c = 0; c < m->columnCount(pai); ++c) {
                const QModelIndex x = m->index(i, c, pai);
                r << x.data().toString();
                if (!x.data(Qt::DecorationRole).isNull())
                    r << QStringLiteral("[icon]");
                if (x.data(Qt::CheckStateRole).isValid())
                    r << QStringLiteral("[check %1]").arg(x.data(Qt::CheckStateRole).toInt());
                if (c == 0)
                    ler(x);
            }
    };
    ler(QModelIndex());
    return QStringLiteral("%1 rows: ").arg(m->rowCount()) + r.join(QLatin1Char('|'));
}

// A value shown, never null (null tells a widget that shows nothing of its own).
inline QString mostra(const QString& v)
{
    return v.isNull() ? QStringLiteral("") : v;
}

// The value one widget shows; null for a widget that shows nothing of its own.
inline QString valor(const QWidget* w)
{
    const QWidget* pai = w->parentWidget();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return qobject_cast<const QAbstractSpinBox*>(pai) || qobject_cast<const QComboBox*>(pai) ? QString() : mostra(e->text());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return mostra(l->text() + (!l->pixmap(Qt::ReturnByValue).isNull() ? QStringLiteral("[picture]") : QString()));
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList itens;
        for (int i = 0; i < c->count(); ++i)
            itens << c->itemText(i);
        return QStringLiteral("%1 of [%2]").arg(c->currentText(), itens.join(QLatin1Char('|')));
    }
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return mostra(s->text());
    if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        if (qobject_cast<const QHeaderView*>(v))
            return QString();  // its view's
        for (const QObject* o = pai; o; o = o->parent())
            if (qobject_cast<const QComboBox*>(o))
                return QString();  // the combo's
        return v->model() ? celulas(v->model()) : QString();
    }
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return mostra(t->toPlainText());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return mostra(p->toPlainText());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable() ? QString::number(b->isChecked()) + QLatin1Char(' ') + b->text() : mostra(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return mostra(g->title() + (g->isCheckable() ? QString::number(g->isChecked()) : QString()));
    if (auto* a = qobject_cast<const QTabWidget*>(w)) {
        QStringList t;
        for (int i = 0; i < a->count(); ++i)
            t << a->tabText(i);
        return mostra(t.join(QLatin1Char('|')));
    }
    return QString();
}

// Every value the parts show (the loading sign's own texts aside), by place in `janela`.
inline QMap<QString, QString> ler(const QWidget* janela, const QList<QWidget*>& partes)
{
    QMap<QString, QString> r;
    for (const QWidget* parte : partes) {
        QList<QWidget*> todos{const_cast<QWidget*>(parte)};
        todos += parte->findChildren<QWidget*>();
        for (const QWidget* w : qAsConst(todos)) {
            bool doVeu = false;
            for (const QWidget* p = w; p && !doVeu; p = p->parentWidget())
                doVeu = qobject_cast<const veuCarregamento*>(p) != nullptr;
            const QString v = valor(w);
            if (doVeu || v.isNull())
                continue;
            QString k = lugar(w, janela);
            for (int n = 2; r.contains(k); ++n)
                k = lugar(w, janela) + QLatin1Char('#') + QString::number(n);
            r.insert(k, v);
        }
    }
    return r;
}

// What `agora` still shows of `registro`: each place where `registro` showed something (not
// an empty text) other than `vazio` (the parts with no record) and `agora` shows that same thing.
inline QStringList restos(const QMap<QString, QString>& registro, const QMap<QString, QString>& vazio,
                          const QMap<QString, QString>& agora)
{
    QStringList r;
    for (auto it = registro.cbegin(); it != registro.cend(); ++it)
        if (vazio.contains(it.key()) && !it.value().isEmpty() && it.value() != vazio.value(it.key())
            && agora.value(it.key()) == it.value())
            r << it.key() + QStringLiteral(" = ") + it.value().left(120);
    return r;
}

// The places where `a` and `b` differ.
inline QStringList diferencas(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    QStringList r;
    QStringList chaves = a.keys() + b.keys();
    chaves.removeDuplicates();
    for (const QString& k : qAsConst(chaves))
        if (a.value(k, QStringLiteral("(none)")) != b.value(k, QStringLiteral("(none)")))
            r << QStringLiteral("%1: %2 / %3").arg(k, a.value(k, QStringLiteral("(none)")).left(80),
                                                 b.value(k, QStringLiteral("(none)")).left(80));
    return r;
}

}  // namespace vistaRegistro
