#pragma once
// What the window tests share: the screen they fit, how a window is named in a finding, which
// widgets are windows, and the findings as one report.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMap>
#include <QMetaMethod>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace janelasTeste {

// The screen every window must fit.
inline const QRect kTela(0, 0, 1366, 768);

// A window's class, with its object name where it has one of its own.
inline QString nome(const QWidget* w)
{
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() || w->objectName() == classe ? classe : classe + '/' + w->objectName();
}

// A window or dialog of its own (not a pop-up, tool tip or menu).
inline bool ehJanela(const QWidget* w)
{
    return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

// The login's own dialogs, its form and its progress: closing one answers the login (Escape on
// the progress cancels it), so a test that closes every modal window it meets leaves these.
inline bool doLogin(const QWidget* w)
{
    return w->inherits("frmLogin") || w->inherits("frmProgresso");
}

// The windows on screen but `principal`.
inline QList<QWidget*> visiveis(const QWidget* principal)
{
    QList<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != principal && ehJanela(w))
            r << w;
    return r;
}

// The modal window `e` shows on `o`, the login's own left out (see doLogin); nullptr for any
// other event.
inline QWidget* modalMostrado(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::Show || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    return w->isWindow() && w->isModal() && !doLogin(w) ? w : nullptr;
}

// Closes `w` as its own loop starts (when `se` says so then): a dialog rejected, as its Escape
// does; any other closed.
inline void fecharNaVez(QWidget* w, std::function<bool()> se = {})
{
    QTimer::singleShot(0, w, [w, se] {
        if (se && !se())
            return;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
}

// Opens `w` as the program does: through "mostra_janela" when it has one (the menu opens a few
// list windows that way), else the show of its own class when it declares one, else through
// its own "exibir" (the windows the main window's actions open that way), else shown.
inline void abrir(QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (m->indexOfSlot("mostra_janela()") >= 0) {
        QMetaObject::invokeMethod(w, "mostra_janela");
        return;
    }
    const int show = m->indexOfSlot("show()");
    const bool showProprio = show >= 0 && m->method(show).enclosingMetaObject() != &QWidget::staticMetaObject;
    QMetaObject::invokeMethod(w, !showProprio && m->indexOfSlot("exibir()") >= 0 ? "exibir" : "show");
}

// Each window's findings on a line.
inline QString relatorio(const QMap<QString, QStringList>& achados)
{
    QStringList r;
    for (auto it = achados.begin(); it != achados.end(); ++it)
        r << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral("; "));
    return r.join('\n');
}

}  // namespace janelasTeste
