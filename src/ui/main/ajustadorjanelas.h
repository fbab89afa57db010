#pragma once
// Fits every window the program opens to the screen the first time it is shown: at least the
// size its layout asks for and wide enough for its title, never more than the screen's free
// area, and on screen, centred on the window it belongs to. A size the settings restored wins
// over the layout's wish; it is only kept inside the screen.
#include <QObject>

class QWidget;

class ajustadorJanelas : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application while `pai` lives.
    explicit ajustadorJanelas(QObject* pai);

    static void ajustar(QWidget* janela);
    // Brings a shown window back inside the screen, keeping its size where it fits.
    static void caber(QWidget* janela);
    // The size `janela` has now is the user's: it is not grown to the layout's wish.
    static void marcarTamanhoSalvo(QWidget* janela);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
