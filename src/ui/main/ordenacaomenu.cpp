#include "ui/main/ordenacaomenu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

QString textoOrdenacao(const QString& texto)
{
    const QString decomposto = QString::fromUtf8(texto.toUtf8()).normalized(QString::NormalizationForm_KD);
    QString chave;
    chave.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.unicode() < 0x80)
            chave.append(c);
    }
    return chave;
}

namespace {
QString chave(const QAction* a)
{
    return a ? textoOrdenacao(a->text()).toLower() : QString();
}
}  // namespace

bool compararAcoesMenu(const QAction* a, const QAction* b)
{
    return chave(a) < chave(b);
}

void ordenarMenu(QMenu* menu)
{
    QList<QAction*> acoes = menu->actions();
    std::sort(acoes.begin(), acoes.end(), compararAcoesMenu);
    for (QAction* a : acoes) {
        if (a->menu())
            ordenarMenu(a->menu());
    }
    // removeAction, unlike clear(), deletes nothing the menu owns.
    for (QAction* a : acoes)
        menu->removeAction(a);
    for (QAction* a : acoes) {
        if (a->isVisible())
            menu->addAction(a);
    }
}
