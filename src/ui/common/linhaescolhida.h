#pragma once
// The record a list keeps chosen across a reload of its own (after a save, a delete refused or
// a late confirmation): the one the operator worked on, not the list's first row. Records are
// known by their id in Qt::UserRole; a record a change adds, whose id the list does not know
// yet, by its text.
#include <QString>
#include <QVariant>

class QListWidget;

namespace linhaEscolhida {

// Notes what to choose after the next reload of `lista`: the record `id`, or, without one, the
// record chosen now; `texto` names a record being added.
void guardar(QListWidget* lista, const QVariant& id = QVariant(), const QString& texto = QString());
// Once the list is filled again: the noted record chosen when the list has it, otherwise the
// first row; the note is spent.
void escolher(QListWidget* lista);

}  // namespace linhaEscolhida
