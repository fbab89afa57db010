#pragma once
// The alert strings: a condition string and an action string, each items of three tokens
// (code, operator, value) joined by single blanks, a blank inside a text written "^". The
// writers compose them from rows, in the classic grammar (sFrameEventoItem rows) or the AVD
// one (sFrameEventoItemAvd rows); itens() splits a stored string back into items, one per row
// to load.
//
// The AVD grammar differs in three places: the multi-sensor codes 56 and 57 write the sign and
// add "|" and the sensor number to the value; code 245 counts its single entry from 1; the
// camera action 538 writes "i" and "0,1,<camera>,1,1,<send at once>".
#include <QList>
#include <QString>
#include <QStringList>

class sFrameEventoItemAbstract;

namespace textoAlerta {

constexpr int kLimiteCondicao = 512;  // a condition string must stay below it

enum class gramatica { classica, avd };

// A smallest action value: `mensagem` (translated in the "frmCadEvento" context) when the
// typed value is lower.
struct minimo {
    int codigo;
    int valor;
    const char* mensagem;
};

// A TMS3 macro condition (673) writes layout id, key, macro and macro text joined by "&".
QString condicao(const QList<sFrameEventoItemAbstract*>& linhas, gramatica g = gramatica::classica);
// Rows on "Nenhuma" add nothing. Each value under its code's minimum adds its message to
// `falhas`; the string is complete all the same.
QString acao(const QList<sFrameEventoItemAbstract*>& linhas, const QList<minimo>& minimos,
             QStringList* falhas, gramatica g = gramatica::classica);
// The complete items of a stored string, in order; one or two tokens left over are dropped.
QStringList itens(const QString& texto);
// The items of a stored AVD action string. A camera item reaches its row as "538 <camera>
// <send>", read from its value's fields 2 and 5; a value of fewer than six fields as the
// first camera entry sent at once.
QStringList itensAcaoAvd(const QString& texto);

}  // namespace textoAlerta
