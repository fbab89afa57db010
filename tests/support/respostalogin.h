#pragma once
// Answers the login dialog with the test user from inside its own event loop (the dialog runs
// inside the main window's constructor): "Ok", or "Cancelar" when `entrar` is false.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/main/frmlogin.h"

inline void responderLogin(bool entrar = true)
{
    QTimer::singleShot(0, [entrar] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<frmLogin*>(w);
            if (!d || !d->isVisible())
                continue;
            d->ledtUsuario->setText(QStringLiteral("teste"));
            d->ledtLogin->setText(QStringLiteral("teste"));
            d->ledtSenha->setText(QStringLiteral("teste"));
            (entrar ? d->btnOk : d->btnCancelar)->click();
        }
    });
}
