/*
 * Notes each widget's state in a dynamic property and writes it back later. guardar walks every
 * part and its descendants and stores what comoFeito reads; esvaziar walks them again and devolver
 * decodes the stored value by widget type. The two chains of casts must agree on the shape of each
 * value, so a type added to one needs its twin in the other. A widget with no note is left alone,
 * so guardar has to come first.
 */
#include "ui/common/registrovazio.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVariant>

namespace registroVazio {

namespace {

// The picture has a property of its own because a label's main note is its text.
const char kComoFeito[] = "registroVazio";
const char kFiguraFeita[] = "registroVazioFigura";

// A field a spin box or a combo holds is theirs.
bool deOutro(const QWidget* w)
{
    // Only the direct parent is asked, which is where an editable combo or a spin box keeps its
    // field.
    const QWidget* pai = w->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(pai) || qobject_cast<const QComboBox*>(pai);
}

QVariant comoFeito(QWidget* w)
{
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->count();
    if (auto* t = qobject_cast<QTableWidget*>(w))
        return t->rowCount();
    if (auto* a = qobject_cast<QTreeWidget*>(w))
        return a->topLevelItemCount();
    // The count tells devolver whether the entries came with the window, the index which one to
    // choose again: three entries with the first chosen give {3, 0}.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QVariantList{c->count(), c->currentIndex()};
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return deOutro(e) ? QVariant() : QVariant(e->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* x = qobject_cast<QTextEdit*>(w))
        return x->toHtml();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap figura = l->pixmap(Qt::ReturnByValue);
        // Noted as a side effect, and only when there is a picture: devolver takes the property's
        // presence to mean that the picture, not the text, goes back.
        if (!figura.isNull())
            l->setProperty(kFiguraFeita, figura);
        return l->text();
    }
    // A button that cannot be checked holds an invalid value in first place, so the text is at
    // index 1 either way.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QVariantList{b->isCheckable() ? QVariant(b->isChecked()) : QVariant(), b->text()};
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        return d->value();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return QVariantList{g->title(), g->isChecked()};
    return QVariant();
}

void devolver(QWidget* w, bool parte, bool inteiro)
{
    const QVariant feito = w->property(kComoFeito);
    if (!feito.isValid())
        return;  // made after its part was noted: the window's own
    const QSignalBlocker calado(w);
    // A list built with rows offers them: it is not what a load brings.
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (feito.toInt() == 0)
            l->clear();
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        // Dropping the rows this way keeps the columns and their headers.
        if (feito.toInt() == 0)
            t->setRowCount(0);
    } else if (auto* a = qobject_cast<QTreeWidget*>(w)) {
        if (feito.toInt() == 0)
            a->clear();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QVariantList v = feito.toList();
        // A combo noted as {3, 1} that now has five entries goes back to index 1; with only two
        // left it is not touched. One built empty is cleared only when it is itself a part: deeper
        // inside a part it keeps its entries and its choice, even with `inteiro`.
        if (parte && v.value(0).toInt() == 0)
            c->clear();
        else if (inteiro && v.value(0).toInt() > 0 && c->count() >= v.value(0).toInt())
            c->setCurrentIndex(v.value(1).toInt());
    } else if (!inteiro) {
        // The branches below run only for a full return; a partial one ends with the lists and
        // combos.
        return;
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!deOutro(e))
            e->setText(feito.toString());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(feito.toString());
    } else if (auto* x = qobject_cast<QTextEdit*>(w)) {
        x->setHtml(feito.toString());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        const QVariant figura = l->property(kFiguraFeita);
        l->clear();  // a picture shown goes with it
        // A label shows a picture or a text, and setting one drops the other, so just one is put
        // back.
        if (figura.isValid())
            l->setPixmap(figura.value<QPixmap>());
        else
            l->setText(feito.toString());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A key's label, a lock's "Desbloquear": what the record wrote on it goes too.
        const QVariantList v = feito.toList();
        b->setText(v.value(1).toString());
        if (b->isCheckable() && b->isChecked() != v.value(0).toBool()) {
            // One of an exclusive group is unchecked only with the group's rule off.
            const bool exclusivo = b->autoExclusive();
            b->setAutoExclusive(false);
            b->setChecked(v.value(0).toBool());
            b->setAutoExclusive(exclusivo);
        }
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(feito.toInt());
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        d->setValue(feito.toDouble());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QVariantList v = feito.toList();
        g->setTitle(v.value(0).toString());
        if (g->isCheckable())
            g->setChecked(v.value(1).toBool());
    }
}

}  // namespace

void guardar(const QList<QWidget*>& partes)
{
    for (QWidget* parte : partes) {
        if (!parte)
            continue;
        QList<QWidget*> todos{parte};
        todos += parte->findChildren<QWidget*>();
        for (QWidget* w : qAsConst(todos))
            if (!w->property(kComoFeito).isValid()) {
                const QVariant v = comoFeito(w);
                // Setting an invalid value would remove the property, and a later guardar would
                // read the widget again; false marks it as seen, and devolver has nothing to write
                // for it.
                w->setProperty(kComoFeito, v.isValid() ? v : QVariant(false));
            }
    }
}

void esvaziar(const QList<QWidget*>& partes, bool inteiro)
{
    for (QWidget* parte : partes) {
        if (!parte)
            continue;
        // Only the part itself passes `parte` as true. A combo listed as a part and also lying
        // inside another is visited both ways, and the visit as a part is the one that can clear
        // it.
        devolver(parte, true, inteiro);
        for (QWidget* w : parte->findChildren<QWidget*>())
            devolver(w, false, inteiro);
    }
}

}  // namespace registroVazio
