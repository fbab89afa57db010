#pragma once
// On-board command items written from event/action rows: three tokens (code, type, value)
// joined by single blanks, a blank inside a typed value written "^". A row on "Nenhuma"
// writes nothing.
#include <QList>
#include <QString>

class sFrameEventoItemAbstract;

namespace itensAcao {

// A command group's item: a group (534) and an embedded action (536) go with the decimal code
// of their type letter and the chosen id; a typed value counts only while its field is shown.
QString itemGrupo(const sFrameEventoItemAbstract& linha);
// An operation start's item: a typed value counts whenever it holds more than blanks.
QString itemInicioOperacao(const sFrameEventoItemAbstract& linha);

// The items of the rows in order, joined by single blanks.
template <class L, class F>
QString juntar(const QList<L*>& linhas, F item)
{
    QString texto;
    for (const L* l : linhas) {
        const QString i = item(*l);
        if (i.isEmpty())
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += i;
    }
    return texto;
}

}  // namespace itensAcao
