#pragma once
// The keyboard on the first field the operator fills when a dialog opens. Without a focus of
// its own a dialog gives it to the first control of its tab order, often a button made before
// the fields; letters typed then go nowhere, a space presses the button, and a default button
// sends what the field held before. Where a dialog would open on a button and it has a field
// the operator fills (a text, a number, a date, a choice), that field takes the keyboard, its
// text selected as a tab to it selects it. A dialog that puts the keyboard elsewhere itself (a
// list, a field) is left alone, and so are the presenter's boxes.
// Installed once by the main window; dialogs made before it (the grid's) call focar themselves.
#include <QObject>

class QWidget;

class focoInicial : public QObject
{
    Q_OBJECT
public:
    // Watches every dialog shown while `pai` lives.
    explicit focoInicial(QObject* pai);

    // A control the operator fills: an editable text, number, date or a choice, enabled.
    static bool campo(const QWidget* w);
    // The first field of `janela` in its tab order that can take the keyboard, or nullptr.
    static QWidget* primeiroCampo(QWidget* janela);
    // Gives the keyboard to `janela`'s first field, its text selected; false when it has none.
    static bool focar(QWidget* janela);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
