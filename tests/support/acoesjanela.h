#pragma once
// The actions of a window as its operator meets them: each button and menu entry of its own,
// shown and on, but its exits. Each is named so that the same control is found again in the
// window opened anew: its class, its object name (or its text) and its place among those of
// the same name. And what the window shows: each list's rows, its chosen row, the controls on.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace acoesJanela {

struct controle {
    QString chave;
    int indice = 0;
};

QList<controle> de(QWidget* janela);
// Null when it is gone, hidden or off.
QObject* achar(QWidget* janela, const controle& c);
// A button clicked, an entry triggered; `comoOperador`: a button shown clicked with the mouse,
// as an input the application delivers (what the operator set off reads as such).
void acionar(QObject* c, bool comoOperador = false);
// Types `texto` into each empty field the operator types in; how many there were (with
// `soContar`, only counts them).
int preencher(QWidget* janela, const QString& texto, bool soContar = false);

struct estado {
    QMap<QString, QStringList> listas;    // each list's rows, their columns joined
    QMap<QString, QString> escolhas;      // each list's chosen row
    QSet<QString> ligados;                // the controls on (see de)
    QSet<QString> marcados;               // the controls checked (a filter's radio button)
    bool operator==(const estado& o) const
    {
        return listas == o.listas && escolhas == o.escolhas && ligados == o.ligados && marcados == o.marcados;
    }
};
estado ler(QWidget* janela);
// Chooses again, in each list, the row chosen in `antes`, where it still is.
void escolher(QWidget* janela, const estado& antes);
// Chooses the first row of the first list with rows and none chosen; false when there is none.
bool escolherPrimeira(QWidget* janela);
// The lists that differ, each with what `a` and `b` hold; empty when none does.
QStringList diferencas(const estado& a, const estado& b);

}  // namespace acoesJanela
