#pragma once
// What a window opening would paint twice, painted once. On a real display each opening
// paints the new window as the window system shows it, and in the same turn of the event loop:
// - the whole window again for its parts shown with it or just after (each asks a repaint of
//   its own, which came once the window was on the screen): those asks are taken as the window
//   system shows the window, so its first paint holds them;
// - every list, table and tree of the window that becomes active, and of the one that stops
//   being active (the main window's grid, a fleet's worth of rows on screen), for the colours
//   of an active and an inactive window and for the focus frame of the list that loses the
//   keyboard with its window. Where the palette draws an active and an inactive window alike
//   (the program's styles do), only the focus frame changes: only its row is painted.
// Installed once by the main window.
#include <QObject>

class repinturaPoupada : public QObject
{
    Q_OBJECT
public:
    // Watches every widget while `pai` lives.
    explicit repinturaPoupada(QObject* pai);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
