#pragma once
// Fits every window the program opens to the screen when it is shown: at least the size its
// layout asks for (its contents measured first) and wide enough for its title, never more than
// the screen's free area, and on screen, centred on the window it belongs to. That size is the
// one it keeps: nothing its contents bring later widens it, and opened again it opens at it. A size the settings restored wins over the
// layout's wish; it is only kept inside the screen.
//
// What must fit is the window's frame (title bar and borders) as the window manager draws it.
// A window manager tells the frame only once the window is mapped: until then the last frame
// seen on one of our windows stands for it, and a window whose real frame turns out to run off
// the screen is placed again as soon as the frame is known.
//
// The fitting acts on what the program does (a show, a size the program or a layout gives a
// shown window), never on what the window system reports: where the operator drags or sizes a
// window is the operator's. While the window manager frames a window, the place the toolkit
// reads back may be one the window never had; the fitting keeps its own record of where it put
// each window and reads the window server itself where it must know.
#include <QMargins>
#include <QObject>

class QWidget;

class ajustadorJanelas : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application while `pai` lives; a window without a parent
    // belongs to `pai`'s window.
    explicit ajustadorJanelas(QObject* pai);

    // Brings a shown window back inside the screen, keeping its size where it fits.
    static void caber(QWidget* janela);
    // `janela` has opened and its size is settled: what its contents bring later fits in it
    // (cut, whole in a tool tip), never a wider window.
    static bool ajustada(const QWidget* janela);
    // The size `janela` has now is the user's: it is not grown to the layout's wish.
    static void marcarTamanhoSalvo(QWidget* janela);

    // The frame around `janela`'s contents: the window manager's where it is known, else the
    // last one seen on a window of this program (a guess before the first one is mapped).
    static QMargins moldura(const QWidget* janela);
    // Shows `janela` maximised. Restored before the operator places it, it is a window of its
    // own: a share of the screen's free area (at least its least size), its frame centred,
    // placed again with the real frame once the window manager has drawn it.
    static void mostrarMaximizada(QWidget* janela);
    // What measures a window's contents as it first opens (textosInteiros): asked before the
    // window is sized and again once its parts have their sizes, before it is drawn.
    static void medirAoAbrir(void (*medir)(QWidget* janela));
    // The frame guessed for a window not framed yet, until one is seen (tests start from theirs).
    static void suporMoldura(const QMargins& moldura);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
