#pragma once
// The windows the main window opens from its menus, actions and shortcuts, found by what it
// wired to them (frmMain::gatilhos), each as an opening a test runs.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class frmMain;

namespace gatilhosPrincipal {

struct abertura {
    QString nome;  // the entry's object name; a menu's with its entry's text
    std::function<void()> abrir;
};

// Every such opening but those whose opening slot is in `fora` or opens no window of the
// session (a modal dialog with a loop of its own, the about box, the manual, the globe, the
// login): of a menu each entry when `cadaEntrada`, else its first (they open the same window).
QList<abertura> aberturas(frmMain& j, bool cadaEntrada, const QStringList& fora = {});

}  // namespace gatilhosPrincipal
