#pragma once
// The order of the sorted menus: entries compare by their shown text folded to ASCII (accents,
// soft hyphens and other non-ASCII characters dropped after compatibility decomposition) and
// lower case, code unit by code unit, without a locale; an entry's mnemonic "&" counts as its
// first character wherever it stands.
#include <QString>

class QAction;
class QMenu;

QString textoOrdenacao(const QString& texto);
// True when `a` sorts before `b`; a null action sorts first.
bool compararAcoesMenu(const QAction* a, const QAction* b);
// Sorts the menu and, first, every submenu in it; hidden entries leave the menu.
void ordenarMenu(QMenu* menu);
