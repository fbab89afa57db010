#pragma once
// The classic alert strings: a condition string and an action string, each items of three
// tokens (code, operator, value) joined by single blanks, a blank inside a text written "^".
// The writers compose them from rows; itens() splits a stored string back into items, one per
// row to load. Shared by every form that composes from sFrameEventoItem rows.
#include <QList>
#include <QString>
#include <QStringList>

class sFrameEventoItemAbstract;

namespace textoAlerta {

constexpr int kLimiteCondicao = 512;  // a condition string must stay below it

// A smallest action value: `mensagem` (translated in the "frmCadEvento" context) when the
// typed value is lower.
struct minimo {
    int codigo;
    int valor;
    const char* mensagem;
};

QString condicao(const QList<sFrameEventoItemAbstract*>& linhas);
// Rows on "Nenhuma" add nothing. Each value under its code's minimum adds its message to
// `falhas`; the string is complete all the same.
QString acao(const QList<sFrameEventoItemAbstract*>& linhas, const QList<minimo>& minimos,
             QStringList* falhas);
// The complete items of a stored string, in order; one or two tokens left over are dropped.
QStringList itens(const QString& texto);

}  // namespace textoAlerta
