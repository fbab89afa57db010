#pragma once
// The frame a window manager draws around a window (title bar and borders), as the window
// manager tells it. On X11 that is the window's _NET_FRAME_EXTENTS, read from the X server:
// Qt keeps the frame it saw when it first asked, often before the window was mapped and so
// none. Elsewhere it is what Qt knows. Null while the window has no frame, or none yet.
#include <QMargins>

class QWindow;

class molduraTela
{
public:
    static QMargins de(const QWindow* janela);
};
