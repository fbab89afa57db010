#pragma once
// Answers the login dialog with the test user from inside its own event loop (the dialog runs
// inside the main window's constructor): "Ok", or "Cancelar" when `entrar` is false. The first
// look is queued at once, ahead of what the dialog's show queues after it. A loaded machine
// may run that look before the dialog shows (a nested loop on the way): it then looks again
// each millisecond until one shows, for kEspera at most.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "esperas.h"
#include "ui/main/frmlogin.h"

inline bool responderLoginJa(bool entrar)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<frmLogin*>(w);
        if (!d || !d->isVisible())
            continue;
        d->ledtUsuario->setText(QStringLiteral("teste"));
        d->ledtLogin->setText(QStringLiteral("teste"));
        d->ledtSenha->setText(QStringLiteral("teste"));
        (entrar ? d->btnOk : d->btnCancelar)->click();
        return true;
    }
    return false;
}

inline void responderLogin(bool entrar = true)
{
    QTimer::singleShot(0, [entrar] {
        if (responderLoginJa(entrar))
            return;
        auto* vez = new QTimer(qApp);
        vez->setInterval(1);
        QObject::connect(vez, &QTimer::timeout, [vez, entrar, prazo = QDeadlineTimer(kEspera)] {
            if (responderLoginJa(entrar) || prazo.hasExpired()) {
                vez->stop();
                vez->deleteLater();
            }
        });
        vez->start();
    });
}
