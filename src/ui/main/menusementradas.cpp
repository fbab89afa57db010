/*
 * Watches a menu's action events and recounts its entries on each, so the action that opens the
 * menu is enabled only while something visible other than a separator is in it.
 */
#include "ui/main/menusementradas.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

void menuSemEntradas::seguir(QMenu* menu)
{
    if (menu)
        new menuSemEntradas(menu);
}

menuSemEntradas::menuSemEntradas(QMenu* menu) : QObject(menu), m_menu(menu)
{
    menu->installEventFilter(this);
    // Entries added before the filter was installed sent their events unseen, hence this first
    // count.
    acertar();
}

// An entry that is a submenu counts once it has entries of its own.
void menuSemEntradas::acertar()
{
    bool alguma = false;
    for (QAction* a : m_menu->actions())
        if (!a->isSeparator() && a->isVisible() && (!a->menu() || !a->menu()->isEmpty())) {
            alguma = true;
            break;
        }
    m_menu->menuAction()->setEnabled(alguma);
}

bool menuSemEntradas::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type t = evento->type();
    if (objeto == m_menu && (t == QEvent::ActionAdded || t == QEvent::ActionRemoved || t == QEvent::ActionChanged))
        acertar();
    return QObject::eventFilter(objeto, evento);
}
