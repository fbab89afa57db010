#pragma once
// Lists, trees, tables, combos and fields show their texts whole. Installed once, it looks at
// every widget a window polishes:
// - a table or tree widens each column the user did not size to its texts after each fill or
//   change, never below the width the window gave it (the least width), the header's text
//   included; a stretched last column gives way to a scroll bar when its text needs more; the
//   view asks for its columns' room within its window's; once the window has opened, the
//   columns grow only into the view's room, the widest giving way first (never sideways; a
//   view's column named in its property "textosInteirosCede" wraps in what the others leave);
// - a combo sized on its first show takes the width of its widest entry when entries come
//   later, and its list opens as wide as its entries;
// - a field with an input mask is as wide as the mask; a field the program fills while the
//   operator is not typing in it widens to what it holds;
// - a form that scrolls is as wide as its form with the vertical bar beside it: it scrolls up
//   and down, never sideways while the screen has room;
// - anything still cut (a text longer than the room allows) shows whole in a tool tip, a field
//   from its start.
// A window opens at the size it keeps: what it holds as it first opens is measured before the
// fitting sizes it (within the screen); what comes later (lists loaded, a long name) fits in the
// room the window has, cut where it must, never a wider window. Widths never pass a share of
// the screen. A measure reads a bounded number of rows, a slice of
// them per turn of the event loop, so a 20,000-row fill costs what a few hundred rows do.
#include <QObject>

class QWidget;

class textosInteiros : public QObject
{
    Q_OBJECT
public:
    // Watches every widget polished while `pai` lives.
    explicit textosInteiros(QObject* pai);

    // `w` sizes its texts itself (the grid): left alone. Call before it is first shown.
    static void dispensar(QWidget* w);
    // A measure of `w` (a view or combo) is still under way.
    static bool ajustando(const QWidget* w);
    // A measure of some widget of `janela` is still under way.
    static bool ajustandoEm(const QWidget* janela);
    // The widest a column, combo or field of `w`'s screen grows to.
    static int larguraMaxima(const QWidget* w);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
