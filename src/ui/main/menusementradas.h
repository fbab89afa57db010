#pragma once
// A menu of the menu bar with no entry to offer (the registers and reports of a session while
// none is open) is off: opened, it would show an empty box and hold every shortcut of the
// window until closed. Its entries coming back turn it on again.
#include <QObject>

class QMenu;

class menuSemEntradas : public QObject
{
    Q_OBJECT
public:
    // Follows `menu` from now on (owned by it).
    static void seguir(QMenu* menu);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit menuSemEntradas(QMenu* menu);
    void acertar();

    QMenu* m_menu;
};
