#pragma once
// Answers the login dialog with the test user from inside its own event loop (the dialog runs
// inside the main window's constructor): "Ok", or "Cancelar" when `entrar` is false. `antes`,
// when given, runs first with the dialog open (a test looks at it there).
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ui/main/frmlogin.h"

inline void responderLogin(bool entrar = true, std::function<void(frmLogin*)> antes = {})
{
    QTimer::singleShot(0, [entrar, antes] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QPointer<frmLogin> d = qobject_cast<frmLogin*>(w);
            if (!d || !d->isVisible())
                continue;
            if (antes)
                antes(d);
            if (!d)
                return;
            d->ledtUsuario->setText(QStringLiteral("teste"));
            d->ledtLogin->setText(QStringLiteral("teste"));
            d->ledtSenha->setText(QStringLiteral("teste"));
            (entrar ? d->btnOk : d->btnCancelar)->click();
        }
    });
}
