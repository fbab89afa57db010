#pragma once
// The record a list keeps chosen across a reload of its own (after a save, a delete refused or
// a late confirmation): the one the operator worked on, not the list's first row. Records are
// known by their id in Qt::UserRole; a record a change adds, whose id the list does not know
// yet, by its text.
//
// The operator's own choice wins: while a note waits for its reload, a record the operator
// chooses in the list (a click, a key) becomes the note, so a save's answer that comes after
// the operator moved on (a late confirmation) leaves the operator's record chosen.
#include <QString>
#include <QVariant>

class QListWidget;

namespace linhaEscolhida {

// Notes what to choose after the next reload of `lista`: the record `id`, or, without one, the
// record chosen now; `texto` names a record being added, and the record chosen now is kept for
// when the reload does not hold it (the add refused). Taken at the operator's word (a save
// clicked), it is the save's; taken later by an answer (the saved record's id learnt), it gives
// way to a record the operator chose since the first.
void guardar(QListWidget* lista, const QVariant& id = QVariant(), const QString& texto = QString());
// Notes nothing: the next reload chooses as an opening does (see escolher's `primeira`).
void esquecer(QListWidget* lista);
// Once the list is filled again: the noted record chosen when the list has it, otherwise the
// record chosen when the note was taken, otherwise the first row (none when `primeira` is
// false); the note is spent.
void escolher(QListWidget* lista, bool primeira = true);

}  // namespace linhaEscolhida
