#pragma once
// A window's exits: the buttons whose click closes, accepts or rejects it, read from what the
// window wired their click to (its close(), hide(), accept() or reject(), straight, through a
// button box or through a tool button's action), whatever their names or labels say. A button
// that does something of its own first (saves, opens another window) is not one.
#include <QList>

class QAbstractButton;
class QWidget;

namespace saidasJanela {
QList<QAbstractButton*> de(QWidget* janela);
}  // namespace saidasJanela
