/*
 * Tells each widget's kind by trial casts and empties it with that kind's own call; a widget of
 * another kind is left as it is.
 */
#include "ui/main/sobrassessao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "ui/drivers/comboveiculos.h"

namespace sobrasSessao {

void esvaziar(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        // A null entry is skipped, so a caller may name a widget it hasn't built.
        if (!w)
            continue;
        // Lives for one pass of the loop, so the widget's earlier blocking state is back before
        // the next one.
        const QSignalBlocker calado(w);
        if (auto* c = qobject_cast<QComboBox*>(w))
            comboVeiculos::esvaziar(c);  // a fleet's entries are freed off the event loop
        else if (auto* t = qobject_cast<QTableWidget*>(w))
            t->setRowCount(0);
        else if (auto* l = qobject_cast<QListWidget*>(w))
            l->clear();
        else if (auto* a = qobject_cast<QTreeWidget*>(w))
            a->clear();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
        else if (auto* x = qobject_cast<QTextEdit*>(w))
            x->clear();
    }
}

}  // namespace sobrasSessao
