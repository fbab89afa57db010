#pragma once
// The part of the screen a window may take: the available geometry of the screen it is on, or
// the one a test fixes (the offscreen platform has a single 800x600 screen).
#include <QRect>

class QWidget;

class areaTela
{
public:
    // The available geometry of `w`'s screen (the primary screen when null or not placed yet).
    static QRect disponivel(const QWidget* w = nullptr);
    // Every later call answers `area`; an empty one brings the real screen back.
    static void fixar(const QRect& area);
};
