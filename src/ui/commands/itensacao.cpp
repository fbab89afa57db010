/*
 * Turns one event/action row into the text of one command item, taking the first source that
 * applies: the item stored with the row, then a stored reference, a typed value or the operator's
 * index. Both entry points give an empty string for code "-1", which `juntar` skips, so such a row
 * leaves no stray blank in the joined text.
 */
#include "ui/commands/itensacao.h"

#include "ui/alerts/sframeeventoitemabstract.h"

namespace {

const QString kNenhuma = QStringLiteral("-1");

// Blanks separate tokens, so inner ones must be replaced or the value would split: " 10 20 "
// becomes "10^20".
QString valorDigitado(const QString& texto)
{
    return texto.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
}

QString item(const QString& codigo, const QString& tipo, const QString& valor)
{
    return codigo + QLatin1Char(' ') + tipo + QLatin1Char(' ') + valor;
}

}  // namespace

QString itensAcao::itemGrupo(const sFrameEventoItemAbstract& l)
{
    // The test is for null, not empty: a stored item that is empty but not null is still returned
    // as it is.
    if (const QString guardado = l.itemGuardado(); !guardado.isNull())
        return guardado;
    const QString codigo = l.codigo();
    if (codigo == kNenhuma)
        return QString();
    // A reference the row could not offer goes back as it was stored.
    const QString referencia = l.valorGuardado();
    // With code 534, no stored reference and operator data "17", the item is "534 121 17";
    // operator data that is not a number gives 0.
    if (codigo == QLatin1String("534") || codigo == QLatin1String("536"))
        return item(codigo, codigo == QLatin1String("534") ? QStringLiteral("121") : QStringLiteral("84"),
                    !referencia.isNull() ? referencia : QString::number(l.dadoOperador().toUInt()));
    return item(codigo, l.dadoOperador(),
                !referencia.isNull() ? referencia
                : l.valorVisivel()   ? valorDigitado(l.textoValor())
                                     : QString::number(l.indiceOperador()));
}

QString itensAcao::itemInicioOperacao(const sFrameEventoItemAbstract& l)
{
    if (const QString guardado = l.itemGuardado(); !guardado.isNull())
        return guardado;
    const QString codigo = l.codigo();
    if (codigo == kNenhuma)
        return QString();
    // Unlike `itemGrupo`, this looks at neither a stored reference nor the field's visibility, so
    // text left in a hidden field is still sent.
    return item(codigo, l.dadoOperador(),
                l.textoValor().simplified().isEmpty() ? QString::number(l.indiceOperador())
                                                      : valorDigitado(l.textoValor()));
}
