#pragma once
// The keyboard on the first field the operator fills when a dialog or window opens. Without a
// focus of its own a dialog gives it to the first control of its tab order, often a button made
// before the fields; letters typed then go nowhere, a space presses the button, and a default
// button sends what the field held before. A dialog opens with the keyboard on its first
// editable, enabled field (a text, a number, a date, a choice), its text selected as a tab to it
// selects it, so a placeholder is typed over; without one, on its first list, table or tree with
// rows (none chosen for it). A list window once loaded may keep it on its list with a row chosen
// ahead of the fields. Never on a read-only field, a tab bar, a button or an empty list (alvo
// tells what may hold it): a dialog that puts the keyboard on such a control itself is moved,
// one that puts it on a field or a list with rows is left alone, and so are the presenter's boxes.
// Installed once by the main window; dialogs made before it (the grid's) call focar themselves,
// and the windows that open under a loading veil call it once they are loaded.
// A dialog that names no default button of its own has none: Enter in a list or a field presses
// nothing (on a focused button it presses that one). A control the keyboard was on that its
// window turns off while it waits (a list off while the row chosen loads) has it back once on
// again, unless the operator moved it meanwhile: Qt had moved it on to the next control still on,
// often an exit.
#include <QObject>
#include <QPointer>

class QWidget;

class focoInicial : public QObject
{
    Q_OBJECT
public:
    // Watches every dialog shown while `pai` lives.
    explicit focoInicial(QObject* pai);

    // A control the operator fills: an editable text, number, date or a choice, enabled.
    static bool campo(const QWidget* w);
    // A control a window may open with the keyboard on: a field, or a list, table or tree with rows.
    static bool alvo(const QWidget* w);
    // The first field of `janela` in its tab order that can take the keyboard, or nullptr.
    static QWidget* primeiroCampo(QWidget* janela);
    // The first control of `janela` in its tab order that may take the keyboard (alvo): a field, or
    // a list with a row current; a list without one only when no such control follows. nullptr: none.
    static QWidget* primeiroAlvo(QWidget* janela);
    // Gives the keyboard to `janela`'s first field, its text selected; without one, to its first
    // list with rows, left with no row chosen. `listaEscolhida`: a list with a row current before
    // the first field takes it (a list window once loaded). False when it has none of them: the
    // window itself takes it from a button or a tab bar.
    static bool focar(QWidget* janela, bool listaEscolhida = false);
    // Gives the keyboard to `w` as focar does: a field's text selected (a placeholder typed over).
    static void dar(QWidget* w);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void focoMudou(QWidget* antes, QWidget* agora);

    QPointer<QWidget> m_desligado;  // had the keyboard as its window turned it off
    QPointer<QWidget> m_posto;      // where Qt put the keyboard then
};
