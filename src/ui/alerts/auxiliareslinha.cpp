/*
 * Searches compare whole strings from the first entry on, and their result can go straight to
 * selecionar, which ignores the -1 of a failed search.
 */
#include "ui/alerts/auxiliareslinha.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/common/combomedido.h"

namespace auxiliaresLinha {

// Not an exact inverse of semEspacos: a "^" the user typed also comes back as a blank.
QString comEspacos(QString s) { return s.replace(QLatin1Char('^'), QLatin1Char(' ')); }
QString semEspacos(QString s) { return s.replace(QLatin1Char(' '), QLatin1Char('^')); }

int acharTexto(const QComboBox* c, const QString& alvo, Qt::CaseSensitivity caso)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).compare(alvo, caso) == 0)
            return i;
    return -1;
}

int acharDado(const QComboBox* c, const QString& alvo, Qt::CaseSensitivity caso)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString().compare(alvo, caso) == 0)
            return i;
    return -1;
}

void selecionar(QComboBox* c, int i)
{
    // Passing -1 on to setCurrentIndex would clear the current choice.
    if (i >= 0 && i < c->count())
        c->setCurrentIndex(i);
}

QComboBox* novoCombo(QWidget* pai)
{
    return new comboMedido(pai);
}

QPushButton* novoBotao(const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setFixedSize(20, 20);
    return b;
}

}  // namespace auxiliaresLinha
