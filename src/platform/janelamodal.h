#pragma once
// A modal window answers by its own buttons whatever becomes of the window it belongs to. A
// parent disabled under it (the map at logoff, a window held while it waits) disables it too,
// and a modal window that takes no input holds the whole program: only the window manager's
// close button would get rid of it. So does another window of the program made active while
// it is up (a click on the window it covers, a tool that reads the windows, a wait box handing
// its window's activation on): the keys go to a window the modal one blocks, where they are
// lost, and that window may be raised over it.
class QWidget;

namespace janelaModal {
// Enabled now, and again whenever a parent's state would disable it, while it lives; while it
// is the modal window on top, the active one: another window of the program made active under
// it gives the activation back to it, raised, so its keys and buttons always reach it.
void manterUsavel(QWidget* janela);
// The modal windows shown under `pai` (itself excluded) made usable again: for a widget whose
// own state just went to disabled.
void liberarModais(QWidget* pai);
}  // namespace janelaModal
