#include "gatilhosprincipal.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "ui/main/frmmain.h"

namespace gatilhosPrincipal {

QList<abertura> aberturas(frmMain& j, bool cadaEntrada, const QStringList& fora)
{
    // A modal dialog runs a loop of its own (its waits are its own); the about box, manual and
    // globe, and the login, open no window of the session.
    static const QStringList kSemJanela{QStringLiteral("exec()"), QStringLiteral("sobre()"), QStringLiteral("manual()"),
                                        QStringLiteral("chamarGoogleEarth()"), QStringLiteral("mostraTelaLogin()")};
    QList<abertura> r;
    for (const QStringList& g : frmMain::gatilhos()) {
        if (kSemJanela.contains(g.at(2)) || fora.contains(g.at(2)))
            continue;
        QObject* emissor = j.findChild<QObject*>(g.at(0));
        if (auto* menu = qobject_cast<QMenu*>(emissor)) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) {
                    r << abertura{g.at(0) + QLatin1Char('/') + a->text().remove(QLatin1Char('&')), [a] { a->trigger(); }};
                    if (!cadaEntrada)
                        break;
                }
        } else if (auto* acao = qobject_cast<QAction*>(emissor)) {
            r << abertura{g.at(0), [acao] { acao->trigger(); }};
        } else if (auto* atalho = qobject_cast<QShortcut*>(emissor)) {
            r << abertura{g.at(0), [atalho] { emit atalho->activated(); }};
        }
    }
    return r;
}

}  // namespace gatilhosPrincipal
