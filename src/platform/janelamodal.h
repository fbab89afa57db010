#pragma once
// A modal window answers by its own buttons whatever becomes of the window it belongs to. A
// parent disabled under it (the map at logoff, a window held while it waits) disables it too,
// and a modal window that takes no input holds the whole program: only the window manager's
// close button would get rid of it.
class QWidget;

namespace janelaModal {
// Enabled now, and again whenever a parent's state would disable it, while it lives.
void manterUsavel(QWidget* janela);
// The modal windows shown under `pai` (itself excluded) made usable again: for a widget whose
// own state just went to disabled.
void liberarModais(QWidget* pai);
}  // namespace janelaModal
