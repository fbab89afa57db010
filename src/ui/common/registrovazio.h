#pragma once
// What a window shows of one record, or of the lists one load brings, goes before the window
// loads another and when that load fails: under the loading sign and after it nothing of the
// last one stays. Empty is the part as it was built: noted once (guardar), before anything is
// shown in it, and given back (esvaziar). Each widget is given back with its signals held, so no
// slot of the window acts on a row or value that went.
#include <QList>

class QWidget;

namespace registroVazio {

// Notes, once per widget, how each of `partes` and what they hold were built.
void guardar(const QList<QWidget*>& partes);

// The lists, tables and trees of `partes` built without rows lose theirs, and a combo that is
// one of `partes` its entries. `inteiro`: everything the parts hold goes back as built, too:
// fields, texts and pictures, buttons' texts and checks, combos' choices, numbers and group titles.
void esvaziar(const QList<QWidget*>& partes, bool inteiro);

}  // namespace registroVazio
