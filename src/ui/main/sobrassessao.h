#pragma once
// What a window shows of a session that ended goes with it: its lists, tables, trees and
// the fields it filled from the session are emptied, each with its own signals held, so no
// window acts on a selection that went with them (its slots would ask the service, or read
// the store, about the old session). Each window names what it filled; the rest stays as built.
#include <initializer_list>

class QWidget;

namespace sobrasSessao {

// A combo and a list, table or tree widget lose their entries (a table its rows, its columns
// and headers stay), a line or text field its text.
void esvaziar(std::initializer_list<QWidget*> widgets);

}  // namespace sobrasSessao
