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
// An entry's mnemonic "&" leads its key wherever the text places it: translations put the
// mnemonic on another word ("TD40 Keyboard &Layout"), and the entry keeps the place it has in
// the languages that mark the first letter. "&&" is a plain "&".
QString chave(const QAction* a)
{
    if (!a)
        return QString();
    QString texto = textoOrdenacao(a->text()).toLower();
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        if (texto.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i > 0)
            texto.remove(i, 1).prepend(QLatin1Char('&'));
        break;
    }
    return texto;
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
